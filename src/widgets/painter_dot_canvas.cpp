/*
 * Turns each rectangle into one solid QPainter fill, converting its colour first.
 */
#include "widgets/painter_dot_canvas.h"

#include "widgets/qt_color.h"

#include <QPainter>

namespace dw {

void TPainterDotCanvas::FillRect(int left, int top, int width, int height, TColor color) {
    FPainter.fillRect(left, top, width, height, ToQColor(color));
}

} // namespace dw
