/*
 * Runs the grid's operations on small pictures and compares the results with pictures written by
 * hand. Most tests go through After, which builds a new grid, applies the operation and reads the
 * cells back. Tests that also check Modified, PaintLocked, refusals or observer calls keep the
 * grid themselves. Besides the results, they fix what happens at the limits: shifts past the edge,
 * deletions that would leave nothing, and grids without ink or cells.
 */
#include "editor/grid_step.h"
#include "editor/pixel_grid.h"

#include "grid_pictures.h"

#include <gtest/gtest.h>

using namespace dw;
using namespace dwtest;

namespace {

// Irregular enough that any wrong index shows, with a colour that is neither black nor white.
const Rows kSample = {
    "##..#",
    ".r.#.",
    "#....",
    "..###",
};

// Each call starts from a grid of its own, so neither pixels nor flags carry over from one check
// to the next.
Rows After(const Rows& start, const std::function<void(TPixelGrid&)>& op) {
    auto g = Grid(start);
    op(*g);
    return Picture(*g);
}

} // namespace

// The comma operator runs the two calls in order, so the second works on the result of the first.
TEST(GridIdentities, MirrorTwiceAndInvertTwiceRestore) {
    const Rows blackAndWhite = {"##..#", "...#.", "#....", "..###"};
    EXPECT_EQ(After(kSample, [](TPixelGrid& g) { g.MirrorHorizontally(), g.MirrorHorizontally(); }), kSample);
    EXPECT_EQ(After(kSample, [](TPixelGrid& g) { g.MirrorVertically(), g.MirrorVertically(); }), kSample);
    EXPECT_EQ(After(blackAndWhite, [](TPixelGrid& g) { g.Invert(), g.Invert(); }), blackAndWhite);
}

TEST(GridIdentities, RollingShiftThenItsOppositeRestores) {
    for (int d = -5; d <= 5; ++d) {
        EXPECT_EQ(After(kSample, [d](TPixelGrid& g) { g.ShiftHorizontally(d, true), g.ShiftHorizontally(-d, true); }),
                  kSample)
            << d;
        // The sample is 5 columns wide but only 4 rows high. A vertical roll by 5 would throw, as
        // RollingPastTheEdgeFailsLikeACellOutsideTheGrid shows, so the vertical half stops at a
        // full turn of 4.
        if (d >= -4 && d <= 4) {
            EXPECT_EQ(After(kSample, [d](TPixelGrid& g) { g.ShiftVertically(d, true), g.ShiftVertically(-d, true); }),
                      kSample)
                << d;
        }
    }
}

// The insertion must come first: the deletion then takes away just the blank cells that were
// added. In the other order the sample's own outer cells would be lost.
TEST(GridIdentities, InsertThenDeleteAtTheSameSideRestores) {
    for (int n = 0; n <= 3; ++n) {
        EXPECT_EQ(After(kSample, [n](TPixelGrid& g) { g.InsertColsLeft(n), g.DeleteColsLeft(n); }), kSample);
        EXPECT_EQ(After(kSample, [n](TPixelGrid& g) { g.InsertColsRight(n), g.DeleteColsRight(n); }), kSample);
        EXPECT_EQ(After(kSample, [n](TPixelGrid& g) { g.InsertRowsTop(n), g.DeleteRowsTop(n); }), kSample);
        EXPECT_EQ(After(kSample, [n](TPixelGrid& g) { g.InsertRowsBottom(n), g.DeleteRowsBottom(n); }), kSample);
    }
}

TEST(GridTransformations, RulesOnTheSample) {
    struct Case {
        const char* name;
        std::function<void(TPixelGrid&)> op;
        Rows expected;
    };
    // With roll, column x moves to (x + delta) modulo the width. For "right 2 roll" the first row
    // "##..#" has ink in columns 0, 1 and 4, which go to 2, 3 and 1, giving ".###."; without roll
    // the ink from column 4 drops out and leaves "..##.". On 4 rows, up 3 with roll equals down 1
    // with roll, so those two cases expect the same picture.
    const Case cases[] = {
        {"mirror-h", [](TPixelGrid& g) { g.MirrorHorizontally(); }, {"#..##", ".#.r.", "....#", "###.."}},
        {"mirror-v", [](TPixelGrid& g) { g.MirrorVertically(); }, {"..###", "#....", ".r.#.", "##..#"}},
        {"invert", [](TPixelGrid& g) { g.Invert(); }, {"..##.", "#r#.#", ".####", "##..."}},
        {"right 2", [](TPixelGrid& g) { g.ShiftHorizontally(2, false); }, {"..##.", "...r.", "..#..", "....#"}},
        {"right 2 roll", [](TPixelGrid& g) { g.ShiftHorizontally(2, true); }, {".###.", "#..r.", "..#..", "##..#"}},
        {"left 2", [](TPixelGrid& g) { g.ShiftHorizontally(-2, false); }, {"..#..", ".#...", ".....", "###.."}},
        {"left 2 roll", [](TPixelGrid& g) { g.ShiftHorizontally(-2, true); }, {"..###", ".#..r", "...#.", "###.."}},
        {"down 1", [](TPixelGrid& g) { g.ShiftVertically(1, false); }, {".....", "##..#", ".r.#.", "#...."}},
        {"down 1 roll", [](TPixelGrid& g) { g.ShiftVertically(1, true); }, {"..###", "##..#", ".r.#.", "#...."}},
        {"up 3", [](TPixelGrid& g) { g.ShiftVertically(-3, false); }, {"..###", ".....", ".....", "....."}},
        {"up 3 roll", [](TPixelGrid& g) { g.ShiftVertically(-3, true); }, {"..###", "##..#", ".r.#.", "#...."}},
        {"ins col left 1", [](TPixelGrid& g) { g.InsertColsLeft(1); }, {".##..#", "..r.#.", ".#....", "...###"}},
        {"ins col right 2", [](TPixelGrid& g) { g.InsertColsRight(2); },
         {"##..#..", ".r.#...", "#......", "..###.."}},
        {"ins row top 1", [](TPixelGrid& g) { g.InsertRowsTop(1); }, {".....", "##..#", ".r.#.", "#....", "..###"}},
        {"ins row bottom 1", [](TPixelGrid& g) { g.InsertRowsBottom(1); },
         {"##..#", ".r.#.", "#....", "..###", "....."}},
        {"del col left 2", [](TPixelGrid& g) { g.DeleteColsLeft(2); }, {"..#", ".#.", "...", "###"}},
        {"del col right 1", [](TPixelGrid& g) { g.DeleteColsRight(1); }, {"##..", ".r.#", "#...", "..##"}},
        {"del row top 2", [](TPixelGrid& g) { g.DeleteRowsTop(2); }, {"#....", "..###"}},
        {"del row bottom 3", [](TPixelGrid& g) { g.DeleteRowsBottom(3); }, {"##..#"}},
    };
    for (const Case& c : cases) EXPECT_EQ(After(kSample, c.op), c.expected) << c.name;
}

TEST(GridTransformations, ShiftsOfOneColumnOnFiveByThree) {
    const Rows start = {"#....", "#....", "#...."};
    struct Case {
        int delta;
        bool roll;
        Rows expected;
    };
    // The ink fills column 0 alone, so one step left either wraps it to column 4 or loses it. A
    // roll by the full width of 5 is a complete turn. Without roll, a distance of the width or
    // more, such as 9, blanks the grid and does not throw.
    const Case cases[] = {
        {1, false, {".#...", ".#...", ".#..."}},
        {-1, true, {"....#", "....#", "....#"}},
        {-1, false, {".....", ".....", "....."}},
        {0, true, start},
        {5, true, start},
        {5, false, {".....", ".....", "....."}},
        {9, false, {".....", ".....", "....."}},
        {-9, false, {".....", ".....", "....."}},
    };
    for (const Case& c : cases) {
        auto g = Grid(start);
        g->ShiftHorizontally(c.delta, c.roll);
        EXPECT_EQ(Picture(*g), c.expected) << c.delta << " " << c.roll;
        // Modified is set even where the picture stays the same, as with a delta of 0 or a full
        // turn.
        EXPECT_TRUE(g->Modified) << c.delta << " " << c.roll;
    }
    auto g = Grid(start);
    g->ShiftVertically(0, false);
    EXPECT_EQ(Picture(*g), start);
    EXPECT_TRUE(g->Modified);
}

TEST(GridTransformations, InvertAndOutlineUseFixedBlackAndWhite) {
    EXPECT_EQ(After({"r#."}, [](TPixelGrid& g) { g.Invert(); }), (Rows{"r.#"}));

    // With another background, Invert still swaps only exact black and white.
    auto g = Grid({"r#."});
    // The 'r' cell now has the background colour and still stays as it is, while the white cell
    // still turns black.
    g->SetBackgroundColor(kRed);
    g->Invert();
    EXPECT_EQ(Picture(*g), (Rows{"r.#"}));
}

TEST(GridTransformations, OutlineHollowsOnlyFullySurroundedBlackCells) {
    struct Case {
        Rows start, expected;
    };
    // A black cell turns white when the cells above, below, left and right of it are all black;
    // beyond the border counts as not black. The decision rests on the picture before the
    // operation: in the 5 by 5 block all nine inner cells go, though each one's neighbours include
    // others that go too. A surrounded 'r' keeps its colour.
    const Case cases[] = {
        {Rows(5, "#####"), {"#####", "#...#", "#...#", "#...#", "#####"}},
        {{"......", ".###..", ".###..", ".###..", "......"}, {"......", ".###..", ".#.#..", ".###..", "......"}},
        {{".....", "#####", "....."}, {".....", "#####", "....."}},
        {Rows(4, "##"), Rows(4, "##")},
        {{"#.#", "###", "#.#"}, {"#.#", "###", "#.#"}}, // diagonals do not count
        {{"###", "#r#", "###"}, {"###", "#r#", "###"}},
        {{".#.", "###", ".#."}, {".#.", "#.#", ".#."}},
    };
    for (const Case& c : cases) EXPECT_EQ(After(c.start, [](TPixelGrid& g) { g.Outline(); }), c.expected) << c.start[0];
}

TEST(GridTransformations, InsertColLeftOnEightByEight) {
    // A default grid has 8 by 8 blank cells. The single cell at (7, 7) shows that the last column
    // moves to the new column 8 and is not cut off.
    TPixelGrid g;
    for (int y = 0; y < 8; ++y) g.SetCellValue(0, y, clBlack);
    g.SetCellValue(7, 7, clBlack);
    g.InsertColsLeft(1);
    ASSERT_EQ(g.HorizCellCount(), 9);
    ASSERT_EQ(g.VertCellCount(), 8);
    for (int y = 0; y < 8; ++y) {
        EXPECT_EQ(g.GetCellValue(0, y), clWhite);
        EXPECT_EQ(g.GetCellValue(1, y), clBlack);
    }
    EXPECT_EQ(g.GetCellValue(8, 7), clBlack);
}

TEST(GridTransformations, RefusedDeletionsChangeNothing) {
    struct Case {
        TGridOp op;
        int count;
        const char* refusal;
    };
    const Case cases[] = {
        {TGridOp::DeleteColsLeft, 1, "Cannot delete more columns"},
        {TGridOp::DeleteColsRight, 5, "Cannot delete more columns"},
        {TGridOp::DeleteRowsTop, 3, "Cannot delete more lines"},
        {TGridOp::DeleteRowsBottom, 3, "Cannot delete more lines"},
    };
    for (const Case& c : cases) {
        // One column and three rows: deleting 1 column or 3 rows would leave nothing, and a count
        // beyond the size, such as 5, is refused in the same way.
        const Rows start = {"#", "r", "."};
        auto g = Grid(start);
        RecordingObserver seen;
        g->SetObserver(&seen);
        const TRefusal refusal = ApplyStep(*g, {c.op, c.count});
        ASSERT_TRUE(refusal.has_value());
        EXPECT_EQ(refusal->Line(), c.refusal);
        EXPECT_EQ(Picture(*g), start);
        EXPECT_FALSE(g->Modified);
        // A refusal comes before anything is touched, so the observer hears nothing.
        EXPECT_EQ(seen.full + seen.cells, 0);
    }
    // Two of three rows may go, because one remains.
    auto g = Grid({"#", "r", "."});
    EXPECT_FALSE(g->DeleteRowsBottom(2).has_value());
    EXPECT_EQ(Picture(*g), (Rows{"#"}));
}

TEST(GridTransformations, SnapsMoveAgainstTheBorderWithoutRolling) {
    const Rows start = {"......", "...#..", "....#.", "......"};
    // The ink moves as one block by the distance of its outermost cell: its leftmost column is 3,
    // so columns 3 and 4 become 0 and 1. The parentheses around Rows{...} keep its commas from
    // splitting the macro's arguments.
    EXPECT_EQ(After(start, [](TPixelGrid& g) { g.SnapLeft(); }), (Rows{"......", "#.....", ".#....", "......"}));
    EXPECT_EQ(After(start, [](TPixelGrid& g) { g.SnapRight(); }), (Rows{"......", "....#.", ".....#", "......"}));
    EXPECT_EQ(After(start, [](TPixelGrid& g) { g.SnapTop(); }), (Rows{"...#..", "....#.", "......", "......"}));
    EXPECT_EQ(After(start, [](TPixelGrid& g) { g.SnapBottom(); }), (Rows{"......", "......", "...#..", "....#."}));

    auto g = Grid({"...#....", "........"});
    g->SnapLeft();
    EXPECT_EQ(Picture(*g), (Rows{"#.......", "........"}));
    EXPECT_TRUE(g->Modified);
    // The first snap set the flag, so it is cleared here to show that a snap with the ink already
    // at the border leaves it alone.
    g->Modified = false;
    g->SnapLeft();
    EXPECT_FALSE(g->Modified);
}

// Unlike ink that already touches the border, a blank grid still gets Modified and one full
// repaint from a snap, though no cell looks different.
TEST(GridTransformations, SnapOnAnEmptyGridShiftsOneShortAndSetsModified) {
    TPixelGrid g;
    RecordingObserver seen;
    g.SetObserver(&seen);
    g.SnapBottom();
    EXPECT_TRUE(g.IsEmpty());
    EXPECT_TRUE(g.Modified);
    EXPECT_EQ(seen.full, 1);
}

TEST(GridTransformations, ClearLeavesModifiedAsItWas) {
    // Both starting values are tried, since Clear must neither set nor reset the flag.
    for (bool modified : {false, true}) {
        auto g = Grid({"#r", ".#"});
        g->Modified = modified;
        g->Clear();
        EXPECT_TRUE(g->IsEmpty());
        EXPECT_EQ(g->Modified, modified);
    }
}

TEST(GridTransformations, EveryOperationRepaintsOnceAndSetsModified) {
    const TGridOp ops[] = {TGridOp::Invert,          TGridOp::Outline,        TGridOp::MirrorHorizontally,
                           TGridOp::MirrorVertically, TGridOp::ShiftHorizontally, TGridOp::ShiftVertically,
                           TGridOp::SnapTop,         TGridOp::SnapBottom,     TGridOp::SnapLeft,
                           TGridOp::SnapRight,       TGridOp::InsertColsLeft, TGridOp::InsertColsRight,
                           TGridOp::InsertRowsTop,   TGridOp::InsertRowsBottom, TGridOp::DeleteColsLeft,
                           TGridOp::DeleteColsRight, TGridOp::DeleteRowsTop,  TGridOp::DeleteRowsBottom};
    for (TGridOp op : ops) {
        // The ink lies one cell or more away from each border, so all four snaps have a distance
        // to move; a snap with nothing to move would leave Modified unset.
        auto g = Grid({".....", ".#...", ".....", "....."});
        RecordingObserver seen;
        g->SetObserver(&seen);
        ApplyStep(*g, {op, 1, true});
        // An operation reports one GridChanged for the whole grid and no CellChanged for the cells
        // it writes.
        EXPECT_EQ(seen.full, 1) << int(op);
        EXPECT_EQ(seen.cells, 0) << int(op);
        EXPECT_TRUE(g->Modified) << int(op);
        EXPECT_FALSE(g->PaintLocked) << int(op);
    }
}

TEST(GridTransformations, RollingPastTheEdgeFailsLikeACellOutsideTheGrid) {
    struct Case {
        bool horizontal;
        int delta;
        const char* message;
    };
    // A roll wraps only once. Right by 7 on 5 columns takes column 0 from 0 - 7 + 5 = -2, and left
    // by 6 sends column 0 to 0 - 6 + 5 = -1. Vertically, with 4 rows, 0 - 5 + 4 = -1 and 0 - 6 + 4
    // = -2. In these messages "Row" holds the x index and "Col" the y index.
    const Case cases[] = {
        {true, 7, "Index (Row:-2,Col:0) out of bounds in call to TCharClass.GetCellValue"},
        {true, -6, "Index (Row:-1,Col:0) out of bounds in call to TPixelGrid.SetCellValue"},
        {false, 5, "Index (Row:0,Col:-1) out of bounds in call to TCharClass.GetCellValue"},
        {false, -6, "Index (Row:0,Col:-2) out of bounds in call to TPixelGrid.SetCellValue"},
    };
    for (const Case& c : cases) {
        auto g = Grid(kSample);
        EXPECT_EQ(ErrorOf([&] {
                      c.horizontal ? g->ShiftHorizontally(c.delta, true) : g->ShiftVertically(c.delta, true);
                  }),
                  c.message);
        // The exception must not leave painting locked, or mark the grid as changed.
        EXPECT_FALSE(g->PaintLocked);
        EXPECT_FALSE(g->Modified);
    }
}

TEST(GridTransformations, GridsWithoutCellsStaySound) {
    TPixelGrid g;
    g.SetGridSize(0, 4);
    g.ShiftHorizontally(1, true);
    g.ShiftVertically(-3, true);
    g.MirrorHorizontally();
    g.Outline();
    // With no columns at all, even a count of 0 is refused, since no column would remain.
    const TRefusal refusal = g.DeleteColsLeft(0);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->Line(), kCannotDeleteColumns);
    g.InsertColsRight(2);
    // The 4 rows outlived the time without columns, so the two new columns give four blank rows.
    EXPECT_EQ(Picture(g), Rows(4, ".."));
}
