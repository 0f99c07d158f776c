#pragma once
// The number formatting that the custom export's preview shows for one sample value.

#include <cstdint>
#include <string>

namespace dw {

// The items of the radix box, in its order.
enum class TSampleRadix { Binary = 0, Octal = 1, Decimal = 2, Hexa = 3 };

// The largest sample a chunk of `dataSize` bits holds (15, 255, 65535, 4294967295).
std::uint64_t MaxSampleFor(int dataSize);

// prefix + digits + suffix. Binary: dataSize digits; Hexa: upper case, at least dataSize / 4
// digits; Decimal: unpadded; Octal: at least ceil(dataSize / 3) digits, so every chunk size
// shows the same width for all its values.
std::string FormatSample(std::uint64_t value, int dataSize, TSampleRadix radix, const std::string& prefix,
                         const std::string& suffix);

} // namespace dw
