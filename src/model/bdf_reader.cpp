#include "model/bdf_reader.h"

#include "model/format.h"
#include "model/new_font.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <map>

namespace dw {

namespace {

// No BDF line comes near this; a longer one means the file is something else (or a huge hole).
constexpr std::size_t kMaxLine = 1 << 16;

// Lines without their LF or CR LF, read in blocks so that a file of one endless line costs no
// more than kMaxLine bytes of memory.
class TLines {
public:
    TLines(std::istream& in, std::string fileName) : FIn(in), FFile(std::move(fileName)) {}

    bool Next() {
        FLine.clear();
        bool any = false;
        for (;;) {
            if (FPos == FBuf.size() && !Fill()) break;
            any = true;
            const char* start = FBuf.data() + FPos;
            const char* end = FBuf.data() + FBuf.size();
            const char* nl = std::find(start, end, '\n');
            if (FLine.size() + std::size_t(nl - start) > kMaxLine)
                throw Error(FNumber + 1, "the line is longer than 65536 characters; this is no BDF text");
            FLine.append(start, nl);
            FPos = std::size_t(nl - FBuf.data());
            if (nl != end) {
                ++FPos;
                break;
            }
        }
        if (!any) return false;
        ++FNumber;
        if (!FLine.empty() && FLine.back() == '\r') FLine.pop_back();
        if (FLine.find('\0') != std::string::npos) throw Error(FNumber, "the line holds a NUL byte; this is no BDF text");
        return true;
    }

    const std::string& Line() const { return FLine; }
    long long Number() const { return FNumber; }
    TFontFileError Error(long long line, const std::string& what) const {
        return TFontFileError(FFile + ", line " + std::to_string(line) + ": " + what);
    }
    TFontFileError Error(const std::string& what) const { return Error(FNumber, what); }

private:
    bool Fill() {
        FBuf.resize(1 << 16);
        FIn.read(FBuf.data(), std::streamsize(FBuf.size()));
        FBuf.resize(std::size_t(FIn.gcount()));
        FPos = 0;
        return !FBuf.empty();
    }

    std::istream& FIn;
    std::string FFile;
    std::string FBuf;
    std::size_t FPos = 0;
    std::string FLine;
    long long FNumber = 0;
};

std::vector<std::string> Tokens(const std::string& line) {
    std::vector<std::string> t;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        std::size_t j = i;
        while (j < line.size() && line[j] != ' ' && line[j] != '\t') ++j;
        if (j > i) t.push_back(line.substr(i, j - i));
        i = j;
    }
    return t;
}

// The text after the keyword, for FONT and string properties.
std::string RestOf(const std::string& line, const std::string& keyword) {
    std::size_t i = line.find(keyword) + keyword.size();
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    std::string s = line.substr(i);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.pop_back();
    return s;
}

std::string Unquoted(const std::string& s) {
    if (s.size() < 2 || s.front() != '"' || s.back() != '"') return s;
    std::string out;
    for (std::size_t i = 1; i + 1 < s.size(); ++i) {
        out += s[i];
        if (s[i] == '"' && s[i + 1] == '"') ++i;
    }
    return out;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

struct TGlyph {
    std::string Name;
    long long Line = 0;
    long long Code = -1;
    std::optional<int> DWidth;
    int W = 0, H = 0, X = 0, Y = 0;
    std::vector<std::uint8_t> Rows; // H rows of (W + 7) / 8 bytes, MSB the leftmost pixel
    bool Lit(int x, int y) const { return (Rows[std::size_t(y) * std::size_t((W + 7) / 8) + std::size_t(x / 8)] >> (7 - x % 8)) & 1; }
};

class TBdfParser {
public:
    TBdfParser(std::istream& in, const std::string& fileName) : L(in, fileName), FFile(fileName) {}

    TFontFileResult Read(const TFontFileRange& range);

private:
    long long Number(const std::string& token) const {
        long long v = 0;
        const char* end = token.data() + token.size();
        const auto [ptr, ec] = std::from_chars(token.data() + (token[0] == '+' ? 1 : 0), end, v);
        if (ec != std::errc() || ptr != end || v < INT_MIN || v > INT_MAX)
            throw L.Error("'" + token + "' is not a whole number");
        return v;
    }
    std::vector<long long> Numbers(const std::vector<std::string>& t, std::size_t count) const {
        if (t.size() < count + 1) throw L.Error(t[0] + " needs " + std::to_string(count) + " numbers");
        std::vector<long long> n;
        for (std::size_t i = 1; i <= count; ++i) n.push_back(Number(t[i]));
        return n;
    }
    // A line that is neither blank nor a comment; false at the end of the file.
    bool NextItem(std::vector<std::string>& t) {
        while (L.Next()) {
            t = Tokens(L.Line());
            if (!t.empty() && t[0] != "COMMENT") return true;
        }
        return false;
    }
    void ReadProperty(const std::vector<std::string>& t);
    void ReadGlyph(const std::string& name);

    TLines L;
    std::string FFile;
    std::string FFontName, FFamily, FSpacing;
    std::optional<int> FAscent, FDescent, FFontDWidth;
    std::optional<std::array<int, 4>> FBox;
    std::vector<TGlyph> FGlyphs;
    int FAboveMax = 0, FUnencoded = 0;
};

void TBdfParser::ReadProperty(const std::vector<std::string>& t) {
    if (t.size() < 2) return;
    if (t[0] == "FONT_ASCENT") FAscent = int(Number(t[1]));
    else if (t[0] == "FONT_DESCENT") FDescent = int(Number(t[1]));
    else if (t[0] == "FAMILY_NAME") FFamily = Unquoted(RestOf(L.Line(), "FAMILY_NAME"));
    else if (t[0] == "SPACING") FSpacing = Unquoted(t[1]);
}

void TBdfParser::ReadGlyph(const std::string& name) {
    TGlyph g;
    g.Name = name;
    g.Line = L.Number();
    bool hasBox = false;
    std::vector<std::string> t;
    auto unfinished = [&](const std::string& what) {
        return L.Error(what + " before the ENDCHAR of glyph '" + g.Name + "' (line " + std::to_string(g.Line) + ")");
    };
    for (;;) {
        if (!NextItem(t)) throw unfinished("the file ends");
        const std::string& k = t[0];
        if (k == "ENDCHAR") break;
        if (k == "STARTCHAR" || k == "ENDFONT") throw unfinished(k);
        if (k == "ENCODING") {
            const auto n = Numbers(t, 1);
            g.Code = n[0];
            if (g.Code < 0 && t.size() >= 3) g.Code = Number(t[2]);
        } else if (k == "DWIDTH") {
            g.DWidth = int(Numbers(t, 1)[0]);
        } else if (k == "BBX") {
            const auto n = Numbers(t, 4);
            if (n[0] < 0 || n[1] < 0) throw L.Error("glyph '" + g.Name + "' has a negative size");
            if (auto refusal = PixelBudgetRefusal(1, n[0], n[1]))
                throw L.Error("glyph '" + g.Name + "' is " + std::to_string(n[0]) + " x " + std::to_string(n[1]) +
                              " pixels. " + *refusal);
            g.W = int(n[0]), g.H = int(n[1]), g.X = int(n[2]), g.Y = int(n[3]);
            hasBox = true;
        } else if (k == "BITMAP") {
            if (!hasBox && FBox) g.W = (*FBox)[0], g.H = (*FBox)[1], g.X = (*FBox)[2], g.Y = (*FBox)[3];
            const std::size_t rowBytes = std::size_t(g.W + 7) / 8;
            g.Rows.assign(rowBytes * std::size_t(g.H), 0);
            // A box without columns has nothing to read; writers differ in the rows they give it.
            for (int y = 0; y < (g.W > 0 ? g.H : 0); ++y) {
                if (!NextItem(t) || t[0] == "ENDCHAR" || t[0] == "STARTCHAR" || t[0] == "ENDFONT")
                    throw L.Error("glyph '" + g.Name + "' (line " + std::to_string(g.Line) + ") has " +
                                  std::to_string(y) + " of its " + std::to_string(g.H) + " bitmap rows");
                const std::string& row = t[0];
                for (std::size_t i = 0; i < row.size(); ++i) {
                    const int d = HexDigit(row[i]);
                    if (d < 0)
                        throw L.Error("'" + row + "' is not a row of hexadecimal digits (glyph '" + g.Name + "')");
                    // Digits beyond the box's width are padding; missing ones count as 0.
                    if (i / 2 < rowBytes) g.Rows[std::size_t(y) * rowBytes + i / 2] |= std::uint8_t(d << (i % 2 ? 0 : 4));
                }
            }
        }
        // SWIDTH, SWIDTH1, DWIDTH1, VVECTOR and unknown keywords change nothing here.
    }
    // No BITMAP at all is as many rows short as the box is high.
    if (g.Rows.size() != std::size_t((g.W + 7) / 8) * std::size_t(g.H)) {
        if (g.W > 0 && g.H > 0)
            throw L.Error("glyph '" + g.Name + "' (line " + std::to_string(g.Line) + ") has 0 of its " +
                          std::to_string(g.H) + " bitmap rows");
        g.Rows.assign(std::size_t((g.W + 7) / 8) * std::size_t(g.H), 0);
    }
    if (g.Code < 0) ++FUnencoded;
    else if (g.Code > kMaxCode) ++FAboveMax;
    else FGlyphs.push_back(std::move(g));
}

TFontFileResult TBdfParser::Read(const TFontFileRange& range) {
    std::vector<std::string> t;
    if (!NextItem(t) || t[0] != "STARTFONT")
        throw TFontFileError(FFile + ": not a BDF font (it does not begin with STARTFONT)");
    bool inProperties = false;
    while (NextItem(t)) {
        const std::string& k = t[0];
        if (k == "ENDFONT") break;
        if (k == "ENDPROPERTIES") {
            inProperties = false;
            continue;
        }
        // A missing ENDPROPERTIES ends at the glyph count or the first glyph.
        if (k == "CHARS") {
            inProperties = false;
            continue;
        }
        if (k == "STARTCHAR") {
            inProperties = false;
            ReadGlyph(t.size() > 1 ? RestOf(L.Line(), "STARTCHAR") : std::string());
            continue;
        }
        if (inProperties) {
            ReadProperty(t);
            continue;
        }
        if (k == "STARTPROPERTIES") inProperties = true;
        else if (k == "FONT") FFontName = RestOf(L.Line(), "FONT");
        else if (k == "SIZE") {
            if (t.size() >= 5 && Number(t[4]) != 1)
                throw L.Error("the font has " + t[4] +
                              " bits a pixel (anti-aliased); only fonts of one bit a pixel can be imported");
        } else if (k == "FONTBOUNDINGBOX") {
            const auto n = Numbers(t, 4);
            FBox = std::array<int, 4>{int(n[0]), int(n[1]), int(n[2]), int(n[3])};
        } else if (k == "DWIDTH") {
            FFontDWidth = int(Numbers(t, 1)[0]);
        }
    }

    // The cell's rows: the font's ascent and descent, else its box, else its glyphs.
    int ascent = 0, descent = 0;
    if (FAscent && FDescent) ascent = *FAscent, descent = *FDescent;
    else if (FBox) ascent = (*FBox)[1] + (*FBox)[3], descent = -(*FBox)[3];
    else
        for (const TGlyph& g : FGlyphs) ascent = std::max(ascent, g.Y + g.H), descent = std::max(descent, -g.Y);
    const long long height = (long long)ascent + descent;
    if (height < 1) throw TFontFileError(FFile + ": the font has no height (its ascent and descent add up to " +
                                         std::to_string(height) + ")");

    if (FGlyphs.empty() && (!range.From || !range.To)) throw TFontFileError(FFile + ": the font holds no glyph to import");
    long long lo = LLONG_MAX, hi = LLONG_MIN;
    for (const TGlyph& g : FGlyphs) lo = std::min(lo, g.Code), hi = std::max(hi, g.Code);
    const int from = range.From.value_or(int(lo)), to = range.To.value_or(int(hi));
    if (from > to) throw TFontFileError(Format("%s: the range %d - %d holds no code", FFile.c_str(), from, to));

    // First glyph of each code wins, as the font's readers take it.
    std::map<int, const TGlyph*> chosen;
    for (const TGlyph& g : FGlyphs)
        if (g.Code >= from && g.Code <= to) chosen.emplace(int(g.Code), &g);
    auto advance = [&](const TGlyph& g) { return g.DWidth ? *g.DWidth : FFontDWidth ? *FFontDWidth : FBox ? (*FBox)[0] : g.W; };
    long long width = 1;
    std::optional<int> firstAdvance;
    bool differ = false;
    for (const auto& [code, g] : chosen) {
        width = std::max<long long>({width, advance(*g), (long long)g->X + g->W});
        if (firstAdvance && *firstAdvance != advance(*g)) differ = true;
        firstAdvance = advance(*g);
    }
    if (auto refusal = PixelBudgetRefusal((long long)to - from + 1, width, height))
        throw TFontFileError(FFile + ": " + *refusal);

    TFontFileResult result;
    const int W = int(width), H = int(height), B = std::clamp(ascent - 1, 0, H - 1);
    auto font = std::make_unique<TGLCDFont>(!FFamily.empty() ? FFamily : !FFontName.empty() ? FFontName : FileStem(FFile));
    font->RangeFrom = from;
    font->RangeTo = to;
    font->Baseline = B;
    font->Proportional = FSpacing.empty() ? differ : (FSpacing == "P" || FSpacing == "p");
    long long clipped = 0;
    for (int code = from; code <= to; ++code) {
        auto ch = std::make_unique<TCharClass>(code, W, H);
        ch->Fill(clWhite);
        if (auto it = chosen.find(code); it != chosen.end()) {
            const TGlyph& g = *it->second;
            for (int y = 0; y < g.H; ++y)
                for (int x = 0; x < g.W; ++x) {
                    if (!g.Lit(x, y)) continue;
                    // Row y counts down from the box's top; the box's bottom row is Y above the baseline.
                    const long long col = (long long)g.X + x, row = (long long)(ascent - 1) - (g.Y + (g.H - 1 - y));
                    if (col < 0 || col >= W || row < 0 || row >= H) ++clipped;
                    else ch->SetCellValue(int(col), int(row), clBlack);
                }
        }
        font->SetChar(code, std::move(ch));
    }
    if (FAboveMax > 0)
        result.Warnings.push_back(Format("%d glyphs with codes above 65535 were left out", FAboveMax));
    if (FUnencoded > 0) result.Warnings.push_back(Format("%d glyphs without a code were left out", FUnencoded));
    const long long missing = (long long)to - from + 1 - (long long)chosen.size();
    if (missing > 0)
        result.Warnings.push_back(Format("%lld codes of the range %d - %d have no glyph in the file; they are blank",
                                         missing, from, to));
    if (clipped > 0)
        result.Warnings.push_back(Format("%lld pixels lie outside the %d x %d cell and were cut off", clipped, W, H));
    result.Font = std::move(font);
    return result;
}

} // namespace

TFontFileResult ReadBdf(std::istream& in, const std::string& fileName, const TFontFileRange& range) {
    return TBdfParser(in, fileName).Read(range);
}

bool LooksLikeBdf(const std::string& firstBytes) {
    std::size_t i = 0;
    // Blank lines before STARTFONT occur; the reader passes over them as everywhere.
    while (i < firstBytes.size() && (firstBytes[i] == '\n' || firstBytes[i] == '\r' || firstBytes[i] == ' ')) ++i;
    return firstBytes.compare(i, 9, "STARTFONT") == 0;
}

} // namespace dw
