#pragma once
// The editor's magnification: the next grid size in and out, and the largest that shows a whole
// character in a given area. Sizes are the screen pixels of one cell.

namespace dw {

struct TGridSizeRange {
    int Min = 1;
    int Max = 64;
};

// About a quarter larger (smaller) per step, at least one, kept within the range.
int ZoomedIn(int size, TGridSizeRange range);
int ZoomedOut(int size, TGridSizeRange range);

// The largest size at which cols x rows cells plus margin pixels on each side fit into an area
// of areaWidth x areaHeight; the range's minimum when even that does not fit.
int FitGridSize(int cols, int rows, int areaWidth, int areaHeight, int margin, TGridSizeRange range);

// The scroll offset (along one axis) that keeps the grid point under the pointer at anchor
// (viewport pixels) where it is when a cell goes from oldSize to newSize pixels; the grid starts
// margin pixels into the scrolled area. scroll is the offset before, which may be one the area
// could not take (a grid smaller than the area does not scroll): zooming on from the offset
// wanted rather than the one taken brings the point back under the pointer as soon as the
// area can scroll that far.
double ZoomedScroll(double scroll, int anchor, int margin, int oldSize, int newSize);

} // namespace dw
