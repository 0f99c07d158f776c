/*
 * Applies one edit to the document's whole font, either a single batch step or the several trims
 * of Optimize. Both go through RunBatchPass, which hands the step to the document and moves the
 * window's progress bar meanwhile. A refusal comes back in the results and is shown after the
 * passes have ended, while an exception passes through and takes the busy display down on its way.
 * Setting the baseline needs no pass and goes straight to the document.
 */
#include "app/batch_commands.h"

#include "app/edit_questions.h"
#include "dialogs/baseline_dialog.h"
#include "dialogs/optimize_dialog.h"

#include <QElapsedTimer>
#include <QProgressBar>

#include <algorithm>

namespace {

// The window's part of a pass's finish; the document does its own.
class TPassShown {
public:
    TPassShown(TCommandHost& host, const QString& text) : FHost(host) { host.ShowBusyMessage(text); }
    ~TPassShown() {
        FHost.HideBusyMessage();
        FHost.ProgressBar()->hide();
    }
    TPassShown(const TPassShown&) = delete;
    TPassShown& operator=(const TPassShown&) = delete;

private:
    TCommandHost& FHost;
};

} // namespace

dw::TBatchResult RunBatchPass(TCommandContext& c, const dw::TGridStep& step) {
    dw::TGLCDFont* font = c.Doc.Font();
    if (!font) return {};
    QProgressBar* bar = c.Window.ProgressBar();
    // A range of 32 to 126 gives 94. A single character gives 0, and a QProgressBar with the range
    // 0 to 0 shows a moving busy indicator instead of a percentage.
    const int last = std::max(0, font->RangeTo - font->RangeFrom);
    bar->setRange(0, last);
    bar->setValue(0);
    bar->show();
    const TPassShown shown(c.Window, QString::fromStdString(dw::BusyText(step)));

    // Repainting after every one of 65536 characters would cost more than the walk itself.
    QElapsedTimer sinceRepaint;
    sinceRepaint.start();
    dw::TBatchCallbacks callbacks;
    // QProgressBar ignores a value beyond its maximum, so a count of 95 against a last of 94 is
    // held at 94.
    callbacks.Progress = [bar, last](int done) { bar->setValue(std::min(done, last)); };
    callbacks.Yield = [&c, &sinceRepaint] {
        if (sinceRepaint.elapsed() < 15) return;
        c.Window.ProcessEvents();
        sinceRepaint.restart();
    };
    return c.Doc.RunBatch(step, callbacks);
}

std::optional<std::vector<dw::TBatchResult>> RunTrims(TCommandContext& c, const dw::TOptimizeChoice& choice) {
    dw::TGLCDFont* font = c.Doc.Font();
    if (!font || font->CharCount() <= 0) return std::nullopt;
    dw::TOptimizations counts;
    {
        const TBusyMessage busy(c.Window, QStringLiteral("Computing Optimizations."));
        counts = dw::ComputeOptimizations(*font);
    }
    if (!dw::TrimsAnything(counts, choice)) return std::nullopt;
    std::vector<dw::TBatchResult> results;
    for (const dw::TGridStep& step : dw::OptimizeSteps(counts, choice)) results.push_back(RunBatchPass(c, step));
    return results;
}

void ReportRefusals(TCommandContext& c, const std::vector<dw::TBatchResult>& results) {
    QStringList shown;
    for (const dw::TBatchResult& r : results) {
        const QString text = QString::fromStdString(r.Refusal);
        if (r.Refused == 0 || shown.contains(text)) continue;
        shown << text;
        c.Prompt.Error(text);
    }
}

void RunBatchCommand(TCommandContext& c, dw::TBatchCommand command) {
    if (!c.Doc.Font() || !SettlePendingEdit(c)) return;
    TBusyScope busy(c);
    ReportRefusals(c, {RunBatchPass(c, dw::BatchStep(command, c.Window.RollOver()))});
}

void Optimize(TCommandContext& c) {
    if (!c.Doc.Font()) return;
    TfrmOptimizeFont dlg(c.Window.DialogParent());
    if (c.Prompt.RunDialog(dlg) != QDialog::Accepted) return;
    // Asked once the dialog is accepted, so cancelling the dialog leaves the pending edit alone.
    // It must come before the margins are measured, because a stored edit can change them.
    if (!SettlePendingEdit(c)) return;
    TBusyScope busy(c);
    if (const auto results = RunTrims(c, dlg.Choice()))
        ReportRefusals(c, *results);
    else
        c.Prompt.Information(QStringLiteral("Nothing to trim"));
}

void SetBaseline(TCommandContext& c) {
    const dw::TGLCDFont* font = c.Doc.Font();
    if (!font || !c.Idle() || font->FontHeight() < 1) return;
    TfrmSetBaseline dlg(font->FontHeight(), font->Baseline, c.Window.DialogParent());
    if (c.Prompt.RunDialog(dlg) != QDialog::Accepted) return;
    c.Doc.SetBaseline(dlg.Baseline());
}
