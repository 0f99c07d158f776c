// The window's commands of the formats layer: "Import a Font File..." (File > New Font), one
// "Export As" entry per target of the generic export dialog, and "Set Baseline..." (Batch).
// They add their own actions and menu entries, so the menus of main_actions.cpp stay as they are.

#include "app/batch_commands.h"
#include "app/export_commands.h"
#include "app/import_support.h"
#include "app/main_window.h"
#include "dialogs/baseline_dialog.h"
#include "dialogs/file_system_names.h"
#include "dialogs/font_file_dialog.h"
#include "dialogs/generic_export_dialog.h"
#include "editor/baseline_rules.h"
#include "export/export_registry.h"
#include "platform/font_file_import.h"
#include "widgets/pixel_grid_view.h"
#include "widgets/single_char_viewer.h"

#include <QAction>
#include <QElapsedTimer>
#include <QIcon>
#include <QFile>
#include <QMenu>

namespace {

QString Latin1(const std::string& s) { return QString::fromLatin1(s.c_str()); }

QAction* NewAction(TfrmMain& frm, const QString& name, const QString& caption, const QString& hint,
                   std::function<void()> command) {
    auto* a = new QAction(caption, &frm);
    a->setObjectName(name);
    a->setIcon(QIcon(":/icons/" + name.mid(3).section('_', 0, 0) + ".svg"));
    a->setStatusTip(hint);
    a->setToolTip(hint);
    QObject::connect(a, &QAction::triggered, &frm, [&frm, command = std::move(command)] { frm.RunCommand(command); });
    return a;
}

// Puts the action into the menu right after the entry `after` (at the end when it is absent).
void InsertAfter(QMenu* menu, QAction* after, QAction* action) {
    const QList<QAction*> entries = menu->actions();
    const qsizetype at = entries.indexOf(after);
    menu->insertAction(at >= 0 && at + 1 < entries.size() ? entries[at + 1] : nullptr, action);
}

void ImportFontFile(TfrmMain& frm) {
    if (frm.Busy() || frm.AskSaveChanges() == mrCancel) return;
    const QString path = frm.Prompt().OpenFileName(QString::fromStdString(dwplatform::FontFileFilter()));
    if (path.isEmpty()) return;
    const std::string file = FileSystemName(path);
    // A file that cannot be read is refused here, before any question: the project stays.
    const dwplatform::TFontFileFacts facts = dwplatform::ProbeFontFile(file);
    TfrmImportFontFile dlg([&frm](const QString& e) { frm.Prompt().Error(e); }, &frm);
    dlg.Describe(path, QString::fromLocal8Bit(facts.Family.c_str()), facts.Scalable, facts.Strikes, facts.FirstCode,
                 facts.LastCode);
    if (frm.Prompt().RunDialog(dlg) != QDialog::Accepted) return;

    dwplatform::TFontFileImport imported;
    {
        TBusyScope busy(frm);
        QProgressBar* bar = frm.progressStatus();
        const TProgressShown shown(bar);
        const int from = dlg.RangeFrom(), to = dlg.RangeTo();
        const int count = std::max(1, to - from + 1);
        bar->setRange(int(from * 100LL / count), int(to * 100LL / count));
        QElapsedTimer sinceRepaint;
        sinceRepaint.start();
        dwplatform::TFontFileRequest request;
        request.Path = file;
        request.Range = {from, to};
        if (facts.Scalable || facts.Strikes.size() > 1) request.Pixels = dlg.Pixels();
        // The old project stays until the new one is complete: a failure leaves it as it was.
        imported = dwplatform::ImportFontFile(
            request, [bar](const std::string&, int value) { bar->setValue(value); },
            [&frm, &sinceRepaint] {
                if (sinceRepaint.elapsed() < 15) return;
                frm.ProcessEvents();
                sinceRepaint.restart();
            });
    }
    imported.Font->FontName = dlg.FontName().toLatin1().toStdString();
    imported.Font->FontKind = 0;
    frm.ReplaceProject(std::move(imported.Font));
    const TNewProjectFinish finish(frm);
    const dw::TOptimizeChoice trim = dlg.Choice();
    if (frm.CurrentFont()->CharCount() > 0 && (trim.ColsLeft || trim.ColsRight || trim.RowsTop || trim.RowsBottom))
        ReportRefusals(frm, RunTrims(frm, trim));
    if (!imported.Warnings.empty()) {
        QString text;
        for (const auto& w : imported.Warnings) text += (text.isEmpty() ? "" : "\r\n") + QString::fromLocal8Bit(w.c_str());
        frm.Prompt().Warning(text);
    }
}

void SetBaseline(TfrmMain& frm) {
    dw::TGLCDFont* font = frm.CurrentFont();
    if (!font || frm.Busy() || font->FontHeight() < 1) return;
    TfrmSetBaseline dlg(font->FontHeight(), font->Baseline, &frm);
    if (frm.Prompt().RunDialog(dlg) != QDialog::Accepted) return;
    const std::optional<int> row = dlg.Baseline();
    if (row == font->Baseline) return;
    if (row) dw::SetBaseline(*font, *row);
    else font->Baseline.reset();
    frm.FontModified = true;
    // The grid and the preview draw the baseline as a guide line.
    if (frm.CharEditorView()) frm.CharEditorView()->update();
    if (frm.LiveGLCSViewer()) frm.LiveGLCSViewer()->update();
    frm.RepaintCharList();
}

void ExportAs(TfrmMain& frm, const std::string& target) {
    const dw::TGLCDFont* font = frm.CurrentFont();
    if (!font || frm.Busy()) return;
    TfrmGenericExport dlg(ExportDialogServices(frm), &frm);
    dlg.Open(*font, target);
    frm.Prompt().RunDialog(dlg);
}

} // namespace

void InstallFormatCommands(TfrmMain& frm) {
    QAction* importFile = NewAction(frm, "actImportFontFile", QString("Import a Font File..."),
                                    "New font project from a BDF, PCF, OTB, PSF, TTF or OTF file", [&frm] { ImportFontFile(frm); });
    if (auto* newFont = frm.findChild<QMenu*>("mnuFileNew")) InsertAfter(newFont, frm.Action("actNewFontImport"), importFile);

    QAction* baseline = NewAction(frm, "actSetBaseline", QString("Set Baseline..."),
                                  "The row of the bottom pixels of capitals", [&frm] { SetBaseline(frm); });
    if (auto* batch = frm.findChild<QMenu*>("mnuBatch")) {
        batch->addSeparator();
        batch->addAction(baseline);
    }

    auto* file = frm.findChild<QMenu*>("mnuFile");
    auto* exportAs = new QMenu("Export &As", file);
    exportAs->setObjectName("mnuFileExportAs");
    for (const dw::TExportTarget* t : dw::ExportTargets()) {
        if (t->HasOwnDialog()) continue;
        const std::string id = t->Id();
        exportAs->addAction(NewAction(frm, Latin1("actExportAs_" + id), Latin1(t->Caption()) + QString("..."),
                                      Latin1("Export the font as " + t->Caption()), [&frm, id] { ExportAs(frm, id); }));
    }
    if (file) InsertAfter(file, frm.Action("actExportKelvora"), exportAs->menuAction());

    // The window's enabling rules know nothing of these entries: they follow the same rules
    // (idle; a project with characters) whenever their menus open.
    auto refresh = [&frm, importFile, baseline, exportAs] {
        const bool idle = !frm.Busy(), rows = frm.ListRowCount() > 0;
        importFile->setEnabled(idle);
        baseline->setEnabled(idle && rows);
        for (QAction* a : exportAs->actions())
            if (const dw::TExportTarget* t = dw::FindExportTarget(a->objectName().mid(12).toStdString()))
                a->setEnabled(idle && rows && frm.CurrentFont() && t->AppliesTo(*frm.CurrentFont()));
    };
    for (QMenu* m : frm.findChildren<QMenu*>())
        if (m->objectName() == "mnuFile" || m->objectName() == "mnuFileNew" || m->objectName() == "mnuBatch" || m == exportAs)
            QObject::connect(m, &QMenu::aboutToShow, &frm, refresh);
}
