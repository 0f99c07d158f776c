#include "cli/cli_support.h"

#include "model/system_file_calls.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace dwcli {

int Fail(const std::string& message) {
    std::fprintf(stderr, "dotwright-cli: %s\n", ShownText(message, true).c_str());
    return kFailed;
}

int Fail(const dw::TFailure& failure) { return Fail(failure.Line()); }

int UsageError(const std::string& message) {
    std::fprintf(stderr, "dotwright-cli: %s\nTry 'dotwright-cli --help'.\n", ShownText(message, true).c_str());
    return kUsage;
}

void GuardStandardStreams() {
    // A closed one would be the next file opened, and what is printed would go into that file.
    // /dev/null opened for reading takes its place: a write to it fails as to a closed one.
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd)
        if (::fcntl(fd, F_GETFD) == -1 && errno == EBADF) ::open("/dev/null", O_RDONLY);
}

namespace {

dw::TFailure StdoutWriteFailure(const char* reason) { return {"Cannot write to standard output", reason}; }

} // namespace

std::optional<dw::TFailure> StdoutFailure() {
    errno = 0;
    if (std::fflush(stdout) != 0) return StdoutWriteFailure(std::strerror(errno ? errno : EIO));
    if (!std::ferror(stdout)) return std::nullopt;
    // An earlier write failed, and errno may since have been set by anything: an empty write
    // finds a descriptor that takes no writes again.
    if (::write(STDOUT_FILENO, "", 0) < 0) return StdoutWriteFailure(std::strerror(errno));
    return StdoutWriteFailure("a write failed");
}

std::optional<dw::TFailure> WriteStdout(std::string_view bytes) {
    if (auto failure = StdoutFailure()) return failure;
    // Past the stream, so that a failure's errno is the one read.
    if (const int err = dw::WriteAllBytes(STDOUT_FILENO, bytes)) return StdoutWriteFailure(std::strerror(err));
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
    const auto escape = [&shown](unsigned char c) {
        shown += "\\x";
        shown += kHex[c >> 4];
        shown += kHex[c & 15];
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char b = static_cast<unsigned char>(text[i]);
        if (b < 0x80) {
            if ((b < 0x20 && !(message && b == '\n')) || b == 0x7F) escape(b);
            else shown += char(b);
            continue;
        }
        const std::size_t n = b >= 0xC2 && b <= 0xDF ? 2 : b >= 0xE0 && b <= 0xEF ? 3 : b >= 0xF0 && b <= 0xF4 ? 4 : 0;
        bool sequence = n > 0 && i + n <= text.size();
        for (std::size_t k = 1; sequence && k < n; ++k)
            sequence = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
        if (sequence) {
            const unsigned char second = static_cast<unsigned char>(text[i + 1]);
            if (b == 0xC2 && second <= 0x9F) escape(second); // U+0080..U+009F
            else shown.append(text.substr(i, n));
            i += n - 1;
        } else if (b <= 0x9F) {
            escape(b); // a lone C1 byte: a control to an 8-bit terminal
        } else {
            shown += char(b); // a name that is not UTF-8 is shown as its bytes
        }
    }
    return shown;
}

void Warn(const std::string& warning) {
    std::fprintf(stderr, "dotwright-cli: warning: %s\n", ShownText(warning, true).c_str());
}

} // namespace dwcli
