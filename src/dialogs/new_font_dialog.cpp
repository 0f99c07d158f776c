/*
 * Collects the parameters of a new project and converts between them and the widgets: SetParams
 * fills the boxes, Params reads them back, and ValidationError judges what they hold now. The
 * constructor ends by loading a default TNewFontParams, so the dialog is filled before a caller
 * sets anything. The font kind has no box that feeds it and travels in FFontKind instead.
 */
#include "dialogs/new_font_dialog.h"

#include "dialogs/dialog_support.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Large enough for any LCD font, small enough that a whole range stays a sensible allocation.
constexpr int kMaxCharSide = 255;

// A new QSpinBox holds 0, which setRange lifts to lo if needed, so the size boxes stand at 1 until
// SetParams fills them.
QSpinBox* SpinBox(const char* name, int lo, int hi, QWidget* parent) {
    auto* s = new QSpinBox(parent);
    s->setObjectName(QLatin1String(name));
    s->setRange(lo, hi);
    return s;
}

} // namespace

TfrmNewFont::TfrmNewFont(std::function<void(const QString&)> showError, QWidget* parent)
    : TCheckedDialog(std::move(showError), parent) {
    setObjectName("frmNewFont");
    setWindowTitle("New Font");

    edtFontName = new QLineEdit(this);
    edtFontName->setObjectName("edtFontName");
    auto* nameRow = new QFormLayout;
    nameRow->addRow("Font Name", edtFontName);

    auto* range = new QGroupBox(" Range ", this);
    edtRangeFrom = SpinBox("edtRangeFrom", 0, dw::kMaxCode, range);
    edtRangeTo = SpinBox("edtRangeTo", 0, dw::kMaxCode, range);
    auto* rangeForm = new QFormLayout(range);
    rangeForm->addRow("From", edtRangeFrom);
    rangeForm->addRow("To ", edtRangeTo);

    auto* size = new QGroupBox(" Font Size ", this);
    edtFontWidth = SpinBox("edtFontWidth", 1, kMaxCharSide, size);
    edtFontHeight = SpinBox("edtFontHeight", 1, kMaxCharSide, size);
    auto* sizeForm = new QFormLayout(size);
    sizeForm->addRow("Width", edtFontWidth);
    // addRow makes the label itself, so it can be named only afterwards, through its field.
    sizeForm->labelForField(edtFontWidth)->setObjectName("lblWidth");
    sizeForm->addRow("Height", edtFontHeight);

    // New projects are never proportional; the choice exists but is not offered.
    auto* kind = new QGroupBox(" Font Size Type ", this);
    kind->setObjectName("grpFontSizeType");
    rbFixedFontSize = new QRadioButton("Fixed", kind);
    rbFixedFontSize->setObjectName("rbFixedFontSize");
    rbFixedFontSize->setChecked(true);
    rbProportionalFontSize = new QRadioButton("Proportional", kind);
    rbProportionalFontSize->setObjectName("rbProportionalFontSize");
    auto* kindBox = new QVBoxLayout(kind);
    kindBox->addWidget(rbFixedFontSize);
    kindBox->addWidget(rbProportionalFontSize);
    kind->hide();

    auto* groups = new QHBoxLayout;
    groups->addWidget(range);
    groups->addWidget(size);
    QHBoxLayout* buttons = MakeOkCancelRow(this, btnOk, btnCancel);
    auto* box = new QVBoxLayout(this);
    box->addLayout(nameRow);
    box->addLayout(groups);
    box->addWidget(kind);
    box->addLayout(buttons);

    // Has to follow the creation of the boxes, since it writes to them.
    SetParams(dw::TNewFontParams{});
}

// The spin boxes clamp what they are given, so Params may return other numbers than were set: a
// width of 0 comes back as 1, a height of 300 as 255.
void TfrmNewFont::SetParams(const dw::TNewFontParams& p) {
    edtFontName->setText(QString::fromLatin1(p.Name.c_str()));
    // The proposed name is selected, so typing replaces it.
    edtFontName->selectAll();
    edtRangeFrom->setValue(p.RangeFrom);
    edtRangeTo->setValue(p.RangeTo);
    edtFontWidth->setValue(p.Width);
    edtFontHeight->setValue(p.Height);
    FFontKind = p.FontKind;
}

dw::TNewFontParams TfrmNewFont::Params() const {
    dw::TNewFontParams p;
    p.Name = edtFontName->text().toLatin1().toStdString();
    p.RangeFrom = edtRangeFrom->value();
    p.RangeTo = edtRangeTo->value();
    p.Width = edtFontWidth->value();
    p.Height = edtFontHeight->value();
    p.FontKind = FFontKind;
    return p;
}

// Disabled boxes keep their values, so Params still reports the size that SetParams gave.
void TfrmNewFont::SetSizeEditable(bool editable) {
    edtFontWidth->setEnabled(editable);
    edtFontHeight->setEnabled(editable);
}

QString TfrmNewFont::ValidationError() const {
    // The name is checked as typed, before Params turns it into Latin-1, where a character such as
    // Ł would already be lost. ValidateNewFont runs only once the name has passed, so one problem
    // is reported at a time.
    if (const QString e = Latin1NameError(edtFontName->text()); !e.isEmpty()) return e;
    if (const auto e = dw::ValidateNewFont(Params())) return QString::fromLatin1(e->Reason.c_str());
    return {};
}
