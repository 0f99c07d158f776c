#pragma once
// Handing files and web addresses to the desktop: the help file beside the program, the maker's
// pages and the about box's links all go through ExecuteFile. Only fixed texts and the program's
// own path are ever passed on; nothing typed by the user or read from a file reaches the opener.

#include <QString>
#include <QUrl>

// The desktop's "open with the default application". Tests install a fake with SetFileOpener.
class FileOpener {
public:
    virtual ~FileOpener() = default;
    // Hands url over and returns at once; false when the desktop refused it, with the reason in
    // why when one is known.
    virtual bool Open(const QUrl& url, QString& why) = 0;
    // Starts the opener of url as a process of its own (so it may outlive this program) and
    // returns its process id, or 0 when it could not be started. directory may be empty.
    virtual qint64 Start(const QUrl& url, const QString& directory) = 0;
};

// xdg-open for Open, waiting briefly for its answer so that a refusal comes with its reason
// (QDesktopServices when xdg-open is not installed); xdg-open as the started process for Start.
class DesktopFileOpener : public FileOpener {
public:
    bool Open(const QUrl& url, QString& why) override;
    qint64 Start(const QUrl& url, const QString& directory) override;
};

// The opener ExecuteFile uses; nullptr restores the desktop's. The caller keeps ownership.
void SetFileOpener(FileOpener* opener);
FileOpener& CurrentFileOpener();

// A web or mail address stays as it is; anything else is a local path.
QUrl UrlForFile(const QString& file);

// Opens file (a path or an address) with its default application; true when the desktop
// accepted it, else the reason (when one is known) in why. With wait, the opener is started as a process and window events keep running
// until that process ends or the application is asked to quit, whichever comes first; a process
// still running then is left to run on. directory is the started process's working folder.
bool ExecuteFile(const QString& file, const QString& directory = QString(), bool wait = false,
                 QString* why = nullptr);

// True while the process with this id exists and has not ended (a zombie counts as ended).
bool ProcessRunning(qint64 pid);

// The help file for a program file: its folder, then its name with the first ".exe" (any case)
// replaced by ".chm", or with ".html" appended when the name holds no ".exe".
QString HelpFileNameFor(const QString& programFile);
// HelpFileNameFor the running program.
QString HelpFileName();
// The page the help file sends the browser on to (its refresh target, resolved beside it) when
// that page exists, else the help file itself: what a user can open by hand.
QString ManualPathFor(const QString& helpFile);

// The maker's page that tells whether a newer version exists (product 28, version 1.2.0.0).
QString UpdateCheckUrl();
