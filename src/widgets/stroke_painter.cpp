#include "widgets/stroke_painter.h"

#include "widgets/pixel_grid_view.h"

#include <algorithm>

namespace dw {

TStrokePainter::TStrokePainter(TPixelGridView& view, std::function<void()> pushState, QObject* parent)
    : QObject(parent), FView(view), FPushState(std::move(pushState)) {
    connect(&view, &TPixelGridView::cellMouseDown, this, &TStrokePainter::CellMouseDown);
    connect(&view, &TPixelGridView::cellMouseMove, this, &TStrokePainter::CellMouseMove);
    connect(&view, &TPixelGridView::cellMouseUp, this, &TStrokePainter::CellMouseUp);
}

void TStrokePainter::SetTool(TDrawTool tool) { FTool = tool; }

TColor TStrokePainter::PaintValue() const {
    return FDrawButton == Qt::LeftButton ? FInk : FView.Grid().BackgroundColor();
}

void TStrokePainter::CellMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int col,
                                   int row) {
    const TCellPos cell{col, row};
    if (FTool != TDrawTool::Pencil) {
        // A second button during a shape's drag, a button that draws nothing, or a press beside
        // the grid: no action starts, so no undo state either.
        TPixelGrid& grid = FView.Grid();
        if (FDrawing || (button != Qt::LeftButton && button != Qt::RightButton) ||
            !grid.Contains(col, row))
            return;
        FDrawButton = button;
        if (FPushState) FPushState();
        grid.Modified = true;
        if (FTool == TDrawTool::Fill) {
            PaintCells(grid, FloodFillCells(grid, cell), PaintValue());
        } else {
            FDrawing = true;
            FShapeTool = FTool;
            FAnchor = cell;
            FCovered.clear();
            DrawShape(cell);
        }
        emit charModified();
        return;
    }
    FDrawing = true;
    FDrawButton = button;
    // The whole stroke is undone in one step.
    if (FPushState) FPushState();
    FPointer = cell;
    PencilCell(modifiers, cell);
}

void TStrokePainter::CellMouseMove(Qt::KeyboardModifiers modifiers, int col, int row) {
    if (!FDrawing) return;
    const TCellPos cell{col, row};
    if (FShapeTool != TDrawTool::Pencil) {
        if (!(cell == FShapeEnd)) DrawShape(cell);
        return;
    }
    // Motion events come far apart in a fast drag: every cell on the way counts, the one of
    // the previous event excepted (it had its turn then).
    const TCellList path = LineCells(FPointer, cell);
    FPointer = cell;
    for (std::size_t i = 1; i < path.size(); ++i) PencilCell(modifiers, path[i]);
}

void TStrokePainter::PencilCell(Qt::KeyboardModifiers modifiers, TCellPos cell) {
    TPixelGrid& grid = FView.Grid();
    // A drag may leave the widget; and moves inside the cell just painted paint nothing.
    if (!grid.Contains(cell.X, cell.Y)) return;
    if (cell.X == FLastDrawCol && cell.Y == FLastDrawRow) return;
    grid.Modified = true;
    if (FDrawButton == Qt::LeftButton || FDrawButton == Qt::RightButton) {
        const TColor value = PaintValue();
        grid.SetCellValue(cell.X, cell.Y, value);
        if (modifiers & Qt::ControlModifier)
            for (int y = 0; y < grid.VertCellCount(); ++y) grid.SetCellValue(cell.X, y, value);
        if (modifiers & Qt::ShiftModifier)
            for (int x = 0; x < grid.HorizCellCount(); ++x) grid.SetCellValue(x, cell.Y, value);
    }
    FLastDrawCol = cell.X;
    FLastDrawRow = cell.Y;
    emit charModified();
}

void TStrokePainter::DrawShape(TCellPos end) {
    TPixelGrid& grid = FView.Grid();
    FShapeEnd = end;
    TPaintLock lock(grid);
    // An undo during the drag may have changed the grid's size under the shape.
    for (auto it = FCovered.rbegin(); it != FCovered.rend(); ++it)
        if (grid.Contains(it->first.X, it->first.Y)) grid.SetCellValue(it->first.X, it->first.Y, it->second);
    FCovered.clear();
    TCellList cells;
    if (FShapeTool == TDrawTool::Line) {
        cells = LineCells(FAnchor, end);
    } else {
        // A corner far outside draws the same cells as one just beyond the edge, and a filled
        // rectangle then never lists more cells than the grid holds.
        const TCellPos corner{std::clamp(end.X, -1, grid.HorizCellCount()),
                              std::clamp(end.Y, -1, grid.VertCellCount())};
        cells = RectangleCells(FAnchor, corner, FShapeTool == TDrawTool::FilledRectangle);
    }
    const TColor value = PaintValue();
    for (const TCellPos& p : cells) {
        if (!grid.Contains(p.X, p.Y)) continue;
        FCovered.emplace_back(p, grid.GetCellValue(p.X, p.Y));
        grid.SetCellValue(p.X, p.Y, value);
    }
}

void TStrokePainter::EndShape() {
    FCovered.clear();
    FShapeTool = TDrawTool::Pencil;
}

void TStrokePainter::CellMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers, int, int) {
    if (FShapeTool != TDrawTool::Pencil) {
        // Only the button that started the shape ends it.
        if (button != FDrawButton) return;
        EndShape();
        FDrawing = false;
        return;
    }
    FDrawing = false;
    FDrawButton = button;
    FLastDrawCol = -1;
    FLastDrawRow = -1;
}

} // namespace dw
