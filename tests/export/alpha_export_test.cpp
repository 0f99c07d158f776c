#include "export/alpha_filter.h"
#include "export_fixtures.h"

#include <gtest/gtest.h>

using namespace dw;
using dwtest::BlankFont;
using dwtest::Draw;
using dwtest::ExpectGolden;
using dwtest::SplitCrLf;

namespace {

// An HD44780 project: codes 0..7, 5 x 8; code 0 has the $11 row and a full $1F row.
std::unique_ptr<TGLCDFont> Cgram() {
    auto font = BlankFont("My Chars", 5, 8, 0, 7, 1);
    Draw(*font, 0, {"#...#", "#####", ".....", ".....", ".....", ".....", ".....", "....."});
    return font;
}

TKelvoraDialogOptions Options(std::uint8_t language, bool init) {
    TKelvoraDialogOptions o;
    o.FontName = "My_Chars5x8";
    o.Language = language;
    o.RangeFrom = 0;
    o.RangeTo = 7;
    o.AddInitRoutines = init;
    return o;
}

} // namespace

TEST(AlphaExport, EightCharactersWithRoutineInBasicModule) {
    auto font = Cgram();
    EXPECT_EQ(ProposedKelvoraName(*font), "My_Chars5x8");
    auto o = Options(lngBasic, true);
    o.AddModuleDecl = true;
    o.ModuleName = "Chars";
    ExpectGolden(BuildAlphaText(*font, o), "alpha_basic_module_init.txt");
}

TEST(AlphaExport, RoutineInPascalUnit) {
    auto font = Cgram();
    auto o = Options(lngPascal, true);
    o.AddModuleDecl = true;
    o.ModuleName = "Chars";
    ExpectGolden(BuildAlphaText(*font, o), "alpha_pascal_unit_init.txt");
}

TEST(AlphaExport, RoutineInC) {
    auto font = Cgram();
    auto o = Options(lngC, true);
    o.RangeFrom = 3; // the routine still loads from CGRAM address 0 and its loop from 0
    o.AddModuleDecl = true; // no effect for C
    ExpectGolden(BuildAlphaText(*font, o), "alpha_c_init_from3.txt");
}

TEST(AlphaExport, WithoutRoutineTheTextEndsWithTwoLineBreaks) {
    auto font = Cgram();
    TKelvoraAlphaLCDFilter f(font.get(), true, 0, 7, "My_Chars5x8");
    f.SetLanguage(lngBasic);
    const std::string filterText = f.Execute();
    EXPECT_EQ(BuildAlphaText(*font, Options(lngBasic, false)), filterText + "\r\n\r\n");

    auto o = Options(lngBasic, false);
    o.AddModuleDecl = true;
    o.ModuleName = "M";
    EXPECT_EQ(BuildAlphaText(*font, o), "module M\r\n" + filterText + "\r\n\r\n\r\nimplements \r\n\r\n\r\nend.");
}

TEST(AlphaExport, TallerCharactersExportEveryRowButTheLoopCountsEight) {
    auto font = BlankFont("Nine", 5, 9, 0, 1, 1);
    auto o = Options(lngBasic, true);
    o.FontName = "   "; // all blank: the font's own name
    o.RangeTo = 1;
    const auto lines = SplitCrLf(BuildAlphaText(*font, o));
    EXPECT_EQ(lines[8], "const Nine as byte[18] = (");
    EXPECT_EQ(lines[9].substr(0, 53), "        $00, $00, $00, $00, $00, $00, $00, $00, $00, ");
    EXPECT_EQ(lines[17], "  For i = 0 to 15");
    EXPECT_EQ(lines[18], "    LCD_Chr_Cp(Nine[i])");
}

// Only the array's very last byte trades its comma for two blanks, so two bytes a row stay
// separated in the last row too.
TEST(AlphaExport, WideCharacterUsesTwoBytesARowWithTheRightmostColumnInBitZero) {
    auto font = BlankFont("W", 10, 1, 0, 0, 1);
    Draw(*font, 0, {"#........#"});
    TKelvoraAlphaLCDFilter f(font.get(), true, 0, 0, "W");
    f.SetLanguage(lngC);
    const auto lines = SplitCrLf(f.Execute());
    EXPECT_EQ(lines[8], "const unsigned short W[] = {");
    EXPECT_EQ(lines[9].substr(0, 22), "        0x80, 0x01    ");
}
