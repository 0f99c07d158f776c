/*
 * Packs a glyph's grey levels into the bits of an LVGL bitmap and reads them back, and handles the
 * export options for depth and compression. Compression has two stages: each row is first XORed
 * with the row above, then runs of equal values are shortened. Reading undoes them in the opposite
 * order, so writer and reader must agree bit for bit on the run code and the filter.
 */
#include "export/lvgl_grey.h"

#include "model/grey_levels.h"

#include <algorithm>
#include <stdexcept>

namespace dw {

namespace {

// The run-length code's constants: a run is its value twice, then up to ten 1 bits each
// repeating it, closed by a 0 bit; a longer run has eleven 1 bits and a 6-bit count of the rest.
constexpr int kCollapsed = 10, kCounterBits = 6;
// Comes to 63 + 10 + 2 = 75 pixels: the two values, ten repeats and the largest 6-bit count.
// Compress splits longer runs here.
constexpr int kLongestRun = (1 << kCounterBits) - 1 + kCollapsed + 2;

// Fills bytes from the highest bit down and leaves the unused low bits of the last byte 0. Take
// moves the bytes out, so a writer serves for one glyph.
class TBitWriter {
public:
    void Put(unsigned value, int bits) {
        for (int b = bits - 1; b >= 0; --b) {
            if (FUsed == 0) FBytes.push_back(0);
            if ((value >> b) & 1) FBytes.back() |= 0x80u >> FUsed;
            FUsed = (FUsed + 1) % 8;
        }
    }
    std::vector<unsigned> Take() { return std::move(FBytes); }

private:
    std::vector<unsigned> FBytes;
    int FUsed = 0;
};

// Keeps a reference to the bytes, which must outlive it. The start is a byte index, but reading
// goes on bit by bit across byte borders.
class TBitReader {
public:
    TBitReader(const std::vector<std::uint8_t>& bytes, std::size_t index) : FBytes(bytes), FBit(index * 8) {}
    unsigned Get(int bits) {
        unsigned v = 0;
        for (int i = 0; i < bits; ++i, ++FBit) {
            if (FBit / 8 >= FBytes.size()) throw std::runtime_error("a glyph's bitmap runs past the array");
            v = (v << 1) | unsigned((FBytes[FBit / 8] >> (7 - FBit % 8)) & 1);
        }
        return v;
    }

private:
    const std::vector<std::uint8_t>& FBytes;
    std::size_t FBit;
};

void Compress(TBitWriter& out, const std::vector<std::uint8_t>& pixels, int bpp) {
    for (std::size_t at = 0; at < pixels.size();) {
        const unsigned p = pixels[at];
        std::size_t same = 1;
        while (at + same < pixels.size() && pixels[at + same] == p && same < std::size_t(kLongestRun)) ++same;
        at += same;
        out.Put(p, bpp);
        if (same == 1) continue;
        out.Put(p, bpp);
        const std::size_t rest = same - 2; // repeats after the two values
        if (rest < std::size_t(kCollapsed)) {
            for (std::size_t i = 0; i < rest; ++i) out.Put(1, 1);
            out.Put(0, 1);
        } else {
            // Ten repeats already take this form, with a count of 0. A run of 20 has 18 repeats:
            // two values, eleven 1 bits and the count 8.
            for (int i = 0; i <= kCollapsed; ++i) out.Put(1, 1);
            out.Put(unsigned(rest - kCollapsed), kCounterBits);
        }
    }
}

// LVGL's reader of the code above: a value equal to the one before starts a run.
class TRunReader {
public:
    TRunReader(TBitReader& in, int bpp) : FIn(in), FBpp(bpp) {}
    unsigned Next() {
        if (FState == State::Single) {
            const unsigned v = FIn.Get(FBpp);
            // Without FStarted, a first pixel of 0 would equal the initial FPrev and be taken for
            // the second value of a run.
            if (FStarted && v == FPrev) FState = State::Repeat, FCount = 0;
            FStarted = true;
            return FPrev = v;
        }
        if (FState == State::Repeat) {
            ++FCount;
            if (FIn.Get(1) == 0) return Fresh();
            if (FCount < kCollapsed + 1) return FPrev;
            // The eleventh 1 bit is no repeat itself but announces the count. With 0 the run is
            // over and the next pixel must be read at once; otherwise this call returns the first
            // counted repeat.
            FCount = int(FIn.Get(kCounterBits));
            if (FCount == 0) return Fresh();
            FState = State::Counter;
            return FPrev;
        }
        if (--FCount == 0) return Fresh();
        return FPrev;
    }

private:
    // Reads the value after a run without comparing it to the last one. That lets a run cut at 75
    // pixels go on with the same value as a new start.
    unsigned Fresh() {
        FState = State::Single;
        return FPrev = FIn.Get(FBpp);
    }
    enum class State { Single, Repeat, Counter };
    TBitReader& FIn;
    int FBpp;
    State FState = State::Single;
    unsigned FPrev = 0;
    int FCount = 0;
    bool FStarted = false;
};

} // namespace

std::vector<unsigned> LvglGlyphBytes(const std::vector<std::uint8_t>& levels, int width, int bpp, bool compress) {
    TBitWriter out;
    if (!compress || bpp == 1) {
        for (const std::uint8_t v : levels) out.Put(v, bpp);
        return out.Take();
    }
    std::vector<std::uint8_t> filtered(levels);
    // Reads the rows from the untouched levels, so each is XORed with the original row above; the
    // first row stays as it is. Equal rows become zeros, which make long runs.
    for (std::size_t i = levels.size(); i-- > std::size_t(width);) filtered[i] ^= levels[i - std::size_t(width)];
    Compress(out, filtered, bpp);
    return out.Take();
}

std::vector<std::uint8_t> LvglGlyphLevels(const std::vector<std::uint8_t>& bytes, std::size_t index, int width, int height,
                                          int bpp, bool compressed) {
    const std::size_t n = std::size_t(std::max(width, 0)) * std::size_t(std::max(height, 0));
    std::vector<std::uint8_t> levels;
    // An empty box returns before its index is used, so it may point anywhere.
    if (n == 0) return levels;
    TBitReader in(bytes, index);
    // Plain data has a known size: 3 by 3 pixels at 4 bits need 36 bits, rounded up to 5 bytes.
    // The size of compressed data shows only while reading, so there TBitReader throws at the end
    // of the array.
    if (!compressed) {
        // Checked up front, so that a box the array cannot back costs nothing.
        if ((n * std::size_t(bpp) + 7) / 8 > bytes.size() - std::min(index, bytes.size()))
            throw std::runtime_error("a glyph's bitmap runs past the array");
        levels.reserve(n);
        for (std::size_t k = 0; k < n; ++k) levels.push_back(std::uint8_t(in.Get(bpp)));
        return levels;
    }
    TRunReader runs(in, bpp);
    for (std::size_t k = 0; k < n; ++k) {
        std::uint8_t v = std::uint8_t(runs.Next());
        // The row above has already been restored in levels, so the same XOR gives back the
        // original value.
        if (k >= std::size_t(width)) v ^= levels[k - std::size_t(width)];
        levels.push_back(v);
    }
    return levels;
}

std::vector<TTargetOption> WithLvglGreyOptions(std::vector<TTargetOption> options) {
    options.push_back({"bpp", "Bits per pixel (1, 2, 4 or 8)",
                       "lvgl: bits per pixel 1, 2, 4 or 8 (default: the project's depth).", "1|2|4|8"});
    options.push_back({"compress", "Compress the bitmaps (2, 4 and 8 bits per pixel)",
                       "lvgl: compress bitmaps of 2, 4 or 8 bits per pixel (bitmap_format 1).", ""});
    return options;
}

std::optional<TFailure> LvglBppProblem(const TExportRequest& request) {
    if (!request.Has("bpp")) return std::nullopt;
    const std::string& v = request.Options.at("bpp");
    if (v == "1" || v == "2" || v == "4" || v == "8") return std::nullopt;
    return TFailure{{}, "The LVGL bits per pixel must be 1, 2, 4 or 8"};
}

// Returns either the font itself or the converted one held by copy, so both must outlive the
// result. An invalid depth gives the font unchanged; the caller learns of it from LvglBppProblem.
const TGLCDFont& LvglFontAtBpp(const TGLCDFont& font, const TExportRequest& request, std::unique_ptr<TGLCDFont>& copy) {
    if (!request.Has("bpp") || LvglBppProblem(request)) return font;
    const int bpp = request.Options.at("bpp")[0] - '0';
    if (bpp == font.Depth) return font;
    copy = FontAtDepth(font, bpp);
    return *copy;
}

} // namespace dw
