#include "export/decoded_render.h"

#include <algorithm>

namespace dw {

std::string RenderDecoded(const TDecodedFont& font, const std::vector<long>& codePoints, std::vector<int>* missing) {
    std::vector<std::vector<const TDecodedGlyph*>> lines(1);
    for (long cp : codePoints) {
        if (cp == '\n') { lines.emplace_back(); continue; }
        if (cp == '\r') continue;
        const TDecodedGlyph* g = cp >= 0 && cp <= 0xFFFF ? font.Find(int(cp)) : nullptr;
        if (g) lines.back().push_back(g);
        else if (missing && std::find(missing->begin(), missing->end(), int(cp)) == missing->end()) missing->push_back(int(cp));
    }
    std::string out;
    for (const auto& line : lines) {
        // Rows from the highest to the lowest pixel, at least the font's own ascent and descent.
        int top = 1 - std::max(font.Ascent, 1), bottom = font.Descent, width = 0, pen = 0;
        for (const TDecodedGlyph* g : line) {
            if (g->H > 0) {
                top = std::min(top, g->Top);
                bottom = std::max(bottom, g->Top + g->H - 1);
                width = std::max(width, pen + g->Left + g->W);
            }
            pen += g->Advance;
            width = std::max(width, pen);
        }
        width = std::min(width, 4096);
        top = std::max(top, -4096);
        bottom = std::min(bottom, 4096);
        std::vector<std::string> rows(std::size_t(bottom - top + 1), std::string(std::size_t(width), '.'));
        pen = 0;
        for (const TDecodedGlyph* g : line) {
            for (int y = 0; y < g->H; ++y)
                for (int x = 0; x < g->W; ++x) {
                    const int col = pen + g->Left + x, row = g->Top + y - top;
                    if (g->Lit(x, y) && col >= 0 && col < width && row >= 0 && row < int(rows.size()))
                        rows[std::size_t(row)][std::size_t(col)] = '#';
                }
            pen += g->Advance;
        }
        for (std::size_t r = 0; r < rows.size(); ++r) out += rows[r] + (int(r) + top == 0 ? " <\n" : "\n");
    }
    return out;
}

} // namespace dw
