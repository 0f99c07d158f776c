#pragma once
// The colour schemes of the preview panel (the items of cbPreviewColorScheme) and the look the
// main window gives its live preview before a scheme is applied.

#include "model/font_model.h"

#include <QStringList>

#include <vector>

namespace dw {

class TSingleCharViewer;

struct TPreviewColorScheme {
    const char* Name;
    TColor InactiveDotColor;
    TColor ActiveDotColor;
    TColor BackGroundColor;
};

// In the order of the combo box: "Blue", "Green", "Pink", "Red", "Yellow".
const std::vector<TPreviewColorScheme>& PreviewColorSchemes();
QStringList PreviewColorSchemeNames();

// Sets the inactive, then the active dot colour, then the background. Any index outside the
// table changes nothing (a stored index of 7 keeps the colours the preview had).
void ApplyPreviewColorScheme(TSingleCharViewer& viewer, int index);

// Black background, dots 3 pixels with 1 of padding inside a 2-pixel maroon frame, and the
// colours the preview shows until a scheme is applied.
void ApplyLivePreviewLook(TSingleCharViewer& viewer);

} // namespace dw
