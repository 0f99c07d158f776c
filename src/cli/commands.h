#pragma once
// The subcommands of dotwright-cli, one source file each.

#include "cli/cli_support.h"

#include <string>
#include <vector>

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
// "dotwright-cli verify FILE --target gfx|u8g2|lvgl|bdf ...": the formats verify reads.
std::string VerifySynopsis();
// The targets' own options, one line each with its help, for export --help.
std::string ExportOptionsHelp();

// Defined in main.cpp: the table of subcommands, made on first use, so that its lines read the
// registries as they are when the program runs.
const std::vector<CommandEntry>& Commands();

} // namespace dwcli
