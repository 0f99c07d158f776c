#pragma once
// Text drawn with a decoded font, as the display will show it: as a picture for the window's
// preview and as ASCII art for the command line.

#include "export/decoded_font.h"

#include <cstdint>
#include <string>
#include <vector>

namespace dw {

struct TDecodedPicture {
    int Width = 0, Height = 0;
    std::vector<std::uint8_t> Bits; // Width * Height, row by row: each pixel's level, 0 clear
    std::vector<int> BaselineRows;  // the baseline row of each line of text
    int Depth = 1;                  // bits per pixel of the levels (DecodedDepth)
    bool Lit(int x, int y) const { return Bits[std::size_t(y) * std::size_t(Width) + std::size_t(x)] != 0; }
};

// One band of rows per line of text ('\n' breaks), tall enough for the font's ascent and descent
// and for every drawn pixel. Codes the font lacks are skipped, as the libraries skip them, and
// listed once each in missing. Lines are at most 4096 pixels wide and reach at most 1024 rows
// above and below their baseline.
TDecodedPicture DrawDecoded(const TDecodedFont& font, const std::vector<long>& codePoints, std::vector<int>* missing);

// The bits per pixel the decoded file states ("bpp" among its facts), 1 when it states none.
int DecodedDepth(const TDecodedFont& font);

// The picture as text: '#' for a lit pixel, '.' for a clear one, " <" after each baseline row; a
// font of 2, 4 or 8 bits per pixel draws its levels as the ramp " .:-=+*#%@" (clear to full ink).
std::string RenderDecoded(const TDecodedFont& font, const std::vector<long>& codePoints, std::vector<int>* missing);

} // namespace dw
