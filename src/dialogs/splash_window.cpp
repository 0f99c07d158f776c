/*
 * Shows a frameless picture centred in the screen's free area; the constructor loads the picture
 * first because FormCreate() takes the window size from it.
 */
#include "dialogs/splash_window.h"

#include "dialogs/artwork.h"

#include <QLabel>
#include <QScreen>

TfrmSplash::TfrmSplash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("frmSplash"));
    // Closing the window also deletes it, so it has to be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(ArtworkPixmap(QStringLiteral(":/splash.svg"), devicePixelRatioF()));
    Image1->adjustSize();
    FormCreate();
}

void TfrmSplash::FormCreate() {
    // Comes before the move, which centres by the final size.
    setFixedSize(Image1->size().isEmpty() ? QSize(480, 260) : Image1->size());
    if (QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}
