/*
 * Keeps the list of recent files and moves it to and from the settings. Every change builds a new
 * list and hands it to Set, which alone cuts it to length, stores it and calls Changed.
 */
#include "app/recent_files.h"

#include "dialogs/file_system_names.h"

#include <QFileInfo>

namespace {

const QString kSection = QStringLiteral("RecentFiles");

QString Absolute(const QString& name) { return QFileInfo(name).absoluteFilePath(); }

} // namespace

void TRecentFiles::Set(QStringList files) {
    while (files.size() > kMaxFiles) files.removeLast();
    // An unchanged list ends here, so adding the file that is already first does not call Changed.
    if (files == FFiles) return;
    FFiles = std::move(files);
    if (Changed) Changed();
}

void TRecentFiles::Add(const QString& name) {
    if (name.isEmpty()) return;
    const QString file = Absolute(name);
    QStringList files = FFiles;
    // Removing before prepending keeps each file once: adding B to A, B, C gives B, A, C.
    files.removeAll(file);
    files.prepend(file);
    Set(files);
}

void TRecentFiles::Remove(const QString& name) {
    QStringList files = FFiles;
    // Compares the text as stored, so name must be the absolute path that Files() returns.
    files.removeAll(name);
    Set(files);
}

void TRecentFiles::RemoveMissing() {
    QStringList files;
    for (const QString& f : FFiles)
        if (IsRegularFile(f)) files << f;
    Set(files);
}

void TRecentFiles::Clear() { Set({}); }

void TRecentFiles::Load(QSettings& ini) {
    QStringList files;
    for (int i = 1; i <= kMaxFiles; ++i) {
        const QString f = ini.value(QString("%1/File%2").arg(kSection).arg(i)).toString();
        if (!f.isEmpty() && !files.contains(f)) files << f;
    }
    // Set before the list, so that a Changed handler already sees the loaded folder.
    LastFolder = ini.value(kSection + QStringLiteral("/LastFolder")).toString();
    Set(files);
}

void TRecentFiles::Save(QSettings& ini) const {
    // Clears the old keys first; otherwise saving two files after five would leave File3 to File5
    // behind.
    ini.remove(kSection);
    for (int i = 0; i < FFiles.size(); ++i) ini.setValue(QString("%1/File%2").arg(kSection).arg(i + 1), FFiles[i]);
    if (!LastFolder.isEmpty()) ini.setValue(kSection + QStringLiteral("/LastFolder"), LastFolder);
}
