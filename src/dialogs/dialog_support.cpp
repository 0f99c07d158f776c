#include "dialogs/dialog_support.h"

#include <QHBoxLayout>
#include <QPushButton>

QHBoxLayout* MakeOkCancelRow(QDialog* dialog, QPushButton*& ok, QPushButton*& cancel) {
    ok = new QPushButton("&Ok", dialog);
    ok->setObjectName("btnOk");
    ok->setDefault(true);
    cancel = new QPushButton("&Cancel", dialog);
    cancel->setObjectName("btnCancel");
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    return row;
}

QHBoxLayout* MakeExportButtonRow(QWidget* parent, QPushButton*& copy, QPushButton*& save, QPushButton*& close) {
    copy = new QPushButton("Copy Code To Clipboard", parent);
    copy->setObjectName("btnCopyToClipboard");
    save = new QPushButton(" &Save   ", parent);
    save->setObjectName("btnSave");
    save->setDefault(true);
    close = new QPushButton("&Close", parent);
    close->setObjectName("btnCancel");
    auto* row = new QHBoxLayout;
    row->addWidget(copy);
    row->addStretch();
    row->addWidget(save);
    row->addWidget(close);
    return row;
}

QString Latin1NameError(const QString& name) {
    for (const QChar c : name)
        if (c.unicode() > 0xFF)
            return QStringLiteral("The font name may hold only ISO 8859-1 (Latin-1) characters");
    return {};
}

TCheckedDialog::TCheckedDialog(std::function<void(const QString&)> showError, QWidget* parent)
    : QDialog(parent), FShowError(std::move(showError)) {}

void TCheckedDialog::done(int result) {
    if (result == QDialog::Accepted) {
        const QString error = ValidationError();
        if (!error.isEmpty()) {
            if (FShowError) FShowError(error);
            return;
        }
    }
    QDialog::done(result);
}
