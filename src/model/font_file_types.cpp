#include "model/font_file_types.h"

#include "model/format.h"
#include "model/new_font.h"

#include <algorithm>
#include <climits>
#include <map>

namespace dw {

namespace {

// Any font of the 16-bit range in a 16 x 32 cell (the largest console fonts reach U+FFFD).
constexpr long long kFloorPixels = 1LL << 25;
// The cell grows by the glyphs' offsets and advances, but a real font's cell is never many
// times its largest glyph; a blank font may still have a cell of 64 x 64.
constexpr long long kCellPerLargestGlyph = 16;
constexpr long long kCellFloor = 64 * 64;
// Pixels a byte of a file may stand for beyond the floor: a BDF row digit is 4 pixels of ink,
// and the cell around a glyph is often a few times its box.
constexpr long long kPixelsPerFileByte = 64;

bool Lit(const TFileGlyph& g, long long x, long long y) {
    const long long byte = x / 8;
    const long long at = y * g.Stride + byte;
    if (byte >= g.Stride || at >= (long long)g.Bits.size()) return false;
    return (g.Bits[std::size_t(at)] >> (7 - x % 8)) & 1;
}

} // namespace

std::string FileStem(const std::string& fileName) {
    const std::string f = fileName.substr(fileName.find_last_of('/') + 1);
    return f.substr(0, f.find('.'));
}

long long FilePixelBudget(long long fileBytes) {
    const long long bytes = std::max(0LL, fileBytes);
    if (bytes >= (kMaxNewFontPixels - kFloorPixels) / kPixelsPerFileByte) return kMaxNewFontPixels;
    return std::min(kMaxNewFontPixels, kFloorPixels + bytes * kPixelsPerFileByte);
}

std::optional<TFailure> FilePixelBudgetRefusal(const std::string& fileName, long long fileBytes, long long count,
                                               long long width, long long height) {
    if (count <= 0 || width <= 0 || height <= 0) return std::nullopt;
    const long long budget = FilePixelBudget(fileBytes);
    // Divided rather than multiplied: the sizes may come near 2^33 each.
    if (width <= budget / height && width * height <= budget / count) return std::nullopt;
    std::string total = "more than " + std::to_string(budget);
    if (width <= LLONG_MAX / height && width * height <= LLONG_MAX / count) total = std::to_string(width * height * count);
    return TFailure{fileName, Format("a cell of %lld x %lld for %lld codes would hold %s pixels; a file of %lld bytes can make at most %lld",
                                     width, height, count, total.c_str(), std::max(0LL, fileBytes), budget)};
}

TFontFileResult PlaceGlyphs(const TFileFontFacts& facts, const std::vector<TFileGlyph>& glyphs, int from, int to) {
    const std::string& file = facts.FileName;
    if (from < 0 || to > kMaxCode || from > to)
        throw TFontFileError(Format("%s: the range %d - %d holds no code", file.c_str(), from, to));

    std::map<int, const TFileGlyph*> chosen;
    for (const TFileGlyph& g : glyphs)
        if (g.Code >= from && g.Code <= to) chosen.emplace(g.Code, &g);

    // Every quantity stays far inside 64 bits: the readers give sizes and offsets of at most
    // 2^32 in magnitude.
    auto advance = [](const TFileGlyph& g) { return std::max(0LL, g.Advance); };
    long long minLeft = 0, maxRight = 1, maxTop = 1, minBottom = 0;
    const TFileGlyph *leftmost = nullptr, *rightmost = nullptr, *topmost = nullptr, *lowest = nullptr;
    std::optional<long long> firstAdvance;
    bool differ = false;
    long long largest = 0;
    for (const auto& [code, gp] : chosen) {
        const TFileGlyph& g = *gp;
        const bool inked = g.Width > 0 && g.Height > 0;
        if (inked) largest = std::max(largest, g.Width * g.Height);
        if (inked && g.XOffset < minLeft) minLeft = g.XOffset, leftmost = &g;
        const long long right = std::max(inked ? g.XOffset + g.Width : 0, advance(g));
        if (right > maxRight) maxRight = right, rightmost = &g;
        if (inked && g.YOffset + g.Height > maxTop) maxTop = g.YOffset + g.Height, topmost = &g;
        if (inked && g.YOffset < minBottom) minBottom = g.YOffset, lowest = &g;
        if (firstAdvance && *firstAdvance != advance(g)) differ = true;
        firstAdvance = advance(g);
    }
    for (const auto& [code, gp] : chosen)
        if (advance(*gp) > kMaxAdvance)
            throw TFontFileError(Format("%s: %s advances by %lld pixels; at most %d are allowed", file.c_str(), gp->Name.c_str(),
                                        advance(*gp), kMaxAdvance));
    const long long X = -minLeft;
    const long long W = X + maxRight;
    const long long ascent = std::max(maxTop, facts.Ascent.value_or(0));
    const long long descent = std::max(-minBottom, facts.Descent.value_or(0));
    const long long H = ascent + descent;
    const long long count = (long long)to - from + 1;
    std::optional<TFailure> refusal = FilePixelBudgetRefusal(file, facts.FileBytes, count, W, H);
    // Boxes reach 2^62 pixels: the limit saturates instead of wrapping.
    const long long cellLimit = largest > (LLONG_MAX - kCellFloor) / kCellPerLargestGlyph
                                    ? LLONG_MAX
                                    : kCellPerLargestGlyph * largest + kCellFloor;
    if (!refusal && (W > cellLimit / H || W * H > cellLimit))
        refusal = TFailure{file, Format("a cell of %lld x %lld is more than %lld times the largest glyph (%lld pixels)", W, H,
                                        kCellPerLargestGlyph, largest)};
    if (refusal) {
        // Name the glyphs that set the cell's edges, farthest first.
        std::vector<std::pair<long long, std::string>> out;
        if (rightmost) out.push_back({maxRight, Format("%s reaches %lld columns right of the origin", rightmost->Name.c_str(), maxRight)});
        if (leftmost) out.push_back({X, Format("%s starts %lld columns left of it", leftmost->Name.c_str(), X)});
        if (topmost) out.push_back({maxTop, Format("%s reaches %lld rows above the baseline", topmost->Name.c_str(), maxTop)});
        if (lowest) out.push_back({-minBottom, Format("%s reaches %lld rows below it", lowest->Name.c_str(), -minBottom)});
        std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        std::string names;
        for (const auto& [reach, text] : out) names += (names.empty() ? "" : ", ") + text;
        throw TFontFileError(refusal->Line() + (names.empty() ? std::string() : " (" + names + ")"));
    }

    TFontFileResult result;
    auto font = std::make_unique<TGLCDFont>(!facts.FontName.empty() ? facts.FontName : FileStem(file));
    font->RangeFrom = from;
    font->RangeTo = to;
    font->Baseline = int(ascent - 1);
    // Column 0 is what a font without an origin has: the project stays as it was written before.
    if (X > 0) font->Origin = int(X);
    font->Proportional = differ;
    const int w = int(W), h = int(H);
    const long long B = ascent - 1;
    auto it = chosen.begin(); // the present codes, in order
    for (int code = from; code <= to; ++code) {
        auto ch = std::make_unique<TCharClass>(TCharClass::Blank(code, w, h));
        if (it == chosen.end() || it->first != code) {
            ch->SetAbsent(true);
        } else {
            const TFileGlyph& g = *it->second;
            ch->SetAdvance(int(advance(g)));
            const long long columns = std::min(g.Width, g.Stride * 8);
            for (long long y = 0; y < g.Height; ++y)
                for (long long x = 0; x < columns; ++x)
                    if (Lit(g, x, y)) ch->SetCellValue(int(X + g.XOffset + x), int(B - (g.YOffset + g.Height - 1 - y)), clBlack);
            ++it;
        }
        font->SetChar(code, std::move(ch));
    }
    const long long missing = count - (long long)chosen.size();
    if (missing > 0)
        result.Warnings.push_back(Format("%lld codes of the range %d - %d have no glyph in the file; they are absent",
                                         missing, from, to));
    result.Font = std::move(font);
    return result;
}

} // namespace dw
