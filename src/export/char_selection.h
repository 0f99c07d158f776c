#pragma once
// Which characters an export writes: the whole range, or only those a sample text holds.

#include "export/utf8_text.h"
#include "model/font_model.h"

#include <string>
#include <string_view>
#include <vector>

namespace dw {

// Every code of the font's range that holds a glyph (absent codes have none), ascending.
std::vector<int> RangeCodes(const TGLCDFont& font);

struct TCharSelection {
    std::vector<int> Codes;   // in the range, with a glyph; ascending, no repeats
    std::vector<int> Outside; // code points of the text the font cannot give (absent ones too); ascending
};

// The code points of UTF-8 text, each once, split into those the font has and those it lacks.
// Line ends (CR, LF) are skipped, so a file of sample text may end in one. Refuses bytes that are
// not UTF-8, naming the offset of the first bad byte.
TResult<TCharSelection> SelectChars(const TGLCDFont& font, std::string_view utf8);

// The one warning for codes the text holds outside the font: "N characters of the text are not
// in the font and are left out: U+00E9 U+2603".
std::string OutsideWarning(const std::vector<int>& outside);

} // namespace dw
