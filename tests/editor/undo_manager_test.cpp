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

TEST(UndoManager, UndoRestoresSizeAndCellsAndRedoTakesThemBack) {
    TUndoRedoMgr undo(10);
    auto g = Grid({"#.", ".r"});
    undo.PushState(g.get());
    g->InsertColsRight(3);
    g->Invert();
    const Rows edited = Picture(*g);
    undo.Undo(g.get());
    EXPECT_EQ(Picture(*g), (Rows{"#.", ".r"}));
    EXPECT_EQ(undo.RedoCount(), 1);
    undo.Redo(g.get());
    EXPECT_EQ(Picture(*g), edited);
    EXPECT_EQ(undo.Count(), 1);
    EXPECT_EQ(undo.RedoCount(), 0);
    undo.Redo(g.get()); // nothing left to redo
    EXPECT_EQ(Picture(*g), edited);
}

TEST(UndoManager, ANewEditDropsTheRedoStates) {
    TUndoRedoMgr undo(10);
    TPixelGrid g;
    g.SetGridSize(1, 1);
    for (TColor v : {1u, 2u, 3u}) {
        undo.PushState(&g);
        g.SetCellValue(0, 0, v);
    }
    undo.Undo(&g);
    undo.Undo(&g);
    EXPECT_EQ(g.GetCellValue(0, 0), 1u);
    EXPECT_EQ(undo.RedoCount(), 2);
    undo.PushState(&g);
    g.SetCellValue(0, 0, 9);
    EXPECT_EQ(undo.RedoCount(), 0);
    undo.Redo(&g);
    EXPECT_EQ(g.GetCellValue(0, 0), 9u);
    undo.Undo(&g);
    EXPECT_EQ(g.GetCellValue(0, 0), 1u);
}

// Modified after an undo or redo says whether the grid differs from what the font holds: the
// state at the last Clear (a character loaded) or MarkClean (a character stored).
TEST(UndoManager, TheCleanMarkDecidesModified) {
    TUndoRedoMgr undo(3);
    TPixelGrid g;
    g.SetGridSize(1, 1);
    auto edit = [&](TColor v) {
        undo.PushState(&g);
        g.SetCellValue(0, 0, v);
        g.Modified = true;
    };
    edit(1);
    undo.Undo(&g);
    EXPECT_FALSE(g.Modified); // back at the loaded character
    undo.Redo(&g);
    EXPECT_TRUE(g.Modified);
    undo.MarkClean(); // stored into the font
    g.Modified = false;
    edit(2);
    undo.Undo(&g);
    EXPECT_FALSE(g.Modified);
    undo.Undo(&g);
    EXPECT_TRUE(g.Modified); // before the stored state: differs from the font
    // An edit here drops the clean state with the redo states: no undo or redo reaches it.
    edit(5);
    undo.Undo(&g);
    EXPECT_TRUE(g.Modified);
    undo.Redo(&g);
    EXPECT_TRUE(g.Modified);
    // Past the capacity the clean state falls out of the history.
    undo.Clear();
    g.Modified = false;
    for (TColor v : {6u, 7u, 8u, 9u}) edit(v);
    for (int i = 0; i < 3; ++i) undo.Undo(&g);
    EXPECT_EQ(g.GetCellValue(0, 0), 6u);
    EXPECT_TRUE(g.Modified);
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

TEST(UndoManager, WithdrawForgetsTheNewestStateAndKeepsTheCleanMark) {
    TUndoRedoMgr undo(10);
    auto g = Grid({"#.", ".."});
    undo.PushState(g.get()); // at the clean mark
    g->SetCellValue(1, 1, clBlack);
    g->Modified = true;
    undo.Withdraw(g.get());
    EXPECT_EQ(Picture(*g), (Rows{"#.", ".."}));
    EXPECT_EQ(undo.Count(), 0);
    EXPECT_EQ(undo.RedoCount(), 0);
    EXPECT_FALSE(g->Modified); // back at what the font holds
    undo.Withdraw(g.get());    // nothing to withdraw: nothing changes
    EXPECT_EQ(Picture(*g), (Rows{"#.", ".."}));
}
