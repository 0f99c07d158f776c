// dotwright-cli transform IN.lcd OP [OP ...] [-o OUT.lcd] [--no-rollover]

#include "cli/cli_batch.h"
#include "cli/commands.h"
#include "editor/batch_commands.h"

namespace dwcli {

namespace {

// Lists the known operations for the error message, with a space before each name but the first.
std::string OperationNames() {
    std::string names;
    for (const dw::TBatchCommandInfo& info : dw::BatchCommands()) names += std::string(names.empty() ? "" : " ") + info.CliName;
    return names;
}

} // namespace

int RunTransform(const TArgs& args) {
    TArgParser parser;
    parser.AddOptions({
        {"output", "Write to OUT.lcd instead of IN.lcd (- for standard output).", "OUT.lcd", 'o'},
        {"no-rollover", "Shifts lose the cells pushed over the edge."},
    });
    if (!parser.Parse(args)) return UsageError(parser.ErrorText());

    const TArgs& positional = parser.Positionals();
    if (positional.size() < 2) return UsageError("transform needs IN.lcd and at least one OP");
    // The main window starts with roll-over on; so does the command line.
    const bool rollOver = !parser.IsSet("no-rollover");
    std::vector<dw::TGridStep> steps;
    // Position 0 is IN.lcd, so the operations start at 1. They keep the order typed, and a
    // repeated word adds its step again.
    for (std::size_t k = 1; k < positional.size(); ++k) {
        const std::string& word = positional[k];
        const dw::TBatchCommandInfo* info = dw::FindBatchCommand(word);
        // An unknown word ends the command before RunPassesOnProject is called, so a typo in the
        // last operation leaves no earlier one applied.
        if (!info)
            return UsageError("unknown operation '" + word + "' (known: " + OperationNames() + ")");
        steps.push_back(dw::BatchStep(info->Command, rollOver));
    }
    // The steps come from the command line alone, so the callback ignores the font and returns a
    // copy of the list.
    return RunPassesOnProject(positional.at(0), parser.Value("output"),
                              [&](const dw::TGLCDFont&) { return steps; });
}

} // namespace dwcli
