#pragma once
// Text drawn with a decoded font as ASCII art, so that a user sees what the display will show.

#include "export/decoded_font.h"

#include <string>
#include <vector>

namespace dw {

// One block of rows per line of text ('\n' breaks), '#' for a lit pixel and '.' for a clear
// one, the baseline row marked with "<" at its end. Codes the font lacks are skipped, as the
// libraries skip them, and listed in missing.
std::string RenderDecoded(const TDecodedFont& font, const std::vector<long>& codePoints, std::vector<int>* missing);

} // namespace dw
