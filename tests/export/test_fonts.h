#pragma once
// Small fonts drawn from text pictures, for the export tests of the core and of the dialogs.

#include "model/font_model.h"

#include <initializer_list>
#include <memory>
#include <string>

namespace dwtest {

// A font of blank width x height characters over from..to.
inline std::unique_ptr<dw::TGLCDFont> BlankFont(const std::string& name, int width, int height, int from,
                                                int to, std::uint8_t kind = 0) {
    auto font = std::make_unique<dw::TGLCDFont>(name);
    font->RangeFrom = from;
    font->RangeTo = to;
    font->FontKind = kind;
    for (int code = from; code <= to; ++code) {
        font->SetChar(code, std::make_unique<dw::TCharClass>(dw::TCharClass::Blank(code, width, height)));
    }
    return font;
}

// Rows top to bottom, '#' a set pixel; the picture must match the character's size.
inline void Draw(dw::TGLCDFont& font, int code, std::initializer_list<const char*> rows) {
    dw::TCharClass* ch = font.CharByCode(code);
    int y = 0;
    for (const char* row : rows) {
        for (int x = 0; row[x]; ++x) ch->SetCellValue(x, y, row[x] == '#' ? dw::clBlack : dw::clWhite);
        ++y;
    }
}

} // namespace dwtest
