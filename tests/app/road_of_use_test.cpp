// The way a person uses the window, from the first start to the reopened project, with the
// answers to every question scripted.

#include "app_fixture.h"

#include "widgets/single_char_viewer.h"

#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QSettings>
#include <QToolButton>

// Plays whole sessions on the real main window: a first start, drawing, undo, switching
// characters, saving, reopening and quitting. Mouse strokes go through the fixture's Press, MoveTo
// and Release, and commands through Trigger or key clicks. A drawing lives in the editor and the
// preview until it is saved or a question is answered with Yes; only then does the font change,
// and many checks here compare the two. Answers and file names have to be queued before the step
// that asks for them, in the order of the questions.
class RoadOfUseTest : public QObject {
    Q_OBJECT

private:
    QString Status(TfrmMain& frm, const char* label) {
        return frm.findChild<QLabel*>(QLatin1String(label))->text();
    }

private slots:
    void firstStartUsesTheDefaults() {
        AppFixture f;
        // The defaults are only tested if there are no stored settings, so the ini file must not
        // exist before the window is created.
        QVERIFY(!QFile::exists(f.Ini()));
        TfrmMain& frm = f.Start();
        QCOMPARE(frm.Caption(), Title());
        QCOMPARE(frm.size(), FirstStartSize());
        const QRect desk = QGuiApplication::primaryScreen()->availableGeometry();
        // One pixel of tolerance, because the centre of a rectangle with an even width is rounded
        // to a whole pixel.
        QVERIFY(qAbs(frm.geometry().center().x() - desk.center().x()) <= 1);
        QCOMPARE(frm.cbPreviewColorScheme()->currentText(), QString("Blue"));
        QCOMPARE(frm.LiveGLCSViewer()->ActiveDotColor(), dw::TColor(0xFFFF00));
        QVERIFY(frm.findChild<QFrame*>("pnlQuickHelp")->isVisible());
        QCOMPARE(frm.edtGridSize()->value(), 15);
        QVERIFY(frm.Action("actShowGrid")->isChecked());
        // No project yet: the editor is hidden and its controls wait for one.
        QVERIFY(!frm.CharEditorView()->isVisible());
        QVERIFY(!frm.edtGridSize()->isEnabled());
        QVERIFY(!f.Enabled("actShowGrid"));
        QVERIFY(!f.Enabled("actSaveFontProject"));
        QVERIFY(!f.Enabled("actBatchInvert"));
        QVERIFY(f.Enabled("actAbout"));
        QCOMPARE(Status(frm, "lblStatusFontName2"), QString("No Font Loaded"));
        QCOMPARE(Status(frm, "lblStatusFontSize2"), QString("?? x ??"));
        QCOMPARE(Status(frm, "lblStatusFontRange2"), QString("??"));
        QCOMPARE(Status(frm, "lblStatusFontCharsCount2"), QString("0"));
        // The Tools panel's shifts and snaps repeat while held; the roll-over toggle does not.
        for (const char* b : {"btnScrollLeft", "btnScrollUp", "btnSnapTop", "btnSnapRight"})
            QVERIFY2(frm.findChild<QToolButton*>(b)->autoRepeat(), b);
        // A toggle that repeated while held would flip back and forth and end in an arbitrary
        // state.
        QVERIFY(!frm.findChild<QToolButton*>("btnRollOver")->autoRepeat());
        QVERIFY(frm.findChild<QToolButton*>("btnRollOver")->isChecked());
    }

    void newFontWithTheDefaults() {
        AppFixture f;
        TfrmMain& frm = f.Start();
        f.NewFont();
        const dw::TGLCDFont* font = frm.CurrentFont();
        QVERIFY(font);
        QCOMPARE(font->FontName, std::string("Untitled"));
        QCOMPARE(font->RangeFrom, 32);
        QCOMPARE(font->RangeTo, 127);
        QCOMPARE(font->FontKind, std::uint8_t(0));
        // A project that was never saved counts as modified from the start. Tests that want no
        // project question, or want to see the flag being set, clear it first.
        QVERIFY(frm.Document().Modified());
        QVERIFY(frm.Document().GraphicFont());
        QCOMPARE(frm.Caption(), Title());
        QCOMPARE(Status(frm, "lblStatusFontName2"), QString("Untitled"));
        QCOMPARE(Status(frm, "lblStatusFontSize2"), QString("8 x 8"));
        QCOMPARE(Status(frm, "lblStatusFontRange2"), QString("32 - 127"));
        QCOMPARE(Status(frm, "lblStatusFontCharsCount2"), QString("96"));
        // The list shows the range with the first code selected and loaded into the editor.
        dw::TCharListView* list = frm.grdFontViewer();
        QCOMPARE(list->model()->rowCount(), 96);
        // Five pixels per dot plus 8: 8 x 5 + 8 = 48, the same for the row height and the
        // thumbnail column of an 8 x 8 font.
        QCOMPARE(list->verticalHeader()->defaultSectionSize(), 48);
        QCOMPARE(list->columnWidth(2), 48);
        QCOMPARE(list->CurrentCode(), 32);
        QVERIFY(frm.CharEditorView()->isVisible());
        QCOMPARE(f.Editor().HorizCellCount(), 8);
        // It starts fitted: the largest cells that show the whole character in the editor's area.
        const int fitted = f.View().CellWidth();
        QCOMPARE(frm.edtGridSize()->value(), fitted);
        // The fit depends on the window, so only its limits are checked: above the starting 15 and
        // no more than 64.
        QVERIFY(fitted > 15 && fitted <= 64);
        QVERIFY(frm.edtGridSize()->isEnabled());
        // The preview: 8 x 8 dots of 3 with padding 1 and a frame of 2, centred, 40 from the top.
        dw::TSingleCharViewer* preview = frm.LiveGLCSViewer();
        // For 8 dots: 8 x 3 = 24, nine gaps of 1 around them make 33, and a frame of 2 on both
        // sides makes 37.
        QCOMPARE(preview->size(), QSize(37, 37));
        QCOMPARE(preview->y(), 40);
        QCOMPARE(preview->x(), (preview->parentWidget()->width() - 37) / 2);
        QVERIFY(!f.Enabled("actUndo"));
        QVERIFY(!f.Enabled("actPasteCharFromClip"));
        // The editor's toolbar: Grid Size resizes the cells, Show Grid hides the lines.
        frm.edtGridSize()->stepDown();
        QCOMPARE(f.View().CellWidth(), fitted - 1);
        // The view is exactly as wide as its eight columns, so one step down takes 8 pixels off.
        QCOMPARE(f.View().width(), 8 * (fitted - 1));
        frm.Action("actShowGrid")->trigger();
        QVERIFY(!f.View().GridVisible());
        // Quick Help hides its panel, and the Tools menu's item follows.
        frm.Action("tbiQuickHelp")->trigger();
        QVERIFY(!frm.findChild<QFrame*>("pnlQuickHelp")->isVisible());
        // The toolbar item and the menu item are separate actions, so the checked state has to be
        // carried from one to the other.
        QVERIFY(!frm.Action("mnuToolsQuickHelp")->isChecked());
    }

    void strokeWithCtrlAndShiftIsOneUndoStep() {
        AppFixture f;
        f.Start();
        f.NewFont();
        // Ctrl+left on (2, 5) sets column 2; the drag goes on to (4, 1) with Shift: every cell
        // it passes on the way there sets its row, rows 4 up to 1.
        f.Press(2, 5, Qt::ControlModifier);
        // The drag jumps from row 5 to row 1 in one move, so the cells between have to be filled
        // in. Row 5 keeps only its column dot because Shift was not yet held there.
        f.MoveTo(4, 1, Qt::ShiftModifier);
        f.Release(4, 1);
        QCOMPARE(f.EditorPicture(), QString("..x.....\n"
                                            "xxxxxxxx\n"
                                            "xxxxxxxx\n"
                                            "xxxxxxxx\n"
                                            "xxxxxxxx\n"
                                            "..x.....\n"
                                            "..x.....\n"
                                            "..x.....\n"));
        QVERIFY(f.Editor().Modified);
        QVERIFY(f.Enabled("actUndo"));
        // The right button clears, and only the preview follows: the font is untouched.
        f.Press(2, 3, {}, Qt::RightButton);
        f.Release(2, 3, Qt::RightButton);
        // Without Ctrl or Shift the click changes one cell only, here one that the Shift drag had
        // set.
        QCOMPARE(f.Editor().GetCellBit(2, 3), 0);
        QCOMPARE(f.Frm->LiveGLCSViewer()->Character().GetCellValue(2, 3), dw::clWhite);
        QCOMPARE(f.Char(32).GetCellValue(2, 5), dw::clWhite);
        // The first undo takes back the right click alone, as it was a stroke of its own.
        f.Trigger("actUndo");
        QCOMPARE(f.Editor().GetCellBit(2, 3), 1);
        // The second undo removes the column and the four rows together: everything from press to
        // release is one step, even though the modifier changed on the way.
        f.Trigger("actUndo");
        QVERIFY(f.Editor().IsEmpty());
        QVERIFY(!f.Enabled("actUndo"));
        // Back at what the font holds: nothing is unsaved any more, until a redo.
        QVERIFY(!f.Editor().Modified);
        f.Trigger("actRedo");
        QVERIFY(f.Editor().Modified);
        QCOMPARE(f.Editor().GetCellBit(2, 5), 1);
    }

    void middleButtonMarksModifiedOnly() {
        AppFixture f;
        f.Start();
        f.NewFont();
        // The middle button changes no cell, yet the editor counts as modified afterwards, so
        // leaving the character will ask.
        f.Press(1, 1, {}, Qt::MiddleButton);
        f.Release(1, 1, Qt::MiddleButton);
        QVERIFY(f.Editor().IsEmpty());
        QVERIFY(f.Editor().Modified);
        QCOMPARE(f.Frm->Document().History().Count(), 1);
    }

    void selectingAnotherRowAsksAboutTheEdit() {
        AppFixture f;
        TfrmMain& frm = f.Start();
        f.NewFont();
        frm.Document().SetModified(false);
        // Yes: the drawing goes into the character that was being edited, and its thumbnail
        // shows it.
        dw::TCharListView* list = frm.grdFontViewer();
        // Row 0 is code 32 and column 2 holds the thumbnail. The area is worked out once, so that
        // the pictures taken before and after cover the same pixels.
        const QRect thumb = list->visualRect(list->model()->index(0, 2));
        const QImage before = list->viewport()->grab(thumb).toImage();
        f.Press(0, 0, Qt::ControlModifier);
        f.Release(0, 0);
        QCOMPARE(list->viewport()->grab(thumb).toImage(), before); // the font is not touched yet
        f.Prompt.Answers = {mrYes};
        f.Select(65);
        QCOMPARE(f.Prompt.TakeTexts("ask"), QStringList{kCharChanged});
        QCOMPARE(f.Char(32).GetCellValue(0, 0), dw::clBlack);
        QVERIFY(list->viewport()->grab(thumb).toImage() != before);
        // The flag was cleared above, so it can only be set again by storing the character in the
        // font.
        QVERIFY(frm.Document().Modified());
        QCOMPARE(frm.CurrentFont()->CurrentCode, 65);
        QVERIFY(f.Editor().IsEmpty());
        QVERIFY(!f.Editor().Modified);
        QVERIFY(!f.Enabled("actUndo"));
        // No: the drawing is dropped.
        f.Press(1, 1);
        f.Release(1, 1);
        f.Prompt.Answers = {mrNo};
        f.Select(66);
        QCOMPARE(f.Prompt.TakeTexts("ask"), QStringList{kCharChanged});
        // Code 65 was the character being edited. All its 64 cells are still white, so the dot at
        // (1, 1) never reached the font.
        QVERIFY(f.Char(65).Values() == std::vector<dw::TColor>(64, dw::clWhite));
        QVERIFY(!f.Editor().Modified);
        // Back on 32, the editor shows what was stored.
        f.Select(32);
        // Moving between rows is silent when the editor holds nothing unsaved.
        QVERIFY(f.Prompt.Log.empty());
        QCOMPARE(f.Editor().GetCellValue(0, 0), dw::clBlack);
    }

    void saveCharStoresTheEditor() {
        AppFixture f;
        TfrmMain& frm = f.Start();
        f.NewFont();
        frm.Document().SetModified(false);
        f.Press(3, 4);
        f.Release(3, 4);
        f.Trigger("actSaveModifiedChar");
        QCOMPARE(f.Char(32).GetCellValue(3, 4), dw::clBlack);
        QVERIFY(!f.Editor().Modified);
        // Saving a character moves the unsaved state from the editor to the project; nothing is
        // written to disk yet.
        QVERIFY(frm.Document().Modified());
        QVERIFY(f.Enabled("actUndo")); // the history stays
        f.Select(33);
        QVERIFY(f.Prompt.Log.empty()); // nothing unsaved, nothing asked
    }

    void undoAfterPasteRestoresTheSize() {
        AppFixture f;
        TfrmMain& frm = f.Start();
        f.NewFont(); // 8 x 8
        f.Press(0, 0);
        f.Release(0, 0);
        f.Trigger("actCopyCharToClip");
        QVERIFY(f.Enabled("actPasteCharFromClip"));
        // A new HD44780 project (5 x 8) may still take the copied character.
        f.Prompt.Answers = {mrNo, mrNo};
        f.ScriptNewFont(dw::HD44780FontParams());
        // The copied character must survive the change of project. Opening a project from a file
        // is different and empties the clipboard, as saveFontThenReopen checks.
        f.Trigger("actNewAlphaLCDProject");
        QCOMPARE(f.Prompt.TakeTexts("ask"), (QStringList{kCharChanged, kProjectChanged}));
        QCOMPARE(f.Editor().HorizCellCount(), 5);
        QVERIFY(!f.Editor().Modified);
        f.Trigger("actPasteCharFromClip");
        // The paste brings its own size: the editor grows from 5 to 8 columns instead of cutting
        // the character down.
        QCOMPARE(f.Editor().HorizCellCount(), 8);
        QCOMPARE(f.Editor().GetCellValue(0, 0), dw::clBlack);
        QVERIFY(f.Editor().Modified);
        QCOMPARE(frm.LiveGLCSViewer()->width(), 37);
        f.Trigger("actUndo");
        // An undo state therefore has to hold the size as well as the cells, or the pasted width
        // would remain.
        QCOMPARE(f.Editor().HorizCellCount(), 5);
        QVERIFY(f.Editor().IsEmpty());
        QVERIFY(!f.Editor().Modified); // the character as the font holds it
        // 5 dots wide: 5 x 3 + 6 gaps + 4 for the frame = 25. The height of 8 dots gives 37 as
        // before.
        QCOMPARE(frm.LiveGLCSViewer()->size(), QSize(25, 37));
    }

    void clearAllPixelsCancelledChangesNothing() {
        AppFixture f;
        f.Start();
        f.NewFont();
        f.Press(1, 1);
        f.Release(1, 1);
        // Taken after the dot is drawn, so that Cancel can be shown to add no state and OK to add
        // exactly one.
        const int states = f.Frm->Document().History().Count();
        f.Prompt.Answers = {mrCancel};
        f.Trigger("actClearAllPixels");
        QCOMPARE(f.Prompt.TakeTexts("ask"), QStringList{"Clear all char's pixels?"});
        QCOMPARE(f.Editor().GetCellBit(1, 1), 1);
        QCOMPARE(f.Frm->Document().History().Count(), states);
        f.Prompt.Answers = {mrOk};
        f.Trigger("actClearAllPixels");
        QVERIFY(f.Editor().IsEmpty());
        QCOMPARE(f.Frm->Document().History().Count(), states + 1);
        QVERIFY(!f.Frm->Busy());
    }

    void remeasuringTheListKeepsTheEdit() {
        AppFixture f;
        TfrmMain& frm = f.Start();
        f.NewFont();
        f.Select(40);
        f.Press(1, 1);
        f.Release(1, 1);
        // What a batch insertion of a column does to the font, then the list follows.
        for (int code = 32; code <= 127; ++code) f.Char(code).SetWidth(9);
        frm.RemeasureCharList();
        // Five pixels per dot plus 8, now for 9 columns: 53.
        QCOMPARE(frm.grdFontViewer()->columnWidth(2), 9 * 5 + 8);
        QCOMPARE(frm.grdFontViewer()->CurrentCode(), 40);
        // A change of row with an unsaved edit would ask, so an empty log shows that remeasuring
        // did not go through a new selection.
        QVERIFY(f.Prompt.Log.empty());
        QVERIFY(f.Editor().Modified);
        QVERIFY(f.Enabled("actUndo"));
        QCOMPARE(f.Editor().GetCellBit(1, 1), 1);
    }

    void shortcutsReachTheCommands() {
        AppFixture f;
        TfrmMain& frm = f.Start();
        f.NewFont();
        QTest::keyClick(&frm, Qt::Key_I, Qt::ControlModifier); // Invert
        // The character was blank, so inverting it turns the corner cell black.
        QCOMPARE(f.Editor().GetCellValue(0, 0), dw::clBlack);
        QTest::keyClick(&frm, Qt::Key_Z, Qt::ControlModifier); // Undo
        QVERIFY(f.Editor().IsEmpty());
        f.Press(1, 0);
        f.Release(1, 0);
        // Ctrl+S stores the character in the font. It does not save the project file.
        QTest::keyClick(&frm, Qt::Key_S, Qt::ControlModifier); // Save Char
        QCOMPARE(f.Char(32).GetCellValue(1, 0), dw::clBlack);
        QVERIFY(!f.Editor().Modified);
        QTest::keyClick(&frm, Qt::Key_H, Qt::ControlModifier); // Horizontal Mirror
        // Mirroring 8 columns moves x to 7 - x, so the dot goes from 1 to 6.
        QCOMPARE(f.Editor().GetCellValue(6, 0), dw::clBlack);
    }

    void rollOverDecidesWhatShiftLeftKeeps() {
        AppFixture f;
        f.Start();
        f.NewFont();
        f.Press(0, 0, Qt::ControlModifier);
        f.Release(0, 0);
        f.Trigger("actScrollLeft");
        // Column 0 was filled. With roll-over on, as it is at the start, it leaves on the left and
        // comes back as column 7.
        QCOMPARE(f.Editor().GetCellBit(7, 3), 1); // rolled over to the right
        f.Trigger("actRollOver");
        QVERIFY(!f.Frm->RollOver());
        f.Trigger("actScrollRight");
        // With roll-over off, column 7 moves to 8, which is outside the character, and a blank
        // column comes in on the left.
        QVERIFY(f.Editor().IsEmpty()); // pushed out, gone
    }

    void saveFontThenReopen() {
        AppFixture f;
        TfrmMain& frm = f.Start();
        f.NewFont();
        f.Press(2, 2);
        f.Release(2, 2);
        // The dot has to be in the font before the project is saved, since the file is written
        // from the font and not from the editor.
        f.Trigger("actSaveModifiedChar");
        // A name without extension gets ".lcd".
        f.Prompt.FileNames = {f.Path("small")};
        f.Trigger("actSaveFontProject");
        const QString file = f.Path("small.lcd");
        QVERIFY(QFile::exists(file));
        QCOMPARE(frm.Caption(), Title() + " - " + file);
        QVERIFY(!frm.Document().Modified());
        QCOMPARE(f.Prompt.Filters.value(0), QString("GLCD Font files (*.lcd)"));

        // Reopen into a fresh project state: nothing to paste, no history, first code selected.
        f.Trigger("actCopyCharToClip");
        // The copy just made gives the paste check below its meaning: there was something to paste
        // until the open cleared it.
        f.Prompt.FileNames = {file};
        f.Trigger("actOpenFontProject");
        QVERIFY(f.Prompt.Log.empty()); // nothing was unsaved
        QCOMPARE(frm.Caption(), Title() + " - " + file);
        QVERIFY(!frm.Document().Modified());
        QVERIFY(frm.Document().GraphicFont());
        QVERIFY(!f.Enabled("actPasteCharFromClip"));
        QVERIFY(!f.Enabled("actUndo"));
        QCOMPARE(frm.CurrentFont()->RangeTo, 127);
        // The dot has gone through the file and back. The next check makes sure that the editor
        // was loaded from the reopened font too.
        QCOMPARE(f.Char(32).GetCellValue(2, 2), dw::clBlack);
        QCOMPARE(f.Editor().GetCellValue(2, 2), dw::clBlack);
        QCOMPARE(frm.grdFontViewer()->CurrentCode(), 32);
    }

    void closingWithCancelKeepsRunningAndWritesNoSettings() {
        AppFixture f;
        TfrmMain& frm = f.Start();
        f.NewFont();
        f.Prompt.Answers = {mrCancel};
        QVERIFY(!frm.close());
        QCOMPARE(f.Prompt.TakeTexts("ask"), QStringList{kProjectChanged});
        QVERIFY(frm.isVisible());
        // Settings must not be written on a mere attempt to close, because the window runs on
        // after Cancel.
        QVERIFY(!QFile::exists(f.Ini()));
        // No: the window closes and the settings are written when it goes.
        f.Prompt.Answers = {mrNo};
        QVERIFY(frm.close());
        // The window has to be destroyed before the ini file is read, because its settings are
        // only sure to be written by then.
        f.Frm.reset();
        QSettings ini(f.Ini(), QSettings::IniFormat);
        // Still 15, although the new font was shown with larger fitted cells: the fit is not
        // stored as the user's choice.
        QCOMPARE(ini.value("ToolBarItems/EditorGrid_Size").toInt(), 15);
        QCOMPARE(ini.value("ToolBarItems/EditorGrid_Visible").toString(), QString("1"));
        QCOMPARE(ini.value("ToolBarItems/QuickHelpPnl_Visible").toString(), QString("1"));
        QCOMPARE(ini.value("ToolBarItems/MainWinPos_Width").toInt(), FirstStartSize().width());
    }

    void closingAfterAnEditedCharAsksTwice() {
        AppFixture f;
        TfrmMain& frm = f.Start();
        f.NewFont();
        frm.Document().SetModified(false);
        f.Press(0, 0);
        f.Release(0, 0);
        // Yes stores the character, and that alone makes the clean project modified. This is why a
        // second question follows, here answered with No.
        f.Prompt.Answers = {mrYes, mrNo};
        QVERIFY(frm.close());
        QCOMPARE(f.Prompt.TakeTexts("ask"), (QStringList{kCharChanged, kProjectChanged}));
    }

    void hd44780ProjectShowsAnEmptyCharColumn() {
        AppFixture f;
        TfrmMain& frm = f.Start();
        f.ScriptNewFont(dw::HD44780FontParams());
        f.Trigger("actNewAlphaLCDProject");
        QCOMPARE(frm.CurrentFont()->FontKind, std::uint8_t(1));
        QVERIFY(!frm.Document().GraphicFont());
        // The kind of font decides which exports are offered: this one is refused for a character
        // LCD project, while the next one stays available.
        QVERIFY(!f.Enabled("actExportMicrochip"));
        QVERIFY(f.Enabled("actExportKelvora"));
        QAbstractItemModel* model = frm.grdFontViewer()->model();
        // The HD44780 has room for eight characters of its own at 5 x 8, with codes 0 to 7.
        QCOMPARE(model->rowCount(), 8);
        for (int row = 0; row < 8; ++row)
            QVERIFY(model->index(row, 0).data(Qt::DisplayRole).toString().isEmpty());
        // Column 1 holds the code, padded with a space to two places, so row 1 reads " 1".
        QCOMPARE(model->index(1, 1).data(Qt::DisplayRole).toString(), QString(" 1"));
        QCOMPARE(f.Editor().HorizCellCount(), 5);
    }

    void quitAsksAndEnds() {
        AppFixture f;
        TfrmMain& frm = f.Start();
        f.NewFont();
        f.Prompt.Answers = {mrCancel};
        f.Trigger("actApplicationExit");
        QVERIFY(frm.isVisible());
        f.Prompt.Answers = {mrNo};
        f.Trigger("actApplicationExit");
        // The fixture still owns the window after it closes, so it can be asked whether it is
        // visible.
        QVERIFY(!frm.isVisible());
        // Both questions are read together at the end: one from the cancelled attempt, one from
        // the attempt that closed the window.
        QCOMPARE(f.Prompt.Texts("ask"), (QStringList{kProjectChanged, kProjectChanged}));
    }
};

// Supplies main() and runs the private slots in the order they are declared.
QTEST_MAIN(RoadOfUseTest)
#include "road_of_use_test.moc"
