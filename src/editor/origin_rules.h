#pragma once
// How a font's origin column follows the batch passes that change the characters' width:
// columns inserted or deleted at the left move it with the ink, so every glyph keeps its place
// against the pen, and it always stays in the cell. The width-keeping passes (shifts, snaps,
// mirrors) move ink and leave the origin and the advances where they are.

#include "editor/grid_step.h"
#include "model/failure.h"
#include "model/font_model.h"

namespace dw {

// Whether the font places its glyphs by their own metrics: it has an origin, or a character
// carries its own advance. Fonts made before either existed keep none, and their files their
// bytes.
bool PlacesGlyphsByMetrics(const TGLCDFont& font);

// After a pass of step that changed `changed` characters. Deleting more columns at the left than
// the origin has to its left stops it at column 0: from there the ink of every glyph moves left
// by the same amount, so the spacing between glyphs stays as it was.
void FollowOrigin(TGLCDFont& font, const TGridStep& step, int changed);

// Sets the origin column; refuses a column outside 0 .. FontWidth() (the pen may stand at the
// cell's right edge) and changes nothing then.
[[nodiscard]] std::optional<TFailure> SetOrigin(TGLCDFont& font, int column);

} // namespace dw
