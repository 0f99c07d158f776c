// The editor's metric guides and the status bar's ink offsets: boundaries from the origin,
// the drag's rounding and clamping, and offsets measured from the pen and the baseline.
#include "../export/test_fonts.h"
#include "editor/glyph_guides.h"

#include "grid_pictures.h"

#include <gtest/gtest.h>

using namespace dw;
using namespace dwtest;

TEST(GlyphGuides, AdvanceLineStandsAtOriginPlusAdvance) {
    auto font = BlankFont("G", 6, 4, 65, 66);
    font->CurrentCode = 65;
    auto g = Grid({"......", ".##...", ".##...", "......"});
    // A fixed font without an origin: the cell width from column 0, the font's rule.
    TGlyphGuides guides = GlyphGuides(*font, *g);
    EXPECT_EQ(guides.OriginBoundary, 0);
    EXPECT_EQ(guides.AdvanceBoundary, 6);
    EXPECT_FALSE(guides.OwnAdvance);
    // An origin and an own advance move both lines.
    font->Origin = 1;
    g->SetAdvance(3);
    guides = GlyphGuides(*font, *g);
    EXPECT_EQ(guides.OriginBoundary, 1);
    EXPECT_EQ(guides.AdvanceBoundary, 4);
    EXPECT_EQ(guides.Advance, 3);
    EXPECT_TRUE(guides.OwnAdvance);
    // A proportional font's rule reads the editor's ink, not the stored character.
    font->Origin.reset();
    font->Proportional = true;
    g->SetAdvance(std::nullopt);
    EXPECT_EQ(GlyphGuides(*font, *g).Advance, 3);
}

TEST(GlyphGuides, DragRoundsToTheNearestBoundaryAndStaysInRange) {
    const struct { int x, cell, boundary; } near[] = {
        {0, 10, 0}, {4, 10, 0}, {5, 10, 1}, {14, 10, 1}, {15, 10, 2}, {-4, 10, 0}, {-6, 10, -1}, {7, 0, 7},
    };
    for (const auto& c : near) EXPECT_EQ(NearestBoundary(c.x, c.cell), c.boundary) << c.x << " " << c.cell;
    EXPECT_EQ(AdvanceAtBoundary(5, 2), 3);
    EXPECT_EQ(AdvanceAtBoundary(1, 2), 0);
    EXPECT_EQ(AdvanceAtBoundary(kMaxAdvance + 10, 0), kMaxAdvance);
}

TEST(GlyphGuides, InkOffsetsFromThePenAndTheBaseline) {
    auto g = Grid({"#.....", "......", ".###..", "...#..", "......"});
    TInkOffsets o = InkOffsets(*g, 2, 2);
    EXPECT_FALSE(o.Empty);
    EXPECT_EQ(o.X, -2); // left of the pen
    EXPECT_EQ(o.Y, -1); // one row below the baseline row
    EXPECT_EQ(o.Width, 4);
    EXPECT_EQ(o.Height, 4);
    EXPECT_TRUE(InkOffsets(*Grid({"...", "..."}), 0, 1).Empty);
}
