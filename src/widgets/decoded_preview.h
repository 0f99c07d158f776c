#pragma once
// A text drawn with a decoded export, dot by dot as the display will show it, in the look of the
// window's text preview: lit and dark dots, each line's baseline marked in the gap under its row.

#include "export/decoded_render.h"
#include "widgets/text_preview.h"

#include <QWidget>

namespace dw {

class TDecodedPreview : public QWidget {
    Q_OBJECT
public:
    explicit TDecodedPreview(QWidget* parent = nullptr);

    void SetPicture(TDecodedPicture picture);
    const TDecodedPicture& Picture() const { return FPicture; }
    void SetLook(const TDotLook& look);
    const TDotLook& Look() const { return FLook; }
    // While a new picture is being made: the old one stays, dimmed, under a busy mark.
    void SetBusy(bool busy);
    bool Busy() const { return FBusy; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    static QString BusyText();
    // A level's dot: between the look's unlit and lit dots as the level's grey lies.
    QColor DotAt(int x, int y, const QColor& inactive, const QColor& active) const;
    TDecodedPicture FPicture;
    TDotLook FLook;
    bool FBusy = false;
};

} // namespace dw
