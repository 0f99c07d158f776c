/*
 * Asks for a baseline row or for none. The check box alone decides between the two: while it is
 * ticked the spin box is disabled but keeps its number, and Baseline() ignores it.
 */
#include "dialogs/baseline_dialog.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QSpinBox>
#include <QVBoxLayout>

TfrmSetBaseline::TfrmSetBaseline(int height, std::optional<int> current, QWidget* parent) : QDialog(parent) {
    setObjectName("frmSetBaseline");
    setWindowTitle("Set Baseline");
    edtBaseline = new QSpinBox(this);
    edtBaseline->setObjectName("edtBaseline");
    // A height of 8 allows rows 0 to 7; the max keeps the range valid for a height of 0.
    edtBaseline->setRange(0, std::max(0, height - 1));
    edtBaseline->setValue(current.value_or(height - 1));
    chkNoBaseline = new QCheckBox(QStringLiteral("None (the last row is assumed)"), this);
    chkNoBaseline->setObjectName("chkNoBaseline");
    chkNoBaseline->setChecked(!current);
    // Set by hand because the toggled signal is connected only afterwards, so the setChecked above
    // did not reach it.
    edtBaseline->setEnabled(current.has_value());
    connect(chkNoBaseline, &QCheckBox::toggled, edtBaseline, [this](bool none) { edtBaseline->setEnabled(!none); });
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Baseline row (0 = top)"), edtBaseline);
    form->addRow(QString(), chkNoBaseline);
    auto* box = new QVBoxLayout(this);
    box->addLayout(form);
    box->addLayout(MakeOkCancelRow(this, btnOk, btnCancel));
    box->setSizeConstraint(QLayout::SetFixedSize);
}

std::optional<int> TfrmSetBaseline::Baseline() const {
    if (chkNoBaseline->isChecked()) return std::nullopt;
    return edtBaseline->value();
}
