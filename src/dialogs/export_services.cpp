#include "dialogs/export_services.h"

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
    const bool hasExt = dot > slash && !name.mid(dot).trimmed().isEmpty();
    return hasExt ? name : name + ext;
}

bool SaveExportText(const TExportDialogServices& services, const QString& chosen, const QString& ext,
                    const std::string& text) {
    const QString name = WithDefaultExtension(chosen, ext);
    if (name != chosen && QFileInfo::exists(name) && services.AskYesNo &&
        !services.AskYesNo("File " + name + " already exists.\r\nDo you want to replace it?"))
        return false;
    if (auto failure = dw::WriteFileAtomically(QFile::encodeName(name).toStdString(), text)) {
        if (services.ShowError)
            services.ShowError("Error Saving file " + name + ".\r\n" + QString::fromLocal8Bit(failure->c_str()));
        return false;
    }
    return true;
}
