// Files whose bulk is in one place the readers keep: a huge font name, a flood of brackets before
// a font that verify reads. Each costs about the file's size in memory, not many times it.

#include "cli_peak.h"
#include "../cli/cli_runner.h"

#include "model/project_file.h"

#include <gtest/gtest.h>

using namespace dwtest;
namespace fs = std::filesystem;

namespace {

constexpr long long kMB = 1 << 20;

// What the program holds for a small job in this build (a sanitized one starts larger).
long long BasePeak(const TempDir& t) {
    const std::string small = t / "small.lcd";
    EXPECT_EQ(RunCli({"new", "-o", small}).exitCode, 0);
    return CliPeak({"info", small}).second;
}

std::string WithFontName(const std::string& project, const std::string& name) {
    const std::string from = "<FONTNAME>Untitled</FONTNAME>";
    std::string text = project;
    text.replace(text.find(from), from.size(), "<FONTNAME>" + name + "</FONTNAME>");
    return text;
}

} // namespace

TEST(HostileSizes, AHugeFontNameIsRefusedAtTheCostOfTheFile) {
    TempDir t;
    const long long base = BasePeak(t);
    const std::string small = t / "s.lcd", huge = t / "huge.lcd";
    ASSERT_EQ(RunCli({"new", "-o", small, "--from", "65", "--to", "70"}).exitCode, 0);
    const std::string project = ReadAll(small);
    std::ofstream(huge, std::ios::binary) << WithFontName(project, std::string(64 * kMB, 'N'));
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"info", huge}, {"transform", huge, "invert", "-o", t / "t.lcd"}, {"export", huge, "--target", "bdf", "-o", t / "b.bdf"}}) {
        SCOPED_TRACE(args[0]);
        const auto [exitCode, peak] = CliPeak(args);
        EXPECT_EQ(exitCode, 1);
        EXPECT_LT(peak, base + 64 * kMB + 16 * kMB) << peak / kMB << " MB, " << base / kMB << " MB for a small job";
    }
    const CliResult info = RunCli({"info", huge});
    EXPECT_NE(info.err.find("a font name has at most 4096"), std::string::npos) << info.err.substr(0, 300);
    EXPECT_FALSE(fs::exists(t / "t.lcd"));
    EXPECT_FALSE(fs::exists(t / "b.bdf"));

    // The longest name reads and saves; one longer cannot be saved, so no file is made that
    // could not be opened again.
    const std::string longest = t / "longest.lcd";
    std::ofstream(longest, std::ios::binary) << WithFontName(project, std::string(dw::kMaxFontNameLength, 'n'));
    EXPECT_EQ(RunCli({"transform", longest, "invert"}).exitCode, 0);
    const CliResult made = RunCli({"new", "-o", t / "over.lcd", "--name", std::string(dw::kMaxFontNameLength + 1, 'o')});
    EXPECT_EQ(made.exitCode, 1);
    EXPECT_NE(made.err.find("a font name has at most 4096"), std::string::npos) << made.err.substr(0, 300);
    EXPECT_FALSE(fs::exists(t / "over.lcd"));
}

TEST(HostileSizes, VerifyOfABracketFloodCostsTheFile) {
    TempDir t;
    const long long base = BasePeak(t);
    const std::string project = t / "s.lcd", font = t / "f.h", flood = t / "flood.h";
    ASSERT_EQ(RunCli({"new", "-o", project, "--from", "65", "--to", "70"}).exitCode, 0);
    ASSERT_EQ(RunCli({"export", project, "--target", "gfx", "-o", font}).exitCode, 0);
    std::ofstream(flood, std::ios::binary) << std::string(20 * kMB, '{') << "\n" << ReadAll(font);
    const auto [exitCode, peak] = CliPeak({"verify", flood, "--target", "gfx", "--against", project});
    EXPECT_EQ(exitCode, 0);
    EXPECT_LT(peak, base + 20 * kMB + 16 * kMB) << peak / kMB << " MB, " << base / kMB << " MB for a small job";
}
