// The Proton Basic file command as an export target.

#include "export/export_target.h"
#include "export/proton_filter.h"

namespace dw {

namespace {

// Puts the Proton text writer behind the export-target interface. Validate refuses a font that is
// too high or a name that comes out empty, and Write passes on the height warning and sends the
// text to the sink. Both fall back on the proposed name when the request carries none, so they
// work with the same name.
class TProtonTarget : public TExportTarget {
public:
    std::string Id() const override { return "proton"; }
    std::string Caption() const override { return "Proton Basic"; }
    TFileType FileType(TExportLanguage) const override { return {"Proton font files (*.fnt)", ".fnt"}; }
    std::string NoModuleReason() const override { return "its file has no module line"; }
    bool HasOwnDialog() const override { return true; }
    std::string ProposedName(const TGLCDFont& font) const override { return ProposedProtonName(font); }
    std::optional<TFailure> Validate(const TGLCDFont& font, const TExportRequest& r, int, int) const override {
        if (auto error = ProtonHeightError(font.FontHeight())) return error;
        const std::string name = r.Name.value_or(ProposedName(font));
        // An empty name is refused at once; an all-blank one is first resolved to the font's own
        // name and refused only when that is empty too.
        if (name.empty() || ResolveFilterName(name, font).empty())
            return TFailure{{}, "You must give a NAME to the new font"};
        return std::nullopt;
    }
    std::vector<std::string> Write(const TGLCDFont& font, const TExportRequest& r, int from, int to,
                                   TTextSink& sink) const override {
        std::vector<std::string> warnings;
        if (auto warning = ProtonHeightWarning(font.FontHeight())) warnings.push_back(*warning);
        WriteProtonFileText(font, {r.Name.value_or(ProposedName(font)), from, to}, sink);
        return warnings;
    }
};

} // namespace

const TExportTarget& ProtonTarget() {
    static const TProtonTarget t;
    return t;
}

} // namespace dw
