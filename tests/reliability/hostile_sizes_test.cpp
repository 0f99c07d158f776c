// Files whose bulk is in one place the readers keep: a huge font name, a flood of brackets before
// a font that verify reads. Each costs about the file's size in memory, not many times it.

#include "cli_peak.h"
#include "../cli/cli_runner.h"

#include "model/project_file.h"

#include <gtest/gtest.h>

#include <algorithm>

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

// head, count times c, tail: written in pieces, so that this process does not grow by the file
// (the child that runs the program starts as a copy of it, and its peak counts from there).
void WriteSpread(const std::string& path, const std::string& head, char c, long long count, const std::string& tail) {
    std::ofstream out(path, std::ios::binary);
    out << head;
    const std::string piece(1 << 16, c);
    for (long long left = count; left > 0; left -= (long long)piece.size())
        out.write(piece.data(), std::streamsize(std::min<long long>(left, (long long)piece.size())));
    out << tail;
}

// The project with a font name of count times 'N'.
void WriteWithLongName(const std::string& path, const std::string& project, long long count) {
    const std::string from = "<FONTNAME>Untitled</FONTNAME>";
    const std::size_t at = project.find(from);
    WriteSpread(path, project.substr(0, at) + "<FONTNAME>", 'N', count, "</FONTNAME>" + project.substr(at + from.size()));
}

} // namespace

TEST(HostileSizes, AHugeFontNameIsRefusedAtTheCostOfTheFile) {
    TempDir t;
    const long long base = BasePeak(t);
    const std::string small = t / "s.lcd", huge = t / "huge.lcd";
    ASSERT_EQ(RunCli({"new", "-o", small, "--from", "65", "--to", "70"}).exitCode, 0);
    const std::string project = ReadAll(small);
    WriteWithLongName(huge, project, 64 * kMB);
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
    WriteWithLongName(longest, project, dw::kMaxFontNameLength);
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
    WriteSpread(flood, "", '{', 20 * kMB, "\n" + ReadAll(font));
    const auto [exitCode, peak] = CliPeak({"verify", flood, "--target", "gfx", "--against", project});
    EXPECT_EQ(exitCode, 0);
    EXPECT_LT(peak, base + 20 * kMB + 16 * kMB) << peak / kMB << " MB, " << base / kMB << " MB for a small job";
}
