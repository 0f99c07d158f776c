#include "model/psf_reader.h"

#include "model/format.h"
#include "model/new_font.h"

#include <algorithm>
#include <climits>
#include <map>
#include <vector>

namespace dw {

namespace {

constexpr char kPsf2Magic[] = "\x72\xB5\x4A\x86";
constexpr char kPsf1Magic[] = "\x36\x04";

std::uint32_t U32(const std::string& b, std::size_t at) {
    return std::uint32_t(std::uint8_t(b[at])) | std::uint32_t(std::uint8_t(b[at + 1])) << 8 |
           std::uint32_t(std::uint8_t(b[at + 2])) << 16 | std::uint32_t(std::uint8_t(b[at + 3])) << 24;
}

// Reads exactly n bytes or refuses: the file ends early. Read in blocks, so that a header that
// promises more than the file holds costs no more memory than the file.
std::string Take(std::istream& in, std::size_t n, const std::string& file, const char* what) {
    std::string b;
    while (b.size() < n) {
        const std::size_t block = std::min<std::size_t>(n - b.size(), 1 << 16), at = b.size();
        b.resize(at + block);
        in.read(b.data() + at, std::streamsize(block));
        if (std::size_t(in.gcount()) != block)
            throw TFontFileError(file + ": the file ends inside its " + what + " (cut off?)");
    }
    return b;
}

// One UTF-8 sequence from the table; -1 for a malformed one (skipped).
long ReadUtf8(const std::string& t, std::size_t& i) {
    const unsigned char c = std::uint8_t(t[i++]);
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (extra < 0) return -1;
    long cp = extra == 0 ? c : c & (0x3F >> extra);
    for (; extra > 0; --extra) {
        if (i >= t.size() || (std::uint8_t(t[i]) >> 6) != 2) return -1;
        cp = (cp << 6) | (std::uint8_t(t[i++]) & 0x3F);
    }
    return cp;
}

} // namespace

bool LooksLikePsf(const std::string& b) { return b.rfind(kPsf2Magic, 0) == 0 || b.rfind(kPsf1Magic, 0) == 0; }

TFontFileResult ReadPsf(std::istream& in, const std::string& file, const TFontFileRange& range) {
    const std::string magic = Take(in, 4, file, "header");
    long long count = 0, width = 0, height = 0, charSize = 0;
    bool table = false, psf2 = magic.rfind(kPsf2Magic, 0) == 0;
    if (psf2) {
        const std::string h = magic + Take(in, 28, file, "header");
        const std::uint32_t headerSize = U32(h, 8);
        table = U32(h, 12) & 1;
        count = U32(h, 16), charSize = U32(h, 20), height = U32(h, 24), width = U32(h, 28);
        if (headerSize < 32 || width < 1 || height < 1 || charSize != height * ((width + 7) / 8) || count < 1)
            throw TFontFileError(Format("%s: the PSF2 header does not add up (%lld glyphs of %lld x %lld in %lld bytes)",
                                        file.c_str(), count, width, height, charSize));
        if (auto refusal = PixelBudgetRefusal(count, width, height)) throw TFontFileError(file + ": " + *refusal);
        in.ignore(std::streamsize(headerSize - 32));
        if (std::uint32_t(in.gcount()) != headerSize - 32) throw TFontFileError(file + ": the file ends inside its header (cut off?)");
    } else if (magic.rfind(kPsf1Magic, 0) == 0) {
        const int mode = std::uint8_t(magic[2]);
        count = (mode & 1) ? 512 : 256, width = 8, height = std::uint8_t(magic[3]), charSize = height;
        table = (mode & 6) != 0;
        if (height < 1) throw TFontFileError(file + ": the PSF1 header gives glyphs no rows");
    } else {
        throw TFontFileError(file + ": not a PSF console font");
    }
    const std::string glyphs = Take(in, std::size_t(count * charSize), file, "glyphs");

    // Glyph of each code: the table's, else glyph i for code i; the first glyph of a code wins.
    std::map<long, long long> glyphOf;
    int aboveMax = 0;
    if (table) {
        std::string t((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::size_t i = 0;
        for (long long g = 0; g < count && i < t.size(); ++g) {
            bool sequence = false;
            while (i < t.size()) {
                long cp;
                if (psf2) {
                    const unsigned char c = std::uint8_t(t[i]);
                    if (c == 0xFF) { ++i; break; }
                    if (c == 0xFE) { ++i; sequence = true; continue; }
                    cp = ReadUtf8(t, i);
                } else {
                    if (i + 1 >= t.size()) { i = t.size(); break; }
                    cp = long(std::uint8_t(t[i])) | long(std::uint8_t(t[i + 1])) << 8;
                    i += 2;
                    if (cp == 0xFFFF) break;
                    if (cp == 0xFFFE) { sequence = true; continue; }
                }
                // Sequences (a letter and its combining marks) have no single code to go to.
                if (sequence || cp < 0) continue;
                if (cp > kMaxCode) ++aboveMax;
                else glyphOf.emplace(cp, g);
            }
        }
    } else {
        for (long long g = 0; g < count && g <= kMaxCode; ++g) glyphOf.emplace(long(g), g);
    }
    if (glyphOf.empty() && (!range.From || !range.To)) throw TFontFileError(file + ": the font maps no glyph to a code");
    const int from = range.From.value_or(glyphOf.empty() ? 0 : int(glyphOf.begin()->first));
    const int to = range.To.value_or(glyphOf.empty() ? 0 : int(glyphOf.rbegin()->first));
    if (from > to) throw TFontFileError(Format("%s: the range %d - %d holds no code", file.c_str(), from, to));
    if (auto refusal = PixelBudgetRefusal((long long)to - from + 1, width, height))
        throw TFontFileError(file + ": " + *refusal);

    TFontFileResult result;
    auto font = std::make_unique<TGLCDFont>(FileStem(file));
    font->RangeFrom = from;
    font->RangeTo = to;
    const long long rowBytes = (width + 7) / 8;
    long long missing = 0;
    for (int code = from; code <= to; ++code) {
        auto ch = std::make_unique<TCharClass>(code, int(width), int(height));
        ch->Fill(clWhite);
        const auto it = glyphOf.find(code);
        if (it == glyphOf.end()) ++missing;
        else {
            const std::size_t base = std::size_t(it->second * charSize);
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                    if ((std::uint8_t(glyphs[base + std::size_t(y * rowBytes + x / 8)]) >> (7 - x % 8)) & 1)
                        ch->SetCellValue(x, y, clBlack);
        }
        font->SetChar(code, std::move(ch));
    }
    if (aboveMax > 0) result.Warnings.push_back(Format("%d glyphs with codes above 65535 were left out", aboveMax));
    if (missing > 0)
        result.Warnings.push_back(Format("%lld codes of the range %d - %d have no glyph in the file; they are blank",
                                         missing, from, to));
    result.Font = std::move(font);
    return result;
}

} // namespace dw
