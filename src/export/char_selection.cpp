#include "export/char_selection.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <stdexcept>

namespace dw {

std::vector<int> RangeCodes(const TGLCDFont& font) {
    std::vector<int> codes;
    for (int code = std::max(0, font.RangeFrom); code <= std::min(kMaxCode, font.RangeTo); ++code)
        if (font.CharByCode(code)) codes.push_back(code);
    return codes;
}

namespace {

[[noreturn]] void BadUtf8(std::size_t at) {
    throw std::runtime_error("The character text is not valid UTF-8 (bad byte at offset " + std::to_string(at) +
                             ").");
}

} // namespace

std::vector<long> DecodeUtf8(std::string_view s) {
    std::vector<long> out;
    std::size_t i = 0;
    while (i < s.size()) {
        const unsigned char b = static_cast<unsigned char>(s[i]);
        int extra = 0;
        long cp = 0, min = 0;
        if (b < 0x80) { cp = b; }
        else if (b >= 0xC2 && b <= 0xDF) { extra = 1; cp = b & 0x1F; min = 0x80; }
        else if (b >= 0xE0 && b <= 0xEF) { extra = 2; cp = b & 0x0F; min = 0x800; }
        else if (b >= 0xF0 && b <= 0xF4) { extra = 3; cp = b & 0x07; min = 0x10000; }
        else BadUtf8(i);
        for (int k = 1; k <= extra; ++k) {
            if (i + std::size_t(k) >= s.size()) BadUtf8(i);
            const unsigned char c = static_cast<unsigned char>(s[i + std::size_t(k)]);
            if ((c & 0xC0) != 0x80) BadUtf8(i + std::size_t(k));
            cp = (cp << 6) | (c & 0x3F);
        }
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) BadUtf8(i);
        out.push_back(cp);
        i += std::size_t(extra) + 1;
    }
    return out;
}

TCharSelection SelectChars(const TGLCDFont& font, std::string_view utf8) {
    std::set<long> seen;
    for (long cp : DecodeUtf8(utf8))
        if (cp != '\n' && cp != '\r') seen.insert(cp);
    TCharSelection result;
    for (long cp : seen) {
        if (cp >= font.RangeFrom && cp <= font.RangeTo && cp <= kMaxCode && font.CharByCode(cp))
            result.Codes.push_back(int(cp));
        else
            result.Outside.push_back(int(cp));
    }
    return result;
}

std::string OutsideWarning(const std::vector<int>& outside) {
    std::string text = std::to_string(outside.size()) +
                       (outside.size() == 1 ? " character of the text is" : " characters of the text are") +
                       " not in the font and left out:";
    for (int cp : outside) {
        char buf[16];
        std::snprintf(buf, sizeof buf, " U+%04X", unsigned(cp));
        text += buf;
    }
    return text;
}

} // namespace dw
