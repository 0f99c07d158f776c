#pragma once
// A label that runs an action when clicked, with the hand cursor of a link.

#include <QLabel>

#include <functional>

class TLinkLabel : public QLabel {
public:
    TLinkLabel(const QString& text, std::function<void()> onClick, QWidget* parent);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::function<void()> FOnClick;
};
