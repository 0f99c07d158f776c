#pragma once
// The subcommands of dotwright-cli, one source file each.

#include "cli/cli_support.h"

namespace dwcli {

struct CommandEntry {
    const char* name;
    Command run;
    const char* synopsis;
};

int RunImport(const QStringList& args); // cmd_import.cpp

// Defined in main.cpp: the table of subcommands.
extern const CommandEntry kCommands[];
extern const int kCommandCount;

} // namespace dwcli
