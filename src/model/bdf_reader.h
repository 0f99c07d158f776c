#pragma once
// Reading BDF 2.1 (and FreeType's 2.3, with 1, 2, 4 or 8 bits a pixel) as real files have it: CR LF, blank
// lines and comments anywhere, property and glyph counts that lie, missing SWIDTH or DWIDTH,
// hex rows too long or too short, boxes outside the font's box. Refused, naming the line:
// anything that is not hex in a bitmap, a glyph whose rows end early or that lacks ENDCHAR,
// boxes and cells beyond what the file can back (checked before they are allocated).

#include "model/font_file_types.h"

#include <istream>
#include <string>

namespace dw {

// Every glyph whole in one cell (PlaceGlyphs): DWIDTH is its advance, BBX places it by the
// origin column and baseline, the cell holds at least FONT_ASCENT and FONT_DESCENT (else the
// font's box); codes the file lacks are absent. Codes of a charset other than ISO10646 and
// ISO8859-1 become Unicode where its table is known, else stay as they are with a warning. The
// properties a BDF writer can write back go to FileProperties. Proportional as SPACING says,
// else when the advances differ. fileName is only for the messages.
TFontFileResult ReadBdf(std::istream& in, const std::string& fileName, const TFontFileRange& range);

// True when the bytes begin as a BDF file does.
bool LooksLikeBdf(const std::string& firstBytes);

} // namespace dw
