// Setting a line of text in a font: positions, advances, codes the font lacks, the stand-in.
#include "model/text_layout.h"

#include "model/new_font.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace dw;

namespace {

std::unique_ptr<TGLCDFont> Font(int w, int h, int from, int to, bool proportional = false) {
    TNewFontParams p;
    p.Width = w;
    p.Height = h;
    p.RangeFrom = from;
    p.RangeTo = to;
    auto font = CreateBlankFont(p);
    font->Proportional = proportional;
    return font;
}

void Lit(TCharClass& ch, int lastColumn) {
    for (int x = 0; x <= lastColumn; ++x) ch.SetCellValue(x, 0, clBlack);
}

std::vector<int> Codes(const char* text) { return std::vector<int>(text, text + std::strlen(text)); }

} // namespace

TEST(TextLayout, FixedFontAdvancesByItsCellAndMarksMissingCodes) {
    auto font = Font(6, 9, 65, 90);
    font->Baseline = 6;
    const TTextLayout layout = LayoutText(*font, Codes("AB!C"));
    ASSERT_EQ(layout.Glyphs.size(), 4u);
    EXPECT_EQ(layout.Height, 9);
    EXPECT_EQ(layout.BaselineRow, 6);
    EXPECT_EQ(layout.Width, 24);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(layout.Glyphs[i].X, 6 * i);
        EXPECT_EQ(layout.Glyphs[i].Advance, 6);
    }
    // '!' is outside 65..90: a box of the cell's size in its place, the text goes on after it.
    EXPECT_EQ(layout.Glyphs[2].Char, nullptr);
    EXPECT_EQ(layout.Glyphs[2].Code, '!');
    EXPECT_EQ(layout.Glyphs[3].Char, font->CharByCode('C'));
    EXPECT_EQ(LayoutText(*Font(6, 9, 65, 90), {}).BaselineRow, 8);
}

TEST(TextLayout, ProportionalFontAdvancesByUsedWidthAndTheStandInCounts) {
    auto font = Font(8, 8, 32, 126, true);
    Lit(*font->CharByCode('i'), 0);
    Lit(*font->CharByCode('m'), 6);
    const TTextLayout layout = LayoutText(*font, Codes("mi m"));
    ASSERT_EQ(layout.Glyphs.size(), 4u);
    EXPECT_EQ(layout.Glyphs[1].X, 7);
    EXPECT_EQ(layout.Glyphs[2].X, 8);
    EXPECT_EQ(layout.Glyphs[2].Advance, 8 / 2 + 1); // a blank space still leaves room
    EXPECT_EQ(layout.Glyphs[3].X, 13);
    EXPECT_EQ(layout.Width, 20);

    // The editor's working copy of 'i', three columns wide now, moves everything after it.
    TCharClass edited(-1, 8, 8);
    edited.Fill(clWhite);
    Lit(edited, 2);
    const TTextLayout live = LayoutText(*font, Codes("mi m"), {'i', &edited});
    EXPECT_EQ(live.Glyphs[1].Char, &edited);
    EXPECT_EQ(live.Glyphs[1].Advance, 3);
    EXPECT_EQ(live.Glyphs[3].X, 15);
    // A blank stand-in for the space keeps the space's rule although its own code is -1.
    TCharClass blank(-1, 8, 8);
    blank.Fill(clWhite);
    EXPECT_EQ(LayoutText(*font, Codes(" "), {' ', &blank}).Glyphs[0].Advance, 5);
    // A stand-in for a code outside the range is not shown.
    EXPECT_EQ(LayoutText(*font, {200}, {200, &edited}).Glyphs[0].Char, nullptr);
}

TEST(TextLayout, DefaultTextFitsTheRange) {
    auto text = [](int from, int to) {
        const std::vector<int> codes = DefaultPreviewText(*Font(5, 7, from, to));
        return std::string(codes.begin(), codes.end());
    };
    EXPECT_EQ(text(32, 127), "The quick brown fox jumps over the lazy dog");
    EXPECT_EQ(text(32, 95), "THE QUICK BROWN FOX JUMPS OVER THE LAZY DOG");
    EXPECT_EQ(text(48, 57), "0123456789");
    // Control codes are skipped; a range without printable codes gives nothing.
    EXPECT_EQ(text(0, 33), " !");
    EXPECT_EQ(text(0, 7), "");
    EXPECT_EQ(DefaultPreviewText(*Font(5, 7, 1000, 2000)).size(), 32u);
}

// A font with an origin column: the line starts there so ink left of the first pen shows, each
// cell lies the origin left of its pen, own advances move the pen, absent codes are boxes.
TEST(TextLayout, OriginAndOwnAdvancesPlaceTheCells) {
    auto font = Font(6, 8, 32, 126, true);
    font->Origin = 2;
    Lit(*font->CharByCode('i'), 3); // columns 0..3: two left of the pen
    font->CharByCode('i')->SetAdvance(1);
    font->CharByCode('x')->SetAbsent(true);
    const TTextLayout layout = LayoutText(*font, Codes("iix"));
    ASSERT_EQ(layout.Glyphs.size(), 3u);
    EXPECT_EQ(layout.Glyphs[0].X, 2);
    EXPECT_EQ(layout.Glyphs[0].CellX, 0);
    EXPECT_EQ(layout.Glyphs[1].X, 3);
    EXPECT_EQ(layout.Glyphs[1].CellX, 1);
    EXPECT_EQ(layout.Glyphs[2].Char, nullptr);
    EXPECT_EQ(layout.Glyphs[2].Advance, 6);
    EXPECT_EQ(layout.Width, 10);
    // The last glyph's ink past the pen's end still counts.
    EXPECT_EQ(LayoutText(*font, Codes("i")).Width, 4);
    // The mixed-case pangram needs the absent 'x'.
    const std::vector<int> text = DefaultPreviewText(*font);
    EXPECT_EQ(std::string(text.begin(), text.end()), "THE QUICK BROWN FOX JUMPS OVER THE LAZY DOG");
}
