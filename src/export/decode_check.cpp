#include "export/decode_check.h"

#include "model/char_metrics.h"

#include <algorithm>
#include <cstdio>
#include <set>

namespace dw {

namespace {

std::string Label(int code) {
    char buf[32];
    if (code >= 33 && code <= 126) std::snprintf(buf, sizeof buf, "character %d '%c'", code, code);
    else std::snprintf(buf, sizeof buf, "character %d", code);
    return buf;
}

using TPixelSet = std::set<std::pair<int, int>>; // (column from the pen, row from the baseline row)

TPixelSet DecodedPixels(const TDecodedGlyph& g) {
    TPixelSet s;
    for (int y = 0; y < g.H; ++y)
        for (int x = 0; x < g.W; ++x)
            if (g.Lit(x, y)) s.insert({g.Left + x, g.Top + y});
    return s;
}

TPixelSet ProjectPixels(const TCharClass& ch, int origin, int baseline, bool inkFromPen) {
    TPixelSet s;
    for (int x = 0; x < ch.Width(); ++x)
        for (int y = 0; y < ch.Height(); ++y)
            if (ch.GetCellValue(x, y) != clWhite) s.insert({x - origin, y - baseline});
    if (!inkFromPen || s.empty() || s.begin()->first >= 0) return s;
    TPixelSet moved;
    const int by = -s.begin()->first;
    for (const auto& [x, y] : s) moved.insert({x + by, y});
    return moved;
}

// In the project's cell, where the user finds it.
std::string Where(const std::pair<int, int>& p, int origin, int baseline) {
    return "pixel " + std::to_string(p.first + origin) + "," + std::to_string(p.second + baseline);
}

} // namespace

std::optional<std::string> FirstDifference(const TGLCDFont& font, const std::vector<int>& codes,
                                           const TDecodedFont& decoded, const TCheckRules& rules) {
    const int baseline = font.BaselineRow(), origin = font.OriginColumn();
    if (rules.SameLineHeight && decoded.LineHeight != font.FontHeight())
        return "the line height is " + std::to_string(decoded.LineHeight) + ", the font's cells are " +
               std::to_string(font.FontHeight()) + " high";
    const std::set<int> wanted(codes.begin(), codes.end());
    int common = -1;
    for (int code : codes) {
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
        const TPixelSet file = DecodedPixels(*g), project = ProjectPixels(*ch, origin, baseline, rules.InkFromPen);
        for (const auto& p : file)
            if (!project.count(p))
                return Label(code) + ": " + Where(p, origin, baseline) + " is lit in the file but not in the project";
        for (const auto& p : project)
            if (!file.count(p))
                return Label(code) + ": " + Where(p, origin, baseline) + " is lit in the project but not in the file";
    }
    for (const TDecodedGlyph& g : decoded.Glyphs)
        if (!wanted.count(g.Code) && (g.Advance != 0 || !DecodedPixels(g).empty()))
            return Label(g.Code) + " is in the file but was not exported";
    return std::nullopt;
}

} // namespace dw
