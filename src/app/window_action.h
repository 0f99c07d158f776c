#pragma once
// An action of the window made outside main_actions.cpp (zoom, drawing tools): caption, hint,
// shortcuts and icon (ActionIcon) as there, registered with the window so its shortcuts work and
// Action() finds it.

#include <QKeySequence>
#include <QList>

class QAction;
class TfrmMain;

QAction* NewWindowAction(TfrmMain& frm, const char* name, const char* caption, const char* hint,
                         const char* theme = "", const QList<QKeySequence>& keys = {});
