/*
 * Builds the export options dialog and turns its widgets into a TSwordfishFileOptions. The caller
 * adjusts it through the setters after construction, runs it and then reads Options(). Both
 * accepting buttons and Cancel end in done(), which for an accepted result runs ValidationErrors()
 * on those same Options() and keeps the dialog open as long as there is a message. The entered
 * values live only in the widgets, so each call sees what they hold at that moment.
 */
#include "dialogs/swordfish_export_dialog.h"

#include "dialogs/kelvora_export_base.h"
#include "model/new_font.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// The parent matters: radio buttons exclude each other among siblings, so giving each pair its own
// group box keeps the size choice independent of the page choice.
QRadioButton* Radio(const char* name, const char* caption, QWidget* parent) {
    auto* rb = new QRadioButton(QLatin1String(caption), parent);
    rb->setObjectName(QLatin1String(name));
    return rb;
}

QPushButton* Button(const char* name, const char* caption, QWidget* parent) {
    auto* b = new QPushButton(QLatin1String(caption), parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

std::string Latin1(const QLineEdit* e) { return e->text().toLatin1().toStdString(); }

} // namespace

TfrmExportSwordfishBasic::TfrmExportSwordfishBasic(TExportDialogServices services, QWidget* parent)
    : QDialog(parent), FServices(std::move(services)) {
    setObjectName("frmExportSwordfishBasic");
    // Reads FServices and not the parameter, which has been moved from by now.
    ApplyUiFont(this, FServices.UiFontName);
    edtFontName = Latin1LineEdit("edtFontName", this);
    edtFontName->setText("Untitled");
    chkAddModuleDecl = new QCheckBox(QLatin1String(dw::kSwordfishModuleCaption), this);
    chkAddModuleDecl->setObjectName("chkAddModuleDecl");
    lblModuleName = new QLabel("Module Name", this);
    lblModuleName->setObjectName("lblModuleName");
    edtModuleName = Latin1LineEdit("edtModuleName", this);
    // Matches the module box, which starts cleared; toggled has not fired yet to do this.
    edtModuleName->setEnabled(false);

    auto* range = new QGroupBox(" Range ", this);
    edtRangeFrom = new QSpinBox(range);
    edtRangeFrom->setObjectName("edtRangeFrom");
    edtRangeTo = new QSpinBox(range);
    edtRangeTo->setObjectName("edtRangeTo");
    // Has to come before the values: a spin box ends at 99 by default and would cut the 126 below
    // to 99.
    for (QSpinBox* s : {edtRangeFrom, edtRangeTo}) s->setRange(0, dw::kMaxCode);
    edtRangeFrom->setValue(32);
    edtRangeTo->setValue(126);
    auto* rangeForm = new QFormLayout(range);
    rangeForm->addRow("From", edtRangeFrom);
    rangeForm->addRow("To ", edtRangeTo);

    grpbFontSizeType = new QGroupBox(" Font Size Type ", this);
    grpbFontSizeType->setObjectName("grpbFontSizeType");
    rbFixedFontSize = Radio("rbFixedFontSize", "Fixed font size", grpbFontSizeType);
    rbProportionalFontSize = Radio("rbProportionalFontSize", "Proportional font size", grpbFontSizeType);
    rbProportionalFontSize->setChecked(true);
    auto* sizeBox = new QVBoxLayout(grpbFontSizeType);
    sizeBox->addWidget(rbFixedFontSize);
    sizeBox->addWidget(rbProportionalFontSize);

    // The IDE link does not exist on this system: the commands hide this group and nothing reads it.
    grpbTargetPage = new QGroupBox(" Insert Exported Source in Swordfish IDE ", this);
    grpbTargetPage->setObjectName("grpbTargetPage");
    rbCurrentIDEPage = Radio("rbCurrentIDEPage", "in CURRENT page", grpbTargetPage);
    rbNewIDEPage = Radio("rbNewIDEPage", "in a NEW page", grpbTargetPage);
    rbNewIDEPage->setChecked(true);
    auto* pageBox = new QVBoxLayout(grpbTargetPage);
    pageBox->addWidget(rbCurrentIDEPage);
    pageBox->addWidget(rbNewIDEPage);

    btnOk = Button("btnOk", "&Ok", this);
    btnSave = Button("btnSave", " &Save   ", this);
    btnSave->hide();
    btnCancel = Button("btnCancel", "&Cancel", this);
    for (QPushButton* b : {btnOk, btnSave}) {
        b->setDefault(true);
        connect(b, &QPushButton::clicked, this, &QDialog::accept);
    }
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(chkAddModuleDecl, &QCheckBox::toggled, this, [this] { ModuleDeclClicked(); });

    auto* names = new QFormLayout;
    names->addRow("Font Name", edtFontName);
    auto* module = new QHBoxLayout;
    module->addWidget(chkAddModuleDecl);
    module->addWidget(lblModuleName);
    module->addWidget(edtModuleName);
    auto* groups = new QHBoxLayout;
    groups->addWidget(range);
    groups->addWidget(grpbFontSizeType);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOk);
    buttons->addWidget(btnSave);
    buttons->addWidget(btnCancel);
    auto* box = new QVBoxLayout(this);
    box->addLayout(names);
    box->addLayout(module);
    box->addLayout(groups);
    box->addWidget(grpbTargetPage);
    box->addLayout(buttons);
    // Ties the window to the layout's size hint, so it shrinks when UseFileMode() hides the IDE
    // group.
    box->setSizeConstraint(QLayout::SetFixedSize);
}

void TfrmExportSwordfishBasic::SetTargetName(const QString& name) {
    setWindowTitle(QStringLiteral("Export for %1 Basic(TM)").arg(name));
    grpbTargetPage->setTitle(QStringLiteral(" Insert Exported Source in %1 IDE ").arg(name));
}

// Mode 0 selects the proportional type before locking the group, and Options() reads the button
// even when disabled, so that mode reports Proportional as true. Mode 1 touches the titles only
// and does not undo a previous mode 0.
void TfrmExportSwordfishBasic::SetExportMode(int mode) {
    if (mode == 1) {
        SetTargetName("Swordfish");
    } else if (mode == 0) {
        SetTargetName("Proton");
        rbProportionalFontSize->setChecked(true);
        grpbFontSizeType->setEnabled(false);
        rbFixedFontSize->setEnabled(false);
        rbProportionalFontSize->setEnabled(false);
        chkAddModuleDecl->setText("Set font filename to");
    }
}

// Limits go first because a spin box clamps its value to them. A font of 200 - 220 would otherwise
// leave both boxes at 126 if the old upper limit were 126. The boxes do not limit each other, so a
// From above To reaches the validation as typed.
void TfrmExportSwordfishBasic::SetRange(const dw::TGLCDFont& font) {
    for (QSpinBox* s : {edtRangeFrom, edtRangeTo}) s->setRange(font.RangeFrom, font.RangeTo);
    edtRangeFrom->setValue(font.RangeFrom);
    edtRangeTo->setValue(font.RangeTo);
}

void TfrmExportSwordfishBasic::UseFileMode() {
    btnOk->hide();
    btnSave->show();
    grpbTargetPage->hide();
}

void TfrmExportSwordfishBasic::SetFontName(const std::string& latin1) {
    edtFontName->setText(QString::fromLatin1(latin1.c_str()));
}

// The order matters. A changed tick runs ModuleDeclClicked() at once, which may propose a name and
// enable the edit; the later lines then override both. With (true, "Abc", false) on a cleared box
// the edit ends up holding "Abc" and disabled.
void TfrmExportSwordfishBasic::SetModuleDecl(bool checked, const std::string& moduleName, bool editable) {
    chkAddModuleDecl->setChecked(checked);
    edtModuleName->setText(QString::fromLatin1(moduleName.c_str()));
    chkAddModuleDecl->setEnabled(editable);
    edtModuleName->setEnabled(editable && checked);
}

// Runs on every change of the tick, by the user or by SetModuleDecl(), and on clearing as well as
// on setting. A name is proposed from the font name only while the module name is empty or blank,
// so one already typed is kept.
void TfrmExportSwordfishBasic::ModuleDeclClicked() {
    edtModuleName->setEnabled(chkAddModuleDecl->isChecked());
    if (dw::TrimBlanks(Latin1(edtModuleName)).empty() && !edtFontName->text().isEmpty())
        edtModuleName->setText(QString::fromLatin1(
            dw::ProposedSwordfishModuleName(Latin1(edtFontName)).c_str()));
}

// ModuleName is filled in even when the box is cleared, so AddModuleDecl and not an empty name
// tells whether the module line is wanted.
dw::TSwordfishFileOptions TfrmExportSwordfishBasic::Options() const {
    dw::TSwordfishFileOptions o;
    o.FontName = Latin1(edtFontName);
    o.RangeFrom = edtRangeFrom->value();
    o.RangeTo = edtRangeTo->value();
    o.Proportional = rbProportionalFontSize->isChecked();
    o.AddModuleDecl = chkAddModuleDecl->isChecked();
    o.ModuleName = Latin1(edtModuleName);
    return o;
}

QStringList TfrmExportSwordfishBasic::ValidationErrors() const {
    QStringList out;
    // The box's current caption goes along, so the check receives the text that mode 0 put there
    // when that mode is set.
    for (const std::string& m : dw::ValidateSwordfishDialog(Options(), chkAddModuleDecl->text().toLatin1().toStdString()))
        out << QString::fromLatin1(m.c_str());
    return out;
}

void TfrmExportSwordfishBasic::done(int result) {
    if (result == QDialog::Accepted) {
        const QStringList errors = ValidationErrors();
        // Without a ShowError service the messages are dropped, but they still keep the dialog
        // open.
        for (const QString& e : errors)
            if (FServices.ShowError) FServices.ShowError(e);
        if (!errors.isEmpty()) return;
    }
    QDialog::done(result);
}
