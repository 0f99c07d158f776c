// Random fonts through the batch and optimize commands, then saved and exported.

#include "transform_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    dwfuzz::TransformCheck(data, size);
    return 0;
}
