/*
 * Finds the settings folder and the ini file in it, creates that folder on demand, and picks a
 * font for the user interface.
 */
#include "app/global_settings.h"

#include <QDir>
#include <QFontDatabase>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

TGlobalClass GlobalSettings;

QString DataFolderPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/kelvoraDotwright");
}

QString IniFileName() { return DataFolderPath() + QStringLiteral("/Dotwright.ini"); }

bool EnsureDataFolder(const QString& path, QString* error) {
    if (QDir(path).exists()) return true;
    // QDir::mkpath gives no reason, so a failure is retried once to read errno from mkdir.
    if (QDir().mkpath(path)) return true;
    // A caller that passes null learns of the failure from the return value alone.
    if (error) {
        errno = 0;
        ::mkdir(QFile::encodeName(path).constData(), 0700);
        *error = QString::fromLocal8Bit(std::strerror(errno ? errno : EACCES));
    }
    return false;
}

QString UIFontName() {
    const QStringList installed = QFontDatabase::families();
    // The order is the preference: with Tahoma and Arial installed, Tahoma wins. The last resort
    // below is returned without checking that it is installed.
    for (const char* name : {"Segoe UI", "Tahoma", "Arial"})
        if (installed.contains(QLatin1String(name), Qt::CaseInsensitive)) return QLatin1String(name);
    return QStringLiteral("MS Sans Serif");
}
