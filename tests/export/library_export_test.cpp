// The GFX, u8g2 and LVGL exports: golden texts, the coordinates of a worked example,
// refusals at each format's limits, the character map plan, characters chosen by a text, and
// the decode-back check catching a wrong byte.

#include "export_fixtures.h"
#include "library_fonts.h"

#include "export/c_source_reader.h"
#include "export/char_selection.h"
#include "export/decode_check.h"
#include "export/font_file_decode.h"
#include "export/gfx_decode.h"
#include "export/library_export.h"
#include "export/lvgl_export.h"
#include "export/u8g2_decode.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

using namespace dwtest;
using dw::TLibraryTarget;

namespace {

std::string Export(const dw::TGLCDFont& font, TLibraryTarget target, const std::vector<int>& codes,
                   const std::string& name, dw::TLibraryOptions options = {}) {
    return dw::ExportLibraryFont(font, target, codes, name, options);
}

dw::TLibraryOptions Mode(dw::TU8g2Mode mode) {
    dw::TLibraryOptions o;
    o.U8g2Mode = mode;
    o.Gfx.WideCodes = true;
    return o;
}

} // namespace

TEST(LibraryExport, GoldenTexts) {
    const auto prop = ProportionalFont();
    const auto wide = WideRangeFont();
    const auto all = dw::RangeCodes(*prop);
    ExpectGolden(Export(*prop, TLibraryTarget::Gfx, all, "TinyProp9pt7b"), "gfx_proportional.h");
    ExpectGolden(Export(*prop, TLibraryTarget::U8g2, all, "u8g2_font_tiny_tf"), "u8g2_proportional_mode0.c");
    ExpectGolden(Export(*prop, TLibraryTarget::U8g2, all, "u8g2_font_tiny_hf", Mode(dw::TU8g2Mode::CommonHeight)),
                 "u8g2_proportional_mode1.c");
    ExpectGolden(Export(*prop, TLibraryTarget::U8g2, all, "u8g2_font_tiny_mf", Mode(dw::TU8g2Mode::Monospace)),
                 "u8g2_proportional_mode2.c");
    ExpectGolden(Export(*prop, TLibraryTarget::Lvgl, all, "lv_font_tiny_9"), "lvgl_proportional.c");
    ExpectGolden(Export(*wide, TLibraryTarget::Gfx, SparseCodes(), "WideSet10pt8b", Mode(dw::TU8g2Mode::Proportional)),
                 "gfx_sparse.h");
    ExpectGolden(Export(*wide, TLibraryTarget::U8g2, SparseCodes(), "u8g2_font_wide_tf"), "u8g2_sparse.c");
    ExpectGolden(Export(*wide, TLibraryTarget::Lvgl, SparseCodes(), "lv_font_wide_10"), "lvgl_sparse.c");
}

// Cell 6 x 9, baseline 6: 'A' on rows 0..6, 'g' on rows 3..8, a case worked out by hand.
TEST(LibraryExport, CoordinatesOfAWorkedExample) {
    const auto font = ProportionalFont();
    const std::string gfx = Export(*font, TLibraryTarget::Gfx, {'A', 'g'}, "f");
    EXPECT_NE(gfx.find("{     0,   4,   7,   4,    0,   -6 },   // 0x41 'A'"), std::string::npos) << gfx;
    EXPECT_NE(gfx.find("{   ") , std::string::npos);
    const dw::TDecodedFont g = dw::DecodeGfx(gfx);
    EXPECT_EQ(g.Find('g')->Top, -3);
    const std::string lvgl = Export(*font, TLibraryTarget::Lvgl, {'A', 'g'}, "f");
    EXPECT_NE(lvgl.find(".box_w = 4, .box_h = 6, .ofs_x = 0, .ofs_y = -2}"), std::string::npos) << lvgl;
    EXPECT_NE(lvgl.find(".line_height = 9,"), std::string::npos);
    EXPECT_NE(lvgl.find(".base_line = 2,"), std::string::npos);
    // u8g2: 'A' as BDF's BBX 4 7 0 0, 'g' as 4 6 0 -2; header bytes 13/14 are their ascent/descent.
    const auto bytes = dw::BuildU8g2Bytes(*font, {'A', 'g'}, dw::TU8g2Mode::Proportional);
    EXPECT_EQ(bytes[13], 7);
    EXPECT_EQ(bytes[14], 0xFE);
    EXPECT_EQ(bytes[12], 0xFE); // union box's bottom: -2
    EXPECT_EQ(bytes[10], 9);
}

TEST(LibraryExport, GfxFillsGapsAndKeepsAdvancesOfBlankCharacters) {
    const auto font = ProportionalFont();
    const std::string text = Export(*font, TLibraryTarget::Gfx, {' ', '#', '.'}, "f");
    // The space keeps its advance (W/2+1) with fontconvert's {off,0,0,adv,0,1}; unexported codes
    // between are zero-size glyphs that do not move the pen.
    EXPECT_NE(text.find("{     0,   0,   0,   4,    0,    1 },   // 0x20 ' '"), std::string::npos) << text;
    EXPECT_NE(text.find("{     0,   0,   0,   0,    0,    0 },   // 0x21 '!'"), std::string::npos);
    EXPECT_NE(text.find("  0x20, 0x2E, 9 };"), std::string::npos);
    EXPECT_EQ(dw::DecodeGfx(text).Glyphs.size(), 15u);
}

TEST(LibraryExport, HeaderCommentSaysWhenTheBaselineIsAssumed) {
    const auto font = ProportionalFont(false);
    const auto codes = dw::RangeCodes(*font);
    for (TLibraryTarget t : {TLibraryTarget::Gfx, TLibraryTarget::U8g2, TLibraryTarget::Lvgl}) {
        const std::string text = Export(*font, t, codes, "f");
        EXPECT_NE(text.find("no baseline: H - 1 assumed (row 8)"), std::string::npos) << dw::LibraryTargetWord(t);
    }
    EXPECT_EQ(Export(*ProportionalFont(), TLibraryTarget::Gfx, codes, "f").find("baseline"), std::string::npos);
}

TEST(LibraryExport, RefusesAtTheFormatsLimits) {
    struct Case {
        const char* what;
        std::function<void()> run;
        const char* message;
    };
    // A character 300 pixels wide with ink over all of it.
    auto wideFont = BlankFont("W", 300, 4, 65, 65);
    for (int x = 0; x < 300; ++x) wideFont->CharByCode(65)->SetCellValue(x, 0, dw::clBlack);
    // 130 characters of 64 x 64 pixels: 512 bytes each, more than GFX's 65535 in all.
    auto bigFont = BlankFont("B", 64, 64, 32, 161);
    for (int c = 32; c <= 161; ++c) bigFont->CharByCode(c)->Fill(dw::clBlack);
    // A 64 x 64 picture without long runs: its u8g2 record passes 254 bytes.
    auto noisyFont = BlankFont("N", 64, 64, 65, 65);
    for (int x = 0; x < 64; ++x)
        for (int y = 0; y < 64; ++y)
            if ((x * x + y * 3 + x * y) % 7 < 3) noisyFont->CharByCode(65)->SetCellValue(x, y, dw::clBlack);
    const auto prop = ProportionalFont();
    // Ink 129 columns left of the pen, and an advance of 256.
    auto farFont = BlankFont("F", 200, 4, 65, 66);
    farFont->Origin = 130;
    farFont->CharByCode(65)->SetCellValue(1, 0, dw::clBlack);
    farFont->CharByCode(66)->SetCellValue(131, 0, dw::clBlack);
    farFont->CharByCode(66)->SetAdvance(256);
    const Case cases[] = {
        {"gfx x offset below -128", [&] { (void)Export(*farFont, TLibraryTarget::Gfx, {65}, "f"); }, "x offset -129 is outside -128..127"},
        {"lvgl x offset below -128", [&] { (void)Export(*farFont, TLibraryTarget::Lvgl, {65}, "f"); }, "outside -128..127"},
        {"u8g2 x offset below -128", [&] { (void)Export(*farFont, TLibraryTarget::U8g2, {65}, "f"); }, "outside a byte"},
        {"gfx advance over 255", [&] { (void)Export(*farFont, TLibraryTarget::Gfx, {66}, "f"); }, "advance 256 is over 255"},
        {"lvgl advance over 255", [&] { (void)Export(*farFont, TLibraryTarget::Lvgl, {66}, "f"); }, "advance is over 255"},
        {"u8g2 advance over 255", [&] { (void)Export(*farFont, TLibraryTarget::U8g2, {66}, "f"); }, "outside a byte"},
        {"u8g2 wider than 255", [&] { (void)Export(*wideFont, TLibraryTarget::U8g2, {65}, "f"); }, "wider or higher than 255"},
        {"gfx wider than 255", [&] { (void)Export(*wideFont, TLibraryTarget::Gfx, {65}, "f"); }, "255"},
        {"lvgl wider than 255", [&] { (void)Export(*wideFont, TLibraryTarget::Lvgl, {65}, "f"); }, "255"},
        {"gfx bitmaps over 64 KiB", [&] { (void)Export(*bigFont, TLibraryTarget::Gfx, dw::RangeCodes(*bigFont), "f"); }, "65535 bytes"},
        {"u8g2 glyph record too big", [&] { (void)Export(*noisyFont, TLibraryTarget::U8g2, {65}, "f"); }, "the format allows 254"},
        {"gfx code above 255", [&] { (void)Export(*WideRangeFont(), TLibraryTarget::Gfx, {65, 0x100}, "f"); }, "16-bit first/last"},
        {"not an identifier", [&] { (void)Export(*prop, TLibraryTarget::Lvgl, {65}, "9 lives"); }, "not a C identifier"},
        {"a C keyword", [&] { (void)Export(*prop, TLibraryTarget::Gfx, {65}, "static"); }, "C keyword"},
        {"lvgl name that is its own guard", [&] { (void)Export(*prop, TLibraryTarget::Lvgl, {65}, "FONT_9"); }, "lower-case letter"},
        {"no characters", [&] { (void)Export(*prop, TLibraryTarget::U8g2, {}, "f"); }, "no characters"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            c.run();
            ADD_FAILURE() << "not refused";
        } catch (const dw::TLibraryExportError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

// A character of another height than the font's has no place on its baseline: refused by name.
TEST(LibraryExport, RefusesACharacterOfAnotherHeight) {
    auto font = ProportionalFont();
    font->CharByCode('B')->SetHeight(5);
    for (TLibraryTarget t : {TLibraryTarget::Gfx, TLibraryTarget::U8g2, TLibraryTarget::Lvgl}) {
        try {
            (void)Export(*font, t, {'A', 'B'}, "f");
            ADD_FAILURE() << dw::LibraryTargetWord(t);
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("66"), std::string::npos) << e.what();
        }
    }
}

// The plan must equal lv_font_conv's plain dynamic programme, written here as it stands there:
// every j tried, format 0, format 0 tiny and sparse tiny in that order, strict <.
TEST(LibraryExport, CmapPlanMatchesTheReferenceProgramme) {
    auto reference = [](const std::vector<int>& c) {
        struct P { long dist; std::size_t start; dw::TLvglCmapType type; };
        std::vector<P> paths(c.size());
        for (std::size_t i = 0; i < c.size(); ++i) {
            P min{std::numeric_limits<long>::max(), 0, dw::TLvglCmapType::SparseTiny};
            for (std::size_t j = 0; j <= i; ++j) {
                const long prev = j ? paths[j - 1].dist : 0;
                if (c[i] - c[j] < 256 && prev + 16 + (c[i] - c[j] + 1) < min.dist)
                    min = {prev + 16 + (c[i] - c[j] + 1), j, dw::TLvglCmapType::Format0Full};
                if (c[i] - c[j] < 256 && c[i] - long(i) == c[j] - long(j) && prev + 16 < min.dist)
                    min = {prev + 16, j, dw::TLvglCmapType::Format0Tiny};
                if (prev + 16 + 2 * long(i - j + 1) < min.dist) min = {prev + 16 + 2 * long(i - j + 1), j, dw::TLvglCmapType::SparseTiny};
            }
            paths[i] = min;
        }
        std::vector<dw::TLvglCmapPart> parts;
        for (std::size_t end = c.size(); end > 0; end = paths[end - 1].start)
            parts.insert(parts.begin(), {paths[end - 1].type, paths[end - 1].start, end - paths[end - 1].start});
        return parts;
    };
    std::vector<std::vector<int>> sets = {{65}, SparseCodes(), {}};
    for (int c = 32; c < 127; ++c) sets[2].push_back(c);
    std::uint32_t seed = 12345;
    for (int round = 0; round < 40; ++round) {
        std::vector<int> s;
        for (int c = 0; c < 3000; ++c) {
            seed = seed * 1103515245u + 12345u;
            if ((seed >> 16) % (round % 5 + 2) == 0) s.push_back(c * (1 + round % 3));
        }
        sets.push_back(s);
    }
    for (const auto& s : sets) {
        const auto got = dw::PlanLvglCmaps(s), want = reference(s);
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t k = 0; k < got.size(); ++k) {
            EXPECT_EQ(got[k].Type, want[k].Type);
            EXPECT_EQ(got[k].First, want[k].First);
            EXPECT_EQ(got[k].Count, want[k].Count);
        }
    }
}

TEST(LibraryExport, CharactersChosenByAText) {
    const auto font = ProportionalFont();
    struct Case {
        std::string text;
        std::vector<int> codes, outside;
    };
    const Case cases[] = {
        {"gAg A", {' ', 'A', 'g'}, {}},
        {"caf\xC3\xA9 \xE2\x98\x83\n", {' ', 'a', 'c', 'f'}, {0xE9, 0x2603}},
        {"\xF0\x9F\x98\x80x\r\n", {'x'}, {0x1F600}},
        {"", {}, {}},
    };
    for (const Case& c : cases) {
        const dw::TCharSelection s = *dw::SelectChars(*font, c.text);
        EXPECT_EQ(s.Codes, c.codes) << c.text;
        EXPECT_EQ(s.Outside, c.outside) << c.text;
    }
    EXPECT_EQ(dw::OutsideWarning({0xE9, 0x2603}), "2 characters of the text are not in the font and left out: U+00E9 U+2603");
    for (const char* bad : {"\xC3", "a\xFF", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE2\x98"}) {
        const auto refused = dw::SelectChars(*font, bad);
        ASSERT_FALSE(refused) << bad;
        EXPECT_EQ(refused.Failure().Line().rfind("The character text is not valid UTF-8 (bad byte at offset ", 0), 0u) << bad;
    }
}

// A single wrong byte in the text, as an encoder fault would make it, is named by the check.
TEST(LibraryExport, DecodeCheckNamesTheFirstDifferingCharacter) {
    const auto font = ProportionalFont();
    const auto codes = dw::RangeCodes(*font);
    std::string gfx = Export(*font, TLibraryTarget::Gfx, codes, "f");
    const std::size_t at = gfx.find("{    80,   4,   7,   4,    0,   -6 }");
    ASSERT_NE(at, std::string::npos);
    gfx.replace(at, 36, "{    80,   4,   7,   4,    1,   -6 }"); // 'A' one column to the right
    const auto diff = dw::FirstDifference(*font, codes, dw::DecodeGfx(gfx), {});
    ASSERT_TRUE(diff);
    EXPECT_NE(diff->find("character 65 'A'"), std::string::npos) << *diff;

    auto bytes = dw::BuildU8g2Bytes(*font, codes, dw::TU8g2Mode::Proportional);
    auto decodedGood = dw::DecodeU8g2Bytes(bytes);
    EXPECT_FALSE(dw::FirstDifference(*font, codes, decodedGood, {false, false}));
    // The glyph count in the header no longer matches: a refusal, not a crash or a pass.
    bytes[0] ^= 1;
    EXPECT_THROW(dw::DecodeU8g2Bytes(bytes), dw::TDecodeError);
}

// The check decodes the arrays the writer filled, not its text: both must read as the same font,
// or the check would pass a text the libraries draw differently.
TEST(LibraryExport, WritersArraysDecodeAsTheirText) {
    const auto font = WideRangeFont();
    const std::vector<int>& codes = SparseCodes();
    for (TLibraryTarget t : {TLibraryTarget::Gfx, TLibraryTarget::U8g2, TLibraryTarget::Lvgl}) {
        SCOPED_TRACE(dw::LibraryTargetWord(t));
        dw::TDecodedFont fromArrays;
        const std::string text = dw::ExportLibraryFont(*font, t, codes, "f", Mode(dw::TU8g2Mode::Proportional), &fromArrays);
        const dw::TDecodedFont fromText = dw::DecodeLibraryFont(t, text);
        EXPECT_EQ(fromArrays.LineHeight, fromText.LineHeight);
        EXPECT_EQ(fromArrays.Ascent, fromText.Ascent);
        ASSERT_EQ(fromArrays.Glyphs.size(), fromText.Glyphs.size());
        for (std::size_t i = 0; i < fromText.Glyphs.size(); ++i) {
            const dw::TDecodedGlyph &a = fromArrays.Glyphs[i], &b = fromText.Glyphs[i];
            EXPECT_EQ(std::tie(a.Code, a.Advance, a.Left, a.Top, a.W, a.H, a.Bits),
                      std::tie(b.Code, b.Advance, b.Left, b.Top, b.W, b.H, b.Bits))
                << "glyph " << b.Code;
        }
    }
}

// The first differing pixel is named, walking by column then row, the file's lit pixels first;
// also for a box that reaches past the cell.
TEST(LibraryExport, DecodeCheckNamesTheFirstDifferingPixel) {
    const auto font = ProportionalFont(false);
    const std::vector<int> codes = dw::RangeCodes(*font);
    const dw::TCheckRules rules{false, false};
    const dw::TDecodedFont good = dw::DecodedFromProject(*font, "check");
    const auto glyphA = [](dw::TDecodedFont& f) -> dw::TDecodedGlyph& {
        return *std::find_if(f.Glyphs.begin(), f.Glyphs.end(), [](const auto& g) { return g.Code == 'A'; });
    };
    ASSERT_FALSE(dw::FirstDifference(*font, codes, good, rules));
    const dw::TDecodedGlyph& a = *good.Find('A');
    const int lit = int(std::find(a.Bits.begin(), a.Bits.end(), 1) - a.Bits.begin());
    const int clear = int(std::find(a.Bits.begin(), a.Bits.end(), 0) - a.Bits.begin());
    const int base = font->BaselineRow();
    const auto pixel = [&](int index) {
        return "pixel " + std::to_string(index % a.W) + "," + std::to_string(index / a.W + a.Top + base);
    };

    dw::TDecodedFont extra = good;
    glyphA(extra).Bits[std::size_t(clear)] = 1;
    EXPECT_EQ(dw::FirstDifference(*font, codes, extra, rules),
              "character 65 'A': " + pixel(clear) + " is lit in the file but not in the project");

    dw::TDecodedFont lost = good;
    glyphA(lost).Bits[std::size_t(lit)] = 0;
    EXPECT_EQ(dw::FirstDifference(*font, codes, lost, rules),
              "character 65 'A': " + pixel(lit) + " is lit in the project but not in the file");

    // The same glyph one column wider on the left, that column blank: still the same pixels.
    dw::TDecodedFont wider = good;
    dw::TDecodedGlyph& w = glyphA(wider);
    std::vector<std::uint8_t> bits;
    for (int y = 0; y < w.H; ++y) {
        bits.push_back(0);
        bits.insert(bits.end(), w.Bits.begin() + y * w.W, w.Bits.begin() + (y + 1) * w.W);
    }
    w.Bits = bits;
    w.W += 1;
    w.Left = -1;
    EXPECT_FALSE(dw::FirstDifference(*font, codes, wider, rules));
    w.Bits[0] = 1; // column -1 lies outside the cell
    EXPECT_EQ(dw::FirstDifference(*font, codes, wider, rules),
              "character 65 'A': pixel -1," + std::to_string(w.Top + base) + " is lit in the file but not in the project");
}

// More than 101 glyphs above 255 need more than one lookup table entry; every glyph must still
// be reached through the table.
TEST(LibraryExport, U8g2LookupTableOverManyUnicodeGlyphs) {
    const auto font = WideRangeFont();
    std::vector<int> codes;
    for (int c = 0x100; c <= 0x2FF; ++c) codes.push_back(c);
    const auto bytes = dw::BuildU8g2Bytes(*font, codes, dw::TU8g2Mode::Proportional);
    const std::size_t table = 23 + std::size_t(bytes[21] << 8 | bytes[22]);
    // 512 glyphs: 5 entries; the last one ends in 0xFFFF.
    EXPECT_EQ(bytes[table + 1], 5 * 4);
    EXPECT_EQ(bytes[table + 4 * 4 + 2], 0xFF);
    EXPECT_EQ(bytes[table + 4 * 4 + 3], 0xFF);
    const dw::TDecodedFont decoded = dw::DecodeU8g2Bytes(bytes);
    EXPECT_EQ(decoded.Glyphs.size(), 512u);
    EXPECT_FALSE(dw::FirstDifference(*font, codes, decoded, {false, false}));
}

// Every decoder refuses cut-off and foreign text with a TDecodeError, never anything else.
TEST(LibraryExport, DecodersRefuseTruncatedAndForeignText) {
    const auto font = ProportionalFont();
    const auto codes = dw::RangeCodes(*font);
    for (TLibraryTarget t : {TLibraryTarget::Gfx, TLibraryTarget::U8g2, TLibraryTarget::Lvgl}) {
        const std::string text = Export(*font, t, codes, "f");
        for (std::size_t cut : {std::size_t(0), text.size() / 3, text.size() / 2, text.size() - 60}) {
            SCOPED_TRACE(std::string(dw::LibraryTargetWord(t)) + " cut at " + std::to_string(cut));
            EXPECT_THROW(dw::DecodeLibraryFont(t, text.substr(0, cut)), dw::TDecodeError);
        }
        EXPECT_THROW(dw::DecodeLibraryFont(t, "int main(void) { return 0; }\n"), dw::TDecodeError);
        EXPECT_THROW(dw::DecodeLibraryFont(t, std::string("\x89PNG\r\n\x1a\n\0\0", 10)), dw::TDecodeError);
    }
}

// The preview draws what the decoded export holds; characters it lacks are listed, not drawn.
TEST(LibraryExport, PreviewDrawsTheDecodedExport) {
    const auto font = ProportionalFont();
    std::vector<int> missing;
    const dw::TDecodedPicture pic =
        dw::PreviewLibraryExport(*font, TLibraryTarget::U8g2, {'A', 'g'}, "f", {}, "gAx", &missing);
    EXPECT_EQ(missing, std::vector<int>{'x'});
    ASSERT_EQ(pic.BaselineRows, std::vector<int>{6});
    EXPECT_EQ(pic.Width, 8);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 4; ++x) {
            EXPECT_EQ(pic.Lit(x, y), font->CharByCode('g')->GetCellValue(x, y) != dw::clWhite) << x << "," << y;
            EXPECT_EQ(pic.Lit(4 + x, y), font->CharByCode('A')->GetCellValue(x, y) != dw::clWhite) << x << "," << y;
        }
}
