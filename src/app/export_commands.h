#pragma once
// What the export dialogs get from the window: its UI font, boxes and file chooser.

#include "dialogs/export_services.h"

class TfrmMain;

TExportDialogServices ExportDialogServices(TfrmMain& frm);
