/*
 * Words the question asked before an imported font is taken, reading the font and changing
 * nothing.
 */
#include "editor/import_summary.h"

#include "model/char_metrics.h"

namespace dw {

std::string ImportSummary(const TGLCDFont& font) {
    const int codes = std::max(0, font.CharCount());
    const int absent = CountGlyphs(font).Absent;
    std::string text = "The imported font keeps:\r\n";
    // With 96 codes from 32 to 127 and one absent, this reads "95 glyphs for codes 32 - 127, 1
    // code without a glyph"; with no codes the range is left out.
    text += std::to_string(codes - absent) + (codes - absent == 1 ? " glyph" : " glyphs");
    if (codes > 0) text += " for codes " + std::to_string(font.RangeFrom) + " - " + std::to_string(font.RangeTo);
    text += ", " + std::to_string(absent) + (absent == 1 ? " code" : " codes") + " without a glyph\r\n";
    text += "cell " + font.SizeText() + ", origin column " + std::to_string(font.OriginColumn()) + ", ";
    text += font.Baseline ? "baseline row " + std::to_string(*font.Baseline) : std::string("no baseline");
    text += "\r\n\r\nMake it the font project?";
    return text;
}

} // namespace dw
