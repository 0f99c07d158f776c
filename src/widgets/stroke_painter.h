#pragma once
// The main window's drawing rules for the editor: one undo state per stroke, the left button
// sets pixels, the right one clears them, Ctrl adds the whole column and Shift the whole row,
// any other button only marks the character modified. The app creates one for "CharEditor" and
// hands it the undo manager's PushState; nothing else needs wiring:
//     TStrokePainter strokes(editor, [&] { undoMgr.PushState(&editor.Grid()); });

#include <QObject>

#include <functional>

namespace dw {

class TPixelGridView;

class TStrokePainter : public QObject {
    Q_OBJECT

public:
    // Connects itself to the view's cell events. pushState records one undo state of the grid
    // and is called once at the start of every stroke.
    TStrokePainter(TPixelGridView& view, std::function<void()> pushState, QObject* parent = nullptr);

    bool Drawing() const { return FDrawing; }
    Qt::MouseButton DrawButton() const { return FDrawButton; }
    int LastDrawCol() const { return FLastDrawCol; }
    int LastDrawRow() const { return FLastDrawRow; }

public slots:
    void CellMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int col, int row);
    void CellMouseMove(Qt::KeyboardModifiers modifiers, int col, int row);
    void CellMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int col, int row);

signals:
    // The grid's Modified flag was just set by the stroke.
    void charModified();

private:
    TPixelGridView& FView;
    std::function<void()> FPushState;
    bool FDrawing = false;
    Qt::MouseButton FDrawButton = Qt::NoButton;
    int FLastDrawCol = -1;
    int FLastDrawRow = -1;
};

} // namespace dw
