/*
 * Turns a string of codes into a fixed-size widget that paints each character as square dots. The
 * setters end in Refresh, which asks the font source for a layout, fixes the widget's size from it
 * and schedules a repaint. Painting goes through Picture, which lays the text out again, so no
 * pointer into the font is kept between events. Sizes and positions share one pitch: the dot size
 * plus a gap of one pixel.
 */
#include "widgets/text_preview.h"

#include "widgets/level_dots.h"
#include "widgets/qt_color.h"
#include "widgets/single_char_viewer.h"

#include <QImage>
#include <QPainter>

#include <algorithm>

namespace dw {

TDotLook DotLookOf(const TSingleCharViewer& viewer) {
    TDotLook look;
    look.DotSize = viewer.DotSize();
    look.ActiveDotColor = viewer.ActiveDotColor();
    look.InactiveDotColor = viewer.InactiveDotColor();
    look.BackGroundColor = viewer.BackGroundColor();
    return look;
}

TTextPreview::TTextPreview(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    Refresh();
}

void TTextPreview::SetFontSource(std::function<const TGLCDFont*()> source) {
    FFont = std::move(source);
    Refresh();
}

void TTextPreview::SetCodes(std::vector<int> codes) {
    FCodes = std::move(codes);
    Refresh();
}

void TTextPreview::SetStandInSource(std::function<TStandIn()> source) {
    FStandIn = std::move(source);
    Refresh();
}

void TTextPreview::SetLook(const TDotLook& look) {
    FLook = look;
    // A dot of at least one pixel keeps the pitch at 2 or more, so the gap never swallows the
    // dots.
    FLook.DotSize = std::max(1, FLook.DotSize);
    Refresh();
}

TTextLayout TTextPreview::Layout() const {
    const TGLCDFont* font = FFont ? FFont() : nullptr;
    if (!font) return {};
    return LayoutText(*font, FCodes, FStandIn ? FStandIn() : TStandIn{});
}

QRect TTextPreview::GlyphRect(const TTextLayout& layout, int index) const {
    // With DotSize 3 the pitch is 4: a glyph at X 6 with advance 6 starts at 4 + 24 = 28 and is 23
    // pixels wide, as the gap after its last dot is left out.
    const int pitch = FLook.DotSize + 1;
    const TTextGlyph& g = layout.Glyphs.at(std::size_t(index));
    return QRect(Margin + g.X * pitch, Margin, g.Advance * pitch - 1, layout.Height * pitch - 1);
}

void TTextPreview::Invalidate() {
    // Calls made while a refresh is queued fold into that one.
    if (FPending) return;
    FPending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the refresh, so that an Invalidate from a slot of resized() queues a
            // new one.
            FPending = false;
            Refresh();
        },
        Qt::QueuedConnection);
}

void TTextPreview::Refresh() {
    const TTextLayout layout = Layout();
    const int pitch = FLook.DotSize + 1;
    auto extent = [&](int dots) {
        // Counted in 64 bits, since a long text times the pitch could overflow an int before the
        // cap applies.
        const long long pixels = std::max(0LL, static_cast<long long>(dots) * pitch - 1) + 2LL * Margin;
        return static_cast<int>(std::min<long long>(pixels, QWIDGETSIZE_MAX));
    };
    // Nothing to show (no project, no text): no picture at all, not a square of background.
    const bool empty = layout.Glyphs.empty() || layout.Width <= 0 || layout.Height <= 0;
    const QSize wanted = empty ? QSize(0, 0) : QSize(extent(layout.Width), extent(layout.Height));
    // Compared before setFixedSize, which changes size() itself.
    const bool changed = wanted != size();
    setFixedSize(wanted);
    update();
    if (changed) emit resized();
}

QImage TTextPreview::Picture() const {
    QImage picture(size(), QImage::Format_RGB32);
    // An empty layout gives a size of 0 x 0 and so a null image, on which no painter can begin.
    if (picture.isNull()) return picture;
    QPainter painter(&picture);
    painter.fillRect(picture.rect(), ToQColor(FLook.BackGroundColor));
    const TTextLayout layout = Layout();
    const int dot = FLook.DotSize, pitch = dot + 1;
    const QColor active = ToQColor(FLook.ActiveDotColor);
    const QColor inactive = ToQColor(FLook.InactiveDotColor);
    for (int i = 0; i < int(layout.Glyphs.size()); ++i) {
        const TTextGlyph& g = layout.Glyphs[std::size_t(i)];
        const QRect box = GlyphRect(layout, i);
        if (!g.Char) {
            // A code the font has no character for.
            painter.fillRect(box, QBrush(inactive, Qt::BDiagPattern));
            painter.setPen(inactive);
            painter.setBrush(Qt::NoBrush);
            if (box.width() > 0 && box.height() > 0) painter.drawRect(box.adjusted(0, 0, -1, -1));
            continue;
        }
        // The dark dots of the pen's way, then the character's own dots over them, its cell
        // placed by the origin column (a glyph of another size than the font's keeps its own).
        for (int x = 0; x < g.Advance; ++x)
            for (int y = 0; y < layout.Height; ++y)
                painter.fillRect(box.left() + x * pitch, Margin + y * pitch, dot, dot, inactive);
        for (int x = 0; x < g.Char->Width(); ++x)
            for (int y = 0; y < g.Char->Height(); ++y)
                if (const TColor c = g.Char->GetCellValue(x, y); c != clWhite)
                    painter.fillRect(Margin + (g.CellX + x) * pitch, Margin + y * pitch, dot, dot,
                                     LevelDot(c, inactive, active));
    }
    if (layout.Width > 0 && layout.BaselineRow >= 0 && layout.BaselineRow < layout.Height) {
        // In the gap under the baseline row, so no dot is hidden.
        const int y = Margin + (layout.BaselineRow + 1) * pitch - 1;
        // With DotSize 3 and baseline row 6 the line lies at y = 4 + 7 * 4 - 1 = 31, just below
        // that row's dots at 28 to 30.
        painter.fillRect(Margin, y, layout.Width * pitch - 1, 1, ToQColor(FLook.BaselineColor));
    }
    return picture;
}

void TTextPreview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, Picture());
}

} // namespace dw
