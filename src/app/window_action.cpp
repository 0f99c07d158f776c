#include "app/window_action.h"

#include "app/main_window.h"

#include <QAction>

QAction* NewWindowAction(TfrmMain& frm, const char* name, const char* caption, const char* hint,
                         const char* theme, const QList<QKeySequence>& keys) {
    auto* a = new QAction(QLatin1String(caption), &frm);
    a->setObjectName(QLatin1String(name));
    a->setToolTip(QLatin1String(hint));
    a->setStatusTip(QLatin1String(hint));
    a->setShortcuts(keys);
    a->setIcon(ActionIcon(a->objectName(), theme));
    frm.RegisterAction(a);
    return a;
}
