// dotwright-cli import: "Import An Existing System Font" or "Import a Font File..." without the
// window.

#include "cli/cli_baseline.h"
#include "cli/cli_project.h"
#include "cli/commands.h"
#include "editor/optimize.h"
#include "model/system_font_import.h"
#include "platform/font_backend.h"
#include "model/format.h"
#include "platform/font_file_import.h"
#include "platform/import_source.h"

#include <cstdio>
#include <memory>
#include <optional>

namespace dwcli {

namespace {

std::optional<int> ParseInt(const std::string& text, int low, int high) {
    const auto v = ParseWholeNumber(text);
    if (!v || *v < low || *v > high) return std::nullopt;
    return int(*v);
}

// "A font file: BDF, PSF, ... (BDF, PSF ... also gzipped), or a project.": the import registry's kinds.
std::string FileHelp() {
    return "A font file: " + dw::JoinedWords(dwplatform::FontFileKinds(), ", ") + " (" +
           dw::JoinedWords(dwplatform::GzippedFontFileKinds(), ", ") + " also gzipped), or a project.";
}

} // namespace

// Rasterizes an installed font (--family) or a scalable font file (--file: TTF, OTF) into a new
// project, bi-level or anti-aliased at --bpp, then trims the blank margins all characters share;
// a bitmap font file (any kind the import registry reads) gives its pixels as they are.
int RunImport(const TArgs& args) {
    TArgParser p;
    p.AddOptions({
        {"output", "Project file to write (- for standard output).", "OUT.lcd", 'o'},
        {"family", "Face name of the installed font.", "FACE"},
        {"file", FileHelp(), "PATH"},
        {"size", "Size in points (pixels at 96 DPI).", "PT"},
        {"pixels", "Size in pixels (a bitmap font's strike).", "N"},
        {"bpp", "Bits per pixel 1, 2, 4 or 8: an installed font or a TTF or OTF file drawn anti-aliased (default 1).", "N"},
        {"bold", "Bold."},
        {"italic", "Italic."},
        {"underline", "Underline (part of every glyph)."},
        {"strikeout", "Strike-out (part of every glyph)."},
        {"from", "First code (default 32; a bitmap font file: its first).", "A"},
        {"to", "Last code (default 127; a bitmap font file: its last).", "B"},
        {"name", "Project name (default: FACE, or the file's family).", "NAME"},
        {"no-trim", "Keep the full cell: no trimming at all."},
        {"no-trim-top", "Keep the common blank rows at the top."},
        {"no-trim-bottom", "Keep the common blank rows at the bottom."},
        {"no-trim-left", "Keep the common blank columns at the left."},
        {"no-trim-right", "Keep the common blank columns at the right."},
    });
    p.AddOption(BaselineOption());
    if (!p.Parse(args)) return UsageError(p.ErrorText());
    if (!p.Positionals().empty())
        return UsageError("unexpected argument '" + p.Positionals().front() + "'");
    if (!p.IsSet("output")) return UsageError("--output is required");
    const bool fromFile = p.IsSet("file");
    if (fromFile == p.IsSet("family")) return UsageError("give either --family FACE or --file PATH");
    if (p.IsSet("size") && p.IsSet("pixels")) return UsageError("give either --size or --pixels");
    if (!fromFile && !p.IsSet("size") && !p.IsSet("pixels")) return UsageError("--size or --pixels is required");
    if (fromFile)
        for (const char* style : {"bold", "italic", "underline", "strikeout"})
            if (p.IsSet(style)) return UsageError(std::string("--") + style + " goes with --family only");

    const std::string bppText = p.IsSet("bpp") ? p.Value("bpp") : "1";
    if (bppText != "1" && bppText != "2" && bppText != "4" && bppText != "8")
        return UsageError("--bpp must be 1, 2, 4 or 8");
    const int bpp = bppText[0] - '0';

    const std::string family = p.Value("family");
    std::optional<int> size, pixels;
    if (p.IsSet("size") && !(size = ParseInt(p.Value("size"), 1, 1000)))
        return UsageError("--size must be a whole number of points from 1 to 1000");
    if (p.IsSet("pixels") && !(pixels = ParseInt(p.Value("pixels"), 1, 1000)))
        return UsageError("--pixels must be a whole number from 1 to 1000");
    std::optional<int> from, to;
    for (const auto& [option, value] : {std::pair{"from", &from}, {"to", &to}})
        if (p.IsSet(option) && !(*value = ParseInt(p.Value(option), 0, dw::kMaxCode)))
            return UsageError("codes must be whole numbers from 0 to 65535");
    std::optional<std::string> latin1Name;
    if (p.IsSet("name") || !fromFile) {
        const std::string name = p.IsSet("name") ? p.Value("name") : family;
        // The import dialog's check; a name of blanks is accepted and kept as typed.
        if (name.empty()) return Fail("You must give a NAME to the new font");
        const auto latin1 = Latin1Name(name, "the font name");
        if (!latin1) return Fail(latin1.Failure());
        latin1Name = *latin1;
    }

    dw::TFontStyles style;
    style.Bold = p.IsSet("bold");
    style.Italic = p.IsSet("italic");
    style.Underline = p.IsSet("underline");
    style.StrikeOut = p.IsSet("strikeout");
    dw::TOptimizeChoice trim;
    const bool noTrim = p.IsSet("no-trim");
    trim.RowsTop = !noTrim && !p.IsSet("no-trim-top");
    trim.RowsBottom = !noTrim && !p.IsSet("no-trim-bottom");
    trim.ColsLeft = !noTrim && !p.IsSet("no-trim-left");
    trim.ColsRight = !noTrim && !p.IsSet("no-trim-right");

    if (fromFile)
        if (auto refusal = OutputIsInput(p.Value("file"), p.Value("output"))) return Fail(*refusal);
    std::unique_ptr<dw::TGLCDFont> font;
    bool drawn = true;
    if (fromFile) {
        dwplatform::TFontFileRequest request;
        request.Path = p.Value("file");
        request.Range = {from, to};
        request.Points = size;
        request.Pixels = pixels;
        request.Bpp = bpp;
        dwplatform::TFontFileImport imported = dwplatform::ImportFontFile(request);
        for (const auto& warning : imported.Warnings) Warn(warning);
        font = std::move(imported.Font);
        drawn = imported.Scalable;
        if (latin1Name) font->FontName = *latin1Name;
    } else {
        // Without a screen the font selection works at 96 DPI, as the window does without one;
        // a size in pixels is a size in points at 72 DPI.
        const auto rasterizer = dwplatform::MakeFontRasterizer(pixels ? 72.0 : 96.0, bpp);
        font = std::make_unique<dw::TGLCDFont>(*latin1Name);
        const dw::TSystemFontImport imported = dw::ImportSystemFont(
            *font, *rasterizer, family, pixels ? *pixels : *size, style, from.value_or(32), to.value_or(127));
        for (const auto& warning : imported.Warnings) Warn(warning);
    }
    // A bitmap font's cell is part of its design: it stays as the file has it.
    if (!drawn) trim = {false, false, false, false};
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
                             ShownText(result.Refusal, true).c_str(), result.Refused);
        }
    }
    font->FontKind = 0;
    if (auto refused = ApplyBaselineOption(p, *font)) return *refused;

    if (auto failure = SaveProject(*font, p.Value("output"))) return Fail(*failure);
    return kOk;
}

} // namespace dwcli
