/*
 * Supplies the shared pieces from which exports build their text: number formatting, names and
 * comments made fit for source code, line wrapping, declarations, the header block, and the
 * packing of pixels into bytes. Generators load a character through TExportReader, which checks
 * its size, then read it with ColumnByte or the RowByte functions. Finished lines leave either as
 * one string through JoinLines or in blocks through WriteLines, with the same bytes in both cases.
 */
#include "export/export_filters.h"

#include "model/format.h"
#include "model/product_info.h"

#include <algorithm>
#include <stdexcept>

namespace dw {

void AppendHexByte(std::string& out, long long value, std::string_view prefix) {
    static const char kDigits[] = "0123456789ABCDEF";
    out.append(prefix);
    // Only the low 32 bits are kept, so -1 comes out as FFFFFFFF and the 8 places of buf are
    // enough.
    std::uint32_t v = std::uint32_t(value);
    if (v < 256) {
        const char two[2] = {kDigits[v >> 4], kDigits[v & 0xF]};
        out.append(two, 2);
        return;
    }
    // Values of 256 and more get as many digits as they need, without padding: 256 gives 100. The
    // digits arise lowest first and are then written backwards.
    char buf[8];
    int n = 0;
    while (v != 0) {
        buf[n++] = kDigits[v & 0xF];
        v >>= 4;
    }
    while (n > 0) out += buf[--n];
}

THexByteTable::THexByteTable(std::string_view prefix) : FSize(prefix.size() + 2) {
    FText.reserve(256 * FSize);
    // Every entry is the prefix plus two digits, so the text for byte v starts at v * FSize.
    for (int v = 0; v < 256; ++v) AppendHexByte(FText, v, prefix);
}

std::string HexByte(long long value, const std::string& prefix) {
    std::string s;
    AppendHexByte(s, value, prefix.c_str());
    return s;
}

long long BinToInt(const std::string& s) {
    long long v = 0;
    // Any character but '1' counts as 0, so "101" gives 5 and an empty string gives 0.
    for (char c : s) v = v * 2 + (c == '1' ? 1 : 0);
    return v;
}

std::string IntToBin(long long value, int digits) {
    if (digits <= 0) return {};
    const std::uint32_t v = std::uint32_t(value);
    std::string s(std::size_t(digits), '0');
    // Higher bits that do not fit are cut off: 300 in 8 digits gives 00101100. Places beyond 32
    // stay '0', since shifting a 32-bit value that far is undefined.
    for (int i = 0; i < digits && i < 32; ++i)
        if ((v >> i) & 1u) s[std::size_t(digits - 1 - i)] = '1';
    return s;
}

std::string PadRight(const std::string& s, int len, char fill) {
    // The sign is tested first, because a negative len would turn into a huge size in the
    // conversion. Longer text is returned uncut.
    if (len <= 0 || s.size() >= std::size_t(len)) return s;
    return s + std::string(std::size_t(len) - s.size(), fill);
}

namespace {

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// Takes an unsigned char so that bytes from 128 up, as in UTF-8 text, do not turn negative and
// pass for controls.
bool IsControl(unsigned char c) { return c < 32 || c == 127; }

} // namespace

std::string MakeIdentifier(const std::string& s) {
    std::string r;
    r.reserve(s.size() + 1);
    // An identifier may not begin with a digit, so "8x8 font" becomes "_8x8_font". An empty name
    // stays empty.
    if (!s.empty() && IsDigit(s.front())) r += '_';
    for (char c : s) r += (IsAsciiLetter(c) || IsDigit(c) || c == '_') ? c : '_';
    return r;
}

std::string CommentText(std::string s) {
    // A line break in the name would end a one-line comment and leave the rest standing as code.
    for (char& c : s)
        if (IsControl((unsigned char)c)) c = ' ';
    return s;
}

char CommentChar(long long code) {
    // Only the low byte is shown, so code 0x141 appears as 'A' and 0x10A, whose low byte is a line
    // feed, as a space.
    const unsigned char low = (unsigned char)(code & 0xFF);
    return IsControl(low) ? ' ' : char(low);
}

std::string RepeatString(const std::string& s, int count) {
    std::string r;
    for (int i = 0; i < count; ++i) r += s;
    return r;
}

std::string UpperAscii(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return s;
}

void PadLine(std::string& line, std::size_t dataStart, int column) {
    // The column counts from dataStart, not from the start of the line: with dataStart 4 and
    // column 10 the line is filled to 14 characters. A longer line is left as it is.
    const std::size_t end = dataStart + std::size_t(std::max(column, 0));
    if (line.size() < end) line.append(end - line.size(), ' ');
}

void AppendPaddedComment(std::string& line, std::size_t dataStart, int column, std::string_view mark,
                         std::string_view text) {
    PadLine(line, dataStart, column);
    // Added even when the data has run past the column, so the comment mark never touches the
    // data.
    line += ' ';
    line.append(mark);
    line.append(text);
}

std::string PaddedComment(const std::string& data, int column, const std::string& comment) {
    std::string s = data;
    AppendPaddedComment(s, 0, column, comment, {});
    return s;
}

std::string CharLabel(long long code) {
    const int low = int(code & 0xFF);
    // In C and C++ a backslash at the end of a // comment joins the next line to the comment, so
    // it is spelled out as a word.
    if (low == 92) return "BackSlash";
    return std::string(1, CommentChar(low));
}

// Breaks at the last comma outside quotes once the line has reached maxCol. With maxCol 4,
// "1,2,3,4" becomes "1,2,", the break text and "3,4". A line without a usable comma runs on past
// maxCol until one comes.
std::string WrapAtCommas(const std::string& text, const std::string& breakText, int maxCol) {
    std::string out;
    std::size_t lineStart = 0;
    // Position of the last comma read on the current line, or npos.
    std::size_t lastComma = std::string::npos;
    char quote = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\'' || c == '"') {
            // Only the kind of quote that opened a literal closes it, so the double quote in '"'
            // does not start a string.
            if (quote == c) quote = 0;
            else if (quote == 0) quote = c;
        } else if (c == ',' && quote == 0) {
            lastComma = i;
        }
        const bool commaAfterFirst = lastComma != std::string::npos && lastComma > lineStart;
        if (quote == 0 && commaAfterFirst && i + 1 - lineStart >= std::size_t(maxCol)) {
            out.append(text, lineStart, lastComma + 1 - lineStart);
            // A comma that ends the whole text gets no break after it, which would leave an empty
            // last line.
            if (lastComma + 1 < text.size()) out += breakText;
            lineStart = lastComma + 1;
            // No unquoted comma lies between the break and i, so the scan goes on from here
            // without stepping back.
            lastComma = std::string::npos;
        }
    }
    out.append(text, lineStart, std::string::npos);
    return out;
}

std::string Declaration(const TLanguageStrings& lang, const std::string& identifier, long long count) {
    CheckNotReserved(lang.Language, identifier);
    std::string s = std::string(lang.DeclHead) + identifier + lang.DeclMid;
    // A null DeclTail means the declaration carries no count.
    if (lang.DeclTail) s += Dec(count) + lang.DeclTail;
    return s;
}

void AddHeaderBlock(TLines& lines, const TLanguageStrings& lang, const std::string& fontName,
                    const TGLCDFont& font, const char* nameLabel, const char* sizeLabel) {
    const std::string c = lang.Comment;
    // Empties the list, so the header must be made before any other line is added.
    lines.clear();
    lines.push_back("");
    lines.push_back(c + "Font Generated by " + kProductTitle);
    lines.push_back(c);
    lines.push_back(c + kMakerWebAddress + " ");
    lines.push_back("");
    lines.push_back(c + nameLabel + CommentText(fontName));
    lines.push_back(c + sizeLabel + font.SizeText());
    lines.push_back("");
}

std::string JoinLines(const TLines& lines) {
    std::size_t size = 0;
    // The 2 stands for the line end added after every line, the last one included.
    for (const auto& l : lines) size += l.size() + 2;
    std::string text;
    text.reserve(size);
    for (const auto& l : lines) {
        text += l;
        text += kCrLf;
    }
    return text;
}

void WriteLines(const TLines& lines, TTextSink& sink) {
    // Lines are short: gathering them into blocks keeps the sink's calls few.
    std::string block;
    block.reserve(1 << 16);
    for (const auto& l : lines) {
        if (l.size() >= (1 << 16)) {
            // A long entry (many lines joined) goes out as it is rather than through the block.
            if (!block.empty()) sink.Write(block);
            block.clear();
            sink.Write(l);
            // The long entry's line end opens the next block.
            block += kCrLf;
            continue;
        }
        block += l;
        block += kCrLf;
        if (block.size() >= (1 << 16)) {
            sink.Write(block);
            block.clear();
        }
    }
    if (!block.empty()) sink.Write(block);
}

const TCharClass& TExportReader::Load(long long code) {
    const TCharClass* ch = FFont.CharByCode(code);
    if (!ch)
        throw std::runtime_error(Format("Character code %lld has no character in this font "
                                        "(the export range must lie within the font's range)",
                                        code));
    // Runs on every load, so a generator that loops over the font's width or height does not leave
    // the character.
    CheckCharSize(FFont, *ch, code, FNeeds);
    return *ch;
}

// The byte builders read the character's store directly when the whole run lies inside it, and
// otherwise pixel by pixel, so a run that leaves the character fails at the same pixel and with
// the same message as the walk through the scratch grid the exports once copied each one into.

namespace {

int CellBit(const TCharClass& g, int x, int y) {
    if (!g.Contains(x, y))
        throw std::runtime_error(
            Format("Index (Row:%d,Col:%d) out of bounds in call to TPixelGrid.GetCellValue", x, y));
    return g.Lit(x, y) ? 1 : 0;
}

} // namespace

int ColumnByte(const TCharClass& g, int x, int band, int height) {
    const int top = 8 * band;
    // The last band may be partial: with height 12, band 1 starts at row 8 and has 4 pixels, which
    // fill bits 0 to 3. The top pixel is always bit 0.
    const int n = std::min(8, height - top);
    if (n <= 0) return 0;
    int v = 0;
    // The run is straight and unbroken, so if both its ends lie inside the character, all of it
    // does.
    if (g.Contains(x, top) && g.Contains(x, top + n - 1)) {
        const std::uint8_t* cell = g.InkColumn(x) + top;
        if (n == 8) return LitByte8(cell);
        for (int i = 0; i < n; ++i) v |= int(cell[i] != 0) << i;
        return v;
    }
    for (int i = 0; i < n; ++i) v |= CellBit(g, x, top + i) << i;
    return v;
}

namespace {

// Pixels (left + i, y) for i < n, as 0/1 through `take`, which folds them into the byte.
template <typename Take>
int WalkRow(const TCharClass& g, int y, int left, int n, Take take) {
    int v = 0;
    if (n <= 0) return 0;
    if (g.Contains(left, y) && g.Contains(left + n - 1, y)) {
        // Cells are stored column after column, so one pixel to the right is a full column height
        // further on.
        const std::size_t stride = std::size_t(g.Height());
        const std::uint8_t* cell = g.InkColumn(left) + y;
        for (int i = 0; i < n; ++i, cell += stride) v = take(v, i, int(*cell != 0));
        return v;
    }
    for (int i = 0; i < n; ++i) v = take(v, i, CellBit(g, left + i, y));
    return v;
}

} // namespace

int RowByteLsbLeft(const TCharClass& g, int y, int k, int width) {
    const int left = 8 * k;
    // The leftmost pixel becomes bit 0. With width 10, k = 1 covers columns 8 and 9 as bits 0 and
    // 1.
    return WalkRow(g, y, left, std::min(8, width - left), [](int v, int i, int bit) { return v | (bit << i); });
}

int RowByteMsbLeft(const TCharClass& g, int y, int k, int width) {
    const int left = 8 * k;
    // Each pixel pushes the earlier ones up, so a full run has its leftmost pixel in bit 7. A
    // partial run stays in the low bits: two pixels, lit then clear, give 2 and not 0x80.
    return WalkRow(g, y, left, std::min(8, width - left), [](int v, int, int bit) { return (v << 1) | bit; });
}

std::string ResolveFilterName(const std::string& given, const TGLCDFont& font) {
    const bool hasContent =
        std::any_of(given.begin(), given.end(), [](char c) { return (unsigned char)c > ' '; });
    return hasContent ? given : font.FontName;
}

} // namespace dw
