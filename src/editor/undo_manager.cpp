#include "editor/undo_manager.h"

#include <algorithm>

namespace dw {

TUndoRedoMgr::TUndoRedoMgr(int maxStates) : FMaxStates(std::max(maxStates, 0)) {}

void TUndoRedoMgr::PushState(const TPixelGrid* grid) {
    if (!grid) return;
    FStates.emplace_back();
    grid->SaveToChar(&FStates.back());
    // One push adds one state, so dropping one keeps Count within the capacity.
    if (Count() > FMaxStates) FStates.pop_front();
}

void TUndoRedoMgr::Undo(TPixelGrid* grid) {
    if (!grid || FStates.empty()) return;
    // Loading leaves Modified alone, which is what undo wants.
    grid->LoadFromChar(FStates.back());
    FStates.pop_back();
}

void TUndoRedoMgr::Clear() { FStates.clear(); }

} // namespace dw
