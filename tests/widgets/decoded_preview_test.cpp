// The export preview paints a decoded font's text dot by dot, in the text preview's look, and
// marks each line's baseline in the gap under its row.
#include "export/decoded_render.h"
#include "widgets/decoded_preview.h"
#include "widgets/level_dots.h"
#include "widgets/qt_color.h"

#include <QtTest>

using namespace dw;

class DecodedPreviewTest : public QObject {
    Q_OBJECT

private slots:
    void paintsDotsAndTheBaseline() {
        TDecodedFont font;
        font.Ascent = 2;
        font.Descent = 1;
        // A 1 x 3 bar from one row above the baseline to one below, advancing by 2.
        font.Glyphs.push_back({65, 2, 0, -1, 1, 3, {1, 1, 1}});
        TDecodedPreview view;
        TDotLook look;
        look.DotSize = 3;
        view.SetLook(look);
        view.SetPicture(DrawDecoded(font, {65, 65}, nullptr));
        QCOMPARE(view.Picture().Width, 4);
        QCOMPARE(view.Picture().Height, 3);
        const int m = TTextPreview::Margin, pitch = 4;
        QCOMPARE(view.sizeHint(), QSize(2 * m + 4 * pitch, 2 * m + 3 * pitch));
        view.resize(view.sizeHint());
        const QImage image = view.grab().toImage();
        auto at = [&](int x, int y) { return FromQColor(image.pixelColor(x, y)); };
        QCOMPARE(at(m + 1, m + pitch + 1), look.ActiveDotColor);        // column 0, row 1: lit
        QCOMPARE(at(m + pitch + 1, m + 1), look.InactiveDotColor);      // column 1, row 0: dark
        QCOMPARE(at(m + 2 * pitch + 1, m + 2 * pitch - 1), look.BaselineColor); // gap under row 1
    }

    void paintsLevelsOfAGreyFileBetweenTheDots() {
        TDecodedFont font;
        font.Ascent = 1;
        font.Facts.push_back({"bpp", "4"});
        font.Glyphs.push_back({65, 3, 0, 0, 3, 1, {15, 8, 1}});
        TDecodedPreview view;
        TDotLook look;
        look.DotSize = 3;
        view.SetLook(look);
        view.SetPicture(DrawDecoded(font, {65}, nullptr));
        view.resize(view.sizeHint());
        const QImage image = view.grab().toImage();
        const int m = TTextPreview::Margin, pitch = 4;
        const QColor off = ToQColor(look.InactiveDotColor), on = ToQColor(look.ActiveDotColor);
        QCOMPARE(image.pixelColor(m + 1, m + 1), on);
        QCOMPARE(image.pixelColor(m + pitch + 1, m + 1), LevelDot(0x777777, off, on)); // level 8 of 15
        const QColor faint = image.pixelColor(m + 2 * pitch + 1, m + 1);
        QVERIFY(faint != off && faint != on);
    }
};

QTEST_MAIN(DecodedPreviewTest)
#include "decoded_preview_test.moc"
