// The Help menu: the manual beside the program, the maker's version page and the about box.

#include "app/help_support.h"
#include "app/main_window.h"
#include "dialogs/about_dialog.h"

#include <QFileInfo>

namespace {

// The desktop stays silent when it cannot open something, so the window says it.
void Open(TfrmMain& frm, const QString& file) {
    if (!ExecuteFile(file))
        frm.Prompt().Error(QStringLiteral("Cannot open ") + file);
}

void ShowHelp(TfrmMain& frm) {
    const QString help = HelpFileName();
    if (!QFileInfo::exists(help)) {
        frm.Prompt().Error(QStringLiteral("The help file ") + help + QStringLiteral(" is missing."));
        return;
    }
    Open(frm, help);
}

} // namespace

void InstallHelpCommands(TfrmMain& frm) {
    frm.OnTriggered("actHelpFile", [&frm] { ShowHelp(frm); });
    frm.OnTriggered("actCheckUpdates", [&frm] { Open(frm, UpdateCheckUrl()); });
    frm.OnTriggered("actAbout", [&frm] {
        TfrmAbout about([&frm](const QString& address) { Open(frm, address); }, &frm);
        frm.Prompt().RunDialog(about);
    });
}
