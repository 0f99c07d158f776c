#include "app/help_support.h"

#include "model/product_info.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTimer>

#include <csignal>

namespace {

DesktopFileOpener gDesktopOpener;
FileOpener* gOpener = nullptr;

// How often the wait loop looks whether the started process has ended; window events are
// served in between, so the program stays responsive while it waits.
constexpr int kWaitPollMs = 20;

} // namespace

namespace {

// How long xdg-open gets to answer. Desktops hand the file on and return at once, and a refusal
// comes as fast; an opener still running then has started a program in its foreground.
constexpr int kOpenerAnswerMs = 1500;

QString OpenerArgument(const QUrl& url) {
    return url.isLocalFile() ? url.toLocalFile() : url.toString();
}

// "HTML files", "web pages": what the missing program would open.
QString WhatOpens(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    if (url.isLocalFile()) {
        const QString suffix = QFileInfo(url.toLocalFile()).suffix().toUpper();
        return suffix.isEmpty() ? QStringLiteral("such files") : suffix + QStringLiteral(" files");
    }
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return QStringLiteral("web pages");
    if (scheme == QLatin1String("mailto"))
        return QStringLiteral("mail addresses");
    return scheme + QStringLiteral(" addresses");
}

// xdg-open exits with 3 when it found no program for the file.
constexpr int kXdgOpenNoMethod = 3;

} // namespace

bool DesktopFileOpener::Open(const QUrl& url, QString& why) {
    const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (xdgOpen.isEmpty()) {
        // Without xdg-open the desktop services of a bare system find no launcher at all.
        if (QDesktopServices::openUrl(url))
            return true;
        why = QStringLiteral("no program to open %1 was found (xdg-open, from the xdg-utils package, "
                             "is not installed)").arg(WhatOpens(url));
        return false;
    }
    // xdg-open is run here rather than through QDesktopServices, which starts it detached and
    // counts that as success whatever it answers. No pipes: a program it starts in its
    // foreground may outlive this one.
    QTemporaryFile answer;
    if (!answer.open()) {
        why = QStringLiteral("no scratch file for the answer of xdg-open (%1)").arg(answer.errorString());
        return false;
    }
    auto* opener = new QProcess(QCoreApplication::instance());
    opener->setStandardInputFile(QProcess::nullDevice());
    opener->setStandardOutputFile(QProcess::nullDevice());
    opener->setStandardErrorFile(answer.fileName());
    opener->start(xdgOpen, {OpenerArgument(url)});
    if (!opener->waitForStarted()) {
        why = QStringLiteral("xdg-open could not be started (%1)").arg(opener->errorString());
        delete opener;
        return false;
    }
    if (!opener->waitForFinished(kOpenerAnswerMs)) {
        // It runs on with the program it started, and is reaped when it ends.
        QObject::connect(opener, &QProcess::finished, opener, &QObject::deleteLater);
        return true;
    }
    const int status = opener->exitStatus() == QProcess::NormalExit ? opener->exitCode() : -1;
    delete opener;
    if (status == 0)
        return true;
    const QString said = QString::fromLocal8Bit(answer.readAll()).section('\n', 0, 0).trimmed();
    why = status == kXdgOpenNoMethod ? QStringLiteral("no program to open %1 was found").arg(WhatOpens(url))
                                     : QStringLiteral("the desktop could not open it");
    why += said.isEmpty() ? QStringLiteral(" (xdg-open ended with status %1)").arg(status)
                          : QStringLiteral(" (%1)").arg(said);
    return false;
}

qint64 DesktopFileOpener::Start(const QUrl& url, const QString& directory) {
    qint64 pid = 0;
    const QString argument = url.isLocalFile() ? url.toLocalFile() : url.toString();
    if (!QProcess::startDetached(QStringLiteral("xdg-open"), {argument}, directory, &pid))
        return 0;
    return pid;
}

void SetFileOpener(FileOpener* opener) {
    gOpener = opener;
}

FileOpener& CurrentFileOpener() {
    return gOpener ? *gOpener : gDesktopOpener;
}

QUrl UrlForFile(const QString& file) {
    const QUrl url(file, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (url.isValid() && (scheme == "http" || scheme == "https" || scheme == "mailto"))
        return url;
    return QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath());
}

bool ProcessRunning(qint64 pid) {
    if (pid <= 0 || ::kill(pid_t(pid), 0) != 0)
        return false;
    // A detached process whose parent has not reaped it yet still answers kill(); its state
    // letter in /proc tells that it has ended.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray line = stat.readAll();
    const int close = line.lastIndexOf(')');
    return close < 0 || close + 2 >= line.size() || line.at(close + 2) != 'Z';
}

bool ExecuteFile(const QString& file, const QString& directory, bool wait, QString* why) {
    FileOpener& opener = CurrentFileOpener();
    const QUrl url = UrlForFile(file);
    if (!wait) {
        QString reason;
        const bool opened = opener.Open(url, reason);
        if (why)
            *why = reason;
        return opened;
    }
    const qint64 pid = opener.Start(url, directory);
    if (pid == 0)
        return false;
    if (!QCoreApplication::instance() || QCoreApplication::closingDown())
        return true;
    // A quit request ends every running event loop, this one included, so the wait stops at
    // once when the application is asked to terminate.
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&loop, pid] {
        if (!ProcessRunning(pid))
            loop.quit();
    });
    poll.start(kWaitPollMs);
    if (ProcessRunning(pid))
        loop.exec();
    return true;
}

QString HelpFileNameFor(const QString& programFile) {
    const QFileInfo info(programFile);
    QString name = info.fileName();
    const qsizetype exe = name.indexOf(QLatin1String(".exe"), 0, Qt::CaseInsensitive);
    if (exe >= 0)
        name.replace(exe, 4, QStringLiteral(".chm"));
    else
        name += QStringLiteral(".html");
    QString folder = info.path();
    if (!folder.endsWith('/'))
        folder += '/';
    return folder + name;
}

QString HelpFileName() {
    return HelpFileNameFor(QCoreApplication::applicationFilePath());
}

QString ManualPathFor(const QString& helpFile) {
    QFile file(helpFile);
    if (!file.open(QIODevice::ReadOnly))
        return helpFile;
    static const QRegularExpression refresh(QStringLiteral("http-equiv=\"refresh\"[^>]*url=([^\"]+)\""),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = refresh.match(QString::fromUtf8(file.read(4096)));
    if (!m.hasMatch())
        return helpFile;
    const QString target = QDir::cleanPath(QFileInfo(helpFile).absoluteDir().filePath(m.captured(1).trimmed()));
    return QFileInfo::exists(target) ? target : helpFile;
}

QString UpdateCheckUrl() {
    return QString::fromLatin1(dw::kMakerWebAddress) +
           QStringLiteral("/en/compilers/version/index.php") + QStringLiteral("?&id=28&ver=1200");
}
