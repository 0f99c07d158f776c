/*
 * Holds one table that ties each batch command to its action name, its command-line word and the
 * grid operation with its amount. The lookups search it by command or by word, and BatchStep()
 * turns the row found into the step to run.
 */
#include "editor/batch_commands.h"

#include <array>

namespace dw {

namespace {

using C = TBatchCommand;
using O = TGridOp;

// The array size has to match the rows: a missing row would be zero-filled, and its null CliName
// would break the comparison in FindBatchCommand(). Amount is a count for inserts and deletions, a
// signed delta for shifts (-1 is up or left) and 0 where the operation takes none.
constexpr std::array<TBatchCommandInfo, 20> kBatchCommands{{
    {C::Invert, "actBatchInvert", "invert", O::Invert, 0},
    {C::Outline, "actBatchOutline", "outline", O::Outline, 0},
    {C::InsertColLeft, "actInsetColLeft", "ins-col-left",
     O::InsertColsLeft, 1},
    {C::InsertColRight, "actInsertColRight", "ins-col-right",
     O::InsertColsRight, 1},
    {C::InsertRowTop, "actInsertRowTop", "ins-row-top",
     O::InsertRowsTop, 1},
    {C::InsertRowBottom, "actInsertRowBottom", "ins-row-bottom",
     O::InsertRowsBottom, 1},
    {C::DeleteFirstCol, "actDeleteFirstCol", "del-col-left",
     O::DeleteColsLeft, 1},
    {C::DeleteLastCol, "actDeleteLastCol", "del-col-right",
     O::DeleteColsRight, 1},
    {C::DeleteFirstRow, "actDeleteFirstRow", "del-row-top",
     O::DeleteRowsTop, 1},
    {C::DeleteLastRow, "actDeleteLastRow", "del-row-bottom",
     O::DeleteRowsBottom, 1},
    {C::MirrorHorizontally, "actBatchHMirror", "mirror-h",
     O::MirrorHorizontally, 0},
    {C::MirrorVertically, "actBatchVMirror", "mirror-v",
     O::MirrorVertically, 0},
    {C::ShiftUp, "actBatchVertShiftUp", "shift-up",
     O::ShiftVertically, -1},
    {C::ShiftDown, "actBatchVertShiftDown", "shift-down",
     O::ShiftVertically, 1},
    {C::ShiftLeft, "actBatchHorizShiftLeft", "shift-left",
     O::ShiftHorizontally, -1},
    {C::ShiftRight, "actBatchHorizShiftRight", "shift-right",
     O::ShiftHorizontally, 1},
    {C::SnapTop, "actBatchSnapTop", "snap-top", O::SnapTop, 0},
    {C::SnapBottom, "actBatchSnapBottom", "snap-bottom",
     O::SnapBottom, 0},
    {C::SnapLeft, "actBatchSnapLeft", "snap-left", O::SnapLeft, 0},
    {C::SnapRight, "actBatchSnapRight", "snap-right",
     O::SnapRight, 0},
}};

} // namespace

std::span<const TBatchCommandInfo> BatchCommands() { return kBatchCommands; }

const TBatchCommandInfo& BatchCommandInfo(TBatchCommand command) {
    for (const auto& info : kBatchCommands)
        if (info.Command == command) return info;
    return kBatchCommands.front(); // unreachable: every enumerator has a row
}

// The match is exact, case included. The pointer leads into the static table, so it stays valid
// and is not to be freed.
const TBatchCommandInfo* FindBatchCommand(std::string_view cliName) {
    for (const auto& info : kBatchCommands)
        if (cliName == info.CliName) return &info;
    return nullptr;
}

// Roll-over is masked out for other operations: with rollOver true, ShiftLeft gives
// {ShiftHorizontally, -1, true} but InsertRowTop gives {InsertRowsTop, 1, false}.
TGridStep BatchStep(TBatchCommand command, bool rollOver) {
    const TBatchCommandInfo& info = BatchCommandInfo(command);
    const bool shift = info.Op == TGridOp::ShiftHorizontally || info.Op == TGridOp::ShiftVertically;
    return TGridStep{info.Op, info.Amount, shift && rollOver};
}

} // namespace dw
