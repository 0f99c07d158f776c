#include "cli/cli_project.h"

#include "cli/cli_support.h"
#include "model/atomic_file.h"
#include "model/kept_copy.h"
#include "model/project_file.h"

#include <QFile>

#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include <sys/stat.h>
#include <unistd.h>

namespace dwcli {

std::string LocalPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

std::unique_ptr<dw::TGLCDFont> LoadProject(const QString& path) {
    // What the command prints would land in the file it reads.
    if (auto refusal = OutputIsInput(path, "-")) throw std::runtime_error(*refusal);
    auto font = std::make_unique<dw::TGLCDFont>();
    if (const auto kept = dw::FindKeptCopy(LocalPath(path)))
        std::fprintf(stderr, "dotwright-cli: warning: %s; to put it back: %s\n", dw::KeptCopyMessage(*kept).c_str(),
                     dw::RestoreCommand(*kept).c_str());
    font->LoadFromFile(LocalPath(path));
    return font;
}

bool IsStdout(const QString& path) { return path == "-"; }

std::optional<std::string> WriteOutput(const QString& path, std::string_view bytes) {
    if (!IsStdout(path)) return dw::WriteFileOrExplain(LocalPath(path), bytes);
    return WriteStdout(bytes);
}

std::optional<std::string> SaveProject(dw::TGLCDFont& font, const QString& path) {
    if (IsStdout(path)) {
        std::string text;
        try {
            text = dw::FontToText(font);
        } catch (const std::exception& e) {
            return e.what();
        }
        return WriteOutput(path, text);
    }
    std::string error;
    if (font.SaveToFile(LocalPath(path), &error)) return std::nullopt;
    return error;
}

std::optional<std::string> OutputIsInput(const QString& in, const QString& out) {
    if (IsStdout(out)) {
        // "1<>IN" hands the input over as standard output: printing would overwrite it.
        struct stat input {}, printed {};
        if (::stat(LocalPath(in).c_str(), &input) != 0 || ::fstat(STDOUT_FILENO, &printed) != 0) return std::nullopt;
        if (input.st_dev != printed.st_dev || input.st_ino != printed.st_ino) return std::nullopt;
        return "input file '" + LocalPath(in) + "' is the same as standard output; nothing written";
    }
    std::error_code ec;
    if (!std::filesystem::equivalent(LocalPath(in), LocalPath(out), ec) || ec) return std::nullopt;
    return "input file '" + LocalPath(in) + "' is the same as output file; nothing written";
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
