// Grey levels: how a depth is kept in the project file, how levels move between depths, and what
// the formats of one bit per pixel see of a grey font.
#include "editor/pixel_grid.h"
#include "export/export_registry.h"
#include "model/grey_levels.h"
#include "model/project_file.h"

#include "../export/test_fonts.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

using namespace dw;

namespace {

// Rows of hexadecimal levels ('0'..'f'), top to bottom, into a font of that depth.
std::unique_ptr<TGLCDFont> LevelFont(int depth, std::initializer_list<const char*> rows, int from = 65,
                                     int to = 66) {
    // The first row fixes the width, so the other rows must be at least as long, or the loop below
    // reads past their end.
    const int w = int(std::string(*rows.begin()).size()), h = int(rows.size());
    auto font = dwtest::BlankFont("Grey", w, h, from, to);
    font->Depth = depth;
    int y = 0;
    for (const char* row : rows) {
        // Only the first code of the range receives the levels; the font's other characters stay
        // as the blank font made them. Each digit is cut out as a string of its own because the
        // conversion would otherwise read the whole row as one number.
        for (int x = 0; x < w; ++x) SetLevel(*font->CharByCode(from), x, y, std::stoi(std::string(1, row[x]), nullptr, 16), depth);
        ++y;
    }
    return font;
}

// Gives the levels of one character as text, row by row with a slash after each, so that a failed
// comparison shows the picture. The mask keeps four bits, so a font of depth 8 must be read
// through LevelAt instead: its level 85 would show as 5.
std::string Levels(const TGLCDFont& font, int code) {
    const TCharClass& ch = *font.CharByCode(code);
    std::string s;
    for (int y = 0; y < ch.Height(); ++y) {
        for (int x = 0; x < ch.Width(); ++x) s += "0123456789abcdef"[LevelAt(ch, x, y, font.Depth) & 15];
        s += '/';
    }
    return s;
}

} // namespace

TEST(GreyLevels, EveryLevelHasOneGreyAndBack) {
    for (const int depth : {1, 2, 4, 8}) {
        for (int level = 0; level <= MaxLevel(depth); ++level)
            EXPECT_EQ(ColorLevel(LevelColor(level, depth), depth), level) << depth;
        // The two ends are the same colours at each depth, which is why a font of depth 1 holds
        // plain black and white.
        EXPECT_EQ(LevelColor(0, depth), clWhite);
        EXPECT_EQ(LevelColor(MaxLevel(depth), depth), clBlack);
    }
    EXPECT_FALSE(ColorLevel(0x0000FF, 4));   // red is no level
    EXPECT_FALSE(ColorLevel(0x808080, 4));   // a grey between two levels
    // Level 0 is white and the greys of depth 4 lie 17 apart, so level 7 is 255 - 7 * 17 = 136, or
    // 0x88. The 0x80 above is 128, which no such step reaches.
    EXPECT_EQ(ColorLevel(0x888888, 4), 7);
}

TEST(GreyLevels, DepthIsWrittenOnlyWhenGreyAndReadBack) {
    auto plain = dwtest::BlankFont("Plain", 3, 2, 65, 66);
    // A font of depth 1 leaves the attribute out altogether, and a reader takes its absence as one
    // bit per pixel.
    const std::string plainText = FontToText(*plain);
    EXPECT_EQ(plainText.find("DEPTH"), std::string::npos);

    auto grey = LevelFont(4, {"0f8", "137"});
    const std::string text = FontToText(*grey);
    EXPECT_NE(text.find("FONTKIND=\"0\" DEPTH=\"4\"/>"), std::string::npos);
    TGLCDFont back;
    FontFromText(back, text);
    EXPECT_EQ(back.Depth, 4);
    EXPECT_EQ(Levels(back, 65), "0f8/137/");
    // Writing the font just read gives the same bytes, so nothing the writer emits was lost or
    // altered by reading.
    EXPECT_EQ(FontToText(back), text);
}

TEST(GreyLevels, ReaderRefusesBadDepthsAndNonLevels) {
    auto grey = LevelFont(2, {"03", "12"});
    const std::string text = FontToText(*grey);
    struct Case {
        std::string from, to, message;
    };
    // PIXELS holds colours as decimal numbers, column by column. With the rows 03 and 12 the
    // second value is column 0, row 1, which is level 1; hence the messages below speak of value
    // 2.
    const std::string level1 = std::to_string(LevelColor(1, 2));
    const Case cases[] = {
        {"DEPTH=\"2\"", "DEPTH=\"3\"", "FONTSIZE DEPTH 3 is not 1, 2, 4 or 8 bits per pixel"},
        {"DEPTH=\"2\"", "DEPTH=\"16\"", "FONTSIZE DEPTH 16 is not 1, 2, 4 or 8"},
        // 0x888888 is a level at depth 4, not at depth 2.
        {level1, "8947848", "(CODE 65): PIXELS value 2, 8947848, is no level of a 2-bpp font (the greys of levels 0 to 3)"},
        {level1, "255", "PIXELS value 2, 255, is no level"},
    };
    for (const Case& c : cases) {
        std::string bad = text;
        // Only the first match is replaced, so a single pixel goes wrong even where a colour
        // occurs more than once.
        bad.replace(bad.find(c.from), c.from.size(), c.to);
        TGLCDFont font;
        try {
            FontFromText(font, bad, "grey.lcd");
            // Records the failure and goes on, so the remaining cases still run.
            ADD_FAILURE() << c.to;
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("grey.lcd"), std::string::npos) << e.what();
        }
    }
}

TEST(GreyLevels, DepthChangesMapUpExactlyAndQuantizeDown) {
    auto font = LevelFont(1, {"010", "111"});
    // Going up, the top level maps to the top level: 1 of 1 becomes 15 of 15, and going back down
    // restores the original.
    ChangeDepth(*font, 4);
    EXPECT_EQ(Levels(*font, 65), "0f0/fff/");
    ChangeDepth(*font, 1);
    EXPECT_EQ(Levels(*font, 65), "010/111/");
    EXPECT_EQ(font->Depth, 1);

    auto grey = LevelFont(4, {"0178", "9fe3"});
    // Going down keeps the two high bits of each level and does not round: 3 becomes 0, 7 becomes
    // 1, 8 and 9 become 2, 14 and 15 become 3.
    ChangeDepth(*grey, 2);
    EXPECT_EQ(Levels(*grey, 65), "0012/2330/");
    // Going up again multiplies by 255 / 3 = 85, so levels 1, 2 and 3 become 85, 170 and 255. What
    // the step down dropped does not return: the former 7 is now 85.
    ChangeDepth(*grey, 8);
    const TCharClass& ch = *grey->CharByCode(65);
    EXPECT_EQ(LevelAt(ch, 2, 0, 8), 85);
    EXPECT_EQ(LevelAt(ch, 0, 1, 8), 170);
    EXPECT_EQ(LevelAt(ch, 1, 1, 8), 255);
}

TEST(GreyLevels, InvertAndOutlineKeepLevels) {
    auto font = LevelFont(4, {"0f1", "e72"});
    font->CharByCode(65)->SwapBlackAndWhite();
    // Swapping takes each level from the maximum, 15 here: 0 becomes f, 1 becomes e, 7 becomes 8.
    EXPECT_EQ(Levels(*font, 65), "f0e/18d/");

    TPixelGrid grid;
    // The grid is given no depth and passes colours through, so the levels are worked out again
    // from the saved character with depth 4.
    grid.SetGridSize(3, 3);
    auto square = LevelFont(4, {"123", "456", "789"});
    grid.LoadFromChar(*square->CharByCode(65));
    grid.Invert();
    grid.Outline();
    TCharClass out(65, 3, 3);
    grid.SaveToChar(&out);
    // Inverted: e d c / b a 9 / 8 7 6; the centre is surrounded by ink and cleared.
    EXPECT_EQ(LevelAt(out, 0, 0, 4), 14);
    EXPECT_EQ(LevelAt(out, 2, 2, 4), 6);
    EXPECT_EQ(LevelAt(out, 1, 1, 4), 0);
}

TEST(GreyLevels, OneBitFormatsSeeLevelsFromHalfTheMaximum) {
    auto grey = LevelFont(4, {"0789", "f8ff"}, 32, 40);
    // The same picture cut by hand at half the maximum: 7 falls below the limit and goes dark, 8
    // reaches it and is lit.
    auto thresholded = LevelFont(1, {"0011", "1111"}, 32, 40);
    std::set<std::string> seen;
    for (const TExportTarget* target : ExportTargets()) {
        TExportRequest r; // BDF writes levels unless asked for one bit
        if (target->Id() == "bdf") r.Options["bpp"] = "1";
        // Formats that cannot take this font, and those that write its levels as they are, have no
        // threshold to check.
        if (!target->AppliesTo(*grey) || target->WritesGrey(r)) continue;
        SCOPED_TRACE(target->Id());
        const TExportResult a = *ExportFont(*grey, *target, r);
        const TExportResult b = *ExportFont(*thresholded, *target, r);
        EXPECT_EQ(a.Text, b.Text);
        // Must stop the test when the list is empty, since the next lines read its first entry and
        // step past it.
        ASSERT_FALSE(a.Warnings.empty());
        EXPECT_EQ(a.Warnings.front(), "4-bpp font written as 1 bit: levels 8..15 lit");
        // Apart from the added note, both exports must warn of the same things.
        EXPECT_EQ(std::vector<std::string>(a.Warnings.begin() + 1, a.Warnings.end()), b.Warnings);
        seen.insert(target->Id());
    }
    // The loop passes over targets silently, so this proves that the named ones were really
    // compared. Further targets may join without a change here.
    for (const char* id : {"glcd", "quilvex", "tft", "swordfish", "proton", "bdf", "psf", "gfx", "u8g2"})
        EXPECT_EQ(seen.count(id), 1u) << id;
    EXPECT_EQ(OneBitNote(2), "2-bpp font written as 1 bit: levels 2..3 lit");
    EXPECT_EQ(OneBitNote(8), "8-bpp font written as 1 bit: levels 128..255 lit");
}

TEST(GreyLevels, ACopyAtTheSameDepthKeepsEverythingTheFileHolds) {
    auto font = LevelFont(4, {"0f8", "137"}, 65, 67);
    font->Baseline = 1;
    font->Origin = 1;
    font->Proportional = true;
    font->FileProperties = {{"VLW_SIZE", "14"}};
    font->CharByCode(66)->SetAdvance(5);
    font->CharByCode(67)->SetAbsent(true);
    EXPECT_EQ(FontToText(*FontAtDepth(*font, 4)), FontToText(*font));
    // The trip through depth 8 loses nothing, because each level of depth 4 has an exact
    // counterpart there: 8 becomes 136 and comes back as 8.
    EXPECT_EQ(FontToText(*FontAtDepth(*FontAtDepth(*font, 8), 4)), FontToText(*font));
}
