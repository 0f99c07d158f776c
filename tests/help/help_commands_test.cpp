// The Help menu of the real main window, and the splash's life at start-up, with a fake desktop.
#include "../app/app_fixture.h"
#include "app/help_support.h"
#include "app/start_up.h"
#include "dialogs/about_dialog.h"
#include "dialogs/splash_window.h"
#include "fake_opener.h"
#include "model/new_font.h"
#include "model/product_info.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTest>
#include <QToolButton>

// Drives the Help commands, the splash, the icons and the command-line file through a main window
// and checks what reaches the user or the desktop. Tests that open something create a FakeOpener
// after the fixture; its constructor takes the desktop's place, so a triggered action ends in its
// opened list and not in a browser. Messages are read from app.Prompt, where TakeTexts also
// empties the list, so a later check sees just the newer ones. Files written beside the test
// program have to be removed again, because other tests look in the same place.
class HelpCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void helpOpensTheManualBesideTheProgram() {
        AppFixture app;
        FakeOpener desktop;
        TfrmMain& frm = app.Start();
        QAction* help = frm.Action("actHelpFile");
        QVERIFY(help);
        QCOMPARE(help->shortcut(), QKeySequence(Qt::Key_F1));

        // A manual left there by an earlier run would be opened and hide the error case.
        QFile::remove(HelpFileName());
        help->trigger();
        QVERIFY(desktop.opened.isEmpty());
        QCOMPARE(app.Prompt.TakeTexts("error"), QStringList{"The help file " + HelpFileName() + " is missing."});

        QFile manual(HelpFileName());
        // An empty file will do: it names no other page, so the address expected is that of the
        // help file itself.
        QVERIFY(manual.open(QIODevice::WriteOnly));
        manual.close();
        help->trigger();
        // Removed before the comparison, because a failing QCOMPARE returns at once and would
        // leave the file behind.
        QFile::remove(HelpFileName());
        QCOMPARE(desktop.opened, QList<QUrl>{QUrl::fromLocalFile(HelpFileName())});
        QVERIFY(app.Prompt.Texts("error").isEmpty());
    }

    void helpWithoutABrowserSaysWhyAndWhereTheManualIs() {
        AppFixture app;
        FakeOpener desktop;
        TfrmMain& frm = app.Start();
        const QString index = QCoreApplication::applicationDirPath() + "/help-manual/index.html";
        QVERIFY(QDir().mkpath(QFileInfo(index).path()));
        QFile page(index);
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.close();
        QFile help(HelpFileName());
        QVERIFY(help.open(QIODevice::WriteOnly));
        // The target is relative to the help file's folder, so it leads to the index page made
        // above; the message must name that page and not the help file.
        help.write("<meta http-equiv=\"refresh\" content=\"0; url=help-manual/index.html\">\n");
        help.close();
        desktop.accept = false;
        desktop.refusal = "no program to open HTML files was found";
        frm.Action("actHelpFile")->trigger();
        // Both go before the check, which returns on failure. The path of index is the help-manual
        // folder, so the program's own folder stays.
        QFile::remove(HelpFileName());
        QDir(QFileInfo(index).path()).removeRecursively();
        QCOMPARE(app.Prompt.TakeTexts("error"),
                 QStringList{"Cannot open the manual: no program to open HTML files was found.\r\n"
                             "The manual is " + index + "; open it in a web browser."});
    }

    void checkUpdatesOpensTheVersionPage() {
        AppFixture app;
        FakeOpener desktop;
        app.Start().Action("actCheckUpdates")->trigger();
        QCOMPARE(desktop.opened, QList<QUrl>{QUrl(UpdateCheckUrl())});

        // A desktop that cannot open it is reported, not ignored.
        desktop.accept = false;
        app.Frm->Action("actCheckUpdates")->trigger();
        // The refusal is still empty here, so the message ends after the address; with a reason
        // set, a colon and the reason follow.
        QCOMPARE(app.Prompt.TakeTexts("error"), QStringList{"Cannot open " + UpdateCheckUrl()});
        desktop.refusal = "no program to open web pages was found";
        app.Frm->Action("actCheckUpdates")->trigger();
        QCOMPARE(app.Prompt.TakeTexts("error"),
                 QStringList{"Cannot open " + UpdateCheckUrl() + ": no program to open web pages was found"});
    }

    void aboutRunsTheBoxAndItsLinksOpen() {
        AppFixture app;
        FakeOpener desktop;
        QString shownName;
        // The callback has to be queued before the trigger: it clicks and closes while the box is
        // up, and afterwards just its records are left to check.
        app.Prompt.Dialogs.push_back([&](QDialog& box) {
            shownName = box.objectName();
            QTest::mouseClick(box.findChild<QLabel*>("lblUrl"), Qt::LeftButton);
            QTest::mouseClick(box.findChild<QLabel*>("lblEmail"), Qt::LeftButton);
            box.accept();
        });
        app.Start().Action("actAbout")->trigger();
        QCOMPARE(shownName, QString("frmAbout"));
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(desktop.opened, (QList<QUrl>{QUrl(QString::fromLatin1(dw::kMakerWebAddress)),
                                              QUrl(QString("mailto:") + kMakerEmailAddress)}));
    }

    void splashIsReleasedAfterTheMainWindowIsCreated() {
        AppFixture app;
        // QPointer turns null when the window is deleted, so the checks below tell a deleted
        // splash from a hidden one.
        QPointer<TfrmSplash> splash = ShowSplash();
        QVERIFY(splash && splash->isVisible());
        // Built directly and not through app.Start(), so that the splash can be checked between
        // the window's creation and the first event loop.
        TfrmMain frm(app.Prompt, app.Ini());
        QVERIFY(splash);
        frm.show();
        // The first round of the event loop takes it away.
        QTRY_VERIFY(!splash);
        QVERIFY(frm.isVisible());
    }

    void everyActionHasAnIconOfOurOwn() {
        AppFixture app;
        TfrmMain& frm = app.Start();
        int actions = 0;
        for (QAction* action : frm.findChildren<QAction*>()) {
            const QString name = action->objectName();
            if (!name.startsWith("act"))
                continue;
            // The name "actExportAs_bdf" loses "act" and all from the underscore on, which gives
            // ":/icons/ExportAs.svg".
            ++actions;
            // One entry per export target ("actExportAs_bdf") shares its family's icon.
            QVERIFY2(QFile::exists(":/icons/" + name.mid(3).section('_', 0, 0) + ".svg"), qPrintable(name));
            QVERIFY2(!action->icon().isNull(), qPrintable(name));
        }
        // Without this the test would pass if no action were found at all.
        QVERIFY(actions > 0);
        for (QToolButton* button : frm.findChildren<QToolButton*>())
            if (button->defaultAction() && button->isVisibleTo(&frm))
                QVERIFY2(!button->icon().isNull(), qPrintable(button->defaultAction()->objectName()));
    }

    void aProjectHandedOverOnTheCommandLineOpens() {
        AppFixture app;
        dw::TNewFontParams params;
        params.Name = "Handed Over";
        const QString file = app.Path("handed.lcd");
        QVERIFY(!dw::CreateBlankFont(params)->SaveToFile(file.toStdString()));
        TfrmMain& frm = app.Start();

        // The first argument is the program's own name, so this list holds no file and nothing may
        // be opened or reported.
        OpenFileArgument(frm, {"dotwright"});
        QVERIFY(!frm.HasProject());

        OpenFileArgument(frm, {"dotwright", app.Path("missing.lcd")});
        QVERIFY(!frm.HasProject());
        QCOMPARE(app.Prompt.TakeTexts("error").size(), 1);

        OpenFileArgument(frm, {"dotwright", file});
        QVERIFY(frm.HasProject());
        // The font's name differs from the file's name, so a match shows that the contents were
        // read.
        QCOMPARE(frm.CurrentFont()->FontName, std::string("Handed Over"));
        QCOMPARE(frm.Caption(), Title() + " - " + file);
        QVERIFY(app.Prompt.Texts("error").isEmpty());
    }
};

QTEST_MAIN(HelpCommandsTest)
#include "help_commands_test.moc"
