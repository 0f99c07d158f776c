#pragma once
// The subcommands of dotwright-cli, one source file each.

#include "cli/cli_support.h"

namespace dwcli {

struct CommandEntry {
    const char* name;
    Command run;
    std::string synopsis;
    std::string details = {}; // printed after the synopsis by COMMAND --help
};

int RunImport(const TArgs& args);
int RunInfo(const TArgs& args);
int RunNew(const TArgs& args);
int RunTransform(const TArgs& args);
int RunOptimize(const TArgs& args);
int RunExport(const TArgs& args);
int RunVerify(const TArgs& args);
// The export line of the help, from the export registry.
std::string ExportSynopsis();
// The targets' own options, one line each with its help, for export --help.
std::string ExportOptionsHelp();

// Defined in main.cpp: the table of subcommands.
extern const CommandEntry kCommands[];
extern const int kCommandCount;

} // namespace dwcli
