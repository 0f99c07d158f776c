#include "export/gfx_decode.h"

#include "export/c_source_reader.h"

#include <algorithm>

namespace dw {

TDecodedFont DecodeGfx(std::string_view text) {
    const TCSource src(text);
    const std::vector<std::string> fonts = src.NamesOfType("GFXfont");
    if (fonts.empty()) throw TDecodeError("GFX: the file declares no GFXfont.");
    const TCValue* font = src.Find(fonts.front());
    if (font->Type != TCValue::Kind::List || font->Items().size() < 5)
        throw TDecodeError("GFX: the GFXfont " + fonts.front() + " does not hold bitmap, glyphs, first, last, yAdvance.");
    const TCValue* bitmapV = src.Find(NameOf(&font->Items()[0]));
    const TCValue* glyphsV = src.Find(NameOf(&font->Items()[1]));
    if (!bitmapV || bitmapV->Type != TCValue::Kind::List) throw TDecodeError("GFX: the bitmap array is missing.");
    if (!glyphsV || glyphsV->Type != TCValue::Kind::List) throw TDecodeError("GFX: the glyph array is missing.");
    const long long first = NumberIn(&font->Items()[2], 0, 65535, "GFX: first");
    const long long last = NumberIn(&font->Items()[3], first, 65535, "GFX: last");
    const long long yAdvance = NumberIn(&font->Items()[4], 0, 255, "GFX: yAdvance");

    std::vector<std::uint8_t> bitmap;
    for (const TCValue& b : bitmapV->Items()) bitmap.push_back(std::uint8_t(NumberIn(&b, 0, 255, "GFX: a bitmap byte")));
    if (glyphsV->Items().size() != std::size_t(last - first + 1))
        throw TDecodeError("GFX: the glyph array has " + std::to_string(glyphsV->Items().size()) + " entries, first..last needs " +
                           std::to_string(last - first + 1) + ".");

    TDecodedFont out;
    out.Format = "gfx";
    out.Name = fonts.front();
    out.LineHeight = int(yAdvance);
    int ascent = 0, descent = 0;
    for (std::size_t k = 0; k < glyphsV->Items().size(); ++k) {
        const TCValue& e = glyphsV->Items()[k];
        const int code = int(first + long(k));
        const std::string what = "GFX: glyph " + std::to_string(code);
        if (e.Type != TCValue::Kind::List || e.Items().size() != 6) throw TDecodeError(what + " does not have six fields.");
        TDecodedGlyph g;
        g.Code = code;
        const long long offset = NumberIn(&e.Items()[0], 0, 65535, what + " bitmapOffset");
        const int w = int(NumberIn(&e.Items()[1], 0, 255, what + " width"));
        const int h = int(NumberIn(&e.Items()[2], 0, 255, what + " height"));
        g.Advance = int(NumberIn(&e.Items()[3], 0, 255, what + " xAdvance"));
        g.Left = int(NumberIn(&e.Items()[4], -128, 127, what + " xOffset"));
        g.Top = int(NumberIn(&e.Items()[5], -128, 127, what + " yOffset"));
        // The library draws only glyphs with both sizes; the others just advance.
        if (w > 0 && h > 0) {
            g.W = w;
            g.H = h;
            const long long bytes = (static_cast<long long>(w) * h + 7) / 8;
            if (offset + bytes > (long long)bitmap.size())
                throw TDecodeError(what + " reads bitmap bytes " + std::to_string(offset) + ".." +
                                   std::to_string(offset + bytes - 1) + " of " + std::to_string(bitmap.size()) + ".");
            std::size_t at = std::size_t(offset);
            unsigned bits = 0;
            int bit = 0;
            for (int yy = 0; yy < h; ++yy)
                for (int xx = 0; xx < w; ++xx) {
                    if (!(bit++ & 7)) bits = bitmap[at++];
                    g.Bits.push_back((bits & 0x80) ? 1 : 0);
                    bits <<= 1;
                }
            ascent = std::max(ascent, 1 - g.Top);
            descent = std::max(descent, g.Top + h - 1);
        } else {
            g.Top = 0;
            g.Left = 0;
        }
        out.Glyphs.push_back(std::move(g));
    }
    out.Ascent = ascent;
    out.Descent = descent;
    out.Facts = {{"first", std::to_string(first)}, {"last", std::to_string(last)},
                 {"yAdvance", std::to_string(yAdvance)}, {"bitmap bytes", std::to_string(bitmap.size())}};
    if (last > 255)
        out.Facts.push_back({"note", "print() reaches codes 0..255 only; last above 255 needs the 16-bit first/last"});
    return out;
}

} // namespace dw
