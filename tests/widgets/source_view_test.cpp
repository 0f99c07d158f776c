// The source view of the export dialogs: lexers, look, and Latin-1 text in and out.
#include "widgets/source_view.h"

#include <Qsci/qscilexercpp.h>
#include <Qsci/qscilexerpascal.h>

#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QtTest>

using namespace dw;

class SourceViewTest : public QObject {
    Q_OBJECT

private slots:
    void languagesSwitchTheLexer() {
        TSourceView view;
        view.SelectLanguage(TSourceView::LangBasic);
        QCOMPARE(view.LexerId(), int(QsciScintillaBase::SCLEX_VB));
        // Basic runs on Scintilla's own VB lexer without a QScintilla lexer object, so lexer() is
        // null and LexerId() is what tells the language.
        QCOMPARE(view.lexer(), nullptr);
        view.SelectLanguage(TSourceView::LangPascal);
        QVERIFY(qobject_cast<QsciLexerPascal*>(view.lexer()));
        QCOMPARE(view.LexerId(), int(QsciScintillaBase::SCLEX_PASCAL));
        view.SelectLanguage(TSourceView::LangC);
        QVERIFY(qobject_cast<QsciLexerCPP*>(view.lexer()));
        QCOMPARE(view.CurrentLanguage(), 3);
        view.SelectLanguage(4); // unknown: nothing changes
        QCOMPARE(view.CurrentLanguage(), 3);
        QVERIFY(qobject_cast<QsciLexerCPP*>(view.lexer()));
        // Going back from C has to drop the lexer object as well as set the VB lexer, a path the
        // first call on a new view does not take.
        view.SelectLanguage(TSourceView::LangBasic);
        QCOMPARE(view.LexerId(), int(QsciScintillaBase::SCLEX_VB));
    }

    void basicKeywordsAreStyled() {
        TSourceView view;
        view.SelectLanguage(TSourceView::LangBasic);
        view.SetSourceText("Const X = 1\r\n' note\r\n");
        // Scintilla normally styles text when it is about to be shown, and this view never is.
        // Colouring from 0 to -1 styles the whole text now, so that the style bytes can be read.
        view.SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0UL, -1L);
        const int keyword = int(view.SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, 0UL));
        // "Const X = 1" is 11 characters and its line end 2 more, so position 13 is the apostrophe
        // that opens the comment.
        const int comment = int(view.SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, 13UL));
        // In Scintilla's VB lexer style 3 is a keyword and style 1 a comment.
        QCOMPARE(keyword, 3);
        QCOMPARE(comment, 1);
        // The HD44780 setup routine's head reads as one keyword pair.
        view.SetSourceText("Sub Procedure Init()\r\n");
        view.SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0UL, -1L);
        // Position 4 is the P of Procedure, just after "Sub ", so the second word has to be in the
        // keyword list too.
        QCOMPARE(int(view.SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, 4UL)), 3);
    }

    void keywordsAreBoldInEveryLanguage() {
        TSourceView view;
        for (int lang : {TSourceView::LangBasic, TSourceView::LangPascal, TSourceView::LangC}) {
            view.SelectLanguage(lang);
            view.SetSourceText("const x = 1;\r\n");
            view.SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0UL, -1L);
            const auto keyword = static_cast<unsigned long>(view.SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, 0UL));
            // "const " is 6 characters long, so position 6 is the name x, which must stay in
            // normal weight.
            const auto name = static_cast<unsigned long>(view.SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, 6UL));
            // QScintilla hands a lexer's font weights to Scintilla in a form of its own.
            const auto bold = [&view](unsigned long style) {
                // Where there is a lexer object its font is asked; for Basic there is none, so
                // Scintilla's own style holds the answer.
                return view.lexer() ? view.lexer()->font(int(style)).bold()
                                    : view.SendScintilla(QsciScintillaBase::SCI_STYLEGETBOLD, style) != 0;
            };
            QVERIFY2(bold(keyword), qPrintable(QString::number(lang)));
            QVERIFY(!bold(name));
        }
    }

    void lookOfTheView() {
        TSourceView view;
        QCOMPARE(view.objectName(), QString("SynEditSrc"));
        QCOMPARE(view.edgeMode(), QsciScintilla::EdgeLine);
        QCOMPARE(view.edgeColumn(), 80);
        QVERIFY(view.SendScintilla(QsciScintillaBase::SCI_GETCARETLINEVISIBLE) != 0);
        QVERIFY(!view.isReadOnly());
        // Columns line up: a narrow letter, a wide one and a blank take the same room. (Qt's
        // fixed-pitch flag is no guide: it reads false for some monospaced system faces.)
        const QFontMetrics fm(TSourceView::SourceFont());
        // A font that reported no width at all would pass the two equalities below, so the width
        // is checked first.
        QVERIFY(fm.horizontalAdvance('i') > 0);
        QCOMPARE(fm.horizontalAdvance('M'), fm.horizontalAdvance('i'));
        QCOMPARE(fm.horizontalAdvance(' '), fm.horizontalAdvance('i'));
    }

    void everyLanguageKeepsTheTextsLineHeight() {
        // A UI font larger than the text's used to make the C lines and line numbers taller.
        const QFont before = QGuiApplication::font();
        QFont big = before;
        big.setPointSize(24);
        // Set before the view is made, so that whatever the view or its lexers take from the
        // application font would come out at 24 points.
        QGuiApplication::setFont(big);
        TSourceView view;
        view.SetSourceText("const x = 0xFF;\r\n");
        QList<long> heights;
        for (int lang : {TSourceView::LangBasic, TSourceView::LangPascal, TSourceView::LangC}) {
            view.SelectLanguage(lang);
            heights << view.SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, 0UL);
            QCOMPARE(view.SendScintilla(QsciScintillaBase::SCI_STYLEGETSIZE, 33UL), // line numbers
                     long(TSourceView::SourceFont().pointSize()));
        }
        // The application font is shared by the tests that follow, and a failing QCOMPARE returns
        // at once, so it is put back before the heights are compared.
        QGuiApplication::setFont(before);
        QCOMPARE(heights.at(1), heights.at(0));
        QCOMPARE(heights.at(2), heights.at(0));
    }

    void lineNumbersKeepTheirFirstDigit() {
        // A margin exactly as wide as "00000" cut the first digit of 10000 and on.
        TSourceView view;
        std::string text;
        // 12000 lines need five digits. The margin is asked to hold six, which leaves room to
        // spare beside the longest number.
        for (int i = 0; i < 12000; ++i) text += "x\r\n";
        view.SetSourceText(text);
        const long sixDigits = view.SendScintilla(QsciScintillaBase::SCI_TEXTWIDTH, 33UL, "000000");
        QVERIFY(view.marginWidth(0) >= sixDigits);
        view.SetSourceText("x\r\n");
        // The margin has to follow the text down again, not just grow with it.
        QVERIFY(view.marginWidth(0) < sixDigits);
    }

    void escapeIsLeftToTheDialog() {
        TSourceView view;
        // A new key event counts as accepted, so the test passes only if the view ignores it; Qt
        // then offers an ignored key to the parent, which lets a dialog close on Escape.
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(&view, &escape);
        QVERIFY(!escape.isAccepted());
    }

    void latin1TextRoundTrips() {
        TSourceView view;
        // The escapes are single Latin-1 bytes. They must come out as Unicode characters in text()
        // and as the same bytes from SourceText().
        std::string text = "// \xA9 \xE9t\xE9\r\nconst x = 0xFF;\r\n";
        view.SetSourceText(text);
        QCOMPARE(view.text(), QString::fromUtf8("// \u00A9 \u00E9t\u00E9\r\nconst x = 0xFF;\r\n"));
        QCOMPARE(view.SourceText(), text);
    }

    void typedLinesEndInCrLf() {
        TSourceView view;
        view.setText(QString::fromUtf8("a\nb\rc\r\n\u20AC"));
        // A lone line feed, a lone carriage return and the pair each come out as one CR LF, and
        // the euro sign, which Latin-1 lacks, becomes a question mark.
        QCOMPARE(view.SourceText(), std::string("a\r\nb\r\nc\r\n?"));
        view.setText(QString());
        view.SetSourceText("x");
        // The cursor goes behind the x, so that Return ends the line instead of pushing the x
        // down.
        view.setCursorPosition(0, 1);
        QTest::keyClick(&view, Qt::Key_Return);
        QCOMPARE(view.SourceText(), std::string("x\r\n"));
    }

    void copyTakesSelectionElseAll() {
        TSourceView view;
        view.SetSourceText("first\r\nsecond\r\n");
        view.CopyToClipboard();
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("first\r\nsecond\r\n"));
        view.setSelection(1, 0, 1, 6);
        view.CopyToClipboard();
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("second"));
    }
};

QTEST_MAIN(SourceViewTest)
#include "source_view_test.moc"
