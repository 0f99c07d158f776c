#pragma once
// The editing surface for one character: cells, Modified, PaintLocked, load/save, used bounds.
// The transformations live in grid_transformations.cpp. The widget that draws a grid and turns
// the mouse into cell events is TPixelGridView (src/widgets); scratch grids have no observer.

#include "model/failure.h"
#include "model/font_model.h"

#include <optional>
#include <string>
#include <vector>

namespace dw {

// A deletion the grid refused, with the text the caller shows; nothing when the operation ran.
using TRefusal = std::optional<TFailure>;
inline constexpr const char* kCannotDeleteColumns = "Cannot delete more columns";
inline constexpr const char* kCannotDeleteLines = "Cannot delete more lines";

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

    // Column-major store, the same layout as TCharClass's.
    const std::vector<TColor>& Cells() const { return FCells; }

    void BufferFromBuffer(const std::vector<TColor>& buffer, int width, int height);
    // The character's pixels and its glyph metrics (own advance, absent mark) travel together,
    // so undo states, the copy buffer and Save Char keep them with the picture. Resizing the
    // grid keeps the metrics; only a load replaces them.
    void LoadFromChar(const TCharClass& ch);
    void SaveToChar(TCharClass* ch) const;

    // The character's own advance, from the font's origin column; empty: the font's rule. A
    // change sets Modified. Refuses (std::invalid_argument) a value outside 0 .. kMaxAdvance.
    std::optional<int> Advance() const { return FAdvance; }
    void SetAdvance(std::optional<int> value);
    // The code has no glyph: loaded from an absent code, or removed, and no ink drawn since. Ink
    // always makes a glyph, so drawing on an absent code (or pasting a glyph into it) creates
    // one without further ado. SetAbsent(true) removes the glyph: blank cells, no own advance;
    // SetAbsent(false) adds a blank glyph. A change sets Modified.
    bool Absent() const { return FAbsent && IsEmpty(); }
    void SetAbsent(bool value);
    // The font's origin column, which the mirror of a character with its own advance turns
    // around. Whoever loads a font's character sets it; a load does not change it.
    int Origin() const { return FOrigin; }
    void SetOrigin(int column) { FOrigin = column; }

    bool IsEmpty() const;
    int FirstUsedCol() const;
    int LastUsedCol() const;
    int FirstUsedRow() const;
    int LastUsedRow() const;

    // Transformations (grid_transformations.cpp). Each rewrites the cells with painting locked,
    // repaints once and sets Modified, except Clear and a snap with nothing to move. They move
    // ink and leave the metrics alone (see MirrorHorizontally for the one that reads them). Counts are
    // >= 0; with roll-over |delta| must not exceed the width (height), else the out-of-bounds
    // exception of the first cell outside ends the operation, as a cell-by-cell rewrite would.
    void Invert();
    // A character with its own advance a mirrors around the middle of its advance box, columns
    // X .. X + a - 1 from the origin X: column c goes to 2X + a - 1 - c, taken modulo the width
    // so that ink the box does not hold rolls over at the other edge instead of being lost, and
    // mirroring twice always gives the glyph back. A character without one mirrors around its
    // cell, column c to W - 1 - c.
    void MirrorHorizontally();
    void MirrorVertically();
    void ShiftHorizontally(int delta, bool rollOver);
    void ShiftVertically(int delta, bool rollOver);
    void InsertColsLeft(int count);
    void InsertColsRight(int count);
    void InsertRowsTop(int count);
    void InsertRowsBottom(int count);
    // Refused (grid untouched, Modified left alone) unless count is below the width (height).
    TRefusal DeleteColsLeft(int count);
    TRefusal DeleteColsRight(int count);
    TRefusal DeleteRowsTop(int count);
    TRefusal DeleteRowsBottom(int count);
    void SnapLeft();
    void SnapRight();
    void SnapTop();
    void SnapBottom();
    void Outline();
    void Clear();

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
    void ShiftCellByCell(int delta, bool horizontal);
    void InsertCols(int count, bool left);
    void InsertRows(int count, bool top);
    TRefusal DeleteCols(int count, bool left);
    TRefusal DeleteRows(int count, bool top);
    // Takes over a store of width x height cells built beside the current one.
    void AdoptCells(int width, int height);

    int FHorizCellCount = 8;
    int FVertCellCount = 8;
    TColor FBackgroundColor = clWhite;
    std::vector<TColor> FCells;
    // Reused between operations so a batch pass does not allocate per character.
    std::vector<TColor> FScratch;
    TPixelGridObserver* FObserver = nullptr;
    std::optional<int> FAdvance;
    bool FAbsent = false;
    int FOrigin = 0;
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
