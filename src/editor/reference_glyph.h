#pragma once
// The reference glyph: another character of the font drawn faintly under the edited one, so
// that heights and stems can be matched.

#include "model/font_model.h"

#include <optional>

namespace dw {

// The code shown under the current one: chosen when it lies in the font's range, else the code
// before the current one; none for the first code without a choice, or without a font.
std::optional<int> ReferenceCode(const TGLCDFont* font, std::optional<int> chosen);
// Its character, or null when there is none to show (the current character itself neither).
const TCharClass* ReferenceChar(const TGLCDFont* font, std::optional<int> chosen);

} // namespace dw
