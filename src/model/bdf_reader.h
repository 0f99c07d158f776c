#pragma once
// Reading BDF 2.1 (and FreeType's 2.3 with one bit a pixel) as real files have it: CR LF, blank
// lines and comments anywhere, property and glyph counts that lie, missing SWIDTH or DWIDTH,
// hex rows too long or too short, boxes outside the font's box. Refused, naming the line:
// anything that is not hex in a bitmap, a glyph whose rows end early or that lacks ENDCHAR,
// sizes beyond the project's pixel budget.

#include "model/font_file_types.h"

#include <istream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace dw {

// The font's cell: height FONT_ASCENT + FONT_DESCENT (else the font's box), baseline
// FONT_ASCENT - 1, width the widest advance or glyph; each glyph placed by its box on the baseline.
// Proportional when the advances differ. fileName is only for the messages.
TFontFileResult ReadBdf(std::istream& in, const std::string& fileName, const TFontFileRange& range);

// True when the bytes begin as a BDF file does.
bool LooksLikeBdf(const std::string& firstBytes);

} // namespace dw
