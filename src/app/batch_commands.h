#pragma once
// The commands over every character: the twenty batch commands, Optimize and Set Baseline, and
// the pass they share with the imports' trims.

#include "app/command.h"
#include "editor/batch_commands.h"
#include "editor/batch_walk.h"
#include "editor/optimize.h"

#include <optional>
#include <vector>

// One batch pass of the document with the step's busy text, the progress bar from 0 to
// RangeTo - RangeFrom and a repaint now and then; busy text and progress bar go also when the
// walk fails, whose failure then propagates.
dw::TBatchResult RunBatchPass(TCommandContext& c, const dw::TGridStep& step);

// Measures the common blank margins once (busy text "Computing Optimizations."), then runs the
// chosen deletions in order: left, right, top, bottom. Nothing (and no pass, so the project stays
// as it was) when the chosen sides have nothing to trim.
std::optional<std::vector<dw::TBatchResult>> RunTrims(TCommandContext& c, const dw::TOptimizeChoice& choice);

// Each refusal text once, however many characters refused.
void ReportRefusals(TCommandContext& c, const std::vector<dw::TBatchResult>& results);

// The batch command of the table entry whose id is the command's ActionName.
void RunBatchCommand(TCommandContext& c, dw::TBatchCommand command);
void Optimize(TCommandContext& c);
void SetBaseline(TCommandContext& c);
