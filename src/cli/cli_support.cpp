#include "cli/cli_support.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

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
