/*
 * Holds the checks that make an export refuse its input. The range and name checks come in pairs:
 * one returns the failure for a caller that wants to show it, the other passes the same failure to
 * ThrowRefusal, which throws it or does nothing when there is none. CheckCharSize throws directly.
 */
#include "export/export_checks.h"

#include "model/format.h"

#include <stdexcept>

namespace dw {

void ThrowRefusal(const std::optional<TFailure>& refusal) {
    if (refusal) throw TExportRefused(refusal->Line());
}

std::optional<TFailure> EmptyRangeError(long long from, long long to) {
    // Equal ends are fine: 65 to 65 holds one code.
    if (from <= to) return std::nullopt;
    return TFailure{{}, Format("The range %lld to %lld holds no character: the first code must not be above the last",
                               from, to)};
}

void CheckRangeHasCharacters(long long from, long long to) { ThrowRefusal(EmptyRangeError(from, to)); }

std::optional<TFailure> NameLengthError(const std::string& name, const char* what) {
    // The limit counts bytes, and a name of exactly 255 still passes.
    if (name.size() <= kMaxExportNameLength) return std::nullopt;
    return TFailure{{}, Format("The %s is %zu characters long; an export allows at most %zu", what, name.size(),
                               kMaxExportNameLength)};
}

void CheckNameLength(const std::string& name, const char* what) { ThrowRefusal(NameLengthError(name, what)); }

std::string CutForProposal(std::string base, std::size_t others) {
    // The comparison comes first because the subtraction is unsigned and would wrap to a huge
    // room. With 5 others the base keeps up to 250 bytes; with 255 or more it becomes empty.
    const std::size_t room = others < kMaxExportNameLength ? kMaxExportNameLength - others : 0;
    if (base.size() > room) base.resize(room);
    return base;
}

void CheckCharSize(const TGLCDFont& font, const TCharClass& ch, long long code, TSizeNeeds needs) {
    const int fw = font.FontWidth(), fh = font.FontHeight();
    // A dimension counts only when the generator asks for it: in an 8 x 16 font, a 6 x 16
    // character passes if only FontHeight is set and is refused if FontWidth is.
    const bool widthOff = needs.FontWidth && ch.Width() != fw;
    const bool heightOff = needs.FontHeight && ch.Height() != fh;
    if (!widthOff && !heightOff) return;
    const char* dimension = widthOff && heightOff ? "width and height" : widthOff ? "width" : "height";
    throw TExportRefused(Format("Character code %lld is %d x %d pixels, not the font's %d x %d: this export "
                                    "needs every character at the font's %s",
                                    code, ch.Width(), ch.Height(), fw, fh, dimension));
}

} // namespace dw
