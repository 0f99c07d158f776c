#include "app/view_commands.h"

void ZoomIn(TCommandContext& c) { c.Window.ZoomEditor(1); }

void ZoomOut(TCommandContext& c) { c.Window.ZoomEditor(-1); }

void ZoomFit(TCommandContext& c) { c.Window.FitEditor(); }

void ChooseDrawTool(TCommandContext& c, dw::TDrawTool tool) { c.Window.SetDrawTool(tool); }

void ResetLayout(TCommandContext& c) { c.Window.ResetLayout(); }
