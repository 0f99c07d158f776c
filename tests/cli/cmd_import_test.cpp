/*
 * Runs the program's import command on installed fonts and checks its exit code, its error text
 * and the project file it writes. Each test works in a TempDir of its own and reads the written
 * XML back as plain text, SizeIn taking the cell size from it and CountOf the number of
 * characters. Exit code 1 means the import was understood but could not be done, 2 that the
 * arguments were refused. The successful imports need the DejaVu Sans and DejaVu Serif faces on
 * the machine.
 */
#include "cli_runner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

using dwtest::ReadAll;
using dwtest::RunCli;
using dwtest::TempDir;

namespace {

// The -1 defaults mean that no size was found, so a check for a width above 0 fails on them.
struct Cell {
    int width = -1, height = -1;
};

Cell SizeIn(const std::string& file) {
    std::smatch m;
    // The matches in m point into this string, so it has to be a named variable that outlives
    // them.
    const std::string text = ReadAll(file);
    if (!std::regex_search(text, m, std::regex("WIDTH=\"(-?\\d+)\" HEIGHT=\"(-?\\d+)\""))) return {};
    return {std::stoi(m[1]), std::stoi(m[2])};
}

int CountOf(const std::string& text, const std::string& what) {
    int n = 0;
    // The search goes on one character after the last hit, so overlapping hits count too: "aa" is
    // found twice in "aaa".
    for (auto p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
    return n;
}

} // namespace

TEST(CliImport, WritesAGraphicProjectTrimmedOnAllSides) {
    TempDir t;
    const std::string out = t / "dv.lcd", full = t / "full.lcd";
    auto r = RunCli({"import", "-o", out, "--family", "DejaVu Sans", "--size", "12", "--from", "65", "--to", "90"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(r.err.empty()) << r.err;
    const std::string text = ReadAll(out);
    // Searching backwards from position 0 can match at the very start alone, which makes this a
    // test of the prefix.
    EXPECT_EQ(text.rfind("<?xml", 0), 0u);
    EXPECT_NE(text.find("<FONTNAME>DejaVu Sans</FONTNAME>"), std::string::npos);
    EXPECT_NE(text.find("PROPORTIONAL=\"0\" FONTKIND=\"0\""), std::string::npos);
    EXPECT_NE(text.find("<RANGE FROM=\"65\" TO=\"90\"/>"), std::string::npos);
    // Both ends of the range count: 90 - 65 + 1 = 26. The space after CHAR keeps longer tag names
    // out of the count.
    EXPECT_EQ(CountOf(text, "<CHAR "), 26);

    // Untrimmed, the cell is the widest advance by the line height (19 rows at 16 pixels).
    r = RunCli({"import", "-o", full, "--family", "DejaVu Sans", "--size", "12", "--from", "65", "--to", "90", "--no-trim"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const Cell trimmed = SizeIn(out), whole = SizeIn(full);
    EXPECT_EQ(whole.height, 19);
    EXPECT_LE(trimmed.width, whole.width); // 'W' fills its advance
    EXPECT_LT(trimmed.height, whole.height);
    EXPECT_GT(trimmed.width, 0);
}

TEST(CliImport, EachTrimCanBeSwitchedOff) {
    TempDir t;
    // The option becomes part of the file name, so the runs do not overwrite each other. An empty
    // option means that all trims stay on; it needs a call of its own, or the list would hold an
    // empty argument.
    auto size = [&](const std::string& option) {
        const std::string out = t / ("x" + option + ".lcd");
        auto r = option.empty()
                     ? RunCli({"import", "-o", out, "--family", "DejaVu Sans", "--size", "12", "--from", "43", "--to", "43"})
                     : RunCli({"import", "-o", out, "--family", "DejaVu Sans", "--size", "12", "--from", "43", "--to", "43", option});
        // ASSERT_EQ returns without a value and so cannot stand in a lambda that returns a Cell.
        EXPECT_EQ(r.exitCode, 0) << option << r.err;
        return SizeIn(out);
    };
    const Cell all = size("");
    // A plus sign leaves blank rows and columns on every side.
    const Cell top = size("--no-trim-top"), bottom = size("--no-trim-bottom");
    const Cell left = size("--no-trim-left"), right = size("--no-trim-right");
    // Switching off one side must bring back blank space along its own axis and leave the other
    // axis trimmed.
    EXPECT_GT(top.height, all.height);
    EXPECT_EQ(top.width, all.width);
    EXPECT_GT(bottom.height, all.height);
    EXPECT_EQ(bottom.width, all.width);
    EXPECT_GT(left.width, all.width);
    EXPECT_EQ(left.height, all.height);
    EXPECT_GT(right.width, all.width);
    EXPECT_EQ(right.height, all.height);
}

TEST(CliImport, NameDefaultsToTheFaceAndIsKeptAsTyped) {
    TempDir t;
    auto r = RunCli({"import", "-o", t / "a.lcd", "--family", "DejaVu Serif", "--size", "9", "--name", "  My LCD  ", "--bold", "--underline"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::string text = ReadAll(t / "a.lcd");
    EXPECT_NE(text.find("<FONTNAME>  My LCD  </FONTNAME>"), std::string::npos);
    EXPECT_NE(text.find("<RANGE FROM=\"32\" TO=\"127\"/>"), std::string::npos); // the dialog's range
    // Without --from and --to the range is 32 to 127, which is 127 - 32 + 1 = 96 characters.
    EXPECT_EQ(CountOf(text, "<CHAR "), 96);
}

TEST(CliImport, StylesChangeTheResult) {
    TempDir t;
    for (const char* style : {"--bold", "--italic", "--underline", "--strikeout"}) {
        auto plain = RunCli({"import", "-o", t / "p.lcd", "--family", "DejaVu Sans", "--size", "10", "--from", "72", "--to", "72", "--no-trim"});
        auto styled = RunCli({"import", "-o", t / "s.lcd", "--family", "DejaVu Sans", "--size", "10", "--from", "72", "--to", "72", "--no-trim", style});
        ASSERT_EQ(styled.exitCode, 0) << styled.err;
        EXPECT_NE(ReadAll(t / "p.lcd"), ReadAll(t / "s.lcd")) << style;
    }
}

TEST(CliImport, EndBelowStartGivesAProjectWithoutCharacters) {
    TempDir t;
    auto r = RunCli({"import", "-o", t / "e.lcd", "--family", "DejaVu Sans", "--size", "12", "--from", "100", "--to", "90"});
    // An empty range is no error: the limits are written as typed, with no characters between
    // them.
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::string text = ReadAll(t / "e.lcd");
    EXPECT_NE(text.find("<RANGE FROM=\"100\" TO=\"90\"/>"), std::string::npos);
    EXPECT_EQ(CountOf(text, "<CHAR "), 0);
}

TEST(CliImport, RefusesWhatItCannotDo) {
    TempDir t;
    const std::string out = t / "no.lcd";
    auto missing = RunCli({"import", "-o", out, "--family", "No Such Face", "--size", "12"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.err.find("\"No Such Face\" is not installed"), std::string::npos) << missing.err;
    // The substitute, whichever the installed fonts make it.
    EXPECT_NE(missing.err.find("(the system would use \""), std::string::npos) << missing.err;
    EXPECT_FALSE(std::filesystem::exists(out));

    auto noName = RunCli({"import", "-o", out, "--family", "DejaVu Sans", "--size", "12", "--name", ""});
    EXPECT_EQ(noName.exitCode, 1);
    EXPECT_NE(noName.err.find("You must give a NAME to the new font"), std::string::npos);

    // Each list has one thing wrong: a missing -o, --family or --size, a size of 0, a code above
    // 65535, a code that is no number, an unknown option, a stray argument. The first list spells
    // out its type because the loop cannot deduce it from bare braces.
    for (const auto& args : {std::vector<std::string>{"--family", "DejaVu Sans", "--size", "12"},
                             {"-o", out, "--size", "12"},
                             {"-o", out, "--family", "DejaVu Sans"},
                             {"-o", out, "--family", "DejaVu Sans", "--size", "0"},
                             {"-o", out, "--family", "DejaVu Sans", "--size", "12", "--to", "65536"},
                             {"-o", out, "--family", "DejaVu Sans", "--size", "12", "--from", "x"},
                             {"-o", out, "--family", "DejaVu Sans", "--size", "12", "--frobnicate"},
                             {"-o", out, "--family", "DejaVu Sans", "--size", "12", "extra"}}) {
        std::string cmd = dwtest::ShellQuote(DOTWRIGHT_CLI) + " import";
        for (const auto& a : args) cmd += " " + dwtest::ShellQuote(a);
        // std::system returns a wait status, not the exit code, hence WEXITSTATUS below.
        const int status = std::system((cmd + " >/dev/null 2>&1").c_str());
        EXPECT_EQ(WEXITSTATUS(status), 2) << cmd;
    }
    EXPECT_FALSE(std::filesystem::exists(out));
}

TEST(CliImport, AFailedWriteIsReported) {
    TempDir t;
    // The arguments are valid and the face exists, so the missing directory is what makes this
    // fail.
    auto r = RunCli({"import", "-o", t / "no/such/dir/x.lcd", "--family", "DejaVu Sans", "--size", "12"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_FALSE(r.err.empty());
}
