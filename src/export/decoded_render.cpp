/*
 * Draws lines of text with a decoded font into one picture of pixel levels, and turns that picture
 * into ASCII art. DrawDecoded splits the code points into lines, measures a band of rows for each,
 * allocates the picture once its full size is known, and then draws. The measuring and drawing
 * passes must move the pen in the same way, or ink lands outside the space measured for it.
 * RenderDecoded only reads the finished picture.
 */
#include "export/decoded_render.h"

#include <algorithm>

namespace dw {

namespace {

constexpr int kMaxWidth = 4096;
constexpr int kMaxRows = 1024; // above and below the baseline: far beyond any display font

std::vector<std::vector<const TDecodedGlyph*>> SplitLines(const TDecodedFont& font, const std::vector<long>& codePoints,
                                                         std::vector<int>* missing) {
    std::vector<std::vector<const TDecodedGlyph*>> lines(1);
    for (long cp : codePoints) {
        if (cp == '\n') { lines.emplace_back(); continue; }
        if (cp == '\r') continue;
        // Codes outside 0 to 0xFFFF are never looked up and count as missing.
        const TDecodedGlyph* g = cp >= 0 && cp <= 0xFFFF ? font.Find(int(cp)) : nullptr;
        if (g) lines.back().push_back(g);
        else if (missing && std::find(missing->begin(), missing->end(), int(cp)) == missing->end()) missing->push_back(int(cp));
    }
    return lines;
}

} // namespace

TDecodedPicture DrawDecoded(const TDecodedFont& font, const std::vector<long>& codePoints, std::vector<int>* missing) {
    struct TBand {
        int Top, Bottom, Width; // rows from the baseline row
        int Start;              // the pen's first column: room for ink left of it
    };
    const auto lines = SplitLines(font, codePoints, missing);
    std::vector<TBand> bands;
    TDecodedPicture pic;
    for (const auto& line : lines) {
        // Rows count from the baseline row as 0, so an ascent of 12 and a descent of 3 give rows
        // -11 to 3, 15 in all. Top never exceeds 0 and Bottom is never below it, so even an empty
        // line gets a row.
        TBand b{1 - std::clamp(font.Ascent, 1, kMaxRows), std::clamp(font.Descent, 0, kMaxRows), 0, 0};
        int pen = 0;
        for (const TDecodedGlyph* g : line) {
            // Finds how far ink reaches left of the first pen position: a first glyph with Left -2
            // makes Start 2, so that ink falls in column 0.
            if (g->H > 0 && g->W > 0) b.Start = std::max(b.Start, std::min(-(pen + g->Left), kMaxWidth));
            pen = std::min(pen + g->Advance, kMaxWidth);
        }
        pen = b.Start;
        for (const TDecodedGlyph* g : line) {
            if (g->H > 0) {
                b.Top = std::min(b.Top, g->Top);
                b.Bottom = std::max(b.Bottom, g->Top + g->H - 1);
                b.Width = std::max(b.Width, pen + g->Left + g->W);
            }
            pen = std::min(pen + g->Advance, kMaxWidth);
            b.Width = std::max(b.Width, pen);
        }
        b.Width = std::min(b.Width, kMaxWidth);
        b.Top = std::max(b.Top, -kMaxRows);
        b.Bottom = std::min(b.Bottom, kMaxRows);
        pic.Width = std::max(pic.Width, b.Width);
        // pic.Height is still the top of this band here, so this must come before the band's rows
        // are added. A first band with Top -11 has its baseline in row 11.
        pic.BaselineRows.push_back(pic.Height - b.Top);
        pic.Height += b.Bottom - b.Top + 1;
        bands.push_back(b);
    }
    pic.Bits.assign(std::size_t(pic.Width) * std::size_t(pic.Height), 0);
    pic.Depth = DecodedDepth(font);
    for (std::size_t k = 0; k < lines.size(); ++k) {
        int pen = bands[k].Start;
        for (const TDecodedGlyph* g : lines[k]) {
            for (int y = 0; y < g->H; ++y)
                for (int x = 0; x < g->W; ++x) {
                    const int col = pen + g->Left + x, row = pic.BaselineRows[k] + g->Top + y;
                    // The caps on width and rows can leave a glyph partly outside the picture;
                    // such pixels are dropped here rather than written past Bits.
                    if (g->Lit(x, y) && col >= 0 && col < pic.Width && row >= 0 && row < pic.Height) {
                        // Overlapping glyphs keep the darker level, as a display that blends them would.
                        std::uint8_t& p = pic.Bits[std::size_t(row) * std::size_t(pic.Width) + std::size_t(col)];
                        p = std::max(p, g->Bits[std::size_t(y) * std::size_t(g->W) + std::size_t(x)]);
                    }
                }
            pen = std::min(pen + g->Advance, kMaxWidth);
        }
    }
    return pic;
}

int DecodedDepth(const TDecodedFont& font) {
    // Any other stated value, such as "3", is passed over and the depth stays 1.
    for (const auto& [key, value] : font.Facts)
        if (key == "bpp" && (value == "2" || value == "4" || value == "8")) return value[0] - '0';
    return 1;
}

std::string RenderDecoded(const TDecodedFont& font, const std::vector<long>& codePoints, std::vector<int>* missing) {
    const TDecodedPicture pic = DrawDecoded(font, codePoints, missing);
    // Levels from clear to full ink, spread evenly over the depth's levels; no ink draws as clear.
    static const char kRamp[] = " .:-=+*#%@";
    const int depth = pic.Depth, max = (1 << depth) - 1;
    std::string out;
    for (int y = 0; y < pic.Height; ++y) {
        for (int x = 0; x < pic.Width; ++x) {
            // A level above what the depth allows is cut to max, which keeps the ramp index within
            // 0 to 9.
            const int level = std::min<int>(pic.Bits[std::size_t(y) * std::size_t(pic.Width) + std::size_t(x)], max);
            // Rounds the level onto ramp steps 1 to 9: at depth 2, levels 1, 2 and 3 give steps 3,
            // 6 and 9, drawn '-', '*' and '@'. At depth 8, level 1 would round to 0, so max keeps
            // faint ink apart from clear.
            out += depth == 1 ? (level ? '#' : '.') : kRamp[level ? std::max(1, (level * 9 + max / 2) / max) : 0];
        }
        const bool baseline = std::find(pic.BaselineRows.begin(), pic.BaselineRows.end(), y) != pic.BaselineRows.end();
        out += baseline ? " <\n" : "\n";
    }
    return out;
}

} // namespace dw
