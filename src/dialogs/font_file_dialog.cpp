/*
 * Builds the form that collects the settings for importing a font file and hands them out through
 * getters. The constructor lays out rows for both scalable and bitmap faces; Describe then fills
 * in one file's facts and shows the rows that suit it. FScalable, set there, also steers the
 * getters, so values left in hidden or disabled controls don't leak into a bitmap import.
 * ValidationError checks the name and range when OK closes the dialog.
 */
#include "dialogs/font_file_dialog.h"

#include "model/font_model.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

QSpinBox* NumberBox(const char* name, int low, int high, int value, QWidget* parent) {
    auto* s = new QSpinBox(parent);
    s->setObjectName(QLatin1String(name));
    // The range goes first: a new spin box stops at 99, so a value of 127 set before it would be
    // cut to 99.
    s->setRange(low, high);
    s->setValue(value);
    return s;
}

} // namespace

TfrmImportFontFile::TfrmImportFontFile(std::function<void(const QString&)> showError, QWidget* parent)
    : TCheckedDialog(std::move(showError), parent) {
    setObjectName("frmImportFontFile");
    setWindowTitle("Import a font file");

    lblFile = new QLabel(this);
    lblFile->setObjectName("lblFile");
    edtFontName = new QLineEdit("Untitled", this);
    edtFontName->setObjectName("edtFontName");
    edtPixels = NumberBox("edtPixels", 1, 1000, 16, this);
    cbStrike = new QComboBox(this);
    cbStrike->setObjectName("cbStrike");
    // Kept as a member because Describe hides and shows single rows of it, label and field
    // together.
    FForm = new QFormLayout;
    FForm->addRow("File", lblFile);
    FForm->addRow("Font Name", edtFontName);
    FForm->addRow("Size in pixels", edtPixels);
    FForm->addRow("Bitmap size", cbStrike);
    cbBpp = MakeBppBox(this);
    FForm->addRow("Bits per pixel", cbBpp);

    auto* range = new QGroupBox(" Range  ", this);
    edtRangeFrom = NumberBox("edtRangeFrom", 0, dw::kMaxCode, 32, range);
    edtRangeTo = NumberBox("edtRangeTo", 0, dw::kMaxCode, 127, range);
    auto* rangeForm = new QFormLayout(range);
    rangeForm->addRow("From", edtRangeFrom);
    rangeForm->addRow("To ", edtRangeTo);

    auto* trim = new QGroupBox("Optimize Imported Font ", this);
    trim->setObjectName("grpTrim");
    FBoxes = new TTrimBoxes(trim);
    auto* trimBox = new QVBoxLayout(trim);
    trimBox->addWidget(FBoxes);

    auto* box = new QVBoxLayout(this);
    box->addLayout(FForm);
    box->addWidget(range);
    box->addWidget(trim);
    box->addLayout(MakeOkCancelRow(this, btnOk, btnCancel));
}

void TfrmImportFontFile::Describe(const QString& fileName, const QString& family, bool scalable,
                                  const std::vector<int>& strikes, int firstCode, int lastCode) {
    FScalable = scalable;
    lblFile->setText(fileName);
    edtFontName->setText(family.isEmpty() ? QStringLiteral("Untitled") : family);
    edtRangeFrom->setValue(firstCode);
    edtRangeTo->setValue(lastCode);
    // Clearing first lets Describe run again for another file without keeping the earlier strikes.
    // Each item's data holds the size as a number, which Pixels reads back.
    cbStrike->clear();
    for (int s : strikes) cbStrike->addItem(QString::number(s), s);
    // A scalable face asks for its size; a bitmap face offers its sizes when it has several.
    edtPixels->setEnabled(scalable);
    // A lone strike leaves nothing to choose, so the box is greyed; its first item is current all
    // the same and Pixels returns it.
    cbStrike->setEnabled(!scalable && strikes.size() > 1);
    FForm->setRowVisible(edtPixels, scalable);
    FForm->setRowVisible(cbStrike, !scalable);
    // A bitmap face has the depth its file gives.
    FForm->setRowVisible(cbBpp, scalable);
    if (!scalable) cbBpp->setCurrentIndex(0);
    // Looked up by the object name the constructor gives the group; the two strings must stay
    // equal, since the result is used without a null check.
    findChild<QWidget*>("grpTrim")->setEnabled(scalable);
}

QString TfrmImportFontFile::FontName() const { return edtFontName->text(); }
int TfrmImportFontFile::RangeFrom() const { return edtRangeFrom->value(); }
int TfrmImportFontFile::RangeTo() const { return edtRangeTo->value(); }
// With strikes 12 and 16 and the second chosen, a bitmap face gives 16. One described with no
// strikes falls back to the pixel box, though its row is hidden.
int TfrmImportFontFile::Pixels() const {
    return FScalable || cbStrike->count() == 0 ? edtPixels->value() : cbStrike->currentData().toInt();
}

int TfrmImportFontFile::Bpp() const { return FScalable ? cbBpp->currentData().toInt() : 1; }
// A bitmap face gets all four choices off, whatever the disabled boxes still show.
dw::TOptimizeChoice TfrmImportFontFile::Choice() const {
    return FScalable ? FBoxes->Choice() : dw::TOptimizeChoice{false, false, false, false};
}

QString TfrmImportFontFile::ValidationError() const {
    const QString name = edtFontName->text();
    if (name.isEmpty()) return QStringLiteral("You must give a NAME to the new font");
    // Equal ends pass, giving a range of one code: 65 to 65 is accepted, 65 to 64 refused.
    if (edtRangeTo->value() < edtRangeFrom->value()) return QStringLiteral("The last code lies below the first");
    return Latin1NameError(name);
}
