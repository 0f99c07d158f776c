/*
 * Lets the user choose a level through swatches or a slider, which both end in SetLevel. That
 * clamps the value, stores it, lets Show bring the controls in line and only then emits
 * levelChosen. SetDepth first fits the level to the new depth, then has Rebuild replace the
 * swatches. FDepth and FLevel hold the state; the controls merely mirror it.
 */
#include "widgets/level_picker.h"

#include "model/grey_levels.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QVBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QToolButton>

#include <algorithm>

namespace dw {

namespace {

// Padded with zeros to six hex digits, so level 0 as black gives #000000 and not a shorter,
// invalid colour.
QString GreyCss(int level, int depth) {
    const TColor c = LevelColor(level, depth);
    return QString("#%1").arg(unsigned(c & 0xFFFFFF), 6, 16, QLatin1Char('0'));
}

} // namespace

TLevelPicker::TLevelPicker(QWidget* parent) : QWidget(parent) {
    setObjectName("LevelPicker");
    // A narrow column, to stand under the drawing tools: swatches two a row, the slider, the value.
    auto* row = new QVBoxLayout(this);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(2);
    FSwatchBox = new QWidget(this);
    auto* swatchRow = new QGridLayout(FSwatchBox);
    swatchRow->setContentsMargins(0, 0, 0, 0);
    swatchRow->setSpacing(1);
    row->addWidget(FSwatchBox);
    FSwatches = new QButtonGroup(this);
    FSwatches->setExclusive(true);
    // idClicked comes from clicks only, so the setChecked in Show does not lead back here.
    connect(FSwatches, &QButtonGroup::idClicked, this, [this](int level) { SetLevel(level); });
    FSlider = new QSlider(Qt::Horizontal, this);
    FSlider->setObjectName("levelSlider");
    FSlider->setRange(0, 255);
    FSlider->setFixedWidth(44);
    connect(FSlider, &QSlider::valueChanged, this, [this](int level) { SetLevel(level); });
    row->addWidget(FSlider);
    FValue = new QLabel(this);
    FValue->setObjectName("levelValue");
    FValue->setAlignment(Qt::AlignCenter);
    row->addWidget(FValue);
    // Must stay last: Rebuild and Show use the swatch box, group, slider and label created above.
    Rebuild();
}

void TLevelPicker::SetDepth(int depth) {
    if (!IsValidDepth(depth) || depth == FDepth) return;
    FDepth = depth;
    const int before = FLevel;
    if (FLevel > MaxLevel(depth)) FLevel = MaxLevel(depth);
    // Depth 1 selects ink even if level 0 was chosen before.
    if (depth == 1) FLevel = 1;
    Rebuild();
    // Sent after the rebuild, so listeners find the controls already matching. Going from 4 bits
    // at level 15 to 2 bits gives level 3 and one signal; a level that still fits gives none.
    if (FLevel != before) emit levelChosen(FLevel);
}

void TLevelPicker::SetLevel(int level) {
    level = std::clamp(level, 0, MaxLevel(FDepth));
    if (level == FLevel) return;
    FLevel = level;
    Show();
    emit levelChosen(FLevel);
}

void TLevelPicker::Rebuild() {
    // buttons() returns a separate list, so removing from the group does not upset the loop.
    for (QAbstractButton* b : FSwatches->buttons()) {
        FSwatches->removeButton(b);
        delete b;
    }
    const bool slider = FDepth == 8;
    FSwatchBox->setVisible(!slider);
    FSlider->setVisible(slider);
    if (!slider)
        for (int level = 0; level <= MaxLevel(FDepth); ++level) {
            auto* b = new QToolButton(FSwatchBox);
            b->setObjectName(QString("levelSwatch%1").arg(level));
            b->setCheckable(true);
            b->setFixedSize(18, 18);
            b->setToolTip(QString("Level %1 of %2").arg(level).arg(MaxLevel(FDepth)));
            b->setStyleSheet(QString("QToolButton { background: %1; border: 1px solid #808080; }"
                                     "QToolButton:checked { border: 2px solid #0050F0; }")
                                 .arg(GreyCss(level, FDepth)));
            FSwatches->addButton(b, level);
            // Two to a row: level 5 lands in row 2, column 1, counted from 0.
            static_cast<QGridLayout*>(FSwatchBox->layout())->addWidget(b, level / 2, level % 2);
        }
    Show();
}

void TLevelPicker::Show() {
    // At depth 8 there are no swatches, so the lookup gives null.
    if (QAbstractButton* b = FSwatches->button(FLevel)) b->setChecked(true);
    if (FDepth == 8) {
        // Without the blocker, setValue would call SetLevel again from inside this update.
        const QSignalBlocker quiet(FSlider);
        FSlider->setValue(FLevel);
    }
    FValue->setText(QString("%1/%2").arg(FLevel).arg(MaxLevel(FDepth)));
}

} // namespace dw
