// BDF 2.1, the X11 bitmap font text that every bitmap font tool reads: written the same way every
// time (properties in one order, 72 dpi so points are pixels, ISO10646-1 so readers get a Unicode
// map, empty slots left out, ink boxes trimmed).

#include "export/export_filters.h"
#include "export/chars_option.h"
#include "export/export_target.h"
#include "model/char_metrics.h"
#include "model/format.h"

#include <algorithm>
#include <climits>

namespace dw {

namespace {

struct TBdfGlyph {
    int Code = 0;
    int Advance = 0;
    TInkBox Box;
    const TCharClass* Char = nullptr;
};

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

void AppendHexRow(std::string& out, const TCharClass& ch, int y, const TInkBox& box) {
    static const char* const kHex = "0123456789ABCDEF";
    for (int k = 0; k < (box.W + 7) / 8; ++k) {
        int byte = 0;
        for (int i = 0; i < 8; ++i) {
            const int x = box.X0 + 8 * k + i;
            if (8 * k + i < box.W && ch.GetCellValue(x, y) != clWhite) byte |= 0x80 >> i;
        }
        out += kHex[byte >> 4];
        out += kHex[byte & 15];
    }
    out += '\n';
}

class TBdfTarget : public TExportTarget {
public:
    std::string Id() const override { return "bdf"; }
    std::string Caption() const override { return "BDF bitmap font (X11)"; }
    TFileType FileType(TExportLanguage) const override { return {"BDF font files (*.bdf)", ".bdf"}; }
    std::vector<TTargetOption> Options() const override { return {CharsOption(), CharsFileOption()}; }
    std::vector<std::string> Validate(const TGLCDFont& font, const TExportRequest& r, int, int) const override {
        if (auto problems = CheckCharsOptions(r); !problems.empty()) return problems;
        const std::string name = ResolveFilterName(r.Name.value_or(ProposedName(font)), font);
        if (name.empty()) return {"You must give a NAME to the new font"};
        if (auto tooLong = NameLengthError(name, "font name")) return {*tooLong};
        // A BDF is ASCII text: a name changed on its way into the file would not read back.
        if (!PrintableAscii(name)) return {"The name of a BDF font must use ASCII characters only"};
        return {};
    }
    std::vector<std::string> Write(const TGLCDFont& font, const TExportRequest& r, int from, int to,
                                   TTextSink& sink) const override {
        const std::string family = [&] {
            std::string f = ResolveFilterName(r.Name.value_or(ProposedName(font)), font);
            std::replace(f.begin(), f.end(), '-', ' ');
            return f;
        }();
        const int W = font.FontWidth(), H = font.FontHeight(), B = font.BaselineRow();

        std::vector<TBdfGlyph> glyphs;
        bool cell = true;
        long long advances = 0;
        int xmin = INT_MAX, ymin = INT_MAX, xmax = INT_MIN, ymax = INT_MIN;
        // A chosen set of characters is stored as it is: BDF glyphs need not be contiguous.
        std::vector<std::string> warnings;
        for (int code : RequestedCodes(font, r, from, to, warnings)) {
            const TCharClass* ch = font.CharByCode(code);
            TBdfGlyph g{code, CharAdvance(font, *ch), InkBox(*ch), ch};
            advances += g.Advance;
            if (g.Advance != W || g.Box.X0 + g.Box.W > W || g.Box.Y0 + g.Box.H > H) cell = false;
            if (!g.Box.Empty()) {
                const int yoff = B - (g.Box.Y0 + g.Box.H - 1);
                xmin = std::min(xmin, g.Box.X0);
                xmax = std::max(xmax, g.Box.X0 + g.Box.W);
                ymin = std::min(ymin, yoff);
                ymax = std::max(ymax, yoff + g.Box.H);
            }
            glyphs.push_back(g);
        }
        // A font without ink is bounded by its cell.
        if (xmax == INT_MIN) xmin = 0, xmax = W, ymin = -(H - 1 - B), ymax = B + 1;
        const long long average = glyphs.empty() ? 0 : RoundedRatio(10 * advances, (long long)glyphs.size());
        const char* spacing = cell ? "C" : "P";

        std::string out;
        out += "STARTFONT 2.1\n";
        out += Format("FONT -Dotwright-%s-Medium-R-Normal--%d-%d-72-72-%s-%lld-ISO10646-1\n", family.c_str(), H,
                      H * 10, spacing, average);
        out += Format("SIZE %d 72 72\n", H);
        out += Format("FONTBOUNDINGBOX %d %d %d %d\n", xmax - xmin, ymax - ymin, xmin, ymin);
        out += "STARTPROPERTIES 16\n";
        out += "FOUNDRY \"Dotwright\"\n";
        out += "FAMILY_NAME " + Quoted(family) + "\n";
        out += "WEIGHT_NAME \"Medium\"\nSLANT \"R\"\nSETWIDTH_NAME \"Normal\"\nADD_STYLE_NAME \"\"\n";
        out += Format("PIXEL_SIZE %d\nPOINT_SIZE %d\nRESOLUTION_X 72\nRESOLUTION_Y 72\n", H, H * 10);
        out += Format("SPACING \"%s\"\nAVERAGE_WIDTH %lld\n", spacing, average);
        out += "CHARSET_REGISTRY \"ISO10646\"\nCHARSET_ENCODING \"1\"\n";
        out += Format("FONT_ASCENT %d\nFONT_DESCENT %d\n", B + 1, H - 1 - B);
        out += "ENDPROPERTIES\n";
        out += Format("CHARS %d\n", int(glyphs.size()));
        for (const TBdfGlyph& g : glyphs) {
            const TInkBox& b = g.Box;
            out += Format(g.Code > 0xFFFF ? "STARTCHAR u%06X\n" : "STARTCHAR uni%04X\n", g.Code);
            out += Format("ENCODING %d\n", g.Code);
            out += Format("SWIDTH %lld 0\n", RoundedRatio(1000LL * g.Advance, H));
            out += Format("DWIDTH %d 0\n", g.Advance);
            if (b.Empty()) out += "BBX 0 0 0 0\nBITMAP\n";
            else {
                out += Format("BBX %d %d %d %d\nBITMAP\n", b.W, b.H, b.X0, B - (b.Y0 + b.H - 1));
                for (int y = b.Y0; y < b.Y0 + b.H; ++y) AppendHexRow(out, *g.Char, y, b);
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
