#pragma once
// What a BDF file says of its glyphs as a whole: the SPACING and AVERAGE_WIDTH properties and the
// FONT name built from them. The u8g2 export repeats the FONT line in its comment, as bdfconv
// copies it from the BDF the same glyphs make.

#include "export/library_glyphs.h"

#include <string>
#include <vector>

namespace dw {

struct TBdfSpacing {
    // "C" when every glyph advances by the cell width and keeps its ink between the pen and the
    // advance, "M" when the advances are all equal but some ink lies outside, else "P".
    const char* Spacing = "C";
    long long AverageWidth = 0; // ten times the mean advance, rounded
};

TBdfSpacing BdfSpacing(const TGLCDFont& font, const std::vector<TLibGlyph>& glyphs);

// "-Dotwright-FAMILY-Medium-R-Normal--H-10H-72-72-SPACING-AVERAGE-ISO10646-1"
std::string BdfFontLine(const TGLCDFont& font, const std::string& family, const TBdfSpacing& spacing);

} // namespace dw
