/*
 * Holds one character's cells in a column-major store, with its advance and absent mark beside
 * them. Loading fills all three from a character, edits change them in place, and saving writes
 * them back. Changes are reported to the observer only while painting is unlocked, so bulk
 * rewrites take a TPaintLock and the repaints requested inside it collapse into one at its end.
 */
#include "editor/pixel_grid.h"

#include "model/format.h"

#include <algorithm>
#include <stdexcept>

namespace dw {

// The sizes and background are declared before FCells, so their defaults are already set when the
// store is sized.
TPixelGrid::TPixelGrid() : FCells(CellCount(FHorizCellCount, FVertCellCount), FBackgroundColor) {}

void TPixelGrid::SetHorizCellCount(int value) {
    if (value != FHorizCellCount) SetGridSize(value, FVertCellCount);
}

void TPixelGrid::SetVertCellCount(int value) {
    if (value != FVertCellCount) SetGridSize(FHorizCellCount, value);
}

void TPixelGrid::SetGridSize(int horizCellCount, int vertCellCount) {
    // A negative count means no cells; keeping it at 0 keeps every index computation sound.
    FHorizCellCount = std::max(horizCellCount, 0);
    FVertCellCount = std::max(vertCellCount, 0);
    // Resizing keeps old values at their old indexes, which belong to other cells once the height
    // changes, hence the full reset after it.
    FCells.resize(CellCount(FHorizCellCount, FVertCellCount));
    ResetCells();
    Repaint();
}

void TPixelGrid::ResetCells() { std::fill(FCells.begin(), FCells.end(), FBackgroundColor); }

void TPixelGrid::SetBackgroundColor(TColor value) {
    if (value == FBackgroundColor) return;
    // Cells keep their colours, so those still holding the old background count as used from here
    // on.
    FBackgroundColor = value;
    Repaint();
}

TColor TPixelGrid::GetCellValue(int x, int y) const {
    if (!Contains(x, y))
        throw std::runtime_error(
            Format("Index (Row:%d,Col:%d) out of bounds in call to TPixelGrid.GetCellValue", x, y));
    return FCells[Index(x, y)];
}

void TPixelGrid::SetCellValue(int x, int y, TColor value) {
    if (!Contains(x, y))
        throw std::runtime_error(
            Format("Index (Row:%d,Col:%d) out of bounds in call to TPixelGrid.SetCellValue", x, y));
    FCells[Index(x, y)] = value;
    // Modified is not set here; that is left to the caller.
    CellChanged(x, y);
}

int TPixelGrid::GetCellBit(int x, int y) const { return GetCellValue(x, y) != FBackgroundColor ? 1 : 0; }

void TPixelGrid::CellChanged(int x, int y) {
    if (!PaintLocked && FObserver) FObserver->CellChanged(x, y);
}

void TPixelGrid::Repaint() {
    if (!PaintLocked && FObserver) FObserver->GridChanged();
}

void TPixelGrid::BufferFromBuffer(const std::vector<TColor>& buffer, int width, int height) {
    if (buffer.empty()) return;
    if (width <= 0 || height <= 0 || buffer.size() != CellCount(width, height))
        throw std::runtime_error("Invalid Buffer Size in call to function TPixelGrid.BufferFromBuffer");
    // Holds back the repaint from SetGridSize, so the observer sees the copied picture and not the
    // blank one.
    TPaintLock lock(*this);
    SetGridSize(width, height);
    std::copy(buffer.begin(), buffer.end(), FCells.begin());
}

void TPixelGrid::LoadFromChar(const TCharClass& ch) {
    // The metrics are taken before the size check: a character without cells replaces them but
    // leaves the picture and size alone.
    FAdvance = ch.Advance();
    FAbsent = ch.Absent();
    const std::size_t n = CellCount(ch.Width(), ch.Height());
    if (n == 0) return;
    TPaintLock lock(*this);
    SetGridSize(ch.Width(), ch.Height());
    // The store is column-major like the grid, so entry i is entry i here too.
    const std::uint8_t* ink = ch.InkColumn(0);
    for (std::size_t i = 0; i < n; ++i)
        FCells[i] = ink[i] == 0 ? clWhite : ink[i] == 1 ? clBlack : ch.ValueAt(i);
}

void TPixelGrid::SaveToChar(TCharClass* ch) const {
    if (!ch) throw std::runtime_error("Cannot save to nil char in TPixelGrid.SaveToChar");
    ch->SetWidth(FHorizCellCount);
    ch->SetHeight(FVertCellCount);
    ch->SetValues(FCells);
    ch->SetAdvance(FAdvance);
    // Saves the computed state, not the raw mark, so ink drawn on an absent code is stored as a
    // glyph.
    ch->SetAbsent(Absent());
}

void TPixelGrid::SetAdvance(std::optional<int> value) {
    if (value && (*value < 0 || *value > kMaxAdvance))
        throw std::invalid_argument(Format("An advance must lie between 0 and %d, not %d", kMaxAdvance, *value));
    if (value == FAdvance) return;
    FAdvance = value;
    Modified = true;
    Repaint();
}

void TPixelGrid::SetAbsent(bool value) {
    const bool was = Absent();
    // Stored even when the visible state stays the same: false on an absent code that has since
    // been drawn on drops the old mark, so erasing the ink later leaves a blank glyph.
    FAbsent = value;
    if (value == was) return;
    TPaintLock lock(*this);
    if (value) {
        ResetCells();
        FAdvance.reset();
    }
    Modified = true;
}

bool TPixelGrid::IsEmpty() const {
    return std::all_of(FCells.begin(), FCells.end(), [this](TColor c) { return c == FBackgroundColor; });
}

bool TPixelGrid::ColumnUsed(int x) const {
    for (int y = 0; y < FVertCellCount; ++y)
        if (FCells[Index(x, y)] != FBackgroundColor) return true;
    return false;
}

bool TPixelGrid::RowUsed(int y) const {
    for (int x = 0; x < FHorizCellCount; ++x)
        if (FCells[Index(x, y)] != FBackgroundColor) return true;
    return false;
}

// A blank grid 8 columns wide gives 7 here and 0 from LastUsedCol, so first lies after last; the
// row pair behaves alike.
int TPixelGrid::FirstUsedCol() const {
    for (int x = 0; x < FHorizCellCount; ++x)
        if (ColumnUsed(x)) return x;
    return FHorizCellCount - 1;
}

int TPixelGrid::LastUsedCol() const {
    for (int x = FHorizCellCount - 1; x >= 0; --x)
        if (ColumnUsed(x)) return x;
    return 0;
}

int TPixelGrid::FirstUsedRow() const {
    for (int y = 0; y < FVertCellCount; ++y)
        if (RowUsed(y)) return y;
    return FVertCellCount - 1;
}

int TPixelGrid::LastUsedRow() const {
    for (int y = FVertCellCount - 1; y >= 0; --y)
        if (RowUsed(y)) return y;
    return 0;
}

} // namespace dw
