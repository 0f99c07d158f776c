#pragma once
// Reads an Adafruit GFX font back from its C header, as the library's drawChar would draw it.

#include "export/decoded_font.h"

#include <string_view>

namespace dw {

// The first GFXfont the text declares. Throws TDecodeError for anything the library could not
// draw safely (missing arrays, a glyph table of the wrong length, bitmaps read past the end).
TDecodedFont DecodeGfx(std::string_view text);

} // namespace dw
