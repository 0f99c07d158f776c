#include "widgets/stroke_painter.h"

#include "widgets/pixel_grid_view.h"

namespace dw {

TStrokePainter::TStrokePainter(TPixelGridView& view, std::function<void()> pushState, QObject* parent)
    : QObject(parent), FView(view), FPushState(std::move(pushState)) {
    connect(&view, &TPixelGridView::cellMouseDown, this, &TStrokePainter::CellMouseDown);
    connect(&view, &TPixelGridView::cellMouseMove, this, &TStrokePainter::CellMouseMove);
    connect(&view, &TPixelGridView::cellMouseUp, this, &TStrokePainter::CellMouseUp);
}

void TStrokePainter::CellMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int col,
                                   int row) {
    FDrawing = true;
    FDrawButton = button;
    // The whole stroke is undone in one step.
    if (FPushState) FPushState();
    CellMouseMove(modifiers, col, row);
}

void TStrokePainter::CellMouseMove(Qt::KeyboardModifiers modifiers, int col, int row) {
    TPixelGrid& grid = FView.Grid();
    // A drag may leave the widget; and moves inside the cell just painted paint nothing.
    if (!FDrawing || !grid.Contains(col, row)) return;
    if (col == FLastDrawCol && row == FLastDrawRow) return;
    grid.Modified = true;
    if (FDrawButton == Qt::LeftButton || FDrawButton == Qt::RightButton) {
        const TColor value = FDrawButton == Qt::LeftButton ? clBlack : grid.BackgroundColor();
        grid.SetCellValue(col, row, value);
        if (modifiers & Qt::ControlModifier)
            for (int y = 0; y < grid.VertCellCount(); ++y) grid.SetCellValue(col, y, value);
        if (modifiers & Qt::ShiftModifier)
            for (int x = 0; x < grid.HorizCellCount(); ++x) grid.SetCellValue(x, row, value);
    }
    FLastDrawCol = col;
    FLastDrawRow = row;
    emit charModified();
}

void TStrokePainter::CellMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers, int, int) {
    FDrawing = false;
    FDrawButton = button;
    FLastDrawCol = -1;
    FLastDrawRow = -1;
}

} // namespace dw
