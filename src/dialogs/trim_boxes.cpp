/*
 * Builds the heading and the four margin check boxes as one widget that a dialog can place in its
 * own layout. The boxes themselves hold the state: Choice() reads them on each call, and
 * ToggleAll() sets them together.
 */
#include "dialogs/trim_boxes.h"

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Starts ticked, so a Choice() taken before the user changes anything asks for all four margins.
QCheckBox* Box(const char* name, const char* caption, QWidget* parent) {
    auto* b = new QCheckBox(QString::fromLatin1(caption), parent);
    b->setObjectName(QLatin1String(name));
    b->setChecked(true);
    return b;
}

} // namespace

TTrimBoxes::TTrimBoxes(QWidget* parent) : QWidget(parent) {
    lblRemove = new QLabel("Remove :", this);
    lblRemove->setObjectName("lblRemove");
    // font() gives a read-only reference, so the change is made on a copy and handed back with
    // setFont().
    QFont bold = lblRemove->font();
    bold.setBold(true);
    bold.setUnderline(true);
    lblRemove->setFont(bold);
    chkBlankRowsTop = Box("chkBlankRowsTop", " Common blank Rows at TOP of all chars ", this);
    chkBlankRowsBottom = Box("chkBlankRowsBottom", " Common blank Rows at BOTTOM of all chars ", this);
    chkBlankColsLeft = Box("chkBlankColsLeft", " Common blank Columns at LEFT of all chars ", this);
    chkBlankColsRight = Box("chkBlankColsRight", " Common blank Columns at RIGHT of all chars ", this);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    // The casts give the list one element type; a QLabel* beside QCheckBox* would not deduce.
    for (QWidget* w : {static_cast<QWidget*>(lblRemove), static_cast<QWidget*>(chkBlankRowsTop),
                       static_cast<QWidget*>(chkBlankRowsBottom), static_cast<QWidget*>(chkBlankColsLeft),
                       static_cast<QWidget*>(chkBlankColsRight)})
        box->addWidget(w);
}

dw::TOptimizeChoice TTrimBoxes::Choice() const {
    dw::TOptimizeChoice c;
    c.ColsLeft = chkBlankColsLeft->isChecked();
    c.ColsRight = chkBlankColsRight->isChecked();
    c.RowsTop = chkBlankRowsTop->isChecked();
    c.RowsBottom = chkBlankRowsBottom->isChecked();
    return c;
}

// The top box alone decides: with top cleared and the others ticked, all four end up ticked.
void TTrimBoxes::ToggleAll() {
    chkBlankRowsTop->setChecked(!chkBlankRowsTop->isChecked());
    const bool on = chkBlankRowsTop->isChecked();
    chkBlankRowsBottom->setChecked(on);
    chkBlankColsLeft->setChecked(on);
    chkBlankColsRight->setChecked(on);
}
