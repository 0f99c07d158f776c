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

// A project's glyphs in the decoded model: each ink box placed from the origin column and the
// baseline row, advancing by the shared rule of char_metrics.h; absent codes left out.
TDecodedFont DecodedFromProject(const TGLCDFont& font, const std::string& format);

// The first difference between a decoded file of format and a project, judged by the format's
// rules (u8g2's by the build mode the file states): every glyph of the file (GFX's fillers for
// codes not exported left out), its advance as the file gives it, and its pixels. compared, when
// given, receives how many characters were compared.
std::optional<std::string> CompareWithProject(const std::string& format, const TDecodedFont& decoded,
                                              const TGLCDFont& project, std::size_t* compared = nullptr);

} // namespace dw
