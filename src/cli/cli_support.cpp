#include "cli/cli_support.h"

#include "model/system_file_calls.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace dwcli {

int Fail(const std::string& message) {
    std::fprintf(stderr, "dotwright-cli: %s\n", message.c_str());
    return kFailed;
}

int UsageError(const std::string& message) {
    std::fprintf(stderr, "dotwright-cli: %s\nTry 'dotwright-cli --help'.\n", message.c_str());
    return kUsage;
}

void GuardStandardStreams() {
    // A closed one would be the next file opened, and what is printed would go into that file.
    // /dev/null opened for reading takes its place: a write to it fails as to a closed one.
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd)
        if (::fcntl(fd, F_GETFD) == -1 && errno == EBADF) ::open("/dev/null", O_RDONLY);
}

std::optional<std::string> StdoutFailure() {
    const std::string failure = "Cannot write to standard output: ";
    errno = 0;
    if (std::fflush(stdout) != 0) return failure + std::strerror(errno ? errno : EIO);
    if (!std::ferror(stdout)) return std::nullopt;
    // An earlier write failed, and errno may since have been set by anything: an empty write
    // finds a descriptor that takes no writes again.
    if (::write(STDOUT_FILENO, "", 0) < 0) return failure + std::strerror(errno);
    return failure + "a write failed";
}

std::optional<std::string> WriteStdout(std::string_view bytes) {
    if (auto failure = StdoutFailure()) return failure;
    // Past the stream, so that a failure's errno is the one read.
    if (const int err = dw::WriteAllBytes(STDOUT_FILENO, bytes))
        return "Cannot write to standard output: " + std::string(std::strerror(err));
    return std::nullopt;
}

int FinishStdout() {
    if (auto failure = StdoutFailure()) return Fail(*failure);
    return kOk;
}

namespace {
std::vector<std::string>& RawArguments() {
    static std::vector<std::string> args;
    return args;
}
} // namespace

void SetRawArguments(int argc, char** argv) {
    RawArguments().assign(argv, argv + argc);
}

std::optional<std::string> RawOptionValue(const std::string& option) {
    const std::vector<std::string>& args = RawArguments();
    const std::string flag = "--" + option, withValue = flag + "=";
    std::optional<std::string> value;
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--") break;
        if (args[i] == flag && i + 1 < args.size()) value = args[++i];
        else if (args[i].rfind(withValue, 0) == 0) value = args[i].substr(withValue.size());
    }
    return value;
}

} // namespace dwcli
