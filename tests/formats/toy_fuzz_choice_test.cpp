// The fuzzers choose among the registry's formats, so a new one is fuzzed without a word of theirs.

#include "export_request_check.h"
#include "verify_check.h"

#include <gtest/gtest.h>

#include <set>

TEST(ToyFormat, TheFuzzersChooseIt) {
    std::set<std::string> targets, formats;
    for (int b = 0; b < 256; ++b) {
        const std::uint8_t byte = std::uint8_t(b);
        FuzzedDataProvider in(&byte, 1);
        targets.insert(dwfuzz::ChosenTarget(in)->Id());
        formats.insert(dwfuzz::ChosenFormat(byte));
    }
    EXPECT_EQ(targets.size(), dw::ExportTargets().size());
    EXPECT_TRUE(targets.count("toy"));
    EXPECT_TRUE(targets.count("glcd"));
    EXPECT_EQ(formats, (std::set<std::string>{"gfx", "u8g2", "lvgl", "bdf", "vlw", "toy"}));
}
