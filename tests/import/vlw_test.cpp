// Smooth fonts (.vlw): written from a grey project, read back into one, written again with the
// same bytes; what the library cannot draw and what the file cannot back are refused.
#include "export/export_registry.h"
#include "model/grey_levels.h"
#include "model/project_file.h"
#include "model/vlw_reader.h"

#include "../export/test_fonts.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace dw;

namespace {

// Both the target lookup and the export result are dereferenced unchecked, so this serves only
// fonts that must export; the refusal test calls ExportFont itself to get at the failure.
std::string Vlw(const TGLCDFont& font) {
    return ExportFont(font, *FindExportTarget("vlw"), {})->Text;
}

// The name is not opened, the bytes come from the stream; it is what the refusal messages start
// with.
TFontFileResult Read(const std::string& bytes, const std::string& name = "f.vlw") {
    std::istringstream in(bytes);
    return ReadVlw(in, name, {});
}

// Appends the high byte first. The cast to unsigned makes a negative value its two's complement,
// so -1 becomes ff ff ff ff.
void U32(std::string& s, std::int64_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) s += char((std::uint32_t(v) >> shift) & 0xFF);
}

// A file as the library's own tools write one: 'A' 3 x 2 with one row below the baseline, a
// blank space, a glyph reaching left of the pen.
std::string Sample() {
    std::string s;
    // The header is six numbers, 24 bytes, and starts with the glyph count, which has to match the
    // records that follow.
    for (const int v : {3, 11, 14, 0, 2, 1}) U32(s, v);
    // Each record is seven numbers, 28 bytes: the code, then height before width, the advance, the
    // top and left offsets, and a last 0. The blank has no size and so no bitmap bytes, yet still
    // advances by 4.
    for (const int v : {32, 0, 0, 4, 0, 0, 0}) U32(s, v);
    for (const int v : {65, 2, 3, 5, 1, 1, 0}) U32(s, v);
    for (const int v : {106, 3, 2, 3, 2, -1, 0}) U32(s, v);
    // Bitmaps follow in record order, one byte a pixel, row by row. The explicit lengths keep the
    // zero bytes, at which a plain literal would end.
    s += std::string("\x10\xff\x80" "\x00\x7f\x01", 6);
    s += std::string("\x00\xff" "\x00\xff" "\xc0\x40", 6);
    // Each name has a two-byte length before it. The whole file is 24 + 3 * 28 + 12 + 15 = 135
    // bytes, the size a refusal below quotes.
    s += std::string("\x00\x04Test\x00\x06Test-R\x01", 15);
    return s;
}

} // namespace

TEST(Vlw, AFileReadAndWrittenAgainKeepsItsBytes) {
    const std::string file = Sample();
    EXPECT_TRUE(LooksLikeVlw(file));
    const TFontFileResult r = Read(file);
    const TGLCDFont& font = *r.Font;
    EXPECT_EQ(font.Depth, 8);
    EXPECT_EQ(font.FontName, "Test");
    EXPECT_EQ(font.RangeFrom, 32);
    EXPECT_EQ(font.RangeTo, 106);
    // A code inside the range without a record is absent; the space has a record and is merely
    // blank.
    EXPECT_TRUE(font.CharByCode(33)->Absent());
    EXPECT_FALSE(font.CharByCode(32)->Absent());
    // The glyph left of the pen moves the origin one column in; 'A''s top-left alpha is 0x10.
    const int X = font.OriginColumn(), B = font.BaselineRow();
    EXPECT_EQ(X, 1);
    // The left offset 1 puts the first column at X + 1, and the top offset 1 puts the first row on
    // B itself, so the last of the 3 x 2 pixels is at X + 3, B + 1.
    EXPECT_EQ(LevelAt(*font.CharByCode(65), X + 1, B - 0, 8), 0x10);
    EXPECT_EQ(LevelAt(*font.CharByCode(65), X + 3, B + 1, 8), 0x01);
    EXPECT_EQ(Vlw(font), file);
    // Through a project file, as the command line imports and exports.
    TGLCDFont saved;
    FontFromText(saved, FontToText(font));
    EXPECT_EQ(Vlw(saved), file);
}

TEST(Vlw, GreyProjectsScaleTheirLevelsAndRoundTrip) {
    auto font = dwtest::BlankFont("Grey", 3, 3, 65, 66);
    font->Depth = 4;
    font->Baseline = 1;
    TCharClass& a = *font->CharByCode(65);
    SetLevel(a, 0, 0, 15, 4);
    SetLevel(a, 1, 1, 8, 4);
    SetLevel(a, 2, 2, 1, 4);
    const std::string bytes = Vlw(*font);
    // Header, two records, then 'A''s 3 x 3 box: 255, 0, 0 / 0, 136, 0 / 0, 0, 17.
    const std::string alpha = bytes.substr(24 + 2 * 28, 9);
    // Levels 0 to 15 spread over 0 to 255 by a factor of 17: 15 gives 255, 8 gives 136, 1 gives
    // 17.
    EXPECT_EQ(alpha, std::string("\xff\0\0\0\x88\0\0\0\x11", 9));
    // The undrawn 66 still gets a record, with no size and the cell's width 3 as advance.
    EXPECT_EQ(bytes.substr(24 + 28, 28).substr(0, 24), [] {
        std::string s;
        for (const int v : {66, 0, 0, 3, 0, 0}) U32(s, v);
        return s;
    }());
    const TFontFileResult back = Read(bytes);
    EXPECT_EQ(Vlw(*back.Font), bytes);
}

TEST(Vlw, WhatTheLibraryCannotDrawIsRefusedByCode) {
    struct Case {
        int width, advance, origin;
        const char* message;
    };
    // Each case breaks one limit only: the third is 140 wide, which is allowed, but its ink starts
    // 139 columns left of the origin.
    const Case cases[] = {
        {256, 3, 0, "Code 65: its width 256 is beyond what a smooth font can draw (at most 255)"},
        {4, 300, 0, "Code 65: its advance 300 is beyond"},
        {140, 3, 139, "Code 65: its left offset -139 is beyond what a smooth font can draw (-128 to 127)"},
    };
    for (const Case& c : cases) {
        auto font = dwtest::BlankFont("Wide", c.width, 2, 65, 65);
        // Ink in the first and last columns makes the inked box as wide as the cell.
        font->CharByCode(65)->SetCellValue(0, 0, clBlack);
        font->CharByCode(65)->SetCellValue(c.width - 1, 0, clBlack);
        font->CharByCode(65)->SetAdvance(c.advance);
        if (c.origin) font->Origin = c.origin;
        const auto refused = ExportFont(*font, *FindExportTarget("vlw"), {});
        ASSERT_FALSE(refused) << c.message;
        EXPECT_NE(refused.Failure().Line().find(c.message), std::string::npos) << refused.Failure().Line();
    }
}

TEST(Vlw, FilesThatCannotBackTheirCountsAreRefused) {
    const std::string good = Sample();
    struct Case {
        std::string bytes;
        const char* message;
    };
    std::string hugeCount = good, bigBitmap = good, highCode = good, negative = good;
    // 65536 records need 24 + 65536 * 28 = 1835032 bytes. Every replacement is four bytes for
    // four, so the other fields stay where they were.
    hugeCount.replace(0, 4, "\x00\x01\x00\x00", 4);
    // Offset 24 + 28 is the record of 'A'; its height is 4 bytes in, its width 8.
    bigBitmap.replace(24 + 28 + 4, 4, "\x00\x00\x40\x00", 4);
    highCode.replace(24 + 28, 4, "\x00\x01\x00\x00", 4);
    negative.replace(24 + 28 + 8, 4, "\xff\xff\xff\xfe", 4);
    const Case cases[] = {
        {hugeCount, "f.vlw: 65536 glyph records need 1835032 bytes; the file holds 135"},
        {bigBitmap, "f.vlw: the 3 x 16384 bitmap of glyph 2 (code 65) runs past the end of the file"},
        {highCode, "f.vlw: glyph 2 (code 65536) is above 65535"},
        {negative, "f.vlw: glyph 2 (code 65) has the size -2 x 2"},
        {good.substr(0, good.size() - 3), "f.vlw: the file ends inside its PostScript name"},
        {good.substr(0, 20), "f.vlw: the file ends inside its header"},
    };
    for (const Case& c : cases) {
        try {
            Read(c.bytes);
            // Reached only when Read did not throw; the loop then goes on to the other cases.
            ADD_FAILURE() << c.message;
        } catch (const TFontFileError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}
