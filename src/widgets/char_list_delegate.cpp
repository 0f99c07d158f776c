/*
 * Draws one cell of the character list in layers: the standard cell first, then in the GLCD column
 * the character's picture, and last the line along the bottom. The model supplies the font, the
 * code of the row and the choice between separate squares and a scaled image, so its row and
 * column sizes must agree with what is drawn here.
 */
#include "widgets/char_list_delegate.h"

#include "widgets/char_list_model.h"
#include "widgets/painter_dot_canvas.h"
#include "widgets/qt_color.h"

#include <QImage>

#include <QApplication>
#include <QPainter>

namespace dw {

namespace {

// One image pixel per character pixel; drawImage does the scaling. In a font of 8 by 64 the image
// is stretched to 20 by 160.
QImage CharImage(const TCharClass& ch) {
    QImage image(ch.Width(), ch.Height(), QImage::Format_RGB32);
    for (int y = 0; y < ch.Height(); ++y)
        for (int x = 0; x < ch.Width(); ++x) image.setPixelColor(x, y, ToQColor(ch.GetCellValue(x, y)));
    return image;
}

} // namespace

void TCharListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    QStyledItemDelegate::paint(painter, option, index);
    painter->save();
    if (index.column() == TCharListModel::ColLCD) {
        // With any other model, such as a proxy, the cast gives null: the picture is left out and
        // the line still drawn.
        const auto* model = qobject_cast<const TCharListModel*>(index.model());
        const TGLCDFont* font = model ? model->Font() : nullptr;
        // The font as stored, not the editor's working copy.
        const TCharClass* ch = font ? font->CharByCode(model->CodeAt(index.row())) : nullptr;
        // An absent code has no glyph to picture.
        if (ch && !ch->Absent()) {
            painter->setClipRect(option.rect);
            if (model->PictureHasDots()) {
                TPainterDotCanvas canvas(*painter);
                // The model adds 8 to the picture's size, so 3 pixels here leave 5 on the far
                // sides.
                ch->DrawTo(&canvas, option.rect.left() + 3, option.rect.top() + 3,
                           TCharListModel::ListDotSize);
            } else {
                // A tall character: its picture scaled down into the row.
                painter->setRenderHint(QPainter::SmoothPixmapTransform);
                painter->drawImage(QRect(option.rect.topLeft() + QPoint(3, 3), model->PictureSize()), CharImage(*ch));
            }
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
