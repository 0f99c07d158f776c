#pragma once
// Reading smooth fonts (.vlw, version 11; the layout is described in export/vlw_target.cpp):
// every glyph whole in one cell at depth 8, its alpha bytes the levels. The header's size,
// ascent and descent, the two names and the smooth flag go to FileProperties (VLW_SIZE,
// VLW_ASCENT, VLW_DESCENT, VLW_NAME, VLW_PS_NAME, VLW_SMOOTH), so that writing the font again
// gives the file's bytes. Refused by the file's name, before anything is allocated for them: a
// glyph count, size or bitmap the file's bytes cannot back, a code above 65535, a negative size.

#include "model/font_file_types.h"

#include <istream>
#include <string>

namespace dw {

TFontFileResult ReadVlw(std::istream& in, const std::string& fileName, const TFontFileRange& range);

// True when the bytes begin as a version 11 smooth font does.
bool LooksLikeVlw(const std::string& firstBytes);

} // namespace dw
