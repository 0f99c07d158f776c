#include "widgets/pixel_grid_view.h"

#include "widgets/qt_color.h"
#include "widgets/single_char_viewer.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace dw {

TPixelGridView::TPixelGridView(QWidget* parent) : QWidget(parent) {
    // Moves without a button held are cell events too.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    FGrid->SetObserver(this);
    UpdateSize();
}

TPixelGridView::~TPixelGridView() { FGrid->SetObserver(nullptr); }

void TPixelGridView::ShowGrid(TPixelGrid* grid) {
    if (!grid) grid = &FOwnGrid;
    if (grid == FGrid) return;
    FGrid->SetObserver(nullptr);
    FGrid = grid;
    FGrid->SetObserver(this);
    GridChanged();
}

void TPixelGridView::SetCellWidth(int value) {
    value = std::max(1, value);
    if (value == FCellWidth) return;
    FCellWidth = value;
    UpdateSize();
    update();
}

template <typename T> void TPixelGridView::Assign(T& field, T value, bool repaint) {
    if (field == value) return;
    field = value;
    if (repaint) update();
}

void TPixelGridView::SetGridVisible(bool value) { Assign(FGridVisible, value, true); }
// A colour or style of something not drawn needs no repaint.
void TPixelGridView::SetGridColor(TColor value) { Assign(FGridColor, value, FGridVisible); }
void TPixelGridView::SetGridDrawStyle(Qt::PenStyle value) { Assign(FGridDrawStyle, value, FGridVisible); }
void TPixelGridView::SetBorderVisible(bool value) { Assign(FBorderVisible, value, true); }
void TPixelGridView::SetBorderColor(TColor value) { Assign(FBorderColor, value, FBorderVisible); }

void TPixelGridView::SetGuidesVisible(bool value) { Assign(FGuidesVisible, value, true); }

void TPixelGridView::SetBaselineSource(std::function<int()> baselineRow) {
    FBaselineRow = std::move(baselineRow);
    if (FGuidesVisible) update();
}

void TPixelGridView::SetMetricsSource(std::function<std::optional<TGlyphGuides>()> metrics) {
    FMetrics = std::move(metrics);
    if (FGuidesVisible) update();
}

void TPixelGridView::SetSelectionSource(std::function<std::optional<TCellRect>()> selection) {
    FSelection = std::move(selection);
    update();
}

void TPixelGridView::SetReferenceSource(std::function<const TCharClass*()> reference) {
    FReference = std::move(reference);
    update();
}

void TPixelGridView::SetCursorCell(TCellPos cell) {
    FCursorCell = cell;
    update();
}

void TPixelGridView::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void TPixelGridView::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

int TPixelGridView::BoundaryX(int boundary) const {
    // Two pixels wide, kept inside the widget so that a line at (or past) an edge stays in sight.
    const long long x = static_cast<long long>(boundary) * FCellWidth - 1;
    return int(std::clamp<long long>(x, 0, std::max(0, width() - 2)));
}

bool TPixelGridView::OnAdvanceLine(int x) const {
    if (!FGuidesVisible) return false;
    const auto m = Metrics();
    if (!m) return false;
    const int reach = std::clamp(FCellWidth / 4, 2, 4);
    return std::abs(x - BoundaryX(m->AdvanceBoundary)) <= reach;
}

void TPixelGridView::SetCharViewer(TSingleCharViewer* viewer) {
    FCharViewer = viewer;
    UpdateCharViewer();
}

void TPixelGridView::UpdateCharViewer() {
    if (!FCharViewer) return;
    FGrid->SaveToChar(&FCharViewer->Character());
    FCharViewer->Refresh();
}

void TPixelGridView::UpdateSize() {
    // Qt refuses sizes beyond QWIDGETSIZE_MAX; the product is formed wide so it cannot wrap.
    auto extent = [this](int count) {
        long long pixels = std::max(0LL, static_cast<long long>(count) * FCellWidth);
        return static_cast<int>(std::min<long long>(pixels, QWIDGETSIZE_MAX));
    };
    setFixedSize(extent(FGrid->HorizCellCount()), extent(FGrid->VertCellCount()));
}

QPoint TPixelGridView::CellAt(QPoint position) const {
    // Built-in division truncates toward zero, which is the mapping wanted here.
    return QPoint(position.x() / FCellWidth, position.y() / FCellWidth);
}

QRect TPixelGridView::CellRect(int x, int y) const {
    return QRect(x * FCellWidth, y * FCellWidth, FCellWidth, FCellWidth);
}

void TPixelGridView::CellChanged(int x, int y) {
    // Only the cell's square is repainted; the paint pass redraws the lines and the border
    // crossing it, so the result equals a full paint.
    update(CellRect(x, y));
    // One cell changed: when the preview already has the grid's size, copying that cell is the
    // same as copying them all, and keeps whole-row strokes on big grids quick.
    if (FCharViewer && FGrid->Contains(x, y) &&
        FCharViewer->Character().Width() == FGrid->HorizCellCount() &&
        FCharViewer->Character().Height() == FGrid->VertCellCount()) {
        FCharViewer->Character().SetCellValue(x, y, FGrid->GetCellValue(x, y));
        FCharViewer->update();
    } else {
        UpdateCharViewer();
    }
    emit contentChanged();
}

void TPixelGridView::GridChanged() {
    UpdateSize();
    update();
    UpdateCharViewer();
    emit contentChanged();
}

void TPixelGridView::paintEvent(QPaintEvent* event) {
    if (FGrid->PaintLocked) return;
    QPainter painter(this);
    const QRect area = event->rect();
    painter.fillRect(rect(), ToQColor(FGrid->BackgroundColor()));

    const int cols = FGrid->HorizCellCount();
    const int rows = FGrid->VertCellCount();
    if (cols > 0 && rows > 0) {
        // Only the cells that meet the repainted area.
        const int firstCol = std::clamp(area.left() / FCellWidth, 0, cols - 1);
        const int lastCol = std::clamp(area.right() / FCellWidth, 0, cols - 1);
        const int firstRow = std::clamp(area.top() / FCellWidth, 0, rows - 1);
        const int lastRow = std::clamp(area.bottom() / FCellWidth, 0, rows - 1);
        const TCharClass* ref = FReference ? FReference() : nullptr;
        const TColor background = FGrid->BackgroundColor();
        for (int x = firstCol; x <= lastCol; ++x)
            for (int y = firstRow; y <= lastRow; ++y) {
                TColor c = FGrid->GetCellValue(x, y);
                if (ref && c == background && x < ref->Width() && y < ref->Height() &&
                    ref->GetCellValue(x, y) != background)
                    c = kReferenceColor;
                painter.fillRect(CellRect(x, y), ToQColor(c));
            }
    }

    // Below 3 pixels a cell the lines would cover the cells themselves.
    if (FGridVisible && FGridDrawStyle != Qt::NoPen && FCellWidth >= 3) {
        QPen pen(ToQColor(FGridColor));
        pen.setWidth(0);
        pen.setStyle(FGridDrawStyle);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        const int bottom = height() - 1;
        const int right = width() - 1;
        for (int k = 1; k < cols; ++k) painter.drawLine(k * FCellWidth, 0, k * FCellWidth, bottom);
        for (int k = 1; k < rows; ++k) painter.drawLine(0, k * FCellWidth, right, k * FCellWidth);
    }

    if (FBorderVisible && width() > 0 && height() > 0) {
        QPen pen(ToQColor(FBorderColor));
        pen.setWidth(0);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(0, 0, width() - 1, height() - 1);
    }
    if (FGuidesVisible) PaintGuides(painter);
    PaintSelection(painter);
    if (hasFocus() && FGrid->HorizCellCount() > 0 && FGrid->VertCellCount() > 0) {
        const TCellPos c =
            MovedCursor(FCursorCell, 0, 0, FGrid->HorizCellCount(), FGrid->VertCellCount());
        // Two frames, orange outside and white inside, seen on lit and dark cells.
        const QRect r = CellRect(c.X, c.Y).adjusted(0, 0, -1, -1);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor(0xF0, 0x50, 0x00), 0));
        painter.drawRect(r);
        if (r.width() > 3) {
            painter.setPen(QPen(Qt::white, 0));
            painter.drawRect(r.adjusted(1, 1, -1, -1));
        }
    }
}

void TPixelGridView::PaintSelection(QPainter& painter) {
    const auto sel = FSelection ? FSelection() : std::nullopt;
    if (!sel || sel->Empty()) return;
    const QRect r(sel->X * FCellWidth, sel->Y * FCellWidth, sel->W * FCellWidth - 1, sel->H * FCellWidth - 1);
    // Black and white dashes: seen over lit and dark cells alike.
    QPen pen(Qt::white);
    pen.setWidth(0);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(pen);
    painter.drawRect(r);
    pen.setColor(Qt::black);
    pen.setStyle(Qt::DashLine);
    painter.setPen(pen);
    painter.drawRect(r);
}

void TPixelGridView::PaintGuides(QPainter& painter) {
    // Below 4 pixels a cell the guides would hide the cells themselves.
    if (FCellWidth < 4 || width() < 4 || height() < 4) return;
    const QColor color = ToQColor(FGuideColor);
    // Two pixels on the cell's edges, inside the border.
    painter.fillRect(1, 1, width() - 2, 2, color);
    painter.fillRect(1, height() - 3, width() - 2, 2, color);
    painter.fillRect(1, 1, 2, height() - 2, color);
    painter.fillRect(width() - 3, 1, 2, height() - 2, color);
    // Two pixels across the line between the baseline row and the one below it.
    const int row = BaselineRow();
    if (row >= 0 && row < FGrid->VertCellCount()) {
        const int y = std::min((row + 1) * FCellWidth - 1, height() - 3);
        painter.fillRect(0, y, width(), 2, color);
    }
    // The pen: where it starts (the origin) and where it goes next (the advance).
    if (const auto m = Metrics()) {
        painter.fillRect(BoundaryX(m->OriginBoundary), 0, 2, height(), ToQColor(kOriginColor));
        painter.fillRect(BoundaryX(m->AdvanceBoundary), 0, 2, height(), ToQColor(kAdvanceColor));
    }
}

QPoint TPixelGridView::EventCell(const QMouseEvent* event) const {
    // The pixel that holds the pointer, then its cell.
    const QPointF p = event->position();
    return CellAt(QPoint(int(std::floor(p.x())), int(std::floor(p.y()))));
}

void TPixelGridView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && OnAdvanceLine(int(std::floor(event->position().x())))) {
        FDraggingAdvance = true;
        FPressCol = -1;
        return;
    }
    const QPoint cell = EventCell(event);
    emit cellMouseDown(event->button(), event->modifiers(), cell.x(), cell.y());
    FPressCol = cell.x();
    FPressRow = cell.y();
}

void TPixelGridView::mouseMoveEvent(QMouseEvent* event) {
    const int x = int(std::floor(event->position().x()));
    if (FDraggingAdvance) {
        emit advanceDragged(NearestBoundary(x, FCellWidth));
        return;
    }
    if (OnAdvanceLine(x))
        setCursor(Qt::SizeHorCursor);
    else
        unsetCursor();
    const QPoint cell = EventCell(event);
    emit cellMouseMove(event->modifiers(), cell.x(), cell.y());
}

void TPixelGridView::mouseReleaseEvent(QMouseEvent* event) {
    if (FDraggingAdvance) {
        if (event->button() != Qt::LeftButton) return;
        FDraggingAdvance = false;
        emit advanceDragged(NearestBoundary(int(std::floor(event->position().x())), FCellWidth));
        emit advanceDragFinished();
        return;
    }
    const QPoint cell = EventCell(event);
    emit cellMouseUp(event->button(), event->modifiers(), cell.x(), cell.y());
    if (cell.x() == FPressCol && cell.y() == FPressRow) {
        // One press gives at most one click.
        if (FPressCol != -1) emit cellClick(cell.x(), cell.y());
        FPressCol = -1;
    }
}

} // namespace dw
