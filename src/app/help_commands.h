#pragma once
// The Help menu: the manual beside the program, the maker's version page and the about box.

#include "app/command.h"

void ShowHelp(TCommandContext& c);
void CheckUpdates(TCommandContext& c);
void ShowAbout(TCommandContext& c);
