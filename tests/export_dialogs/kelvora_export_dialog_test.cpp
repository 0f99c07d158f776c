// The dialogs for the Kelvora compilers: the text they show is the core builder's for the same
// choices, and every control regenerates it.

#include "dialog_fixture.h"
#include "dialogs/kelvora_export_dialog.h"
#include "dialogs/tft_export_dialog.h"
#include "export/alpha_filter.h"
#include "export/export_registry.h"
#include "export/tft_filter.h"
#include "widgets/source_view.h"

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// 5 x 7, codes 32..34, "!" drawn in column 2.
std::unique_ptr<dw::TGLCDFont> Exclamation() {
    auto font = BlankFont("My Font", 5, 7, 32, 34);
    Draw(*font, 33, {"..#..", "..#..", "..#..", "..#..", "..#..", ".....", "..#.."});
    return font;
}

// Sets the name and the range; every other field keeps the default of TKelvoraDialogOptions.
// Comparing a fresh dialog with this result therefore also checks that its untouched controls
// stand for those defaults.
dw::TKelvoraDialogOptions Opening(const std::string& name, int from, int to) {
    dw::TKelvoraDialogOptions o;
    o.FontName = name;
    o.RangeFrom = from;
    o.RangeTo = to;
    return o;
}

} // namespace

// Each test builds its own dialog on services made from FServices, which hand out queued file
// names and answers and record the messages, questions and filters the dialog passes to them. A
// test queues its answers before calling Save() and reads the records afterwards.
class KelvoraExportDialogTest : public QObject {
    Q_OBJECT

    RecordedServices FServices;

    // Finds a control by object name and by type, at any depth below the dialog. qFatal ends the
    // whole program when there is none, so callers use the pointer without testing it, and
    // renaming a control in the dialog means renaming it here.
    template <typename T>
    T* Child(QWidget& dlg, const char* name) {
        T* w = dlg.findChild<T*>(name);
        if (!w) qFatal("no %s", name);
        return w;
    }
    // What the view holds once typing has paused.
    static std::string Shown(TKelvoraExportBase& dlg) {
        // Changes to the controls reach the view with a delay; without the flush the text would be
        // the one from before the last change.
        dlg.FlushRefresh();
        return dlg.SynEditSrc()->SourceText();
    }

private slots:
    // Qt Test calls init() before each test slot, so no recorded error or queued file name carries
    // over from one test to the next.
    void init() { FServices = RecordedServices(); }

    void openingStateShowsTheBuildersText() {
        auto font = Exclamation();
        TfrmKelvoraExport dlg(FServices.Make());
        dlg.Open(*font);
        QCOMPARE(dlg.windowTitle(), QString("Export for Kelvora Compilers"));
        // The proposed name has its space replaced and the size appended: "My Font" at 5 x 7 gives
        // "My_Font5x7".
        QCOMPARE(Child<QLineEdit>(dlg, "edtFontName")->text(), QString("My_Font5x7"));
        auto* from = Child<QSpinBox>(dlg, "edtRangeFrom");
        QCOMPARE(from->minimum(), 32);
        QCOMPARE(from->maximum(), 34);
        QCOMPARE(Child<QSpinBox>(dlg, "edtRangeTo")->value(), 34);
        QVERIFY(Child<QRadioButton>(dlg, "rbQuilvexGlcdLib")->isChecked());
        QVERIFY(Child<QRadioButton>(dlg, "rbKelvoraGlcdLib")->isEnabled());
        // isHidden() is asked because this dialog is never shown: isVisible() would be false for
        // every child, while isHidden() tells whether the label itself was hidden.
        QVERIFY(Child<QLabel>(dlg, "lblWarnQuilvexLib")->isHidden());
        QVERIFY(!Child<QLineEdit>(dlg, "edtModuleName")->isEnabled());
        QCOMPARE(Shown(dlg), dw::BuildGlcdText(*font, Opening("My_Font5x7", 32, 34)));
        QVERIFY(FServices.Errors.isEmpty());

        // The GLCD Lib choice regenerates with its own warning lines.
        Child<QRadioButton>(dlg, "rbKelvoraGlcdLib")->click();
        auto glcd = Opening("My_Font5x7", 32, 34);
        glcd.UseQuilvexLib = false;
        QCOMPARE(Shown(dlg), dw::BuildGlcdText(*font, glcd));
        // Two controls change before one flush, so the text compared below must hold both changes.
        Child<QSpinBox>(dlg, "edtRangeFrom")->setValue(33);
        Child<QLineEdit>(dlg, "edtFontName")->setText("Other");
        glcd.RangeFrom = 33;
        glcd.FontName = "Other";
        QCOMPARE(Shown(dlg), dw::BuildGlcdText(*font, glcd));
    }

    void languageTabsSwitchLexerAndModuleCaptions() {
        auto font = Exclamation();
        TfrmKelvoraExport dlg(FServices.Make());
        dlg.Open(*font);
        // The isVisible() check on the C tab needs a dialog on screen; without show() it would
        // pass even if the box had never been hidden.
        dlg.show();
        auto* tabs = Child<QTabBar>(dlg, "tbLanguages");
        auto* chk = Child<QCheckBox>(dlg, "chkAddModuleDecl");
        auto* gl = Child<QRadioButton>(dlg, "rbKelvoraGlcdLib");
        QCOMPARE(dlg.SynEditSrc()->LexerId(), int(QsciScintillaBase::SCLEX_VB));
        QCOMPARE(chk->text(), QString("Add MODULE declaration (+Impl. section)"));
        QCOMPARE(gl->text(), QString("KelvoraBasic GLCD Lib"));

        tabs->setCurrentIndex(1);
        // Language() is not the tab index: the tab at index 1 is language 2.
        QCOMPARE(dlg.Language(), 2);
        QCOMPARE(dlg.SynEditSrc()->LexerId(), int(QsciScintillaBase::SCLEX_PASCAL));
        QCOMPARE(chk->text(), QString("Add UNIT declaration (+Impl. section)"));
        QCOMPARE(Child<QLabel>(dlg, "lblModuleName")->text(), QString("Unit Name"));
        QCOMPARE(gl->text(), QString("KelvoraPascal GLCD Lib"));
        QVERIFY(Shown(dlg).find("//WARNING") != std::string::npos);

        // The module box enables its edit and frames the text; typing refreshes.
        chk->click();
        QVERIFY(Child<QLineEdit>(dlg, "edtModuleName")->isEnabled());
        // Keys are typed after the box is ticked, since a disabled edit takes none. The space in
        // "My Unit" comes out as an underscore, and rfind() from position 0 demands that the text
        // begins with the unit line.
        QTest::keyClicks(Child<QLineEdit>(dlg, "edtModuleName"), "My Unit");
        QVERIFY(Shown(dlg).rfind("Unit My_Unit;\r\n", 0) == 0);

        tabs->setCurrentIndex(2);
        QCOMPARE(dlg.SynEditSrc()->LexerId(), int(QsciScintillaBase::SCLEX_CPP));
        QVERIFY(!chk->isVisible());
        // Hiding the box must not untick it, so the choice is still there when another language is
        // picked.
        QVERIFY(chk->isChecked());
        QCOMPARE(gl->text(), QString("KelvoraC GLCD Lib"));
        // Still ticked, but C has no module frame.
        auto c = Opening("My_Font5x7", 32, 34);
        c.Language = dw::lngC;
        QCOMPARE(Shown(dlg), dw::BuildGlcdText(*font, c));
    }

    void moduleNameStaysReadableBesideTheLibraryGroup() {
        // The group with its height warning is the widest thing beside the name boxes.
        auto font = BlankFont("Tall", 4, 16, 65, 66);
        TfrmKelvoraExport dlg(FServices.Make());
        dlg.Open(*font);
        dlg.show();
        // The layout gives the edit its real width once the window is up; measured earlier, the
        // width would say nothing about what a user sees.
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        Child<QCheckBox>(dlg, "chkAddModuleDecl")->click();
        auto* module = Child<QLineEdit>(dlg, "edtModuleName");
        QTest::keyClicks(module, "MyFontModule");
        // contentsRect() leaves out the widget's margins, and the text is measured in the edit's
        // own font, so the whole name has to fit.
        QVERIFY(module->contentsRect().width() > module->fontMetrics().horizontalAdvance(module->text()));
    }

    void tabKeyWalksTheDialogAsItReads() {
        auto font = Exclamation();
        TfrmKelvoraExport dlg(FServices.Make());
        dlg.Open(*font);
        QStringList chain;
        QWidget* w = Child<QWidget>(dlg, "edtFontName");
        // The focus chain is a ring, so the walk ends when it is back at its first widget. The
        // test comes after the body because the start would otherwise end the loop at once.
        do {
            // Widgets the Tab key passes over, such as labels, are left out. Disabled ones stay
            // in, which is why edtModuleName can be found although its box is not ticked.
            if (w->focusPolicy() & Qt::TabFocus) chain << w->objectName();
            w = w->nextInFocusChain();
        } while (w->objectName() != "edtFontName");
        // These names must appear in this order, but the chain may hold others between them.
        const QStringList reading{"edtFontName", "edtRangeFrom", "edtRangeTo", "rbKelvoraGlcdLib",
                                  "rbQuilvexGlcdLib", "chkAddModuleDecl", "edtModuleName", "tbLanguages",
                                  "rbSamsung", "SynEditSrc", "btnCopyToClipboard", "btnSave", "btnCancel"};
        qsizetype last = -1;
        for (const QString& name : reading) {
            const qsizetype at = chain.indexOf(name);
            // indexOf() gives -1 for a missing name, and last starts at -1, so even a missing
            // first name fails here. The message prints the whole chain.
            QVERIFY2(at > last, qPrintable(name + " in " + chain.join(' ')));
            last = at;
        }
    }

    void tallFontOffersOnlyQuilvex() {
        auto font = BlankFont("Tall", 4, 16, 65, 66);
        TfrmKelvoraExport dlg(FServices.Make());
        dlg.Open(*font);
        // The 7 row font of the opening test leaves this button enabled; 16 rows disable it and
        // bring up the warning label and its picture.
        QVERIFY(!Child<QRadioButton>(dlg, "rbKelvoraGlcdLib")->isEnabled());
        QVERIFY(!Child<QLabel>(dlg, "lblWarnQuilvexLib")->isHidden());
        QVERIFY(!Child<QLabel>(dlg, "ImgWarning")->isHidden());
        QCOMPARE(Shown(dlg), dw::BuildGlcdText(*font, Opening("Tall4x16", 65, 66)));
    }

    void hd44780ProjectShowsTheInitRoutineBox() {
        auto font = BlankFont("My Chars", 5, 8, 0, 7, 1);
        TfrmKelvoraExport dlg(FServices.Make());
        dlg.Open(*font);
        QVERIFY(Child<QGroupBox>(dlg, "grpbFontSizeType")->isHidden());
        QVERIFY(Child<QRadioButton>(dlg, "rbSamsung")->isHidden());
        QVERIFY(Child<QRadioButton>(dlg, "rbToshiba")->isHidden());
        auto* init = Child<QCheckBox>(dlg, "chkAddInitRoutines");
        QVERIFY(!init->isHidden());
        // For this kind of project the expected text comes from BuildAlphaText, with the same
        // options type as the GLCD text.
        QCOMPARE(Shown(dlg), dw::BuildAlphaText(*font, Opening("My_Chars5x8", 0, 7)));
        init->click();
        auto withInit = Opening("My_Chars5x8", 0, 7);
        withInit.AddInitRoutines = true;
        QCOMPARE(Shown(dlg), dw::BuildAlphaText(*font, withInit));
        // Codes 0 to 7 are 8 characters of 8 rows each, 64 values in all, so the loop runs from 0
        // to 63.
        QVERIFY(Shown(dlg).find("  For i = 0 to 63\r\n") != std::string::npos);
    }

    void generationErrorShowsItsMessageAndLeavesTheViewEmpty() {
        auto font = Exclamation();
        // One character narrower than the font's 5 columns is enough to make the builder refuse
        // the range.
        font->CharByCode(34)->SetWidth(2);
        TfrmKelvoraExport dlg(FServices.Make());
        dlg.Open(*font);
        // Read before any flush, so Open() itself must have built the text and reported the
        // failure. Comparing the whole list also proves that it was reported once.
        QCOMPARE(FServices.Errors, QStringList{"Character code 34 is 2 x 7 pixels, not the font's 5 x 7: this export "
                                               "needs every character at the font's width"});
        QVERIFY(Shown(dlg).empty());
        // The dialog stays usable: a range without the narrow character exports again.
        Child<QSpinBox>(dlg, "edtRangeTo")->setValue(33);
        QVERIFY(!Shown(dlg).empty());
    }

    void tftDialogShowsTheTableText() {
        auto font = Exclamation();
        TfrmMicrochipExport dlg(FServices.Make());
        dlg.Open(*font);
        // The comparison is exact: the two spaces before "Library" and after "NOTE:" belong to the
        // texts.
        QCOMPARE(dlg.windowTitle(), QString("Export for Kelvora TFT & GLCD  Library"));
        QCOMPARE(Child<QLabel>(dlg, "lblNote")->text(),
                 QString("NOTE:  GLCD code available only for 4.80 and above compiler versions"));
        QVERIFY(Child<QLabel>(dlg, "lblNote")->font().bold());
        QCOMPARE(Shown(dlg), dw::BuildTftText(*font, Opening("My_Font5x7", 32, 34)));
        // An HD44780 project has no TFT text.
        auto alpha = BlankFont("A", 5, 8, 0, 7, 1);
        TfrmMicrochipExport none(FServices.Make());
        none.Open(*alpha);
        QVERIFY(Shown(none).empty());
    }

    void saveAppendsTheLanguagesExtensionAndWritesTheShownBytes() {
        QTemporaryDir dir;
        auto font = Exclamation();
        TfrmKelvoraExport dlg(FServices.Make());
        dlg.Open(*font);
        Child<QTabBar>(dlg, "tbLanguages")->setCurrentIndex(1);
        // Save() asks for the name while it runs, so the answer is queued first. It has no
        // extension, and the Pascal tab must add .kpas.
        FServices.FileNames.push_back(dir.filePath("font"));
        dlg.Save();
        // The filter chosen beforehand follows the language tab, here index 1.
        QCOMPARE(FServices.Preselected, std::vector<int>{1});
        // The chooser proposes the array's name in the language's extension.
        const QString array = Child<QLineEdit>(dlg, "edtFontName")->text().replace(' ', '_');
        QCOMPARE(FServices.Suggested, QStringList{array + ".kpas"});
        QVERIFY(FServices.Filters.at(0).startsWith("KelvoraBasic font files (*.kbas);;KelvoraPascal font files (*.kpas)"));
        // Opened without text mode, so the line ends are compared as the bytes on disk.
        QFile f(dir.filePath("font.kpas"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll().toStdString(), Shown(dlg));

        // A name of its own extension is kept; a renamed name that exists is asked about.
        FServices.FileNames.push_back(dir.filePath("font.txt"));
        dlg.Save();
        QVERIFY(QFile::exists(dir.filePath("font.txt")));
        // This name becomes font.kpas again, which exists since the first save. The queued false
        // declines to replace it.
        FServices.FileNames.push_back(dir.filePath("font"));
        FServices.Answers.push_back(false);
        // Marks the new text: if the file were overwritten despite the refusal, "Changed" would be
        // found in it below.
        Child<QLineEdit>(dlg, "edtFontName")->setText("Changed");
        dlg.Save();
        // Three saves, one question: the first found no font.kpas yet, and font.txt was new and
        // kept its name.
        QCOMPARE(FServices.Questions.size(), 1);
        QVERIFY(FServices.Questions.at(0).contains("font.kpas"));
        QFile again(dir.filePath("font.kpas"));
        QVERIFY(again.open(QIODevice::ReadOnly));
        QVERIFY(!again.readAll().contains("Changed"));
        QVERIFY(FServices.Errors.isEmpty());
    }

    void saveIntoAReadOnlyFolderShowsTheError() {
        // Root writes into any folder whose mode forbids it, but not into /proc.
        QTemporaryDir dir;
        const bool root = geteuid() == 0;
        const QString folder = root ? QString("/proc") : dir.path();
        // Mode 0500 lets the owner list and enter the folder but not create files in it.
        if (!root) QVERIFY(chmod(QFile::encodeName(folder).constData(), 0500) == 0);
        auto font = Exclamation();
        TfrmKelvoraExport dlg(FServices.Make());
        dlg.Open(*font);
        const QString target = folder + "/dotwright-out.kbas";
        FServices.FileNames.push_back(target);
        dlg.Save();
        // Write access comes back before the checks, because a failing QCOMPARE returns from the
        // test at once and would skip it.
        if (!root) chmod(QFile::encodeName(folder).constData(), 0700);
        QCOMPARE(FServices.Errors.size(), 1);
        QVERIFY2(FServices.Errors.at(0).startsWith("Error Saving file " + target + ".\r\n"), qPrintable(FServices.Errors.at(0)));
        // The message must go on after the line break, so that it also gives a reason.
        QVERIFY(FServices.Errors.at(0).size() > ("Error Saving file " + target + ".\r\n").size());
        QVERIFY(!QFile::exists(target));
    }

    void saveOverAFolderShowsTheErrorAndKeepsTheDialog() {
        QTemporaryDir dir;
        // A folder already has the name of the file to be written, so opening it for writing fails
        // for every user, root included.
        QVERIFY(QDir(dir.path()).mkdir("taken.kbas"));
        auto font = Exclamation();
        TfrmKelvoraExport dlg(FServices.Make());
        dlg.Open(*font);
        dlg.show();
        FServices.FileNames.push_back(dir.filePath("taken.kbas"));
        dlg.Save();
        QCOMPARE(FServices.Errors.size(), 1);
        QVERIFY(FServices.Errors.at(0).startsWith("Error Saving file " + dir.filePath("taken.kbas") + ".\r\n"));
        QVERIFY(dlg.isVisible());
    }

    void copyTakesTheSelectionElseEverything() {
        auto font = Exclamation();
        TfrmKelvoraExport dlg(FServices.Make());
        dlg.Open(*font);
        dlg.CopyToClipboard();
        QCOMPARE(QApplication::clipboard()->text().toStdString(), Shown(dlg));
        // Copying everything must not leave the text selected, or the user's cursor state would
        // change with each copy.
        QVERIFY(!dlg.SynEditSrc()->hasSelectedText());
        // Lines and columns count from 0: this is the second line, columns 0 to 9, which are the
        // nine characters of "'WARNING:".
        dlg.SynEditSrc()->setSelection(1, 0, 1, 9);
        dlg.CopyToClipboard();
        QCOMPARE(QApplication::clipboard()->text(), QString("'WARNING:"));
    }

    // Ranges holding codes whose low byte is 0, 10 or 13: the dialog shows, copies and saves
    // the whole text, the very bytes the command line writes.
    void everyCodeIsShownAndSavedAsTheCommandLineWritesIt() {
        QTemporaryDir dir;
        // Up to 255 the codes 0, 10 and 13 occur themselves; up to 65535 there are also codes such
        // as 256, 266 and 269, whose low bytes are 0, 10 and 13.
        for (int last : {255, 65535}) {
            auto font = BlankFont("Big", 1, 8, 0, last);
            font->CharByCode(0)->Fill(dw::clBlack);
            for (bool tft : {false, true}) {
                std::unique_ptr<TKelvoraExportBase> dlg;
                if (tft) dlg = std::make_unique<TfrmMicrochipExport>(FServices.Make());
                else dlg = std::make_unique<TfrmKelvoraExport>(FServices.Make());
                dlg->Open(*font);
                // Each pass gets a file of its own, such as f2550.kbas and f2551.kbas, so no save
                // meets an existing file and has to ask.
                const QString file = dir.filePath(QString("f%1%2.kbas").arg(last).arg(tft));
                FServices.FileNames.push_back(file);
                dlg->Save();
                QFile f(file);
                QVERIFY(f.open(QIODevice::ReadOnly));
                // The empty options stand for a command line without any choices, so the dialog's
                // opening state must amount to the same defaults.
                const std::string expected = dw::ExportFont(*font, *dw::FindExportTarget(tft ? "tft" : "quilvex"), {})->Text;
                QVERIFY2(f.readAll().toStdString() == expected, qPrintable(QString("%1 %2").arg(last).arg(tft)));
                dlg->CopyToClipboard();
                // Lengths can be compared because each byte of the text becomes one character. A
                // copy cut off at a zero character would come out shorter.
                QCOMPARE(qsizetype(QApplication::clipboard()->text().size()), qsizetype(expected.size()));
            }
        }
        QVERIFY(FServices.Errors.isEmpty());
    }

    // The view can be edited, but Save writes ISO 8859-1: a character it cannot hold is refused
    // by name, and nothing is written.
    void saveRefusesACharacterOutsideLatin1() {
        QTemporaryDir dir;
        auto font = Exclamation();
        TfrmKelvoraExport dlg(FServices.Make());
        dlg.Open(*font);
        dlg.SynEditSrc()->setCursorPosition(3, 0);
        // The first character exists in Latin-1 and the second does not, so the message must pass
        // over the first and name the second.
        dlg.SynEditSrc()->insert(QString::fromUtf8("\u00E9\u20AC"));
        dlg.Save();
        QCOMPARE(FServices.Errors, QStringList{QString::fromUtf8("The source text holds \"\u20AC\" (U+20AC), which ISO "
                                                                 "8859-1 cannot store: remove it to save the text")});
        QVERIFY(FServices.Filters.isEmpty()); // refused before a file is asked for
        // Latin-1 characters typed in are saved as they are.
        FServices.Errors.clear();
        dlg.SynEditSrc()->setText(QString::fromUtf8("\u00E9\r\n"));
        FServices.FileNames.push_back(dir.filePath("latin1.kbas"));
        dlg.Save();
        QVERIFY(FServices.Errors.isEmpty());
        QFile f(dir.filePath("latin1.kbas"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        // One byte, E9, for the letter; UTF-8 would have stored two.
        QCOMPARE(f.readAll(), QByteArray("\xE9\r\n"));
    }

    // From above To and an over-long name are refused with the core's messages; typing is
    // coalesced, so a burst of keys shows one message at most.
    void emptyRangeAndLongNameAreRefused() {
        auto font = BlankFont("R", 5, 8, 30, 40);
        TfrmKelvoraExport dlg(FServices.Make());
        dlg.Open(*font);
        // 35 is set while To is still 40, so the range becomes empty with the next line and not
        // before.
        Child<QSpinBox>(dlg, "edtRangeFrom")->setValue(35);
        Child<QSpinBox>(dlg, "edtRangeTo")->setValue(34);
        QVERIFY(Shown(dlg).empty());
        QCOMPARE(FServices.Errors,
                 QStringList{"The range 35 to 34 holds no character: the first code must not be above the last"});
        FServices.Errors.clear();
        Child<QSpinBox>(dlg, "edtRangeTo")->setValue(36);
        auto* name = Child<QLineEdit>(dlg, "edtFontName");
        // 255 characters is the longest name allowed, so this one must still export.
        name->setText(QString(255, 'n'));
        QVERIFY(!Shown(dlg).empty());
        // Two keys take the name to 256 and then 257 characters. A refresh per key would report
        // both lengths; the one message expected below gives 257.
        QTest::keyClicks(name, "xy");
        QVERIFY(Shown(dlg).empty());
        QCOMPARE(FServices.Errors, QStringList{"The font name is 257 characters long; an export allows at most 255"});
    }
};

// Supplies a main() that creates the QApplication and runs the private slots as tests. The moc
// file has to be included after it because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(KelvoraExportDialogTest)
#include "kelvora_export_dialog_test.moc"
