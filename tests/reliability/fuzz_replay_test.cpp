// Replays the inputs the fuzzers once failed on (tests/data/fuzz-regressions/TARGET/) through
// the same checks the fuzz targets make, so that a fixed fault stays fixed.

#include "fault_places.h"
#include "bdf_check.h"
#include "font_file_check.h"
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

// The decoders behind verify: the library exports' golden files (behind the byte that picks
// their format, as the fuzzer's seeds are made) and every kept input end in a clean refusal or a font.
TEST(FuzzReplay, LibraryDecoders) {
    std::vector<std::pair<std::string, std::string>> inputs; // name, bytes
    for (const auto& file : KeptInputs("verify_fuzz")) inputs.emplace_back(file.filename().string(), FileBytes(file));
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(fs::path(DOTWRIGHT_TEST_DATA) / "export", ec)) {
        const std::string name = e.path().filename().string();
        const char selector = name.starts_with("gfx_") ? 0 : name.starts_with("u8g2_") ? 1 : name.starts_with("lvgl_") ? 2 : -1;
        if (selector >= 0) inputs.emplace_back(name, selector + FileBytes(e.path()));
    }
    if (inputs.empty()) GTEST_SKIP() << "no kept inputs";
    for (const auto& [name, bytes] : inputs) {
        SCOPED_TRACE(name);
        EXPECT_NO_THROW(dwfuzz::VerifyCheck(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    }
}

TEST(FuzzReplay, FontFileImport) {
    const auto files = KeptInputs("font_file_fuzz");
    if (files.empty()) GTEST_SKIP() << "no kept inputs";
    for (const auto& file : files) {
        SCOPED_TRACE(file.filename().string());
        EXPECT_EQ(dwfuzz::FontFileFinding(FileBytes(file)), "");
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
