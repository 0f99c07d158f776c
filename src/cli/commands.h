#pragma once
// The subcommands of dotwright-cli, one source file each.

#include "cli/cli_support.h"

#include <QCommandLineParser>

namespace dwcli {

struct CommandEntry {
    const char* name;
    Command run;
    const char* synopsis;
};

int RunImport(const QStringList& args);
int RunInfo(const QStringList& args);
int RunNew(const QStringList& args);
int RunTransform(const QStringList& args);
int RunOptimize(const QStringList& args);
int RunExport(const QStringList& args);
int RunVerify(const QStringList& args);

// export for the display-library targets (gfx, u8g2, lvgl), with the parser RunExport filled.
int RunLibraryExport(const QCommandLineParser& parser, const QString& project, const std::string& target);

// Defined in main.cpp: the table of subcommands.
extern const CommandEntry kCommands[];
extern const int kCommandCount;

} // namespace dwcli
