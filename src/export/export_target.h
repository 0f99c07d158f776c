#pragma once
// One export format as the command line, the export menu and the export dialogs see it: its word,
// caption, the projects and languages it takes, its file type, its own options, the checks that
// refuse an export, and the bytes it makes. Each format is one file; export_registry.cpp lists
// them (see docs/dev/adding_a_format.md).

#include "export/decode_check.h"
#include "export/decoded_render.h"
#include "export/export_filters.h"
#include "export/export_language.h"
#include "model/failure.h"
#include "model/font_file_types.h"
#include "model/font_model.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace dw {

// What the user asked for. Absent fields take the target's proposal.
struct TExportRequest {
    TExportLanguage Language = lngNone; // lngNone: the target's first language
    std::optional<int> RangeFrom;       // the font's range when absent
    std::optional<int> RangeTo;
    std::optional<std::string> Name;    // what the target proposes when absent
    std::optional<std::string> Module;  // ticks the module/unit box with this name
    // The target's own options by word; a switch that is set maps to "".
    std::map<std::string, std::string> Options;

    bool Has(const std::string& word) const { return Options.count(word) != 0; }
};

struct TExportResult {
    std::string Text;                  // the file's bytes (Latin-1 CR LF for the source targets)
    std::vector<std::string> Warnings; // shown before exporting, e.g. Proton's height
    // For the formats decoded again before they are handed out: the font the check decoded,
    // which the dialog's preview draws with.
    std::optional<TDecodedFont> Decoded;
};

// An option of one target only, e.g. hd44780's "init-routine".
struct TTargetOption {
    std::string Word;      // the CLI's --word and the option's key in TExportRequest::Options
    std::string Caption;   // the generic dialog's check box or label
    std::string Help;      // the CLI's help line
    std::string ValueName; // empty for a switch; "0|1|2" lists the values it takes
    // The value is UTF-8 text taken byte for byte (a sample of characters), not a Latin-1 name.
    bool Utf8Text = false;
    // The value names a file to read (the dialog offers Browse).
    bool NamesFile = false;
};

struct TFileType {
    std::string Filter;    // "BDF font files (*.bdf)"
    std::string Extension; // ".bdf"
};

// What `verify` reads of a target's files: nothing, the source text of a display library's font,
// or a font file of its own.
enum class TDecoding { None, SourceText, FontFile };

// Project kinds (TGLCDFont::FontKind; 2 reads as a graphic font).
enum TProjectKinds : unsigned { pkGraphic = 1, pkHD44780 = 2, pkAny = 3 };

class TExportTarget {
public:
    virtual ~TExportTarget() = default;

    virtual std::string Id() const = 0;      // "bdf": the CLI's --target word
    virtual std::string Caption() const = 0; // the menu entry and the dialog's target list
    virtual unsigned Kinds() const { return pkAny; }
    bool AppliesTo(const TGLCDFont& font) const { return (Kinds() & (font.FontKind == 1 ? pkHD44780 : pkGraphic)) != 0; }
    // The language tabs, first the default; empty for a format of its own (BDF, PSF).
    virtual std::vector<TExportLanguage> Languages() const { return {}; }
    // A binary file: the generic dialog shows a summary instead of the text.
    virtual bool IsBinary() const { return false; }
    virtual TFileType FileType(TExportLanguage language) const = 0;
    // Whether --module applies; when it does not, the refusal may say why.
    virtual bool TakesModule() const { return false; }
    virtual std::string NoModuleReason() const { return {}; }
    virtual std::vector<TTargetOption> Options() const { return {}; }
    // True for the six targets whose dialogs and file commands predate the generic dialog.
    virtual bool HasOwnDialog() const { return false; }

    // What the file holds besides the pixels (fixed cells, blank for absent codes, by default).
    virtual TFormatKeeps Keeps() const { return {}; }

    // The formats `verify` reads back (Decoding() not None): the file's bytes in the decoded
    // model, name being what a refusal calls the file (throws TDecodeError, or TFontFileError
    // naming the line), and how such a file must agree with a project.
    virtual TDecoding Decoding() const { return TDecoding::None; }
    virtual TDecodedFont Decode(const std::string& bytes, const std::string& name) const;
    virtual TCheckRules CheckRules(const TDecodedFont&) const { return {}; }
    // A decoded glyph that only holds the place of a code not exported (GFX's), which the
    // comparison with a project leaves out.
    virtual bool IsPlaceholder(const TDecodedGlyph&) const { return false; }

    virtual std::string ProposedName(const TGLCDFont& font) const { return font.FontName; }
    // What the user can mend before the export goes on: nothing, or one failure whose Reason
    // holds each refusal on its own line, in the order the dialog shows them (Refusals); the
    // range is checked before (ExportFont).
    virtual std::optional<TFailure> Validate(const TGLCDFont&, const TExportRequest&, int /*from*/,
                                             int /*to*/) const {
        return std::nullopt;
    }
    // Whether the format writes the levels of a grey font (see grey_levels.h) for this request;
    // the others are handed the font's 1-bit view, and the export says so once.
    virtual bool WritesGrey(const TExportRequest&) const { return false; }
    // The bytes, piece by piece into sink, and the warnings; a refusal found on the way is
    // thrown as TExportRefused (export_checks.h), leaving part of the bytes in the sink (the
    // caller drops them). Only ExportFont and ExportFontTo call it.
    virtual std::vector<std::string> Write(const TGLCDFont& font, const TExportRequest& request, int from, int to,
                                           TTextSink& sink) const = 0;
    // Write, for the formats that are decoded again before their bytes go out, also giving the
    // decoded font; the others leave decoded empty.
    virtual std::vector<std::string> WriteDecoded(const TGLCDFont& font, const TExportRequest& request, int from,
                                                  int to, TTextSink& sink, std::optional<TDecodedFont>& decoded) const {
        decoded.reset();
        return Write(font, request, from, to, sink);
    }
};

// Nothing for no messages, else the failure that lists them, one a line.
std::optional<TFailure> Refusals(const std::vector<std::string>& messages);

// The language a request gets from a target: the asked one, or the target's first.
TExportLanguage RequestLanguage(const TExportTarget& target, const TExportRequest& request);

// Checks the range against the font's, runs the target's checks (their messages joined by '\n'
// in one failure), then builds (with the decoded font where the target has one); a grey font
// goes to a 1-bit format as its 1-bit view. Answers the result, or the refusal (of a check or of
// the writer); nothing is produced then.
TResult<TExportResult> ExportFont(const TGLCDFont& font, const TExportTarget& target, const TExportRequest& request);
// The same bytes given to sink; answers the warnings, or the refusal. On a refusal the sink may
// hold part of the bytes, which the caller drops (a file writer is then not committed).
TResult<std::vector<std::string>> ExportFontTo(const TGLCDFont& font, const TExportTarget& target,
                                               const TExportRequest& request, TTextSink& sink);
// The font a target is handed for a request: font itself, or its 1-bit view kept in view (with
// the note that says so in note).
const TGLCDFont& ExportedFont(const TGLCDFont& font, const TExportTarget& target, const TExportRequest& request,
                              std::unique_ptr<TGLCDFont>& view, std::string* note = nullptr);

} // namespace dw
