#include "model/char_metrics.h"

namespace dw {

namespace {

bool Lit(const TCharClass& ch, int x, int y) { return ch.GetCellValue(x, y) != clWhite; }

} // namespace

TInkBox InkBox(const TCharClass& ch) {
    int left = ch.Width(), right = -1, top = ch.Height(), bottom = -1;
    for (int x = 0; x < ch.Width(); ++x)
        for (int y = 0; y < ch.Height(); ++y)
            if (Lit(ch, x, y)) {
                if (x < left) left = x;
                if (x > right) right = x;
                if (y < top) top = y;
                if (y > bottom) bottom = y;
            }
    if (right < 0) return {};
    return {left, top, right - left + 1, bottom - top + 1};
}

int CharAdvance(const TGLCDFont& font, const TCharClass& ch) {
    if (!font.Proportional) return ch.Width();
    const TInkBox box = InkBox(ch);
    if (box.Empty()) return ch.Code() == 32 ? font.FontWidth() / 2 + 1 : 0;
    return box.X0 + box.W;
}

} // namespace dw
