// The drawing tools' cell sets: lines, rectangles and the flood fill.
#include "editor/draw_shapes.h"

#include "grid_pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

using namespace dw;
using namespace dwtest;

namespace {

std::set<std::pair<int, int>> AsSet(const TCellList& cells) {
    std::set<std::pair<int, int>> s;
    for (const TCellPos& p : cells) s.insert({p.X, p.Y});
    return s;
}

Rows Drawn(const Rows& start, const TCellList& cells, TColor value = clBlack) {
    auto g = Grid(start);
    PaintCells(*g, cells, value);
    return Picture(*g);
}

} // namespace

TEST(LineCells, EveryCellOnceFromEndToEndWithoutGaps) {
    const std::pair<TCellPos, TCellPos> cases[] = {
        {{0, 0}, {0, 0}}, {{0, 0}, {7, 0}},  {{3, 7}, {3, 0}},  {{0, 0}, {5, 5}},
        {{0, 0}, {4, 1}}, {{6, 2}, {1, 5}},  {{2, 9}, {3, -4}}, {{-3, -2}, {10, 3}},
        {{0, 10}, {10, 0}}, {{1, 1}, {2, 8}},
    };
    for (const auto& [a, b] : cases) {
        SCOPED_TRACE(testing::Message() << a.X << "," << a.Y << " -> " << b.X << "," << b.Y);
        const TCellList line = LineCells(a, b);
        ASSERT_FALSE(line.empty());
        EXPECT_EQ(line.front(), a);
        EXPECT_EQ(line.back(), b);
        const int dx = std::abs(b.X - a.X), dy = std::abs(b.Y - a.Y);
        // The fewest cells that join the ends: one per step along the longer axis.
        EXPECT_EQ(int(line.size()), std::max(dx, dy) + 1);
        EXPECT_EQ(AsSet(line).size(), line.size());
        for (std::size_t i = 1; i < line.size(); ++i) {
            EXPECT_LE(std::abs(line[i].X - line[i - 1].X), 1);
            EXPECT_LE(std::abs(line[i].Y - line[i - 1].Y), 1);
        }
        // Each cell lies within half a cell of the ideal line, across the longer axis.
        for (const TCellPos& p : line) {
            if (dx >= dy && dx > 0) {
                const double y = a.Y + double(p.X - a.X) * (b.Y - a.Y) / (b.X - a.X);
                EXPECT_LE(std::abs(p.Y - y), 0.5 + 1e-9);
            } else if (dy > 0) {
                const double x = a.X + double(p.Y - a.Y) * (b.X - a.X) / (b.Y - a.Y);
                EXPECT_LE(std::abs(p.X - x), 0.5 + 1e-9);
            }
        }
        // Drawn back the other way it covers the same cells.
        EXPECT_EQ(AsSet(LineCells(b, a)), AsSet(line));
    }
}

TEST(LineCells, PaintedLinesClipAtTheGridEdges) {
    const Rows blank = {"....", "....", "...."};
    EXPECT_EQ(Drawn(blank, LineCells({-2, 1}, {9, 1})), (Rows{"....", "####", "...."}));
    EXPECT_EQ(Drawn(blank, LineCells({0, 0}, {3, 2})), (Rows{"#...", ".##.", "...#"}));
}

TEST(RectangleCells, OutlineAndFillWhicheverCornersAreGiven) {
    const Rows blank = {".....", ".....", ".....", "....."};
    EXPECT_EQ(Drawn(blank, RectangleCells({1, 0}, {4, 3}, false)),
              (Rows{".####", ".#..#", ".#..#", ".####"}));
    EXPECT_EQ(Drawn(blank, RectangleCells({4, 3}, {1, 0}, false)),
              Drawn(blank, RectangleCells({1, 0}, {4, 3}, false)));
    EXPECT_EQ(Drawn(blank, RectangleCells({3, 2}, {0, 1}, true)),
              (Rows{".....", "####.", "####.", "....."}));
    // Partly outside: the sides inside are drawn.
    EXPECT_EQ(Drawn(blank, RectangleCells({2, 1}, {7, 9}, false)),
              (Rows{".....", "..###", "..#..", "..#.."}));
}

TEST(RectangleCells, CountsAndDegenerateShapes) {
    for (const auto& [w, h] : {std::pair{1, 1}, {1, 5}, {6, 1}, {2, 2}, {5, 3}, {7, 7}}) {
        SCOPED_TRACE(testing::Message() << w << " x " << h);
        const TCellList outline = RectangleCells({2, 3}, {2 + w - 1, 3 + h - 1}, false);
        const TCellList filled = RectangleCells({2, 3}, {2 + w - 1, 3 + h - 1}, true);
        EXPECT_EQ(AsSet(outline).size(), outline.size());
        EXPECT_EQ(int(filled.size()), w * h);
        EXPECT_EQ(int(outline.size()), (w <= 2 || h <= 2) ? w * h : 2 * (w + h) - 4);
    }
}

TEST(FloodFill, StaysInsideTheShapeThatBoundsIt) {
    const Rows ring = {
        ".......",
        ".#####.",
        ".#...#.",
        ".#.#.#.",
        ".#...#.",
        ".#####.",
    };
    EXPECT_EQ(Drawn(ring, FloodFillCells(*Grid(ring), {2, 2})),
              (Rows{".......", ".#####.", ".#####.", ".#####.", ".#####.", ".#####."}));
    // The outside, reaching round the ring but not into it.
    EXPECT_EQ(Drawn(ring, FloodFillCells(*Grid(ring), {0, 5})),
              (Rows{"#######", "#######", "##...##", "##.#.##", "##...##", "#######"}));
    // Clearing the lit ring takes the ring only; the island in its middle stays.
    EXPECT_EQ(Drawn(ring, FloodFillCells(*Grid(ring), {1, 1}), clWhite),
              (Rows{".......", ".......", ".......", "...#...", ".......", "......."}));
}

TEST(FloodFill, EdgesOnlyAndNothingOutside) {
    // A diagonal wall is enough: the fill goes through edges, not corners.
    const Rows diagonal = {"..#", ".#.", "#.."};
    EXPECT_EQ(Drawn(diagonal, FloodFillCells(*Grid(diagonal), {0, 0})), (Rows{"###", "##.", "#.."}));
    EXPECT_TRUE(FloodFillCells(*Grid(diagonal), {3, 0}).empty());
    EXPECT_TRUE(FloodFillCells(*Grid(diagonal), {0, -1}).empty());
    // Any colour but the background counts as lit, so a red cell belongs to the lit region.
    const Rows mixed = {"#r.", "..."};
    EXPECT_EQ(FloodFillCells(*Grid(mixed), {0, 0}).size(), 2u);
    // A blank grid fills whole, a filled grid cleared whole: fill then clear is the identity.
    const Rows blank = {"....", "....", "...."};
    const auto all = FloodFillCells(*Grid(blank), {2, 1});
    EXPECT_EQ(all.size(), 12u);
    const Rows full = Drawn(blank, all);
    EXPECT_EQ(Drawn(full, FloodFillCells(*Grid(full), {0, 0}), clWhite), blank);
}

TEST(PaintCells, RepaintsOnceWithPaintingLockedMeanwhile) {
    struct Counter : TPixelGridObserver {
        int cells = 0, grids = 0;
        void CellChanged(int, int) override { ++cells; }
        void GridChanged() override { ++grids; }
    } counter;
    TPixelGrid g;
    g.SetObserver(&counter);
    PaintCells(g, RectangleCells({0, 0}, {7, 7}, true), clBlack);
    EXPECT_EQ(counter.cells, 0);
    EXPECT_EQ(counter.grids, 1);
    EXPECT_FALSE(g.PaintLocked);
    EXPECT_EQ(g.Cells(), std::vector<TColor>(64, clBlack));
}

TEST(DrawShapes, TheCursorStaysOnTheGrid) {
    const struct { TCellPos from; int dx, dy; TCellPos to; } cases[] = {
        {{0, 0}, 1, 0, {1, 0}}, {{0, 0}, -1, -8, {0, 0}}, {{3, 2}, 8, 8, {4, 3}}, {{9, 9}, -1, 0, {4, 3}},
    };
    for (const auto& c : cases) EXPECT_EQ(MovedCursor(c.from, c.dx, c.dy, 5, 4), c.to) << c.dx << "," << c.dy;
    EXPECT_EQ(MovedCursor({2, 2}, 1, 1, 0, 0), (TCellPos{0, 0}));
}

TEST(DrawShapes, ShiftKeepsLinesOnTheEightDirectionsAndRectanglesSquare) {
    const struct { TCellPos b, line, square; } cases[] = {
        {{9, 1}, {9, 0}, {9, 9}},   {{1, -7}, {0, -7}, {7, -7}}, {{4, 3}, {4, 4}, {4, 4}},
        {{-5, 4}, {-5, 5}, {-5, 5}}, {{0, 0}, {0, 0}, {0, 0}},   {{-6, -1}, {-6, 0}, {-6, -6}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ConstrainedLineEnd({0, 0}, c.b), c.line) << c.b.X << "," << c.b.Y;
        EXPECT_EQ(SquareCorner({0, 0}, c.b), c.square) << c.b.X << "," << c.b.Y;
    }
    // Relative to the anchor, wherever it is.
    EXPECT_EQ(ConstrainedLineEnd({3, 4}, {12, 5}), (TCellPos{12, 4}));
}
