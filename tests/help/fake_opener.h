#pragma once
// Stands in for the desktop: records what would have been opened. Start runs a real
// short-lived command so that a wait has a process to watch.

#include "app/help_support.h"

#include <QList>
#include <QProcess>
#include <QStringList>

class FakeOpener : public FileOpener {
public:
    FakeOpener() { SetFileOpener(this); }
    ~FakeOpener() override { SetFileOpener(nullptr); }

    bool Open(const QUrl& url, QString& why) override {
        opened.append(url);
        if (!accept)
            why = refusal;
        return accept;
    }
    qint64 Start(const QUrl& url, const QString& directory) override {
        started.append(url);
        startDirectory = directory;
        qint64 pid = 0;
        if (command.isEmpty() || !QProcess::startDetached(command.first(), command.mid(1), QString(), &pid))
            return 0;
        lastPid = pid;
        return pid;
    }

    QList<QUrl> opened, started;
    QStringList command;
    QString startDirectory;
    qint64 lastPid = 0;
    bool accept = true;
    QString refusal; // the reason given when not accepted
};
