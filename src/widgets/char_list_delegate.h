#pragma once
// Paints the character list's cells: the text columns as usual, the GLCD column as the stored
// character's thumbnail (TCharClass::DrawTo), and a horizontal line under every row (the list
// has no vertical lines).

#include <QStyledItemDelegate>

namespace dw {

class TCharListDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

} // namespace dw
