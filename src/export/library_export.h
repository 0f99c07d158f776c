#pragma once
// The display-library targets as one service: encode, decode the bytes again with the format's
// own decoder, compare with the project, and only then hand out the text.

#include "export/gfx_export.h"
#include "export/decode_check.h"
#include "export/decoded_font.h"
#include "export/decoded_render.h"
#include "export/library_glyphs.h"
#include "export/u8g2_export.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace dw {

enum class TLibraryTarget { Gfx, U8g2, Lvgl };

// "gfx", "u8g2", "lvgl"; nothing for another word.
std::optional<TLibraryTarget> ParseLibraryTarget(const std::string& word);
const char* LibraryTargetWord(TLibraryTarget target);

struct TLibraryOptions {
    TGfxOptions Gfx;
    TU8g2Mode U8g2Mode = TU8g2Mode::Proportional;
    bool LvglCompress = false; // LVGL bitmaps of more than 1 bit per pixel, compressed
};

// The identifier proposed for a font: "NAME13pt7b" (GFX's habit), "u8g2_font_name_tf",
// "lv_font_name_13".
std::string ProposedLibraryName(const TGLCDFont& font, TLibraryTarget target, const TLibraryOptions& options);

// The file text (LF line ends, as the libraries' own converters write). Throws
// TLibraryExportError for a refusal at the format's limits, and TExportCheckError when the
// decoded bytes differ from the project (naming the first differing character) — our fault, so
// nothing is to be written then. decoded, when given, receives the font the check decoded.
std::string ExportLibraryFont(const TGLCDFont& font, TLibraryTarget target, const std::vector<int>& codes,
                              const std::string& name, const TLibraryOptions& options,
                              TDecodedFont* decoded = nullptr);

// A logic error, not a refusal: the decoded bytes differ from the project, so the encoder (or its
// decoder) is at fault. Callers show its message like any other; fuzzing counts it as a finding.
class TExportCheckError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// The sample the export preview draws when the user gives no characters.
inline constexpr const char* kPreviewPangram = "The quick brown fox jumps over the lazy dog 0123456789";

// What the display will show: the export made, decoded again and the sample text (UTF-8) drawn
// with it. Throws what ExportLibraryFont throws, and TExportRefused for a sample that is not
// UTF-8; codes of the sample the export lacks go to missing.
TDecodedPicture PreviewLibraryExport(const TGLCDFont& font, TLibraryTarget target, const std::vector<int>& codes,
                                     const std::string& name, const TLibraryOptions& options,
                                     const std::string& sample, std::vector<int>* missing);

// How a decoded file of the target (in that u8g2 build mode) must agree with the project.
TCheckRules LibraryCheckRules(TLibraryTarget target, TU8g2Mode mode);

// Decodes a file of the target's format (ours or another tool's); throws TDecodeError.
TDecodedFont DecodeLibraryFont(TLibraryTarget target, const std::string& text);

} // namespace dw
