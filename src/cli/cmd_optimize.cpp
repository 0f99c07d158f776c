// dotwright-cli optimize IN.lcd [-o OUT.lcd] [--keep-top] [--keep-bottom] [--keep-left] [--keep-right]

#include "cli/cli_batch.h"
#include "cli/commands.h"
#include "editor/optimize.h"

#include <QCommandLineParser>

namespace dwcli {

int RunOptimize(const QStringList& args) {
    QCommandLineParser parser;
    parser.addPositionalArgument("IN.lcd", "The project to optimize.");
    const QCommandLineOption output({"o", "output"}, "Write to OUT.lcd instead of IN.lcd (- for standard output).", "OUT.lcd");
    const QCommandLineOption keepTop("keep-top", "Keep the common blank rows at the top.");
    const QCommandLineOption keepBottom("keep-bottom", "Keep the common blank rows at the bottom.");
    const QCommandLineOption keepLeft("keep-left", "Keep the common blank columns at the left.");
    const QCommandLineOption keepRight("keep-right", "Keep the common blank columns at the right.");
    parser.addOptions({output, keepTop, keepBottom, keepLeft, keepRight});
    if (!parser.parse(args)) return UsageError(parser.errorText().toStdString());
    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 1) return UsageError("optimize needs exactly one IN.lcd");

    const dw::TOptimizeChoice choice{!parser.isSet(keepLeft), !parser.isSet(keepRight), !parser.isSet(keepTop),
                                     !parser.isSet(keepBottom)};
    return RunPassesOnProject(positional.at(0), parser.value(output),
                              [&](const dw::TGLCDFont& font) {
                                  return dw::OptimizeSteps(dw::ComputeOptimizations(font), choice);
                              });
}

} // namespace dwcli
