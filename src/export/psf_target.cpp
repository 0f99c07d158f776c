// PSF2, the Linux console font: a 32-byte little-endian header, 256 or 512 glyphs of one cell
// size, and a Unicode table that maps each glyph to its code. Absent codes are left out.

#include "export/export_target.h"
#include "export/utf8_text.h"
#include "model/format.h"

#include <algorithm>

namespace dw {

namespace {

constexpr int kMaxGlyphs = 512;
// What the console's font loader takes on a real terminal.
constexpr int kConsoleCell = 32;

void AppendU32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out += char((v >> (8 * i)) & 0xFF);
}

bool IsSurrogate(int code) { return code >= 0xD800 && code <= 0xDFFF; }

struct TSlot {
    int Code;
    const TCharClass* Char;
};

std::vector<TSlot> RangeChars(const TGLCDFont& font, int from, int to) {
    std::vector<TSlot> chars;
    for (int code = from; code <= to; ++code)
        if (const TCharClass* ch = font.CharByCode(code); ch && !ch->Absent()) chars.push_back({code, ch});
    return chars;
}

// Glyph positions: each code at its own when they all fit, so the console finds its space at 32
// (it clears the screen with that position); else code order, the space still moved to 32.
std::vector<const TSlot*> Positions(const std::vector<TSlot>& chars, int count) {
    std::vector<const TSlot*> at(std::size_t(count), nullptr);
    if (chars.back().Code < count) {
        for (const TSlot& s : chars) at[std::size_t(s.Code)] = &s;
        return at;
    }
    const TSlot* space = nullptr;
    for (const TSlot& s : chars)
        if (s.Code == 32) space = &s;
    std::size_t next = 0;
    for (const TSlot& s : chars) {
        if (&s == space) continue;
        if (space && next == 32) ++next;
        at[next++] = &s;
    }
    if (space) at[32] = space;
    return at;
}

class TPsfTarget : public TExportTarget {
public:
    std::string Id() const override { return "psf"; }
    std::string Caption() const override { return "PSF2 Linux console font"; }
    bool IsBinary() const override { return true; }
    TFileType FileType(TExportLanguage) const override { return {"PSF console fonts (*.psf)", ".psf"}; }
    std::optional<TFailure> Validate(const TGLCDFont& font, const TExportRequest&, int from, int to) const override {
        const std::size_t n = RangeChars(font, from, to).size();
        if (n == 0) return TFailure{{}, "The range holds no character to export"};
        if (n > kMaxGlyphs)
            return TFailure{{}, Format("A PSF console font holds at most 512 glyphs; codes %d - %d have %d characters",
                                       from, to, int(n))};
        return std::nullopt;
    }
    std::vector<std::string> Write(const TGLCDFont& font, const TExportRequest&, int from, int to,
                                   TTextSink& sink) const override {
        const std::vector<TSlot> chars = RangeChars(font, from, to);
        // One cell for all: a proportional font or a character of another size gets the largest.
        int W = 0, H = 0;
        for (const TSlot& s : chars) W = std::max(W, s.Char->Width()), H = std::max(H, s.Char->Height());
        const int rowBytes = (W + 7) / 8;
        const int count = chars.size() <= 256 ? 256 : kMaxGlyphs;

        std::vector<std::string> warnings;
        if (W > kConsoleCell || H > kConsoleCell)
            warnings.push_back(Format("The cell is %d x %d; the Linux console takes at most 32 x 32", W, H));
        if (int(chars.size()) < count)
            warnings.push_back(Format("%d characters padded with %d blank glyphs to %d", int(chars.size()),
                                             count - int(chars.size()), count));
        std::string out;
        out += "\x72\xB5\x4A\x86";
        AppendU32(out, 0);                               // version
        AppendU32(out, 32);                              // header size
        AppendU32(out, 1);                               // has a Unicode table
        AppendU32(out, std::uint32_t(count));            // glyphs
        AppendU32(out, std::uint32_t(H * rowBytes));     // bytes per glyph
        AppendU32(out, std::uint32_t(H));
        AppendU32(out, std::uint32_t(W));
        const std::vector<const TSlot*> at = Positions(chars, count);
        for (const TSlot* s : at)
            for (int y = 0; y < H; ++y)
                for (int k = 0; k < rowBytes; ++k) {
                    int byte = 0;
                    for (int i = 0; s && i < 8; ++i) {
                        const int x = 8 * k + i;
                        if (s->Char->Contains(x, y) && s->Char->GetCellValue(x, y) != clWhite) byte |= 0x80 >> i;
                    }
                    out += char(byte);
                }
        // Surrogate codes have no UTF-8 form: their glyphs stay in place without a table entry.
        for (const TSlot* s : at) {
            if (s && !IsSurrogate(s->Code)) AppendUtf8(out, unsigned(s->Code));
            out += '\xFF';
        }
        sink.Write(out);
        return warnings;
    }
};

} // namespace

const TExportTarget& PsfTarget() {
    static const TPsfTarget t;
    return t;
}

} // namespace dw
