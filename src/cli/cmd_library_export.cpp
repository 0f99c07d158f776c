// dotwright-cli export IN.lcd --target gfx|u8g2|lvgl: a font for a display library, checked by
// decoding it again before anything is written.

#include "cli/cli_project.h"
#include "cli/commands.h"
#include "export/char_selection.h"
#include "export/library_export.h"

#include <QCommandLineParser>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace dwcli {

namespace {

// Turns the parsed options into a list of character codes and a set of library options, then has
// the exporter build the text for one display library. Option conflicts are refused before the
// project is loaded. The codes come from a sample text or else from the font's range, and --from
// and --to then narrow either list. The text is complete before WriteOutput gets it.
std::optional<std::string> ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    // An empty file sets failbit on s, not on in, so it gives an empty string and not nullopt.
    s << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return s.str();
}

} // namespace

int RunLibraryExport(const QCommandLineParser& parser, const QString& project, const std::string& targetWord) {
    // Dereferenced without a check: the caller must pass a word that ParseLibraryTarget accepts.
    const dw::TLibraryTarget target = *dw::ParseLibraryTarget(targetWord);
    for (const char* option : {"lang", "module", "init-routine", "fixed"})
        if (parser.isSet(option)) return UsageError("--" + std::string(option) + " does not go with --target " + targetWord);
    if (parser.isSet("mode") && target != dw::TLibraryTarget::U8g2) return UsageError("--mode goes with --target u8g2 only");
    if ((parser.isSet("wide-codes") || parser.isSet("with-include")) && target != dw::TLibraryTarget::Gfx)
        return UsageError("--wide-codes and --with-include go with --target gfx only");
    if (parser.isSet("chars") && parser.isSet("chars-file")) return UsageError("give --chars or --chars-file, not both");

    dw::TLibraryOptions options;
    options.Gfx.WideCodes = parser.isSet("wide-codes");
    options.Gfx.IncludeHeader = parser.isSet("with-include");
    if (parser.isSet("mode")) {
        const QString mode = parser.value("mode");
        // Compared as text, so "01" is refused and the cast below only sees 0, 1 or 2.
        if (mode != "0" && mode != "1" && mode != "2") return UsageError("--mode must be 0, 1 or 2, not '" + mode.toStdString() + "'");
        options.U8g2Mode = static_cast<dw::TU8g2Mode>(mode.toInt());
    }
    std::optional<int> from, to;
    for (const char* option : {"from", "to"}) {
        if (!parser.isSet(option)) continue;
        bool ok = false;
        // Blanks around the number are dropped and it is read as decimal: " 65 " gives 65, "0x41"
        // is refused.
        const int v = parser.value(option).trimmed().toInt(&ok);
        if (!ok) return UsageError("--" + std::string(option) + " needs a character code, not '" + parser.value(option).toStdString() + "'");
        (std::string(option) == "from" ? from : to) = v;
    }

    // The sample text's bytes as given: the command line's own, or the file's.
    std::optional<std::string> chars;
    if (parser.isSet("chars")) {
        // The raw bytes come first because a QString may not keep bytes that are not valid text;
        // the parser's value is the fallback.
        chars = RawOptionValue("chars");
        if (!chars) chars = parser.value("chars").toStdString();
    } else if (parser.isSet("chars-file")) {
        chars = ReadWhole(LocalPath(parser.value("chars-file")));
        if (!chars) return Fail("Cannot read " + parser.value("chars-file").toStdString());
    }

    const QString out = parser.isSet("o") ? parser.value("o") : QString("-");
    if (auto refusal = OutputIsInput(project, out)) return Fail(*refusal);

    const auto font = LoadProject(project);
    std::vector<int> codes;
    if (chars) {
        const dw::TCharSelection selection = dw::SelectChars(*font, *chars); // throws for bad UTF-8
        // Characters outside the font only cause a warning; the export goes on with the codes
        // found.
        if (!selection.Outside.empty())
            std::fprintf(stderr, "dotwright-cli: warning: %s\n", dw::OutsideWarning(selection.Outside).c_str());
        codes = selection.Codes;
    } else {
        codes = dw::RangeCodes(*font);
    }
    // Both bounds are inclusive and an unset one does not limit: codes 60 to 72 with --from 65
    // --to 70 leave 65 to 70. With --from above --to no code is left.
    std::erase_if(codes, [&](int c) { return (from && c < *from) || (to && c > *to); });

    std::string name;
    if (parser.isSet("name")) name = parser.value("name").toStdString();
    else name = dw::ProposedLibraryName(*font, target, options);

    const std::string text = dw::ExportLibraryFont(*font, target, codes, name, options);
    if (auto failure = WriteOutput(out, text)) return Fail(*failure);
    return kOk;
}

} // namespace dwcli
