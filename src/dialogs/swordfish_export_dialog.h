#pragma once
// TfrmExportSwordfishBasic: name, module line, range and size type of the Swordfish Basic file
// command (mode 1) and of the Proton Basic one (mode 0).

#include "dialogs/export_services.h"
#include "export/swordfish_filter.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

class TfrmExportSwordfishBasic : public QDialog {
    Q_OBJECT

public:
    explicit TfrmExportSwordfishBasic(TExportDialogServices services, QWidget* parent = nullptr);

    void SetTargetName(const QString& name);
    // 1 Swordfish, 0 Proton; other values change nothing.
    void SetExportMode(int mode);
    // Keeps both range boxes inside the font's range and sets them to it.
    void SetRange(const dw::TGLCDFont& font);
    // The file commands: Save instead of Ok, no IDE group.
    void UseFileMode();
    void SetFontName(const std::string& latin1);
    // Ticks or clears the module box (its click handling runs), then sets the name and whether
    // the two can be changed.
    void SetModuleDecl(bool checked, const std::string& moduleName, bool editable);

    dw::TSwordfishFileOptions Options() const;
    // The checks of OK in order; each failing one gives its message.
    QStringList ValidationErrors() const;
    void done(int result) override;

private:
    void ModuleDeclClicked();

    TExportDialogServices FServices;
    QLineEdit* edtFontName;
    QCheckBox* chkAddModuleDecl;
    QLabel* lblModuleName;
    QLineEdit* edtModuleName;
    QSpinBox* edtRangeFrom;
    QSpinBox* edtRangeTo;
    QGroupBox* grpbFontSizeType;
    QRadioButton* rbFixedFontSize;
    QRadioButton* rbProportionalFontSize;
    QGroupBox* grpbTargetPage;
    QRadioButton* rbCurrentIDEPage;
    QRadioButton* rbNewIDEPage;
    QPushButton* btnOk;
    QPushButton* btnSave;
    QPushButton* btnCancel;
};
