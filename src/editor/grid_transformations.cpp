// The whole-character operations of TPixelGrid. The store is column-major, so a column is one
// contiguous block of VertCellCount cells: horizontal moves are block copies, vertical moves
// work inside each block. Every operation runs under one TPaintLock, so a full rewrite costs one
// repaint, and sets Modified before the lock ends so the repaint already sees it.

#include "editor/pixel_grid.h"

#include "model/format.h"

#include <algorithm>
#include <stdexcept>

namespace dw {

namespace {

// Black and white differ in every bit of 0xFFFFFF, so one xor swaps them. Written without
// branches: pictures are noisy and a mispredicted branch per cell would dominate a batch pass.
constexpr TColor kBlackWhiteSwap = clBlack ^ clWhite;

// Neutral greys, black and white among them: the colours that are a grey font's levels.
bool IsGrey(TColor c) { return c == (c & 0xFF) * 0x010101u; }
bool IsInk(TColor c) { return IsGrey(c) & (c != clWhite); }

void CheckCount(int count, const char* operation) {
    if (count < 0)
        throw std::invalid_argument(Format("Invalid count %d in call to TPixelGrid.%s", count, operation));
}

long long Magnitude(int delta) { return delta < 0 ? -static_cast<long long>(delta) : delta; }

// Moves one run of n cells (a column, or the whole store seen as columns of `unit` cells) by
// delta units: positive towards the end. With roll-over the cells pushed out come back in at
// the other end; without, background enters. |delta| <= units when rolling.
template <typename It>
void ShiftRun(It first, It last, int delta, long long unit, bool rollOver, TColor background) {
    const long long n = last - first;
    if (n == 0) return;
    const long long move = Magnitude(delta) * unit;
    if (rollOver) {
        const long long right = delta >= 0 ? move : n - move;
        std::rotate(first, first + (n - right), last);
    } else if (move >= n) {
        std::fill(first, last, background);
    } else if (delta > 0) {
        std::copy_backward(first, last - move, last);
        std::fill(first, first + move, background);
    } else if (delta < 0) {
        std::copy(first + move, last, first);
        std::fill(last - move, last, background);
    }
}

} // namespace

void TPixelGrid::AdoptCells(int width, int height) {
    FCells.swap(FScratch);
    FHorizCellCount = width;
    FVertCellCount = height;
}

void TPixelGrid::Invert() {
    TPaintLock lock(*this);
    // Fixed black and white, not the background, and every grey its opposite (a grey font's
    // level L becomes max - L); other colours stay as they are.
    for (TColor& c : FCells) c ^= TColor(-TColor(IsGrey(c))) & kBlackWhiteSwap;
    Modified = true;
}

void TPixelGrid::MirrorHorizontally() {
    TPaintLock lock(*this);
    const std::size_t h = std::size_t(std::max(FVertCellCount, 0));
    const long long w = FHorizCellCount;
    if (FAdvance && w > 0) {
        // c -> k - c modulo w is its own inverse for any k; see the header for the rule.
        const long long k = 2LL * FOrigin + *FAdvance - 1;
        FScratch.resize(FCells.size());
        for (long long c = 0; c < w; ++c) {
            const long long to = ((k - c) % w + w) % w;
            std::copy_n(FCells.begin() + Index(int(c), 0), h, FScratch.begin() + Index(int(to), 0));
        }
        AdoptCells(FHorizCellCount, FVertCellCount);
    } else {
        for (int x = 0, r = FHorizCellCount - 1; x < r; ++x, --r)
            std::swap_ranges(FCells.begin() + Index(x, 0), FCells.begin() + Index(x, 0) + h,
                             FCells.begin() + Index(r, 0));
    }
    Modified = true;
}

void TPixelGrid::MirrorVertically() {
    TPaintLock lock(*this);
    for (int x = 0; x < FHorizCellCount && FVertCellCount > 0; ++x)
        std::reverse(FCells.begin() + Index(x, 0), FCells.begin() + Index(x, 0) + FVertCellCount);
    Modified = true;
}

// The rewrite exactly as the rule reads, cell by cell with checked access, for a caller that
// breaks the roll-over bound: the first cell outside the snapshot or the grid raises its
// out-of-bounds message and the cells already written stay written.
void TPixelGrid::ShiftCellByCell(int delta, bool horizontal) {
    TCharClass s;
    SaveToChar(&s);
    TPaintLock lock(*this);
    ResetCells();
    const int n = horizontal ? FHorizCellCount : FVertCellCount;
    const int other = horizontal ? FVertCellCount : FHorizCellCount;
    auto put = [&](int to, int from) {
        for (int o = 0; o < other; ++o) {
            if (horizontal)
                SetCellValue(to, o, s.GetCellValue(from, o));
            else
                SetCellValue(o, to, s.GetCellValue(o, from));
        }
    };
    if (delta >= 0) {
        for (int i = 0; i <= n - 1 - delta; ++i) put(delta + i, i);
        for (int i = 0; i < delta; ++i) put(i, n - delta + i);
    } else {
        const int a = -delta;
        for (int i = 0; i <= n - 1 - a; ++i) put(i, a + i);
        for (int i = 0; i < a; ++i) put(n - a + i, i);
    }
    Modified = true;
}

void TPixelGrid::ShiftHorizontally(int delta, bool rollOver) {
    if (rollOver && !FCells.empty() && Magnitude(delta) > FHorizCellCount) return ShiftCellByCell(delta, true);
    TPaintLock lock(*this);
    ShiftRun(FCells.begin(), FCells.end(), delta, FVertCellCount, rollOver, FBackgroundColor);
    Modified = true;
}

void TPixelGrid::ShiftVertically(int delta, bool rollOver) {
    if (rollOver && !FCells.empty() && Magnitude(delta) > FVertCellCount) return ShiftCellByCell(delta, false);
    TPaintLock lock(*this);
    for (int x = 0; x < FHorizCellCount && FVertCellCount > 0; ++x) {
        auto column = FCells.begin() + Index(x, 0);
        ShiftRun(column, column + FVertCellCount, delta, 1, rollOver, FBackgroundColor);
    }
    Modified = true;
}

void TPixelGrid::InsertCols(int count, bool left) {
    TPaintLock lock(*this);
    const int w = FHorizCellCount + count;
    FScratch.assign(CellCount(w, FVertCellCount), FBackgroundColor);
    std::copy(FCells.begin(), FCells.end(), FScratch.begin() + (left ? Index(count, 0) : 0));
    AdoptCells(w, FVertCellCount);
    Modified = true;
}

void TPixelGrid::InsertRows(int count, bool top) {
    TPaintLock lock(*this);
    const int h = FVertCellCount + count;
    FScratch.assign(CellCount(FHorizCellCount, h), FBackgroundColor);
    for (int x = 0; x < FHorizCellCount && FVertCellCount > 0; ++x)
        std::copy_n(FCells.begin() + Index(x, 0), FVertCellCount,
                    FScratch.begin() + std::size_t(x) * std::size_t(h) + (top ? std::size_t(count) : 0));
    AdoptCells(FHorizCellCount, h);
    Modified = true;
}

TRefusal TPixelGrid::DeleteCols(int count, bool left) {
    if (count >= FHorizCellCount) return TFailure{{}, kCannotDeleteColumns};
    TPaintLock lock(*this);
    const int w = FHorizCellCount - count;
    const auto from = FCells.begin() + (left ? Index(count, 0) : 0);
    FScratch.assign(from, from + std::ptrdiff_t(CellCount(w, FVertCellCount)));
    AdoptCells(w, FVertCellCount);
    Modified = true;
    return std::nullopt;
}

TRefusal TPixelGrid::DeleteRows(int count, bool top) {
    if (count >= FVertCellCount) return TFailure{{}, kCannotDeleteLines};
    TPaintLock lock(*this);
    const int h = FVertCellCount - count;
    FScratch.resize(CellCount(FHorizCellCount, h));
    for (int x = 0; x < FHorizCellCount; ++x)
        std::copy_n(FCells.begin() + Index(x, top ? count : 0), h,
                    FScratch.begin() + std::size_t(x) * std::size_t(h));
    AdoptCells(FHorizCellCount, h);
    Modified = true;
    return std::nullopt;
}

void TPixelGrid::InsertColsLeft(int count) {
    CheckCount(count, "InsertColsLeft");
    InsertCols(count, true);
}

void TPixelGrid::InsertColsRight(int count) {
    CheckCount(count, "InsertColsRight");
    InsertCols(count, false);
}

void TPixelGrid::InsertRowsTop(int count) {
    CheckCount(count, "InsertRowsTop");
    InsertRows(count, true);
}

void TPixelGrid::InsertRowsBottom(int count) {
    CheckCount(count, "InsertRowsBottom");
    InsertRows(count, false);
}

TRefusal TPixelGrid::DeleteColsLeft(int count) {
    CheckCount(count, "DeleteColsLeft");
    return DeleteCols(count, true);
}

TRefusal TPixelGrid::DeleteColsRight(int count) {
    CheckCount(count, "DeleteColsRight");
    return DeleteCols(count, false);
}

TRefusal TPixelGrid::DeleteRowsTop(int count) {
    CheckCount(count, "DeleteRowsTop");
    return DeleteRows(count, true);
}

TRefusal TPixelGrid::DeleteRowsBottom(int count) {
    CheckCount(count, "DeleteRowsBottom");
    return DeleteRows(count, false);
}

// Snaps read the used bounds, which report an empty grid one line short of its size, so an
// empty grid still shifts (and gets Modified) by one less than the full count.
void TPixelGrid::SnapLeft() {
    const int n = FirstUsedCol();
    if (n > 0) ShiftHorizontally(-n, false);
}

void TPixelGrid::SnapRight() {
    const int n = FHorizCellCount - LastUsedCol() - 1;
    if (n > 0) ShiftHorizontally(n, false);
}

void TPixelGrid::SnapTop() {
    const int n = FirstUsedRow();
    if (n > 0) ShiftVertically(-n, false);
}

void TPixelGrid::SnapBottom() {
    const int n = FVertCellCount - LastUsedRow() - 1;
    if (n > 0) ShiftVertically(n, false);
}

void TPixelGrid::Outline() {
    TPaintLock lock(*this);
    FScratch = FCells;
    const std::ptrdiff_t h = FVertCellCount;
    // Judged on the old picture only, with fixed black and white and the greys between (any
    // level above 0 is ink); edge cells always survive.
    for (int x = 1; x < FHorizCellCount - 1; ++x) {
        const TColor* s = FScratch.data() + Index(x, 0);
        TColor* out = FCells.data() + Index(x, 0);
        for (std::ptrdiff_t y = 1; y < h - 1; ++y) {
            const bool surrounded = IsInk(s[y]) & IsInk(s[y - 1]) & IsInk(s[y + 1]) & IsInk(s[y - h]) &
                                    IsInk(s[y + h]);
            if (surrounded) out[y] = clWhite;
        }
    }
    Modified = true;
}

void TPixelGrid::Clear() {
    // Leaves Modified as it was, unlike every other operation here.
    ResetCells();
    Repaint();
}

} // namespace dw
