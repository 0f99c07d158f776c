/*
 * Pins down the pixel grid's storage, its resizing, its exchange with buffers and characters, and
 * what its observer hears. Cells lie column after column in one vector, and a cell is lit when it
 * differs from the white background. Changing the size clears the cells, while a rejected call
 * leaves the grid as it was. Modified belongs to the callers: loading and saving leave it alone.
 * PaintLocked silences the observer, and bulk operations must leave that flag as they found it.
 */
#include "editor/pixel_grid.h"

#include "grid_pictures.h"

#include <gtest/gtest.h>

using namespace dw;
using namespace dwtest;

TEST(PixelGrid, NewGridIsEightByEightWhiteAndUnmodified) {
    TPixelGrid g;
    EXPECT_EQ(g.HorizCellCount(), 8);
    EXPECT_EQ(g.VertCellCount(), 8);
    EXPECT_EQ(g.Cells(), std::vector<TColor>(64, clWhite));
    EXPECT_FALSE(g.Modified);
    EXPECT_FALSE(g.PaintLocked);
    EXPECT_TRUE(g.IsEmpty());
}

TEST(PixelGrid, OutOfBoundsMessagesGiveXThenY) {
    TPixelGrid g;
    // The label Row carries x and Col carries y, so the text has to stay in this order even though
    // the labels read the other way round.
    EXPECT_EQ(ErrorOf([&] { g.GetCellValue(8, 0); }),
              "Index (Row:8,Col:0) out of bounds in call to TPixelGrid.GetCellValue");
    EXPECT_EQ(ErrorOf([&] { g.GetCellValue(0, -1); }),
              "Index (Row:0,Col:-1) out of bounds in call to TPixelGrid.GetCellValue");
    // GetCellBit reports the name GetCellValue in its message.
    EXPECT_EQ(ErrorOf([&] { g.GetCellBit(-2, 3); }),
              "Index (Row:-2,Col:3) out of bounds in call to TPixelGrid.GetCellValue");
    EXPECT_EQ(ErrorOf([&] { g.SetCellValue(3, 8, clBlack); }),
              "Index (Row:3,Col:8) out of bounds in call to TPixelGrid.SetCellValue");
    EXPECT_TRUE(g.IsEmpty());
}

TEST(PixelGrid, StoreIsColumnMajor) {
    TPixelGrid g;
    g.SetCellValue(2, 5, 42);
    // The index is x * height + y: 2 * 8 + 5 = 21.
    EXPECT_EQ(g.Cells()[21], 42u);
    EXPECT_EQ(g.GetCellValue(2, 5), 42u);
}

TEST(PixelGrid, NewCountClearsCellsSameCountKeepsThem) {
    auto g = Grid({"#..", "..#"});
    g->SetHorizCellCount(3);
    g->SetVertCellCount(2);
    EXPECT_EQ(Picture(*g), (Rows{"#..", "..#"}));
    g->SetHorizCellCount(4);
    EXPECT_EQ(Picture(*g), (Rows{"....", "...."}));
    // Leaves a 1 x 1 grid, so going to two rows below is a real change of count and clears the
    // dot.
    Paint(*g, {"#"});
    g->SetVertCellCount(2);
    EXPECT_EQ(Picture(*g), (Rows{".", "."}));
}

TEST(PixelGrid, BufferFromBufferAdoptsSizeOrLeavesGridAlone) {
    TPixelGrid g;
    g.SetCellValue(0, 0, clBlack);
    const std::vector<TColor> before = g.Cells();

    // 5 x 7 needs 35 cells, and 34 must be refused before size, cells or paint lock change.
    EXPECT_EQ(ErrorOf([&] { g.BufferFromBuffer(std::vector<TColor>(34, clBlack), 5, 7); }),
              "Invalid Buffer Size in call to function TPixelGrid.BufferFromBuffer");
    EXPECT_EQ(g.HorizCellCount(), 8);
    EXPECT_EQ(g.Cells(), before);
    EXPECT_FALSE(g.PaintLocked);

    // An empty buffer is ignored without an error, whatever size comes with it.
    g.BufferFromBuffer({}, 5, 7);
    EXPECT_EQ(g.Cells(), before);

    std::vector<TColor> buffer(35, clWhite);
    // Index 7 is 1 * 7 + 0 with seven rows to a column.
    buffer[7] = clBlack; // column 1, row 0
    g.BufferFromBuffer(buffer, 5, 7);
    EXPECT_EQ(g.HorizCellCount(), 5);
    EXPECT_EQ(g.VertCellCount(), 7);
    EXPECT_EQ(g.GetCellValue(1, 0), clBlack);
    EXPECT_FALSE(g.Modified);
}

TEST(PixelGrid, SaveToCharGivesTheCharTheGridsSizeAndKeepsItsCode) {
    auto g = Grid({"#.r", "..#"});
    g->Modified = true;
    TCharClass ch(65, 8, 8);
    g->SaveToChar(&ch);
    EXPECT_EQ(ch.Code(), 65);
    EXPECT_EQ(ch.Width(), 3);
    EXPECT_EQ(ch.Height(), 2);
    EXPECT_EQ(Picture(ch), (Rows{"#.r", "..#"}));
    // Saving does not clear the flag, so a caller that treats the save as final has to reset it.
    EXPECT_TRUE(g->Modified);
    EXPECT_EQ(ErrorOf([&] { g->SaveToChar(nullptr); }), "Cannot save to nil char in TPixelGrid.SaveToChar");
}

TEST(PixelGrid, LoadAndSaveLeaveModifiedAlone) {
    TCharClass ch(1, 2, 2);
    for (bool modified : {false, true}) {
        TPixelGrid g;
        g.Modified = modified;
        g.LoadFromChar(ch);
        g.SaveToChar(&ch);
        EXPECT_EQ(g.Modified, modified);
    }
}

// Bounds are inclusive indexes, and a red cell counts as used just like a black one.
TEST(PixelGrid, UsedBounds) {
    struct Case {
        Rows picture;
        int firstCol, lastCol, firstRow, lastRow;
    };
    const Case cases[] = {
        {Rows(8, "........"), 7, 0, 7, 0},
        {{"........", "........", "...#....", "........"}, 3, 3, 2, 2},
        {{"..r..", ".....", "#...."}, 0, 2, 0, 2},
        {{".", "#"}, 0, 0, 1, 1},
    };
    for (const Case& c : cases) {
        auto g = Grid(c.picture);
        EXPECT_EQ(g->FirstUsedCol(), c.firstCol) << c.picture[0];
        EXPECT_EQ(g->LastUsedCol(), c.lastCol) << c.picture[0];
        EXPECT_EQ(g->FirstUsedRow(), c.firstRow) << c.picture[0];
        EXPECT_EQ(g->LastUsedRow(), c.lastRow) << c.picture[0];
    }
}

TEST(PixelGrid, CellBitAndEmptinessCompareWithTheBackground) {
    auto g = Grid({"#r."});
    EXPECT_EQ(g->GetCellBit(0, 0), 1);
    EXPECT_EQ(g->GetCellBit(1, 0), 1);
    EXPECT_EQ(g->GetCellBit(2, 0), 0);
    EXPECT_FALSE(g->IsEmpty());
    g->ResetCells();
    EXPECT_TRUE(g->IsEmpty());
    // A grid without cells counts as empty too.
    g->SetGridSize(0, 0);
    EXPECT_TRUE(g->IsEmpty());
}

TEST(PixelGrid, ObserverHearsSingleCellsAndOneRepaintPerBulkChange) {
    TPixelGrid g;
    RecordingObserver seen;
    g.SetObserver(&seen);

    g.SetCellValue(1, 1, clBlack);
    EXPECT_EQ(seen.cells, 1);
    EXPECT_EQ(seen.full, 0);

    // Under the lock neither a cell change nor Repaint is reported, and nothing is made up for
    // when the lock is lifted.
    g.PaintLocked = true;
    g.SetCellValue(2, 2, clBlack);
    g.Repaint();
    EXPECT_EQ(seen.cells, 1);
    EXPECT_EQ(seen.full, 0);
    g.PaintLocked = false;

    g.LoadFromChar(TCharClass(0, 16, 16));
    EXPECT_EQ(seen.cells, 1);
    // 256 cells came in, yet the observer gets one full repaint and no single-cell calls.
    EXPECT_EQ(seen.full, 1);

    g.ResetCells(); // painting suppressed, nothing requested
    EXPECT_EQ(seen.full, 1);
    g.SetGridSize(3, 3);
    // Both width and height change here, still with one repaint.
    EXPECT_EQ(seen.full, 2);
}

// ResetCells has to restore the value it found. Ending with a plain false would release a lock
// that its caller still holds.
TEST(PixelGrid, ResetCellsKeepsPaintLockAsFound) {
    TPixelGrid g;
    g.PaintLocked = true;
    g.ResetCells();
    EXPECT_TRUE(g.PaintLocked);
    g.PaintLocked = false;
    g.ResetCells();
    EXPECT_FALSE(g.PaintLocked);
}
