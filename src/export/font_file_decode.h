#pragma once
// The font files `verify` reads: those of every export target that decodes its own
// (TExportTarget::Decoding), all in the one decoded model.

#include "export/decode_check.h"
#include "export/decoded_font.h"
#include "model/font_model.h"

#include <optional>
#include <string>
#include <vector>

namespace dw {

// The words of the export targets that decode their files ("gfx", "u8g2", "lvgl", "bdf", "vlw").
std::vector<std::string> DecodableFormats();

// How a decoded file of format must agree with a project (FirstDifference): by the format's
// rules, u8g2's by the build mode the file states.
TCheckRules FileCheckRules(const std::string& format, const TDecodedFont& decoded);

// The codes of a decoded file of format to compare with a project: all but the placeholders.
std::vector<int> ComparedCodes(const std::string& format, const TDecodedFont& decoded);

// Nothing for a format not in DecodableFormats(); throws TDecodeError (or the BDF reader's
// TFontFileError) for a file that cannot be read.
std::optional<TDecodedFont> DecodeFontFile(const std::string& format, const std::string& bytes);

// Reads the font file at path (a regular file of at most 64 MB, far above any font these
// libraries hold) and decodes it; every failure throws TDecodeError naming the file (the BDF
// reader's TFontFileError names it and the line).
TDecodedFont ReadFontFile(const std::string& format, const std::string& path);

// A project's characters in the decoded model: each cell placed on its baseline row, advancing
// by the shared rule of char_metrics.h, and from its origin column; only the ink box of each is
// kept, and absent codes are left out.
TDecodedFont DecodedFromProject(const TGLCDFont& font, const std::string& format);

} // namespace dw
