#pragma once
// The editor's view: zoom in and out, fit the character to the area, and the drawing tool; the
// window's layout.

#include "app/command.h"

void ZoomIn(TCommandContext& c);
void ZoomOut(TCommandContext& c);
void ZoomFit(TCommandContext& c);
void ChooseDrawTool(TCommandContext& c, dw::TDrawTool tool);
void ResetLayout(TCommandContext& c);
