// Fonts as real fonts hold glyphs (an origin column, advances of their own, ink left of the pen,
// absent codes) through every library writer: what each file states, and that each file reads
// back as the project it came from.

#include "export_fixtures.h"
#include "library_fonts.h"

#include "export/char_selection.h"
#include "export/chars_option.h"
#include "export/decoded_render.h"
#include "export/export_registry.h"
#include "export/font_file_decode.h"
#include "export/library_export.h"
#include "export/u8g2_decode.h"
#include "export/u8g2_export.h"

#include <gtest/gtest.h>

#include <map>

using namespace dwtest;

namespace {

std::string ExportText(const dw::TGLCDFont& font, const std::string& target,
                       std::map<std::string, std::string> options = {}) {
    dw::TExportRequest request;
    request.Options = std::move(options);
    return dw::ExportFont(font, *dw::FindExportTarget(target), request)->Text;
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

} // namespace

// What verify does with a file the program wrote: it must agree with the project, glyph by glyph,
// advances as the file states them.
TEST(GlyphMetricsExport, EveryLibraryFileReadsBackAsTheProject) {
    const auto font = MetricsFont();
    struct Case {
        const char* target;
        const char* format;
        std::map<std::string, std::string> options;
    };
    const Case cases[] = {
        {"bdf", "bdf", {}},
        {"gfx", "gfx", {{"wide-codes", ""}}},
        {"u8g2", "u8g2", {}},
        {"u8g2", "u8g2", {{"mode", "1"}}},
        {"u8g2", "u8g2", {{"mode", "2"}}},
        {"lvgl", "lvgl", {}},
    };
    const std::vector<int> present = dw::RangeCodes(*font);
    ASSERT_EQ(present.size(), 95u + 16u);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.target) + (c.options.count("mode") ? " mode " + c.options.at("mode") : ""));
        const dw::TDecodedFont decoded = *dw::DecodeFontFile(c.format, ExportText(*font, c.target, c.options));
        const auto difference = dw::FirstDifference(*font, present, decoded, dw::FileCheckRules(c.format, decoded));
        EXPECT_FALSE(difference) << *difference;
        // Absent codes are no glyphs (GFX's fillers draw nothing and do not move the pen).
        for (int code : {127, 200, 255}) {
            const dw::TDecodedGlyph* g = decoded.Find(code);
            EXPECT_TRUE(!g || (std::string(c.format) == "gfx" && g->Advance == 0 && g->W == 0)) << code;
        }
        if (c.options.count("mode")) continue;
        // 'j': ink from cell column 0, two left of the pen, and its own advance of 3.
        const dw::TDecodedGlyph* j = decoded.Find('j');
        ASSERT_TRUE(j);
        EXPECT_EQ(j->Advance, 3);
        EXPECT_EQ(j->Left, -2);
    }
}

TEST(GlyphMetricsExport, BdfStatesAdvancesOffsetsAndSpacing) {
    const auto font = MetricsFont();
    const std::string bdf = ExportText(*font, "bdf");
    EXPECT_TRUE(Has(bdf, "CHARS 111\n"));
    EXPECT_FALSE(Has(bdf, "ENCODING 200\n"));
    EXPECT_TRUE(Has(bdf, "STARTCHAR uni006A\nENCODING 106\nSWIDTH 300 0\nDWIDTH 3 0\nBBX 3 8 -2 -1\n")) << bdf;
    // Code 66 has no advance of its own: from the pen to past its ink.
    EXPECT_TRUE(Has(bdf, "ENCODING 66\nSWIDTH 200 0\nDWIDTH 2 0\nBBX 4 "));
    EXPECT_TRUE(Has(bdf, "SPACING \"P\"\n"));
    EXPECT_TRUE(Has(bdf, "-72-72-P-"));

    // One advance for all: "C" while the ink stays between the pen and the advance, "M" once a
    // glyph reaches left of the pen.
    auto fixed = BlankFont("Fixed", 6, 9, 65, 66);
    Draw(*fixed, 65, {"", "", "..#"});
    EXPECT_TRUE(Has(ExportText(*fixed, "bdf"), "SPACING \"C\"\n"));
    fixed->Origin = 3;
    const std::string m = ExportText(*fixed, "bdf");
    EXPECT_TRUE(Has(m, "SPACING \"M\"\n")) << m;
    EXPECT_TRUE(Has(m, "-72-72-M-60-ISO10646-1\n"));
    EXPECT_TRUE(Has(m, "BBX 1 1 -1 6\n"));
    // A font without ink is bounded by its cell, from the pen.
    fixed->CharByCode(65)->Fill(dw::clWhite);
    EXPECT_TRUE(Has(ExportText(*fixed, "bdf"), "FONTBOUNDINGBOX 6 9 -3 0\n"));
}

TEST(GlyphMetricsExport, LibraryFormatsPlaceInkFromTheOrigin) {
    const auto font = MetricsFont();
    const std::string gfx = ExportText(*font, "gfx", {{"wide-codes", ""}});
    EXPECT_TRUE(Has(gfx, "   3,   8,   3,   -2,   -6 },   // 0x6A 'j'")) << gfx;
    // Absent codes are written as fontconvert writes a code the font lacks.
    EXPECT_TRUE(Has(gfx, ",   0,   0,   0,    0,    0 },   // 0xC8\n"));
    // The name fontconvert would give: "7b" while the glyphs above 126 are all absent.
    auto ascii = MetricsFont();
    for (int code = 0x100; code <= 0x10F; ++code) ascii->CharByCode(code)->SetAbsent(true);
    EXPECT_EQ(dw::ProposedLibraryName(*ascii, dw::TLibraryTarget::Gfx, {}), "Metric_Set10pt7b");
    const std::string lvgl = ExportText(*font, "lvgl");
    EXPECT_TRUE(Has(lvgl, ".adv_w = 48, .box_w = 3, .box_h = 8, .ofs_x = -2, .ofs_y = -1}")) << lvgl;
    EXPECT_FALSE(Has(lvgl, "U+00C8"));

    // u8g2: the own box and advance in mode 0; the common boxes start at the pen and take the ink
    // left of it from there on, a common-height glyph advancing past its box.
    const std::vector<int> codes = {'A', 'j'};
    const dw::TDecodedFont t = dw::DecodeU8g2Bytes(dw::BuildU8g2Bytes(*font, codes, dw::TU8g2Mode::Proportional));
    EXPECT_EQ(t.Find('j')->Left, -2);
    EXPECT_EQ(t.Find('j')->W, 3);
    EXPECT_EQ(t.Find('j')->Advance, 3);
    const dw::TDecodedFont h = dw::DecodeU8g2Bytes(dw::BuildU8g2Bytes(*font, codes, dw::TU8g2Mode::CommonHeight));
    EXPECT_EQ(h.Find('j')->Left, 0);
    EXPECT_EQ(h.Find('j')->W, 5);
    EXPECT_EQ(h.Find('j')->Advance, 5);
    EXPECT_TRUE(h.Find('j')->Lit(0, 8)); // the hook, from cell column 0
    const dw::TDecodedFont m = dw::DecodeU8g2Bytes(dw::BuildU8g2Bytes(*font, codes, dw::TU8g2Mode::Monospace));
    EXPECT_EQ(m.Find('A')->Advance, m.Find('j')->Advance);
}

TEST(GlyphMetricsExport, PsfPutsEachCodeAtItsPositionOrTheSpaceAt32) {
    const auto charsize = [](const std::string& psf) { return std::size_t(std::uint8_t(psf[20])); };
    const auto glyph = [&](const std::string& psf, int position) {
        return psf.substr(32 + std::size_t(position) * charsize(psf), charsize(psf));
    };
    // Codes 32..126 fit 256 positions: each at its own.
    const auto ascii = ProportionalFont();
    const std::string byCode = ExportText(*ascii, "psf");
    EXPECT_EQ(glyph(byCode, 32), std::string(9, '\0'));
    EXPECT_EQ(glyph(byCode, 'A')[0], '\x60'); // ".##.."
    EXPECT_EQ(glyph(byCode, 0), std::string(9, '\0'));

    // Codes up to 0x10F do not fit: code order, but the space at 32 and nothing for absent codes.
    const auto metrics = MetricsFont();
    const std::string inOrder = ExportText(*metrics, "psf");
    const std::string table = inOrder.substr(32 + 256 * charsize(inOrder));
    EXPECT_EQ(table.substr(0, 4), "!\xFF\"\xFF");
    std::size_t at = 0;
    for (int position = 0; position < 32; ++position) at = table.find('\xFF', at) + 1;
    EXPECT_EQ(table.substr(at, 4), " \xFF" "A\xFF");
    EXPECT_EQ(glyph(inOrder, 32), std::string(10, '\0'));
    EXPECT_NE(glyph(inOrder, 0), std::string(10, '\0')); // '!'
    EXPECT_NE(table.find("\xC4\x80\xFF"), std::string::npos); // U+0100 is in the table
}

TEST(GlyphMetricsExport, CharsCountAbsentCodesAmongThoseLeftOut) {
    const auto font = MetricsFont();
    dw::TExportRequest request;
    request.Options["chars"] = "Aj\xC3\x88\xC4\x80"; // A j U+00C8 (absent) U+0100
    std::vector<std::string> warnings;
    EXPECT_EQ(dw::RequestedCodes(*font, request, 32, 0x10F, warnings), (std::vector<int>{'A', 'j', 0x100}));
    EXPECT_EQ(warnings, std::vector<std::string>{"1 character of the text is not in the font and left out: U+00C8"});
}

TEST(GlyphMetricsExport, RenderPlacesInkLeftOfThePenInThePicture) {
    const auto font = MetricsFont();
    const dw::TDecodedFont gfx = *dw::DecodeFontFile("gfx", ExportText(*font, "gfx", {{"wide-codes", ""}}));
    // 'j' first: its ink starts two columns left of the pen, which the picture makes room for.
    const dw::TDecodedPicture pic = dw::DrawDecoded(gfx, {'j', 'j'}, nullptr);
    ASSERT_EQ(pic.BaselineRows, std::vector<int>{7});
    EXPECT_EQ(pic.Width, 2 + 3 + 3);
    EXPECT_TRUE(pic.Lit(0, 8));  // the first 'j's hook, cell column 0
    EXPECT_TRUE(pic.Lit(3, 8));  // the second's, one advance (3) on
    EXPECT_TRUE(pic.Lit(2, 1));  // the first 'j's dot, at the pen
}

// The properties an imported font kept from its file are written back (the name still the
// export's); the ascent and descent as kept but never beyond the cell; the default character only
// while it is exported.
TEST(GlyphMetricsExport, BdfWritesThePropertiesTheFontKept) {
    const auto font = MetricsFont();
    font->FileProperties = {{"FOUNDRY", "Adobe"},          {"FAMILY_NAME", "Helvetica"}, {"WEIGHT_NAME", "Bold"},
                            {"SLANT", "O"},                {"SETWIDTH_NAME", "Narrow"},  {"ADD_STYLE_NAME", "Sans-Serif"},
                            {"COPYRIGHT", "(c) \"A\" 1987"}, {"NOTICE", "Free"},        {"DEFAULT_CHAR", "65"},
                            {"FONT_ASCENT", "6"},          {"FONT_DESCENT", "9"}};
    const std::string bdf = ExportText(*font, "bdf");
    EXPECT_TRUE(Has(bdf, "FONT -Adobe-Metric Set-Bold-O-Narrow-Sans Serif-10-100-72-72-P-")) << bdf;
    EXPECT_TRUE(Has(bdf, "STARTPROPERTIES 19\nFOUNDRY \"Adobe\"\nFAMILY_NAME \"Metric Set\"\nWEIGHT_NAME \"Bold\"\n"
                         "SLANT \"O\"\nSETWIDTH_NAME \"Narrow\"\nADD_STYLE_NAME \"Sans-Serif\"\nPIXEL_SIZE 10\n"));
    EXPECT_TRUE(Has(bdf, "FONT_ASCENT 6\nFONT_DESCENT 2\nDEFAULT_CHAR 65\nCOPYRIGHT \"(c) \"\"A\"\" 1987\"\n"
                         "NOTICE \"Free\"\nENDPROPERTIES\n"));
    const std::string chosen = ExportText(*font, "bdf", {{"chars", "jg"}});
    EXPECT_TRUE(Has(chosen, "STARTPROPERTIES 18\n"));
    EXPECT_FALSE(Has(chosen, "DEFAULT_CHAR"));
    // u8g2 repeats what bdfconv takes from that BDF: its FONT line and its copyright.
    const std::string u8g2 = ExportText(*font, "u8g2");
    EXPECT_TRUE(Has(u8g2, "Fontname: -Adobe-Metric Set-Bold-O-Narrow-Sans Serif-10-100-72-72-P-")) << u8g2;
    EXPECT_TRUE(Has(u8g2, "Copyright: (c) \"A\" 1987\n"));
    // The bytes of a font without kept properties stay as they were.
    EXPECT_TRUE(Has(ExportText(*MetricsFont(), "u8g2"), "Copyright: (null)\n"));
}
