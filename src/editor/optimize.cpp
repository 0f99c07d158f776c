#include "editor/optimize.h"

#include <algorithm>

namespace dw {

TOptimizations ComputeOptimizations(const TGLCDFont& font) {
    const int width = font.FontWidth(), height = font.FontHeight();
    int minLeft = width, minTop = height, maxRight = 0, maxBottom = 0;
    TPixelGrid scratch;
    const int from = std::max(font.RangeFrom, 0), to = std::min(font.RangeTo, kMaxCode);
    for (int code = from; code <= to; ++code) {
        const TCharClass* ch = font.CharByCode(code);
        if (!ch) continue;
        LoadCharAtOwnSize(scratch, *ch);
        minTop = std::min(minTop, scratch.FirstUsedRow());
        maxBottom = std::max(maxBottom, scratch.LastUsedRow());
        minLeft = std::min(minLeft, scratch.FirstUsedCol());
        maxRight = std::max(maxRight, scratch.LastUsedCol());
    }
    return TOptimizations{std::max(minLeft, 0), std::max(width - 1 - maxRight, 0), std::max(minTop, 0),
                          std::max(height - 1 - maxBottom, 0)};
}

std::vector<TGridStep> OptimizeSteps(const TOptimizations& counts, const TOptimizeChoice& choice) {
    std::vector<TGridStep> steps;
    if (choice.ColsLeft) steps.push_back({TGridOp::DeleteColsLeft, counts.LeftCols});
    if (choice.ColsRight) steps.push_back({TGridOp::DeleteColsRight, counts.RightCols});
    if (choice.RowsTop) steps.push_back({TGridOp::DeleteRowsTop, counts.TopRows});
    if (choice.RowsBottom) steps.push_back({TGridOp::DeleteRowsBottom, counts.BottomRows});
    return steps;
}

std::vector<TOptimizePass> OptimizeFont(TGLCDFont& font, const TOptimizeChoice& choice,
                                        const TBatchCallbacks& callbacks) {
    std::vector<TOptimizePass> passes;
    for (const TGridStep& step : OptimizeSteps(ComputeOptimizations(font), choice))
        passes.push_back({step, RunBatch(font, step, callbacks)});
    return passes;
}

} // namespace dw
