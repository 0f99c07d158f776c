#pragma once
// The commands on the one character in the editor: Save Char, Undo, Redo, Copy, Paste, Clear All
// Pixels, Add and Remove Glyph, the effects, shifts and snaps, and Go to Code.

#include "app/command.h"
#include "editor/pixel_grid.h"

void SaveChar(TCommandContext& c);
void UndoEdit(TCommandContext& c);
void RedoEdit(TCommandContext& c);
// Copy and Paste take the selected region when the select tool has one (a pasted region
// floats until Enter or a click outside it); Paste says in the status bar when a region did
// not fit the character and was cut.
void CopyChar(TCommandContext& c);
void PasteChar(TCommandContext& c);
void CutSelection(TCommandContext& c);
void DeleteSelection(TCommandContext& c);
void ClearAllPixels(TCommandContext& c);
// Add Glyph (a blank glyph for an absent code) and Remove Glyph (the code becomes absent), as
// one undoable change each.
void SetGlyphAbsent(TCommandContext& c, bool absent);
// One undoable transformation of the edited character, or of its selected cells.
void TransformChar(TCommandContext& c, void (dw::TPixelGrid::*transform)());
// Shifts the edited character by one cell, rolling over as the Roll Over check says.
void ShiftChar(TCommandContext& c, bool horizontal, int delta);
void GoToCode(TCommandContext& c);
