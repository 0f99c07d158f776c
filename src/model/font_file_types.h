#pragma once
// What every font-file reader shares: its error, the range it is asked for, what it gives back,
// how much a file can make, and the one way a set of glyphs becomes a project. A font file holds
// glyphs, each with its own box, offsets and advance, over codes with gaps between them; a
// project holds one cell size over one contiguous range. PlaceGlyphs puts them into one cell
// that holds every glyph whole (growing the cell and moving the origin column and baseline as
// needed), makes codes the file lacks absent, and refuses, naming the glyphs that lie too far
// out, rather than cut a pixel.

#include "model/failure.h"
#include "model/font_model.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace dw {

// "FILE, line N: what is wrong" (or "FILE: ..." for the whole file).
class TFontFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What a format holds of a project, on import or export, besides the lit pixels: each glyph's
// own advance and box (metrics), codes with no glyph as absent rather than blank, and the row
// the glyphs stand on. Formats of fixed cells keep none of them.
struct TFormatKeeps {
    bool Metrics = false;
    bool AbsentCodes = false;
    bool Baseline = false;
};
constexpr TFormatKeeps kKeepsAll{true, true, true};

struct TFontFileRange {
    std::optional<int> From; // the file's lowest code when absent
    std::optional<int> To;   // the file's highest code (at most 65535) when absent
};

struct TFontFileResult {
    std::unique_ptr<TGLCDFont> Font;
    // What the user should know but that does not stop the import: glyphs left out, codes of
    // the range the file lacks, a charset kept as it is.
    std::vector<std::string> Warnings;
};

// The file's name without folder and extensions: the name of a font that has none of its own.
std::string FileStem(const std::string& fileName);

// The most pixels (cells of every code of the range, absent ones included) a font file of
// fileBytes bytes may make. A file needs bytes for the glyphs it has but none for the gaps
// between their codes or the blank around them, so the rule is a fixed floor that any font
// of the whole 16-bit range in a 16 x 32 cell fits (Unifont, console fonts up to U+FFFD), plus a share
// that grows with the file, never above kMaxNewFontPixels. Compressed files count their
// uncompressed bytes.
long long FilePixelBudget(long long fileBytes);

// "FILE: the cell of W x H for N codes would hold P pixels; a file of B bytes can make at most
// Q" (the file as Action) when count x width x height passes FilePixelBudget(fileBytes);
// nothing otherwise. Counted without overflow for any sizes.
std::optional<TFailure> FilePixelBudgetRefusal(const std::string& fileName, long long fileBytes, long long count,
                                               long long width, long long height);

// One glyph as a file gives it, in BDF's convention: the ink box's lower-left corner lies
// XOffset columns right of the pen origin and YOffset rows above the baseline (up = +).
struct TFileGlyph {
    int Code = 0;         // 0..65535, already mapped to Unicode where the file's charset is known
    std::string Name;     // how messages name it: "'A' (line 12)", "glyph 65"
    long long Width = 0;  // the ink box
    long long Height = 0;
    long long XOffset = 0;
    long long YOffset = 0;
    long long Advance = 0; // pen advance from the origin; negative ones count as 0
    // Height rows of Stride bytes, top row first, most significant bit the leftmost pixel.
    // Stride may be less than (Width + 7) / 8: the missing bytes of each row are blank, so a
    // reader keeps only what the file held. The bytes belong to the reader and must outlive
    // PlaceGlyphs; one buffer may serve several glyphs (a glyph under several codes).
    std::span<const std::uint8_t> Bits;
    long long Stride = 0;
};

struct TFileFontFacts {
    std::string FileName;       // for the messages
    long long FileBytes = 0;    // what the reader read (uncompressed): the pixel budget's base
    std::string FontName;       // the font's name; the file's stem when empty
    // Rows above and below the baseline the font declares (BDF FONT_ASCENT / FONT_DESCENT, a
    // face's ascender and descender); the cell holds at least these, and every glyph whole.
    std::optional<long long> Ascent, Descent;
};

// The project of codes from..to: present codes hold their glyph (the first glyph of a code
// wins; glyphs outside the range are passed over), every other code is absent. The cell is
// the union of the glyphs' boxes and advances (formats.md's glyph model): origin column
// max(0, -min XOffset), width origin + max(right edge, advance), ascent and descent as declared
// or as the ink needs, baseline ascent - 1; each present character carries its advance.
// Proportional is set when the advances differ. Throws TFontFileError naming the file and the
// glyphs that lie farthest out when the cells pass FilePixelBudget, or when the cell is many
// times the largest glyph (an advance or offset no real font has). Warns about absent codes.
TFontFileResult PlaceGlyphs(const TFileFontFacts& facts, const std::vector<TFileGlyph>& glyphs, int from, int to);

} // namespace dw
