#include "dialogs/optimize_dialog.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TfrmOptimizeFont::TfrmOptimizeFont(QWidget* parent) : QDialog(parent) {
    setObjectName("frmOptimizeFont");
    setWindowTitle("Optimize font");
    FBoxes = new TTrimBoxes(this);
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
    box->addWidget(FBoxes);
    box->addLayout(buttons);
    box->setSizeConstraint(QLayout::SetFixedSize);
}
