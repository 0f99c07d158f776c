#pragma once
// Small fonts drawn from text pictures, and golden-file comparison for the export tests.
// DOTWRIGHT_UPDATE_GOLDEN=1 rewrites the golden files from the current output.

#include "test_fonts.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace dwtest {

inline std::string GoldenPath(const std::string& name) {
    return std::string(DOTWRIGHT_TEST_DATA) + "/export/" + name;
}

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void ExpectGolden(const std::string& actual, const std::string& name) {
    const std::string path = GoldenPath(name);
    if (std::getenv("DOTWRIGHT_UPDATE_GOLDEN")) std::ofstream(path, std::ios::binary) << actual;
    const std::string expected = ReadFile(path);
    ASSERT_FALSE(expected.empty()) << "missing golden file " << path;
    EXPECT_EQ(actual, expected) << "differs from " << path;
}

// The text's lines without their CR LF; a line break other than CR LF fails the test.
inline std::vector<std::string> SplitCrLf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

} // namespace dwtest
