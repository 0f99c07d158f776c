/*
 * Exercises a rectangular selection on a grid together with its undo history. Lifting, moving or
 * pasting makes the cells float over the grid, Drop settles them and Cancel restores the grid. The
 * selection reports through two callbacks, one that pushes a state and one that withdraws it, so a
 * whole gesture ends as one undo step or none.
 */
#include "editor/selection.h"
#include "editor/undo_manager.h"

#include "grid_pictures.h"

#include <gtest/gtest.h>

using namespace dw;
using namespace dwtest;

namespace {

// A grid with its history, the way the document wires a selection to it.
struct Editing {
    // Declared before Sel because members are built in this order and Sel's constructor receives
    // *G.
    std::unique_ptr<TPixelGrid> G;
    TUndoRedoMgr History{20};
    TGridSelection Sel;
    // The callbacks capture this, so an Editing must stay at the address where it was built.
    explicit Editing(const Rows& rows)
        : G(Grid(rows)), Sel(*G, [this] { History.PushState(G.get()); }, [this] { History.Withdraw(G.get()); }) {}
};

} // namespace

TEST(Selection, RectBetweenCornersInAnyOrderCutToTheGrid) {
    // Arguments are x, y of two corners, then grid width and height. Both corners are included:
    // columns 1 to 3 and rows 1 to 2 give a 3 x 2 rectangle.
    EXPECT_EQ(RectBetween(3, 1, 1, 2, 8, 8), (TCellRect{1, 1, 3, 2}));
    // Columns -2 to 2 are cut to 0 to 2, rows 6 to 12 to 6 and 7.
    EXPECT_EQ(RectBetween(-2, 6, 2, 12, 8, 8), (TCellRect{0, 6, 3, 2}));
    EXPECT_TRUE(RectBetween(9, 9, 12, 10, 8, 8).Empty());
}

TEST(Selection, AMoveFloatsOverWhatItPassesAndIsOneUndoStep) {
    Editing e({"##..", "....", ".#.#", "...."});
    e.Sel.Select({0, 0, 2, 1});
    e.Sel.Lift();
    // Over the lit cells of row 2 and off them again: they are still there.
    e.Sel.MoveBy(1, 2);
    EXPECT_EQ(Picture(*e.G), (Rows{"....", "....", ".###", "...."}));
    e.Sel.MoveBy(1, 1);
    EXPECT_EQ(Picture(*e.G), (Rows{"....", "....", ".#.#", "..##"}));
    e.Sel.Drop();
    // Lift, two moves and Drop share the one state pushed, so a single Undo brings back the
    // starting picture.
    EXPECT_EQ(e.History.Count(), 1);
    EXPECT_EQ(*e.Sel.Rect(), (TCellRect{2, 3, 2, 1}));
    e.History.Undo(e.G.get());
    EXPECT_EQ(Picture(*e.G), (Rows{"##..", "....", ".#.#", "...."}));
}

TEST(Selection, KeyboardNudgesAreOneStepEachAndStopAtTheEdge) {
    Editing e({"#...", "....", "....", "...."});
    e.Sel.Select({0, 0, 1, 1});
    e.Sel.Nudge(8, 0); // as far as the grid lets it: the last column
    EXPECT_EQ(Picture(*e.G), (Rows{"...#", "....", "....", "...."}));
    e.Sel.Nudge(-1, 1);
    EXPECT_EQ(Picture(*e.G), (Rows{"....", "..#.", "....", "...."}));
    EXPECT_EQ(e.History.Count(), 2);
    EXPECT_FALSE(e.Sel.Floating());
}

TEST(Selection, CancelPutsTheGridBackAndLeavesNoStep) {
    Editing e({"#.", ".#"});
    e.Sel.Select({0, 0, 1, 1});
    e.Sel.MoveBy(1, 0);
    e.Sel.Cancel();
    EXPECT_EQ(Picture(*e.G), (Rows{"#.", ".#"}));
    EXPECT_EQ(e.History.Count(), 0);
    EXPECT_FALSE(e.Sel.Active());
}

TEST(Selection, PasteFloatsAtTheSelectionAndIsCutToASmallerGrid) {
    Editing e({"...", "...", "..."});
    const TRegion big{4, 4, std::vector<TColor>(16, clBlack)};
    e.Sel.Select({1, 1, 1, 1});
    // The result tells whether the region was cut, not whether pasting worked. A 3 x 3 remainder
    // fits this grid only at (0, 0), so it does not stay at the selection's corner.
    EXPECT_TRUE(e.Sel.Paste(big));
    EXPECT_TRUE(e.Sel.Floating());
    EXPECT_EQ(*e.Sel.Rect(), (TCellRect{0, 0, 3, 3}));
    e.Sel.Cancel();
    EXPECT_EQ(Picture(*e.G), (Rows{"...", "...", "..."}));

    auto small = Grid({"#.", "##"});
    e.Sel.Select({1, 1, 1, 1});
    // 2 x 2 at (1, 1) just fits the 3 x 3 grid, hence false.
    EXPECT_FALSE(e.Sel.Paste(CopyRegion(*small, {0, 0, 2, 2})));
    e.Sel.MoveBy(-1, 0);
    e.Sel.Drop();
    EXPECT_EQ(Picture(*e.G), (Rows{"...", "#..", "##."}));
    EXPECT_EQ(e.History.Count(), 1);
}

TEST(Selection, ClearAndTransformsTouchOnlyTheSelectedCells) {
    Editing e({"##..", "#...", "....", "...#"});
    e.Sel.Select({0, 0, 2, 2});
    // The callback gets the selected cells as a grid of their own: ## over #. becomes ## over .#.
    e.Sel.Transform([](TPixelGrid& g) { g.MirrorHorizontally(); });
    EXPECT_EQ(Picture(*e.G), (Rows{"##..", ".#..", "....", "...#"}));
    e.Sel.Transform([](TPixelGrid& g) { g.ShiftVertically(1, true); });
    EXPECT_EQ(Picture(*e.G), (Rows{".#..", "##..", "....", "...#"}));
    e.Sel.Clear();
    EXPECT_EQ(Picture(*e.G), (Rows{"....", "....", "....", "...#"}));
    EXPECT_EQ(e.History.Count(), 3);
    EXPECT_EQ(CopyRegion(*e.G, {3, 3, 1, 1}).Cells, std::vector<TColor>{clBlack});
}
