#include "editor/undo_manager.h"

#include "grid_pictures.h"

#include <gtest/gtest.h>

using namespace dw;
using namespace dwtest;

TEST(UndoManager, KeepsTheNewestStatesUpToCapacityAndUndoesNewestFirst) {
    TUndoRedoMgr undo(50);
    TPixelGrid g;
    g.SetGridSize(1, 1);
    for (int push = 1; push <= 51; ++push) {
        g.SetCellValue(0, 0, TColor(push));
        undo.PushState(&g);
        EXPECT_LE(undo.Count(), 50);
    }
    EXPECT_EQ(undo.Count(), 50);
    for (int push = 51; push >= 2; --push) {
        g.SetCellValue(0, 0, 0);
        undo.Undo(&g);
        EXPECT_EQ(g.GetCellValue(0, 0), TColor(push));
    }
    EXPECT_EQ(undo.Count(), 0);
    g.SetCellValue(0, 0, 77);
    undo.Undo(&g);
    EXPECT_EQ(g.GetCellValue(0, 0), 77u);
}

TEST(UndoManager, UndoRestoresSizeAndCellsAndLeavesModifiedAlone) {
    TUndoRedoMgr undo(10);
    auto g = Grid({"#.", ".r"});
    undo.PushState(g.get());
    g->InsertColsRight(3);
    g->Invert();
    ASSERT_TRUE(g->Modified);
    undo.Undo(g.get());
    EXPECT_EQ(Picture(*g), (Rows{"#.", ".r"}));
    EXPECT_TRUE(g->Modified);

    g->Modified = false;
    undo.PushState(g.get());
    undo.Undo(g.get());
    EXPECT_FALSE(g->Modified);
}

TEST(UndoManager, AbsentGridsAndClear) {
    TUndoRedoMgr undo(3);
    undo.PushState(nullptr);
    EXPECT_EQ(undo.Count(), 0);
    TPixelGrid g;
    undo.PushState(&g);
    undo.PushState(&g);
    undo.Undo(nullptr);
    EXPECT_EQ(undo.Count(), 2);
    undo.Clear();
    EXPECT_EQ(undo.Count(), 0);
    EXPECT_EQ(undo.MaxStates(), 3);
}
