/*
 * Keeps a selected rectangle of a pixel grid and the pixels floating over it. Lift and Paste fill
 * FFloat with the region, save the grid beneath it in FUnder, set FFloating and leave the drawing
 * to Redraw. MoveBy then changes FRect and redraws, while Drop leaves the grid as drawn and
 * empties both buffers. FBegin has to run before an operation changes its first cell, so that the
 * recorded state is the one before it. While FFloating is true FRect is set, and Redraw and Drop
 * rely on that.
 */
#include "editor/selection.h"

#include <algorithm>

namespace dw {

// The corners may come in either order and lie off the grid: on an 8 x 8 grid (5, 2) and (-1, 3)
// give columns 0 to 5 and rows 2 to 3, so {0, 2, 6, 2}.
TCellRect RectBetween(int ax, int ay, int bx, int by, int width, int height) {
    const int x0 = std::max(std::min(ax, bx), 0), x1 = std::min(std::max(ax, bx), width - 1);
    const int y0 = std::max(std::min(ay, by), 0), y1 = std::min(std::max(ay, by), height - 1);
    if (x0 > x1 || y0 > y1) return {};
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

TRegion CopyRegion(const TPixelGrid& grid, const TCellRect& rect) {
    TRegion r{rect.W, rect.H, {}};
    r.Cells.reserve(std::size_t(rect.W) * std::size_t(rect.H));
    // Columns must be the outer loop, because At finds a cell at x * H + y: with H 3, cell (1, 2)
    // is entry 5.
    for (int x = rect.X; x < rect.X + rect.W; ++x)
        for (int y = rect.Y; y < rect.Y + rect.H; ++y) r.Cells.push_back(grid.GetCellValue(x, y));
    return r;
}

void PutRegion(TPixelGrid& grid, const TRegion& region, int x, int y) {
    const TPaintLock lock(grid);
    for (int i = 0; i < region.W; ++i)
        for (int j = 0; j < region.H; ++j)
            if (grid.Contains(x + i, y + j)) grid.SetCellValue(x + i, y + j, region.At(i, j));
}

TRegion CropRegion(const TRegion& region, int width, int height) {
    TRegion r{std::min(region.W, width), std::min(region.H, height), {}};
    for (int x = 0; x < r.W; ++x)
        for (int y = 0; y < r.H; ++y) r.Cells.push_back(region.At(x, y));
    return r;
}

TGridSelection::TGridSelection(TPixelGrid& grid, std::function<void()> begin, std::function<void()> cancel)
    : FGrid(grid), FBegin(std::move(begin)), FCancel(std::move(cancel)) {}

void TGridSelection::Select(TCellRect rect) {
    Drop();
    rect = RectBetween(rect.X, rect.Y, rect.X + rect.W - 1, rect.Y + rect.H - 1, FGrid.HorizCellCount(),
                       FGrid.VertCellCount());
    if (rect.Empty())
        FRect.reset();
    else
        FRect = rect;
}

void TGridSelection::Deselect() {
    Drop();
    FRect.reset();
}

void TGridSelection::Forget() {
    FFloating = false;
    FFloat = {};
    FUnder.clear();
    FRect.reset();
}

void TGridSelection::Lift() {
    if (FFloating || !FRect) return;
    if (FBegin) FBegin();
    FFloat = CopyRegion(FGrid, *FRect);
    {
        const TPaintLock lock(FGrid);
        for (int x = FRect->X; x < FRect->X + FRect->W; ++x)
            for (int y = FRect->Y; y < FRect->Y + FRect->H; ++y) FGrid.SetCellValue(x, y, FGrid.BackgroundColor());
    }
    // Taken after the clearing, so a later move shows background where the region was lifted and
    // not a second copy of it.
    FUnder = FGrid.Cells();
    FFloating = true;
    Redraw();
}

void TGridSelection::RestoreUnder() {
    // A snapshot with another cell count no longer fits the grid, so the grid is left alone.
    if (FUnder.size() == FGrid.Cells().size())
        FGrid.BufferFromBuffer(FUnder, FGrid.HorizCellCount(), FGrid.VertCellCount());
}

void TGridSelection::Redraw() {
    const TPaintLock lock(FGrid);
    RestoreUnder();
    PutRegion(FGrid, FFloat, FRect->X, FRect->Y);
    FGrid.Modified = true;
}

void TGridSelection::MoveBy(int dx, int dy) {
    if (!FRect) return;
    Lift();
    TCellRect r = *FRect;
    // At least one cell stays on the grid, so the pixels can always be fetched back.
    r.X = std::clamp(r.X + dx, 1 - r.W, FGrid.HorizCellCount() - 1);
    // With H 3 on a grid of 16 rows, Y stays between -2 and 15.
    r.Y = std::clamp(r.Y + dy, 1 - r.H, FGrid.VertCellCount() - 1);
    FRect = r;
    Redraw();
}

void TGridSelection::Drop() {
    if (!FFloating) return;
    // Cleared before the call to Select, which calls Drop again and would otherwise recurse
    // without end.
    FFloating = false;
    FFloat = {};
    FUnder.clear();
    // What stays selected is the part on the grid.
    Select(*FRect);
}

void TGridSelection::Cancel() {
    if (!FFloating) return;
    // Forget changes no cells; putting the grid back is left to FCancel.
    Forget();
    if (FCancel) FCancel();
}

void TGridSelection::Nudge(int dx, int dy) {
    if (!FRect) return;
    // Read before MoveBy, which lifts the selection and so sets the flag itself.
    const bool wasFloating = FFloating;
    MoveBy(dx, dy);
    // Pixels moved off the grid by a completed move are gone, as in any drawing.
    if (!wasFloating) Drop();
}

TRegion TGridSelection::Copy() const {
    if (!FRect) return {};
    if (FFloating) return FFloat;
    return CopyRegion(FGrid, *FRect);
}

void TGridSelection::Clear() {
    if (!FRect) return;
    if (FFloating) {
        // The floating pixels go; the cells under them stay as they are, in the same step.
        const TPaintLock lock(FGrid);
        // Needs FUnder, so it runs before the buffers are emptied. FBegin is not called, as the
        // lift or paste already recorded a state.
        RestoreUnder();
        FFloating = false;
        FFloat = {};
        FUnder.clear();
        Select(*FRect);
        return;
    }
    if (FBegin) FBegin();
    const TPaintLock lock(FGrid);
    const TCellRect r = *FRect;
    for (int x = r.X; x < r.X + r.W; ++x)
        for (int y = r.Y; y < r.Y + r.H; ++y) FGrid.SetCellValue(x, y, FGrid.BackgroundColor());
    FGrid.Modified = true;
}

bool TGridSelection::Paste(const TRegion& region) {
    if (region.W <= 0 || region.H <= 0) return false;
    const int x = FRect && !FFloating ? FRect->X : 0, y = FRect && !FFloating ? FRect->Y : 0;
    Drop();
    const bool cut = region.W > FGrid.HorizCellCount() || region.H > FGrid.VertCellCount();
    FFloat = cut ? CropRegion(region, FGrid.HorizCellCount(), FGrid.VertCellCount()) : region;
    // Called after Drop, so the recorded state includes pixels that were floating until now.
    if (FBegin) FBegin();
    FUnder = FGrid.Cells();
    FFloating = true;
    // The corner is pulled back until the region fits: 5 columns pasted at X 6 on a grid 8 wide
    // land at 3. The cropping above keeps these differences from going negative.
    FRect = TCellRect{std::min(x, FGrid.HorizCellCount() - FFloat.W), std::min(y, FGrid.VertCellCount() - FFloat.H),
                      FFloat.W, FFloat.H};
    Redraw();
    return cut;
}

void TGridSelection::Transform(const std::function<void(TPixelGrid&)>& change) {
    if (!FRect) return;
    TPixelGrid scratch;
    // The change runs on a scratch copy, so a result of another size is turned away before FBegin
    // records anything or a cell changes.
    const TRegion before = FFloating ? FFloat : CopyRegion(FGrid, *FRect);
    scratch.BufferFromBuffer(before.Cells, before.W, before.H);
    change(scratch);
    TRegion after{scratch.HorizCellCount(), scratch.VertCellCount(), scratch.Cells()};
    if (after.W != before.W || after.H != before.H) return; // only transformations that keep the size
    if (FFloating) {
        FFloat = std::move(after);
        Redraw();
        return;
    }
    if (FBegin) FBegin();
    PutRegion(FGrid, after, FRect->X, FRect->Y);
    FGrid.Modified = true;
}

} // namespace dw
