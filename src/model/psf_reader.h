#pragma once
// Reading Linux console fonts, PSF1 and PSF2: one cell size, 256 to 65536 glyphs, and a Unicode
// table that maps glyphs to codes: a glyph listed under several codes gives each of them, a
// position without an entry (or every position, without a table) keeps its position as code.
// Refused by the file's name: a header that does not add up, a file cut off before its glyphs
// end, a table that goes on past the last glyph, a font beyond what the file can back.

#include "model/font_file_types.h"

#include <istream>
#include <string>

namespace dw {

// Each glyph advances by the cell's width; codes of the range without a glyph are absent; the
// font has no baseline of its own.
TFontFileResult ReadPsf(std::istream& in, const std::string& fileName, const TFontFileRange& range);

// True when the bytes begin as a PSF1 or PSF2 file does.
bool LooksLikePsf(const std::string& firstBytes);

} // namespace dw
