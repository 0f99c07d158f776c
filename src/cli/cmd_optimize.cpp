// dotwright-cli optimize IN.lcd [-o OUT.lcd] [--keep-top] [--keep-bottom] [--keep-left] [--keep-right]

#include "cli/cli_batch.h"
#include "cli/commands.h"
#include "editor/optimize.h"

namespace dwcli {

// The switches only choose which of the computed trims are applied. Bad usage returns before the
// project is opened.
int RunOptimize(const TArgs& args) {
    TArgParser parser;
    parser.AddOptions({
        {"output", "Write to OUT.lcd instead of IN.lcd (- for standard output).", "OUT.lcd", 'o'},
        {"keep-top", "Keep the common blank rows at the top."},
        {"keep-bottom", "Keep the common blank rows at the bottom."},
        {"keep-left", "Keep the common blank columns at the left."},
        {"keep-right", "Keep the common blank columns at the right."},
    });
    if (!parser.Parse(args)) return UsageError(parser.ErrorText());
    const TArgs& positional = parser.Positionals();
    if (positional.size() != 1) return UsageError("optimize needs exactly one IN.lcd");

    // The options say keep and the choice says trim, so each one is negated: with no switch all
    // four sides are trimmed. The values are positional, left, right, top, bottom, which is not
    // the order the options are declared in.
    const dw::TOptimizeChoice choice{!parser.IsSet("keep-left"), !parser.IsSet("keep-right"),
                                     !parser.IsSet("keep-top"), !parser.IsSet("keep-bottom")};
    // The steps depend on the font's own blank rows and columns, so they are worked out in the
    // callback, once the font is there.
    return RunPassesOnProject(positional.at(0), parser.Value("output"),
                              [&](const dw::TGLCDFont& font) {
                                  return dw::OptimizeSteps(dw::ComputeOptimizations(font), choice);
                              });
}

} // namespace dwcli
