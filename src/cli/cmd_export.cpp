// dotwright-cli export IN.lcd --target TARGET ...: the text an export dialog or file command
// produces, byte for byte (Latin-1, CR LF), to a file or to standard output.

#include "cli/cli_project.h"
#include "cli/commands.h"
#include "export/export_request.h"
#include "model/atomic_file.h"

#include <QCommandLineParser>

#include <cstdio>

namespace dwcli {

namespace {

const char* const kTargets = "glcd, quilvex, hd44780, tft, swordfish or proton";

// Answers an exit code when the value is refused; otherwise stores it.
std::optional<int> ReadCode(const QCommandLineParser& parser, const QString& option, std::optional<int>& value) {
    if (!parser.isSet(option)) return std::nullopt;
    const QString text = parser.value(option).trimmed();
    bool ok = false;
    const int v = text.toInt(&ok);
    if (!ok) return UsageError("--" + option.toStdString() + " needs a character code, not '" + text.toStdString() + "'");
    value = v;
    return std::nullopt;
}

std::optional<int> ReadLatin1(const QCommandLineParser& parser, const QString& option,
                              std::optional<std::string>& value) {
    if (!parser.isSet(option)) return std::nullopt;
    value = Latin1Name(parser.value(option));
    if (!value) return Fail("--" + option.toStdString() + " must use ISO 8859-1 characters only");
    return std::nullopt;
}

bool IsKelvora(dw::TExportTarget t) {
    return t != dw::TExportTarget::Swordfish && t != dw::TExportTarget::Proton;
}

// The export's pieces go straight into the temporary file; a refusal part way leaves the
// writer uncommitted, so the target stays as it was.
class TAtomicFileSink : public dw::TTextSink {
public:
    explicit TAtomicFileSink(dw::TAtomicFileWriter& writer) : FWriter(writer) {}
    void Write(std::string_view bytes) override { FWriter.Write(bytes); }

private:
    dw::TAtomicFileWriter& FWriter;
};

void PrintWarnings(const std::vector<std::string>& warnings) {
    for (const auto& warning : warnings) std::fprintf(stderr, "dotwright-cli: warning: %s\n", warning.c_str());
}

} // namespace

int RunExport(const QStringList& args) {
    QCommandLineParser parser;
    parser.addPositionalArgument("IN.lcd", "The project to export.");
    parser.addOptions({
        {"target", "glcd, quilvex, hd44780, tft, swordfish or proton.", "TARGET"},
        {"lang", "basic (default), pascal or c: the language tab.", "LANG"},
        {"from", "First code (default: the font's first).", "A"},
        {"to", "Last code (default: the font's last).", "B"},
        {"name", "The array's name (default: what the dialog proposes).", "NAME"},
        {"module", "Tick the module/unit declaration with this name.", "NAME"},
        {"init-routine", "hd44780: add the CGRAM custom chars setup routine."},
        {"fixed", "swordfish: fixed-size table instead of proportional."},
        {{"o", "output"}, "Write to OUT (- or none: standard output).", "OUT"},
    });
    if (!parser.parse(args)) return UsageError(parser.errorText().toStdString());
    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 1) return UsageError("export needs exactly one IN.lcd");
    if (!parser.isSet("target")) return UsageError(std::string("export needs --target ") + kTargets);

    dw::TExportRequest request;
    const std::string targetWord = parser.value("target").toStdString();
    const auto target = dw::ParseExportTarget(targetWord);
    if (!target) return UsageError("unknown target '" + targetWord + "' (use " + kTargets + ")");
    request.Target = *target;

    if (parser.isSet("lang")) {
        if (!IsKelvora(*target)) return UsageError("--lang does not go with --target " + targetWord);
        const QString lang = parser.value("lang");
        if (lang == "basic") request.Language = dw::lngBasic;
        else if (lang == "pascal") request.Language = dw::lngPascal;
        else if (lang == "c") request.Language = dw::lngC;
        else return UsageError("unknown language '" + lang.toStdString() + "' (use basic, pascal or c)");
    }
    if (parser.isSet("init-routine") && *target != dw::TExportTarget::HD44780)
        return UsageError("--init-routine goes with --target hd44780 only");
    if (parser.isSet("fixed") && *target != dw::TExportTarget::Swordfish)
        return UsageError("--fixed goes with --target swordfish only");
    if (parser.isSet("module") && *target == dw::TExportTarget::Proton)
        return UsageError("--module does not go with --target proton (its file has no module line)");
    request.InitRoutine = parser.isSet("init-routine");
    request.Fixed = parser.isSet("fixed");
    if (auto refused = ReadCode(parser, "from", request.RangeFrom)) return *refused;
    if (auto refused = ReadCode(parser, "to", request.RangeTo)) return *refused;
    if (auto refused = ReadLatin1(parser, "name", request.Name)) return *refused;
    if (auto refused = ReadLatin1(parser, "module", request.Module)) return *refused;

    const QString out = parser.isSet("o") ? parser.value("o") : QString("-");
    if (auto refusal = OutputIsInput(positional.at(0), out)) return Fail(*refusal);

    const auto font = LoadProject(positional.at(0));
    if (!IsStdout(out)) {
        const std::string path = LocalPath(out);
        dw::TAtomicFileWriter writer(path);
        TAtomicFileSink sink(writer);
        PrintWarnings(dw::ExportFontTo(*font, request, sink));
        if (auto failure = writer.Commit()) return Fail("Cannot write " + path + ": " + *failure);
        return kOk;
    }
    // Standard output cannot take a refusal back, so the text is whole before it goes out.
    const dw::TExportResult result = dw::ExportFont(*font, request);
    PrintWarnings(result.Warnings);
    if (auto failure = WriteOutput(out, result.Text)) return Fail(*failure);
    return kOk;
}

} // namespace dwcli
