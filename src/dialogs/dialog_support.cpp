/*
 * Holds what several dialogs share: rows of buttons, a depth box, a check of font names, a fit to
 * the screen and a base class that can refuse to close. The row makers hand the buttons back
 * through their reference parameters, and the caller must add the returned row to a layout.
 */
#include "dialogs/dialog_support.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

// The dialog owns the buttons. Ok goes through accept(), which calls done(), so in a
// TCheckedDialog it meets the validation there.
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

// Unlike MakeOkCancelRow this connects nothing, so the caller must connect all three buttons.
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

// Returns an empty string for a name that passes, an empty name included. For example é (0xE9)
// passes and € (0x20AC) does not; characters beyond 16 bits fail through their surrogates.
QString Latin1NameError(const QString& name) {
    for (const QChar c : name)
        if (c.unicode() > 0xFF)
            return QStringLiteral("The font name may hold only ISO 8859-1 (Latin-1) characters");
    return {};
}

QComboBox* MakeBppBox(QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName("cbBpp");
    // The depth is stored as the item's data, so it can be read without relying on the index. A
    // depth of 4 is labelled with 1 << 4 = 16 levels.
    for (int bpp : {1, 2, 4, 8})
        box->addItem(bpp == 1 ? QString("1 (black and white)") : QString("%1 (anti-aliased, %2 levels)").arg(bpp).arg(1 << bpp), bpp);
    return box;
}

void FitDialogToScreen(QDialog& dialog) {
    const QWidget* parent = dialog.parentWidget();
    const QScreen* screen = parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect desk = screen->availableGeometry();
    // A title bar and borders, which the window system adds.
    const QSize room = desk.size() - QSize(8, 36);
    if (room.isEmpty()) return;
    const QSize hint = dialog.sizeHint();
    // The search by name stops a second call from wrapping an already scrolling body again.
    QLayout* body = dialog.layout();
    if ((hint.width() > room.width() || hint.height() > room.height()) && body &&
        !dialog.findChild<QScrollArea*>("scrDialogBody", Qt::FindDirectChildrenOnly)) {
        // The body's layout moves, with its widgets, onto a widget that scrolls.
        auto* content = new QWidget;
        // A widget can have only one layout; handing this one to content frees the dialog to take
        // the outer layout below.
        content->setLayout(body);
        auto* scroll = new QScrollArea(&dialog);
        scroll->setObjectName("scrDialogBody");
        scroll->setWidget(content);
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        auto* outer = new QVBoxLayout(&dialog);
        outer->setContentsMargins(0, 0, 0, 0);
        outer->addWidget(scroll);
    }
    // Bounding the minimum first lets it have the last word in the resize below and still fit the
    // room. The maximum is then raised if it fell below the minimum.
    dialog.setMinimumSize(dialog.minimumSize().boundedTo(room));
    dialog.setMaximumSize(dialog.maximumSize().expandedTo(dialog.minimumSize()));
    dialog.resize(dialog.sizeHint().expandedTo(dialog.size()).boundedTo(room).expandedTo(dialog.minimumSize()));
    QPoint at = parent ? parent->geometry().center() - QPoint(dialog.width() / 2, dialog.height() / 2) : dialog.pos();
    // QRect::right() is the last column inside, hence the + 1. On a desk 1920 wide starting at 0,
    // a dialog 500 wide gets x of at most 1412. The max keeps the upper bound from falling below
    // the lower one, which std::clamp requires.
    at.setX(std::clamp(at.x(), desk.left(), std::max(desk.left(), desk.right() + 1 - dialog.width() - 8)));
    at.setY(std::clamp(at.y(), desk.top(), std::max(desk.top(), desk.bottom() + 1 - dialog.height() - 36)));
    dialog.move(at);
}

TCheckedDialog::TCheckedDialog(std::function<void(const QString&)> showError, QWidget* parent)
    : QDialog(parent), FShowError(std::move(showError)) {}

// Only acceptance is validated, so cancelling works with bad input. On an error the base done() is
// not called and the dialog stays open, even if there is no callback to show the message.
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
