#pragma once
// Projects the reliability tests throw at readers: a pattern that shows a lost pixel, cut at
// every tenth of its length, with characters up to 255 x 255, nested far too deep.

#include "model/font_model.h"
#include "model/project_file.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace dwtest {

inline std::unique_ptr<dw::TGLCDFont> PatternFont(int from, int to, int width, int height) {
    auto font = std::make_unique<dw::TGLCDFont>("Pattern");
    font->RangeFrom = from;
    font->RangeTo = to;
    for (int code = from; code <= to; ++code) {
        auto ch = std::make_unique<dw::TCharClass>(code, width, height);
        std::vector<dw::TColor> px(dw::CellCount(width, height));
        for (std::size_t i = 0; i < px.size(); ++i) px[i] = (i * 7 + std::size_t(code)) % 3 ? dw::clWhite : dw::clBlack;
        ch->SetValues(px);
        font->SetChar(code, std::move(ch));
    }
    return font;
}

// 6 x 8 over 32..127, the last character 5 x 7 (kept by its own WIDTH and HEIGHT).
inline std::string MixedProjectText() {
    auto font = PatternFont(32, 127, 6, 8);
    font->SetChar(127, std::make_unique<dw::TCharClass>(127, 5, 7));
    return dw::FontToText(*font);
}

// The first tenth ... nine tenths of a text, and the whole of it.
inline std::vector<std::string> Tenths(const std::string& whole) {
    std::vector<std::string> cuts;
    for (std::size_t tenth = 0; tenth <= 10; ++tenth) cuts.push_back(whole.substr(0, whole.size() * tenth / 10));
    return cuts;
}

inline const std::pair<int, int> kLargeSizes[] = {{255, 255}, {1, 255}, {255, 1}, {8, 8}, {254, 3}};

// Codes 0..4 with the sizes above, 255 x 255 being the font's own.
inline std::unique_ptr<dw::TGLCDFont> LargeCharsFont() {
    auto font = std::make_unique<dw::TGLCDFont>("Large");
    font->RangeFrom = 0;
    font->RangeTo = 4;
    for (int code = 0; code <= 4; ++code) {
        auto ch = std::make_unique<dw::TCharClass>(code, kLargeSizes[code].first, kLargeSizes[code].second);
        std::vector<dw::TColor> px(dw::CellCount(ch->Width(), ch->Height()));
        for (std::size_t i = 0; i < px.size(); ++i) px[i] = i % 5 ? dw::clWhite : dw::clBlack;
        ch->SetValues(px);
        font->SetChar(code, std::move(ch));
    }
    return font;
}

inline std::string DeeplyNestedText() {
    std::string deep;
    for (int i = 0; i < 300000; ++i) deep += "<a>";
    return deep;
}

} // namespace dwtest
