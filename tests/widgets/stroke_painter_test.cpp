// Drawing with the mouse on the editor: what a stroke writes and when it records undo states.
#include "editor/undo_manager.h"
#include "widgets/pixel_grid_view.h"
#include "widgets/stroke_painter.h"

#include <QtTest>

using namespace dw;

class StrokePainterTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TPixelGridView> view;
    std::unique_ptr<TStrokePainter> painter;
    int pushes = 0;

    TPixelGrid& grid() { return view->Grid(); }
    int setCells() const {
        int n = 0;
        for (TColor c : view->Grid().Cells()) n += c == clBlack;
        return n;
    }

private slots:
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
        QCOMPARE(setCells(), 3);
        QVERIFY(grid().Modified);
        QCOMPARE(painter->LastDrawCol(), -1);
        QVERIFY(!painter->Drawing());

        QTest::mousePress(view.get(), Qt::RightButton, {}, {20, 2});
        QTest::mouseRelease(view.get(), Qt::RightButton, {}, {20, 2});
        QCOMPARE(pushes, 2);
        QCOMPARE(grid().GetCellValue(1, 0), clWhite);
        QCOMPARE(setCells(), 2);
    }

    void undoTakesBackTheWholeStroke() {
        painter.reset(); // the only painter on the view for this test
        TUndoRedoMgr undo(50);
        TStrokePainter undoable(*view, [&] { undo.PushState(&grid()); });
        QTest::mousePress(view.get(), Qt::LeftButton, {}, {2, 2});
        QTest::mouseMove(view.get(), {20, 20});
        QTest::mouseMove(view.get(), {35, 35});
        QTest::mouseRelease(view.get(), Qt::LeftButton, {}, {35, 35});
        QCOMPARE(setCells(), 3);
        QCOMPARE(undo.Count(), 1);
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
        QTest::newRow("both set both lines") << Qt::LeftButton << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier) << 15;
        QTest::newRow("shift right clears row") << Qt::RightButton << Qt::KeyboardModifiers(Qt::ShiftModifier) << 64 - 8;
        QTest::newRow("ctrl shift right clears both") << Qt::RightButton << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier) << 64 - 15;
    }
    void modifiersPaintWholeLines() {
        QFETCH(Qt::MouseButton, button);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(int, expectedSet);
        if (button == Qt::RightButton) grid().BufferFromBuffer(std::vector<TColor>(64, clBlack), 8, 8);
        QTest::mousePress(view.get(), button, modifiers, {2 * 15 + 3, 5 * 15 + 3});
        QTest::mouseRelease(view.get(), button, modifiers, {2 * 15 + 3, 5 * 15 + 3});
        QCOMPARE(setCells(), expectedSet);
        const TColor painted = button == Qt::LeftButton ? clBlack : clWhite;
        QCOMPARE(grid().GetCellValue(2, 5), painted);
        if (modifiers & Qt::ControlModifier) QCOMPARE(grid().GetCellValue(2, 0), painted);
        if (modifiers & Qt::ShiftModifier) QCOMPARE(grid().GetCellValue(7, 5), painted);
    }

    void middleButtonOnlyMarksModified() {
        QTest::mousePress(view.get(), Qt::MiddleButton, {}, {20, 20});
        QTest::mouseRelease(view.get(), Qt::MiddleButton, {}, {20, 20});
        QCOMPARE(pushes, 1);
        QVERIFY(grid().Modified);
        QCOMPARE(setCells(), 0);
    }

    void onlyThePreviousCellIsSkipped() {
        // Cleared behind the stroke's back: a revisit paints again, a move within the cell does not.
        QTest::mousePress(view.get(), Qt::LeftButton, {}, {2, 2});
        grid().SetCellValue(0, 0, clWhite);
        QTest::mouseMove(view.get(), {10, 10});
        QCOMPARE(grid().GetCellValue(0, 0), clWhite);
        QTest::mouseMove(view.get(), {20, 2});
        QTest::mouseMove(view.get(), {2, 2});
        QCOMPARE(grid().GetCellValue(0, 0), clBlack);
        QTest::mouseRelease(view.get(), Qt::LeftButton, {}, {2, 2});
    }

    void outsideTheGridPaintsNothing() {
        // Round the grid outside it: no cell on the way lies inside.
        QTest::mousePress(view.get(), Qt::LeftButton, {}, {2, 2});
        painter->CellMouseMove({}, -1, 0);
        painter->CellMouseMove({}, -5, 3);
        painter->CellMouseMove({}, 0, 8);
        painter->CellMouseMove({}, 8, 9);
        painter->CellMouseMove({}, 8, 0);
        QCOMPARE(setCells(), 1);
        QTest::mouseRelease(view.get(), Qt::LeftButton, {}, {2, 2});
        // Without a held button moves paint nothing.
        QTest::mouseMove(view.get(), {50, 50});
        QCOMPARE(setCells(), 1);
    }

    void modifierChangeMidStrokeAppliesFromNextCell() {
        QTest::mousePress(view.get(), Qt::LeftButton, {}, {2, 2});
        painter->CellMouseMove(Qt::ControlModifier, 0, 0); // same cell: skipped
        QCOMPARE(setCells(), 1);
        painter->CellMouseMove(Qt::ControlModifier, 1, 0);
        QCOMPARE(setCells(), 9);
        QTest::mouseRelease(view.get(), Qt::LeftButton, {}, {2, 2});
    }
};

QTEST_MAIN(StrokePainterTest)
#include "stroke_painter_test.moc"
