#pragma once
// A line of text set in the project's font as dots, the way the live preview shows one
// character: lit and dark dots in the preview's colours, the baseline marked between two rows of
// dots, a hatched box for each code the font lacks. The layout itself is LayoutText (core).

#include "model/text_layout.h"

#include <QWidget>

#include <functional>

namespace dw {

class TSingleCharViewer;

struct TDotLook {
    int DotSize = 3;
    TColor ActiveDotColor = 0xFFFF00;
    TColor InactiveDotColor = 0x808000;
    TColor BackGroundColor = 0x000000;
    TColor BaselineColor = 0xFFFFFF;
};

// The dot size and colours the single-character preview shows.
TDotLook DotLookOf(const TSingleCharViewer& viewer);

class TTextPreview : public QWidget {
    Q_OBJECT

public:
    // Pixels of background around the dots.
    static constexpr int Margin = 4;

    explicit TTextPreview(QWidget* parent = nullptr);

    // Asked at every layout for the font (not owned; null shows nothing), so a project that
    // replaced another is never read after it was freed.
    void SetFontSource(std::function<const TGLCDFont*()> source);
    void SetCodes(std::vector<int> codes);
    const std::vector<int>& Codes() const { return FCodes; }
    // Asked at every layout for the character that stands for one code (the editor's copy).
    void SetStandInSource(std::function<TStandIn()> source);
    void SetLook(const TDotLook& look);
    const TDotLook& Look() const { return FLook; }

    // The layout as it would be painted now; its pointers hold until the next call.
    TTextLayout Layout() const;
    // Where the glyph of that index is painted, in widget pixels: its advance wide, the
    // layout's height high.
    QRect GlyphRect(const TTextLayout& layout, int index) const;
    QImage Picture() const;

    // Lays out again and repaints once the current event is done: a stroke changes the editor
    // many times per event.
    void Invalidate();

signals:
    // The text's size changed (a new text, font, dot size, or a character of another width).
    void resized();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Refresh();

    std::function<const TGLCDFont*()> FFont;
    std::vector<int> FCodes;
    std::function<TStandIn()> FStandIn;
    TDotLook FLook;
    bool FPending = false;
};

} // namespace dw
