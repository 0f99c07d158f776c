#pragma once
// UTF-8 as the exports meet it: sample texts to read, characters to write into files.

#include "model/failure.h"

#include <string>
#include <string_view>
#include <vector>

namespace dw {

// The code points of UTF-8 text in order. Strict: no overlong forms, no surrogates, nothing above
// U+10FFFF; refused with the offset of the first bad byte.
TResult<std::vector<long>> DecodeUtf8(std::string_view utf8);

// One code point of the Basic Multilingual Plane (0..0xFFFF) as UTF-8.
void AppendUtf8(std::string& out, unsigned codePoint);

} // namespace dw
