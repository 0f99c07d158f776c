#pragma once
// Builds a font from fuzzer bytes: any name, kind and range, characters of mixed sizes (up to
// 255 x 255), holes in the range, and pixels that are white, black or any other colour.

#include "model/font_model.h"

#include <FuzzedDataProvider.h>

#include <algorithm>
#include <memory>
#include <string>

namespace dwfuzz {

// Keeps one input's work small enough that a slow filter shows up as a hang, not a big font.
inline constexpr std::size_t kMaxFontCells = 1u << 15;

// Proton writes a label line and a pointer for every code from 32 to the range's end, whatever
// the font holds: a range ending near the top of the code space is megabytes of right but slow
// text (three Proton exports of a range ending at 65446 take 3 s under the sanitizers, all of it
// linear in the codes). The checks leave Proton out above this end.
inline constexpr long long kMaxProtonRangeTo = 4096;

inline std::unique_ptr<dw::TGLCDFont> RandomFont(FuzzedDataProvider& in) {
    auto font = std::make_unique<dw::TGLCDFont>(in.ConsumeRandomLengthString(40));
    font->FontKind = in.ConsumeIntegral<std::uint8_t>() % 3; // 2 is what a damaged file can hold
    font->Proportional = in.ConsumeBool();
    // Mostly low codes: a range near the top makes Proton write a label for every code from 32,
    // which costs far more than the font itself. One input in eight starts anywhere.
    const int start = in.ConsumeIntegralInRange(0, dw::kMaxCode);
    font->RangeFrom = start % 8 == 0 ? start : start % 512;
    // Both ends stay codes, as every font the program makes or reads has them; a range that
    // ends before it starts is legal.
    font->RangeTo = std::clamp(font->RangeFrom + in.ConsumeIntegralInRange(-2, 300), 0, dw::kMaxCode);
    const int width = in.ConsumeIntegralInRange(1, 255);
    const int height = in.ConsumeIntegralInRange(1, 255);
    std::size_t cells = 0;
    for (long long code = font->RangeFrom; code <= font->RangeTo && in.remaining_bytes() > 0; ++code) {
        if (!dw::IsValidCode(code)) break;
        const int kind = in.ConsumeIntegralInRange(0, 15);
        if (kind == 0) continue; // a hole, as a damaged project leaves it
        int w = width, h = height;
        if (kind == 1) { // a character edited to another size
            w = in.ConsumeIntegralInRange(1, 255);
            h = in.ConsumeIntegralInRange(1, 255);
        }
        cells += dw::CellCount(w, h);
        if (cells > kMaxFontCells) break;
        auto ch = std::make_unique<dw::TCharClass>(int(code), w, h);
        if (kind == 2) ch->SetCode(in.ConsumeIntegral<int>()); // a CODE that disagrees with its slot
        const int look = in.ConsumeIntegralInRange(0, 3);
        std::vector<dw::TColor> px = ch->Values();
        for (auto& p : px) {
            if (look == 0) p = dw::clWhite;
            else if (look == 1) p = in.ConsumeBool() ? dw::clBlack : dw::clWhite;
            else if (look == 2) p = in.ConsumeIntegral<dw::TColor>();
        } // look 3 keeps the fully set pixels of a new character
        ch->SetValues(px);
        font->SetChar(int(code), std::move(ch));
    }
    return font;
}

} // namespace dwfuzz
