#include "export/tft_filter.h"
#include "export_fixtures.h"

#include <gtest/gtest.h>

using namespace dw;
using dwtest::BlankFont;
using dwtest::Draw;
using dwtest::ExpectGolden;
using dwtest::SplitCrLf;

namespace {

TKelvoraDialogOptions Options(std::uint8_t language, int from, int to) {
    TKelvoraDialogOptions o;
    o.FontName = "My Font";
    o.Language = language;
    o.RangeFrom = from;
    o.RangeTo = to;
    return o;
}

std::string Tft(const TGLCDFont& font, std::uint8_t language, int from, int to) {
    TKelvoraMicrochipFilter f(&font, true, from, to, "T");
    f.SetLanguage(language);
    return f.Execute();
}

} // namespace

// The worked example: code 33 of a 5 x 7 font, column 2 set in rows 0 to 4 and 6; 19 bytes.
TEST(TftExport, SingleCharacterInBasic) {
    auto font = BlankFont("My Font", 5, 7, 33, 33);
    Draw(*font, 33, {"..#..", "..#..", "..#..", "..#..", "..#..", ".....", "..#.."});
    ExpectGolden(BuildTftText(*font, Options(lngBasic, 33, 33)), "tft_basic.txt");
}

// Two characters, one of them 10 pixels wide (two bytes a row), in Pascal with the unit frame.
TEST(TftExport, WideCharacterAndUnitFrameInPascal) {
    auto font = BlankFont("Wide", 10, 2, 300, 301);
    Draw(*font, 300, {"#.......#.", ".........#"});
    auto o = Options(lngPascal, 300, 301);
    o.AddModuleDecl = true;
    o.ModuleName = "TftFonts";
    ExpectGolden(BuildTftText(*font, o), "tft_pascal_unit.txt");
}

TEST(TftExport, CDeclarationHasNoCountAndNoFrame) {
    auto font = BlankFont("C", 3, 2, 65, 65);
    auto o = Options(lngC, 65, 65);
    o.AddModuleDecl = true;
    const auto lines = SplitCrLf(BuildTftText(*font, o));
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[8], "const unsigned short My_Font[] = {");
    EXPECT_EQ(lines[9], "   0x00,");
    EXPECT_EQ(lines[15], "   0x01,0x0C,0x00,0x00,"); // blank: width 1 at offset 12
    EXPECT_EQ(lines[16].substr(0, 12), "   0x00,0x00");
    EXPECT_EQ(lines.back(), "        };");
}

TEST(TftExport, ReversedRangeHoldsOnlyTheHeader) {
    auto font = BlankFont("R", 3, 2, 65, 66);
    const auto lines = SplitCrLf(Tft(*font, lngBasic, 66, 65));
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(lines[8], "const T as byte[8] = (");
    EXPECT_EQ(lines[15], "        )");
}

TEST(TftExport, CharacterLowerThanTheFontFails) {
    auto font = BlankFont("L", 3, 4, 65, 66);
    font->CharByCode(66)->SetHeight(2);
    EXPECT_THROW(Tft(*font, lngBasic, 65, 66), std::runtime_error);
}

// Offsets are 24-bit: an array reaching 16 MiB is refused instead of written wrong. One
// character one pixel wide and 2^24 - 12 rows high makes the array exactly 2^24 bytes.
TEST(TftExport, ArrayOfSixteenMebibytesIsRefused) {
    auto font = BlankFont("Huge", 1, (1 << 24) - 12, 0, 0);
    try {
        Tft(*font, lngC, 0, 0);
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("24-bit offsets"), std::string::npos) << e.what();
    }
}
