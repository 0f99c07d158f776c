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
