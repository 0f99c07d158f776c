#include "../export/export_fixtures.h"
#include "cli_runner.h"
#include "export/alpha_filter.h"

#include <gtest/gtest.h>

using dwtest::BlankFont;
using dwtest::Draw;
using dwtest::ReadAll;
using dwtest::RunCliArgs;
using dwtest::TempDir;

namespace {

// The 5 x 7 fixture of the export tests: codes 32..34, "!" drawn in column 2.
std::string SaveExclamationFont(const TempDir& t, const std::string& file = "f.lcd") {
    auto font = BlankFont("My Font", 5, 7, 32, 34);
    Draw(*font, 33, {"..#..", "..#..", "..#..", "..#..", "..#..", ".....", "..#.."});
    const std::string path = t / file;
    EXPECT_TRUE(font->SaveToFile(path));
    return path;
}

std::string SaveBlank(const TempDir& t, const std::string& file, int w, int h, int from, int to, int kind = 0) {
    auto font = BlankFont("Blank Font", w, h, from, to, std::uint8_t(kind));
    const std::string path = t / file;
    EXPECT_TRUE(font->SaveToFile(path));
    return path;
}

std::string LineOf(const std::string& text, int index) { return dwtest::SplitCrLf(text).at(std::size_t(index)); }

} // namespace

TEST(CliExport, WritesTheDialogsBytesToAFileAndToStandardOutput) {
    TempDir t;
    const std::string in = SaveExclamationFont(t);
    auto r = RunCliArgs({"export", in, "--target", "glcd", "-o", t / "out.kbas"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(ReadAll(t / "out.kbas"), ReadAll(dwtest::GoldenPath("glcd_basic.txt")));

    r = RunCliArgs({"export", in, "--target", "quilvex", "--lang", "pascal", "--module", "My Unit"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, ReadAll(dwtest::GoldenPath("quilvex_pascal_unit.txt")));
}

TEST(CliExport, TargetsAndTheirDefaults) {
    TempDir t;
    const std::string in = SaveExclamationFont(t);
    struct Case {
        std::vector<std::string> options;
        int line;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {{"--target", "tft", "--lang", "c"}, 8, "const unsigned short My_Font5x7[] = {"},
        {{"--target", "tft", "--from", "33", "--to", "33"}, 8, "const My_Font5x7 as byte[19] = ("},
        {{"--target", "quilvex", "--lang", "c", "--module", "Ignored"}, 0, ""},
        {{"--target", "glcd", "--name", "Other"}, 11, "const Other as byte[15] = ("},
        {{"--target", "swordfish"}, 1, "Public Const My_Font(22) As Byte ="},
        {{"--target", "swordfish", "--fixed", "--module", "Fonts"}, 0, "Module Fonts"},
        {{"--target", "swordfish", "--fixed"}, 3, "   $81,$03,$05,$07,"},
        {{"--target", "proton"}, 10, "MY_FONT7:"},
        {{"--target", "hd44780", "--init-routine", "--from", "32", "--to", "33"}, 17, "  For i = 0 to 15"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"export", in};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const auto r = RunCliArgs(args);
        ASSERT_EQ(r.exitCode, 0) << c.options[1] << ": " << r.err;
        EXPECT_EQ(LineOf(r.out, c.line), c.expected) << c.options[1];
    }
}

TEST(CliExport, HD44780ProjectMatchesTheCoreBuilder) {
    TempDir t;
    const std::string in = SaveBlank(t, "h.lcd", 5, 8, 0, 7, 1);
    const auto r = RunCliArgs({"export", in, "--target", "hd44780", "--lang", "c", "--init-routine"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    dw::TGLCDFont font;
    font.LoadFromFile(in);
    dw::TKelvoraDialogOptions o;
    o.FontName = "Blank_Font5x8";
    o.RangeFrom = 0;
    o.RangeTo = 7;
    o.Language = dw::lngC;
    o.AddInitRoutines = true;
    EXPECT_EQ(r.out, dw::BuildAlphaText(font, o));
}

TEST(CliExport, FailuresWriteNothing) {
    TempDir t;
    const std::string in = SaveExclamationFont(t);
    const std::string tall = SaveBlank(t, "tall.lcd", 4, 16, 65, 66);
    const std::string tooTall = SaveBlank(t, "33.lcd", 4, 33, 65, 66);
    auto narrow = BlankFont("N", 5, 7, 65, 66);
    narrow->CharByCode(66)->SetWidth(3);
    ASSERT_TRUE(narrow->SaveToFile(t / "narrow.lcd"));
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        std::string message;
    };
    const std::vector<Case> cases = {
        {{in, "--target", "glcd", "--from", "31"}, 1, "First code 31 lies outside the font's range 32 - 34"},
        {{in, "--target", "tft", "--to", "35"}, 1, "Last code 35 lies outside the font's range 32 - 34"},
        {{tall, "--target", "glcd"}, 1, "Font height > 8bits, only Quilvex lib available"},
        {{t / "narrow.lcd", "--target", "quilvex"}, 1,
         "Character code 66 is 3 x 7 pixels, not the font's 5 x 7: this export needs every character at the "
         "font's width"},
        {{in, "--target", "swordfish", "--name", ""}, 1, "You must give a NAME to the new font"},
        {{in, "--target", "swordfish", "--name", "", "--module", "a b"}, 1,
         "You must give a NAME to the new font\nMODULE NAME must not contains blanks"},
        {{in, "--target", "swordfish", "--module", ""}, 1,
         "You must give a NAME to the MODULE or uncheck \"Add module declaration\"."},
        {{tooTall, "--target", "proton"}, 1,
         "Your font is 33 pixels height. Sorry but PROTON BASIC \ndoes not handle fonts sizes larger than 32 Pixels height!"},
        {{in, "--target", "proton", "--module", "M"}, 2, "--module does not go with --target proton"},
        {{in, "--target", "tft", "--fixed"}, 2, "--fixed goes with --target swordfish only"},
        {{in, "--target", "glcd", "--init-routine"}, 2, "--init-routine goes with --target hd44780 only"},
        {{in, "--target", "xml"}, 2, "unknown target 'xml'"},
        {{in, "--target", "glcd", "--lang", "cobol"}, 2, "unknown language 'cobol'"},
        {{in, "--target", "glcd", "--from", "x"}, 2, "--from needs a character code"},
        {{in}, 2, "export needs --target"},
    };
    for (const auto& c : cases) {
        const std::string out = t / "never.txt";
        std::vector<std::string> args = {"export"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        args.insert(args.end(), {"-o", out});
        const auto r = RunCliArgs(args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.message << ": " << r.err;
        EXPECT_EQ(r.err.rfind("dotwright-cli: " + c.message, 0), 0u) << r.err;
        EXPECT_FALSE(std::filesystem::exists(out)) << c.message;
    }
}

TEST(CliExport, ProtonHeightWarningGoesToStandardError) {
    TempDir t;
    const std::string in = SaveBlank(t, "25.lcd", 2, 25, 32, 33);
    const auto r = RunCliArgs({"export", in, "--target", "proton"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "dotwright-cli: warning: Standard PROTON BASIC PPrint command works up to \n"
                     "a maximum of 24 pixels height.\nYour font exceeds that (25 pixels height)! \n"
                     "Use \"PPrintLarge\" to extend the range to 32 pixels.\n");
    EXPECT_EQ(LineOf(r.out, 4), "'FONT information for 25 pixel BLANK_FONT25");
}

TEST(CliExport, UnwritableOutputIsReported) {
    TempDir t;
    const std::string in = SaveExclamationFont(t);
    const auto r = RunCliArgs({"export", in, "--target", "glcd", "-o", t / "missing/dir/out.txt"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err.rfind("dotwright-cli: Cannot write ", 0), 0u) << r.err;
}
