/*
 * Lays out the options of a byte format and keeps a live preview of one sample value. The radix,
 * prefix, suffix, sample and data size feed the preview: each change ends in RefreshResult, which
 * formats the sample through FormatSample and shows it in a read-only field. The data size also
 * limits how large the sample may be. The checked size button is the only record of that size, and
 * DataSize reads it afresh each time.
 */
#include "dialogs/custom_export_dialog.h"

#include "dialogs/export_services.h"
#include "widgets/source_view.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The caption and name are taken as Latin-1, so both must be plain literals of that kind.
QRadioButton* Radio(const char* name, const char* caption, QWidget* parent) {
    auto* rb = new QRadioButton(QLatin1String(caption), parent);
    rb->setObjectName(QLatin1String(name));
    return rb;
}

// A group of two exclusive choices; the second starts checked when secondChecked.
QGroupBox* Pair(QWidget* parent, const char* title, QRadioButton* a, QRadioButton* b, bool secondChecked) {
    auto* g = new QGroupBox(QLatin1String(title), parent);
    // Radio buttons exclude each other among those with the same parent. Moving both into the
    // group box keeps this pair apart from the other pairs, which were all created on the same
    // page.
    a->setParent(g);
    b->setParent(g);
    (secondChecked ? b : a)->setChecked(true);
    auto* box = new QVBoxLayout(g);
    box->addWidget(a);
    box->addWidget(b);
    return g;
}

// Holds a character code of up to 16 bits. The two boxes made with it are independent: neither
// limits the other.
QSpinBox* CodeBox(const char* name, int value, QWidget* parent) {
    auto* s = new QSpinBox(parent);
    s->setObjectName(QLatin1String(name));
    s->setRange(0, 65535);
    s->setValue(value);
    return s;
}

} // namespace

TfrmExportCustom::TfrmExportCustom(const QString& uiFontName, QWidget* parent) : QDialog(parent) {
    setObjectName("frmExportCustom");
    setWindowTitle("Custom Export Filter");
    setSizeGripEnabled(true);
    ApplyUiFont(this, uiFontName);

    pgCtrl = new QTabWidget(this);
    pgCtrl->setObjectName("pgCtrl");
    auto* config = new QWidget;
    config->setObjectName("tbsViewDisposition");
    auto* sources = new QWidget;
    sources->setObjectName("tbsSources");
    pgCtrl->addTab(config, " Custom Filter Configuration");
    pgCtrl->addTab(sources, " Source Code ");
    SynEditSrc = new dw::TSourceView(sources);
    (new QVBoxLayout(sources))->addWidget(SynEditSrc);

    edtFontName = new QLineEdit("Untitled", config);
    edtFontName->setObjectName("edtFontName");
    // These two boxes are not kept in members; after the constructor they can be reached only by
    // their object names.
    auto* from = CodeBox("edtRangeFrom", 32, config);
    auto* to = CodeBox("edtRangeTo", 126, config);
    cbRadix = new QComboBox(config);
    cbRadix->setObjectName("cbRadix");
    cbRadix->addItems({"Binary", "Octal", "Decimal", "Hexa"});
    // The items must stand in the order of the TSampleRadix values, because the index is cast from
    // that type here and back to it in FormatSample.
    cbRadix->setCurrentIndex(int(dw::TSampleRadix::Hexa));
    edtDataPrefix = new QLineEdit("$", config);
    edtDataPrefix->setObjectName("edtDataPrefix");
    edtDataSuffix = new QLineEdit(config);
    edtDataSuffix->setObjectName("edtDataSuffix");
    edtSampleData = new QDoubleSpinBox(config);
    edtSampleData->setObjectName("edtSampleData");
    edtSampleData->setDecimals(0);
    // This range belongs to the 8 bits button that starts checked below; SetDataSize changes the
    // maximum when another size is clicked.
    edtSampleData->setRange(0, 255);
    edtSampleData->setValue(32);
    edtResultFormat = new QLineEdit(config);
    edtResultFormat->setObjectName("edtResultFormat");
    edtResultFormat->setReadOnly(true);
    edtResultFormat->setAlignment(Qt::AlignCenter);
    // palette() gives a copy, so the colours take effect only with setPalette. Tool tip colours
    // set the read-only result apart from the fields that can be edited.
    QPalette tip = edtResultFormat->palette();
    tip.setColor(QPalette::Base, palette().color(QPalette::ToolTipBase));
    tip.setColor(QPalette::Text, palette().color(QPalette::ToolTipText));
    edtResultFormat->setPalette(tip);

    auto* form = new QFormLayout;
    form->addRow("Font Name", edtFontName);
    form->addRow("From Char ", from);
    form->addRow("To Char ", to);
    form->addRow("Data Radix", cbRadix);
    form->addRow("Data Prefix", edtDataPrefix);
    form->addRow("Data Suffix", edtDataSuffix);
    form->addRow("Sample Data", edtSampleData);
    form->addRow("Result :", edtResultFormat);

    auto* groups = new QGridLayout;
    // The second choice of all four pairs starts checked: LSB first, along Y, columns and
    // unpacked.
    groups->addWidget(Pair(config, " Bits Order", Radio("rbMsbFirt", "MSB first", config),
                           Radio("rbLsbFirst", "LSB first", config), true), 0, 0);
    groups->addWidget(Pair(config, " Scan Direction ", Radio("rbScanAlongX", "along X", config),
                           Radio("rbScanAlongY", "along Y", config), true), 0, 1);
    groups->addWidget(Pair(config, " Data Chuncks Orientation ", Radio("rbPrefRows", "Rows", config),
                           Radio("rbPrefColumn", "Columns", config), true), 1, 0);
    groups->addWidget(Pair(config, " Pack Data ", Radio("rbPackDataYes", "Yes", config),
                           Radio("rbPackDataNo", "No", config), true), 1, 1);
    // The four size buttons share this group box as their parent, which makes them exclusive
    // without a button group.
    auto* size = new QGroupBox(" Data Size (Chunck size) ", config);
    rbDataSize4Bits = Radio("rbDataSize4Bits", "4 bits ", size);
    rbDataSize8Bits = Radio("rbDataSize8Bits", "8 bits ", size);
    rbDataSize16Bits = Radio("rbDataSize16Bits", "16 bits ", size);
    rbDataSize32Bits = Radio("rbDataSize32Bits", "32 bits ", size);
    rbDataSize8Bits->setChecked(true);
    auto* sizeBox = new QHBoxLayout(size);
    for (QRadioButton* rb : {rbDataSize4Bits, rbDataSize8Bits, rbDataSize16Bits, rbDataSize32Bits}) sizeBox->addWidget(rb);
    // Third row, spanning both columns of the pairs above.
    groups->addWidget(size, 2, 0, 1, 2);
    auto* panel = new QFrame(config);
    panel->setObjectName("Panel1");
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setMinimumSize(96, 96);
    auto* picture = new QLabel(panel);
    picture->setObjectName("Image1");
    (new QVBoxLayout(panel))->addWidget(picture);
    // Room for the longest preview, 32 binary digits between a short prefix and suffix.
    edtResultFormat->setMinimumWidth(edtResultFormat->fontMetrics().horizontalAdvance(QString(38, QLatin1Char('0'))));

    auto* page = new QHBoxLayout(config);
    page->addLayout(form, 1);
    auto* right = new QVBoxLayout;
    right->addLayout(groups);
    right->addWidget(panel, 1);
    page->addLayout(right);

    auto* btnSave = new QPushButton(" &Save   ", this);
    btnSave->setObjectName("btnSave");
    btnSave->setDefault(true);
    auto* btnCopy = new QPushButton("Copy Code To Clipboard", this);
    btnCopy->setObjectName("btnCopyToClipboard");
    auto* btnCancel = new QPushButton("&Close", this);
    btnCancel->setObjectName("btnCancel");
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnCopy);
    buttons->addStretch();
    buttons->addWidget(btnSave);
    buttons->addWidget(btnCancel);
    auto* box = new QVBoxLayout(this);
    box->addWidget(pgCtrl, 1);
    box->addLayout(buttons);

    // Connected only after every widget exists and has its starting value, so no signal can reach
    // RefreshResult while members are still unset. The call at the end of the constructor fills
    // the first preview.
    connect(cbRadix, &QComboBox::currentIndexChanged, this, [this] { RefreshResult(); });
    connect(edtDataPrefix, &QLineEdit::textChanged, this, [this] { RefreshResult(); });
    connect(edtDataSuffix, &QLineEdit::textChanged, this, [this] { RefreshResult(); });
    connect(edtSampleData, &QDoubleSpinBox::valueChanged, this, [this] { RefreshResult(); });
    const std::pair<QRadioButton*, int> sizes[] = {
        {rbDataSize4Bits, 4}, {rbDataSize8Bits, 8}, {rbDataSize16Bits, 16}, {rbDataSize32Bits, 32}};
    // The clicked signal comes only from the button the user presses, whereas toggled would also
    // fire for the one that loses its check. The lambda makes its own copy of bits, since a
    // structured binding cannot be captured plainly before C++20 and the loop variable is gone by
    // the time of the click.
    for (const auto& [rb, bits] : sizes)
        connect(rb, &QRadioButton::clicked, this, [this, bits = bits] { SetDataSize(bits); });
    RefreshResult();
}

// The 8 bits button needs no test: 8 is the answer whenever none of the other three is checked.
int TfrmExportCustom::DataSize() const {
    if (rbDataSize4Bits->isChecked()) return 4;
    if (rbDataSize16Bits->isChecked()) return 16;
    if (rbDataSize32Bits->isChecked()) return 32;
    return 8;
}

// Adjusts the sample's limit but does not touch the radio buttons. The preview takes its width
// from DataSize(), so the matching button must already be checked, as it is when its clicked
// signal fires.
void TfrmExportCustom::SetDataSize(int bits) {
    // A double holds every whole number up to 2^32 - 1 exactly, so the conversion loses nothing
    // even at 32 bits.
    const double largest = double(dw::MaxSampleFor(bits));
    // The box clamps a larger sample to its new maximum.
    edtSampleData->setMaximum(largest);
    // Needed even though valueChanged refreshes too: a sample of 32 stays 32 when going from 8 to
    // 16 bits, so no signal is sent, yet the size used for formatting has changed.
    RefreshResult();
}

// The library call gets an empty prefix and suffix and returns the digits alone. The user's own
// are joined on as QString, so characters outside Latin-1 typed there survive.
QString TfrmExportCustom::FormatSample(std::uint64_t value) const {
    const std::string digits = dw::FormatSample(value, DataSize(), dw::TSampleRadix(cbRadix->currentIndex()), {}, {});
    return edtDataPrefix->text() + QString::fromLatin1(digits.c_str()) + edtDataSuffix->text();
}

void TfrmExportCustom::RefreshResult() {
    // The box has no decimals and a minimum of 0, so the value is whole and never negative, which
    // the cast to an unsigned type needs.
    edtResultFormat->setText(FormatSample(std::uint64_t(std::floor(edtSampleData->value()))));
}
