// Any bytes through the GFX, u8g2 and LVGL decoders that `dotwright-cli verify` uses.

#include "verify_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    dwfuzz::VerifyCheck(data, size);
    return 0;
}
