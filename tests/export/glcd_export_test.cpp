/*
 * Checks the column-wise font export in its two layouts, plain and Quilvex, by two ways in.
 * BuildGlcdText takes dialog options and is compared mostly with whole golden files;
 * TKelvoraFilter is set up by hand, needs SetLanguage before Execute, and has its text split into
 * lines. Those line tests rest on a fixed shape: eight header lines, the declaration at index 8,
 * then one line per code from index 9. The filter reports bad input by exception.
 */
#include "export/kelvora_filter.h"
#include "export_fixtures.h"

#include <gtest/gtest.h>

using namespace dw;
using dwtest::BlankFont;
using dwtest::Draw;
using dwtest::ExpectGolden;
using dwtest::SplitCrLf;

namespace {

// Codes 32..34 of a 5 x 7 font: a blank space, "!" drawn in column 2, a blank character.
std::unique_ptr<TGLCDFont> ExclamationFont() {
    auto font = BlankFont("My Font", 5, 7, 32, 34);
    Draw(*font, 33, {"..#..", "..#..", "..#..", "..#..", "..#..", ".....", "..#.."});
    return font;
}

// The name is the one ProposedKelvoraName gives for ExclamationFont. The module fields keep their
// defaults, so a test that wants the frame must set them itself.
TKelvoraDialogOptions Options(std::uint8_t language, bool quilvex, int from, int to) {
    TKelvoraDialogOptions o;
    o.FontName = "My_Font5x7";
    o.Language = language;
    o.UseQuilvexLib = quilvex;
    o.RangeFrom = from;
    o.RangeTo = to;
    return o;
}

} // namespace

TEST(GlcdExport, GlcdLibLayoutInBasic) {
    auto font = ExclamationFont();
    // The proposal is the font's name as an identifier followed by its size, width first.
    EXPECT_EQ(ProposedKelvoraName(*font), "My_Font5x7");
    ExpectGolden(BuildGlcdText(*font, Options(lngBasic, false, 32, 34)), "glcd_basic.txt");
}

TEST(GlcdExport, QuilvexLayoutInPascalWithUnitFrame) {
    auto font = ExclamationFont();
    auto o = Options(lngPascal, true, 32, 34);
    o.AddModuleDecl = true;
    o.ModuleName = "My Unit";
    ExpectGolden(BuildGlcdText(*font, o), "quilvex_pascal_unit.txt");
}

TEST(GlcdExport, TallFontWritesTwoBandsPerColumnInC) {
    auto font = BlankFont("Tall", 3, 16, 65, 65);
    // Sixteen rows make two bands of eight, with the top row as the lowest bit. Column 0 gives
    // 0x01 in both bands, while column 2 gives 0x04 above and 0x80 below, so swapped bands or
    // columns would show.
    Draw(*font, 65, {"#..", ".#.", "..#", "...", "...", "...", "...", "...",
                     "#..", "...", "...", "...", "...", "...", "...", "..#"});
    EXPECT_FALSE(GlcdLibAvailable(*font));
    auto o = Options(lngC, true, 65, 65);
    o.FontName = "Tall";
    // The module frame never applies to C.
    o.AddModuleDecl = true;
    o.ModuleName = "Ignored";
    ExpectGolden(BuildGlcdText(*font, o), "quilvex_tall_c.txt");
}

TEST(GlcdExport, BasicModuleFrame) {
    auto font = ExclamationFont();
    auto o = Options(lngBasic, false, 33, 33);
    const std::string plain = BuildGlcdText(*font, o);
    o.AddModuleDecl = true;
    o.ModuleName = "my mod";
    // The frame goes around the unframed text without changing it. A blank in the module name
    // becomes an underscore here, whereas ExportFont refuses such a name for swordfish before any
    // text is built.
    EXPECT_EQ(BuildGlcdText(*font, o), "module my_mod\r\n" + plain + "\r\n\r\nimplements \r\nend.");
    o.ModuleName = "";
    // An empty module name still writes the module line, with its trailing blank.
    EXPECT_EQ(BuildGlcdText(*font, o), "module \r\n" + plain + "\r\n\r\nimplements \r\nend.");
}

TEST(GlcdExport, CharacterLabels) {
    auto font = BlankFont("L", 1, 8, 0, 400);
    TKelvoraFilter f(font.get(), true, 0, 400, "L");
    f.SetLanguage(lngBasic);
    const auto lines = SplitCrLf(f.Execute());
    // Header (8), declaration, then one line per code.
    auto label = [&](int code) { return lines[std::size_t(9 + code)].substr(49); };
    EXPECT_EQ(label(65), "' Code for char A");
    EXPECT_EQ(label(92), "' Code for char BackSlash");
    EXPECT_EQ(label(348), "' Code for char BackSlash");
    EXPECT_EQ(label(321), "' Code for char A");
    EXPECT_EQ(lines[9 + 399], "        $00, " + std::string(35, ' ') + " ' Code for char \x8f");
    // The last byte has two blanks in place of comma and blank, which keeps the comment in the
    // same column. The label is the low byte again: 400 - 256 = 144, or \x90.
    EXPECT_EQ(lines[9 + 400], "        $00  " + std::string(35, ' ') + " ' Code for char \x90");
}

// In this layout each line starts with a width byte. It runs to the rightmost column with ink, so
// code 34, inked in column 2, has width 3. A blank character counts as 1, but the space gets half
// the font's width plus 1.
TEST(GlcdExport, QuilvexWidthBytes) {
    auto font = BlankFont("W", 4, 8, 32, 35);
    Draw(*font, 34, {"..#.", "....", "....", "....", "....", "....", "....", "...."});
    Draw(*font, 35, {"....", "....", "....", "....", "....", "....", "....", "#..."});
    TKelvoraFilter f(font.get(), true, 32, 35, "W");
    f.SetLanguage(lngBasic);
    f.UseQuilvexLib = true;
    const auto lines = SplitCrLf(f.Execute());
    EXPECT_EQ(lines[9].substr(0, 14), "        $03, $");  // blank space: 4 div 2 + 1
    EXPECT_EQ(lines[10].substr(0, 14), "        $01, $"); // blank character
    EXPECT_EQ(lines[11].substr(0, 14), "        $03, $"); // used width
    // Ink in the bottom row of column 0 is bit 7, hence $80 after the width 1. All four columns
    // are written even though only one is used.
    EXPECT_EQ(lines[12].substr(0, 33), "        $01, $80, $00, $00, $00  ");
    // Four characters of one width byte and four columns each make 4 * 5 = 20.
    EXPECT_EQ(lines[8], "const W as byte[20] = (");
}

// With a single column, the byte after the width is also the last of its line. It must keep its
// comma on every line except the array's final one.
TEST(GlcdExport, OneColumnFontEndsEveryQuilvexLineButTheLastWithAComma) {
    auto font = BlankFont("One", 1, 8, 65, 67);
    TKelvoraFilter f(font.get(), true, 65, 67, "One");
    f.SetLanguage(lngC);
    f.UseQuilvexLib = true;
    const auto lines = SplitCrLf(f.Execute());
    EXPECT_EQ(lines[9].substr(0, 20), "        0x01, 0x00, ");
    EXPECT_EQ(lines[10].substr(0, 20), "        0x01, 0x00, ");
    EXPECT_EQ(lines[11].substr(0, 20), "        0x01, 0x00  ");
}

// The filter itself does not refuse a reversed range; ExportFont does that earlier. The count goes
// through unclamped: 32 - 34 + 1 = -1 character of 5 bytes gives -5, and no character line is
// written.
TEST(GlcdExport, ReversedRangeGivesHeaderDeclarationAndClosing) {
    auto font = ExclamationFont();
    TKelvoraFilter f(font.get(), true, 34, 32, "X");
    f.SetLanguage(lngBasic);
    const auto lines = SplitCrLf(f.Execute());
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[8], "const X as byte[-5] = (");
    EXPECT_EQ(lines[9], "        )");
    // SplitCrLf adds no entry after a final CR LF, so this empty line means the text ends with two
    // of them.
    EXPECT_EQ(lines[10], "");
}

// With both language and font absent, the language error must win. Once a language is set, a null
// font gives an empty text instead of an exception.
TEST(GlcdExport, ExecuteChecksTheLanguageBeforeTheFont) {
    TKelvoraFilter none(nullptr, true, 0, 0, "x");
    try {
        none.Execute();
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Language Not Set before call to TKelvoraFilter.Execute()");
    }
    none.SetLanguage(lngPascal);
    EXPECT_EQ(none.Execute(), "");
}

// The fallback is the font's bare name, without the size that ProposedKelvoraName adds. The header
// shows it as typed and only the declaration turns it into an identifier.
TEST(GlcdExport, BlankNameUsesTheFontsNameAndSurroundingBlanksStay) {
    auto font = ExclamationFont();
    TKelvoraFilter blank(font.get(), true, 33, 33, "   ");
    blank.SetLanguage(lngBasic);
    const auto a = SplitCrLf(blank.Execute());
    EXPECT_EQ(a[5], "'GLCD FontName : My Font");
    EXPECT_EQ(a[8], "const My_Font as byte[5] = (");

    TKelvoraFilter padded(font.get(), true, 33, 33, " A ");
    padded.SetLanguage(lngBasic);
    EXPECT_EQ(SplitCrLf(padded.Execute())[8], "const _A_ as byte[5] = (");
}

TEST(GlcdExport, NarrowerCharacterIsRefusedByCodeAndSizes) {
    auto font = ExclamationFont();
    // The font's size is that of its first character, so narrowing code 33 leaves it at 5 x 7 and
    // makes 33 the odd one out.
    font->CharByCode(33)->SetWidth(3);
    TKelvoraFilter f(font.get(), true, 32, 34, "N");
    f.SetLanguage(lngBasic);
    try {
        f.Execute();
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Character code 33 is 3 x 7 pixels, not the font's 5 x 7: this export needs every "
                               "character at the font's width");
    }
}

TEST(GlcdExport, CodeWithoutCharacterIsRefusedByName) {
    auto font = ExclamationFont();
    // A null character leaves a gap inside the range. The export must stop and name the code; the
    // check looks for that part of the message only.
    font->SetChar(33, nullptr);
    TKelvoraFilter f(font.get(), true, 32, 34, "N");
    f.SetLanguage(lngBasic);
    try {
        f.Execute();
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("Character code 33 has no character"), std::string::npos) << e.what();
    }
}

// A character taller than the font writes its extra band; only the array's very last byte
// trades its comma for two blanks, so the text stays valid source.
TEST(GlcdExport, TallerLastCharacterKeepsCommasBetweenItsBands) {
    auto font = BlankFont("T", 2, 8, 65, 66);
    // Nine rows need a second band, so this character writes 2 columns of 2 bands, 4 bytes in all.
    // The first three keep their commas and only the fourth ends in two blanks.
    font->CharByCode(66)->SetHeight(9);
    font->CharByCode(66)->Fill(clWhite);
    TKelvoraFilter f(font.get(), true, 65, 66, "T");
    f.SetLanguage(lngBasic);
    const auto lines = SplitCrLf(f.Execute());
    EXPECT_EQ(lines[8], "const T as byte[4] = (");
    EXPECT_EQ(lines[10].substr(0, 40), "        $00, $00, $00, $00  " + std::string(12, ' '));
}
