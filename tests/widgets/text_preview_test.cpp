// The text preview: where glyphs, the hatched boxes and the baseline are painted, and that the
// stand-in (the editor's working copy) is read afresh.
#include "widgets/qt_color.h"
#include "widgets/single_char_viewer.h"
#include "widgets/preview_color_scheme.h"
#include "widgets/text_preview.h"

#include "model/new_font.h"

#include <QtTest>

using namespace dw;

namespace {

std::unique_ptr<TGLCDFont> Font(int from, int to, bool proportional = false) {
    TNewFontParams p;
    p.Width = 6;
    p.Height = 9;
    p.RangeFrom = from;
    p.RangeTo = to;
    auto font = CreateBlankFont(p);
    font->Proportional = proportional;
    font->Baseline = 6;
    return font;
}

TColor PixelAt(const QImage& image, QPoint p) { return FromQColor(image.pixelColor(p)); }

} // namespace

class TextPreviewTest : public QObject {
    Q_OBJECT

private slots:
    void glyphsHatchedBoxesAndBaselineWhereTheLayoutPutsThem() {
        auto font = Font(65, 90);
        font->CharByCode('B')->SetCellValue(2, 3, clBlack);
        TTextPreview preview;
        TSingleCharViewer viewer;
        ApplyLivePreviewLook(viewer);
        ApplyPreviewColorScheme(viewer, 3); // Red
        preview.SetLook(DotLookOf(viewer));
        preview.SetFontSource([&] { return font.get(); });
        preview.SetCodes({'A', 'B', '!', 'C'});
        const TDotLook look = preview.Look();
        QCOMPARE(look.DotSize, 3);
        QCOMPARE(look.ActiveDotColor, TColor(0x0000FF));
        const int m = TTextPreview::Margin;
        // Four cells of 6 x 9 dots of 3, one apart.
        QCOMPARE(preview.size(), QSize(24 * 4 - 1 + 2 * m, 9 * 4 - 1 + 2 * m));
        const TTextLayout layout = preview.Layout();
        QCOMPARE(preview.GlyphRect(layout, 2), QRect(m + 12 * 4, m, 6 * 4 - 1, 9 * 4 - 1));

        const QImage image = preview.Picture();
        // B's lit dot, A's dark one, the gap between dots.
        QCOMPARE(PixelAt(image, {m + (6 + 2) * 4 + 1, m + 3 * 4 + 1}), look.ActiveDotColor);
        QCOMPARE(PixelAt(image, {m + 2 * 4 + 1, m + 3 * 4 + 1}), look.InactiveDotColor);
        QCOMPARE(PixelAt(image, {m + 3, m + 1}), look.BackGroundColor);
        // The missing '!' is a framed, hatched box: both colours inside it, no dot pattern.
        const QRect box = preview.GlyphRect(layout, 2);
        QCOMPARE(PixelAt(image, box.topLeft()), look.InactiveDotColor);
        int hatch = 0, ground = 0;
        for (int x = box.left() + 1; x < box.right(); ++x) {
            const TColor c = PixelAt(image, {x, box.top() + 10});
            hatch += c == look.InactiveDotColor;
            ground += c == look.BackGroundColor;
        }
        QVERIFY(hatch > 0 && ground > hatch);
        // The baseline runs in the gap under row 6, across the whole text.
        for (int x : {m, m + 50, m + 24 * 4 - 2})
            QCOMPARE(PixelAt(image, {x, m + 7 * 4 - 1}), look.BaselineColor);
        QCOMPARE(PixelAt(image, {m + 1, m + 6 * 4 - 1}), look.BackGroundColor);
    }

    void cellsLieTheOriginLeftOfThePen() {
        auto font = Font(32, 126, true);
        font->Origin = 2;
        font->CharByCode('i')->SetCellValue(0, 0, clBlack); // two columns left of the pen
        font->CharByCode('i')->SetAdvance(1);
        TTextPreview preview;
        preview.SetFontSource([&] { return font.get(); });
        preview.SetCodes({'i'});
        const TDotLook look = preview.Look();
        const int m = TTextPreview::Margin, pitch = look.DotSize + 1;
        const TTextLayout layout = preview.Layout();
        QCOMPARE(preview.GlyphRect(layout, 0).left(), m + 2 * pitch);
        const QImage image = preview.Picture();
        QCOMPARE(PixelAt(image, {m + 1, m + 1}), look.ActiveDotColor);
        QCOMPARE(PixelAt(image, {m + 2 * pitch + 1, m + 1}), look.InactiveDotColor);
    }

    void theStandInIsReadAtEachLayout() {
        auto font = Font(32, 126, true);
        font->CharByCode('i')->SetCellValue(0, 0, clBlack);
        TCharClass working(-1, 6, 9);
        working.Fill(clWhite);
        working.SetCellValue(4, 0, clBlack);
        bool editing = false;
        TTextPreview preview;
        preview.SetFontSource([&] { return font.get(); });
        preview.SetStandInSource([&]() -> TStandIn {
            if (!editing) return {};
            return {'i', &working};
        });
        preview.SetCodes({'i', 'i'});
        QCOMPARE(preview.Layout().Width, 2);
        editing = true;
        // Nothing moves until the preview is told, and then once the event is done.
        preview.Invalidate();
        preview.Invalidate();
        QCOMPARE(preview.width(), 2 * 4 - 1 + 2 * TTextPreview::Margin);
        QCoreApplication::processEvents();
        QCOMPARE(preview.Layout().Width, 10);
        QCOMPARE(preview.width(), 10 * 4 - 1 + 2 * TTextPreview::Margin);
        QCOMPARE(PixelAt(preview.Picture(), {TTextPreview::Margin + 9 * 4 + 1, TTextPreview::Margin + 1}),
                 preview.Look().ActiveDotColor);
    }

    void noFontShowsNothing() {
        TTextPreview preview;
        preview.SetCodes({'A'});
        QVERIFY(preview.Layout().Glyphs.empty());
        QCoreApplication::processEvents(); // the queued refresh
        // No square of background either.
        QCOMPARE(preview.size(), QSize(0, 0));
        QVERIFY(preview.Picture().isNull());
    }
};

QTEST_MAIN(TextPreviewTest)
#include "text_preview_test.moc"
