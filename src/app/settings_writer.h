#pragma once
// Writing Dotwright.ini without letting QSettings touch the file: QSettings renames its own
// temporary file over whatever the path names (a device node included) and reports nothing
// the user could act on. The text is composed by QSettings in a scratch copy and then written
// with the core's atomic writer, which keeps the old file on failure and gives the reason.

#include <QSettings>
#include <QString>

#include <functional>
#include <optional>

// Applies `write` to the settings as they are in the file at `path` and replaces the file, with
// `leading` (whole sections in their own key order) in front of what QSettings composed.
// Answers nothing on success, else "Cannot write PATH: REASON".
std::optional<QString> WriteSettingsFile(const QString& path, const std::function<void(QSettings&)>& write,
                                         const QByteArray& leading = QByteArray());
