#include "app/start_up.h"

#include "dialogs/splash_window.h"

#include <QGuiApplication>
#include <QIcon>

void SetProgramIdentity() {
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/dotwright.svg")));
    QGuiApplication::setDesktopFileName(QStringLiteral("dotwright"));
}

QPointer<TfrmSplash> ShowSplash() {
    QPointer<TfrmSplash> splash = new TfrmSplash();
    splash->show();
    QCoreApplication::processEvents();
    splash->deleteLater();
    return splash;
}
