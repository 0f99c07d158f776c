// The display-library formats as export targets: Adafruit GFX, u8g2 and LVGL. Each takes the
// characters of the range or only those of a sample text, and is decoded again and compared
// with the project before its text is handed out (library_export.h).

#include "export/chars_option.h"
#include "export/export_target.h"
#include "export/library_export.h"
#include "export/lvgl_grey.h"

namespace dw {

namespace {

// Carries the request through code selection, naming, checked export and sink for all three
// formats. Derived classes add their options and translate them in LibraryOptions; the FTarget
// given at construction selects the encoder, decoder and rules.
class TLibraryTargetBase : public TExportTarget {
public:
    explicit TLibraryTargetBase(TLibraryTarget target) : FTarget(target) {}
    std::string Id() const override { return LibraryTargetWord(FTarget); }
    unsigned Kinds() const override { return pkGraphic; }
    std::vector<TTargetOption> Options() const override { return {CharsOption(), CharsFileOption()}; }
    // Proposes with default options, so a u8g2 name ends in "_tf" whatever mode is asked for. The
    // name used in an export without a given one comes from NameOf, which knows the request's mode
    // and would end it in "_mf" for monospace.
    std::string ProposedName(const TGLCDFont& font) const override { return ProposedLibraryName(font, FTarget, {}); }
    std::optional<TFailure> Validate(const TGLCDFont&, const TExportRequest& r, int, int) const override {
        return Refusals(CheckCharsOptions(r));
    }
    TFormatKeeps Keeps() const override { return kKeepsAll; }
    TDecoding Decoding() const override { return TDecoding::SourceText; }
    TDecodedFont Decode(const std::string& bytes, const std::string&) const override {
        return DecodeLibraryFont(FTarget, bytes);
    }
    // u8g2's rules follow the build mode the file states.
    TCheckRules CheckRules(const TDecodedFont& decoded) const override {
        // Stays in force when the decoded font states no build mode. That does no harm for GFX and
        // LVGL, whose rules do not depend on it.
        TU8g2Mode mode = TU8g2Mode::Proportional;
        for (const auto& [key, value] : decoded.Facts)
            if (key == "build mode") mode = TU8g2Mode(std::stoi(value));
        return LibraryCheckRules(FTarget, mode);
    }
    // The whole text is checked by decoding it before the first byte goes out.
    std::vector<std::string> Write(const TGLCDFont& font, const TExportRequest& r, int from, int to,
                                   TTextSink& sink) const override {
        return Export(font, r, from, to, sink, nullptr);
    }
    std::vector<std::string> WriteDecoded(const TGLCDFont& font, const TExportRequest& r, int from, int to,
                                          TTextSink& sink, std::optional<TDecodedFont>& decoded) const override {
        // Creates the object that ExportLibraryFont moves the checked font into. The optional
        // therefore has a value even if the export then throws, and only a normal return means
        // that it was filled.
        decoded.emplace();
        return Export(font, r, from, to, sink, &*decoded);
    }

protected:
    // Derived classes override this to read their own keys from the request; the result steers
    // both the encoder and the proposed name.
    virtual TLibraryOptions LibraryOptions(const TExportRequest&) const { return {}; }

private:
    std::vector<std::string> Export(const TGLCDFont& font, const TExportRequest& r, int from, int to, TTextSink& sink,
                                    TDecodedFont* decoded) const {
        std::vector<std::string> warnings;
        const std::vector<int> codes = RequestedCodes(font, r, from, to, warnings);
        const TLibraryOptions options = LibraryOptions(r);
        // The export has returned, and so passed its check, before Write is entered; when it
        // throws, the sink receives nothing from here. The whole text is held in memory for that
        // reason.
        sink.Write(ExportLibraryFont(font, FTarget, codes, NameOf(font, r, options), options, decoded));
        return warnings;
    }
    std::string NameOf(const TGLCDFont& font, const TExportRequest& r, const TLibraryOptions& options) const {
        // An empty name counts as no name and gets the proposal.
        return r.Name && !r.Name->empty() ? *r.Name : ProposedLibraryName(font, FTarget, options);
    }
    TLibraryTarget FTarget;
};

class TGfxTarget : public TLibraryTargetBase {
public:
    TGfxTarget() : TLibraryTargetBase(TLibraryTarget::Gfx) {}
    std::string Caption() const override { return "Adafruit GFX font"; }
    // Its table has a slot for every code: one with no ink and no advance was not exported.
    bool IsPlaceholder(const TDecodedGlyph& g) const override { return g.Advance == 0 && g.W == 0; }
    TFileType FileType(TExportLanguage) const override { return {"C headers (*.h)", ".h"}; }
    std::vector<TTargetOption> Options() const override {
        // Starts from the base's character options, so the choice by sample text stays available
        // next to the format's own.
        auto o = TLibraryTargetBase::Options();
        o.push_back({"wide-codes", "Codes above 255 (16-bit first/last)", "gfx: allow codes above 255 (16-bit first/last).", ""});
        o.push_back({"with-include", "Begin with #pragma once and #include <Adafruit_GFX.h>",
                     "gfx: start with #pragma once and #include <Adafruit_GFX.h>.", ""});
        return o;
    }

protected:
    TLibraryOptions LibraryOptions(const TExportRequest& r) const override {
        TLibraryOptions o;
        // Both keys must match the ones offered in Options, as nothing else ties the two lists
        // together.
        o.Gfx.WideCodes = r.Has("wide-codes");
        o.Gfx.IncludeHeader = r.Has("with-include");
        return o;
    }
};

class TU8g2Target : public TLibraryTargetBase {
public:
    TU8g2Target() : TLibraryTargetBase(TLibraryTarget::U8g2) {}
    std::string Caption() const override { return "u8g2 font"; }
    TFileType FileType(TExportLanguage) const override { return {"C sources (*.c)", ".c"}; }
    std::vector<TTargetOption> Options() const override {
        auto o = TLibraryTargetBase::Options();
        o.push_back({"mode", "Build mode (0 proportional, 1 common height, 2 monospace)",
                     "u8g2: build mode 0 proportional (default), 1 common height, 2 monospace.", "0|1|2"});
        return o;
    }
    std::optional<TFailure> Validate(const TGLCDFont&, const TExportRequest& r, int, int) const override {
        // Repeats the base's character check instead of calling its Validate, so that a bad mode
        // can join the same list and the user sees all problems in one refusal.
        auto problems = CheckCharsOptions(r);
        // Has is asked first because at throws for a key that is not there.
        if (r.Has("mode") && r.Options.at("mode") != "0" && r.Options.at("mode") != "1" && r.Options.at("mode") != "2")
            problems.push_back("The u8g2 build mode must be 0, 1 or 2");
        return Refusals(problems);
    }

protected:
    TLibraryOptions LibraryOptions(const TExportRequest& r) const override {
        TLibraryOptions o;
        // The digit's distance from '0' is the mode: "2" gives 2, monospace. A value that Validate
        // refuses, such as "10", would leave the proportional default here instead of being
        // converted.
        if (r.Has("mode") && r.Options.at("mode").size() == 1 && r.Options.at("mode")[0] >= '0' && r.Options.at("mode")[0] <= '2')
            o.U8g2Mode = static_cast<TU8g2Mode>(r.Options.at("mode")[0] - '0');
        return o;
    }
};

class TLvglTarget : public TLibraryTargetBase {
public:
    TLvglTarget() : TLibraryTargetBase(TLibraryTarget::Lvgl) {}
    std::string Caption() const override { return "LVGL font"; }
    TFileType FileType(TExportLanguage) const override { return {"C sources (*.c)", ".c"}; }
    std::vector<TTargetOption> Options() const override { return WithLvglGreyOptions(TLibraryTargetBase::Options()); }
    bool WritesGrey(const TExportRequest&) const override { return true; }
    // Joins the base's refusal and a bad depth into one failure, with a line for each.
    std::optional<TFailure> Validate(const TGLCDFont& f, const TExportRequest& r, int a, int b) const override {
        std::optional<TFailure> refused = TLibraryTargetBase::Validate(f, r, a, b);
        if (auto problem = LvglBppProblem(r)) {
            // With no earlier refusal an empty one is started, and its empty Reason then makes the
            // next line leave out the newline.
            if (!refused) refused = TFailure{};
            refused->Reason += (refused->Reason.empty() ? "" : "\n") + problem->Line();
        }
        return refused;
    }
    // The font at the asked depth, then as any library font.
    std::vector<std::string> Write(const TGLCDFont& font, const TExportRequest& r, int from, int to,
                                   TTextSink& sink) const override {
        // Declared outside the call so that a font LvglFontAtBpp places in it lives until the
        // export is done. The export is then checked against the font passed on here, not against
        // the caller's.
        std::unique_ptr<TGLCDFont> copy;
        return TLibraryTargetBase::Write(LvglFontAtBpp(font, r, copy), r, from, to, sink);
    }
    std::vector<std::string> WriteDecoded(const TGLCDFont& font, const TExportRequest& r, int from, int to,
                                          TTextSink& sink, std::optional<TDecodedFont>& decoded) const override {
        // Needed for the same lifetime as in Write: encoding, decoding and comparison all read the
        // font during the call below.
        std::unique_ptr<TGLCDFont> copy;
        return TLibraryTargetBase::WriteDecoded(LvglFontAtBpp(font, r, copy), r, from, to, sink, decoded);
    }

protected:
    TLibraryOptions LibraryOptions(const TExportRequest& r) const override {
        TLibraryOptions o;
        // Only the compression choice travels in the options; the depth has been applied to the
        // font itself before the base class sees it.
        o.LvglCompress = r.Has("compress");
        return o;
    }
};

} // namespace

// The three accessors each hand out one constant object, made at first use and alive to the
// program's end. The targets keep nothing between exports but their format, so it can be shared.
const TExportTarget& GfxTarget() {
    static const TGfxTarget t;
    return t;
}
const TExportTarget& U8g2Target() {
    static const TU8g2Target t;
    return t;
}
const TExportTarget& LvglTarget() {
    static const TLvglTarget t;
    return t;
}

} // namespace dw
