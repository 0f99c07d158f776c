#include "widgets/char_list_delegate.h"

#include "widgets/char_list_model.h"
#include "widgets/painter_dot_canvas.h"

#include <QApplication>
#include <QPainter>

namespace dw {

void TCharListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    QStyledItemDelegate::paint(painter, option, index);
    painter->save();
    if (index.column() == TCharListModel::ColLCD) {
        const auto* model = qobject_cast<const TCharListModel*>(index.model());
        const TGLCDFont* font = model ? model->Font() : nullptr;
        // The font as stored, not the editor's working copy.
        const TCharClass* ch = font ? font->CharByCode(model->CodeAt(index.row())) : nullptr;
        // An absent code has no glyph to picture.
        if (ch && !ch->Absent()) {
            painter->setClipRect(option.rect);
            TPainterDotCanvas canvas(*painter);
            ch->DrawTo(&canvas, option.rect.left() + 3, option.rect.top() + 3,
                       TCharListModel::ListDotSize);
            painter->setClipping(false);
        }
    }
    const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    const QColor line = QColor::fromRgba(
        static_cast<QRgb>(style->styleHint(QStyle::SH_Table_GridLineColor, &option, option.widget)));
    painter->setPen(line);
    painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
    painter->restore();
}

} // namespace dw
