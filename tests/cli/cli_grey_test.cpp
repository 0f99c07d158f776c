// A grey project through the command line: a smooth font imported and written again, LVGL at
// another depth, and the 1-bit formats, each verified against the project as its depth shows it.

#include "cli_runner.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace dwtest;

namespace {

// Writes four bytes, highest first. The cast wraps modulo 2^32, so a negative value would come out
// as its two's complement.
void U32(std::string& s, long long v) {
    for (int shift = 24; shift >= 0; shift -= 8) s += char((std::uint32_t(v) >> shift) & 0xFF);
}

// 'a' 3 x 2 with levels as faint as 1 (gone at 4 bpp) and 'b' one pixel of 0xaa.
std::string SmoothFont() {
    std::string s;
    for (const int v : {2, 11, 14, 0, 2, 1}) U32(s, v);
    for (const int v : {97, 2, 3, 5, 1, 1, 0}) U32(s, v);
    for (const int v : {98, 1, 1, 2, 1, 0, 0}) U32(s, v);
    // Six bytes for 'a', row by row, then one for 'b'. The levels 0x80 and 0x7f lie on either side
    // of the 1-bit limit, 128 being lit and 127 not. The length is given because the data contains
    // a zero byte.
    s += std::string("\x10\xff\x80\x00\x7f\x01\xaa", 7);
    // Each name follows its two-byte length, so the count is 2 + 4 + 2 + 6 + 1 = 15. Test-R is
    // what verify later prints as VLW_PS_NAME.
    s += std::string("\x00\x04Test\x00\x06Test-R\x01", 15);
    return s;
}

} // namespace

TEST(CliGrey, SmoothFontLvglAndOneBitFormatsVerifyAgainstTheProject) {
    TempDir t;
    std::ofstream(t / "a.vlw", std::ios::binary) << SmoothFont();
    ASSERT_EQ(RunCli({"import", "-o", t / "a.lcd", "--file", t / "a.vlw"}).exitCode, 0);
    EXPECT_NE(ReadAll(t / "a.lcd").find("DEPTH=\"8\""), std::string::npos);
    ASSERT_EQ(RunCli({"export", t / "a.lcd", "--target", "vlw", "-o", t / "b.vlw"}).exitCode, 0);
    // The round trip must give the same bytes, names included, so the project has to keep
    // everything SmoothFont put in.
    EXPECT_EQ(ReadAll(t / "b.vlw"), SmoothFont());
    const CliResult vlw = RunCli({"verify", t / "b.vlw", "--target", "vlw", "--against", t / "a.lcd"});
    EXPECT_EQ(vlw.exitCode, 0) << vlw.out << vlw.err;
    EXPECT_NE(vlw.out.find("VLW_PS_NAME: Test-R\n"), std::string::npos) << vlw.out;

    // Going from 8 to 4 bits loses the faintest levels, yet verify must succeed, because it
    // compares with the project as seen at the file's depth.
    ASSERT_EQ(RunCli({"export", t / "a.lcd", "--target", "lvgl", "--bpp", "4", "--compress", "-o", t / "a.c"}).exitCode, 0);
    const CliResult lvgl = RunCli({"verify", t / "a.c", "--target", "lvgl", "--against", t / "a.lcd"});
    EXPECT_EQ(lvgl.exitCode, 0) << lvgl.out;
    EXPECT_NE(lvgl.out.find("bpp: 4\nbitmap_format: 1\n"), std::string::npos) << lvgl.out;

    // Losing the greys is a warning and not an error: the file is written and the exit code stays
    // 0.
    const CliResult gfx = RunCli({"export", t / "a.lcd", "--target", "gfx", "-o", t / "a.h"});
    EXPECT_EQ(gfx.exitCode, 0);
    EXPECT_NE(gfx.err.find("warning: 8-bpp font written as 1 bit: levels 128..255 lit"), std::string::npos) << gfx.err;
    EXPECT_EQ(RunCli({"verify", t / "a.h", "--target", "gfx", "--against", t / "a.lcd"}).exitCode, 0);

    // Export reports a depth of 3 with exit code 1, while import, in the next test, treats it as a
    // usage error with 2.
    const CliResult bad = RunCli({"export", t / "a.lcd", "--target", "lvgl", "--bpp", "3", "-o", t / "b.c"});
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_NE(bad.err.find("The LVGL bits per pixel must be 1, 2, 4 or 8"), std::string::npos);
}

// An installed family and a font file are two ways into import, and a bad --bpp must be answered
// alike by both.
TEST(CliGrey, InstalledFontTakesTheDepthAndRefusesAnOtherOneAsTheFileImportDoes) {
    TempDir t;
    const CliResult grey = RunCli({"import", "-o", t / "a.lcd", "--family", "DejaVu Sans", "--pixels", "16", "--bpp", "4"});
    ASSERT_EQ(grey.exitCode, 0) << grey.err;
    EXPECT_NE(ReadAll(t / "a.lcd").find("DEPTH=\"4\""), std::string::npos);

    const std::string sans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    const CliResult family = RunCli({"import", "-o", t / "b.lcd", "--family", "DejaVu Sans", "--size", "12", "--bpp", "3"});
    const CliResult file = RunCli({"import", "-o", t / "c.lcd", "--file", sans, "--size", "12", "--bpp", "3"});
    EXPECT_EQ(family.exitCode, 2);
    EXPECT_NE(family.err.find("--bpp must be 1, 2, 4 or 8"), std::string::npos) << family.err;
    // The whole error text is compared, so the message must not mention the family or the file.
    EXPECT_EQ(family.err, file.err);
    EXPECT_EQ(family.exitCode, file.exitCode);
}
