/*
 * Turns two cells, or a start cell, into lists of cells to paint. The line and rectangle functions
 * never look at a grid, so their lists may reach outside it; PaintCells skips such cells when it
 * writes. The flood fill does read the grid and stays within it. The cursor and constraint helpers
 * each return a single cell and take their sums and differences in 64 bits.
 */
#include "editor/draw_shapes.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace dw {

TCellList LineCells(TCellPos a, TCellPos b) {
    // Always walked from the same end, so both directions choose the same cells at the ties.
    const bool reversed = b.X < a.X || (b.X == a.X && b.Y < a.Y);
    if (reversed) std::swap(a, b);
    const int dx = std::abs(b.X - a.X), dy = -std::abs(b.Y - a.Y);
    const int sx = a.X < b.X ? 1 : -1, sy = a.Y < b.Y ? 1 : -1;
    TCellList cells;
    cells.reserve(std::size_t(std::max(dx, -dy)) + 1);
    // With dy held negative, one error term serves every slope. From (0,0) to (3,1) it starts at 2
    // and the cells are (0,0), (1,0), (2,1), (3,1).
    int err = dx + dy;
    for (TCellPos p = a;;) {
        cells.push_back(p);
        if (p == b) break;
        // Taken once for both tests: the second must not see err as the first has changed it. When
        // both hold, the step is diagonal.
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            p.X += sx;
        }
        if (e2 <= dx) {
            err += dx;
            p.Y += sy;
        }
    }
    if (reversed) std::reverse(cells.begin(), cells.end());
    return cells;
}

TCellList RectangleCells(TCellPos a, TCellPos b, bool filled) {
    const int x0 = std::min(a.X, b.X), x1 = std::max(a.X, b.X);
    const int y0 = std::min(a.Y, b.Y), y1 = std::max(a.Y, b.Y);
    TCellList cells;
    for (int y = y0; y <= y1; ++y) {
        const bool edgeRow = y == y0 || y == y1;
        if (filled || edgeRow) {
            for (int x = x0; x <= x1; ++x) cells.push_back({x, y});
        } else {
            cells.push_back({x0, y});
            // A rectangle one column wide would otherwise list this cell twice.
            if (x1 != x0) cells.push_back({x1, y});
        }
    }
    return cells;
}

TCellList FloodFillCells(const TPixelGrid& grid, TCellPos start) {
    if (!grid.Contains(start.X, start.Y)) return {};
    const int w = grid.HorizCellCount(), h = grid.VertCellCount();
    const int state = grid.GetCellBit(start.X, start.Y);
    std::vector<char> seen(CellCount(w, h), 0);
    // Cells are numbered column by column: with h = 8, cell (2,3) is 19. Valid only for cells
    // inside the grid, so Contains is tested before it is used on a neighbour.
    auto index = [h](TCellPos p) { return std::size_t(p.X) * std::size_t(h) + std::size_t(p.Y); };
    // An explicit stack: a recursive fill of a 255 x 255 character would overflow the call stack.
    TCellList cells, pending{start};
    seen[index(start)] = 1;
    while (!pending.empty()) {
        const TCellPos p = pending.back();
        pending.pop_back();
        cells.push_back(p);
        for (const TCellPos n : {TCellPos{p.X - 1, p.Y}, TCellPos{p.X + 1, p.Y},
                                 TCellPos{p.X, p.Y - 1}, TCellPos{p.X, p.Y + 1}}) {
            if (!grid.Contains(n.X, n.Y) || seen[index(n)]) continue;
            if (grid.GetCellBit(n.X, n.Y) != state) continue;
            // Marked when pushed, not when popped, so a cell with several filled neighbours is
            // never pending twice.
            seen[index(n)] = 1;
            pending.push_back(n);
        }
    }
    return cells;
}

void PaintCells(TPixelGrid& grid, const TCellList& cells, TColor value) {
    TPaintLock lock(grid);
    for (const TCellPos& p : cells)
        if (grid.Contains(p.X, p.Y)) grid.SetCellValue(p.X, p.Y, value);
}

namespace {
// Zero counts as positive: SquareCorner from (2,2) to (2,5) gives (5,5).
int Sign(int v) { return v < 0 ? -1 : 1; }
} // namespace

TCellPos MovedCursor(TCellPos cursor, int dx, int dy, int width, int height) {
    // The upper bound must not fall below 0, since std::clamp needs ordered bounds; a count of 0
    // therefore gives 0.
    const auto keep = [](long long v, int count) { return int(std::clamp<long long>(v, 0, std::max(count, 1) - 1)); };
    return {keep(static_cast<long long>(cursor.X) + dx, width), keep(static_cast<long long>(cursor.Y) + dy, height)};
}

TCellPos ConstrainedLineEnd(TCellPos a, TCellPos b) {
    const long long dx = static_cast<long long>(b.X) - a.X, dy = static_cast<long long>(b.Y) - a.Y;
    const long long ax = dx < 0 ? -dx : dx, ay = dy < 0 ? -dy : dy;
    // Closer to an axis than to a diagonal (tan 22.5 degrees is about 0.414, here 2 : 5).
    if (ay * 5 <= ax * 2) return {b.X, a.Y};
    if (ax * 5 <= ay * 2) return {a.X, b.Y};
    // What is left is a diagonal as long as the farther axis. From (0,0), a pointer at (10,4)
    // still gave the flat end (10,0), while (10,5) gives (10,10).
    const int d = int(std::max(ax, ay));
    return {a.X + Sign(int(dx)) * d, a.Y + Sign(int(dy)) * d};
}

TCellPos SquareCorner(TCellPos a, TCellPos b) {
    const long long dx = static_cast<long long>(b.X) - a.X, dy = static_cast<long long>(b.Y) - a.Y;
    const int d = int(std::max(dx < 0 ? -dx : dx, dy < 0 ? -dy : dy));
    return {a.X + Sign(int(dx)) * d, a.Y + Sign(int(dy)) * d};
}

} // namespace dw
