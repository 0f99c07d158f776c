#pragma once
// LVGL glyph bitmaps at 1, 2, 4 or 8 bits per pixel: plain (bitmap_format 0: the pixels' levels
// one after another, most significant bit first, the glyph padded to a byte), or compressed
// (bitmap_format 1: each row XORed with the row above it, then the run-length code LVGL's
// decoder reads). Both give the bytes lv_font_conv 1.5 gives for the same levels.

#include "export/export_target.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace dw {

// levels: width x height values below 2^bpp, row by row. compress is ignored at bpp 1, which
// LVGL's converter never compresses.
std::vector<unsigned> LvglGlyphBytes(const std::vector<std::uint8_t>& levels, int width, int bpp, bool compress);

// The other way, as LVGL's decoder reads them: the width x height levels of the glyph whose
// bytes start at index. Throws std::runtime_error when they would run past the end of bytes.
std::vector<std::uint8_t> LvglGlyphLevels(const std::vector<std::uint8_t>& bytes, std::size_t index, int width, int height,
                                          int bpp, bool compressed);

// The lvgl target's --bpp and --compress, added to its other options.
std::vector<TTargetOption> WithLvglGreyOptions(std::vector<TTargetOption> options);
// The refusal of a --bpp other than 1, 2, 4 or 8.
std::optional<TFailure> LvglBppProblem(const TExportRequest& request);
// The font at the depth --bpp asks (the font's own without it): font itself, or a copy kept in
// copy, its levels moved as a depth change moves them.
const TGLCDFont& LvglFontAtBpp(const TGLCDFont& font, const TExportRequest& request, std::unique_ptr<TGLCDFont>& copy);

} // namespace dw
