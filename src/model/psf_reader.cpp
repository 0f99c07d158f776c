#include "model/psf_reader.h"

#include "model/format.h"
#include "model/new_font.h"

#include <algorithm>
#include <climits>
#include <span>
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

// Whatever the file holds after the glyphs. Read by blocks through the stream, so that a
// decompressor's refusal leaves as the stream raises it.
std::string Rest(std::istream& in) {
    std::string b;
    char block[1 << 14];
    while (in.read(block, sizeof block) || in.gcount() > 0) b.append(block, std::size_t(in.gcount()));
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
    std::uint32_t headerSize = 4;
    if (psf2) {
        const std::string h = magic + Take(in, 28, file, "header");
        headerSize = U32(h, 8);
        table = U32(h, 12) & 1;
        count = U32(h, 16), charSize = U32(h, 20), height = U32(h, 24), width = U32(h, 28);
        if (headerSize < 32 || width < 1 || height < 1 || charSize != height * ((width + 7) / 8) || count < 1)
            throw TFontFileError(Format("%s: the PSF2 header does not add up (%lld glyphs of %lld x %lld in %lld bytes)",
                                        file.c_str(), count, width, height, charSize));
        if (auto refusal = PixelBudgetRefusal(count, width, height)) throw TFontFileError(file + ": " + refusal->Reason);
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
    long long bytes = (long long)(psf2 ? headerSize : 4) + (long long)glyphs.size();

    // Codes of each glyph from the table; a glyph listed under several codes gives each.
    std::vector<std::pair<long long, long>> entries; // glyph, code, in the table's order
    long long listed = 0; // positions the table has an entry for
    if (table) {
        const std::string t = Rest(in);
        bytes += (long long)t.size();
        std::size_t i = 0;
        long long g = 0;
        for (; g < count && i < t.size(); ++g) {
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
                entries.emplace_back(g, cp);
            }
        }
        listed = g;
        if (i < t.size())
            throw TFontFileError(Format("%s: the Unicode table goes on past the last of the %lld glyphs (at byte %lld)",
                                        file.c_str(), count, bytes - (long long)(t.size() - i)));
    }

    std::vector<TFileGlyph> placed;
    std::vector<bool> taken(std::size_t(kMaxCode) + 1, false);
    int aboveMax = 0;
    auto add = [&](long long g, long code) {
        if (code > kMaxCode) {
            ++aboveMax;
            return;
        }
        if (taken[std::size_t(code)]) return; // the first glyph of a code wins
        taken[std::size_t(code)] = true;
        TFileGlyph f;
        f.Code = int(code);
        f.Name = "glyph " + std::to_string(g);
        f.Width = width, f.Height = height, f.Advance = width;
        f.Stride = (width + 7) / 8;
        f.Bits = std::span(reinterpret_cast<const std::uint8_t*>(glyphs.data()) + g * charSize, std::size_t(charSize));
        placed.push_back(std::move(f));
    };
    for (const auto& [g, code] : entries) add(g, code);
    // A position past the table's end keeps its position as code, unless the table gave that
    // code; an empty entry is a glyph the console cannot show (our own padding), so no code.
    for (long long g = table ? listed : 0; g < count && g <= kMaxCode; ++g) add(g, long(g));
    if (placed.empty() && (!range.From || !range.To)) throw TFontFileError(file + ": the font maps no glyph to a code");
    int lo = kMaxCode, hi = 0;
    for (const TFileGlyph& f : placed) lo = std::min(lo, f.Code), hi = std::max(hi, f.Code);
    const int from = range.From.value_or(lo), to = range.To.value_or(hi);

    TFileFontFacts facts;
    facts.FileName = file;
    facts.FileBytes = bytes;
    facts.FontName = FileStem(file);
    TFontFileResult result;
    if (aboveMax > 0) result.Warnings.push_back(Format("%d glyphs with codes above 65535 were left out", aboveMax));
    TFontFileResult cell = PlaceGlyphs(facts, placed, from, to);
    // A console font has no baseline of its own.
    cell.Font->Baseline.reset();
    result.Warnings.insert(result.Warnings.end(), cell.Warnings.begin(), cell.Warnings.end());
    result.Font = std::move(cell.Font);
    return result;
}

} // namespace dw
