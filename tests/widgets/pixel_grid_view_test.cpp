// The editor widget: its size, what a paint puts on screen, and the cell events of the mouse.
#include "widgets/pixel_grid_view.h"
#include "widgets/qt_color.h"
#include "widgets/single_char_viewer.h"

#include <QSignalSpy>
#include <QtTest>

using namespace dw;

namespace {

// The magenta fill marks pixels the widget leaves alone: paintLockedDrawsNothing looks for it
// after a paint that should draw nothing.
QImage Render(TPixelGridView& view) {
    QImage image(view.size(), QImage::Format_RGB32);
    image.fill(Qt::magenta);
    view.render(&image);
    return image;
}

// Converts to TColor so a pixel can be compared directly with the values given to the grid and the
// colour setters.
TColor PixelAt(const QImage& image, int x, int y) { return FromQColor(image.pixelColor(x, y)); }

// Records the areas the widget is asked to repaint.
class PaintLog : public QObject {
public:
    // One entry per paint event, in the order they arrive, so the size of the list counts the
    // repaints.
    std::vector<QRegion> regions;
    // Returns false so the event goes on to the widget, which still paints as usual while it is
    // being watched.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) regions.push_back(static_cast<QPaintEvent*>(event)->region());
        return false;
    }
};

} // namespace

// Each test builds its own view, 8 x 8 cells at 20 pixels to start with. Most set the cell width
// to 15, so cell (x, y) covers pixels 15x to 15x + 14 across and 15y to 15y + 14 down, and the
// expected coordinates below follow from that.
class PixelGridViewTest : public QObject {
    Q_OBJECT

private slots:
    void newViewIs160Square() {
        TPixelGridView view;
        QCOMPARE(view.size(), QSize(160, 160));
        QCOMPARE(view.CellWidth(), 20);
        QVERIFY(view.hasMouseTracking());
        QVERIFY(!view.Grid().Modified);
    }

    void sizeFollowsCountsAndCellWidth() {
        TPixelGridView view;
        view.Grid().SetCellValue(1, 1, clBlack);
        view.SetCellWidth(15);
        // 8 cells of 15 pixels make 120 each way; after SetGridSize(5, 7) the same cell width
        // gives 5 * 15 = 75 by 7 * 15 = 105.
        QCOMPARE(view.size(), QSize(120, 120));
        QCOMPARE(view.Grid().GetCellValue(1, 1), clBlack); // cell width keeps the cells
        view.Grid().SetGridSize(5, 7);
        QCOMPARE(view.size(), QSize(75, 105));
        view.SetCellWidth(0); // never below one pixel
        QCOMPARE(view.CellWidth(), 1);
        QCOMPARE(view.size(), QSize(5, 7));
    }

    void loadingResizesOnceUnlocked() {
        TPixelGridView view;
        view.SetCellWidth(10);
        std::vector<TColor> cells(35, clWhite);
        // The buffer runs column by column, so a cell's index is x * height + y: 3 * 7 + 0 = 21.
        // Read row by row, 21 would be cell (1, 4) and the pixel checks below would fail.
        cells[21] = clBlack; // (3, 0) of a 5 x 7 grid
        view.Grid().BufferFromBuffer(cells, 5, 7);
        QCOMPARE(view.size(), QSize(50, 70));
        const QImage image = Render(view);
        // Pixel (35, 5) lies in column 35 / 10 = 3 of row 0, and (25, 5) in its left neighbour,
        // which stays white.
        QCOMPARE(PixelAt(image, 35, 5), clBlack);
        QCOMPARE(PixelAt(image, 25, 5), clWhite);
    }

    void paintsCellsGridLinesAndBorder() {
        TPixelGridView view;
        view.SetCellWidth(15);
        view.SetGridColor(0x0000FF);
        view.SetBorderColor(0x00FF00);
        // At 15 pixels a cell, (2, 1) covers x 30 to 44 and y 15 to 29. Its first column and first
        // row of pixels go to the grid lines, so the fill shows from (31, 16) to (44, 29).
        view.Grid().SetCellValue(2, 1, 0xFF0000);
        const QImage image = Render(view);
        // A line covers the first pixel column or row of the cell right of or below it.
        QCOMPARE(PixelAt(image, 30, 20), TColor(0x0000FF));
        QCOMPARE(PixelAt(image, 31, 20), TColor(0xFF0000));
        QCOMPARE(PixelAt(image, 44, 29), TColor(0xFF0000));
        QCOMPARE(PixelAt(image, 40, 15), TColor(0x0000FF));
        QCOMPARE(PixelAt(image, 40, 16), TColor(0xFF0000));
        QCOMPARE(PixelAt(image, 7, 7), clWhite);
        // The border sits on the outermost pixels; no grid line on the outer edges.
        for (QPoint p : {QPoint(0, 50), QPoint(119, 50), QPoint(50, 0), QPoint(50, 119)})
            QCOMPARE(PixelAt(image, p.x(), p.y()), TColor(0x00FF00));
        QCOMPARE(PixelAt(image, 1, 50), clWhite);
    }

    void hiddenLinesAndBorderLeaveCells() {
        TPixelGridView view;
        view.SetCellWidth(15);
        view.SetGridVisible(false);
        view.SetBorderVisible(false);
        view.Grid().SetCellValue(0, 0, clBlack);
        const QImage image = Render(view);
        QCOMPARE(PixelAt(image, 0, 0), clBlack);
        // (15, 5) is where the first vertical grid line would run and (119, 119) is the border's
        // corner, so both show the cell colour only when neither is drawn.
        QCOMPARE(PixelAt(image, 15, 5), clWhite);
        QCOMPARE(PixelAt(image, 119, 119), clWhite);
    }

    void dottedGridLinesSkipPixels() {
        TPixelGridView view;
        view.SetCellWidth(15);
        // The border is black by default and crosses column 15 at the top and bottom. Left on, it
        // would satisfy lit > 0 even if no grid line were drawn.
        view.SetBorderVisible(false);
        view.SetGridColor(clBlack);
        view.SetGridDrawStyle(Qt::DotLine);
        const QImage image = Render(view);
        int lit = 0;
        // Counts the black pixels down the first inner grid line. None would mean no line and
        // view.height() a solid one, so a dotted line must fall in between.
        for (int y = 0; y < view.height(); ++y) lit += PixelAt(image, 15, y) == clBlack;
        QVERIFY(lit > 0);
        QVERIFY(lit < view.height());
    }

    void paintLockedDrawsNothing() {
        TPixelGridView view;
        view.Grid().SetCellValue(0, 0, clBlack);
        // Locked after the cell is set, so there is a black cell to paint and the magenta at (5,
        // 5) shows that the paint was skipped.
        view.Grid().PaintLocked = true;
        const QImage image = Render(view);
        QCOMPARE(image.pixelColor(5, 5), QColor(Qt::magenta));
    }

    void mapsPointsTruncatingTowardZero() {
        TPixelGridView view;
        view.SetCellWidth(15);
        QCOMPARE(view.CellAt({29, 14}), QPoint(1, 0));
        // Integer division drops the fraction toward zero, so -10 / 15 is 0 and a point up to 14
        // pixels left of the widget still counts as column 0. Only from -15 on does the column
        // turn negative: -20 / 15 is -1.
        QCOMPARE(view.CellAt({-10, 14}), QPoint(0, 0));
        QCOMPARE(view.CellAt({-20, 14}), QPoint(-1, 0));
        QCOMPARE(view.CellAt({200, 200}), QPoint(13, 13)); // no range check
    }

    // Each signal adds a line to one shared log, so the comparisons check the order of the events
    // as well as their cells. A click is expected after the release, and only if press and release
    // hit the same cell.
    void mouseGivesCellEventsInOrder() {
        TPixelGridView view;
        view.SetCellWidth(15);
        view.show();
        QStringList log;
        connect(&view, &TPixelGridView::cellMouseDown, this,
                [&](Qt::MouseButton b, Qt::KeyboardModifiers m, int c, int r) {
                    log << QStringLiteral("down %1 %2 %3 %4").arg(int(b)).arg(int(m)).arg(c).arg(r);
                });
        connect(&view, &TPixelGridView::cellMouseUp, this,
                [&](Qt::MouseButton b, Qt::KeyboardModifiers, int c, int r) {
                    log << QStringLiteral("up %1 %2 %3").arg(int(b)).arg(c).arg(r);
                });
        connect(&view, &TPixelGridView::cellClick, this,
                [&](int c, int r) { log << QStringLiteral("click %1 %2").arg(c).arg(r); });
        connect(&view, &TPixelGridView::cellMouseMove, this, [&](Qt::KeyboardModifiers, int c, int r) {
            log << QStringLiteral("move %1 %2").arg(c).arg(r);
        });

        // At 15 pixels a cell, (29, 14) and (20, 10) are both in cell (1, 0), so the release is
        // followed by a click.
        QTest::mousePress(&view, Qt::LeftButton, Qt::ControlModifier, {29, 14});
        QTest::mouseRelease(&view, Qt::LeftButton, Qt::NoModifier, {20, 10});
        QCOMPARE(log, QStringList({QStringLiteral("down %1 %2 1 0").arg(int(Qt::LeftButton)).arg(int(Qt::ControlModifier)),
                                   QStringLiteral("up 1 1 0"), QStringLiteral("click 1 0")}));

        log.clear();
        QTest::mousePress(&view, Qt::RightButton, Qt::NoModifier, {5, 5});
        // (40, 5) is in cell (2, 0) while the press was in (0, 0), so the log must end with the
        // release.
        QTest::mouseMove(&view, {40, 5});
        QTest::mouseRelease(&view, Qt::RightButton, Qt::NoModifier, {40, 5});
        QCOMPARE(log, QStringList({QStringLiteral("down 2 0 0 0"), QStringLiteral("move 2 0"),
                                   QStringLiteral("up 2 2 0")})); // no click on another cell
    }

    void drawingRepaintsOnlyTheCell() {
        TPixelGridView view;
        view.SetCellWidth(15);
        view.show();
        // The first full paint has to be over before the filter goes in, or it would be logged
        // next to the repaint of the cell.
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QCoreApplication::processEvents();
        PaintLog log;
        view.installEventFilter(&log);
        view.Grid().SetCellValue(2, 1, clBlack);
        QCoreApplication::processEvents();
        QCOMPARE(log.regions.size(), 1);
        QCOMPARE(log.regions.front(), QRegion(30, 15, 15, 15));
        // A bulk rewrite repaints once, everything.
        log.regions.clear();
        // The buffer has the size the grid already has, so the view is not resized and the single
        // full repaint comes from the rewrite itself.
        view.Grid().BufferFromBuffer(std::vector<TColor>(64, clBlack), 8, 8);
        QCoreApplication::processEvents();
        QCOMPARE(log.regions.size(), 1);
        QCOMPARE(log.regions.front(), QRegion(view.rect()));
    }

    void cellChangeRefreshesViewer() {
        TPixelGridView view;
        TSingleCharViewer viewer;
        view.SetCharViewer(&viewer);
        // Attaching is enough to give the viewer the grid's 8 x 8 size; no cell has changed yet.
        QCOMPARE(viewer.Character().Width(), 8);
        QCOMPARE(viewer.Character().Height(), 8);
        view.Grid().SetCellValue(3, 4, clBlack);
        QCOMPARE(viewer.Character().GetCellValue(3, 4), clBlack);
        view.Grid().SetGridSize(5, 7);
        QCOMPARE(viewer.size(), QSize(5 * 3 + 1, 7 * 3 + 1));
    }

    void viewerMayDieFirst() {
        TPixelGridView view;
        {
            // The inner scope destroys the viewer while it is still attached. The cell change
            // after it must not reach the dead object, and the view must report no viewer from
            // then on.
            TSingleCharViewer viewer;
            view.SetCharViewer(&viewer);
        }
        view.Grid().SetCellValue(0, 0, clBlack);
        QCOMPARE(view.CharViewer(), nullptr);
    }

    void guidesMarkTheBaselineAndTheCellEdges() {
        TPixelGridView view;
        view.SetCellWidth(15);
        int baseline = 5;
        // The source gives a row, not a pixel. For row 5 the guide lies on the edge between rows 5
        // and 6, at y = 6 * 15 = 90, and covers pixels 89 and 90; 87 is already clear of it.
        view.SetBaselineSource([&] { return baseline; });
        const TColor guide = view.GuideColor();
        QCOMPARE(PixelAt(Render(view), 50, 6 * 15 - 1), clWhite); // off until shown
        view.SetGuidesVisible(true);
        QImage image = Render(view);
        // Across the line between the baseline row and the one below it.
        QCOMPARE(PixelAt(image, 50, 6 * 15 - 1), guide);
        QCOMPARE(PixelAt(image, 50, 6 * 15), guide);
        QCOMPARE(PixelAt(image, 50, 6 * 15 - 3), clWhite);
        // The cell's edges, inside the border.
        for (QPoint p : {QPoint(1, 50), QPoint(118, 50), QPoint(50, 1), QPoint(50, 118)})
            QCOMPARE(PixelAt(image, p.x(), p.y()), guide);
        QCOMPARE(PixelAt(image, 0, 50), clBlack);
        QCOMPARE(PixelAt(image, 50, 50), clWhite);
        // The baseline is asked for at each paint.
        baseline = 2;
        // No setter is called after baseline changes to 2, so the guide can move to 3 * 15 = 45
        // only if the paint calls the source again.
        image = Render(view);
        QCOMPARE(PixelAt(image, 50, 3 * 15), guide);
        QCOMPARE(PixelAt(image, 50, 6 * 15 - 1), clWhite);
    }

    void contentChangesAreSignalled() {
        TPixelGridView view;
        QSignalSpy changed(&view, &TPixelGridView::contentChanged);
        view.Grid().SetCellValue(1, 1, clBlack);
        view.Grid().Invert();
        view.Grid().SetGridSize(3, 4);
        // One signal per call: a change of the whole grid, such as Invert or SetGridSize, counts
        // once and not once per cell.
        QCOMPARE(changed.count(), 3);
    }
};

// QTEST_MAIN runs the private slots as tests. The class has Q_OBJECT in a .cpp file, so the moc
// output has to be included here for it to link.
QTEST_MAIN(PixelGridViewTest)
#include "pixel_grid_view_test.moc"
