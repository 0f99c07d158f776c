#pragma once
// TColor is 0x00BBGGRR; QColor wants red, green and blue in that order.

#include "model/font_model.h"

#include <QColor>

namespace dw {

inline QColor ToQColor(TColor color) {
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

inline TColor FromQColor(const QColor& color) {
    return TColor(color.red()) | (TColor(color.green()) << 8) | (TColor(color.blue()) << 16);
}

} // namespace dw
