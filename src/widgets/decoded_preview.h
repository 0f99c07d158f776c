#pragma once
// A text drawn with a decoded export, dot by dot as the display will show it, each line's
// baseline marked by a line under its row.

#include "export/decoded_render.h"

#include <QWidget>

namespace dw {

class TDecodedPreview : public QWidget {
    Q_OBJECT
public:
    explicit TDecodedPreview(QWidget* parent = nullptr);

    void SetPicture(TDecodedPicture picture);
    const TDecodedPicture& Picture() const { return FPicture; }
    // Screen pixels per display pixel (1 shows the display's own size).
    void SetDotSize(int size);
    int DotSize() const { return FDotSize; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TDecodedPicture FPicture;
    int FDotSize = 3;
};

} // namespace dw
