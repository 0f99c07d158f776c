// The C reader behind the decoders: the initializers other tools' files hold, as C reads them.

#include "export/c_source_reader.h"

#include <gtest/gtest.h>

using dw::TCSource;
using dw::TCValue;

// Reads one text that mixes comments, preprocessor lines, casts, attribute macros and number
// notations. Comments must vanish even when they hold braces or a whole declaration.
TEST(CSourceReader, ReadsWhatFontFilesDeclare) {
    const TCSource src(R"(#include <stdint.h>
/* a comment { with braces } and "quotes" */
// const uint8_t hidden[] = { 9 };
#if LVGL_VERSION_MAJOR >= 8
const lv_font_t f = {
#else
lv_font_t f = {
#endif
    .line_height = 9, .base_line = -2, /* inline */ .dsc = &font_dsc,
};
const uint8_t bytes[3] PROGMEM = { 0x1F, 017, 'A' };
const GFXfont g PROGMEM = { (uint8_t  *)bm, (GFXglyph *)gl, 0x20, 0x7E, 24 };
const uint8_t s[6] U8G2_FONT_SECTION("s") =
  "\0\12\"\\?"
  "\77\3771";
)");
    const TCValue* f = src.Find("f");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(dw::NumberIn(f->Field("line_height"), 0, 100, "h"), 9);
    EXPECT_EQ(dw::NumberIn(f->Field("base_line"), -5, 5, "b"), -2);
    EXPECT_EQ(dw::NameOf(f->Field("dsc")), "font_dsc");
    // Both branches of the #if declare f, yet the name is listed once.
    EXPECT_EQ(src.NamesOfType("lv_font_t"), std::vector<std::string>{"f"});

    const TCValue* b = src.Find("bytes");
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(b->Items().size(), 3u);
    EXPECT_EQ(b->Items()[0].Number, 0x1F);
    // A leading zero means octal: 017 is 1 * 8 + 7 = 15.
    EXPECT_EQ(b->Items()[1].Number, 15);
    EXPECT_EQ(b->Items()[2].Number, 'A');
    EXPECT_EQ(src.Find("hidden"), nullptr);

    const TCValue* g = src.Find("g");
    ASSERT_NE(g, nullptr);
    // The cast before the name is dropped, as is the & in front of font_dsc above.
    EXPECT_EQ(dw::NameOf(&g->Items()[0]), "bm");
    EXPECT_EQ(g->Items()[4].Number, 24);

    const TCValue* s = src.Find("s");
    ASSERT_NE(s, nullptr);
    // Adjacent literals join, and an octal escape takes at most three digits, so \3771 is byte 255
    // followed by the character 1. The explicit length 8 is needed because the first byte is zero.
    // The declared size of 6 does not shorten the text.
    EXPECT_EQ(s->Text(), std::string("\0\n\"\\?\77\377" "1", 8));
    EXPECT_EQ(src.StringNames(), std::vector<std::string>{"s"});
}

// Lists of numbers are kept packed, as narrow as their values allow: every value reads back
// whichever width a later one forces, and a value of another kind turns the list into values.
TEST(CSourceReader, NumberListsReadBackAcrossEveryWidth) {
    // The values step past one width after another: 256 needs more than a byte, -1 a sign, 40000
    // more than a signed 16-bit number and 0x10000000000 more than 32 bits. The closing 7 shows
    // that small values survive after the widening.
    const TCSource src("int n[] = { 0, 255, 256, -1, 40000, -70000, 0x10000000000, 7 };\n"
                       "int mixed[] = { 1, 2, name, { 3 }, 4 };\n"
                       "int later[] = { 1, 2, .x = 5 };\n");
    const std::vector<long long> want = {0, 255, 256, -1, 40000, -70000, 0x10000000000LL, 7};
    const TCValue* n = src.Find("n");
    ASSERT_NE(n, nullptr);
    ASSERT_EQ(n->Count(), want.size());
    for (std::size_t k = 0; k < want.size(); ++k) {
        EXPECT_EQ(n->NumberAt(k), want[k]) << k;
        EXPECT_EQ(n->Items().at(k).Number, want[k]) << k;
    }
    // One past the end gives no value instead of throwing.
    EXPECT_EQ(n->NumberAt(want.size()), std::nullopt);

    const TCValue* mixed = src.Find("mixed");
    ASSERT_NE(mixed, nullptr);
    ASSERT_EQ(mixed->Count(), 5u);
    EXPECT_EQ(mixed->NumberAt(1), 2);
    // A name in a list has no number: NumberAt answers with nothing, while NumberIn below throws.
    EXPECT_EQ(mixed->NumberAt(2), std::nullopt);
    EXPECT_EQ(dw::NameOf(&mixed->Items()[2]), "name");
    EXPECT_EQ(mixed->Items()[3].NumberAt(0), 3);
    EXPECT_EQ(mixed->NumberAt(4), 4);
    EXPECT_THROW((void)dw::NumberIn(*mixed, 2, 0, 9, "GFX: width"), dw::TDecodeError);

    const TCValue* later = src.Find("later");
    ASSERT_NE(later, nullptr);
    // The designated .x counts as the third item and can also be reached by its name.
    EXPECT_EQ(later->Count(), 3u);
    EXPECT_EQ(later->NumberAt(0), 1);
    EXPECT_EQ(dw::NumberIn(later->Field("x"), 0, 9, "x"), 5);
}

TEST(CSourceReader, RefusesTextThatIsNotC) {
    // In order: a comment that is not closed, a line break inside a string, a character literal
    // that ends after its backslash, and octal 400, which is 256 and exceeds a byte.
    for (const char* text : {"/* open comment", "const char s[] = \"open string\n\";", "x = '\\", "x = \"\\400\";"}) {
        EXPECT_THROW(TCSource{text}, dw::TDecodeError) << text;
    }
    // Values out of a field's range are named.
    const TCSource src("int a = 300;");
    try {
        (void)dw::NumberIn(src.Find("a"), 0, 255, "GFX: width");
        // Reached only if 300 was accepted for the range 0 to 255.
        ADD_FAILURE();
    } catch (const dw::TDecodeError& e) {
        EXPECT_STREQ(e.what(), "GFX: width is 300, outside 0..255.");
    }
}

// An upper-case declarator looks like an attribute macro; the name before it is its type.
TEST(CSourceReader, UpperCaseNamesAreDeclarators) {
    // What follows the name, whether PROGMEM, a macro with arguments or an unfamiliar
    // CUSTOM_SECTION, must not be taken for the declared name. In the first line, taking MYFONT
    // for a macro would lose the font.
    const TCSource src(R"(const GFXfont MYFONT PROGMEM = { 1 };
const GFXfont PLAIN = { 2 };
const GFXglyph LIST[] CUSTOM_SECTION = { 3 };
uint8_t data PROGMEM = 4;
const uint8_t SECT U8G2_FONT_SECTION("SECT") = 5;
)");
    EXPECT_EQ(src.NamesOfType("GFXfont"), (std::vector<std::string>{"MYFONT", "PLAIN"}));
    EXPECT_EQ(src.NamesOfType("GFXglyph"), std::vector<std::string>{"LIST"});
    EXPECT_EQ(src.NamesOfType("uint8_t"), (std::vector<std::string>{"data", "SECT"}));
    for (const char* name : {"MYFONT", "PLAIN", "LIST", "data", "SECT"}) EXPECT_NE(src.Find(name), nullptr) << name;
}
