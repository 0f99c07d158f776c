#pragma once
// What dotwright-cli transform and optimize share: load a project, run batch passes over every
// character, and save it only when no character refused its deletion.

#include "editor/grid_step.h"
#include "model/font_model.h"

#include <functional>
#include <string>
#include <vector>

namespace dwcli {

// Chooses the passes once the project is loaded (optimize measures it first).
using PassPlanner = std::function<std::vector<dw::TGridStep>(const dw::TGLCDFont&)>;

// Loads `in`, runs the planned passes in order and saves to `out` (`in` when empty, standard
// output for "-"), atomically; `in` stays locked meanwhile, so that runs on one file take turns.
// A pass that any character refuses ends the command before anything is written: its refusal
// is printed once with the number of characters concerned and the answer is kFailed.
int RunPassesOnProject(const std::string& in, const std::string& out, const PassPlanner& plan);

} // namespace dwcli
