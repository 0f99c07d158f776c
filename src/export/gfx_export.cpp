/*
 * Prints characters as C source for Adafruit GFX: a packed bitmap array, a glyph table and the
 * GFXfont that joins them. BuildGfxText first walks the exported glyphs, writing bitmap bytes and
 * noting each glyph's entry, then walks the whole code range to print the table, gaps included. If
 * the caller passes data, the same numbers are collected there, so the font can be decoded without
 * parsing the text. Exceeding a limit throws, which may leave data partly filled.
 */
#include "export/gfx_export.h"

#include "export/library_glyphs.h"

#include <cstdio>
#include <map>

namespace dw {

namespace {

struct TGfxEntry {
    long Offset = 0;
    int W = 0, H = 0, Advance = 0, XOffset = 0, YOffset = 0;
};

// Output beyond 127 characters is cut off, so only short numeric pieces go through here; font
// names are appended as strings.
std::string Printf(const char* format, auto... values) {
    char buf[128];
    std::snprintf(buf, sizeof buf, format, values...);
    return buf;
}

void Check(bool ok, int code, const std::string& what) {
    if (!ok)
        throw TLibraryExportError("Adafruit GFX cannot hold character " + std::to_string(code) + ": " + what + ".");
}

// The bitmap array's bytes as fontconvert separates them: ", ", and ",\n  " before every 12th.
class TByteList {
public:
    // Appends straight to the caller's text, which must outlive this object; a null bytes pointer
    // means that only the text is wanted.
    TByteList(std::string& out, std::vector<std::uint8_t>* bytes) : FOut(out), FBytes(bytes) {}
    void Add(unsigned value) {
        static const char kHex[] = "0123456789ABCDEF";
        // The separator goes in front of a byte, so the last one has no comma after it. Once 12
        // bytes are out, the 13th starts a new line.
        if (FCount > 0) FOut += (FCount % 12 == 0) ? ",\n  " : ", ";
        const char digits[4] = {'0', 'x', kHex[(value >> 4) & 15], kHex[value & 15]};
        FOut.append(digits, 4);
        if (FBytes) FBytes->push_back(std::uint8_t(value));
        ++FCount;
    }
    long Count() const { return FCount; }

private:
    std::string& FOut;
    std::vector<std::uint8_t>* FBytes;
    long FCount = 0;
};

} // namespace

std::string BuildGfxText(const TGLCDFont& font, const std::vector<int>& codes, const std::string& name,
                         const TGfxOptions& options, TGfxFontData* data) {
    RequireIdentifier(name);
    const std::vector<TLibGlyph> glyphs = CollectGlyphs(font, codes);
    const int baseline = font.BaselineRow();
    // The range comes from the two ends of the list, so the glyphs must be in ascending order of
    // code and there must be at least one.
    const int first = glyphs.front().Code, last = glyphs.back().Code;
    if (last > 255 && !options.WideCodes)
        throw TLibraryExportError("Adafruit GFX fonts end at code 255 unless the 16-bit first/last form is chosen; "
                                  "character " + std::to_string(last) + " is above.");
    if (font.FontHeight() > 255)
        throw TLibraryExportError("Adafruit GFX line height (yAdvance) is at most 255 pixels; the font is " +
                                  std::to_string(font.FontHeight()) + ".");

    std::string text;
    const std::string note = BaselineNote(font);
    if (!note.empty()) text += "// " + note + "\n";
    if (options.IncludeHeader) text += "#pragma once\n#include <Adafruit_GFX.h>\n\n";

    // Bitmaps first, recording each glyph's entry on the way.
    text += "const uint8_t " + name + "Bitmaps[] PROGMEM = {\n  ";
    // Replaces whatever data held; the bitmap and the glyph table start empty and are filled as
    // the text is written.
    if (data) *data = {name, {}, {}, first, last, font.FontHeight()};
    TByteList bytes(text, data ? &data->Bitmap : nullptr);
    std::map<int, TGfxEntry> entries;
    for (const TLibGlyph& g : glyphs) {
        TGfxEntry e;
        e.Offset = bytes.Count();
        e.Advance = g.Advance;
        Check(g.Advance <= 255, g.Code, "advance " + std::to_string(g.Advance) + " is over 255");
        if (!g.Box.Empty()) {
            e.W = g.Box.W;
            e.H = g.Box.H;
            e.XOffset = g.Left;
            // Negative above the baseline: ink from row 2 with the baseline at row 8 gives -6.
            e.YOffset = g.Box.Y0 - baseline;
            Check(e.W <= 255 && e.H <= 255, g.Code, "its ink is wider or higher than 255 pixels");
            Check(e.XOffset >= -128 && e.XOffset <= 127, g.Code,
                  "x offset " + std::to_string(e.XOffset) + " is outside -128..127");
            Check(e.YOffset >= -128 && e.YOffset <= 127, g.Code,
                  "y offset " + std::to_string(e.YOffset) + " is outside -128..127");
            // Bits fill each byte from the top and carry on across row ends. A 3 by 3 glyph has 9
            // pixels: one full byte, then one that uses only its high bit.
            unsigned acc = 0, bit = 0;
            for (int y = 0; y < e.H; ++y)
                for (int x = 0; x < e.W; ++x) {
                    if (g.Lit(x, y)) acc |= 0x80u >> bit;
                    if (++bit == 8) {
                        bytes.Add(acc);
                        acc = bit = 0;
                    }
                }
            // Writes out the unfinished byte, its low bits zero, so that the next glyph starts on
            // a byte of its own and its offset can be a byte count.
            if (bit) bytes.Add(acc);
        } else {
            e.YOffset = 1; // fontconvert's "1 - top" of an empty FreeType bitmap
        }
        entries[g.Code] = e;
    }
    // Counted before the filler zero below, so a font without ink shows 0 bitmap bytes in the
    // closing size comment.
    const long bitmapBytes = bytes.Count();
    if (bitmapBytes > 65535)
        throw TLibraryExportError("Adafruit GFX bitmaps are limited to 65535 bytes; these characters need " +
                                  std::to_string(bitmapBytes) + ".");
    // An array without one byte is no valid C; nothing points into it, so one zero serves.
    if (bitmapBytes == 0) bytes.Add(0);
    text += " };\n\n";

    text += "const GFXglyph " + name + "Glyphs[] PROGMEM = {\n";
    long running = 0;
    for (int code = first; code <= last; ++code) {
        TGfxEntry e;
        // A code that was not exported gets zero sizes and the offset where the next bitmap
        // begins. If 'A' is 5 by 7 at offset 0 and 'B' is missing, 'B' is given offset 5, the same
        // as 'C'.
        if (auto it = entries.find(code); it != entries.end()) e = it->second;
        else e.Offset = running;
        // Must round as the bitmap loop does, by glyph and not by row, or the gap offsets would
        // drift from the real ones.
        running = e.Offset + (long(e.W) * e.H + 7) / 8;
        if (data) data->Glyphs.push_back({e.Offset, e.W, e.H, e.Advance, e.XOffset, e.YOffset});
        text += Printf("  { %5ld, %3d, %3d, %3d, %4d, %4d }", e.Offset, e.W, e.H, e.Advance, e.XOffset, e.YOffset);
        // The last row closes the array before its comment starts, as anything after the slashes
        // would be lost to the compiler.
        text += code < last ? ",   // " : " }; // ";
        text += Printf("0x%02X", unsigned(code));
        if (code >= ' ' && code <= '~') text += Printf(" '%c'", code);
        text += code < last ? "\n" : "\n\n";
    }

    text += "const GFXfont " + name + " PROGMEM = {\n";
    text += "  (uint8_t  *)" + name + "Bitmaps,\n";
    text += "  (GFXglyph *)" + name + "Glyphs,\n";
    text += Printf("  0x%02X, 0x%02X, %d };\n\n", unsigned(first), unsigned(last), font.FontHeight());
    // Counts 7 bytes for each table entry and 7 for the font struct: 400 bitmap bytes and 95 codes
    // give 400 + 665 + 7 = 1072.
    text += Printf("// Approx. %ld bytes\n", bitmapBytes + long(last - first + 1) * 7 + 7);
    return text;
}

} // namespace dw
