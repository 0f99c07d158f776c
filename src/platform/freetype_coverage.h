#pragma once
// FreeType's anti-aliased drawing kept at a depth of 2, 4 or 8 bits per pixel, shared by the
// font-file import and the installed-font back end so that both give a face the same levels.

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdint>
#include <vector>

namespace dwplatform {

// The load target of a grey glyph: hinted for FT_RENDER_MODE_NORMAL.
inline constexpr FT_Int32 kGreyLoadTarget = FT_LOAD_TARGET_NORMAL;

// The rendered glyph's 8-bit coverage reduced to bpp bits (coverage >> (8 - bpp)), row by row,
// one byte a pixel; empty for a bitmap that is no 8-bit grey one.
std::vector<std::uint8_t> CoverageLevels(const FT_Bitmap& bm, int bpp);

} // namespace dwplatform
