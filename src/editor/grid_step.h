#pragma once
// One grid transformation with its argument, as a batch pass applies it to every character.

#include "editor/pixel_grid.h"

#include <string>

namespace dw {

enum class TGridOp {
    Invert,
    Outline,
    MirrorHorizontally,
    MirrorVertically,
    ShiftHorizontally,
    ShiftVertically,
    SnapTop,
    SnapBottom,
    SnapLeft,
    SnapRight,
    InsertColsLeft,
    InsertColsRight,
    InsertRowsTop,
    InsertRowsBottom,
    DeleteColsLeft,
    DeleteColsRight,
    DeleteRowsTop,
    DeleteRowsBottom,
};

struct TGridStep {
    TGridOp Op = TGridOp::Invert;
    // The count of an insertion or deletion, the signed delta of a shift; unused otherwise.
    int Amount = 0;
    // Shifts only; snaps never roll.
    bool RollOver = false;
};

// Runs the step on the grid; a refused deletion comes back and leaves the grid untouched.
TRefusal ApplyStep(TPixelGrid& grid, const TGridStep& step);

// Insertions and deletions change the character's size; the main window then re-measures.
bool ChangesSize(TGridOp op);

// The busy-panel text of the batch routine running this step, e.g. "Shifting chars 1 rows bottom.".
std::string BusyText(const TGridStep& step);

} // namespace dw
