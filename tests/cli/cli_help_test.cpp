/*
 * Runs the built dotwright-cli as a separate process and holds its help text, version line, linked
 * libraries and man page against each other. The help text is the source for the man page check:
 * subcommands and export targets are parsed out of it, then looked up in the roff source. A
 * subcommand or target added to the help therefore fails here until the man page has it too.
 */
#include "cli_runner.h"

#include <gtest/gtest.h>

#include <sstream>

using dwtest::RunCli;

TEST(Cli, HelpAndUnknownCommand) {
    auto help = RunCli({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("Usage: dotwright-cli"), std::string::npos);

    auto bad = RunCli({"frobnicate"});
    EXPECT_EQ(bad.exitCode, 2);
    // rfind with start 0 can match only at the very beginning, so this is a prefix test.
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

// A firmware build image has FreeType and fontconfig but no Qt and no display stack.
TEST(Cli, LinksNoQt) {
    dwtest::TempDir t;
    const std::string listing = t / "needed";
    // readelf -d prints the libraries the binary itself names, not those they load in turn.
    ASSERT_EQ(std::system(("readelf -d " + dwtest::ShellQuote(DOTWRIGHT_CLI) + " > " + dwtest::ShellQuote(listing)).c_str()), 0);
    const std::string needed = dwtest::ReadAll(listing);
    EXPECT_NE(needed.find("libfreetype"), std::string::npos);
    for (const char* gui : {"libQt6", "libicu", "libGL", "libX11", "libxcb"})
        EXPECT_EQ(needed.find(gui), std::string::npos) << gui;
}

// The man page lists every subcommand the tool runs, every export target and every exit status.
TEST(Cli, ManPageListsEverySubcommandTargetAndExitStatus) {
    const std::string man = dwtest::ReadAll(std::string(DOTWRIGHT_TEST_DATA) + "/../../docs/dotwright-cli.1");
    ASSERT_FALSE(man.empty());
    const std::string help = RunCli({"--help"}).out;
    std::istringstream lines(help);
    std::string line;
    int commands = 0;
    while (std::getline(lines, line)) {
        if (line.rfind("  dotwright-cli ", 0) != 0) continue;
        // The prefix is 16 characters long, so the command word starts at index 16 and ends at the
        // next blank.
        const std::string command = line.substr(16, line.find(' ', 16) - 16);
        ++commands;
        EXPECT_NE(man.find("\n.BI \"" + command + " "), std::string::npos) << command;
        // Each command answers --help with its synopsis.
        const auto own = RunCli({command, "--help"});
        EXPECT_EQ(own.exitCode, 0) << command;
        EXPECT_EQ(own.out.rfind("Usage: dotwright-cli " + command, 0), 0u) << own.out;
    }
    // Without a lower bound, a changed help layout would match no line and the loop would pass
    // unchecked.
    EXPECT_GE(commands, 6);
    // The 9 skips "--target " itself; the ids run to the next blank, separated by '|'.
    const std::size_t targets = help.find("--target ") + 9;
    std::istringstream ids(help.substr(targets, help.find(' ', targets) - targets));
    std::string id;
    int count = 0;
    while (std::getline(ids, id, '|')) {
        ++count;
        EXPECT_NE(man.find("\n.B " + id + "\n"), std::string::npos) << id;
    }
    EXPECT_GE(count, 8);
    // Searching from this heading keeps a matching entry earlier in the page from counting.
    const std::size_t status = man.find(".SH EXIT STATUS");
    ASSERT_NE(status, std::string::npos);
    for (const char* code : {"\n.B 0\n", "\n.B 1\n", "\n.B 2\n"}) EXPECT_NE(man.find(code, status), std::string::npos) << code;
}
