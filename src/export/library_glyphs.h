#pragma once
// The encoders' view of a font for the display-library formats: each exported character's ink
// box, advance and pixels, measured once by the shared rule of char_metrics.h. The decoders of
// these formats do not use it, so that a check of decoded bytes against the project is a second
// opinion, not the same code twice.

#include "export/export_checks.h"
#include "model/char_metrics.h"
#include "model/font_model.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace dw {

// A refusal at a format's limits (or of a bad name): its message is for the user.
class TLibraryExportError : public TExportRefused {
public:
    using TExportRefused::TExportRefused;
};

struct TLibGlyph {
    int Code = 0;
    int Advance = 0;
    TInkBox Box; // from the cell's top-left corner; W = H = 0 when blank
    int Left = 0; // the box's left column from the pen (the origin column); 0 when blank
    const TCharClass* Char = nullptr;
    bool Lit(int boxX, int boxY) const { return Char->Lit(Box.X0 + boxX, Box.Y0 + boxY); }
};

// One character's metrics, measured from the font's origin column.
TLibGlyph MeasureGlyph(const TGLCDFont& font, int code, const TCharClass& ch);

// The characters of codes (ascending, each in the font); throws TLibraryExportError when one is
// missing (or absent) or none is given.
std::vector<TLibGlyph> CollectGlyphs(const TGLCDFont& font, const std::vector<int>& codes);

// The line every header comment carries for a font without a baseline; empty when it has one.
std::string BaselineNote(const TGLCDFont& font);

// Text for inside a /* */ comment: control characters become blanks, and "*/", "/*" and the
// trigraph "??/" are split by a blank.
std::string CommentSafe(std::string s);

// Throws TLibraryExportError unless name is a C identifier.
void RequireIdentifier(const std::string& name);

} // namespace dw
