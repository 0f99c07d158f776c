/*
 * Pins down two measures of a character: the smallest box around its lit pixels and the pen
 * advance that follows from the ink, the font's settings and the character's own value. Box
 * results are held against hand-worked numbers and against a plain minimum and maximum over the
 * lit cells. The advance tests change one font step by step, so each expectation depends on the
 * settings left by the lines before it.
 */
#include "model/char_metrics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace dw;

namespace {

// A 6 x 9 character with the given cells lit.
TCharClass Char(int code, std::initializer_list<std::pair<int, int>> lit) {
    TCharClass ch(code, 6, 9);
    // A new character starts fully black, so it has to be cleared before the listed cells are the
    // only lit ones.
    ch.Fill(clWhite);
    for (auto [x, y] : lit) ch.SetCellValue(x, y, clBlack);
    return ch;
}

} // namespace

TEST(CharMetrics, InkBoxIsTheSmallestBoxAroundLitPixels) {
    const TInkBox box = InkBox(Char(65, {{1, 2}, {4, 6}, {2, 3}}));
    EXPECT_EQ(box.X0, 1);
    EXPECT_EQ(box.Y0, 2);
    // Ink lies in columns 1 to 4 and rows 2 to 6, so the box is 4 - 1 + 1 = 4 wide and 6 - 2 + 1 =
    // 5 high.
    EXPECT_EQ(box.W, 4);
    EXPECT_EQ(box.H, 5);
    EXPECT_TRUE(InkBox(Char(66, {})).Empty());
    // Any colour but white is lit.
    TCharClass grey = Char(67, {});
    grey.SetCellValue(5, 8, 0x123456);
    EXPECT_EQ(InkBox(grey).X0, 5);
    EXPECT_EQ(InkBox(grey).H, 1);
}

// Ink at the cell's edges and in cells taller than a byte can count, against a plain scan.
TEST(CharMetrics, InkBoxHoldsEdgesAndTallCells) {
    struct TCase {
        int W, H;
        std::vector<std::pair<int, int>> Lit;
    };
    // The 300-row case has ink only in rows 257 and 299, which an eight-bit row count would turn
    // into 1 and 43.
    const TCase cases[] = {
        {1, 1, {{0, 0}}},
        {6, 9, {{0, 8}, {5, 0}}},
        {6, 9, {{3, 4}}},
        {3, 300, {{1, 299}, {1, 257}}},
        {40, 600, {{39, 0}, {0, 599}, {20, 300}}},
    };
    for (const TCase& c : cases) {
        TCharClass ch(65, c.W, c.H);
        ch.Fill(clWhite);
        // The start values lie beyond the opposite edges, so the first lit pixel replaces all
        // four. Each case therefore needs at least one lit pixel.
        int x0 = c.W, y0 = c.H, x1 = -1, y1 = -1;
        for (auto [x, y] : c.Lit) {
            ch.SetCellValue(x, y, clBlack);
            x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        }
        const TInkBox box = InkBox(ch);
        EXPECT_EQ(box.X0, x0) << c.W << " x " << c.H;
        EXPECT_EQ(box.Y0, y0) << c.W << " x " << c.H;
        EXPECT_EQ(box.W, x1 - x0 + 1) << c.W << " x " << c.H;
        EXPECT_EQ(box.H, y1 - y0 + 1) << c.W << " x " << c.H;
    }
}

TEST(CharMetrics, AdvanceIsTheCellForFixedFontsAndTheUsedWidthForProportionalOnes) {
    TGLCDFont font;
    font.RangeFrom = 32;
    font.RangeTo = 33;
    font.SetChar(32, std::make_unique<TCharClass>(Char(32, {})));
    font.SetChar(33, std::make_unique<TCharClass>(Char(33, {{2, 0}})));
    TCharClass blank = Char(34, {});
    EXPECT_EQ(CharAdvance(font, *font.CharByCode(33)), 6);
    font.Proportional = true;
    // The ink ends in column 2, so columns 0 to 2 are used.
    EXPECT_EQ(CharAdvance(font, *font.CharByCode(33)), 3);
    EXPECT_EQ(CharAdvance(font, *font.CharByCode(32)), 4); // half the width plus one
    // Code 34 is blank as well, yet it gets 0 and not the 4 given to the blank at code 32.
    EXPECT_EQ(CharAdvance(font, blank), 0);
}

TEST(CharMetrics, OwnAdvanceWinsAndTheDefaultCountsFromTheOrigin) {
    TGLCDFont font;
    font.RangeFrom = font.RangeTo = 33;
    font.SetChar(33, std::make_unique<TCharClass>(Char(33, {{1, 0}, {3, 0}})));
    TCharClass& ch = *font.CharByCode(33);
    font.Proportional = true;
    font.Origin = 2;
    EXPECT_EQ(CharAdvance(font, ch), 2); // columns 2 and 3 past the pen
    font.Origin = 5;
    // Counting from the origin would give 3 - 5 + 1 = -1, so the result stops at 0.
    EXPECT_EQ(CharAdvance(font, ch), 0); // all its ink left of the pen
    ch.SetAdvance(7);
    EXPECT_EQ(CharAdvance(font, ch), 7);
    font.Proportional = false;
    EXPECT_EQ(CharAdvance(font, ch), 7);
    // Without its own value the character falls back to the font's rule, here the fixed cell of 6.
    ch.SetAdvance(std::nullopt);
    EXPECT_EQ(CharAdvance(font, ch), 6);
}
