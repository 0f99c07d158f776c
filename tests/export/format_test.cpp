/*
 * Pins down the small text helpers that exports build their lines from: numbers written as digits,
 * names turned into identifiers or comment text, declarations, wrapped data lines and the header
 * block. Each test calls its helpers directly with literal values and shares no state with the
 * others, so a failure points at one helper rather than at a whole export. The expected strings
 * are exact to the blank, because other tests read finished lines by column.
 */
#include "export/custom_format.h"
#include "export/export_filters.h"
#include "export/kelvora_filter.h"
#include "export_fixtures.h"

#include <gtest/gtest.h>

using namespace dw;

// Two digits are the least, not the most: 300 keeps its third digit as $12C. A negative value
// shows as 32 bits, so a caller that wants one byte masks it first, as -6 & 255 = 250 gives $FA.
TEST(ExportFormat, HexByte) {
    struct Case { long long v; const char* prefix; const char* out; };
    for (const Case& c : {Case{0, "$", "$00"}, Case{10, "0x", "0x0A"}, Case{255, "$", "$FF"},
                          Case{300, "$", "$12C"}, Case{65536, "$", "$10000"},
                          Case{-1, "$", "$FFFFFFFF"}, Case{-6 & 255, "$", "$FA"}})
        EXPECT_EQ(HexByte(c.v, c.prefix), c.out) << c.v;
}

TEST(ExportFormat, BinToIntAndIntToBin) {
    EXPECT_EQ(BinToInt("00000101"), 5);
    EXPECT_EQ(BinToInt("10000000"), 128);
    EXPECT_EQ(BinToInt("0000"), 0);
    EXPECT_EQ(BinToInt(""), 0);

    // The width both pads and cuts: 5 in 8 digits gains leading zeros, while 255 in 4 digits keeps
    // only its low four bits. Width 0 leaves nothing.
    EXPECT_EQ(IntToBin(5, 8), "00000101");
    EXPECT_EQ(IntToBin(0, 4), "0000");
    EXPECT_EQ(IntToBin(255, 4), "1111");
    EXPECT_EQ(IntToBin(0x80000001LL, 32), "10000000000000000000000000000001");
    EXPECT_EQ(IntToBin(-1, 32), std::string(32, '1'));
    EXPECT_EQ(IntToBin(7, 0), "");
    // The round trip holds only for values that fit the width, here 0 to 255 in 8 digits.
    for (long long v : {0LL, 1LL, 92LL, 255LL}) EXPECT_EQ(BinToInt(IntToBin(v, 8)), v);
}

TEST(ExportFormat, StringHelpers) {
    // Padding never shortens: 45 characters padded to 40 come back whole.
    EXPECT_EQ(PadRight("abc", 6, ' '), "abc   ");
    const std::string long45(45, 'x');
    EXPECT_EQ(PadRight(long45, 40, ' '), long45);
    EXPECT_EQ(MakeIdentifier("My Font 5x7"), "My_Font_5x7");
    EXPECT_EQ(MakeIdentifier(" A "), "_A_");
    // Only letters, digits and underscores, never a leading digit; identifiers stay as they are.
    EXPECT_EQ(MakeIdentifier("My_Font5x7"), "My_Font5x7");
    EXPECT_EQ(MakeIdentifier("_x9"), "_x9");
    EXPECT_EQ(MakeIdentifier("5x7 Font"), "_5x7_Font");
    // The explicit length 12 carries the text past its NUL. Each unfit byte becomes one
    // underscore, so CR, LF and NUL give three in a row and the result is again 12 long.
    EXPECT_EQ(MakeIdentifier(std::string("a-b.c;d\r\n\0e\xE9", 12)), "a_b_c_d___e_");
    EXPECT_EQ(MakeIdentifier(""), "");
    // Control characters turn into one blank each, so CR LF leaves two, while bytes above 127
    // stay.
    EXPECT_EQ(CommentText("a\tb\r\nc\x7F\xE9"), "a b  c \xE9");
    EXPECT_EQ(RepeatString("ab", 3), "ababab");
    EXPECT_EQ(RepeatString("ab", 0), "");
    EXPECT_EQ(RepeatString("ab", -2), "");
    EXPECT_EQ(UpperAscii("my font \xe9"), "MY FONT \xe9");
    // The label comes from the code's low byte: 321 - 256 = 65 is A and 348 - 256 = 92 is the
    // backslash. That one is spelled out; a bare backslash at the end of a // comment in C would
    // join the next line to the comment.
    EXPECT_EQ(CharLabel(65), "A");
    EXPECT_EQ(CharLabel(321), "A");
    EXPECT_EQ(CharLabel(92), "BackSlash");
    EXPECT_EQ(CharLabel(348), "BackSlash");
    // Control characters would cut or break the comment line: they show as one blank.
    for (long long code : {0, 256, 10, 13, 127, 31 + 256}) EXPECT_EQ(CharLabel(code), " ") << code;
    EXPECT_EQ(CharLabel(32 + 256), " ");
    EXPECT_EQ(CharLabel(128), "\x80");
}

// Only Basic and Pascal write the byte count; C leaves the brackets empty. The count is printed as
// given, even when negative, which the reversed range test of the filter relies on.
TEST(ExportFormat, LanguageTableAndDeclaration) {
    EXPECT_EQ(Declaration(LanguageStrings(lngBasic), "F5x7", 475), "const F5x7 as byte[475] = (");
    EXPECT_EQ(Declaration(LanguageStrings(lngPascal), "F5x7", 475), "const F5x7 : array[475] of byte = (");
    EXPECT_EQ(Declaration(LanguageStrings(lngC), "F5x7", 475), "const unsigned short F5x7[] = {");
    // A name that looks like a format stays as typed.
    EXPECT_EQ(Declaration(LanguageStrings(lngBasic), "a%d%s", -4), "const a%d%s as byte[-4] = (");
    for (std::uint8_t bad : {0, 4, 255})
        EXPECT_THROW(LanguageStrings(bad), std::runtime_error) << int(bad);
}

// Only a name made up wholly of blanks, tabs and line breaks gives way to the font's; any other
// keeps its outer blanks. Where char is signed, \xe9 is negative, so a plain comparison with the
// blank would wrongly take it for one.
TEST(ExportFormat, FilterNameFallsBackToTheFontsName) {
    TGLCDFont font("Own Name");
    EXPECT_EQ(ResolveFilterName("   ", font), "Own Name");
    EXPECT_EQ(ResolveFilterName("\t\r\n", font), "Own Name");
    EXPECT_EQ(ResolveFilterName("", font), "Own Name");
    EXPECT_EQ(ResolveFilterName(" A ", font), " A ");
    EXPECT_EQ(ResolveFilterName("\xe9", font), "\xe9");
}

// The comma stays on its line and the break text follows it. With 1,2,3,4 and column 3, reading
// 1,2 reaches the limit, so the line ends after "1," and counting starts again at 2.
TEST(ExportFormat, WrapAtCommas) {
    const std::string brk = "_\r\n  ";
    struct Case { const char* in; int col; const char* out; };
    for (const Case& c : {
             Case{"1,2,3", 80, "1,2,3"},
             // Once four characters are read the line ends after the last comma read.
             Case{"11,22,33,44", 4, "11,_\r\n  22,_\r\n  33,_\r\n  44"},
             Case{"1,2,3,4", 3, "1,_\r\n  2,_\r\n  3,_\r\n  4"},
             // No comma yet: the line runs on to its first comma.
             Case{"abcdefgh,ij", 4, "abcdefgh,_\r\n  ij"},
             // A comma as the first character of a line is no break point.
             Case{",abcdef", 2, ",abcdef"},
             // Nothing follows the last comma: no break text.
             Case{"abcd,", 3, "abcd,"},
             // One character after the comma is text that follows: it goes on a line of its own.
             Case{"ab,c", 3, "ab,_\r\n  c"},
             // Quoted commas are skipped.
             Case{"'a,b,c',d,e", 3, "'a,b,c',_\r\n  d,_\r\n  e"},
         })
        EXPECT_EQ(WrapAtCommas(c.in, brk, c.col), c.out) << c.in;
}

// Hexadecimal, binary and octal are padded to the digits the bit size needs, octal rounding up: 8
// bits take 3 digits, 4 bits take 2 and 32 bits take 11. Decimal is not padded. Prefix and suffix
// are added as given, whatever the radix.
TEST(ExportFormat, FormatSample) {
    struct Case { std::uint64_t v; int bits; TSampleRadix radix; const char* prefix; const char* suffix; const char* out; };
    for (const Case& c : {
             Case{32, 8, TSampleRadix::Hexa, "$", "", "$20"},
             Case{32, 8, TSampleRadix::Decimal, "$", "", "$32"},
             Case{32, 8, TSampleRadix::Binary, "$", "", "$00100000"},
             Case{32, 16, TSampleRadix::Hexa, "$", "", "$0020"},
             Case{4294967295u, 32, TSampleRadix::Binary, "", "", "11111111111111111111111111111111"},
             Case{4294967295u, 32, TSampleRadix::Hexa, "", "", "FFFFFFFF"},
             Case{4294967295u, 32, TSampleRadix::Decimal, "", "", "4294967295"},
             Case{10, 4, TSampleRadix::Hexa, "0x", "h", "0xAh"},
             Case{8, 8, TSampleRadix::Octal, "", "", "010"},
             Case{15, 4, TSampleRadix::Octal, "", "o", "17o"},
             Case{4294967295u, 32, TSampleRadix::Octal, "", "", "37777777777"},
         })
        EXPECT_EQ(FormatSample(c.v, c.bits, c.radix, c.prefix, c.suffix), c.out) << c.out;
    EXPECT_EQ(MaxSampleFor(4), 15u);
    EXPECT_EQ(MaxSampleFor(8), 255u);
    // The largest value is 2 to the power of bits, less 1. At 32 bits, shifting a 32-bit 1 that
    // far would be undefined, so this case needs a wider type.
    EXPECT_EQ(MaxSampleFor(32), 4294967295u);
}

// The block replaces what the list held, as "old" is gone, and is eight lines long. Tests that
// split an export therefore find the declaration at index 8. The name appears as typed, not as an
// identifier.
TEST(ExportFormat, HeaderBlock) {
    auto font = dwtest::BlankFont("Arial", 5, 7, 32, 33);
    TLines lines = {"old"};
    AddHeaderBlock(lines, LanguageStrings(lngPascal), "My Name", *font);
    EXPECT_EQ(lines, (TLines{"", "//Font Generated by Kelvora Dotwright 1.2.0.0", "//",
                             "//http://www.kelvora.com ", "", "//GLCD FontName : My Name",
                             "//GLCD FontSize : 5 x 7", ""}));
}
