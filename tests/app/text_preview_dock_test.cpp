// The Text Preview panel in the window: its sample, the live editor content, codes outside the
// range, Enter to go to a character, and typing a character in the list.
#include "app_fixture.h"

#include "widgets/text_preview.h"

#include <QComboBox>
#include <QDockWidget>
#include <QSpinBox>

namespace {

dw::TTextPreview& Preview(TfrmMain& frm) { return *frm.findChild<dw::TTextPreview*>("TextPreview"); }
QLineEdit& Line(TfrmMain& frm) { return *frm.findChild<QLineEdit*>("edtTextPreview"); }

} // namespace

class TextPreviewDockTest : public QObject {
    Q_OBJECT

private slots:
    void aNewProjectGetsASampleThatFitsItsRange() {
        AppFixture f;
        TfrmMain& frm = f.Start();
        auto* dock = frm.findChild<QDockWidget*>("pnlTextPreview");
        QVERIFY(dock && dock->isVisible());
        QCOMPARE(dock->windowTitle(), QString("Text Preview"));
        QVERIFY(frm.findChild<QAction*>("mnuToolsTextPreview"));
        f.NewFont();
        QCOMPARE(Line(frm).text(), QString("The quick brown fox jumps over the lazy dog"));
        dw::TNewFontParams digits;
        digits.RangeFrom = 48;
        digits.RangeTo = 57;
        f.Prompt.Answers = {mrNo};
        f.NewFont(digits);
        QCOMPARE(Line(frm).text(), QString("0123456789"));
        // A text of the user's own stays with the next project.
        Line(frm).setText("0042");
        f.Prompt.Answers = {mrNo};
        f.NewFont();
        QCOMPARE(Line(frm).text(), QString("0042"));
        // The preview's colours follow the scheme.
        frm.cbPreviewColorScheme()->setCurrentIndex(1);
        QCOMPARE(Preview(frm).Look().ActiveDotColor, dw::TColor(0x00FF00));
    }

    void theScaleEnlargesTheDotsAndTextAndScaleStayForTheNextStart() {
        AppFixture f;
        {
            TfrmMain& frm = f.Start();
            f.NewFont();
            auto* scale = frm.findChild<QSpinBox*>("edtTextPreviewScale");
            QVERIFY(scale);
            QCOMPARE(scale->minimum(), 1);
            QCOMPARE(scale->maximum(), 8);
            const int dot = Preview(frm).Look().DotSize, width = Preview(frm).width();
            scale->setValue(3);
            QCOMPARE(Preview(frm).Look().DotSize, (dot + 1) * 3 - 1);
            QTRY_VERIFY(Preview(frm).width() > 2 * width);
            Line(frm).setText("AB\\C");
            f.Prompt.Answers = {mrNo};
            frm.close();
            f.Frm.reset();
        }
        TfrmMain& again = f.Start();
        QCOMPARE(Line(again).text(), QString("AB\\C"));
        QCOMPARE(again.findChild<QSpinBox*>("edtTextPreviewScale")->value(), 3);
        // The kept text is the user's own: a new project keeps it instead of its sample.
        f.NewFont();
        QCOMPARE(Line(again).text(), QString("AB\\C"));
        QCOMPARE(Preview(again).Codes(), (std::vector<int>{65, 66, 92, 67}));
    }

    void theEditorsWorkingCopyShowsAtOnceAndOutOfRangeCodesAreBoxes() {
        AppFixture f;
        TfrmMain& frm = f.Start();
        f.NewFont();
        Line(frm).setText(QString::fromUtf8("TAT\u20AC"));
        // Typing a character in the list goes to it.
        frm.grdFontViewer()->setFocus();
        QTest::keyClick(frm.grdFontViewer(), 'T', Qt::ShiftModifier);
        QCOMPARE(frm.grdFontViewer()->CurrentCode(), int('T'));
        QCOMPARE(frm.CurrentFont()->CurrentCode, int('T'));
        f.Press(3, 2);
        f.Release(3, 2);
        QCoreApplication::processEvents();
        const dw::TTextLayout layout = Preview(frm).Layout();
        QCOMPARE(int(layout.Glyphs.size()), 4);
        // Both T's show the unsaved pixel; the font's own T is still blank.
        for (int i : {0, 2}) {
            QVERIFY(layout.Glyphs[std::size_t(i)].Char);
            QCOMPARE(layout.Glyphs[std::size_t(i)].Char->GetCellValue(3, 2), dw::clBlack);
        }
        QCOMPARE(f.Char('T').GetCellValue(3, 2), dw::clWhite);
        const QImage picture = Preview(frm).Picture();
        const int m = dw::TTextPreview::Margin, pitch = Preview(frm).Look().DotSize + 1;
        const QPoint dot(m + 3 * pitch + 1, m + 2 * pitch + 1);
        QCOMPARE(picture.pixelColor(dot), picture.pixelColor(dot + QPoint(16 * pitch, 0)));
        QVERIFY(picture.pixelColor(dot) != picture.pixelColor(dot + QPoint(8 * pitch, 0)));
        // The euro sign lies outside 32..127: a box of the cell's size after the three letters.
        QCOMPARE(layout.Glyphs[3].Char, nullptr);
        QCOMPARE(layout.Glyphs[3].X, 24);
        QCOMPARE(Preview(frm).GlyphRect(layout, 3), QRect(m + 24 * pitch, m, 8 * pitch - 1, 8 * pitch - 1));
        // Undo takes the dot away from the preview as well.
        f.Trigger("actUndo");
        QCoreApplication::processEvents();
        QCOMPARE(Preview(frm).Layout().Glyphs[0].Char->GetCellValue(3, 2), dw::clWhite);
    }

    void enterGoesToTheCharacterUnderTheCursor() {
        AppFixture f;
        TfrmMain& frm = f.Start();
        f.NewFont();
        QLineEdit& line = Line(frm);
        line.setText(QString::fromUtf8("Hey\u20AC"));
        line.setFocus();
        line.setCursorPosition(1);
        QTest::keyClick(&line, Qt::Key_Return);
        QCOMPARE(frm.grdFontViewer()->CurrentCode(), int('e'));
        QVERIFY(line.hasFocus());
        // At the end of the line, the last character; one outside the range goes nowhere.
        line.setCursorPosition(3);
        QTest::keyClick(&line, Qt::Key_Return);
        QCOMPARE(frm.grdFontViewer()->CurrentCode(), int('e'));
        line.setCursorPosition(4);
        QTest::keyClick(&line, Qt::Key_Return);
        QCOMPARE(frm.grdFontViewer()->CurrentCode(), int('e'));
        line.setCursorPosition(0);
        // An unsaved edit is asked about first, as for any other choice of character.
        f.Press(1, 1);
        f.Release(1, 1);
        f.Prompt.Answers = {mrYes};
        QTest::keyClick(&line, Qt::Key_Return);
        QCOMPARE(f.Prompt.TakeTexts("ask"), QStringList{kCharChanged});
        QCOMPARE(frm.grdFontViewer()->CurrentCode(), int('H'));
        QCOMPARE(f.Char('e').GetCellValue(1, 1), dw::clBlack);
    }

    // Codes without a printable character (an HD44780 project's 0..7) are written with escapes.
    void escapesWriteCodesByNumber_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("codes");
        QTest::newRow("octal") << "\\0\\7\\101" << QList<int>{0, 7, 65};
        QTest::newRow("three digits at most") << "\\1012" << QList<int>{65, '2'};
        QTest::newRow("hex") << "\\x41\\x20AC!" << QList<int>{65, 0x20AC, '!'};
        QTest::newRow("backslash") << "a\\\\b" << QList<int>{'a', '\\', 'b'};
        QTest::newRow("plain backslash") << "\\q\\x\\" << QList<int>{'\\', 'q', '\\', 'x', '\\'};
    }
    void escapesWriteCodesByNumber() {
        QFETCH(QString, text);
        QFETCH(QList<int>, codes);
        AppFixture f;
        TfrmMain& frm = f.Start();
        f.NewFont();
        Line(frm).setText(text);
        QCOMPARE(QList<int>(Preview(frm).Codes().begin(), Preview(frm).Codes().end()), codes);
    }

    void anHd44780ProjectPreviewsItsCodes() {
        AppFixture f;
        TfrmMain& frm = f.Start();
        f.ScriptNewFont(dw::HD44780FontParams());
        f.Trigger("actNewAlphaLCDProject");
        QCOMPARE(Line(frm).text(), QString("\\0\\1\\2\\3\\4\\5\\6\\7"));
        QCOMPARE(Preview(frm).Codes(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
        const dw::TTextLayout layout = Preview(frm).Layout();
        QCOMPARE(int(layout.Glyphs.size()), 8);
        for (const dw::TTextGlyph& g : layout.Glyphs) QVERIFY(g.Char);
        // Enter on an escape goes to its code, wherever in it the cursor stands.
        QLineEdit& line = Line(frm);
        line.setFocus();
        line.setText("A\\5\\x03");
        for (const auto& [cursor, code] : {std::pair{1, 5}, {2, 5}, {3, 3}, {6, 3}, {7, 3}}) {
            line.setCursorPosition(cursor);
            QTest::keyClick(&line, Qt::Key_Return);
            QCOMPARE(frm.grdFontViewer()->CurrentCode(), code);
        }
    }
};

QTEST_MAIN(TextPreviewDockTest)
#include "text_preview_dock_test.moc"
