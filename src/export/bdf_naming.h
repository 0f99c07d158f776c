#pragma once
// What a BDF file says of its font as a whole: the properties (those kept from an imported file,
// else the defaults), SPACING and AVERAGE_WIDTH, and the FONT name built from them. The u8g2
// export repeats the FONT line and the copyright in its comment, as bdfconv copies them from the
// BDF the same glyphs make.

#include "export/library_glyphs.h"

#include <optional>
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

// The font's kept property of that name (TGLCDFont::FileProperties), else nothing.
std::optional<std::string> KeptProperty(const TGLCDFont& font, const std::string& name);

// "-FOUNDRY-FAMILY-WEIGHT-SLANT-SETWIDTH-STYLE-H-10H-72-72-SPACING-AVERAGE-ISO10646-1", from the
// kept properties or "Dotwright", "Medium", "R", "Normal", "".
std::string BdfFontLine(const TGLCDFont& font, const std::string& family, const TBdfSpacing& spacing);

} // namespace dw
