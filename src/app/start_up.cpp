#include "app/start_up.h"

#include "dialogs/splash_window.h"

#include <QCoreApplication>

QPointer<TfrmSplash> ShowSplash() {
    QPointer<TfrmSplash> splash = new TfrmSplash();
    splash->show();
    QCoreApplication::processEvents();
    splash->deleteLater();
    return splash;
}
