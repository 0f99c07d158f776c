#include "app/project_commands.h"

#include "app/edit_questions.h"
#include "app/import_commands.h"
#include "app/recent_files.h"
#include "dialogs/file_system_names.h"
#include "dialogs/new_font_dialog.h"
#include "model/kept_copy.h"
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

bool IsProjectFile(const QFileInfo& info) {
    return info.suffix().compare(QLatin1String("lcd"), Qt::CaseInsensitive) == 0;
}

void NewProject(TCommandContext& c, bool hd44780) {
    if (AskSaveChanges(c) == mrCancel) return;
    TfrmNewFont dlg([&c](const QString& e) { c.Prompt.Error(e); }, c.Window.DialogParent());
    if (hd44780) {
        dlg.SetParams(dw::HD44780FontParams());
        dlg.SetSizeEditable(false);
    }
    if (c.Prompt.RunDialog(dlg) != QDialog::Accepted) return;
    TBusyScope busy(c);
    c.Doc.NewProject(dw::CreateBlankFont(dlg.Params()));
}

// A copy of the previous version that an interrupted save left beside name: says so and offers
// the way back. Yes puts the copy back, No keeps the file as it is (the copy goes), Cancel leaves
// both and the open or save does not go on. False when it must not go on.
bool SettleKeptCopy(TCommandContext& c, const QString& name) {
    const auto kept = dw::FindKeptCopy(FileSystemName(name));
    if (!kept) return true;
    const QString question =
        QString("File %1: %2.\r\nPut the previous version back? (No keeps the file as it is and removes the copy.)")
            .arg(name, Text(dw::KeptCopyMessage(*kept)));
    const TModalResult answer = c.Prompt.Ask(question, TButtons::YesNoCancel);
    if (answer != mrYes && answer != mrNo) return false;
    const auto failure = answer == mrYes ? dw::RestoreKeptCopy(*kept) : dw::DiscardKeptCopy(*kept);
    if (failure) {
        c.Prompt.Error(Text(failure->Line()));
        return false;
    }
    return true;
}

} // namespace

QString WhyCannotOpen(const QString& name) {
    // The file system's own bytes: a name that is not UTF-8 still names its file.
    std::error_code ec;
    const auto status = std::filesystem::status(FileSystemName(name), ec);
    if (std::filesystem::is_directory(status)) return QString("%1 is a folder, not a font project.").arg(name);
    if (!std::filesystem::exists(status)) return QString("File %1 does not exist.").arg(name);
    const QFileInfo info(name);
    if (!std::filesystem::is_regular_file(status) || (!IsProjectFile(info) && !IsImportableFontFile(name)))
        return QString("%1 is not a font project (*.lcd).").arg(name);
    return {};
}

void NewFontProject(TCommandContext& c) { NewProject(c, false); }

void NewHd44780Project(TCommandContext& c) { NewProject(c, true); }

void OpenFontProject(TCommandContext& c) {
    if (AskSaveChanges(c) == mrCancel) return;
    c.Prompt.StartFolder = c.Window.FileFolder();
    const QString name = c.Prompt.OpenFileName(kProjectFilter);
    if (name.isEmpty()) return;
    c.Window.NoteFileFolder(name);
    OpenFontProjectFile(c, name);
}

bool OpenFontProjectFile(TCommandContext& c, const QString& name) {
    if (!SettleKeptCopy(c, name)) return false;
    TBusyScope busy(c);
    // What the file looked like before it was read, to notice a change by another program.
    const auto stamp = dw::StampOf(FileSystemName(name));
    // Read into a new object: a file that fails early must not cost the open project.
    auto font = std::make_unique<dw::TGLCDFont>();
    try {
        font->LoadFromFile(FileSystemName(name));
    } catch (const dw::TFontLoadError& e) {
        if (e.BeforeChars()) {
            c.Prompt.Error(Text(e.what()));
            return false;
        }
        // What was read is kept and shown, as a modified project without a file of its own, so
        // that a save asks for a name rather than replace the damaged file with the part. The
        // characters never reached are blank: lit ones would pass for drawn.
        for (const int code : e.MissingCodes())
            if (dw::TCharClass* ch = font->CharByCode(code)) ch->Fill(dw::clWhite);
        c.Doc.OpenDamaged(std::move(font), FileSystemName(name));
        c.Window.NoteRecentFile(name);
        QString text = Text(e.what());
        if (!e.MissingCodes().empty())
            text += QString("\r\nThe project was opened in part: characters from code %1 on are missing.")
                        .arg(e.MissingCodes().front());
        c.Prompt.Error(text);
        return false;
    }
    c.Doc.ReplaceFont(std::move(font), FileSystemName(name), stamp);
    c.Window.NoteRecentFile(name);
    return true;
}

void OpenRecentFile(TCommandContext& c, const QString& name) {
    if (!c.Idle() || AskSaveChanges(c) == mrCancel) return;
    OpenFontProjectFile(c, name);
}

void OpenDroppedFiles(TCommandContext& c, const QStringList& files) {
    QStringList refused;
    QString openable;
    for (const QString& f : files) {
        const QString why = WhyCannotOpen(f);
        if (!why.isEmpty())
            refused << why;
        else if (openable.isEmpty())
            openable = f;
    }
    if (files.size() > 1 && !openable.isEmpty())
        refused << QString("Only one project opens at a time: %1 is opened.").arg(openable);
    if (!refused.isEmpty()) c.Prompt.Error(refused.join(QStringLiteral("\r\n")));
    if (openable.isEmpty()) return;
    if (IsProjectFile(QFileInfo(openable))) {
        if (AskSaveChanges(c) == mrCancel) return;
        OpenFontProjectFile(c, openable);
    } else {
        ImportFontFileNamed(c, openable);
    }
}

bool SaveFontProject(TCommandContext& c) {
    if (!c.Doc.Font()) return false;
    c.Prompt.StartFolder = c.Window.FileFolder();
    const QString confirmed =
        c.Prompt.SaveFileName(kProjectFilter, FileNameText(c.Doc.FileName()));
    if (confirmed.isEmpty()) return false;
    c.Window.NoteFileFolder(confirmed);
    const QString name = WithProjectExtension(confirmed);
    // The chooser asked about overwriting the name it confirmed, not the one with ".lcd" added.
    if (name != confirmed && std::filesystem::exists(FileSystemName(name)) &&
        c.Prompt.Ask(QString("File %1 already exists.\r\nDo you want to replace it?").arg(name), TButtons::YesNo) !=
            mrYes)
        return false;
    return SaveFontProjectTo(c, name);
}

bool SaveFontProjectTo(TCommandContext& c, const QString& name) {
    dw::TFontDocument& doc = c.Doc;
    if (!doc.Font()) return false;
    if (doc.ChangedOnDisk(FileSystemName(name)) &&
        c.Prompt.Ask(QString("File %1 has been changed on disk since it was opened.\r\n"
                             "Do you want to overwrite it?")
                         .arg(name),
                     TButtons::YesNo) != mrYes)
        return false;
    if (!SettleKeptCopy(c, name)) return false;
    std::optional<dw::TFailure> failure;
    {
        TBusyScope busy(c);
        failure = doc.SaveAs(FileSystemName(name));
    }
    if (failure) {
        // The window's own words above the reason as the core made it.
        c.Prompt.Error("Error saving font\r\n" + Text(failure->Reason));
        return false;
    }
    c.Window.NoteRecentFile(name);
    c.Window.ShowStatusMessage("Saved " + name);
    return true;
}

bool QuickSaveFontProject(TCommandContext& c) {
    const dw::TFontDocument& doc = c.Doc;
    if (!doc.Font()) return false;
    if (doc.FileName().empty() || !doc.HasFileStamp()) return SaveFontProject(c);
    return SaveFontProjectTo(c, FileNameText(doc.FileName()));
}

void ForgetMissingRecentFiles(TCommandContext& c) { c.Window.RecentFiles().RemoveMissing(); }

void ClearRecentFiles(TCommandContext& c) { c.Window.RecentFiles().Clear(); }
