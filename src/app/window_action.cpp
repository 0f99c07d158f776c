#include "app/window_action.h"

#include "app/main_window.h"

#include <QAction>
#include <QFile>

QAction* NewWindowAction(TfrmMain& frm, const char* name, const char* caption, const char* hint,
                         const char* theme, const QList<QKeySequence>& keys) {
    auto* a = new QAction(QLatin1String(caption), &frm);
    a->setObjectName(QLatin1String(name));
    a->setToolTip(QLatin1String(hint));
    a->setStatusTip(QLatin1String(hint));
    a->setShortcuts(keys);
    const QString file = QStringLiteral(":/icons/%1.svg").arg(QLatin1String(name).mid(3));
    const QIcon own = QFile::exists(file) ? QIcon(file) : QIcon();
    a->setIcon(*theme ? QIcon::fromTheme(QLatin1String(theme), own) : own);
    frm.RegisterAction(a);
    return a;
}
