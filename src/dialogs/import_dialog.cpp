/*
 * Lays out a small form in its constructor and then serves as the store of the choices: the
 * getters read the widgets at call time, so a value fetched later reflects the latest edit.
 * Trimming is left to a TTrimBoxes child, wired to a button that flips its boxes. ValidationError
 * judges the name alone.
 */
#include "dialogs/import_dialog.h"

#include "dialogs/dialog_support.h"

#include "model/font_model.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The range is set before the value because a new QSpinBox stops at 99: the other way round, the
// starting 127 of the upper box would be cut to 99.
QSpinBox* CodeBox(const char* name, int value, QWidget* parent) {
    auto* s = new QSpinBox(parent);
    s->setObjectName(QLatin1String(name));
    s->setRange(0, dw::kMaxCode);
    s->setValue(value);
    return s;
}

} // namespace

TfrmImportFont::TfrmImportFont(std::function<void(const QString&)> showError, QWidget* parent)
    : TCheckedDialog(std::move(showError), parent) {
    setObjectName("frmImportFont");
    setWindowTitle("Import font");

    edtFontName = new QLineEdit("Untitled", this);
    edtFontName->setObjectName("edtFontName");
    auto* nameRow = new QFormLayout;
    nameRow->addRow("Font Name", edtFontName);
    cbBpp = MakeBppBox(this);
    nameRow->addRow("Bits per pixel", cbBpp);

    auto* range = new QGroupBox(" Range  ", this);
    edtRangeFrom = CodeBox("edtRangeFrom", 32, range);
    edtRangeTo = CodeBox("edtRangeTo", 127, range);
    auto* rangeForm = new QFormLayout(range);
    rangeForm->addRow("From", edtRangeFrom);
    rangeForm->addRow("To ", edtRangeTo);

    auto* trim = new QGroupBox("Optimize Imported Font ", this);
    FBoxes = new TTrimBoxes(trim);
    SpTBXSpeedButton1 = new QToolButton(trim);
    SpTBXSpeedButton1->setObjectName("SpTBXSpeedButton1");
    SpTBXSpeedButton1->setToolTip("Check/Uncheck All");
    SpTBXSpeedButton1->setText(QString::fromUtf8("\u2713"));
    connect(SpTBXSpeedButton1, &QToolButton::clicked, FBoxes, &TTrimBoxes::ToggleAll);
    auto* trimBox = new QHBoxLayout(trim);
    trimBox->addWidget(FBoxes);
    trimBox->addWidget(SpTBXSpeedButton1, 0, Qt::AlignTop);

    QHBoxLayout* buttons = MakeOkCancelRow(this, btnOk, btnCancel);
    auto* box = new QVBoxLayout(this);
    box->addLayout(nameRow);
    box->addWidget(range);
    box->addWidget(trim);
    box->addLayout(buttons);
    // Ties the dialog to its layout's size hint, so the user cannot resize it and it follows when
    // the contents need more room.
    box->setSizeConstraint(QLayout::SetFixedSize);
}

void TfrmImportFont::SetFontName(const QString& name) { edtFontName->setText(name); }
QString TfrmImportFont::FontName() const { return edtFontName->text(); }
int TfrmImportFont::RangeFrom() const { return edtRangeFrom->value(); }
int TfrmImportFont::RangeTo() const { return edtRangeTo->value(); }
int TfrmImportFont::Bpp() const { return cbBpp->currentData().toInt(); }

// The empty name is caught first to get its own message; any other name is left to
// Latin1NameError, whose text is returned as is.
QString TfrmImportFont::ValidationError() const {
    const QString name = edtFontName->text();
    if (name.isEmpty()) return QStringLiteral("You must give a NAME to the new font");
    return Latin1NameError(name);
}
