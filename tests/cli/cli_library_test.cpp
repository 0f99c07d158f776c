// dotwright-cli export --target gfx|u8g2|lvgl with --chars, and dotwright-cli verify.

#include "../export/export_fixtures.h"
#include "../export/library_fonts.h"
#include "cli_runner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using dwtest::ReadAll;
using dwtest::RunCliArgs;
using dwtest::TempDir;

namespace {

// Writes the shared proportional font as a project and returns its path. SaveToFile gives nullopt
// on success. The check is an EXPECT because ASSERT macros return without a value and so cannot be
// used in a function that returns a string.
std::string SaveProportional(const TempDir& t, bool baseline = true) {
    auto font = dwtest::ProportionalFont(baseline);
    const std::string path = t / "prop.lcd";
    EXPECT_EQ(font->SaveToFile(path), std::nullopt);
    return path;
}

// Binary mode keeps the bytes exactly as given, and the stream closes at the end of the statement,
// before any tool run reads the file.
void WriteFile(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

} // namespace

TEST(CliLibrary, ExportsEachTargetAsTheCoreDoes) {
    TempDir t;
    const std::string in = SaveProportional(t);
    struct Case {
        std::vector<std::string> args;
        const char* golden;
    };
    // u8g2 appears twice because the build mode changes the bytes; without --mode the result must
    // equal the mode 0 golden file.
    const Case cases[] = {
        {{"--target", "gfx", "--name", "TinyProp9pt7b"}, "gfx_proportional.h"},
        {{"--target", "u8g2", "--name", "u8g2_font_tiny_tf"}, "u8g2_proportional_mode0.c"},
        {{"--target", "u8g2", "--mode", "2", "--name", "u8g2_font_tiny_mf"}, "u8g2_proportional_mode2.c"},
        {{"--target", "lvgl", "--name", "lv_font_tiny_9"}, "lvgl_proportional.c"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"export", in};
        args.insert(args.end(), c.args.begin(), c.args.end());
        // The output path is the same for every case, so each export replaces the one before it.
        args.insert(args.end(), {"-o", t / "out"});
        const auto r = RunCliArgs(args);
        ASSERT_EQ(r.exitCode, 0) << c.golden << ": " << r.err;
        EXPECT_EQ(ReadAll(t / "out"), ReadAll(dwtest::GoldenPath(c.golden))) << c.golden;
    }
}

TEST(CliLibrary, CharsPickTheCharactersAndWarnOnceAboutTheOthers) {
    TempDir t;
    const std::string in = SaveProportional(t);
    // The text is g, A, g, U+00E9 and U+2603. The repeated g counts once and the last two are not
    // in the font, which leaves 2 of its 95 glyphs.
    auto r = RunCliArgs({"export", in, "--target", "u8g2", "--chars", "gAg\xC3\xA9\xE2\x98\x83", "-o", t / "a.c"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // Comparing the whole of stderr proves that a single warning names both characters.
    EXPECT_EQ(r.err, "dotwright-cli: warning: 2 characters of the text are not in the font and left out: U+00E9 U+2603\n");
    EXPECT_NE(ReadAll(t / "a.c").find("Glyphs: 2/95"), std::string::npos);

    WriteFile(t / "chars.txt", "Ag\n");
    r = RunCliArgs({"export", in, "--target", "gfx", "--chars-file", t / "chars.txt"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // The line break that ends the text file must not be reported as a character missing from the
    // font.
    EXPECT_EQ(r.err, "");
    // Without -o the export goes to standard output. The three numbers are the first code, the
    // last code and the line advance of the GFX font: 'A', 'g' and 9.
    EXPECT_NE(r.out.find("  0x41, 0x67, 9 };"), std::string::npos) << r.out;

    // BDF keeps a chosen set sparse: only the glyphs of the text, in code order.
    r = RunCliArgs({"export", in, "--target", "bdf", "--chars", "gA~"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // The text starts with g, yet the first glyph after the count has to be 'A'.
    EXPECT_NE(r.out.find("CHARS 3\nSTARTCHAR uni0041\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("STARTCHAR uni0067\n"), std::string::npos);
    EXPECT_NE(r.out.find("STARTCHAR uni007E\n"), std::string::npos);
    // verify reads a BDF through the BDF reader: the whole export matches the project.
    ASSERT_EQ(RunCliArgs({"export", in, "--target", "bdf", "-o", t / "all.bdf"}).exitCode, 0);
    r = RunCliArgs({"verify", t / "all.bdf", "--target", "bdf", "--against", in, "--render", "gA"});
    EXPECT_EQ(r.exitCode, 0) << r.err << r.out;
    EXPECT_NE(r.out.find("matches " + in + ": 95 characters"), std::string::npos) << r.out;

    // a.c still holds the two glyphs chosen in the first export. It matches the project of 95
    // characters because verify compares the characters the file contains and does not demand the
    // rest.
    r = RunCliArgs({"verify", t / "a.c", "--target", "u8g2", "--against", in});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("matches " + in + ": 2 characters"), std::string::npos) << r.out;
}

TEST(CliLibrary, RefusalsWriteNothing) {
    TempDir t;
    const std::string in = SaveProportional(t);
    struct Case {
        std::vector<std::string> args;
        int exit;
        const char* message;
    };
    // Exit code 2 means that an option does not go with the target, 1 that its value cannot be
    // used. The file "x" is not created here, so exit code 2 for it shows that the pairing is
    // checked before the file is opened. The byte FF never occurs in UTF-8. The last case asks
    // only for U+2603, which the font lacks, so no characters remain and the export is refused
    // instead of writing an empty font.
    const Case cases[] = {
        {{"--target", "lvgl", "--chars", "a\xFF"}, 1, "not valid UTF-8"},
        {{"--target", "glcd", "--chars", "abc"}, 2, "--chars goes with --target bdf, gfx, u8g2, lvgl only"},
        {{"--target", "tft", "--chars-file", "x"}, 2, "--chars-file goes with --target bdf, gfx, u8g2, lvgl only"},
        {{"--target", "gfx", "--mode", "1"}, 2, "--mode goes with --target u8g2 only"},
        {{"--target", "u8g2", "--mode", "3"}, 1, "build mode must be 0, 1 or 2"},
        {{"--target", "gfx", "--name", "1abc"}, 1, "not a C identifier"},
        {{"--target", "gfx", "--chars", "\xE2\x98\x83"}, 1, "no characters"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"export", in};
        args.insert(args.end(), c.args.begin(), c.args.end());
        args.insert(args.end(), {"-o", t / "out"});
        const auto r = RunCliArgs(args);
        EXPECT_EQ(r.exitCode, c.exit) << c.message << ": " << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        // Checked within the loop, so that the message names the case that left a file behind.
        EXPECT_FALSE(std::filesystem::exists(t / "out")) << c.message;
    }
}

TEST(CliLibrary, VerifyPrintsMetricsAndDrawsText) {
    TempDir t;
    const std::string in = SaveProportional(t);
    ASSERT_EQ(RunCliArgs({"export", in, "--target", "lvgl", "-o", t / "f.c"}).exitCode, 0);
    const auto r = RunCliArgs({"verify", t / "f.c", "--target", "lvgl", "--against", in, "--render", "Ag"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // No --name was given, so the name is the one the exporter forms itself. The line height is
    // the sum of ascent and descent, 7 + 2 = 9.
    EXPECT_NE(r.out.find("format: lvgl\nname: lv_font_tiny_prop_9\nline height: 9\nascent: 7\ndescent: 2\nglyphs: 95\n"),
              std::string::npos) << r.out;
    EXPECT_NE(r.out.find("matches"), std::string::npos);
    // 'A' fills columns 0 to 3 and 'g' columns 4 to 7. The mark '<' stands on the seventh row, the
    // last one of the ascent, and the two rows of the descent follow below it.
    EXPECT_NE(r.out.find(".##.....\n"
                         "#..#....\n"
                         "#..#....\n"
                         "####.###\n"
                         "#..##..#\n"
                         "#..##..#\n"
                         "#..#.### <\n"
                         ".......#\n"
                         "....###.\n"),
              std::string::npos) << r.out;
}

TEST(CliLibrary, VerifyRefusesCutAndForeignFilesAndReportsDifferences) {
    TempDir t;
    const std::string in = SaveProportional(t);
    ASSERT_EQ(RunCliArgs({"export", in, "--target", "gfx", "-o", t / "f.h"}).exitCode, 0);
    const std::string text = ReadAll(t / "f.h");
    // Half of a valid gfx export: it is cut short for the gfx reader and foreign to the other
    // three.
    WriteFile(t / "cut.h", text.substr(0, text.size() / 2));
    // The 8 bytes are the PNG signature. The explicit length makes the string exactly that long.
    WriteFile(t / "png.h", std::string("\x89PNG\r\n\x1a\n", 8));
    // missing.h is not created, so the three names stand for a damaged, a foreign and an absent
    // file, each tried with four readers.
    for (const char* file : {"cut.h", "png.h", "missing.h"}) {
        for (const char* target : {"gfx", "u8g2", "lvgl", "bdf"}) {
            const auto r = RunCliArgs({"verify", t / file, "--target", target});
            EXPECT_EQ(r.exitCode, 1) << file << " " << target << ": " << r.err;
            EXPECT_EQ(r.err.rfind("dotwright-cli: ", 0), 0u) << r.err;
        }
    }
    // Another project: the first differing character is named, exit 1.
    auto other = dwtest::ProportionalFont();
    // f.h comes from the unchanged font, so this one pixel of 'B' is the only difference verify
    // can find.
    other->CharByCode('B')->SetCellValue(5, 0, dw::clBlack);
    ASSERT_EQ(other->SaveToFile(t / "other.lcd"), std::nullopt);
    const auto r = RunCliArgs({"verify", t / "f.h", "--target", "gfx", "--against", t / "other.lcd"});
    EXPECT_EQ(r.exitCode, 1);
    // The difference is a result and goes to standard output, unlike the refusals above, which go
    // to stderr.
    EXPECT_NE(r.out.find("differs from " + (t / "other.lcd") + ": character 66 'B'"), std::string::npos) << r.out;
    // An unknown target is wrong usage and gives 2, even though the file itself is readable.
    EXPECT_EQ(RunCliArgs({"verify", t / "f.h", "--target", "bmp"}).exitCode, 2);
}

// A font with an origin column, own advances, ink left of the pen and absent codes: verify
// accepts what every library target writes of it, read back from its project file.
TEST(CliLibrary, VerifyAcceptsEveryFileTheProgramWrites) {
    TempDir t;
    auto font = dwtest::MetricsFont();
    const std::string in = t / "metrics.lcd";
    ASSERT_EQ(font->SaveToFile(in), std::nullopt);
    const std::vector<std::vector<std::string>> cases = {
        {"--target", "bdf"},
        {"--target", "gfx", "--wide-codes"},
        {"--target", "u8g2"},
        {"--target", "u8g2", "--mode", "1"},
        {"--target", "u8g2", "--mode", "2"},
        {"--target", "lvgl"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"export", in};
        args.insert(args.end(), c.begin(), c.end());
        args.insert(args.end(), {"-o", t / "out"});
        // c[1] is the target. Only the cases with --mode have four entries, the mode being c[3];
        // the gfx case with --wide-codes has three. An added case has to keep this order, as the
        // size check further down relies on it too.
        const std::string what = c[1] + (c.size() > 3 ? " mode " + c[3] : "");
        const auto exported = RunCliArgs(args);
        ASSERT_EQ(exported.exitCode, 0) << what << ": " << exported.err;
        const auto r = RunCliArgs({"verify", t / "out", "--target", c[1], "--against", in, "--render", "jA"});
        EXPECT_EQ(r.exitCode, 0) << what << ": " << r.err << r.out;
        EXPECT_NE(r.out.find("matches " + in + ": 111 characters"), std::string::npos) << what << ": " << r.out;
        // Cases with an explicit mode stop after the comparison; the picture is checked for bdf,
        // gfx, u8g2 without --mode, and lvgl.
        if (c.size() > 3) continue;
        // The picture starts two columns before the pen, for the hook of 'j'; 'A' starts one
        // advance (3) on, its ink two columns left of its pen, reaching into the 'j'.
        EXPECT_NE(r.out.find("....##.\n"
                             "..##..#\n"
                             "...#..#\n"
                             "..#####\n"
                             "..##..#\n"
                             "..##..#\n"
                             "..##..#\n"
                             "..#.... <\n"
                             "##.....\n"
                             ".......\n"),
                  std::string::npos)
            << what << ": " << r.out;
    }
}

// Imported again, the BDF export gives the same project back: the same BDF and u8g2 bytes.
TEST(CliLibrary, ABdfWrittenAndImportedAgainWritesTheSameBytes) {
    // The chain is project, BDF, imported project, then a second export of each kind. No --name is
    // passed on the way, so whatever names the exporters form must survive the import as well.
    TempDir t;
    ASSERT_EQ(dwtest::MetricsFont()->SaveToFile(t / "m.lcd"), std::nullopt);
    ASSERT_EQ(RunCliArgs({"export", t / "m.lcd", "--target", "bdf", "-o", t / "m.bdf"}).exitCode, 0);
    const auto imported = RunCliArgs({"import", "-o", t / "back.lcd", "--file", t / "m.bdf"});
    ASSERT_EQ(imported.exitCode, 0) << imported.err;
    ASSERT_EQ(RunCliArgs({"export", t / "back.lcd", "--target", "bdf", "-o", t / "back.bdf"}).exitCode, 0);
    EXPECT_EQ(ReadAll(t / "back.bdf"), ReadAll(t / "m.bdf"));
    // Two equal BDF files cannot reveal something that the BDF export leaves out. Exporting both
    // projects to another format, in each of its modes, is a second witness.
    for (const char* mode : {"0", "1", "2"}) {
        ASSERT_EQ(RunCliArgs({"export", t / "m.lcd", "--target", "u8g2", "--mode", mode, "-o", t / "a.c"}).exitCode, 0);
        ASSERT_EQ(RunCliArgs({"export", t / "back.lcd", "--target", "u8g2", "--mode", mode, "-o", t / "b.c"}).exitCode, 0);
        EXPECT_EQ(ReadAll(t / "b.c"), ReadAll(t / "a.c")) << "mode " << mode;
    }
}
