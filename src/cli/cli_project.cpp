#include "cli/cli_project.h"

#include "model/project_file.h"

#include <QFile>

namespace dwcli {

std::string LocalPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

std::unique_ptr<dw::TGLCDFont> LoadProject(const QString& path) {
    auto font = std::make_unique<dw::TGLCDFont>();
    font->LoadFromFile(LocalPath(path));
    return font;
}

std::optional<std::string> SaveProject(dw::TGLCDFont& font, const QString& path) {
    std::string error;
    if (font.SaveToFile(LocalPath(path), &error)) return std::nullopt;
    return error;
}

std::optional<std::string> Latin1Name(const QString& name) {
    for (const QChar c : name)
        if (c.unicode() > 0xFF) return std::nullopt;
    const QByteArray bytes = name.toLatin1();
    return std::string(bytes.constData(), std::size_t(bytes.size()));
}

std::string ForTerminal(const std::string& latin1) {
    return QString::fromLatin1(latin1.data(), qsizetype(latin1.size())).toLocal8Bit().toStdString();
}

} // namespace dwcli
