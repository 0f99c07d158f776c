// The export commands of the main window: the two dialogs for the Kelvora compilers, the
// Swordfish and Proton Basic file commands, and the custom export. Their actions, menu entries
// and enabling rules are made in main_actions.cpp; this file connects them.

#include "app/export_commands.h"
#include "app/global_settings.h"
#include "app/main_window.h"
#include "dialogs/custom_export_dialog.h"
#include "dialogs/kelvora_export_dialog.h"
#include "dialogs/swordfish_export_dialog.h"
#include "dialogs/tft_export_dialog.h"
#include "export/export_filters.h"
#include "export/proton_filter.h"

#include <QAction>

namespace {

// Export files are proposed beside the project (else in the last folder used).
QString ChooseExportFile(TfrmMain& frm, const QString& filter, const QString& suggested, int& index) {
    frm.Prompt().StartFolder = frm.FileFolder();
    const QString name = frm.Prompt().SaveFileNameFiltered(filter, suggested, index);
    frm.NoteFileFolder(name);
    return name;
}

} // namespace

TExportDialogServices ExportDialogServices(TfrmMain& frm) {
    TExportDialogServices s;
    s.UiFontName = UIFontName();
    s.ShowError = [&frm](const QString& text) { frm.Prompt().Error(text); };
    s.AskYesNo = [&frm](const QString& text) { return frm.Prompt().Ask(text, TButtons::YesNo) == mrYes; };
    s.ChooseSaveFile = [&frm](const QString& filter, const QString& suggested, int& index) {
        return ChooseExportFile(frm, filter, suggested, index);
    };
    return s;
}

namespace {

QString Text(const std::string& latin1) { return QString::fromLatin1(latin1.c_str()); }

// The file proposed for an export: the array's (font's) name as an identifier.
QString ProposedFile(const std::string& name, const char* ext) {
    return Text(dw::MakeIdentifier(name)) + QLatin1String(ext);
}

template <typename Dialog>
void RunKelvoraDialog(TfrmMain& frm) {
    const dw::TGLCDFont* font = frm.CurrentFont();
    if (!font) return;
    Dialog dlg(ExportDialogServices(frm), &frm);
    dlg.Open(*font);
    frm.Prompt().RunDialog(dlg);
}

// Asks for the file, then generates and writes inside the busy state. Nothing is written
// when the generation fails; its message reaches the command's error box. Questions and the
// write failure's box come outside the busy state, so no wait cursor hangs over them.
template <typename Generate>
void SaveToChosenFile(TfrmMain& frm, const QString& filter, const QString& suggested, const char* const* extensions,
                      int extensionCount, const char* otherExtension, Generate generate) {
    int filterIndex = 0;
    const QString name = ChooseExportFile(frm, filter, suggested, filterIndex);
    if (name.isEmpty()) return;
    const char* ext = (filterIndex >= 0 && filterIndex < extensionCount) ? extensions[filterIndex] : otherExtension;
    const QString target = ExportTargetName(ExportDialogServices(frm), name, QLatin1String(ext));
    if (target.isEmpty()) return;
    std::optional<QString> failure;
    {
        TBusyScope busy(frm);
        failure = WriteExportFile(target, generate());
    }
    if (failure) frm.Prompt().Error(*failure);
}

void ExportSwordfishToFile(TfrmMain& frm) {
    const dw::TGLCDFont* font = frm.CurrentFont();
    if (!font) return;
    TfrmExportSwordfishBasic dlg(ExportDialogServices(frm), &frm);
    dlg.UseFileMode();
    dlg.SetModuleDecl(true, dw::ProposedSwordfishModuleName(font->FontName), true);
    dlg.SetExportMode(1);
    dlg.SetFontName(font->FontName);
    dlg.SetRange(*font);
    if (frm.Prompt().RunDialog(dlg) != QDialog::Accepted) return;
    const dw::TSwordfishFileOptions options = dlg.Options();
    // Whichever filter is chosen, a name without extension gets ".bas".
    static const char* const kExt[] = {".bas"};
    SaveToChosenFile(frm, "Swordfish font files (*.bas);;Text files (*.txt);;All files (*)",
                     // A Swordfish module is found by its file name.
                     ProposedFile(options.AddModuleDecl && !options.ModuleName.empty() ? options.ModuleName
                                                                                       : options.FontName,
                                  ".bas"),
                     kExt, 1, ".bas",
                     [&] { return dw::BuildSwordfishFileText(*font, options); });
}

void ExportProtonToFile(TfrmMain& frm) {
    const dw::TGLCDFont* font = frm.CurrentFont();
    if (!font) return;
    if (auto error = dw::ProtonHeightError(font->FontHeight())) {
        frm.Prompt().Error(Text(*error));
        return;
    }
    if (auto warning = dw::ProtonHeightWarning(font->FontHeight())) frm.Prompt().Warning(Text(*warning));
    TfrmExportSwordfishBasic dlg(ExportDialogServices(frm), &frm);
    dlg.UseFileMode();
    dlg.SetExportMode(0);
    dlg.SetModuleDecl(false, {}, false);
    dlg.SetFontName(dw::ProposedProtonName(*font));
    dlg.SetRange(*font);
    if (frm.Prompt().RunDialog(dlg) != QDialog::Accepted) return;
    const dw::TSwordfishFileOptions o = dlg.Options();
    static const char* const kExt[] = {".fnt", ".bas", ".txt"};
    SaveToChosenFile(frm,
                     "Proton font files (*.fnt);;Proton basic files (*.bas);;Text files (*.txt);;All files (*)",
                     ProposedFile(o.FontName, ".fnt"), kExt, 3, ".bas", [&] {
                         return dw::BuildProtonFileText(*font, {o.FontName, o.RangeFrom, o.RangeTo});
                     });
}

void ExportCustom(TfrmMain& frm) {
    TfrmExportCustom dlg(UIFontName(), &frm);
    frm.Prompt().Warning("Sorry, this module is not finished yet !!!");
    frm.Prompt().RunDialog(dlg);
}

} // namespace

void InstallExportCommands(TfrmMain& frm) {
    frm.OnTriggered("actExportKelvora", [&frm] { RunKelvoraDialog<TfrmKelvoraExport>(frm); });
    frm.OnTriggered("actExportMicrochip", [&frm] { RunKelvoraDialog<TfrmMicrochipExport>(frm); });
    frm.OnTriggered("actExportSWFToFile", [&frm] { ExportSwordfishToFile(frm); });
    frm.OnTriggered("actExportProtonToFile", [&frm] { ExportProtonToFile(frm); });
    frm.OnTriggered("actExportCustom", [&frm] { ExportCustom(frm); });
    // The IDE exports have no IDE to talk to: they do nothing, and the Proton one stays disabled.
    frm.OnTriggered("actExportSwordFish", [] {});
    frm.OnTriggered("actExportProtonBasic", [] {});
    if (QAction* a = frm.Action("actExportProtonBasic")) a->setEnabled(false);
}
