/*
 * Measures the characters chosen for export and checks the strings that go into generated C
 * source. CollectGlyphs either returns one measured glyph per code, in the given order, or throws,
 * so encoders get no partial list. The glyphs point into the font, which must therefore outlive
 * them.
 */
#include "export/library_glyphs.h"

#include "export/export_checks.h"
#include "export/export_filters.h"

namespace dw {

TLibGlyph MeasureGlyph(const TGLCDFont& font, int code, const TCharClass& ch) {
    const TInkBox box = InkBox(ch);
    // Ink that starts in column 1 with the origin in column 3 gives Left = -2. A blank character
    // has no left edge to measure, so it gets 0.
    return {code, CharAdvance(font, ch), box, box.Empty() ? 0 : box.X0 - font.OriginColumn(), &ch};
}

std::vector<TLibGlyph> CollectGlyphs(const TGLCDFont& font, const std::vector<int>& codes) {
    if (codes.empty()) throw TLibraryExportError("There are no characters to export.");
    std::vector<TLibGlyph> glyphs;
    glyphs.reserve(codes.size());
    for (int code : codes) {
        const TCharClass* ch = font.CharByCode(code);
        if (!ch || ch->Absent()) throw TLibraryExportError("The font has no character " + std::to_string(code) + ".");
        // Every glyph is placed by the font's baseline row, so each must have the font's height.
        CheckCharSize(font, *ch, code, {false, true});
        glyphs.push_back(MeasureGlyph(font, code, *ch));
    }
    return glyphs;
}

std::string BaselineNote(const TGLCDFont& font) {
    if (font.Baseline) return {};
    return "no baseline: H - 1 assumed (row " + std::to_string(font.FontHeight() - 1) + ")";
}

std::string CommentSafe(std::string s) {
    s = CommentText(std::move(s));
    // Neither may end the comment, open another one inside it (which gcc warns of) or be a
    // trigraph for a backslash.
    for (std::size_t at; (at = s.find("*/")) != std::string::npos;) s.replace(at, 2, "* /");
    for (std::size_t at; (at = s.find("/*")) != std::string::npos;) s.replace(at, 2, "/ *");
    for (std::size_t at; (at = s.find("?\?/")) != std::string::npos;) s.replace(at, 3, "?? /");
    return s;
}

void RequireIdentifier(const std::string& name) {
    CheckNameLength(name, "name");
    // The empty test comes first, since name[0] is no character of an empty name.
    bool ok = !name.empty() && !(name[0] >= '0' && name[0] <= '9');
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) ok = false;
    if (!ok) throw TLibraryExportError("The name '" + name + "' is not a C identifier (letters, digits and _, not starting with a digit).");
    // A reserved word consists of permitted letters and passes the test above, so it needs a check
    // of its own.
    if (auto error = ReservedWordError(lngC, name)) throw TLibraryExportError(error->Line());
}

} // namespace dw
