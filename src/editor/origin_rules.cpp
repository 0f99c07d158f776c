/*
 * Keeps the origin column in step with columns added or removed at the left, and lets a caller set
 * it directly within the font's width.
 */
#include "editor/origin_rules.h"

#include "model/char_metrics.h"
#include "model/format.h"

#include <algorithm>
#include <stdexcept>

namespace dw {

bool PlacesGlyphsByMetrics(const TGLCDFont& font) {
    return font.Origin.has_value() || CountGlyphs(font).OwnAdvances > 0;
}

void FollowOrigin(TGLCDFont& font, const TGridStep& step, int changed) {
    if (changed == 0 || !ChangesSize(step.Op) || !PlacesGlyphsByMetrics(font)) return;
    int x = font.OriginColumn();
    if (step.Op == TGridOp::InsertColsLeft) x += step.Amount;
    if (step.Op == TGridOp::DeleteColsLeft) x -= step.Amount;
    // An origin of 2 less 3 deleted columns gives -1, stopped at 0. Deletions at the right reach
    // this too: an origin of 8 in a font now 6 wide becomes 6.
    x = std::clamp(x, 0, std::max(0, font.FontWidth()));
    // A font that had none and still has the pen at column 0 keeps none.
    if (font.Origin || x != 0) font.Origin = x;
}

std::optional<TFailure> SetOrigin(TGLCDFont& font, int column) {
    const int w = font.FontWidth();
    if (column < 0 || column > w)
        return TFailure{{}, Format("The origin must be a column from 0 to %d (the font is %d columns wide)", std::max(w, 0), w)};
    font.Origin = column;
    return std::nullopt;
}

} // namespace dw
