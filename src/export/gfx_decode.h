#pragma once
// Reads an Adafruit GFX font back, as the library's drawChar would draw it: from its C header, or
// from the arrays our writer filled (the export's own check decodes those, not its text again).

#include "export/decoded_font.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dw {

// A GFXfont as its arrays hold it.
struct TGfxFontData {
    struct TGlyph {
        long long Offset = 0, W = 0, H = 0, Advance = 0, XOffset = 0, YOffset = 0;
    };
    std::string Name;
    std::vector<std::uint8_t> Bitmap;
    std::vector<TGlyph> Glyphs; // one per code from First to Last
    long long First = 0, Last = 0, YAdvance = 0;
};

// The first GFXfont the text declares. Throws TDecodeError for anything the library could not
// draw safely (missing arrays, a glyph table of the wrong length, bitmaps read past the end).
TDecodedFont DecodeGfx(std::string_view text);
TDecodedFont DecodeGfxData(const TGfxFontData& data);

} // namespace dw
