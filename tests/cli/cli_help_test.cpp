#include "cli_runner.h"

#include <gtest/gtest.h>

using dwtest::RunCli;

TEST(Cli, HelpAndUnknownCommand) {
    auto help = RunCli({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("Usage: dotwright-cli"), std::string::npos);

    auto bad = RunCli({"frobnicate"});
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_EQ(bad.err.rfind("dotwright-cli: ", 0), 0u);
}

TEST(Cli, VersionAndEndOfOptions) {
    auto version = RunCli({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, "dotwright-cli 1.2.0.0\n");

    // After "--" a name that looks like an option is a file name.
    dwtest::TempDir t;
    const std::string odd = t / "-odd.lcd";
    ASSERT_EQ(RunCli({"new", "-o", odd}).exitCode, 0);
    auto info = RunCli({"info", "--", odd});
    EXPECT_EQ(info.exitCode, 0) << info.err;
    EXPECT_NE(info.out.find("size: 8 x 8"), std::string::npos) << info.out;
}

TEST(Cli, HelpListsEveryTargetOfTheRegistry) {
    const auto help = RunCli({"--help"});
    for (const char* target : {"glcd", "quilvex", "hd44780", "tft", "swordfish", "proton"})
        EXPECT_NE(help.out.find(target), std::string::npos) << target;
}

// A firmware build image has FreeType and fontconfig but no display stack.
TEST(Cli, LinksNoQtGuiModule) {
    dwtest::TempDir t;
    const std::string listing = t / "needed";
    ASSERT_EQ(std::system(("readelf -d " + dwtest::ShellQuote(DOTWRIGHT_CLI) + " > " + dwtest::ShellQuote(listing)).c_str()), 0);
    const std::string needed = dwtest::ReadAll(listing);
    EXPECT_NE(needed.find("libQt6Core"), std::string::npos);
    for (const char* gui : {"libQt6Gui", "libQt6Widgets", "libGL", "libX11", "libxcb"})
        EXPECT_EQ(needed.find(gui), std::string::npos) << gui;
}
