#pragma once
// The main window's drawing rules for the editor. Every tool records one undo state per action;
// the left button sets pixels (to the ink: black, or the grey of the chosen level) and the right
// one clears them.
// - Pencil: a freehand stroke over every cell the pointer passes, also between two motion events
//   of a fast drag; Ctrl adds the whole column and Shift the whole row; any other button only
//   marks the character modified.
// - Line, Rectangle, Filled Rectangle: drawn from the pressed cell to the pointer, shown while
//   dragging, kept when the button is released.
// - Fill: the region around the clicked cell (FloodFillCells).
// The app creates one for "CharEditor" and hands it the undo manager's PushState:
//     TStrokePainter strokes(editor, [&] { undoMgr.PushState(&editor.Grid()); });

#include "editor/draw_shapes.h"

#include <QObject>

#include <functional>
#include <utility>
#include <vector>

namespace dw {

class TPixelGridView;

enum class TDrawTool { Pencil, Line, Rectangle, FilledRectangle, Fill };

class TStrokePainter : public QObject {
    Q_OBJECT

public:
    // Connects itself to the view's cell events. pushState records one undo state of the grid
    // and is called once at the start of every drawing action.
    TStrokePainter(TPixelGridView& view, std::function<void()> pushState, QObject* parent = nullptr);

    TDrawTool Tool() const { return FTool; }
    // Takes effect from the next press; a shape being dragged is kept as it stands.
    void SetTool(TDrawTool tool);
    // The colour the left button paints (a level's grey in a grey font); from the next press.
    TColor Ink() const { return FInk; }
    void SetInk(TColor ink) { FInk = ink; }

    bool Drawing() const { return FDrawing; }
    Qt::MouseButton DrawButton() const { return FDrawButton; }
    int LastDrawCol() const { return FLastDrawCol; }
    int LastDrawRow() const { return FLastDrawRow; }

public slots:
    void CellMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int col, int row);
    void CellMouseMove(Qt::KeyboardModifiers modifiers, int col, int row);
    void CellMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int col, int row);

signals:
    // The grid's Modified flag was just set by a drawing action.
    void charModified();

private:
    // The pencil's rule for one cell the pointer reached.
    void PencilCell(Qt::KeyboardModifiers modifiers, TCellPos cell);
    // Puts back what the shape being dragged covered, then draws it to the given end.
    void DrawShape(TCellPos end);
    void EndShape();
    TColor PaintValue() const;

    TPixelGridView& FView;
    std::function<void()> FPushState;
    TDrawTool FTool = TDrawTool::Pencil;
    TColor FInk = clBlack;
    TDrawTool FShapeTool = TDrawTool::Pencil;
    bool FDrawing = false;
    Qt::MouseButton FDrawButton = Qt::NoButton;
    int FLastDrawCol = -1;
    int FLastDrawRow = -1;
    // The cell of the pointer's previous event in this stroke, inside the grid or not.
    TCellPos FPointer;
    TCellPos FAnchor;
    TCellPos FShapeEnd;
    // The cells under the shape being dragged, with the values they had before it.
    std::vector<std::pair<TCellPos, TColor>> FCovered;
};

} // namespace dw
