#include "dialogs/import_dialog.h"

#include "model/font_model.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QSpinBox* CodeBox(const char* name, int value, QWidget* parent) {
    auto* s = new QSpinBox(parent);
    s->setObjectName(QLatin1String(name));
    s->setRange(0, dw::kMaxCode);
    s->setValue(value);
    return s;
}

} // namespace

TfrmImportFont::TfrmImportFont(std::function<void(const QString&)> showError, QWidget* parent)
    : QDialog(parent), FShowError(std::move(showError)) {
    setObjectName("frmImportFont");
    setWindowTitle("Import font");

    edtFontName = new QLineEdit("Untitled", this);
    edtFontName->setObjectName("edtFontName");
    auto* nameRow = new QFormLayout;
    nameRow->addRow("Font Name", edtFontName);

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

    btnOk = new QPushButton("&Ok", this);
    btnOk->setObjectName("btnOk");
    btnOk->setDefault(true);
    btnCancel = new QPushButton("&Cancel", this);
    btnCancel->setObjectName("btnCancel");
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    auto* box = new QVBoxLayout(this);
    box->addLayout(nameRow);
    box->addWidget(range);
    box->addWidget(trim);
    box->addLayout(buttons);
    box->setSizeConstraint(QLayout::SetFixedSize);
}

void TfrmImportFont::SetFontName(const QString& name) { edtFontName->setText(name); }
QString TfrmImportFont::FontName() const { return edtFontName->text(); }
int TfrmImportFont::RangeFrom() const { return edtRangeFrom->value(); }
int TfrmImportFont::RangeTo() const { return edtRangeTo->value(); }

QString TfrmImportFont::ValidationError() const {
    const QString name = edtFontName->text();
    if (name.isEmpty()) return QStringLiteral("You must give a NAME to the new font");
    // The project file is ISO 8859-1: a name outside it could not be written back unchanged.
    for (const QChar c : name)
        if (c.unicode() > 0xFF)
            return QStringLiteral("The font name may hold only ISO 8859-1 (Latin-1) characters");
    return {};
}

void TfrmImportFont::done(int result) {
    if (result == QDialog::Accepted) {
        const QString error = ValidationError();
        if (!error.isEmpty()) {
            if (FShowError) FShowError(error);
            return;
        }
    }
    QDialog::done(result);
}
