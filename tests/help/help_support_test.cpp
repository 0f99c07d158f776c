// Opening the help file, the maker's pages and waiting on a started opener, with a fake opener
// in place of the desktop.
#include "app/help_support.h"
#include "fake_opener.h"
#include "model/product_info.h"

#include <QApplication>
#include <QTest>
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>

#include <csignal>
#include <memory>

// Checks how a file name or address becomes a URL, how ExecuteFile hands it to the opener, and
// what the real desktop opener reports. ExecuteFile goes to Open when it need not wait, and to
// Start when its third argument is true; it then watches the process whose number Start returned.
// The fake records both kinds of call in separate lists, so a test can tell which way was taken.
// One test goes round the fake and runs DesktopFileOpener with a PATH of its own.
class HelpSupportTest : public QObject {
    Q_OBJECT
private slots:
    void init() { fake = std::make_unique<FakeOpener>(); }
    // The old opener has to go before init makes the next one. Otherwise the new one would
    // register first, and the old one's destructor would then set the opener back to null.
    void cleanup() { fake.reset(); }

    // The rule behind the rows: the first ".exe" in the file name, in upper or lower case, becomes
    // ".chm", and what follows it stays; a name without one gets ".html" added. Folders are not
    // looked at.
    void helpFileName_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("help");
        QTest::newRow("upper case exe") << "C:/Program Files/Kelvora/DOTWRIGHT.EXE"
                                        << "C:/Program Files/Kelvora/DOTWRIGHT.chm";
        QTest::newRow("lower case exe") << "/opt/kelvora/dotwright.exe" << "/opt/kelvora/dotwright.chm";
        QTest::newRow("no exe") << "/usr/bin/dotwright" << "/usr/bin/dotwright.html";
        QTest::newRow("first exe only") << "/opt/my.Exe.exe" << "/opt/my.chm.exe";
        QTest::newRow("folder holding .exe") << "/opt/tools.exe/dotwright" << "/opt/tools.exe/dotwright.html";
    }
    void helpFileName() {
        QFETCH(QString, program);
        QFETCH(QString, help);
        QCOMPARE(HelpFileNameFor(program), help);
    }

    void helpFileNameIsBesideTheRunningProgram() {
        // The test program's name holds no ".exe", so this is the case where ".html" is added.
        QCOMPARE(HelpFileName(), QCoreApplication::applicationFilePath() + ".html");
    }

    void updateCheckAddress() {
        QCOMPARE(UpdateCheckUrl(), QString::fromLatin1(dw::kMakerWebAddress) +
                                       "/en/compilers/version/index.php?&id=28&ver=1200");
        QVERIFY(ExecuteFile(UpdateCheckUrl()));
        QCOMPARE(fake->opened, QList<QUrl>{QUrl(UpdateCheckUrl())});
    }

    void addressesStayAddressesEverythingElseIsAFile_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QUrl>("url");
        QTest::newRow("web") << "http://www.kelvora.com" << QUrl("http://www.kelvora.com");
        QTest::newRow("mail") << "mailto:support@kelvora.com" << QUrl("mailto:support@kelvora.com");
        QTest::newRow("path with blank") << "/usr/bin/dot wright.html"
                                         << QUrl::fromLocalFile("/usr/bin/dot wright.html");
        // An unknown scheme is never handed on as an address to run.
        QTest::newRow("other scheme") << "javascript:alert(1)"
                                      << QUrl::fromLocalFile(QDir::currentPath() + "/javascript:alert(1)");
    }
    void addressesStayAddressesEverythingElseIsAFile() {
        QFETCH(QString, file);
        QFETCH(QUrl, url);
        QCOMPARE(UrlForFile(file), url);
    }

    void withoutWaitTheDesktopAnswers() {
        QVERIFY(ExecuteFile("/usr/bin/dotwright.html"));
        fake->accept = false;
        QVERIFY(!ExecuteFile("/usr/bin/dotwright.html"));
        // A refused call counts too, because the fake records the address before it answers.
        QCOMPARE(fake->opened.size(), 2);
        QVERIFY(fake->started.isEmpty());
    }

    void theDesktopsRefusalComesWithItsReason() {
        QTemporaryDir bin;
        const QByteArray path = qgetenv("PATH");
        // The temporary folder becomes the whole PATH, so no xdg-open of the system can be found,
        // just the scripts written below.
        qputenv("PATH", bin.path().toLocal8Bit());
        qunsetenv("BROWSER"); // the desktop services would start it
        qunsetenv("DEFAULT_BROWSER");
        const QUrl manual = QUrl::fromLocalFile("/usr/bin/dotwright.html");
        QString bare, bareWeb;
        // No xdg-open anywhere on the PATH: a bare system, where nothing can open the manual.
        const bool openedBare = DesktopFileOpener().Open(manual, bare);
        // The result is not needed here; this call shows that the reason speaks of web pages for a
        // web address and of HTML files for a local one.
        DesktopFileOpener().Open(QUrl("https://www.kelvora.com"), bareWeb);
        // An xdg-open that finds no program, as on a system without a browser; one that fails
        // otherwise; one that hands the file on.
        const auto opener = [&bin](const QByteArray& script) {
            // Each call overwrites the last script. The file is closed when the lambda ends, so
            // the script is complete before it is run. It names its shell by full path and uses
            // the shell's built-in commands, so the narrowed PATH does not matter to it.
            QFile file(bin.filePath("xdg-open"));
            file.open(QIODevice::WriteOnly);
            file.write("#!/bin/sh\n" + script + "\n");
            file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
        };
        QString none, failed, fine;
        opener("echo \"xdg-open: no method available for opening '$1'\" >&2; exit 3");
        const bool openedNone = DesktopFileOpener().Open(manual, none);
        opener("exit 4");
        const bool openedFailed = DesktopFileOpener().Open(manual, failed);
        opener("exit 0");
        const bool openedFine = DesktopFileOpener().Open(manual, fine);
        // The PATH comes back before the first check. A failing check returns at once, and the
        // waiting tests below need the PATH to find "sleep".
        qputenv("PATH", path);

        QVERIFY(!openedBare);
        QCOMPARE(bare, "no program to open HTML files was found (xdg-open, from the xdg-utils package, is not installed)");
        QCOMPARE(bareWeb, "no program to open web pages was found (xdg-open, from the xdg-utils package, is not installed)");
        QVERIFY(!openedNone);
        QCOMPARE(none, "no program to open HTML files was found "
                       "(xdg-open: no method available for opening '/usr/bin/dotwright.html')");
        QVERIFY(!openedFailed);
        QCOMPARE(failed, "the desktop could not open it (xdg-open ended with status 4)");
        QVERIFY(openedFine);
        QVERIFY(fine.isEmpty());
    }

    void theManualIsWhereTheHelpFileSendsTheBrowser() {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath("share/manual"));
        QFile index(dir.filePath("share/manual/index.html"));
        QVERIFY(index.open(QIODevice::WriteOnly));
        index.close();
        const auto helpFile = [&dir](const QByteArray& target) {
            QFile help(dir.filePath("bin/dotwright.html"));
            QDir(dir.path()).mkpath("bin");
            // The text reaches the disk when help is destroyed at the return, before ManualPathFor
            // reads the file.
            if (help.open(QIODevice::WriteOnly))
                help.write("<meta http-equiv=\"refresh\" content=\"0; url=" + target + "\">\n");
            return help.fileName();
        };
        // The target is taken from the help file's folder: "../share/manual/index.html" seen from
        // "bin" is "share/manual/index.html" in the temporary folder, and the ".." must be gone
        // from the result.
        QCOMPARE(ManualPathFor(helpFile("../share/manual/index.html")), index.fileName());
        // A target that is not there, or no target: the help file is what can be opened.
        QCOMPARE(ManualPathFor(helpFile("../share/gone/index.html")), dir.filePath("bin/dotwright.html"));
        QCOMPARE(ManualPathFor(dir.filePath("none.html")), dir.filePath("none.html"));
    }

    void waitReturnsWhenTheOpenerEnds() {
        fake->command = {"sleep", "0.2"};
        QVERIFY(ExecuteFile("/tmp/manual.html", "/tmp", true));
        QCOMPARE(fake->started, QList<QUrl>{QUrl::fromLocalFile("/tmp/manual.html")});
        QCOMPARE(fake->startDirectory, QString("/tmp"));
        QVERIFY(fake->lastPid > 0);
        // The opener ran for 0.2 seconds; had ExecuteFile returned early, the process would still
        // be found.
        QVERIFY(!ProcessRunning(fake->lastPid));
        QVERIFY(fake->opened.isEmpty());
    }

    void waitFailsWhenNothingStarts() {
        // The program cannot be started, so Start returns 0 and ExecuteFile has to report failure
        // instead of waiting for a process that does not exist.
        fake->command = {"/nonexistent/opener"};
        QVERIFY(!ExecuteFile("/tmp/manual.html", QString(), true));
    }

    void waitEndsOnAQuitRequestAndLeavesTheOpenerRunning() {
        fake->command = {"sleep", "30"};
        bool returned = false, result = false;
        // The wait has to begin inside a running event loop, as quit() has no effect without one.
        // The quit timer is set before ExecuteFile blocks, and it can fire just because the wait
        // goes on handling events.
        QTimer::singleShot(0, [&] {
            QTimer::singleShot(100, qApp, &QCoreApplication::quit);
            result = ExecuteFile("/tmp/manual.html", QString(), true);
            returned = true;
        });
        QCoreApplication::exec();
        QVERIFY(returned);
        // The opener did start, so a wait cut short by quitting still counts as success.
        QVERIFY(result);
        QVERIFY(ProcessRunning(fake->lastPid));
        ::kill(pid_t(fake->lastPid), SIGTERM);
        // The signal is not answered at once, so the check is repeated until the process has gone.
        QTRY_VERIFY(!ProcessRunning(fake->lastPid));
    }

private:
    std::unique_ptr<FakeOpener> fake;
};

QTEST_MAIN(HelpSupportTest)
#include "help_support_test.moc"
