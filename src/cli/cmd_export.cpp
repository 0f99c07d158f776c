// dotwright-cli export IN.lcd --target TARGET ...: the bytes an export dialog or file command
// produces, to a file or to standard output. The targets, their languages and their own options
// come from the export registry.

#include "cli/cli_project.h"
#include "cli/commands.h"
#include "export/export_registry.h"
#include "model/atomic_file.h"
#include "model/format.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <map>

namespace dwcli {

namespace {

// "glcd, quilvex, ... or proton"
std::string TargetList() {
    std::vector<std::string> ids;
    for (const dw::TExportTarget* t : dw::ExportTargets()) ids.push_back(t->Id());
    return dw::JoinedWords(ids);
}

// Answers an exit code when the value is refused; otherwise stores it.
std::optional<int> ReadCode(const TArgParser& parser, const std::string& option, std::optional<int>& value) {
    if (!parser.IsSet(option)) return std::nullopt;
    const std::string text = Trimmed(parser.Value(option));
    const auto v = ParseWholeNumber(text);
    if (!v || *v < INT_MIN || *v > INT_MAX) return UsageError("--" + option + " needs a character code, not '" + text + "'");
    value = int(*v);
    return std::nullopt;
}

std::optional<int> ReadLatin1(const TArgParser& parser, const std::string& option,
                              std::optional<std::string>& value) {
    if (!parser.IsSet(option)) return std::nullopt;
    const auto name = Latin1Name(parser.Value(option), "--" + option);
    if (!name) return Fail(name.Failure());
    value = *name;
    return std::nullopt;
}

// Every target's own options, each word once, with the targets that take it.
std::map<std::string, std::pair<dw::TTargetOption, std::vector<std::string>>> TargetOptions() {
    std::map<std::string, std::pair<dw::TTargetOption, std::vector<std::string>>> all;
    for (const dw::TExportTarget* t : dw::ExportTargets())
        for (const dw::TTargetOption& o : t->Options()) {
            auto& entry = all[o.Word];
            if (entry.second.empty()) entry.first = o;
            entry.second.push_back(t->Id());
        }
    return all;
}

std::string Joined(const std::vector<std::string>& words) {
    std::string s;
    for (const auto& w : words) s += (s.empty() ? "" : ", ") + w;
    return s;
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
    for (const auto& warning : warnings) Warn(warning);
}

} // namespace

std::string ExportSynopsis() {
    std::string s = "dotwright-cli export IN.lcd --target " + dw::ExportTargetIds("|") +
                    " [--lang basic|pascal|c] [--from A] [--to B] [--name NAME] [--module NAME]";
    for (const auto& [word, entry] : TargetOptions())
        s += " [--" + word + (entry.first.ValueName.empty() ? "" : " " + entry.first.ValueName) + "]";
    return s + " [-o OUT]";
}

std::string ExportOptionsHelp() {
    const auto own = TargetOptions();
    std::vector<std::pair<std::string, std::string>> rows;
    std::size_t width = 0;
    for (const auto& [word, entry] : own) {
        const auto& [option, owners] = entry;
        std::string left = "--" + word + (option.ValueName.empty() ? "" : " " + option.ValueName);
        // Most texts begin with their target ("gfx: ..."); the others say which targets take them.
        std::string help = option.Help;
        if (owners.size() != 1 || help.rfind(owners.front() + ":", 0) != 0) help += " (" + Joined(owners) + ")";
        width = std::max(width, left.size());
        rows.emplace_back(std::move(left), std::move(help));
    }
    std::string s = "Options of some targets only:\n";
    for (const auto& [left, help] : rows) s += "  " + left + std::string(width - left.size() + 2, ' ') + help + "\n";
    return s;
}

int RunExport(const TArgs& args) {
    const std::string targets = TargetList();
    TArgParser parser;
    parser.AddOptions({
        {"target", targets + ".", "TARGET"},
        {"lang", "basic (default), pascal or c: the language tab.", "LANG"},
        {"from", "First code (default: the font's first).", "A"},
        {"to", "Last code (default: the font's last).", "B"},
        {"name", "The array's name (default: what the dialog proposes).", "NAME"},
        {"module", "Tick the module/unit declaration with this name.", "NAME"},
        {"output", "Write to OUT (- or none: standard output).", "OUT", 'o'},
    });
    const auto own = TargetOptions();
    for (const auto& [word, entry] : own) {
        const dw::TTargetOption& o = entry.first;
        parser.AddOption({word, o.Help, o.ValueName});
    }
    if (!parser.Parse(args)) return UsageError(parser.ErrorText());
    const TArgs& positional = parser.Positionals();
    if (positional.size() != 1) return UsageError("export needs exactly one IN.lcd");
    if (!parser.IsSet("target")) return UsageError("export needs --target " + targets);

    dw::TExportRequest request;
    const std::string targetWord = parser.Value("target");
    const dw::TExportTarget* target = dw::FindExportTarget(targetWord);
    if (!target) return UsageError("unknown target '" + targetWord + "' (use " + targets + ")");

    if (parser.IsSet("lang")) {
        const auto languages = target->Languages();
        if (languages.empty()) return UsageError("--lang does not go with --target " + targetWord);
        const std::string lang = parser.Value("lang");
        const auto language = dw::LanguageByCliWord(lang);
        if (!language) return UsageError("unknown language '" + lang + "' (use basic, pascal or c)");
        if (std::find(languages.begin(), languages.end(), *language) == languages.end())
            return UsageError("--lang " + lang + " does not go with --target " + targetWord);
        request.Language = *language;
    }
    for (const auto& [word, entry] : own) {
        if (!parser.IsSet(word)) continue;
        const auto& owners = entry.second;
        if (std::find(owners.begin(), owners.end(), targetWord) == owners.end())
            return UsageError("--" + word + " goes with --target " + Joined(owners) + " only");
        // A text of characters keeps the bytes it was given, so that one not in UTF-8 is refused.
        request.Options[word] = parser.Value(word);
    }
    if (parser.IsSet("module") && !target->TakesModule()) {
        const std::string reason = target->NoModuleReason();
        return UsageError("--module does not go with --target " + targetWord +
                          (reason.empty() ? "" : " (" + reason + ")"));
    }
    if (auto refused = ReadCode(parser, "from", request.RangeFrom)) return *refused;
    if (auto refused = ReadCode(parser, "to", request.RangeTo)) return *refused;
    if (auto refused = ReadLatin1(parser, "name", request.Name)) return *refused;
    if (auto refused = ReadLatin1(parser, "module", request.Module)) return *refused;

    const std::string out = parser.IsSet("o") ? parser.Value("o") : std::string("-");
    if (auto refusal = OutputIsInput(positional.at(0), out)) return Fail(*refusal);

    const auto loaded = LoadProject(positional.at(0));
    if (!loaded) return Fail(loaded.Failure());
    const auto& font = *loaded;
    if (!IsStdout(out)) {
        const std::string& path = out;
        dw::TAtomicFileWriter writer(path);
        TAtomicFileSink sink(writer);
        const auto warnings = dw::ExportFontTo(*font, *target, request, sink);
        // The refused file is not committed: the old one stays as it was.
        if (!warnings) return Fail(warnings.Failure());
        PrintWarnings(*warnings);
        if (auto failure = writer.Commit()) return Fail(*failure);
        return kOk;
    }
    // Standard output cannot take a refusal back, so the text is whole before it goes out.
    const auto result = dw::ExportFont(*font, *target, request);
    if (!result) return Fail(result.Failure());
    PrintWarnings(result->Warnings);
    if (auto failure = WriteOutput(out, result->Text)) return Fail(*failure);
    return kOk;
}

} // namespace dwcli
