#include "widgets/source_view.h"

#include <Qsci/qscilexercpp.h>
#include <Qsci/qscilexerpascal.h>

#include <QClipboard>

#include <algorithm>
#include <QFontDatabase>
#include <QGuiApplication>

namespace dw {

namespace {

// Scintilla's VB lexer compares lower-case words.
const char* const kBasicKeywords =
    "and as asm boolean byte call case cdata const data dim do dword else elseif end endasm "
    "exit false for function goto gosub if implements include integer longint longword loop mod "
    "module next not or private procedure public return select shortint step string structure sub then to "
    "true until wend while word xor";

// SCE_B_* style numbers of the VB lexer.
enum BasicStyle { Comment = 1, Number = 2, Keyword = 3, String = 4, Preprocessor = 5, Operator = 6 };

} // namespace

QFont TSourceView::SourceFont() {
    const QString courier = QStringLiteral("Courier New");
    QFont font = QFontDatabase::families().contains(courier, Qt::CaseInsensitive)
                     ? QFont(courier)
                     : QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(10);
    return font;
}

TSourceView::TSourceView(QWidget* parent)
    : QsciScintilla(parent), FFont(SourceFont()), FLexerC(new QsciLexerCPP(this)),
      FLexerPascal(new QsciLexerPascal(this)) {
    setObjectName(QStringLiteral("SynEditSrc"));
    for (QsciLexer* lexer : {static_cast<QsciLexer*>(FLexerC), static_cast<QsciLexer*>(FLexerPascal)}) {
        lexer->setDefaultFont(FFont);
        lexer->setFont(FFont, -1);
    }
    // Keywords bold, as in the Basic view.
    QFont bold = FFont;
    bold.setBold(true);
    FLexerC->setFont(bold, QsciLexerCPP::Keyword);
    FLexerPascal->setFont(bold, QsciLexerPascal::Keyword);
    setFont(FFont);
    setEolMode(EolWindows); // typed line breaks match the generated CR LF
    setEdgeMode(EdgeLine);
    setEdgeColumn(80);
    setCaretLineVisible(true);
    setCaretLineBackgroundColor(QColor(0xE8, 0xF0, 0xFF));
    setMarginLineNumbers(0, true);
    setMarginWidth(0, QStringLiteral("00000"));
    setReadOnly(false);
}

void TSourceView::SelectLanguage(int language) {
    switch (language) {
    case LangBasic: UseBasicLexer(); break;
    case LangPascal: setLexer(FLexerPascal); break;
    case LangC: setLexer(FLexerC); break;
    default: return;
    }
    if (QsciLexer* l = lexer()) {
        // Styles the lexer leaves undescribed keep Scintilla's default font, which is the
        // program's UI font; the line height counts them, so they get the text's font too.
        const QByteArray family = FFont.family().toLatin1();
        for (unsigned long style = 0; style < 256; ++style)
            if (l->description(int(style)).isEmpty()) {
                SendScintilla(SCI_STYLESETFONT, style, family.constData());
                SendScintilla(SCI_STYLESETSIZE, style, long(FFont.pointSize()));
            }
    }
    // A lexer brings its own margin style; the line numbers keep the text's font.
    setMarginsFont(FFont);
    FLanguage = language;
}

void TSourceView::UseBasicLexer() {
    // QScintilla has no Basic lexer class; Scintilla's own VB lexer is set up by hand.
    setLexer(nullptr);
    setFont(FFont);
    SendScintilla(SCI_STYLECLEARALL);
    SendScintilla(SCI_SETLEXER, SCLEX_VB);
    SendScintilla(SCI_SETKEYWORDS, 0UL, kBasicKeywords);
    const auto fore = [this](int style, const QColor& color) {
        SendScintilla(SCI_STYLESETFORE, static_cast<unsigned long>(style), color);
    };
    fore(Comment, QColor(0x00, 0x80, 0x00));
    fore(Number, QColor(0x80, 0x00, 0x80));
    fore(Keyword, QColor(0x00, 0x00, 0x80));
    fore(String, QColor(0x80, 0x00, 0x00));
    fore(Preprocessor, QColor(0x80, 0x80, 0x00));
    fore(Operator, QColor(0x00, 0x00, 0x00));
    SendScintilla(SCI_STYLESETBOLD, static_cast<unsigned long>(Keyword), 1L);
    // Restyles what is shown; the rest is styled when it comes into view.
    SendScintilla(SCI_COLOURISE, 0UL, -1L);
}

void TSourceView::SwitchLanguage(int language) {
    if (language == FLanguage) return;
    SetSourceText({});
    SelectLanguage(language);
}

int TSourceView::LexerId() { return static_cast<int>(SendScintilla(SCI_GETLEXER)); }

void TSourceView::SetSourceText(const std::string& latin1) {
    // Scintilla holds UTF-8 here: only bytes above 127 need two bytes, and generated text
    // rarely has any, so the common case passes the bytes as they are.
    std::string utf8;
    const std::string* bytes = &latin1;
    if (isUtf8() && std::any_of(latin1.begin(), latin1.end(), [](char c) { return (unsigned char)c >= 0x80; })) {
        utf8.reserve(latin1.size() + latin1.size() / 8);
        for (char ch : latin1) {
            const auto c = (unsigned char)ch;
            if (c < 0x80) {
                utf8 += ch;
            } else {
                utf8 += char(0xC0 | (c >> 6));
                utf8 += char(0x80 | (c & 0x3F));
            }
        }
        bytes = &utf8;
    }
    const bool readOnly = isReadOnly();
    if (readOnly) setReadOnly(false);
    SendScintilla(SCI_SETUNDOCOLLECTION, 0UL);
    // The target is the whole document; replacing it takes a length, so no byte ends it early.
    SendScintilla(SCI_SETTARGETRANGE, 0UL, long(SendScintilla(SCI_GETLENGTH)));
    SendScintilla(SCI_REPLACETARGET, static_cast<unsigned long>(bytes->size()), bytes->data());
    SendScintilla(SCI_EMPTYUNDOBUFFER);
    SendScintilla(SCI_SETUNDOCOLLECTION, 1UL);
    SendScintilla(SCI_GOTOPOS, 0UL);
    if (readOnly) setReadOnly(true);
}

std::optional<QString> TSourceView::FirstNonLatin1() const {
    auto* self = const_cast<TSourceView*>(this);
    const auto length = std::size_t(self->SendScintilla(SCI_GETLENGTH));
    const char* text = reinterpret_cast<const char*>(self->SendScintilla(SCI_GETCHARACTERPOINTER));
    if (!text) return std::nullopt;
    if (!isUtf8()) return std::nullopt; // a Latin-1 document holds nothing else
    // In UTF-8 every code point above U+00FF starts with a byte of 0xC4 or more.
    for (std::size_t i = 0; i < length; ++i)
        if ((unsigned char)text[i] >= 0xC4) {
            std::size_t end = i + 1;
            while (end < length && ((unsigned char)text[end] & 0xC0) == 0x80) ++end;
            return QString::fromUtf8(text + i, qsizetype(end - i));
        }
    return std::nullopt;
}

std::string TSourceView::SourceText() const {
    const QByteArray bytes = text().toLatin1();
    std::string out;
    out.reserve(std::size_t(bytes.size()) + std::size_t(bytes.size()) / 16);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\r') {
            if (i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
            out += "\r\n";
        } else if (c == '\n') {
            out += "\r\n";
        } else {
            out += c;
        }
    }
    return out;
}

void TSourceView::CopyToClipboard() {
    QGuiApplication::clipboard()->setText(hasSelectedText() ? selectedText() : text());
}

} // namespace dw
