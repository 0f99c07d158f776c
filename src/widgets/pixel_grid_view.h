#pragma once
// The widget of the character editor: draws a TPixelGrid, magnified, with grid lines and a
// border, keeps the attached preview in step, and turns the mouse into cell events. The grid is
// its own until ShowGrid hands it another one to show (the window's is the document's).
// The drawing rules of the main window (what a stroke does) live in TStrokePainter.

#include "editor/draw_shapes.h"
#include "editor/glyph_guides.h"
#include "editor/pixel_grid.h"
#include "editor/selection.h"
#include "widgets/single_char_viewer.h"

#include <QPointer>
#include <QWidget>

#include <functional>

namespace dw {

class TPixelGridView : public QWidget, public TPixelGridObserver {
    Q_OBJECT

public:
    explicit TPixelGridView(QWidget* parent = nullptr);
    ~TPixelGridView() override;

    TPixelGrid& Grid() { return *FGrid; }
    const TPixelGrid& Grid() const { return *FGrid; }
    // Shows grid (not owned; it must outlive the view or be taken back) instead of the current
    // one; null goes back to the view's own grid.
    void ShowGrid(TPixelGrid* grid);

    int CellWidth() const { return FCellWidth; }
    // Values below 1 are raised to 1: a zero width would make the cell mapping divide by zero.
    void SetCellWidth(int value);
    bool GridVisible() const { return FGridVisible; }
    void SetGridVisible(bool value);
    TColor GridColor() const { return FGridColor; }
    void SetGridColor(TColor value);
    Qt::PenStyle GridDrawStyle() const { return FGridDrawStyle; }
    void SetGridDrawStyle(Qt::PenStyle value);
    bool BorderVisible() const { return FBorderVisible; }
    void SetBorderVisible(bool value);
    TColor BorderColor() const { return FBorderColor; }
    void SetBorderColor(TColor value);

    // Guides over the cells: a line under the baseline row and the character cell's edges.
    // The row is asked for at every paint (-1 or null: no baseline), so it follows the font.
    bool GuidesVisible() const { return FGuidesVisible; }
    void SetGuidesVisible(bool value);
    void SetBaselineSource(std::function<int()> baselineRow);
    int BaselineRow() const { return FBaselineRow ? FBaselineRow() : -1; }
    TColor GuideColor() const { return FGuideColor; }
    // The origin column and the advance as vertical lines beside the baseline, asked for at
    // every paint (null or nothing: none). Pressing on the advance line drags it: the view then
    // reports advanceDragged instead of cell events.
    void SetMetricsSource(std::function<std::optional<TGlyphGuides>()> metrics);
    std::optional<TGlyphGuides> Metrics() const { return FMetrics ? FMetrics() : std::nullopt; }
    // The widget x of a column boundary's line, and whether a pointer x grabs the advance line.
    int BoundaryX(int boundary) const;
    bool OnAdvanceLine(int x) const;
    static constexpr TColor kOriginColor = 0x00A000;  // green
    static constexpr TColor kAdvanceColor = 0xD07000; // blue

    // The select tool's rectangle, drawn as a dashed frame over the cells; asked for at every
    // paint (null or nothing: none). Whoever changes it calls update().
    void SetSelectionSource(std::function<std::optional<TCellRect>()> selection);
    // The keyboard's pixel cursor, framed while the view has the focus (kept on the grid when
    // drawn).
    void SetCursorCell(TCellPos cell);
    // Another character drawn faintly in the dark cells, asked for at every paint (null or a
    // null answer: none). Its pixels beyond the grid are left out.
    void SetReferenceSource(std::function<const TCharClass*()> reference);
    static constexpr TColor kReferenceColor = 0xE0C8C0; // a pale blue-grey
    TCellPos CursorCell() const { return FCursorCell; }

    // Not owned. Assigning a viewer (even the same one) copies the grid into it at once.
    TSingleCharViewer* CharViewer() const { return FCharViewer.data(); }
    void SetCharViewer(TSingleCharViewer* viewer);
    void UpdateCharViewer();

    // Pointer position (widget pixels) to cell; truncates toward zero and checks no range,
    // so a drag just left of or above the widget still reports 0.
    QPoint CellAt(QPoint position) const;
    QRect CellRect(int x, int y) const;

    // TPixelGridObserver
    void CellChanged(int x, int y) override;
    void GridChanged() override;

signals:
    void cellMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int col, int row);
    void cellMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int col, int row);
    void cellClick(int col, int row);
    void cellMouseMove(Qt::KeyboardModifiers modifiers, int col, int row);
    // The advance line was dragged to a column boundary (may lie outside the cell), and let go.
    void advanceDragged(int boundary);
    void advanceDragFinished();
    // A cell, the size or the whole content of the grid changed (after the repaint request).
    void contentChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void UpdateSize();
    void PaintGuides(QPainter& painter);
    void PaintSelection(QPainter& painter);
    template <typename T> void Assign(T& field, T value, bool repaint);
    QPoint EventCell(const QMouseEvent* event) const;

    TPixelGrid FOwnGrid;
    TPixelGrid* FGrid = &FOwnGrid;
    int FCellWidth = 20;
    bool FGridVisible = true;
    TColor FGridColor = 0x808080;
    Qt::PenStyle FGridDrawStyle = Qt::SolidLine;
    bool FBorderVisible = true;
    TColor FBorderColor = clBlack;
    bool FGuidesVisible = false;
    std::function<int()> FBaselineRow;
    std::function<std::optional<TGlyphGuides>()> FMetrics;
    std::function<std::optional<TCellRect>()> FSelection;
    TCellPos FCursorCell;
    std::function<const TCharClass*()> FReference;
    bool FDraggingAdvance = false;
    // Orange-red, apart from black and white cells and the grey grid lines.
    TColor FGuideColor = 0x0050F0;
    QPointer<TSingleCharViewer> FCharViewer;
    int FPressCol = -1;
    int FPressRow = -1;
};

} // namespace dw
