// The editor's zoom, fit, drawing tools and guides in the window.
#include "app_fixture.h"

#include <QCheckBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

namespace {

QScrollArea* EditorArea(TfrmMain& frm) { return frm.findChild<QScrollArea*>("pnlEditor"); }

// One notch of the wheel over the editor's cell, delivered to the editor as the system would.
void Wheel(AppFixture& f, QPoint cell, int notches, Qt::KeyboardModifiers m = Qt::ControlModifier) {
    const QPoint p = f.CellPoint(cell.x(), cell.y());
    QWheelEvent e(p, f.View().mapToGlobal(p), {}, {0, 120 * notches}, Qt::NoButton, m,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(&f.View(), &e);
}

bool ShowsWhole(TfrmMain& frm) {
    const QSize area = EditorArea(frm)->maximumViewportSize();
    const QSize need = frm.CharEditorView()->size() + QSize(6, 6);
    return need.width() <= area.width() && need.height() <= area.height();
}

} // namespace

class EditorToolsTest : public QObject {
    Q_OBJECT

private slots:
    void zoomStaysWithinTheGridSizeRange() {
        AppFixture f;
        TfrmMain& frm = f.Start();
        f.NewFont();
        QCoreApplication::processEvents();
        QSpinBox* size = frm.edtGridSize();
        size->setValue(62);
        Wheel(f, {1, 1}, 1);
        QVERIFY(size->value() > 62);
        Wheel(f, {1, 1}, 3);
        f.Trigger("actZoomIn");
        QCOMPARE(size->value(), 64);
        QCOMPARE(f.View().CellWidth(), 64);
        size->setValue(2);
        Wheel(f, {1, 1}, -5);
        f.Trigger("actZoomOut");
        QCOMPARE(size->value(), 1);
        QCOMPARE(f.View().CellWidth(), 1);
        // Without Ctrl the wheel scrolls, as ever.
        Wheel(f, {0, 0}, 1, {});
        QCOMPARE(size->value(), 1);
        // A zoom is a choice by hand: it is what the settings keep.
        f.Trigger("actZoomIn");
        QCOMPARE(ChosenGridSize(frm), 2);
        // The keys reach the commands from the editor.
        frm.activateWindow();
        f.View().setFocus();
        size->setValue(10);
        QTest::keyClick(&f.View(), Qt::Key_Equal, Qt::ControlModifier);
        QCOMPARE(size->value(), 12);
        QTest::keyClick(&f.View(), Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(size->value(), 15);
        QTest::keyClick(&f.View(), Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(size->value(), 12);
    }

    void zoomKeepsTheCellUnderThePointer() {
        AppFixture f;
        TfrmMain& frm = f.Start();
        dw::TNewFontParams p;
        p.Width = 40;
        p.Height = 40;
        f.NewFont(p);
        QCoreApplication::processEvents();
        frm.edtGridSize()->setValue(20);
        QScrollArea* area = EditorArea(frm);
        area->horizontalScrollBar()->setValue(150);
        area->verticalScrollBar()->setValue(90);
        const QPoint cell(15, 12);
        const QPoint before = f.View().mapTo(area->viewport(), f.CellPoint(cell.x(), cell.y()));
        Wheel(f, cell, 1);
        QVERIFY(frm.edtGridSize()->value() > 20);
        QVERIFY(area->horizontalScrollBar()->value() > 150);
        const QPoint inGrid = f.View().mapFrom(area->viewport(), before);
        QCOMPARE(f.View().CellAt(inGrid), cell);
        Wheel(f, cell, -2);
        QCOMPARE(f.View().CellAt(f.View().mapFrom(area->viewport(), before)), cell);
    }

    // From a fitted start, where the grid is smaller than the area and nothing scrolls yet.
    void zoomFromAFitKeepsTheCellUnderThePointer() {
        AppFixture f;
        TfrmMain& frm = f.Start();
        dw::TNewFontParams p;
        p.Width = 27;
        p.Height = 19;
        f.NewFont(p);
        // The new project is fitted once the window has laid it out.
        QTRY_VERIFY(ShowsWhole(frm));
        QScrollArea* area = EditorArea(frm);
        for (const QPoint cell : {QPoint(20, 10), QPoint(8, 9), QPoint(13, 6)}) {
            f.Trigger("actZoomFit");
            QCoreApplication::processEvents();
            const QPoint before = f.View().mapTo(area->viewport(), f.CellPoint(cell.x(), cell.y()));
            for (int i = 0; i < 3; ++i) {
                const QPoint inGrid = f.View().mapFrom(area->viewport(), before);
                QWheelEvent e(inGrid, f.View().mapToGlobal(inGrid), {}, {0, 120}, Qt::NoButton, Qt::ControlModifier,
                              Qt::NoScrollPhase, false);
                QApplication::sendEvent(&f.View(), &e);
                QCoreApplication::processEvents();
            }
            const QPoint under = f.View().CellAt(f.View().mapFrom(area->viewport(), before));
            QCOMPARE(under, cell);
        }
    }

    void newAndOpenedProjectsStartFitted() {
        AppFixture f;
        TfrmMain& frm = f.Start();
        dw::TNewFontParams p;
        p.Width = 12;
        p.Height = 20;
        f.NewFont(p);
        QCoreApplication::processEvents();
        const QSize start = frm.size();
        const int fitted = frm.edtGridSize()->value();
        QVERIFY(ShowsWhole(frm));
        // The largest such size: one more would not show it whole.
        frm.edtGridSize()->setValue(fitted + 1);
        QVERIFY(!ShowsWhole(frm));
        QCOMPARE(ChosenGridSize(frm), fitted + 1);

        // Fit after the window became smaller; the size chosen by hand stays the one to store.
        frm.resize(820, 620);
        // The layout settles in its own time on a loaded machine.
        QTRY_VERIFY(!ShowsWhole(frm));
        f.Trigger("actZoomFit");
        QVERIFY(ShowsWhole(frm));
        const int small = frm.edtGridSize()->value();
        QVERIFY(small < fitted);
        QCOMPARE(ChosenGridSize(frm), fitted + 1);
        // Fitted and not zoomed since, it keeps fitting as the window grows.
        frm.resize(start);
        QTRY_COMPARE(frm.edtGridSize()->value(), fitted);
        QCOMPARE(ChosenGridSize(frm), fitted + 1);

        // An opened project of another size starts fitted as well.
        p.Width = 24;
        p.Height = 16;
        auto font = dw::CreateBlankFont(p);
        const QString file = f.Path("big.lcd");
        QVERIFY(!font->SaveToFile(file.toStdString()));
        f.Prompt.Answers = {mrNo};
        f.Prompt.FileNames = {file};
        f.Trigger("actOpenFontProject");
        QCoreApplication::processEvents();
        QCOMPARE(f.Editor().HorizCellCount(), 24);
        QVERIFY(ShowsWhole(frm));
        frm.edtGridSize()->stepUp();
        QVERIFY(!ShowsWhole(frm));
    }

    void aLineAndAFillAreOneUndoStepEach() {
        AppFixture f;
        TfrmMain& frm = f.Start();
        f.NewFont();
        QCoreApplication::processEvents();
        f.Trigger("actToolLine");
        f.Press(0, 7);
        f.MoveTo(3, 2);
        f.MoveTo(7, 0);
        f.Release(7, 0);
        // The anti-diagonal, and the fill below it stops at the line: x + y >= 7.
        QString line, filled;
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                line += x + y == 7 ? 'x' : '.';
                filled += x + y >= 7 ? 'x' : '.';
            }
            line += '\n';
            filled += '\n';
        }
        QCOMPARE(f.EditorPicture(), line);
        QVERIFY(f.Editor().Modified);
        f.Trigger("actToolFill");
        QTest::mouseClick(&f.View(), Qt::LeftButton, {}, f.CellPoint(7, 7));
        QCOMPARE(f.EditorPicture(), filled);
        f.Trigger("actUndo");
        QCOMPARE(f.EditorPicture(), line);
        f.Trigger("actUndo");
        QCOMPARE(f.EditorPicture().count('x'), 0);
        QVERIFY(!f.Enabled("actUndo"));
        // The pencil is back with its rules.
        f.Trigger("actToolPencil");
        f.Press(2, 5, Qt::ControlModifier);
        f.Release(2, 5);
        QCOMPARE(f.EditorPicture().count('x'), 8);
        QVERIFY(frm.Action("actToolPencil")->isChecked());
        QVERIFY(!frm.Action("actToolLine")->isChecked());
    }

    void shiftConstrainsAShapeAndEscapeCancelsIt() {
        AppFixture f;
        TfrmMain& frm = f.Start();
        f.NewFont({"Untitled", 10, 10});
        f.Select(65);
        f.Trigger("actToolLine");
        f.Press(1, 1);
        f.MoveTo(8, 2, Qt::ShiftModifier);
        f.Release(8, 2);
        // Held to the row of the press.
        QCOMPARE(f.EditorPicture().count('x'), 8);
        QCOMPARE(f.Editor().GetCellBit(8, 1), 1);
        QCOMPARE(f.Editor().GetCellBit(8, 2), 0);
        f.Trigger("actToolRectangle");
        f.Press(0, 3);
        f.MoveTo(3, 9, Qt::ShiftModifier);
        f.Release(3, 9);
        // A square of side 7 from (0, 3) to (6, 9).
        QCOMPARE(f.Editor().GetCellBit(6, 9), 1);
        QCOMPARE(f.Editor().GetCellBit(6, 3), 1);
        const QString before = f.EditorPicture();
        const int steps = frm.Document().History().Count();
        // Escape during a drag: the shape goes, and so does its undo step.
        f.Trigger("actToolFilledRectangle");
        f.Press(5, 5);
        f.MoveTo(9, 9);
        QVERIFY(f.EditorPicture() != before);
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &frm, Qt::Key_Escape);
        QCOMPARE(f.EditorPicture(), before);
        f.MoveTo(9, 8);
        f.Release(9, 8);
        QCOMPARE(f.EditorPicture(), before);
        QCOMPARE(frm.Document().History().Count(), steps);
    }

    void thePixelCursorDrawsFromTheKeyboard() {
        AppFixture f;
        TfrmMain& frm = f.Start();
        f.NewFont({"Untitled", 10, 10});
        f.Select(65);
        f.View().setFocus();
        const int steps = frm.Document().History().Count();
        QTest::keyClick(&f.View(), Qt::Key_Right);
        QTest::keyClick(&f.View(), Qt::Key_Right);
        QTest::keyClick(&f.View(), Qt::Key_Down);
        QTest::keyClick(&f.View(), Qt::Key_Space);
        QCOMPARE(f.Editor().GetCellBit(2, 1), 1);
        // Shift+arrow by 8, stopped by the last row.
        QTest::keyClick(&f.View(), Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(&f.View(), Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(f.View().CursorCell(), (dw::TCellPos{2, 9}));
        QTest::keyClick(&f.View(), Qt::Key_Space);
        QCOMPARE(f.EditorPicture().count('x'), 2);
        QTest::keyClick(&f.View(), Qt::Key_Space, Qt::ShiftModifier);
        QCOMPARE(f.Editor().GetCellBit(2, 9), 0);
        QCOMPARE(frm.Document().History().Count(), steps + 3);
        QVERIFY(frm.Document().HasPendingEdit());
        // A click puts the cursor where it was.
        f.Press(7, 4);
        f.Release(7, 4);
        QCOMPARE(f.View().CursorCell(), (dw::TCellPos{7, 4}));
    }

    void aReferenceGlyphShowsFaintlyUnderTheEditor() {
        AppFixture f;
        TfrmMain& frm = f.Start();
        dw::TNewFontParams p;
        p.Width = 6;
        p.Height = 6;
        p.RangeFrom = 65;
        p.RangeTo = 70;
        f.NewFont(p);
        f.Char(65).SetCellValue(1, 1, dw::clBlack);
        f.Char(68).SetCellValue(2, 2, dw::clBlack);
        f.Select(66);
        auto* show = frm.findChild<QCheckBox*>("chkReference");
        auto* code = frm.findChild<QSpinBox*>("edtReferenceCode");
        QVERIFY(show && code);
        const auto colour = [&](int x, int y) { return f.View().grab().toImage().pixel(f.CellPoint(x, y)) & 0xFFFFFF; };
        const QRgb faint = qRgb(0xC0, 0xC8, 0xE0) & 0xFFFFFF, white = 0xFFFFFF;
        QCOMPARE(colour(1, 1), white);
        show->setChecked(true);
        // The previous code by default, under the dark cells only.
        QCOMPARE(colour(1, 1), faint);
        f.Editor().SetCellValue(1, 1, dw::clBlack);
        QCOMPARE(colour(1, 1), 0u);
        // Codes outside the range cannot be typed into the field.
        code->selectAll();
        QTest::keyClicks(code, "90");
        QVERIFY(code->value() <= 70);
        code->setValue(68);
        QCOMPARE(colour(2, 2), faint);
        QCOMPARE(code->minimum(), 64);
        QCOMPARE(code->maximum(), 70);
    }

    void singleKeysPickTheToolsInTheEditorOnly() {
        AppFixture f;
        TfrmMain& frm = f.Start();
        frm.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&frm));
        // Without a project the keys do nothing.
        QTest::keyClick(&frm, Qt::Key_L);
        QVERIFY(frm.Action("actToolPencil")->isChecked());
        f.NewFont();
        f.View().setFocus();
        const struct { Qt::Key key; Qt::KeyboardModifiers mods; const char* tool; } keys[] = {
            {Qt::Key_L, {}, "actToolLine"}, {Qt::Key_R, {}, "actToolRectangle"},
            {Qt::Key_R, Qt::ShiftModifier, "actToolFilledRectangle"}, {Qt::Key_F, {}, "actToolFill"},
            {Qt::Key_P, {}, "actToolPencil"},
        };
        for (const auto& k : keys) {
            QTest::keyClick(&f.View(), k.key, k.mods);
            QVERIFY2(frm.Action(k.tool)->isChecked(), k.tool);
        }
        QVERIFY(frm.Action("actToolLine")->toolTip().endsWith("(L)"));
        // In the list a typed letter still goes to its code.
        frm.grdFontViewer()->setFocus();
        QTest::keyClick(frm.grdFontViewer(), 'L', Qt::ShiftModifier);
        QCOMPARE(frm.grdFontViewer()->CurrentCode(), int('L'));
        QVERIFY(frm.Action("actToolPencil")->isChecked());
    }

    void guidesFollowTheFontsBaseline() {
        AppFixture f;
        TfrmMain& frm = f.Start();
        QVERIFY(!frm.Action("actZoomFit")->isEnabled());
        f.NewFont();
        QVERIFY(frm.Action("actZoomFit")->isEnabled());
        QVERIFY(f.View().GuidesVisible());
        QCOMPARE(f.View().BaselineRow(), 7);
        frm.CurrentFont()->Baseline = 5;
        QCOMPARE(f.View().BaselineRow(), 5);
        f.Trigger("actShowGuides");
        QVERIFY(!f.View().GuidesVisible());
    }
};

QTEST_MAIN(EditorToolsTest)
#include "editor_tools_test.moc"
