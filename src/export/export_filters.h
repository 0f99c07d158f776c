#pragma once
// What every export target shares: the number formatting, the language table and header block of
// the exports for the Kelvora compilers, the comment column, the separator rule, the comma wrap,
// and reading the characters of an export range.

#include "export/export_checks.h"
#include "export/export_language.h"
#include "model/char_metrics.h"
#include "model/font_model.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace dw {

// The list a generator fills; Execute joins it with CR LF after every entry.
using TLines = std::vector<std::string>;

inline constexpr const char* kCrLf = "\r\n";

// Prefix + upper-case hex of the value as an unsigned 32-bit number, at least two digits.
std::string HexByte(long long value, const std::string& prefix);
// The same, appended to out: the generators write millions of bytes.
void AppendHexByte(std::string& out, long long value, std::string_view prefix);
// What AppendHexByte writes for each of the 256 byte values, ready to copy: the per-character
// loops of the big exports write one per data byte.
class THexByteTable {
public:
    explicit THexByteTable(std::string_view prefix);
    // The prefix and two digits of v (0 .. 255); Size() characters, not terminated.
    const char* Item(unsigned v) const { return FText.data() + std::size_t(v & 255u) * FSize; }
    std::size_t Size() const { return FSize; }

private:
    std::size_t FSize;
    std::string FText;
};
// Digits read most significant first; only '1' adds to the value.
long long BinToInt(const std::string& s);
// Exactly `digits` characters, the low bits of the value as an unsigned 32-bit number.
std::string IntToBin(long long value, int digits);
// Never cuts: a string already `len` long or longer comes back unchanged.
std::string PadRight(const std::string& s, int len, char fill);
// An identifier every target compiler takes: ASCII letters, digits and underscores, not
// starting with a digit. Every other character (blanks, punctuation, control and non-ASCII
// characters) becomes an underscore, and a leading digit gets an underscore in front, so
// "5x7 Font" gives "_5x7_Font". A name that already is such an identifier comes back unchanged;
// the empty name stays empty.
std::string MakeIdentifier(const std::string& s);
// A name as comments and strings show it: control characters (codes below 32 and 127) become
// blanks, so no name can end a comment line or cut the text; everything else stays.
std::string CommentText(std::string s);
// One character of a comment: the Latin-1 character of code mod 256, or a blank for a control
// character (below 32 or 127), which would cut or break the line.
char CommentChar(long long code);
std::string RepeatString(const std::string& s, int count);
// Upper case for a-z only; other Latin-1 letters stay as typed.
std::string UpperAscii(std::string s);
// Decimal, as the generators write counts and codes.
inline std::string Dec(long long v) { return std::to_string(v); }

// Bytes needed for a run of `pixels` pixels: pixels div 8, plus one for a partial byte.
inline long long BytesFor(long long pixels) { return pixels / 8 + (pixels % 8 != 0 ? 1 : 0); }

// What follows one data byte of a character line: ", " for every item but the very last of the
// array, which gets two blanks so that the comment column stays where it is.
inline const char* CommaOrTwoBlanks(bool lastOfArray) { return lastOfArray ? "  " : ", "; }

// Blanks after the data that starts at line[dataStart] until it is `column` wide (never cuts).
void PadLine(std::string& line, std::size_t dataStart, int column);
// The padded-comment rule in place: PadLine, then one blank, the comment mark and the text.
void AppendPaddedComment(std::string& line, std::size_t dataStart, int column, std::string_view mark,
                         std::string_view text);

// The label of a character in a comment: CommentChar, but "BackSlash" for code 92 (modulo 256),
// which would otherwise continue a comment line in C.
std::string CharLabel(long long code);

// Wraps at commas as the Proton Basic files need it: once `maxCol` characters of a line are read,
// the line ends after the last comma read past its first character, and `breakText` goes in when
// text follows. Commas inside single or double quotes are no break points.
std::string WrapAtCommas(const std::string& text, const std::string& breakText, int maxCol);

std::string Declaration(const TLanguageStrings& lang, const std::string& identifier, long long count);

// Empties lines and adds the eight header lines of the Kelvora exports. The HD44780 export
// passes its own labels for the name and size lines.
void AddHeaderBlock(TLines& lines, const TLanguageStrings& lang, const std::string& fontName,
                    const TGLCDFont& font, const char* nameLabel = "GLCD FontName : ",
                    const char* sizeLabel = "GLCD FontSize : ");

std::string JoinLines(const TLines& lines);

// Where an export's text goes piece by piece: a string for the dialogs, the file being written
// for the command line, so no export holds its whole text twice.
class TTextSink {
public:
    virtual ~TTextSink() = default;
    virtual void Write(std::string_view bytes) = 0;
};

class TStringSink : public TTextSink {
public:
    explicit TStringSink(std::string& out) : FOut(out) {}
    void Write(std::string_view bytes) override { FOut.append(bytes); }

private:
    std::string& FOut;
};

// Every line followed by CR LF, as JoinLines joins them.
void WriteLines(const TLines& lines, TTextSink& sink);

// The text a writer gives to a sink, as one string.
template <typename WriteTo>
std::string TextOf(WriteTo writeTo) {
    std::string text;
    TStringSink sink(text);
    writeTo(sink);
    return text;
}

// How a generator reaches the characters of its range: straight from the font, no copy. A code
// without a character (only a damaged project has one) is refused by name.
class TExportReader {
public:
    // needs: the sizes the generator reads at the font's size; a character that differs there is
    // refused by name (CheckCharSize).
    explicit TExportReader(const TGLCDFont& font, TSizeNeeds needs = {}) : FFont(font), FNeeds(needs) {}
    const TCharClass& Load(long long code);

private:
    const TGLCDFont& FFont;
    TSizeNeeds FNeeds;
};

// The used width (last lit column + 1) and height (last lit row + 1): 1 for a blank character.
inline int UsedWidth(const TCharClass& g) {
    const TInkBox box = InkBox(g);
    return box.Empty() ? 1 : box.X0 + box.W;
}
inline int UsedHeight(const TCharClass& g) {
    const TInkBox box = InkBox(g);
    return box.Empty() ? 1 : box.Y0 + box.H;
}

// Eight cells of a store (non-zero = lit) as a byte, cell i as bit i.
inline int LitByte8(const std::uint8_t* cells) {
    if constexpr (std::endian::native != std::endian::little) {
        int v = 0;
        for (int i = 0; i < 8; ++i) v |= int(cells[i] != 0) << i;
        return v;
    }
    std::uint64_t w = 0;
    std::memcpy(&w, cells, 8);
    // Each byte folded onto its lowest bit, then the eight bits gathered by one multiply.
    w |= w >> 4;
    w |= w >> 2;
    w |= w >> 1;
    w &= 0x0101010101010101ULL;
    return int((w * 0x0102040810204080ULL) >> 56);
}

// Column x, band b: row 8b + i is bit i for rows above `height`; the top pixel is bit 0.
int ColumnByte(const TCharClass& g, int x, int band, int height);
// Row y, byte k: column 8k + i is bit i for columns left of `width`; the left pixel is bit 0.
int RowByteLsbLeft(const TCharClass& g, int y, int k, int width);
// Row y, byte k: the m = min(8, width - 8k) pixels left to right are the digits, most
// significant first, so the rightmost pixel of the band is bit 0.
int RowByteMsbLeft(const TCharClass& g, int y, int k, int width);

// The name a filter writes: the given one when it holds anything but blanks and control
// characters (kept untrimmed), otherwise the font's own name.
std::string ResolveFilterName(const std::string& given, const TGLCDFont& font);

} // namespace dw
