#pragma once
// What the program's small modal dialogs share: the "&Ok"/"&Cancel" row and the check that runs
// when OK closes the dialog.

#include <QDialog>

#include <functional>

class QComboBox;
class QHBoxLayout;
class QPushButton;

// A right-aligned row with "&Ok" (the default button, objectName btnOk) and "&Cancel" (btnCancel)
// wired to accept and reject.
QHBoxLayout* MakeOkCancelRow(QDialog* dialog, QPushButton*& ok, QPushButton*& cancel);

// The export dialogs' row: "Copy Code To Clipboard" at the left (btnCopyToClipboard), " &Save   "
// (the default, btnSave) and "&Close" (btnCancel) at the right. The caller wires them.
QHBoxLayout* MakeExportButtonRow(QWidget* parent, QPushButton*& copy, QPushButton*& save, QPushButton*& close);

// Project files are ISO 8859-1: a name outside it could not be written back unchanged.
// Empty when the name is acceptable.
QString Latin1NameError(const QString& name);

// The import dialogs' "Bits per pixel" choice (objectName cbBpp): 1 (black and white), or 2, 4 or
// 8 drawn anti-aliased; each item's data is its number of bits.
QComboBox* MakeBppBox(QWidget* parent);

// Before a dialog is shown: a dialog taller or wider than the screen's available area (title bar
// allowed for) gets its body in a scroll area, and the dialog is sized and placed inside that area.
void FitDialogToScreen(QDialog& dialog);

// A dialog that closing with OK validates: a failure is shown through showError and the dialog
// stays open with its values.
class TCheckedDialog : public QDialog {
    Q_OBJECT
public:
    explicit TCheckedDialog(std::function<void(const QString&)> showError, QWidget* parent = nullptr);

    // Empty when the values are acceptable.
    virtual QString ValidationError() const = 0;
    void done(int result) override;

private:
    std::function<void(const QString&)> FShowError;
};
