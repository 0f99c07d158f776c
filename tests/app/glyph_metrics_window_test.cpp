// The edited character's metrics in the window: guide lines, the Advance field with Auto, the
// advance line's drag, the status bar's advance and ink, absent codes and Add/Remove Glyph.
#include "app_fixture.h"

#include <QToolBar>
#include <QLabel>

namespace {

// The label must exist under that name: the pointer from findChild is dereferenced without a
// check.
QString StatusText(TfrmMain& frm, const char* name) { return frm.findChild<QLabel*>(name)->text(); }

// Takes pixels in the view's own coordinates, where Press and Release take cells, so a drag can
// start exactly on a line between cells. A move names no button because none changed state; held
// tells which are still down, so a release passes {}. sendEvent returns once the event has been
// handled, so results can be checked on the next line.
void MouseAt(AppFixture& f, QEvent::Type type, QPoint p, Qt::MouseButtons held) {
    QMouseEvent e(type, p, f.View().mapToGlobal(p), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, {});
    QApplication::sendEvent(&f.View(), &e);
}

} // namespace

// Each slot builds its own AppFixture, so no window, font or undo history carries over from one
// test to the next.
class GlyphMetricsWindowTest : public QObject {
    Q_OBJECT

private slots:
    void fieldAutoAndStatusFollowTheCharacterAndUndo() {
        AppFixture f;
        TfrmMain& frm = f.Start();
        auto* field = frm.findChild<QSpinBox*>("edtAdvance");
        QVERIFY(field);
        QVERIFY(!field->isEnabled()); // nothing to set without a project
        f.NewFont();
        f.Select(65);
        QVERIFY(field->isEnabled());
        QCOMPARE(field->text(), QString("Auto"));
        QCOMPARE(StatusText(frm, "lblStatusAdvance"), QString("Advance: 8 (auto)"));
        QCOMPARE(StatusText(frm, "lblStatusInk"), QString("Ink: none"));
        const auto guides = f.View().Metrics();
        QVERIFY(guides);
        QCOMPARE(guides->OriginBoundary, 0);
        // Boundaries are counted in cells from the left: 8 lies after column 7.
        QCOMPARE(guides->AdvanceBoundary, 8);

        f.Press(2, 3);
        f.Release(2, 3);
        // The y is not the pressed row: cell (2, 3) reads as x 2, y 4.
        QCOMPARE(StatusText(frm, "lblStatusInk"), QString("Ink: x 2, y 4, 1 x 1"));

        // A step up from Auto makes the rule's advance the character's own.
        const int steps = frm.Document().History().Count();
        field->stepUp();
        // Auto also works out to 8 here, so the optional is what tells an own advance of 8 from
        // none; the status text drops its "(auto)" for the same reason.
        QCOMPARE(f.Editor().Advance(), std::optional<int>(8));
        QCOMPARE(StatusText(frm, "lblStatusAdvance"), QString("Advance: 8"));
        field->setValue(5);
        QCOMPARE(f.Editor().Advance(), std::optional<int>(5));
        // The step up and the typed 5 are one history entry each, so the two undos below go from 5
        // to 8 and from 8 to Auto.
        QCOMPARE(frm.Document().History().Count(), steps + 2);
        QCOMPARE(f.View().Metrics()->AdvanceBoundary, 5);
        f.Trigger("actUndo");
        QCOMPARE(f.Editor().Advance(), std::optional<int>(8));
        QCOMPARE(field->value(), 8);
        f.Trigger("actUndo");
        QCOMPARE(f.Editor().Advance(), std::nullopt);
        QCOMPARE(field->text(), QString("Auto"));
        // Below 0 is Auto again.
        field->setValue(0);
        // 0 is a real advance, distinct from nullopt; it takes one more step down to reach Auto.
        QCOMPARE(f.Editor().Advance(), std::optional<int>(0));
        field->stepDown();
        QCOMPARE(f.Editor().Advance(), std::nullopt);
        // The stored character keeps what Save Char stores.
        field->setValue(6);
        f.Trigger("actSaveModifiedChar");
        QCOMPARE(f.Char(65).Advance(), std::optional<int>(6));
    }

    // At the smallest window the editor's toolbar shows every control, the Advance field too.
    void theEditorToolbarHoldsTheFieldAt800() {
        AppFixture f;
        TfrmMain& frm = f.Start();
        f.NewFont();
        frm.resize(800, 600);
        auto* tb = frm.findChild<QToolBar*>("tbPnlEditor");
        // An action stays visible when its widget is hidden for lack of room, so the widget itself
        // is asked. Its geometry is in the toolbar's coordinates, hence the comparison with
        // rect(). Separators and actions hidden on purpose don't count.
        const auto shown = [tb] {
            for (QAction* a : tb->actions()) {
                if (a->isSeparator() || !a->isVisible()) continue;
                const QWidget* w = tb->widgetForAction(a);
                if (!w || !w->isVisible() || !tb->rect().contains(w->geometry())) return false;
            }
            return true;
        };
        // The toolbar is laid out again once the resize has gone through.
        QTRY_VERIFY(shown());
        for (QAction* a : tb->actions()) {
            if (a->isSeparator() || !a->isVisible()) continue;
            QWidget* w = tb->widgetForAction(a);
            QVERIFY2(w && w->isVisible() && tb->rect().contains(w->geometry()), qPrintable(a->objectName()));
        }
    }

    void draggingTheAdvanceLineIsOneUndoStep() {
        AppFixture f;
        TfrmMain& frm = f.Start();
        f.NewFont();
        f.Select(66);
        const int w = f.View().CellWidth();
        const int steps = frm.Document().History().Count();
        // BoundaryX gives the pixel where the Auto advance of 8 is drawn, so the press grabs the
        // line wherever the view puts it.
        const QPoint line(f.View().BoundaryX(8), 2 * w);
        QVERIFY(f.View().OnAdvanceLine(line.x()));
        MouseAt(f, QEvent::MouseButtonPress, line, Qt::LeftButton);
        // A stop on the way, which must leave no undo step of its own.
        MouseAt(f, QEvent::MouseMove, QPoint(6 * w + 1, 2 * w), Qt::LeftButton);
        // Two pixels past four cell widths still has to give the whole advance 4.
        MouseAt(f, QEvent::MouseMove, QPoint(4 * w + 2, 2 * w), Qt::LeftButton);
        MouseAt(f, QEvent::MouseButtonRelease, QPoint(4 * w + 2, 2 * w), {});
        QCOMPARE(f.Editor().Advance(), std::optional<int>(4));
        QCOMPARE(f.EditorPicture().count('x'), 0); // the drag drew nothing
        // One entry for the whole drag: a single undo returns to Auto, not to the stop near 6.
        QCOMPARE(frm.Document().History().Count(), steps + 1);
        QVERIFY(frm.windowTitle().contains('*') || frm.isWindowModified());
        f.Trigger("actUndo");
        QCOMPARE(f.Editor().Advance(), std::nullopt);
        // With the guides hidden there is no line to grab: the press draws.
        f.Trigger("actShowGuides");
        // The undo has put the advance back to Auto, and this x hit the line at the start, so only
        // the hidden guides can change the answer.
        QVERIFY(!f.View().OnAdvanceLine(line.x()));
    }

    void absentCodesAreGreyedAddedAndRemoved() {
        AppFixture f;
        TfrmMain& frm = f.Start();
        f.NewFont();
        f.Select(70);
        // Add and Remove are never both enabled in the states checked here: a present glyph can
        // only be removed, an absent one only added.
        QVERIFY(frm.Action("actRemoveGlyph")->isEnabled());
        QVERIFY(!frm.Action("actAddGlyph")->isEnabled());
        // One pixel is drawn so that the removal has something to clear and the undo below
        // something to bring back.
        f.Press(1, 1);
        f.Release(1, 1);
        f.Trigger("actRemoveGlyph");
        QVERIFY(f.Editor().Absent());
        QCOMPARE(f.EditorPicture().count('x'), 0);
        QVERIFY(!frm.findChild<QSpinBox*>("edtAdvance")->isEnabled());
        QCOMPARE(StatusText(frm, "lblStatusAdvance"), QString("No glyph"));
        QVERIFY(frm.Action("actAddGlyph")->isEnabled());
        QVERIFY(!frm.Action("actRemoveGlyph")->isEnabled());
        f.Trigger("actSaveModifiedChar");
        QVERIFY(f.Char(70).Absent());
        dw::TCharListModel& model = frm.grdFontViewer()->Model();
        // RowOf turns the code into a row, so the test does not depend on where the font's range
        // starts.
        const QModelIndex row = model.index(model.RowOf(70), dw::TCharListModel::ColCode);
        QCOMPARE(model.data(row, Qt::ForegroundRole).value<QColor>(), QColor(Qt::gray));
        // An invalid value leaves the view its default text colour; the neighbour 71 shows that
        // the grey is not given to every row.
        QVERIFY(!model.data(model.index(model.RowOf(71), 0), Qt::ForegroundRole).isValid());
        // Undo brings the glyph back; Add Glyph gives a blank one; drawing makes one too.
        f.Trigger("actUndo");
        QVERIFY(!f.Editor().Absent());
        QCOMPARE(f.EditorPicture().count('x'), 1);
        // Makes the character absent again, as Add Glyph needs.
        f.Trigger("actRedo");
        f.Trigger("actAddGlyph");
        QVERIFY(!f.Editor().Absent());
        // Removed once more, so that the press below draws on an absent character.
        f.Trigger("actRemoveGlyph");
        f.Press(3, 3);
        f.Release(3, 3);
        QVERIFY(!f.Editor().Absent());
        f.Trigger("actSaveModifiedChar");
        QVERIFY(!f.Char(70).Absent());
    }
};

// The class is declared in a .cpp file, so its moc output has to be included after it, as the next
// line does.
QTEST_MAIN(GlyphMetricsWindowTest)
#include "glyph_metrics_window_test.moc"
