#include "editor/batch_walk.h"

#include <algorithm>

namespace dw {

void LoadCharAtOwnSize(TPixelGrid& grid, const TCharClass& ch) {
    if (CellCount(ch.Width(), ch.Height()) == 0)
        grid.SetGridSize(ch.Width(), ch.Height());
    else
        grid.LoadFromChar(ch);
}

TBatchResult RunBatch(TGLCDFont& font, const TGridStep& step, const TBatchCallbacks& callbacks) {
    TBatchResult result;
    TPixelGrid scratch;
    // No code outside 0 ... 65535 can hold a character.
    const int from = std::max(font.RangeFrom, 0), to = std::min(font.RangeTo, kMaxCode);
    for (int code = from; code <= to; ++code) {
        if (TCharClass* ch = font.CharByCode(code)) {
            LoadCharAtOwnSize(scratch, *ch);
            if (TRefusal refusal = ApplyStep(scratch, step)) {
                ++result.Refused;
                result.Refusal = *refusal;
            } else {
                scratch.SaveToChar(ch);
            }
        }
        ++result.Processed;
        if (callbacks.Progress) callbacks.Progress(result.Processed);
        if (callbacks.Yield) callbacks.Yield();
    }
    return result;
}

} // namespace dw
