#pragma once
// The commands on the one character in the editor: Save Char, Undo, Redo, Copy, Paste, Clear All
// Pixels, the effects, shifts and snaps, and Go to Code.

#include "app/command.h"
#include "editor/pixel_grid.h"

void SaveChar(TCommandContext& c);
void UndoEdit(TCommandContext& c);
void RedoEdit(TCommandContext& c);
void CopyChar(TCommandContext& c);
void PasteChar(TCommandContext& c);
void ClearAllPixels(TCommandContext& c);
// One undoable transformation of the edited character.
void TransformChar(TCommandContext& c, void (dw::TPixelGrid::*transform)());
// Shifts the edited character by one cell, rolling over as the Roll Over check says.
void ShiftChar(TCommandContext& c, bool horizontal, int delta);
void GoToCode(TCommandContext& c);
