#pragma once
// Reads a u8g2 font back from its C string (or its bytes), walking it as u8g2_font.c does: the
// header, the glyphs up to 255, the Unicode lookup table and the glyphs above.

#include "export/decoded_font.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace dw {

// The first string array of the text. Throws TDecodeError when the bytes are not a font the
// library could draw safely, also when its lookups would not reach one of its glyphs.
TDecodedFont DecodeU8g2(std::string_view text);
TDecodedFont DecodeU8g2Bytes(std::span<const std::uint8_t> bytes);

} // namespace dw
