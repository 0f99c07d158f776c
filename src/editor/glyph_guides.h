#pragma once
// What the editor shows of a character's metrics and how a drag of its advance line reads: the
// origin column and the advance as column boundaries of the grid, and the ink's offsets from the
// pen (x from the origin column, y of the ink's bottom row above the baseline row), as the
// library formats measure them.

#include "editor/pixel_grid.h"
#include "model/font_model.h"

#include <optional>

namespace dw {

struct TGlyphGuides {
    // Column boundaries (0 = the cell's left edge, the width = its right edge).
    int OriginBoundary = 0;
    int AdvanceBoundary = 0;
    // The advance in pixels, and whether it is the character's own or the font's rule.
    int Advance = 0;
    bool OwnAdvance = false;
};

// The guides of the edited character in font (the editor's picture, which may not be stored yet).
TGlyphGuides GlyphGuides(const TGLCDFont& font, const TPixelGrid& grid);

// The advance a drag of the advance line to boundary gives: from the origin, never below 0 and
// never past kMaxAdvance.
int AdvanceAtBoundary(int boundary, int originColumn);

// The column boundary nearest to a pointer x (in widget pixels) at cellWidth pixels a cell.
int NearestBoundary(int x, int cellWidth);

struct TInkOffsets {
    bool Empty = true;
    int X = 0;      // first lit column from the origin column (negative: left of the pen)
    int Y = 0;      // last lit row above the baseline row (negative: below it)
    int Width = 0;
    int Height = 0;
};
TInkOffsets InkOffsets(const TPixelGrid& grid, int originColumn, int baselineRow);

} // namespace dw
