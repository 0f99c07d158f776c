#pragma once
// The twenty batch commands of the main window, each naming the grid step it applies to every
// character. The window finds its actions by ActionName (their captions live with the other
// actions in src/app); dotwright-cli transform takes the operation names from this table.

#include "editor/grid_step.h"

#include <span>
#include <string_view>

namespace dw {

enum class TBatchCommand {
    Invert,
    Outline,
    InsertColLeft,
    InsertColRight,
    InsertRowTop,
    InsertRowBottom,
    DeleteFirstCol,
    DeleteLastCol,
    DeleteFirstRow,
    DeleteLastRow,
    MirrorHorizontally,
    MirrorVertically,
    ShiftUp,
    ShiftDown,
    ShiftLeft,
    ShiftRight,
    SnapTop,
    SnapBottom,
    SnapLeft,
    SnapRight,
};

struct TBatchCommandInfo {
    TBatchCommand Command;
    const char* ActionName; // objectName of the window's action
    const char* CliName; // the OP word of dotwright-cli transform
    TGridOp Op;
    int Amount; // the count or signed delta the command passes
};

// In the order of the window's action table.
std::span<const TBatchCommandInfo> BatchCommands();
const TBatchCommandInfo& BatchCommandInfo(TBatchCommand command);
// Null when no command has that OP word.
const TBatchCommandInfo* FindBatchCommand(std::string_view cliName);

// The step the command runs; rollOver is the window's roll-over setting (shifts only).
TGridStep BatchStep(TBatchCommand command, bool rollOver);

} // namespace dw
