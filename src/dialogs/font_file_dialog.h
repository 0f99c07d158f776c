#pragma once
// "Import a Font File": the new project's name and code range, the size for a scalable face (in
// pixels) or the strike of a bitmap face, and, for a scalable face, which common blank margins
// to trim afterwards. A bitmap face's cell is part of its design and stays as it is.

#include "dialogs/dialog_support.h"
#include "dialogs/trim_boxes.h"

#include <vector>

class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

class TfrmImportFontFile : public TCheckedDialog {
    Q_OBJECT
public:
    explicit TfrmImportFontFile(std::function<void(const QString&)> showError, QWidget* parent = nullptr);

    // The file's facts: its name, whether it is scalable, its strikes and codes.
    void Describe(const QString& fileName, const QString& family, bool scalable, const std::vector<int>& strikes,
                  int firstCode, int lastCode);

    QString FontName() const;
    int RangeFrom() const;
    int RangeTo() const;
    int Pixels() const; // the chosen size or strike
    // Bits per pixel of the project: 1, or 2, 4 or 8 for a scalable face drawn anti-aliased.
    int Bpp() const;
    bool Scalable() const { return FScalable; }
    dw::TOptimizeChoice Choice() const;

    QString ValidationError() const override;

private:
    bool FScalable = true;
    QFormLayout* FForm;
    QLabel* lblFile;
    QLineEdit* edtFontName;
    QSpinBox* edtRangeFrom;
    QSpinBox* edtRangeTo;
    QSpinBox* edtPixels;
    QComboBox* cbStrike;
    QComboBox* cbBpp;
    TTrimBoxes* FBoxes;
    QPushButton* btnOk;
    QPushButton* btnCancel;
};
