#include "cli/cli_support.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace dwcli {

int Fail(const std::string& message) {
    std::fprintf(stderr, "dotwright-cli: %s\n", ShownText(message, true).c_str());
    return kFailed;
}

int UsageError(const std::string& message) {
    std::fprintf(stderr, "dotwright-cli: %s\nTry 'dotwright-cli --help'.\n", ShownText(message, true).c_str());
    return kUsage;
}

std::optional<std::string> StdoutFailure() {
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        return std::string("Cannot write to standard output: ") + std::strerror(errno);
    return std::nullopt;
}

int FinishStdout() {
    if (auto failure = StdoutFailure()) return Fail(*failure);
    return kOk;
}

std::string ShownText(std::string_view text, bool message) {
    static const char kHex[] = "0123456789abcdef";
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned c = static_cast<unsigned char>(text[i]);
        // U+0080..U+009F in UTF-8: two bytes, C2 80 to C2 9F.
        const bool c1 = c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) <= 0x9F &&
                        static_cast<unsigned char>(text[i + 1]) >= 0x80;
        if (c1) c = static_cast<unsigned char>(text[++i]);
        if ((c < 0x20 && !(message && c == '\n')) || c == 0x7F || c1) {
            shown += "\\x";
            shown += kHex[c >> 4];
            shown += kHex[c & 15];
        } else {
            shown += text[i];
        }
    }
    return shown;
}

void Warn(const std::string& warning) {
    std::fprintf(stderr, "dotwright-cli: warning: %s\n", ShownText(warning, true).c_str());
}

} // namespace dwcli
