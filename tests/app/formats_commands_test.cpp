// The formats layer in the window: a font file opened through the File menu (and refused
// without losing the open project), the baseline set by its command, and the generic export
// dialog writing exactly the bytes the command line writes.

#include "app_fixture.h"
#include "app/import_commands.h"
#include "export/export_registry.h"
#include "platform/import_source.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

// Each test builds its own AppFixture, so nothing carries over between tests. The replies go into
// f.Prompt first (file names, dialog handlers, answers) because triggering an action runs the
// whole command, dialogs included, before it returns. Afterwards the test reads the messages by
// kind with TakeTexts and looks at the font or the saved file.
class FormatsCommandsTest : public QObject {
    Q_OBJECT

private:
    // Finds an action by object name and gives null when there is none. menusCarryTheNewCommands
    // relies on that null to prove an entry absent; the other tests call trigger() on the result
    // directly.
    static QAction* Act(TfrmMain& frm, const char* name) { return frm.findChild<QAction*>(QLatin1String(name)); }
    // A file that cannot be opened reads as empty, the same as an empty file, so a caller
    // comparing contents must know that it expects some bytes.
    static QByteArray ReadFile(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // QVERIFY is a plain return on failure, so this helper must stay void, and a failed open
    // leaves only the helper, not the calling test. The file is closed when f goes out of scope,
    // before the import reads it.
    static void WriteFile(const QString& path, const QByteArray& bytes) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // A 3 x 4 BDF with an 'A' and a code missing in its range.
    static QByteArray SmallBdf() {
        // The box 3 4 0 -1 puts the lowest of the four rows one below the baseline. 'A' fills rows
        // 0 to 2, 'C' only row 3, and code 66 is the gap. The bad-file rows patch this text and
        // name its line numbers, so adding or removing a line here shifts their expected messages.
        return "STARTFONT 2.1\nFONT small\nSIZE 4 72 72\nFONTBOUNDINGBOX 3 4 0 -1\nSTARTPROPERTIES 3\n"
               "FAMILY_NAME \"Small\"\nFONT_ASCENT 3\nFONT_DESCENT 1\nENDPROPERTIES\nCHARS 2\n"
               "STARTCHAR A\nENCODING 65\nDWIDTH 3 0\nBBX 3 3 0 0\nBITMAP\n40\nE0\nA0\nENDCHAR\n"
               "STARTCHAR C\nENCODING 67\nDWIDTH 3 0\nBBX 3 1 0 -1\nBITMAP\nE0\nENDCHAR\nENDFONT\n";
    }

private slots:
    // The last check works in both directions: a generic target without its action fails, and so
    // does a target with its own dialog that also got a generic entry.
    void menusCarryTheNewCommands() {
        AppFixture f;
        TfrmMain& frm = f.Start();
        QVERIFY(Act(frm, "actImportFontFile"));
        QVERIFY(frm.findChild<QMenu*>("mnuFileNew")->actions().contains(Act(frm, "actImportFontFile")));
        QVERIFY(frm.findChild<QMenu*>("mnuBatch")->actions().contains(Act(frm, "actSetBaseline")));
        // One entry for each target of the generic dialog, none for the six with their own.
        for (const dw::TExportTarget* t : dw::ExportTargets())
            QCOMPARE(Act(frm, ("actExportAs_" + t->Id()).c_str()) != nullptr, !t->HasOwnDialog());
    }

    // The menu's hint and the files a drop takes follow the import registry: every kind it reads
    // is named and taken, a project file opens as a project, anything else is refused.
    void fontFileKindsComeFromTheImportRegistry() {
        AppFixture f;
        TfrmMain& frm = f.Start();
        const QString hint = Act(frm, "actImportFontFile")->statusTip();
        QVERIFY2(hint.startsWith("New font project from a ") && hint.endsWith(" file"), qPrintable(hint));
        int kinds = 0;
        for (const dwplatform::TImportSource* source : dwplatform::ImportSources()) {
            // The patterns are separated by spaces. For one such as *.bdf, mid(1) drops the star
            // and the name tried is font.bdf.
            for (const QString& pattern : QString::fromStdString(source->Patterns()).split(' ')) {
                const QString name = "font" + pattern.mid(1);
                // The project format is in the same registry but is opened, not imported, so it
                // skips both the hint check and the count.
                if (source->Id() == "lcd") {
                    QVERIFY(!IsImportableFontFile(name));
                    continue;
                }
                ++kinds;
                QVERIFY2(IsImportableFontFile(name) && IsImportableFontFile(name.toUpper()), qPrintable(name));
                // The part after the first dot, in capitals, must appear in the hint: *.bdf looks
                // for BDF.
                QVERIFY2(hint.contains(pattern.section('.', 1, 1).toUpper()), qPrintable(pattern));
            }
        }
        // Without this count, a registry that is empty or holds only the project format would pass
        // with nothing checked.
        QVERIFY(kinds > 0);
        // Only the last suffix counts, and a bare "bdf" without a dot is no match.
        for (const char* other : {"notes.txt", "font.bdf.txt", "bdf"}) QVERIFY2(!IsImportableFontFile(other), other);
    }

    void importsAFontFileAndReportsWhatItLacks() {
        AppFixture f;
        TfrmMain& frm = f.Start();
        const QString bdf = f.Path("small.bdf");
        WriteFile(bdf, SmallBdf());
        f.Prompt.FileNames.push_back(bdf);
        f.Prompt.Dialogs.push_back([](QDialog& dlg) {
            // The suggested name matches FAMILY_NAME, not the lower-case "small" of the FONT line.
            QCOMPARE(dlg.findChild<QLineEdit*>("edtFontName")->text(), QString("Small"));
            QCOMPARE(dlg.findChild<QSpinBox*>("edtRangeFrom")->value(), 65);
            QCOMPARE(dlg.findChild<QSpinBox*>("edtRangeTo")->value(), 67);
            QVERIFY(!dlg.findChild<QSpinBox*>("edtPixels")->isEnabled()); // a bitmap font keeps its size
            dlg.accept();
        });
        // Answers the question that tells what the file gives; its text is checked below.
        f.Prompt.Answers = {mrOk};
        Act(frm, "actImportFontFile")->trigger();
        QCOMPARE(f.Prompt.TakeTexts("error"), QStringList());
        // What the file gives was told before the project was taken.
        const QStringList asked = f.Prompt.TakeTexts("ask");
        QCOMPARE(asked.size(), 1);
        QVERIFY2(asked[0].contains("glyphs for codes 65 - 67") && asked[0].contains("cell 3 x 4, origin column 0, baseline row 2"),
                 qPrintable(asked[0]));
        QCOMPARE(f.Prompt.TakeTexts("warning"), QStringList{"1 codes of the range 65 - 67 have no glyph in the file; they are absent"});
        dw::TGLCDFont* font = frm.CurrentFont();
        QVERIFY(font);
        QCOMPARE(font->FontName, std::string("Small"));
        QCOMPARE(font->SizeText(), std::string("3 x 4"));
        // Rows count from 0 at the top, so an ascent of 3 takes rows 0 to 2 and the baseline is
        // row 2.
        QCOMPARE(font->Baseline, std::optional<int>(2));
        // The first bitmap row of 'A' is hex 40, binary 0100, which sets column 1 only. The single
        // row of 'C', E0, lies one below the baseline and so lands in row 3.
        QCOMPARE(f.Char(65).GetCellValue(1, 0), dw::clBlack);
        QCOMPARE(f.Char(67).GetCellValue(2, 3), dw::clBlack);
        QVERIFY(frm.Document().Modified());
    }

    void aScalableFileIsDrawnAtTheChosenPixelsAndTrimmed() {
        AppFixture f;
        TfrmMain& frm = f.Start();
        // Read from this fixed path, so the machine running the test needs DejaVu Sans installed
        // there.
        f.Prompt.FileNames.push_back("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
        f.Prompt.Dialogs.push_back([](QDialog& dlg) {
            QCOMPARE(dlg.findChild<QLineEdit*>("edtFontName")->text(), QString("DejaVu Sans"));
            QVERIFY(dlg.findChild<QSpinBox*>("edtPixels")->isEnabled());
            dlg.findChild<QSpinBox*>("edtPixels")->setValue(16);
            dlg.findChild<QSpinBox*>("edtRangeFrom")->setValue(48);
            dlg.findChild<QSpinBox*>("edtRangeTo")->setValue(57);
            dlg.accept();
        });
        f.Prompt.Answers = {mrOk};
        Act(frm, "actImportFontFile")->trigger();
        QCOMPARE(f.Prompt.TakeTexts("error"), QStringList());
        const dw::TGLCDFont* font = frm.CurrentFont();
        QVERIFY(font);
        QCOMPARE(font->RangeFrom, 48);
        QCOMPARE(font->RangeTo, 57);
        // The digits share a cell trimmed to their ink; the baseline is the row of their bottom.
        QVERIFY(font->FontHeight() < 17 && font->FontWidth() < 16);
        QVERIFY(font->Baseline);
        // Digits have no descenders, so the last row of the trimmed cell is the baseline: a height
        // of 12 would give row 11.
        QCOMPARE(*font->Baseline, font->FontHeight() - 1);
        QVERIFY(frm.Document().Modified());
    }

    void aScalableFileIsDrawnAntiAliasedAtTheChosenDepth() {
        AppFixture f;
        TfrmMain& frm = f.Start();
        f.Prompt.FileNames.push_back("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
        f.Prompt.Dialogs.push_back([](QDialog& dlg) {
            auto* bpp = dlg.findChild<QComboBox*>("cbBpp");
            QVERIFY(bpp && bpp->isVisibleTo(&dlg));
            // The depth is found by the item's data, not by its label or position, so the list may
            // be reordered.
            bpp->setCurrentIndex(bpp->findData(4));
            dlg.findChild<QSpinBox*>("edtRangeFrom")->setValue(65);
            dlg.findChild<QSpinBox*>("edtRangeTo")->setValue(65);
            dlg.accept();
        });
        f.Prompt.Answers = {mrOk}; // what the import keeps: replace the project
        Act(frm, "actImportFontFile")->trigger();
        QCOMPARE(f.Prompt.TakeTexts("error"), QStringList());
        const dw::TGLCDFont* font = frm.CurrentFont();
        QVERIFY(font);
        QCOMPARE(font->Depth, 4);
        // The edges of 'A' are anti-aliased: some pixel is neither white nor black.
        bool grey = false;
        const dw::TCharClass& a = f.Char(65);
        for (int y = 0; y < a.Height(); ++y)
            for (int x = 0; x < a.Width(); ++x) grey |= a.GetCellValue(x, y) != dw::clWhite && a.GetCellValue(x, y) != dw::clBlack;
        // Depth alone would also pass for a glyph drawn in pure black and white, hence the look at
        // the pixels.
        QVERIFY(grey);
    }

    void aBadFileKeepsTheOpenProject_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        QTest::newRow("non-hex") << SmallBdf().replace("E0\nA0", "E0\nQ0") << ", line 18: 'Q0' is not a row of hexadecimal digits";
        QTest::newRow("no ENDCHAR") << SmallBdf().replace("A0\nENDCHAR\n", "A0\n") << ", line 19: STARTCHAR before the ENDCHAR";
        QTest::newRow("not a font") << QByteArray("hello\n") << ": not a font file";
    }
    void aBadFileKeepsTheOpenProject() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        AppFixture f;
        TfrmMain& frm = f.Start();
        f.NewFont();
        // Cleared here so that the last check can only see a flag set by the failed import.
        frm.Document().SetModified(false);
        dw::TGLCDFont* before = frm.CurrentFont();
        const QString bad = f.Path("bad.bdf");
        WriteFile(bad, bytes);
        f.Prompt.FileNames.push_back(bad);
        Act(frm, "actImportFontFile")->trigger();
        const QStringList errors = f.Prompt.TakeTexts("error");
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors[0].startsWith(bad) && errors[0].contains(message), qPrintable(errors[0]));
        // The same object, not just an equal font: the open project must not be replaced before
        // the file has been read.
        QCOMPARE(frm.CurrentFont(), before);
        QVERIFY(!frm.Busy());
        QVERIFY(!frm.Document().Modified());
    }

    void setBaselineMarksTheProjectModified() {
        AppFixture f;
        TfrmMain& frm = f.Start();
        f.NewFont();
        frm.Document().SetModified(false);
        f.Prompt.Dialogs.push_back([](QDialog& dlg) {
            QVERIFY(dlg.findChild<QCheckBox*>("chkNoBaseline")->isChecked());
            // The default font has 8 rows, numbered 0 to 7.
            QCOMPARE(dlg.findChild<QSpinBox*>("edtBaseline")->maximum(), 7);
            dlg.findChild<QCheckBox*>("chkNoBaseline")->setChecked(false);
            dlg.findChild<QSpinBox*>("edtBaseline")->setValue(5);
            dlg.accept();
        });
        Act(frm, "actSetBaseline")->trigger();
        QCOMPARE(frm.CurrentFont()->Baseline, std::optional<int>(5));
        QVERIFY(frm.Document().Modified());
        // Cancel changes nothing.
        frm.Document().SetModified(false);
        // No handler is queued for this second run, so it stands for the cancelled dialog.
        Act(frm, "actSetBaseline")->trigger();
        QCOMPARE(frm.CurrentFont()->Baseline, std::optional<int>(5));
        QVERIFY(!frm.Document().Modified());
    }

    // The command line builds its bytes with the same call and the same defaults.
    void genericDialogSavesTheBytesOfTheCommandLine() {
        AppFixture f;
        TfrmMain& frm = f.Start();
        f.NewFont({"Dialog Font", 6, 9, 32, 40});
        // One text target and one binary target, since the dialog treats them differently: only
        // text can go to the clipboard.
        for (const char* target : {"bdf", "psf"}) {
            const QString saved = f.Path(QString("dialog.") + target);
            f.Prompt.FileNames.push_back(saved);
            f.Prompt.Dialogs.push_back([target](QDialog& dlg) {
                QCOMPARE(dlg.findChild<QComboBox*>("cbTarget")->currentData().toString(), QString(target));
                const bool binary = QString(target) == "psf";
                QCOMPARE(dlg.findChild<QPushButton*>("btnCopyToClipboard")->isEnabled(), !binary);
                if (binary) QVERIFY(dlg.findChild<QLabel*>("lblSummary")->text().contains("bytes"));
                // Saved at once after typing: the pending refresh comes first.
                dlg.findChild<QLineEdit*>("edtFontName")->setText("Typed Name");
                dlg.findChild<QPushButton*>("btnSave")->click();
                // The click has already written the file, so rejecting the dialog only closes it.
                dlg.reject();
            });
            Act(frm, ("actExportAs_" + std::string(target)).c_str())->trigger();
            QCOMPARE(f.Prompt.TakeTexts("error"), QStringList());
            dw::TExportRequest typed;
            // Only the name is set. Equal bytes therefore also show that the dialog's untouched
            // options match the defaults of a request.
            typed.Name = "Typed Name";
            const std::string bytes = dw::ExportFont(*frm.CurrentFont(), *dw::FindExportTarget(target), typed)->Text;
            // Guards the next comparison, where a file that was never written would read as empty
            // and equal empty bytes.
            QVERIFY(!bytes.empty());
            QCOMPARE(ReadFile(saved), QByteArray::fromStdString(bytes));
            // If both sides ignored the typed name they would still be equal, so the name is
            // looked for in the text itself.
            if (QString(target) == "bdf") QVERIFY(ReadFile(saved).contains("FAMILY_NAME \"Typed Name\""));
        }
    }
};

// Supplies main() with a QApplication, which the widgets need. The .moc include has to follow
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(FormatsCommandsTest)
#include "formats_commands_test.moc"
