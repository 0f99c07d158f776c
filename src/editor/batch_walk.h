#pragma once
// The walk every batch command makes over the font: each character of the range is loaded into
// a scratch grid at its own size, transformed, and written back (taking the grid's size).

#include "editor/grid_step.h"
#include "model/font_model.h"

#include <functional>
#include <string>

namespace dw {

struct TBatchCallbacks {
    // After each code of the range: how many are done (1 ... RangeTo - RangeFrom + 1). The
    // window's progress bar runs from 0 to RangeTo - RangeFrom.
    std::function<void(int done)> Progress = nullptr;
    // After each code: lets the window repaint. The CLI passes none.
    std::function<void()> Yield = nullptr;
};

struct TBatchResult {
    int Processed = 0; // codes walked, refused ones included
    // Characters that refused a deletion; they stay as they were. The caller reports Refusal
    // once for the whole pass rather than once per character.
    int Refused = 0;
    std::string Refusal;
};

// An exception from a character stops the walk there and propagates; the characters already
// walked keep their new content, the failing one stays as it was. Codes without a character
// are passed over.
TBatchResult RunBatch(TGLCDFont& font, const TGridStep& step, const TBatchCallbacks& callbacks = {});

// Loads a character into a grid at its own size, also one without pixels (LoadFromChar would
// leave the grid as it was and the previous character's picture would be written back).
void LoadCharAtOwnSize(TPixelGrid& grid, const TCharClass& ch);

} // namespace dw
