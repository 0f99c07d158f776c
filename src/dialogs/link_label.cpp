#include "dialogs/link_label.h"

#include <QMouseEvent>

TLinkLabel::TLinkLabel(const QString& text, std::function<void()> onClick, QWidget* parent)
    : QLabel(text, parent), FOnClick(std::move(onClick)) {
    setCursor(Qt::PointingHandCursor);
}

void TLinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    // Like a button: the click counts only when released over the label.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && FOnClick)
        FOnClick();
    QLabel::mouseReleaseEvent(event);
}
