/*
 * Runs the export command on small fonts saved to a temporary folder and judges its output file,
 * standard output, messages and exit code. Expected text comes from stored golden files, from
 * single lines written out here, or from calling the library's builders directly on the same font.
 * The failure tests also look at the disk, since a refused export must neither create an output
 * nor damage an existing one.
 */
#include "../export/export_fixtures.h"
#include "cli_runner.h"
#include "export/alpha_filter.h"
#include "export/export_registry.h"

#include <fstream>

#include <gtest/gtest.h>

using dwtest::BlankFont;
using dwtest::Draw;
using dwtest::ReadAll;
using dwtest::RunCliArgs;
using dwtest::TempDir;

namespace {

// The 5 x 7 fixture of the export tests: codes 32..34, "!" drawn in column 2.
std::string SaveExclamationFont(const TempDir& t, const std::string& file = "f.lcd") {
    // The drawing has seven rows of five, matching the font's size. Codes 32 and 34 stay blank.
    auto font = BlankFont("My Font", 5, 7, 32, 34);
    Draw(*font, 33, {"..#..", "..#..", "..#..", "..#..", "..#..", ".....", "..#.."});
    const std::string path = t / file;
    // A helper that returns a value cannot use the ASSERT macros, which need a void function, so a
    // failed save is recorded here and the path is returned regardless.
    EXPECT_EQ(font->SaveToFile(path), std::nullopt);
    return path;
}

// The kind is passed on to BlankFont as a byte; the HD44780 test gives 1 and the other callers
// leave it at 0.
std::string SaveBlank(const TempDir& t, const std::string& file, int w, int h, int from, int to, int kind = 0) {
    auto font = BlankFont("Blank Font", w, h, from, to, std::uint8_t(kind));
    const std::string path = t / file;
    EXPECT_EQ(font->SaveToFile(path), std::nullopt);
    return path;
}

// The index counts from 0. If the output has too few lines, at() throws, which ends the test as a
// failure instead of reading past the end.
std::string LineOf(const std::string& text, int index) { return dwtest::SplitCrLf(text).at(std::size_t(index)); }

} // namespace

TEST(CliExport, WritesTheDialogsBytesToAFileAndToStandardOutput) {
    TempDir t;
    const std::string in = SaveExclamationFont(t);
    auto r = RunCliArgs({"export", in, "--target", "glcd", "-o", t / "out.kbas"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // With an output file named, standard output must stay empty; without one, as in the second
    // run, the text itself goes there.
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
    // Names not given are derived from "My Font": the blank becomes an underscore, and some
    // targets add the size, as in My_Font5x7, or the height in capitals, as in MY_FONT7. A given
    // name is used without a size. The numbers follow the range: 3 codes of 5 columns make the 15
    // bytes of the glcd table, and 2 characters of 8 rows make the loop from 0 to 15.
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
        // The second option is the target's name in every case, which tells the cases apart in a
        // failure.
        EXPECT_EQ(LineOf(r.out, c.line), c.expected) << c.options[1];
    }
}

TEST(CliExport, HD44780ProjectMatchesTheCoreBuilder) {
    TempDir t;
    const std::string in = SaveBlank(t, "h.lcd", 5, 8, 0, 7, 1);
    const auto r = RunCliArgs({"export", in, "--target", "hd44780", "--lang", "c", "--init-routine"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // The font is read back from the saved file, so builder and command start from the same data.
    // The options spell out what the command has to work out by itself: the name with its size,
    // and the font's full range of codes.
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
    // One character is made narrower, and below another taller, than its font. Saving such fonts
    // has to succeed, so that the refusal comes from the export.
    auto narrow = BlankFont("N", 5, 7, 65, 66);
    narrow->CharByCode(66)->SetWidth(3);
    ASSERT_EQ(narrow->SaveToFile(t / "narrow.lcd"), std::nullopt);
    auto taller = BlankFont("T", 5, 7, 65, 66);
    taller->CharByCode(66)->SetHeight(9);
    ASSERT_EQ(taller->SaveToFile(t / "taller.lcd"), std::nullopt);
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        std::string message;
    };
    // Exit code 1 marks a well-formed request that this font, name or range cannot meet; 2 marks a
    // mistake in the command line itself, such as an unknown target or an option that does not go
    // with the target. Two faults in the names are reported together, one per line. The font of 33
    // rows is one above Proton's limit of 32.
    const std::vector<Case> cases = {
        {{in, "--target", "glcd", "--from", "31"}, 1, "First code 31 lies outside the font's range 32 - 34"},
        {{in, "--target", "tft", "--to", "35"}, 1, "Last code 35 lies outside the font's range 32 - 34"},
        {{tall, "--target", "glcd"}, 1, "Font height > 8bits, only Quilvex lib available"},
        {{t / "narrow.lcd", "--target", "quilvex"}, 1,
         "Character code 66 is 3 x 7 pixels, not the font's 5 x 7: this export needs every character at the "
         "font's width"},
        {{in, "--target", "swordfish", "--name", ""}, 1, "You must give a NAME to the new font"},
        {{in, "--target", "quilvex", "--from", "34", "--to", "33"}, 1,
         "The range 34 to 33 holds no character: the first code must not be above the last"},
        {{in, "--target", "swordfish", "--from", "34", "--to", "33"}, 1,
         "The range 34 to 33 holds no character: the first code must not be above the last"},
        {{in, "--target", "proton", "--name", std::string(256, 'p')}, 1,
         "The font name is 256 characters long; an export allows at most 255"},
        {{in, "--target", "tft", "--module", std::string(300, 'm')}, 1,
         "The module name is 300 characters long; an export allows at most 255"},
        {{t / "taller.lcd", "--target", "tft"}, 1,
         "Character code 66 is 5 x 9 pixels, not the font's 5 x 7: this export needs every character at the "
         "font's height"},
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
        // The output option goes last so that it is present even in the case that lacks a target,
        // leaving the target as the sole thing missing.
        args.insert(args.end(), {"-o", out});
        const auto r = RunCliArgs(args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.message << ": " << r.err;
        // Only the start is compared, because more text may follow: the message for a bad code
        // goes on to quote the value. Searching backwards from position 0 can match nowhere else,
        // so the result is 0 or npos.
        EXPECT_EQ(r.err.rfind("dotwright-cli: " + c.message, 0), 0u) << r.err;
        // The cases share one folder and one output name, so a file written by one would also fail
        // the cases after it.
        EXPECT_FALSE(std::filesystem::exists(out)) << c.message;
    }
}

// A height of 25 lies between the 24 that brings the warning and the 32 that is refused. The
// export still succeeds, and the warning stays out of standard output, where it would end up
// inside the generated source.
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

// The folders in the path do not exist and are not created for the user; the command reports the
// failure with exit code 1.
TEST(CliExport, UnwritableOutputIsReported) {
    TempDir t;
    const std::string in = SaveExclamationFont(t);
    const auto r = RunCliArgs({"export", in, "--target", "glcd", "-o", t / "missing/dir/out.txt"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err.rfind("dotwright-cli: Cannot write ", 0), 0u) << r.err;
}

// Codes whose low byte is 0, 10 or 13 used to put NUL, LF and CR into the comments: the CLI's
// bytes then differed from the dialog's. Both now come from one builder, with blanks there.
TEST(CliExport, EveryCodeGivesTheBuildersBytes) {
    TempDir t;
    // The smaller range reaches codes 0, 10 and 13 themselves; the larger one adds the codes that
    // merely share those low bytes, such as 256 or 266.
    for (int last : {255, 65535}) {
        auto font = BlankFont("All", 1, 8, 0, last);
        const std::string in = t / "all.lcd";
        ASSERT_EQ(font->SaveToFile(in), std::nullopt);
        for (const char* target : {"quilvex", "tft", "proton"}) {
            const auto r = RunCliArgs({"export", in, "--target", target, "-o", t / "out.txt"});
            // At two bytes for each of 65536 codes the table alone takes 131072 bytes, more than a
            // 16-bit offset can express. The run with codes up to 255 goes on to the comparison
            // below.
            if (std::string(target) == "proton" && last == 65535) {
                // Its 16-bit pointers cannot reach that far; the refusal names Proton's table.
                EXPECT_NE(r.err.find("needs a Proton table offset of 131074 bytes"), std::string::npos) << r.err;
                continue;
            }
            ASSERT_EQ(r.exitCode, 0) << r.err;
            // Empty options leave the builder to its defaults, matching a command line that names
            // just the target.
            const std::string expected = dw::ExportFont(*font, *dw::FindExportTarget(target), {})->Text;
            // Comparing inside EXPECT_TRUE keeps a mismatch from printing both texts, which are
            // very long for 65536 characters.
            EXPECT_TRUE(ReadAll(t / "out.txt") == expected) << target << " " << last;
            // Checking the expected text is enough, as the file has just been compared with it.
            EXPECT_EQ(expected.find('\0'), std::string::npos);
        }
    }
}

// The text goes into the temporary file as it is made: a character refused part way leaves an
// existing output as it was and no temporary file beside it.
TEST(CliExport, RefusalPartWayKeepsTheOldOutput) {
    TempDir t;
    auto font = BlankFont("N", 5, 7, 0, 3000);
    // The misfit is the last but one of 3001 characters, so nearly the whole text has been made by
    // the time the export is refused.
    font->CharByCode(2999)->SetWidth(3);
    const std::string in = t / "late.lcd";
    ASSERT_EQ(font->SaveToFile(in), std::nullopt);
    // The output gets a folder of its own, apart from the saved font, so that the count of 1 at
    // the end means the old file and no leftover beside it.
    const std::string folder = t / "out";
    std::filesystem::create_directory(folder);
    const std::string out = folder + "/font.c";
    { std::ofstream(out, std::ios::binary) << "old"; }
    const auto r = RunCliArgs({"export", in, "--target", "quilvex", "-o", out});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("Character code 2999 is 3 x 7 pixels"), std::string::npos) << r.err;
    EXPECT_EQ(ReadAll(out), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1);
}
