#pragma once
// A line of text set in a font, as pixel positions: where the pen stands at each character, where
// its cell lies (the origin column on the pen) and how far it moves the pen (CharAdvance). The
// text preview paints what this computes.

#include "model/font_model.h"

#include <vector>

namespace dw {

struct TTextGlyph {
    int Code = 0;
    // The pen's position, in font pixels from the start of the line; the glyph takes Advance
    // pixels from there.
    int X = 0;
    int Advance = 0;
    // The left edge of the character's cell: X less the font's origin column.
    int CellX = 0;
    // The character drawn; null when the font has none for the code (outside its range or
    // absent), which is shown as a box of the font's cell size.
    const TCharClass* Char = nullptr;
};

struct TTextLayout {
    std::vector<TTextGlyph> Glyphs;
    // In font pixels: to the pen's end or the rightmost ink, whichever is further (the line starts
    // at the origin column, so ink left of the first pen fits), and the tallest character (at
    // least the font's height).
    int Width = 0;
    int Height = 0;
    int BaselineRow = 0;
};

// A character that stands for one code instead of the font's own (the editor's working copy).
struct TStandIn {
    int Code = -1;
    const TCharClass* Char = nullptr;
};

// The result points into the font and the stand-in; it is valid while they are unchanged.
TTextLayout LayoutText(const TGLCDFont& font, const std::vector<int>& codes, TStandIn standIn = {});

// A pangram when the font holds all its characters (mixed case, else capitals only), otherwise
// up to 32 of the range's first printable codes; empty when the range has none.
std::vector<int> DefaultPreviewText(const TGLCDFont& font);

} // namespace dw
