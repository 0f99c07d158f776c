// BDF and PSF out, font files in, checked by Debian's own font tools as independent readers and
// writers: bdftopcf, fonttosfnt and fontconfig (FreeType) read our BDF, pcf2bdf turns X11's own
// fonts into BDF of another origin, psfgettable reads our PSF.
#include "../export/test_fonts.h"
#include "cli_runner.h"
#include "editor/baseline_rules.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <unistd.h>

using dwtest::ReadAll;
using dwtest::RunCli;
using dwtest::ShellQuote;
using dwtest::TempDir;

namespace {

// The gzipped PCF fonts here come from the machine, not the repository.
// X11FontsReadTheSameAsPcfAndAsBdfOfAnotherOrigin names the install script when one is absent; the
// other tests that use this folder just fail at the tool they run.
const char* const kMisc = "/usr/share/fonts/X11/misc";

// Returns the exit code, or -1 when the command did not exit by itself, such as by a signal. The
// redirection is glued to the end of the text, so in a pipeline it would apply to the last command
// and override a redirection already there.
int Shell(const std::string& cmd) {
    const int status = std::system((cmd + " >/dev/null 2>&1").c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Each call overwrites the same shell.out in the test's folder. Errors are mixed into the text so
// that they show in the failure message, and since a failing command is an EXPECT, the caller
// still gets what was printed.
std::string ShellOut(const std::string& cmd, const TempDir& t) {
    const std::string out = t / "shell.out";
    EXPECT_EQ(std::system((cmd + " >" + ShellQuote(out) + " 2>&1").c_str()), 0) << cmd;
    return ReadAll(out);
}

// 6 x 9, baseline 6, an 'A' and a descending 'g', codes 32..126.
std::string SaveSample(const TempDir& t, bool proportional = false) {
    // The range gives 95 characters, of which all but the two drawn below stay blank; the tests
    // count on that number.
    auto font = dwtest::BlankFont("Sample-Font", 6, 9, 32, 126);
    font->Proportional = proportional;
    // A true result here would be an error, as SaveToFile below returns nullopt on success.
    // Baseline 6 is the row index of the lowest row of 'A' (rows 0 to 6), which leaves rows 7 and
    // 8 for the tail of 'g'.
    EXPECT_FALSE(dw::SetBaseline(*font, 6));
    dwtest::Draw(*font, 65, {"..#...", ".#.#..", "#...#.", "#####.", "#...#.", "#...#.", "#...#.", "......", "......"});
    dwtest::Draw(*font, 103, {"......", "......", "......", ".####.", "#...#.", "#...#.", ".####.", "....#.", ".###.."});
    // The fixed-width and the proportional sample get different names, and
    // AProjectFileImportsAsACutCopy opens sample.lcd by name after calling this.
    const std::string path = t / (proportional ? "prop.lcd" : "sample.lcd");
    EXPECT_EQ(font->SaveToFile(path), std::nullopt);
    return path;
}

} // namespace

// Both rounds write s.bdf, s.pcf and the files made from them under the same names, so the second
// overwrites the first. The steps that make a file are ASSERTs, which keeps a later step from
// reading what the previous round left.
TEST(CliFontFiles, DebianToolsReadOurBdfAndItComesBackThroughPcf) {
    TempDir t;
    for (bool proportional : {false, true}) {
        const std::string lcd = SaveSample(t, proportional), bdf = t / "s.bdf", pcf = t / "s.pcf";
        ASSERT_EQ(RunCli({"export", lcd, "--target", "bdf", "-o", bdf}).exitCode, 0);
        ASSERT_EQ(Shell("bdftopcf -o " + ShellQuote(pcf) + " " + ShellQuote(bdf)), 0);
        EXPECT_EQ(Shell("fonttosfnt -o " + ShellQuote(t / "s.otb") + " " + ShellQuote(bdf)), 0);
        // fontconfig takes the charset from FreeType's Unicode map: 0x20..0x7E.
        const std::string query = ShellOut("fc-query " + ShellQuote(bdf), t);
        // Each word covers 32 codes, lowest bit first: the first is empty (0x00..0x1F), the next
        // two are full (0x20..0x5F), and 7fffffff lacks its top bit, which is 0x7F.
        EXPECT_NE(query.find("0000: 00000000 ffffffff ffffffff 7fffffff"), std::string::npos) << query;
        // The pixel size equals the cell height of 9 rows.
        EXPECT_NE(query.find("pixelsize: 9"), std::string::npos);

        // Back through FreeType's PCF reader: the same BDF again, baseline included.
        const std::string back = t / "back.lcd", again = t / "again.bdf";
        // The PCF passes through bdftopcf, so what comes back shows that another program
        // understood our BDF, not merely that our reader agrees with our writer.
        const auto imported = RunCli({"import", "-o", back, "--file", pcf});
        ASSERT_EQ(imported.exitCode, 0) << imported.err;
        ASSERT_EQ(RunCli({"export", back, "--target", "bdf", "-o", again}).exitCode, 0);
        // A proportional font comes back with a cell as wide as its widest advance, so only its
        // space (half the cell plus one) differs.
        if (!proportional) EXPECT_EQ(ReadAll(again), ReadAll(bdf));
        else EXPECT_NE(RunCli({"info", back}).out.find("proportional: yes\n"), std::string::npos);
        EXPECT_NE(RunCli({"info", back}).out.find("baseline: 6\n"), std::string::npos);
    }
}

// One X11 font takes two roads into a project, directly as PCF and through pcf2bdf as BDF, and
// both projects are exported to BDF so that the glyphs can be compared as text.
TEST(CliFontFiles, X11FontsReadTheSameAsPcfAndAsBdfOfAnotherOrigin) {
    TempDir t;
    for (const char* name : {"6x13", "9x15B", "clR6x12"}) {
        const std::string pcf = std::string(kMisc) + "/" + name + ".pcf.gz";
        if (!std::filesystem::exists(pcf)) {
            // A missing font counts as a failure rather than a skip, but the loop goes on so that
            // the other fonts are still compared.
            ADD_FAILURE() << pcf << " is missing: tools/install-deps.sh installs xfonts-base";
            continue;
        }
        const std::string bdf = t / "x.bdf";
        ASSERT_EQ(Shell("pcf2bdf -o " + ShellQuote(bdf) + " " + ShellQuote(pcf)), 0);
        // Both imports are cut to the same 95 codes, so the comparison does not depend on what
        // either format holds outside ASCII.
        const auto viaBdf = RunCli({"import", "-o", t / "b.lcd", "--file", bdf, "--from", "32", "--to", "126"});
        const auto viaPcf = RunCli({"import", "-o", t / "p.lcd", "--file", pcf, "--from", "32", "--to", "126"});
        ASSERT_EQ(viaBdf.exitCode, 0) << viaBdf.err;
        ASSERT_EQ(viaPcf.exitCode, 0) << viaPcf.err;
        ASSERT_EQ(RunCli({"export", t / "b.lcd", "--target", "bdf", "-o", t / "b.bdf"}).exitCode, 0);
        ASSERT_EQ(RunCli({"export", t / "p.lcd", "--target", "bdf", "-o", t / "p.bdf"}).exitCode, 0);
        // The same glyphs; the properties are those the BDF gave, which FreeType's PCF path does
        // not keep.
        const std::string b = ReadAll(t / "b.bdf"), p = ReadAll(t / "p.bdf");
        // Should ENDPROPERTIES be absent, find gives npos and substr throws, so two exports
        // without that line cannot pass as equal.
        EXPECT_EQ(b.substr(b.find("ENDPROPERTIES")), p.substr(p.find("ENDPROPERTIES"))) << name;
        EXPECT_NE(RunCli({"info", t / "b.lcd"}).out.find("chars: 95\n"), std::string::npos);
    }
}

// A scalable face needs a size, while a bitmap font has fixed strikes and refuses a size it does
// not hold; both are tried here, with the bitmap font as PCF and as BDF.
TEST(CliFontFiles, ScalableFileTakesPointsOrPixels) {
    TempDir t;
    const std::string ttf = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    ASSERT_EQ(RunCli({"import", "-o", t / "f.lcd", "--file", ttf, "--size", "12"}).exitCode, 0);
    ASSERT_EQ(RunCli({"import", "-o", t / "p.lcd", "--file", ttf, "--pixels", "16"}).exitCode, 0);
    EXPECT_EQ(ReadAll(t / "f.lcd"), ReadAll(t / "p.lcd")); // 12 pt at 96 dpi is 16 pixels
    const std::string info = RunCli({"info", t / "f.lcd"}).out;
    // The line must not say "none": the import sets a baseline without being given --baseline.
    EXPECT_EQ(info.find("baseline: none"), std::string::npos) << info; // the face's ascent

    // 14 is one pixel off the single strike of 13, so a reader that took the nearest strike or
    // scaled it would be caught.
    const auto noStrike = RunCli({"import", "-o", t / "n.lcd", "--file", std::string(kMisc) + "/6x13.pcf.gz", "--pixels", "14"});
    EXPECT_EQ(noStrike.exitCode, 1);
    EXPECT_NE(noStrike.err.find("6x13.pcf.gz: no bitmap strike of 14 pixels (the font has 13)"), std::string::npos)
        << noStrike.err;
    ASSERT_EQ(Shell("pcf2bdf -o " + ShellQuote(t / "6x13.bdf") + " " + std::string(kMisc) + "/6x13.pcf.gz"), 0);
    const auto noBdfStrike = RunCli({"import", "-o", t / "n.lcd", "--file", t / "6x13.bdf", "--pixels", "14"});
    EXPECT_NE(noBdfStrike.err.find("6x13.bdf: no bitmap strike of 14 pixels (the font has 13)"), std::string::npos)
        << noBdfStrike.err;
    // The strike that does exist is accepted, so the refusal above is about the number and not
    // about --pixels on a bitmap font.
    EXPECT_EQ(RunCli({"import", "-o", t / "y.lcd", "--file", t / "6x13.bdf", "--pixels", "13"}).exitCode, 0);
    const auto noSize = RunCli({"import", "-o", t / "n.lcd", "--file", ttf});
    EXPECT_NE(noSize.err.find("is a scalable font: give its size in points or pixels"), std::string::npos);
    // The three refused imports share this output name, so one check covers them all.
    EXPECT_FALSE(std::filesystem::exists(t / "n.lcd"));
}

// Each case must fail with exit code 1, name the file it was given, state the reason, and leave no
// output behind.
TEST(CliFontFiles, BadFilesAreRefusedByNameAndNothingIsWritten) {
    TempDir t;
    auto write = [&](const std::string& name, const std::string& text) {
        // The stream is a temporary that closes at the end of this statement, so the bytes are on
        // disk before the path is returned and the CLI opens it.
        std::ofstream(t / name, std::ios::binary) << text;
        return t / name;
    };
    const std::string head = "STARTFONT 2.1\nSTARTPROPERTIES 2\nFONT_ASCENT 7\nFONT_DESCENT 1\nENDPROPERTIES\n"
                             "STARTCHAR A\nENCODING 65\nDWIDTH 8 0\n";
    // A 2 GB file made of a hole, with and without a BDF start.
    const std::string huge = write("huge.bdf", "STARTFONT 2.1\n"), holes = write("holes.pcf", "");
    for (const std::string& f : {huge, holes}) ASSERT_EQ(truncate(f.c_str(), 2LL << 30), 0);
    const std::string pcf = t / "cut.pcf";
    // The inner sh keeps the redirection to cut.pcf inside its own command. Without it, Shell's
    // ending would send head's output to /dev/null and leave cut.pcf empty.
    ASSERT_EQ(Shell("sh -c " + ShellQuote("gunzip -c " + std::string(kMisc) + "/6x13.pcf.gz | head -c 30000 > " + ShellQuote(pcf))), 0);
    // The pipeline reports head's status, so a failing gunzip would pass the line above; the exact
    // size shows that the font was there and really was cut.
    ASSERT_EQ(std::filesystem::file_size(pcf), 30000u);

    // Most messages are the part after the file name, and the loop looks for name and message
    // separately, so the text between them is left open.
    const struct {
        std::string file;
        std::string message;
    } cases[] = {
        {write("hex.bdf", head + "BBX 8 1 0 0\nBITMAP\nXY\nENDCHAR\nENDFONT\n"), ", line 11: 'XY' is not a row of hexadecimal digits"},
        {write("end.bdf", head + "BBX 8 1 0 0\nBITMAP\nFF\nSTARTCHAR B\n"), ", line 12: STARTCHAR before the ENDCHAR of glyph 'A' (line 6)"},
        {write("big.bdf", head + "BBX 20000 20000 0 0\n"), ", line 9: glyph 'A' is 20000 x 20000 pixels"},
        {huge, ", line 2: the line is longer than 65536 characters"},
        {holes, ": not a font file"},
        {pcf, ": a PCF font that is damaged or cut off"},
        {t.path.string(), " is a folder, not a font file"},
        {t / "absent.bdf", "Cannot open " + t / "absent.bdf" + ": No such file or directory"},
    };
    for (const auto& c : cases) {
        const std::string out = t / "never.lcd";
        const auto r = RunCli({"import", "-o", out, "--file", c.file});
        EXPECT_EQ(r.exitCode, 1) << c.file;
        EXPECT_NE(r.err.find(c.file), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_FALSE(std::filesystem::exists(out)) << c.file;
    }
}

// The layout is checked byte by byte first, then by psfgettable, then by importing the file again,
// and last at the glyph count limits.
TEST(CliFontFiles, PsfHas256Or512GlyphsAndATableDebianReads) {
    TempDir t;
    const std::string lcd = SaveSample(t), psf = t / "s.psf";
    const auto r = RunCli({"export", lcd, "--target", "psf", "-o", psf});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // Padding is reported on standard error although the export succeeds: 256 - 95 = 161.
    EXPECT_NE(r.err.find("95 characters padded with 161 blank glyphs to 256"), std::string::npos) << r.err;
    const std::string bytes = ReadAll(psf);
    // This must stop the test when the file is short, since substr throws once its start lies past
    // the end.
    ASSERT_GE(bytes.size(), 32u);
    EXPECT_EQ(bytes.substr(0, 4), "\x72\xB5\x4A\x86");
    // What the console's loader checks: version 0, header size 32, the table flag, then 256
    // glyphs of 9 rows of one byte each.
    EXPECT_EQ(bytes.substr(4, 12), std::string("\x00\x00\x00\x00\x20\x00\x00\x00\x01\x00\x00\x00", 12));
    // 32 + 2304 + 190 + 161 = 2687 bytes: a padding glyph still takes one 0xFF in the table, with
    // no code before it.
    EXPECT_EQ(bytes.size(), 32u + 256 * 9 + 95 * 2 + 161); // ASCII codes take one byte, then 0xFF each
    // Glyph count 256, bytes per glyph 9, height 9, width 6, low byte first. A row of 6 pixels
    // fills one byte from the top bit down, so "#...#." becomes 0x88. The explicit length keeps
    // the zero bytes, at which a plain literal would end.
    EXPECT_EQ(bytes.substr(16, 16), std::string("\x00\x01\x00\x00\x09\x00\x00\x00\x09\x00\x00\x00\x06\x00\x00\x00", 16));
    // Each code at its own position: the console clears with position 32, the space.
    EXPECT_EQ(bytes.substr(32 + 65 * 9, 7), std::string("\x20\x50\x88\xF8\x88\x88\x88", 7)); // 'A'
    EXPECT_EQ(bytes.substr(32 + 32 * 9, 9), std::string(9, '\0'));
    const std::string table = ShellOut("psfgettable " + ShellQuote(psf), t);
    // The first and last codes of the sample have their entries; 0x000 and 0x07f below are padding
    // on either side of them.
    EXPECT_NE(table.find("0x020\tU+0020\n"), std::string::npos) << table;
    EXPECT_NE(table.find("0x07e\tU+007e\n"), std::string::npos) << table;
    EXPECT_NE(table.find("0x000\t\n"), std::string::npos) << table; // padding glyphs map to nothing
    EXPECT_NE(table.find("0x07f\t\n"), std::string::npos) << table;

    // Read back as a font file: the same characters.
    ASSERT_EQ(RunCli({"import", "-o", t / "back.lcd", "--file", psf}).exitCode, 0);
    // The range is 32 - 126 again and not 0 - 255, so glyphs that map to no code are not taken for
    // characters.
    EXPECT_NE(RunCli({"info", t / "back.lcd"}).out.find("size: 6 x 9\nrange: 32 - 126\n"), std::string::npos);

    // 300 characters make 512 glyphs; 513 are refused.
    auto big = dwtest::BlankFont("Big", 8, 8, 0, 512);
    ASSERT_EQ(big->SaveToFile(t / "big.lcd"), std::nullopt);
    // Codes 0 to 299 are 300 characters, too many for 256 glyphs, so the next size is used. This
    // overwrites s.psf, which the two checks below read.
    ASSERT_EQ(RunCli({"export", t / "big.lcd", "--target", "psf", "--to", "299", "-o", psf}).exitCode, 0);
    // 512 is 0x200, low byte first.
    EXPECT_EQ(ReadAll(psf).substr(16, 4), std::string("\x00\x02\x00\x00", 4));
    // 0x12b is 299, the last code exported, and it lies beyond the first 256 positions.
    EXPECT_NE(ShellOut("psfgettable " + ShellQuote(psf), t).find("0x12b\tU+012b\n"), std::string::npos);
    // Without --to the whole font is taken, 0 to 512, which is one character over the limit.
    const auto tooMany = RunCli({"export", t / "big.lcd", "--target", "psf", "-o", t / "no.psf"});
    EXPECT_EQ(tooMany.exitCode, 1);
    EXPECT_NE(tooMany.err.find("A PSF console font holds at most 512 glyphs; codes 0 - 512 have 513 characters"),
              std::string::npos)
        << tooMany.err;
    EXPECT_FALSE(std::filesystem::exists(t / "no.psf"));
}

TEST(CliFontFiles, AProjectFileImportsAsACutCopy) {
    TempDir t;
    // SaveSample runs while the arguments are built, and its sample.lcd is used again below. Codes
    // 65 to 103 are 39 characters, and the baseline must survive the cut.
    const auto r = RunCli({"import", "-o", t / "cut.lcd", "--file", SaveSample(t), "--from", "65", "--to", "103"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::string info = RunCli({"info", t / "cut.lcd"}).out;
    EXPECT_NE(info.find("range: 65 - 103\nchars: 39\n"), std::string::npos) << info;
    EXPECT_NE(info.find("baseline: 6\n"), std::string::npos) << info;
    // With --from alone the end stays at the project's 126. A start outside the project is
    // refused, not clipped to 32.
    const auto outside = RunCli({"import", "-o", t / "no.lcd", "--file", t / "sample.lcd", "--from", "0"});
    EXPECT_EQ(outside.exitCode, 1);
    EXPECT_NE(outside.err.find("the range 0 - 126 does not lie inside the project's 32 - 126"), std::string::npos)
        << outside.err;
}

TEST(CliFontFiles, BaselineOptionOfNewAndImport) {
    TempDir t;
    ASSERT_EQ(RunCli({"new", "-o", t / "n.lcd", "--height", "9", "--baseline", "6"}).exitCode, 0);
    EXPECT_NE(RunCli({"info", t / "n.lcd"}).out.find("baseline: 6\n"), std::string::npos);
    // The height is left at its default of 8 rows, so 8 is the first row past the end.
    const auto bad = RunCli({"new", "-o", t / "m.lcd", "--baseline", "8"});
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_NE(bad.err.find("The baseline must be a row from 0 to 7 (the font is 8 rows high)"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(t / "m.lcd"));
    // Text that is no number is a usage error with exit code 2, unlike the well-formed but
    // impossible baseline above, which gives 1.
    EXPECT_EQ(RunCli({"new", "-o", t / "m.lcd", "--baseline", "x"}).exitCode, 2);

    const std::string bdf = t / "s.bdf";
    ASSERT_EQ(RunCli({"export", SaveSample(t), "--target", "bdf", "-o", bdf}).exitCode, 0);
    // The BDF carries baseline 6 from the sample, so reading 7 back shows that the option wins
    // over the file.
    ASSERT_EQ(RunCli({"import", "-o", t / "i.lcd", "--file", bdf, "--baseline", "7"}).exitCode, 0);
    EXPECT_NE(RunCli({"info", t / "i.lcd"}).out.find("baseline: 7\n"), std::string::npos);
}
