// The BDF reader against the files real tools write (every tolerance in one file), the cases it
// must refuse with the line, and the round trip through our own BDF writer.
#include "../export/test_fonts.h"
#include "editor/baseline_rules.h"
#include "export/export_registry.h"
#include "model/bdf_reader.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace dw;

namespace {

TFontFileResult Read(const std::string& text, const TFontFileRange& range = {}) {
    std::istringstream in(text);
    return ReadBdf(in, "t.bdf", range);
}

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

} // namespace

TEST(BdfReader, ToleratesWhatRealFilesDo) {
    const TFontFileResult r = Read(kTolerant);
    const TGLCDFont& f = *r.Font;
    EXPECT_EQ(f.FontName, "Te\"st");
    EXPECT_EQ(f.RangeFrom, 32);
    EXPECT_EQ(f.RangeTo, 160);
    EXPECT_EQ(f.SizeText(), "5 x 7");
    EXPECT_EQ(f.Baseline, 4);
    EXPECT_FALSE(f.Proportional);
    EXPECT_EQ(Picture(*f.CharByCode(65)), "..#..\n.#.#.\n#####\n#....\n#...#\n.....\n.....\n");
    // x offset -1 cuts the left column of 'j'; its two rows below the baseline stay.
    EXPECT_EQ(Picture(*f.CharByCode(106)), ".....\n.....\n.....\n.#...\n.#...\n.#...\n#....\n");
    // The private code's pixel lies above the cell: cut off and counted.
    const std::string blank = ".....\n.....\n.....\n.....\n.....\n.....\n.....\n";
    EXPECT_EQ(Picture(*f.CharByCode(66)), blank);
    EXPECT_EQ(Picture(*f.CharByCode(32)), blank);
    ASSERT_EQ(r.Warnings.size(), 2u);
    EXPECT_EQ(r.Warnings[0], "124 codes of the range 32 - 160 have no glyph in the file; they are blank");
    EXPECT_EQ(r.Warnings[1], "2 pixels lie outside the 5 x 7 cell and were cut off");
    for (int code = 33; code < 65; ++code) ASSERT_NE(f.CharByCode(code), nullptr) << code;
}

TEST(BdfReader, AFontWithoutANameIsNamedAfterItsFile) {
    std::istringstream in("STARTFONT 2.1\nFONTBOUNDINGBOX 1 1 0 0\nSTARTCHAR a\nENCODING 97\nBBX 1 1 0 0\nBITMAP\n80\nENDCHAR\n");
    EXPECT_EQ(ReadBdf(in, "/fonts/tiny.v2.bdf", {}).Font->FontName, "tiny");
}

TEST(BdfReader, RangeLeavesOutOtherGlyphsAndCountsCodesAboveTheBmp) {
    std::string text = kTolerant;
    text.insert(text.find("ENDFONT"), "STARTCHAR big\nENCODING 70000\nBBX 1 1 0 0\nBITMAP\n80\nENDCHAR\n"
                                      "STARTCHAR big2\nENCODING 70001\nBBX 0 0 0 0\nBITMAP\nENDCHAR\n");
    const TFontFileResult r = Read(text, {65, 67});
    EXPECT_EQ(r.Font->RangeFrom, 65);
    EXPECT_EQ(r.Font->RangeTo, 67);
    EXPECT_EQ(r.Font->CharByCode(106), nullptr);
    ASSERT_FALSE(r.Warnings.empty());
    EXPECT_EQ(r.Warnings[0], "2 glyphs with codes above 65535 were left out");
}

TEST(BdfReader, RefusesNamingTheLine) {
    const std::string head = "STARTFONT 2.1\nFONTBOUNDINGBOX 8 8 0 0\nSTARTPROPERTIES 2\nFONT_ASCENT 7\nFONT_DESCENT 1\n"
                             "ENDPROPERTIES\nCHARS 1\n";
    const std::string glyph = "STARTCHAR A\nENCODING 65\nDWIDTH 8 0\nBBX 8 2 0 0\nBITMAP\n";
    const struct {
        std::string text;
        std::string message;
    } cases[] = {
        {head + glyph + "FF\nFZ\nENDCHAR\nENDFONT\n", "t.bdf, line 14: 'FZ' is not a row of hexadecimal digits (glyph 'A')"},
        {head + glyph + "FF\nENDCHAR\nENDFONT\n", "t.bdf, line 14: glyph 'A' (line 8) has 1 of its 2 bitmap rows"},
        {head + "STARTCHAR A\nENCODING 65\nBBX 8 2 0 0\nENDCHAR\n", "t.bdf, line 11: glyph 'A' (line 8) has 0 of its 2 bitmap rows"},
        {head + glyph + "FF\n00\nSTARTCHAR B\n", "t.bdf, line 15: STARTCHAR before the ENDCHAR of glyph 'A' (line 8)"},
        {head + glyph + "FF\n00\n", "t.bdf, line 14: the file ends before the ENDCHAR of glyph 'A' (line 8)"},
        {head + "STARTCHAR A\nENCODING 65\nBBX 70000 70000 0 0\n",
         "t.bdf, line 10: glyph 'A' is 70000 x 70000 pixels. The font would hold 4900000000 pixels; at most 268435456 are allowed"},
        {"STARTFONT 2.1\nSIZE 16 75 75 8\n", "t.bdf, line 2: the font has 8 bits a pixel (anti-aliased); only fonts of one bit a pixel can be imported"},
        {head + "STARTCHAR A\nENCODING x65\n", "t.bdf, line 9: 'x65' is not a whole number"},
        {"FONT x\n", "t.bdf: not a BDF font (it does not begin with STARTFONT)"},
        {"STARTFONT 2.1\n" + std::string(70000, 'A'), "t.bdf, line 2: the line is longer than 65536 characters; this is no BDF text"},
        {std::string("STARTFONT 2.1\nCOMMENT a\0b\n", 27), "t.bdf, line 2: the line holds a NUL byte; this is no BDF text"},
        {head + "ENDFONT\n", "t.bdf: the font holds no glyph to import"},
    };
    for (const auto& c : cases) {
        try {
            Read(c.text);
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const TFontFileError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

TEST(BdfReader, OurBdfReadsBackToTheSamePixelsAndBaseline) {
    for (bool proportional : {false, true}) {
        auto font = dwtest::BlankFont("Round Trip", 6, 9, 32, 103);
        font->Proportional = proportional;
        SetBaseline(*font, 6);
        dwtest::Draw(*font, 65, {"..#...", ".#.#..", "#...#.", "#####.", "#...#.", "#...#.", "#...#.", "......", "......"});
        dwtest::Draw(*font, 103, {"......", "......", "......", ".####.", "#...#.", "#...#.", ".####.", "....#.", ".###.."});
        dwtest::Draw(*font, 33, {"#.....", "......", "......", "......", "......", "......", "......", "......", "#....#"});
        const std::string bdf = ExportFont(*font, *FindExportTarget("bdf"), {}).Text;
        // The advance: the cell for a fixed font, the used width for a proportional one.
        EXPECT_NE(bdf.find(proportional ? "ENCODING 65\nSWIDTH 556 0\nDWIDTH 5 0\nBBX 5 7 0 0\n"
                                        : "ENCODING 65\nSWIDTH 667 0\nDWIDTH 6 0\nBBX 5 7 0 0\n"),
                  std::string::npos)
            << bdf;
        EXPECT_NE(bdf.find(proportional ? "SPACING \"P\"" : "SPACING \"C\""), std::string::npos);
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
            for (int y = 0; y < a.Height(); ++y)
                for (int x = 0; x < a.Width(); ++x)
                    ASSERT_EQ(a.GetCellValue(x, y) != clWhite, b.Contains(x, y) && b.GetCellValue(x, y) != clWhite)
                        << code << " " << x << "," << y;
        }
        EXPECT_TRUE(back.Warnings.empty()) << back.Warnings.front();
    }
}

TEST(BdfWriter, RefusesANameItCannotWriteAsItIs) {
    auto font = dwtest::BlankFont("Gr\xFC\xDF" "e", 5, 7, 65, 65);
    try {
        ExportFont(*font, *FindExportTarget("bdf"), {});
        ADD_FAILURE() << "a Latin-1 name went into the ASCII file";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "The name of a BDF font must use ASCII characters only");
    }
    TExportRequest r;
    r.Name = "My-Font \"8\"";
    const std::string bdf = ExportFont(*font, *FindExportTarget("bdf"), r).Text;
    EXPECT_NE(bdf.find("FONT -Dotwright-My Font \"8\"-Medium-R-Normal--7-70-72-72-C-50-ISO10646-1\n"), std::string::npos) << bdf;
    EXPECT_NE(bdf.find("FAMILY_NAME \"My Font \"\"8\"\"\"\n"), std::string::npos) << bdf;
    EXPECT_EQ(Read(bdf).Font->FontName, "My Font \"8\"");
}
