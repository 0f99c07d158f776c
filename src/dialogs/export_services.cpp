/*
 * Carries an export dialog's text to disk: the chosen name gets its extension, a clash with an
 * existing file is asked about, and the write's failure becomes a message. SaveExportText runs
 * these steps in order; WriteExportFile shows nothing itself.
 */
#include "dialogs/export_services.h"

#include "dialogs/file_system_names.h"
#include "model/atomic_file.h"

#include <QFile>
#include <QFileInfo>
#include <QWidget>

void ApplyUiFont(QWidget* dialog, const QString& family) {
    if (family.isEmpty()) return;
    QFont f = dialog->font();
    f.setFamily(family);
    dialog->setFont(f);
}

QString WithDefaultExtension(const QString& name, const QString& ext) {
    const qsizetype slash = name.lastIndexOf('/');
    const qsizetype dot = name.lastIndexOf('.');
    // The dot must follow the last slash: "/a.b/font" with ".c" has its dot at 2 and slash at 4,
    // so it becomes "/a.b/font.c".
    const bool hasExt = dot > slash && !name.mid(dot).trimmed().isEmpty();
    return hasExt ? name : name + ext;
}

QString ExportTargetName(const TExportDialogServices& services, const QString& chosen, const QString& ext) {
    const QString name = WithDefaultExtension(chosen, ext);
    // Without AskYesNo wired, the name is returned unasked.
    if (name != chosen && QFileInfo::exists(name) && services.AskYesNo &&
        !services.AskYesNo("File " + name + " already exists.\r\nDo you want to replace it?"))
        return {};
    return name;
}

std::optional<QString> WriteExportFile(const QString& name, const std::string& text) {
    if (auto failure = dw::WriteFileAtomically(FileSystemName(name), text))
        return "Error Saving file " + name + ".\r\n" + QString::fromLocal8Bit(failure->Reason.c_str());
    return std::nullopt;
}

bool SaveExportText(const TExportDialogServices& services, const QString& chosen, const QString& ext,
                    const std::string& text) {
    const QString name = ExportTargetName(services, chosen, ext);
    // An empty name means the user answered No, so no error is shown.
    if (name.isEmpty()) return false;
    if (auto failure = WriteExportFile(name, text)) {
        if (services.ShowError) services.ShowError(*failure);
        return false;
    }
    return true;
}
