#pragma once
// "Import font": name, depth and code range of the project made from an installed font, and
// which common blank margins to trim afterwards.

#include "dialogs/trim_boxes.h"

#include "dialogs/dialog_support.h"

#include <functional>

class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QToolButton;

class TfrmImportFont : public TCheckedDialog {
    Q_OBJECT
public:
    // showError shows a validation failure; the dialog then stays open.
    explicit TfrmImportFont(std::function<void(const QString&)> showError, QWidget* parent = nullptr);

    void SetFontName(const QString& name);
    // As typed, not trimmed.
    QString FontName() const;
    int RangeFrom() const;
    int RangeTo() const;
    // Bits per pixel of the project: 1, or 2, 4 or 8 for the face drawn anti-aliased.
    int Bpp() const;
    dw::TOptimizeChoice Choice() const { return FBoxes->Choice(); }
    TTrimBoxes* Boxes() const { return FBoxes; }

    // Empty when the values are acceptable.
    QString ValidationError() const override;

private:
    QLineEdit* edtFontName;
    QComboBox* cbBpp;
    QSpinBox* edtRangeFrom;
    QSpinBox* edtRangeTo;
    TTrimBoxes* FBoxes;
    QToolButton* SpTBXSpeedButton1;
    QPushButton* btnOk;
    QPushButton* btnCancel;
};
