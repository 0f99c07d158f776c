/*
 * Unpacks a GFX font's bitmap bytes into glyphs of one entry per pixel. ReadGfxData parses the
 * arrays out of C source, while DecodeGfxData takes arrays already filled, by that parser or by
 * BuildGfxText, and checks the ranges itself so that both routes meet the same limits. Each glyph
 * is then bounds-checked against the bitmap before its pixels are read, and the font's ascent and
 * descent are gathered from the glyphs that have ink.
 */
#include "export/gfx_decode.h"

#include "export/c_source_reader.h"

#include <algorithm>

namespace dw {

namespace {

TGfxFontData ReadGfxData(std::string_view text) {
    const TCSource src(text);
    const std::vector<std::string> fonts = src.NamesOfType("GFXfont");
    if (fonts.empty()) throw TDecodeError("GFX: the file declares no GFXfont.");
    const TCValue* font = src.Find(fonts.front());
    if (font->Type != TCValue::Kind::List || font->Items().size() < 5)
        throw TDecodeError("GFX: the GFXfont " + fonts.front() + " does not hold bitmap, glyphs, first, last, yAdvance.");
    // The struct refers to its two arrays by name, so each one is looked up in the same source
    // before its contents can be read.
    const TCValue* bitmapV = src.Find(NameOf(&font->Items()[0]));
    const TCValue* glyphsV = src.Find(NameOf(&font->Items()[1]));
    if (!bitmapV || bitmapV->Type != TCValue::Kind::List) throw TDecodeError("GFX: the bitmap array is missing.");
    if (!glyphsV || glyphsV->Type != TCValue::Kind::List) throw TDecodeError("GFX: the glyph array is missing.");
    TGfxFontData d;
    d.Name = fonts.front();
    d.First = NumberIn(&font->Items()[2], 0, 65535, "GFX: first");
    // Reading last with first as its lower bound keeps the range from being empty or negative,
    // which the glyph count in DecodeGfxData relies on.
    d.Last = NumberIn(&font->Items()[3], d.First, 65535, "GFX: last");
    d.YAdvance = NumberIn(&font->Items()[4], 0, 255, "GFX: yAdvance");
    d.Bitmap.reserve(bitmapV->Count());
    for (std::size_t k = 0; k < bitmapV->Count(); ++k) d.Bitmap.push_back(std::uint8_t(NumberIn(*bitmapV, k, 0, 255, "GFX: a bitmap byte")));
    for (std::size_t k = 0; k < glyphsV->Items().size(); ++k) {
        const TCValue& e = glyphsV->Items()[k];
        // Messages name the character code, not the array index: with first 32, entry 1 is
        // reported as glyph 33. Whether the table has the right length is left to DecodeGfxData.
        const std::string what = "GFX: glyph " + std::to_string(d.First + long(k));
        if (e.Type != TCValue::Kind::List || e.Count() != 6) throw TDecodeError(what + " does not have six fields.");
        TGfxFontData::TGlyph g;
        g.Offset = NumberIn(e, 0, 0, 65535, what + " bitmapOffset");
        g.W = NumberIn(e, 1, 0, 255, what + " width");
        g.H = NumberIn(e, 2, 0, 255, what + " height");
        g.Advance = NumberIn(e, 3, 0, 255, what + " xAdvance");
        g.XOffset = NumberIn(e, 4, -128, 127, what + " xOffset");
        g.YOffset = NumberIn(e, 5, -128, 127, what + " yOffset");
        d.Glyphs.push_back(g);
    }
    return d;
}

} // namespace

TDecodedFont DecodeGfx(std::string_view text) { return DecodeGfxData(ReadGfxData(text)); }

TDecodedFont DecodeGfxData(const TGfxFontData& d) {
    // The writer's arrays are held to the ranges a header's numbers are read in.
    CheckedNumber(d.First, 0, 65535, "GFX: first");
    CheckedNumber(d.Last, d.First, 65535, "GFX: last");
    CheckedNumber(d.YAdvance, 0, 255, "GFX: yAdvance");
    // Both ends belong to the range, so 32..126 needs 95 entries. The checks above must run first,
    // since a negative difference would turn into a huge unsigned count.
    if (d.Glyphs.size() != std::size_t(d.Last - d.First + 1))
        throw TDecodeError("GFX: the glyph array has " + std::to_string(d.Glyphs.size()) + " entries, first..last needs " +
                           std::to_string(d.Last - d.First + 1) + ".");

    TDecodedFont out;
    out.Format = "gfx";
    out.Name = d.Name;
    out.LineHeight = int(d.YAdvance);
    out.Glyphs.reserve(d.Glyphs.size());
    int ascent = 0, descent = 0;
    for (std::size_t k = 0; k < d.Glyphs.size(); ++k) {
        const TGfxFontData::TGlyph& e = d.Glyphs[k];
        const int code = int(d.First + long(k));
        const auto what = [code] { return "GFX: glyph " + std::to_string(code); };
        // The message is made only for a value out of range.
        const auto in = [&](long long v, long long lo, long long hi, const char* field) {
            return (v < lo || v > hi) ? CheckedNumber(v, lo, hi, what() + field) : v;
        };
        TDecodedGlyph g;
        g.Code = code;
        const long long offset = in(e.Offset, 0, 65535, " bitmapOffset");
        const int w = int(in(e.W, 0, 255, " width"));
        const int h = int(in(e.H, 0, 255, " height"));
        g.Advance = int(in(e.Advance, 0, 255, " xAdvance"));
        g.Left = int(in(e.XOffset, -128, 127, " xOffset"));
        g.Top = int(in(e.YOffset, -128, 127, " yOffset"));
        // The library draws only glyphs with both sizes; the others just advance.
        if (w > 0 && h > 0) {
            g.W = w;
            g.H = h;
            // Pixels run on from one row to the next without padding, so only the glyph's total is
            // rounded up to bytes: 5 by 7 is 35 bits, which takes 5 bytes.
            const long long bytes = (static_cast<long long>(w) * h + 7) / 8;
            // This test has to precede the unpacking loop, which indexes the bitmap without a
            // check of its own.
            if (offset + bytes > (long long)d.Bitmap.size())
                throw TDecodeError(what() + " reads bitmap bytes " + std::to_string(offset) + ".." +
                                   std::to_string(offset + bytes - 1) + " of " + std::to_string(d.Bitmap.size()) + ".");
            std::size_t at = std::size_t(offset);
            unsigned bits = 0;
            int bit = 0;
            g.Bits.resize(std::size_t(w) * std::size_t(h));
            for (std::uint8_t& pixel : g.Bits) {
                // A new byte is fetched at every eighth pixel and read from its high bit down, so
                // 0xA0 gives 1, 0, 1 and five zeros. The count starts afresh for each glyph, as
                // each begins on a whole byte.
                if (!(bit++ & 7)) bits = d.Bitmap[at++];
                pixel = (bits & 0x80) ? 1 : 0;
                bits <<= 1;
            }
            // Top is relative to the baseline row, which counts as ascent. A glyph with Top -6 and
            // height 7 covers rows -6..0 and gives ascent 7, descent 0.
            ascent = std::max(ascent, 1 - g.Top);
            descent = std::max(descent, g.Top + h - 1);
        } else {
            // Offsets place nothing without ink. BuildGfxText stores a y offset of 1 for such
            // glyphs, and clearing it keeps that filler value out of comparisons.
            g.Top = 0;
            g.Left = 0;
        }
        out.Glyphs.push_back(std::move(g));
    }
    out.Ascent = ascent;
    out.Descent = descent;
    // The bitmap size is that of the array, so a font without any ink written by BuildGfxText
    // reports 1, its filler byte.
    out.Facts = {{"first", std::to_string(d.First)}, {"last", std::to_string(d.Last)},
                 {"yAdvance", std::to_string(d.YAdvance)}, {"bitmap bytes", std::to_string(d.Bitmap.size())}};
    if (d.Last > 255)
        out.Facts.push_back({"note", "print() reaches codes 0..255 only; last above 255 needs the 16-bit first/last"});
    return out;
}

} // namespace dw
