#include "export/decode_check.h"

#include "export/export_stop.h"
#include "model/char_metrics.h"

#include <algorithm>
#include <cstdio>

namespace dw {

namespace {

std::string Label(int code) {
    char buf[32];
    if (code >= 33 && code <= 126) std::snprintf(buf, sizeof buf, "character %d '%c'", code, code);
    else std::snprintf(buf, sizeof buf, "character %d", code);
    return buf;
}

std::string Where(int column, int row) { return "pixel " + std::to_string(column) + "," + std::to_string(row); }

// The leftmost column of the cell with ink, or the width when there is none.
int FirstInkColumn(const TCharClass& ch) {
    for (int x = 0; x < ch.Width(); ++x) {
        const std::uint8_t* column = ch.InkColumn(x);
        for (int y = 0; y < ch.Height(); ++y)
            if (column[y]) return x;
    }
    return ch.Width();
}

// Pixels are compared in place: the decoded box's column bx, row by against the cell's column
// x0 + bx, row y0 + by, where the pen stands at the origin column (moved left by the ink that a
// format draws from the pen on instead). The first difference is the one a walk by column, then
// by row finds, first among the file's lit pixels, then among the project's; both are named in
// the cell's columns from the pen as the file draws them.
std::optional<std::string> PixelDifference(const TCharClass& ch, const TDecodedGlyph& g, int origin, int baseline,
                                           bool inkFromPen) {
    const int w = ch.Width(), h = ch.Height();
    const int firstInk = inkFromPen ? FirstInkColumn(ch) : w;
    const int shift = firstInk < origin ? origin - firstInk : 0;
    const int x0 = g.Left + origin - shift, y0 = g.Top + baseline;
    const auto projectLit = [&](int x, int y) { return x >= 0 && y >= 0 && x < w && y < h && ch.Lit(x, y); };
    // The usual case first: every lit pixel of the file is lit in the project and both have as
    // many, so the two sets are the same.
    long fileLit = 0, projectLitCount = 0;
    bool fileOnly = false;
    if (x0 >= 0 && y0 >= 0 && x0 + g.W <= w && y0 + g.H <= h) {
        // The box inside the cell, as the encoders make it: no bounds to check, no branch.
        for (int bx = 0; bx < g.W; ++bx) {
            const std::uint8_t* column = ch.InkColumn(x0 + bx) + y0;
            const std::uint8_t* file = g.Bits.data() + bx;
            for (int by = 0; by < g.H; ++by) {
                const bool lit = file[std::size_t(by) * std::size_t(g.W)] != 0;
                fileLit += lit;
                fileOnly |= lit & (column[by] == 0);
            }
        }
    } else {
        for (int by = 0; by < g.H; ++by)
            for (int bx = 0; bx < g.W; ++bx)
                if (g.Lit(bx, by)) {
                    ++fileLit;
                    fileOnly |= !projectLit(x0 + bx, y0 + by);
                }
    }
    // The columns lie one after the other: one count over them all, which the compiler widens.
    if (w > 0 && h > 0) {
        const std::uint8_t* cells = ch.InkColumn(0);
        const std::size_t count = std::size_t(w) * std::size_t(h);
        for (std::size_t i = 0; i < count; ++i) projectLitCount += cells[i] != 0;
    }
    if (!fileOnly && fileLit == projectLitCount) return std::nullopt;

    const auto inFile = [&](int x, int y) {
        const int bx = x - x0, by = y - y0;
        return bx >= 0 && by >= 0 && bx < g.W && by < g.H && g.Lit(bx, by);
    };
    for (int bx = 0; bx < g.W; ++bx)
        for (int by = 0; by < g.H; ++by)
            if (g.Lit(bx, by) && !projectLit(x0 + bx, y0 + by))
                return Label(g.Code) + ": " + Where(g.Left + bx + origin, y0 + by) +
                       " is lit in the file but not in the project";
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y)
            if (ch.Lit(x, y) && !inFile(x, y))
                return Label(g.Code) + ": " + Where(x + shift, y) + " is lit in the project but not in the file";
    return std::nullopt;
}

bool DrawsNothing(const TDecodedGlyph& g) {
    return g.Advance == 0 && std::none_of(g.Bits.begin(), g.Bits.end(), [](std::uint8_t b) { return b != 0; });
}

} // namespace

std::optional<std::string> FirstDifference(const TGLCDFont& font, const std::vector<int>& codes,
                                           const TDecodedFont& decoded, const TCheckRules& rules) {
    const int baseline = font.BaselineRow(), origin = font.OriginColumn();
    if (rules.SameLineHeight && decoded.LineHeight != font.FontHeight())
        return "the line height is " + std::to_string(decoded.LineHeight) + ", the font's cells are " +
               std::to_string(font.FontHeight()) + " high";
    std::vector<int> wanted(codes);
    std::sort(wanted.begin(), wanted.end());
    int common = -1;
    std::size_t done = 0;
    for (int code : codes) {
        if ((++done & 1023) == 0) StopPoint();
        const TCharClass* ch = font.CharByCode(code);
        const TDecodedGlyph* g = decoded.Find(code);
        if (!ch || ch->Absent()) return Label(code) + " is not in the project";
        if (!g) return Label(code) + " is missing from the file";
        int advance = CharAdvance(font, *ch);
        if (rules.AdvanceCoversBox) advance = std::max(advance, g->Left + g->W);
        if (rules.CommonAdvance) {
            if (common < 0) common = g->Advance;
            if (g->Advance != common || g->Advance < advance)
                return Label(code) + " advances by " + std::to_string(g->Advance) + " in a monospace font of " +
                       std::to_string(common) + " (its own advance is " + std::to_string(advance) + ")";
        } else if (g->Advance != advance) {
            return Label(code) + " advances by " + std::to_string(g->Advance) + " in the file, " +
                   std::to_string(advance) + " in the project";
        }
        if (auto difference = PixelDifference(*ch, *g, origin, baseline, rules.InkFromPen)) return difference;
    }
    for (const TDecodedGlyph& g : decoded.Glyphs)
        if (!std::binary_search(wanted.begin(), wanted.end(), g.Code) && !DrawsNothing(g))
            return Label(g.Code) + " is in the file but was not exported";
    return std::nullopt;
}

} // namespace dw
