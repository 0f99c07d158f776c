#pragma once
// How a font's baseline follows the batch passes that change the characters' height: rows
// inserted or deleted at the top move it with the glyphs, and it always stays inside the cell.

#include "editor/grid_step.h"
#include "model/failure.h"
#include "model/font_model.h"

namespace dw {

// After a pass of step that changed `changed` characters. A font without a baseline keeps none.
void FollowBaseline(TGLCDFont& font, const TGridStep& step, int changed);

// Sets the baseline row; refuses a row outside 0 .. FontHeight() - 1 and changes nothing then.
[[nodiscard]] std::optional<TFailure> SetBaseline(TGLCDFont& font, int row);

} // namespace dw
