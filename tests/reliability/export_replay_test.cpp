// Replays the inputs the export fuzzer once failed on (tests/data/fuzz-regressions/export_fuzz/)
// through the same check; built only where clang's FuzzedDataProvider.h is installed.

#include "export_check.h"
#include "fault_places.h"

#include <gtest/gtest.h>

using namespace dwtest;

TEST(FuzzReplay, ExportFilters) {
    const fs::path dir = fs::path(DOTWRIGHT_TEST_DATA) / "fuzz-regressions" / "export_fuzz";
    std::error_code ec;
    int replayed = 0;
    for (const auto& e : fs::directory_iterator(dir, ec)) {
        SCOPED_TRACE(e.path().filename().string());
        const std::string bytes = FileBytes(e.path());
        EXPECT_NO_THROW(dwfuzz::ExportCheck(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
        ++replayed;
    }
    if (replayed == 0) GTEST_SKIP() << "no kept inputs";
}
