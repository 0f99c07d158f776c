#pragma once
// The main window's drawing rules for the editor. Every tool records one undo state per action;
// the left button sets pixels (to the ink: black, or the grey of the chosen level) and the right
// one clears them.
// - Pencil: a freehand stroke over every cell the pointer passes, also between two motion events
//   of a fast drag; Ctrl adds the whole column and Shift the whole row; any other button only
//   marks the character modified.
// - Line, Rectangle, Filled Rectangle: drawn from the pressed cell to the pointer, shown while
//   dragging, kept when the button is released; Shift keeps a line at 0, 45 or 90 degrees and a
//   rectangle square, and Escape during the drag cancels the shape (no undo step is left).
// - Fill: the region around the clicked cell (FloodFillCells).
// - Select: a drag chooses a rectangle; a drag from inside it moves its pixels (one undo step
//   when released). Pixels floating after a paste move with the drag and stay floating.
//   While a selection exists the editor's arrow keys move it (Shift: by 8), Enter drops
//   floating pixels and Escape cancels them (or selects nothing).
// - The keyboard, without a selection: the arrow keys move a pixel cursor (Shift: by 8), Space
//   sets its pixel and Shift+Space clears it, one undo step each. The view shows the cursor
//   while it has the focus.
// The app creates one for "CharEditor" and hands it the undo manager's PushState:
//     TStrokePainter strokes(editor, [&] { undoMgr.PushState(&editor.Grid()); });

#include "editor/draw_shapes.h"
#include "editor/selection.h"

#include <QObject>

class QKeyEvent;

#include <functional>
#include <utility>
#include <vector>

namespace dw {

class TPixelGridView;

enum class TDrawTool { Pencil, Line, Rectangle, FilledRectangle, Fill, Select };

class TStrokePainter : public QObject {
    Q_OBJECT

public:
    // Connects itself to the view's cell events. pushState records one undo state of the grid
    // and is called once at the start of every drawing action.
    // cancelState takes back the state pushState recorded, when Escape cancels a shape being
    // dragged (without one, the shape is only taken off the grid).
    TStrokePainter(TPixelGridView& view, std::function<void()> pushState, QObject* parent = nullptr,
                   std::function<void()> cancelState = {});

    TDrawTool Tool() const { return FTool; }
    // The selection the select tool and the editor's keys work on (not owned; null: none).
    void SetSelection(TGridSelection* selection);
    TCellPos Cursor() const { return FCursor; }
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

    // Escape: the shape being dragged is taken off and the action forgotten.
    void CancelShape();

signals:
    // The grid's Modified flag was just set by a drawing action.
    void charModified();
    // The selected rectangle or its floating pixels changed.
    void selectionChanged();

private:
    // The pencil's rule for one cell the pointer reached.
    void PencilCell(Qt::KeyboardModifiers modifiers, TCellPos cell);
    // Puts back what the shape being dragged covered, then draws it to the given end.
    void DrawShape(TCellPos end);
    void EndShape();
    // Puts back the cells under the shape being dragged, with painting locked by the caller.
    void RestoreCovered();
    TColor PaintValue() const;
    void SelectDown(TCellPos cell);
    void SelectMove(TCellPos cell);
    void SelectUp();
    // The editor's keys for the selection; true when the key was used.
    bool SelectionKey(const QKeyEvent* key);
    bool CursorKey(const QKeyEvent* key);
    bool eventFilter(QObject* watched, QEvent* event) override;

    TPixelGridView& FView;
    std::function<void()> FPushState;
    std::function<void()> FCancelState;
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
    TGridSelection* FSelection = nullptr;
    TCellPos FCursor;
    enum class TSelectDrag { None, Choosing, Moving } FSelectDrag = TSelectDrag::None;
    // The drag lifted the pixels it moves, and drops them when released (a paste's stay afloat).
    bool FDropOnRelease = false;
};

} // namespace dw
