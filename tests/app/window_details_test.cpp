// Small things of the window a day of work meets: Optimize with nothing to trim, the action in
// the questions' titles, Save's note in the status bar, the list's End key and the pictures of
// the layout codes, the Text Preview without a project.
#include "app_fixture.h"

#include <QStatusBar>

class WindowDetailsTest : public QObject {
    Q_OBJECT

private slots:
    void optimizeWithNothingToTrimSaysSoAndChangesNothing() {
        AppFixture f;
        TfrmMain& frm = f.Start();
        f.NewFont();
        f.Select(65);
        f.Press(0, 0);
        f.Release(0, 0);
        f.Press(7, 7);
        f.Release(7, 7);
        f.Trigger("actSaveModifiedChar");
        frm.Document().SetModified(false);
        f.Prompt.Dialogs.push_back([](QDialog& d) { d.accept(); });
        f.Trigger("actOptimize");
        QCOMPARE(f.Prompt.TakeTexts("information"), QStringList{"Nothing to trim"});
        QVERIFY(!frm.Document().Modified());
        QCOMPARE(frm.CurrentFont()->SizeText(), std::string("8 x 8"));
    }

    void questionsNameTheActionInTheirTitle() {
        AppFixture f;
        f.Start();
        f.NewFont();
        f.Prompt.TextAnswers = {QString("999")};
        f.Trigger("actGoToCode");
        QCOMPARE(f.Prompt.Log.back().Kind, QString("error"));
        QCOMPARE(f.Prompt.Log.back().Action, QString("Go to Code"));
        f.Select(66);
        f.Press(1, 1);
        f.Release(1, 1);
        f.Prompt.Answers = {mrCancel};
        f.Trigger("actClearAllPixels");
        QCOMPARE(f.Prompt.Log.back().Action, QString("Clear All Pixels"));
        // Outside a command the title is the program's alone.
        QVERIFY(f.Prompt.Action.isEmpty());
    }

    void saveSaysSoInTheStatusBar() {
        AppFixture f;
        TfrmMain& frm = f.Start();
        f.NewFont();
        const QString file = f.Path("saved.lcd");
        f.Prompt.FileNames = {file};
        f.Trigger("actQuickSave");
        QCOMPARE(frm.statusBar()->currentMessage(), "Saved " + file);
        frm.statusBar()->clearMessage();
        f.Trigger("actQuickSave"); // to its own file, no chooser
        QCOMPARE(frm.statusBar()->currentMessage(), "Saved " + file);
    }

    void theTextPreviewShowsNothingWithoutAProject() {
        AppFixture f;
        TfrmMain& frm = f.Start();
        QTest::qWait(20);
        auto* preview = frm.findChild<QWidget*>("TextPreview");
        QVERIFY(preview);
        QCOMPARE(preview->size(), QSize(0, 0));
        f.NewFont();
        QTRY_VERIFY(preview->width() > 0 && preview->height() > 0);
    }
};

QTEST_MAIN(WindowDetailsTest)
#include "window_details_test.moc"
