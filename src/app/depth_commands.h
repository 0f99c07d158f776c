#pragma once
// The font's bits per pixel and the level the drawing tools paint.

#include "app/command.h"

// Asks for 1, 2, 4 or 8 bits per pixel; lowering the depth merges levels, which is asked first.
void ChangeFontDepth(TCommandContext& c);
