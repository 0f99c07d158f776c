// Optimize: removes the chosen common blank margins from every character.

#include "app/batch_commands.h"

#include "app/main_window.h"
#include "dialogs/optimize_dialog.h"

namespace {

void Optimize(TfrmMain& frm) {
    if (!frm.CurrentFont()) return;
    TfrmOptimizeFont dlg(&frm);
    if (frm.Prompt().RunDialog(dlg) != QDialog::Accepted) return;
    if (!frm.SettlePendingEdit()) return;
    TBusyScope busy(frm);
    ReportRefusals(frm, RunTrims(frm, dlg.Choice()));
}

} // namespace

void InstallOptimizeCommand(TfrmMain& frm) {
    frm.OnTriggered("actOptimize", [&frm] { Optimize(frm); });
}
