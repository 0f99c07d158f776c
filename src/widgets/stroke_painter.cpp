#include "widgets/stroke_painter.h"

#include "widgets/pixel_grid_view.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include <algorithm>

namespace dw {

namespace {

// An arrow key's move: one cell, eight with Shift. False for any other key.
bool ArrowStep(const QKeyEvent& key, int& dx, int& dy) {
    const int step = key.modifiers() & Qt::ShiftModifier ? 8 : 1;
    switch (key.key()) {
    case Qt::Key_Left: dx = -step; return true;
    case Qt::Key_Right: dx = step; return true;
    case Qt::Key_Up: dy = -step; return true;
    case Qt::Key_Down: dy = step; return true;
    default: return false;
    }
}

} // namespace

TStrokePainter::TStrokePainter(TPixelGridView& view, std::function<void()> pushState, QObject* parent,
                               std::function<void()> cancelState)
    : QObject(parent), FView(view), FPushState(std::move(pushState)), FCancelState(std::move(cancelState)) {
    connect(&view, &TPixelGridView::cellMouseDown, this, &TStrokePainter::CellMouseDown);
    connect(&view, &TPixelGridView::cellMouseMove, this, &TStrokePainter::CellMouseMove);
    connect(&view, &TPixelGridView::cellMouseUp, this, &TStrokePainter::CellMouseUp);
    view.installEventFilter(this);
}

void TStrokePainter::SetTool(TDrawTool tool) {
    // Another tool draws on the grid itself: floating pixels are put down first.
    if (tool != TDrawTool::Select && FSelection && FSelection->Active()) {
        FSelection->Deselect();
        emit selectionChanged();
        emit charModified();
    }
    FTool = tool;
}

void TStrokePainter::SetSelection(TGridSelection* selection) { FSelection = selection; }

void TStrokePainter::SelectDown(TCellPos cell) {
    if (!FSelection) return;
    const auto& r = FSelection->Rect();
    if (r && r->Contains(cell.X, cell.Y)) {
        FSelectDrag = TSelectDrag::Moving;
        FDropOnRelease = !FSelection->Floating();
    } else {
        FSelectDrag = TSelectDrag::Choosing;
        const bool floated = FSelection->Floating();
        TPixelGrid& grid = FView.Grid();
        FSelection->Select(RectBetween(cell.X, cell.Y, cell.X, cell.Y, grid.HorizCellCount(), grid.VertCellCount()));
        if (floated) emit charModified();
    }
    FAnchor = cell;
    FPointer = cell;
    emit selectionChanged();
}

void TStrokePainter::SelectMove(TCellPos cell) {
    if (cell == FPointer) return;
    FPointer = cell;
    if (FSelectDrag == TSelectDrag::Choosing) {
        TPixelGrid& grid = FView.Grid();
        FSelection->Select(RectBetween(FAnchor.X, FAnchor.Y, cell.X, cell.Y, grid.HorizCellCount(),
                                       grid.VertCellCount()));
    } else {
        // An undo during the drag took the selection away.
        if (!FSelection->Active()) {
            FSelectDrag = TSelectDrag::None;
            return;
        }
        // Relative to the press, so that a move stopped at the grid's edge does not drift.
        const TCellRect r = *FSelection->Rect();
        const int dx = cell.X - FAnchor.X, dy = cell.Y - FAnchor.Y;
        FSelection->MoveBy(dx, dy);
        const TCellRect moved = *FSelection->Rect();
        FAnchor.X += moved.X - r.X;
        FAnchor.Y += moved.Y - r.Y;
        emit charModified();
    }
    emit selectionChanged();
}

void TStrokePainter::SelectUp() {
    if (FSelectDrag == TSelectDrag::Moving && FDropOnRelease && FSelection->Floating()) {
        FSelection->Drop();
        emit charModified();
    }
    FSelectDrag = TSelectDrag::None;
    emit selectionChanged();
}

bool TStrokePainter::CursorKey(const QKeyEvent* key) {
    TPixelGrid& grid = FView.Grid();
    // Another character, perhaps a smaller one, may have been loaded since the last key.
    FCursor = MovedCursor(FCursor, 0, 0, grid.HorizCellCount(), grid.VertCellCount());
    if (int dx = 0, dy = 0; ArrowStep(*key, dx, dy)) {
        FCursor = MovedCursor(FCursor, dx, dy, grid.HorizCellCount(), grid.VertCellCount());
        FView.SetCursorCell(FCursor);
        return true;
    }
    switch (key->key()) {
    case Qt::Key_Space: {
        if (!grid.Contains(FCursor.X, FCursor.Y)) return true;
        const TColor value = key->modifiers() & Qt::ShiftModifier ? grid.BackgroundColor() : FInk;
        if (FPushState) FPushState();
        grid.SetCellValue(FCursor.X, FCursor.Y, value);
        grid.Modified = true;
        emit charModified();
        return true;
    }
    default: return false;
    }
}

bool TStrokePainter::SelectionKey(const QKeyEvent* key) {
    if (!FSelection || !FSelection->Active()) return false;
    if (int dx = 0, dy = 0; ArrowStep(*key, dx, dy)) {
        FSelection->Nudge(dx, dy);
        emit charModified();
        emit selectionChanged();
        return true;
    }
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!FSelection->Floating()) return false;
        FSelection->Drop();
        emit charModified();
        emit selectionChanged();
        return true;
    case Qt::Key_Escape:
        if (FSelection->Floating()) {
            FSelection->Cancel();
            emit charModified();
        } else {
            FSelection->Deselect();
        }
        emit selectionChanged();
        return true;
    default: return false;
    }
}

TColor TStrokePainter::PaintValue() const {
    return FDrawButton == Qt::LeftButton ? FInk : FView.Grid().BackgroundColor();
}

void TStrokePainter::CellMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int col,
                                   int row) {
    const TCellPos cell{col, row};
    // The keyboard goes on from where the mouse was.
    if (FView.Grid().Contains(col, row)) {
        FCursor = cell;
        FView.SetCursorCell(cell);
    }
    if (FTool == TDrawTool::Select) {
        if (button == Qt::LeftButton && FSelectDrag == TSelectDrag::None) SelectDown(cell);
        return;
    }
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
            // Escape may come to any widget while the mouse drags the shape.
            QCoreApplication::instance()->installEventFilter(this);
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
    if (FSelectDrag != TSelectDrag::None) {
        SelectMove({col, row});
        return;
    }
    if (!FDrawing) return;
    const TCellPos cell{col, row};
    if (FShapeTool != TDrawTool::Pencil) {
        TCellPos end = cell;
        if (modifiers & Qt::ShiftModifier)
            end = FShapeTool == TDrawTool::Line ? ConstrainedLineEnd(FAnchor, cell) : SquareCorner(FAnchor, cell);
        if (!(end == FShapeEnd)) DrawShape(end);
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

void TStrokePainter::RestoreCovered() {
    TPixelGrid& grid = FView.Grid();
    // An undo during the drag may have changed the grid's size under the shape.
    for (auto it = FCovered.rbegin(); it != FCovered.rend(); ++it)
        if (grid.Contains(it->first.X, it->first.Y)) grid.SetCellValue(it->first.X, it->first.Y, it->second);
    FCovered.clear();
}

void TStrokePainter::DrawShape(TCellPos end) {
    TPixelGrid& grid = FView.Grid();
    FShapeEnd = end;
    TPaintLock lock(grid);
    RestoreCovered();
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
    QCoreApplication::instance()->removeEventFilter(this);
}

void TStrokePainter::CancelShape() {
    if (FShapeTool == TDrawTool::Pencil || !FDrawing) return;
    TPixelGrid& grid = FView.Grid();
    {
        const TPaintLock lock(grid);
        RestoreCovered();
    }
    EndShape();
    FDrawing = false;
    if (FCancelState) FCancelState();
    emit charModified();
}

bool TStrokePainter::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &FView && event->type() == QEvent::KeyPress && FShapeTool == TDrawTool::Pencil &&
        (SelectionKey(static_cast<QKeyEvent*>(event)) || CursorKey(static_cast<QKeyEvent*>(event))))
        return true;
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
        FShapeTool != TDrawTool::Pencil && FDrawing) {
        CancelShape();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void TStrokePainter::CellMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers, int, int) {
    if (FSelectDrag != TSelectDrag::None) {
        if (button == Qt::LeftButton) SelectUp();
        return;
    }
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
