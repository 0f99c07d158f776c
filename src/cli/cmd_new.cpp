// dotwright-cli new: a blank project as "New Font From Scratch" or, with --hd44780, "New HD44780
// LCD Custom Characters Set" makes it.

#include "cli/cli_baseline.h"
#include "cli/cli_project.h"
#include "cli/commands.h"
#include "model/new_font.h"

#include <climits>

namespace dwcli {

namespace {

// Answers an exit code when the option's value is refused; otherwise stores it.
std::optional<int> ReadIntOption(const TArgParser& parser, const std::string& option, int& value) {
    if (!parser.IsSet(option)) return std::nullopt;
    const std::string text = Trimmed(parser.Value(option));
    const auto v = ParseWholeNumber(text);
    if (!v) return UsageError("--" + option + " needs a whole number, not '" + text + "'");
    if (*v < INT_MIN || *v > INT_MAX) return Fail("--" + option + " " + text + " is out of range");
    value = int(*v);
    return std::nullopt;
}

} // namespace

int RunNew(const TArgs& args) {
    TArgParser parser;
    parser.AddOptions({
        {"output", "The project file to write (- for standard output).", "OUT.lcd", 'o'},
        {"name", "Font name (default Untitled).", "NAME"},
        {"width", "Character width (default 8).", "W"},
        {"height", "Character height (default 8).", "H"},
        {"from", "First code (default 32).", "A"},
        {"to", "Last code (default 127).", "B"},
        {"hd44780", "HD44780 custom characters: 5 x 8, codes 0 to 7."},
    });
    parser.AddOption(BaselineOption());
    if (!parser.Parse(args)) return UsageError(parser.ErrorText());
    if (!parser.Positionals().empty())
        return UsageError("unexpected argument '" + parser.Positionals().at(0) + "'");
    if (!parser.IsSet("o")) return UsageError("new needs -o OUT.lcd");

    const bool hd = parser.IsSet("hd44780");
    // The HD44780 dialog has its size fixed; only the name and the range can change.
    if (hd && (parser.IsSet("width") || parser.IsSet("height")))
        return UsageError("--width and --height do not go with --hd44780 (its characters are 5 x 8)");
    dw::TNewFontParams params = hd ? dw::HD44780FontParams() : dw::TNewFontParams{};
    if (parser.IsSet("name")) {
        const auto name = Latin1Name(parser.Value("name"), "the font name");
        if (!name) return Fail(name.Failure());
        params.Name = *name;
    }
    for (const auto& [option, field] : {std::pair{"width", &params.Width}, {"height", &params.Height},
                                        {"from", &params.RangeFrom}, {"to", &params.RangeTo}})
        if (auto refused = ReadIntOption(parser, option, *field)) return *refused;
    if (auto problem = dw::ValidateNewFont(params)) return Fail(*problem);

    const auto font = dw::CreateBlankFont(params);
    if (auto refused = ApplyBaselineOption(parser, *font)) return *refused;
    if (auto failure = SaveProject(*font, parser.Value("o"))) return Fail(*failure);
    return kOk;
}

} // namespace dwcli
