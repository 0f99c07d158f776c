// dotwright-cli transform IN.lcd OP [OP ...] [-o OUT.lcd] [--no-rollover]

#include "cli/cli_batch.h"
#include "cli/commands.h"
#include "editor/batch_commands.h"

#include <QCommandLineParser>

namespace dwcli {

namespace {

std::string OperationNames() {
    std::string names;
    for (const dw::TBatchCommandInfo& info : dw::BatchCommands()) names += std::string(names.empty() ? "" : " ") + info.CliName;
    return names;
}

} // namespace

int RunTransform(const QStringList& args) {
    QCommandLineParser parser;
    parser.addPositionalArgument("IN.lcd", "The project to transform.");
    parser.addPositionalArgument("OP", "Batch command(s), applied in order.");
    const QCommandLineOption output({"o", "output"}, "Write to OUT.lcd instead of IN.lcd (- for standard output).", "OUT.lcd");
    const QCommandLineOption noRollOver("no-rollover", "Shifts lose the cells pushed over the edge.");
    parser.addOptions({output, noRollOver});
    if (!parser.parse(args)) return UsageError(parser.errorText().toStdString());

    const QStringList positional = parser.positionalArguments();
    if (positional.size() < 2) return UsageError("transform needs IN.lcd and at least one OP");
    // The main window starts with roll-over on; so does the command line.
    const bool rollOver = !parser.isSet(noRollOver);
    std::vector<dw::TGridStep> steps;
    for (const QString& word : positional.mid(1)) {
        const dw::TBatchCommandInfo* info = dw::FindBatchCommand(word.toStdString());
        if (!info)
            return UsageError("unknown operation '" + word.toStdString() + "' (known: " + OperationNames() + ")");
        steps.push_back(dw::BatchStep(info->Command, rollOver));
    }
    return RunPassesOnProject(positional.at(0), parser.value(output),
                              [&](const dw::TGLCDFont&) { return steps; });
}

} // namespace dwcli
