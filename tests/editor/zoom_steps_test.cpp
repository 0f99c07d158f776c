// The editor's zoom steps and the fitted grid size.
#include "editor/zoom_steps.h"

#include <gtest/gtest.h>

using namespace dw;

TEST(ZoomSteps, EveryStepMovesAndStaysWithinTheRange) {
    const TGridSizeRange range{1, 64};
    for (int size = 1; size <= 64; ++size) {
        const int in = ZoomedIn(size, range), out = ZoomedOut(size, range);
        EXPECT_GE(in, 1);
        EXPECT_LE(in, 64);
        EXPECT_GE(out, 1);
        EXPECT_LE(out, 64);
        if (size < 64) {
            EXPECT_GT(in, size);
        }
        if (size > 1) {
            EXPECT_LT(out, size);
        }
    }
    EXPECT_EQ(ZoomedIn(64, range), 64);
    EXPECT_EQ(ZoomedOut(1, range), 1);
    // Stored values outside the range come back inside it.
    EXPECT_EQ(ZoomedIn(500, range), 64);
    EXPECT_EQ(ZoomedOut(-7, range), 1);
    // From 1 to 64 takes a few steps, not sixty-three.
    int steps = 0;
    for (int size = 1; size < 64; size = ZoomedIn(size, range)) ++steps;
    EXPECT_LE(steps, 20);
}

TEST(ZoomSteps, FitIsTheLargestSizeThatShowsTheWholeCharacter) {
    const TGridSizeRange range{1, 64};
    // 8 x 16 cells with 3 pixels around them in 400 x 300: the height decides, (300 - 6) / 16.
    EXPECT_EQ(FitGridSize(8, 16, 400, 300, 3, range), 18);
    EXPECT_LE(16 * 18 + 6, 300);
    EXPECT_GT(16 * 19 + 6, 300);
    // A small character in a large area stops at the largest size, a huge one at the smallest.
    EXPECT_EQ(FitGridSize(5, 7, 2000, 2000, 3, range), 64);
    EXPECT_EQ(FitGridSize(255, 255, 100, 100, 3, range), 1);
    EXPECT_EQ(FitGridSize(8, 8, 0, -5, 3, range), 1);
    EXPECT_EQ(FitGridSize(0, 0, 100, 100, 3, range), 64);
}

TEST(ZoomSteps, ScrollKeepsThePointUnderThePointer) {
    // The point under the pointer: (anchor + scroll - margin) / size cells into the grid.
    const struct { double scroll; int anchor, oldSize, newSize; } cases[] = {
        {0, 100, 10, 20}, {150, 40, 20, 25}, {37.5, 7, 8, 3}, {-20, 60, 5, 6},
    };
    for (const auto& c : cases) {
        const double after = dw::ZoomedScroll(c.scroll, c.anchor, 3, c.oldSize, c.newSize);
        EXPECT_DOUBLE_EQ((c.anchor + after - 3) / c.newSize, (c.anchor + c.scroll - 3) / c.oldSize);
        // Zooming back gives the offset back.
        EXPECT_DOUBLE_EQ(dw::ZoomedScroll(after, c.anchor, 3, c.newSize, c.oldSize), c.scroll);
    }
}
