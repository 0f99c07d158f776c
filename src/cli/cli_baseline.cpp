#include "cli/cli_baseline.h"

#include "cli/cli_support.h"
#include "editor/baseline_rules.h"

#include <stdexcept>

namespace dwcli {

QCommandLineOption BaselineOption() {
    return {"baseline", "Baseline row, 0-based from the top (the row of the bottom pixels of capitals).", "B"};
}

std::optional<int> ApplyBaselineOption(const QCommandLineParser& parser, dw::TGLCDFont& font) {
    if (!parser.isSet("baseline")) return std::nullopt;
    const QString text = parser.value("baseline").trimmed();
    bool ok = false;
    const int row = text.toInt(&ok);
    if (!ok) return UsageError("--baseline needs a row number, not '" + text.toStdString() + "'");
    try {
        dw::SetBaseline(font, row);
    } catch (const std::runtime_error& e) {
        return Fail(e.what());
    }
    return std::nullopt;
}

} // namespace dwcli
