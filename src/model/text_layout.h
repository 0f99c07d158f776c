#pragma once
// A line of text set in a font, as pixel positions: where each character starts and how far it
// moves the pen (CharAdvance). The text preview paints what this computes.

#include "model/font_model.h"

#include <vector>

namespace dw {

struct TTextGlyph {
    int Code = 0;
    // Left edge, in font pixels from the start of the line.
    int X = 0;
    int Advance = 0;
    // The character drawn; null when the font has none for the code (outside its range), which
    // is shown as a box of the font's cell size.
    const TCharClass* Char = nullptr;
};

struct TTextLayout {
    std::vector<TTextGlyph> Glyphs;
    // In font pixels: the sum of the advances, and the tallest character (at least the font's height).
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
