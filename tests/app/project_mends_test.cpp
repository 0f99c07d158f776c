// Opening, saving and replacing projects when something goes wrong: the open project is never
// lost, and a save that did not happen is never taken for one.

#include "app_fixture.h"

#include <QDir>
#include <QLabel>

// Drives the real main window through failed opens, refused saves, an empty character range and
// nested busy states, then checks what the user would still have. A test builds its own
// AppFixture, so nothing carries over from one to the next. File names and answers must be queued
// in f.Prompt before the action is triggered, because the action asks for them while it runs.
// Afterwards the test reads the recorded errors and questions, and compares the font, the caption
// and the modified flag with what they were.
class ProjectMendsTest : public QObject {
    Q_OBJECT

private:
    // QFile closes when the helper returns, so the bytes are on disk before the caller triggers an
    // open. QVERIFY leaves only this helper when it fails: the test is marked failed, but its next
    // lines still run.
    static void WriteFile(const QString& path, const QByteArray& bytes) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // A file that cannot be opened reads as empty, so compare the result with known content and
    // not with an empty array.
    static QByteArray ReadFile(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The label must exist under the window by this object name, since the result of findChild is
    // used directly.
    static QString Status(TfrmMain& frm, const char* label) {
        return frm.findChild<QLabel*>(QLatin1String(label))->text();
    }

    // A fresh project counting as saved, so no question comes before the next command.
    static void StartWithSavedProject(AppFixture& f) {
        f.Start();
        f.NewFont();
        f.Frm->Document().SetModified(false);
    }

private slots:
    // Qt Test pairs this table with the test of the same name without _data, and runs that test
    // once for a row. An empty message means that only the number of errors is checked, not the
    // wording.
    void openFailingEarlyKeepsTheOpenProject_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("bytes"); // empty: the file does not exist
        QTest::addColumn<QString>("message");
        QTest::newRow("missing") << "nope.lcd" << QByteArray() << "File %1 does not exists.";
        QTest::newRow("not xml") << "junk.lcd" << QByteArray("\x01\x02 garbage <<<") << "";
        QTest::newRow("no RANGE")
            << "norange.lcd" << QByteArray("<?xml version=\"1.0\"?>\r\n<FONT><CHARS/></FONT>\r\n") << "";
    }
    void openFailingEarlyKeepsTheOpenProject() {
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        AppFixture f;
        StartWithSavedProject(f);
        TfrmMain& frm = *f.Frm;
        const QString path = f.Path(file);
        if (!bytes.isEmpty()) WriteFile(path, bytes);
        // Kept only to compare addresses later: the same font object must still be open, not an
        // equal one loaded again.
        const dw::TGLCDFont* before = frm.CurrentFont();
        // A mark that exists only in the editor, not in the font. It shows below that a failed
        // open leaves the drawing alone too.
        f.Editor().SetCellValue(1, 1, dw::clBlack);

        f.Prompt.FileNames = {path};
        f.Trigger("actOpenFontProject");
        const QStringList errors = f.Prompt.TakeTexts("error");
        QCOMPARE(errors.size(), 1);
        if (!message.isEmpty()) QCOMPARE(errors.front(), message.arg(path));
        QCOMPARE(frm.CurrentFont(), before);
        // The bare title: the path that failed to open must not reach the caption.
        QCOMPARE(frm.Caption(), Title());
        // The default range runs from 32 to 127, which gives 127 - 32 + 1 = 96 rows.
        QCOMPARE(frm.grdFontViewer()->model()->rowCount(), 96);
        QCOMPARE(f.Editor().GetCellValue(1, 1), dw::clBlack);
        QVERIFY(frm.CharEditorView()->isVisible());
        // The error path has to release the busy state as well, or the project commands would stay
        // disabled.
        QVERIFY(!frm.Busy());
    }

    void openFailingWhileFillingGoesOnWithWhatWasRead() {
        AppFixture f;
        StartWithSavedProject(f);
        TfrmMain& frm = *f.Frm;
        const QString path = f.Path("short.lcd");
        // Two codes announced, one CHAR given.
        const QByteArray cut = "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\r\n<FONT>\r\n"
                               "<FONTNAME>Cut</FONTNAME>\r\n"
                               "<FONTSIZE WIDTH=\"2\" HEIGHT=\"1\" PROPORTIONAL=\"0\" FONTKIND=\"0\"/>\r\n"
                               "<RANGE FROM=\"65\" TO=\"66\"/>\r\n"
                               "<CHARS>\r\n<CHAR CODE=\"65\" PIXELS=\"0,16777215\"/>\r\n</CHARS>\r\n</FONT>\r\n";
        WriteFile(path, cut);
        f.Prompt.FileNames = {path};
        f.Trigger("actOpenFontProject");
        const QStringList errors = f.Prompt.TakeTexts("error");
        QCOMPARE(errors.size(), 1);
        // Code 65 was read and 66 was not, so the message names 66 as the first missing code.
        QVERIFY2(errors[0].contains(path) &&
                     errors[0].endsWith("opened in part: characters from code 66 on are missing."),
                 qPrintable(errors[0]));
        QCOMPARE(frm.CurrentFont()->FontName, std::string("Cut"));
        // RANGE decides the number of rows, not the CHAR elements found: 65 to 66 gives two rows
        // although one character was read.
        QCOMPARE(frm.grdFontViewer()->model()->rowCount(), 2);
        // PIXELS "0,16777215" fills the 2 x 1 character from the left: 0 is black at x = 0, and
        // 16777215, which is 0xFFFFFF, is white at x = 1.
        QCOMPARE(f.Editor().GetCellValue(0, 0), dw::clBlack);
        QCOMPARE(f.Editor().GetCellValue(1, 0), dw::clWhite);
        // The character never reached is blank, not lit.
        QCOMPARE(f.Char(66).Values(), (std::vector<dw::TColor>{dw::clWhite, dw::clWhite}));
        // The part is no copy of the file: modified, named as damaged, and a save asks for a
        // name instead of writing over the damaged file.
        QVERIFY(frm.Document().Modified());
        QVERIFY(frm.isWindowModified());
        QCOMPARE(frm.Caption(), Title() + " - (damaged) " + path);
        QCOMPARE(frm.ProjectFileName(), QString());
        const QString other = f.Path("mended.lcd");
        f.Prompt.FileNames = {other};
        f.Trigger("actQuickSave");
        // The queued name was used up, which proves that the quick save opened the file chooser.
        QVERIFY(f.Prompt.FileNames.empty());
        QCOMPARE(frm.ProjectFileName(), other);
        QVERIFY(!frm.Document().Modified());
        // The damaged file still holds the same bytes, so what could not be read remains there for
        // a repair by hand.
        QCOMPARE(ReadFile(path), cut);
    }

    void yesToSavingCountsOnlyWhenTheSaveHappened() {
        AppFixture f;
        f.Start();
        f.NewFont();
        const dw::TGLCDFont* first = f.Frm->CurrentFont();
        // Yes, then the file chooser is cancelled: the new project must not replace this one.
        f.Prompt.Answers = {mrYes};
        f.Prompt.FileNames = {""};
        // Queues the answers for a new-font dialog that must not appear. The entry stays queued
        // through both attempts and is counted below.
        f.ScriptNewFont({});
        f.Trigger("actNewFontProject");
        QCOMPARE(f.Frm->CurrentFont(), first);
        QCOMPARE(f.Prompt.Dialogs.size(), std::size_t(1)); // the new-font dialog never opened
        // Yes, and the write fails: the same.
        f.Prompt.Answers = {mrYes};
        // The parent folders do not exist, so a name is chosen but the file cannot be created.
        f.Prompt.FileNames = {f.Path("no/such/folder/font.lcd")};
        f.Trigger("actNewFontProject");
        QCOMPARE(f.Frm->CurrentFont(), first);
        QVERIFY(f.Frm->Document().Modified());
        QCOMPARE(f.Prompt.TakeTexts("error").size(), 1);
        // And leaving is refused the same way.
        f.Prompt.Answers = {mrYes};
        f.Prompt.FileNames = {""};
        // close() returns false when the window refuses the close event. Here a Yes without a
        // completed save has to count as a refusal.
        QVERIFY(!f.Frm->close());
    }

    void replacingTheProjectForgetsTheOldEdit() {
        AppFixture f;
        f.Start();
        f.NewFont();
        f.Press(0, 0);
        f.Release(0, 0);
        // Two answers for two questions, in the order checked below: first the edited character,
        // then the project, which is unsaved from the moment it is created.
        f.Prompt.Answers = {mrNo, mrNo};
        f.NewFont();
        QCOMPARE(f.Prompt.TakeTexts("ask"), (QStringList{kCharChanged, kProjectChanged}));
        QVERIFY(!f.Editor().Modified);
        QVERIFY(!f.Enabled("actUndo"));
        // Nothing left to ask about, so nothing of the old drawing can land in the new project.
        f.Frm->Document().SetModified(false);
        f.Select(40);
        QVERIFY(f.Prompt.Log.empty());
        // 8 x 8 = 64 white cells. The old project's mark was drawn on its first code, 32, so this
        // is where it would show up if it leaked into the new font.
        QVERIFY(f.Char(32).Values() == std::vector<dw::TColor>(64, dw::clWhite));
    }

    void failedWriteKeepsTheProjectModified() {
        AppFixture f;
        f.Start();
        f.NewFont();
        f.Prompt.FileNames = {f.Path("missing-folder/font.lcd")};
        f.Trigger("actSaveFontProject");
        const QStringList errors = f.Prompt.TakeTexts("error");
        QCOMPARE(errors.size(), 1);
        QVERIFY(errors.front().startsWith("Error saving font\r\n"));
        // Longer than the heading alone, so a reason follows the first line. Its wording is left
        // open because the test does not fix it.
        QVERIFY(errors.front().size() > QString("Error saving font\r\n").size());
        QVERIFY(f.Frm->Document().Modified());
        QCOMPARE(f.Frm->Caption(), Title());
        QVERIFY(!f.Frm->Busy());
    }

    void appendedExtensionAsksBeforeReplacing() {
        AppFixture f;
        f.Start();
        f.NewFont();
        const QString target = f.Path("keep.lcd");
        WriteFile(target, "old");
        // The chosen name "keep" does not exist, but "keep.lcd" does. The question therefore has
        // to be asked about the name after the extension is added.
        f.Prompt.FileNames = {f.Path("keep")};
        f.Prompt.Answers = {mrNo};
        f.Trigger("actSaveFontProject");
        QCOMPARE(f.Prompt.TakeTexts("ask"),
                 QStringList{QString("File %1 already exists.\r\nDo you want to replace it?").arg(target)});
        // After No the old content is intact, so the file must not be opened for writing before
        // the answer is known.
        QCOMPARE(ReadFile(target), QByteArray("old"));
        QVERIFY(f.Frm->Document().Modified());
        f.Prompt.FileNames = {f.Path("keep")};
        f.Prompt.Answers = {mrYes};
        f.Trigger("actSaveFontProject");
        QVERIFY(ReadFile(target).startsWith("<?xml"));
        QVERIFY(!f.Frm->Document().Modified());
    }

    void projectExtensionInAnyCaseIsKept() {
        AppFixture f;
        f.Start();
        f.NewFont();
        // The extension is compared without regard to case and the name is kept as typed, so this
        // does not become "Upper.LcD.lcd".
        f.Prompt.FileNames = {f.Path("Upper.LcD")};
        f.Trigger("actSaveFontProject");
        QVERIFY(QFile::exists(f.Path("Upper.LcD")));
        // A foreign extension is not replaced: ".lcd" is added after it, giving "notes.txt.lcd".
        f.Prompt.FileNames = {f.Path("notes.txt")};
        f.Trigger("actSaveFontProject");
        QVERIFY(QFile::exists(f.Path("notes.txt.lcd")));
        QVERIFY(f.Prompt.Texts("ask").isEmpty());
    }

    void projectWithoutCharacters() {
        AppFixture f;
        TfrmMain& frm = f.Start();
        // A character of the previous project was on show.
        f.NewFont();
        f.Press(0, 0, Qt::ControlModifier);
        f.Release(0, 0);
        f.Prompt.Answers = {mrNo, mrNo};
        dw::TNewFontParams p;
        // An end one below the start is how an empty range is written: 9 - 10 + 1 = 0 characters.
        p.RangeFrom = 10;
        p.RangeTo = 9;
        f.NewFont(p);
        f.Prompt.Log.clear();
        QVERIFY(frm.CurrentFont());
        QCOMPARE(frm.grdFontViewer()->model()->rowCount(), 0);
        // With no character to measure, both width and height are shown as -1.
        QCOMPARE(Status(frm, "lblStatusFontSize2"), QString("-1 x -1"));
        QCOMPARE(Status(frm, "lblStatusFontRange2"), QString("10 - 9"));
        QCOMPARE(Status(frm, "lblStatusFontCharsCount2"), QString("0"));
        QVERIFY(!frm.CharEditorView()->isVisible());
        // The preview does not go on showing the old project's character.
        QVERIFY(!frm.LiveGLCSViewer()->isVisible());
        for (const char* a : {"actSaveModifiedChar", "actInvertGrid", "actBatchInvert", "actOptimize",
                              "actExportKelvora", "actCopyCharToClip"})
            QVERIFY2(!f.Enabled(a), a);
        // Keys go to no character.
        f.Trigger("actSaveModifiedChar");
        f.Trigger("actInvertGrid");
        QVERIFY(f.Prompt.TakeTexts("error").isEmpty());
        // It saves and reopens as the same empty project.
        f.Prompt.FileNames = {f.Path("empty.lcd"), f.Path("empty.lcd")};
        f.Trigger("actSaveFontProject");
        f.Trigger("actOpenFontProject");
        QVERIFY(f.Prompt.TakeTexts("error").isEmpty());
        QCOMPARE(frm.grdFontViewer()->model()->rowCount(), 0);
        // The next project with characters shows editor and preview again.
        f.NewFont();
        QVERIFY(frm.CharEditorView()->isVisible());
        QVERIFY(frm.LiveGLCSViewer()->isVisible());
        QCOMPARE(frm.LiveGLCSViewer()->size(), QSize(37, 37));
    }

    void busyKeepsProjectCommandsAndClosingOut() {
        AppFixture f;
        StartWithSavedProject(f);
        TfrmMain& frm = *f.Frm;
        {
            // The scopes count, so the window is busy until both have ended. They are destroyed at
            // the closing brace, which is why the checks for the normal state come after it.
            TBusyScope busy(frm);
            TBusyScope nested(frm);
            for (const char* a : {"actNewFontProject", "actNewAlphaLCDProject", "actOpenFontProject",
                                  "actNewFontImport", "actSaveFontProject", "actApplicationExit",
                                  "actBatchInvert", "actOptimize", "actExportKelvora",
                                  "actSaveModifiedChar", "actPasteCharFromClip"})
                QVERIFY2(!f.Enabled(a), a);
            QVERIFY(f.Enabled("actAbout"));
            QVERIFY(f.Enabled("actHelpFile"));
            QVERIFY(!frm.grdFontViewer()->isEnabled());
            // Closing is refused outright while busy, without a question, as the empty log at the
            // end confirms.
            QVERIFY(!frm.close());
            QVERIFY(frm.isVisible());
        }
        QVERIFY(!frm.Busy());
        QVERIFY(f.Enabled("actOpenFontProject"));
        QVERIFY(frm.grdFontViewer()->isEnabled());
        QVERIFY(f.Prompt.Log.empty());
    }

    void busyMessagesNest() {
        AppFixture f;
        TfrmMain& frm = f.Start();
        QWidget* panel = frm.findChild<QWidget*>("pnlBusy");
        {
            TBusyMessage outer(frm, "Computing Optimizations.");
            {
                TBusyMessage inner(frm, "Removing columns from left.");
                // Two messages are open. The label shows the text of the inner one, the latest to
                // start.
                QCOMPARE(frm.BusyCount(), 2);
                QCOMPARE(frm.findChild<QLabel*>("lblBusyText")->text(), QString("Removing columns from left."));
            }
            // The inner message has ended but the outer one still counts, so the panel must stay.
            // Hiding it on any end would fail here.
            QVERIFY(panel->isVisible());
        }
        QCOMPARE(frm.BusyCount(), 0);
        QVERIFY(!panel->isVisible());
    }

    void allCodesOpenAtOnce() {
        AppFixture f;
        TfrmMain& frm = f.Start();
        dw::TNewFontParams p;
        p.RangeFrom = 0;
        // The largest 16-bit value. A loop over the codes needs a wider counter, since a 16-bit
        // one would wrap to 0 and never pass the end.
        p.RangeTo = 65535;
        f.NewFont(p);
        QCOMPARE(frm.grdFontViewer()->model()->rowCount(), 65536);
        QCOMPARE(Status(frm, "lblStatusFontCharsCount2"), QString("65536"));
        // The last row has to be selectable, editable and storable, not just counted, so the test
        // draws in its far corner and saves it.
        f.Select(65535);
        QCOMPARE(frm.CurrentFont()->CurrentCode, 65535);
        f.Press(7, 7);
        f.Release(7, 7);
        f.Trigger("actSaveModifiedChar");
        QCOMPARE(f.Char(65535).GetCellValue(7, 7), dw::clBlack);
    }
};

QTEST_MAIN(ProjectMendsTest)
#include "project_mends_test.moc"
