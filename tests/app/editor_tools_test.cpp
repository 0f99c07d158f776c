// The editor's zoom, fit, drawing tools and guides in the window.
#include "app_fixture.h"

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

    void newAndOpenedProjectsStartFitted() {
        AppFixture f;
        TfrmMain& frm = f.Start();
        dw::TNewFontParams p;
        p.Width = 12;
        p.Height = 20;
        f.NewFont(p);
        QCoreApplication::processEvents();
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
        frm.resize(1008, 744);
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
