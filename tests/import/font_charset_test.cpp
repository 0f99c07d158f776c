#include "model/font_charset.h"

#include <gtest/gtest.h>

using dw::TCharsetMap;

// X11 charset names as fonts carry them, to Unicode through the C library's tables.
TEST(FontCharset, XlfdCharsetsMapTheirCodesToUnicode) {
    struct Case {
        const char* registry;
        const char* encoding;
        long long code;
        std::optional<long long> unicode;
    };
    for (const Case& c : {Case{"KOI8", "R", 0xC1, 0x430}, Case{"koi8", "u", 0xA4, 0x454},
                          Case{"ISO8859", "5", 0xA1, 0x401}, Case{"ISO8859", "7", 0xC1, 0x391},
                          Case{"microsoft", "cp1251", 0xC0, 0x410}, Case{"paratype", "PT154", 0x80, 0x496},
                          Case{"jisx0208.1983", "0", 0x2422, 0x3042}, Case{"ksc5601.1987", "0", 0x3021, 0xAC00},
                          Case{"gb2312.1980", "0", 0x3021, 0x554A},
                          // No character there, or no such code in the table.
                          Case{"jisx0208.1983", "0", 0x2121 - 1, std::nullopt}, Case{"KOI8", "R", 0x1C1, std::nullopt},
                          Case{"ISO8859", "8", 0xA1, std::nullopt}, Case{"KOI8", "R", -1, std::nullopt}}) {
        const auto map = TCharsetMap::ForXlfd(c.registry, c.encoding);
        ASSERT_TRUE(map) << c.registry << "-" << c.encoding;
        EXPECT_EQ(map->ToUnicode(c.code), c.unicode) << c.registry << "-" << c.encoding << " " << c.code;
        EXPECT_EQ(map->Name(), std::string(c.registry) + "-" + c.encoding);
    }
    EXPECT_FALSE(TCharsetMap::ForXlfd("adobe", "fontspecific"));
    EXPECT_FALSE(TCharsetMap::ForXlfd("sun", "fontspecific"));
    EXPECT_TRUE(TCharsetMap::IsUnicode("ISO10646", "1"));
    EXPECT_TRUE(TCharsetMap::IsUnicode("iso8859", "1"));
    EXPECT_FALSE(TCharsetMap::IsUnicode("ISO8859", "15"));
    // A two-byte charset by its iconv name: the high byte first.
    EXPECT_EQ(TCharsetMap::ForIconv("SHIFT_JIS")->ToUnicode(0x82A0), 0x3042);
}
