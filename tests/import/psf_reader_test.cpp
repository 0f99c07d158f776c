// Console fonts in: our own PSF2 reads back to its pixels and codes, a PSF1 with its 16-bit
// table maps its glyphs, and headers that do not add up or files cut short are refused by name.
#include "../export/test_fonts.h"
#include "export/export_registry.h"
#include "model/psf_reader.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace dw;

namespace {

TFontFileResult Read(const std::string& bytes, const TFontFileRange& range = {}) {
    std::istringstream in(bytes);
    return ReadPsf(in, "dir/t.psf", range);
}

} // namespace

TEST(PsfReader, OurPsf2ReadsBackToItsPixelsAndCodes) {
    auto font = dwtest::BlankFont("Console", 8, 4, 0x20, 0x17F);
    dwtest::Draw(*font, 0x41, {".##.....", "#..#....", "####....", "#..#...#"});
    dwtest::Draw(*font, 0x17F, {"..##....", ".#......", ".#......", ".#......"});
    const std::string psf = ExportFont(*font, *FindExportTarget("psf"), {})->Text;
    const TFontFileResult back = Read(psf);
    ASSERT_TRUE(back.Font);
    EXPECT_EQ(back.Font->FontName, "t");
    EXPECT_EQ(back.Font->RangeFrom, 0x20);
    EXPECT_EQ(back.Font->RangeTo, 0x17F);
    EXPECT_FALSE(back.Font->Baseline);
    EXPECT_TRUE(back.Warnings.empty());
    for (int code = 0x20; code <= 0x17F; ++code)
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 8; ++x)
                ASSERT_EQ(back.Font->CharByCode(code)->GetCellValue(x, y), font->CharByCode(code)->GetCellValue(x, y))
                    << code << " " << x << "," << y;
}

TEST(PsfReader, Psf1TableMapsGlyphsAndSkipsSequences) {
    std::string psf("\x36\x04\x02\x02", 4); // 256 glyphs of 8 x 2, with a table
    std::string glyphs(256 * 2, '\0');
    glyphs[2 * 1] = char(0x81);             // glyph 1, top row: the two edge pixels
    glyphs[2 * 2 + 1] = char(0xFF);         // glyph 2, bottom row
    std::string table;
    auto u16 = [&](int v) { table += char(v & 0xFF), table += char(v >> 8); };
    for (int g = 0; g < 256; ++g) {
        if (g == 1) u16(0x41), u16(0x391);             // 'A' and Greek Alpha share glyph 1
        if (g == 2) u16(0xFFFE), u16(0x65), u16(0x301); // a sequence only: no single code
        if (g == 3) u16(0x42);
        u16(0xFFFF);
    }
    const TFontFileResult r = Read(psf + glyphs + table);
    EXPECT_EQ(r.Font->RangeFrom, 0x41);
    EXPECT_EQ(r.Font->RangeTo, 0x391);
    EXPECT_EQ(r.Font->CharByCode(0x41)->GetCellValue(0, 0), clBlack);
    EXPECT_EQ(r.Font->CharByCode(0x41)->GetCellValue(7, 0), clBlack);
    EXPECT_EQ(r.Font->CharByCode(0x391)->GetCellValue(7, 0), clBlack);
    EXPECT_EQ(r.Font->CharByCode(0x42)->GetCellValue(0, 1), clWhite);
    EXPECT_EQ(r.Font->CharByCode(0x41)->Advance(), 8);
    // Glyph 2 has only a sequence, the others empty entries: no code at all.
    EXPECT_TRUE(r.Font->CharByCode(0x65)->Absent());
    EXPECT_TRUE(r.Font->CharByCode(0x43)->Absent());

    // A table that ends early: the positions after it keep their position as code, but a code
    // the table gave stays with the table's glyph.
    std::string shortTable;
    auto put = [&](int v) { shortTable += char(v & 0xFF), shortTable += char(v >> 8); };
    put(0x42), put(0xFFFF); // glyph 0 is 'B'
    const TFontFileResult early = Read(psf + glyphs + shortTable);
    EXPECT_EQ(early.Font->RangeFrom, 1);
    EXPECT_EQ(early.Font->RangeTo, 255);
    EXPECT_EQ(early.Font->CharByCode(0x42)->GetCellValue(0, 1), clWhite); // glyph 0, not glyph 66
    EXPECT_EQ(early.Font->CharByCode(1)->GetCellValue(7, 0), clBlack);
    ASSERT_EQ(r.Warnings.size(), 1u);
    EXPECT_EQ(r.Warnings[0], "846 codes of the range 65 - 913 have no glyph in the file; they are absent");
}

TEST(PsfReader, RefusesWhatDoesNotAddUp) {
    auto header = [](std::uint32_t count, std::uint32_t charSize, std::uint32_t h, std::uint32_t w) {
        std::string b("\x72\xB5\x4A\x86", 4);
        for (std::uint32_t v : {0u, 32u, 0u, count, charSize, h, w})
            for (int i = 0; i < 4; ++i) b += char((v >> (8 * i)) & 0xFF);
        return b;
    };
    const struct {
        std::string bytes;
        std::string message;
    } cases[] = {
        {header(256, 9, 8, 8), "dir/t.psf: the PSF2 header does not add up (256 glyphs of 8 x 8 in 9 bytes)"},
        {header(256, 8, 8, 8) + std::string(100, '\0'), "dir/t.psf: the file ends inside its glyphs (cut off?)"},
        {header(65536, 40000 * 5000, 40000, 40000), "dir/t.psf: The font would hold 104857600000000 pixels; at most 268435456 are allowed"},
        {std::string("\x72\xB5", 2), "dir/t.psf: the file ends inside its header (cut off?)"},
        // Promises of a long header and of many glyphs that the file does not keep.
        {[&] { std::string b = header(1, 1, 1, 1); b[8] = '\xFF', b[9] = '\xFF', b[10] = '\xFF'; return b; }(),
         "dir/t.psf: the file ends inside its header (cut off?)"},
        {header(1 << 20, 1, 1, 8), "dir/t.psf: the file ends inside its glyphs (cut off?)"},
        {"hello world", "dir/t.psf: not a PSF console font"},
        // A table with entries for more glyphs than the font has.
        {header(1, 1, 1, 8).replace(12, 1, "\x01") + std::string(1, '\x80') + "A\xFF" "B\xFF",
         "dir/t.psf: the Unicode table goes on past the last of the 1 glyphs (at byte 35)"},
        // 549 bytes: one 64 x 64 glyph listed as code 0 and code 65535.
        {header(1, 512, 64, 64).replace(12, 1, "\x01") + std::string(512, '\xFF') + std::string("\x00\xEF\xBF\xBF\xFF", 5),
         "dir/t.psf: a cell of 64 x 64 for 65536 codes would hold 268435456 pixels; a file of 549 bytes can make at most "
         "33589568 (glyph 0 reaches 64 columns right of the origin, glyph 0 reaches 64 rows above the baseline)"},
    };
    for (const auto& c : cases) {
        try {
            Read(c.bytes);
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const TFontFileError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}
