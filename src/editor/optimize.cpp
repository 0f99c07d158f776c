#include "editor/optimize.h"

#include "model/char_metrics.h"

#include <algorithm>

namespace dw {

TOptimizations ComputeOptimizations(const TGLCDFont& font) {
    const int width = font.FontWidth(), height = font.FontHeight();
    // The right and bottom margins are measured from each character's own edge: in a font whose
    // characters differ in size, counting them from the first character's edge would cut lit
    // pixels off a narrower one. For characters of one size this is the font's width (height)
    // less one, less the last used column (row) of all; blank characters never lower a count.
    int minLeft = width, minTop = height, minRight = width - 1, minBottom = height - 1;
    const int from = std::max(font.RangeFrom, 0), to = std::min(font.RangeTo, kMaxCode);
    for (int code = from; code <= to; ++code) {
        const TCharClass* ch = font.CharByCode(code);
        if (!ch) continue;
        // A blank character counts as used up to its last column (row) from the left (top), as
        // the grid's used bounds report it.
        const int w = std::max(ch->Width(), 0), h = std::max(ch->Height(), 0);
        const TInkBox box = w && h ? InkBox(*ch) : TInkBox{};
        if (box.Empty()) {
            minTop = std::min(minTop, h - 1);
            minLeft = std::min(minLeft, w - 1);
            continue;
        }
        minTop = std::min(minTop, box.Y0);
        minLeft = std::min(minLeft, box.X0);
        minBottom = std::min(minBottom, h - box.Y0 - box.H);
        minRight = std::min(minRight, w - box.X0 - box.W);
    }
    return TOptimizations{std::max(minLeft, 0), std::max(minRight, 0), std::max(minTop, 0),
                          std::max(minBottom, 0)};
}

std::vector<TGridStep> OptimizeSteps(const TOptimizations& counts, const TOptimizeChoice& choice) {
    std::vector<TGridStep> steps;
    if (choice.ColsLeft) steps.push_back({TGridOp::DeleteColsLeft, counts.LeftCols});
    if (choice.ColsRight) steps.push_back({TGridOp::DeleteColsRight, counts.RightCols});
    if (choice.RowsTop) steps.push_back({TGridOp::DeleteRowsTop, counts.TopRows});
    if (choice.RowsBottom) steps.push_back({TGridOp::DeleteRowsBottom, counts.BottomRows});
    return steps;
}

bool TrimsAnything(const TOptimizations& counts, const TOptimizeChoice& choice) {
    return (choice.ColsLeft && counts.LeftCols > 0) || (choice.ColsRight && counts.RightCols > 0) ||
           (choice.RowsTop && counts.TopRows > 0) || (choice.RowsBottom && counts.BottomRows > 0);
}

std::vector<TOptimizePass> OptimizeFont(TGLCDFont& font, const TOptimizeChoice& choice,
                                        const TBatchCallbacks& callbacks) {
    std::vector<TOptimizePass> passes;
    for (const TGridStep& step : OptimizeSteps(ComputeOptimizations(font), choice))
        passes.push_back({step, RunBatch(font, step, callbacks)});
    return passes;
}

} // namespace dw
