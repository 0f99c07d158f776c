// The export preview paints a decoded font's text dot by dot and marks each line's baseline.
#include "export/decoded_render.h"
#include "widgets/decoded_preview.h"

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
        view.SetDotSize(4);
        view.SetPicture(DrawDecoded(font, {65, 65}, nullptr));
        QCOMPARE(view.Picture().Width, 4);
        QCOMPARE(view.Picture().Height, 3);
        QCOMPARE(view.sizeHint(), QSize(16, 13));
        view.resize(view.sizeHint());
        const QImage image = view.grab().toImage();
        QCOMPARE(image.pixelColor(1, 5), QColor(0, 0, 0));      // lit: column 0, row 1
        QVERIFY(image.pixelColor(5, 1) != QColor(0, 0, 0));     // clear: column 1, row 0
        QCOMPARE(image.pixelColor(6, 7), QColor(0xD0, 0x30, 0x30)); // baseline mark under row 1
    }
};

QTEST_MAIN(DecodedPreviewTest)
#include "decoded_preview_test.moc"
