#pragma once
// LVGL fonts (lv_font_t, "fmt_txt", 1, 2, 4 or 8 bits per pixel, plain or compressed) in the C
// layout lv_font_conv 1.5 writes, with the same split of the character map into subtables.

#include "export/lvgl_decode.h"
#include "model/font_model.h"

#include <string>
#include <vector>

namespace dw {

// One cmap subtable: a run of the sorted codes and the form it is stored in.
enum class TLvglCmapType { Format0Full = 0, SparseFull = 1, Format0Tiny = 2, SparseTiny = 3 };
struct TLvglCmapPart {
    TLvglCmapType Type;
    std::size_t First; // index into the codes
    std::size_t Count;
};

// The cheapest cover of the ascending codes by subtables, ties going to the earlier start and
// then to format 0, format 0 tiny, sparse tiny (in that order), as lv_font_conv decides.
std::vector<TLvglCmapPart> PlanLvglCmaps(const std::vector<int>& codes);

// At the font's depth (bpp), the bitmaps compressed when compress is set and the depth is above
// 1 (lvgl_grey.h). Throws TLibraryExportError at the limits of the small format (boxes over
// 255, offsets outside -128..127, advances over 255 pixels, more than 1 MiB of bitmaps). data,
// when given, receives the tables as the text holds them (for the check that decodes them).
std::string BuildLvglText(const TGLCDFont& font, const std::vector<int>& codes, const std::string& name,
                          bool compress = false, TLvglFontData* data = nullptr);

} // namespace dw
