// Optimize through the window: the dialog's boxes, the measuring once and the passes in order.

#include "../app/app_fixture.h"

#include "dialogs/optimize_dialog.h"

#include <QCheckBox>
#include <QPushButton>
#include <QLabel>
#include <QProgressBar>

// Drives the optimize command through a real window whose prompts are scripted in advance. A test
// builds a font with Start, queues the dialog's ticks with Script, triggers the action, then
// checks glyph sizes, moved pixels and the busy texts collected on the way. Script needs the
// fixture that Start creates, and must come before the trigger because the dialog is answered
// while the action runs. Texts and F are shared by the slots, so Start renews both.
class OptimizeCommandTest : public QObject {
    Q_OBJECT

    std::unique_ptr<AppFixture> F;
    QStringList Texts; // busy texts in the order they showed

    // A 10 x 12 font whose lit pixels all lie within columns 2..7 and rows 3..10.
    TfrmMain& Start() {
        // The new fixture is built before the assignment destroys the previous one, so two exist
        // for a moment when an earlier slot has run.
        F = std::make_unique<AppFixture>();
        TfrmMain& frm = F->Start();
        dw::TNewFontParams p;
        p.Width = 10;
        p.Height = 12;
        p.RangeFrom = 48;
        p.RangeTo = 57;
        F->NewFont(p);
        F->Char(48).SetCellValue(2, 3, dw::clBlack);
        F->Char(49).SetCellValue(7, 10, dw::clBlack);
        F->Char(50).SetCellValue(4, 5, dw::clBlack);
        // Building the font may mark the document as modified; clearing the flag here lets later
        // checks of Modified speak for the command alone.
        frm.Document().SetModified(false);
        auto* text = frm.findChild<QLabel*>("lblBusyText");
        Texts.clear();
        // A text is noted when the bar's value changes during busy work, and repeats in a row are
        // dropped, so a pass with many steps leaves one entry. Connecting after the font is made
        // keeps that work out of the list.
        connect(frm.progressStatus(), &QProgressBar::valueChanged, &frm, [this, &frm, text] {
            if (frm.BusyCount() > 0 && (Texts.isEmpty() || Texts.back() != text->text())) Texts << text->text();
        });
        return frm;
    }
    void Script(bool top, bool bottom, bool left, bool right, bool ok = true) {
        // The handler runs later, inside the trigger, so it must hold the flags by value. Boxes
        // are set both ways rather than just ticked, because they start checked.
        F->Prompt.Dialogs.push_back([=](QDialog& dlg) {
            dlg.findChild<QCheckBox*>("chkBlankRowsTop")->setChecked(top);
            dlg.findChild<QCheckBox*>("chkBlankRowsBottom")->setChecked(bottom);
            dlg.findChild<QCheckBox*>("chkBlankColsLeft")->setChecked(left);
            dlg.findChild<QCheckBox*>("chkBlankColsRight")->setChecked(right);
            if (ok) dlg.accept(); else dlg.reject();
        });
    }

private slots:
    void dialogTexts() {
        TfrmOptimizeFont dlg;
        QCOMPARE(dlg.windowTitle(), QString("Optimize font"));
        QCOMPARE(dlg.findChild<QLabel*>("lblRemove")->text(), QString("Remove :"));
        QVERIFY(dlg.findChild<QLabel*>("lblRemove")->font().bold());
        QVERIFY(dlg.findChild<QLabel*>("lblRemove")->font().underline());
        const QStringList boxes{"chkBlankRowsTop", "chkBlankRowsBottom", "chkBlankColsLeft", "chkBlankColsRight"};
        const QStringList captions{" Common blank Rows at TOP of all chars ", " Common blank Rows at BOTTOM of all chars ",
                                   " Common blank Columns at LEFT of all chars ", " Common blank Columns at RIGHT of all chars "};
        for (int i = 0; i < 4; ++i) {
            auto* b = dlg.findChild<QCheckBox*>(boxes[i]);
            QVERIFY(b && b->isChecked());
            QCOMPARE(b->text(), captions[i]);
        }
        QCOMPARE(dlg.findChild<QPushButton*>("btnOk")->text(), QString("&Ok"));
        QVERIFY(dlg.findChild<QPushButton*>("btnOk")->isDefault());
        QCOMPARE(dlg.findChild<QPushButton*>("btnCancel")->text(), QString("&Cancel"));
    }

    // The blank margins are 2 columns left, 2 right, 3 rows above and 1 below, so 10 x 12 becomes
    // 6 x 8. Pixels move by (-2, -3): (7, 10) lands on (5, 7). Code 57 has no ink yet shrinks as
    // well, since the margins are common to the whole font.
    void allBoxesTrimToTheLitBox() {
        TfrmMain& frm = Start();
        Script(true, true, true, true);
        F->Trigger("actOptimize");
        QCOMPARE(F->Char(48).Width(), 6);
        QCOMPARE(F->Char(48).Height(), 8);
        QCOMPARE(F->Char(57).Width(), 6);
        QCOMPARE(F->Char(48).GetCellValue(0, 0), dw::clBlack);
        QCOMPARE(F->Char(49).GetCellValue(5, 7), dw::clBlack);
        QCOMPARE(F->Char(50).GetCellValue(2, 2), dw::clBlack);
        QCOMPARE(F->Editor().HorizCellCount(), 6);
        QCOMPARE(F->Editor().VertCellCount(), 8);
        QCOMPARE(Texts, (QStringList{"Removing columns from left.", "Removing columns from right.",
                                     "Removing rows from top.", "Removing rows from bottom."}));
        QVERIFY(frm.Document().Modified());
        QVERIFY(!frm.Busy());
        QCOMPARE(frm.BusyCount(), 0);
        QVERIFY(F->Prompt.Texts("error").isEmpty());
    }

    // Bottom and left alone take 1 row and 2 columns, giving 8 x 11. The pixel at (2, 3) moves to
    // (0, 3): its row stays because the top is kept.
    void someBoxesOnlyThoseSides() {
        Start();
        Script(false, true, true, false);
        F->Trigger("actOptimize");
        QCOMPARE(F->Char(48).Width(), 8);
        QCOMPARE(F->Char(48).Height(), 11);
        QCOMPARE(F->Char(48).GetCellValue(0, 3), dw::clBlack);
        QCOMPARE(Texts, (QStringList{"Removing columns from left.", "Removing rows from bottom."}));
    }

    // Accepting with nothing ticked differs from cancelling, but must also leave the document
    // unmodified and the window no longer busy.
    void noBoxesMeasuresAndChangesNothing() {
        TfrmMain& frm = Start();
        Script(false, false, false, false);
        F->Trigger("actOptimize");
        QCOMPARE(F->Char(48).Width(), 10);
        QCOMPARE(F->Char(48).Height(), 12);
        QVERIFY(Texts.isEmpty());
        QVERIFY(!frm.Document().Modified());
        QVERIFY(!frm.Busy());
    }

    void cancelChangesNothing() {
        TfrmMain& frm = Start();
        F->Editor().SetCellValue(0, 0, dw::clBlack);
        F->Editor().Modified = true;
        Script(true, true, true, true, false);
        F->Trigger("actOptimize");
        QCOMPARE(F->Char(48).Width(), 10);
        QVERIFY(!frm.Document().Modified());
        QVERIFY(F->Prompt.Texts("ask").isEmpty()); // nothing to protect the edits from
        QVERIFY(F->Editor().Modified);
    }

    // The save has to come before the measuring. With (0, 0) stored, ink spans columns 0..7 and
    // rows 0..10, so the result is 8 x 11; measuring the old glyphs would give 6 x 8 and cut the
    // new pixel off.
    void unsavedEditsAreSavedFirstWhenTheUserSaysSo() {
        TfrmMain& frm = Start();
        F->Editor().SetCellValue(0, 0, dw::clBlack); // outside the lit box: nothing can be trimmed
        F->Editor().Modified = true;
        F->Prompt.Answers.push_back(mrYes);
        Script(true, true, true, true);
        F->Trigger("actOptimize");
        QCOMPARE(F->Prompt.TakeTexts("ask"), QStringList{kCharChanged});
        QCOMPARE(F->Char(48).GetCellValue(0, 0), dw::clBlack);
        QCOMPARE(F->Char(48).Width(), 8); // only the right columns 8 and 9 were blank everywhere
        QCOMPARE(F->Char(48).Height(), 11);
        QVERIFY(!F->Editor().Modified);
        QVERIFY(frm.Document().Modified());
    }

    // With no ink to stop them, the passes shrink the glyphs until one column and one row remain.
    // Two boxes are ticked per direction, yet one refusal for columns and one for rows is
    // expected.
    void allBlankFontReportsEachRefusalOnce() {
        F = std::make_unique<AppFixture>();
        TfrmMain& frm = F->Start();
        F->NewFont();
        Script(true, true, true, true);
        F->Trigger("actOptimize");
        QCOMPARE(F->Prompt.TakeTexts("error"), (QStringList{"Cannot delete more columns", "Cannot delete more lines"}));
        QCOMPARE(F->Char(32).Width(), 1);
        QCOMPARE(F->Char(32).Height(), 1);
        QVERIFY(!frm.Busy());
    }
};

QTEST_MAIN(OptimizeCommandTest)
#include "optimize_command_test.moc"
