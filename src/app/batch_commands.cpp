// The batch commands of the main window. Their actions, menu entries and enabling rules are
// made in main_actions.cpp; this file connects them and holds the routine they share.

#include "app/batch_commands.h"

#include "app/main_window.h"
#include "editor/batch_commands.h"

#include <QElapsedTimer>
#include <QProgressBar>

#include <algorithm>

namespace {

// Step 5 of every batch routine; each part runs even when an earlier one fails.
class TBatchFinish {
public:
    TBatchFinish(TfrmMain& frm, dw::TGLCDFont& font, bool sizeChanges)
        : FFrm(frm), FFont(font), FSizeChanges(sizeChanges) {}
    ~TBatchFinish() {
        FFrm.HideBusyMessage();
        // The old states of the edited character may have another size than the new font's.
        FFrm.Document().CharsRewritten();
        Try([&] {
            FFrm.EditChar(FFont.CharByCode(FFont.CurrentCode));
            FFrm.CharEditor().Modified = false;
        });
        if (FSizeChanges) Try([&] { FFrm.RemeasureCharList(); });
        Try([&] {
            FFrm.RepaintCharList();
            FFrm.UpdateStatusBar();
        });
        FFrm.progressStatus()->hide();
    }
    TBatchFinish(const TBatchFinish&) = delete;
    TBatchFinish& operator=(const TBatchFinish&) = delete;

private:
    template <typename F>
    static void Try(F&& f) {
        try {
            f();
        } catch (...) {
            // The walk's own failure is the one reported.
        }
    }
    TfrmMain& FFrm;
    dw::TGLCDFont& FFont;
    bool FSizeChanges;
};

void RunBatchCommand(TfrmMain& frm, dw::TBatchCommand command) {
    if (!frm.CurrentFont()) return;
    if (!frm.SettlePendingEdit()) return;
    TBusyScope busy(frm);
    ReportRefusals(frm, {RunBatchPass(frm, dw::BatchStep(command, frm.RollOver))});
}

} // namespace

dw::TBatchResult RunBatchPass(TfrmMain& frm, const dw::TGridStep& step) {
    dw::TGLCDFont* font = frm.CurrentFont();
    if (!font) return {};
    QProgressBar* bar = frm.progressStatus();
    const int last = std::max(0, font->RangeTo - font->RangeFrom);
    bar->setRange(0, last);
    bar->setValue(0);
    bar->show();
    frm.ShowBusyMessage(QString::fromStdString(dw::BusyText(step)));
    const TBatchFinish finish(frm, *font, dw::ChangesSize(step.Op));

    // Repainting after every one of 65536 characters would cost more than the walk itself.
    QElapsedTimer sinceRepaint;
    sinceRepaint.start();
    dw::TBatchCallbacks callbacks;
    callbacks.Progress = [bar, last](int done) { bar->setValue(std::min(done, last)); };
    callbacks.Yield = [&frm, &sinceRepaint] {
        if (sinceRepaint.elapsed() < 15) return;
        frm.ProcessEvents();
        sinceRepaint.restart();
    };
    return dw::RunBatch(*font, step, callbacks);
}

std::vector<dw::TBatchResult> RunTrims(TfrmMain& frm, const dw::TOptimizeChoice& choice) {
    dw::TGLCDFont* font = frm.CurrentFont();
    if (!font || font->CharCount() <= 0) return {};
    dw::TOptimizations counts;
    {
        const TBusyMessage busy(frm, QStringLiteral("Computing Optimizations."));
        counts = dw::ComputeOptimizations(*font);
    }
    std::vector<dw::TBatchResult> results;
    for (const dw::TGridStep& step : dw::OptimizeSteps(counts, choice)) results.push_back(RunBatchPass(frm, step));
    return results;
}

void ReportRefusals(TfrmMain& frm, const std::vector<dw::TBatchResult>& results) {
    QStringList shown;
    for (const dw::TBatchResult& r : results) {
        const QString text = QString::fromStdString(r.Refusal);
        if (r.Refused == 0 || shown.contains(text)) continue;
        shown << text;
        frm.Prompt().Error(text);
    }
}

void InstallBatchCommands(TfrmMain& frm) {
    for (const dw::TBatchCommandInfo& info : dw::BatchCommands()) {
        const dw::TBatchCommand command = info.Command;
        frm.OnTriggered(QLatin1String(info.ActionName), [&frm, command] { RunBatchCommand(frm, command); });
    }
    InstallOptimizeCommand(frm);
    InstallImportCommand(frm);
}
