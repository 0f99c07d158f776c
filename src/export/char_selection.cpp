/*
 * Picks character codes from a font, either all those present in its range or those a UTF-8 text
 * uses, and words a warning listing the ones left out.
 */
#include "export/char_selection.h"

#include "export/utf8_text.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <stdexcept>

namespace dw {

std::vector<int> RangeCodes(const TGLCDFont& font) {
    std::vector<int> codes;
    for (int code = std::max(0, font.RangeFrom); code <= std::min(kMaxCode, font.RangeTo); ++code)
        if (const TCharClass* ch = font.CharByCode(code); ch && !ch->Absent()) codes.push_back(code);
    return codes;
}

TResult<TCharSelection> SelectChars(const TGLCDFont& font, std::string_view utf8) {
    const auto decoded = DecodeUtf8(utf8);
    if (!decoded) return decoded.Failure();
    // The set drops repeats and sorts, so both result lists come out ascending: "baa" gives 97,
    // 98.
    std::set<long> seen;
    for (long cp : *decoded)
        if (cp != '\n' && cp != '\r') seen.insert(cp);
    TCharSelection result;
    for (long cp : seen) {
        // A code inside the range can still be absent from the font, and then counts as outside
        // too.
        const TCharClass* ch = cp >= font.RangeFrom && cp <= font.RangeTo ? font.CharByCode(cp) : nullptr;
        if (ch && !ch->Absent())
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
        // Even eight hex digits fit: 3 + 8 + the closing null take 12 bytes.
        char buf[16];
        std::snprintf(buf, sizeof buf, " U+%04X", unsigned(cp));
        text += buf;
    }
    return text;
}

} // namespace dw
