/*
 * Checks the text built for PROTON BASIC from small fonts made on the spot, partly against a
 * golden file and partly line by line. The line checks use fixed indexes into the split text, so a
 * line added to the header moves the expectations after it. They cover how the name is spelled in
 * each place, which codes get a label or data, and how a column becomes a byte. The last tests
 * cover the limits on height and range, where the builder throws.
 */
#include "export/proton_filter.h"
#include "export_fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace dw;
using dwtest::BlankFont;
using dwtest::Draw;
using dwtest::ExpectGolden;
using dwtest::SplitCrLf;

// A 24 x 16 font over 65..66: code 65 fully set (a long, wrapped entry), 66 blank; labels run
// from 32 and the pointer line wraps at column 80.
TEST(ProtonExport, FileWithWrappedEntries) {
    auto font = BlankFont("My Font", 24, 16, 65, 66);
    font->CharByCode(65)->Fill(clBlack);
    // The proposal is in capitals, with the blank as an underscore and the height of 16 at the
    // end.
    EXPECT_EQ(ProposedProtonName(*font), "MY_FONT16");
    ExpectGolden(BuildProtonFileText(*font, {ProposedProtonName(*font), 65, 66}), "proton_wrapped.txt");
}

TEST(ProtonExport, BlankCharacterEntryAndNamesWithBlanks) {
    auto font = BlankFont("F", 3, 8, 32, 33);
    Draw(*font, 33, {"#..", "#..", "...", "...", "...", "...", "...", "#.#"});
    const auto lines = SplitCrLf(BuildProtonFileText(*font, {"my font", 32, 33}));
    // One typed name takes several forms: capitals with the blank kept here, capitals with an
    // underscore in labels, as typed in the data heading, and an underscore with the case kept in
    // the Swordfish block.
    EXPECT_EQ(lines[4], "'FONT information for 8 pixel MY FONT");
    EXPECT_EQ(lines[10], "MY_FONT:");
    EXPECT_EQ(lines[11], "   CDATA Word 8    ' Font is 8 pixels high");
    EXPECT_EQ(lines[12], "   CDATA MY_FONT_32,MY_FONT_33");
    EXPECT_EQ(lines[16], "'FONT data for 8 pixels my font");
    // Two blanks end the line: one belongs to the text, the other is character 32 itself.
    EXPECT_EQ(lines[18], PadRight("MY_FONT_32:-", 80, ' ') + "' Code for char  ");
    EXPECT_EQ(lines[19], "   CDATA 2,0,0,0");
    // Each column is a byte with the top row in bit 0. Column 0 is set in rows 0, 1 and 7, so 1 +
    // 2 + 128 = 131; column 1 is empty; column 2 is set in row 7 only, so 128.
    EXPECT_EQ(lines[21], "   CDATA 4,131,0,128,0,0");
    // Then the Swordfish scan-along-x block, declared under the same identifier.
    EXPECT_EQ(lines[22], "#ifdef GLCD_XFONT // scan along x");
    EXPECT_EQ(lines[23], "Public Const my_font(23) As Byte =");
}

TEST(ProtonExport, RangeBelowThirtyTwoAndLabelsBeforeTheRange) {
    auto font = BlankFont("Low", 2, 8, 0, 40);
    const auto below = SplitCrLf(BuildProtonFileText(*font, {"L", 0, 20}));
    // Labels start at 32, so a range that ends at 20 leaves the pointer line empty, and the
    // Swordfish block follows where the first label would stand.
    EXPECT_EQ(below[12], "   CDATA ");
    EXPECT_EQ(below[18], "#ifdef GLCD_XFONT // scan along x");

    const auto lines = SplitCrLf(BuildProtonFileText(*font, {"L", 35, 36}));
    // Codes 32..34 lie before the range and get labels without data, so the first data below all
    // four labels is that of 35.
    EXPECT_EQ(lines[18], PadRight("L_32:-", 80, ' ') + "' Code for char  ");
    EXPECT_EQ(lines[19].substr(0, 6), "L_33:-");
    EXPECT_EQ(lines[20].substr(0, 6), "L_34:-");
    EXPECT_EQ(lines[21].substr(0, 6), "L_35:-");
    EXPECT_EQ(lines[22], "   CDATA 2,0,0,0");
}

// Unlike the Kelvora comments, a Proton label line shows the byte itself: code 92 stays a
// backslash, and a code above 255 shows its low 8 bits.
TEST(ProtonExport, LabelCommentsShowTheLowByteOfTheCode) {
    auto font = BlankFont("P", 2, 8, 32, 350);
    const auto lines = SplitCrLf(BuildProtonFileText(*font, {"P", 350, 350}));
    struct Case { int code; const char* shown; };
    // 321 - 256 = 65 shows as A, 348 - 256 = 92 as a backslash and 288 - 256 = 32 as a blank.
    for (const Case& c : {Case{92, "\\"}, Case{321, "A"}, Case{348, "\\"}, Case{288, " "}}) {
        const std::string label = "P_" + std::to_string(c.code) + ":-";
        // Finds lines that begin with the label. Its colon keeps P_32 from matching P_321.
        const auto it = std::find_if(lines.begin(), lines.end(),
                                     [&](const std::string& l) { return l.rfind(label, 0) == 0; });
        ASSERT_NE(it, lines.end()) << label;
        EXPECT_EQ(*it, PadRight(label, 80, ' ') + "' Code for char " + c.shown);
    }
}

TEST(ProtonExport, HeightRules) {
    // Up to 24 pixels pass silently, 25 to 32 give a warning, and from 33 the error takes the
    // warning's place.
    EXPECT_FALSE(ProtonHeightWarning(24));
    EXPECT_FALSE(ProtonHeightError(24));
    EXPECT_EQ(*ProtonHeightWarning(25),
              "Standard PROTON BASIC PPrint command works up to \na maximum of 24 pixels height.\n"
              "Your font exceeds that (25 pixels height)! \nUse \"PPrintLarge\" to extend the range to 32 pixels.");
    EXPECT_TRUE(ProtonHeightWarning(32));
    EXPECT_FALSE(ProtonHeightError(32));
    EXPECT_FALSE(ProtonHeightWarning(33));
    EXPECT_EQ(ProtonHeightError(33)->Line(), "Your font is 33 pixels height. Sorry but PROTON BASIC \n"
                                             "does not handle fonts sizes larger than 32 Pixels height!");
    auto tall = BlankFont("T", 2, 33, 32, 32);
    // The builder enforces the limit itself, so a caller that skips the height check still gets no
    // file.
    EXPECT_THROW(BuildProtonFileText(*tall, {"T", 32, 32}), std::runtime_error);
}

TEST(ProtonExport, CodesBelowTheFontsRangeAreRefusedByName) {
    auto font = BlankFont("R", 2, 8, 65, 66);
    try {
        BuildProtonFileText(*font, {"R", 32, 66});
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        // The message has to name the first code that the font lacks; the blank after 32 rules out
        // longer numbers such as 320.
        EXPECT_NE(std::string(e.what()).find("Character code 32 "), std::string::npos) << e.what();
    }
}
