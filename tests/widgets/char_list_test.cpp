// The character list: its columns, sizes, thumbnails and large ranges.
#include "widgets/char_list_view.h"
#include "widgets/qt_color.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

using namespace dw;

namespace {

// Builds a font holding one character for each code from `from` to `to`, both ends included, all
// of the same size. `kind` goes straight into FontKind; only the hd44780 test passes something
// other than 0.
std::unique_ptr<TGLCDFont> MakeFont(int from, int to, int width, int height, int kind = 0) {
    auto font = std::make_unique<TGLCDFont>("Small");
    font->RangeFrom = from;
    font->RangeTo = to;
    font->FontKind = std::uint8_t(kind);
    for (int code = from; code <= to; ++code) {
        auto ch = std::make_unique<TCharClass>(code, width, height);
        // An all-white start lets a test blacken a single cell and tell it from the rest.
        ch->Fill(clWhite);
        font->SetChar(code, std::move(ch));
    }
    return font;
}

// What the view's delegate asks for a column, over the rows in sight.
class MeasuredList : public TCharListView {
public:
    using TCharListView::sizeHintForColumn;
};

} // namespace

// QtTest runs each private slot as a separate test. The slots share no state: each builds its own
// font and its own model or view, so they can be reordered or run singly. Because Q_OBJECT stands
// in a .cpp file, the moc output has to be included at the end of it.
class CharListTest : public QObject {
    Q_OBJECT

private slots:
    void columnsShowCharAndCode() {
        auto font = MakeFont(32, 127, 8, 8);
        TCharListModel model;
        model.SetFont(font.get());
        // Both ends count: 127 - 32 + 1 = 96.
        QCOMPARE(model.rowCount(), 96);
        QCOMPARE(model.columnCount(), 3);
        QCOMPARE(model.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QString("Char"));
        QCOMPARE(model.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QString("Code"));
        QCOMPARE(model.headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), QString("GLCD"));
        // A row is the code's offset from RangeFrom, so row 33 is code 32 + 33 = 65, "A".
        QCOMPARE(model.data(model.index(33, 0), Qt::DisplayRole).toString(), QString("A"));
        // The code text starts with one space whatever the number of digits; " 7" and " 55296" are
        // expected below in the same form.
        QCOMPARE(model.data(model.index(33, 1), Qt::DisplayRole).toString(), QString(" 65"));
        // The thumbnail column gives no text at all, an invalid QVariant rather than an empty
        // string.
        QCOMPARE(model.data(model.index(33, 2), Qt::DisplayRole), QVariant());
        QCOMPARE(model.data(model.index(0, 0), Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
        const QFont charFont = model.data(model.index(0, 0), Qt::FontRole).value<QFont>();
        QCOMPARE(charFont.family(), QString("Arial"));
        QCOMPARE(charFont.pointSize(), 12);
    }

    void unicodeCodesAndSurrogates() {
        // The two codes straddle the start of the surrogates: 0xD7FF is the last ordinary code
        // before them, and 0xD800 (55296) is half of a pair and no character by itself. Its Char
        // cell is empty while its row and code remain.
        auto font = MakeFont(0xD7FF, 0xD800, 1, 1);
        TCharListModel model;
        model.SetFont(font.get());
        QCOMPARE(model.data(model.index(0, 0), Qt::DisplayRole).toString(), QString(QChar(0xD7FF)));
        QCOMPARE(model.data(model.index(1, 0), Qt::DisplayRole).toString(), QString());
        QCOMPARE(model.data(model.index(1, 1), Qt::DisplayRole).toString(), QString(" 55296"));
    }

    void hd44780ProjectHasEmptyCharColumn() {
        // With kind 1 the Char column stays empty for each row, but the codes are still listed.
        auto font = MakeFont(0, 7, 5, 8, 1);
        TCharListModel model;
        model.SetFont(font.get());
        QCOMPARE(model.rowCount(), 8);
        for (int row = 0; row < 8; ++row)
            QCOMPARE(model.data(model.index(row, 0), Qt::DisplayRole).toString(), QString());
        QCOMPARE(model.data(model.index(7, 1), Qt::DisplayRole).toString(), QString(" 7"));
    }

    void emptyRangeAndNoFontGiveNoRows() {
        TCharListModel model;
        // Asked before any SetFont: a model without a font has to answer 0.
        QCOMPARE(model.rowCount(), 0);
        TGLCDFont font;
        font.RangeFrom = 10;
        font.RangeTo = 5; // From above To: no characters
        model.SetFont(&font);
        QCOMPARE(model.rowCount(), 0);
        // 10 equals RangeFrom, yet an inverted range has no row for it.
        QCOMPARE(model.RowOf(10), -1);
        TCharListView view;
        view.SetFont(&font);
        QVERIFY(!view.SelectCode(10));
        QCOMPARE(view.CurrentCode(), -1);
    }

    void sizesFollowTheFont() {
        auto font = MakeFont(32, 127, 8, 8);
        TCharListView view;
        view.SetFont(font.get());
        // Five screen pixels per character pixel plus 8: 8 * 5 + 8 = 48, for rows and for the
        // thumbnail column.
        QCOMPARE(view.verticalHeader()->defaultSectionSize(), 48);
        QCOMPARE(view.rowHeight(5), 48);
        QCOMPARE(view.columnWidth(TCharListModel::ColLCD), 48);
        auto narrow = MakeFont(0, 3, 5, 7);
        // The second font goes into the same view, so sizes left over from the first would show: a
        // row must shrink from 48 to 43 and the column to 33.
        view.SetFont(narrow.get());
        QCOMPARE(view.rowHeight(0), 7 * 5 + 8);
        QCOMPARE(view.columnWidth(TCharListModel::ColLCD), 5 * 5 + 8);
        QCOMPARE(view.PreferredPanelWidth(),
                 view.style()->pixelMetric(QStyle::PM_ScrollBarExtent) + view.columnWidth(0) +
                     view.columnWidth(1) + view.columnWidth(2) + 5);
    }

    void thumbnailIsTheStoredCharacter() {
        auto font = MakeFont(65, 66, 3, 2);
        font->CharByCode(66)->SetCellValue(1, 1, clBlack);
        TCharListView view;
        view.resize(300, 200);
        view.SetFont(font.get());
        view.show();
        // The cell's rectangle and the grabbed picture are compared only once the window is up and
        // laid out.
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const QImage image = view.viewport()->grab().toImage();
        const QRect cell = view.visualRect(view.Model().index(1, TCharListModel::ColLCD));
        // Pixel (1, 1) is drawn at +3 + 1 * 5 on both axes, four pixels wide.
        const QPoint dot = cell.topLeft() + QPoint(3 + 5 + 1, 3 + 5 + 1);
        // Cell positions are in logical pixels but the grabbed image is in device pixels, so the
        // point is scaled; at a ratio of 2, an offset of 9 is read at 18.
        QCOMPARE(FromQColor(image.pixelColor(dot * image.devicePixelRatio())), clBlack);
        const QPoint clear = cell.topLeft() + QPoint(3 + 1, 3 + 1);
        QCOMPARE(FromQColor(image.pixelColor(clear * image.devicePixelRatio())), clWhite);
    }

    void selectionReportsCodes() {
        auto font = MakeFont(32, 127, 8, 8);
        TCharListView view;
        view.SetFont(font.get());
        // Attached after SetFont, so the counts below start with the first SelectCode.
        QSignalSpy spy(&view, &TCharListView::codeSelected);
        QVERIFY(view.SelectCode(32));
        QVERIFY(view.SelectCode(100));
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(1).at(0).toInt(), 100);
        QCOMPARE(view.CurrentCode(), 100);
        // 200 lies outside 32 - 127: the call answers false and the earlier selection stays.
        QVERIFY(!view.SelectCode(200));
        QCOMPARE(view.CurrentCode(), 100);
        // Refilling the list leaves nothing selected until the caller chooses.
        view.SetFont(font.get());
        QCOMPARE(view.CurrentCode(), -1);
        QVERIFY(view.SelectCode(32));
        // One more than before: clearing the selection in SetFont reported nothing, only the new
        // choice did.
        QCOMPARE(spy.count(), 3);
    }

    void fullRangeOpensAndScrolls() {
        auto font = MakeFont(0, 65535, 8, 8);
        TCharListView view;
        view.resize(200, 400);
        view.SetFont(font.get());
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QCOMPARE(view.Model().rowCount(), 65536);
        QVERIFY(view.SelectCode(65535));
        QCoreApplication::processEvents();
        // The last row must reach the bottom pixel of the viewport; rowAt gives -1 where there is
        // no row.
        QCOMPARE(view.rowAt(view.viewport()->height() - 1), 65535);
        QCOMPARE(view.Model().data(view.Model().index(65535, 1), Qt::DisplayRole).toString(),
                 QString(" 65535"));
    }

    void selectingScrollsOnlyDownward() {
        // A panel narrower than the three columns: choosing a code must not slide the Char
        // column out of sight.
        auto font = MakeFont(0, 999, 22, 15);
        TCharListView view;
        view.resize(90, 300);
        view.SetFont(font.get());
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // Guards the test itself: without room to scroll sideways, the value would be 0 whatever
        // SelectCode did. The thumbnail column alone takes 22 * 5 + 8 = 118 pixels of a 90 pixel
        // view.
        QVERIFY(view.horizontalScrollBar()->maximum() > 0);
        for (int code : {0, 500, 999}) {
            QVERIFY(view.SelectCode(code));
            QCoreApplication::processEvents();
            QCOMPARE(view.horizontalScrollBar()->value(), 0);
            QCOMPARE(view.CurrentCode(), code);
        }
        QVERIFY(view.rowAt(view.viewport()->height() - 1) == 999);
    }

    void codeColumnShowsTheLargestCodeWholeAndColumnsResize() {
        auto font = MakeFont(65500, 65535, 8, 8);
        MeasuredList view;
        view.resize(300, 400);
        view.SetFont(font.get());
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // The size hint covers the rows in sight, so the end of the list is brought there first.
        QVERIFY(view.SelectCode(65535));
        QCoreApplication::processEvents();
        // What the delegate needs for the rows shown, " 65535" among them, fits the column.
        QVERIFY2(view.sizeHintForColumn(TCharListModel::ColCode) <= view.columnWidth(TCharListModel::ColCode),
                 qPrintable(QString("%1 > %2").arg(view.sizeHintForColumn(TCharListModel::ColCode))
                                .arg(view.columnWidth(TCharListModel::ColCode))));
        // Also after a larger font.
        QFont big = view.font();
        big.setPixelSize(24);
        view.setFont(big);
        QCoreApplication::processEvents();
        QVERIFY(view.sizeHintForColumn(TCharListModel::ColCode) <= view.columnWidth(TCharListModel::ColCode));

        // Dragging the divider after the Code column widens it.
        QHeaderView* header = view.horizontalHeader();
        const int before = view.columnWidth(TCharListModel::ColCode);
        // The last pixel of the Code section, close enough to the divider for the header to take
        // the press as a resize.
        const int edge = header->sectionViewportPosition(TCharListModel::ColCode) + before - 1;
        const int y = header->height() / 2;
        QTest::mousePress(header->viewport(), Qt::LeftButton, {}, {edge, y});
        // Built by hand so that it carries the left button as held down; the header resizes only
        // during a drag. The button that caused the event is none, as for any move.
        QMouseEvent move(QEvent::MouseMove, QPointF(edge + 30, y), header->viewport()->mapToGlobal(QPointF(edge + 30, y)),
                         Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(header->viewport(), &move);
        QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, {edge + 30, y});
        QCOMPARE(view.columnWidth(TCharListModel::ColCode), before + 30);
    }

    void tabLeavesTheListAndTypingJumpsToTheCharacter() {
        auto font = MakeFont(32, 90, 8, 8);
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        // The window owns the list and the line edit as their parent and deletes them.
        auto* view = new TCharListView(&window);
        auto* next = new QLineEdit(&window);
        layout->addWidget(view);
        layout->addWidget(next);
        view->SetFont(font.get());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(view->SelectCode(40));
        view->setFocus();
        QVERIFY(view->hasFocus());
        // A table view by default uses Tab to step to the next cell; here it must hand the focus
        // on and leave the current code alone.
        QTest::keyClick(view, Qt::Key_Tab);
        QVERIFY(next->hasFocus());
        QCOMPARE(view->CurrentCode(), 40);

        view->setFocus();
        // Created after SelectCode(40), so it counts only what typing selects.
        QSignalSpy selected(view, &TCharListView::codeSelected);
        QTest::keyClick(view, 'A', Qt::ShiftModifier);
        QCOMPARE(view->CurrentCode(), int('A'));
        QTest::keyClick(view, Qt::Key_Space);
        QCOMPARE(view->CurrentCode(), 32);
        // Outside the range, or with Ctrl: nothing moves.
        QTest::keyClick(view, 'a');
        QTest::keyClick(view, '5', Qt::ControlModifier);
        QCOMPARE(view->CurrentCode(), 32);
        // One for 'A' and one for the space; the two ignored keys reported nothing.
        QCOMPARE(selected.count(), 2);
        // The arrows still walk the rows; End and Home go to the last and the first code.
        QTest::keyClick(view, Qt::Key_Down);
        QCOMPARE(view->CurrentCode(), 33);
        // In a plain table End and Home move along the row, to its last or first column; here they
        // move between rows.
        QTest::keyClick(view, Qt::Key_End);
        QCOMPARE(view->CurrentCode(), 90);
        QTest::keyClick(view, Qt::Key_Home);
        QCOMPARE(view->CurrentCode(), 32);
    }

    void layoutCodesShowTheirControlPictures() {
        auto font = MakeFont(8, 14, 2, 2);
        TCharListModel model;
        model.SetFont(font.get());
        // Codes 9 to 13 appear as the symbols at 0x2400 plus the code, so tab, in row 1, shows
        // 0x2409.
        for (int code = 9; code <= 13; ++code)
            QCOMPARE(model.data(model.index(code - 8, 0), Qt::DisplayRole).toString(), QString(QChar(0x2400 + code)));
        // Code 8, just below that span, still shows as itself.
        QCOMPARE(model.data(model.index(0, 0), Qt::DisplayRole).toString(), QString(QChar(8)));
    }
};

// Supplies a main that creates the QApplication, which has to exist before any widget, and then
// runs the slots.
QTEST_MAIN(CharListTest)
#include "char_list_test.moc"
