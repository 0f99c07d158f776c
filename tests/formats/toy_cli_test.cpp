// The command line built with the toy format lists it, exports it, verifies it and imports it,
// with nothing of it written outside its two files.

#include "cli_runner.h"

#include <gtest/gtest.h>

using dwtest::ReadAll;
using dwtest::RunCli;

TEST(ToyFormat, TheCommandLineListsExportsVerifiesAndImportsIt) {
    const std::string help = RunCli({"--help"}).out;
    EXPECT_NE(help.find("--target glcd|"), std::string::npos) << help;
    EXPECT_NE(help.find("|lvgl|vlw|toy ["), std::string::npos) << help;
    EXPECT_NE(help.find("verify FILE --target gfx|u8g2|lvgl|bdf|vlw|toy ["), std::string::npos) << help;
    EXPECT_NE(RunCli({"verify", "x"}).err.find("verify needs --target gfx, u8g2, lvgl, bdf, vlw or toy"), std::string::npos);

    dwtest::TempDir t;
    const std::string project = t / "p.lcd", toy = t / "p.toy", back = t / "back.lcd", again = t / "again.toy";
    ASSERT_EQ(RunCli({"new", "-o", project, "--name", "Toy", "--width", "3", "--height", "4", "--from", "65", "--to", "66"}).exitCode, 0);
    ASSERT_EQ(RunCli({"transform", project, "invert", "-o", project}).exitCode, 0);
    const auto exported = RunCli({"export", project, "--target", "toy", "-o", toy});
    ASSERT_EQ(exported.exitCode, 0) << exported.err;
    EXPECT_EQ(ReadAll(toy), "toy font Toy 3 4 65 66\n############\n############\n");
    const auto verified = RunCli({"verify", toy, "--target", "toy", "--against", project});
    EXPECT_EQ(verified.exitCode, 0) << verified.err << verified.out;
    EXPECT_NE(verified.out.find("format: toy"), std::string::npos) << verified.out;

    // The import registry reads it back, and a size asked for must be its own.
    const auto imported = RunCli({"import", "-o", back, "--file", toy});
    ASSERT_EQ(imported.exitCode, 0) << imported.err;
    ASSERT_EQ(RunCli({"export", back, "--target", "toy", "-o", again}).exitCode, 0);
    EXPECT_EQ(ReadAll(again), ReadAll(toy));
    const auto wrongSize = RunCli({"import", "-o", back, "--file", toy, "--pixels", "9"});
    EXPECT_EQ(wrongSize.exitCode, 1);
    EXPECT_NE(wrongSize.err.find(toy + ": no bitmap strike of 9 pixels (the font has 4)"), std::string::npos) << wrongSize.err;
}
