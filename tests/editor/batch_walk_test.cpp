/*
 * Checks RunBatch, which applies one grid step to the characters of a font, and the command table
 * whose entries BatchStep turns into such steps. The walk tests build a small font, run a step and
 * compare the characters' pictures, the counts in the result and the progress calls; in the
 * pictures '#' is black and '.' is white. A refusal is counted and the walk goes on, while an
 * exception ends it and leaves the earlier characters changed. The last test uses TPixelGrid as
 * the reference for steps that are done without a grid.
 */
#include "editor/batch_commands.h"
#include "editor/batch_walk.h"

#include "grid_pictures.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

using namespace dw;
using namespace dwtest;

namespace {

// A font whose character at each code has one black cell at (code % w, 0).
std::unique_ptr<TGLCDFont> DiagonalFont(int w, int h, int from, int to) {
    auto font = BlankFont(w, h, from, to);
    // Neighbouring codes get different pictures, so a mix-up between them shows. The column wraps
    // at the width: at w = 8, code 10 marks column 2.
    for (int code = from; code <= to; ++code) font->CharByCode(code)->SetCellValue(code % w, 0, clBlack);
    return font;
}

} // namespace

TEST(BatchWalk, ReportsProgressAndYieldsAfterEveryCode) {
    auto font = BlankFont(8, 8, 32, 126);
    std::vector<int> progress;
    int yields = 0;
    const TBatchResult r =
        RunBatch(*font, {TGridOp::Invert}, {[&](int done) { progress.push_back(done); }, [&] { ++yields; }});
    // Both callbacks run once per code, 126 - 32 + 1 = 95 times, and progress reports the number
    // done so far, from 1 up to 95.
    EXPECT_EQ(r.Processed, 95);
    ASSERT_EQ(progress.size(), 95u);
    EXPECT_EQ(progress.front(), 1);
    EXPECT_EQ(progress.back(), 95);
    EXPECT_EQ(yields, 95);
    for (int code = 32; code <= 126; ++code) EXPECT_EQ(Picture(*font->CharByCode(code)), Rows(8, "########"));
}

TEST(BatchWalk, InsertColLeftWidensEveryCharacter) {
    auto font = DiagonalFont(8, 8, 0, 15);
    RunBatch(*font, BatchStep(TBatchCommand::InsertColLeft, false));
    for (int code = 0; code <= 15; ++code) {
        const TCharClass& ch = *font->CharByCode(code);
        ASSERT_EQ(ch.Width(), 9);
        ASSERT_EQ(ch.Height(), 8);
        EXPECT_EQ(ch.Code(), code);
        for (int y = 0; y < 8; ++y) EXPECT_EQ(ch.GetCellValue(0, y), clWhite);
        // The new column pushes the old ones right by one: code 10 had its black cell in column 10
        // % 8 = 2 and now has it in column 3.
        EXPECT_EQ(ch.GetCellValue(code % 8 + 1, 0), clBlack);
    }
    EXPECT_EQ(font->FontWidth(), 9);
}

TEST(BatchWalk, RefusedCharactersAreCountedOnceAndLeftAlone) {
    auto font = BlankFont(1, 4, 65, 70);
    font->CharByCode(66)->SetCellValue(0, 2, clBlack);
    const TBatchResult r = RunBatch(*font, BatchStep(TBatchCommand::DeleteFirstCol, false));
    // Refused characters count as processed too, so both numbers are 6 for codes 65 to 70. The
    // reason is kept once, not once per character.
    EXPECT_EQ(r.Processed, 6);
    EXPECT_EQ(r.Refused, 6);
    EXPECT_EQ(r.Refusal, "Cannot delete more columns");
    EXPECT_EQ(Picture(*font->CharByCode(66)), (Rows{".", ".", "#", "."}));

    // Only the characters too small for the deletion refuse it.
    font->SetChar(67, std::make_unique<TCharClass>(67, 3, 4));
    // Code 67 is now three columns wide and shrinks to two; the other five still have a single
    // column and refuse.
    const TBatchResult mixed = RunBatch(*font, BatchStep(TBatchCommand::DeleteLastCol, false));
    EXPECT_EQ(mixed.Refused, 5);
    EXPECT_EQ(font->CharByCode(67)->Width(), 2);

    // All characters are four rows high, so a row can go from each of them and the refusal text
    // stays empty.
    const TBatchResult none = RunBatch(*font, BatchStep(TBatchCommand::DeleteFirstRow, false));
    EXPECT_EQ(none.Refused, 0);
    EXPECT_EQ(none.Refusal, "");
}

TEST(BatchWalk, ShiftLeftLosesOrRollsTheLeftColumn) {
    for (bool roll : {false, true}) {
        auto font = BlankFont(4, 2, 0, 2);
        for (int code = 0; code <= 2; ++code) Paint(*font->CharByCode(code), {"#..#", "#..."});
        // Column 0 leaves the cell: "#..#" becomes "..#." without rolling, and "..##" when the
        // lost cell comes back at the right.
        RunBatch(*font, BatchStep(TBatchCommand::ShiftLeft, roll));
        const Rows expected = roll ? Rows{"..##", "...#"} : Rows{"..#.", "...."};
        for (int code = 0; code <= 2; ++code) EXPECT_EQ(Picture(*font->CharByCode(code)), expected) << roll;
    }
}

TEST(BatchWalk, AFailingCharacterStopsTheWalkAndKeepsWhatWasDone) {
    auto font = DiagonalFont(4, 2, 0, 5);
    // Code 3 is too narrow for a rolling shift by 4, which breaks the shift's bound.
    font->SetChar(3, std::make_unique<TCharClass>(3, 2, 2));
    // A new TCharClass starts out all black, so the picture has to be painted before it can show
    // that nothing changed.
    Paint(*font->CharByCode(3), {"#.", ".."});
    int progressed = 0;
    EXPECT_EQ(ErrorOf([&] { RunBatch(*font, {TGridOp::ShiftHorizontally, 3, true}, {[&](int d) { progressed = d; }}); }),
              "Index (Row:-1,Col:0) out of bounds in call to TCharClass.GetCellValue");
    // Progress is reported after a character is done, so codes 0, 1 and 2 count and the failing
    // code 3 does not.
    EXPECT_EQ(progressed, 3);
    // The step rolls right by 3: code 0 goes from column 0 to 3, code 2 from column 2 to (2 + 3) %
    // 4 = 1. Codes 3 and 4 keep their old pictures.
    EXPECT_EQ(Picture(*font->CharByCode(0)), (Rows{"...#", "...."}));
    EXPECT_EQ(Picture(*font->CharByCode(2)), (Rows{".#..", "...."}));
    EXPECT_EQ(Picture(*font->CharByCode(3)), (Rows{"#.", ".."}));
    EXPECT_EQ(Picture(*font->CharByCode(4)), (Rows{"#...", "...."}));
}

TEST(BatchWalk, EveryCharacterIsProcessedAtItsOwnSize) {
    auto font = BlankFont(4, 4, 10, 13);
    font->SetChar(11, std::make_unique<TCharClass>(11, 2, 3)); // all black
    font->SetChar(12, std::make_unique<TCharClass>(12, 0, 3)); // no pixels at all
    font->SetChar(13, nullptr);                                 // a hole in the range
    const TBatchResult r = RunBatch(*font, BatchStep(TBatchCommand::InsertColRight, false));
    // The hole at code 13 counts as processed as well, and it stays a hole.
    EXPECT_EQ(r.Processed, 4);
    EXPECT_EQ(Picture(*font->CharByCode(10)), Rows(4, "....."));
    EXPECT_EQ(Picture(*font->CharByCode(11)), Rows(3, "##."));
    // A character without columns still has its three rows, so the insertion gives it one white
    // column.
    EXPECT_EQ(Picture(*font->CharByCode(12)), Rows(3, "."));
    EXPECT_EQ(font->CharByCode(13), nullptr);
}

TEST(BatchWalk, AFontWithoutCharactersIsNotWalked) {
    // A range that ends below its start holds no codes, so there is nothing to process or report.
    auto font = BlankFont(8, 8, 10, 9);
    int calls = 0;
    EXPECT_EQ(RunBatch(*font, {TGridOp::Invert}, {[&](int) { ++calls; }}).Processed, 0);
    EXPECT_EQ(calls, 0);
}

TEST(BatchCommands, TwentyDistinctCommandsWithTheirSteps) {
    std::set<std::string> cliNames, actions;
    // The entry must be taken by reference, because both lookups are compared with it by address.
    for (const TBatchCommandInfo& info : BatchCommands()) {
        cliNames.insert(info.CliName);
        actions.insert(info.ActionName);
        EXPECT_EQ(FindBatchCommand(info.CliName), &info);
        EXPECT_EQ(&BatchCommandInfo(info.Command), &info);
    }
    // The sets drop duplicates, so a name used twice would bring the count below the number of
    // commands.
    EXPECT_EQ(cliNames.size(), 20u);
    EXPECT_EQ(actions.size(), 20u);
    EXPECT_EQ(FindBatchCommand("rotate"), nullptr);

    struct Case {
        TBatchCommand command;
        TGridOp op;
        int amount;
    };
    const Case cases[] = {
        {TBatchCommand::ShiftUp, TGridOp::ShiftVertically, -1},
        {TBatchCommand::ShiftDown, TGridOp::ShiftVertically, 1},
        {TBatchCommand::ShiftLeft, TGridOp::ShiftHorizontally, -1},
        {TBatchCommand::ShiftRight, TGridOp::ShiftHorizontally, 1},
        {TBatchCommand::DeleteFirstRow, TGridOp::DeleteRowsTop, 1},
        {TBatchCommand::InsertRowBottom, TGridOp::InsertRowsBottom, 1},
    };
    for (const Case& c : cases) {
        // Rolling is requested for every command, but only the two shift operations may keep it;
        // it has no meaning for inserting or deleting. Negative amounts shift up or left.
        const TGridStep rolling = BatchStep(c.command, true);
        EXPECT_EQ(rolling.Op, c.op);
        EXPECT_EQ(rolling.Amount, c.amount);
        EXPECT_EQ(rolling.RollOver, c.op == TGridOp::ShiftHorizontally || c.op == TGridOp::ShiftVertically);
        EXPECT_FALSE(BatchStep(c.command, false).RollOver);
    }
    EXPECT_FALSE(BatchStep(TBatchCommand::SnapLeft, true).RollOver);
}

TEST(BatchCommands, BusyTexts) {
    struct Case {
        TGridStep step;
        const char* text;
    };
    // In the shift texts the sign of the amount becomes the direction and the number is shown
    // without it: -1 vertically reads "1 rows top". The texts for inserting and removing leave the
    // number out.
    const Case cases[] = {
        {BatchStep(TBatchCommand::ShiftDown, true), "Shifting chars 1 rows bottom."},
        {BatchStep(TBatchCommand::ShiftUp, true), "Shifting chars 1 rows top."},
        {BatchStep(TBatchCommand::ShiftLeft, false), "Shifting chars 1 columns left."},
        {{TGridOp::ShiftHorizontally, 3}, "Shifting chars 3 columns right."},
        {{TGridOp::SnapBottom}, "Snapping chars to bottom border"},
        {{TGridOp::DeleteRowsBottom, 2}, "Removing rows from bottom."},
        {{TGridOp::InsertColsLeft, 1}, "Inserting columns at left."},
        {{TGridOp::MirrorVertically}, "Mirroring chars vertically."},
    };
    for (const Case& c : cases) EXPECT_EQ(BusyText(c.step), c.text);
    EXPECT_TRUE(ChangesSize(TGridOp::DeleteColsRight));
    EXPECT_FALSE(ChangesSize(TGridOp::ShiftVertically));
}

// Steps the characters' store does without a grid give what the grid gives, odd colours,
// sizes and refusals included.
TEST(BatchWalk, StepsDoneInTheStoreMatchTheGrid) {
    // The fixed seed gives the same sequence on each run, so the round number in a failure is
    // enough to find the case again.
    std::mt19937 rng(3);
    const TGridOp ops[] = {TGridOp::Invert, TGridOp::DeleteColsLeft, TGridOp::DeleteColsRight,
                           TGridOp::DeleteRowsTop, TGridOp::DeleteRowsBottom};
    for (int round = 0; round < 300; ++round) {
        const int w = 1 + int(rng() % 6), h = 1 + int(rng() % 6);
        auto font = BlankFont(w, h, 0, 3);
        auto expected = BlankFont(w, h, 0, 3);
        for (int code = 0; code <= 3; ++code) {
            std::vector<TColor> px(std::size_t(w * h));
            // About one cell in five gets an arbitrary value from 0 to 399, the others are black
            // or white.
            for (auto& p : px) p = rng() % 5 == 0 ? TColor(rng() % 400) : (rng() & 1) ? clBlack : clWhite;
            font->CharByCode(code)->SetValues(px);
            expected->CharByCode(code)->SetValues(px);
        }
        // Amounts run from 0 to 6 and sides from 1 to 6, so the rounds include deletions of
        // nothing and deletions that ask for the whole side or more.
        const TGridStep step{ops[rng() % 5], int(rng() % 7)};
        const TBatchResult got = RunBatch(*font, step);
        int refused = 0;
        for (int code = 0; code <= 3; ++code) {
            TPixelGrid grid;
            grid.LoadFromChar(*expected->CharByCode(code));
            // ApplyStep returns a value that tests true when it refuses; the grid is then not
            // written back, so the expected character stays as it was.
            if (ApplyStep(grid, step)) ++refused;
            else grid.SaveToChar(expected->CharByCode(code));
            EXPECT_TRUE(font->CharByCode(code)->SamePixels(*expected->CharByCode(code))) << round;
        }
        EXPECT_EQ(got.Refused, refused) << round;
    }
}
