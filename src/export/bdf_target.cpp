// BDF 2.1, the X11 bitmap font text that every bitmap font tool reads: written the same way every
// time (properties in one order, 72 dpi so points are pixels, ISO10646-1 so readers get a Unicode
// map, empty slots and absent codes left out, ink boxes trimmed and placed from the origin column),
// with the properties an imported font kept from its file.

#include "export/bdf_naming.h"
#include "export/chars_option.h"
#include "export/export_filters.h"
#include "export/export_target.h"
#include "export/font_file_decode.h"
#include "export/lvgl_grey.h"
#include "model/bdf_reader.h"
#include "model/format.h"
#include "model/grey_levels.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <sstream>

namespace dw {

namespace {

bool PrintableAscii(const std::string& s) {
    for (unsigned char c : s)
        if (c < 32 || c > 126) return false;
    return true;
}

std::string Quoted(const std::string& s) {
    std::string q = "\"";
    for (char c : s) q += (c == '"') ? std::string("\"\"") : std::string(1, c);
    return q + "\"";
}

long long RoundedRatio(long long num, long long den) { return den <= 0 ? 0 : (2 * num + den) / (2 * den); }

// One bitmap row: depth bits a pixel, the leftmost in the high bits, padded to a byte.
void AppendHexRow(std::string& out, const TCharClass& ch, int y, const TInkBox& box, int depth) {
    static const char* const kHex = "0123456789ABCDEF";
    const int perByte = 8 / depth;
    for (int k = 0; k < (box.W * depth + 7) / 8; ++k) {
        int byte = 0;
        for (int i = 0; i < perByte && perByte * k + i < box.W; ++i) {
            const int x = box.X0 + perByte * k + i;
            const int level = depth == 1 ? ch.GetCellValue(x, y) != clWhite : LevelAt(ch, x, y, depth);
            byte |= level << (8 - depth * (i + 1));
        }
        out += kHex[byte >> 4];
        out += kHex[byte & 15];
    }
    out += '\n';
}

// A property kept from an imported file, else the value given.
std::string KeptText(const TGLCDFont& font, const char* name, const char* otherwise) {
    return Quoted(KeptProperty(font, name).value_or(otherwise));
}

// A kept ascent or descent: the imported font's line spacing, which may be less than the cell
// that holds every glyph whole, never more.
int KeptRows(const TGLCDFont& font, const char* name, int cell) {
    const auto kept = KeptProperty(font, name);
    if (!kept) return cell;
    const long long v = std::strtoll(kept->c_str(), nullptr, 10);
    return int(std::clamp<long long>(v, 0, cell));
}

std::string Properties(const TGLCDFont& font, const std::string& family, const TBdfSpacing& spacing,
                       const std::vector<TLibGlyph>& glyphs) {
    const int H = font.FontHeight(), B = font.BaselineRow();
    std::vector<std::string> lines = {
        "FOUNDRY " + KeptText(font, "FOUNDRY", "Dotwright"),
        "FAMILY_NAME " + Quoted(family),
        "WEIGHT_NAME " + KeptText(font, "WEIGHT_NAME", "Medium"),
        "SLANT " + KeptText(font, "SLANT", "R"),
        "SETWIDTH_NAME " + KeptText(font, "SETWIDTH_NAME", "Normal"),
        "ADD_STYLE_NAME " + KeptText(font, "ADD_STYLE_NAME", ""),
        Format("PIXEL_SIZE %d", H),
        Format("POINT_SIZE %d", H * 10),
        "RESOLUTION_X 72",
        "RESOLUTION_Y 72",
        Format("SPACING \"%s\"", spacing.Spacing),
        Format("AVERAGE_WIDTH %lld", spacing.AverageWidth),
        "CHARSET_REGISTRY \"ISO10646\"",
        "CHARSET_ENCODING \"1\"",
        Format("FONT_ASCENT %d", KeptRows(font, "FONT_ASCENT", B + 1)),
        Format("FONT_DESCENT %d", KeptRows(font, "FONT_DESCENT", H - 1 - B)),
    };
    // The glyph a consumer shows for a code the font lacks, while the file still holds it.
    if (const auto kept = KeptProperty(font, "DEFAULT_CHAR")) {
        const long long code = std::strtoll(kept->c_str(), nullptr, 10);
        if (std::any_of(glyphs.begin(), glyphs.end(), [&](const TLibGlyph& g) { return g.Code == code; }))
            lines.push_back(Format("DEFAULT_CHAR %lld", code));
    }
    for (const char* text : {"COPYRIGHT", "NOTICE"})
        if (const auto kept = KeptProperty(font, text)) lines.push_back(std::string(text) + " " + Quoted(*kept));
    std::string out = Format("STARTPROPERTIES %d\n", int(lines.size()));
    for (const std::string& line : lines) out += line + "\n";
    return out + "ENDPROPERTIES\n";
}

class TBdfTarget : public TExportTarget {
public:
    std::string Id() const override { return "bdf"; }
    std::string Caption() const override { return "BDF bitmap font (X11)"; }
    TFileType FileType(TExportLanguage) const override { return {"BDF font files (*.bdf)", ".bdf"}; }
    std::vector<TTargetOption> Options() const override {
        return {CharsOption(), CharsFileOption(),
                {"bpp", "Bits per pixel (1, 2, 4 or 8)", "bdf: bits per pixel 1, 2, 4 or 8 (default: the project's depth).",
                 "1|2|4|8"}};
    }
    // BDF holds 2, 4 and 8 bits a pixel as well; only --bpp 1 makes it a 1-bit format.
    bool WritesGrey(const TExportRequest& r) const override { return !r.Has("bpp") || r.Options.at("bpp") != "1"; }
    TFormatKeeps Keeps() const override { return kKeepsAll; }
    // Through the project's own reader, its notes kept as facts.
    TDecoding Decoding() const override { return TDecoding::FontFile; }
    TDecodedFont Decode(const std::string& bytes, const std::string& name) const override {
        std::istringstream in(bytes);
        const TFontFileResult result = ReadBdf(in, name, {});
        TDecodedFont font = DecodedFromProject(*result.Font, "bdf");
        font.Facts.push_back({"bpp", std::to_string(result.Font->Depth)});
        for (const std::string& w : result.Warnings) font.Facts.push_back({"note", w});
        return font;
    }
    std::optional<TFailure> Validate(const TGLCDFont& font, const TExportRequest& r, int, int) const override {
        if (auto refused = Refusals(CheckCharsOptions(r))) return refused;
        if (LvglBppProblem(r)) return TFailure{{}, "The BDF bits per pixel must be 1, 2, 4 or 8"};
        const std::string name = ResolveFilterName(r.Name.value_or(ProposedName(font)), font);
        if (name.empty()) return TFailure{{}, "You must give a NAME to the new font"};
        if (auto tooLong = NameLengthError(name, "font name")) return tooLong;
        // A BDF is ASCII text: a name changed on its way into the file would not read back.
        if (!PrintableAscii(name)) return TFailure{{}, "The name of a BDF font must use ASCII characters only"};
        return std::nullopt;
    }
    std::vector<std::string> Write(const TGLCDFont& givenFont, const TExportRequest& r, int from, int to,
                                   TTextSink& sink) const override {
        std::unique_ptr<TGLCDFont> copy;
        const TGLCDFont& font = LvglFontAtBpp(givenFont, r, copy); // the depth --bpp asks
        const std::string family = [&] {
            std::string f = ResolveFilterName(r.Name.value_or(ProposedName(font)), font);
            std::replace(f.begin(), f.end(), '-', ' ');
            return f;
        }();
        const int W = font.FontWidth(), H = font.FontHeight(), B = font.BaselineRow(), X = font.OriginColumn();

        std::vector<TLibGlyph> glyphs;
        int xmin = INT_MAX, ymin = INT_MAX, xmax = INT_MIN, ymax = INT_MIN;
        // A chosen set of characters is stored as it is: BDF glyphs need not be contiguous.
        std::vector<std::string> warnings;
        for (int code : RequestedCodes(font, r, from, to, warnings)) {
            const TLibGlyph g = MeasureGlyph(font, code, *font.CharByCode(code));
            if (!g.Box.Empty()) {
                const int yoff = B - (g.Box.Y0 + g.Box.H - 1);
                xmin = std::min(xmin, g.Left);
                xmax = std::max(xmax, g.Left + g.Box.W);
                ymin = std::min(ymin, yoff);
                ymax = std::max(ymax, yoff + g.Box.H);
            }
            glyphs.push_back(g);
        }
        // A font without ink is bounded by its cell.
        if (xmax == INT_MIN) xmin = -X, xmax = W - X, ymin = -(H - 1 - B), ymax = B + 1;
        const TBdfSpacing spacing = BdfSpacing(font, glyphs);

        std::string out;
        out += "STARTFONT 2.1\n";
        out += "FONT " + BdfFontLine(font, family, spacing) + "\n";
        // A grey font says its bits per pixel as SIZE's fourth field; a 1-bit one keeps three.
        out += font.Depth > 1 ? Format("SIZE %d 72 72 %d\n", H, font.Depth) : Format("SIZE %d 72 72\n", H);
        out += Format("FONTBOUNDINGBOX %d %d %d %d\n", xmax - xmin, ymax - ymin, xmin, ymin);
        out += Properties(font, family, spacing, glyphs);
        out += Format("CHARS %d\n", int(glyphs.size()));
        for (const TLibGlyph& g : glyphs) {
            const TInkBox& b = g.Box;
            out += Format(g.Code > 0xFFFF ? "STARTCHAR u%06X\n" : "STARTCHAR uni%04X\n", g.Code);
            out += Format("ENCODING %d\n", g.Code);
            out += Format("SWIDTH %lld 0\n", RoundedRatio(1000LL * g.Advance, H));
            out += Format("DWIDTH %d 0\n", g.Advance);
            if (b.Empty()) out += "BBX 0 0 0 0\nBITMAP\n";
            else {
                out += Format("BBX %d %d %d %d\nBITMAP\n", b.W, b.H, g.Left, B - (b.Y0 + b.H - 1));
                for (int y = b.Y0; y < b.Y0 + b.H; ++y) AppendHexRow(out, *g.Char, y, b, font.Depth);
            }
            out += "ENDCHAR\n";
        }
        out += "ENDFONT\n";
        sink.Write(out);
        return warnings;
    }
};

} // namespace

const TExportTarget& BdfTarget() {
    static const TBdfTarget t;
    return t;
}

} // namespace dw
