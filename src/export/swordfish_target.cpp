// The Swordfish Basic file command as an export target.

#include "export/export_target.h"
#include "export/swordfish_filter.h"

namespace dw {

namespace {

// Offers the Swordfish file command as an export target. Validate and Write both turn the request
// into file options through the private Options overload, so the values checked are the values
// written. Validate reports the dialog's messages together, and Write returns no warnings.
class TSwordfishTarget : public TExportTarget {
public:
    std::string Id() const override { return "swordfish"; }
    std::string Caption() const override { return "Swordfish Basic"; }
    TFileType FileType(TExportLanguage) const override { return {"Swordfish font files (*.bas)", ".bas"}; }
    bool TakesModule() const override { return true; }
    bool HasOwnDialog() const override { return true; }
    std::vector<TTargetOption> Options() const override {
        return {{"fixed", "Fixed size", "swordfish: fixed-size table instead of proportional.", ""}};
    }
    std::optional<TFailure> Validate(const TGLCDFont& font, const TExportRequest& r, int from,
                                     int to) const override {
        std::vector<std::string> problems = ValidateSwordfishDialog(Options(font, r, from, to));
        // Asked only when the dialog checks found nothing, so an empty name is not reported twice.
        // It catches a blank name for which the font has no usable name either.
        if (problems.empty() && ResolveFilterName(r.Name.value_or(font.FontName), font).empty())
            problems.push_back("You must give a NAME to the new font");
        return Refusals(problems);
    }
    std::vector<std::string> Write(const TGLCDFont& font, const TExportRequest& r, int from, int to,
                                   TTextSink& sink) const override {
        WriteSwordfishFileText(font, Options(font, r, from, to), sink);
        return {};
    }

private:
    static TSwordfishFileOptions Options(const TGLCDFont& font, const TExportRequest& r, int from, int to) {
        TSwordfishFileOptions o;
        o.FontName = r.Name.value_or(font.FontName);
        o.RangeFrom = from;
        o.RangeTo = to;
        o.Proportional = !r.Has("fixed");
        // The module's presence decides, not its text: a module given with an empty name still
        // asks for the line, and Validate then refuses it.
        o.AddModuleDecl = r.Module.has_value();
        o.ModuleName = r.Module.value_or("");
        return o;
    }
};

} // namespace

const TExportTarget& SwordfishTarget() {
    static const TSwordfishTarget t;
    return t;
}

} // namespace dw
