/*
 * Turns one request into the text of one of six targets. ExportFontTo first settles and checks the
 * range, then the switch fills the options its target's writer takes and lets that writer send
 * text to the sink; ExportFont is the same run into a string. Refusals made here travel as
 * std::runtime_error thrown by Refuse, and warnings are gathered on the way and returned at the
 * end.
 */
#include "export/export_request.h"

#include "export/alpha_filter.h"
#include "export/proton_filter.h"
#include "export/tft_filter.h"
#include "model/format.h"

#include <stdexcept>

namespace dw {

std::optional<TExportTarget> ParseExportTarget(const std::string& word) {
    static const std::pair<const char*, TExportTarget> kWords[] = {
        {"glcd", TExportTarget::Glcd},           {"quilvex", TExportTarget::Quilvex},
        {"hd44780", TExportTarget::HD44780},     {"tft", TExportTarget::Tft},
        {"swordfish", TExportTarget::Swordfish}, {"proton", TExportTarget::Proton},
    };
    for (const auto& [w, t] : kWords)
        if (word == w) return t;
    return std::nullopt;
}

namespace {

[[noreturn]] void Refuse(const std::string& message) { throw std::runtime_error(message); }

// Both ends of the font's range are allowed: with a range of 32 - 127, code 127 passes and 128 is
// refused.
int CheckedCode(const char* which, int code, const TGLCDFont& font) {
    if (code < font.RangeFrom || code > font.RangeTo)
        Refuse(Format("%s code %d lies outside the font's range %d - %d", which, code, font.RangeFrom,
                      font.RangeTo));
    return code;
}

const char* const kNoName = "You must give a NAME to the new font";

TKelvoraDialogOptions KelvoraOptions(const TGLCDFont& font, const TExportRequest& r, int from, int to) {
    TKelvoraDialogOptions o;
    o.FontName = r.Name.value_or(ProposedKelvoraName(font));
    // A blank name is not refused by itself, since ResolveFilterName then falls back to the font's
    // own name; only when that is empty too does the export stop.
    if (ResolveFilterName(o.FontName, font).empty()) Refuse(kNoName);
    o.RangeFrom = from;
    o.RangeTo = to;
    o.Language = r.Language;
    // True for HD44780 and TFT as well, since only the Glcd target clears it.
    o.UseQuilvexLib = r.Target != TExportTarget::Glcd;
    o.AddModuleDecl = r.Module.has_value();
    o.ModuleName = r.Module.value_or("");
    o.AddInitRoutines = r.InitRoutine;
    return o;
}

} // namespace

TExportResult ExportFont(const TGLCDFont& font, const TExportRequest& r) {
    TExportResult result;
    TStringSink sink(result.Text);
    result.Warnings = ExportFontTo(font, r, sink);
    return result;
}

std::vector<std::string> ExportFontTo(const TGLCDFont& font, const TExportRequest& r, TTextSink& sink) {
    const int from = CheckedCode("First", r.RangeFrom.value_or(font.RangeFrom), font);
    const int to = CheckedCode("Last", r.RangeTo.value_or(font.RangeTo), font);
    std::vector<std::string> warnings;
    switch (r.Target) {
    case TExportTarget::Glcd:
        // The dialog disables the GLCD Lib choice for such fonts.
        if (!GlcdLibAvailable(font)) Refuse("Font height > 8bits, only Quilvex lib available");
        // Both targets share one writer; KelvoraOptions tells them apart by r.Target.
        [[fallthrough]];
    case TExportTarget::Quilvex:
        WriteGlcdText(font, KelvoraOptions(font, r, from, to), sink);
        break;
    case TExportTarget::HD44780:
        WriteAlphaText(font, KelvoraOptions(font, r, from, to), sink);
        break;
    case TExportTarget::Tft:
        WriteTftText(font, KelvoraOptions(font, r, from, to), sink);
        break;
    case TExportTarget::Swordfish: {
        TSwordfishFileOptions o;
        o.FontName = r.Name.value_or(font.FontName);
        o.RangeFrom = from;
        o.RangeTo = to;
        o.Proportional = !r.Fixed;
        o.AddModuleDecl = r.Module.has_value();
        o.ModuleName = r.Module.value_or("");
        std::vector<std::string> problems = ValidateSwordfishDialog(o);
        // Looked at only when the dialog checks found nothing, so this name message is never added
        // to theirs.
        if (problems.empty() && ResolveFilterName(o.FontName, font).empty()) problems.push_back(kNoName);
        if (!problems.empty()) {
            std::string joined;
            for (const auto& p : problems) joined += (joined.empty() ? "" : "\n") + p;
            Refuse(joined);
        }
        WriteSwordfishFileText(font, o, sink);
        break;
    }
    case TExportTarget::Proton: {
        if (auto error = ProtonHeightError(font.FontHeight())) Refuse(*error);
        if (auto warning = ProtonHeightWarning(font.FontHeight())) warnings.push_back(*warning);
        TProtonFileOptions o{r.Name.value_or(ProposedProtonName(font)), from, to};
        // Stricter than KelvoraOptions: an explicitly empty name is refused even when the font has
        // a name of its own, while a name of blanks still falls back to it.
        if (o.FontName.empty() || ResolveFilterName(o.FontName, font).empty()) Refuse(kNoName);
        WriteProtonFileText(font, o, sink);
        break;
    }
    }
    return warnings;
}

} // namespace dw
