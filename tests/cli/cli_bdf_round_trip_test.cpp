// X11's own fonts, as pcf2bdf writes them, imported: the BDF export writes the original's
// properties again (its glyphs are judged in tests/import/real_font_round_trip_test.cpp), and the
// library exports, decoded, draw each glyph as the original BDF does, read here by a reader of
// this test's own.
#include "cli_runner.h"
#include "export/library_export.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>

using dwtest::ReadAll;
using dwtest::RunCli;
using dwtest::ShellQuote;
using dwtest::TempDir;

namespace {

// One glyph as the set of its lit points, measured from the pen and the baseline. Blank borders
// leave no trace in it, so two bitmaps with different boxes compare equal when they draw the same
// ink.
struct TGlyph {
    int Advance = 0;
    std::set<std::pair<int, int>> Pixels; // (x from the pen, y up from the baseline)
};

// Property values are kept as written, quotes included. Glyphs are keyed by their encoding, so a
// later glyph with the same code replaces the earlier one.
struct TBdf {
    std::map<std::string, std::string> Properties;
    std::map<int, TGlyph> Glyphs;
};

// Reads line by line with two pieces of state: whether the property block is open, and the bitmap
// row, which is -1 outside a bitmap. The property test comes before the glyph keywords, so names
// inside the block are never taken for them.
TBdf Parse(const std::string& text) {
    TBdf font;
    std::istringstream in(text);
    std::string line;
    bool properties = false;
    int code = -1, w = 0, h = 0, x = 0, y = 0, row = -1;
    TGlyph g;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string key;
        words >> key;
        // The value starts after the key and one separator. The min keeps a property without a
        // value from asking substr for a start past the end, which would throw; it gives an empty
        // string instead.
        if (key == "STARTPROPERTIES") properties = true;
        else if (key == "ENDPROPERTIES") properties = false;
        else if (properties) font.Properties[key] = line.substr(std::min(line.size(), key.size() + 1));
        else if (key == "ENCODING") words >> code;
        else if (key == "DWIDTH") words >> g.Advance;
        else if (key == "BBX") words >> w >> h >> x >> y;
        else if (key == "BITMAP") row = 0;
        else if (key == "ENDCHAR") {
            font.Glyphs[code] = g;
            // Clearing the glyph matters because its pixels are inserted, not assigned: without it
            // the next glyph would inherit this one's ink.
            g = {};
            row = -1;
        } else if (row >= 0) {
            for (int c = 0; c < w; ++c) {
                // Each hex digit covers four columns, leftmost in the highest bit. For column 5
                // this reads digit 1 and tests 8 >> 1 = 4.
                const int digit = std::stoi(key.substr(std::size_t(c / 4), 1), nullptr, 16);
                // Rows come from the top while y counts upward. With a height of 7 and an offset
                // of -2, row 0 is y = 4 and row 6 is y = -2.
                if (digit & (8 >> (c % 4))) g.Pixels.insert({x + c, y + h - 1 - row});
            }
            ++row;
        }
    }
    return font;
}

// Gives the status of the command, 0 for success, and discards its output. Paths must be quoted by
// the caller.
int Shell(const std::string& cmd) { return std::system((cmd + " >/dev/null 2>&1").c_str()); }

} // namespace

TEST(CliBdfRoundTrip, X11FontsKeepTheirPropertiesAndDrawAsTheOriginalInEveryLibrary) {
    TempDir t;
    // Proportional, overhanging (ink left of the pen), monospace with overhang ("M"), fixed.
    for (const char* name : {"75dpi/helvR12-ISO8859-1", "75dpi/timR12-ISO8859-1", "75dpi/courB12-ISO8859-1",
                             "misc/6x13-ISO8859-1"}) {
        SCOPED_TRACE(name);
        const std::string pcf = std::string("/usr/share/fonts/X11/") + name + ".pcf.gz";
        if (!std::filesystem::exists(pcf)) {
            // A font that is not installed fails the test instead of skipping it, but the
            // remaining fonts are still tried.
            ADD_FAILURE() << pcf << " is missing: tools/install-deps.sh installs xfonts-75dpi and xfonts-base";
            continue;
        }
        ASSERT_EQ(Shell("pcf2bdf -o " + ShellQuote(t / "in.bdf") + " " + ShellQuote(pcf)), 0);
        const auto imported = RunCli({"import", "-o", t / "f.lcd", "--file", t / "in.bdf"});
        ASSERT_EQ(imported.exitCode, 0) << imported.err;
        ASSERT_EQ(RunCli({"export", t / "f.lcd", "--target", "bdf", "-o", t / "out.bdf"}).exitCode, 0);
        TBdf in = Parse(ReadAll(t / "in.bdf")), out = Parse(ReadAll(t / "out.bdf"));
        for (const char* target : {"gfx", "u8g2", "lvgl"}) {
            ASSERT_EQ(RunCli({"export", t / "f.lcd", "--target", target, "-o", t / "lib.c"}).exitCode, 0) << target;
            const dw::TDecodedFont lib = dw::DecodeLibraryFont(*dw::ParseLibraryTarget(target), ReadAll(t / "lib.c"));
            // The original's codes lead the loop, so a glyph lost on the way to the library is
            // caught by the lookup.
            for (const auto& [code, g] : in.Glyphs) {
                const dw::TDecodedGlyph* d = lib.Find(code);
                ASSERT_TRUE(d) << target << " " << code;
                // The decoded rows count downward from the baseline, so the sign is turned to
                // match the parsed BDF: a Top of -9 puts row 0 at y = 9.
                std::set<std::pair<int, int>> drawn;
                for (int y = 0; y < d->H; ++y)
                    for (int x = 0; x < d->W; ++x)
                        if (d->Lit(x, y)) drawn.insert({d->Left + x, -(d->Top + y)});
                EXPECT_EQ(d->Advance, g.Advance) << target << " " << code;
                EXPECT_EQ(drawn, g.Pixels) << target << " " << code;
            }
        }
        // Looking up a missing property yields an empty string, so one absent from both files
        // passes and one lost from a filled original fails.
        for (const char* p : {"FOUNDRY", "FAMILY_NAME", "WEIGHT_NAME", "SLANT", "SETWIDTH_NAME", "ADD_STYLE_NAME",
                              "SPACING", "COPYRIGHT", "NOTICE", "DEFAULT_CHAR", "FONT_ASCENT", "FONT_DESCENT"})
            EXPECT_EQ(out.Properties[p], in.Properties[p]) << p;
    }
}
