#pragma once
// The export commands: the two dialogs for the Kelvora compilers, the Swordfish and Proton
// Basic file commands, the custom export, the IDE exports and one "Export As" entry per target
// of the generic export dialog.

#include "app/command.h"
#include "dialogs/export_services.h"

#include <string>

// What the export dialogs get from the window: its UI font, boxes and file chooser.
TExportDialogServices ExportDialogServices(TCommandContext& c);

void ExportForGlcd(TCommandContext& c);
void ExportForTft(TCommandContext& c);
void ExportSwordfishToFile(TCommandContext& c);
void ExportProtonToFile(TCommandContext& c);
void ExportCustom(TCommandContext& c);
// The IDE exports have no IDE to talk to on this system: they do nothing.
void ExportToIde(TCommandContext& c);
// The generic export dialog on the target with that registry id.
void ExportAs(TCommandContext& c, const std::string& target);
