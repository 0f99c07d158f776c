#pragma once
// Fonts for the display-library exports: a small proportional font with descenders over 32..126,
// a sparse one with codes above 255, and one with glyph metrics of its own, drawn from fixed
// pictures and a fixed pattern.

#include "test_fonts.h"

#include <vector>

namespace dwtest {

// 6 x 9 cells, baseline row 6: capitals on rows 0..6, descenders down to row 8.
inline void DrawLibraryGlyph(dw::TGLCDFont& font, int code) {
    switch (code) {
    case ' ': return;
    case 'A': Draw(font, code, {".##..", "#..#.", "#..#.", "####.", "#..#.", "#..#.", "#..#.", ".....", "....."}); return;
    case 'g': Draw(font, code, {".....", ".....", ".....", ".###.", "#..#.", "#..#.", ".###.", "...#.", "###.."}); return;
    case 'j': Draw(font, code, {".....", "..#..", ".....", "..#..", "..#..", "..#..", "..#..", "..#..", "##..."}); return;
    case '.': Draw(font, code, {".....", ".....", ".....", ".....", ".....", ".....", "#....", ".....", "....."}); return;
    default: break;
    }
    // Every other character: a pattern of its own inside a box that moves with the code, some
    // reaching below the baseline; a few stay blank.
    if (code % 17 == 5) return;
    dw::TCharClass* ch = font.CharByCode(code);
    const int x0 = code % 2, y0 = code % 4, w = 2 + code % 4, h = 3 + (code * 7) % 6;
    for (int y = y0; y < y0 + h && y < ch->Height(); ++y)
        for (int x = x0; x < x0 + w && x < ch->Width(); ++x)
            if (((x * 3 + y * 5 + code) % 7) < 4 || y == y0 || x == x0) ch->SetCellValue(x, y, dw::clBlack);
}

inline std::unique_ptr<dw::TGLCDFont> ProportionalFont(bool withBaseline = true) {
    auto font = BlankFont("Tiny Prop", 6, 9, 32, 126);
    font->Proportional = true;
    if (withBaseline) font->Baseline = 6;
    for (int code = 32; code <= 126; ++code) DrawLibraryGlyph(*font, code);
    return font;
}

// Codes 32..0x2FF over a range that holds Latin, Cyrillic-like and symbol codes; the export
// picks a sparse set from it.
inline std::unique_ptr<dw::TGLCDFont> WideRangeFont() {
    auto font = BlankFont("Wide Set", 7, 10, 32, 0x2FF);
    font->Proportional = true;
    font->Baseline = 7;
    for (int code = 32; code <= 0x2FF; ++code) DrawLibraryGlyph(*font, code);
    return font;
}

// As real fonts hold glyphs: 8 x 10 cells with the pen at column 2 (baseline row 7), so ink in
// columns 0 and 1 lies left of it; own advances of 2..6, some short of the ink, every 11th code
// on the default rule; codes 127..255 absent, 0x100..0x10F present above them.
inline std::unique_ptr<dw::TGLCDFont> MetricsFont() {
    auto font = BlankFont("Metric Set", 8, 10, 32, 0x10F);
    font->Proportional = true;
    font->Baseline = 7;
    font->Origin = 2;
    for (int code = 32; code <= 0x10F; ++code) {
        dw::TCharClass* ch = font->CharByCode(code);
        if (code >= 127 && code <= 255) {
            ch->SetAbsent(true);
            continue;
        }
        DrawLibraryGlyph(*font, code);
        if (code % 11 != 0) ch->SetAdvance(code == ' ' ? 3 : 2 + code % 5);
    }
    return font;
}

inline const std::vector<int>& SparseCodes() {
    static const std::vector<int> codes = {32, 65, 66, 103, 200, 0x100, 0x101, 0x102, 0x150, 0x2A0, 0x2FF};
    return codes;
}

} // namespace dwtest
