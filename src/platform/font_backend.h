#pragma once
// The back end imports draw with, in the window and on the command line alike, so that both give
// the same project. FreeType directly: it draws the same pixels as Qt's text path for text and
// takes a fraction of its time over whole code tables. No Qt: the command line links none.

#include "model/system_font_import.h"

#include <memory>

namespace dwplatform {

// Points to pixels as the font selection on the original platform does: round(pt * dpi / 72).
int PointsToPixels(int points, double dpi);

// dpi: the primary screen's logical DPI in the window (ScreenLogicalDpi), 96 on the command line.
// bpp: 1, or 2, 4 or 8 for FreeType's anti-aliased coverage at that depth.
std::unique_ptr<dw::FontRasterizer> MakeFontRasterizer(double dpi, int bpp = 1);

} // namespace dwplatform
