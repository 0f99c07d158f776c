/*
 * Takes the document's font into the export dialogs and, for Swordfish and Proton, on into a text
 * file. Dialogs reach the window through the callbacks of ExportDialogServices. The two file
 * commands copy the options out of the accepted dialog and share SaveToChosenFile, which settles
 * the file name before it generates and writes the text. The Kelvora and generic dialogs are
 * opened on the font and run, and their result is not used here.
 */
#include "app/export_commands.h"

#include "app/global_settings.h"
#include "dialogs/generic_export_dialog.h"
#include "dialogs/custom_export_dialog.h"
#include "dialogs/kelvora_export_dialog.h"
#include "dialogs/swordfish_export_dialog.h"
#include "dialogs/tft_export_dialog.h"
#include "export/export_filters.h"
#include "export/proton_filter.h"


namespace {

// Export files are proposed beside the project (else in the last folder used).
QString ChooseExportFile(TCommandContext& c, const QString& filter, const QString& suggested, int& index) {
    // The start folder has to be set before the chooser opens; the folder is noted afterwards, so
    // that a later export can start from it.
    c.Prompt.StartFolder = c.Window.FileFolder();
    const QString name = c.Prompt.SaveFileNameFiltered(filter, suggested, index);
    c.Window.NoteFileFolder(name);
    return name;
}

} // namespace

// The callbacks hold the context by reference, so the services, and a dialog that keeps them, must
// not outlive it. The dialogs here are locals of the command and end before it returns.
TExportDialogServices ExportDialogServices(TCommandContext& c) {
    TExportDialogServices s;
    s.UiFontName = UIFontName();
    s.ShowError = [&c](const QString& text) { c.Prompt.Error(text); };
    s.AskYesNo = [&c](const QString& text) { return c.Prompt.Ask(text, TButtons::YesNo) == mrYes; };
    s.ChooseSaveFile = [&c](const QString& filter, const QString& suggested, int& index) {
        return ChooseExportFile(c, filter, suggested, index);
    };
    return s;
}

namespace {

// Reads one byte as one character and stops at the first zero byte, since only the C string is
// passed on.
QString Text(const std::string& latin1) { return QString::fromLatin1(latin1.c_str()); }

// The file proposed for an export: the array's (font's) name as an identifier.
QString ProposedFile(const std::string& name, const char* ext) {
    return Text(dw::MakeIdentifier(name)) + QLatin1String(ext);
}

// Dialog must be constructible from the services and a parent, and must have an Open that takes
// the font. Open comes before RunDialog so that the dialog is filled when it appears.
template <typename Dialog>
void RunKelvoraDialog(TCommandContext& c) {
    const dw::TGLCDFont* font = c.Doc.Font();
    if (!font) return;
    Dialog dlg(ExportDialogServices(c), c.Window.DialogParent());
    dlg.Open(*font);
    c.Prompt.RunDialog(dlg);
}

// Asks for the file, then generates and writes inside the busy state. Nothing is written
// when the generation fails; its message reaches the command's error box. Questions and the
// write failure's box come outside the busy state, so no wait cursor hangs over them.
template <typename Generate>
void SaveToChosenFile(TCommandContext& c, const QString& filter, const QString& suggested, const char* const* extensions,
                      int extensionCount, const char* otherExtension, Generate generate) {
    int filterIndex = 0;
    const QString name = ChooseExportFile(c, filter, suggested, filterIndex);
    if (name.isEmpty()) return;
    // The index counts filters from 0 and must match the order of extensions. With Proton's three
    // entries, index 1 gives .bas from the table, while index 3, All files, is past the end and
    // takes otherExtension. A negative index does the same.
    const char* ext = (filterIndex >= 0 && filterIndex < extensionCount) ? extensions[filterIndex] : otherExtension;
    const QString target = ExportTargetName(ExportDialogServices(c), name, QLatin1String(ext));
    // An empty target ends the export before the busy state begins, and nothing is generated.
    if (target.isEmpty()) return;
    std::optional<QString> failure;
    {
        TBusyScope busy(c);
        // The text is generated as an argument, so it is complete before WriteExportFile is
        // entered. An exception from generate leaves through the busy scope, whose destructor
        // still runs.
        failure = WriteExportFile(target, generate());
    }
    if (failure) c.Prompt.Error(*failure);
}

} // namespace

void ExportSwordfishToFile(TCommandContext& c) {
    const dw::TGLCDFont* font = c.Doc.Font();
    if (!font) return;
    // Proton uses this dialog class too; the export mode, 1 here and 0 there, and the module
    // declaration settings tell the two uses apart.
    TfrmExportSwordfishBasic dlg(ExportDialogServices(c), c.Window.DialogParent());
    dlg.UseFileMode();
    dlg.SetModuleDecl(true, dw::ProposedSwordfishModuleName(font->FontName), true);
    dlg.SetExportMode(1);
    dlg.SetFontName(font->FontName);
    dlg.SetRange(*font);
    if (c.Prompt.RunDialog(dlg) != QDialog::Accepted) return;
    const dw::TSwordfishFileOptions options = dlg.Options();
    // Whichever filter is chosen, a name without extension gets ".bas".
    static const char* const kExt[] = {".bas"};
    SaveToChosenFile(c, "Swordfish font files (*.bas);;Text files (*.txt);;All files (*)",
                     // A Swordfish module is found by its file name.
                     ProposedFile(options.AddModuleDecl && !options.ModuleName.empty() ? options.ModuleName
                                                                                       : options.FontName,
                                  ".bas"),
                     kExt, 1, ".bas",
                     [&] { return dw::BuildSwordfishFileText(*font, options); });
}

void ExportProtonToFile(TCommandContext& c) {
    const dw::TGLCDFont* font = c.Doc.Font();
    if (!font) return;
    // A height error ends the command before the dialog appears, whereas a warning is only shown
    // and the export goes on.
    if (auto error = dw::ProtonHeightError(font->FontHeight())) {
        c.Prompt.Error(Text(error->Reason));
        return;
    }
    if (auto warning = dw::ProtonHeightWarning(font->FontHeight())) c.Prompt.Warning(Text(*warning));
    TfrmExportSwordfishBasic dlg(ExportDialogServices(c), c.Window.DialogParent());
    dlg.UseFileMode();
    dlg.SetExportMode(0);
    dlg.SetModuleDecl(false, {}, false);
    dlg.SetFontName(dw::ProposedProtonName(*font));
    dlg.SetRange(*font);
    if (c.Prompt.RunDialog(dlg) != QDialog::Accepted) return;
    const dw::TSwordfishFileOptions o = dlg.Options();
    static const char* const kExt[] = {".fnt", ".bas", ".txt"};
    // The order of kExt follows the filters: .fnt, .bas, .txt. The lambda may refer to locals
    // because SaveToChosenFile calls it before returning.
    SaveToChosenFile(c,
                     "Proton font files (*.fnt);;Proton basic files (*.bas);;Text files (*.txt);;All files (*)",
                     ProposedFile(o.FontName, ".fnt"), kExt, 3, ".bas", [&] {
                         return dw::BuildProtonFileText(*font, {o.FontName, o.RangeFrom, o.RangeTo});
                     });
}

void ExportCustom(TCommandContext& c) {
    TfrmExportCustom dlg(UIFontName(), c.Window.DialogParent());
    c.Prompt.Warning("Sorry, this module is not finished yet !!!");
    c.Prompt.RunDialog(dlg);
}

void ExportForGlcd(TCommandContext& c) { RunKelvoraDialog<TfrmKelvoraExport>(c); }

void ExportForTft(TCommandContext& c) { RunKelvoraDialog<TfrmMicrochipExport>(c); }

void ExportToIde(TCommandContext&) {}

void ExportAs(TCommandContext& c, const std::string& target) {
    const dw::TGLCDFont* font = c.Doc.Font();
    // Without a font, or while the window is busy, the command ends silently.
    if (!font || !c.Idle()) return;
    TfrmGenericExport dlg(ExportDialogServices(c), c.Window.DialogParent());
    dlg.Open(*font, target);
    c.Prompt.RunDialog(dlg);
}
