// The commands an editor user expects beyond the original set (redo, go to code, quick save,
// recent files, dropped projects), the Cancel answer at the unsaved-edit question, and the
// guards that keep a project's characters of one size.

#include "app_fixture.h"

#include "app/project_commands.h"
#include "app/qt_prompter.h"
#include "app/recent_files.h"
#include "app/start_up.h"
#include "dialogs/file_system_names.h"
#include "model/project_file.h"

#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

#include <filesystem>
#include <fstream>

namespace {

// A file that cannot be opened reads as empty.
QByteArray Bytes(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// QVERIFY returns from the function it stands in, so this has to be void; on a failure the calling
// test is marked failed but runs on.
void Write(const QString& file, const QByteArray& bytes) {
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// A small saved project to open.
QString SavedProject(AppFixture& f, const QString& name) {
    // The font covers codes 65 to 70, unlike the default 32 to 127, so a test can tell from the
    // range or the name which project is open. The file name must be scripted before the trigger,
    // because the chooser is answered inside it.
    f.NewFont({"Small", 5, 7, 65, 70});
    f.Prompt.FileNames = {f.Path(name)};
    f.Trigger("actSaveFontProject");
    return f.Path(name);
}

// Press and release on one cell make one drawing action and so one undo state: two calls need two
// undos.
void Stroke(AppFixture& f, int col, int row) {
    f.Press(col, row);
    f.Release(col, row);
}

// Rebuilt at each call, so the entries show which files exist at this moment. Actions fetched from
// an earlier call should not be relied on after another one.
QMenu* RecentMenu(TfrmMain& frm) {
    frm.RebuildRecentMenu();
    return frm.findChild<QMenu*>("mnuFileRecent");
}

// The menu also holds commands such as clearing the list; the object name's prefix keeps those
// out. With enabledOnly, the greyed entries of files that are gone are left out too.
QStringList RecentEntries(TfrmMain& frm, bool enabledOnly = false) {
    QStringList out;
    for (QAction* a : RecentMenu(frm)->actions())
        if (a->objectName().startsWith("mnuRecentFile") && (!enabledOnly || a->isEnabled()))
            out << a->data().toString();
    return out;
}

} // namespace

// Each slot is one test, and a slot ending in _data supplies the rows for the slot of the same
// name. Tests that need the main window build their own AppFixture, so settings, recent files and
// scripted answers don't leak from one to the next. The usual order is to script the answers,
// trigger the action, then read the prompter's log: dialogs are answered while the action runs, so
// an answer set afterwards comes too late.
class EditorCommandsTest : public QObject {
    Q_OBJECT

private slots:
    // Both redo shortcuts are pressed as keys on the window, while most other steps trigger the
    // action directly, so the key bindings are tested as well as the command.
    void redoTakesBackAnUndoAndANewEditDropsIt() {
        AppFixture f;
        TfrmMain& frm = f.Start();
        f.NewFont();
        QCOMPARE(frm.Action("actRedo")->shortcuts(),
                 (QList<QKeySequence>{QKeySequence("Ctrl+Y"), QKeySequence("Ctrl+Shift+Z")}));
        QVERIFY(!f.Enabled("actRedo"));
        Stroke(f, 1, 1);
        Stroke(f, 2, 2);
        f.Trigger("actUndo");
        QCOMPARE(f.Editor().GetCellBit(2, 2), 0);
        QVERIFY(f.Enabled("actRedo"));
        QTest::keyClick(&frm, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(f.Editor().GetCellBit(2, 2), 1);
        QVERIFY(!f.Enabled("actRedo"));
        QTest::keyClick(&frm, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(&frm, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(f.Editor().GetCellBit(2, 2), 1);
        // After undos, a new edit (here an effect) leaves nothing to redo.
        f.Trigger("actUndo");
        f.Trigger("actUndo");
        // Both strokes are undone, so the grid is blank here and two states wait for redo.
        QCOMPARE(frm.Document().History().RedoCount(), 2);
        f.Trigger("actInvertGrid");
        QVERIFY(!f.Enabled("actRedo"));
        const QString inverted = f.EditorPicture();
        // Triggered although it is disabled: the picture must stay as it was.
        f.Trigger("actRedo");
        QCOMPARE(f.EditorPicture(), inverted);
        // The inversion began from the blank grid, so a single undo has to bring back an empty
        // one.
        f.Trigger("actUndo");
        QVERIFY(f.Editor().IsEmpty());
    }

    // Modified has to follow a comparison with the stored character rather than the mere fact that
    // an undo took place: the first undo here clears the flag and the last one sets it.
    void undoingToTheSavedStateAsksNothing() {
        AppFixture f;
        f.Start();
        f.NewFont();
        Stroke(f, 1, 1);
        f.Trigger("actSaveModifiedChar");
        Stroke(f, 3, 3);
        QVERIFY(f.Editor().Modified);
        f.Trigger("actUndo");
        QVERIFY(!f.Editor().Modified);
        // Leaving the row would raise the save question if the editor still counted as changed.
        f.Select(40);
        QVERIFY(f.Prompt.Texts("ask").isEmpty());
        // One step further back than the stored state differs from the font again.
        f.Select(32);
        Stroke(f, 4, 4);
        f.Trigger("actSaveModifiedChar");
        // The font now holds the pixels (1, 1) and (4, 4), while the undo leaves only (1, 1) in
        // the editor, so the two differ again.
        f.Trigger("actUndo");
        QVERIFY(f.Editor().Modified);
    }

    // The expected codes lie within the default range of 32 to 127, with 32 and 127 themselves
    // among them.
    void goToCodeReadsEveryNotation_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("code");
        QTest::newRow("decimal") << "65" << 65;
        QTest::newRow("blanks around") << " 66 " << 66;
        QTest::newRow("dollar hex") << "$4a" << 0x4A;
        QTest::newRow("0x hex") << "0X7F" << 127;
        QTest::newRow("character") << "q" << int('q');
        // Blanks around a number are ignored, but a lone blank is itself the character asked for,
        // so the text must not be trimmed to nothing first.
        QTest::newRow("blank character") << " " << 32;
        // A bare 5 would be read as decimal code 5; the quotes make it the character, code 53.
        QTest::newRow("quoted digit") << "'5'" << int('5');
    }
    void goToCodeReadsEveryNotation() {
        QFETCH(QString, text);
        QFETCH(int, code);
        AppFixture f;
        TfrmMain& frm = f.Start();
        f.NewFont();
        f.Prompt.TextAnswers = {text};
        QTest::keyClick(&frm, Qt::Key_G, Qt::ControlModifier);
        // The list's row and the font's current code are held separately and must move together.
        QCOMPARE(frm.grdFontViewer()->CurrentCode(), code);
        QCOMPARE(frm.CurrentFont()->CurrentCode, code);
        QCOMPARE(f.Prompt.Texts("error"), QStringList());
    }

    // Two kinds of refusal are told apart: text that can't be read as a code at all, and a
    // readable code that the font doesn't have.
    void goToCodeRefusesWhatIsNoCodeOfTheFont_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        const QString notACode = "\"%1\" is not a code. Type a decimal number (65), a hexadecimal one ($41 or "
                                 "0x41) or one character (A).";
        QTest::newRow("word") << "abc" << notACode.arg("abc");
        QTest::newRow("empty") << "" << notACode.arg("");
        QTest::newRow("bare prefix") << "0x" << notACode.arg("0x");
        QTest::newRow("bad hex") << "$4G" << notACode.arg("$4G");
        // Two characters long, so it is not taken as the single character "-" either.
        QTest::newRow("negative") << "-5" << notACode.arg("-5");
        QTest::newRow("above range") << "200" << "Code 200 is outside the font's range 32 - 127.";
        // 0x1F is 31, one below the first code.
        QTest::newRow("below range") << "0x1F" << "Code 31 is outside the font's range 32 - 127.";
        // The number doesn't fit a 32-bit int, so the message names the limit 65535 instead of the
        // value typed.
        QTest::newRow("beyond every code") << "99999999999999"
                                           << "Code above 65535 is outside the font's range 32 - 127.";
        QTest::newRow("character outside") << QString::fromUtf8("\u20ac")
                                           << "Code 8364 is outside the font's range 32 - 127.";
    }
    void goToCodeRefusesWhatIsNoCodeOfTheFont() {
        QFETCH(QString, text);
        QFETCH(QString, message);
        AppFixture f;
        TfrmMain& frm = f.Start();
        f.NewFont();
        f.Select(40);
        // Leaves an unsaved edit on code 40. A refused code must be turned down before the row
        // change starts, or the save question would appear.
        Stroke(f, 1, 1);
        f.Prompt.TextAnswers = {text};
        f.Trigger("actGoToCode");
        QCOMPARE(f.Prompt.TakeTexts("error"), QStringList{message});
        QCOMPARE(frm.grdFontViewer()->CurrentCode(), 40);
        QVERIFY(f.Editor().Modified);
        QVERIFY(f.Prompt.Texts("ask").isEmpty());
    }

    void goToCodeCancelledChangesNothing() {
        AppFixture f;
        TfrmMain& frm = f.Start();
        f.NewFont();
        f.Trigger("actGoToCode"); // no answer scripted: the box is cancelled
        QCOMPARE(f.Prompt.TakeTexts("text").size(), 1);
        // Taking the texts also removes them from the log, so an empty log means that nothing but
        // the input box was shown.
        QVERIFY(f.Prompt.Log.empty());
        QCOMPARE(frm.grdFontViewer()->CurrentCode(), 32);
    }

    // Covers the three ways to the same writer: quick save without a file, quick save with one,
    // and Save As.
    void quickSaveWritesWhatSaveFontWrites() {
        AppFixture f;
        TfrmMain& frm = f.Start();
        f.NewFont();
        // No file yet: the Save Font chooser; cancelled, nothing is written.
        f.Trigger("actQuickSave");
        // Each chooser adds its filter to this list, so the list's length tells how many choosers
        // have been shown.
        QCOMPARE(f.Prompt.Filters, QStringList{kProjectFilter});
        QVERIFY(frm.Document().Modified());
        f.Prompt.FileNames = {f.Path("first")};
        f.Trigger("actQuickSave");
        // The scripted answer was "first": the extension is added by the save.
        QVERIFY(QFile::exists(f.Path("first.lcd")));
        QVERIFY(!frm.Document().Modified());
        QVERIFY(!frm.isWindowModified());
        // With a file: no chooser, the same bytes as Save Font to another file.
        Stroke(f, 2, 3);
        f.Trigger("actSaveModifiedChar");
        QVERIFY(frm.isWindowModified());
        // Qt shows the [*] placeholder as the mark of a modified window, so the plain text is
        // compared through Caption instead.
        QVERIFY(frm.windowTitle().endsWith("[*]"));
        QCOMPARE(frm.Caption(), Title() + " - " + f.Path("first.lcd"));
        const int choosers = int(f.Prompt.Filters.size());
        f.Trigger("actQuickSave");
        QCOMPARE(int(f.Prompt.Filters.size()), choosers);
        QVERIFY(!frm.isWindowModified());
        f.Prompt.FileNames = {f.Path("second.lcd")};
        f.Trigger("actSaveFontAs");
        QCOMPARE(f.Prompt.SuggestedNames.last(), f.Path("first.lcd"));
        QCOMPARE(Bytes(f.Path("first.lcd")), Bytes(f.Path("second.lcd")));
        // Checked against the font in memory as well, since two files that are both wrong in the
        // same way would pass the comparison above.
        QCOMPARE(Bytes(f.Path("first.lcd")), QByteArray::fromStdString(dw::FontToText(*frm.CurrentFont())));
        // Save As moves the project to the new file, which the next quick save will write.
        QCOMPARE(frm.Caption(), Title() + " - " + f.Path("second.lcd"));
        QVERIFY(f.Prompt.Texts("error").isEmpty());
    }

    void aFailedSaveKeepsTheFileName() {
        AppFixture f;
        TfrmMain& frm = f.Start();
        const QString file = SavedProject(f, "kept.lcd");
        // The save in SavedProject left the project unmodified; set again here to show that a
        // failed save doesn't clear the flag.
        frm.Document().SetModified(true);
        // The folder does not exist, so the file can't be created. Had the project taken over this
        // name, the next quick save would go to a path that can't be written.
        f.Prompt.FileNames = {f.Path("no-such-folder/other.lcd")};
        f.Trigger("actSaveFontAs");
        QCOMPARE(f.Prompt.TakeTexts("error").size(), 1);
        QCOMPARE(frm.ProjectFileName(), file);
        QCOMPARE(QString::fromStdString(frm.CurrentFont()->FileName), file);
        QVERIFY(frm.Document().Modified());
    }

    void savingOverAFileChangedOnDiskAsks() {
        AppFixture f;
        TfrmMain& frm = f.Start();
        const QString file = SavedProject(f, "shared.lcd");
        // Opens the file just saved once more, so that the stamp compared later comes from
        // opening, as the question's text says.
        QVERIFY(OpenFontProjectFile(frm.Context(), file));
        // Another program rewrites the file (another size: the stamp differs whatever the clock).
        const QByteArray theirs = Bytes(file) + "\r\n";
        Write(file, theirs);
        frm.Document().SetModified(true);
        const QString question =
            "File " + file + " has been changed on disk since it was opened.\r\nDo you want to overwrite it?";
        f.Prompt.Answers = {mrNo};
        f.Trigger("actQuickSave");
        QCOMPARE(f.Prompt.TakeTexts("ask"), QStringList{question});
        QCOMPARE(Bytes(file), theirs);
        QVERIFY(frm.Document().Modified());
        // Answering No kept the old stamp, so the same question has to come again.
        f.Prompt.Answers = {mrYes};
        f.Trigger("actQuickSave");
        QCOMPARE(f.Prompt.TakeTexts("ask"), QStringList{question});
        QVERIFY(Bytes(file) != theirs);
        QVERIFY(!frm.Document().Modified());
        // Written by us: the next save asks nothing.
        frm.Document().SetModified(true);
        f.Trigger("actQuickSave");
        QVERIFY(f.Prompt.Log.empty());
    }

    // Follows the list through saving, opening, a restart, missing files and the limit on its
    // length.
    void recentFilesSurviveARestart() {
        AppFixture f;
        TfrmMain* frm = &f.Start();
        const QString a = SavedProject(f, "a.lcd");
        const QString b = SavedProject(f, "b.lcd");
        QVERIFY(OpenFontProjectFile(frm->Context(), a));
        // Saved in the order a, b and then a opened again: a moves to the front instead of being
        // listed twice.
        QCOMPARE(RecentEntries(*frm), (QStringList{a, b}));
        f.Frm->close();
        f.Frm.reset();

        // The first window is gone, so the pointer must be set anew; the fixture keeps its
        // settings folder, from which the second window reads the list.
        frm = &f.Start();
        QCOMPARE(RecentEntries(*frm), (QStringList{a, b}));
        // The last folder used is where the first chooser starts.
        f.Trigger("actOpenFontProject");
        QCOMPARE(f.Prompt.StartFolders.last(), QFileInfo(a).absolutePath());
        // The entry opens its project.
        RecentMenu(*frm)->findChild<QAction*>("mnuRecentFile2")->trigger();
        QCOMPARE(frm->ProjectFileName(), b);
        QCOMPARE(RecentEntries(*frm), (QStringList{b, a}));
        // A file that is gone is greyed until removed.
        QVERIFY(QFile::remove(a));
        QCOMPARE(RecentEntries(*frm, true), QStringList{b});
        QCOMPARE(RecentEntries(*frm), (QStringList{b, a}));
        frm->Action("actRecentRemoveMissing")->trigger();
        QCOMPARE(RecentEntries(*frm), QStringList{b});
        // Vanished after the menu was shown: the Open rules, the open project kept.
        QAction* entry = RecentMenu(*frm)->findChild<QAction*>("mnuRecentFile1");
        QVERIFY(QFile::remove(b));
        entry->trigger();
        QCOMPARE(f.Prompt.TakeTexts("error").size(), 1);
        QCOMPARE(frm->ProjectFileName(), b);
        // The end of the range in SavedProject: the failed opening left the font loaded.
        QCOMPARE(frm->CurrentFont()->RangeTo, 70);
        // At most eight, newest first.
        for (int i = 0; i < 10; ++i) frm->RecentFiles().Add(f.Path(QString("f%1.lcd").arg(i)));
        // Ten names were added, f0 to f9; f9 down to f2 remain and everything older drops off.
        QCOMPARE(frm->RecentFiles().Files().size(), 8);
        QCOMPARE(frm->RecentFiles().Files().front(), f.Path("f9.lcd"));
        frm->Action("actRecentClear")->trigger();
        QVERIFY(RecentEntries(*frm).isEmpty());
    }

    void fileChoosersStartBesideTheProject() {
        AppFixture f;
        f.Start();
        // Saving doesn't create folders, so this one has to exist before SavedProject writes into
        // it.
        QDir().mkpath(f.Path("fonts"));
        f.Trigger("actOpenFontProject"); // cancelled: no folder used yet
        // An empty start folder means that there is neither a project file nor a remembered folder
        // to begin from.
        QCOMPARE(f.Prompt.StartFolders.value(0), QString());
        const QString file = SavedProject(f, "fonts/near.lcd");
        f.Trigger("actOpenFontProject");
        QCOMPARE(f.Prompt.StartFolders.last(), f.Path("fonts"));
        // A new project has no folder: the last one used.
        f.Prompt.Answers = {mrNo};
        f.NewFont();
        // No file name is scripted, so the chooser is cancelled; only the folder it started in
        // matters.
        f.Trigger("actSaveFontProject");
        QCOMPARE(f.Prompt.StartFolders.last(), f.Path("fonts"));
        QVERIFY(QFile::exists(file));
    }

    void dropOpensAProjectAndRefusesTheRest() {
        AppFixture f;
        TfrmMain& frm = f.Start();
        const QString file = SavedProject(f, "dropped.lcd");
        // Left unsaved on purpose, so that dropping a real project has to ask about it, while the
        // folder and the text file must be refused without that question.
        f.NewFont({"Other", 8, 8, 32, 40});
        Write(f.Path("notes.txt"), "hello");
        // Sends the two events a real drop consists of. The enter event is accepted even for files
        // that are refused later, so that the user gets a message rather than a drop that does
        // nothing.
        auto drop = [&frm](const QStringList& files) {
            QMimeData data;
            QList<QUrl> urls;
            for (const QString& n : files) urls << QUrl::fromLocalFile(n);
            data.setUrls(urls);
            QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
            QApplication::sendEvent(&frm, &enter);
            QVERIFY(enter.isAccepted());
            QDropEvent dropped(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
            QApplication::sendEvent(&frm, &dropped);
        };
        drop({f.Path("")});
        drop({f.Path("notes.txt")});
        QCOMPARE(f.Prompt.TakeTexts("error"),
                 (QStringList{QFileInfo(f.Path("")).filePath() + " is a folder, not a font project.",
                              f.Path("notes.txt") + " is not a font project (*.lcd)."}));
        QVERIFY(f.Prompt.Log.empty());
        QCOMPARE(frm.CurrentFont()->FontName, std::string("Other"));
        // The project: the unsaved-work question first; Cancel keeps what is open.
        drop({file});
        // No answer was scripted for this drop, which counts as Cancel.
        QCOMPARE(f.Prompt.TakeTexts("ask"), QStringList{kProjectChanged});
        QCOMPARE(frm.CurrentFont()->FontName, std::string("Other"));
        f.Prompt.Answers = {mrNo};
        drop({file});
        QCOMPARE(frm.CurrentFont()->FontName, std::string("Small"));
        QCOMPARE(frm.ProjectFileName(), file);
    }

    // Names are bytes: one that is not UTF-8 is saved, dropped, given at start-up and saved again
    // under its own bytes.
    void namesThatAreNotUtf8NameTheirOwnFiles() {
        AppFixture f;
        TfrmMain& frm = f.Start();
        const std::string dir = f.Path("").toStdString();
        // Neither 0xFE nor 0xFF can occur in UTF-8, so a plain conversion to QString and back
        // would lose these names.
        const std::string made = dir + "/new\xfe.lcd", existing = dir + "/bad\xff.lcd";
        f.NewFont({"Small", 5, 7, 65, 70});
        f.Prompt.FileNames = {FileNameText(made)};
        f.Trigger("actSaveFontProject");
        QVERIFY(f.Prompt.Texts("error").isEmpty());
        QVERIFY(std::filesystem::exists(made));
        // A lossy conversion would have put the replacement character in the name and created this
        // file instead.
        QVERIFY(!std::filesystem::exists(dir + "/new\xef\xbf\xbd.lcd"));
        QCOMPARE(FileSystemName(frm.ProjectFileName()), made);

        // Copied with the standard library, so the second name reaches the program from outside
        // without having passed through its own conversion.
        std::filesystem::copy_file(made, existing);
        f.NewFont({"Other", 8, 8, 32, 40});
        f.Prompt.Answers = {mrNo};
        QMimeData data;
        // Built from percent-encoded bytes, because QUrl::fromLocalFile takes a QString and could
        // not carry the raw byte. The slashes are left unencoded to keep the path's structure.
        data.setUrls({QUrl::fromEncoded("file://" + QByteArray::fromStdString(existing).toPercentEncoding("/"))});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(&frm, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent dropped(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(&frm, &dropped);
        QVERIFY(f.Prompt.Texts("error").isEmpty());
        QCOMPARE(frm.CurrentFont()->FontName, std::string("Small"));
        QCOMPARE(FileSystemName(frm.ProjectFileName()), existing);
        // Both entries must be enabled, which shows that the check for missing files also finds
        // them under their own bytes.
        QCOMPARE(RecentEntries(frm, true), (QStringList{FileNameText(existing), FileNameText(made)}));
        Stroke(f, 1, 1);
        f.Trigger("actSaveModifiedChar");
        f.Trigger("actQuickSave");
        QVERIFY(f.Prompt.Texts("error").isEmpty());
        // Read through the byte name with the standard library, not with Bytes, which would go
        // through Qt's file name conversion.
        std::ifstream in(existing, std::ios::binary);
        const std::string saved((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        QCOMPARE(saved, dw::FontToText(*frm.CurrentFont()));

        // Another font is opened first, so that finding "Small" afterwards proves the argument was
        // opened.
        f.NewFont({"Third", 8, 8, 32, 40});
        f.Prompt.Answers = {mrNo};
        // argv needs writable characters, so the strings must outlive the array that points into
        // them.
        std::string program = "dotwright", argument = existing;
        char* argv[] = {program.data(), argument.data()};
        OpenFileArgument(frm, ArgumentTexts(2, argv));
        QCOMPARE(frm.CurrentFont()->FontName, std::string("Small"));
        QCOMPARE(FileSystemName(frm.ProjectFileName()), existing);
        // Every name survives the way through Qt's text, UTF-8 or not.
        for (const std::string name : {"plain", "caf\xc3\xa9 \xf0\x9f\x98\x80", "\xff\xfe", "\xc3", "\xed\xa0\x80",
                                       "\xc0\xaf", "\xf4\x90\x80\x80", "\xef\xbf\xbd"})
            QCOMPARE(FileSystemName(FileNameText(name)), name);
        // QTemporaryDir cannot remove them.
        std::filesystem::remove(made);
        std::filesystem::remove(existing);
    }

    void shortcutsOfTheFileCommands() {
        AppFixture f;
        TfrmMain& frm = f.Start();
        QCOMPARE(frm.Action("actNewFontProject")->shortcut(), QKeySequence("Ctrl+N"));
        QCOMPARE(frm.Action("actOpenFontProject")->shortcut(), QKeySequence("Ctrl+O"));
        QCOMPARE(frm.Action("actApplicationExit")->shortcut(), QKeySequence("Ctrl+Q"));
        QCOMPARE(frm.Action("actGoToCode")->shortcut(), QKeySequence("Ctrl+G"));
        QCOMPARE(frm.Action("actSaveFontAs")->shortcut(), QKeySequence("Ctrl+Shift+S"));
        // Ctrl+S keeps its meaning: Save Char.
        QCOMPARE(frm.Action("actSaveModifiedChar")->shortcut(), QKeySequence("Ctrl+S"));
        // Quick save has no key of its own because Ctrl+S belongs to storing the character.
        QVERIFY(frm.Action("actQuickSave")->shortcut().isEmpty());
        // The dialog runs inside the key press, so its answers have to be ready before it. No font
        // is open until then, so having one afterwards proves that the shortcut works.
        f.ScriptNewFont({});
        QTest::keyClick(&frm, Qt::Key_N, Qt::ControlModifier);
        QVERIFY(frm.CurrentFont());
    }

    // Draw, Quit, Cancel (Escape): the program stays with the drawing unsaved.
    void cancelAtTheEditQuestionKeepsTheEdit_data() {
        QTest::addColumn<QString>("action");
        QTest::newRow("quit") << "actApplicationExit";
        QTest::newRow("new") << "actNewFontProject";
        QTest::newRow("open") << "actOpenFontProject";
        QTest::newRow("import") << "actNewFontImport";
        QTest::newRow("batch") << "actBatchInvert";
        QTest::newRow("row") << "";
        QTest::newRow("row clicked") << "click";
    }
    void cancelAtTheEditQuestionKeepsTheEdit() {
        QFETCH(QString, action);
        AppFixture f;
        TfrmMain& frm = f.Start();
        f.NewFont();
        // A new project counts as modified; clearing the flag keeps the project question out of
        // the log and lets the last check show that nothing was stored.
        frm.Document().SetModified(false);
        Stroke(f, 2, 2);
        f.Prompt.Answers = {mrCancel};
        dw::TCharListView* list = frm.grdFontViewer();
        // Every branch would leave the edited character, code 32. The click lands on the third
        // row, code 34.
        if (action.isEmpty())
            list->SelectCode(50);
        else if (action == "click")
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualRect(list->model()->index(2, 1)).center());
        else
            f.Trigger(action.toLatin1().constData());
        QCOMPARE(f.Prompt.TakeTexts(), QStringList{kCharChanged});
        QVERIFY(frm.isVisible());
        QVERIFY(f.Editor().Modified);
        QCOMPARE(f.Editor().GetCellBit(2, 2), 1);
        // The font's own copy is still blank: the drawing exists only in the editor.
        QCOMPARE(f.Char(32).GetCellValue(2, 2), dw::clWhite);
        QCOMPARE(frm.CurrentFont()->CurrentCode, 32);
        // Lets queued events run first, so that the check sees where the list's selection finally
        // settles.
        QApplication::processEvents();
        QCOMPARE(list->CurrentCode(), 32); // the selection went back
        const QModelIndexList selected = list->selectionModel()->selectedRows();
        QCOMPARE(selected.size(), 1);
        // Code 32 is the first of the range and so sits in row 0.
        QCOMPARE(selected.front().row(), 0);
        QVERIFY(f.Enabled("actUndo"));
        QVERIFY(!frm.Document().Modified());
    }

    void closingWithCancelAtTheEditQuestionStaysOpen() {
        AppFixture f;
        TfrmMain& frm = f.Start();
        f.NewFont();
        Stroke(f, 2, 2);
        f.Prompt.Answers = {mrCancel};
        // close() returns false when the window refuses the close event.
        QVERIFY(!frm.close());
        QVERIFY(frm.isVisible());
        QVERIFY(f.Editor().Modified);
        // Yes and No stay as they were: Yes stores, then the project question follows.
        f.Prompt.Answers = {mrYes, mrNo};
        QVERIFY(frm.close());
        QCOMPARE(f.Prompt.TakeTexts("ask"), (QStringList{kCharChanged, kCharChanged, kProjectChanged}));
        // The fixture still owns the closed window, so its font can be read: the character was
        // stored in memory although no file was written.
        QCOMPARE(f.Char(32).GetCellValue(2, 2), dw::clBlack);
    }

    // Uses the real message box in place of the scripted prompter, to check that Escape maps to
    // the same answer the other tests script.
    void escapeAtTheRealQuestionIsCancel() {
        QWidget parent;
        QtPrompter prompter(&parent);
        // Has to be set up before Ask, which blocks in its own event loop until the box closes;
        // the timer fires inside that loop.
        QTimer::singleShot(0, [] {
            if (QWidget* box = QApplication::activeModalWidget()) QTest::keyClick(box, Qt::Key_Escape);
        });
        QCOMPARE(prompter.Ask(kCharChanged, TButtons::YesNoCancel), mrCancel);
    }

    // New Font -> draw -> Save Char -> Ins Col Left -> Ctrl+Z -> Save Char -> Save Font: every
    // character and FONTSIZE agree.
    void undoAfterABatchKeepsTheFontOfOneSize() {
        AppFixture f;
        TfrmMain& frm = f.Start();
        f.NewFont();
        Stroke(f, 1, 1);
        f.Trigger("actSaveModifiedChar");
        f.Trigger("actInsetColLeft");
        QCOMPARE(f.Editor().HorizCellCount(), 9);
        QTest::keyClick(&frm, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(f.Editor().HorizCellCount(), 9);
        // The column inserted at the left moved the pixel from (1, 1) to (2, 1), and the undo must
        // not move it back.
        QCOMPARE(f.Editor().GetCellBit(2, 1), 1);
        f.Trigger("actSaveModifiedChar");
        f.Prompt.FileNames = {f.Path("wide.lcd")};
        f.Trigger("actSaveFontProject");
        QVERIFY(f.Prompt.Log.empty());
        dw::TGLCDFont read;
        // Loaded into a fresh font, so the checks see what the file holds and not the window's
        // state.
        read.LoadFromFile(f.Path("wide.lcd").toStdString());
        QCOMPARE(read.FontWidth(), 9);
        for (int code = read.RangeFrom; code <= read.RangeTo; ++code)
            QCOMPARE(read.CharByCode(code)->Width(), 9);
        QCOMPARE(read.CharByCode(32)->GetCellValue(2, 1), dw::clBlack);
    }

    // A character copied before a size-changing batch command is pasted: storing it asks.
    void storingAPictureOfAnotherSizeAsksToFitIt_data() {
        QTest::addColumn<QString>("batch");
        QTest::addColumn<int>("width");
        QTest::newRow("padded") << "actInsertColRight" << 9;
        QTest::newRow("cropped") << "actDeleteLastCol" << 7;
    }
    void storingAPictureOfAnotherSizeAsksToFitIt() {
        QFETCH(QString, batch);
        QFETCH(int, width);
        AppFixture f;
        f.Start();
        f.NewFont();
        f.Press(0, 0, Qt::ShiftModifier); // the top row
        f.Release(0, 0);
        f.Press(7, 7); // the bottom right cell
        f.Release(7, 7);
        f.Trigger("actCopyCharToClip");
        // Answers the question about the unsaved drawing: it is discarded, and the picture lives
        // on only in the clipboard at its old size of 8 x 8.
        f.Prompt.Answers = {mrNo};
        f.Trigger(batch.toLatin1().constData());
        f.Prompt.Log.clear();
        f.Select(40);
        f.Trigger("actPasteCharFromClip");
        // Pasting keeps the picture's own width whatever the font's is; the mismatch is settled
        // only when it is stored.
        QCOMPARE(f.Editor().HorizCellCount(), 8);
        const QString question = QString("The edited character is 8 x 8, but the font's characters are %1 x 8.\r\n"
                                         "Fit the picture to %1 x 8 (cropped, or padded with blank columns at the "
                                         "right and blank rows at the bottom)?")
                                     .arg(width);
        // Cancel: nothing stored, the paste stays unsaved.
        f.Prompt.Answers = {mrCancel};
        f.Trigger("actSaveModifiedChar");
        QCOMPARE(f.Prompt.TakeTexts("ask"), QStringList{question});
        QCOMPARE(f.Char(40).Width(), width);
        QCOMPARE(f.Char(40).GetCellValue(0, 0), dw::clWhite);
        QVERIFY(f.Editor().Modified);
        // Yes at the row question, then Cancel at the fit: the row change is abandoned too.
        f.Prompt.Answers = {mrYes, mrCancel};
        f.Select(41);
        QCOMPARE(f.Prompt.TakeTexts("ask"), (QStringList{kCharChanged, question}));
        QCOMPARE(f.Frm->CurrentFont()->CurrentCode, 40);
        QVERIFY(f.Editor().Modified);
        // OK: fitted to the font's size, kept from the top left.
        f.Prompt.Answers = {mrOk};
        f.Trigger("actSaveModifiedChar");
        const dw::TCharClass& ch = f.Char(40);
        QCOMPARE(ch.Width(), width);
        QCOMPARE(ch.Height(), 8);
        QCOMPARE(f.Editor().HorizCellCount(), width);
        // At width 9 the columns 0 to 7 are black and the padded column 8 is white; at width 7 all
        // seven are black.
        for (int x = 0; x < width; ++x) QCOMPARE(ch.GetCellValue(x, 0), x < 8 ? dw::clBlack : dw::clWhite);
        QCOMPARE(ch.GetCellValue(width - 1, 7), dw::clWhite); // padded, or never set
        // The pixel at (7, 7) survives padding but falls outside a font 7 wide, so it is checked
        // only for the wider one.
        if (width > 8) QCOMPARE(ch.GetCellValue(7, 7), dw::clBlack);
        QVERIFY(!f.Editor().Modified);
    }
};

// Creates the QApplication the widgets need and runs the private slots. The moc file included
// below is required because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(EditorCommandsTest)
#include "editor_commands_test.moc"
