#include "model/bdf_reader.h"

#include "model/charset_map.h"
#include "model/format.h"
#include "model/grey_levels.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <map>
#include <set>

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
    // Bytes read from the file so far.
    long long Bytes() const { return FBytes; }
    TFontFileError Error(long long line, const std::string& what) const {
        return TFontFileError(FFile + ", line " + std::to_string(line) + ": " + what);
    }
    TFontFileError Error(const std::string& what) const { return Error(FNumber, what); }

private:
    bool Fill() {
        FBuf.resize(1 << 16);
        FIn.read(FBuf.data(), std::streamsize(FBuf.size()));
        FBuf.resize(std::size_t(FIn.gcount()));
        FBytes += (long long)FBuf.size();
        FPos = 0;
        return !FBuf.empty();
    }

    std::istream& FIn;
    std::string FFile;
    std::string FBuf;
    std::size_t FPos = 0;
    std::string FLine;
    long long FNumber = 0;
    long long FBytes = 0;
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
    std::optional<long long> DWidth;
    long long W = 0, H = 0, X = 0, Y = 0;
    bool HasBox = false;
    // H rows of Stride bytes: the row bytes up to the last lit one of any row, so that a box far
    // wider than its digits costs nothing.
    std::vector<std::uint8_t> Bits;
    long long Stride = 0;
};

// The properties a BDF writer can give back, in the order they are kept.
const char* const kKeptProperties[] = {"FOUNDRY", "FAMILY_NAME", "WEIGHT_NAME", "SLANT", "SETWIDTH_NAME", "ADD_STYLE_NAME",
                                       "COPYRIGHT", "NOTICE", "DEFAULT_CHAR", "FONT_ASCENT", "FONT_DESCENT"};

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
    void ReadBitmap(TGlyph& g);

    TLines L;
    std::string FFile;
    std::string FFontName, FFamily, FSpacing, FRegistry, FEncoding;
    std::optional<long long> FAscent, FDescent, FFontDWidth;
    std::optional<std::array<long long, 4>> FBox;
    std::vector<std::pair<std::string, std::string>> FProperties;
    std::vector<TGlyph> FGlyphs;
    long long FStored = 0; // bitmap bytes kept so far
    int FDepth = 1;        // bits per pixel (SIZE's fourth field)
    int FAboveMax = 0, FUnencoded = 0;
};

void TBdfParser::ReadProperty(const std::vector<std::string>& t) {
    if (t.size() < 2) return;
    const std::string& k = t[0];
    if (k == "FONT_ASCENT") FAscent = Number(t[1]);
    else if (k == "FONT_DESCENT") FDescent = Number(t[1]);
    else if (k == "FAMILY_NAME") FFamily = Unquoted(RestOf(L.Line(), k));
    else if (k == "SPACING") FSpacing = Unquoted(t[1]);
    else if (k == "CHARSET_REGISTRY") FRegistry = Unquoted(RestOf(L.Line(), k));
    else if (k == "CHARSET_ENCODING") FEncoding = Unquoted(RestOf(L.Line(), k));
    for (const char* kept : kKeptProperties)
        if (k == kept) {
            const bool number = k == "DEFAULT_CHAR" || k == "FONT_ASCENT" || k == "FONT_DESCENT";
            std::string value = number ? std::to_string(Number(t[1])) : Unquoted(RestOf(L.Line(), k));
            const auto same = std::find_if(FProperties.begin(), FProperties.end(), [&](const auto& p) { return p.first == k; });
            if (same == FProperties.end()) FProperties.emplace_back(k, std::move(value));
        }
}

void TBdfParser::ReadBitmap(TGlyph& g) {
    if (!g.HasBox && FBox) g.W = (*FBox)[0], g.H = (*FBox)[1], g.X = (*FBox)[2], g.Y = (*FBox)[3], g.HasBox = true;
    const long long rowBytes = (g.W * FDepth + 7) / 8;
    // Each row is a line of the file: the rows read are bounded by the file, whatever H says.
    std::vector<std::string> rows;
    std::vector<std::string> t;
    for (long long y = 0; y < (g.W > 0 ? g.H : 0); ++y) {
        if (!NextItem(t) || t[0] == "ENDCHAR" || t[0] == "STARTCHAR" || t[0] == "ENDFONT")
            throw L.Error("glyph '" + g.Name + "' (line " + std::to_string(g.Line) + ") has " + std::to_string(y) +
                          " of its " + std::to_string(g.H) + " bitmap rows");
        const std::string& row = t[0];
        std::string bytes;
        for (std::size_t i = 0; i < row.size(); ++i) {
            const int d = HexDigit(row[i]);
            if (d < 0) throw L.Error("'" + row + "' is not a row of hexadecimal digits (glyph '" + g.Name + "')");
            // Digits beyond the box's width are padding; missing ones count as 0.
            if ((long long)(i / 2) >= rowBytes) continue;
            if (i % 2 == 0) bytes += char(d << 4);
            else bytes.back() = char(bytes.back() | d);
        }
        if (FDepth > 1) {
            // A grey row short of its digits would shift every level after it: no reader agrees on it.
            if ((long long)row.size() < 2 * rowBytes)
                throw L.Error(Format("glyph '%s' (line %lld) has a row of %lld digits; %lld pixels of %d bits need %lld",
                                     g.Name.c_str(), g.Line, (long long)row.size(), g.W, FDepth, 2 * rowBytes));
            g.Stride = rowBytes;
            rows.push_back(std::move(bytes));
            continue;
        }
        // The last column's byte is cut to the box's width.
        if ((long long)bytes.size() == rowBytes && g.W % 8) bytes.back() = char(std::uint8_t(bytes.back()) & (0xFF00 >> (g.W % 8)));
        while (!bytes.empty() && bytes.back() == 0) bytes.pop_back();
        g.Stride = std::max<long long>(g.Stride, (long long)bytes.size());
        rows.push_back(std::move(bytes));
    }
    // Rows of one long line and many short ones would pad to far more than the file holds.
    FStored += g.Stride * (long long)rows.size();
    if (FStored > 4 * L.Bytes() + (1 << 20))
        throw L.Error(Format("glyph '%s' (line %lld) of %lld x %lld pixels needs more memory than the file can back",
                             g.Name.c_str(), g.Line, g.W, g.H));
    g.Bits.assign(std::size_t(g.Stride) * rows.size(), 0);
    for (std::size_t y = 0; y < rows.size(); ++y) std::copy(rows[y].begin(), rows[y].end(), g.Bits.begin() + std::ptrdiff_t(y * std::size_t(g.Stride)));
}

void TBdfParser::ReadGlyph(const std::string& name) {
    TGlyph g;
    g.Name = name;
    g.Line = L.Number();
    bool hasBitmap = false;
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
            g.DWidth = Numbers(t, 1)[0];
        } else if (k == "BBX") {
            const auto n = Numbers(t, 4);
            if (n[0] < 0 || n[1] < 0) throw L.Error("glyph '" + g.Name + "' has a negative size");
            // Checked before a row is read: no glyph may be larger than a whole font the file can back.
            if (auto refusal = FilePixelBudgetRefusal(FFile, L.Bytes(), 1, n[0], n[1]))
                throw L.Error(Format("glyph '%s' is %lld x %lld pixels, more than the file can back", g.Name.c_str(), n[0], n[1]));
            g.W = n[0], g.H = n[1], g.X = n[2], g.Y = n[3];
            g.HasBox = true;
        } else if (k == "BITMAP") {
            ReadBitmap(g);
            hasBitmap = true;
        }
        // SWIDTH, SWIDTH1, DWIDTH1, VVECTOR and unknown keywords change nothing here.
    }
    // No BITMAP at all is as many rows short as the box is high.
    if (!hasBitmap && g.W > 0 && g.H > 0)
        throw L.Error("glyph '" + g.Name + "' (line " + std::to_string(g.Line) + ") has 0 of its " + std::to_string(g.H) +
                      " bitmap rows");
    if (!g.HasBox && FBox) g.W = (*FBox)[0], g.H = (*FBox)[1], g.X = (*FBox)[2], g.Y = (*FBox)[3];
    if (g.Code < 0) ++FUnencoded;
    else FGlyphs.push_back(std::move(g));
}

// The levels of grey glyphs (rows of Stride bytes, depth bits a pixel, the leftmost in the
// high bits) into the placed font, the first glyph of a code winning as when placing.
void PaintLevels(TGLCDFont& font, const std::vector<TFileGlyph>& glyphs, int depth) {
    font.Depth = depth;
    const long long X = font.OriginColumn(), B = font.BaselineRow();
    std::set<int> painted;
    for (const TFileGlyph& g : glyphs) {
        TCharClass* ch = font.CharByCode(g.Code);
        if (!ch || g.Code < font.RangeFrom || g.Code > font.RangeTo || !painted.insert(g.Code).second) continue;
        for (long long y = 0; y < g.Height && y * g.Stride < (long long)g.Bits.size(); ++y)
            for (long long x = 0; x < g.Width; ++x) {
                const long long bit = x * depth;
                const int level = (g.Bits[std::size_t(y * g.Stride + bit / 8)] >> (8 - depth - bit % 8)) & MaxLevel(depth);
                if (level) SetLevel(*ch, int(X + g.XOffset + x), int(B - (g.YOffset + g.Height - 1 - y)), level, depth);
            }
    }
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
            // The fourth field is the bits per pixel of an anti-aliased font, as FreeType reads it.
            if (t.size() >= 5) {
                const long long depth = Number(t[4]);
                if (!IsValidDepth(depth))
                    throw L.Error("the font has " + t[4] + " bits a pixel; fonts of 1, 2, 4 or 8 bits a pixel can be imported");
                FDepth = int(depth);
            }
        } else if (k == "FONTBOUNDINGBOX") {
            const auto n = Numbers(t, 4);
            FBox = std::array<long long, 4>{n[0], n[1], n[2], n[3]};
        } else if (k == "DWIDTH") {
            FFontDWidth = Numbers(t, 1)[0];
        }
    }

    TFontFileResult result;
    // Byte codes of another charset become Unicode where the C library knows its table.
    const TCharsetToUnicode charset(FRegistry, FEncoding);
    if (!charset.Known())
        result.Warnings.push_back(Format("the charset %s has no known table; its codes are kept as they are",
                                         charset.Name().c_str()));
    std::vector<TFileGlyph> glyphs;
    int unmapped = 0;
    for (const TGlyph& g : FGlyphs) {
        const std::optional<int> code = charset.IsUnicode() || !charset.Known() ? (g.Code <= kMaxCode ? std::optional<int>(int(g.Code)) : std::nullopt)
                                                                                 : charset.Map(g.Code);
        if (!code) {
            ++(g.Code > kMaxCode && (charset.IsUnicode() || !charset.Known()) ? FAboveMax : unmapped);
            continue;
        }
        TFileGlyph f;
        f.Code = *code;
        f.Name = "glyph '" + g.Name + "' (line " + std::to_string(g.Line) + ")";
        f.Width = g.W, f.Height = g.H, f.XOffset = g.X, f.YOffset = g.Y;
        f.Advance = g.DWidth ? *g.DWidth : FFontDWidth ? *FFontDWidth : FBox ? (*FBox)[0] : g.W;
        f.Bits = g.Bits;
        f.Stride = g.Stride;
        glyphs.push_back(std::move(f));
    }
    if (glyphs.empty() && (!range.From || !range.To)) throw TFontFileError(FFile + ": the font holds no glyph to import");
    int lo = kMaxCode, hi = 0;
    for (const TFileGlyph& g : glyphs) lo = std::min(lo, g.Code), hi = std::max(hi, g.Code);
    const int from = range.From.value_or(lo), to = range.To.value_or(hi);
    if (from > to) throw TFontFileError(Format("%s: the range %d - %d holds no code", FFile.c_str(), from, to));

    TFileFontFacts facts;
    facts.FileName = FFile;
    facts.FileBytes = L.Bytes();
    facts.FontName = !FFamily.empty() ? FFamily : FFontName;
    // The cell's rows: at least the font's ascent and descent, else its box.
    if (FAscent && FDescent) facts.Ascent = FAscent, facts.Descent = FDescent;
    else if (FBox) facts.Ascent = (*FBox)[1] + (*FBox)[3], facts.Descent = -(*FBox)[3];
    // Grey glyphs are placed by their boxes through the common rule (which reads one bit per
    // pixel), their levels painted in afterwards.
    std::vector<TFileGlyph> levels;
    if (FDepth > 1) {
        levels = glyphs;
        for (TFileGlyph& g : glyphs) g.Bits = {}, g.Stride = 0;
    }
    TFontFileResult placed = PlaceGlyphs(facts, glyphs, from, to);
    if (FDepth > 1) PaintLevels(*placed.Font, levels, FDepth);
    placed.Font->FileProperties = FProperties;
    if (!charset.IsUnicode() && charset.Known())
        for (auto& [name, value] : placed.Font->FileProperties)
            if (name == "DEFAULT_CHAR") {
                const std::optional<int> u = charset.Map(std::stoll(value));
                value = u ? std::to_string(*u) : std::string();
            }
    std::erase_if(placed.Font->FileProperties, [](const auto& p) { return p.first == "DEFAULT_CHAR" && p.second.empty(); });
    if (!FSpacing.empty()) placed.Font->Proportional = FSpacing == "P" || FSpacing == "p";

    if (FAboveMax > 0) result.Warnings.push_back(Format("%d glyphs with codes above 65535 were left out", FAboveMax));
    if (FUnencoded > 0) result.Warnings.push_back(Format("%d glyphs without a code were left out", FUnencoded));
    if (unmapped > 0)
        result.Warnings.push_back(Format("%d glyphs have codes the charset %s does not define; they were left out", unmapped,
                                         charset.Name().c_str()));
    result.Warnings.insert(result.Warnings.end(), placed.Warnings.begin(), placed.Warnings.end());
    result.Font = std::move(placed.Font);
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
