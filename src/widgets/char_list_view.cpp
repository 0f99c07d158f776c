#include "widgets/char_list_view.h"

#include "widgets/char_list_delegate.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>

namespace dw {

namespace {
constexpr int kCharColumnWidth = 40;
constexpr int kCodeColumnWidth = 56;
} // namespace

TCharListView::TCharListView(QWidget* parent) : QTableView(parent) {
    setModel(&FModel);
    setItemDelegate(new TCharListDelegate(this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(false); // the delegate draws the horizontal lines only
    setWordWrap(false);
    setCornerButtonEnabled(false);
    verticalHeader()->hide();
    // Fixed sections: the header never asks the model for per-row sizes.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(false);
    setColumnWidth(TCharListModel::ColChar, kCharColumnWidth);
    setColumnWidth(TCharListModel::ColCode, kCodeColumnWidth);
    setColumnWidth(TCharListModel::ColLCD, FModel.LCDColumnWidth());
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid()) emit codeSelected(FModel.CodeAt(current.row()));
            });
}

void TCharListView::SetFont(const TGLCDFont* font) {
    FModel.SetFont(font);
    verticalHeader()->setDefaultSectionSize(FModel.RowHeight());
    setColumnWidth(TCharListModel::ColLCD, FModel.LCDColumnWidth());
}

bool TCharListView::SelectCode(int code) {
    const int row = FModel.RowOf(code);
    if (row < 0) return false;
    // The current cell is in the column shown at the left edge, so bringing the row into view
    // never scrolls the list sideways (a narrow panel would otherwise jump to another column).
    const int shown = columnAt(0);
    const QModelIndex index = FModel.index(row, shown < 0 ? 0 : shown);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(index);
    return true;
}

int TCharListView::CurrentCode() const {
    const QModelIndex current = currentIndex();
    return current.isValid() ? FModel.CodeAt(current.row()) : -1;
}

int TCharListView::PreferredPanelWidth() const {
    return style()->pixelMetric(QStyle::PM_ScrollBarExtent) + columnWidth(TCharListModel::ColChar) +
           columnWidth(TCharListModel::ColCode) + columnWidth(TCharListModel::ColLCD) + 5;
}

QSize TCharListView::sizeHint() const {
    return {PreferredPanelWidth(), QTableView::sizeHint().height()};
}

} // namespace dw
