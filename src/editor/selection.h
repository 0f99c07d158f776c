#pragma once
// A rectangle of the edit buffer chosen with the select tool, and pixels floating over it: a
// region being moved or just pasted, shown in the grid but not yet part of it. While pixels
// float, the grid holds what lies under them with the region drawn over it; moving the region
// puts the cells under it back first, so nothing it passes over is lost until it is dropped.
//
// Undo: lifting or pasting records one state through Begin (the document's BeginEdit), and
// dropping completes that step; Cancel takes it back (the document's CancelEdit), so every
// completed operation is one undo step and a cancelled one none.

#include "editor/pixel_grid.h"

#include <functional>
#include <optional>
#include <vector>

namespace dw {

struct TCellRect {
    int X = 0, Y = 0, W = 0, H = 0;
    bool Empty() const { return W <= 0 || H <= 0; }
    bool Contains(int x, int y) const { return x >= X && x < X + W && y >= Y && y < Y + H; }
    friend bool operator==(const TCellRect&, const TCellRect&) = default;
};

// The rectangle with the opposite corners (ax, ay) and (bx, by), both included, cut to a grid
// of width x height (empty when it lies wholly outside).
TCellRect RectBetween(int ax, int ay, int bx, int by, int width, int height);

// Pixels cut out of a grid, column by column as the grid stores them.
struct TRegion {
    int W = 0, H = 0;
    std::vector<TColor> Cells;
    TColor At(int x, int y) const { return Cells[std::size_t(x) * std::size_t(H) + std::size_t(y)]; }
};

// The cells of rect (inside the grid) as a region.
TRegion CopyRegion(const TPixelGrid& grid, const TCellRect& rect);
// Draws the region with its top-left cell at (x, y); cells outside the grid are left out.
void PutRegion(TPixelGrid& grid, const TRegion& region, int x, int y);
// The region's first width x height cells: a region pasted into a smaller character.
TRegion CropRegion(const TRegion& region, int width, int height);

class TGridSelection {
public:
    // begin records the grid for undo before a change, cancel takes that record back and puts
    // the grid as it was.
    TGridSelection(TPixelGrid& grid, std::function<void()> begin, std::function<void()> cancel);

    // The selected rectangle, where floating pixels are now while they float.
    const std::optional<TCellRect>& Rect() const { return FRect; }
    bool Floating() const { return FFloating; }
    bool Active() const { return FRect.has_value(); }

    // Selects rect cut to the grid (an empty one selects nothing); floating pixels are dropped.
    void Select(TCellRect rect);
    // Drops floating pixels and selects nothing.
    void Deselect();
    // Forgets the selection without touching the grid or the history: the grid was reloaded,
    // undone or resized under it.
    void Forget();

    // Lifts the selected cells (clearing them in the grid) to float: one undo state. Nothing
    // when already floating or nothing is selected.
    void Lift();
    // Moves floating pixels (lifting the selection first) by dx, dy; they may go partly off
    // the grid, but not wholly.
    void MoveBy(int dx, int dy);
    // Floating pixels become part of the grid: the operation is complete.
    void Drop();
    // Floating pixels go and the grid is as before they were lifted or pasted.
    void Cancel();

    // A move by the keyboard: one completed operation (lift, move, drop), except for pixels
    // already floating (a paste), which only move.
    void Nudge(int dx, int dy);

    // The selected cells; empty when nothing is selected.
    TRegion Copy() const;
    // Clears the selected cells as one undo step (floating pixels are thrown away instead).
    void Clear();
    // Pastes region floating at the selection's corner, else at the top-left cell, as one undo
    // state to be dropped or cancelled. A region larger than the grid is cut to it: answers
    // whether it was.
    bool Paste(const TRegion& region);
    // Applies a grid transformation to the selected cells only, as one undo step (or to the
    // floating pixels, in their step).
    void Transform(const std::function<void(TPixelGrid&)>& change);

private:
    // Puts back what the floating pixels cover and draws them at FRect's corner.
    void Redraw();
    void RestoreUnder();

    TPixelGrid& FGrid;
    std::function<void()> FBegin, FCancel;
    std::optional<TCellRect> FRect;
    bool FFloating = false;
    TRegion FFloat;
    // The grid's cells under the floating pixels (the whole grid, as it was after the lift).
    std::vector<TColor> FUnder;
};

} // namespace dw
