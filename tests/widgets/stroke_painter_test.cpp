// Drawing with the mouse on the editor: what a stroke writes and when it records undo states.
#include "editor/undo_manager.h"
#include "widgets/pixel_grid_view.h"
#include "widgets/stroke_painter.h"

#include <QtTest>

using namespace dw;

// Strokes are driven by mouse events on the view or, where a jump or a point outside the widget is
// needed, by calling CellMouseMove with a cell. At 15 pixels a cell, a mouse position divided by
// 15 gives the cell it hits.
class StrokePainterTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TPixelGridView> view;
    // The painter works on the view it was given, so it must go before the view does.
    std::unique_ptr<TStrokePainter> painter;
    // Counts the calls of the painter's undo callback, which stands for recording an undo state.
    int pushes = 0;

    TPixelGrid& grid() { return view->Grid(); }
    // Counts only cells that are exactly clBlack, the colour the left button paints.
    int setCells() const {
        int n = 0;
        for (TColor c : view->Grid().Cells()) n += c == clBlack;
        return n;
    }

private slots:
    // Qt Test calls init before and cleanup after each test and each data row, so every run starts
    // with an empty 8 x 8 grid and no pushes.
    void init() {
        view = std::make_unique<TPixelGridView>();
        view->SetCellWidth(15);
        pushes = 0;
        painter = std::make_unique<TStrokePainter>(*view, [this] { ++pushes; });
        view->show();
    }
    void cleanup() {
        painter.reset();
        view.reset();
    }

    void leftSetsRightClearsOneUndoPerStroke() {
        QTest::mousePress(view.get(), Qt::LeftButton, {}, {2, 2}); // the first stroke may start on (0, 0)
        QTest::mouseMove(view.get(), {20, 2});
        QTest::mouseMove(view.get(), {35, 2});
        QTest::mouseRelease(view.get(), Qt::LeftButton, {}, {35, 2});
        QCOMPARE(pushes, 1);
        // x = 2, 20 and 35 fall in columns 0, 1 and 2 of row 0, three cells under a single push.
        QCOMPARE(setCells(), 3);
        QVERIFY(grid().Modified);
        // -1 is no column, so the next stroke cannot take its first cell for the one painted last
        // and skip it.
        QCOMPARE(painter->LastDrawCol(), -1);
        QVERIFY(!painter->Drawing());

        QTest::mousePress(view.get(), Qt::RightButton, {}, {20, 2});
        QTest::mouseRelease(view.get(), Qt::RightButton, {}, {20, 2});
        QCOMPARE(pushes, 2);
        QCOMPARE(grid().GetCellValue(1, 0), clWhite);
        QCOMPARE(setCells(), 2);
    }

    void undoTakesBackTheWholeStroke() {
        // Two painters on one view would both answer the same mouse events, so the fixture's own
        // makes way for one with a real undo manager.
        painter.reset(); // the only painter on the view for this test
        TUndoRedoMgr undo(50);
        TStrokePainter undoable(*view, [&] { undo.PushState(&grid()); });
        QTest::mousePress(view.get(), Qt::LeftButton, {}, {2, 2});
        QTest::mouseMove(view.get(), {20, 20});
        QTest::mouseMove(view.get(), {35, 35});
        QTest::mouseRelease(view.get(), Qt::LeftButton, {}, {35, 35});
        QCOMPARE(setCells(), 3);
        QCOMPARE(undo.Count(), 1);
        // One Undo empties the grid, which holds only if the state was pushed before the first
        // cell of the stroke was painted.
        undo.Undo(&grid());
        QCOMPARE(setCells(), 0);
    }

    void modifiersPaintWholeLines_data() {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<int>("expectedSet");
        // (2, 5) on an 8 x 8 grid that starts all set for the right button.
        QTest::newRow("ctrl left sets column") << Qt::LeftButton << Qt::KeyboardModifiers(Qt::ControlModifier) << 8;
        QTest::newRow("shift left sets row") << Qt::LeftButton << Qt::KeyboardModifiers(Qt::ShiftModifier) << 8;
        // Column 2 and row 5 share cell (2, 5), so the two lines make 8 + 8 - 1 = 15 cells.
        QTest::newRow("both set both lines") << Qt::LeftButton << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier) << 15;
        QTest::newRow("shift right clears row") << Qt::RightButton << Qt::KeyboardModifiers(Qt::ShiftModifier) << 64 - 8;
        QTest::newRow("ctrl shift right clears both") << Qt::RightButton << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier) << 64 - 15;
    }
    void modifiersPaintWholeLines() {
        QFETCH(Qt::MouseButton, button);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(int, expectedSet);
        // The right button clears, so the grid starts with its 64 cells set to give it something
        // to take away.
        if (button == Qt::RightButton) grid().BufferFromBuffer(std::vector<TColor>(64, clBlack), 8, 8);
        QTest::mousePress(view.get(), button, modifiers, {2 * 15 + 3, 5 * 15 + 3});
        QTest::mouseRelease(view.get(), button, modifiers, {2 * 15 + 3, 5 * 15 + 3});
        QCOMPARE(setCells(), expectedSet);
        const TColor painted = button == Qt::LeftButton ? clBlack : clWhite;
        QCOMPARE(grid().GetCellValue(2, 5), painted);
        // The far end of the line: the top of column 2 here and the last cell of row 5 in the next
        // check.
        if (modifiers & Qt::ControlModifier) QCOMPARE(grid().GetCellValue(2, 0), painted);
        if (modifiers & Qt::ShiftModifier) QCOMPARE(grid().GetCellValue(7, 5), painted);
    }

    void middleButtonOnlyMarksModified() {
        QTest::mousePress(view.get(), Qt::MiddleButton, {}, {20, 20});
        QTest::mouseRelease(view.get(), Qt::MiddleButton, {}, {20, 20});
        // With the freehand tool a middle press still records a state and marks the grid, though
        // no cell changes. The shape tools differ: shapeDraggedOutsideKeepsTheCellsInside expects
        // no push for it.
        QCOMPARE(pushes, 1);
        QVERIFY(grid().Modified);
        QCOMPARE(setCells(), 0);
    }

    void onlyThePreviousCellIsSkipped() {
        // Cleared behind the stroke's back: a revisit paints again, a move within the cell does not.
        QTest::mousePress(view.get(), Qt::LeftButton, {}, {2, 2});
        grid().SetCellValue(0, 0, clWhite);
        // (10, 10) is still in cell (0, 0), the one painted last, so it is skipped and stays
        // white.
        QTest::mouseMove(view.get(), {10, 10});
        QCOMPARE(grid().GetCellValue(0, 0), clWhite);
        QTest::mouseMove(view.get(), {20, 2});
        // Cell (1, 0) was painted in between, so (0, 0) is no longer the previous cell and is set
        // again.
        QTest::mouseMove(view.get(), {2, 2});
        QCOMPARE(grid().GetCellValue(0, 0), clBlack);
        QTest::mouseRelease(view.get(), Qt::LeftButton, {}, {2, 2});
    }

    void outsideTheGridPaintsNothing() {
        // Round the grid outside it: no cell on the way lies inside.
        QTest::mousePress(view.get(), Qt::LeftButton, {}, {2, 2});
        // These cells lie outside 0 to 7, and so do the straight ways between them: from (-5, 3)
        // to (0, 8), for example, column 0 is reached only at row 8.
        painter->CellMouseMove({}, -1, 0);
        painter->CellMouseMove({}, -5, 3);
        painter->CellMouseMove({}, 0, 8);
        painter->CellMouseMove({}, 8, 9);
        painter->CellMouseMove({}, 8, 0);
        QCOMPARE(setCells(), 1);
        QTest::mouseRelease(view.get(), Qt::LeftButton, {}, {2, 2});
        // Without a held button moves paint nothing.
        QTest::mouseMove(view.get(), {50, 50});
        // The release in cell (0, 0) came after a move to (8, 0); the count of 1 shows that it
        // drew no line back across row 0 either.
        QCOMPARE(setCells(), 1);
    }

    void modifierChangeMidStrokeAppliesFromNextCell() {
        QTest::mousePress(view.get(), Qt::LeftButton, {}, {2, 2});
        painter->CellMouseMove(Qt::ControlModifier, 0, 0); // same cell: skipped
        QCOMPARE(setCells(), 1);
        painter->CellMouseMove(Qt::ControlModifier, 1, 0);
        // Column 1 gives 8 cells, and (0, 0) from the press without a modifier is the ninth.
        QCOMPARE(setCells(), 9);
        QTest::mouseRelease(view.get(), Qt::LeftButton, {}, {2, 2});
    }

    void fastDragPaintsEveryCellPassed() {
        // Eleven rows down in ten motion events at grid size 15, on a grid 12 rows high.
        grid().SetGridSize(3, 12);
        QTest::mousePress(view.get(), Qt::LeftButton, {}, {20, 7});
        // Each event moves 16 or 17 pixels, more than a cell, so a row can be missed: event 5 is
        // at y = 89 in row 5 and event 6 at y = 106 in row 7. Row 6 must be filled in between
        // them.
        for (int i = 1; i <= 10; ++i) QTest::mouseMove(view.get(), {20, 7 + i * 11 * 15 / 10});
        QTest::mouseRelease(view.get(), Qt::LeftButton, {}, {20, 7 + 11 * 15});
        for (int y = 0; y < 12; ++y) QCOMPARE(grid().GetCellValue(1, y), clBlack);
        QCOMPARE(setCells(), 12);
        QCOMPARE(pushes, 1);
    }

    void fastDragKeepsTheModifierRuleOnTheWay() {
        // A jump over three columns with Ctrl sets all four columns it passes; back outside
        // and in again, the way outside paints nothing but the way inside does.
        QTest::mousePress(view.get(), Qt::LeftButton, Qt::ControlModifier, {2, 2});
        painter->CellMouseMove(Qt::ControlModifier, 3, 0);
        QCOMPARE(setCells(), 4 * 8);
        QTest::mouseRelease(view.get(), Qt::LeftButton, {}, {47, 2});
        grid().ResetCells();
        QTest::mousePress(view.get(), Qt::RightButton, {}, {2, 2});
        grid().ResetCells();
        // Filled after the press, so the cell the press cleared is set again and the count below
        // shows just what the moves do.
        grid().BufferFromBuffer(std::vector<TColor>(64, clBlack), 8, 8);
        painter->CellMouseMove({}, -3, 4);
        painter->CellMouseMove({}, 4, 4);
        // The way from (-3, 4) to (4, 4) enters the grid at column 0 and clears columns 0 to 4 of
        // row 4. The way out from (0, 0) clears nothing, since that cell was already the previous
        // one.
        QCOMPARE(setCells(), 64 - 5);
        for (int x = 0; x <= 4; ++x) QCOMPARE(grid().GetCellValue(x, 4), clWhite);
        QTest::mouseRelease(view.get(), Qt::RightButton, {}, {2, 2});
    }

    void shapesShowWhileDraggedAndEachIsOneUndoStep_data() {
        QTest::addColumn<int>("tool");
        QTest::addColumn<int>("expectedSet");
        // From (1, 1) dragged past (6, 4) to (5, 3), on an 8 x 8 grid.
        QTest::newRow("line") << int(TDrawTool::Line) << 5;
        // The box from (1, 1) to (5, 3) is 5 x 3 cells; the outline leaves out the 3 cells inside.
        // The line takes one cell for each of its 5 columns.
        QTest::newRow("rectangle") << int(TDrawTool::Rectangle) << 5 * 3 - 3;
        QTest::newRow("filled rectangle") << int(TDrawTool::FilledRectangle) << 5 * 3;
    }
    void shapesShowWhileDraggedAndEachIsOneUndoStep() {
        QFETCH(int, tool);
        QFETCH(int, expectedSet);
        painter.reset();
        TUndoRedoMgr undo(50);
        TStrokePainter shapes(*view, [&] { undo.PushState(&grid()); });
        shapes.SetTool(TDrawTool(tool));
        grid().SetCellValue(7, 7, clBlack); // outside every shape: stays
        QTest::mousePress(view.get(), Qt::LeftButton, {}, {1 * 15 + 7, 1 * 15 + 7});
        shapes.CellMouseMove({}, 6, 4);
        // The shape to (6, 4) is already on the grid while the button is held. The extra 1 is the
        // cell at (7, 7).
        QVERIFY(setCells() > expectedSet + 1);
        shapes.CellMouseMove({}, 5, 3);
        // Pulling back to (5, 3) has to take away the cells that only the larger shape covered.
        QCOMPARE(setCells(), expectedSet + 1);
        QVERIFY(grid().Modified);
        QTest::mouseRelease(view.get(), Qt::LeftButton, {}, {5 * 15 + 7, 3 * 15 + 7});
        QCOMPARE(setCells(), expectedSet + 1);
        QCOMPARE(grid().GetCellValue(1, 1), clBlack);
        QCOMPARE(grid().GetCellValue(5, 3), clBlack);
        QCOMPARE(undo.Count(), 1);
        undo.Undo(&grid());
        // What is left is (7, 7), set before the press and therefore part of the state that was
        // pushed.
        QCOMPARE(setCells(), 1);
        // The right button clears, with the same shape.
        grid().BufferFromBuffer(std::vector<TColor>(64, clBlack), 8, 8);
        QTest::mousePress(view.get(), Qt::RightButton, {}, {1 * 15 + 7, 1 * 15 + 7});
        shapes.CellMouseMove({}, 5, 3);
        QTest::mouseRelease(view.get(), Qt::RightButton, {}, {5 * 15 + 7, 3 * 15 + 7});
        QCOMPARE(setCells(), 64 - expectedSet);
        // Still 1: the step undone above no longer counts, and the right-button shape has added
        // its own.
        QCOMPARE(undo.Count(), 1);
    }

    void shapeDraggedOutsideKeepsTheCellsInside() {
        painter->SetTool(TDrawTool::FilledRectangle);
        QTest::mousePress(view.get(), Qt::LeftButton, {}, {5 * 15 + 7, 6 * 15 + 7});
        painter->CellMouseMove({}, 1000, -1000);
        QTest::mouseRelease(view.get(), Qt::LeftButton, {}, {0, 0});
        // The box from (5, 6) to (1000, -1000) meets the grid in columns 5 to 7 and rows 0 to 6, 3
        // * 7 cells. The release at (0, 0) does not pull the corner there; the last move decides
        // the shape.
        QCOMPARE(setCells(), 3 * 7);
        QCOMPARE(pushes, 1);
        // A press that draws nothing starts nothing.
        QTest::mousePress(view.get(), Qt::MiddleButton, {}, {7, 7});
        QTest::mouseRelease(view.get(), Qt::MiddleButton, {}, {7, 7});
        QCOMPARE(pushes, 1);
    }

    void fillFillsTheRegionInOneStep() {
        painter->SetTool(TDrawTool::Fill);
        // A wall at column 3 bounds the fill to columns 0..2.
        for (int y = 0; y < 8; ++y) grid().SetCellValue(3, y, clBlack);
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, {7, 7});
        // The wall's 8 cells and the 3 * 8 left of it; (4, 0), just beyond the wall, stays white.
        QCOMPARE(setCells(), 4 * 8);
        QCOMPARE(grid().GetCellValue(4, 0), clWhite);
        QCOMPARE(pushes, 1);
        QVERIFY(grid().Modified);
        // The right button clears the lit region it was clicked in.
        QTest::mouseClick(view.get(), Qt::RightButton, {}, {3 * 15 + 7, 7});
        // The click hits the wall at (3, 0). The wall and the filled columns now touch and have
        // one colour, so they form one region and the 32 cells are cleared together.
        QCOMPARE(setCells(), 0);
        QCOMPARE(pushes, 2);
    }
};

QTEST_MAIN(StrokePainterTest)
#include "stroke_painter_test.moc"
