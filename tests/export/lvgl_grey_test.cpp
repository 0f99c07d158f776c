// LVGL bitmaps of 2, 4 and 8 bits per pixel, plain and compressed: our bytes equal the golden
// ones that lv_font_conv 1.5.3's own storePixels (its prefilter and compress.js) made for the
// same levels, and, where node and that package are installed, what it makes now; LVGL's way of
// reading gives the levels back; a grey project exports and verifies at any depth.
#include "export/decoded_render.h"
#include "export/export_registry.h"
#include "export/lvgl_grey.h"
#include "model/grey_levels.h"

#include "test_fonts.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

using namespace dw;

namespace {

// Levels holds Width * Height values, row after row, each from 0 to the largest that Bpp bits can
// hold. The encoder gets only the width, so the height follows from the number of levels.
struct TGlyphCase {
    int Width, Height, Bpp;
    bool Compress;
    std::vector<std::uint8_t> Levels;
};

// Noise, flat areas, runs of every length around the code's limits (1, 2, 11, 12, 13, 74, 75,
// 76 and beyond), at each depth, both ways.
std::vector<TGlyphCase> Cases() {
    // Each depth and mode adds four pictures in a fixed order, 24 cases in all, and the golden
    // file has one line for each in that order. Case 13 is therefore 4 bits deep (13 / 8 = 1),
    // compressed (13 % 8 = 5, past the four plain ones) and the noise picture (13 % 4 = 1).
    // Adding, dropping or moving a case means making the golden file again.
    std::vector<TGlyphCase> cases;
    std::uint32_t seed = 12345;
    // The comma advances the seed first, then yields 15 bits of it. All cases draw from this one
    // sequence, so a single draw more or less changes the levels of the cases after it.
    const auto next = [&] { return seed = seed * 1103515245u + 12345u, (seed >> 16) & 0x7FFF; };
    for (const int bpp : {2, 4, 8}) {
        const int max = MaxLevel(bpp);
        for (const bool compress : {false, true}) {
            cases.push_back({5, 3, bpp, compress, std::vector<std::uint8_t>(15, std::uint8_t(max))});
            std::vector<std::uint8_t> noise;
            for (int i = 0; i < 7 * 9; ++i) noise.push_back(std::uint8_t(next() % (max + 1)));
            cases.push_back({7, 9, bpp, compress, noise});
            std::vector<std::uint8_t> runs;
            // The size so far picks the level: odd takes the top level, even draws one.
            // Neighbouring runs can thus merge: lengths 2 and 3 start at sizes 1 and 3, both odd,
            // and make one run of 5 at the top level.
            for (const int length : {1, 2, 3, 10, 11, 12, 13, 14, 63, 74, 75, 76, 77, 150, 151, 200})
                runs.insert(runs.end(), std::size_t(length), std::uint8_t(runs.size() % 2 ? max : next() % (max + 1)));
            // Cuts the tail to whole rows of 30: the lengths add up to 932, so 930 levels in 31
            // rows remain.
            runs.resize(runs.size() / 30 * 30);
            cases.push_back({30, int(runs.size() / 30), bpp, compress, runs});
            // Rows that repeat, which the prefilter turns into runs of 0.
            std::vector<std::uint8_t> stripes;
            // y / 13 changes only every 13 rows, so rows 0..12 are equal, then 13..25 and 26..38,
            // each band one level on from the last; row 39 stands alone.
            for (int y = 0; y < 40; ++y)
                for (int x = 0; x < 12; ++x) stripes.push_back(std::uint8_t((x * 5 + (y / 13)) % (max + 1)));
            cases.push_back({12, 40, bpp, compress, stripes});
        }
    }
    return cases;
}

// Two lower-case digits a byte with single blanks between, the form of a golden line. The buffer
// just fits two digits, the blank and the closing null, so values must stay within 0..255.
std::string Hex(const std::vector<unsigned>& bytes) {
    std::string s;
    char b[4];
    for (const unsigned v : bytes) std::snprintf(b, sizeof b, "%02x ", v), s += b;
    if (!s.empty()) s.pop_back();
    return s;
}

// Writes the cases as input for the judge script. The height is not written, as it is the number
// of arrays in "rows"; a text longer than its opening bracket means that a glyph came before and a
// comma is due.
std::string Json(const std::vector<TGlyphCase>& cases) {
    std::string s = "[";
    for (const TGlyphCase& c : cases) {
        s += std::string(s.size() > 1 ? "," : "") + "{\"width\":" + std::to_string(c.Width) + ",\"bpp\":" +
             std::to_string(c.Bpp) + ",\"compress\":" + (c.Compress ? "true" : "false") + ",\"rows\":[";
        for (int y = 0; y < c.Height; ++y) {
            s += y ? ",[" : "[";
            for (int x = 0; x < c.Width; ++x)
                s += (x ? "," : "") + std::to_string(c.Levels[std::size_t(y * c.Width + x)]);
            s += "]";
        }
        s += "]}";
    }
    return s + "]";
}

// A newline at the end adds no empty line, while empty lines in between are kept, so line i stays
// case i.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

const std::string kGolden = std::string(DOTWRIGHT_TEST_DATA) + "/lvgl_grey/bitmaps.txt";

// Ends each case with a newline, the last one too, because the converter's output is compared with
// this text as a whole.
std::string Ours() {
    std::string s;
    for (const TGlyphCase& c : Cases()) s += Hex(LvglGlyphBytes(c.Levels, c.Width, c.Bpp, c.Compress)) + "\n";
    return s;
}

} // namespace

TEST(LvglGrey, BitmapsEqualTheConvertersGoldenBytes) {
    std::ifstream in(kGolden);
    ASSERT_TRUE(in) << kGolden;
    const std::string golden((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto want = Lines(golden), got = Lines(Ours());
    // Must stop the test when the counts differ, since the loop below indexes both lists by the
    // same i.
    ASSERT_EQ(want.size(), got.size());
    for (std::size_t i = 0; i < want.size(); ++i) EXPECT_EQ(got[i], want[i]) << "case " << i;
}

TEST(LvglGrey, BitmapsEqualWhatTheConverterMakesNow) {
    const char* env = std::getenv("DOTWRIGHT_LV_FONT_CONV");
    const std::filesystem::path package =
        env ? env : std::filesystem::path(DOTWRIGHT_TEST_DATA) / "../../build/lvconv/node_modules/lv_font_conv";
    if (std::system("node --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "node is not installed";
    if (!std::filesystem::exists(package / "lib/font/compress.js"))
        GTEST_SKIP() << "lv_font_conv 1.5.3 is not installed at " << package.string()
                     << " (npm install --prefix build/lvconv lv_font_conv@1.5.3)";
    // The process id keeps test runs that go on at the same time out of each other's files.
    const auto dir = std::filesystem::temp_directory_path() / ("dw_lvgl_judge_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // The unnamed stream closes at the end of this statement, so the file is complete before node
    // reads it.
    std::ofstream(dir / "glyphs.json") << Json(Cases());
    const std::string script = std::string(DOTWRIGHT_TEST_DATA) + "/../export/lvgl_judge.js";
    const std::string command = "node '" + script + "' '" + package.string() + "' '" + (dir / "glyphs.json").string() + "'";
    std::string judged;
    // If the pipe can't be opened, judged stays empty and the comparison at the end fails.
    if (FILE* p = popen(command.c_str(), "r")) {
        char buf[4096];
        for (std::size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) judged.append(buf, n);
        EXPECT_EQ(pclose(p), 0);
    }
    std::filesystem::remove_all(dir);
    // How the golden file was made: DOTWRIGHT_LVGL_GOLDEN=tests/data/lvgl_grey/bitmaps.txt.
    if (const char* golden = std::getenv("DOTWRIGHT_LVGL_GOLDEN")) std::ofstream(golden, std::ios::binary) << judged;
    EXPECT_EQ(Ours(), judged);
}

TEST(LvglGrey, LvglsReadingGivesTheLevelsBack) {
    for (const TGlyphCase& c : Cases()) {
        const auto bytes = LvglGlyphBytes(c.Levels, c.Width, c.Bpp, c.Compress);
        // Starting the glyph at offset 1 shows that the reader honours the offset: one that began
        // at 0 would take 0x5a for pixel data.
        std::vector<std::uint8_t> array(1, 0x5a); // another glyph's byte before it
        for (unsigned b : bytes) array.push_back(std::uint8_t(b));
        EXPECT_EQ(LvglGlyphLevels(array, 1, c.Width, c.Height, c.Bpp, c.Compress), c.Levels);
        // With its last byte gone the glyph is too short, and the reader has to throw instead of
        // reading past the end or making up levels.
        array.pop_back();
        EXPECT_THROW(LvglGlyphLevels(array, 1, c.Width, c.Height, c.Bpp, c.Compress), std::runtime_error);
    }
}

TEST(LvglGrey, GreyProjectsExportAtTheAskedDepth) {
    auto font = dwtest::BlankFont("Grey", 4, 4, 65, 66);
    font->Depth = 4;
    TCharClass& a = *font->CharByCode(65);
    const int levels[4][4] = {{0, 3, 8, 15}, {15, 15, 15, 15}, {1, 0, 0, 7}, {15, 14, 13, 12}};
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) SetLevel(a, x, y, levels[y][x], 4);
    const TExportTarget& lvgl = *FindExportTarget("lvgl");
    struct Case {
        const char* bpp;
        bool compress;
        const char* bppLine;
        const char* format;
    };
    // Without a bpp option the font's own depth of 4 is used. The last case asks for compression
    // at 1 bit, yet expects format 0: such bitmaps stay plain.
    for (const Case& c : {Case{nullptr, false, ".bpp = 4,", ".bitmap_format = 0,"},
                          Case{nullptr, true, ".bpp = 4,", ".bitmap_format = 1,"},
                          Case{"8", true, ".bpp = 8,", ".bitmap_format = 1,"},
                          Case{"2", false, ".bpp = 2,", ".bitmap_format = 0,"},
                          Case{"1", true, ".bpp = 1,", ".bitmap_format = 0,"}}) {
        TExportRequest r;
        if (c.bpp) r.Options["bpp"] = c.bpp;
        if (c.compress) r.Options["compress"] = "";
        const TExportResult out = *ExportFont(*font, lvgl, r); // decoded and compared inside
        EXPECT_NE(out.Text.find(c.bppLine), std::string::npos) << out.Text;
        EXPECT_NE(out.Text.find(c.format), std::string::npos) << (c.bpp ? c.bpp : "-");
        EXPECT_TRUE(out.Warnings.empty());
    }
    TExportRequest bad;
    bad.Options["bpp"] = "3";
    const auto refused = ExportFont(*font, lvgl, bad);
    // Stops here if the export went through, as there would be no failure to read the message
    // from.
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.Failure().Line(), "The LVGL bits per pixel must be 1, 2, 4 or 8");
    // The plain 4-bpp bytes of 'A': its whole 4 x 4 box, two pixels a byte.
    TExportRequest plain;
    // The left pixel takes the high four bits: row 0 holds 0, 3, 8, 15 and gives 0x03 and 0x8f,
    // row 2 holds 1, 0, 0, 7 and gives 0x10 and 0x07. The text has no leading zeros, hence 0x3 and
    // 0x7.
    EXPECT_NE(ExportFont(*font, lvgl, plain)->Text.find("0x3, 0x8f, 0xff, 0xff, 0x10, 0x7, 0xfe, 0xdc"), std::string::npos);
}

TEST(LvglGrey, RenderDrawsLevelsAsARamp) {
    struct Case {
        int Depth;
        std::vector<int> Levels;
        const char* Row;
    };
    // The expected characters fit ten steps from blank to @, at level * 9 / top level, rounded: at
    // 4 bits level 5 gives 3, a minus, and level 8 gives 4.8, so 5, a plus. At 8 bits level 1
    // would round to 0 but is drawn as a dot, so that faint ink differs from none.
    for (const Case& c : {Case{2, {3, 1, 2, 3}, "@-*@"}, Case{4, {15, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, "@..::-==++*##%%@"},
                          Case{8, {255, 1, 128, 0, 255}, "@.+ @"}}) {
        auto font = dwtest::BlankFont("Ramp", int(c.Levels.size()), 1, 65, 65);
        font->Depth = c.Depth;
        for (std::size_t x = 0; x < c.Levels.size(); ++x) SetLevel(*font->CharByCode(65), int(x), 0, c.Levels[x], c.Depth);
        const TExportResult out = *ExportFont(*font, *FindExportTarget("lvgl"), {});
        ASSERT_TRUE(out.Decoded);
        // The closing mark ties the match to the end of the drawn row, so extra columns on the
        // right would fail.
        EXPECT_NE(RenderDecoded(*out.Decoded, {65}, nullptr).find(std::string(c.Row) + " <\n"), std::string::npos)
            << c.Depth << ":\n" << RenderDecoded(*out.Decoded, {65}, nullptr);
    }
}
