/*
 * Measures each code of a range with a FontRasterizer, draws the codes into one shared cell size
 * and turns the drawings into a font's characters. ImportSystemFont makes two passes: the first
 * finds the cell size and records each code's advance, the second draws. TInkCell carries the
 * pixels from the rasterizer to CopyCell, together with the count of ink that fell outside. The
 * font is written to only after both passes have ended without an exception.
 */
#include "model/system_font_import.h"

#include "model/grey_levels.h"
#include "model/new_font.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

namespace dw {

// Negative sizes become 0. The cut count is left as it is; Clear resets it.
void TInkCell::SetSize(int width, int height) {
    FWidth = std::max(width, 0);
    FHeight = std::max(height, 0);
    FInk.assign(CellCount(FWidth, FHeight), 0);
}

// Keeps the size and memory, so one cell serves a whole pass, and Cut() then counts the next
// drawing alone.
void TInkCell::Clear() {
    std::fill(FInk.begin(), FInk.end(), std::uint8_t(0));
    FCut = 0;
}

// The seven codes 65 to 71 give "65, 66, 67, 68, 69 and 2 more"; five codes get no suffix and an
// empty list gives an empty string.
std::string FirstCodes(const std::vector<int>& codes) {
    constexpr std::size_t kNamed = 5;
    std::string s;
    for (std::size_t i = 0; i < codes.size() && i < kNamed; ++i) s += (i ? ", " : "") + std::to_string(codes[i]);
    if (codes.size() > kNamed) s += " and " + std::to_string(codes.size() - kNamed) + " more";
    return s;
}

namespace {

// The drawing becomes the blank character: each inked pixel its level's grey (black at 1 bpp).
void CopyCell(const TInkCell& cell, TCharClass& ch, int depth) {
    // The overlap of both sizes keeps reads and writes inside cell and character alike.
    const int w = std::min(cell.Width(), ch.Width());
    const int h = std::min(cell.Height(), ch.Height());
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* row = cell.Row(y);
        for (int x = 0; x < w; ++x)
            if (row[x]) SetLevel(ch, x, y, std::min<int>(row[x], MaxLevel(depth)), depth);
    }
}

} // namespace

TSystemFontImport ImportSystemFont(TGLCDFont& font, FontRasterizer& rasterizer, const std::string& fontName,
                                   int size, const TFontStyles& style, int rangeFrom, int rangeTo,
                                   const TImportProgressEvent& progress, const TImportYield& yield) {
    // With both ends valid, the codes between them are too, so the casts to char16_t below lose
    // nothing.
    if (!IsValidCode(rangeFrom) || !IsValidCode(rangeTo))
        throw std::runtime_error("Codes must lie between 0 and 65535");
    rasterizer.SelectFont(fontName, size, style);
    const int depth = rasterizer.Depth();
    // The codes 65 to 90 give 26. A range whose end lies below its start gives 0 or less, but then
    // neither loop runs, so report never divides by it.
    const long long count = (long long)rangeTo - rangeFrom + 1;
    auto report = [&](const char* stage, int code) {
        if (progress) progress(stage, int((long long)code * 100 / count));
    };

    // Codes the face lacks take no part in the cell: another face's glyph or the default one
    // would size it differently in each back end.
    int w = 0, h = 0;
    std::vector<std::optional<int>> advances; // per code of the range; empty: absent
    advances.reserve(std::size_t(std::max(count, 0LL)));
    for (int code = rangeFrom; code <= rangeTo; ++code) {
        report(kStageMeasure, code);
        const char16_t unit = char16_t(code & 0xFFFF);
        const TTextExtent e = rasterizer.TextExtent(unit);
        h = std::max(h, e.Height);
        if (rasterizer.HasGlyph(unit)) {
            w = std::max(w, e.Width);
            // An advance of 0 still means a glyph is there; only an empty entry marks the code as
            // absent.
            advances.push_back(std::max(e.Width, 0));
        } else {
            advances.push_back(std::nullopt);
        }
        if (yield) yield();
    }
    const long long absent = std::count(advances.begin(), advances.end(), std::nullopt);

    // Without the test for count above 0, an empty range would match as 0 of 0 and be refused,
    // though it is allowed to give a font without characters.
    if (count > 0 && absent == count)
        throw std::runtime_error("The face \"" + fontName + "\" has no glyph for any of the codes " +
                                 std::to_string(rangeFrom) + " to " + std::to_string(rangeTo));
    // Glyphs without advance (combining marks) give an empty cell, and a project of such
    // characters could be saved but never opened again: refuse it before drawing.
    if (count > 0 && (w < 1 || h < 1))
        throw std::runtime_error("The font draws codes " + std::to_string(rangeFrom) + " to " +
                                 std::to_string(rangeTo) + " in a cell of " + std::to_string(w) + " x " +
                                 std::to_string(h) + " pixels; characters need at least one column and one row");
    // A large size over a large range could never be held in memory: refuse it before drawing.
    if (auto refusal = PixelBudgetRefusal(count, w, h)) throw std::runtime_error(refusal->Reason);

    TInkCell cell;
    cell.SetSize(w, h);
    std::vector<std::unique_ptr<TCharClass>> built;
    built.reserve(std::size_t(std::max(count, 0LL)));
    std::vector<int> cut;
    for (int code = rangeFrom; code <= rangeTo; ++code) {
        report(kStageBuild, code);
        // Absent codes get the shared cell size as well, so the whole range stays uniform.
        auto ch = std::make_unique<TCharClass>(TCharClass::Blank(code, w, h));
        if (const std::optional<int>& advance = advances[std::size_t(code - rangeFrom)]) {
            // Without this the ink and cut count of the glyph before would show up in this one.
            cell.Clear();
            rasterizer.Draw(char16_t(code & 0xFFFF), cell);
            if (cell.Cut() > 0) cut.push_back(code);
            CopyCell(cell, *ch, depth);
            ch->SetAdvance(*advance);
        } else {
            ch->SetAbsent(true);
        }
        built.push_back(std::move(ch));
        if (yield) yield();
    }

    // The font is first touched here, after the refusals and the drawing, which may throw.
    font.RangeFrom = rangeFrom;
    font.RangeTo = rangeTo;
    font.Baseline.reset();
    // An ascent of 12 in a cell 16 high gives row 11, and one of 20 is held to row 15. The test
    // for h above 0 keeps the clamp's bounds in order; an empty range has h at 0 and gets no
    // baseline.
    if (const auto ascent = rasterizer.Ascent(); ascent && h > 0) font.Baseline = std::clamp(*ascent - 1, 0, h - 1);
    font.Origin = 0;
    font.Depth = depth;
    font.ClearChars();
    for (auto& ch : built) {
        // Read before the call below: arguments are evaluated in no fixed order, so ch might
        // already be moved from.
        const int code = ch->Code();
        font.SetChar(code, std::move(ch));
    }

    TSystemFontImport result;
    result.Absent = int(absent);
    if (absent > 0)
        result.Warnings.push_back("\"" + fontName + "\" has no glyph for " + std::to_string(absent) + " of the codes " +
                                  std::to_string(rangeFrom) + " - " + std::to_string(rangeTo) +
                                  "; they are absent");
    // The list counts glyphs, not pixels, and runs in ascending order because the build loop does.
    if (!cut.empty())
        result.Warnings.push_back("The cell of " + std::to_string(w) + " x " + std::to_string(h) +
                                  " pixels cuts the ink of " + std::to_string(cut.size()) + (cut.size() == 1 ? " glyph: code " : " glyphs: codes ") +
                                  FirstCodes(cut));
    return result;
}

} // namespace dw
