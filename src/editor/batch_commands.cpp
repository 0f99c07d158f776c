#include "editor/batch_commands.h"

#include <array>

namespace dw {

namespace {

using C = TBatchCommand;
using O = TGridOp;

constexpr std::array<TBatchCommandInfo, 20> kBatchCommands{{
    {C::Invert, "actBatchInvert", "Invert all chars", "Invert all font chars", "invert", O::Invert, 0},
    {C::Outline, "actBatchOutline", "Outline all chars", "Outline all font chars", "outline", O::Outline, 0},
    {C::InsertColLeft, "actInsetColLeft", "Ins Col Left", "Insert one column at left", "ins-col-left",
     O::InsertColsLeft, 1},
    {C::InsertColRight, "actInsertColRight", "Ins Col Right", "Insert one column at right", "ins-col-right",
     O::InsertColsRight, 1},
    {C::InsertRowTop, "actInsertRowTop", "Ins Row Top", "Insert one row at top", "ins-row-top",
     O::InsertRowsTop, 1},
    {C::InsertRowBottom, "actInsertRowBottom", "Ins Row Bottom", "Insert one row at bottom", "ins-row-bottom",
     O::InsertRowsBottom, 1},
    {C::DeleteFirstCol, "actDeleteFirstCol", "Del First Col", "Delete first column", "del-col-left",
     O::DeleteColsLeft, 1},
    {C::DeleteLastCol, "actDeleteLastCol", "Del Last Col", "Delete last column", "del-col-right",
     O::DeleteColsRight, 1},
    {C::DeleteFirstRow, "actDeleteFirstRow", "Del First Row", "Delete first row", "del-row-top",
     O::DeleteRowsTop, 1},
    {C::DeleteLastRow, "actDeleteLastRow", "Del Last Row", "Delete last row", "del-row-bottom",
     O::DeleteRowsBottom, 1},
    {C::MirrorHorizontally, "actBatchHMirror", "Horizontal", "Horizontal Mirror for all chars", "mirror-h",
     O::MirrorHorizontally, 0},
    {C::MirrorVertically, "actBatchVMirror", "Vertical", "Vertical Mirror for all chars", "mirror-v",
     O::MirrorVertically, 0},
    {C::ShiftUp, "actBatchVertShiftUp", "Shift Up", "Shift all chars one row up", "shift-up",
     O::ShiftVertically, -1},
    {C::ShiftDown, "actBatchVertShiftDown", "Shift Down", "Shift all chars one row down", "shift-down",
     O::ShiftVertically, 1},
    {C::ShiftLeft, "actBatchHorizShiftLeft", "Shift Left", "Shift all chars one column left", "shift-left",
     O::ShiftHorizontally, -1},
    {C::ShiftRight, "actBatchHorizShiftRight", "Shift Right", "Shift all chars one column right", "shift-right",
     O::ShiftHorizontally, 1},
    {C::SnapTop, "actBatchSnapTop", "Snap Top", "Snap all chars to top border", "snap-top", O::SnapTop, 0},
    {C::SnapBottom, "actBatchSnapBottom", "Snap Bottom", "Snap all chars to bottom border", "snap-bottom",
     O::SnapBottom, 0},
    {C::SnapLeft, "actBatchSnapLeft", "Snap Left", "Snap all chars to left border", "snap-left", O::SnapLeft, 0},
    {C::SnapRight, "actBatchSnapRight", "Snap Right", "Snap all chars to right border", "snap-right",
     O::SnapRight, 0},
}};

} // namespace

std::span<const TBatchCommandInfo> BatchCommands() { return kBatchCommands; }

const TBatchCommandInfo& BatchCommandInfo(TBatchCommand command) {
    for (const auto& info : kBatchCommands)
        if (info.Command == command) return info;
    return kBatchCommands.front(); // unreachable: every enumerator has a row
}

const TBatchCommandInfo* FindBatchCommand(std::string_view cliName) {
    for (const auto& info : kBatchCommands)
        if (cliName == info.CliName) return &info;
    return nullptr;
}

TGridStep BatchStep(TBatchCommand command, bool rollOver) {
    const TBatchCommandInfo& info = BatchCommandInfo(command);
    const bool shift = info.Op == TGridOp::ShiftHorizontally || info.Op == TGridOp::ShiftVertically;
    return TGridStep{info.Op, info.Amount, shift && rollOver};
}

} // namespace dw
