#include "model/pixel_text.h"

#include "model/xml_document.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace dw {

namespace {

// The general reading, item by item.
class TPixelItems {
public:
    TPixelItems(std::string_view s, std::size_t from) : s_(s), i_(from) { SkipBlanks(); }

    bool Next(std::string_view& item) {
        if (pendingEmpty_) {
            pendingEmpty_ = false;
            item = {};
            return true;
        }
        if (i_ >= s_.size()) return false;
        const std::size_t start = i_;
        while (i_ < s_.size() && !IsBlank(s_[i_]) && s_[i_] != ',') ++i_;
        item = s_.substr(start, i_ - start);
        SkipBlanks();
        if (i_ < s_.size() && s_[i_] == ',') {
            if (i_ + 1 == s_.size()) pendingEmpty_ = true;
            ++i_;
            SkipBlanks();
        }
        return true;
    }

private:
    static bool IsBlank(char c) { return c >= 1 && c <= ' '; }
    void SkipBlanks() {
        while (i_ < s_.size() && IsBlank(s_[i_])) ++i_;
    }
    std::string_view s_;
    std::size_t i_ = 0;
    bool pendingEmpty_ = false;
};

bool ParsePixel(std::string_view item, TColor& value) {
    int v = 0;
    if (!ParseInt32(item, v)) return false;
    value = TColor(v);
    return true;
}

constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;

// The top bit of each byte of the eight at p that is a comma.
std::uint64_t CommaBytes(const char* p) {
    std::uint64_t x = 0;
    std::memcpy(&x, p, 8);
    const std::uint64_t y = x ^ (kOnes * ',');
    return ~(((y & kLow7) + kLow7) | y | kLow7);
}

// Reads the items that end at the commas of mask (bit i: the byte at base + i) when every one of
// them is "0" or "16777215"; answers false, leaving the values and the place as they were, when
// one is not. The items are judged all at once: they are written out again, as their lengths
// say they must read, into a scratch copy that is compared with the text. Only then are their
// values stored, each chosen by its length without a branch (random pixels would make a branch
// per value a coin toss).
bool ReadItemsAtCommas(std::string_view text, std::size_t base, std::uint64_t mask, TColor* out,
                       long long first, long long count, long long& k, std::size_t& at) {
    if (!mask) return true;
    // The first item began before the block; one longer than the white value cannot be read here.
    if (base - at > 9) return false;
    std::uint64_t white8 = 0, black8 = 0;
    std::memcpy(&white8, "16777215", 8);
    std::memcpy(&black8, "0,", 2);
    const char* p = text.data();
    const long long room = count - k;
    char scratch[96]; // from at: at most 9 bytes before the block, 64 in it, a value past it
    std::uint64_t m = mask;
    std::size_t next = at;
    for (long long j = 0; m && j < room; ++j) {
        const std::size_t comma = base + std::size_t(std::countr_zero(m));
        m &= m - 1;
        const std::uint64_t white = 0 - std::uint64_t(comma - next == 8);
        // The comma first, then the value over it: an empty item thus fails the comparison.
        scratch[comma - at] = ',';
        const std::uint64_t token = black8 ^ ((white8 ^ black8) & white);
        std::memcpy(scratch + (next - at), &token, 8);
        next = comma + 1;
    }
    // A comma that ends the text starts an empty item: the general reading judges it.
    if (next == text.size() || std::memcmp(scratch, p + at, next - at) != 0) return false;
    for (; mask && k < count; ++k) {
        const std::size_t comma = base + std::size_t(std::countr_zero(mask));
        mask &= mask - 1;
        out[k - first] = (TColor(0) - TColor(comma - at == 8)) & clWhite;
        at = comma + 1;
    }
    return true;
}

// The two values every file is made of, "0" and "16777215" with single commas between them,
// read 64 bytes at a time: the commas of a block are found at once and every item is judged by
// its length without a branch (random pixels would make a branch per value a coin toss). Stops
// before the first block holding anything else, leaving its values as they were; k and at tell
// where the general reading goes on.
void ReadUsualValues(std::string_view text, TColor* out, long long first, long long count, long long& k,
                     std::size_t& at) {
    if constexpr (std::endian::native != std::endian::little) return;
    const char* p = text.data();
    const std::size_t len = text.size();
    std::size_t block = at;
    for (; block + 64 <= len && k < count; block += 64) {
        std::uint64_t mask = 0;
        for (int w = 0; w < 8; ++w) {
            // Gathers the top bit of each byte into eight bits, lowest byte first.
            const std::uint64_t top = CommaBytes(p + block + 8 * w) >> 7;
            mask |= ((top * 0x0102040810204080ULL) >> 56) << (8 * w);
        }
        if (!ReadItemsAtCommas(text, block, mask, out, first, count, k, at)) return;
    }
    for (; block + 8 <= len && k < count; block += 8) {
        const std::uint64_t top = CommaBytes(p + block) >> 7;
        if (!ReadItemsAtCommas(text, block, (top * 0x0102040810204080ULL) >> 56, out, first, count, k, at))
            return;
    }
}

// Bit i set when the byte at p + i is a comma, for the 64 bytes at p.
std::uint64_t CommaMask64(const char* p) {
#ifdef __SSE2__
    const __m128i comma = _mm_set1_epi8(',');
    std::uint64_t mask = 0;
    for (int q = 0; q < 4; ++q) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * q));
        mask |= std::uint64_t(std::uint32_t(_mm_movemask_epi8(_mm_cmpeq_epi8(v, comma)))) << (16 * q);
    }
    return mask;
#else
    std::uint64_t mask = 0;
    for (int w = 0; w < 8; ++w) {
        const std::uint64_t top = CommaBytes(p + 8 * w) >> 7;
        mask |= ((top * 0x0102040810204080ULL) >> 56) << (8 * w);
    }
    return mask;
#endif
}

} // namespace

long long ReadUsualCells(std::string_view text, std::size_t& at, std::uint8_t* lit, long long count) {
    // The hardware fetches ahead only within a page: asking for the bytes a page ahead keeps
    // the long blank stretches of absent codes from waiting for memory at each page boundary.
    constexpr std::uintptr_t kAhead = 4096;
    const auto fetchAhead = [](const char* at) {
        __builtin_prefetch(reinterpret_cast<const char*>(reinterpret_cast<std::uintptr_t>(at) + kAhead));
    };
    if constexpr (std::endian::native != std::endian::little) return 0;
    std::uint64_t white8 = 0;
    std::memcpy(&white8, "16777215", 8);
    const char* const p = text.data();
    const std::size_t len = text.size();
    std::size_t start = at; // of the item being read
    long long k = 0;
    // Eight white values in a row, 72 bytes compared as nine words: most of a real font's cells.
    static const auto kWhites = [] {
        std::array<std::uint64_t, 9> words{};
        std::string s;
        for (int i = 0; i < 8; ++i) s += "16777215,";
        std::memcpy(words.data(), s.data(), 72);
        return words;
    }();
    const auto eightWhites = [&](std::size_t from) {
        std::uint64_t differ = 0;
        for (int i = 0; i < 9; ++i) {
            std::uint64_t w;
            std::memcpy(&w, p + from + 8 * std::size_t(i), 8);
            differ |= w ^ kWhites[std::size_t(i)];
        }
        return differ == 0;
    };
#ifdef __SSE2__
    struct alignas(16) TWhites16 {
        char Bytes[144];
    };
    static const TWhites16 kWhites16 = [] {
        TWhites16 w{};
        for (int i = 0; i < 16; ++i) std::memcpy(w.Bytes + 9 * i, "16777215,", 9);
        return w;
    }();
    const auto sixteenWhites = [&](std::size_t from) {
        __m128i differ = _mm_setzero_si128();
        for (int i = 0; i < 9; ++i)
            differ = _mm_or_si128(differ, _mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(
                                                            p + from + 16 * std::size_t(i))),
                                                        _mm_load_si128(reinterpret_cast<const __m128i*>(
                                                            kWhites16.Bytes + 16 * i))));
        return _mm_movemask_epi8(_mm_cmpeq_epi8(differ, _mm_setzero_si128())) == 0xFFFF;
    };
#endif
    // Then 64 bytes from the item being read: their commas found at once, each item judged by
    // its length and its bytes, the value chosen without a branch (random pixels would make one
    // a coin toss). A comma that ends the text starts an empty item, which the general reading
    // judges. A block is judged as a whole: one that holds anything else is read again item by
    // item below.
    while (k < count && start + 64 < len) {
#ifdef __SSE2__
        // Sixteen at a time first: 144 bytes in nine vector compares.
        while (k + 16 <= count && start + 144 < len && sixteenWhites(start)) {
            fetchAhead(p + start);
            std::memset(lit + k, 0, 16);
            k += 16;
            start += 144;
        }
#endif
        while (k + 8 <= count && start + 72 < len && eightWhites(start)) {
            fetchAhead(p + start);
            std::memset(lit + k, 0, 8);
            k += 8;
            start += 72;
        }
        if (k >= count || start + 64 >= len) break;
        const std::size_t block = start;
        const long long blockK = k;
        bool bad = false;
        for (std::uint64_t m = CommaMask64(p + block); m && k < count; m &= m - 1) {
            const std::size_t comma = block + std::size_t(std::countr_zero(m));
            std::uint64_t w = 0;
            std::memcpy(&w, p + (comma >= 8 ? comma - 8 : 0), 8); // the eight bytes before the comma
            const bool black = (comma - start == 1) & (p[start] == '0');
            const bool white = (comma - start == 8) & (w == white8);
            bad |= !(black | white);
            lit[k++] = std::uint8_t(black);
            start = comma + 1;
        }
        if (bad) {
            start = block;
            k = blockK;
            break;
        }
        if (start + 9 < block + 64) break; // no comma where one must be: the general reading says why
    }
    const char* q = p + start;
    const char* const end = p + len;
    while (k < count && end - q >= 10) {
        std::uint64_t w = 0;
        std::memcpy(&w, q, 8);
        const bool black = (q[0] == '0') & (q[1] == ',');
        const bool white = (w == white8) & (q[8] == ',');
        if (!(black | white)) break;
        lit[k++] = std::uint8_t(black);
        q += 9 - 7 * std::size_t(black);
    }
    while (k < count && end - q >= 3 && q[0] == '0' && q[1] == ',') {
        lit[k++] = 1;
        q += 2;
    }
    if (k == count - 1) {
        const std::string_view rest(q, std::size_t(end - q));
        if (rest == "0" || rest == "16777215") {
            lit[k++] = std::uint8_t(rest.size() == 1);
            q = end;
        }
    }
    at = std::size_t(q - p);
    return k;
}


std::optional<TPixelTextError> ReadPixelText(std::string_view text, long long count, const TPixelSink& sink) {
    constexpr long long kBlock = 1024;
    TColor block[kBlock];
    long long k = 0;
    std::size_t at = 0;
    // The usual values first, a block at a time, as long as they last.
    while (k < count) {
        const long long first = k;
        ReadUsualValues(text, block, first, std::min(count, first + kBlock), k, at);
        if (k > first) sink(first, block, std::size_t(k - first));
        if (k == first || k < std::min(count, first + kBlock)) break;
    }
    TPixelItems items(text, at);
    std::string_view item;
    while (k < count) {
        const long long first = k, end = std::min(count, first + kBlock);
        std::optional<TPixelTextError> bad;
        for (; k < end; ++k) {
            if (!items.Next(item)) {
                bad = TPixelTextError{k, true, {}};
                break;
            }
            if (!ParsePixel(item, block[k - first])) {
                bad = TPixelTextError{k, false, std::string(item.substr(0, 40))};
                break;
            }
        }
        if (k > first) sink(first, block, std::size_t(k - first));
        if (bad) return bad;
    }
    return std::nullopt;
}

std::optional<TPixelTextError> ReadPixelTextAfter(long long done, std::string_view rest, long long count,
                                                  const TPixelSink& sink) {
    if (done >= count) return std::nullopt;
    // The comma that ended the usual values also ended the text: an empty item follows.
    if (rest.empty() && done > 0) return TPixelTextError{done, false, {}};
    auto bad = ReadPixelText(rest, count - done, [&](long long first, const TColor* values, std::size_t n) {
        sink(done + first, values, n);
    });
    if (bad) bad->Index += done;
    return bad;
}

std::optional<TPixelTextError> ReadPixelText(std::string_view text, TColor* out, long long count) {
    return ReadPixelText(text, count, [out](long long first, const TColor* values, std::size_t n) {
        std::copy(values, values + n, out + first);
    });
}

} // namespace dw
