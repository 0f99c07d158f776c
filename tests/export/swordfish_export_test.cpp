/*
 * Pins down the text a font becomes when exported as a Swordfish source file, and the messages
 * that the option checks return. Fonts are drawn in memory and passed with their options to
 * BuildSwordfishFileText; the result is compared whole with a stored golden text, or line by line
 * after splitting at CR LF. The tests share no state, as each one builds its own options and any
 * font it needs.
 */
#include "export/swordfish_filter.h"
#include "export_fixtures.h"

#include <gtest/gtest.h>

using namespace dw;
using dwtest::BlankFont;
using dwtest::Draw;
using dwtest::ExpectGolden;
using dwtest::SplitCrLf;

namespace {

// 10 x 9 characters: two bands per column and two bands per row.
std::unique_ptr<TGLCDFont> TwoBandFont() {
    // Only code 65 gets pixels; 66 and 67 stay blank.
    auto font = BlankFont("My Font", 10, 9, 65, 67);
    Draw(*font, 65, {"#.........", ".#........", "..........", "..........", "..........",
                     "..........", "..........", "..........", "#.......##"});
    return font;
}

TSwordfishFileOptions Options(int from, int to, bool proportional) {
    TSwordfishFileOptions o;
    o.FontName = "My Font";
    o.RangeFrom = from;
    o.RangeTo = to;
    o.Proportional = proportional;
    return o;
}

} // namespace

TEST(SwordfishExport, ProportionalToTheFontsLastCodeWithModuleLine) {
    auto font = TwoBandFont();
    auto o = Options(66, 67, true);
    o.FontName = "My Font";
    o.AddModuleDecl = true;
    // The outer blanks vanish, the inner one becomes an underscore and "Font" is appended.
    o.ModuleName = ProposedSwordfishModuleName(" My Font ");
    EXPECT_EQ(o.ModuleName, "My_FontFont");
    ExpectGolden(BuildSwordfishFileText(*font, o), "swordfish_proportional_module.txt");
}

TEST(SwordfishExport, ProportionalTwoBandCharacter) {
    auto font = TwoBandFont();
    ExpectGolden(BuildSwordfishFileText(*font, Options(65, 65, true)), "swordfish_two_bands_partial.txt");
}

TEST(SwordfishExport, FixedPartialRangeKeepsTrailingCommasAndTheWholeCount) {
    auto font = TwoBandFont();
    ExpectGolden(BuildSwordfishFileText(*font, Options(65, 66, false)), "swordfish_fixed_partial.txt");
    // Up to the font's last code, the last line drops its final comma.
    const auto lines = SplitCrLf(BuildSwordfishFileText(*font, Options(67, 67, false)));
    // The second byte is 3, the count of the font's codes 65 to 67, although only 67 is exported.
    // $0A and $09 are the width 10 and the height 9.
    EXPECT_EQ(lines[3], "   $81,$03,$0A,$09,");
    // Fixed width keeps a blank character at its full 10 columns of two bytes: nine pairs with a
    // comma and a last one without.
    EXPECT_EQ(lines[4], "   " + PadRight(RepeatString("$00,$00,", 9) + "$00,$00", 80, ' ') + "// Code for char num 67");
}

TEST(SwordfishExport, NinetySixEntriesForThePrintableRange) {
    auto font = BlankFont("P", 5, 8, 32, 126);
    const auto lines = SplitCrLf(BuildSwordfishFileText(*font, Options(32, 126, true)));
    EXPECT_EQ(lines[0], "#ifndef GLCD_XFONT // scan along y");
    EXPECT_EQ(lines[1], "Public Const My_Font(388) As Byte =");
    // $60 is 96, one more than the 95 codes from 32 to 126.
    EXPECT_EQ(lines[3], "   $82,$60,$00,$08,");
    // The first pointer skips the pointer table itself: 96 entries of two bytes are 192, or $C0. A
    // blank character takes two bytes, so the next pointer is $C2.
    EXPECT_EQ(lines[4], "   $C0,$00, // 1");
    EXPECT_EQ(lines[5], "   $C2,$00, // 2");
    // Blank characters: width byte 1 and one column of zeros.
    EXPECT_EQ(lines[4 + 96], "   " + PadRight("$01,$00,", 80, ' ') + "// Code for char num 32");
}

TEST(SwordfishExport, ModuleLineOnlyWhenTicked) {
    auto font = TwoBandFont();
    auto o = Options(65, 67, true);
    const std::string plain = BuildSwordfishFileText(*font, o);
    EXPECT_EQ(plain.rfind("#ifndef", 0), 0u);
    o.AddModuleDecl = true;
    o.ModuleName = "Fonts";
    EXPECT_EQ(BuildSwordfishFileText(*font, o), "Module Fonts\r\n" + plain);
}

// 16-bit pointers: a table whose pointer would pass 65535 is refused instead of wrapping.
TEST(SwordfishExport, PointerBeyondSixteenBitsIsRefused) {
    auto font = BlankFont("Wide", 65531, 8, 0, 1);
    // A pixel in the last column keeps the character at all 65531 columns; left blank, it would
    // shrink to one.
    font->CharByCode(0)->SetCellValue(65530, 0, clBlack);
    // Pointer 2 = 2 * 3 + 65531 + 1 = 65538.
    try {
        BuildSwordfishFileText(*font, Options(0, 1, true));
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        // Another runtime_error would also land here, so the message must name the limit.
        EXPECT_NE(std::string(e.what()).find("65535"), std::string::npos) << e.what();
    }
    // 65529 columns end exactly at 65535 and pass.
    font->CharByCode(0)->SetCellValue(65530, 0, clWhite);
    // Trailing blank columns are dropped, so the last set column, 65528, gives 65529 columns.
    font->CharByCode(0)->SetCellValue(65528, 0, clBlack);
    EXPECT_NO_THROW(BuildSwordfishFileText(*font, Options(0, 0, true)));
}

TEST(SwordfishExport, DialogChecksInOrder) {
    TSwordfishFileOptions o;
    o.FontName = "";
    o.AddModuleDecl = true;
    o.ModuleName = "";
    EXPECT_EQ(ValidateSwordfishDialog(o),
              (std::vector<std::string>{"You must give a NAME to the new font",
                                        "You must give a NAME to the MODULE or uncheck \"Add module declaration\"."}));
    o.ModuleName = "a b";
    EXPECT_EQ(ValidateSwordfishDialog(o), (std::vector<std::string>{"You must give a NAME to the new font",
                                                                    "MODULE NAME must not contains blanks"}));
    o.FontName = "F";
    o.ModuleName = " ";
    EXPECT_EQ(ValidateSwordfishDialog(o), (std::vector<std::string>{"MODULE NAME must not contains blanks"}));
    // The module name is still a single blank, but it is not checked while the module line is off.
    o.AddModuleDecl = false;
    EXPECT_TRUE(ValidateSwordfishDialog(o).empty());
}

// The Swordfish and Proton dialogs refuse at OK what the export would refuse.
TEST(SwordfishExport, DialogRefusesLongNamesAndEmptyRanges) {
    TSwordfishFileOptions o;
    // One character over the limit of 255. All three faults are reported together, in a fixed
    // order.
    o.FontName = std::string(256, 'f');
    o.AddModuleDecl = true;
    o.ModuleName = std::string(300, 'm');
    o.RangeFrom = 40;
    o.RangeTo = 39;
    EXPECT_EQ(ValidateSwordfishDialog(o),
              (std::vector<std::string>{"The font name is 256 characters long; an export allows at most 255",
                                        "The module name is 300 characters long; an export allows at most 255",
                                        "The range 40 to 39 holds no character: the first code must not be above the last"}));
}
