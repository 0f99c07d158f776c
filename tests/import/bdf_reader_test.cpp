// The BDF reader against the files real tools write (every tolerance in one file), the cases it
// must refuse with the line, and the round trip through our own BDF writer.
#include "../cli/cli_runner.h"
#include "../export/test_fonts.h"
#include "editor/baseline_rules.h"
#include "export/export_registry.h"
#include "model/bdf_reader.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>

using namespace dw;

namespace {

// Feeds BDF text from memory to ReadBdf and checks the font and warnings that come back, or the
// whole message of the TFontFileError thrown. Read passes "t.bdf" as the file name, which is why
// the refusal messages begin with it. Picture shows a glyph within its cell, while InkFromOrigin
// gives positions that do not depend on the cell's size. Other tests start from a font, export it
// with ExportFont and read the text back, or send an imported font through a project file. The
// expected numbers follow from the texts, so a line or byte added to a text shifts them.
TFontFileResult Read(const std::string& text, const TFontFileRange& range = {}) {
    std::istringstream in(text);
    return ReadBdf(in, "t.bdf", range);
}

// Draws the whole cell, blank rows and columns too, so a comparison also catches a glyph at the
// wrong place or a cell of the wrong size.
std::string Picture(const TCharClass& ch) {
    std::string s;
    for (int y = 0; y < ch.Height(); ++y) {
        for (int x = 0; x < ch.Width(); ++x) s += ch.GetCellValue(x, y) != clWhite ? '#' : '.';
        s += '\n';
    }
    return s;
}

// CR LF, blank lines, comments everywhere, a property count that lies and no ENDPROPERTIES,
// a CHARS count that lies, a private ENCODING -1 n, no SWIDTH, a glyph without DWIDTH (the
// font-wide one counts), hex rows too long and too short and in lower case, a box outside the
// font's box, a negative x offset and a glyph without rows.
const char* const kTolerant =
    "\r\nSTARTFONT 2.1\r\n"
    "COMMENT made by hand\r\n"
    "FONT -misc-Test-Medium-R-Normal--7-70-75-75-C-50-ISO10646-1\r\n"
    "SIZE 7 75 75\r\n"
    "FONTBOUNDINGBOX 4 4 0 0\r\n"
    "DWIDTH 5 0\r\n"
    "STARTPROPERTIES 2\r\n"
    "FAMILY_NAME \"Te\"\"st\"\r\n"
    "FONT_ASCENT 5\r\n"
    "COMMENT inside the properties\r\n"
    "FONT_DESCENT 2\r\n"
    "SPACING \"C\"\r\n"
    "CHARS 99\r\n"
    "\r\n"
    "STARTCHAR A\r\nENCODING 65\r\nSWIDTH 714 0\r\nDWIDTH 5 0\r\nBBX 5 5 0 0\r\nBITMAP\r\n"
    "20\r\n5000\r\nf8\r\n8\r\n88FF\r\nENDCHAR\r\n"
    "STARTCHAR j\r\nENCODING 106\r\nBBX 3 4 -1 -2\r\nBITMAP\r\n20\r\n20\r\n20\r\nC0\r\nENDCHAR\r\n"
    "STARTCHAR private\r\nENCODING -1 66\r\nDWIDTH 5 0\r\nBBX 1 1 4 6\r\nBITMAP\r\n80\r\nENDCHAR\r\n"
    "STARTCHAR space\r\nENCODING 32\r\nDWIDTH 5 0\r\nBBX 0 0 0 0\r\nBITMAP\r\nENDCHAR\r\n"
    "STARTCHAR nbsp\r\nENCODING 160\r\nDWIDTH 5 0\r\nBBX 0 3 0 0\r\nBITMAP\r\n\r\n\r\nENDCHAR\r\n"
    "ENDFONT\r\n";

// A text that must be refused, and the complete message expected for it.
struct TRefusedText {
    std::string text;
    std::string message;
};

// A text that is accepted is recorded as a failure without ending the loop, so the other cases
// still run. An exception of another type is not caught here and fails the test.
void ExpectRefusals(const std::vector<TRefusedText>& cases) {
    for (const auto& c : cases) {
        try {
            Read(c.text);
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const TFontFileError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

} // namespace

TEST(BdfReader, ToleratesWhatRealFilesDo) {
    const TFontFileResult r = Read(kTolerant);
    const TGLCDFont& f = *r.Font;
    // The name comes from FAMILY_NAME, where a doubled quote stands for one, and not from the FONT
    // line, which says "Test".
    EXPECT_EQ(f.FontName, "Te\"st");
    EXPECT_EQ(f.RangeFrom, 32);
    EXPECT_EQ(f.RangeTo, 160);
    // Every glyph whole: 'j' starts a column left of the pen, the private code's pixel lies two
    // rows above FONT_ASCENT, so the cell grows by a column and two rows.
    EXPECT_EQ(f.SizeText(), "6 x 9");
    // Baseline is the index of the last row above the baseline, counted from 0 at the top: the
    // private glyph needs 7 rows above it, so 7 - 1 = 6. FONT_DESCENT adds the 2 rows below, which
    // makes 9.
    EXPECT_EQ(f.Baseline, 6);
    // The x offset of -1 in 'j' puts the pen at column 1; with the advance of 5 the cell is 6
    // wide.
    EXPECT_EQ(f.Origin, 1);
    EXPECT_FALSE(f.Proportional);
    // The glyph has 5 rows standing on the baseline, so it fills rows 2 to 6. The short row "8" is
    // read as "80" and lights the first pixel; from "5000" and "88FF" just the first 5 bits count.
    EXPECT_EQ(Picture(*f.CharByCode(65)), "......\n......\n...#..\n..#.#.\n.#####\n.#....\n.#...#\n......\n......\n");
    // The box begins 2 rows below the baseline and is 4 high, so it fills rows 5 to 8. "C0" lights
    // its first two columns, which are columns 0 and 1 of the cell.
    EXPECT_EQ(Picture(*f.CharByCode(106)), "......\n......\n......\n......\n......\n..#...\n..#...\n..#...\n##....\n");
    // The code is the second number of "ENCODING -1 66". An offset of 4 and 6 gives column 1 + 4 =
    // 5 and row 6 - 6 = 0.
    EXPECT_EQ(Picture(*f.CharByCode(66)), ".....#\n......\n......\n......\n......\n......\n......\n......\n......\n");
    // A glyph with an empty box is still a glyph: it has an advance and is not absent, unlike code
    // 33, which the file does not name.
    EXPECT_FALSE(f.CharByCode(32)->Absent());
    EXPECT_EQ(f.CharByCode(32)->Advance(), 5);
    // 'j' has no DWIDTH of its own: the font-wide one.
    EXPECT_EQ(f.CharByCode(106)->Advance(), 5);
    EXPECT_TRUE(f.CharByCode(33)->Absent());
    EXPECT_FALSE(f.CharByCode(33)->Advance());
    ASSERT_EQ(r.Warnings.size(), 1u);
    // The range 32 - 160 has 129 codes and the file gives five of them: 32, 65, 66, 106 and 160.
    EXPECT_EQ(r.Warnings[0], "124 codes of the range 32 - 160 have no glyph in the file; they are absent");
    // FONT_DESCENT is the third property although STARTPROPERTIES says 2, so the count does not
    // end the list. The comment between the properties and SPACING are not kept.
    const std::vector<std::pair<std::string, std::string>> kept = {{"FAMILY_NAME", "Te\"st"}, {"FONT_ASCENT", "5"}, {"FONT_DESCENT", "2"}};
    EXPECT_EQ(f.FileProperties, kept);
}

TEST(BdfReader, AFontWithoutANameIsNamedAfterItsFile) {
    std::istringstream in("STARTFONT 2.1\nFONTBOUNDINGBOX 1 1 0 0\nSTARTCHAR a\nENCODING 97\nBBX 1 1 0 0\nBITMAP\n80\nENDCHAR\n");
    // The folder is dropped, and so is everything from the first dot of the file name on. The text
    // also has no ENDFONT, which is accepted once its glyph is complete.
    EXPECT_EQ(ReadBdf(in, "/fonts/tiny.v2.bdf", {}).Font->FontName, "tiny");
}

TEST(BdfReader, RangeLeavesOutOtherGlyphsAndCountsCodesAboveTheBmp) {
    std::string text = kTolerant;
    // The second glyph has no pixels, yet it counts in the warning as well.
    text.insert(text.find("ENDFONT"), "STARTCHAR big\nENCODING 70000\nBBX 1 1 0 0\nBITMAP\n80\nENDCHAR\n"
                                      "STARTCHAR big2\nENCODING 70001\nBBX 0 0 0 0\nBITMAP\nENDCHAR\n");
    const TFontFileResult r = Read(text, {65, 67});
    EXPECT_EQ(r.Font->RangeFrom, 65);
    // The range asked for stands as it is, although the file has no glyph for 67.
    EXPECT_EQ(r.Font->RangeTo, 67);
    // A code outside the font's range gives a null pointer; a code inside it without a glyph gives
    // a character marked absent.
    EXPECT_EQ(r.Font->CharByCode(106), nullptr);
    ASSERT_FALSE(r.Warnings.empty());
    EXPECT_EQ(r.Warnings[0], "2 glyphs with codes above 65535 were left out");
}

TEST(BdfReader, RefusesNamingTheLine) {
    const std::string head = "STARTFONT 2.1\nFONTBOUNDINGBOX 8 8 0 0\nSTARTPROPERTIES 2\nFONT_ASCENT 7\nFONT_DESCENT 1\n"
                             "ENDPROPERTIES\nCHARS 1\n";
    const std::string glyph = "STARTCHAR A\nENCODING 65\nDWIDTH 8 0\nBBX 8 2 0 0\nBITMAP\n";
    const std::vector<TRefusedText> cases = {
        {head + glyph + "FF\nFZ\nENDCHAR\nENDFONT\n", "t.bdf, line 14: 'FZ' is not a row of hexadecimal digits (glyph 'A')"},
        {head + glyph + "FF\nENDCHAR\nENDFONT\n", "t.bdf, line 14: glyph 'A' (line 8) has 1 of its 2 bitmap rows"},
        {head + "STARTCHAR A\nENCODING 65\nBBX 8 2 0 0\nENDCHAR\n", "t.bdf, line 11: glyph 'A' (line 8) has 0 of its 2 bitmap rows"},
        {head + glyph + "FF\n00\nSTARTCHAR B\n", "t.bdf, line 15: STARTCHAR before the ENDCHAR of glyph 'A' (line 8)"},
        {head + glyph + "FF\n00\n", "t.bdf, line 14: the file ends before the ENDCHAR of glyph 'A' (line 8)"},
        {head + "STARTCHAR A\nENCODING 65\nBBX 70000 70000 0 0\n", "t.bdf, line 10: glyph 'A' is 70000 x 70000 pixels, more than the file can back"},
        {"STARTFONT 2.1\nSIZE 16 75 75 3\n", "t.bdf, line 2: the font has 3 bits a pixel; fonts of 1, 2, 4 or 8 bits a pixel can be imported"},
        {head + "STARTCHAR A\nENCODING x65\n", "t.bdf, line 9: 'x65' is not a whole number"},
        {"FONT x\n", "t.bdf: not a BDF font (it does not begin with STARTFONT)"},
        {"STARTFONT 2.1\n" + std::string(70000, 'A'), "t.bdf, line 2: the line is longer than 65536 characters; this is no BDF text"},
        {std::string("STARTFONT 2.1\nCOMMENT a\0b\n", 27), "t.bdf, line 2: the line holds a NUL byte; this is no BDF text"},
        {head + "ENDFONT\n", "t.bdf: the font holds no glyph to import"},
    };
    ExpectRefusals(cases);
}

TEST(BdfReader, OurBdfReadsBackToTheSamePixelsAndBaseline) {
    for (bool proportional : {false, true}) {
        auto font = dwtest::BlankFont("Round Trip", 6, 9, 32, 103);
        font->Proportional = proportional;
        // SetBaseline returns an error, so false means that it worked. Of the 9 rows, 0 to 6 are
        // now above the baseline and 7 and 8 below.
        ASSERT_FALSE(SetBaseline(*font, 6));
        dwtest::Draw(*font, 65, {"..#...", ".#.#..", "#...#.", "#####.", "#...#.", "#...#.", "#...#.", "......", "......"});
        // The letter fills rows 3 to 8, 6 rows with 2 of them below the baseline, which is the
        // "BBX 5 6 0 -2" looked for further down.
        dwtest::Draw(*font, 103, {"......", "......", "......", ".####.", "#...#.", "#...#.", ".####.", "....#.", ".###.."});
        // Ink in three corners of the cell: a row or column lost at an edge on the way out or back
        // would show. It also makes this glyph use the full width of 6.
        dwtest::Draw(*font, 33, {"#.....", "......", "......", "......", "......", "......", "......", "......", "#....#"});
        // SWIDTH is the advance in thousandths of the font's size of 9 pixels: 5 / 9 gives 556 and
        // 6 / 9 gives 667.
        const std::string bdf = ExportFont(*font, *FindExportTarget("bdf"), {})->Text;
        // The advance: the cell for a fixed font, the used width for a proportional one.
        EXPECT_NE(bdf.find(proportional ? "ENCODING 65\nSWIDTH 556 0\nDWIDTH 5 0\nBBX 5 7 0 0\n"
                                        : "ENCODING 65\nSWIDTH 667 0\nDWIDTH 6 0\nBBX 5 7 0 0\n"),
                  std::string::npos)
            << bdf;
        EXPECT_NE(bdf.find(proportional ? "SPACING \"P\"" : "SPACING \"C\""), std::string::npos);
        // The glyph's name holds its code in hexadecimal: 103 is 0x67.
        EXPECT_NE(bdf.find("STARTCHAR uni0067\nENCODING 103\n"), std::string::npos);
        EXPECT_NE(bdf.find("BBX 5 6 0 -2\n"), std::string::npos);
        const TFontFileResult back = Read(bdf);
        ASSERT_TRUE(back.Font);
        EXPECT_EQ(back.Font->Baseline, 6);
        EXPECT_EQ(back.Font->FontName, "Round Trip");
        EXPECT_EQ(back.Font->RangeFrom, 32);
        EXPECT_EQ(back.Font->RangeTo, 103);
        for (int code = 32; code <= 103; ++code) {
            // A proportional font's cell is as wide as its widest advance.
            const TCharClass& a = *font->CharByCode(code);
            const TCharClass& b = *back.Font->CharByCode(code);
            // Walks the cell of the font that was written. Contains comes first, so a pixel beyond
            // the cell read back counts as white and is not fetched.
            for (int y = 0; y < a.Height(); ++y)
                for (int x = 0; x < a.Width(); ++x)
                    ASSERT_EQ(a.GetCellValue(x, y) != clWhite, b.Contains(x, y) && b.GetCellValue(x, y) != clWhite)
                        << code << " " << x << "," << y;
        }
        // Blank characters are written as glyphs too, so no code is reported as absent. The
        // front() is evaluated just when the check fails, that is when there is a warning to show.
        EXPECT_TRUE(back.Warnings.empty()) << back.Warnings.front();
    }
}

TEST(BdfWriter, RefusesANameItCannotWriteAsItIs) {
    // The literal is split before the "e" because a hexadecimal escape takes in each hex digit
    // that follows, and "e" is one.
    auto font = dwtest::BlankFont("Gr\xFC\xDF" "e", 5, 7, 65, 65);
    const auto refused = ExportFont(*font, *FindExportTarget("bdf"), {});
    ASSERT_FALSE(refused) << "a Latin-1 name went into the ASCII file";
    EXPECT_EQ(refused.Failure().Line(), "The name of a BDF font must use ASCII characters only");
    TExportRequest r;
    // The name in the request takes the place of the font's own, so the font refused above can now
    // be written.
    r.Name = "My-Font \"8\"";
    const std::string bdf = ExportFont(*font, *FindExportTarget("bdf"), r)->Text;
    // Hyphens separate the fields of a FONT line, so the one in the name becomes a blank. The 50
    // is the average width in tenths of a pixel, for a cell of 5.
    EXPECT_NE(bdf.find("FONT -Dotwright-My Font \"8\"-Medium-R-Normal--7-70-72-72-C-50-ISO10646-1\n"), std::string::npos) << bdf;
    // Inside a quoted property each quote is doubled, while the FONT line above keeps them single.
    EXPECT_NE(bdf.find("FAMILY_NAME \"My Font \"\"8\"\"\"\n"), std::string::npos) << bdf;
    // The quotes come back, but the hyphen stays a blank.
    EXPECT_EQ(Read(bdf).Font->FontName, "My Font \"8\"");
}

namespace {

// The lit pixels of a character as (x right of the origin, y above the baseline).
std::set<std::pair<int, int>> InkFromOrigin(const TGLCDFont& f, int code) {
    std::set<std::pair<int, int>> ink;
    const TCharClass& ch = *f.CharByCode(code);
    // With the origin in column 1 and the baseline in row 6, the cell's pixel (2, 3) becomes (1,
    // 3); columns left of the pen and rows below the baseline become negative.
    for (int y = 0; y < ch.Height(); ++y)
        for (int x = 0; x < ch.Width(); ++x)
            if (ch.Lit(x, y)) ink.insert({x - f.OriginColumn(), f.BaselineRow() - y});
    return ink;
}

// A proportional font as X11's Helvetica and an otf2bdf DejaVu have them: a blank space with
// its own advance, ink left of the pen ('j'), an accent above FONT_ASCENT and an underscore
// below FONT_DESCENT, and a gap in the codes.
const char* const kMetrics =
    "STARTFONT 2.1\nFONT -Adobe-Helvetica-Bold-O-Normal--8-80-75-75-P-50-ISO10646-1\nSIZE 8 75 75\n"
    "FONTBOUNDINGBOX 5 7 0 -1\nSTARTPROPERTIES 9\nFOUNDRY \"Adobe\"\nFAMILY_NAME \"Helvetica\"\nWEIGHT_NAME \"Bold\"\n"
    "SLANT \"O\"\nCOPYRIGHT \"Copyright \"\"1984\"\"\"\nDEFAULT_CHAR 32\nFONT_ASCENT 5\nFONT_DESCENT 1\nPIXEL_SIZE 8\n"
    "ENDPROPERTIES\nCHARS 5\n"
    "STARTCHAR space\nENCODING 32\nDWIDTH 2 0\nBBX 0 0 0 0\nBITMAP\nENDCHAR\n"
    "STARTCHAR exclam\nENCODING 33\nDWIDTH 3 0\nBBX 1 5 1 0\nBITMAP\n80\n80\n80\n00\n80\nENDCHAR\n"
    "STARTCHAR underscore\nENCODING 95\nDWIDTH 4 0\nBBX 4 1 0 -3\nBITMAP\nF0\nENDCHAR\n"
    "STARTCHAR j\nENCODING 106\nDWIDTH 2 0\nBBX 3 6 -1 -2\nBITMAP\n20\n00\n20\n20\n20\nC0\nENDCHAR\n"
    "STARTCHAR Aacute\nENCODING 193\nDWIDTH 5 0\nBBX 5 7 0 0\nBITMAP\n10\n20\n70\n88\nF8\n88\n88\nENDCHAR\n"
    "ENDFONT\n";

} // namespace

TEST(BdfReader, KeepsEveryGlyphsAdvanceOffsetsAndPixelsWhole) {
    const TFontFileResult r = Read(kMetrics);
    const TGLCDFont& f = *r.Font;
    EXPECT_TRUE(f.Proportional);
    // The glyph 'j' starts one column left of the pen, and no other glyph reaches further left.
    EXPECT_EQ(f.Origin, 1);
    // Rows: 7 above the baseline for the accent, 3 below for the underscore.
    EXPECT_EQ(f.FontHeight(), 10);
    // Seven rows lie above the baseline, so the last of them has index 6.
    EXPECT_EQ(f.Baseline, 6);
    const std::map<int, int> advances = {{32, 2}, {33, 3}, {95, 4}, {106, 2}, {193, 5}};
    // For 'j' the box is 6 rows high from -2, so its top row is 3. "20" is the third column of a
    // box starting at -1, which gives (1, 3); "00" leaves row 2 empty, and "C0" gives (-1, -2) and
    // (0, -2).
    const std::map<int, std::set<std::pair<int, int>>> ink = {
        {32, {}},
        {33, {{1, 4}, {1, 3}, {1, 2}, {1, 0}}},
        {95, {{0, -3}, {1, -3}, {2, -3}, {3, -3}}},
        {106, {{1, 3}, {1, 1}, {1, 0}, {1, -1}, {-1, -2}, {0, -2}}},
        {193, {{3, 6}, {2, 5}, {1, 4}, {2, 4}, {3, 4}, {0, 3}, {4, 3}, {0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {0, 1}, {4, 1}, {0, 0}, {4, 0}}},
    };
    int absent = 0;
    for (int code = f.RangeFrom; code <= f.RangeTo; ++code) {
        const TCharClass& ch = *f.CharByCode(code);
        // Codes the file does not name must be marked absent, so that they are not taken for blank
        // glyphs such as the space.
        if (!advances.count(code)) {
            EXPECT_TRUE(ch.Absent()) << code;
            ++absent;
            continue;
        }
        EXPECT_FALSE(ch.Absent()) << code;
        EXPECT_EQ(ch.Advance(), advances.at(code)) << code;
        EXPECT_EQ(InkFromOrigin(f, code), ink.at(code)) << code;
    }
    // The range 32 - 193 has 162 codes; without the 5 glyphs 157 are left.
    EXPECT_EQ(absent, 193 - 32 + 1 - 5);
    ASSERT_EQ(r.Warnings.size(), 1u) << r.Warnings.back();
    const std::vector<std::pair<std::string, std::string>> kept = {
        {"FOUNDRY", "Adobe"}, {"FAMILY_NAME", "Helvetica"}, {"WEIGHT_NAME", "Bold"}, {"SLANT", "O"},
        {"COPYRIGHT", "Copyright \"1984\""}, {"DEFAULT_CHAR", "32"}, {"FONT_ASCENT", "5"}, {"FONT_DESCENT", "1"}};
    EXPECT_EQ(f.FileProperties, kept);

    // A range wider than the file's: the codes outside stay absent.
    const TFontFileResult wide = Read(kMetrics, {20, 300});
    // The file's own codes run from 32 to 193, so both ends of the wider range have a character,
    // though no glyph.
    EXPECT_TRUE(wide.Font->CharByCode(20)->Absent());
    EXPECT_TRUE(wide.Font->CharByCode(300)->Absent());
    // The wider range may not move the pixels of a glyph relative to its origin.
    EXPECT_EQ(InkFromOrigin(*wide.Font, 106), ink.at(106));
}

TEST(BdfReader, RefusesWhatTheFileCannotBackBeforeAllocatingIt) {
    const std::string head = "STARTFONT 2.1\nSTARTPROPERTIES 2\nFONT_ASCENT 7\nFONT_DESCENT 1\nENDPROPERTIES\n";
    // The last case below changes the code by position: "STARTCHAR g" with its line end is 12
    // characters and "ENCODING " is 9, so "65" stands at 21. Changing the first two lines here
    // would break that.
    auto glyph = [](const std::string& metrics, const std::string& rows = "") {
        return "STARTCHAR g\nENCODING 65\n" + metrics + "BITMAP\n" + rows + "ENDCHAR\n";
    };
    // The limits in the messages are 33554432 pixels plus 64 for each byte of the file: 156 bytes
    // give 33554432 + 9984 = 33564416. In the last case 64 rows above the baseline and 1 of
    // FONT_DESCENT make the cell 64 x 65, and 65536 codes of it come to 272629760 pixels.
    const std::vector<TRefusedText> cases = {
        {head + glyph("BBX 268435456 1 0 0\n", "FF\n"), "t.bdf, line 8: glyph 'g' is 268435456 x 1 pixels, more than the file can back"},
        {head + glyph("DWIDTH 268435456 0\nBBX 1 1 0 0\n", "80\n") + "ENDFONT\n",
         "t.bdf: glyph 'g' (line 6) advances by 268435456 pixels; at most 65535 are allowed"},
        // An advance a project can hold, in a cell no real font has around a glyph of one pixel.
        {head + glyph("DWIDTH 65535 0\nBBX 1 1 0 0\n", "80\n") + "ENDFONT\n",
         "t.bdf: a cell of 65535 x 8 is more than 16 times the largest glyph (1 pixels) (glyph 'g' (line 6) reaches 65535 "
         "columns right of the origin)"},
        // Offsets at the ends of int: the sums are exact, not wrapped.
        {head + glyph("BBX 1 1 -2147483648 2147483647\n", "80\n") + "ENDFONT\n",
         "t.bdf: a cell of 2147483649 x 2147483649 for 1 codes would hold 4611686022722355201 pixels; a file of 156 bytes can make "
         "at most 33564416 (glyph 'g' (line 6) starts 2147483648 columns left of it, glyph 'g' (line 6) reaches 2147483648 rows "
         "above the baseline)"},
        {"STARTFONT 2.1\nSTARTPROPERTIES 2\nFONT_ASCENT 2147483647\nFONT_DESCENT 2147483647\nENDPROPERTIES\n" +
             glyph("BBX 1 1 0 0\n", "80\n") + "ENDFONT\n",
         "t.bdf: a cell of 1 x 4294967294 for 1 codes would hold 4294967294 pixels; a file of 155 bytes can make at most 33564352"},
        // Two glyphs far apart in a cell a file of a few lines cannot fill.
        {head + "STARTCHAR a\nENCODING 0\nBBX 64 64 0 0\nBITMAP\n" + [] { std::string s; for (int i = 0; i < 64; ++i) s += "FF\n"; return s; }() +
             "ENDCHAR\n" + glyph("BBX 1 1 0 0\n", "80\n").replace(21, 2, "65535") + "ENDFONT\n",
         "t.bdf: a cell of 64 x 65 for 65536 codes would hold 272629760 pixels; a file of 384 bytes can make at most 33579008 "
         "(glyph 'a' (line 6) reaches 64 columns right of the origin, glyph 'a' (line 6) reaches 64 rows above the baseline)"},
    };
    ExpectRefusals(cases);
}

TEST(BdfReader, MapsOtherCharsetsToUnicode) {
    // Code 193 depends on the charset and code 65 does not, so one end of the range moves and the
    // other stays. The higher code comes first, so the range cannot simply be taken from the first
    // and last glyph.
    auto font = [](const std::string& registry, const std::string& encoding) {
        return "STARTFONT 2.1\nFONTBOUNDINGBOX 1 1 0 0\nSTARTPROPERTIES 3\nCHARSET_REGISTRY \"" + registry +
               "\"\nCHARSET_ENCODING \"" + encoding + "\"\nDEFAULT_CHAR 193\nENDPROPERTIES\n"
               "STARTCHAR a\nENCODING 193\nBBX 1 1 0 0\nBITMAP\n80\nENDCHAR\n"
               "STARTCHAR A\nENCODING 65\nBBX 1 1 0 0\nBITMAP\n80\nENDCHAR\nENDFONT\n";
    };
    // KOI8-R 0xC1 is Cyrillic a, not Latin-1's A acute.
    const TFontFileResult koi = Read(font("KOI8", "R"));
    EXPECT_EQ(koi.Font->RangeFrom, 0x41);
    EXPECT_EQ(koi.Font->RangeTo, 0x430);
    EXPECT_FALSE(koi.Font->CharByCode(0x430)->Absent());
    EXPECT_TRUE(koi.Font->CharByCode(0xC1)->Absent());
    // DEFAULT_CHAR is a code too and is mapped with the glyphs: 193 becomes 0x430, which is 1072.
    // The two charset properties are not kept, as the codes are no longer in that charset.
    EXPECT_EQ(koi.Font->FileProperties, (std::vector<std::pair<std::string, std::string>>{{"DEFAULT_CHAR", "1072"}}));
    const TFontFileResult latin1 = Read(font("ISO8859", "1"));
    // The codes of ISO 8859-1 are the same in Unicode, so 193 stays 0xC1.
    EXPECT_EQ(latin1.Font->RangeTo, 0xC1);
    const TFontFileResult other = Read(font("NoSuch", "Charset"));
    EXPECT_EQ(other.Font->RangeTo, 0xC1);
    ASSERT_FALSE(other.Warnings.empty());
    // An unknown charset is no reason to refuse the file. The warning joins registry and encoding
    // with a hyphen and in capitals.
    EXPECT_EQ(other.Warnings[0], "the charset NOSUCH-CHARSET has no known table; its codes are kept as they are");
}

TEST(BdfReader, KeptPropertiesGoThroughTheProjectFile) {
    const TFontFileResult r = Read(kMetrics);
    const std::string path = ::testing::TempDir() + "/kept_properties.lcd";
    // SaveToFile returns an error text or nothing, so nullopt means that the file was written.
    ASSERT_EQ(r.Font->SaveToFile(path), std::nullopt);
    TGLCDFont back;
    back.LoadFromFile(path);
    EXPECT_EQ(back.FileProperties, r.Font->FileProperties);
    EXPECT_EQ(back.Origin, r.Font->Origin);
    // The range holds glyphs as well as absent codes, so both states have to survive, and so does
    // an absent code's lack of an advance.
    for (int code = r.Font->RangeFrom; code <= r.Font->RangeTo; ++code) {
        EXPECT_EQ(back.CharByCode(code)->Advance(), r.Font->CharByCode(code)->Advance()) << code;
        EXPECT_EQ(back.CharByCode(code)->Absent(), r.Font->CharByCode(code)->Absent()) << code;
    }
    // Saved again, the same bytes.
    const std::string again = ::testing::TempDir() + "/kept_properties_again.lcd";
    ASSERT_EQ(back.SaveToFile(again), std::nullopt);
    // Comparing the bytes also covers what the checks above do not look at, such as the pixels: a
    // value lost in loading would make the second file differ.
    EXPECT_EQ(dwtest::ReadAll(path), dwtest::ReadAll(again));
}
