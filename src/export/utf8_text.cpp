/*
 * Converts between UTF-8 bytes and code points: decoding gives either the whole text's code points
 * or a failure at the first bad sequence, encoding appends one character to a string.
 */
#include "export/utf8_text.h"

namespace dw {

namespace {

TFailure BadUtf8(std::size_t at) {
    return {{}, "The character text is not valid UTF-8 (bad byte at offset " + std::to_string(at) + ")."};
}

} // namespace

TResult<std::vector<long>> DecodeUtf8(std::string_view s) {
    std::vector<long> out;
    std::size_t i = 0;
    while (i < s.size()) {
        const unsigned char b = static_cast<unsigned char>(s[i]);
        int extra = 0;
        long cp = 0, min = 0;
        // C0 and C1 could only begin overlong forms and F5 upwards would pass U+10FFFF, so they
        // are refused like a stray continuation byte.
        if (b < 0x80) { cp = b; }
        else if (b >= 0xC2 && b <= 0xDF) { extra = 1; cp = b & 0x1F; min = 0x80; }
        else if (b >= 0xE0 && b <= 0xEF) { extra = 2; cp = b & 0x0F; min = 0x800; }
        else if (b >= 0xF0 && b <= 0xF4) { extra = 3; cp = b & 0x07; min = 0x10000; }
        else return BadUtf8(i);
        for (int k = 1; k <= extra; ++k) {
            // A sequence cut off by the text's end is reported at its lead byte, a wrong
            // continuation byte at its own offset.
            if (i + std::size_t(k) >= s.size()) return BadUtf8(i);
            const unsigned char c = static_cast<unsigned char>(s[i + std::size_t(k)]);
            if ((c & 0xC0) != 0x80) return BadUtf8(i + std::size_t(k));
            cp = (cp << 6) | (c & 0x3F);
        }
        // The lead byte alone does not rule these out: E0 80 80 gives 0, below its minimum of
        // 0x800.
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return BadUtf8(i);
        out.push_back(cp);
        i += std::size_t(extra) + 1;
    }
    return out;
}

void AppendUtf8(std::string& out, unsigned cp) {
    if (cp < 0x80) out += char(cp);
    else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else {
        // U+20AC becomes E2 82 AC.
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

} // namespace dw
