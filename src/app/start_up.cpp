#include "app/start_up.h"

#include "app/main_window.h"
#include "app/project_commands.h"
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

void OpenFileArgument(TfrmMain& frm, const QStringList& arguments) {
    if (arguments.size() < 2)
        return;
    const QString file = arguments.at(1);
    frm.RunCommand([&frm, &file] { OpenFontProjectFile(frm.Context(), file); });
}
