// The byte listings the manual shows on its export page are what dotwright-cli really exports, so
// a firmware developer copying them by eye is not misled when an exporter changes.
#include "../export/export_fixtures.h"
#include "../export/test_fonts.h"
#include "cli_runner.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>

using dwtest::BlankFont;
using dwtest::Draw;
using dwtest::ReadAll;
using dwtest::RunCliArgs;
using dwtest::TempDir;

namespace {

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Lines without CR and without trailing blanks, so that only what a reader sees is compared.
std::string Visible(const std::string& text) {
    std::string out, line;
    std::istringstream in(text);
    while (std::getline(in, line)) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
        out += line + "\n";
    }
    return out;
}

// The <pre> blocks of the manual's export page, as a browser shows their text.
std::vector<std::string> ExportPageListings() {
    const std::string page = ReadAll(std::string(DOTWRIGHT_TEST_DATA) + "/../../docs/manual/export.html");
    std::vector<std::string> blocks;
    const std::regex pre("<pre>\n?([^<]*)</pre>");
    for (auto it = std::sregex_iterator(page.begin(), page.end(), pre); it != std::sregex_iterator(); ++it) {
        std::string text = (*it)[1];
        for (const auto& [entity, ch] : {std::pair{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&amp;", "&"}})
            text = ReplaceAll(text, entity, ch);
        blocks.push_back(Visible(text));
    }
    return blocks;
}

std::string ListingWith(const std::string& marker) {
    for (const std::string& block : ExportPageListings())
        if (block.find(marker) != std::string::npos) return block;
    ADD_FAILURE() << "the export page shows no listing with " << marker;
    return {};
}

// The page's example font: "My Font", 5 x 7, the space and "!" in column 2.
std::string SaveExampleFont(const TempDir& t) {
    auto font = BlankFont("My Font", 5, 7, 32, 33);
    Draw(*font, 33, {"..#..", "..#..", "..#..", "..#..", "..#..", ".....", "..#.."});
    const std::string path = t / "my_font.lcd";
    EXPECT_EQ(font->SaveToFile(path), std::nullopt);
    return path;
}

} // namespace

TEST(ManualExamples, ExportListingsAreWhatTheToolWrites) {
    TempDir t;
    const std::string in = SaveExampleFont(t);
    auto hd = BlankFont("My Chars", 5, 8, 0, 7, 1);
    ASSERT_EQ(hd->SaveToFile(t / "chars.lcd"), std::nullopt);
    struct Case {
        const char* marker;
        std::string project;
        std::vector<std::string> args;
    };
    const std::vector<Case> cases = {
        {"'GLCD FontName : My_Font5x7", in, {"--target", "glcd"}},
        {"$00, $00, $5F, $00, $00", in, {"--target", "glcd"}},
        {"$03, $00, $00, $5F, $00, $00", in, {"--target", "quilvex"}},
        {"byte[19]", in, {"--target", "tft", "--from", "33", "--to", "33"}},
        {"const GFXglyph My_Font7pt7bGlyphs[] PROGMEM", in, {"--target", "gfx"}},
        {"Sub Procedure InitHD44780CustomChars", t / "chars.lcd",
         {"--target", "hd44780", "--init-routine", "--name", "My_Chars5x8"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"export", c.project};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const auto r = RunCliArgs(args);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        const std::string listing = ListingWith(c.marker);
        ASSERT_FALSE(listing.empty());
        EXPECT_NE(Visible(r.out).find(listing), std::string::npos)
            << "the manual shows\n" << listing << "but the tool writes\n" << Visible(r.out);
    }
}
