/*
 * Checks that a charset map built from a registry and an encoding name turns font codes into
 * Unicode code points. A table of cases builds one map per row and looks up a single code in it;
 * the checks after the loop cover a name without a table and charsets whose codes already are
 * Unicode.
 */
#include "model/charset_map.h"

#include <gtest/gtest.h>

using dw::TCharsetToUnicode;

// X11 charset names as fonts carry them, to Unicode through the C library's tables.
TEST(CharsetToUnicode, XlfdCharsetsMapTheirCodesToUnicode) {
    struct Case {
        const char* registry;
        const char* encoding;
        long long code;
        std::optional<int> unicode;
    };
    for (const Case& c : {Case{"KOI8", "R", 0xC1, 0x430}, Case{"koi8", "u", 0xA4, 0x454},
                          Case{"ISO8859", "5", 0xA1, 0x401}, Case{"ISO8859", "7", 0xC1, 0x391},
                          Case{"microsoft", "cp1251", 0xC0, 0x410}, Case{"paratype", "PT154", 0x80, 0x496},
                          Case{"jisx0208.1983", "0", 0x2422, 0x3042}, Case{"ksc5601.1987", "0", 0x3021, 0xAC00},
                          Case{"gb2312.1980", "0", 0x3021, 0x554A}, Case{"SHIFT_JIS", "", 0x82A0, 0x3042},
                          // No character there, or no such code in the table.
                          Case{"jisx0208.1983", "0", 0x2121 - 1, std::nullopt}, Case{"KOI8", "R", 0x1C1, std::nullopt},
                          Case{"ISO8859", "8", 0xA1, std::nullopt}, Case{"KOI8", "R", -1, std::nullopt}}) {
        const TCharsetToUnicode map(c.registry, c.encoding);
        // Asked for the rows without a character too: a known charset may still have no answer for
        // one code.
        EXPECT_TRUE(map.Known()) << c.registry << "-" << c.encoding;
        EXPECT_FALSE(map.IsUnicode()) << c.registry << "-" << c.encoding;
        EXPECT_EQ(map.Map(c.code), c.unicode) << c.registry << "-" << c.encoding << " " << c.code;
    }
    EXPECT_FALSE(TCharsetToUnicode("adobe", "fontspecific").Known());
    EXPECT_EQ(TCharsetToUnicode("adobe", "fontspecific").Name(), "ADOBE-FONTSPECIFIC");
    EXPECT_TRUE(TCharsetToUnicode("ISO10646", "1").IsUnicode());
    EXPECT_TRUE(TCharsetToUnicode("iso8859", "1").IsUnicode());
    // ISO8859-15 puts a few other characters in place of Latin-1's, such as the euro sign at 0xA4,
    // so its codes need a table.
    EXPECT_FALSE(TCharsetToUnicode("ISO8859", "15").IsUnicode());
}
