/*
 * Derives a font's spacing class and average width from its measured glyphs, and joins them with
 * kept properties into the hyphen-separated FONT name. BdfSpacing runs first, as BdfFontLine takes
 * its result.
 */
#include "export/bdf_naming.h"

namespace dw {

TBdfSpacing BdfSpacing(const TGLCDFont& font, const std::vector<TLibGlyph>& glyphs) {
    const int W = font.FontWidth(), H = font.FontHeight();
    bool cell = true, equal = true;
    long long sum = 0;
    for (const TLibGlyph& g : glyphs) {
        sum += g.Advance;
        if (g.Advance != glyphs.front().Advance) equal = false;
        // A glyph without ink cannot reach outside, so only its advance counts.
        const bool inside = g.Box.Empty() || (g.Left >= 0 && g.Left + g.Box.W <= g.Advance && g.Box.Y0 + g.Box.H <= H);
        if (g.Advance != W || !inside) cell = false;
    }
    TBdfSpacing s;
    s.Spacing = cell ? "C" : equal ? "M" : "P";
    const long long n = (long long)glyphs.size();
    // Ten times the mean, rounded to nearest in integers: advances 5, 6 and 6 give (340 + 3) / 6 =
    // 57. No glyphs give 0.
    s.AverageWidth = n ? (20 * sum + n) / (2 * n) : 0;
    return s;
}

std::optional<std::string> KeptProperty(const TGLCDFont& font, const std::string& name) {
    for (const auto& [key, value] : font.FileProperties)
        if (key == name) return value;
    return std::nullopt;
}

namespace {

// A field of the name: '-' separates the fields, and the name is ASCII.
std::string Field(std::string s) {
    // The cast keeps bytes above 127 from turning negative where char is signed.
    for (char& c : s)
        if (c == '-') c = ' ';
        else if ((unsigned char)c < 32 || (unsigned char)c > 126) c = '?';
    return s;
}

} // namespace

// Kept values pass through Field, but family goes in as given, so the caller must already have
// replaced any '-' in it, or the later fields would shift.
std::string BdfFontLine(const TGLCDFont& font, const std::string& family, const TBdfSpacing& spacing) {
    auto kept = [&](const char* name, const char* otherwise) { return Field(KeptProperty(font, name).value_or(otherwise)); };
    const int h = font.FontHeight();
    return "-" + kept("FOUNDRY", "Dotwright") + "-" + family + "-" + kept("WEIGHT_NAME", "Medium") + "-" +
           kept("SLANT", "R") + "-" + kept("SETWIDTH_NAME", "Normal") + "-" + kept("ADD_STYLE_NAME", "") + "-" +
           std::to_string(h) + "-" + std::to_string(h * 10) + "-72-72-" + spacing.Spacing + "-" +
           std::to_string(spacing.AverageWidth) + "-ISO10646-1";
}

} // namespace dw
