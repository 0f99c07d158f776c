// The live preview: its derived size, the dots and frame it paints, and the colour schemes.
#include "widgets/pixel_grid_view.h"
#include "widgets/preview_color_scheme.h"
#include "widgets/qt_color.h"
#include "widgets/single_char_viewer.h"

#include <QtTest>

using namespace dw;

namespace {

// With these metrics n cells take 2 * (2 + 1) pixels for border and padding, n * 3 for the dots
// and n - 1 for the one-pixel gaps between them.
void UseMainWindowMetrics(TSingleCharViewer& viewer) {
    viewer.SetDotSize(3);
    viewer.SetPadding(1);
    viewer.SetBorderWidth(2);
}

TColor At(const QImage& image, int x, int y) { return FromQColor(image.pixelColor(x, y)); }

} // namespace

class SingleCharViewerTest : public QObject {
    Q_OBJECT

private slots:
    void newViewerIsFourSquare() {
        TSingleCharViewer viewer;
        // A dot of 2 pixels and a border of 1 on each side; zeroBorderWidthDrawsNoFrame gets 2 x 2
        // once the border is gone.
        QCOMPARE(viewer.size(), QSize(4, 4));
        QCOMPARE(viewer.Character().Width(), 1);
        QCOMPARE(viewer.Character().Code(), 0);
    }

    void sizeFollowsTheEditor_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QSize>("expected");
        // 6 + 8 * 3 + 7 = 37; in the next row 6 + 5 * 3 + 4 = 25 and 6 + 7 * 3 + 6 = 33.
        QTest::newRow("8x8") << 8 << 8 << QSize(37, 37);
        QTest::newRow("5x7") << 5 << 7 << QSize(25, 33);
    }
    void sizeFollowsTheEditor() {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QSize, expected);
        TPixelGridView editor;
        TSingleCharViewer viewer;
        UseMainWindowMetrics(viewer);
        editor.SetCharViewer(&viewer);
        // The viewer is never sized directly: it has to follow the grid through the editor it is
        // attached to.
        editor.Grid().SetGridSize(width, height);
        QCOMPARE(viewer.size(), expected);
    }

    void paintsDotsGapsAndFrame() {
        TSingleCharViewer viewer;
        UseMainWindowMetrics(viewer);
        viewer.SetBackGroundColor(0x112233);
        viewer.SetBorderColor(0x000080);
        TCharClass& ch = viewer.Character();
        ch.SetWidth(2);
        ch.SetHeight(2);
        ch.Fill(clWhite);
        ch.SetCellValue(0, 0, 0x0000FF); // any colour but white is lit
        ch.SetCellValue(1, 1, clBlack);
        // The cells were changed through the character's reference, not through the viewer, so the
        // viewer is refreshed before its size and picture are read.
        viewer.Refresh();
        // 6 + 2 * 3 + 1 = 13. Across one line that is border 0 to 1, padding 2, dot 3 to 5, gap 6,
        // dot 7 to 9, padding 10 and border 11 to 12.
        QCOMPARE(viewer.size(), QSize(13, 13));
        const QImage image = viewer.Picture();
        // Dots start at BorderWidth + Padding = 3, pitch 4, edge 3.
        QCOMPARE(At(image, 3, 3), clBlack);       // lit: active colour
        QCOMPARE(At(image, 5, 5), clBlack);
        QCOMPARE(At(image, 7, 3), clWhite);       // dark: inactive colour
        QCOMPARE(At(image, 6, 3), TColor(0x112233)); // gap between dots
        QCOMPARE(At(image, 2, 5), TColor(0x112233)); // padding band
        QCOMPARE(At(image, 7, 7), clBlack);
        for (QPoint p : {QPoint(0, 0), QPoint(1, 1), QPoint(12, 6), QPoint(11, 6), QPoint(6, 12)})
            QCOMPARE(At(image, p.x(), p.y()), TColor(0x000080));
    }

    void zeroBorderWidthDrawsNoFrame() {
        TSingleCharViewer viewer;
        viewer.SetBorderWidth(0);
        viewer.SetBorderVisible(false);
        QCOMPARE(viewer.size(), QSize(2, 2));
        QCOMPARE(At(viewer.Picture(), 0, 0), clBlack); // the lit 1 x 1 dot, no frame
        // SetBorderVisible(false) is still in force here, so the green pixel shows that the border
        // width alone decides whether the frame is drawn.
        viewer.SetBorderWidth(1);
        viewer.SetBackGroundColor(clWhite);
        viewer.SetBorderColor(0x00FF00);
        QCOMPARE(At(viewer.Picture(), 0, 0), TColor(0x00FF00)); // drawn although not "visible"
    }

    void schemesSetTheirColours_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<uint>("inactive");
        QTest::addColumn<uint>("active");
        QTest::newRow("Blue") << 0 << 0x808000u << 0xFFFF00u;
        QTest::newRow("Green") << 1 << 0x008000u << 0x00FF00u;
        QTest::newRow("Pink") << 2 << 0x800080u << 0xFF00FFu;
        QTest::newRow("Red") << 3 << 0x000080u << 0x0000FFu;
        QTest::newRow("Yellow") << 4 << 0x008080u << 0x00FFFFu;
    }
    void schemesSetTheirColours() {
        QFETCH(int, index);
        QFETCH(uint, inactive);
        QFETCH(uint, active);
        TSingleCharViewer viewer;
        // The look goes on first because a scheme replaces the dot colours on top of it; the
        // background of 0 checked below is the look's own.
        ApplyLivePreviewLook(viewer);
        ApplyPreviewColorScheme(viewer, index);
        QCOMPARE(viewer.InactiveDotColor(), inactive);
        QCOMPARE(viewer.ActiveDotColor(), active);
        QCOMPARE(viewer.BackGroundColor(), TColor(0));
        // The row's tag doubles as the expected name, so each row also ties its index to a place
        // in the list of names.
        QCOMPARE(PreviewColorSchemeNames().at(index), QString::fromLatin1(QTest::currentDataTag()));
    }

    void unknownSchemeKeepsTheLook() {
        TSingleCharViewer viewer;
        ApplyLivePreviewLook(viewer);
        // 5 is the first index past the five schemes, 7 lies further out and -1 before the first.
        for (int index : {7, 5, -1}) ApplyPreviewColorScheme(viewer, index);
        QCOMPARE(viewer.BackGroundColor(), TColor(0));
        // The live look's own dot colours in decimal: 16777011 is 0xFFFF33 and 6710784 is
        // 0x666600. No scheme uses either, so a scheme applied by mistake would show.
        QCOMPARE(viewer.ActiveDotColor(), TColor(16777011));
        QCOMPARE(viewer.InactiveDotColor(), TColor(6710784));
        QCOMPARE(viewer.BorderColor(), TColor(128));
        QCOMPARE(PreviewColorSchemeNames(),
                 QStringList({"Blue", "Green", "Pink", "Red", "Yellow"}));
    }
};

QTEST_MAIN(SingleCharViewerTest)
#include "single_char_viewer_test.moc"
