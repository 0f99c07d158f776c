#pragma once
// "Custom Export Filter" (TfrmExportCustom): the options of a byte layout of the user's own. Only
// the preview of one formatted sample value works; nothing reads the layout options yet.

#include "export/custom_format.h"

#include <QDialog>

class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QRadioButton;
class QTabWidget;

namespace dw {
class TSourceView;
}

class TfrmExportCustom : public QDialog {
    Q_OBJECT

public:
    explicit TfrmExportCustom(const QString& uiFontName, QWidget* parent = nullptr);

    // 4, 8, 16 or 32, from the checked size button.
    int DataSize() const;
    void SetDataSize(int bits);
    void RefreshResult();
    QString FormatSample(std::uint64_t value) const;

private:
    QTabWidget* pgCtrl;
    QLineEdit* edtFontName;
    QComboBox* cbRadix;
    QLineEdit* edtDataPrefix;
    QLineEdit* edtDataSuffix;
    // A double box shows whole numbers up to 2^32 - 1, past QSpinBox's int range.
    QDoubleSpinBox* edtSampleData;
    QLineEdit* edtResultFormat;
    QRadioButton* rbDataSize4Bits;
    QRadioButton* rbDataSize8Bits;
    QRadioButton* rbDataSize16Bits;
    QRadioButton* rbDataSize32Bits;
    dw::TSourceView* SynEditSrc;
};
