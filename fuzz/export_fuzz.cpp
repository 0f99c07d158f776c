// Random fonts and options through every export filter and dialog text.

#include "export_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    dwfuzz::ExportCheck(data, size);
    return 0;
}
