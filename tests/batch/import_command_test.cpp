// "Import An Existing System Font" through the window, on DejaVu Sans, with scripted answers.

#include "../app/app_fixture.h"

#include "dialogs/import_dialog.h"
#include "editor/optimize.h"
#include "platform/font_backend.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDialog>
#include <QFontInfo>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>

namespace {

// The answers ScriptDialog enters in the import dialog. Left as they are, they take codes 65 to
// 70, six characters, trim on all four sides and accept.
struct ImportChoice {
    QString name = "DV";
    int from = 65, to = 70;
    bool trim = true;
    // The value stored with the combo box's entry, not the entry's position.
    int bpp = 1;
    bool ok = true;
};

} // namespace

// Import queues a font for the chooser and a script for the dialog, then triggers the action,
// which uses them up in that order. Start gives every window test an old project to replace or to
// keep. The results are compared with fonts the core makes itself from the same face, size and
// range, and the tests of cancelled and failed imports check that the old font object is still the
// current one.
class ImportCommandTest : public QObject {
    Q_OBJECT

    std::unique_ptr<AppFixture> F;

    // A window with an unmodified 8 x 8 project, so the import asks nothing about it.
    TfrmMain& Start() {
        F = std::make_unique<AppFixture>();
        TfrmMain& frm = F->Start();
        F->NewFont();
        frm.Document().SetModified(false);
        return frm;
    }
    void ScriptDialog(const ImportChoice& c) {
        // The choice is captured by value because the script runs later, when the command opens
        // its dialog, and the caller's object may be gone by then.
        F->Prompt.Dialogs.push_back([c](QDialog& dlg) {
            dlg.findChild<QLineEdit*>("edtFontName")->setText(c.name);
            dlg.findChild<QSpinBox*>("edtRangeFrom")->setValue(c.from);
            dlg.findChild<QSpinBox*>("edtRangeTo")->setValue(c.to);
            for (const char* box : {"chkBlankRowsTop", "chkBlankRowsBottom", "chkBlankColsLeft", "chkBlankColsRight"})
                dlg.findChild<QCheckBox*>(box)->setChecked(c.trim);
            auto* bpp = dlg.findChild<QComboBox*>("cbBpp");
            // findData gives -1 for a depth that is not offered, which would leave the box without
            // a selection.
            bpp->setCurrentIndex(bpp->findData(c.bpp));
            if (c.ok) dlg.accept(); else dlg.reject();
        });
    }
    void Import(const QFont& face, const ImportChoice& c = {}) {
        // The font and the dialog's script must both be waiting before Trigger, since the command
        // asks for them before it returns.
        F->Prompt.Fonts.push_back(face);
        ScriptDialog(c);
        F->Trigger("actNewFontImport");
    }
    static QFont DejaVu(int points = 12) {
        QFont f("DejaVu Sans");
        f.setPointSize(points);
        return f;
    }

private slots:
    void importsTrimmedAsTheCommandLineDoes() {
        TfrmMain& frm = Start();
        // A marker, so that the title check after the import cannot pass on a title that was there
        // before.
        frm.setWindowTitle("old");
        Import(DejaVu());
        const dw::TGLCDFont* font = frm.CurrentFont();
        QCOMPARE(font->FontName, std::string("DV"));
        QCOMPARE(font->RangeFrom, 65);
        QCOMPARE(font->RangeTo, 70);
        QCOMPARE(font->FontKind, std::uint8_t(0));
        QVERIFY(!font->Proportional);
        QVERIFY(frm.Document().Modified());
        QVERIFY(frm.Document().GraphicFont());
        QCOMPARE(frm.Caption(), Title());
        QVERIFY(!frm.Busy());
        QCOMPARE(frm.BusyCount(), 0);
        QVERIFY(frm.progressStatus()->isHidden());
        QVERIFY(F->Prompt.Texts().isEmpty());
        QVERIFY(F->View().isVisible());
        QCOMPARE(F->Editor().HorizCellCount(), font->FontWidth());
        QCOMPARE(frm.grdFontViewer()->CurrentCode(), 65);

        // The same font as the core makes it at 96 DPI, the offscreen screen's resolution.
        dw::TGLCDFont expected;
        dw::ImportSystemFont(expected, *dwplatform::MakeFontRasterizer(96), "DejaVu Sans", 12, {}, 65, 70);
        // The default options trim as the dialog does with its four boxes checked.
        dw::OptimizeFont(expected, {});
        // The whole cell is 19 pixels high at this size, so a smaller height proves that the
        // comparison is with a trimmed font.
        QVERIFY(expected.FontHeight() < 19);
        for (int code = 65; code <= 70; ++code) QCOMPARE(F->Char(code).Values(), expected.CharByCode(code)->Values());
    }

    // The dialog's bits per pixel: the face's anti-aliased levels, as the core draws them.
    void aDepthDrawsTheFacesLevels() {
        TfrmMain& frm = Start();
        ImportChoice c;
        c.bpp = 4;
        Import(DejaVu(), c);
        const dw::TGLCDFont* font = frm.CurrentFont();
        QCOMPARE(font->Depth, 4);
        dw::TGLCDFont expected;
        // The depth goes to the rasterizer here, and the result must match what the dialog's
        // choice of 4 produced.
        dw::ImportSystemFont(expected, *dwplatform::MakeFontRasterizer(96, 4), "DejaVu Sans", 12, {}, 65, 70);
        dw::OptimizeFont(expected, {});
        for (int code = 65; code <= 70; ++code) QCOMPARE(F->Char(code).Values(), expected.CharByCode(code)->Values());
    }

    // A style the chooser lists by name only (neither bold nor italic) draws with that face.
    void aStyleByNameDrawsThatFace() {
        TfrmMain& frm = Start();
        QFont light = DejaVu();
        light.setStyleName("ExtraLight");
        ImportChoice c;
        // Without trimming the cells stay whole, so the expected font needs no OptimizeFont
        // either.
        c.trim = false;
        Import(light, c);
        dw::TFontStyles style;
        style.StyleName = "ExtraLight";
        dw::TGLCDFont expected, book;
        dw::ImportSystemFont(expected, *dwplatform::MakeFontRasterizer(96), "DejaVu Sans", 12, style, 65, 70);
        dw::ImportSystemFont(book, *dwplatform::MakeFontRasterizer(96), "DejaVu Sans", 12, {}, 65, 70);
        // Shows that the light face really draws differently. If the style name fell back to the
        // regular face, the comparison below would pass without proving anything.
        QVERIFY(expected.CharByCode(65)->Values() != book.CharByCode(65)->Values());
        for (int code = 65; code <= 70; ++code) QCOMPARE(F->Char(code).Values(), expected.CharByCode(code)->Values());
        QVERIFY(frm.CurrentFont()->FontWidth() > 0);
    }

    void withoutTrimsTheCellIsWhole() {
        TfrmMain& frm = Start();
        ImportChoice c;
        c.trim = false;
        Import(DejaVu(), c);
        QCOMPARE(frm.CurrentFont()->FontHeight(), 19);
        // Codes 65 to 70, both ends included.
        QCOMPARE(frm.CurrentFont()->CharCount(), 6);
    }

    void eachCancelKeepsTheOldProject_data() {
        QTest::addColumn<int>("where"); // 0 the project question, 1 the font chooser, 2 the dialog
        QTest::newRow("save question") << 0;
        QTest::newRow("font chooser") << 1;
        QTest::newRow("import dialog") << 2;
    }
    void eachCancelKeepsTheOldProject() {
        QFETCH(int, where);
        TfrmMain& frm = Start();
        // Only a modified project brings up the save question, so the flag is set for the first
        // case alone.
        frm.Document().SetModified(where == 0);
        const dw::TGLCDFont* old = frm.CurrentFont();
        if (where == 0) F->Prompt.Answers.push_back(mrCancel);
        // An empty optional is a cancelled chooser. The font is queued even when the save question
        // is cancelled, so that the leftover can be counted.
        F->Prompt.Fonts.push_back(where == 1 ? std::nullopt : std::optional<QFont>(DejaVu()));
        ImportChoice c;
        c.ok = false;
        ScriptDialog(c);
        F->Trigger("actNewFontImport");
        // The same pointer, not merely an equal font: the project was never replaced.
        QCOMPARE(frm.CurrentFont(), old);
        // What is left in the queues shows how far the command got. Cancelling the question leaves
        // the font and the dialog, cancelling the chooser leaves only the dialog, and cancelling
        // the dialog leaves neither.
        QCOMPARE(F->Prompt.Fonts.size(), std::size_t(where == 0 ? 1 : 0));
        QCOMPARE(F->Prompt.Dialogs.size(), std::size_t(where == 2 ? 0 : 1));
        QCOMPARE(frm.Document().Modified(), where == 0);
        QVERIFY(!frm.Busy());
    }

    // A face that is not installed, or a range whose glyphs have no width (combining marks).
    void aFailedImportKeepsTheOldProject_data() {
        QTest::addColumn<QString>("face");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("error");
        QTest::newRow("not installed") << "No Such Face Anywhere" << 65 << 70 << "is not installed";
        // 0x300 and 0x320 are the 768 and 800 of the message. The cell has its 19 rows but no
        // column, so there is nothing to store.
        QTest::newRow("no width") << "DejaVu Sans" << 0x300 << 0x320
                                  << "The font draws codes 768 to 800 in a cell of 0 x 19 pixels; characters "
                                     "need at least one column and one row";
    }
    void aFailedImportKeepsTheOldProject() {
        QFETCH(QString, face);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, error);
        TfrmMain& frm = Start();
        const dw::TGLCDFont* old = frm.CurrentFont();
        QFont chosen(face);
        chosen.setPointSize(12);
        ImportChoice c;
        c.from = from;
        c.to = to;
        Import(chosen, c);
        QCOMPARE(frm.CurrentFont(), old);
        const QStringList errors = F->Prompt.TakeTexts("error");
        // Checked before the text is read: on a failure the test returns here and does not index
        // an empty list.
        QCOMPARE(errors.size(), 1);
        // Only a part has to match, since the first case gives just a fragment of its message.
        QVERIFY2(errors[0].contains(error), qPrintable(errors[0]));
        QVERIFY(!frm.Document().Modified());
        QVERIFY(!frm.Busy());
        QVERIFY(frm.progressStatus()->isHidden());
    }

    void anEndBelowTheStartGivesAProjectWithoutCharacters() {
        TfrmMain& frm = Start();
        ImportChoice c;
        c.from = 100;
        c.to = 90;
        Import(DejaVu(), c);
        // The ends are kept as given and not swapped, so the range 100 to 90 holds no code.
        QCOMPARE(frm.CurrentFont()->RangeFrom, 100);
        QCOMPARE(frm.CurrentFont()->RangeTo, 90);
        // Code 95 lies between the two numbers and still has no character.
        QVERIFY(frm.CurrentFont()->CharByCode(95) == nullptr);
        QVERIFY(F->Prompt.Texts().isEmpty());
        // With no character to edit the editor's view is hidden, the list has no rows and the
        // batch commands are disabled, yet no error is shown.
        QVERIFY(!F->View().isVisible());
        QCOMPARE(frm.ListRowCount(), 0);
        QVERIFY(!frm.Busy());
        QVERIFY(!F->Enabled("actBatchInvert"));
    }

    void theChooserProposesTheLastChoice() {
        TfrmMain& frm = Start();
        auto* chooser = frm.findChild<QObject*>("dlgFont");
        QVERIFY(chooser);
        // Before any import the chooser proposes a font of 8 points.
        QCOMPARE(chooser->property("font").value<QFont>().pointSize(), 8);
        QFont bold = DejaVu(10);
        bold.setBold(true);
        Import(bold);
        // The whole font is remembered, with its 10 points and bold style, not just the family.
        QCOMPARE(chooser->property("font").value<QFont>(), bold);
        QVERIFY(frm.CurrentFont()->FontWidth() > 0);
    }

    // The chooser also offers generic names, its first proposal among them; accepting one draws
    // the installed face the chooser shows for it, regular unless a style was chosen.
    void aProposedOrGenericFaceImportsAsTheFaceShown_data() {
        QTest::addColumn<QString>("family"); // empty: the chooser's first proposal
        QTest::addColumn<QString>("uiFace"); // the window's user-interface font
        QTest::newRow("first proposal") << QString() << QString();
        QTest::newRow("first proposal, interface face not installed") << QString() << "MS Sans Serif";
        QTest::newRow("generic name") << QString("Sans Serif") << QString();
    }
    void aProposedOrGenericFaceImportsAsTheFaceShown() {
        QFETCH(QString, family);
        QFETCH(QString, uiFace);
        const QFont appFont = QApplication::font();
        // The application's font is shared by all tests, so it is changed only while Start builds
        // the window and put back straight after.
        if (!uiFace.isEmpty()) QApplication::setFont(QFont(uiFace));
        TfrmMain& frm = Start();
        QApplication::setFont(appFont);
        QFont face = frm.findChild<QObject*>("dlgFont")->property("font").value<QFont>();
        if (!family.isEmpty()) face = QFont(family, 10);
        // QFontInfo tells which installed face Qt really uses for the request, while the QFont
        // keeps the name that was asked for.
        const QString shown = QFontInfo(face).family();
        // Makes sure the generic name was resolved to a real face; otherwise the names compared
        // below could agree on the generic one.
        QVERIFY(shown != "Sans Serif");
        F->Prompt.Fonts.push_back(face);
        QString proposedName;
        // Captures by reference, which works because the script runs inside Trigger, while these
        // locals still exist. It changes nothing in the dialog, so the import uses the proposed
        // name and range.
        F->Prompt.Dialogs.push_back([&](QDialog& dlg) {
            proposedName = dlg.findChild<QLineEdit*>("edtFontName")->text();
            dlg.accept();
        });
        F->Trigger("actNewFontImport");
        // Compared with an empty list, so that a failure prints the messages that did appear.
        QCOMPARE(F->Prompt.Texts(), QStringList{});
        QCOMPARE(proposedName, shown);
        QCOMPARE(frm.CurrentFont()->FontName, shown.toStdString());
        // The dialog's untouched range, 32 to 127, is 96 characters.
        QCOMPARE(frm.CurrentFont()->CharCount(), 96);
        // The system's chooser, opened on the proposal, selects the regular style.
        QFontDialog chooser(face);
        QCOMPARE(chooser.currentFont().style(), QFont::StyleNormal);
        QVERIFY(!chooser.currentFont().bold());
    }

    void dialogDefaultsAndCheckAll() {
        QStringList errors;
        // The dialog reports errors through this callback, so the test can collect them without a
        // message box or a main window.
        TfrmImportFont dlg([&](const QString& e) { errors << e; });
        dlg.show();
        QCOMPARE(dlg.windowTitle(), QString("Import font"));
        QCOMPARE(dlg.FontName(), QString("Untitled"));
        auto* from = dlg.findChild<QSpinBox*>("edtRangeFrom");
        auto* to = dlg.findChild<QSpinBox*>("edtRangeTo");
        QCOMPARE(from->value(), 32);
        QCOMPARE(to->value(), 127);
        QCOMPARE(from->minimum(), 0);
        QCOMPARE(to->maximum(), 65535);
        auto* all = dlg.findChild<QToolButton*>("SpTBXSpeedButton1");
        QCOMPARE(all->toolTip(), QString("Check/Uncheck All"));
        QList<QCheckBox*> boxes;
        for (const char* n : {"chkBlankRowsTop", "chkBlankRowsBottom", "chkBlankColsLeft", "chkBlankColsRight"})
            boxes << dlg.findChild<QCheckBox*>(n);
        for (auto* b : boxes) QVERIFY(b->isChecked());
        // Mixes the states, to show that the button sets all boxes alike and does not flip each
        // one.
        boxes[1]->setChecked(false);
        all->click(); // the top box turns off and the rest follow it
        for (auto* b : boxes) QVERIFY(!b->isChecked());
        all->click();
        for (auto* b : boxes) QVERIFY(b->isChecked());

        dlg.SetFontName("");
        // An empty name is reported and the dialog stays open, so the user can correct it.
        dlg.accept();
        QCOMPARE(errors, QStringList{"You must give a NAME to the new font"});
        QVERIFY(dlg.isVisible());
        // Spaces alone are accepted, as only an empty name is refused.
        dlg.SetFontName("   ");
        dlg.accept();
        QVERIFY(!dlg.isVisible());
        QCOMPARE(dlg.FontName(), QString("   ")); // taken as typed
    }
};

QTEST_MAIN(ImportCommandTest)
#include "import_command_test.moc"
