#pragma once
// The previews' dot of a pixel: a neutral grey (a level, grey_levels.h) lies between the colour
// scheme's unlit and lit dots by its share of ink; other colours (odd values of 1-bit files)
// count as lit, white as unlit, as they always did.

#include "model/font_model.h"

#include <QColor>

namespace dw {

inline QColor LevelDot(TColor cell, const QColor& inactive, const QColor& active) {
    const int r = int(cell & 0xFF), g = int((cell >> 8) & 0xFF), b = int((cell >> 16) & 0xFF);
    const int ink = (r == g && g == b) ? 255 - r : 255;
    if (ink == 0) return inactive;
    if (ink == 255) return active;
    const auto mix = [ink](int from, int to) { return from + (to - from) * ink / 255; };
    return QColor(mix(inactive.red(), active.red()), mix(inactive.green(), active.green()),
                  mix(inactive.blue(), active.blue()));
}

} // namespace dw
