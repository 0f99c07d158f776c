/*
 * Turns rows of text into grids and back, so that tests can state and compare glyphs as strings.
 * Paint sizes a TPixelGrid and fills it cell by cell, and Picture reads it back; the TCharClass
 * overloads go through a temporary grid. ErrorOf and RecordingObserver do the same service for
 * exceptions and repaint requests.
 */
#pragma once
// Pictures for the editor tests, written as rows top to bottom: '#' black, '.' white, 'r' a
// colour that is neither (0x0000FF).

#include "editor/pixel_grid.h"
#include "model/new_font.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace dwtest {

using Rows = std::vector<std::string>;
inline constexpr dw::TColor kRed = 0x0000FF;

inline dw::TColor ColorOf(char c) { return c == '#' ? dw::clBlack : c == '.' ? dw::clWhite : kRed; }
// Every colour but black and white reads back as 'r', so pictures cannot tell such colours apart.
inline char CharOf(dw::TColor c) { return c == dw::clBlack ? '#' : c == dw::clWhite ? '.' : 'r'; }

// The first row sets the width, so later rows must be at least as long. No rows ask for a 0 by 0
// grid.
inline void Paint(dw::TPixelGrid& g, const Rows& rows) {
    const int h = int(rows.size()), w = h ? int(rows[0].size()) : 0;
    g.SetGridSize(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) g.SetCellValue(x, y, ColorOf(rows[std::size_t(y)][std::size_t(x)]));
}

inline std::unique_ptr<dw::TPixelGrid> Grid(const Rows& rows) {
    auto g = std::make_unique<dw::TPixelGrid>();
    Paint(*g, rows);
    return g;
}

inline Rows Picture(const dw::TPixelGrid& g) {
    Rows rows(std::size_t(g.VertCellCount()), std::string(std::size_t(g.HorizCellCount()), '?'));
    for (int y = 0; y < g.VertCellCount(); ++y)
        for (int x = 0; x < g.HorizCellCount(); ++x) rows[std::size_t(y)][std::size_t(x)] = CharOf(g.GetCellValue(x, y));
    return rows;
}

inline Rows Picture(const dw::TCharClass& ch) {
    dw::TPixelGrid g;
    g.LoadFromChar(ch);
    return Picture(g);
}

// SaveToChar also gives the character the picture's size.
inline void Paint(dw::TCharClass& ch, const Rows& rows) {
    auto g = Grid(rows);
    g->SaveToChar(&ch);
}

inline std::unique_ptr<dw::TGLCDFont> BlankFont(int w, int h, int from, int to) {
    dw::TNewFontParams p;
    p.Width = w;
    p.Height = h;
    p.RangeFrom = from;
    p.RangeTo = to;
    return dw::CreateBlankFont(p);
}

// The message of the exception f throws.
inline std::string ErrorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return e.what();
    }
    // A call that does not throw yields this text, so a test expecting a message fails.
    return "no exception";
}

// Counts what the grid asked its view to redraw.
struct RecordingObserver : dw::TPixelGridObserver {
    int cells = 0;
    int full = 0;
    void CellChanged(int, int) override { ++cells; }
    void GridChanged() override { ++full; }
};

} // namespace dwtest
