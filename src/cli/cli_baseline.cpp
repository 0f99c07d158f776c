#include "cli/cli_baseline.h"

#include "cli/cli_support.h"
#include "editor/baseline_rules.h"

#include <climits>
#include <stdexcept>

namespace dwcli {

TCliOption BaselineOption() {
    return {"baseline", "Baseline row, 0-based from the top (the row of the bottom pixels of capitals).", "B"};
}

std::optional<int> ApplyBaselineOption(const TArgParser& parser, dw::TGLCDFont& font) {
    if (!parser.IsSet("baseline")) return std::nullopt;
    const std::string text = Trimmed(parser.Value("baseline"));
    const auto row = ParseWholeNumber(text);
    if (!row || *row < INT_MIN || *row > INT_MAX) return UsageError("--baseline needs a row number, not '" + text + "'");
    if (auto refused = dw::SetBaseline(font, int(*row))) return Fail(*refused);
    return std::nullopt;
}

} // namespace dwcli
