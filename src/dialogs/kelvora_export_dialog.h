#pragma once
// "Export for Kelvora Compilers" (TfrmKelvoraExport): a graphic font for the Kelvora GLCD
// library or the Quilvex library, or an HD44780 project's custom characters.

#include "dialogs/kelvora_export_base.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;

class TfrmKelvoraExport : public TKelvoraExportBase {
    Q_OBJECT

public:
    explicit TfrmKelvoraExport(TExportDialogServices services, QWidget* parent = nullptr);

protected:
    void WriteText(const dw::TGLCDFont& font, const dw::TKelvoraDialogOptions& options,
                   dw::TTextSink& sink) const override;
    void FillOptions(dw::TKelvoraDialogOptions& options) const override;
    void PrepareFor(const dw::TGLCDFont& font) override;
    void LanguageSelected(int language) override;

private:
    QGroupBox* grpbFontSizeType;
    QRadioButton* rbKelvoraGlcdLib;
    QRadioButton* rbQuilvexGlcdLib;
    QLabel* ImgWarning;
    QLabel* lblWarnQuilvexLib;
    QCheckBox* chkAddInitRoutines;
    QRadioButton* rbSamsung;
    QRadioButton* rbToshiba;
};
