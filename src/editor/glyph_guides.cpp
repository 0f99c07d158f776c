/*
 * Measures the edited picture for the editor's guides and converts pointer positions to column
 * boundaries, and boundaries to advances.
 */
#include "editor/glyph_guides.h"

#include "model/char_metrics.h"

#include <algorithm>

namespace dw {

TGlyphGuides GlyphGuides(const TGLCDFont& font, const TPixelGrid& grid) {
    TCharClass ch;
    grid.SaveToChar(&ch);
    // The rule for a blank space reads the code.
    ch.SetCode(font.CurrentCode);
    TGlyphGuides g;
    g.OriginBoundary = font.OriginColumn();
    g.OwnAdvance = ch.Advance().has_value();
    g.Advance = CharAdvance(font, ch);
    g.AdvanceBoundary = g.OriginBoundary + g.Advance;
    return g;
}

int AdvanceAtBoundary(int boundary, int originColumn) {
    // With the origin at column 2, boundary 9 gives 7 and boundary 1 gives 0.
    return int(std::clamp<long long>(static_cast<long long>(boundary) - originColumn, 0, kMaxAdvance));
}

int NearestBoundary(int x, int cellWidth) {
    cellWidth = std::max(1, cellWidth);
    // Rounded to the nearest boundary, also left of the widget.
    const long long doubled = 2LL * x + cellWidth;
    const long long twice = 2LL * cellWidth;
    // Integer division truncates towards zero, so negative positions need their own branch. With
    // cells of 10 pixels, x = 14 gives 1, 15 gives 2 and -6 gives -1.
    return int(doubled >= 0 ? doubled / twice : -((-doubled + twice - 1) / twice));
}

TInkOffsets InkOffsets(const TPixelGrid& grid, int originColumn, int baselineRow) {
    TInkOffsets o;
    if (grid.IsEmpty()) return o;
    o.Empty = false;
    const int left = grid.FirstUsedCol(), right = grid.LastUsedCol();
    const int top = grid.FirstUsedRow(), bottom = grid.LastUsedRow();
    o.X = left - originColumn;
    // Rows count downwards: baseline row 9 and last lit row 11 give -2.
    o.Y = baselineRow - bottom;
    o.Width = right - left + 1;
    o.Height = bottom - top + 1;
    return o;
}

} // namespace dw
