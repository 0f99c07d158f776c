#pragma once
// Adafruit GFX fonts (GFXfont in a .h file), laid out exactly as the library's fontconvert prints
// them, so that a diff against its output for the same glyph boxes is empty.

#include "export/gfx_decode.h"
#include "model/font_model.h"

#include <string>
#include <vector>

namespace dw {

struct TGfxOptions {
    // Codes above 255 need the 16-bit first/last of newer library releases (print() still
    // reaches only 0..255); without this they are refused.
    bool WideCodes = false;
    // "#pragma once" and "#include <Adafruit_GFX.h>" before the arrays.
    bool IncludeHeader = false;
};

// One glyph per code from the first to the last of codes, placed from the font's origin column:
// characters without ink are zero-size glyphs that keep their advance; codes between that are
// not exported (absent ones too) are zero-size with advance 0, as fontconvert writes a code the
// font lacks. Throws TLibraryExportError at the format's limits (64 KiB of bitmaps, sizes and
// advances over 255, offsets outside -128..127, codes above 255 without WideCodes). data,
// when given, receives the arrays as the text holds them (for the check that decodes them).
std::string BuildGfxText(const TGLCDFont& font, const std::vector<int>& codes, const std::string& name,
                         const TGfxOptions& options, TGfxFontData* data = nullptr);

} // namespace dw
