/*
 * Computes grid sizes for zooming in whole pixels, with each size brought into the caller's range
 * by Clamped.
 */
#include "editor/zoom_steps.h"

#include <algorithm>

namespace dw {

namespace {
int Clamped(long long size, TGridSizeRange range) {
    // A Max below Min would make std::clamp undefined; here Min wins.
    return int(std::clamp<long long>(size, range.Min, std::max(range.Min, range.Max)));
}
} // namespace

int ZoomedIn(int size, TGridSizeRange range) {
    // Integer division would leave small sizes stuck: 3 * 5 / 4 is 3, so size + 1 gives 4.
    return Clamped(std::max<long long>(size + 1LL, size * 5LL / 4), range);
}

int ZoomedOut(int size, TGridSizeRange range) {
    return Clamped(std::min<long long>(size - 1LL, size * 4LL / 5), range);
}

int FitGridSize(int cols, int rows, int areaWidth, int areaHeight, int margin, TGridSizeRange range) {
    const long long w = areaWidth - 2LL * margin, h = areaHeight - 2LL * margin;
    // A character without cells fits at any size.
    long long size = range.Max;
    if (cols > 0) size = std::min(size, w / cols);
    if (rows > 0) size = std::min(size, h / rows);
    return Clamped(size, range);
}

double ZoomedScroll(double scroll, int anchor, int margin, int oldSize, int newSize) {
    if (oldSize <= 0) return scroll;
    // With no margin, scroll 0 and anchor 40, going from 10 to 20 pixels keeps cell 4.0 in place
    // at scroll 40.
    const double cell = (anchor + scroll - margin) / oldSize;
    return cell * newSize + margin - anchor;
}

} // namespace dw
