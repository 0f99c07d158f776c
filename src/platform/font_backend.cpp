/*
 * Turns point sizes into pixels and makes the FreeType back end.
 */
#include "platform/font_backend.h"

#include "platform/freetype_font_rasterizer.h"

#include <cmath>

namespace dwplatform {

// 10 points at 96 dpi are 13.33, giving 13.
int PointsToPixels(int points, double dpi) { return int(std::lround(points * dpi / 72.0)); }

std::unique_ptr<dw::FontRasterizer> MakeFontRasterizer(double dpi, int bpp) {
    return std::make_unique<FreeTypeFontRasterizer>(dpi, bpp);
}

} // namespace dwplatform
