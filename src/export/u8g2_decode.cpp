/*
 * Decodes a u8g2 font, given as bytes or as the first string of a C source, into glyph bitmaps and
 * metrics. The byte decoder reads the header, then the records up to 255 and those above, and has
 * each record's bit fields and run lengths unpacked into one byte per pixel. It then repeats the
 * library's lookup for each record and compares the glyph count with the header. A check that
 * fails throws TDecodeError, so no partly decoded font is returned.
 */
#include "export/u8g2_decode.h"

#include "export/c_source_reader.h"

#include <algorithm>

namespace dw {

namespace {

[[noreturn]] void Bad(const std::string& what) { throw TDecodeError("u8g2: " + what); }

// Filled by position from a braced list in DecodeU8g2Bytes, so the order of the fields must match
// that list.
struct THeader {
    int Count, Mode, Bits0, Bits1, BitsW, BitsH, BitsX, BitsY, BitsDx, MaxW, MaxH, X, Y, AscentA, DescentG;
    int PosUpperA, PosLowerA, PosUnicode;
};

// Two's complement: 254 becomes -2.
int Signed8(std::uint8_t b) { return b >= 128 ? int(b) - 256 : int(b); }

// Bits of one glyph record, least significant first; reading past its end is an error.
class TBitReader {
public:
    TBitReader(std::span<const std::uint8_t> d, std::size_t from, std::size_t end, int code)
        : D(d), Pos(from), End(end), Code(code) {}
    unsigned Get(int n) {
        unsigned v = 0;
        for (int i = 0; i < n; ++i) {
            if (Pos >= End) Bad("the glyph of character " + std::to_string(Code) + " runs past its record.");
            // The first bit read is the value's lowest, and a field may cross bytes: four bits
            // starting at bit 6 take bits 6 and 7, then bits 0 and 1 of the next byte.
            if ((D[Pos] >> Bit) & 1u) v |= 1u << i;
            if (++Bit == 8) {
                Bit = 0;
                ++Pos;
            }
        }
        return v;
    }
    // Signed fields are stored with half their range added: in five bits, 0 means -16, 16 means 0
    // and 31 means 15. Width 0 is answered first, as the shift would be negative.
    int GetSigned(int n) { return n == 0 ? 0 : int(Get(n)) - (1 << (n - 1)); }

private:
    std::span<const std::uint8_t> D;
    std::size_t Pos, End;
    int Bit = 0;
    int Code;
};

TDecodedGlyph Glyph(std::span<const std::uint8_t> d, const THeader& h, std::size_t bits, std::size_t end, int code) {
    TBitReader r(d, bits, end, code);
    TDecodedGlyph g;
    g.Code = code;
    g.W = int(r.Get(h.BitsW));
    g.H = int(r.Get(h.BitsH));
    g.Left = r.GetSigned(h.BitsX);
    const int y = r.GetSigned(h.BitsY);
    g.Advance = r.GetSigned(h.BitsDx);
    g.Top = 1 - (g.H + y); // the library draws at baseline_y - (h + y), baseline_y one below our row
    g.Bits.assign(std::size_t(g.W) * std::size_t(g.H), 0);
    // An empty glyph, such as a space, has only its metrics; going on would read runs its record
    // need not hold.
    if (g.W == 0) return g;
    const std::size_t total = g.Bits.size();
    std::size_t p = 0;
    for (;;) {
        // A pair is a clear pixels, then b set ones, repeated as long as the next bit is 1. With a
        // = 2, b = 3 and the bits 1, 0 the pattern 00111 is drawn twice. Runs carry on across row
        // ends, because the box is filled as one sequence.
        const unsigned a = r.Get(h.Bits0), b = r.Get(h.Bits1);
        do {
            if (p + a + b > total)
                Bad("the glyph of character " + std::to_string(code) + " draws past its box.");
            p += a;
            for (unsigned k = 0; k < b; ++k) g.Bits[p++] = 1;
        } while (r.Get(1));
        // Two zero runs leave p in place, but each pass uses up bits, so the reader's end check
        // stops a record that never fills its box.
        if (p >= total) break;
    }
    return g;
}

} // namespace

TDecodedFont DecodeU8g2Bytes(std::span<const std::uint8_t> d) {
    if (d.size() < 23) Bad("the font is " + std::to_string(d.size()) + " bytes, shorter than its 23-byte header.");
    THeader h{d[0], d[1], d[2], d[3], d[4], d[5], d[6], d[7], d[8], d[9], d[10], Signed8(d[11]), Signed8(d[12]),
              Signed8(d[13]), Signed8(d[14]), d[17] << 8 | d[18], d[19] << 8 | d[20], d[21] << 8 | d[22]};
    if (h.Mode > 2) Bad("build mode " + std::to_string(h.Mode) + " is not a u8g2 glyph font (3 is u8x8's).");
    // These limits also keep the shifts in TBitReader valid. Only the width and height fields may
    // have no bits, which then read as 0.
    if (h.Bits0 < 1 || h.Bits0 > 8 || h.Bits1 < 1 || h.Bits1 > 8 || h.BitsW > 8 || h.BitsH > 8 || h.BitsX > 8 ||
        h.BitsY > 8 || h.BitsDx > 9 || h.BitsX < 1 || h.BitsY < 1 || h.BitsDx < 1)
        Bad("the header's bit widths are not those of a font.");

    TDecodedFont out;
    out.Format = "u8g2";
    out.LineHeight = h.MaxH;
    // h.Y is the box's bottom relative to the baseline: height 10 with -2 gives ascent 8 and
    // descent 2, which add up to the line height.
    out.Ascent = h.MaxH + h.Y;
    out.Descent = -h.Y;
    std::vector<std::pair<int, std::size_t>> records; // code, record start

    // Glyphs 0..255: code, size, bits; a size of 0 ends them.
    std::size_t p = 23;
    for (;;) {
        if (p + 2 > d.size()) Bad("the glyphs up to 255 have no end mark.");
        const std::size_t size = d[p + 1];
        if (size == 0) break;
        // The size includes the code and size bytes, so a record with any bits has at least 3, and
        // p + size is the next record.
        if (size < 3 || p + size > d.size()) Bad("the record of character " + std::to_string(d[p]) + " runs past the font.");
        out.Glyphs.push_back(Glyph(d, h, p + 2, p + size, d[p]));
        records.push_back({d[p], p});
        p += size;
    }
    // The Unicode part: a table of (delta, last code) ending in code 0xFFFF, then the glyphs.
    const std::size_t table = 23 + std::size_t(h.PosUnicode);
    if (table + 4 > d.size()) Bad("the Unicode lookup table lies past the end.");
    // The first entry's delta counts from the start of the table, so it leads straight to the
    // first record above 255.
    std::size_t firstRecord = table + (std::size_t(d[table]) << 8 | d[table + 1]);
    for (p = firstRecord;;) {
        if (p + 2 > d.size()) Bad("the glyphs above 255 have no end mark.");
        const int code = d[p] << 8 | d[p + 1];
        if (code == 0) break;
        if (p + 3 > d.size()) Bad("the record of character " + std::to_string(code) + " runs past the font.");
        const std::size_t size = d[p + 2];
        // The code takes two bytes here, so the smallest record is one byte longer than in the
        // first part.
        if (size < 4 || p + size > d.size()) Bad("the record of character " + std::to_string(code) + " runs past the font.");
        if (code < 256) Bad("character " + std::to_string(code) + " stands among the glyphs above 255.");
        out.Glyphs.push_back(Glyph(d, h, p + 3, p + size, code));
        records.push_back({code, p});
        p += size;
    }

    // Every glyph must be found the way the library looks it up. The library walks the Unicode
    // table from its start for each code; for codes in ascending order the walk for the last
    // one ends where this one's starts (all entries before it end below both codes).
    std::size_t tableEntry = table, tableQ = table;
    int tableLast = -1, lastCode = -1;
    for (const auto& [code, at] : records) {
        std::size_t q = 0;
        bool found = false;
        if (code <= 255) {
            q = 23;
            // The header's two offsets let the walk start at the capitals or the small letters, so
            // a wrong offset shows up as a glyph not found.
            if (code >= 'a') q += std::size_t(h.PosLowerA);
            else if (code >= 'A') q += std::size_t(h.PosUpperA);
            for (int guard = 0; q + 2 <= d.size() && d[q + 1] != 0 && guard < 256; ++guard) {
                // The walk stops at the first record with the code, so a second record for the
                // same code fails the comparison with its own position.
                if (d[q] == code) { found = q == at; break; }
                q += d[q + 1];
            }
        } else {
            if (code < lastCode || tableLast < 0) {
                tableEntry = tableQ = table;
                tableLast = -1;
            }
            std::size_t entry = tableEntry;
            q = tableQ;
            int e = tableLast;
            // The deltas add up until an entry's last code reaches the wanted one. With entries
            // (8, 0x3FF) and (200, 0xFFFF), code 0x410 starts its search 208 bytes after the
            // table's start.
            while (e < code) {
                if (entry + 4 > d.size()) Bad("the Unicode lookup table runs past the end.");
                q += std::size_t(d[entry]) << 8 | d[entry + 1];
                e = d[entry + 2] << 8 | d[entry + 3];
                entry += 4;
            }
            tableEntry = entry;
            tableQ = q;
            tableLast = e;
            lastCode = code;
            while (q + 3 <= d.size()) {
                const int c = d[q] << 8 | d[q + 1];
                if (c == 0) break;
                if (c == code) { found = q == at; break; }
                // A size of 0 would keep q on the same record for ever.
                if (d[q + 2] == 0) break;
                q += d[q + 2];
            }
        }
        if (!found) Bad("looking up character " + std::to_string(code) + " does not reach its glyph.");
    }
    SortGlyphs(out);
    // The header's count is one byte, so only the low eight bits can be compared: 300 glyphs must
    // be stored as 44.
    if ((out.Glyphs.size() & 0xFF) != std::size_t(h.Count))
        Bad("the header counts " + std::to_string(h.Count) + " glyphs, the font holds " + std::to_string(out.Glyphs.size()) + ".");
    out.Facts = {{"build mode", std::to_string(h.Mode)},
                 {"max box", std::to_string(h.MaxW) + " x " + std::to_string(h.MaxH) + " at " + std::to_string(h.X) +
                                 ", " + std::to_string(h.Y)},
                 {"ascent of A", std::to_string(h.AscentA)},
                 {"descent of g", std::to_string(h.DescentG)},
                 {"bytes", std::to_string(d.size())}};
    return out;
}

TDecodedFont DecodeU8g2(std::string_view text) {
    const TCSource src(text);
    const std::vector<std::string> names = src.StringNames();
    if (names.empty()) throw TDecodeError("u8g2: the file declares no font string.");
    const TCValue* v = src.Find(names.front());
    // The string's terminating NUL is the font's last byte (a std::string keeps one after its end).
    const std::string& str = v->Text();
    TDecodedFont font = DecodeU8g2Bytes({reinterpret_cast<const std::uint8_t*>(str.c_str()), str.size() + 1});
    font.Name = names.front();
    return font;
}

} // namespace dw
