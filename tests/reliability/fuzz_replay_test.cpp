// Replays the inputs the fuzzers once failed on (tests/data/fuzz-regressions/TARGET/) through
// the same checks the fuzz targets make, so that a fixed fault stays fixed.

#include "fault_places.h"
#include "bdf_check.h"
#include "project_check.h"
#include "verify_check.h"

#include <gtest/gtest.h>

using namespace dwtest;

namespace {

std::vector<fs::path> KeptInputs(const std::string& target) {
    std::vector<fs::path> files;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(fs::path(DOTWRIGHT_TEST_DATA) / "fuzz-regressions" / target, ec))
        if (e.is_regular_file()) files.push_back(e.path());
    return files;
}

} // namespace

TEST(FuzzReplay, ProjectReader) {
    const auto files = KeptInputs("project_fuzz");
    if (files.empty()) GTEST_SKIP() << "no kept inputs";
    for (const auto& file : files) {
        SCOPED_TRACE(file.filename().string());
        EXPECT_EQ(dwfuzz::ProjectFinding(FileBytes(file)), "");
    }
}

// The decoders behind verify: the seeds and every kept input end in a clean refusal or a font.
TEST(FuzzReplay, LibraryDecoders) {
    auto files = KeptInputs("verify_fuzz");
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(fs::path(DOTWRIGHT_TEST_DATA) / ".." / ".." / "fuzz" / "seeds" / "verify_fuzz", ec))
        files.push_back(e.path());
    if (files.empty()) GTEST_SKIP() << "no kept inputs";
    for (const auto& file : files) {
        SCOPED_TRACE(file.filename().string());
        const std::string bytes = FileBytes(file);
        EXPECT_NO_THROW(dwfuzz::VerifyCheck(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    }
}

TEST(FuzzReplay, BdfReader) {
    const auto files = KeptInputs("bdf_fuzz");
    if (files.empty()) GTEST_SKIP() << "no kept inputs";
    for (const auto& file : files) {
        SCOPED_TRACE(file.filename().string());
        EXPECT_EQ(dwfuzz::BdfFinding(FileBytes(file)), "");
    }
}
