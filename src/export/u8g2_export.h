#pragma once
// u8g2 fonts: the byte string bdfconv makes from a BDF file ("-f 1"), byte for byte the same for
// the same glyphs and build mode, written as its C string.

#include "model/font_model.h"

#include <cstdint>
#include <string>
#include <vector>

namespace dw {

enum class TU8g2Mode : std::uint8_t {
    Proportional = 0, // each glyph its own box ("t" fonts)
    CommonHeight = 1, // one height for all ("h")
    Monospace = 2,    // one box for all ("m")
};

// The font's bytes alone (what the C string holds, its final 0 included). Throws
// TLibraryExportError at the format's limits: boxes over 255 pixels, offsets outside -128..127,
// a glyph record of 255 bytes or more, start offsets beyond 16 bits.
std::vector<std::uint8_t> BuildU8g2Bytes(const TGLCDFont& font, const std::vector<int>& codes, TU8g2Mode mode);

// The C text: the comment bdfconv writes and `const uint8_t NAME[N] U8G2_FONT_SECTION("NAME") =`.
// bytes, when given, receives the font's bytes the string holds (for the check that decodes them).
std::string BuildU8g2Text(const TGLCDFont& font, const std::vector<int>& codes, const std::string& name,
                          TU8g2Mode mode, std::vector<std::uint8_t>* bytes = nullptr);

} // namespace dw
