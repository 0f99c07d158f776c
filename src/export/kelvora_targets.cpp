// The four targets of the Kelvora compilers' dialogs: the GLCD and Quilvex library layouts, the
// HD44780 custom characters and the TFT library table, in KelvoraBasic, KelvoraPascal or KelvoraC.

#include "export/alpha_filter.h"
#include "export/export_target.h"
#include "export/tft_filter.h"

namespace dw {

namespace {

const char* const kNoName = "You must give a NAME to the new font";

// Turns an export request into the option record the text builders read. Write fills the record
// and passes it to WriteText, which each concrete target points at its own builder.
class TKelvoraTarget : public TExportTarget {
public:
    std::vector<TExportLanguage> Languages() const override { return {lngBasic, lngPascal, lngC}; }
    // A request without a language gets Basic's file filter and extension.
    TFileType FileType(TExportLanguage language) const override {
        const TLanguageStrings& l = LanguageStrings(language == lngNone ? lngBasic : language);
        return {l.FileFilter, l.Extension};
    }
    bool TakesModule() const override { return true; }
    bool HasOwnDialog() const override { return true; }
    std::string ProposedName(const TGLCDFont& font) const override { return ProposedKelvoraName(font); }
    // The name is tested as ResolveFilterName gives it, so one that resolves to nothing is refused
    // too. A missing name is replaced by the proposal, but a name given as an empty string is
    // tested as it stands.
    std::optional<TFailure> Validate(const TGLCDFont& font, const TExportRequest& r, int, int) const override {
        if (ResolveFilterName(r.Name.value_or(ProposedName(font)), font).empty()) return TFailure{{}, kNoName};
        return std::nullopt;
    }
    std::vector<std::string> Write(const TGLCDFont& font, const TExportRequest& r, int from, int to,
                                   TTextSink& sink) const override {
        TKelvoraDialogOptions o;
        o.FontName = r.Name.value_or(ProposedName(font));
        o.RangeFrom = from;
        o.RangeTo = to;
        o.Language = RequestLanguage(*this, r);
        // Every id but "glcd" sets this flag, so the id string also picks the layout: renaming it
        // in TGlcdTarget would switch that target to the Quilvex text.
        o.UseQuilvexLib = Id() != "glcd";
        // Presence counts, not content: a module given as an empty string still turns the
        // declaration on, with an empty ModuleName.
        o.AddModuleDecl = r.Module.has_value();
        o.ModuleName = r.Module.value_or("");
        o.AddInitRoutines = r.Has("init-routine");
        WriteText(font, o, sink);
        return {};
    }

protected:
    virtual void WriteText(const TGLCDFont& font, const TKelvoraDialogOptions& o, TTextSink& sink) const = 0;
};

class TGlcdTarget : public TKelvoraTarget {
public:
    std::string Id() const override { return "glcd"; }
    std::string Caption() const override { return "Kelvora GLCD library"; }
    unsigned Kinds() const override { return pkGraphic; }
    // Height is tested before the name, so a 9-row font gets only the height message even when its
    // name is bad too.
    std::optional<TFailure> Validate(const TGLCDFont& font, const TExportRequest& r, int from,
                                     int to) const override {
        // The dialog disables the GLCD Lib choice for such fonts.
        if (!GlcdLibAvailable(font)) return TFailure{{}, "Font height > 8bits, only Quilvex lib available"};
        return TKelvoraTarget::Validate(font, r, from, to);
    }

protected:
    void WriteText(const TGLCDFont& font, const TKelvoraDialogOptions& o, TTextSink& sink) const override {
        WriteGlcdText(font, o, sink);
    }
};

// Inherits the graphic kind and the builder call from TGlcdTarget. The two differ in output only
// through the id, from which Write derives UseQuilvexLib.
class TQuilvexTarget : public TGlcdTarget {
public:
    std::string Id() const override { return "quilvex"; }
    std::string Caption() const override { return "Quilvex GLCD library"; }
    // Calls the grandparent's check directly to pass over TGlcdTarget's height limit: a 16-row
    // font is accepted here and refused for "glcd".
    std::optional<TFailure> Validate(const TGLCDFont& font, const TExportRequest& r, int from,
                                     int to) const override {
        return TKelvoraTarget::Validate(font, r, from, to);
    }
};

class THD44780Target : public TKelvoraTarget {
public:
    std::string Id() const override { return "hd44780"; }
    std::string Caption() const override { return "HD44780 custom characters"; }
    unsigned Kinds() const override { return pkHD44780; }
    // The key must stay the same string that TKelvoraTarget::Write asks for, or the choice would
    // have no effect.
    std::vector<TTargetOption> Options() const override {
        return {{"init-routine", "Add HD44780 CGRAM custom chars setup routine",
                 "hd44780: add the CGRAM custom chars setup routine.", ""}};
    }

protected:
    void WriteText(const TGLCDFont& font, const TKelvoraDialogOptions& o, TTextSink& sink) const override {
        WriteAlphaText(font, o, sink);
    }
};

class TTftTarget : public TKelvoraTarget {
public:
    std::string Id() const override { return "tft"; }
    std::string Caption() const override { return "Kelvora TFT and new GLCD library"; }
    unsigned Kinds() const override { return pkGraphic; }

protected:
    void WriteText(const TGLCDFont& font, const TKelvoraDialogOptions& o, TTextSink& sink) const override {
        WriteTftText(font, o, sink);
    }
};

} // namespace

// Built at the first call and kept until the program ends, so callers may hold the reference. One
// object serves all callers, which works because the targets have no fields of their own.
const TExportTarget& GlcdTarget() {
    static const TGlcdTarget t;
    return t;
}
const TExportTarget& QuilvexTarget() {
    static const TQuilvexTarget t;
    return t;
}
const TExportTarget& HD44780Target() {
    static const THD44780Target t;
    return t;
}
const TExportTarget& TftTarget() {
    static const TTftTarget t;
    return t;
}

} // namespace dw
