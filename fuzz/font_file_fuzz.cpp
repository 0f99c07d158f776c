// Any bytes as a font file (PSF, PCF, OTB, BDF; gzipped when the first byte is odd), through
// the import registry as the window and the command line open them.

#include "font_file_check.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string finding = dwfuzz::FontFileFinding(std::string(reinterpret_cast<const char*>(data), size));
    if (!finding.empty()) {
        std::fprintf(stderr, "finding: %s\n", finding.c_str());
        std::abort();
    }
    return 0;
}
