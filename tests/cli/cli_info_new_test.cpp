/*
 * Drives the new and info subcommands end to end: new writes a project into a temporary folder,
 * and info or a golden file shows what was written. Refused input is checked on three sides,
 * namely the exit code, the start of the error text and an empty standard output. Exit code 1
 * stands for values or files that cannot be used, 2 for a command line that is wrong in itself.
 */
#include "cli_runner.h"

#include <gtest/gtest.h>

using dwtest::ReadAll;
using dwtest::RunCli;
using dwtest::TempDir;

namespace {

const std::string kData = DOTWRIGHT_TEST_DATA;

bool StartsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

} // namespace

TEST(CliNew, DefaultsAndHD44780MatchTheGoldenFiles) {
    TempDir t;
    auto r = RunCli({"new", "-o", t / "a.lcd"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(ReadAll(t / "a.lcd"), ReadAll(kData + "/default_new_font.lcd"));

    // --output is the long form of -o; both spellings get used in this test.
    r = RunCli({"new", "--hd44780", "--output", t / "h.lcd"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(ReadAll(t / "h.lcd"), ReadAll(kData + "/hd44780_new_font.lcd"));
}

TEST(CliNew, OptionsThenInfo) {
    TempDir t;
    struct Case {
        std::vector<std::string> options;
        std::string info;
    };
    // Each case pairs options with the exact text info prints. chars is to - from + 1, so 0 to 255
    // gives 256, and 10 to 9 gives an empty font whose size reads -1 x -1. The assumed baseline is
    // the last row, height - 1: 15 for height 16, 0 for height 1. Blanks around a name are
    // trimmed, and a name of blanks alone is accepted and becomes empty. The literal is split
    // before "e" because a hex escape would otherwise swallow that letter as another digit.
    const std::vector<Case> cases = {
        {{"--name", "  Big Font  ", "--width", "12", "--height", "16", "--from", "0", "--to", "255"},
         "name: Big Font\nsize: 12 x 16\nrange: 0 - 255\nchars: 256\nkind: glcd\nproportional: no\nbaseline: none (15 assumed)\norigin: none (0 assumed)\nown advances: 0\nabsent: 0\n"},
        {{"--hd44780", "--name", "Icons", "--from", "0", "--to", "3"},
         "name: Icons\nsize: 5 x 8\nrange: 0 - 3\nchars: 4\nkind: hd44780\nproportional: no\nbaseline: none (7 assumed)\norigin: none (0 assumed)\nown advances: 0\nabsent: 0\n"},
        {{"--from", "10", "--to", "9"},
         "name: Untitled\nsize: -1 x -1\nrange: 10 - 9\nchars: 0\nkind: glcd\nproportional: no\nbaseline: none\norigin: none\nown advances: 0\nabsent: 0\n"},
        {{"--name", "   "}, "name: \nsize: 8 x 8\nrange: 32 - 127\nchars: 96\nkind: glcd\nproportional: no\nbaseline: none (7 assumed)\norigin: none (0 assumed)\nown advances: 0\nabsent: 0\n"},
        {{"--name", "Gr\xC3\xBC\xC3\x9F" "e", "--from", "65535", "--to", "65535", "--width", "1", "--height", "1"},
         "name: Gr\xC3\xBC\xC3\x9F" "e\nsize: 1 x 1\nrange: 65535 - 65535\nchars: 1\nkind: glcd\nproportional: no\nbaseline: none (0 assumed)\norigin: none (0 assumed)\nown advances: 0\nabsent: 0\n"},
    };
    for (const auto& c : cases) {
        // Every case writes the same path, so new must also replace an existing project
        // completely.
        const std::string out = t / "f.lcd";
        std::vector<std::string> args = {"new", "-o", out};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const auto made = dwtest::RunCliArgs(args);
        ASSERT_EQ(made.exitCode, 0) << made.err;
        auto info = RunCli({"info", out});
        EXPECT_EQ(info.exitCode, 0) << info.err;
        EXPECT_EQ(info.out, c.info);
    }
}

TEST(CliNew, Refusals) {
    TempDir t;
    const std::string out = t / "x.lcd";
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        std::string message; // what stderr holds after "dotwright-cli: "
    };
    // A number that is whole but too large exits with 1, while a word such as "eight" exits with
    // 2. The pixel limit applies to width x height x number of codes. 2147483647 squared times 4
    // is 2^64 - 2^34 + 4, which would turn negative in a signed 64-bit product, and 2147483647 x 2
    // = 4294967294 would turn into -2 in 32 bits. Products beyond the 64-bit range are reported as
    // "more than" its maximum. Writing to /dev/full opens normally and fails only when the data is
    // flushed, so that case covers late write errors.
    const std::vector<Case> cases = {
        {{"new", "-o", out, "--name", ""}, 1, "You must give a NAME to the new font"},
        {{"new", "-o", out, "--width", "0"}, 1, "Width and height must be at least 1"},
        {{"new", "-o", out, "--height", "-4"}, 1, "Width and height must be at least 1"},
        {{"new", "-o", out, "--from", "-1"}, 1, "Codes must lie between 0 and 65535"},
        {{"new", "-o", out, "--to", "65536"}, 1, "Codes must lie between 0 and 65535"},
        {{"new", "-o", out, "--width", "99999999999"}, 1, "--width 99999999999 is out of range"},
        {{"new", "-o", out, "--width", "60000", "--height", "60000"}, 1, "The font would hold"},
        // Products past 64 bits: 16 x 2^30 x 2^30 is 2^64, which wraps to 0 when multiplied.
        {{"new", "-o", out, "--width", "1073741824", "--height", "1073741824", "--from", "0", "--to", "15"}, 1,
         "The font would hold more than 9223372036854775807 pixels; at most 268435456 are allowed"},
        {{"new", "-o", out, "--width", "2147483647", "--height", "2147483647", "--from", "0", "--to", "3"}, 1,
         "The font would hold more than 9223372036854775807 pixels"},
        {{"new", "-o", out, "--width", "2147483647", "--height", "2", "--from", "0", "--to", "0"}, 1,
         "The font would hold 4294967294 pixels; at most 268435456 are allowed"},
        {{"new", "-o", out, "--name", "\xE2\x82\xAC"}, 1, "the font name must use ISO 8859-1"},
        {{"new", "-o", out, "--width", "eight"}, 2, "--width needs a whole number"},
        {{"new", "-o", out, "--hd44780", "--width", "6"}, 2, "--width and --height do not go"},
        {{"new"}, 2, "new needs -o OUT.lcd"},
        {{"new", "-o", out, "extra"}, 2, "unexpected argument 'extra'"},
        {{"new", "-o", out, "--bogus"}, 2, "Unknown option 'bogus'"},
        {{"new", "-o", "/dev/full"}, 1, "Cannot write /dev/full: No space left on device"},
        {{"new", "-o", t.path.string()}, 1, "Cannot write " + t.path.string() + ": Is a directory"},
    };
    for (const auto& c : cases) {
        auto r = dwtest::RunCliArgs(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.message;
        // Only the start is compared, so a case may give just the first part of a longer message.
        EXPECT_TRUE(StartsWith(r.err, "dotwright-cli: " + c.message)) << r.err;
        EXPECT_EQ(r.out, "");
    }
    // All cases but the two with their own target share this path, so one check after the loop
    // covers them.
    EXPECT_FALSE(std::filesystem::exists(out));
}

TEST(CliInfo, BadFilesAreReportedNotCrashed) {
    TempDir t;
    // Opening the stream already creates the file, which stays at zero bytes.
    std::ofstream(t / "empty.lcd").flush();
    // The temporary stream is destroyed at the end of the statement, so the text is on disk before
    // the tool starts.
    std::ofstream(t / "text.lcd") << "no markup here";
    std::ofstream(t / "bad.lcd") << "<FONT><FONTSIZE WIDTH=\"1\" HEIGHT=\"1\"/><RANGE FROM=\"0\" TO=\"1\"/>"
                                    "<CHARS><CHAR CODE=\"0\" PIXELS=\"zz\"/></CHARS></FONT>";
    struct Case {
        std::string file;
        std::string message;
    };
    // /dev/zero never ends, so it has to be refused as a device before its content is read. In
    // bad.lcd the "1 of 2" follows the range 0 to 1, which has two codes, although the file holds
    // a single CHAR element.
    const std::vector<Case> cases = {
        {t / "none.lcd", "File " + (t / "none.lcd") + " does not exists."},
        {t / "empty.lcd", "Cannot read font project " + (t / "empty.lcd") + ": the file is empty"},
        {t / "text.lcd", "Cannot read font project " + (t / "text.lcd") + ": no root element"},
        {"/dev/zero", "Cannot read font project /dev/zero: cannot read it: it is a device, not a file"},
        {t / "bad.lcd", "Cannot read font project " + (t / "bad.lcd") +
                            ": CHAR element 1 of 2 (CODE 0): PIXELS value 1 'zz' is not an integer"},
    };
    for (const auto& c : cases) {
        auto r = RunCli({"info", c.file});
        EXPECT_EQ(r.exitCode, 1) << c.file;
        EXPECT_TRUE(StartsWith(r.err, "dotwright-cli: " + c.message)) << r.err;
        EXPECT_EQ(r.out, "");
    }
    // These files are not created here; exit code 2 instead of 1 shows that the number of
    // arguments is judged, not the files.
    EXPECT_EQ(RunCli({"info"}).exitCode, 2);
    EXPECT_EQ(RunCli({"info", "a.lcd", "b.lcd"}).exitCode, 2);
}

TEST(CliInfo, GlyphMetricsAreCounted) {
    TempDir t;
    // Codes 0, 2 and 3 carry ADVANCE, which makes 3 own advances: an advance of 0 counts, and so
    // does one on an absent character. Codes 1 and 2 are marked ABSENT, which makes 2.
    std::ofstream(t / "m.lcd") << "<FONT><FONTNAME>M</FONTNAME><FONTSIZE WIDTH=\"2\" HEIGHT=\"1\" PROPORTIONAL=\"1\" "
                                  "FONTKIND=\"0\" ORIGIN=\"1\"/><RANGE FROM=\"0\" TO=\"3\"/><CHARS>"
                                  "<CHAR CODE=\"0\" PIXELS=\"0,0\" ADVANCE=\"2\"/>"
                                  "<CHAR CODE=\"1\" PIXELS=\"16777215,16777215\" ABSENT=\"1\"/>"
                                  "<CHAR CODE=\"2\" PIXELS=\"16777215,16777215\" ADVANCE=\"3\" ABSENT=\"1\"/>"
                                  "<CHAR CODE=\"3\" PIXELS=\"0,16777215\" ADVANCE=\"0\"/></CHARS></FONT>";
    const auto r = RunCli({"info", t / "m.lcd"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // ORIGIN is in the file and is printed as it stands; the baseline is not, so the last row of a
    // font one pixel high, row 0, is assumed.
    EXPECT_EQ(r.out, "name: M\nsize: 2 x 1\nrange: 0 - 3\nchars: 4\nkind: glcd\nproportional: yes\n"
                     "baseline: none (0 assumed)\norigin: 1\nown advances: 3\nabsent: 2\n");
}
