/*
 * Checks how the blank margins shared by a font's characters are measured and then cut away.
 * ComputeOptimizations takes the smallest margin per side over the characters, and OptimizeFont
 * turns the four counts into batch passes that run left, right, top, bottom and change the font in
 * place. The counts are taken before the first pass, so a later pass can ask for more than an
 * earlier one has left, and is then refused. BlankFont gets the cell size and the first and last
 * code, and pixels lit one by one set the expected margins.
 */
#include "editor/optimize.h"

#include "grid_pictures.h"

#include "editor/batch_walk.h"

#include <gtest/gtest.h>

#include <random>

using namespace dw;
using namespace dwtest;

namespace {

// Takes the counts in the order left, right, top, bottom. EXPECT rather than ASSERT lets one run
// report mismatches on several sides.
void ExpectCounts(const TOptimizations& o, int left, int right, int top, int bottom) {
    EXPECT_EQ(o.LeftCols, left);
    EXPECT_EQ(o.RightCols, right);
    EXPECT_EQ(o.TopRows, top);
    EXPECT_EQ(o.BottomRows, bottom);
}

} // namespace

TEST(Optimize, TrimsTheCommonMarginsOfTenByTwelveToSixByEight) {
    auto font = BlankFont(10, 12, 32, 40);
    // Lit pixels spread over columns 2 ... 7 and rows 3 ... 10, each character its own part.
    font->CharByCode(33)->SetCellValue(2, 5, clBlack);
    font->CharByCode(34)->SetCellValue(7, 3, clBlack);
    font->CharByCode(35)->SetCellValue(4, 10, clBlack);
    font->CharByCode(35)->SetCellValue(5, 6, 0x00FF00);
    // The outermost ink decides: columns 2 and 7 give 2 and 10 - 1 - 7 = 2, rows 3 and 10 give 3
    // and 12 - 1 - 10 = 1.
    ExpectCounts(ComputeOptimizations(*font), 2, 2, 3, 1);

    const auto passes = OptimizeFont(*font, {});
    // The loop below indexes four passes, so a list of another length must end the test here.
    ASSERT_EQ(passes.size(), 4u);
    const TGridOp order[] = {TGridOp::DeleteColsLeft, TGridOp::DeleteColsRight, TGridOp::DeleteRowsTop,
                             TGridOp::DeleteRowsBottom};
    const int amounts[] = {2, 2, 3, 1};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(passes[i].Step.Op, order[i]);
        EXPECT_EQ(passes[i].Step.Amount, amounts[i]);
        EXPECT_EQ(passes[i].Result.Processed, 9);
        EXPECT_EQ(passes[i].Result.Refused, 0);
    }
    for (int code = 32; code <= 40; ++code) {
        EXPECT_EQ(font->CharByCode(code)->Width(), 6);
        EXPECT_EQ(font->CharByCode(code)->Height(), 8);
    }
    // Ink moves by the left and top counts: (2, 5) less (2, 3) is (0, 2).
    EXPECT_EQ(font->CharByCode(33)->GetCellValue(0, 2), clBlack);
    EXPECT_EQ(font->CharByCode(34)->GetCellValue(5, 0), clBlack);
    EXPECT_EQ(font->CharByCode(35)->GetCellValue(2, 7), clBlack);
    EXPECT_EQ(font->CharByCode(35)->GetCellValue(3, 3), 0x00FF00u);
}

TEST(Optimize, ZeroCountsStillRunAPassAndUntickedSidesDoNot) {
    auto font = BlankFont(4, 3, 0, 3);
    font->CharByCode(2)->SetCellValue(0, 1, clBlack);
    // The one dot, at column 0 and row 1, leaves nothing to trim at the left and 4 - 1 - 0 = 3
    // columns at the right.
    ExpectCounts(ComputeOptimizations(*font), 0, 3, 1, 1);

    TOptimizeChoice leftOnly{true, false, false, false};
    const auto passes = OptimizeFont(*font, leftOnly);
    ASSERT_EQ(passes.size(), 1u);
    EXPECT_EQ(passes[0].Step.Amount, 0);
    EXPECT_EQ(passes[0].Result.Processed, 4);
    EXPECT_EQ(font->FontWidth(), 4);

    // With no side chosen nothing runs, although three columns at the right could go.
    EXPECT_TRUE(OptimizeFont(*font, {false, false, false, false}).empty());
    EXPECT_EQ(font->SizeText(), "4 x 3");
}

TEST(Optimize, AnAllBlankFontIsCutToOneColumnThenRefusesTheRightPass) {
    auto font = BlankFont(8, 6, 48, 57);
    // A blank character counts as its size less one, 8 - 1 = 7 and 6 - 1 = 5, so a single trim
    // still leaves one column or row.
    ExpectCounts(ComputeOptimizations(*font), 7, 7, 5, 5);
    const auto passes = OptimizeFont(*font, {});
    ASSERT_EQ(passes.size(), 4u);
    EXPECT_EQ(passes[0].Result.Refused, 0);
    // The left pass has already cut the ten characters to one column. Seven more cannot go, and a
    // refused character keeps its size.
    EXPECT_EQ(passes[1].Result.Refused, 10);
    EXPECT_EQ(passes[1].Result.Refusal, "Cannot delete more columns");
    EXPECT_EQ(passes[2].Result.Refused, 0);
    EXPECT_EQ(passes[3].Result.Refused, 10);
    EXPECT_EQ(passes[3].Result.Refusal, "Cannot delete more lines");
    EXPECT_EQ(font->SizeText(), "1 x 1");
}

TEST(Optimize, FontsWithNothingToMeasureGiveZero) {
    ExpectCounts(ComputeOptimizations(*BlankFont(1, 1, 0, 5)), 0, 0, 0, 0);
    // First code 20 lies after last code 10, so the font holds no characters and its 8 x 8 size
    // must not yield counts of 7.
    ExpectCounts(ComputeOptimizations(*BlankFont(8, 8, 20, 10)), 0, 0, 0, 0);
    auto empty = BlankFont(8, 8, 20, 10);
    for (const auto& pass : OptimizeFont(*empty, {})) EXPECT_EQ(pass.Result.Processed, 0);
}

TEST(Optimize, ALargerCharacterNeverMakesACountNegative) {
    auto font = BlankFont(4, 4, 0, 1);
    font->SetChar(1, std::make_unique<TCharClass>(1, 6, 6)); // all black, wider and higher
    // The ink reaches column 5, so measuring against the font's width would give 4 - 1 - 5 = -2.
    ExpectCounts(ComputeOptimizations(*font), 0, 0, 0, 0);
}

TEST(Optimize, ASmallerCharacterKeepsItsLitPixels) {
    // An 8 x 8 font lit at (2, 2) and a 6 x 6 character lit in its own bottom right corner:
    // counted from the font's edges, the right and bottom trims would cut that dot off.
    auto font = BlankFont(8, 8, 0, 3);
    font->CharByCode(0)->SetCellValue(2, 2, clBlack);
    font->SetChar(2, std::make_unique<TCharClass>(2, 6, 6));
    Paint(*font->CharByCode(2), {"......", "......", "......", "......", "......", ".....#"});
    font->SetChar(3, std::make_unique<TCharClass>(3, 3, 3));
    Paint(*font->CharByCode(3), {"...", "...", "..."}); // blank: it lowers no count
    // At the right, code 0 allows 8 - 1 - 2 = 5 but code 2 allows 6 - 1 - 5 = 0. The 3 x 3
    // character can lose two columns and two rows and still keep one cell, so no pass is refused.
    ExpectCounts(ComputeOptimizations(*font), 2, 0, 2, 0);
    for (const auto& pass : OptimizeFont(*font, {})) EXPECT_EQ(pass.Result.Refused, 0);
    EXPECT_EQ(Picture(*font->CharByCode(2)), (Rows{"....", "....", "....", "...#"}));
    EXPECT_EQ(Picture(*font->CharByCode(0)), (Rows{"#.....", "......", "......", "......", "......", "......"}));

    // A smaller character's right and bottom margins count from its own edges.
    auto other = BlankFont(8, 8, 0, 1);
    other->CharByCode(0)->SetCellValue(2, 2, clBlack);
    other->SetChar(1, std::make_unique<TCharClass>(1, 5, 5));
    Paint(*other->CharByCode(1), {".....", "..#..", ".....", ".....", "....."});
    // The 5 x 5 character, lit at (2, 1), decides: right 5 - 1 - 2 = 2, bottom 5 - 1 - 1 = 3, top
    // 1.
    ExpectCounts(ComputeOptimizations(*other), 2, 2, 1, 3);
}

// The margins measured on the characters themselves are those the grid's used bounds give:
// blank characters, characters of other sizes and characters without pixels included.
TEST(Optimize, MarginsAgreeWithTheGridsUsedBounds) {
    std::mt19937 rng(9);
    for (int round = 0; round < 300; ++round) {
        auto font = BlankFont(1 + int(rng() % 8), 1 + int(rng() % 8), 0, 4);
        for (int code = 1; code <= 4; ++code) {
            TCharClass* ch = font->CharByCode(code);
            // Sizes run from 0 to 9, so characters come out smaller and larger than the font's 1
            // to 8. Code 0 is left blank at the font's size.
            if (rng() % 4 == 0) ch->SetWidth(int(rng() % 10));
            if (rng() % 4 == 0) ch->SetHeight(int(rng() % 10));
            ch->Fill(clWhite);
            // The size checks keep a character without pixels from causing a modulo by zero.
            for (int k = int(rng() % 3); k > 0 && ch->Width() > 0 && ch->Height() > 0; --k)
                ch->SetCellValue(int(rng() % unsigned(ch->Width())), int(rng() % unsigned(ch->Height())), clBlack);
        }
        const int width = font->FontWidth(), height = font->FontHeight();
        int left = width, top = height, right = width - 1, bottom = height - 1;
        for (int code = 0; code <= 4; ++code) {
            TPixelGrid g;
            LoadCharAtOwnSize(g, *font->CharByCode(code));
            top = std::min(top, g.FirstUsedRow());
            left = std::min(left, g.FirstUsedCol());
            // A blank character still limits left and top, through the two lines above, but must
            // not limit right and bottom.
            if (g.IsEmpty()) continue;
            bottom = std::min(bottom, g.VertCellCount() - 1 - g.LastUsedRow());
            right = std::min(right, g.HorizCellCount() - 1 - g.LastUsedCol());
        }
        SCOPED_TRACE(round);
        ExpectCounts(ComputeOptimizations(*font), std::max(left, 0), std::max(right, 0), std::max(top, 0),
                     std::max(bottom, 0));
    }
}

TEST(Optimize, TrimsAnythingOnlyWhereAChosenSideHasACount) {
    const TOptimizations some{0, 2, 0, 0};
    EXPECT_TRUE(TrimsAnything(some, {}));
    // The only count is at the right, and that side is the one left out.
    EXPECT_FALSE(TrimsAnything(some, {true, false, true, true}));
    EXPECT_FALSE(TrimsAnything(TOptimizations{}, {}));
    EXPECT_TRUE(TrimsAnything(TOptimizations{0, 0, 0, 1}, {false, false, false, true}));
}
