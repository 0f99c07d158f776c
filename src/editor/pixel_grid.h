#pragma once
// The editing surface for one character: cells, Modified, PaintLocked, load/save, used bounds.
// The transformations live in grid_transformations.cpp. The widget that draws a grid and turns
// the mouse into cell events is TPixelGridView (src/widgets); scratch grids have no observer.

#include "model/font_model.h"

#include <vector>

namespace dw {

// Told what to redraw. Never called while the grid's painting is locked.
class TPixelGridObserver {
public:
    virtual ~TPixelGridObserver() = default;
    virtual void CellChanged(int x, int y) = 0;
    // Size or many cells changed: repaint everything.
    virtual void GridChanged() = 0;
};

class TPixelGrid {
public:
    TPixelGrid();

    int HorizCellCount() const { return FHorizCellCount; }
    int VertCellCount() const { return FVertCellCount; }
    // Assigning a different count resizes the store and resets every cell.
    void SetHorizCellCount(int value);
    void SetVertCellCount(int value);
    void SetGridSize(int horizCellCount, int vertCellCount);
    void ResetCells();

    TColor BackgroundColor() const { return FBackgroundColor; }
    void SetBackgroundColor(TColor value);

    bool Modified = false;
    bool PaintLocked = false;

    TColor GetCellValue(int x, int y) const;
    void SetCellValue(int x, int y, TColor value);
    int GetCellBit(int x, int y) const;
    // Redraw one cell (and the lines over it) unless painting is locked.
    void CellChanged(int x, int y);
    // Request a full repaint unless painting is locked.
    void Repaint();

    // Column-major store, the same layout as TCharClass::Pixels().
    const std::vector<TColor>& Cells() const { return FCells; }

    void BufferFromBuffer(const std::vector<TColor>& buffer, int width, int height);
    void LoadFromChar(const TCharClass& ch);
    void SaveToChar(TCharClass* ch) const;

    bool IsEmpty() const;
    int FirstUsedCol() const;
    int LastUsedCol() const;
    int FirstUsedRow() const;
    int LastUsedRow() const;

    bool Contains(int x, int y) const {
        return x >= 0 && x < FHorizCellCount && y >= 0 && y < FVertCellCount;
    }

    void SetObserver(TPixelGridObserver* observer) { FObserver = observer; }
    TPixelGridObserver* Observer() const { return FObserver; }

private:
    std::size_t Index(int x, int y) const {
        return std::size_t(x) * std::size_t(FVertCellCount) + std::size_t(y);
    }
    bool ColumnUsed(int x) const;
    bool RowUsed(int y) const;

    int FHorizCellCount = 8;
    int FVertCellCount = 8;
    TColor FBackgroundColor = clWhite;
    std::vector<TColor> FCells;
    TPixelGridObserver* FObserver = nullptr;
};

// Sets PaintLocked for a bulk rewrite and restores it (also on failure), then repaints once.
class TPaintLock {
public:
    explicit TPaintLock(TPixelGrid& grid) : FGrid(grid), FWasLocked(grid.PaintLocked) {
        grid.PaintLocked = true;
    }
    ~TPaintLock() {
        FGrid.PaintLocked = FWasLocked;
        FGrid.Repaint();
    }
    TPaintLock(const TPaintLock&) = delete;
    TPaintLock& operator=(const TPaintLock&) = delete;

private:
    TPixelGrid& FGrid;
    bool FWasLocked;
};

} // namespace dw
