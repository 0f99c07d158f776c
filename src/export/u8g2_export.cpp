#include "export/u8g2_export.h"

#include "export/bdf_naming.h"
#include "export/char_selection.h"
#include "export/export_stop.h"
#include "export/library_glyphs.h"

#include <algorithm>
#include <map>
#include <span>
#include <string_view>
#include <unordered_map>

namespace dw {

namespace {

// A glyph box as BDF gives it: lower-left corner from the pen on the baseline, +y up.
struct TBox {
    int X = 0, Y = 0, W = 0, H = 0;
};

TBox BdfBox(const TLibGlyph& g, int baseline) {
    if (g.Box.Empty()) return {};
    return {g.Left, baseline - (g.Box.Y0 + g.Box.H - 1), g.Box.W, g.Box.H};
}

int UnsignedBits(long v) {
    int n = 0;
    for (; v != 0; v /= 2) ++n;
    return n;
}
int SignedBits(long v) { return v < 0 ? UnsignedBits(-v - 1) + 1 : UnsignedBits(v) + 1; }

// Grows the union box to hold a later glyph's box, and (as bdfconv does) its advance on the left.
void GrowUnion(TBox& u, const TBox& b, int advance) {
    int x0 = u.X, y0 = u.Y, x1 = u.X + u.W, y1 = u.Y + u.H;
    x0 = std::min({x0, b.X, advance});
    x1 = std::max(x1, b.X + b.W);
    y0 = std::min(y0, b.Y);
    y1 = std::max(y1, b.Y + b.H);
    u = {x0, y0, x1 - x0, y1 - y0};
}

class TBitWriter {
public:
    explicit TBitWriter(std::vector<std::uint8_t>& out) : FOut(out) {}
    void Put(int bits, unsigned value) {
        for (int i = 0; i < bits; ++i) {
            if (FBit == 0) FOut.push_back(0);
            if ((value >> i) & 1u) FOut.back() |= std::uint8_t(1u << FBit);
            FBit = (FBit + 1) & 7;
        }
    }

private:
    std::vector<std::uint8_t>& FOut;
    int FBit = 0;
};

struct TFieldBits {
    int Zero = 2, One = 2, W = 0, H = 0, X = 0, Y = 0, Dx = 0;
};

// One glyph as the chosen build mode encodes it.
struct TModeGlyph {
    const TLibGlyph* Glyph = nullptr;
    TBox Box;     // what the record's w, h, x, y hold
    int Dx = 0;
    int Baseline = 0;
    int Origin = 0;
    // Columns the box reads to its right: bdfconv's common boxes start at the pen and take ink
    // left of it from there on (a negative x offset).
    int Shift = 0;
    // The pixel at box column bx, row by from the box's top.
    bool Lit(int bx, int by) const {
        const int column = Box.X + bx + Shift;   // from the pen
        const int up = Box.Y + Box.H - 1 - by;   // from the baseline, +y up
        const int x = column + Origin - Glyph->Box.X0, y = (Baseline - up) - Glyph->Box.Y0;
        if (Glyph->Box.Empty() || x < 0 || y < 0 || x >= Glyph->Box.W || y >= Glyph->Box.H) return false;
        return Glyph->Lit(x, y);
    }
};

// The run-length pairs of one glyph under field widths f: what goes out, bit by bit or only
// counted. A run longer than its field splits into full runs; a pair equal to the one before is
// a single 1 bit.
// Run lengths fit 16 bits: a box holds at most 255 x 255 pixels.
using TRuns = std::span<const std::uint16_t>;

template <typename TOut>
void PutPairs(TRuns runs, const TFieldBits& f, TOut&& out) {
    const unsigned max0 = (1u << f.Zero) - 1, max1 = (1u << f.One) - 1;
    bool first = true;
    unsigned lastA = 0, lastB = 0;
    auto emit = [&](unsigned a, unsigned b) {
        if (!first && a == lastA && b == lastB) {
            out(1, 1u);
            return;
        }
        if (!first) out(1, 0u);
        out(f.Zero, a);
        out(f.One, b);
        first = false;
        lastA = a;
        lastB = b;
    };
    for (std::size_t i = 0; i < runs.size(); i += 2) {
        unsigned a = runs[i], b = runs[i + 1];
        while (a > max0) {
            emit(max0, 0);
            a -= max0;
        }
        while (b > max1) {
            emit(a, max1);
            a = 0;
            b -= max1;
        }
        if (a != 0 || b != 0) emit(a, b);
    }
}

// Alternating runs of clear and lit pixels over the box, rows wrapping, in pairs (clear, lit),
// appended to runs. They do not depend on the field widths, so each glyph is scanned once.
void AddGlyphRuns(const TModeGlyph& m, std::vector<std::uint16_t>& runs) {
    const std::size_t start = runs.size();
    bool inOnes = false;
    unsigned len = 0;
    for (int by = 0; by < m.Box.H; ++by)
        for (int bx = 0; bx < m.Box.W; ++bx) {
            const bool lit = m.Lit(bx, by);
            if (lit != inOnes) {
                runs.push_back(std::uint16_t(len));
                inOnes = lit;
                len = 0;
            }
            ++len;
        }
    runs.push_back(std::uint16_t(len));
    if ((runs.size() - start) % 2) runs.push_back(0);
}

std::size_t RecordSize(const TModeGlyph& m, TRuns runs, const TFieldBits& f) {
    long bits = f.W + f.H + f.X + f.Y + f.Dx + 1; // the box fields and the closing 0 bit
    PutPairs(runs, f, [&](int n, unsigned) { bits += n; });
    return (m.Glyph->Code > 255 ? 3 : 2) + std::size_t((bits + 7) / 8);
}

// What the size of a glyph's pairs needs when no run is longer than its field: then every pair
// (but an empty one) goes out once, each one after the first is 1 bit plus, unless it repeats
// the one before, both fields.
struct TPairSummary {
    unsigned MaxZero = 0, MaxOne = 0;
    long Emitted = 0, Repeated = 0;
};

TPairSummary SummarizePairs(TRuns runs) {
    TPairSummary s;
    unsigned lastA = 0, lastB = 0;
    for (std::size_t i = 0; i < runs.size(); i += 2) {
        const unsigned a = runs[i], b = runs[i + 1];
        s.MaxZero = std::max(s.MaxZero, a);
        s.MaxOne = std::max(s.MaxOne, b);
        if (a == 0 && b == 0) continue;
        s.Repeated += s.Emitted != 0 && a == lastA && b == lastB;
        ++s.Emitted;
        lastA = a;
        lastB = b;
    }
    return s;
}

// The same as above, without walking the pairs when none splits.
std::size_t RecordSize(const TModeGlyph& m, TRuns runs, const TPairSummary& s, const TFieldBits& f) {
    if (s.MaxZero > (1u << f.Zero) - 1 || s.MaxOne > (1u << f.One) - 1) return RecordSize(m, runs, f);
    long bits = f.W + f.H + f.X + f.Y + f.Dx + 1;
    if (s.Emitted != 0) bits += long(f.Zero + f.One) * (s.Emitted - s.Repeated) + s.Emitted - 1;
    return (m.Glyph->Code > 255 ? 3 : 2) + std::size_t((bits + 7) / 8);
}

void RefuseLargeRecord(int code, std::size_t size) {
    if (size >= 255)
        throw TLibraryExportError("u8g2 cannot hold character " + std::to_string(code) + ": its glyph takes " +
                                  std::to_string(size) + " bytes, the format allows 254.");
}

void EncodeGlyph(const TModeGlyph& m, TRuns runs, const TFieldBits& f,
                 std::vector<std::uint8_t>& out) {
    const std::size_t start = out.size();
    const int code = m.Glyph->Code;
    if (code > 255) out.push_back(std::uint8_t(code >> 8));
    out.push_back(std::uint8_t(code & 0xFF));
    out.push_back(0); // size, set at the end
    TBitWriter bits(out);
    bits.Put(f.W, unsigned(m.Box.W));
    bits.Put(f.H, unsigned(m.Box.H));
    bits.Put(f.X, unsigned(m.Box.X + (1 << (f.X - 1))));
    bits.Put(f.Y, unsigned(m.Box.Y + (1 << (f.Y - 1))));
    bits.Put(f.Dx, unsigned(m.Dx + (1 << (f.Dx - 1))));
    PutPairs(runs, f, [&](int n, unsigned v) { bits.Put(n, v); });
    bits.Put(1, 0);
    const std::size_t size = out.size() - start;
    RefuseLargeRecord(code, size);
    out[start + (code > 255 ? 2 : 1)] = std::uint8_t(size);
}

void Limit(bool ok, const std::string& what) {
    if (!ok) throw TLibraryExportError("u8g2 cannot hold this font: " + what + ".");
}

// The same for one character, its message made only when it is refused.
void LimitChar(bool ok, int code, const char* what) {
    if (!ok) Limit(false, "character " + std::to_string(code) + what);
}

void PutWord(std::vector<std::uint8_t>& out, std::size_t at, long value, const char* what) {
    Limit(value >= 0 && value <= 0xFFFF, std::string(what) + " lies beyond the 16-bit offsets (64 KiB)");
    out[at] = std::uint8_t(value >> 8);
    out[at + 1] = std::uint8_t(value & 0xFF);
}

} // namespace

namespace {

// The glyphs of the range, measured once: the same as the selected ones when all are exported.
struct TMeasured {
    std::vector<TLibGlyph> Selected;
    std::vector<TLibGlyph> AllOfRange;
    const std::vector<TLibGlyph>& All() const { return AllOfRange.empty() ? Selected : AllOfRange; }
};

TMeasured Measure(const TGLCDFont& font, const std::vector<int>& codes) {
    TMeasured m;
    m.Selected = CollectGlyphs(font, codes);
    const std::vector<int> range = RangeCodes(font);
    if (range != codes) m.AllOfRange = CollectGlyphs(font, range);
    return m;
}

std::vector<std::uint8_t> BuildBytes(const TGLCDFont& font, const TMeasured& measured, TU8g2Mode mode) {
    const std::vector<TLibGlyph>& glyphs = measured.Selected;
    const int baseline = font.BaselineRow();

    // The union box over the selected glyphs.
    TBox u = BdfBox(glyphs.front(), baseline);
    int maxAdvance = glyphs.front().Advance;
    for (std::size_t i = 1; i < glyphs.size(); ++i) {
        GrowUnion(u, BdfBox(glyphs[i], baseline), glyphs[i].Advance);
        maxAdvance = std::max(maxAdvance, glyphs[i].Advance);
    }
    if (mode == TU8g2Mode::Monospace) u.W = std::max(u.W, maxAdvance);

    std::vector<TModeGlyph> modeGlyphs;
    for (const TLibGlyph& g : glyphs) {
        TModeGlyph m{&g, BdfBox(g, baseline), g.Advance, baseline, font.OriginColumn()};
        if (mode != TU8g2Mode::Proportional) {
            const TBox own = m.Box;
            m.Box = u;
            m.Box.X = 0;
            m.Shift = std::min(own.X, 0);
            // As bdfconv widens a common-height box: by the offset either way.
            m.Box.W = mode == TU8g2Mode::CommonHeight ? own.W + (own.X < 0 ? -own.X : own.X) : u.W;
            m.Box.W = std::max(m.Box.W, g.Advance);
            m.Dx = m.Box.W;
        }
        LimitChar(m.Box.W <= 255 && m.Box.H <= 255, g.Code, " is wider or higher than 255 pixels");
        LimitChar(m.Box.Y >= -128 && m.Box.Y <= 127 && m.Box.X >= -128 && m.Box.X <= 127 && m.Dx <= 255, g.Code,
                  " has an offset or advance outside a byte");
        modeGlyphs.push_back(m);
    }
    Limit(u.W <= 255 && u.H <= 255 && u.X >= -128 && u.X <= 127 && u.Y >= -128 && u.Y <= 127,
          "the glyphs together span more than 255 pixels");

    TFieldBits f;
    f.X = f.Y = f.Dx = 1;
    for (const TModeGlyph& m : modeGlyphs) {
        f.W = std::max(f.W, UnsignedBits(m.Box.W));
        f.H = std::max(f.H, UnsignedBits(m.Box.H));
        f.X = std::max(f.X, SignedBits(m.Box.X));
        f.Y = std::max(f.Y, SignedBits(m.Box.Y));
        f.Dx = std::max(f.Dx, SignedBits(m.Dx));
    }
    // The run-length field widths that make the smallest glyph data; the first minimum wins.
    std::vector<std::uint16_t> allRuns;
    std::vector<std::size_t> runStart; // glyph i's runs: allRuns[runStart[i] .. runStart[i + 1])
    runStart.reserve(modeGlyphs.size() + 1);
    for (const TModeGlyph& m : modeGlyphs) {
        if ((runStart.size() & 1023) == 0) StopPoint();
        runStart.push_back(allRuns.size());
        AddGlyphRuns(m, allRuns);
    }
    runStart.push_back(allRuns.size());
    auto runs = [&](std::size_t i) { return TRuns(allRuns.data() + runStart[i], runStart[i + 1] - runStart[i]); };
    // Glyphs with the same runs (the blank ones, repeated shapes) take the same room under any
    // widths, so each distinct list is sized once per trial and counted as often as it occurs.
    struct TShape {
        std::size_t Glyph; // the first glyph of the shape
        long Count;
        TPairSummary Pairs;
    };
    std::vector<TShape> shapes;
    {
        std::unordered_map<std::string_view, std::size_t> byRuns[2]; // codes up to 255, above
        for (std::size_t i = 0; i < modeGlyphs.size(); ++i) {
            const TRuns r = runs(i);
            const std::string_view key(reinterpret_cast<const char*>(r.data()), r.size() * sizeof(std::uint16_t));
            const auto [it, added] = byRuns[modeGlyphs[i].Glyph->Code > 255].try_emplace(key, shapes.size());
            if (added) shapes.push_back({i, 0, SummarizePairs(r)});
            ++shapes[it->second].Count;
        }
    }
    long best = -1;
    TFieldBits chosen = f;
    for (int zero = 2; zero <= 8; ++zero)
        for (int one = 2; one <= 6; ++one) {
            StopPoint();
            TFieldBits t = f;
            t.Zero = zero;
            t.One = one;
            long total = 0;
            bool tooLarge = false;
            for (const TShape& shape : shapes) {
                const std::size_t size = RecordSize(modeGlyphs[shape.Glyph], runs(shape.Glyph), shape.Pairs, t);
                tooLarge |= size >= 255;
                total += long(size) * 8 * shape.Count;
            }
            // The refusal names the first glyph in order that is too large.
            if (tooLarge)
                for (std::size_t i = 0; i < modeGlyphs.size(); ++i)
                    RefuseLargeRecord(modeGlyphs[i].Glyph->Code, RecordSize(modeGlyphs[i], runs(i), t));
            if (best < 0 || total < best) {
                best = total;
                chosen = t;
            }
        }

    // Header metrics come from the project's glyphs, selected or not.
    std::map<int, TBox> all;
    for (const TLibGlyph& g : measured.All())
        if (g.Code == 'A' || g.Code == '1' || g.Code == 'g' || g.Code == '(') all[g.Code] = BdfBox(g, baseline);
    auto top = [&](int code) { auto it = all.find(code); return it == all.end() ? 0 : it->second.H + it->second.Y; };
    auto bottom = [&](int code) { auto it = all.find(code); return it == all.end() ? 0 : it->second.Y; };
    const int ascentA = top('A') > 0 ? top('A') : top('1');
    const int descentG = bottom('g');
    int ascentPara = 0, descentPara = 0;
    if (all.count('(')) {
        ascentPara = top('(');
        descentPara = bottom('(');
    } else {
        ascentPara = top('A') != 0 ? top('A') : top('1');
        descentPara = descentG;
    }

    std::vector<std::uint8_t> out = {
        std::uint8_t(glyphs.size() & 0xFF), std::uint8_t(mode), std::uint8_t(chosen.Zero), std::uint8_t(chosen.One),
        std::uint8_t(chosen.W), std::uint8_t(chosen.H), std::uint8_t(chosen.X), std::uint8_t(chosen.Y),
        std::uint8_t(chosen.Dx), std::uint8_t(u.W), std::uint8_t(u.H), std::uint8_t(u.X & 0xFF),
        std::uint8_t(u.Y & 0xFF), std::uint8_t(ascentA & 0xFF), std::uint8_t(descentG & 0xFF),
        std::uint8_t(ascentPara & 0xFF), std::uint8_t(descentPara & 0xFF), 0, 0, 0, 0, 0, 0};
    constexpr long kStart = 23;
    long posUpperA = 0, posLowerA = 0;
    for (std::size_t i = 0; i < modeGlyphs.size(); ++i) {
        const TModeGlyph& m = modeGlyphs[i];
        if (m.Glyph->Code > 255) continue;
        if (m.Glyph->Code == 'A') posUpperA = long(out.size()) - kStart;
        if (m.Glyph->Code == 'a') posLowerA = long(out.size()) - kStart;
        EncodeGlyph(m, runs(i), chosen, out);
    }
    out.push_back(0);
    out.push_back(0);
    const long unicodeStart = long(out.size()) - kStart;

    // The Unicode lookup table: one entry per 101 glyphs (at least one), then the glyphs.
    long unicodeGlyphs = 0;
    for (const TLibGlyph& g : glyphs) unicodeGlyphs += g.Code > 255;
    const long entries = unicodeGlyphs / 101;
    const std::size_t table = out.size();
    for (long i = 0; i < std::max(entries, 1L); ++i) out.insert(out.end(), {0, 0, 0, 0});
    out[out.size() - 3] = 4;
    out[out.size() - 2] = 0xFF;
    out[out.size() - 1] = 0xFF;
    long lastDelta = 4 * std::max(entries, 1L);
    long lastPos = long(out.size());
    long inBlock = 0, entry = 0;
    for (std::size_t i = 0; i < modeGlyphs.size(); ++i) {
        const TModeGlyph& m = modeGlyphs[i];
        if (m.Glyph->Code <= 255) continue;
        EncodeGlyph(m, runs(i), chosen, out);
        if (++inBlock > 100 && entry < entries) {
            const std::size_t at = table + std::size_t(entry) * 4;
            PutWord(out, at, lastDelta, "a Unicode lookup entry");
            out[at + 2] |= std::uint8_t(m.Glyph->Code >> 8);
            out[at + 3] |= std::uint8_t(m.Glyph->Code & 0xFF);
            ++entry;
            inBlock = 0;
            lastDelta = long(out.size()) - lastPos;
            lastPos = long(out.size());
        }
    }
    if (entry < entries) {
        const std::size_t at = table + std::size_t(entry) * 4;
        PutWord(out, at, lastDelta, "a Unicode lookup entry");
        out[at + 2] = out[at + 3] = 0xFF;
    }
    out.push_back(0);
    out.push_back(0);
    PutWord(out, 17, posUpperA, "'A'");
    PutWord(out, 19, posLowerA, "'a'");
    PutWord(out, 21, unicodeStart, "the Unicode part");
    return out;
}

} // namespace

std::vector<std::uint8_t> BuildU8g2Bytes(const TGLCDFont& font, const std::vector<int>& codes, TU8g2Mode mode) {
    return BuildBytes(font, Measure(font, codes), mode);
}

namespace {

// The FONT line our BDF export writes, which bdfconv copies into its comment.
std::string BdfFontName(const TGLCDFont& font, const std::vector<TLibGlyph>& all) {
    std::string family;
    // As the BDF export spells it: ASCII only, '-' separates the name's fields.
    for (unsigned char c : font.FontName) family += c == '-' ? ' ' : (c < 32 || c > 126) ? '?' : char(c);
    return BdfFontLine(font, family, BdfSpacing(font, all));
}

} // namespace

std::string BuildU8g2Text(const TGLCDFont& font, const std::vector<int>& codes, const std::string& name,
                          TU8g2Mode mode, std::vector<std::uint8_t>* bytesOut) {
    RequireIdentifier(name);
    const TMeasured measured = Measure(font, codes);
    const std::vector<std::uint8_t> bytes = BuildBytes(font, measured, mode);
    const std::vector<TLibGlyph>& all = measured.All();
    std::string text;
    const std::string note = BaselineNote(font);
    if (!note.empty()) text += "// " + note + "\n";
    // bdfconv prints a missing COPYRIGHT as glibc prints a null string.
    const std::string copyright = KeptProperty(font, "COPYRIGHT").value_or("(null)");
    text += "/*\n  Fontname: " + CommentSafe(BdfFontName(font, all)) + "\n  Copyright: " + CommentSafe(copyright) +
            "\n  Glyphs: " +
            std::to_string(codes.size()) + "/" + std::to_string(all.size()) + "\n  BBX Build Mode: " +
            std::to_string(int(mode)) + "\n*/\n";
    const std::size_t printed = bytes.size() - 1; // the string's own NUL is the last byte
    const bool large = printed > 32760;
    if (large) text += "#ifdef U8G2_USE_LARGE_FONTS\n";
    text += "const uint8_t " + name + "[" + std::to_string(bytes.size()) + "] U8G2_FONT_SECTION(\"" + name +
            "\") = \n  \"";
    for (std::size_t i = 0; i < printed; ++i) {
        const unsigned b = bytes[i];
        if (b < 32 || b == '"' || b == '\\' || b == '?' || (b >= '0' && b <= '9') || b >= 127) {
            // "\%o": octal without leading zeros.
            char buf[4];
            int n = 0;
            if (b >= 64) buf[n++] = char('0' + (b >> 6));
            if (b >= 8) buf[n++] = char('0' + ((b >> 3) & 7));
            buf[n++] = char('0' + (b & 7));
            text += '\\';
            text.append(buf, std::size_t(n));
        } else {
            text += char(b);
        }
        if ((i + 1) % 32 == 0) text += "\"\n  \"";
    }
    text += "\";\n";
    if (large) text += "#endif /* U8G2_USE_LARGE_FONTS */\n";
    if (bytesOut) *bytesOut = bytes;
    return text;
}

} // namespace dw
