#include "export/bdf_naming.h"

namespace dw {

TBdfSpacing BdfSpacing(const TGLCDFont& font, const std::vector<TLibGlyph>& glyphs) {
    const int W = font.FontWidth(), H = font.FontHeight();
    bool cell = true, equal = true;
    long long sum = 0;
    for (const TLibGlyph& g : glyphs) {
        sum += g.Advance;
        if (g.Advance != glyphs.front().Advance) equal = false;
        const bool inside = g.Box.Empty() || (g.Left >= 0 && g.Left + g.Box.W <= g.Advance && g.Box.Y0 + g.Box.H <= H);
        if (g.Advance != W || !inside) cell = false;
    }
    TBdfSpacing s;
    s.Spacing = cell ? "C" : equal ? "M" : "P";
    const long long n = (long long)glyphs.size();
    s.AverageWidth = n ? (20 * sum + n) / (2 * n) : 0;
    return s;
}

std::string BdfFontLine(const TGLCDFont& font, const std::string& family, const TBdfSpacing& spacing) {
    const int h = font.FontHeight();
    return "-Dotwright-" + family + "-Medium-R-Normal--" + std::to_string(h) + "-" + std::to_string(h * 10) +
           "-72-72-" + spacing.Spacing + "-" + std::to_string(spacing.AverageWidth) + "-ISO10646-1";
}

} // namespace dw
