#include "model/char_metrics.h"

#include <algorithm>

namespace dw {

namespace {

// The first and last lit rows of a column, or false when none is lit.
bool InkRows(const std::uint8_t* column, int height, int& first, int& last) {
    int y = 0;
    while (y < height && !column[y]) ++y;
    if (y == height) return false;
    first = y;
    y = height - 1;
    while (!column[y]) --y;
    last = y;
    return true;
}

} // namespace

TInkBox InkBox(const TCharClass& ch) {
    int left = ch.Width(), right = -1, top = ch.Height(), bottom = -1;
    for (int x = 0; x < ch.Width(); ++x) {
        int first = 0, last = 0;
        if (!InkRows(ch.InkColumn(x), ch.Height(), first, last)) continue;
        if (x < left) left = x;
        right = x;
        if (first < top) top = first;
        if (last > bottom) bottom = last;
    }
    if (right < 0) return {};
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
