#pragma once
// The syntax-highlighted view of generated source (SynEditSrc) in the export dialogs: Basic,
// Pascal or C highlighting, a right margin at column 80, the caret line highlighted, editable.
// Text goes in and out as Latin-1 bytes, the form every generated text and source file has.

#include <Qsci/qsciscintilla.h>

#include <optional>
#include <string>
#include <string_view>

class QsciLexerCPP;
class QsciLexerPascal;

namespace dw {

class TSourceView : public QsciScintilla {
    Q_OBJECT

public:
    // The dialogs' language numbers.
    enum Language { LangBasic = 1, LangPascal = 2, LangC = 3 };

    explicit TSourceView(QWidget* parent = nullptr);

    // 1 Basic, 2 Pascal, 3 C; any other value changes nothing.
    void SelectLanguage(int language);
    // SelectLanguage for a view whose text is about to be replaced: the old text goes first, so
    // the new lexer never styles it.
    void SwitchLanguage(int language);
    int CurrentLanguage() const { return FLanguage; }
    // Scintilla's lexer number in use (SCLEX_VB, SCLEX_PASCAL, SCLEX_CPP).
    int LexerId();

    // Replaces the whole text in one step (no clearing first, no undo history), handing the
    // bytes to Scintilla without a QString between.
    void SetSourceText(const std::string& latin1);
    // The text as shown, Latin-1, every line ending made CR LF. Characters typed in that
    // Latin-1 cannot hold become '?'.
    std::string SourceText() const;
    // The first character of the text that ISO 8859-1 cannot hold (typed or pasted), if any.
    std::optional<QString> FirstNonLatin1() const;
    // The selection, else the whole text, to the system clipboard.
    void CopyToClipboard();

    // "Courier New" when installed, else the system's fixed-pitch font.
    static QFont SourceFont();

protected:
    // Escape is left to the dialog around the view (it closes it), unless a list Scintilla
    // opened is showing.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void UseBasicLexer();
    // The line-number margin as wide as the last line's number needs.
    void FitLineNumbers();

    QFont FFont;
    QsciLexerCPP* FLexerC;
    QsciLexerPascal* FLexerPascal;
    int FLanguage = 0;
    // The bytes Scintilla takes for a Latin-1 text: the text itself, or its UTF-8 form in FUtf8.
    std::string_view Utf8Of(const std::string& latin1);
    std::string FUtf8;
};

} // namespace dw
