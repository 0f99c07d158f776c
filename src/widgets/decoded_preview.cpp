#include "widgets/decoded_preview.h"

#include <QPainter>

#include <algorithm>

namespace dw {

namespace {
const QColor kLit(0, 0, 0);
const QColor kClear(0xE8, 0xF0, 0xE0);
const QColor kBaseline(0xD0, 0x30, 0x30);
} // namespace

TDecodedPreview::TDecodedPreview(QWidget* parent) : QWidget(parent) {
    setObjectName("decodedPreview");
}

void TDecodedPreview::SetPicture(TDecodedPicture picture) {
    FPicture = std::move(picture);
    updateGeometry();
    update();
}

void TDecodedPreview::SetDotSize(int size) {
    FDotSize = std::clamp(size, 1, 16);
    updateGeometry();
    update();
}

QSize TDecodedPreview::sizeHint() const {
    // One row more per line of text for the baseline marks.
    return {std::max(1, FPicture.Width) * FDotSize, std::max(1, FPicture.Height) * FDotSize + 1};
}

void TDecodedPreview::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    const int d = FDotSize;
    p.fillRect(0, 0, FPicture.Width * d, FPicture.Height * d, kClear);
    for (int y = 0; y < FPicture.Height; ++y)
        for (int x = 0; x < FPicture.Width; ++x)
            if (FPicture.Lit(x, y)) p.fillRect(x * d, y * d, d, d, kLit);
    for (int row : FPicture.BaselineRows) p.fillRect(0, (row + 1) * d - std::max(1, d / 3), FPicture.Width * d, std::max(1, d / 3), kBaseline);
}

} // namespace dw
