/*
 * Draws a decoded picture as a grid of square dots, one pixel apart, inside a fixed margin. The
 * setters store the picture, look or busy flag, then ask for both a new layout and a repaint,
 * since each can change the wanted size as well as the image. Painting goes from back to front:
 * background, dots, baselines, then the busy veil and its text.
 */
#include "widgets/decoded_preview.h"

#include "model/grey_levels.h"
#include "widgets/level_dots.h"
#include "widgets/qt_color.h"

#include <QPainter>

#include <algorithm>

namespace dw {

namespace {
constexpr int kMargin = TTextPreview::Margin;
}

TDecodedPreview::TDecodedPreview(QWidget* parent) : QWidget(parent) {
    setObjectName("decodedPreview");
}

void TDecodedPreview::SetPicture(TDecodedPicture picture) {
    FPicture = std::move(picture);
    updateGeometry();
    update();
}

void TDecodedPreview::SetLook(const TDotLook& look) {
    FLook = look;
    updateGeometry();
    update();
}

void TDecodedPreview::SetBusy(bool busy) {
    if (busy == FBusy) return;
    FBusy = busy;
    updateGeometry();
    update();
}

// Each dot takes DotSize + 1 pixels, so with DotSize 3 a picture 10 dots wide needs 40 pixels plus
// both margins.
QSize TDecodedPreview::sizeHint() const {
    const int pitch = FLook.DotSize + 1;
    QSize size(2 * kMargin + FPicture.Width * pitch, 2 * kMargin + FPicture.Height * pitch);
    // Room for the busy mark while there is no picture yet.
    if (FBusy) size = size.expandedTo(QSize(fontMetrics().horizontalAdvance(BusyText()) + 2 * kMargin,
                                            fontMetrics().height() + 2 * kMargin));
    return size;
}

QString TDecodedPreview::BusyText() { return QStringLiteral("Exporting\u2026"); }

// Does no range check: x and y must lie within the picture, as paintEvent's loops ensure. An
// invalid depth counts as 1, and a level above the depth's maximum is lowered to it.
QColor TDecodedPreview::DotAt(int x, int y, const QColor& inactive, const QColor& active) const {
    const int level = FPicture.Bits[std::size_t(y) * std::size_t(FPicture.Width) + std::size_t(x)];
    if (level == 0) return inactive;
    const int depth = IsValidDepth(FPicture.Depth) ? FPicture.Depth : 1;
    return LevelDot(LevelColor(std::min(level, MaxLevel(depth)), depth), inactive, active);
}

void TDecodedPreview::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), ToQColor(FLook.BackGroundColor));
    const int dot = FLook.DotSize, pitch = dot + 1;
    const QColor active = ToQColor(FLook.ActiveDotColor), inactive = ToQColor(FLook.InactiveDotColor);
    for (int y = 0; y < FPicture.Height; ++y)
        for (int x = 0; x < FPicture.Width; ++x)
            p.fillRect(kMargin + x * pitch, kMargin + y * pitch, dot, dot, DotAt(x, y, inactive, active));
    // With DotSize 3 the pitch is 4: row 2 covers offsets 8 to 10, and its baseline falls on 11,
    // the gap.
    for (int row : FPicture.BaselineRows)
        p.fillRect(kMargin, kMargin + (row + 1) * pitch - 1, FPicture.Width * pitch - 1, 1, ToQColor(FLook.BaselineColor));
    if (FBusy) {
        QColor veil = ToQColor(FLook.BackGroundColor);
        // Partly transparent, so the old picture still shows through.
        veil.setAlpha(160);
        p.fillRect(rect(), veil);
        p.setPen(ToQColor(FLook.ActiveDotColor));
        p.drawText(rect().adjusted(kMargin, kMargin, -kMargin, -kMargin), Qt::AlignLeft | Qt::AlignTop, BusyText());
    }
}

} // namespace dw
