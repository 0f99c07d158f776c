#pragma once
// Program-wide state that lives for the whole run, and where the settings file lies.

#include <QString>

#include <string>

// The one instance is GlobalSettings; the main window sets Title when it is created.
class TGlobalClass {
public:
    std::string Title;
};

extern TGlobalClass GlobalSettings;

// <per-user configuration folder>/kelvoraDotwright
QString DataFolderPath();
// DataFolderPath() + "/Dotwright.ini"
QString IniFileName();
// Creates the settings folder with its parents. On failure returns false and the system's reason.
bool EnsureDataFolder(const QString& folder, QString* error);

// "Segoe UI", else "Tahoma", else "Arial", else "MS Sans Serif": the first one installed.
QString UIFontName();
