/*
 * Shows a frameless window that is one picture with three links and a button placed on it by
 * coordinates, without a layout. A click opens nothing by itself: the address goes to the callback
 * given to the constructor. The order of construction matters, because the picture's size sets the
 * window's size, and that in turn places the button.
 */
#include "dialogs/about_dialog.h"

#include "dialogs/artwork.h"
#include "dialogs/link_label.h"
#include "model/product_info.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

const char* const kMakerEmailAddress = "support@kelvora.com";
const char* const kMakerForumAddress = "http://forum.kelvora.com";

namespace {

// The picture's dark band at the bottom holds the links and the button.
constexpr int kLinksLeft = 24;
constexpr int kLinksTop = 200;
// The three links get their tops at 200, 226 and 252.
constexpr int kLinkPitch = 26;

void StyleLink(QLabel* label) {
    QFont font(QStringLiteral("Tahoma"), 9);
    font.setUnderline(true);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    // No layout sizes the label, so it must fit itself to its text after the font and style are
    // set.
    label->adjustSize();
}

} // namespace

TfrmAbout::TfrmAbout(std::function<void(const QString&)> open, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), FOpen(std::move(open)) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About"));
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(ArtworkPixmap(QStringLiteral(":/about.svg"), devicePixelRatioF()));
    Image1->adjustSize();

    // The callback reads lblUrl through this at the time of the click; while the label is being
    // built the member is not yet assigned.
    lblUrl = new TLinkLabel(QString::fromLatin1(dw::kMakerWebAddress), [this] { lblUrlClick(lblUrl); }, this);
    lblUrl->setObjectName(QStringLiteral("lblUrl"));
    lblEmail = new TLinkLabel(QString::fromLatin1(kMakerEmailAddress), [this] { lblEmailClick(); }, this);
    lblEmail->setObjectName(QStringLiteral("lblEmail"));
    Label1 = new TLinkLabel(QString::fromLatin1(kMakerForumAddress), [this] { lblUrlClick(Label1); }, this);
    Label1->setObjectName(QStringLiteral("Label1"));
    int top = kLinksTop;
    for (QLabel* link : {lblUrl, lblEmail, Label1}) {
        StyleLink(link);
        link->move(kLinksLeft, top);
        top += kLinkPitch;
    }

    btnOk = new QPushButton(QStringLiteral("&Ok"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setDefault(true);
    btnOk->resize(88, 28);
    connect(btnOk, &QPushButton::clicked, this, &TfrmAbout::btnOkClick);
    // Must come before the button is moved, which relies on the final width() and height(). In a
    // 480 by 300 window the button lands at 368, 252, level with the last link.
    TntFormCreate();
    btnOk->move(width() - btnOk->width() - kLinksLeft, height() - btnOk->height() - 20);
}

void TfrmAbout::TntFormCreate() {
    // The window is exactly its picture.
    setFixedSize(Image1->size().isEmpty() ? QSize(480, 300) : Image1->size());
}

void TfrmAbout::showEvent(QShowEvent* event) {
    // Centres on the screen's work area, not on the parent, each time the window is shown.
    if (QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    QDialog::showEvent(event);
}

void TfrmAbout::lblUrlClick(const QLabel* label) {
    // Calling an empty std::function would throw, so without a callback the click does nothing.
    if (FOpen && label)
        FOpen(label->text());
}

void TfrmAbout::lblEmailClick() {
    if (FOpen)
        FOpen(QStringLiteral("mailto:") + lblEmail->text());
}

void TfrmAbout::btnOkClick() {
    accept();
}
