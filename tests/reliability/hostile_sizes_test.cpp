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

// head, count bytes of unit over and over, tail: written in pieces, so that this process does not
// grow by the file (the child that runs the program starts as a copy of it, and its peak counts
// from there).
void WriteSpread(const std::string& path, const std::string& head, const std::string& unit, long long count,
                 const std::string& tail) {
    std::ofstream out(path, std::ios::binary);
    out << head;
    std::string piece;
    while (piece.size() < (1 << 16)) piece += unit;
    piece.resize(piece.size() - piece.size() % unit.size());
    for (long long left = count; left > 0; left -= (long long)piece.size())
        out.write(piece.data(), std::streamsize(std::min<long long>(left, (long long)piece.size())));
    out << tail;
}

// The project with a font name of count times 'N'.
void WriteWithLongName(const std::string& path, const std::string& project, long long count) {
    const std::string from = "<FONTNAME>Untitled</FONTNAME>";
    const std::size_t at = project.find(from);
    WriteSpread(path, project.substr(0, at) + "<FONTNAME>", "N", count, "</FONTNAME>" + project.substr(at + from.size()));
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

// Under AddressSanitizer every allocation carries red zones and freed memory is held back, so a
// peak says nothing about the program's own use: there the floods are smaller and only their
// answers are checked.
#if defined(__SANITIZE_ADDRESS__)
constexpr long long kFlood = 2 * kMB;
constexpr bool kPeaksMean = false;
#else
constexpr long long kFlood = 20 * kMB;
constexpr bool kPeaksMean = true;
#endif

// Floods the C reader keeps (a list of numbers, a string) cost about what their text does, the
// ones it skips nothing, values of other kinds at most the reader's cap; each gets the answer it
// would get without the flood.
TEST(HostileSizes, VerifyOfAFloodCostsTheFile) {
    TempDir t;
    const long long base = BasePeak(t);
    const std::string project = t / "s.lcd", font = t / "f.h", flood = t / "flood.h";
    ASSERT_EQ(RunCli({"new", "-o", project, "--from", "65", "--to", "70"}).exitCode, 0);
    ASSERT_EQ(RunCli({"export", project, "--target", "gfx", "-o", font}).exitCode, 0);
    const std::string gfx = ReadAll(font);
    const std::size_t bitmapEnd = gfx.find('}', gfx.find("Bitmaps"));
    struct TCase {
        const char* what;
        std::string head, unit, tail, target;
        int exitCode;
        std::string message;
        // Beyond the bound: the data itself where it stands in the text unescaped (bitmap bytes, a
        // string's bytes), or the reader's cap on values other than numbers (8 bytes a byte of text).
        long long kept = 0;
        bool against = false; // compared with the project the font was made from
    };
    const TCase cases[] = {
        {"brackets before a font", "", "{", "\n" + gfx, "gfx", 0, "", 0, true},
        {"zeros at the end of a font's bitmap", gfx.substr(0, bitmapEnd) + ",", "0,", "0" + gfx.substr(bitmapEnd), "gfx", 0, "", kFlood / 2},
        {"negative numbers in a list", "const int8_t x[] = {", "-1,", "0};\n", "gfx", 1, "GFX: the file declares no GFXfont."},
        {"zeros before a font", "", "0,0,", "\n" + gfx, "gfx", 0, ""},
        {"zeros in a list that is never closed", "const uint8_t x[] = {", "0,", "", "gfx", 1, "GFX: the file declares no GFXfont."},
        {"zeros in a closed list", "const uint8_t x[] = {", "0,", "0};\n", "lvgl", 1, "LVGL: the file declares no lv_font_t."},
        {"hex bytes in a list", "const uint8_t x[] = {", "0x00, ", "0};\n", "u8g2", 1, "u8g2: the file declares no font string."},
        {"names in a list", "const GFXglyph x[] = {", "a,", "a};\n", "gfx", 1, "GFX: the file declares no GFXfont.", 8 * kFlood},
        {"names in a list before a font", "const GFXglyph x[] = {", "a,", "a};\n" + gfx, "gfx", 0, "", 8 * kFlood, true},
        {"lists of one number in a list", "const GFXglyph x[] = {", "{0},", "{0}};\n", "lvgl", 1, "LVGL: the file declares no lv_font_t.", 8 * kFlood},
        {"one long string", "const char x[] = \"", "a", "\";\n", "u8g2", 1, "u8g2: build mode 97 is not a u8g2 glyph font", kFlood},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        WriteSpread(flood, c.head, c.unit, kFlood, c.tail);
        std::vector<std::string> args = {"verify", flood, "--target", c.target};
        if (c.against) args.insert(args.end(), {"--against", project});
        const auto [exitCode, peak] = CliPeak(args);
        EXPECT_EQ(exitCode, c.exitCode);
        if (kPeaksMean) {
            EXPECT_LT(peak, base + kFlood + 16 * kMB + c.kept) << peak / kMB << " MB, " << base / kMB << " MB for a small job";
        }
        if (!c.message.empty()) {
            const CliResult run = RunCli({"verify", flood, "--target", c.target});
            EXPECT_NE(run.err.find(flood + ": " + c.message), std::string::npos) << run.err.substr(0, 300);
        }
    }
}
