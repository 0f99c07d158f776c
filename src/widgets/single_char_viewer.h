#pragma once
// The live dot-matrix preview: one small square per pixel of its own copy of the character,
// lit or dark, on a background inside a frame. The editor grid overwrites the copy on every
// change (TPixelGridView::UpdateCharViewer); the viewer never writes it.

#include "model/font_model.h"

#include <QWidget>

namespace dw {

class TSingleCharViewer : public QWidget {
    Q_OBJECT

public:
    explicit TSingleCharViewer(QWidget* parent = nullptr);

    TCharClass& Character() { return FCharacter; }
    const TCharClass& Character() const { return FCharacter; }

    int BorderWidth() const { return FBorderWidth; }
    void SetBorderWidth(int value);
    int Padding() const { return FPadding; }
    void SetPadding(int value);
    int DotSize() const { return FDotSize; }
    void SetDotSize(int value);
    TColor BorderColor() const { return FBorderColor; }
    void SetBorderColor(TColor value);
    // Kept and repainted, but the frame is drawn whatever its value.
    bool BorderVisible() const { return FBorderVisible; }
    void SetBorderVisible(bool value);
    TColor ActiveDotColor() const { return FActiveDotColor; }
    void SetActiveDotColor(TColor value);
    TColor InactiveDotColor() const { return FInactiveDotColor; }
    void SetInactiveDotColor(TColor value);
    TColor BackGroundColor() const { return FBackGroundColor; }
    void SetBackGroundColor(TColor value);

    // The control's size follows the character and the metrics; it is never set by hand.
    void UpdateSize();
    // After the character was replaced: resize and repaint.
    void Refresh();
    // The whole preview as painted, for screenshots and tests.
    QImage Picture() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    template <typename T> void Assign(T& field, T value);

    TCharClass FCharacter{0, 1, 1};
    int FBorderWidth = 1;
    int FPadding = 0;
    int FDotSize = 2;
    TColor FBorderColor = clBlack;
    bool FBorderVisible = true;
    TColor FActiveDotColor = clBlack;
    TColor FInactiveDotColor = clWhite;
    TColor FBackGroundColor = clWhite;
};

} // namespace dw
