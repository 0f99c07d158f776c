/*
 * Turns the process arguments into one call of a subcommand and hands its result back as the exit
 * status. main answers help and version requests itself, then looks the first word up in the table
 * from Commands(). PrintHelp reads the same table, so one entry both makes a command runnable and
 * lists it.
 */
#include "cli/commands.h"
#include "model/product_info.h"

#include <cstdio>
#include <cstring>
#include <exception>

namespace dwcli {

// Each subcommand adds one line here and defines its Run function in its own file.
const std::vector<CommandEntry>& Commands() {
    // The null run of "help" keeps it out of both the printed list and the lookup in main, which
    // is why main must answer that word before its loop.
    static const std::vector<CommandEntry> commands = {
        {"help", nullptr, "dotwright-cli --help"},
        {"info", RunInfo, "dotwright-cli info FILE.lcd"},
        {"new", RunNew, "dotwright-cli new -o OUT.lcd [--name NAME] [--width W] [--height H] [--from A] [--to B] [--hd44780] [--baseline B]"},
        {"transform", RunTransform, "dotwright-cli transform IN.lcd OP [OP ...] [-o OUT.lcd] [--no-rollover]"},
        {"optimize", RunOptimize, "dotwright-cli optimize IN.lcd [-o OUT.lcd] [--keep-top] [--keep-bottom] [--keep-left] [--keep-right]"},
        {"export", RunExport, ExportSynopsis(), ExportOptionsHelp()},
        {"verify", RunVerify, VerifySynopsis()},
        {"import", RunImport, "dotwright-cli import -o OUT.lcd (--family FACE | --file PATH) (--size PT | --pixels N) [--bold] [--italic] [--underline] [--strikeout] [--from A] [--to B] [--name NAME] [--no-trim] [--no-trim-top] [--no-trim-bottom] [--no-trim-left] [--no-trim-right] [--baseline B]"},
    };
    return commands;
}

static void PrintHelp() {
    std::printf("Usage: dotwright-cli COMMAND [OPTIONS]\n\n"
                "Creates, transforms and exports bitmap font projects (.lcd) without the window.\n\n");
    for (const CommandEntry& c : Commands())
        if (c.run) std::printf("  %s\n", c.synopsis.c_str());
    std::printf("\nEach command takes --help; -- ends the options.\n"
                "Exit status: 0 success, 1 failure, 2 bad usage.\n");
}

} // namespace dwcli

int main(int argc, char** argv) {
    using namespace dwcli;
    GuardStandardStreams();
    // The bytes as the system passed them: a file name is whatever its bytes are.
    const TArgs args(argv, argv + argc);
    // Element 0 is the program's name. A bare call prints the same help as --help but returns the
    // bad usage status, so a script can tell the two apart.
    if (args.size() < 2) {
        PrintHelp();
        return kUsage;
    }
    const std::string& name = args.at(1);
    if (name == "--help" || name == "-h" || name == "help") {
        PrintHelp();
        return kOk;
    }
    if (name == "--version" || name == "-V") {
        std::printf("dotwright-cli %s\n", dw::kProductVersion);
        return kOk;
    }
    for (const CommandEntry& c : Commands()) {
        if (c.run && name == c.name) {
            // COMMAND --help: its synopsis; after "--" the word is a file name.
            for (std::size_t k = 2; k < args.size(); ++k) {
                if (args[k] == "--") break;
                if (args[k] == "--help" || args[k] == "-h") {
                    // The temporary string made from the details lives until the whole printf call
                    // ends, so its c_str() stays valid while it is printed.
                    std::printf("Usage: %s\n\n%sSee dotwright-cli(1) for the details.\n", c.synopsis.c_str(),
                                c.details.empty() ? "" : (c.details + "\n").c_str());
                    return kOk;
                }
            }
            try {
                // The command's word takes the place of the program's name as element 0:
                // "dotwright-cli info a.lcd" passes {"info", "a.lcd"}.
                return c.run(TArgs(args.begin() + 1, args.end()));
            } catch (const std::exception& e) {
                return Fail(e.what());
            }
        }
    }
    return UsageError("unknown command '" + name + "'");
}
