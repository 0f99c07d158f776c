#include "dialogs/artwork.h"

#include <QImage>
#include <QImageReader>

QPixmap ArtworkPixmap(const QString& resourcePath, qreal devicePixelRatio) {
    QImageReader reader(resourcePath);
    const QSize size = reader.size();
    if (!size.isValid())
        return QPixmap();
    // Drawn at the screen's density so the dot-matrix stays crisp on high-density displays.
    reader.setScaledSize(size * devicePixelRatio);
    QPixmap pixmap = QPixmap::fromImage(reader.read());
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}
