// Hostile project files: cut short, with the largest range, with the largest characters, nested
// beyond reason. Each either loads completely or fails with a message that names the file, and
// a failure before the characters leaves the current project untouched.

#include "cli_peak.h"
#include "fault_places.h"
#include "../cli/cli_runner.h"
#include "export_check.h"
#include "hostile_files.h"
#include "hostile_fonts.h"

#include "model/project_file.h"

#include <gtest/gtest.h>


using namespace dwtest;

namespace {

// Loads a file into a font that already holds `previous`' project. Answers the error, if any,
// after checking what it promises about the font.
std::optional<dw::TFontLoadError> LoadOver(const fs::path& file, const dw::TGLCDFont& previous) {
    dw::TGLCDFont font;
    dw::FontFromText(font, dw::FontToText(previous), "previous.lcd");
    try {
        font.LoadFromFile(file.string());
    } catch (const dw::TFontLoadError& e) {
        EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
        if (e.BeforeChars()) {
            EXPECT_EQ(dw::FontToText(font), dw::FontToText(previous)) << "the current project was changed";
        }
        return e;
    }
    return std::nullopt;
}

// `dotwright-cli info file`: its exit code and the most memory it held, in bytes.
std::pair<int, long long> InfoPeak(const fs::path& file) { return CliPeak({"info", file.string()}); }

} // namespace

// Files shaped to make the reader spend: each ends as it must, and the reader's memory stays
// near what the file really holds (holes hold nothing), not near what it claims.
TEST(ReadFaults, HostileShapesCostWhatTheFileHolds) {
    Scratch s;
    constexpr long long kMB = 1 << 20;
    struct Case {
        dwtest::THostileShape shape;
        long long bytes;
        std::string problem; // empty: loads
        bool beforeChars;
        long long realBytes; // what is not a hole
    };
    const Case cases[] = {
        {dwtest::THostileShape::Claim, 300 * kMB, "65536 characters of 135 x 135 are far more than the file holds", true, 0},
        {dwtest::THostileShape::Elements, 16 * kMB, "", false, 16 * kMB},
        {dwtest::THostileShape::Attributes, 16 * kMB, "", false, 16 * kMB},
        {dwtest::THostileShape::Nul, 256 * kMB, "no root element", true, 0},
        {dwtest::THostileShape::ProjectThenNul, 2048 * kMB, "trailing data at byte", false, 0},
    };
    // What the program holds for a small project in this build: a sanitized one starts several
    // times larger than a release one, so the allowance is counted from there.
    const fs::path small = s.path / "small.lcd";
    WriteBytes(small, dw::FontToText(*PatternFont(7, 9, 3, 3)));
    const auto [smallExit, base] = InfoPeak(small);
    ASSERT_EQ(smallExit, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.shape));
        const fs::path file = s.path / "hostile.lcd";
        ASSERT_TRUE(dwtest::WriteHostileFile(file.string(), c.shape, c.bytes));
        const auto error = LoadOver(file, *PatternFont(7, 9, 3, 3));
        if (c.problem.empty()) {
            EXPECT_FALSE(error) << error->what();
        } else {
            ASSERT_TRUE(error);
            EXPECT_EQ(error->BeforeChars(), c.beforeChars);
            EXPECT_NE(error->Problem().find(c.problem), std::string::npos) << error->Problem();
        }
        const auto [exitCode, peak] = InfoPeak(file);
        EXPECT_EQ(exitCode, c.problem.empty() ? 0 : 1);
        // Reading may add some megabytes of its own and the file's real bytes, never its claims.
        EXPECT_LT(peak, base + 36 * kMB + c.realBytes) << peak / kMB << " MB, " << base / kMB << " MB for a small project";
        fs::remove(file);
    }
}

TEST(ReadFaults, TruncatedAtEveryTenthFailsOrLosesNothing) {
    Scratch s;
    const std::string whole = MixedProjectText();
    const auto cuts = Tenths(whole);
    const auto previous = PatternFont(0, 3, 2, 2);
    for (std::size_t tenth = 0; tenth < cuts.size(); ++tenth) {
        SCOPED_TRACE(tenth);
        const fs::path file = s.path / ("cut" + std::to_string(tenth) + ".lcd");
        WriteBytes(file, cuts[tenth]);
        const auto error = LoadOver(file, *previous);
        const CliResult info = RunCli({"info", file.string()});
        if (!error) {
            // Only the end tags can be missing from a file that reads: every pixel arrived.
            dw::TGLCDFont back;
            back.LoadFromFile(file.string());
            EXPECT_EQ(dw::FontToText(back), whole);
            EXPECT_EQ(info.exitCode, 0) << info.err;
            continue;
        }
        EXPECT_LT(tenth, 10u);
        EXPECT_EQ(info.exitCode, 1);
        EXPECT_EQ(info.err.rfind("dotwright-cli: ", 0), 0u) << info.err;
        EXPECT_NE(info.err.find(file.string()), std::string::npos) << info.err;
    }
}

TEST(ReadFaults, WholeCodeRangeOfTinyCharacters) {
    Scratch s;
    const auto font = PatternFont(0, dw::kMaxCode, 1, 1);
    const std::string whole = dw::FontToText(*font);
    const fs::path file = s.path / "all.lcd";
    WriteBytes(file, whole);
    dw::TGLCDFont back;
    back.LoadFromFile(file.string());
    EXPECT_EQ(dw::FontToText(back), whole);
    EXPECT_EQ(RunCli({"info", file.string()}).out,
              "name: Pattern\nsize: 1 x 1\nrange: 0 - 65535\nchars: 65536\nkind: glcd\nproportional: no\nbaseline: none (0 assumed)\n"
              "origin: none (0 assumed)\nown advances: 0\nabsent: 0\n");

    dw::TKelvoraDialogOptions options;
    options.RangeFrom = 0;
    options.RangeTo = dw::kMaxCode;
    EXPECT_GT(dwfuzz::RunEveryExport(back, options, true), 0);

    // The same file with its second half gone: the first missing CHAR is named.
    const fs::path half = s.path / "half.lcd";
    WriteBytes(half, whole.substr(0, whole.size() / 2) + "</CHARS></FONT>");
    const auto error = LoadOver(half, *PatternFont(0, 0, 1, 1));
    ASSERT_TRUE(error);
    EXPECT_FALSE(error->BeforeChars());
    EXPECT_NE(error->Problem().find("CHAR element"), std::string::npos) << error->what();
}

TEST(ReadFaults, CharactersUpTo255By255) {
    Scratch s;
    const auto font = LargeCharsFont();
    const fs::path file = s.path / "big.lcd";
    ASSERT_EQ(font->SaveToFile(file.string()), std::nullopt);
    dw::TGLCDFont back;
    back.LoadFromFile(file.string());
    for (int code = 0; code <= 4; ++code) {
        SCOPED_TRACE(code);
        ASSERT_TRUE(back.CharByCode(code));
        EXPECT_EQ(back.CharByCode(code)->Width(), kLargeSizes[code].first);
        EXPECT_EQ(back.CharByCode(code)->Values(), font->CharByCode(code)->Values());
    }
    // Every export either writes its text or refuses with a message: characters narrower than
    // the iterated width make some of them refuse.
    for (std::uint8_t language = 1; language <= 3; ++language) {
        dw::TKelvoraDialogOptions options;
        options.RangeFrom = 0;
        options.RangeTo = 4;
        options.Language = language;
        (void)dwfuzz::RunEveryExport(back, options, language != 2);
    }
}

TEST(ReadFaults, ClaimsTheFileCannotBackAreRefusedByName) {
    Scratch s;
    const std::string head = "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\r\n<FONT>\r\n";
    const std::string blackChar = "<CHAR CODE=\"0\" PIXELS=\"0\"/>";
    const std::string cases[] = {
        // A whole range of the largest characters with nothing behind it.
        "<FONTSIZE WIDTH=\"255\" HEIGHT=\"255\"/><RANGE FROM=\"0\" TO=\"65535\"/><CHARS/>",
        // Large characters whose pixels are missing.
        "<FONTSIZE WIDTH=\"255\" HEIGHT=\"255\"/><RANGE FROM=\"0\" TO=\"0\"/><CHARS>" + blackChar + "</CHARS>",
        // Sizes whose product does not fit 32 bits.
        "<FONTSIZE WIDTH=\"2147483647\" HEIGHT=\"2147483647\"/><RANGE FROM=\"0\" TO=\"0\"/><CHARS>" + blackChar +
            "</CHARS>",
        "<FONTSIZE WIDTH=\"1\" HEIGHT=\"1\"/><RANGE FROM=\"0\" TO=\"0\"/><CHARS><CHAR CODE=\"0\" PIXELS=\"0\" "
        "WIDTH=\"65536\" HEIGHT=\"65536\"/></CHARS>",
        // Codes and sizes that cannot be indexes.
        "<FONTSIZE WIDTH=\"1\" HEIGHT=\"1\"/><RANGE FROM=\"-1\" TO=\"0\"/><CHARS>" + blackChar + "</CHARS>",
        "<FONTSIZE WIDTH=\"1\" HEIGHT=\"1\"/><RANGE FROM=\"65535\" TO=\"65536\"/><CHARS/>",
        "<FONTSIZE WIDTH=\"0\" HEIGHT=\"1\"/><RANGE FROM=\"0\" TO=\"0\"/><CHARS>" + blackChar + "</CHARS>",
        "<FONTSIZE WIDTH=\"1\" HEIGHT=\"1\"/><RANGE FROM=\"0\" TO=\"0\"/><CHARS><CHAR CODE=\"70000\" "
        "PIXELS=\"0\"/></CHARS>",
        "<FONTSIZE WIDTH=\"1\" HEIGHT=\"1\"/><RANGE FROM=\"0\" TO=\"0\"/><CHARS><CHAR CODE=\"0\" PIXELS=\"0\" "
        "WIDTH=\"-3\" HEIGHT=\"2\"/></CHARS>",
    };
    for (const std::string& body : cases) {
        SCOPED_TRACE(body);
        const fs::path file = s.path / "claim.lcd";
        WriteBytes(file, head + body + "</FONT>\r\n");
        EXPECT_TRUE(LoadOver(file, *PatternFont(7, 9, 3, 3)));
    }
}

TEST(ReadFaults, DeeplyNestedFileFailsWithoutExhaustingTheStack) {
    Scratch s;
    const fs::path file = s.path / "deep.lcd";
    WriteBytes(file, DeeplyNestedText());
    const auto error = LoadOver(file, *PatternFont(0, 1, 1, 1));
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->BeforeChars());
}
