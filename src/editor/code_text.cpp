/*
 * Turns typed text into a character code and words the message for a code outside the font.
 * ParseCodeText() tries the notations in a fixed order, using OneCharacter() for literal
 * characters and Number() for digits; either gives no value when the text does not fit, which
 * becomes the failure.
 */
#include "editor/code_text.h"

#include "model/font_model.h"

#include <algorithm>
#include <cctype>

namespace dw {

namespace {

constexpr long long kTooLarge = 1'000'000'000'000LL;

// The code point of text when it is exactly one UTF-8 character.
std::optional<long long> OneCharacter(std::string_view s) {
    if (s.empty()) return std::nullopt;
    const auto b = static_cast<unsigned char>(s[0]);
    // The lead byte gives the length, which has to equal the whole text. For the bytes C3 A9 it is
    // 2, and the code becomes (3 << 6) | 0x29 = 233.
    int length = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || int(s.size()) != length) return std::nullopt;
    long long cp = length == 1 ? b : length == 2 ? (b & 0x1F) : length == 3 ? (b & 0x0F) : (b & 0x07);
    for (int i = 1; i < length; ++i) {
        const auto c = static_cast<unsigned char>(s[std::size_t(i)]);
        if ((c >> 6) != 0x2) return std::nullopt;
        cp = (cp << 6) | (c & 0x3F);
    }
    return cp;
}

// Signs and blanks are not digits, so "-5" gives no value. Capping after each digit keeps value *
// base from overflowing however long the text is.
std::optional<long long> Number(std::string_view digits, int base) {
    if (digits.empty()) return std::nullopt;
    long long value = 0;
    for (const char c : digits) {
        int d = -1;
        if (c >= '0' && c <= '9') d = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f') d = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F') d = c - 'A' + 10;
        if (d < 0) return std::nullopt;
        // Far beyond every code: kept there, so the caller reports it out of range.
        value = std::min<long long>(value * base + d, kTooLarge);
    }
    return value;
}

} // namespace

TResult<long long> ParseCodeText(std::string_view text) {
    // A lone blank is a character; otherwise blanks around the text do not count.
    if (auto c = OneCharacter(text); c && !std::isdigit(int(*c))) return *c;
    std::string_view s = text;
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    // The order separates digits from characters: '5' in quotes gives 53, while a bare 5 is held
    // back from the one-character case and read as the number 5.
    std::optional<long long> code;
    if (s.size() >= 3 && s.front() == '\'' && s.back() == '\'')
        code = OneCharacter(s.substr(1, s.size() - 2));
    else if (!s.empty() && s.front() == '$')
        code = Number(s.substr(1), 16);
    else if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X'))
        code = Number(s.substr(2), 16);
    else if (auto c = OneCharacter(s); c && !std::isdigit(int(*c)))
        code = c;
    else
        code = Number(s, 10);
    if (!code)
        return TFailure{{}, "\"" + std::string(text) +
                                "\" is not a code. Type a decimal number (65), a hexadecimal one ($41 or 0x41) "
                                "or one character (A)."};
    return *code;
}

std::string CodeOutsideRange(long long code, int from, int to) {
    // A capped value no longer tells which number was typed, so only the limit is shown.
    const std::string shown = code >= kTooLarge ? "above " + std::to_string(kMaxCode) : std::to_string(code);
    return "Code " + shown + " is outside the font's range " + std::to_string(from) + " - " + std::to_string(to) +
           ".";
}

} // namespace dw
