#pragma once
// A font read back from an exported file, in one model for every format: each glyph's advance,
// its box relative to the pen and the baseline row, and its pixels.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace dw {

struct TDecodedGlyph {
    int Code = 0;
    int Advance = 0;
    int Left = 0; // box's left column from the pen
    int Top = 0;  // box's top row from the baseline row, +y down (the baseline row itself is 0)
    int W = 0, H = 0;
    std::vector<std::uint8_t> Bits; // W * H, row by row
    bool Lit(int x, int y) const { return Bits[std::size_t(y) * std::size_t(W) + std::size_t(x)] != 0; }
};

struct TDecodedFont {
    std::string Format;
    std::string Name;
    int LineHeight = 0;
    int Ascent = 0;  // rows on and above the baseline
    int Descent = 0; // rows below it
    std::vector<TDecodedGlyph> Glyphs; // ascending codes, each once
    std::vector<std::pair<std::string, std::string>> Facts; // what the file states, for verify

    const TDecodedGlyph* Find(int code) const;
};

// Glyphs in ascending code order; throws TDecodeError naming a code that occurs twice.
void SortGlyphs(TDecodedFont& font);

} // namespace dw
