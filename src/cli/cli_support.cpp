#include "cli/cli_support.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace dwcli {

int Fail(const std::string& message) {
    std::fprintf(stderr, "dotwright-cli: %s\n", message.c_str());
    return kFailed;
}

int UsageError(const std::string& message) {
    std::fprintf(stderr, "dotwright-cli: %s\nTry 'dotwright-cli --help'.\n", message.c_str());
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

} // namespace dwcli
