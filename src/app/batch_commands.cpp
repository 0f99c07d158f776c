// The batch commands of the main window. Their actions, menu entries and enabling rules are
// made in main_actions.cpp; this file connects them.

#include "app/main_window.h"

void InstallBatchCommands(TfrmMain&) {}
