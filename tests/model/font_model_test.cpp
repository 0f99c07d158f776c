/*
 * Exercises the in-memory font: how a character stores, resizes and compares its pixels, and how a
 * font reports its size and its empty slots. Pixels are kept column by column, and most
 * expectations on whole value lists rest on that order. Cells gained by growing come up black,
 * while cells a bitmap does not cover come up white.
 */
#include "model/font_model.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace dw;

TEST(CharClass, CreateAndStorageOrder) {
    TCharClass c(65, 5, 7);
    EXPECT_EQ(c.Values().size(), 35u);
    EXPECT_EQ(c.Code(), 65);
    for (TColor p : c.Values()) EXPECT_EQ(p, clBlack);

    TCharClass d(0, 5, 3);
    d.SetCellValue(2, 1, 42);
    // The index is y + x * height, so column 2, row 1 of a character 3 high is 1 + 2 * 3 = 7.
    EXPECT_EQ(d.Values()[7], 42u);
}

TEST(CharClass, BoundsMessagesNameRowThenCol) {
    TCharClass c(0, 5, 3);
    try {
        c.GetCellValue(5, 0);
        // Reached only if the call did not throw; without it a missing bounds check would pass
        // unnoticed.
        FAIL();
    } catch (const std::runtime_error& e) {
        // The message labels the first argument, x, as Row and the second as Col, and the text is
        // compared exactly.
        EXPECT_STREQ(e.what(), "Index (Row:5,Col:0) out of bounds in call to TCharClass.GetCellValue");
    }
    try {
        c.SetCellValue(0, -1, 0);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Index (Row:0,Col:-1) out of bounds in call to TCharClass.SetCellValue");
    }
}

TEST(CharClass, WideningAddsSetColumnAtRight) {
    TCharClass c(0, 3, 2);
    c.Fill(clWhite);
    c.SetWidth(4);
    ASSERT_EQ(c.Values().size(), 8u);
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 2; ++y) EXPECT_EQ(c.GetCellValue(x, y), clWhite);
    EXPECT_EQ(c.GetCellValue(3, 0), clBlack);
    EXPECT_EQ(c.GetCellValue(3, 1), clBlack);
}

TEST(CharClass, LoadFromBitmapWithoutResizeCopiesTheOverlap) {
    TCharClass c(0, 4, 4);
    // The bitmap is 2 wide and 6 high against a 4 x 4 character: two columns of four rows overlap,
    // and the bitmap's last two rows are dropped.
    TBitmap b{2, 6, std::vector<TColor>(12, clBlack)};
    c.LoadFromBitmap(&b, false);
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y) EXPECT_EQ(c.GetCellValue(x, y), x < 2 ? clBlack : clWhite);
}

TEST(GLCDFont, CountsSizesAndEmptySlots) {
    TGLCDFont f("x");
    f.RangeFrom = 32;
    f.RangeTo = 127;
    EXPECT_EQ(f.CharCount(), 96);
    // The size comes from the character at RangeFrom, and -1 stands for an empty slot there.
    EXPECT_EQ(f.SizeText(), "-1 x -1");
    f.SetChar(32, std::make_unique<TCharClass>(32, 8, 12));
    EXPECT_EQ(f.SizeText(), "8 x 12");
    EXPECT_EQ(f.SizeSuffix(), "8x12");
    // A start one above the end describes an empty range, hence a count of 0.
    f.RangeFrom = 10;
    f.RangeTo = 9;
    EXPECT_EQ(f.CharCount(), 0);
    EXPECT_EQ(f.CharByCode(-1), nullptr);
    EXPECT_EQ(f.CharByCode(65536), nullptr);
}

TEST(CharClass, KeepsEveryColourValueAtAByteAPixel) {
    // More distinct values than a small palette holds, then some overwritten and shrunk away.
    TCharClass c(0, 40, 20);
    std::vector<TColor> expected(800);
    // One index in three gets a value of its own, 266 in all, which is more than a one-byte index
    // can tell apart.
    for (std::size_t i = 0; i < expected.size(); ++i)
        expected[i] = i % 3 == 0 ? clWhite : i % 3 == 1 ? clBlack : TColor(0x80000000u + i * 977);
    c.SetValues(expected);
    EXPECT_EQ(c.Values(), expected);
    for (int x = 0; x < 40; ++x)
        for (int y = 0; y < 20; ++y) {
            const TColor v = expected[std::size_t(y + x * 20)];
            EXPECT_EQ(c.GetCellValue(x, y), v);
            EXPECT_EQ(c.Lit(x, y), v != clWhite);
        }
    c.SetCellValue(39, 19, 0x00ABCDEF);
    c.SetCellValue(39, 18, clWhite);
    c.SetCellValue(0, 2, 0xFFFFFFFF);
    expected[799] = 0x00ABCDEF;
    expected[798] = clWhite;
    expected[2] = 0xFFFFFFFF;
    EXPECT_EQ(c.Values(), expected);

    // The copy receives the final values in one call while the other got there by overwriting, so
    // the comparison must depend on the pixels and not on how they were reached.
    TCharClass copy(0, 40, 20);
    copy.SetValues(expected);
    EXPECT_TRUE(copy.SamePixels(c));
    copy.SetCellValue(5, 5, copy.GetCellValue(5, 5) + 1);
    EXPECT_FALSE(copy.SamePixels(c));

    // Entries cut off by a smaller size come back black when the character grows again.
    c.SetWidth(1);
    c.SetWidth(40);
    // One column of 20 values survives the narrowing; the other 780 return as black.
    expected.resize(20);
    expected.resize(800, clBlack);
    EXPECT_EQ(c.Values(), expected);

    c.Fill(0x00123456);
    EXPECT_EQ(c.Values(), std::vector<TColor>(800, 0x00123456));
    EXPECT_TRUE(c.Lit(3, 3));
    c.Fill(clWhite);
    EXPECT_FALSE(c.Lit(3, 3));
    // A list whose length is not width times height is refused, here 5 values for 800 cells.
    EXPECT_THROW(c.SetValues(std::vector<TColor>(5, clWhite)), std::invalid_argument);
}
