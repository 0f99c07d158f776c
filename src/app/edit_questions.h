#pragma once
// The questions that protect unsaved work, asked the same way by every command.

#include "app/command.h"

// Settles an unsaved edit of the current character before an action that reloads the editor:
// asks "Current Char has been changed. Save?" (Yes, No, Cancel; Escape is Cancel) and, for a
// picture of another size than the font's, whether to fit it. False when the user cancelled:
// the edit is kept and the action must not go on.
bool SettlePendingEdit(TCommandContext& c);
// Save Char: the editor into the font's current character, asking before a picture of another
// size than the font's is fitted. False when nothing was stored.
bool StoreEditedChar(TCommandContext& c);
// Before the project is replaced or left: the character question, then "Current font project
// has been modified ..." (Yes saves, to the project's own file when it has one). Yes (6), No (7)
// or Cancel (2); Yes only when there was nothing to save or the save worked.
TModalResult AskSaveChanges(TCommandContext& c);
