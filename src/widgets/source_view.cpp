#include "widgets/source_view.h"

#include <Qsci/qscilexercpp.h>
#include <Qsci/qscilexerpascal.h>

#include <QClipboard>
#include <QKeyEvent>

#include <algorithm>
#include <cstdint>
#include <cstring>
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

bool HasHighBytes(const std::string& s) {
    // Eight bytes at a time: generated text is megabytes of ASCII.
    std::size_t i = 0;
    for (; i + 8 <= s.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, s.data() + i, 8);
        if (word & 0x8080808080808080ull) return true;
    }
    for (; i < s.size(); ++i)
        if ((unsigned char)s[i] >= 0x80) return true;
    return false;
}

// Length of the common beginning of a and b (n bytes each at most), by blocks with memcmp.
std::size_t CommonHead(const char* a, const char* b, std::size_t n) {
    constexpr std::size_t kBlock = 4096;
    std::size_t i = 0;
    while (i + kBlock <= n && std::memcmp(a + i, b + i, kBlock) == 0) i += kBlock;
    while (i < n && a[i] == b[i]) ++i;
    return i;
}

// Length of the common end of a[0, na) and b[0, nb), at most n bytes.
std::size_t CommonTail(const char* a, std::size_t na, const char* b, std::size_t nb, std::size_t n) {
    constexpr std::size_t kBlock = 4096;
    std::size_t i = 0;
    while (i + kBlock <= n && std::memcmp(a + na - i - kBlock, b + nb - i - kBlock, kBlock) == 0) i += kBlock;
    while (i < n && a[na - i - 1] == b[nb - i - 1]) ++i;
    return i;
}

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
    FitLineNumbers();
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

std::string_view TSourceView::Utf8Of(const std::string& latin1) {
    // Only bytes above 127 need two bytes, and generated text has few, so mostly the bytes pass
    // as they are. The buffer is kept, so a big text does not need a fresh one every refresh.
    if (!isUtf8() || !HasHighBytes(latin1)) return latin1;
    if (FUtf8.size() < latin1.size() * 2) FUtf8.resize(latin1.size() * 2);
    char* out = FUtf8.data();
    const char* in = latin1.data();
    const char* end = in + latin1.size();
    while (in < end) {
        // Runs of ASCII go over eight bytes at a time.
        std::uint64_t word;
        if (end - in >= 8 && (std::memcpy(&word, in, 8), (word & 0x8080808080808080ull) == 0)) {
            std::memcpy(out, in, 8);
            in += 8;
            out += 8;
            continue;
        }
        const auto c = (unsigned char)*in++;
        if (c < 0x80) {
            *out++ = char(c);
        } else {
            *out++ = char(0xC0 | (c >> 6));
            *out++ = char(0x80 | (c & 0x3F));
        }
    }
    return {FUtf8.data(), std::size_t(out - FUtf8.data())};
}

void TSourceView::SetSourceText(const std::string& latin1) {
    const std::string_view text = Utf8Of(latin1);
    // A new text mostly repeats the old one (a keystroke in the name changes two lines): only
    // the part between the common beginning and the common end is replaced, so Scintilla
    // neither copies nor re-measures the rest.
    const auto oldLength = std::size_t(SendScintilla(SCI_GETLENGTH));
    std::size_t head = 0, tail = 0;
    if (oldLength > 0) {
        const char* old = reinterpret_cast<const char*>(SendScintilla(SCI_GETCHARACTERPOINTER));
        const std::size_t limit = std::min(oldLength, text.size());
        head = CommonHead(old, text.data(), limit);
        tail = CommonTail(old, oldLength, text.data(), text.size(), limit - head);
        // Never split a UTF-8 sequence.
        const auto inside = [&text](std::size_t i) { return i < text.size() && ((unsigned char)text[i] & 0xC0) == 0x80; };
        while (head > 0 && inside(head)) --head;
        while (tail > 0 && inside(text.size() - tail)) --tail;
    }
    const bool readOnly = isReadOnly();
    if (readOnly) setReadOnly(false);
    SendScintilla(SCI_SETUNDOCOLLECTION, 0UL);
    // Replacing a target takes a length, so no byte ends the text early.
    SendScintilla(SCI_SETTARGETRANGE, static_cast<unsigned long>(head), long(oldLength - tail));
    SendScintilla(SCI_REPLACETARGET, static_cast<unsigned long>(text.size() - head - tail), text.data() + head);
    SendScintilla(SCI_EMPTYUNDOBUFFER);
    SendScintilla(SCI_SETUNDOCOLLECTION, 1UL);
    SendScintilla(SCI_GOTOPOS, 0UL);
    if (readOnly) setReadOnly(true);
    FitLineNumbers();
}

void TSourceView::FitLineNumbers() {
    // One digit more than the last number has: Scintilla's measure leaves no room for the
    // margin's own padding, so a number as wide as the measure lost its first digit.
    int digits = 1;
    for (long n = std::max(1L, long(SendScintilla(SCI_GETLINECOUNT))); n >= 10; n /= 10) ++digits;
    setMarginWidth(0, QString(std::max(digits, 4) + 1, QLatin1Char('0')));
}

void TSourceView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && !isListActive() &&
        !isCallTipActive()) {
        event->ignore();
        return;
    }
    QsciScintilla::keyPressEvent(event);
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
