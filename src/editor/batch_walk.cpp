#include "editor/batch_walk.h"

#include "editor/baseline_rules.h"
#include "editor/origin_rules.h"

#include <algorithm>

namespace dw {

void LoadCharAtOwnSize(TPixelGrid& grid, const TCharClass& ch) {
    if (CellCount(ch.Width(), ch.Height()) == 0) grid.SetGridSize(ch.Width(), ch.Height());
    grid.LoadFromChar(ch);
}

namespace {

// The steps a character's own store does without a copy into a grid: the same result, the same
// refusals. Answers false for any other step (and for a character without pixels, or a count
// the grid would refuse with an exception), which then goes through the grid.
bool RunOnChar(TCharClass& ch, const TGridStep& step, TRefusal& refusal) {
    const int w = ch.Width(), h = ch.Height(), n = step.Amount;
    if (w < 1 || h < 1) return false;
    const bool deletion = step.Op == TGridOp::DeleteColsLeft || step.Op == TGridOp::DeleteColsRight ||
                          step.Op == TGridOp::DeleteRowsTop || step.Op == TGridOp::DeleteRowsBottom;
    if (deletion && n < 0) return false;
    switch (step.Op) {
    case TGridOp::Invert: ch.SwapBlackAndWhite(); return true;
    case TGridOp::DeleteColsLeft:
    case TGridOp::DeleteColsRight:
        if (n >= w) refusal = TFailure{{}, kCannotDeleteColumns};
        else ch.Crop(step.Op == TGridOp::DeleteColsLeft ? n : 0, 0, w - n, h);
        return true;
    case TGridOp::DeleteRowsTop:
    case TGridOp::DeleteRowsBottom:
        if (n >= h) refusal = TFailure{{}, kCannotDeleteLines};
        else ch.Crop(0, step.Op == TGridOp::DeleteRowsTop ? n : 0, w, h - n);
        return true;
    default: return false;
    }
}

} // namespace

TBatchResult RunBatch(TGLCDFont& font, const TGridStep& step, const TBatchCallbacks& callbacks) {
    TBatchResult result;
    int changed = 0;
    TPixelGrid scratch;
    scratch.SetOrigin(font.OriginColumn());
    // No code outside 0 ... 65535 can hold a character.
    const int from = std::max(font.RangeFrom, 0), to = std::min(font.RangeTo, kMaxCode);
    for (int code = from; code <= to; ++code) {
        if (TCharClass* ch = font.CharByCode(code)) {
            TRefusal refusal;
            // A code without a glyph stays without one, and blank (an inverted one would be
            // lit); it only takes the new size of a pass that changes it.
            const bool untouched = ch->Absent() && !ChangesSize(step.Op);
            if (!untouched && !RunOnChar(*ch, step, refusal)) {
                LoadCharAtOwnSize(scratch, *ch);
                refusal = ApplyStep(scratch, step);
                if (!refusal) scratch.SaveToChar(ch);
            }
            if (refusal) {
                ++result.Refused;
                result.Refusal = refusal->Line();
            } else {
                ++changed;
            }
        }
        ++result.Processed;
        if (callbacks.Progress) callbacks.Progress(result.Processed);
        if (callbacks.Yield) callbacks.Yield();
    }
    FollowBaseline(font, step, changed);
    FollowOrigin(font, step, changed);
    return result;
}

} // namespace dw
