#include "model/char_metrics.h"

#include <algorithm>
#include <vector>

namespace dw {

namespace {

// Whether any of count bytes is non-zero: one pass without an early exit, which the compiler
// widens, for the many blank characters of a large font.
bool AnyInk(const std::uint8_t* cells, std::size_t count) {
    std::uint8_t any = 0;
    for (std::size_t i = 0; i < count; ++i) any |= cells[i];
    return any != 0;
}

} // namespace

TInkBox InkBox(const TCharClass& ch) {
    const int w = ch.Width(), h = ch.Height();
    if (w <= 0 || h <= 0 || !AnyInk(ch.InkColumn(0), CellCount(w, h))) return {};
    // The outer lit columns from either side, then the columns between them folded into one:
    // its first and last lit rows are the box's. Each pass is a plain loop the compiler widens.
    int left = 0, right = w - 1;
    while (!AnyInk(ch.InkColumn(left), std::size_t(h))) ++left;
    while (!AnyInk(ch.InkColumn(right), std::size_t(h))) --right;
    std::uint8_t folded[256];
    std::vector<std::uint8_t> large;
    std::uint8_t* rows = folded;
    if (h > 256) {
        large.resize(std::size_t(h));
        rows = large.data();
    }
    std::copy_n(ch.InkColumn(left), h, rows);
    for (int x = left + 1; x <= right; ++x) {
        const std::uint8_t* column = ch.InkColumn(x);
        for (int y = 0; y < h; ++y) rows[y] |= column[y];
    }
    int top = 0, bottom = h - 1;
    while (!rows[top]) ++top;
    while (!rows[bottom]) --bottom;
    return {left, top, right - left + 1, bottom - top + 1};
}

int CharAdvance(const TGLCDFont& font, const TCharClass& ch) {
    if (const auto own = ch.Advance()) return *own;
    if (!font.Proportional) return ch.Width();
    const TInkBox box = InkBox(ch);
    if (box.Empty()) return ch.Code() == 32 ? font.FontWidth() / 2 + 1 : 0;
    return std::max(0, box.X0 + box.W - font.OriginColumn());
}

TGlyphCounts CountGlyphs(const TGLCDFont& font) {
    TGlyphCounts counts;
    for (long long code = font.RangeFrom; code <= font.RangeTo; ++code) {
        const TCharClass* ch = font.CharByCode(code);
        if (!ch) continue;
        counts.OwnAdvances += ch->Advance().has_value();
        counts.Absent += ch->Absent();
    }
    return counts;
}

} // namespace dw
