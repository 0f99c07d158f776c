/*
 * Stacks the shared trim check boxes above an OK/Cancel row; the caller reads the ticks through
 * Choice(), which asks the boxes directly, so the dialog keeps no copy.
 */
#include "dialogs/optimize_dialog.h"

#include "dialogs/dialog_support.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TfrmOptimizeFont::TfrmOptimizeFont(QWidget* parent) : QDialog(parent) {
    setObjectName("frmOptimizeFont");
    setWindowTitle("Optimize font");
    FBoxes = new TTrimBoxes(this);

    QHBoxLayout* buttons = MakeOkCancelRow(this, btnOk, btnCancel);
    auto* box = new QVBoxLayout(this);
    box->addWidget(FBoxes);
    box->addLayout(buttons);
    box->setSizeConstraint(QLayout::SetFixedSize);
}
