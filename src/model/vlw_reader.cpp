/*
 * Reads a smooth font held in one byte string: a header, a table of glyph records, the bitmaps in
 * record order, two names and a flag. ReadVlw checks each part against the bytes that remain
 * before using it, lets PlaceGlyphs work out the cells from the glyph boxes alone, and then paints
 * the alpha bytes into the resulting characters. LooksLikeVlw tells from the header bytes whether
 * the format fits.
 */
#include "model/vlw_reader.h"

#include "model/format.h"
#include "model/grey_levels.h"

#include <iterator>
#include <set>

namespace dw {

namespace {

// The header is six 32-bit values and a record seven, of which the first six are read.
constexpr long long kHeaderBytes = 24, kRecordBytes = 28;

// Big-endian: the bytes 0, 0, 1, 44 give 300. The cast to an unsigned byte keeps values above 127
// from extending their sign. There is no bounds check, so the caller must know that four bytes are
// there.
std::int64_t U32(const std::string& b, long long at) {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = (v << 8) | std::uint8_t(b[std::size_t(at + i)]);
    return v;
}
// The record fields that may be negative are two's complement.
std::int64_t S32(const std::string& b, long long at) { return std::int32_t(std::uint32_t(U32(b, at))); }

} // namespace

bool LooksLikeVlw(const std::string& firstBytes) {
    if (firstBytes.size() < std::size_t(kHeaderBytes)) return false;
    return U32(firstBytes, 4) == 11 && U32(firstBytes, 0) <= 65536 && U32(firstBytes, 12) == 0;
}

TFontFileResult ReadVlw(std::istream& in, const std::string& file, const TFontFileRange& range) {
    const std::string b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const long long n = (long long)b.size();
    if (n < kHeaderBytes) throw TFontFileError(file + ": the file ends inside its header (cut off?)");
    if (U32(b, 4) != 11)
        throw TFontFileError(Format("%s: smooth font version %lld; version 11 is the one read", file.c_str(), (long long)U32(b, 4)));
    const long long count = U32(b, 0);
    // A file of 80 bytes has room for (80 - 24) / 28 = 2 records. This must come before the
    // reserve below, which would otherwise take its size from an unchecked count.
    if (count > (n - kHeaderBytes) / kRecordBytes)
        throw TFontFileError(Format("%s: %lld glyph records need %lld bytes; the file holds %lld", file.c_str(), count,
                                    kHeaderBytes + count * kRecordBytes, n));
    std::vector<TFileGlyph> glyphs;
    glyphs.reserve(std::size_t(count));
    // Bitmaps carry no offsets of their own; each starts where the one before ends, so the records
    // must be walked in order. With 2 records the first is at 24 + 56 = 80.
    long long at = kHeaderBytes + count * kRecordBytes; // the first bitmap
    for (long long i = 0; i < count; ++i) {
        const long long r = kHeaderBytes + i * kRecordBytes;
        TFileGlyph g;
        const std::int64_t code = U32(b, r);
        g.Name = Format("glyph %lld (code %lld)", i + 1, (long long)code);
        if (code > kMaxCode) throw TFontFileError(Format("%s: %s is above 65535", file.c_str(), g.Name.c_str()));
        g.Code = int(code);
        g.Height = S32(b, r + 4);
        g.Width = S32(b, r + 8);
        g.Advance = S32(b, r + 12);
        // The file gives the top edge above the baseline, while YOffset is the bottom edge: a top
        // of 10 and a height of 12 give -2.
        g.YOffset = S32(b, r + 16) - g.Height;
        g.XOffset = S32(b, r + 20);
        if (g.Width < 0 || g.Height < 0)
            throw TFontFileError(Format("%s: %s has the size %lld x %lld", file.c_str(), g.Name.c_str(), g.Width, g.Height));
        // Width and height are below 2^31 each, so their product fits; the bytes must be there.
        const long long bytes = g.Width * g.Height;
        // Since at never passes n, the difference cannot go negative, and comparing this way
        // avoids a sum.
        if (bytes > n - at)
            throw TFontFileError(Format("%s: the %lld x %lld bitmap of %s runs past the end of the file", file.c_str(),
                                        g.Width, g.Height, g.Name.c_str()));
        // The span views b and copies nothing, so b must stay alive and unchanged until the
        // painting is done.
        g.Bits = std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(b.data()) + at, std::size_t(bytes));
        g.Stride = g.Width;
        at += bytes;
        glyphs.push_back(std::move(g));
    }
    // Reads a two-byte big-endian length and that many bytes, then moves at past both, so the
    // calls must follow the file's order.
    const auto readUtf = [&](const char* what) {
        if (n - at < 2) throw TFontFileError(Format("%s: the file ends before its %s", file.c_str(), what));
        const long long length = (long long)(std::uint8_t(b[std::size_t(at)]) << 8 | std::uint8_t(b[std::size_t(at + 1)]));
        if (length > n - at - 2) throw TFontFileError(Format("%s: the file ends inside its %s", file.c_str(), what));
        std::string text = b.substr(std::size_t(at + 2), std::size_t(length));
        at += 2 + length;
        return text;
    };
    // Declarators are evaluated from left to right, so the font name is read first.
    const std::string name = readUtf("font name"), psName = readUtf("PostScript name");
    if (at >= n) throw TFontFileError(file + ": the file ends before its smooth flag");
    const bool smooth = b[std::size_t(at)] != 0;

    // The glyphs' places through the common rule, with their alpha painted in afterwards: that
    // rule reads one bit per pixel.
    std::vector<TFileGlyph> boxes = glyphs;
    for (TFileGlyph& g : boxes) g.Bits = {}, g.Stride = 0;
    if (glyphs.empty() && (!range.From || !range.To)) throw TFontFileError(file + ": the font holds no glyph");
    // Where the caller names no end, the lowest or highest code in the file is used. Without
    // glyphs both ends were given, so these starting values go unused.
    int lo = kMaxCode, hi = 0;
    for (const TFileGlyph& g : glyphs) lo = std::min(lo, g.Code), hi = std::max(hi, g.Code);
    TFileFontFacts facts;
    facts.FileName = file;
    facts.FileBytes = n;
    facts.FontName = name;
    facts.Ascent = U32(b, 16);
    facts.Descent = U32(b, 20);
    TFontFileResult result = PlaceGlyphs(facts, boxes, range.From.value_or(lo), range.To.value_or(hi));
    TGLCDFont& font = *result.Font;
    font.Depth = 8;
    // Taken from the placed font, as origin and baseline are known only after PlaceGlyphs.
    const long long X = font.OriginColumn(), B = font.BaselineRow();
    std::set<int> painted;
    for (const TFileGlyph& g : glyphs) {
        TCharClass* ch = font.CharByCode(g.Code);
        // When a code occurs twice the first glyph is painted and later ones are skipped. The
        // insert stands last so that only codes really painted are marked.
        if (!ch || g.Code < font.RangeFrom || g.Code > font.RangeTo || !painted.insert(g.Code).second) continue;
        // Rows run from the top. With B at 20, YOffset -2 and height 12, row 0 lands on 20 - 9 =
        // 11 and row 11 on 22. Zero alpha is skipped and leaves the pixel as placed.
        for (long long y = 0; y < g.Height; ++y)
            for (long long x = 0; x < g.Width; ++x)
                if (const int alpha = g.Bits[std::size_t(y * g.Width + x)])
                    SetLevel(*ch, int(X + g.XOffset + x), int(B - (g.YOffset + g.Height - 1 - y)), alpha, 8);
    }
    font.FileProperties = {{"VLW_SIZE", std::to_string(U32(b, 8))},
                           {"VLW_ASCENT", std::to_string(U32(b, 16))},
                           {"VLW_DESCENT", std::to_string(U32(b, 20))},
                           {"VLW_NAME", name},
                           {"VLW_PS_NAME", psName},
                           {"VLW_SMOOTH", smooth ? "1" : "0"}};
    return result;
}

} // namespace dw
