#include "widgets/char_list_view.h"

#include "widgets/char_list_delegate.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

namespace dw {

namespace {
constexpr int kCharColumnWidth = 40;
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
    // Tab belongs to the window's focus chain, not to a walk over the cells.
    setTabKeyNavigation(false);
    verticalHeader()->hide();
    // Fixed sections: the header never asks the model for per-row sizes.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(false);
    setColumnWidth(TCharListModel::ColChar, kCharColumnWidth);
    setColumnWidth(TCharListModel::ColCode, CodeColumnWidth());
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

int TCharListView::CodeColumnWidth() const {
    // The text as the model gives it, the delegate's margins on both sides and a little air.
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    return fontMetrics().horizontalAdvance(QStringLiteral(" 65535")) + 2 * margin + 6;
}

void TCharListView::changeEvent(QEvent* event) {
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        setColumnWidth(TCharListModel::ColCode, std::max(columnWidth(TCharListModel::ColCode), CodeColumnWidth()));
}

namespace {
bool TypedCharacter(const QKeyEvent* event) {
    const QString text = event->text();
    const bool command = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    return !command && text.size() == 1 && text[0].isPrint();
}
} // namespace

bool TCharListView::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride && TypedCharacter(static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QTableView::event(event);
}

void TCharListView::keyPressEvent(QKeyEvent* event) {
    // A printable character typed with no command modifier goes to its own code; one outside
    // the range goes nowhere (and starts no search by the text of the rows).
    // Home and End go to the first and the last code (a table's own would go along the row).
    if ((event->key() == Qt::Key_Home || event->key() == Qt::Key_End) && event->modifiers() == Qt::NoModifier &&
        FModel.rowCount() > 0) {
        SelectCode(FModel.CodeAt(event->key() == Qt::Key_Home ? 0 : FModel.rowCount() - 1));
        event->accept();
        return;
    }
    if (TypedCharacter(event)) {
        SelectCode(event->text()[0].unicode());
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

int TCharListView::PreferredPanelWidth() const {
    return style()->pixelMetric(QStyle::PM_ScrollBarExtent) + columnWidth(TCharListModel::ColChar) +
           columnWidth(TCharListModel::ColCode) + columnWidth(TCharListModel::ColLCD) + 5;
}

QSize TCharListView::sizeHint() const {
    return {PreferredPanelWidth(), QTableView::sizeHint().height()};
}

} // namespace dw
