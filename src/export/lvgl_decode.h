#pragma once
// Reads an LVGL font (lv_font_t, "fmt_txt", 1 bit per pixel, uncompressed) back from its C
// file: the font, its descriptor, the character map subtables, glyph descriptors and bitmaps.

#include "export/decoded_font.h"

#include <string_view>

namespace dw {

// The last lv_font_t the text declares. Throws TDecodeError for what LVGL would misdraw or
// read out of bounds, and for other bit depths or compressed bitmaps (not decoded here).
TDecodedFont DecodeLvgl(std::string_view text);

} // namespace dw
