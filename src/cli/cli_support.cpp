#include "cli/cli_support.h"

#include <cstdio>

namespace dwcli {

int Fail(const std::string& message) {
    std::fprintf(stderr, "dotwright-cli: %s\n", message.c_str());
    return kFailed;
}

int UsageError(const std::string& message) {
    std::fprintf(stderr, "dotwright-cli: %s\nTry 'dotwright-cli --help'.\n", message.c_str());
    return kUsage;
}

} // namespace dwcli
