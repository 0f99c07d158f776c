/*
 * Looks up and orders the glyphs of a decoded font. SortGlyphs must run before Find, whose binary
 * search relies on ascending codes.
 */
#include "export/decoded_font.h"

#include "export/c_source_reader.h"

#include <algorithm>

namespace dw {

const TDecodedGlyph* TDecodedFont::Find(int code) const {
    // lower_bound stops at the first code not below the wanted one, which may be a higher code or
    // the end, hence both tests.
    auto it = std::lower_bound(Glyphs.begin(), Glyphs.end(), code,
                               [](const TDecodedGlyph& g, int c) { return g.Code < c; });
    return it != Glyphs.end() && it->Code == code ? &*it : nullptr;
}

void SortGlyphs(TDecodedFont& font) {
    std::stable_sort(font.Glyphs.begin(), font.Glyphs.end(),
                     [](const TDecodedGlyph& a, const TDecodedGlyph& b) { return a.Code < b.Code; });
    // Once sorted, equal codes are neighbours, so comparing each glyph with the one before finds
    // every repeat.
    for (std::size_t i = 1; i < font.Glyphs.size(); ++i)
        if (font.Glyphs[i].Code == font.Glyphs[i - 1].Code)
            throw TDecodeError(font.Format + ": character " + std::to_string(font.Glyphs[i].Code) +
                               " has two glyphs.");
}

} // namespace dw
