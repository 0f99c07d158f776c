#include "app/help_commands.h"

#include "app/help_support.h"
#include "dialogs/about_dialog.h"

#include <QFileInfo>

namespace {

// The desktop stays silent when it cannot open something, so the window says it, with the
// reason when the desktop gave one.
void Open(TCommandContext& c, const QString& file) {
    QString why;
    if (!ExecuteFile(file, QString(), false, &why))
        c.Prompt.Error(QStringLiteral("Cannot open ") + file + (why.isEmpty() ? QString() : ": " + why));
}

} // namespace

void ShowHelp(TCommandContext& c) {
    const QString help = HelpFileName();
    if (!QFileInfo::exists(help)) {
        c.Prompt.Error(QStringLiteral("The help file ") + help + QStringLiteral(" is missing."));
        return;
    }
    // Without a browser the user can still read the manual: say where it is.
    QString why;
    if (!ExecuteFile(help, QString(), false, &why))
        c.Prompt.Error(QStringLiteral("Cannot open the manual") + (why.isEmpty() ? QString() : ": " + why) +
                           QStringLiteral(".\r\nThe manual is ") + ManualPathFor(help) +
                           QStringLiteral("; open it in a web browser."));
}

void CheckUpdates(TCommandContext& c) { Open(c, UpdateCheckUrl()); }

void ShowAbout(TCommandContext& c) {
    TfrmAbout about([&c](const QString& address) { Open(c, address); }, c.Window.DialogParent());
    c.Prompt.RunDialog(about);
}
