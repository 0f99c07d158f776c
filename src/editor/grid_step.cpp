/*
 * Ties each grid operation to the call that performs it, to whether it changes the grid's size,
 * and to the text shown while it runs. Each of the three functions has its own switch over
 * TGridOp, so a new operation must be entered in all of them. One left out would do nothing in
 * ApplyStep yet return no refusal, count as keeping the size, and have an empty text.
 */
#include "editor/grid_step.h"

#include "model/format.h"

#include <cstdlib>

namespace dw {

TRefusal ApplyStep(TPixelGrid& grid, const TGridStep& step) {
    switch (step.Op) {
    case TGridOp::Invert: grid.Invert(); break;
    case TGridOp::Outline: grid.Outline(); break;
    case TGridOp::MirrorHorizontally: grid.MirrorHorizontally(); break;
    case TGridOp::MirrorVertically: grid.MirrorVertically(); break;
    case TGridOp::ShiftHorizontally: grid.ShiftHorizontally(step.Amount, step.RollOver); break;
    case TGridOp::ShiftVertically: grid.ShiftVertically(step.Amount, step.RollOver); break;
    case TGridOp::SnapTop: grid.SnapTop(); break;
    case TGridOp::SnapBottom: grid.SnapBottom(); break;
    case TGridOp::SnapLeft: grid.SnapLeft(); break;
    case TGridOp::SnapRight: grid.SnapRight(); break;
    case TGridOp::InsertColsLeft: grid.InsertColsLeft(step.Amount); break;
    case TGridOp::InsertColsRight: grid.InsertColsRight(step.Amount); break;
    case TGridOp::InsertRowsTop: grid.InsertRowsTop(step.Amount); break;
    case TGridOp::InsertRowsBottom: grid.InsertRowsBottom(step.Amount); break;
    // Deletions are the steps whose grid call can refuse, so its answer is passed on; the other
    // cases break and reach the empty result below.
    case TGridOp::DeleteColsLeft: return grid.DeleteColsLeft(step.Amount);
    case TGridOp::DeleteColsRight: return grid.DeleteColsRight(step.Amount);
    case TGridOp::DeleteRowsTop: return grid.DeleteRowsTop(step.Amount);
    case TGridOp::DeleteRowsBottom: return grid.DeleteRowsBottom(step.Amount);
    }
    return std::nullopt;
}

bool ChangesSize(TGridOp op) {
    switch (op) {
    case TGridOp::InsertColsLeft:
    case TGridOp::InsertColsRight:
    case TGridOp::InsertRowsTop:
    case TGridOp::InsertRowsBottom:
    case TGridOp::DeleteColsLeft:
    case TGridOp::DeleteColsRight:
    case TGridOp::DeleteRowsTop:
    case TGridOp::DeleteRowsBottom: return true;
    // This default keeps the compiler from warning about an operation missing above.
    // TFontDocument::RunBatch relies on the answer to send Resized.
    default: return false;
    }
}

std::string BusyText(const TGridStep& step) {
    // The shift texts keep the plural for every count, 1 included.
    const int count = std::abs(step.Amount);
    switch (step.Op) {
    case TGridOp::Invert: return "Inverting chars.";
    case TGridOp::Outline: return "Outlining chars.";
    case TGridOp::MirrorHorizontally: return "Mirroring chars horizontally.";
    case TGridOp::MirrorVertically: return "Mirroring chars vertically.";
    case TGridOp::ShiftHorizontally:
        // The sign goes into the word, not the number: -3 gives "Shifting chars 3 columns left."
        // An amount of 0 reads as right, or as bottom for rows.
        return Format("Shifting chars %d columns %s.", count, step.Amount >= 0 ? "right" : "left");
    case TGridOp::ShiftVertically:
        return Format("Shifting chars %d rows %s.", count, step.Amount >= 0 ? "bottom" : "top");
    case TGridOp::SnapTop: return "Snapping chars to top border";
    case TGridOp::SnapBottom: return "Snapping chars to bottom border";
    case TGridOp::SnapLeft: return "Snapping chars to left border";
    case TGridOp::SnapRight: return "Snapping chars to right border";
    case TGridOp::InsertColsLeft: return "Inserting columns at left.";
    case TGridOp::InsertColsRight: return "Inserting columns at right.";
    case TGridOp::InsertRowsTop: return "Inserting rows at top.";
    case TGridOp::InsertRowsBottom: return "Inserting rows at bottom.";
    case TGridOp::DeleteColsLeft: return "Removing columns from left.";
    case TGridOp::DeleteColsRight: return "Removing columns from right.";
    case TGridOp::DeleteRowsTop: return "Removing rows from top.";
    case TGridOp::DeleteRowsBottom: return "Removing rows from bottom.";
    }
    // Reached only with a value that is none of the enumerators.
    return {};
}

} // namespace dw
