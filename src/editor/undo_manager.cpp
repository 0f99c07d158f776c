#include "editor/undo_manager.h"

#include <algorithm>

namespace dw {

TUndoRedoMgr::TUndoRedoMgr(int maxStates) : FMaxStates(std::max(maxStates, 0)) {}

void TUndoRedoMgr::PushState(const TPixelGrid* grid) {
    if (!grid) return;
    // The clean state may have been among the redo states, which this edit makes unreachable.
    if (FClean > Count()) FClean = -1;
    FRedo.clear();
    FStates.emplace_back();
    grid->SaveToChar(&FStates.back());
    // One push adds one state, so dropping one keeps Count within the capacity.
    if (Count() > FMaxStates) {
        FStates.pop_front();
        if (FClean >= 0) --FClean;
    }
}

void TUndoRedoMgr::Step(std::deque<TCharClass>& from, std::deque<TCharClass>& to, TPixelGrid* grid) {
    if (!grid || from.empty()) return;
    to.emplace_back();
    grid->SaveToChar(&to.back());
    grid->LoadFromChar(from.back());
    from.pop_back();
    grid->Modified = !AtCleanMark();
}

void TUndoRedoMgr::Undo(TPixelGrid* grid) { Step(FStates, FRedo, grid); }

void TUndoRedoMgr::Redo(TPixelGrid* grid) { Step(FRedo, FStates, grid); }

void TUndoRedoMgr::Withdraw(TPixelGrid* grid) {
    if (!grid || FStates.empty()) return;
    grid->LoadFromChar(FStates.back());
    FStates.pop_back();
    if (FClean > Count()) FClean = -1;
    grid->Modified = !AtCleanMark();
}

void TUndoRedoMgr::Clear() {
    FStates.clear();
    FRedo.clear();
    FClean = 0;
}

} // namespace dw
