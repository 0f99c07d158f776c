#pragma once
// Every export target, in the order the command line lists them and the menus show them.

#include "export/export_target.h"

#include <string_view>
#include <vector>

namespace dw {

const std::vector<const TExportTarget*>& ExportTargets();
// Adds a target after the listed ones, for a format the program is not built with (the tests'
// toy format): call it before the first window or command line reads the registry.
void AddExportTarget(const TExportTarget& target);
// Null for an unknown word.
const TExportTarget* FindExportTarget(std::string_view id);
// "glcd|quilvex|...": the ids joined by sep.
std::string ExportTargetIds(std::string_view sep);

} // namespace dw
