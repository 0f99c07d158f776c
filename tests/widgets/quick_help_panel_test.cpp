// The quick-help panel reflows its label pairs to the width it gets.
#include "widgets/quick_help_panel.h"

#include <QGridLayout>
#include <QLabel>
#include <QtTest>

using namespace dw;

namespace {

// Each pair becomes two labels, and Place finds them by their text, so the texts must stay
// distinct.
const QList<QPair<QString, QString>> kRules = {
    {"Left Click", ": Set Pixel"},           {"Right Click", ": Clear Pixel"},
    {"Ctrl+Left Click", ": Set Full Column"}, {"Ctrl+Right Click", ": Clear Full Column"},
    {"Shift+Left Click", ": Set Full Row"},   {"Shift+Right Click", ": Clear Full Row"},
};

// The grid cell (line, column) of a label.
QPoint Place(const TQuickHelpPanel& panel, const QString& text) {
    auto* grid = qobject_cast<QGridLayout*>(panel.layout());
    for (const QLabel* l : panel.findChildren<QLabel*>())
        if (l->text() == text) {
            int row, col, rs, cs;
            grid->getItemPosition(grid->indexOf(l), &row, &col, &rs, &cs);
            // The layout reports row before column, while the point holds the column as x and the
            // row as y.
            return {col, row};
        }
    // No label sits at a negative cell, so a missing text fails the comparison in the test.
    return {-1, -1};
}

} // namespace

class QuickHelpPanelTest : public QObject {
    Q_OBJECT

private slots:
    void pairsPerLineFollowTheWidth_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("perLine");
        QTest::addColumn<QPoint>("ctrlRight"); // where "Ctrl+Right Click" goes
        // A pair takes two columns, so column 2 starts the second pair of a line. Ctrl+Right Click
        // is the fourth pair; filling lines of three in list order would put it at (0, 1), but the
        // wide layout must have it under Ctrl+Left Click's place in the second line.
        QTest::newRow("wide") << 2000 << 3 << QPoint(2, 1);
        // A negative width is a marker: the test works out the real one from the labels, whose
        // widths depend on the font.
        QTest::newRow("medium") << -2 << 2 << QPoint(2, 1);
        QTest::newRow("narrow") << 60 << 1 << QPoint(0, 3);
    }
    void pairsPerLineFollowTheWidth() {
        QFETCH(int, width);
        QFETCH(int, perLine);
        QFETCH(QPoint, ctrlRight);
        TQuickHelpPanel panel(kRules);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        // "medium": room for two pairs and a half.
        if (width < 0) {
            panel.resize(2000, 100);
            QCoreApplication::processEvents();
            const QLabel* last = panel.findChildren<QLabel*>().last();
            // With three pairs on a line the last label ends near the right edge of the third, and
            // 5/6 of three pairs is two and a half.
            width = (last->geometry().right() + 20) * 5 / 6;
        }
        panel.resize(width, panel.height());
        QCoreApplication::processEvents();
        QCOMPARE(panel.PairsPerLine(), perLine);
        QCOMPARE(Place(panel, "Ctrl+Right Click"), ctrlRight);
        QCOMPARE(Place(panel, ": Clear Full Column"), ctrlRight + QPoint(1, 0));
        // At 60 pixels a single pair may not fit, so labels are checked for their full width only
        // when several pairs share a line.
        if (perLine > 1)
            for (const QLabel* l : panel.findChildren<QLabel*>())
                QVERIFY2(l->width() >= l->sizeHint().width(), qPrintable(l->text()));
    }
};

QTEST_MAIN(QuickHelpPanelTest)
#include "quick_help_panel_test.moc"
