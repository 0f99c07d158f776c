// Any export request of the command line on random fonts, through the CLI's export function.

#include "export_request_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    dwfuzz::ExportRequestCheck(data, size);
    return 0;
}
