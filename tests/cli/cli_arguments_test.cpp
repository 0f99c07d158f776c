// How the command line is read: the usual option forms, file names as byte strings, and text from
// files shown on the terminal without its control characters.

#include "cli_runner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using dwtest::ReadAll;
using dwtest::RunCliArgs;
using dwtest::TempDir;

namespace {

bool StartsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

int CountLinesStartingWith(const std::string& text, const std::string& prefix) {
    int count = 0;
    for (std::size_t at = 0; at < text.size(); at = text.find('\n', at) + 1) {
        if (text.compare(at, prefix.size(), prefix) == 0) ++count;
        if (text.find('\n', at) == std::string::npos) break;
    }
    return count;
}

} // namespace

TEST(CliArguments, OptionFormsAndPlaces) {
    TempDir t;
    const std::string out = t / "a.lcd";
    // Each line writes a.lcd named "N" (or "-N": a value may begin with a dash).
    const std::vector<std::vector<std::string>> forms = {
        {"new", "-o", out, "--name", "N"},
        {"new", "-o" + out, "--name=N"},
        {"new", "-o=" + out, "--name", "N"},
        {"new", "--output=" + out, "--name", "N"},
        {"new", "--name", "N", "--output", out},
        {"new", "--name", "X", "-o", out, "--name", "N"}, // the later value wins
        {"new", "--name", "-N", "-o", out},
    };
    for (const auto& args : forms) {
        std::filesystem::remove(out);
        const auto r = RunCliArgs(args);
        ASSERT_EQ(r.exitCode, 0) << args.back() << r.err;
        const auto info = RunCliArgs({"info", out});
        EXPECT_TRUE(info.out.find("name: N\n") != std::string::npos || info.out.find("name: -N\n") != std::string::npos)
            << info.out;
    }
    // Options may follow the positional arguments; after "--" nothing is an option.
    auto r = RunCliArgs({"transform", out, "invert", "-o", t / "b.lcd"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(std::filesystem::exists(t / "b.lcd"));
    r = RunCliArgs({"transform", out, "--", "-o"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(StartsWith(r.err, "dotwright-cli: unknown operation '-o'")) << r.err;

    struct Bad {
        std::vector<std::string> args;
        std::string message;
    };
    const std::vector<Bad> bad = {
        {{"new", "-o"}, "Missing value after '-o'."},
        {{"new", "-o", out, "--name"}, "Missing value after '--name'."},
        {{"new", "-o", out, "--hd44780=yes"}, "Unexpected value after '--hd44780'."},
        {{"new", "-o", out, "--bogus", "--worse"}, "Unknown options: bogus, worse."},
        {{"new", "-o", out, "-name"}, "Unknown options: n, a, m, e."},
        {{"export", out, "--target", "gfx", "--from", "1x"}, "--from needs a character code, not '1x'"},
        {{"export", out, "--target", "gfx", "--to", "99999999999"}, "--to needs a character code, not '99999999999'"},
    };
    for (const auto& c : bad) {
        r = RunCliArgs(c.args);
        EXPECT_EQ(r.exitCode, 2) << c.message;
        EXPECT_EQ(r.err, "dotwright-cli: " + c.message + "\nTry 'dotwright-cli --help'.\n");
    }
    // Blanks around a number are allowed, as are a sign and leading zeros.
    r = RunCliArgs({"new", "-o", out, "--width", " +007 ", "--from", "0065", "--to", "66"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(RunCliArgs({"info", out}).out.find("size: 7 x 8\nrange: 65 - 66\n"), std::string::npos);
}

TEST(CliArguments, ExportHelpExplainsTheTargetsOwnOptions) {
    const auto r = RunCliArgs({"export", "--help"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(StartsWith(r.out, "Usage: dotwright-cli export IN.lcd --target ")) << r.out;
    EXPECT_NE(r.out.find("\n  --init-routine "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("hd44780: add the CGRAM custom chars setup routine.\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\n  --chars TEXT "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Export only the characters of this UTF-8 text. (bdf, "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\n  --mode 0|1|2 "), std::string::npos) << r.out;
}

// Names are bytes on Linux: one that is not UTF-8 names the file it names, unchanged.
TEST(CliArguments, FileNamesThatAreNotUtf8) {
    TempDir t;
    const std::string made = t / "new\xfe.lcd";
    auto r = RunCliArgs({"new", "-o", made});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(std::filesystem::exists(made));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(t.path), std::filesystem::directory_iterator()), 1);

    const std::string existing = t / "bad\xff.lcd";
    std::filesystem::copy_file(made, existing);
    r = RunCliArgs({"info", existing});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("size: 8 x 8"), std::string::npos);
    r = RunCliArgs({"transform", existing, "invert"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, existing + ": 96 characters, 8 x 8\n");
    EXPECT_NE(ReadAll(existing), ReadAll(made));
    r = RunCliArgs({"export", existing, "--target", "bdf", "-o", t / "out\xfe.bdf"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(std::filesystem::exists(t / "out\xfe.bdf"));
    // A name of the font is text, and must be UTF-8.
    r = RunCliArgs({"new", "-o", t / "n.lcd", "--name", "\xff"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, "dotwright-cli: the font name must use ISO 8859-1 characters only\n");
}

// A name that holds terminal controls is shown, never obeyed, and never starts a line of its own.
TEST(CliArguments, ControlCharactersFromFilesAreShownEscaped) {
    TempDir t;
    const std::string project = t / "a.lcd";
    const std::string forged = "\x1b]0;owned\x07\x1b[2J\nsize: 1 x 1\x7f\xc2\x9b";
    auto r = RunCliArgs({"new", "-o", project, "--name", forged, "--from", "65", "--to", "66"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    r = RunCliArgs({"info", project});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(StartsWith(r.out, "name: \\x1b]0;owned\\x07\\x1b[2J\\x0asize: 1 x 1\\x7f\\x9b\nsize: 8 x 8\n"))
        << r.out;
    EXPECT_EQ(CountLinesStartingWith(r.out, "size: "), 1);

    // A BDF's family name, as verify prints it.
    ASSERT_EQ(RunCliArgs({"export", project, "--target", "bdf", "--name", "Plain", "-o", t / "a.bdf"}).exitCode, 0);
    std::string bdf = ReadAll(t / "a.bdf");
    const std::string family = "FAMILY_NAME \"Plain\"";
    ASSERT_NE(bdf.find(family), std::string::npos) << bdf;
    bdf.replace(bdf.find(family), family.size(), "FAMILY_NAME \"Pl\x1b[2Jain\"");
    std::ofstream(t / "b.bdf", std::ios::binary) << bdf;
    r = RunCliArgs({"verify", t / "b.bdf", "--target", "bdf"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("\nname: Pl\\x1b[2Jain\n"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find('\x1b'), std::string::npos);

    // A message naming a file keeps the name's controls from the terminal too, a lone C1 byte (CSI
    // to an 8-bit terminal) included; other bytes that are no UTF-8, and UTF-8, stay as they are.
    r = RunCliArgs({"info", t / "no\x1b[2Jne\x9b\xff\xe2\x9b\x84.lcd"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("no\\x1b[2Jne\\x9b\xff\xe2\x9b\x84.lcd"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find('\x1b'), std::string::npos);
}
