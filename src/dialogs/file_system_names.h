#pragma once
// File names between Qt's text and the file system's bytes. On Linux a name is any bytes; Qt
// decodes those that are not UTF-8 as U+FFFD, and the file they named is lost. Here each such
// byte becomes U+DC80 + byte (a lone surrogate, which no real text holds) and goes back to that
// byte, so that a name read from the system is written back unchanged.

#include <QString>
#include <QStringList>
#include <QUrl>

#include <string>
#include <string_view>

QString FileNameText(std::string_view bytes);
std::string FileSystemName(const QString& name);
// The program's arguments as the system passed them (after Qt took its own).
QStringList ArgumentTexts(int argc, char** argv);
// Whether the name is of a regular file (after links), asked with its bytes.
bool IsRegularFile(const QString& name);
// A dropped file's name, from the bytes its URL spells.
QString LocalFileText(const QUrl& url);
