/*
 * Reduces grey FreeType coverage to bpp-bit levels: at bpp 2, a coverage of 200 shifts right by 6
 * to 3.
 */
#include "platform/freetype_coverage.h"

namespace dwplatform {

std::vector<std::uint8_t> CoverageLevels(const FT_Bitmap& bm, int bpp) {
    std::vector<std::uint8_t> levels;
    if (bm.pixel_mode != FT_PIXEL_MODE_GRAY) return levels;
    levels.reserve(std::size_t(bm.width) * bm.rows);
    // Rows lie pitch bytes apart, not width.
    for (unsigned y = 0; y < bm.rows; ++y)
        for (unsigned x = 0; x < bm.width; ++x) levels.push_back(std::uint8_t(bm.buffer[long(y) * bm.pitch + x] >> (8 - bpp)));
    return levels;
}

} // namespace dwplatform
