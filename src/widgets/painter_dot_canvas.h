#pragma once
// Lets the core's DrawTo paint its squares straight onto a QPainter.

#include "model/font_model.h"

class QPainter;

namespace dw {

class TPainterDotCanvas : public TDotCanvas {
public:
    explicit TPainterDotCanvas(QPainter& painter) : FPainter(painter) {}
    void FillRect(int left, int top, int width, int height, TColor color) override;

private:
    QPainter& FPainter;
};

} // namespace dw
