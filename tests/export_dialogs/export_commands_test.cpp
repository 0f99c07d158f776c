// The export commands through the window: hidden and shown entries, enabling, and the file
// commands from their dialog to the written file.

#include "../app/app_fixture.h"
#include "dialog_fixture.h"
#include "dialogs/kelvora_export_dialog.h"
#include "export/proton_filter.h"
#include "widgets/source_view.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolBar>

namespace {

// Reads without text mode, so the CR LF line ends are compared byte for byte. A file that cannot
// be opened gives an empty string, which then differs from any real export text.
std::string ReadBytes(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll().toStdString();
}

} // namespace

// Each test queues its scripted dialogs, file names and answers in the fixture's Prompt before it
// calls Trigger, because the queued lambdas run while the command is still running. What the
// command showed or wrote is checked after Trigger returns. A failed QCOMPARE or QVERIFY inside a
// lambda leaves only that lambda, so the accept() or reject() after it is not reached.
class ExportCommandsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<AppFixture> F;

    // Starts the window with a 5 x 7 project "My Font" over 32..34.
    TfrmMain& StartWithFont(int height = 7) {
        // Replaces the fixture of the test before, so no project or queued answer carries over.
        // The returned window belongs to the fixture and lives only as long as it does.
        F = std::make_unique<AppFixture>();
        TfrmMain& frm = F->Start();
        dw::TNewFontParams p;
        p.Name = "My Font";
        p.Width = 5;
        p.Height = height;
        p.RangeFrom = 32;
        p.RangeTo = 34;
        F->NewFont(p);
        return frm;
    }

private slots:
    void exportEntriesShownAndHidden() {
        F = std::make_unique<AppFixture>();
        TfrmMain& frm = F->Start();
        for (const char* hidden : {"actExportSwordFish", "actExportProtonBasic"})
            QVERIFY2(!frm.Action(hidden)->isVisible(), hidden);
        auto* submenu = frm.findChild<QMenu*>("mnuFileExport");
        QVERIFY(submenu);
        // A QMenu is itself invisible until it pops up, so its entry in the parent menu is asked
        // through menuAction().
        QVERIFY(!submenu->menuAction()->isVisible());
        QVERIFY(!frm.findChild<QAction*>("tbiExportItem")->isVisible());
        for (const char* shown : {"actExportKelvora", "actExportMicrochip"})
            QVERIFY2(frm.Action(shown)->isVisible(), shown);
        // Without a project none of them can run.
        QVERIFY(!F->Enabled("actExportSWFToFile"));
        QVERIFY(!F->Enabled("actExportMicrochip"));
        QVERIFY(!F->Enabled("actExportProtonBasic"));
    }

    void tftFollowsTheProjectKind() {
        TfrmMain& frm = StartWithFont();
        QVERIFY(F->Enabled("actExportMicrochip"));
        QVERIFY(F->Enabled("actExportSWFToFile"));
        F->Prompt.Answers.push_back(mrNo); // do not save the first project
        // The new font's parameters must be queued before the command that asks for them is
        // triggered.
        F->ScriptNewFont(dw::HD44780FontParams());
        F->Trigger("actNewAlphaLCDProject");
        QCOMPARE(frm.CurrentFont()->FontKind, std::uint8_t(1));
        // A font of kind 1 switches the Microchip export off, while the Kelvora export stays
        // available.
        QVERIFY(!F->Enabled("actExportMicrochip"));
        QVERIFY(F->Enabled("actExportKelvora"));
    }

    void kelvoraCommandShowsTheFontsText() {
        TfrmMain& frm = StartWithFont();
        std::string shown;
        F->Prompt.Dialogs.push_back([&](QDialog& dlg) {
            // The text is copied out while the dialog is open, since the comparison comes only
            // after the command has ended.
            shown = dlg.findChild<dw::TSourceView*>("SynEditSrc")->SourceText();
            dlg.reject();
        });
        F->Trigger("actExportKelvora");
        dw::TKelvoraDialogOptions o;
        // The proposed name is the project's name with an underscore for the blank, followed by
        // the size 5x7. The options not set here keep their defaults, so equal texts also show
        // that the dialog opens with those defaults.
        o.FontName = "My_Font5x7";
        o.RangeFrom = 32;
        o.RangeTo = 34;
        QCOMPARE(shown, dw::BuildGlcdText(*frm.CurrentFont(), o));
        QVERIFY(F->Prompt.Texts("error").isEmpty());
    }

    void swordfishFileCommandWritesTheModule() {
        TfrmMain& frm = StartWithFont();
        F->Prompt.Dialogs.push_back([](QDialog& dlg) {
            QCOMPARE(dlg.windowTitle(), QString("Export for Swordfish Basic(TM)"));
            QVERIFY(dlg.findChild<QCheckBox*>("chkAddModuleDecl")->isChecked());
            QCOMPARE(dlg.findChild<QLineEdit*>("edtModuleName")->text(), QString("My_FontFont"));
            QCOMPARE(dlg.findChild<QLineEdit*>("edtFontName")->text(), QString("My Font"));
            // isHidden() tells whether the widget itself was hidden, whatever the state of its
            // parents, so it works even if the dialog is not on screen.
            QVERIFY(dlg.findChild<QGroupBox*>("grpbTargetPage")->isHidden());
            QVERIFY(dlg.findChild<QPushButton*>("btnOk")->isHidden());
            // The upper bound follows the project's last code, 34.
            QCOMPARE(dlg.findChild<QSpinBox*>("edtRangeTo")->maximum(), 34);
            dlg.accept();
        });
        // Given without an extension; the command has to add .bas, as the read of out.bas below
        // shows.
        F->Prompt.FileNames.push_back(F->Path("out"));
        F->Trigger("actExportSWFToFile");
        QCOMPARE(F->Prompt.Filters.last(), QString("Swordfish font files (*.bas);;Text files (*.txt);;All files (*)"));
        QCOMPARE(F->Prompt.SuggestedNames.last(), QString("My_FontFont.bas")); // the module's file
        // The expected options are written out by hand instead of read from the dialog, so a value
        // lost on the way from the form to the file shows up as a difference.
        dw::TSwordfishFileOptions o;
        o.FontName = "My Font";
        o.RangeFrom = 32;
        o.RangeTo = 34;
        o.AddModuleDecl = true;
        o.ModuleName = "My_FontFont";
        QCOMPARE(ReadBytes(F->Path("out.bas")), dw::BuildSwordfishFileText(*frm.CurrentFont(), o));
        QVERIFY(F->Prompt.Texts("error").isEmpty());
    }

    void swordfishChecksShowTheirBoxesInOrder() {
        StartWithFont();
        F->Prompt.Dialogs.push_back([](QDialog& dlg) {
            dlg.findChild<QLineEdit*>("edtFontName")->setText("");
            dlg.findChild<QLineEdit*>("edtModuleName")->setText("a b");
            dlg.accept();
            // accept() has run the checks and refused, so the result is not Accepted and the
            // dialog still needs the reject() below to end.
            QVERIFY(dlg.result() != QDialog::Accepted); // kept open
            dlg.reject();
        });
        F->Trigger("actExportSWFToFile");
        // Both boxes come from the single accept(): an empty font name does not stop the module
        // name from being checked.
        QCOMPARE(F->Prompt.Texts("error"),
                 (QStringList{"You must give a NAME to the new font", "MODULE NAME must not contains blanks"}));
        QVERIFY(F->Prompt.Filters.isEmpty()); // no save chooser after Cancel
    }

    void swordfishGenerationFailureWritesNothing() {
        TfrmMain& frm = StartWithFont();
        // Only this character becomes narrower. The font's own width stays 5, and this mismatch is
        // what the fixed size chosen below cannot export.
        frm.CurrentFont()->CharByCode(34)->SetWidth(3);
        F->Prompt.Dialogs.push_back([](QDialog& dlg) {
            dlg.findChild<QRadioButton*>("rbFixedFontSize")->click();
            dlg.accept();
        });
        F->Prompt.FileNames.push_back(F->Path("fixed.bas"));
        F->Trigger("actExportSWFToFile");
        QCOMPARE(F->Prompt.Texts("error"),
                 QStringList{"Character code 34 is 3 x 7 pixels, not the font's 5 x 7: this export needs every "
                             "character at the font's width"});
        // Not even an empty file may remain, and the busy state must be over after the failure
        // too.
        QVERIFY(!QFile::exists(F->Path("fixed.bas")));
        QVERIFY(!frm.Busy());
    }

    void fileCommandBoxesComeOutsideTheBusyState() {
        TfrmMain& frm = StartWithFont();
        QStringList busyAt;
        // Collects the text of each box shown while the window is busy instead of failing on the
        // spot, so the final check can print all offenders together.
        F->Prompt.OnShown = [&](const ScriptedPrompter::Shown& s) {
            if (frm.Busy()) busyAt << s.Text;
        };
        // A renamed target that exists is asked about first; No leaves it as it was.
        QFile existing(F->Path("out.bas"));
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.write("old");
        // Closing writes "old" to disk before the export looks at the file.
        existing.close();
        F->Prompt.Dialogs.push_back([](QDialog& dlg) { dlg.accept(); });
        // The chooser returns "out", and only afterwards does it become out.bas. The question
        // about the existing file therefore has to come from the command, after the renaming.
        F->Prompt.FileNames.push_back(F->Path("out"));
        F->Prompt.Answers.push_back(mrNo);
        F->Trigger("actExportSWFToFile");
        QCOMPARE(F->Prompt.Texts("ask").size(), 1);
        QCOMPARE(ReadBytes(F->Path("out.bas")), std::string("old"));
        // A write that fails is reported once the window is idle again.
        F->Prompt.Dialogs.push_back([](QDialog& dlg) { dlg.accept(); });
        // The folder does not exist, so opening the target for writing fails.
        F->Prompt.FileNames.push_back(F->Path("missing/out.bas"));
        F->Trigger("actExportProtonToFile");
        // The count covers the whole test, so it also shows that answering No above was not
        // reported as an error.
        QCOMPARE(F->Prompt.Texts("error").size(), 1);
        QVERIFY(F->Prompt.Texts("error").at(0).startsWith("Error Saving file " + F->Path("missing/out.bas") + ".\r\n"));
        QVERIFY2(busyAt.isEmpty(), qPrintable(busyAt.join(" | ")));
        QVERIFY(!frm.Busy());
    }

    // Qt Test runs protonHeightRules once for each row; the column names must match the QFETCH
    // names there. At 24 nothing is said, at 25 a warning comes before the dialog, and at 33 an
    // error replaces the dialog.
    void protonHeightRules_data() {
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("dialogShown");
        QTest::newRow("24") << 24 << QString() << true;
        QTest::newRow("25") << 25 << QString("warning") << true;
        QTest::newRow("33") << 33 << QString("error") << false;
    }
    void protonHeightRules() {
        QFETCH(int, height);
        QFETCH(QString, kind);
        QFETCH(bool, dialogShown);
        StartWithFont(height);
        // Stays false if the command stops before its dialog. For height 33 the queued lambda is
        // never run, which is what the row expects.
        bool ran = false;
        F->Prompt.Dialogs.push_back([&](QDialog& dlg) {
            ran = true;
            dlg.reject();
        });
        F->Trigger("actExportProtonToFile");
        QCOMPARE(ran, dialogShown);
        // Both kinds are joined so that the row without a kind proves that neither box appeared.
        const QStringList boxes = F->Prompt.Texts("warning") + F->Prompt.Texts("error");
        if (kind.isEmpty()) {
            QVERIFY(boxes.isEmpty());
        } else {
            QCOMPARE(F->Prompt.Texts(kind).size(), 1);
            QVERIFY(F->Prompt.Texts(kind).at(0).contains(QString("%1 pixels height").arg(height)));
        }
    }

    void protonFileCommandTakesTheChosenFiltersExtension() {
        TfrmMain& frm = StartWithFont();
        F->Prompt.Dialogs.push_back([](QDialog& dlg) {
            QCOMPARE(dlg.windowTitle(), QString("Export for Proton Basic(TM)"));
            // The proposed name is the project's name in capitals, with an underscore for the
            // blank and the height 7 appended.
            QCOMPARE(dlg.findChild<QLineEdit*>("edtFontName")->text(), QString("MY_FONT7"));
            auto* chk = dlg.findChild<QCheckBox*>("chkAddModuleDecl");
            QVERIFY(!chk->isChecked());
            QVERIFY(!chk->isEnabled());
            QCOMPARE(chk->text(), QString("Set font filename to"));
            // Proton offers proportional characters only, so the fixed choice is disabled and the
            // other one is preset.
            QVERIFY(!dlg.findChild<QRadioButton*>("rbFixedFontSize")->isEnabled());
            QVERIFY(dlg.findChild<QRadioButton*>("rbProportionalFontSize")->isChecked());
            dlg.accept();
        });
        F->Prompt.FileNames.push_back(F->Path("font"));
        // Filter indexes count from 0, so this picks the second filter, while the chooser opens on
        // the first. The name "font" has no extension and takes .bas from the picked filter.
        F->Prompt.FilterChoices.push_back(1);
        F->Trigger("actExportProtonToFile");
        QCOMPARE(F->Prompt.PreselectedFilters, std::vector<int>{0});
        QCOMPARE(ReadBytes(F->Path("font.bas")),
                 dw::BuildProtonFileText(*frm.CurrentFont(), {"MY_FONT7", 32, 34}));
    }

    void customExportWarnsThenPreviewsTheSample() {
        StartWithFont();
        QStringList results;
        F->Prompt.Dialogs.push_back([&](QDialog& dlg) {
            // The warning came first.
            QCOMPARE(F->Prompt.Texts("warning"), QStringList{"Sorry, this module is not finished yet !!!"});
            QCOMPARE(dlg.windowTitle(), QString("Custom Export Filter"));
            QCOMPARE(dlg.findChild<QTabWidget*>("pgCtrl")->currentIndex(), 0);
            auto* result = dlg.findChild<QLineEdit*>("edtResultFormat");
            auto* radix = dlg.findChild<QComboBox*>("cbRadix");
            auto* sample = dlg.findChild<QDoubleSpinBox*>("edtSampleData");
            QVERIFY(dlg.findChild<QRadioButton*>("rbLsbFirst")->isChecked());
            QVERIFY(dlg.findChild<QRadioButton*>("rbScanAlongY")->isChecked());
            QVERIFY(dlg.findChild<QRadioButton*>("rbPrefColumn")->isChecked());
            QVERIFY(dlg.findChild<QRadioButton*>("rbPackDataNo")->isChecked());
            QCOMPARE(sample->maximum(), 255.0);
            results << result->text();
            radix->setCurrentText("Decimal");
            // The sample is 32, shown first as $20. Decimal gives $32: the prefix stays and no
            // zeros are added, whereas binary fills up to the 8 bits of the data size.
            results << result->text();
            radix->setCurrentText("Binary");
            results << result->text();
            radix->setCurrentText("Hexa");
            dlg.findChild<QRadioButton*>("rbDataSize16Bits")->click();
            results << result->text();
            dlg.findChild<QRadioButton*>("rbDataSize32Bits")->click();
            // The size must be switched to 32 bits first, as the smaller maximum would cut the
            // value down. 4294967295 is 2^32 - 1, too large for an int spin box but exact in a
            // double.
            sample->setValue(4294967295.0);
            results << result->text();
            dlg.findChild<QRadioButton*>("rbDataSize8Bits")->click();
            // Going back to 8 bits lowers the maximum to 255, and the value is cut to it.
            QCOMPARE(sample->value(), 255.0);
            results << result->text();
            dlg.findChild<QLineEdit*>("edtDataPrefix")->setText("");
            // Four bits cut the sample further to 15, shown as the one digit F, now without a
            // prefix.
            dlg.findChild<QRadioButton*>("rbDataSize4Bits")->click();
            results << result->text();
            dlg.reject();
        });
        F->Trigger("actExportCustom");
        QCOMPARE(results, (QStringList{"$20", "$32", "$00100000", "$0020", "$FFFFFFFF", "$FF", "F"}));
    }

    void customExportNeedsNoProject() {
        F = std::make_unique<AppFixture>();
        F->Start();
        QVERIFY(F->Enabled("actExportCustom"));
        bool shown = false;
        F->Prompt.Dialogs.push_back([&](QDialog& dlg) {
            // The object name proves that this is the custom export form and not some other
            // dialog.
            shown = dlg.objectName() == "frmExportCustom";
            dlg.reject();
        });
        F->Trigger("actExportCustom");
        QVERIFY(shown);
        QCOMPARE(F->Prompt.Texts("warning"), QStringList{"Sorry, this module is not finished yet !!!"});
    }
};

// The class with Q_OBJECT is declared in this source, so the .moc include has to follow it;
// without it, the meta-object that lists the test slots would be missing at link time.
QTEST_MAIN(ExportCommandsTest)
#include "export_commands_test.moc"
