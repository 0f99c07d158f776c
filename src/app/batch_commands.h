#pragma once
// The window's batch routines over every character, shared by the batch commands, Optimize and
// the system font import.

#include "editor/batch_walk.h"
#include "editor/optimize.h"

#include <vector>

class TfrmMain;

// One batch routine: walks the current font through a scratch grid with the step's busy text,
// the progress bar from 0 to RangeTo - RangeFrom and a repaint now and then, then finishes also
// when the walk fails: busy text down, FontModified and the undo history cleared, the current character reloaded into the
// editor (its Modified flag cleared), the list re-measured when sizes changed, list and status
// bar repainted, progress bar hidden. A failure propagates after the finish.
dw::TBatchResult RunBatchPass(TfrmMain& frm, const dw::TGridStep& step);

// Measures the common blank margins once (busy text "Computing Optimizations."), then runs the
// chosen deletions in order: left, right, top, bottom.
std::vector<dw::TBatchResult> RunTrims(TfrmMain& frm, const dw::TOptimizeChoice& choice);

// Each refusal text once, however many characters refused.
void ReportRefusals(TfrmMain& frm, const std::vector<dw::TBatchResult>& results);

// Commands installed with the batch group: Optimize and the system font import.
void InstallOptimizeCommand(TfrmMain& frm);
void InstallImportCommand(TfrmMain& frm);
