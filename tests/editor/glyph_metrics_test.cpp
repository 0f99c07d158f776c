// A character's own advance and absent mark travel with its pixels through the editor; the
// batch passes keep them sensible, and the origin follows the ink at the left.
#include "editor/batch_commands.h"
#include "editor/batch_walk.h"
#include "editor/optimize.h"
#include "editor/origin_rules.h"
#include "editor/undo_manager.h"
#include "model/char_metrics.h"
#include "model/project_file.h"

#include "grid_pictures.h"

#include <gtest/gtest.h>

#include <random>

using namespace dw;
using namespace dwtest;

TEST(GlyphMetrics, LoadAndSaveCarryTheAdvanceAndTheAbsentMark) {
    TCharClass ch(65, 3, 2);
    ch.Fill(clWhite);
    ch.SetAdvance(4);
    TPixelGrid g;
    g.LoadFromChar(ch);
    EXPECT_EQ(g.Advance(), 4);
    EXPECT_FALSE(g.Modified);
    g.SetGridSize(5, 2); // a resize is no load: the metrics stay
    EXPECT_EQ(g.Advance(), 4);
    TCharClass out(65, 1, 1);
    out.SetAbsent(true);
    g.SaveToChar(&out);
    EXPECT_EQ(out.Advance(), 4);
    EXPECT_FALSE(out.Absent());
    EXPECT_EQ(out.Width(), 5);

    // An absent code, also one without pixels, loads as absent and saves so, blank.
    TCharClass gap(66, 3, 2);
    gap.SetAbsent(true);
    g.LoadFromChar(gap);
    EXPECT_TRUE(g.Absent());
    EXPECT_FALSE(g.Advance());
    TCharClass none(67, 0, 0);
    none.SetAbsent(true);
    g.LoadFromChar(none);
    EXPECT_TRUE(g.Absent());
    g.LoadFromChar(ch);
    EXPECT_FALSE(g.Absent());
}

TEST(GlyphMetrics, InkMakesAGlyphAndRemovingOneClearsIt) {
    TCharClass gap(66, 3, 2);
    gap.SetAbsent(true);
    TPixelGrid g;
    g.LoadFromChar(gap);
    g.SetCellValue(1, 1, clBlack); // drawing on an absent code
    EXPECT_FALSE(g.Absent());
    g.SaveToChar(&gap);
    EXPECT_FALSE(gap.Absent());
    EXPECT_EQ(gap.GetCellValue(1, 1), clBlack);

    // Remove the glyph: blank, no advance, Modified; then add a blank one back.
    g.SetAdvance(3);
    g.Modified = false;
    g.SetAbsent(true);
    EXPECT_TRUE(g.Absent());
    EXPECT_TRUE(g.IsEmpty());
    EXPECT_FALSE(g.Advance());
    EXPECT_TRUE(g.Modified);
    g.SaveToChar(&gap);
    EXPECT_TRUE(gap.Absent());
    g.Modified = false;
    g.SetAbsent(true); // nothing to do
    EXPECT_FALSE(g.Modified);
    g.SetAbsent(false);
    EXPECT_TRUE(g.Modified);
    g.SaveToChar(&gap);
    EXPECT_FALSE(gap.Absent());
    EXPECT_EQ(Picture(gap), Rows(2, "..."));

    // A glyph pasted into an absent code: the copy's pixels and metrics come with it.
    TCharClass copied(70, 3, 2);
    Paint(copied, {"#..", "..."});
    copied.SetAdvance(2);
    g.LoadFromChar(gap);
    g.SetAbsent(true);
    g.LoadFromChar(copied);
    g.SaveToChar(&gap);
    EXPECT_FALSE(gap.Absent());
    EXPECT_EQ(gap.Advance(), 2);
}

TEST(GlyphMetrics, AdvanceIsBoundedAndUndoable) {
    TPixelGrid g;
    EXPECT_THROW(g.SetAdvance(-1), std::invalid_argument);
    EXPECT_THROW(g.SetAdvance(kMaxAdvance + 1), std::invalid_argument);
    EXPECT_FALSE(g.Modified);
    g.SetAdvance(std::nullopt);
    EXPECT_FALSE(g.Modified); // unchanged
    TUndoRedoMgr history(10);
    history.PushState(&g);
    g.SetAdvance(kMaxAdvance);
    EXPECT_TRUE(g.Modified);
    history.Undo(&g);
    EXPECT_FALSE(g.Advance());
    history.Redo(&g);
    EXPECT_EQ(g.Advance(), kMaxAdvance);
}

TEST(GlyphMetrics, MirrorTurnsAroundTheAdvanceBox) {
    struct Case {
        int origin;
        std::optional<int> advance;
        const char* before;
        const char* after;
    };
    const Case cases[] = {
        {0, std::nullopt, "##...", "...##"}, // no advance: around the cell, as always
        {2, std::nullopt, "##...", "...##"},
        {0, 5, "##...", "...##"},            // the box is the cell
        {1, 3, ".##..", "..##."},            // box columns 1..3
        {1, 3, ".#...", "...#."},
        {2, 2, "..#..", "...#."},            // box columns 2..3
        {0, 2, "....#", "..#.."},            // outside the box: -3 rolls over to column 2
        {2, 0, ".#...", "..#.."},            // no width: around the pen, column 2 - 1/2
        {1, 3, "#....", "....#"},            // ink left of the pen lands right of the box
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.before) + " origin " + std::to_string(c.origin));
        auto g = Grid({c.before});
        g->SetOrigin(c.origin);
        g->SetAdvance(c.advance);
        g->MirrorHorizontally();
        EXPECT_EQ(Picture(*g), Rows{c.after});
        EXPECT_EQ(g->Advance(), c.advance);
    }
}

TEST(GlyphMetrics, MirroringTwiceGivesTheGlyphBack) {
    std::mt19937 rng(20);
    for (int round = 0; round < 200; ++round) {
        const int w = 1 + int(rng() % 9), h = 1 + int(rng() % 4);
        Rows rows(std::size_t(h), std::string(std::size_t(w), '.'));
        for (auto& row : rows)
            for (char& c : row) c = "#.r"[rng() % 3];
        auto g = Grid(rows);
        g->SetOrigin(int(rng() % std::uint32_t(w + 1)));
        g->SetAdvance(int(rng() % std::uint32_t(2 * w + 3)));
        g->MirrorHorizontally();
        g->MirrorHorizontally();
        ASSERT_EQ(Picture(*g), rows) << "origin " << g->Origin() << " advance " << *g->Advance();
    }
}

TEST(GlyphMetrics, BatchPassesLeaveAbsentCodesAbsentAndKeepAdvances) {
    auto font = BlankFont(4, 3, 65, 67);
    Paint(*font->CharByCode(65), {"#...", ".#..", "...."});
    font->CharByCode(65)->SetAdvance(3);
    font->CharByCode(66)->SetAbsent(true);
    for (const TGridOp op : {TGridOp::Invert, TGridOp::Outline, TGridOp::MirrorHorizontally, TGridOp::MirrorVertically,
                             TGridOp::ShiftHorizontally, TGridOp::ShiftVertically, TGridOp::SnapRight,
                             TGridOp::InsertColsLeft, TGridOp::InsertRowsBottom, TGridOp::DeleteColsRight,
                             TGridOp::DeleteRowsTop}) {
        SCOPED_TRACE(int(op));
        RunBatch(*font, {op, 1, true});
        const TCharClass& gap = *font->CharByCode(66);
        EXPECT_TRUE(gap.Absent());
        EXPECT_TRUE(InkBox(gap).Empty());
        EXPECT_EQ(gap.Width(), font->FontWidth());
        EXPECT_EQ(gap.Height(), font->FontHeight());
        EXPECT_EQ(font->CharByCode(65)->Advance(), 3); // shifts move ink, not the advance
        EXPECT_FALSE(font->CharByCode(67)->Advance());
        EXPECT_FALSE(font->CharByCode(67)->Absent());
    }
}

TEST(GlyphMetrics, BatchMirrorUsesTheFontsOrigin) {
    auto font = BlankFont(5, 1, 65, 66);
    font->Origin = 1;
    Paint(*font->CharByCode(65), {".##.."});
    font->CharByCode(65)->SetAdvance(3);
    Paint(*font->CharByCode(66), {".##.."});
    RunBatch(*font, {TGridOp::MirrorHorizontally});
    EXPECT_EQ(Picture(*font->CharByCode(65)), Rows{"..##."}); // around columns 1 .. 3
    EXPECT_EQ(Picture(*font->CharByCode(66)), Rows{"..##."}); // around the cell
    Paint(*font->CharByCode(65), {"#...."});
    Paint(*font->CharByCode(66), {"#...."});
    RunBatch(*font, {TGridOp::MirrorHorizontally});
    EXPECT_EQ(Picture(*font->CharByCode(65)), Rows{"....#"});
    EXPECT_EQ(Picture(*font->CharByCode(66)), Rows{"....#"});
    font->CharByCode(65)->SetAdvance(1);
    RunBatch(*font, {TGridOp::MirrorHorizontally});
    EXPECT_EQ(Picture(*font->CharByCode(65)), Rows{"...#."}); // k = 2: 4 -> -2, rolled to 3
}

// Whatever batch commands run on a font with metrics, it saves a file that reads back with the
// same metrics, and its absent codes are blank.
TEST(GlyphMetrics, AnyBatchSequenceKeepsAFontThatReadsBack) {
    std::mt19937 rng(33);
    const auto commands = BatchCommands();
    for (int round = 0; round < 60; ++round) {
        const int w = 1 + int(rng() % 6), h = 1 + int(rng() % 5);
        auto font = BlankFont(w, h, 40, 47);
        font->Origin = int(rng() % std::uint32_t(w + 1));
        for (int code = 40; code <= 47; ++code) {
            TCharClass& ch = *font->CharByCode(code);
            for (int x = 0; x < w; ++x)
                for (int y = 0; y < h; ++y) ch.SetCellValue(x, y, rng() % 3 ? clWhite : clBlack);
            if (rng() % 2) ch.SetAdvance(int(rng() % 12));
            if (rng() % 4 == 0) ch.SetAbsent(true);
        }
        std::string done;
        for (int step = 0; step < 6; ++step) {
            const auto& info = commands[rng() % commands.size()];
            done += std::string(info.CliName) + " ";
            RunBatch(*font, BatchStep(info.Command, rng() % 2));
        }
        SCOPED_TRACE(done);
        TGLCDFont back;
        ASSERT_NO_THROW(FontFromText(back, FontToText(*font), "t.lcd"));
        EXPECT_EQ(back.Origin, font->Origin);
        for (int code = 40; code <= 47; ++code) {
            const TCharClass &a = *font->CharByCode(code), &b = *back.CharByCode(code);
            EXPECT_TRUE(a.SamePixels(b)) << code;
            EXPECT_EQ(a.Advance(), b.Advance()) << code;
            EXPECT_EQ(a.Absent(), b.Absent()) << code;
            if (a.Absent()) {
                EXPECT_TRUE(InkBox(a).Empty()) << code;
            }
        }
    }
}
