// What the designed window shows without the user rearranging it: every column of the character
// list and every word of the quick help.

#include "app_fixture.h"

#include <QDockWidget>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>
#include <QToolBar>

// Each test builds its own AppFixture, starts the main window, usually makes a font, lets the
// event loop run so that the layout settles, and then measures widgets found by object name or
// through the window's accessors. Nothing is shared between the tests, so their order does not
// matter. Sizes are compared in pixels, which ties the numbers below to the cell sizes and window
// sizes each test sets up.
class WindowLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void listPanelFitsItsColumns_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("8 x 8") << 8 << 8;
        QTest::newRow("22 x 15") << 22 << 15;
        QTest::newRow("32 x 32") << 32 << 32;
    }
    void listPanelFitsItsColumns() {
        QFETCH(int, width);
        QFETCH(int, height);
        AppFixture f;
        TfrmMain& frm = f.Start();
        frm.resize(1008, 744); // the design, wider than the test screen lets the first start be
        dw::TNewFontParams p;
        p.Width = width;
        p.Height = height;
        f.NewFont(p);
        // Resizes and layout requests may still be queued as events, so they are handled before
        // anything is measured.
        QCoreApplication::processEvents();
        dw::TCharListView* list = frm.grdFontViewer();
        // Column 2 grows with the character's width, five pixels a cell plus 8: 8 cells give 48,
        // 22 give 118 and 32 give 168.
        QCOMPARE(list->columnWidth(2), width * 5 + 8);
        const int columns = list->columnWidth(0) + list->columnWidth(1) + list->columnWidth(2);
        // The viewport is what is left inside the frame and beside a vertical scroll bar, so it is
        // the viewport and not the list's own width that has to hold the three columns.
        QVERIFY2(list->viewport()->width() >= columns,
                 qPrintable(QString("viewport %1 < columns %2").arg(list->viewport()->width()).arg(columns)));
        QCOMPARE(list->horizontalScrollBar()->value(), 0);
    }

    void listPanelStartsAtTheWidthOfItsColumns() {
        AppFixture f;
        TfrmMain& frm = f.Start();
        QCoreApplication::processEvents();
        const auto* panel = frm.findChild<QDockWidget*>("pnlFontChars");
        const int wanted = frm.grdFontViewer()->PreferredPanelWidth();
        // The panel may differ from the wanted width by up to 8 pixels either way.
        QVERIFY2(qAbs(panel->width() - wanted) <= 8,
                 qPrintable(QString("panel %1, columns need %2").arg(panel->width()).arg(wanted)));
    }

    void previewShowsALargeCharacterWhole() {
        AppFixture f;
        TfrmMain& frm = f.Start();
        dw::TNewFontParams p;
        p.Width = 48;
        p.Height = 32;
        f.NewFont(p);
        QCoreApplication::processEvents();
        const QWidget* preview = frm.LiveGLCSViewer();
        // Four pixels a cell plus 5 in each direction: 48 x 32 cells make 197 x 133 pixels.
        QCOMPARE(preview->size(), QSize(48 * 4 + 5, 32 * 4 + 5));
        // A widget's geometry is in its parent's coordinates, so it is checked against the
        // parent's rect, which starts at 0,0.
        QVERIFY(preview->parentWidget()->rect().contains(preview->geometry()));
        QCOMPARE(preview->y(), 40);
    }

    void toolbarsShowEveryButton() {
        AppFixture f;
        TfrmMain& frm = f.Start();
        f.NewFont();
        QCoreApplication::processEvents();
        for (const char* name : {"tbFont", "tbCharacter"}) {
            auto* tb = frm.findChild<QToolBar*>(name);
            for (QAction* a : tb->actions()) {
                if (a->isSeparator() || !a->isVisible()) continue;
                // A toolbar that runs out of room hides the button while its action stays visible,
                // so the button itself has to be asked.
                QWidget* button = tb->widgetForAction(a);
                // The inner brackets matter: they make a QString first, since two plain character
                // pointers cannot be added.
                QVERIFY2(button && button->isVisible(), qPrintable(name + (" " + a->objectName())));
            }
        }
    }

    // At the smallest window the Character toolbar takes a second row rather than hide its last
    // buttons behind the extension arrow; with room enough it shares the Font toolbar's row.
    void toolbarsFitTheWindowsWidth_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("oneRow");
        QTest::newRow("800") << 800 << false;
        QTest::newRow("1280") << 1280 << true;
        // The minus sign is a flag, not a size: the window is first made 1280 wide and then
        // brought back to 800.
        QTest::newRow("back to 800") << -800 << false;
    }
    void toolbarsFitTheWindowsWidth() {
        QFETCH(int, width);
        QFETCH(bool, oneRow);
        AppFixture f;
        TfrmMain& frm = f.Start();
        f.NewFont();
        // Growing first lets the toolbars join in one row, so the later resize shows that the
        // Character toolbar also goes back to a second row when the room is taken away.
        if (width < 0) {
            frm.resize(1280, 900);
            QTest::qWait(20);
            width = -width;
        }
        frm.resize(width, 600);
        QTest::qWait(50);
        auto* font = frm.findChild<QToolBar*>("tbFont");
        auto* chars = frm.findChild<QToolBar*>("tbCharacter");
        // Toolbars at the same height in the window are in the same row, so equal y values must
        // agree with oneRow.
        QCOMPARE(font->y() == chars->y(), oneRow);
        for (QToolBar* tb : {font, chars}) {
            QVERIFY2(QRect(0, 0, frm.width(), frm.height()).contains(tb->geometry()), qPrintable(tb->objectName()));
            for (QAction* a : tb->actions()) {
                if (a->isSeparator() || !a->isVisible()) continue;
                QWidget* button = tb->widgetForAction(a);
                // Being visible is not enough, as a button could be cut off at the toolbar's edge.
                // The button's geometry is relative to its toolbar, while the toolbar's own,
                // checked above, is relative to the window.
                QVERIFY2(button && button->isVisible() && tb->rect().contains(button->geometry()),
                         qPrintable(tb->objectName() + " " + a->objectName()));
            }
        }
    }

    // A very wide font's thumbnails do not take the editor's room: the list starts at most a
    // third of the window wide and scrolls sideways.
    void aWideFontsListLeavesTheEditorRoom() {
        AppFixture f;
        TfrmMain& frm = f.Start();
        frm.resize(800, 600);
        QTest::qWait(20);
        dw::TNewFontParams p;
        p.Width = 64;
        p.Height = 16;
        f.NewFont(p);
        QTest::qWait(50);
        const auto* panel = frm.findChild<QDockWidget*>("pnlFontChars");
        // This guards the test's premise. By the rule width * 5 + 8 the 64 cells alone want 328
        // pixels, more than the 266 of a third of 800; with a narrower font the limit below would
        // hold without any limiting.
        QVERIFY2(frm.grdFontViewer()->PreferredPanelWidth() > 800 / 3, "the font is not wide enough");
        // At most 266 + 8 = 274 pixels.
        QVERIFY2(panel->width() <= 800 / 3 + 8, qPrintable(QString::number(panel->width())));
        // The limit must not squeeze the list away either.
        QVERIFY(panel->width() >= 150);
    }

    void quickHelpIsReadableInTheDesignedWindow() {
        AppFixture f;
        TfrmMain& frm = f.Start();
        f.NewFont();
        QCoreApplication::processEvents();
        auto* help = frm.findChild<QFrame*>("pnlQuickHelp");
        const QList<QLabel*> labels = help->findChildren<QLabel*>();
        // The count comes first because a loop over no labels would pass without checking a word.
        QCOMPARE(labels.size(), 12);
        for (const QLabel* l : labels)
            QVERIFY2(l->width() >= l->sizeHint().width(), qPrintable(l->text()));
    }

    void nothingOverlapsInTheSmallestWindow() {
        AppFixture f;
        TfrmMain& frm = f.Start();
        f.NewFont();
        frm.resize(800, 600);
        QTest::qWait(50);
        // A window whose minimum size is larger would not shrink this far, and the checks below
        // would then measure a roomier window.
        QCOMPARE(frm.size(), QSize(800, 600));
        // The panels, each where the window put it, meet nowhere.
        QList<QDockWidget*> docks;
        for (QDockWidget* dk : frm.findChildren<QDockWidget*>())
            if (dk->isVisible()) docks << dk;
        // Pins the number of visible panels, so that one that is missing cannot make the overlap
        // check pass more easily.
        QCOMPARE(docks.size(), 4);
        for (QDockWidget* a : docks)
            for (QDockWidget* b : docks)
                if (a != b)
                    QVERIFY2(!a->geometry().intersects(b->geometry()),
                             qPrintable(a->objectName() + " meets " + b->objectName()));
        // Every group of the Tools panel lies inside it, clear of the Preview panel below.
        auto* tools = frm.findChild<QDockWidget*>("pnlTools");
        auto* preview = frm.findChild<QDockWidget*>("pnlPreview");
        for (QGroupBox* g : tools->findChildren<QGroupBox*>()) {
            // A group box is placed relative to its own parent, so its corner is mapped to the
            // window, the coordinates in which the docked panels' geometry is given.
            const QRect r(g->mapTo(&frm, QPoint(0, 0)), g->size());
            QVERIFY2(tools->geometry().contains(r), qPrintable(g->title()));
            QVERIFY2(!preview->geometry().intersects(r), qPrintable(g->title()));
        }
        // The live preview and the editor's area are in sight, within their panels.
        const QWidget* viewer = frm.LiveGLCSViewer();
        QVERIFY(preview->geometry().contains(QRect(viewer->mapTo(&frm, QPoint(0, 0)), viewer->size())));
        const QWidget* editor = frm.findChild<QWidget*>("pnlEditor");
        // The editor keeps at least 200 x 150 pixels even here.
        QVERIFY(editor->height() >= 150 && editor->width() >= 200);
        for (QDockWidget* dk : docks)
            QVERIFY2(!dk->geometry().intersects(QRect(editor->mapTo(&frm, QPoint(0, 0)), editor->size())),
                     qPrintable(dk->objectName()));
    }

    void tabMovesBetweenTheWindowsParts() {
        AppFixture f;
        TfrmMain& frm = f.Start();
        f.NewFont();
        QCoreApplication::processEvents();
        dw::TCharListView* list = frm.grdFontViewer();
        list->setFocus();
        QVERIFY(list->hasFocus());
        QTest::keyClick(list, Qt::Key_Tab);
        QWidget* next = QApplication::focusWidget();
        QVERIFY(next && next != list);
        // A table view normally uses Tab to step through its cells. Here the key has to leave the
        // list, so the current character is still 32, the first one.
        QCOMPARE(list->CurrentCode(), 32);
        // And Tab comes round to the list again.
        for (int i = 0; i < 40 && QApplication::focusWidget() != list; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // The loop above gives up after 40 presses, so a Tab order that never returns to the list
        // fails here instead of running for ever.
        QCOMPARE(QApplication::focusWidget(), list);
        QCOMPARE(list->CurrentCode(), 32);
    }
};

// Supplies main with a QApplication. The .moc include after it is needed because the Q_OBJECT
// class is declared in a .cpp file.
QTEST_MAIN(WindowLayoutTest)
#include "window_layout_test.moc"
