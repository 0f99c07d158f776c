#include "cli/cli_project.h"

#include "cli/cli_support.h"
#include "model/atomic_file.h"
#include "model/kept_copy.h"
#include "model/project_file.h"

#include "export/utf8_text.h"

#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include <sys/stat.h>
#include <unistd.h>

namespace dwcli {

dw::TResult<std::unique_ptr<dw::TGLCDFont>> LoadProject(const std::string& path) {
    // What the command prints would land in the file it reads.
    if (auto refusal = OutputIsInput(path, "-")) return *refusal;
    auto font = std::make_unique<dw::TGLCDFont>();
    if (const auto kept = dw::FindKeptCopy(path))
        std::fprintf(stderr, "dotwright-cli: warning: %s; to put it back: %s\n", ShownText(dw::KeptCopyMessage(*kept), true).c_str(),
                     ShownText(dw::RestoreCommand(*kept), true).c_str());
    try {
        font->LoadFromFile(path);
    } catch (const dw::TFontLoadError& e) {
        // Whatever stage it failed at: the CLI keeps no half-read project.
        return dw::TFailure{{}, e.what()};
    }
    return font;
}

bool IsStdout(const std::string& path) { return path == "-"; }

std::optional<dw::TFailure> WriteOutput(const std::string& path, std::string_view bytes) {
    if (!IsStdout(path)) return dw::WriteFileAtomically(path, bytes);
    return WriteStdout(bytes);
}

std::optional<dw::TFailure> SaveProject(dw::TGLCDFont& font, const std::string& path) {
    if (!IsStdout(path)) return font.SaveToFile(path);
    if (auto refusal = dw::SaveProblem(font)) return refusal;
    return WriteOutput(path, dw::FontToText(font));
}

std::optional<dw::TFailure> OutputIsInput(const std::string& in, const std::string& out) {
    if (IsStdout(out)) {
        // "1<>IN" hands the input over as standard output: printing would overwrite it.
        struct stat input {}, printed {};
        if (::stat(in.c_str(), &input) != 0 || ::fstat(STDOUT_FILENO, &printed) != 0) return std::nullopt;
        if (input.st_dev != printed.st_dev || input.st_ino != printed.st_ino) return std::nullopt;
        return dw::TFailure{{}, "input file '" + in + "' is the same as standard output; nothing written"};
    }
    std::error_code ec;
    if (!std::filesystem::equivalent(in, out, ec) || ec) return std::nullopt;
    return dw::TFailure{{}, "input file '" + in + "' is the same as output file; nothing written"};
}

dw::TResult<std::string> Latin1Name(const std::string& name, const std::string& what) {
    const dw::TFailure refused{{}, what + " must use ISO 8859-1 characters only"};
    const auto decoded = dw::DecodeUtf8(name);
    if (!decoded) return refused;
    std::string latin1;
    for (const long c : *decoded) {
        if (c > 0xFF) return refused;
        latin1 += char(c);
    }
    return latin1;
}

std::string ForTerminal(const std::string& latin1) {
    std::string utf8;
    for (const char c : latin1) dw::AppendUtf8(utf8, static_cast<unsigned char>(c));
    return ShownText(utf8);
}

} // namespace dwcli
