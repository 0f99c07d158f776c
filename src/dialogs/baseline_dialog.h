#pragma once
// "Set Baseline": the row of the bottom pixels of capitals, 0-based from the top of the cell, or
// none (the last row is then assumed).

#include "dialogs/dialog_support.h"

#include <optional>

class QCheckBox;
class QPushButton;
class QSpinBox;

class TfrmSetBaseline : public QDialog {
    Q_OBJECT
public:
    // height: the font's rows; current: its baseline, if it has one.
    TfrmSetBaseline(int height, std::optional<int> current, QWidget* parent = nullptr);
    std::optional<int> Baseline() const;

private:
    QSpinBox* edtBaseline;
    QCheckBox* chkNoBaseline;
    QPushButton* btnOk;
    QPushButton* btnCancel;
};
