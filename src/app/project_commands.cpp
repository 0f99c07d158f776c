#include "app/project_commands.h"

#include "app/main_window.h"
#include "dialogs/file_system_names.h"
#include "dialogs/new_font_dialog.h"
#include "model/new_font.h"
#include "model/project_file.h"

#include <QFile>
#include <QFileInfo>

#include <filesystem>

namespace {

QString Text(const std::string& s) { return QString::fromLocal8Bit(s.c_str()); }

// The project file's extension, whatever case the user typed it in.
QString WithProjectExtension(const QString& name) {
    return name.toUpper().endsWith(".LCD") ? name : name + ".lcd";
}

} // namespace

QString WhyCannotOpen(const QString& name) {
    std::error_code ec;
    const auto status = std::filesystem::status(FileSystemName(name), ec);
    if (std::filesystem::is_directory(status)) return QString("%1 is a folder, not a font project.").arg(name);
    if (!std::filesystem::exists(status)) return QString("File %1 does not exist.").arg(name);
    if (!std::filesystem::is_regular_file(status) ||
        QFileInfo(name).suffix().compare(QLatin1String("lcd"), Qt::CaseInsensitive) != 0)
        return QString("%1 is not a font project (*.lcd).").arg(name);
    return {};
}

bool NewFontProject(TfrmMain& frm, bool hd44780) {
    if (frm.AskSaveChanges() == mrCancel) return false;
    TfrmNewFont dlg([&frm](const QString& e) { frm.Prompt().Error(e); }, &frm);
    if (hd44780) {
        dlg.SetParams(dw::HD44780FontParams());
        dlg.SetSizeEditable(false);
    }
    if (frm.Prompt().RunDialog(dlg) != QDialog::Accepted) return false;
    TBusyScope busy(frm);
    const dw::TNewFontParams params = dlg.Params();
    frm.ReplaceProject(dw::CreateBlankFont(params));
    frm.FontModified = true;
    frm.GraphicFontCreated = params.FontKind == 0;
    return true;
}

bool OpenFontProject(TfrmMain& frm) {
    if (frm.AskSaveChanges() == mrCancel) return false;
    frm.Prompt().StartFolder = frm.FileFolder();
    const QString name = frm.Prompt().OpenFileName(kProjectFilter);
    if (name.isEmpty()) return false;
    frm.NoteFileFolder(name);
    return OpenFontProjectFile(frm, name);
}

bool OpenFontProjectFile(TfrmMain& frm, const QString& name) {
    TBusyScope busy(frm);
    // What the file looked like before it was read, to notice a change by another program.
    const auto stamp = dw::StampOf(FileSystemName(name));
    // Read into a new object: a file that fails early must not cost the open project.
    auto font = std::make_unique<dw::TGLCDFont>();
    QString failure;
    try {
        font->LoadFromFile(FileSystemName(name));
    } catch (const dw::TFontLoadError& e) {
        if (e.BeforeChars()) {
            frm.Prompt().Error(Text(e.what()));
            return false;
        }
        failure = Text(e.what()); // what was read is shown, as far as it got
    }
    const bool graphic = font->FontKind == 0;
    // A character copied from another file is not offered for pasting into this one.
    frm.CharClipboardEmpty = true;
    // A project read only in part has no stamp: a quick save asks for the file rather than
    // replace the damaged one with what could be read of it.
    frm.ReplaceProject(std::move(font), name, failure.isEmpty() ? stamp : std::nullopt);
    frm.FontModified = false;
    frm.GraphicFontCreated = graphic;
    frm.NoteRecentFile(name);
    if (!failure.isEmpty()) frm.Prompt().Error(failure);
    return failure.isEmpty();
}

bool SaveFontProject(TfrmMain& frm) {
    if (!frm.CurrentFont()) return false;
    frm.Prompt().StartFolder = frm.FileFolder();
    const QString confirmed = frm.Prompt().SaveFileName(kProjectFilter, frm.ProjectFileName());
    if (confirmed.isEmpty()) return false;
    frm.NoteFileFolder(confirmed);
    const QString name = WithProjectExtension(confirmed);
    // The chooser asked about overwriting the name it confirmed, not the one with ".lcd" added.
    if (name != confirmed && std::filesystem::exists(FileSystemName(name)) &&
        frm.Prompt().Ask(QString("File %1 already exists.\r\nDo you want to replace it?").arg(name),
                         TButtons::YesNo) != mrYes)
        return false;
    return SaveFontProjectTo(frm, name);
}

bool SaveFontProjectTo(TfrmMain& frm, const QString& name) {
    dw::TFontDocument& doc = frm.Document();
    if (!doc.Font()) return false;
    if (doc.ChangedOnDisk(FileSystemName(name)) &&
        frm.Prompt().Ask(QString("File %1 has been changed on disk since it was opened.\r\n"
                                 "Do you want to overwrite it?")
                             .arg(name),
                         TButtons::YesNo) != mrYes)
        return false;
    try {
        TBusyScope busy(frm);
        doc.SaveAs(FileSystemName(name));
    } catch (const std::exception& e) {
        frm.Prompt().Error("Error saving font\r\n" + Text(e.what()));
        return false;
    }
    frm.NoteRecentFile(name);
    return true;
}

bool QuickSaveFontProject(TfrmMain& frm) {
    const dw::TFontDocument& doc = frm.Document();
    if (!doc.Font()) return false;
    if (doc.FileName().empty() || !doc.HasFileStamp()) return SaveFontProject(frm);
    return SaveFontProjectTo(frm, frm.ProjectFileName());
}

void InstallProjectCommands(TfrmMain& frm) {
    frm.OnTriggered("actNewFontProject", [&frm] { NewFontProject(frm, false); });
    frm.OnTriggered("actNewAlphaLCDProject", [&frm] { NewFontProject(frm, true); });
    frm.OnTriggered("actOpenFontProject", [&frm] { OpenFontProject(frm); });
    frm.OnTriggered("actSaveFontProject", [&frm] { SaveFontProject(frm); });
    frm.OnTriggered("actApplicationExit", [&frm] { frm.Quit(); });
}
