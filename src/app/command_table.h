#pragma once
// Every command of the window, in one table: the window makes one action per entry (object name
// = Id), places it in the menus and toolbars, connects it to Execute, and asks Enabled after
// every command and busy change. Adding a command is one entry in command_table.cpp and one
// function in the file of its task (project, import, char, batch, export, help commands).

#include "app/command.h"

#include <vector>

// The fixed commands followed by one "Export As" entry per target of the export registry
// (id "actExportAs_" + the target's id).
const std::vector<TCommand>& CommandTable();
// Null when no entry has that id.
const TCommand* FindCommand(const std::string& id);
