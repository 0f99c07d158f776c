#pragma once
// Reading a character code as the user types it into Go to Code.

#include "model/failure.h"

#include <string>
#include <string_view>

namespace dw {

// Accepts, with blanks around: a decimal number ("65"), hexadecimal after "$" or "0x" ("$41",
// "0x41"), or one character, bare ("A") or in single quotes ("'5'", for a digit or a blank),
// whose code is its Unicode code point. text is UTF-8. A code above 65535 is still read (the
// caller says it is out of range); a number of more than twelve digits reads as 10^12. Text that
// is no code is a failure whose Reason says what to type.
TResult<long long> ParseCodeText(std::string_view text);

// "Code 70000 is outside the font's range 32 - 127."
std::string CodeOutsideRange(long long code, int from, int to);

} // namespace dw
