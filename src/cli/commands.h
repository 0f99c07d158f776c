#pragma once
// The subcommands of dotwright-cli, one source file each.

#include "cli/cli_support.h"

namespace dwcli {

struct CommandEntry {
    const char* name;
    Command run;
    std::string synopsis;
};

int RunImport(const QStringList& args);
int RunInfo(const QStringList& args);
int RunNew(const QStringList& args);
int RunTransform(const QStringList& args);
int RunOptimize(const QStringList& args);
int RunExport(const QStringList& args);
int RunVerify(const QStringList& args);
// The export line of the help, from the export registry.
std::string ExportSynopsis();

// Defined in main.cpp: the table of subcommands.
extern const CommandEntry kCommands[];
extern const int kCommandCount;

} // namespace dwcli
