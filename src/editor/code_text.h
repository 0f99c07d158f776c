#pragma once
// Reading a character code as the user types it into Go to Code.

#include <optional>
#include <string>
#include <string_view>

namespace dw {

// Either the code or why the text is none; refusals are results, the user fixes the text.
struct TCodeText {
    std::optional<long long> Code;
    std::string Error;
};

// Accepts, with blanks around: a decimal number ("65"), hexadecimal after "$" or "0x" ("$41",
// "0x41"), or one character, bare ("A") or in single quotes ("'5'", for a digit or a blank),
// whose code is its Unicode code point. text is UTF-8. A code above 65535 is still read (the
// caller says it is out of range); a number of more than twelve digits reads as 10^12.
TCodeText ParseCodeText(std::string_view text);

// "Code 70000 is outside the font's range 32 - 127."
std::string CodeOutsideRange(long long code, int from, int to);

} // namespace dw
