#pragma once
// Reading Linux console fonts, PSF1 and PSF2: one cell size, 256 to 65536 glyphs, and a Unicode
// table that maps glyphs to codes (without one, glyph i is code i). Refused by the file's name:
// a header that does not add up, a file cut off before its glyphs end, sizes beyond the
// project's pixel budget.

#include "model/bdf_reader.h"

#include <istream>
#include <string>

namespace dw {

// The codes the range holds are taken from the table; the font has no baseline of its own.
TFontFileResult ReadPsf(std::istream& in, const std::string& fileName, const TFontFileRange& range);

// True when the bytes begin as a PSF1 or PSF2 file does.
bool LooksLikePsf(const std::string& firstBytes);

} // namespace dw
