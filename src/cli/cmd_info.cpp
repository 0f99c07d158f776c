// dotwright-cli info FILE.lcd: what a project holds, one fact per line.

#include "cli/cli_project.h"
#include "cli/commands.h"
#include "model/char_metrics.h"

#include <algorithm>
#include <cstdio>

namespace dwcli {

// Loads the one project named on the command line and prints its stored fields, then the glyph
// counts that CountGlyphs works out from the font. The results of the printf calls are not
// checked, so FinishStdout has to come last: it turns a failed write into the exit code.
int RunInfo(const TArgs& args) {
    TArgParser parser;
    if (!parser.Parse(args)) return UsageError(parser.ErrorText());
    const TArgs& files = parser.Positionals();
    if (files.size() != 1) return UsageError("info takes exactly one FILE.lcd");

    const auto loaded = LoadProject(files.at(0));
    if (!loaded) return Fail(loaded.Failure());
    const auto& font = *loaded;
    // The name passes through ForTerminal because the project holds it as ISO 8859-1; a negative
    // character count prints as 0.
    std::printf("name: %s\nsize: %s\nrange: %d - %d\nchars: %d\nkind: %s\nproportional: %s\n",
                ForTerminal(font->FontName).c_str(), font->SizeText().c_str(), font->RangeFrom,
                font->RangeTo, std::max(font->CharCount(), 0),
                font->FontKind == 1 ? "hd44780" : "glcd", font->Proportional ? "yes" : "no");
    // An unset baseline still shows the row BaselineRow() gives, but only when the font has a
    // height.
    if (font->Baseline) std::printf("baseline: %d\n", *font->Baseline);
    else if (font->FontHeight() > 0) std::printf("baseline: none (%d assumed)\n", font->BaselineRow());
    else std::printf("baseline: none\n");
    if (font->Origin) std::printf("origin: %d\n", *font->Origin);
    else if (font->FontWidth() > 0) std::printf("origin: none (0 assumed)\n");
    else std::printf("origin: none\n");
    const dw::TGlyphCounts glyphs = dw::CountGlyphs(*font);
    std::printf("own advances: %d\nabsent: %d\n", glyphs.OwnAdvances, glyphs.Absent);
    return FinishStdout();
}

} // namespace dwcli
