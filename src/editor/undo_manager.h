#pragma once
// A bounded history of whole-character snapshots of the character editor. Undo only: a state
// that has been undone is gone.

#include "editor/pixel_grid.h"

#include <deque>

namespace dw {

class TUndoRedoMgr {
public:
    explicit TUndoRedoMgr(int maxStates);

    // Records the grid's size and cells; the oldest state goes when the capacity is passed.
    void PushState(const TPixelGrid* grid);
    // Loads the newest state into the grid and drops it. The grid's Modified stays as it was.
    void Undo(TPixelGrid* grid);
    void Clear();

    int Count() const { return int(FStates.size()); }
    int MaxStates() const { return FMaxStates; }

private:
    int FMaxStates;
    std::deque<TCharClass> FStates;
};

} // namespace dw
