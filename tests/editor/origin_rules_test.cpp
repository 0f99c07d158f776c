// The origin moves with the ink when columns go in or out at the left and never leaves the cell;
// fonts that place no glyph by metrics keep none.
#include "../export/test_fonts.h"
#include "editor/batch_walk.h"
#include "editor/optimize.h"
#include "editor/origin_rules.h"
#include "model/char_metrics.h"

#include <gtest/gtest.h>

using namespace dw;

TEST(OriginRules, FollowsColumnsAtTheLeftAndStaysInTheCell) {
    const struct {
        TGridOp op;
        int amount;
        int expected;
    } cases[] = {
        {TGridOp::InsertColsLeft, 2, 4},   {TGridOp::DeleteColsLeft, 1, 1},   {TGridOp::DeleteColsLeft, 3, 0},
        {TGridOp::InsertColsRight, 3, 2},  {TGridOp::DeleteColsRight, 3, 2},  {TGridOp::DeleteColsRight, 4, 1},
        {TGridOp::ShiftHorizontally, 1, 2}, {TGridOp::MirrorHorizontally, 0, 2}, {TGridOp::InsertRowsTop, 2, 2},
    };
    for (const auto& c : cases) {
        auto font = dwtest::BlankFont("O", 5, 8, 65, 66);
        ASSERT_FALSE(SetOrigin(*font, 2));
        RunBatch(*font, {c.op, c.amount, false});
        EXPECT_EQ(font->Origin, c.expected) << int(c.op) << " " << c.amount;
    }
    // A font placed by its advances gets an origin once the ink moves off column 0 ...
    auto font = dwtest::BlankFont("O", 5, 8, 65, 66);
    font->CharByCode(66)->SetAdvance(4);
    RunBatch(*font, {TGridOp::InsertColsLeft, 1, false});
    EXPECT_EQ(font->Origin, 1);
    EXPECT_EQ(font->CharByCode(66)->Advance(), 4);
    // ... and none while the pen stays at column 0.
    font->Origin.reset();
    RunBatch(*font, {TGridOp::DeleteColsLeft, 1, false});
    EXPECT_FALSE(font->Origin);
    // Without either, as before: no origin, whatever the pass.
    auto plain = dwtest::BlankFont("O", 5, 8, 65, 66);
    RunBatch(*plain, {TGridOp::InsertColsLeft, 2, false});
    EXPECT_FALSE(plain->Origin);
}

TEST(OriginRules, SetOriginRefusesColumnsOutsideTheCell) {
    auto font = dwtest::BlankFont("O", 5, 8, 65, 66);
    for (const int column : {-1, 6, 9}) {
        const auto refused = SetOrigin(*font, column);
        ASSERT_TRUE(refused) << column;
        EXPECT_EQ(refused->Line(), "The origin must be a column from 0 to 5 (the font is 5 columns wide)");
        EXPECT_FALSE(font->Origin) << "a refused column changed the font";
    }
    EXPECT_FALSE(SetOrigin(*font, 5)); // the pen at the right edge
    EXPECT_EQ(font->Origin, 5);
}

// Trimming the common blank columns at the left keeps every glyph where it was against the pen
// while the origin has room, and keeps the spacing between glyphs when it reaches column 0.
TEST(OriginRules, OptimizeMovesTheOriginWithTheTrimmedColumns) {
    auto font = dwtest::BlankFont("O", 8, 3, 65, 66);
    dwtest::Draw(*font, 65, {"...#....", "...#....", "........"});
    dwtest::Draw(*font, 66, {"....##..", "........", "........"});
    font->CharByCode(65)->SetAdvance(5);
    font->CharByCode(66)->SetAdvance(6);
    ASSERT_FALSE(SetOrigin(*font, 2));
    const auto before = [&](int code) { return InkBox(*font->CharByCode(code)).X0 - font->OriginColumn(); };
    const int a = before(65), b = before(66);
    OptimizeFont(*font, TOptimizeChoice{});
    EXPECT_EQ(font->FontWidth(), 3); // columns 3 .. 5
    EXPECT_EQ(font->Origin, 0);
    // Three columns went, the origin had two: each glyph's ink moved one column left of where it was.
    EXPECT_EQ(before(65), a - 1);
    EXPECT_EQ(before(66), b - 1);
    EXPECT_EQ(font->CharByCode(65)->Advance(), 5);
    EXPECT_EQ(font->CharByCode(66)->Advance(), 6);
}
