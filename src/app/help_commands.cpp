// The Help menu: the manual beside the program, the maker's version page and the about box.

#include "app/help_support.h"
#include "app/main_window.h"
#include "dialogs/about_dialog.h"

#include <QFileInfo>

namespace {

// The desktop stays silent when it cannot open something, so the window says it, with the
// reason when the desktop gave one.
void Open(TfrmMain& frm, const QString& file) {
    QString why;
    if (!ExecuteFile(file, QString(), false, &why))
        frm.Prompt().Error(QStringLiteral("Cannot open ") + file + (why.isEmpty() ? QString() : ": " + why));
}

void ShowHelp(TfrmMain& frm) {
    const QString help = HelpFileName();
    if (!QFileInfo::exists(help)) {
        frm.Prompt().Error(QStringLiteral("The help file ") + help + QStringLiteral(" is missing."));
        return;
    }
    // Without a browser the user can still read the manual: say where it is.
    QString why;
    if (!ExecuteFile(help, QString(), false, &why))
        frm.Prompt().Error(QStringLiteral("Cannot open the manual") + (why.isEmpty() ? QString() : ": " + why) +
                           QStringLiteral(".\r\nThe manual is ") + ManualPathFor(help) +
                           QStringLiteral("; open it in a web browser."));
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
