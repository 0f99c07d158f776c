// The baseline moves with the glyphs when rows go in or out at the top and never leaves the cell.
#include "../export/test_fonts.h"
#include "editor/baseline_rules.h"
#include "editor/batch_walk.h"

#include <gtest/gtest.h>

using namespace dw;

TEST(BaselineRules, FollowsRowsAtTheTopAndStaysInTheCell) {
    const struct {
        TGridOp op;
        int amount;
        int expected;
    } cases[] = {
        {TGridOp::InsertRowsTop, 2, 8},   {TGridOp::DeleteRowsTop, 2, 4},    {TGridOp::InsertRowsBottom, 3, 6},
        {TGridOp::DeleteRowsBottom, 1, 6}, {TGridOp::DeleteRowsBottom, 3, 4}, {TGridOp::DeleteRowsTop, 7, 0},
        {TGridOp::MirrorVertically, 0, 6}, {TGridOp::InsertColsLeft, 2, 6},
    };
    for (const auto& c : cases) {
        auto font = dwtest::BlankFont("B", 5, 8, 65, 66);
        ASSERT_FALSE(SetBaseline(*font, 6));
        RunBatch(*font, {c.op, c.amount, false});
        EXPECT_EQ(font->Baseline, c.expected) << int(c.op) << " " << c.amount;
    }
    // Without a baseline the font keeps none: the last row is assumed wherever it is.
    auto font = dwtest::BlankFont("B", 5, 8, 65, 66);
    RunBatch(*font, {TGridOp::InsertRowsTop, 2, false});
    EXPECT_FALSE(font->Baseline);
    EXPECT_EQ(font->BaselineRow(), 9);
}

TEST(BaselineRules, SetBaselineRefusesRowsOutsideTheCell) {
    auto font = dwtest::BlankFont("B", 5, 8, 65, 66);
    for (const int row : {8, -1, 9}) {
        const auto refused = SetBaseline(*font, row);
        ASSERT_TRUE(refused) << row;
        EXPECT_EQ(refused->Line(), "The baseline must be a row from 0 to 7 (the font is 8 rows high)");
        EXPECT_FALSE(font->Baseline) << "a refused row changed the font";
    }
    EXPECT_FALSE(SetBaseline(*font, 0));
    EXPECT_EQ(font->Baseline, 0);
}
