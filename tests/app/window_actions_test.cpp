// The window's commands as a new user meets them in the menus: each has a caption and a status
// tip, and no two commands that can run together answer the same key.
#include "app_fixture.h"

#include "app/command_table.h"
#include "app/recent_files.h"

#include <QMenu>
#include <QMenuBar>

namespace {

// The entries of a menu and its submenus, separators and submenu titles left out.
QList<QAction*> Entries(const QMenu* menu) {
    QList<QAction*> out;
    for (QAction* a : menu->actions()) {
        if (a->isSeparator() || !a->isVisible()) continue;
        if (a->menu())
            out << Entries(a->menu());
        else
            out << a;
    }
    return out;
}

} // namespace

class WindowActionsTest : public QObject {
    Q_OBJECT

private slots:
    void noTwoEnabledActionsShareAShortcut() {
        AppFixture f;
        TfrmMain& frm = f.Start();
        f.NewFont();
        // With a project open nearly everything is enabled; a paste buffer and an undo step
        // enable the rest.
        f.Trigger("actCopyCharToClip");
        f.Press(1, 1);
        f.Release(1, 1);
        f.Press(2, 2);
        f.Release(2, 2);
        f.Trigger("actUndo");
        QVERIFY(f.Enabled("actUndo") && f.Enabled("actRedo") && f.Enabled("actPasteCharFromClip"));
        QHash<QString, QString> owner;
        for (QAction* a : frm.findChildren<QAction*>()) {
            // Menu entries that stand for an action answer through that action's shortcut.
            if (!a->isEnabled() || a->shortcutContext() == Qt::WidgetShortcut) continue;
            for (const QKeySequence& key : a->shortcuts()) {
                const QString k = key.toString();
                QVERIFY2(!owner.contains(k), qPrintable(k + ": " + owner.value(k) + " and " + a->objectName()));
                owner.insert(k, a->objectName());
            }
        }
        // The keys the manual promises are among them.
        for (const char* k : {"Ctrl+S", "Ctrl+Z", "Ctrl+Y", "Ctrl+G", "Ctrl+N", "Ctrl+O", "Ctrl+Q", "F1", "Ctrl++",
                              "Ctrl+=", "Ctrl+-", "Ctrl+0"})
            QVERIFY2(owner.contains(k), k);
    }

    void everyMenuEntryHasACaptionAndAStatusTip() {
        AppFixture f;
        TfrmMain& frm = f.Start();
        f.NewFont();
        for (QAction* top : frm.menuBar()->actions()) {
            QVERIFY(!top->text().isEmpty());
            for (QAction* a : Entries(top->menu())) {
                const QString where = top->text() + " / " + a->text() + " (" + a->objectName() + ")";
                QVERIFY2(!a->text().trimmed().isEmpty(), qPrintable(where));
                QVERIFY2(!a->statusTip().isEmpty(), qPrintable(where));
            }
        }
    }

    // The table is the window's source: each entry is an action with its caption, tip and keys,
    // placed in a menu or toolbar, with ids and keys used once.
    void everyCommandOfTheTableIsAnActionOfTheWindow() {
        AppFixture f;
        TfrmMain& frm = f.Start();
        frm.RebuildRecentMenu(); // the recent files' commands join their menu when it opens
        QSet<QString> ids, keys;
        for (const TCommand& cmd : CommandTable()) {
            const QString id = QString::fromStdString(cmd.Id);
            QVERIFY2(!ids.contains(id), qPrintable(id));
            ids.insert(id);
            QVERIFY2(!cmd.Caption.empty() && !cmd.StatusTip.empty(), qPrintable(id));
            QVERIFY2(cmd.Enabled && (cmd.Execute || cmd.Checkable), qPrintable(id));
            QVERIFY2(FindCommand(cmd.Id) == &cmd, qPrintable(id));
            QAction* a = frm.Action(id);
            QVERIFY2(a, qPrintable(id));
            QCOMPARE(a->text(), QString::fromStdString(cmd.Caption));
            QCOMPARE(a->statusTip(), QString::fromStdString(cmd.StatusTip));
            QCOMPARE(a->isVisible(), !cmd.Hidden);
            // Shown somewhere: a menu, a toolbar, or a menu entry standing for it.
            bool placed = false;
            for (QObject* o : a->associatedObjects()) placed = placed || o != &frm;
            for (QAction* proxy : frm.findChildren<QAction*>())
                placed = placed || proxy->objectName() == "mnu" + id.mid(3);
            QVERIFY2(placed || cmd.Hidden, qPrintable(id));
            for (const QKeySequence& key : a->shortcuts()) {
                QVERIFY2(!keys.contains(key.toString()), qPrintable(key.toString()));
                keys.insert(key.toString());
            }
        }
    }

    // What shows or sizes the editor waits for a project, as the grid size does.
    void viewCommandsWaitForAProject() {
        AppFixture f;
        f.Start();
        const char* view[] = {"actShowGrid", "actShowGuides", "actZoomIn", "actZoomOut", "actZoomFit"};
        for (const char* a : view) QVERIFY2(!f.Enabled(a), a);
        f.NewFont();
        for (const char* a : view) QVERIFY2(f.Enabled(a), a);
    }

    // A new project starts with the focus in its list, and a command that keeps the window busy
    // (which disables the list for its run) gives the focus back where it was.
    void theListHasTheFocusAfterANewProjectAndABatchCommand() {
        AppFixture f;
        TfrmMain& frm = f.Start();
        frm.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&frm));
        f.NewFont();
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(frm.grdFontViewer()));
        QTest::keyClick(frm.grdFontViewer(), Qt::Key_Down);
        QCOMPARE(frm.grdFontViewer()->CurrentCode(), 33);
        for (const char* command : {"actBatchInvert", "actInsetColLeft", "actOptimize"}) {
            f.Prompt.Dialogs.push_back([](QDialog& d) { d.accept(); });
            f.Trigger(command);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(frm.grdFontViewer()));
        }
        f.Prompt.Dialogs.clear();
        // Opened from a file, too.
        f.Prompt.FileNames = {f.Path("focus.lcd")};
        f.Trigger("actSaveFontAs");
        frm.findChild<QWidget*>("edtTextPreview")->setFocus();
        f.Prompt.FileNames = {f.Path("focus.lcd")};
        f.Trigger("actOpenFontProject");
        QCOMPARE(frm.ProjectFileName(), f.Path("focus.lcd"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(frm.grdFontViewer()));
    }

    // A folder name with "&" reads as it is in the recent files, not as an accelerator.
    void recentFilesShowAnAmpersandAsItself() {
        AppFixture f;
        TfrmMain& frm = f.Start();
        const QString file = f.Path("R&D/font.lcd");
        frm.RecentFiles().Add(file);
        frm.RebuildRecentMenu();
        auto* entry = frm.findChild<QMenu*>("mnuFileRecent")->findChild<QAction*>("mnuRecentFile1");
        QVERIFY(entry);
        QCOMPARE(entry->text(), "&1 " + QString(file).replace("&", "&&"));
        QCOMPARE(entry->data().toString(), file);
    }
};

QTEST_MAIN(WindowActionsTest)
#include "window_actions_test.moc"
