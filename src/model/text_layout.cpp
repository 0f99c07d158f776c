/*
 * Sets a line of codes in a font by walking a pen along it, and picks a sample text the font can
 * show. LayoutText records where each glyph's pen and cell stand and derives the line's size from
 * them. DefaultPreviewText gives codes in the form LayoutText takes.
 */
#include "model/text_layout.h"

#include "model/char_metrics.h"

#include <algorithm>
#include <string_view>

namespace dw {

TTextLayout LayoutText(const TGLCDFont& font, const std::vector<int>& codes, TStandIn standIn) {
    TTextLayout layout;
    layout.Height = std::max(0, font.FontHeight());
    layout.BaselineRow = font.BaselineRow();
    layout.Glyphs.reserve(codes.size());
    const int origin = font.OriginColumn();
    // Starting at the origin column puts the first cell at 0: with an origin of 2, X is 2 and
    // CellX is 0.
    int pen = origin, right = 0;
    for (const int code : codes) {
        TTextGlyph g;
        g.Code = code;
        g.X = pen;
        g.CellX = pen - origin;
        g.Char = code == standIn.Code && standIn.Char ? standIn.Char : font.CharByCode(code);
        if (code < font.RangeFrom || code > font.RangeTo || (g.Char && g.Char->Absent())) g.Char = nullptr;
        if (g.Char) {
            if (g.Char->Code() == code) {
                g.Advance = CharAdvance(font, *g.Char);
            } else {
                // The stand-in's own code may be anything; the advance rule asks for the code shown.
                TCharClass probe = *g.Char;
                probe.SetCode(code);
                g.Advance = CharAdvance(font, probe);
            }
            layout.Height = std::max(layout.Height, g.Char->Height());
            // Ink may reach past the advance: a cell at 10 with ink from column 1, 8 wide, pushes
            // the right edge to 19.
            if (const TInkBox box = InkBox(*g.Char); !box.Empty()) right = std::max(right, g.CellX + box.X0 + box.W);
        } else {
            g.Advance = std::max(0, font.FontWidth());
        }
        pen += g.Advance;
        layout.Glyphs.push_back(g);
    }
    layout.Width = codes.empty() ? 0 : std::max(pen, right);
    return layout;
}

namespace {

// Leaves out control codes, surrogates and the two noncharacters at the end of the 16-bit range.
bool Printable(int code) {
    return code >= 32 && !(code >= 127 && code < 160) && !(code >= 0xD800 && code <= 0xDFFF) &&
           code < 0xFFFE;
}

bool HoldsAll(const TGLCDFont& font, std::string_view text) {
    return std::all_of(text.begin(), text.end(), [&](char c) {
        const int code = static_cast<unsigned char>(c);
        const TCharClass* ch = code >= font.RangeFrom && code <= font.RangeTo ? font.CharByCode(code) : nullptr;
        return ch && !ch->Absent();
    });
}

} // namespace

std::vector<int> DefaultPreviewText(const TGLCDFont& font) {
    for (std::string_view pangram : {"The quick brown fox jumps over the lazy dog",
                                     "THE QUICK BROWN FOX JUMPS OVER THE LAZY DOG"})
        if (HoldsAll(font, pangram)) return std::vector<int>(pangram.begin(), pangram.end());
    std::vector<int> codes;
    // The clamped ends keep the loop within valid codes, and it stops early once 32 are found.
    for (int code = std::max(font.RangeFrom, 0); code <= std::min(font.RangeTo, kMaxCode) && codes.size() < 32;
         ++code)
        if (const TCharClass* ch = font.CharByCode(code); Printable(code) && ch && !ch->Absent()) codes.push_back(code);
    return codes;
}

} // namespace dw
