#include "model/system_font_import.h"

#include "model/new_font.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

namespace dw {

void TInkCell::SetSize(int width, int height) {
    FWidth = std::max(width, 0);
    FHeight = std::max(height, 0);
    FInk.assign(CellCount(FWidth, FHeight), 0);
}

void TInkCell::Clear() { std::fill(FInk.begin(), FInk.end(), std::uint8_t(0)); }

namespace {

// The drawing becomes the character: white first, then ink black, column by column.
void CopyCell(const TInkCell& cell, TCharClass& ch) {
    const int w = std::min(cell.Width(), ch.Width());
    const int h = std::min(cell.Height(), ch.Height());
    ch.Fill(clWhite);
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* row = cell.Row(y);
        for (int x = 0; x < w; ++x)
            if (row[x]) ch.SetCellValue(x, y, clBlack);
    }
}

} // namespace

void ImportSystemFont(TGLCDFont& font, FontRasterizer& rasterizer, const std::string& fontName,
                      int size, const TFontStyles& style, int rangeFrom, int rangeTo,
                      const TImportProgressEvent& progress, const TImportYield& yield) {
    if (!IsValidCode(rangeFrom) || !IsValidCode(rangeTo))
        throw std::runtime_error("Codes must lie between 0 and 65535");
    rasterizer.SelectFont(fontName, size, style);
    const long long count = (long long)rangeTo - rangeFrom + 1;
    auto report = [&](const char* stage, int code) {
        if (progress) progress(stage, int((long long)code * 100 / count));
    };

    int w = 0, h = 0;
    for (int code = rangeFrom; code <= rangeTo; ++code) {
        report(kStageMeasure, code);
        const TTextExtent e = rasterizer.TextExtent(char16_t(code & 0xFFFF));
        w = std::max(w, e.Width);
        h = std::max(h, e.Height);
        if (yield) yield();
    }

    // Glyphs without advance (combining marks) give an empty cell, and a project of such
    // characters could be saved but never opened again: refuse it before drawing.
    if (count > 0 && (w < 1 || h < 1))
        throw std::runtime_error("The font draws codes " + std::to_string(rangeFrom) + " to " +
                                 std::to_string(rangeTo) + " in a cell of " + std::to_string(w) + " x " +
                                 std::to_string(h) + " pixels; characters need at least one column and one row");
    // A large size over a large range could never be held in memory: refuse it before drawing.
    if (auto refusal = PixelBudgetRefusal(count, w, h)) throw std::runtime_error(*refusal);

    TInkCell cell;
    cell.SetSize(w, h);
    std::vector<std::unique_ptr<TCharClass>> built;
    built.reserve(std::size_t(std::max(count, 0LL)));
    for (int code = rangeFrom; code <= rangeTo; ++code) {
        report(kStageBuild, code);
        cell.Clear();
        rasterizer.Draw(char16_t(code & 0xFFFF), cell);
        auto ch = std::make_unique<TCharClass>(code, w, h);
        CopyCell(cell, *ch);
        built.push_back(std::move(ch));
        if (yield) yield();
    }

    font.RangeFrom = rangeFrom;
    font.RangeTo = rangeTo;
    font.Baseline.reset();
    if (const auto ascent = rasterizer.Ascent(); ascent && h > 0) font.Baseline = std::clamp(*ascent - 1, 0, h - 1);
    font.ClearChars();
    for (auto& ch : built) {
        const int code = ch->Code();
        font.SetChar(code, std::move(ch));
    }
}

} // namespace dw
