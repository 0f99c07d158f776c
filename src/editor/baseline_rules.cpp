/*
 * Moves or sets the baseline row against the font's current height, so FollowBaseline() has to run
 * after the characters have taken their new size.
 */
#include "editor/baseline_rules.h"

#include "model/format.h"

#include <algorithm>
#include <stdexcept>

namespace dw {

void FollowBaseline(TGLCDFont& font, const TGridStep& step, int changed) {
    if (!font.Baseline || changed == 0 || !ChangesSize(step.Op)) return;
    int b = *font.Baseline;
    if (step.Op == TGridOp::InsertRowsTop) b += step.Amount;
    if (step.Op == TGridOp::DeleteRowsTop) b -= step.Amount;
    // Row 7 with a height of now 7 becomes 6; the inner max keeps the upper bound from going below
    // 0 at height 0.
    font.Baseline = std::clamp(b, 0, std::max(0, font.FontHeight() - 1));
}

std::optional<TFailure> SetBaseline(TGLCDFont& font, int row) {
    const int h = font.FontHeight();
    if (row < 0 || row >= h)
        return TFailure{{}, Format("The baseline must be a row from 0 to %d (the font is %d rows high)", h - 1, h)};
    font.Baseline = row;
    return std::nullopt;
}

} // namespace dw
