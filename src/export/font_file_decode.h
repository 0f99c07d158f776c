#pragma once
// The font files `verify` reads: the display-library formats through their own decoders, and
// BDF through the project's BDF reader, all in the one decoded model.

#include "export/decoded_font.h"
#include "model/font_model.h"

#include <optional>
#include <string>
#include <vector>

namespace dw {

// "gfx", "u8g2", "lvgl", "bdf".
const std::vector<std::string>& DecodableFormats();

// Nothing for a format not in DecodableFormats(); throws TDecodeError (or the BDF reader's
// TFontFileError) for a file that cannot be read.
std::optional<TDecodedFont> DecodeFontFile(const std::string& format, const std::string& bytes);

// Reads the font file at path (a regular file of at most 64 MB, far above any font these
// libraries hold) and decodes it; every failure throws TDecodeError naming the file (the BDF
// reader's TFontFileError names it and the line).
TDecodedFont ReadFontFile(const std::string& format, const std::string& path);

// A project's characters in the decoded model: each cell placed on its baseline row, advancing
// by the shared rule of char_metrics.h.
TDecodedFont DecodedFromProject(const TGLCDFont& font, const std::string& format);

} // namespace dw
