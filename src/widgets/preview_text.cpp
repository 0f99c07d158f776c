/*
 * Turns a typed line into character codes and codes back into a line. Parsing walks left to right
 * and at a backslash tries a second backslash, then octal, then hex, before taking it as a plain
 * character. Writing relies on the parser's limits of three octal and four hex digits, so the two
 * directions must change together.
 */
#include "widgets/preview_text.h"

namespace dw {

namespace {

// Digits of other scripts also pass isDigit, but their distance from '0' is far above any base
// used here, so the range check turns them into -1.
int DigitValue(QChar c, int base) {
    const int v = c.isDigit() ? c.unicode() - '0'
                  : (c.toLower() >= 'a' && c.toLower() <= 'f') ? c.toLower().unicode() - 'a' + 10
                                                                : -1;
    return v >= 0 && v < base ? v : -1;
}

// Reads up to maxDigits digits of base at text[from]; the count read goes to length.
int ReadNumber(const QString& text, qsizetype from, int base, int maxDigits, int& length) {
    // With at most four hex digits the value stays within 65535, so it cannot overflow.
    int value = 0;
    length = 0;
    while (length < maxDigits && from + length < text.size()) {
        const int d = DigitValue(text[from + length], base);
        if (d < 0) break;
        value = value * base + d;
        ++length;
    }
    return value;
}

bool NeedsEscape(int code) { return code < 32 || (code >= 127 && code < 160) || code == '\\' || code > 0xFFFD; }

} // namespace

std::vector<TPreviewCode> ParsePreviewText(const QString& text) {
    std::vector<TPreviewCode> out;
    for (qsizetype i = 0; i < text.size();) {
        const int at = int(i);
        if (text[i] == '\\' && i + 1 < text.size()) {
            const QChar next = text[i + 1];
            int digits = 0;
            if (next == '\\') {
                out.push_back({'\\', at, 2});
                i += 2;
                continue;
            }
            // One octal digit is already certain here, so the number read is never empty.
            if (DigitValue(next, 8) >= 0) {
                const int code = ReadNumber(text, i + 1, 8, 3, digits);
                out.push_back({code, at, 1 + digits});
                i += 1 + digits;
                continue;
            }
            if (next == 'x') {
                const int code = ReadNumber(text, i + 2, 16, 4, digits);
                if (digits > 0) {
                    out.push_back({code, at, 2 + digits});
                    i += 2 + digits;
                    continue;
                }
            }
        }
        // Also reached by a backslash that ends the line and by \x without a hex digit; the x is
        // then read as its own character.
        out.push_back({text[i].unicode(), at, 1});
        ++i;
    }
    return out;
}

std::vector<int> PreviewTextCodes(const QString& text) {
    std::vector<int> codes;
    for (const TPreviewCode& c : ParsePreviewText(text)) codes.push_back(c.Code);
    return codes;
}

QString PreviewTextOf(const std::vector<int>& codes) {
    QString text;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const int code = codes[i];
        if (code == '\\') {
            text += QStringLiteral("\\\\");
        } else if (!NeedsEscape(code)) {
            text += QChar(char16_t(code));
        } else {
            // Padded only where a digit follows, which would otherwise join the number.
            const bool digitNext = i + 1 < codes.size() && codes[i + 1] < 128 &&
                                   DigitValue(QChar(char16_t(codes[i + 1])), code < 256 ? 8 : 16) >= 0;
            // Codes 1 and '7' give \0017; unpadded, \17 would read back as the single code 15.
            // Before '8', \1 is enough.
            if (code < 256)
                text += '\\' + QString::number(code, 8).rightJustified(digitNext ? 3 : 1, '0');
            else
                text += "\\x" + QString::number(code, 16).toUpper().rightJustified(digitNext ? 4 : 1, '0');
        }
    }
    return text;
}

} // namespace dw
