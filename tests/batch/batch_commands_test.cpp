// The batch commands through the window: their walk, busy state, progress and finishing steps.

#include "../app/app_fixture.h"

#include "app/batch_commands.h"
#include "editor/batch_commands.h"

#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>

namespace {

// What the window showed while a walk was running, read whenever the progress bar moved.
struct WalkSeen {
    // A text is added only when it differs from the one before, so a walk that keeps one text
    // leaves one entry however often the bar moves.
    QStringList busyTexts;
    int maxBusyCount = 0;
    // Starts true and can only turn false, so it says something only when the bar has moved at
    // least once.
    bool alwaysBusy = true;
    // Here and in lastValue, -1 means that no move was recorded.
    int barMaximum = -1;
    int lastValue = -1;
    int moves = 0;
};

} // namespace

// Each test calls Start for a fresh window and font, puts dots into characters or the editor,
// triggers a batch action and then reads the characters back. What can only be seen during the
// walk is gathered in Seen by a slot on the progress bar, since the window is idle again by the
// time Trigger returns. ExpectIdle checks that final state.
class BatchCommandsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<AppFixture> F;
    WalkSeen Seen;

    // The returned window belongs to F, so the reference is good until the next Start replaces the
    // fixture. The slot is connected after the font is made, which keeps the progress of making it
    // out of Seen.
    TfrmMain& Start(const dw::TNewFontParams& p = {}) {
        F = std::make_unique<AppFixture>();
        TfrmMain& frm = F->Start();
        F->NewFont(p);
        Seen = {};
        auto* bar = frm.progressStatus();
        auto* text = frm.findChild<QLabel*>("lblBusyText");
        // The slot runs inside the bar's setValue, in the middle of the walk, which is the one
        // moment when the busy state can be read. The window is the context object, so the
        // connection ends with it.
        connect(bar, &QProgressBar::valueChanged, &frm, [this, &frm, bar, text](int value) {
            // The list's own refresh also moves the bar, and the walk resets it before its text shows.
            if (!frm.Busy() || frm.BusyCount() == 0) return;
            if (Seen.busyTexts.isEmpty() || Seen.busyTexts.back() != text->text()) Seen.busyTexts << text->text();
            Seen.maxBusyCount = std::max(Seen.maxBusyCount, frm.BusyCount());
            // The guard has already let only busy moments through, so what decides here is whether
            // New Font Project is disabled.
            Seen.alwaysBusy = Seen.alwaysBusy && frm.Busy() && !frm.Action("actNewFontProject")->isEnabled();
            Seen.barMaximum = bar->maximum();
            Seen.lastValue = value;
            ++Seen.moves;
        });
        return frm;
    }
    // Writes to the project's character directly instead of pressing on the editor, so tests that
    // only use this need no scripted answer about unsaved edits.
    void Lit(int code, int x, int y) { F->Char(code).SetCellValue(x, y, dw::clBlack); }
    // A failing check returns from this helper alone: the test is marked as failed, but the
    // calling slot goes on.
    void ExpectIdle(TfrmMain& frm) {
        QVERIFY(!frm.Busy());
        QCOMPARE(frm.BusyCount(), 0);
        QVERIFY(frm.findChild<QWidget*>("pnlBusy")->isHidden());
        QVERIFY(frm.progressStatus()->isHidden());
        QVERIFY(frm.Action("actNewFontProject")->isEnabled());
    }

private slots:
    void progressRunsOverTheRange() {
        dw::TNewFontParams p;
        p.RangeTo = 126;
        TfrmMain& frm = Start(p);
        F->Trigger("actBatchInvert");
        // The maximum is the distance between the end codes, 126 - 32 = 94, and not the count of
        // 95 characters.
        QCOMPARE(Seen.barMaximum, 94);
        QCOMPARE(Seen.lastValue, 94);
        QCOMPARE(Seen.busyTexts, QStringList{"Inverting chars."});
        QCOMPARE(Seen.maxBusyCount, 1);
        QVERIFY(Seen.alwaysBusy);
        ExpectIdle(frm);
        QVERIFY(frm.Document().Modified());
        // The new font is blank, so a cell nobody touched turns black.
        QCOMPARE(F->Char(40).GetCellValue(3, 3), dw::clBlack);
    }

    void insertColumnLeftWidensEveryCharacterAndTheList() {
        TfrmMain& frm = Start();
        // Opposite corners of the first and last character: the new left column must move 0,0 to
        // 1,0 and 7,7 to 8,7, which also shows that the walk reaches both ends of the range.
        Lit(32, 0, 0);
        Lit(127, 7, 7);
        const int column = frm.grdFontViewer()->columnWidth(dw::TCharListModel::ColLCD);
        const int row = frm.grdFontViewer()->verticalHeader()->defaultSectionSize();
        // Cleared so that the flag read after the command can only come from the command.
        frm.Document().SetModified(false);
        F->Trigger("actInsetColLeft");
        for (int code = 32; code <= 127; ++code) {
            QCOMPARE(F->Char(code).Width(), 9);
            QCOMPARE(F->Char(code).Height(), 8);
            for (int y = 0; y < 8; ++y) QCOMPARE(F->Char(code).GetCellValue(0, y), dw::clWhite);
        }
        QCOMPARE(F->Char(32).GetCellValue(1, 0), dw::clBlack);
        QCOMPARE(F->Char(127).GetCellValue(8, 7), dw::clBlack);
        QCOMPARE(F->Editor().HorizCellCount(), 9);
        QCOMPARE(F->Editor().GetCellValue(1, 0), dw::clBlack); // the current character, reloaded
        QVERIFY(frm.grdFontViewer()->columnWidth(dw::TCharListModel::ColLCD) > column);
        // A column adds width alone, so the list's rows keep their height.
        QCOMPARE(frm.grdFontViewer()->verticalHeader()->defaultSectionSize(), row);
        QCOMPARE(frm.grdFontViewer()->CurrentCode(), 32);
        QVERIFY(frm.Document().Modified());
        QCOMPARE(Seen.busyTexts, QStringList{"Inserting columns at left."});
        ExpectIdle(frm);
    }

    void aRefusedDeletionIsReportedOnce() {
        dw::TNewFontParams p;
        // With a single column there is nothing that may be deleted.
        p.Width = 1;
        TfrmMain& frm = Start(p);
        frm.Document().SetModified(false);
        F->Trigger("actDeleteFirstCol");
        // One message stands for all 96 characters from 32 to 127, not one for each.
        QCOMPARE(F->Prompt.TakeTexts("error"), QStringList{"Cannot delete more columns"});
        for (int code = 32; code <= 127; ++code) QCOMPARE(F->Char(code).Width(), 1);
        // The document counts as modified although every width is still 1.
        QVERIFY(frm.Document().Modified());
        ExpectIdle(frm);
    }

    void shiftLeftHonoursRollOver_data() {
        QTest::addColumn<bool>("rollOver");
        QTest::newRow("off") << false;
        QTest::newRow("on") << true;
    }
    void shiftLeftHonoursRollOver() {
        QFETCH(bool, rollOver);
        TfrmMain& frm = Start();
        // The row follows the code, 32 in row 0, 39 in row 7 and 40 in row 0 again, so each of the
        // eight rows is tried.
        for (int code = 32; code <= 127; ++code) Lit(code, 0, code % 8);
        frm.Action("actRollOver")->setChecked(rollOver);
        F->Trigger("actBatchHorizShiftLeft");
        for (int code = 32; code <= 127; ++code) {
            // The dot leaves column 0 on the left and comes back in column 7 only with roll over.
            QCOMPARE(F->Char(code).GetCellValue(7, code % 8), rollOver ? dw::clBlack : dw::clWhite);
            // Column 0 now holds what was in column 1, which was blank, so it is white in both
            // cases.
            QCOMPARE(F->Char(code).GetCellValue(0, code % 8), dw::clWhite);
        }
        QCOMPARE(Seen.busyTexts, QStringList{"Shifting chars 1 columns left."});
    }

    void busyTextsOfTheShiftsAndSnaps_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("text");
        QTest::newRow("down") << "actBatchVertShiftDown" << "Shifting chars 1 rows bottom.";
        QTest::newRow("up") << "actBatchVertShiftUp" << "Shifting chars 1 rows top.";
        QTest::newRow("right") << "actBatchHorizShiftRight" << "Shifting chars 1 columns right.";
        QTest::newRow("snap") << "actBatchSnapTop" << "Snapping chars to top border";
        QTest::newRow("del row") << "actDeleteLastRow" << "Removing rows from bottom.";
        QTest::newRow("mirror") << "actBatchVMirror" << "Mirroring chars vertically.";
    }
    void busyTextsOfTheShiftsAndSnaps() {
        QFETCH(QString, action);
        QFETCH(QString, text);
        TfrmMain& frm = Start();
        F->Trigger(action.toLatin1().constData());
        QCOMPARE(Seen.busyTexts, QStringList{text});
        ExpectIdle(frm);
    }

    void unsavedEditsAreAskedAbout_data() {
        QTest::addColumn<int>("answer");
        QTest::newRow("yes saves") << int(mrYes);
        QTest::newRow("no discards") << int(mrNo);
    }
    void unsavedEditsAreAskedAbout() {
        QFETCH(int, answer);
        TfrmMain& frm = Start();
        // Drawn with the mouse, so the change sits in the editor and is not yet saved to the
        // character.
        F->Press(2, 3);
        F->Release(2, 3);
        QVERIFY(F->Editor().Modified);
        // The answer has to be queued first, because the question comes up while Trigger is
        // running.
        F->Prompt.Answers.push_back(TModalResult(answer));
        F->Trigger("actBatchInvert");
        QCOMPARE(F->Prompt.TakeTexts("ask"), QStringList{kCharChanged});
        // Inverted: the saved dot becomes the one white cell, a dropped one leaves all black.
        QCOMPARE(F->Char(32).GetCellValue(2, 3), answer == mrYes ? dw::clWhite : dw::clBlack);
        // The editor is loaded again after the walk, so it shows the inverted character and not
        // its earlier edit.
        QCOMPARE(F->Editor().GetCellValue(2, 3), F->Char(32).GetCellValue(2, 3));
        QVERIFY(!F->Editor().Modified);
        QVERIFY(frm.Document().Modified());
    }

    void aBatchClearsTheUndoHistory() {
        TfrmMain& frm = Start();
        F->Press(1, 1);
        F->Release(1, 1);
        F->Prompt.Answers.push_back(mrYes);
        F->Trigger("actInsertRowTop");
        QCOMPARE(F->Editor().VertCellCount(), 9);
        // A state from before the command would bring back the old size.
        QCOMPARE(frm.Document().History().Count(), 0);
        QVERIFY(!F->Enabled("actUndo"));
        // Triggered although it is disabled, to show that the new height of 9 stays in any case.
        F->Trigger("actUndo");
        QCOMPARE(F->Editor().VertCellCount(), 9);
        QCOMPARE(F->Char(32).Height(), 9);
    }

    void aFailingWalkStillFinishes() {
        TfrmMain& frm = Start();
        frm.Document().SetModified(false);
        Lit(39, 0, 0);
        Lit(41, 0, 0);
        F->Char(40).SetWidth(2); // too narrow for a rolling shift by 3
        QString error;
        try {
            // Called directly instead of through an action, so that the shift can be 3 columns and
            // the exception reaches this test.
            RunBatchPass(frm.Context(), {dw::TGridOp::ShiftHorizontally, 3, true});
        } catch (const std::exception& e) {
            error = e.what();
        }
        QCOMPARE(error, QStringLiteral("Index (Row:-1,Col:0) out of bounds in call to TCharClass.GetCellValue"));
        // The walk goes up through the codes and stops at 40. Character 39 has its dot moved from
        // column 0 to 3 and keeps it, as nothing is rolled back.
        QCOMPARE(F->Char(39).GetCellValue(3, 0), dw::clBlack); // walked before the failure
        QCOMPARE(F->Char(41).GetCellValue(0, 0), dw::clBlack); // never reached
        // Some characters have changed, so the document must count as modified even though the
        // walk failed.
        QVERIFY(frm.Document().Modified());
        ExpectIdle(frm);
    }

    void everyBatchCommandRunsAndFinishes() {
        TfrmMain& frm = Start();
        Lit(65, 3, 3);
        // The commands come from the program's own table, so one added there is tried here too.
        for (const dw::TBatchCommandInfo& info : dw::BatchCommands()) {
            // Cleared for each command; otherwise the moves of an earlier one would satisfy the
            // check below.
            Seen = {};
            F->Trigger(info.ActionName);
            QVERIFY2(Seen.moves > 0, info.ActionName);
            QCOMPARE(Seen.maxBusyCount, 1);
            ExpectIdle(frm);
        }
        QVERIFY(F->Prompt.Texts("error").isEmpty());
        // Insertions and deletions in the table have to balance for the size to come back to 8 x
        // 8, so a new command that changes the size without a counterpart breaks this check.
        QCOMPARE(F->Char(65).Width(), 8);
        QCOMPARE(F->Char(65).Height(), 8);
    }
};

QTEST_MAIN(BatchCommandsTest)
#include "batch_commands_test.moc"
