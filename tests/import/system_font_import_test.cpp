/*
 * Runs ImportSystemFont against a fake rasterizer that draws bars and dots, so cell sizes and
 * pixels can be worked out by hand. A test sets the fake's advances, lacking codes or point of
 * failure, imports a range of codes and then checks the font, the messages or the fake's log of
 * calls. The order held to here is to measure the whole range, refuse a cell or a font of
 * impossible size, and then draw. An import that throws must leave the receiving font as it was.
 */
#include "model/system_font_import.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

using namespace dw;

namespace {

// Each code draws a solid bar as wide as its advance on row 0, plus a dot at (0, LineHeight - 1);
// an overhanging one also a dot left of the origin and one far out.
class FakeRasterizer : public FontRasterizer {
public:
    std::map<int, int> Advances; // code -> advance; others 3
    std::set<int> Lacking;       // codes the face has no glyph for
    std::set<int> Overhanging;
    int LineHeight = 5;
    // No code equals -1, since a char16_t compares as a value from 0 to 65535; by default no draw
    // fails.
    int FailAtDraw = -1;
    std::string Name;
    int Size = 0;
    TFontStyles Style;
    std::vector<std::pair<char, int>> Calls; // 'm' measure, 'd' draw

    void SelectFont(const std::string& fontName, int size, const TFontStyles& style) override {
        if (fontName == "Missing") throw std::runtime_error("not installed");
        Name = fontName;
        Size = size;
        Style = style;
    }
    int Advance(int code) const {
        auto it = Advances.find(code);
        return it == Advances.end() ? 3 : it->second;
    }
    TTextExtent TextExtent(char16_t code) override {
        Calls.push_back({'m', code});
        return {Advance(code), LineHeight};
    }
    void Draw(char16_t code, TInkCell& cell) override {
        Calls.push_back({'d', code});
        if (code == FailAtDraw) throw std::runtime_error("draw failed");
        for (int x = 0; x < Advance(code); ++x) cell.Set(x, 0);
        cell.Set(0, LineHeight - 1);
        // The cell has to take dots outside its bounds. Both belong to one glyph, which the
        // warning counts once.
        if (!Overhanging.count(code)) return;
        cell.Set(-1, 0); // beyond the cell: cut off
        cell.Set(100, 100);
    }
    bool HasGlyph(char16_t code) override { return !Lacking.count(code); }
    std::optional<int> FaceAscent;
    std::optional<int> Ascent() const override { return FaceAscent; }
};

// A font with 2 x 2 characters at 65 and 66, used to see whether an import replaced the old
// contents or kept them.
std::unique_ptr<TGLCDFont> FontWithOldChars() {
    auto font = std::make_unique<TGLCDFont>("Old");
    font->RangeFrom = 65;
    font->RangeTo = 66;
    for (int c = 65; c <= 66; ++c) font->SetChar(c, std::make_unique<TCharClass>(c, 2, 2));
    return font;
}

} // namespace

TEST(ImportSystemFont, CellIsLargestAdvanceAndLineHeightNarrowGlyphsPaddedWhite) {
    FakeRasterizer r;
    // Codes 32 to 35 advance by 3, 1, 6 and 3, and the line is 5 high, so the shared cell is 6 x
    // 5.
    r.Advances = {{33, 1}, {34, 6}};
    r.Overhanging = {33};
    TGLCDFont font("Keep");
    font.FontKind = 1;
    ImportSystemFont(font, r, "Face", 12, {true, false, true, false}, 32, 35);

    EXPECT_EQ(r.Name, "Face");
    EXPECT_EQ(r.Size, 12);
    EXPECT_TRUE(r.Style.Bold && r.Style.Underline && !r.Style.Italic && !r.Style.StrikeOut);
    EXPECT_EQ(font.RangeFrom, 32);
    EXPECT_EQ(font.RangeTo, 35);
    EXPECT_EQ(font.FontName, "Keep");
    EXPECT_EQ(font.FontKind, 1);
    EXPECT_FALSE(font.Proportional);
    for (int c = 32; c <= 35; ++c) {
        const TCharClass* ch = font.CharByCode(c);
        ASSERT_NE(ch, nullptr);
        EXPECT_EQ(ch->Code(), c);
        EXPECT_EQ(ch->Width(), 6);
        EXPECT_EQ(ch->Height(), 5);
        for (int x = 0; x < 6; ++x)
            for (int y = 0; y < 5; ++y) {
                // The formula leaves out the stray dots of code 33: its ink is (0, 0) and (0, 4),
                // and the other 28 pixels stay white.
                const bool ink = (y == 0 && x < r.Advance(c)) || (x == 0 && y == 4);
                EXPECT_EQ(ch->GetCellValue(x, y), ink ? clBlack : clWhite) << c << " " << x << "," << y;
            }
    }
}

// Text from the project is spaced as the face spaces it; codes the face lacks are no glyph, and
// take no part in the cell; the cell's cut is named.
TEST(ImportSystemFont, KeepsAdvancesMarksLackingCodesAbsentAndNamesCutGlyphs) {
    FakeRasterizer r;
    r.Advances = {{32, 2}, {34, 4}, {36, 9}};
    r.Lacking = {36, 38};
    // Seven glyphs draw beyond the cell. The warning names the first five codes and sums up the
    // rest: 7 - 5 = 2 more.
    r.Overhanging = {33, 35, 37, 39, 40, 41, 42};
    TGLCDFont font;
    const TSystemFontImport result = ImportSystemFont(font, r, "Face", 8, {}, 32, 42);
    EXPECT_EQ(font.FontWidth(), 4); // not 9: code 36 is not the face's
    // Ink left of the pen is cut off; it does not widen the cell or move the origin.
    EXPECT_EQ(font.Origin, 0);
    EXPECT_FALSE(font.Proportional);
    for (int c = 32; c <= 42; ++c) {
        const TCharClass* ch = font.CharByCode(c);
        ASSERT_NE(ch, nullptr);
        const bool lacking = c == 36 || c == 38;
        EXPECT_EQ(ch->Absent(), lacking) << c;
        EXPECT_EQ(ch->Advance(), lacking ? std::nullopt : std::optional(r.Advance(c))) << c;
        if (lacking) {
            EXPECT_EQ(ch->Values(), std::vector<TColor>(4 * 5, clWhite)) << c;
        }
    }
    for (const auto& call : r.Calls) EXPECT_FALSE(call.first == 'd' && (call.second == 36 || call.second == 38));
    EXPECT_EQ(result.Absent, 2);
    ASSERT_EQ(result.Warnings.size(), 2u);
    EXPECT_EQ(result.Warnings[0], "\"Face\" has no glyph for 2 of the codes 32 - 42; they are absent");
    EXPECT_EQ(result.Warnings[1], "The cell of 4 x 5 pixels cuts the ink of 7 glyphs: codes 33, 35, 37, 39, 40 and 2 more");

    FakeRasterizer none;
    none.Lacking = {65, 66};
    EXPECT_THROW(ImportSystemFont(font, none, "Face", 8, {}, 65, 66), std::runtime_error);
    // A face with none of the codes is an error, and the font keeps the range of the import
    // before.
    EXPECT_EQ(font.RangeFrom, 32);
}

TEST(ImportSystemFont, OneCodeGetsItsOwnAdvance) {
    FakeRasterizer r;
    r.Advances = {{77, 9}};
    r.LineHeight = 11;
    TGLCDFont font;
    ImportSystemFont(font, r, "Face", 8, {}, 77, 77);
    ASSERT_NE(font.CharByCode(77), nullptr);
    EXPECT_EQ(font.FontWidth(), 9);
    EXPECT_EQ(font.FontHeight(), 11);
    EXPECT_EQ(font.CharCount(), 1);
}

TEST(ImportSystemFont, MeasuresEveryCodeBeforeDrawingAndReportsProgress) {
    FakeRasterizer r;
    std::vector<std::pair<std::string, int>> seen;
    int yields = 0;
    TGLCDFont font;
    ImportSystemFont(font, r, "Face", 8, {}, 32, 127,
                     [&](const std::string& stage, int value) { seen.push_back({stage, value}); },
                     [&] { ++yields; });

    ASSERT_EQ(r.Calls.size(), 192u);
    for (int i = 0; i < 96; ++i) {
        EXPECT_EQ(r.Calls[i], std::make_pair('m', 32 + i));
        EXPECT_EQ(r.Calls[96 + i], std::make_pair('d', 32 + i));
    }
    ASSERT_EQ(seen.size(), 192u);
    // The value uses the code itself, not its offset from the range start.
    EXPECT_EQ(seen.front(), std::make_pair(std::string("Calc Optimal Width"), 32 * 100 / 96));
    // Whole-number division turns 3200 / 96 into 33 for the first code and 12700 / 96 into 132 for
    // the last; the second stage starts again at 33.
    EXPECT_EQ(seen[95], std::make_pair(std::string("Calc Optimal Width"), 127 * 100 / 96));
    EXPECT_EQ(seen[96], std::make_pair(std::string("Building Chars"), 32 * 100 / 96));
    EXPECT_EQ(seen.back(), std::make_pair(std::string("Building Chars"), 127 * 100 / 96));
    EXPECT_EQ(yields, 192);
    EXPECT_EQ(font.CharCount(), 96);
}

// An empty range is no error: the old characters go, and the bounds are stored as given.
TEST(ImportSystemFont, EndBelowStartGivesNoCharactersAndNoProgress) {
    FakeRasterizer r;
    auto font = FontWithOldChars();
    int reports = 0;
    ImportSystemFont(*font, r, "Face", 8, {}, 100, 90, [&](const std::string&, int) { ++reports; });
    EXPECT_EQ(reports, 0);
    EXPECT_TRUE(r.Calls.empty());
    EXPECT_EQ(font->RangeFrom, 100);
    EXPECT_EQ(font->RangeTo, 90);
    EXPECT_EQ(font->CharByCode(65), nullptr);
    for (int c = 85; c <= 105; ++c) EXPECT_EQ(font->CharByCode(c), nullptr);
}

// Missing fails while the font is selected, Face while code 40 is drawn, after 32 to 39 have
// already been drawn. The new characters therefore have to be kept apart from the font until the
// last one is finished.
TEST(ImportSystemFont, FailureLeavesTheFontAsItWas) {
    for (const char* face : {"Missing", "Face"}) {
        FakeRasterizer r;
        r.FailAtDraw = 40;
        auto font = FontWithOldChars();
        const TCharClass* old = font->CharByCode(65);
        EXPECT_THROW(ImportSystemFont(*font, r, face, 8, {}, 32, 50), std::runtime_error) << face;
        EXPECT_EQ(font->RangeFrom, 65);
        EXPECT_EQ(font->RangeTo, 66);
        // Compares pointers: the old character object itself must still be there, not an equal
        // copy.
        EXPECT_EQ(font->CharByCode(65), old);
        EXPECT_EQ(font->CharByCode(32), nullptr);
    }
}

TEST(ImportSystemFont, AFontTooLargeToHoldIsRefusedBeforeDrawing) {
    FakeRasterizer r;
    r.LineHeight = 1000;
    // One code 1000 wide widens the cell for all 301 codes: 301 x 1000 x 1000 = 301000000 pixels,
    // above the limit of 268435456. 268 such cells would still fit.
    r.Advances = {{0, 1000}};
    auto font = FontWithOldChars();
    try {
        ImportSystemFont(*font, r, "Face", 8, {}, 0, 300);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "The font would hold 301000000 pixels; at most 268435456 are allowed");
    }
    for (const auto& call : r.Calls) EXPECT_EQ(call.first, 'm');
    EXPECT_EQ(font->RangeFrom, 65);
    EXPECT_NE(font->CharByCode(65), nullptr);
}

TEST(ImportSystemFont, CodesOutsideTheTableAreRefused) {
    FakeRasterizer r;
    TGLCDFont font;
    // 65536 is one past what a char16_t holds and would wrap to 0, so the bounds have to be
    // checked before anything is measured.
    EXPECT_THROW(ImportSystemFont(font, r, "Face", 8, {}, 0, 65536), std::runtime_error);
    EXPECT_THROW(ImportSystemFont(font, r, "Face", 8, {}, -1, 5), std::runtime_error);
    EXPECT_TRUE(r.Calls.empty());
}

// Combining marks have no advance: a cell without columns (or rows) cannot be a character.
TEST(ImportSystemFont, EmptyCellsAreRefusedBeforeDrawing) {
    struct Case {
        int advance, lineHeight;
        const char* message;
    };
    for (const Case& c : {Case{0, 5, "The font draws codes 0 to 1 in a cell of 0 x 5 pixels; characters need at "
                                     "least one column and one row"},
                          Case{3, 0, "The font draws codes 0 to 1 in a cell of 3 x 0 pixels; characters need at "
                                     "least one column and one row"}}) {
        FakeRasterizer r;
        r.LineHeight = c.lineHeight;
        // Both codes get the advance, because the widest one sets the cell: a single code with
        // columns would make it valid.
        r.Advances = {{0, c.advance}, {1, c.advance}};
        auto font = FontWithOldChars();
        try {
            ImportSystemFont(*font, r, "Face", 8, {}, 0, 1);
            ADD_FAILURE() << c.advance << " x " << c.lineHeight;
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
        for (const auto& call : r.Calls) EXPECT_EQ(call.first, 'm');
        EXPECT_EQ(font->RangeFrom, 65);
        EXPECT_NE(font->CharByCode(65), nullptr);
    }
}

TEST(ImportSystemFont, BaselineIsTheRowAboveTheFaceAscent) {
    // In a line of 5 rows an ascent of 4 puts the baseline on row 3. An ascent of 9 would give row
    // 8 and is held to the last row, 4; without an ascent there is no baseline.
    for (const auto& [ascent, baseline] : {std::pair<std::optional<int>, std::optional<int>>{4, 3}, {9, 4}, {std::nullopt, std::nullopt}}) {
        FakeRasterizer r;
        r.FaceAscent = ascent;
        auto font = FontWithOldChars();
        // An old value shows that the import also clears the baseline when the face gives no
        // ascent.
        font->Baseline = 1;
        ImportSystemFont(*font, r, "Face", 8, {}, 65, 66);
        EXPECT_EQ(font->Baseline, baseline);
    }
}
