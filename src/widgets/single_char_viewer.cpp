#include "widgets/single_char_viewer.h"

#include "widgets/level_dots.h"
#include "widgets/qt_color.h"

#include <QImage>
#include <QPainter>

#include <algorithm>

namespace dw {

TSingleCharViewer::TSingleCharViewer(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    UpdateSize();
}

template <typename T> void TSingleCharViewer::Assign(T& field, T value) {
    if (field == value) return;
    field = value;
    Refresh();
}

// Negative metrics would give negative sizes; they are treated as 0 (a dot at least 1).
void TSingleCharViewer::SetBorderWidth(int value) { Assign(FBorderWidth, std::max(0, value)); }
void TSingleCharViewer::SetPadding(int value) { Assign(FPadding, std::max(0, value)); }
void TSingleCharViewer::SetDotSize(int value) { Assign(FDotSize, std::max(1, value)); }
void TSingleCharViewer::SetBorderColor(TColor value) { Assign(FBorderColor, value); }
void TSingleCharViewer::SetBorderVisible(bool value) { Assign(FBorderVisible, value); }
void TSingleCharViewer::SetActiveDotColor(TColor value) { Assign(FActiveDotColor, value); }
void TSingleCharViewer::SetInactiveDotColor(TColor value) { Assign(FInactiveDotColor, value); }
void TSingleCharViewer::SetBackGroundColor(TColor value) { Assign(FBackGroundColor, value); }

void TSingleCharViewer::UpdateSize() {
    // The last dot has no gap after it, hence the minus one.
    auto extent = [this](int count) {
        long long pixels = static_cast<long long>(count) * (FDotSize + 1) + 2LL * FBorderWidth +
                           2LL * FPadding - 1;
        return static_cast<int>(std::clamp<long long>(pixels, 0, QWIDGETSIZE_MAX));
    };
    setFixedSize(extent(FCharacter.Width()), extent(FCharacter.Height()));
}

void TSingleCharViewer::Refresh() {
    UpdateSize();
    update();
}

QImage TSingleCharViewer::Picture() const {
    QImage picture(size(), QImage::Format_RGB32);
    if (picture.isNull()) return picture;
    QPainter painter(&picture);
    painter.fillRect(picture.rect(), ToQColor(FBackGroundColor));
    const QColor active = ToQColor(FActiveDotColor);
    const QColor inactive = ToQColor(FInactiveDotColor);
    const int origin = FBorderWidth + FPadding;
    const int pitch = FDotSize + 1;
    for (int x = 0; x < FCharacter.Width(); ++x)
        for (int y = 0; y < FCharacter.Height(); ++y) {
            // Judged against fixed white, not the grid's background colour; a grey level lies
            // between the two dots.
            painter.fillRect(origin + x * pitch, origin + y * pitch, FDotSize, FDotSize,
                             LevelDot(FCharacter.GetCellValue(x, y), inactive, active));
        }
    QPen pen(ToQColor(FBorderColor));
    pen.setWidth(0);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // The frame grows inwards from the outer edge, one pixel ring per unit of width.
    for (int k = 0; k < FBorderWidth && 2 * k < picture.width() && 2 * k < picture.height(); ++k)
        painter.drawRect(k, k, picture.width() - 1 - 2 * k, picture.height() - 1 - 2 * k);
    return picture;
}

void TSingleCharViewer::paintEvent(QPaintEvent*) {
    UpdateSize();
    // Drawn off screen first so the preview reaches the screen in one copy.
    QPainter painter(this);
    painter.drawImage(0, 0, Picture());
}

} // namespace dw
