#pragma once
// "New Font": name, code range and character size of a blank project.

#include "model/new_font.h"

#include "dialogs/dialog_support.h"

#include <functional>

class QLineEdit;
class QSpinBox;
class QRadioButton;
class QPushButton;

class TfrmNewFont : public TCheckedDialog {
    Q_OBJECT
public:
    // showError shows a validation failure; the dialog then stays open.
    explicit TfrmNewFont(std::function<void(const QString&)> showError, QWidget* parent = nullptr);

    void SetParams(const dw::TNewFontParams& params);
    // Name as typed (Latin-1), the rest as in the edits; FontKind as last set.
    dw::TNewFontParams Params() const;
    // The HD44780 command fixes the size at 5 x 8.
    void SetSizeEditable(bool editable);

    // The check that closing with OK runs; empty when the values are acceptable.
    QString ValidationError() const override;


private:
    QLineEdit* edtFontName;
    QSpinBox* edtRangeFrom;
    QSpinBox* edtRangeTo;
    QSpinBox* edtFontWidth;
    QSpinBox* edtFontHeight;
    QRadioButton* rbFixedFontSize;
    QRadioButton* rbProportionalFontSize;
    QPushButton* btnOk;
    QPushButton* btnCancel;
    std::uint8_t FFontKind = 0;
};
