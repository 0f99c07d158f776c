#pragma once
// The level the drawing tools paint, beside them: one swatch per level for fonts of up to 16
// levels (1, 2 and 4 bits per pixel), a slider for the 256 of 8 bits per pixel. Each level shows
// as the grey it is stored as (grey_levels.h).

#include <QWidget>

class QButtonGroup;
class QLabel;
class QSlider;

namespace dw {

class TLevelPicker : public QWidget {
    Q_OBJECT

public:
    explicit TLevelPicker(QWidget* parent = nullptr);

    int Depth() const { return FDepth; }
    int Level() const { return FLevel; }
    // Another depth: the chosen level stays where it still exists, else becomes full ink.
    void SetDepth(int depth);
    // Clamped to the depth's levels; tells levelChosen when it changes.
    void SetLevel(int level);

signals:
    void levelChosen(int level);

private:
    void Rebuild();
    void Show();

    int FDepth = 1;
    int FLevel = 1;
    QWidget* FSwatchBox = nullptr;
    QButtonGroup* FSwatches = nullptr;
    QSlider* FSlider = nullptr;
    QLabel* FValue = nullptr;
};

} // namespace dw
