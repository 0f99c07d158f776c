#pragma once
// Compares a decoded font with the project it should show: every character's pixels, where they
// sit against the pen (the origin column) and the baseline, and its advance.

#include "export/decoded_font.h"
#include "model/font_model.h"

#include <optional>
#include <string>
#include <vector>

namespace dw {

struct TCheckRules {
    bool SameLineHeight = true;  // the file's line height must be the cell height
    bool CommonAdvance = false;  // monospace: one advance for all, at least each character's own
    bool AdvanceCoversBox = false; // the pen moves by the character's own advance or past its box, the larger
    bool InkFromPen = false;     // ink left of the pen is drawn from the pen on, moved right
};

// The first difference over codes, described for the user ("character 65 'A': pixel 2,3 is
// lit in the file but not in the project"), or nothing when all agree. Glyphs of the file
// outside codes must draw nothing and advance 0 (GFX's fillers between exported codes).
std::optional<std::string> FirstDifference(const TGLCDFont& font, const std::vector<int>& codes,
                                           const TDecodedFont& decoded, const TCheckRules& rules);

} // namespace dw
