/*
 * Chooses which code to show beneath the current character and finds its glyph.
 */
#include "editor/reference_glyph.h"

namespace dw {

std::optional<int> ReferenceCode(const TGLCDFont* font, std::optional<int> chosen) {
    if (!font || font->CharCount() == 0) return std::nullopt;
    if (chosen && *chosen >= font->RangeFrom && *chosen <= font->RangeTo) return chosen;
    // A choice outside the range ends up here as well. In a range from 32, current code 65 gives
    // 64.
    if (font->CurrentCode > font->RangeFrom && font->CurrentCode <= font->RangeTo) return font->CurrentCode - 1;
    return std::nullopt;
}

const TCharClass* ReferenceChar(const TGLCDFont* font, std::optional<int> chosen) {
    const std::optional<int> code = ReferenceCode(font, chosen);
    if (!code || *code == font->CurrentCode) return nullptr;
    return font->CharByCode(*code);
}

} // namespace dw
