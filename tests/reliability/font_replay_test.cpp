// Replays the inputs the random-font fuzzers once failed on (tests/data/fuzz-regressions/
// export_fuzz/, export_request_fuzz/ and transform_fuzz/) through the same checks; built only where clang's
// FuzzedDataProvider.h is installed, as the inputs mean what that header makes of them.

#include "export_check.h"
#include "export_request_check.h"
#include "fault_places.h"
#include "transform_check.h"

#include <gtest/gtest.h>

using namespace dwtest;

namespace {

using Check = void (*)(const std::uint8_t*, std::size_t);

void Replay(const std::string& target, Check check) {
    const fs::path dir = fs::path(DOTWRIGHT_TEST_DATA) / "fuzz-regressions" / target;
    std::error_code ec;
    int replayed = 0;
    for (const auto& e : fs::directory_iterator(dir, ec)) {
        SCOPED_TRACE(e.path().filename().string());
        const std::string bytes = FileBytes(e.path());
        EXPECT_NO_THROW(check(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
        ++replayed;
    }
    if (replayed == 0) GTEST_SKIP() << "no kept inputs";
}

} // namespace

TEST(FuzzReplay, ExportFilters) { Replay("export_fuzz", dwfuzz::ExportCheck); }

TEST(FuzzReplay, ExportRequests) { Replay("export_request_fuzz", dwfuzz::ExportRequestCheck); }

TEST(FuzzReplay, BatchCommands) { Replay("transform_fuzz", dwfuzz::TransformCheck); }
