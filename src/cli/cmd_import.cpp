// dotwright-cli import: "Import An Existing System Font" without the window.

#include "cli/cli_project.h"
#include "cli/commands.h"
#include "editor/optimize.h"
#include "model/system_font_import.h"
#include "platform/font_backend.h"

#include <QCommandLineParser>

#include <cstdio>
#include <memory>
#include <optional>

namespace dwcli {

namespace {

std::optional<int> ParseInt(const QString& text, int low, int high) {
    bool ok = false;
    const int v = text.toInt(&ok);
    if (!ok || v < low || v > high) return std::nullopt;
    return v;
}

} // namespace

int RunImport(const QStringList& args) {
    QCommandLineParser p;
    p.setApplicationDescription("Rasterizes an installed font into a new project, then trims the "
                                "blank margins all characters share.");
    p.addHelpOption();
    p.addOptions({
        {{"o", "output"}, "Project file to write (- for standard output).", "OUT.lcd"},
        {"family", "Face name of the installed font.", "FACE"},
        {"size", "Size in points (pixels at 96 DPI).", "PT"},
        {"bold", "Bold."},
        {"italic", "Italic."},
        {"underline", "Underline (part of every glyph)."},
        {"strikeout", "Strike-out (part of every glyph)."},
        {"from", "First code (default 32).", "A", "32"},
        {"to", "Last code (default 127).", "B", "127"},
        {"name", "Project name (default: FACE).", "NAME"},
        {"no-trim", "Keep the full cell: no trimming at all."},
        {"no-trim-top", "Keep the common blank rows at the top."},
        {"no-trim-bottom", "Keep the common blank rows at the bottom."},
        {"no-trim-left", "Keep the common blank columns at the left."},
        {"no-trim-right", "Keep the common blank columns at the right."},
    });
    if (!p.parse(args)) return UsageError(p.errorText().toStdString());
    if (p.isSet("help")) {
        std::printf("%s", qPrintable(p.helpText()));
        return kOk;
    }
    if (!p.positionalArguments().isEmpty())
        return UsageError("unexpected argument '" + p.positionalArguments().first().toStdString() + "'");
    for (const char* required : {"output", "family", "size"})
        if (!p.isSet(required)) return UsageError(std::string("--") + required + " is required");

    const QString family = p.value("family");
    const auto size = ParseInt(p.value("size"), 1, 1000);
    if (!size) return UsageError("--size must be a whole number of points from 1 to 1000");
    const auto from = ParseInt(p.value("from"), 0, dw::kMaxCode);
    const auto to = ParseInt(p.value("to"), 0, dw::kMaxCode);
    if (!from || !to) return UsageError("codes must be whole numbers from 0 to 65535");
    const QString name = p.isSet("name") ? p.value("name") : family;
    // The import dialog's check; a name of blanks is accepted and kept as typed.
    if (name.isEmpty()) return Fail("You must give a NAME to the new font");
    const auto latin1Name = Latin1Name(name);
    if (!latin1Name) return Fail("the font name must use ISO 8859-1 characters only");

    dw::TFontStyles style;
    style.Bold = p.isSet("bold");
    style.Italic = p.isSet("italic");
    style.Underline = p.isSet("underline");
    style.StrikeOut = p.isSet("strikeout");
    dw::TOptimizeChoice trim;
    const bool noTrim = p.isSet("no-trim");
    trim.RowsTop = !noTrim && !p.isSet("no-trim-top");
    trim.RowsBottom = !noTrim && !p.isSet("no-trim-bottom");
    trim.ColsLeft = !noTrim && !p.isSet("no-trim-left");
    trim.ColsRight = !noTrim && !p.isSet("no-trim-right");

    // Without a screen the font selection works at 96 DPI, as the window does without one.
    const auto rasterizer = dwplatform::MakeFontRasterizer(96.0);
    auto font = std::make_unique<dw::TGLCDFont>(*latin1Name);
    dw::ImportSystemFont(*font, *rasterizer, family.toStdString(), *size, style, *from, *to);
    if (font->CharCount() > 0) {
        // A pass that removes nothing rewrites every character unchanged; the window shows it
        // running, here it would only cost time over large tables.
        const dw::TOptimizations counts = dw::ComputeOptimizations(*font);
        trim.ColsLeft = trim.ColsLeft && counts.LeftCols > 0;
        trim.ColsRight = trim.ColsRight && counts.RightCols > 0;
        trim.RowsTop = trim.RowsTop && counts.TopRows > 0;
        trim.RowsBottom = trim.RowsBottom && counts.BottomRows > 0;
        for (const dw::TGridStep& step : dw::OptimizeSteps(counts, trim)) {
            const dw::TBatchResult result = dw::RunBatch(*font, step);
            if (result.Refused > 0)
                std::fprintf(stderr, "dotwright-cli: %s (%d characters left as they were)\n",
                             result.Refusal.c_str(), result.Refused);
        }
    }
    font->FontKind = 0;

    if (auto failure = SaveProject(*font, p.value("output"))) return Fail(*failure);
    return kOk;
}

} // namespace dwcli
