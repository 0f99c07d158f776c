#pragma once
// A bounded history of whole-character snapshots of the character editor, with redo over the
// same snapshots and a clean mark: the place in the history where the editor held exactly what
// the font holds.

#include "editor/pixel_grid.h"

#include <deque>

namespace dw {

class TUndoRedoMgr {
public:
    explicit TUndoRedoMgr(int maxStates);

    // Records the grid's size and cells; the oldest state goes when the capacity is passed.
    // A new edit after undos drops the states that could have been redone.
    void PushState(const TPixelGrid* grid);
    // Loads the newest state into the grid, keeping the grid's content for Redo. The grid's
    // Modified says whether it now differs from what was last stored in the font.
    void Undo(TPixelGrid* grid);
    // The reverse of the last Undo, with the same rule for Modified.
    void Redo(TPixelGrid* grid);
    // Takes back the newest state as if it had never been recorded: the edit it was recorded
    // for was abandoned. The grid gets that state again; nothing goes to Redo.
    void Withdraw(TPixelGrid* grid);
    // Forgets every state. The grid holds what the font holds (a character was just loaded or
    // stored), so this is also the clean mark.
    void Clear();
    // The grid's content was just stored into the font.
    void MarkClean() { FClean = Count(); }

    int Count() const { return int(FStates.size()); }
    int RedoCount() const { return int(FRedo.size()); }
    int MaxStates() const { return FMaxStates; }
    bool AtCleanMark() const { return FClean == Count(); }

private:
    // Moves the grid's content onto one list and loads the newest state of the other.
    void Step(std::deque<TCharClass>& from, std::deque<TCharClass>& to, TPixelGrid* grid);

    int FMaxStates;
    std::deque<TCharClass> FStates;
    std::deque<TCharClass> FRedo;
    // Count() at the clean state; -1 when that state is no longer in the history.
    int FClean = 0;
};

} // namespace dw
