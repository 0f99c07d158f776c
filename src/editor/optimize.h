#pragma once
// Trimming the blank margins every character of a font shares: the Optimize command and the
// trims of the system font import.

#include "editor/batch_walk.h"

#include <vector>

namespace dw {

// Blank columns and rows (background, white) that every character has at each side.
struct TOptimizations {
    int LeftCols = 0;
    int RightCols = 0;
    int TopRows = 0;
    int BottomRows = 0;
};

// Measures the font and changes nothing. Blank characters never reduce the counts, so an
// all-blank font reports width - 1 and height - 1. Right and bottom margins count from each
// character's own edge, so no lit pixel is cut off a character smaller than the first. Counts are never negative (a font without
// characters, or one whose characters are larger than the first, gives 0 where it would).
TOptimizations ComputeOptimizations(const TGLCDFont& font);

struct TOptimizeChoice {
    bool ColsLeft = true;
    bool ColsRight = true;
    bool RowsTop = true;
    bool RowsBottom = true;
};

// The chosen deletions in the order they run: left, right, top, bottom. A chosen side with a
// count of 0 is still a pass: every character is rewritten unchanged.
std::vector<TGridStep> OptimizeSteps(const TOptimizations& counts, const TOptimizeChoice& choice);

// Whether the chosen sides have anything to trim: a count above 0 on one of them.
bool TrimsAnything(const TOptimizations& counts, const TOptimizeChoice& choice);

struct TOptimizePass {
    TGridStep Step;
    TBatchResult Result;
};

// Measures once, then runs OptimizeSteps as batch passes, one after the other.
std::vector<TOptimizePass> OptimizeFont(TGLCDFont& font, const TOptimizeChoice& choice,
                                        const TBatchCallbacks& callbacks = {});

} // namespace dw
