#pragma once
// The projects opened or saved last, newest first, and the folder a file was last chosen in,
// kept in the settings file's section "RecentFiles" (keys File1 to File8, LastFolder).

#include <QSettings>
#include <QStringList>

#include <functional>

class TRecentFiles {
public:
    static constexpr int kMaxFiles = 8;

    const QStringList& Files() const { return FFiles; }
    // Moves name (made absolute) to the front; the oldest goes beyond kMaxFiles.
    void Add(const QString& name);
    void Remove(const QString& name);
    // Forgets the files that are no longer there.
    void RemoveMissing();
    void Clear();

    void Load(QSettings& ini);
    void Save(QSettings& ini) const;

    // Where the file choosers start when the project has no folder of its own.
    QString LastFolder;

    // Called after every change of the list.
    std::function<void()> Changed;

private:
    void Set(QStringList files);
    QStringList FFiles;
};
