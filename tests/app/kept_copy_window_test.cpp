// A copy of the previous version that an interrupted save left beside a project: the window says
// so when the file is opened or saved, and offers to put it back or to keep the file as it is.

#include "app_fixture.h"
#include "model/kept_copy.h"
#include "model/new_font.h"
#include "model/project_file.h"

#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

class KeptCopyWindowTest : public QObject {
    Q_OBJECT

private:
    // The copy a save killed after it made it would leave: made by a process that has ended.
    static std::string CopyLeftByAnEndedSave(const std::string& file, const std::string& bytes) {
        int names[2];
        if (::pipe(names) != 0) return {};
        const pid_t pid = ::fork();
        if (pid == 0) {
            const std::string copy = dw::OwnNameBeside(file, ".bak");
            std::ofstream(copy, std::ios::binary) << bytes;
            (void)!::write(names[1], copy.data(), copy.size());
            ::_exit(0);
        }
        ::close(names[1]);
        int status = 0;
        ::waitpid(pid, &status, 0);
        char name[4096];
        const ssize_t n = ::read(names[0], name, sizeof name);
        ::close(names[0]);
        return std::string(name, std::size_t(n > 0 ? n : 0));
    }
    static std::string Project(const char* name) {
        dw::TNewFontParams p;
        p.Name = name;
        return dw::FontToText(*dw::CreateBlankFont(p));
    }

private slots:
    void openAndSaveOfferTheWayBack() {
        AppFixture f;
        TfrmMain& frm = f.Start();
        const QString file = f.Path("f.lcd");
        const std::string path = file.toStdString();
        std::ofstream(path, std::ios::binary) << Project("New");

        // Open: Cancel opens nothing and leaves the copy; Yes puts the previous version back.
        std::string copy = CopyLeftByAnEndedSave(path, Project("Old"));
        const QString question = QString("File %1: an interrupted save left a copy of the previous version at %2.\r\n"
                                         "Put the previous version back? (No keeps the file as it is and removes "
                                         "the copy.)")
                                     .arg(file, QString::fromStdString(copy));
        f.Prompt.Answers = {mrCancel};
        f.Prompt.FileNames = {file};
        f.Trigger("actOpenFontProject");
        QCOMPARE(f.Prompt.TakeTexts("ask"), QStringList{question});
        QVERIFY(!frm.CurrentFont());
        QVERIFY(dw::FindKeptCopy(path));
        f.Prompt.Answers = {mrYes};
        f.Prompt.FileNames = {file};
        f.Trigger("actOpenFontProject");
        QCOMPARE(f.Prompt.TakeTexts("ask"), QStringList{question});
        QCOMPARE(frm.CurrentFont()->FontName, std::string("Old"));
        QVERIFY(!dw::FindKeptCopy(path));
        QVERIFY(!QFile::exists(QString::fromStdString(copy)));

        // Save: No keeps the file as it is, removes the copy, and the save goes on.
        copy = CopyLeftByAnEndedSave(path, Project("Older"));
        f.Prompt.Answers = {mrNo};
        f.Trigger("actQuickSave");
        QCOMPARE(f.Prompt.TakeTexts("ask").size(), 1);
        QCOMPARE(f.Prompt.TakeTexts("error"), QStringList());
        QVERIFY(!dw::FindKeptCopy(path));
        QVERIFY(!frm.Document().Modified());
        dw::TGLCDFont back;
        back.LoadFromFile(path);
        QCOMPARE(back.FontName, std::string("Old"));
    }
};

QTEST_MAIN(KeptCopyWindowTest)
#include "kept_copy_window_test.moc"
