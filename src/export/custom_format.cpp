/*
 * Formats one sample value as text in a chosen radix and gives the largest value a sample of a
 * given bit size can have. FormatSample picks the digits by radix, through IntToBin or the local
 * Digits, and sets prefix and suffix around them unchanged.
 */
#include "export/custom_format.h"

#include "export/export_filters.h"

namespace dw {

std::uint64_t MaxSampleFor(int dataSize) {
    if (dataSize <= 0) return 0;
    // Shifting a 64-bit value by 64 is undefined in C++, so the full width is answered apart.
    if (dataSize >= 64) return ~std::uint64_t(0);
    return (std::uint64_t(1) << dataSize) - 1;
}

namespace {

std::string Digits(std::uint64_t value, unsigned base, int minDigits) {
    static const char kDigits[] = "0123456789ABCDEF";
    std::string s;
    // The loop runs at least once, so 0 gives "0" and not an empty string.
    do {
        s.insert(s.begin(), kDigits[value % base]);
        value /= base;
    } while (value != 0);
    if (int(s.size()) < minDigits) s.insert(0, std::size_t(minDigits) - s.size(), '0');
    return s;
}

} // namespace

std::string FormatSample(std::uint64_t value, int dataSize, TSampleRadix radix, const std::string& prefix,
                         const std::string& suffix) {
    std::string digits;
    switch (radix) {
    case TSampleRadix::Binary: digits = IntToBin((long long)value, dataSize); break;
    // Rounds up to whole octal digits: 8 bits need (8 + 2) / 3 = 3, so 7 shows as 007 and 255 as
    // 377.
    case TSampleRadix::Octal: digits = Digits(value, 8, (dataSize + 2) / 3); break;
    case TSampleRadix::Decimal: digits = Digits(value, 10, 0); break;
    case TSampleRadix::Hexa: digits = Digits(value, 16, dataSize / 4); break;
    }
    return prefix + digits + suffix;
}

} // namespace dw
