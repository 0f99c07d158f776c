#pragma once
// The editor's drawing tools as sets of cells: a straight line, a rectangle (outline or filled)
// and a flood fill. They only name cells; PaintCells (or the caller) writes them, so the same
// shapes serve the mouse tools and the tests.

#include "editor/pixel_grid.h"

#include <vector>

namespace dw {

struct TCellPos {
    int X = 0;
    int Y = 0;
    friend bool operator==(const TCellPos&, const TCellPos&) = default;
};
using TCellList = std::vector<TCellPos>;

// Every cell the straight line from a to b passes over, a first and b last, each once, each
// touching the one before at an edge or a corner (Bresenham). The line from b to a holds the
// same cells, so a drag draws the same in either direction.
TCellList LineCells(TCellPos a, TCellPos b);

// The rectangle with the opposite corners a and b, both included: its outline, or every cell of
// it when filled. Each cell once.
TCellList RectangleCells(TCellPos a, TCellPos b, bool filled);

// Shift's constraints while dragging a shape from a: the end of a line at 0, 45 or 90 degrees
// nearest to b, and the opposite corner of the largest square within reach of b (its sides as
// long as b's farther distance from a).
TCellPos ConstrainedLineEnd(TCellPos a, TCellPos b);
TCellPos SquareCorner(TCellPos a, TCellPos b);

// The keyboard's pixel cursor moved by dx, dy and kept on a grid of width x height (the top-left
// cell for an empty grid).
TCellPos MovedCursor(TCellPos cursor, int dx, int dy, int width, int height);

// The cells reachable from start through neighbours sharing an edge that are in the same state
// as start (lit or clear, judged against the grid's background); none when start lies outside.
TCellList FloodFillCells(const TPixelGrid& grid, TCellPos start);

// Writes value into the listed cells that lie inside the grid, with painting locked, then
// repaints once.
void PaintCells(TPixelGrid& grid, const TCellList& cells, TColor value);

} // namespace dw
