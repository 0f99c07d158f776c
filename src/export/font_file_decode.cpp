/*
 * Reads a font file of a named format into the shared decoded model, and builds the same model
 * from a project's characters so that the two can be compared. The format word is looked up in the
 * target registry, and the target found supplies the decoding, the agreement rules and the
 * placeholder test. An unknown word gives default rules, no exclusions or an empty result, and
 * only ReadFontFile turns it into an error.
 */
#include "export/font_file_decode.h"

#include "export/c_source_reader.h"
#include "export/char_selection.h"
#include "export/export_registry.h"
#include "model/atomic_file.h"
#include "model/char_metrics.h"

namespace dw {

std::vector<std::string> DecodableFormats() {
    // The display libraries' source texts first, then the font files of their own.
    std::vector<std::string> words;
    for (const TDecoding kind : {TDecoding::SourceText, TDecoding::FontFile})
        for (const TExportTarget* t : ExportTargets())
            if (t->Decoding() == kind) words.push_back(t->Id());
    return words;
}

TCheckRules FileCheckRules(const std::string& format, const TDecodedFont& decoded) {
    const TExportTarget* target = FindExportTarget(format);
    return target ? target->CheckRules(decoded) : TCheckRules{};
}

std::vector<int> ComparedCodes(const std::string& format, const TDecodedFont& decoded) {
    const TExportTarget* target = FindExportTarget(format);
    std::vector<int> codes;
    for (const TDecodedGlyph& g : decoded.Glyphs)
        if (!target || !target->IsPlaceholder(g)) codes.push_back(g.Code);
    return codes;
}

TDecodedFont DecodedFromProject(const TGLCDFont& font, const std::string& format) {
    TDecodedFont out;
    out.Format = format;
    out.Name = font.FontName;
    const int B = font.BaselineRow();
    out.LineHeight = font.FontHeight();
    // The baseline row counts as ascent, so the two add up to the font height: height 8 with
    // baseline row 6 gives 7 and 1.
    out.Ascent = B + 1;
    out.Descent = font.FontHeight() - 1 - B;
    for (int code : RangeCodes(font)) {
        const TCharClass& ch = *font.CharByCode(code);
        const TInkBox box = InkBox(ch);
        TDecodedGlyph g;
        g.Code = code;
        g.Advance = CharAdvance(font, ch);
        // A character without ink still gets a glyph with its code and advance, so it takes part
        // in the comparison.
        if (!box.Empty()) {
            g.Left = box.X0 - font.OriginColumn();
            // Rows above the baseline are negative: ink starting at row 2 over baseline row 6
            // gives Top -4.
            g.Top = box.Y0 - B;
            g.W = box.W;
            g.H = box.H;
            for (int y = box.Y0; y < box.Y0 + box.H; ++y)
                for (int x = box.X0; x < box.X0 + box.W; ++x) g.Bits.push_back(ch.Lit(x, y));
        }
        out.Glyphs.push_back(std::move(g));
    }
    return out;
}

namespace {

std::optional<TDecodedFont> Decode(const std::string& format, const std::string& bytes, const std::string& name) {
    const TExportTarget* target = FindExportTarget(format);
    // An empty result means that nothing decodes this format; a file that cannot be decoded throws
    // instead.
    if (!target || target->Decoding() == TDecoding::None) return std::nullopt;
    return target->Decode(bytes, name);
}

} // namespace

std::optional<TDecodedFont> DecodeFontFile(const std::string& format, const std::string& bytes) {
    return Decode(format, bytes, "the BDF file");
}

TDecodedFont ReadFontFile(const std::string& format, const std::string& path) {
    std::string bytes;
    if (auto failure = ReadFileBytes(path, bytes, 64LL << 20)) throw TDecodeError(failure->Line());
    std::optional<TDecodedFont> font;
    try {
        font = Decode(format, bytes, path);
    } catch (const TFontFileError&) {
        throw; // the BDF reader's message names the file and the line
    } catch (const std::exception& e) {
        // The path is added here, and other exception types become TDecodeError, so callers need
        // not handle them separately.
        throw TDecodeError(path + ": " + e.what());
    }
    if (!font) throw TDecodeError(path + ": no decoder reads " + format + " files");
    return std::move(*font);
}

} // namespace dw
