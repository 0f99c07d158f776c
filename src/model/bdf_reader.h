#pragma once
// Reading BDF 2.1 (and FreeType's 2.3 with one bit a pixel) as real files have it: CR LF, blank
// lines and comments anywhere, property and glyph counts that lie, missing SWIDTH or DWIDTH,
// hex rows too long or too short, boxes outside the font's box. Refused, naming the line:
// anything that is not hex in a bitmap, a glyph whose rows end early or that lacks ENDCHAR,
// sizes beyond the project's pixel budget.

#include "model/font_model.h"

#include <istream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace dw {

// "FILE, line N: what is wrong" (or "FILE: ..." for the whole file).
class TFontFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct TFontFileRange {
    std::optional<int> From; // the file's lowest code when absent
    std::optional<int> To;   // the file's highest code (at most 65535) when absent
};

struct TFontFileResult {
    std::unique_ptr<TGLCDFont> Font;
    // What the user should know but that does not stop the import: glyphs left out, pixels
    // cut by the cell, codes of the range the file lacks.
    std::vector<std::string> Warnings;
};

// The font's cell: height FONT_ASCENT + FONT_DESCENT (else the font's box), baseline
// FONT_ASCENT - 1, width the widest advance or glyph; each glyph placed by its box on the baseline.
// Proportional when the advances differ. fileName is only for the messages.
TFontFileResult ReadBdf(std::istream& in, const std::string& fileName, const TFontFileRange& range);

// The file's name without folder and extensions: the name of a font that has none of its own.
std::string FileStem(const std::string& fileName);

// True when the bytes begin as a BDF file does.
bool LooksLikeBdf(const std::string& firstBytes);

} // namespace dw
