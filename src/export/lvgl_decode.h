#pragma once
// Reads an LVGL font (lv_font_t, "fmt_txt", 1, 2, 4 or 8 bits per pixel, plain or compressed) back: from its C file
// (the font, its descriptor, the character map subtables, glyph descriptors and bitmaps), or from
// the tables our writer filled (the export's own check decodes those, not its text again).

#include "export/decoded_font.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dw {

// An lv_font_t "fmt_txt" as its tables hold it.
struct TLvglFontData {
    struct TGlyphDsc {
        long long BitmapIndex = 0, AdvW = 0, BoxW = 0, BoxH = 0, OfsX = 0, OfsY = 0;
    };
    struct TCmap {
        long long RangeStart = 0, RangeLength = 0, GlyphIdStart = 0, ListLength = 0;
        std::string Type; // "LV_FONT_FMT_TXT_CMAP_FORMAT0_TINY" and the like
        std::optional<std::vector<long long>> UnicodeList, GlyphIdOfsList;
    };
    std::string Name;
    long long LineHeight = 0, BaseLine = 0, Bpp = 1, BitmapFormat = 0, CmapNum = 0;
    std::vector<std::uint8_t> Bitmap;
    std::vector<TGlyphDsc> GlyphDsc; // id 0 is reserved
    std::vector<TCmap> Cmaps;
};

// The last lv_font_t the text declares. Throws TDecodeError for what LVGL would misdraw or
// read out of bounds, and for other bit depths or bitmap formats (not decoded here).
TDecodedFont DecodeLvgl(std::string_view text);
TDecodedFont DecodeLvglData(const TLvglFontData& data);

} // namespace dw
