#pragma once
// Where a character's ink lies and how far it moves the pen: the one rule every export format and
// the text preview share.

#include "model/font_model.h"

namespace dw {

// The smallest box holding every lit pixel, from the cell's top-left corner; a blank character
// has W = H = 0 (and X0 = Y0 = 0).
struct TInkBox {
    int X0 = 0;
    int Y0 = 0;
    int W = 0;
    int H = 0;
    bool Empty() const { return W == 0 || H == 0; }
};

TInkBox InkBox(const TCharClass& ch);

// Pixels the pen advances after the character: its own advance where it has one. Else a fixed
// font advances by its cell width; a proportional one from the origin column to just past its
// last lit column (none when it lies left of the origin), and a blank space by half the font's
// width plus one so it still leaves room.
int CharAdvance(const TGLCDFont& font, const TCharClass& ch);

// How the codes of a font's range stand: glyphs that carry their own advance, and codes that
// have no glyph.
struct TGlyphCounts {
    int OwnAdvances = 0;
    int Absent = 0;
};
TGlyphCounts CountGlyphs(const TGLCDFont& font);

} // namespace dw
