// dotwright-cli transform and optimize, run as a user runs them, checked against the core.

#include "cli_runner.h"

#include "editor/batch_walk.h"
#include "editor/optimize.h"
#include "model/font_model.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

using namespace dwtest;

namespace {

using PixelRule = std::function<bool(int code, int x, int y)>; // true: set (black)

// A project file as the program writes it: one size, one CHAR line per code.
std::string ProjectText(int w, int h, int from, int to, const PixelRule& set, int extraValues = 0) {
    // Builds the text by hand instead of saving a font, so that tests can also produce files whose
    // PIXELS count does not fit the size.
    std::string t = "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\r\n<FONT>\r\n     <FONTNAME>T</FONTNAME>\r\n";
    t += "     <FONTSIZE WIDTH=\"" + std::to_string(w) + "\" HEIGHT=\"" + std::to_string(h) +
         "\" PROPORTIONAL=\"0\" FONTKIND=\"0\"/>\r\n";
    t += "     <RANGE FROM=\"" + std::to_string(from) + "\" TO=\"" + std::to_string(to) + "\"/>\r\n     <CHARS>\r\n";
    for (int code = from; code <= to; ++code) {
        t += "          <CHAR CODE=\"" + std::to_string(code) + "\" PIXELS=\"";
        // Values run column by column: i / h is the column and i % h the row, so with h = 5 the
        // value i = 7 is x = 1, y = 2. extraValues lengthens or shortens each list: 4 x 4 with 5
        // gives 21 values, with -3 it gives 13. With a positive count, the rule is also asked
        // about columns beyond w.
        for (int i = 0; i < w * h + extraValues; ++i) {
            if (i) t += ",";
            // 0 is black and 16777215, which is 0xFFFFFF, is white.
            t += set(code, i / h, i % h) ? "0" : "16777215";
        }
        t += "\"/>\r\n";
    }
    return t + "     </CHARS>\r\n</FONT>\r\n";
}

void Write(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// Reads a project through the core in this process, so that the tool's output is judged by pixels
// and not by file text.
std::unique_ptr<dw::TGLCDFont> Load(const std::string& path) {
    auto font = std::make_unique<dw::TGLCDFont>();
    font->LoadFromFile(path);
    return font;
}

// The ranges are asserted first, because the loop asks both fonts for every code of the first. A
// failed ASSERT leaves this helper only; the calling test goes on.
void ExpectSameChars(const dw::TGLCDFont& a, const dw::TGLCDFont& b) {
    ASSERT_EQ(a.RangeFrom, b.RangeFrom);
    ASSERT_EQ(a.RangeTo, b.RangeTo);
    for (int code = a.RangeFrom; code <= a.RangeTo; ++code) {
        // Equal values alone would not be enough: 2 x 6 and 3 x 4 pixels both give 12 values, and
        // only the width tells them apart.
        EXPECT_EQ(a.CharByCode(code)->Width(), b.CharByCode(code)->Width()) << code;
        EXPECT_EQ(a.CharByCode(code)->Values(), b.CharByCode(code)->Values()) << code;
    }
}

// Irregular pictures: every code differs, with solid parts for the outline to hollow.
const PixelRule kPattern = [](int code, int x, int y) { return (x * 3 + y * 5 + code) % 7 < 3 || (x == 2 && y > 1); };

} // namespace

TEST(CliTransform, AppliesEveryOperationInOrderAsTheBatchCommandsDo) {
    TempDir t;
    const std::string in = t / "in.lcd", out = t / "out.lcd";
    const std::string original = ProjectText(6, 5, 30, 40, kPattern);
    Write(in, original);
    const CliResult r = RunCli({"transform", in, "outline", "shift-left", "ins-row-top", "mirror-v", "invert",
                                "snap-right", "del-col-left", "-o", out});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // With -o the input must stay byte for byte as it was.
    EXPECT_EQ(ReadAll(in), original);

    // The expected font starts from the same file and takes the same seven steps in the same order
    // through RunBatch. shift-left corresponds to a horizontal shift of -1 with rollover on. A
    // change to the operation list above has to be repeated here.
    auto expected = Load(in);
    for (const dw::TGridStep& step : {dw::TGridStep{dw::TGridOp::Outline}, {dw::TGridOp::ShiftHorizontally, -1, true},
                                      {dw::TGridOp::InsertRowsTop, 1}, {dw::TGridOp::MirrorVertically},
                                      {dw::TGridOp::Invert}, {dw::TGridOp::SnapRight}, {dw::TGridOp::DeleteColsLeft, 1}})
        dw::RunBatch(*expected, step);
    ExpectSameChars(*Load(out), *expected);
    // From 6 x 5, the inserted row gives 6 x 6 and the deleted column 5 x 6. The fixed text would
    // catch both sides going wrong in the same way.
    EXPECT_EQ(Load(out)->SizeText(), "5 x 6");
}

TEST(CliTransform, ShiftsRollOverUnlessToldNot) {
    for (bool roll : {true, false}) {
        TempDir t;
        const std::string in = t / "in.lcd";
        // Only column 0 is black. Shifted left by one, it comes back in column 3 with rollover and
        // is lost without it.
        Write(in, ProjectText(4, 2, 65, 66, [](int, int x, int) { return x == 0; }));
        std::initializer_list<std::string> args = {"transform", in, "shift-left"};
        const CliResult r = roll ? RunCli(args) : RunCli({"transform", in, "shift-left", "--no-rollover"});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        auto font = Load(in); // written in place without -o
        // Code 66 is the second and last character, so the shift must have gone beyond the first
        // one.
        for (int y = 0; y < 2; ++y) EXPECT_EQ(font->CharByCode(66)->GetCellValue(3, y), roll ? dw::clBlack : dw::clWhite);
    }
}

TEST(CliTransform, RefusedDeletionsReportOnceAndWriteNothing) {
    struct Case {
        // An initializer_list does not own its strings. They live as long as the array below
        // because that array is initialized directly with braces; in a std::vector<Case> they
        // would be gone before the loop ran.
        std::initializer_list<std::string> tail;
        int w, h;
        const char* message;
    };
    TempDir t;
    const std::string in = t / "in.lcd", out = t / "out.lcd";
    // The count of 4 comes from the codes 0 to 3. In the second case one row becomes two, then
    // one, and only the last deletion is refused, so the steps that worked must not be written
    // either. The optimize cases use blank characters, for which trimming would leave nothing;
    // with --keep-right the columns pass and the rows are refused.
    const Case cases[] = {
        {{"transform", in, "del-col-left", "-o", out}, 1, 3, "Cannot delete more columns (4 characters)"},
        {{"transform", in, "ins-row-top", "del-row-bottom", "del-row-bottom", "-o", out}, 2, 1,
         "Cannot delete more lines (4 characters)"},
        {{"optimize", in, "-o", out}, 5, 5, "Cannot delete more columns (4 characters)"},
        {{"optimize", in, "--keep-right", "-o", out}, 5, 5, "Cannot delete more lines (4 characters)"},
    };
    for (const Case& c : cases) {
        const std::string original = ProjectText(c.w, c.h, 0, 3, [](int, int, int) { return false; });
        Write(in, original);
        const CliResult r = RunCli(c.tail);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        // The first line break must be the last character. The check before it has already shown
        // that the text is not empty; with empty text both sides would be npos and compare equal.
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err; // one line
        EXPECT_FALSE(std::filesystem::exists(out));
        EXPECT_EQ(ReadAll(in), original);
    }
}

TEST(CliTransform, BadUsageExitsTwoAndTouchesNothing) {
    TempDir t;
    const std::string in = t / "in.lcd";
    const std::string original = ProjectText(3, 3, 0, 1, kPattern);
    Write(in, original);
    // A valid operation comes before the unknown one and no -o is given, so applying operations
    // while still parsing would change the input in place.
    const CliResult unknown = RunCli({"transform", in, "invert", "rotate"});
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_NE(unknown.err.find("unknown operation 'rotate'"), std::string::npos) << unknown.err;
    EXPECT_EQ(RunCli({"transform", in}).exitCode, 2);
    EXPECT_EQ(RunCli({"transform", in, "invert", "--sideways"}).exitCode, 2);
    EXPECT_EQ(RunCli({"optimize"}).exitCode, 2);
    EXPECT_EQ(RunCli({"optimize", in, in}).exitCode, 2);
    // One comparison at the end covers all the calls above, since each of them that names a
    // project names this one.
    EXPECT_EQ(ReadAll(in), original);

    const CliResult missing = RunCli({"transform", t / "nothing.lcd", "invert"});
    // A missing project is a failed run, not wrong usage, hence 1 instead of 2.
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_FALSE(missing.err.empty());
}

TEST(CliOptimize, TrimsTenByTwelveToSixByEightAndKeepsWhatIsAskedFor) {
    // Lit pixels within columns 2 ... 7 and rows 3 ... 10, reaching every bound somewhere.
    const PixelRule lit = [](int code, int x, int y) {
        // The bounds come from all characters together: code 1 sets the left and top edge, code 2
        // the right and bottom, and code 3 lies inside. Codes 0 and 4 are blank and must not stop
        // the trimming.
        return (code == 1 && x == 2 && y == 3) || (code == 2 && x == 7 && y == 10) || (code == 3 && x == 4 && y == 6);
    };
    using Run = std::function<CliResult(const std::string& in, const std::string& out)>;
    struct Case {
        // The paths are passed in because every case gets its own folder, created only when the
        // loop reaches it.
        Run run;
        const char* size;
    };
    // Columns 2 to 7 and rows 3 to 10 leave 6 x 8. Keeping the left side leaves columns 0 to 7,
    // which is 8 wide; keeping right and bottom leaves columns 2 to 9 and rows 3 to 11, which is 8
    // x 9. With all four sides kept, the size stays 10 x 12.
    const Case cases[] = {
        {[](auto in, auto out) { return RunCli({"optimize", in, "-o", out}); }, "6 x 8"},
        {[](auto in, auto out) { return RunCli({"optimize", in, "-o", out, "--keep-left"}); }, "8 x 8"},
        {[](auto in, auto out) { return RunCli({"optimize", in, "--keep-right", "--keep-bottom", "-o", out}); },
         "8 x 9"},
        {[](auto in, auto out) {
             return RunCli({"optimize", in, "-o", out, "--keep-top", "--keep-bottom", "--keep-left", "--keep-right"});
         },
         "10 x 12"},
    };
    for (const Case& c : cases) {
        TempDir t;
        const std::string in = t / "in.lcd", out = t / "out.lcd";
        Write(in, ProjectText(10, 12, 0, 4, lit));
        const CliResult r = c.run(in, out);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        auto font = Load(out);
        EXPECT_EQ(font->SizeText(), c.size);
        if (std::string(c.size) == "6 x 8") {
            // Trimming moves each pixel by the 2 columns and 3 rows removed: (2, 3) to (0, 0), (7,
            // 10) to (5, 7) and (4, 6) to (2, 3).
            EXPECT_EQ(font->CharByCode(1)->GetCellValue(0, 0), dw::clBlack);
            EXPECT_EQ(font->CharByCode(2)->GetCellValue(5, 7), dw::clBlack);
            EXPECT_EQ(font->CharByCode(3)->GetCellValue(2, 3), dw::clBlack);
        }
    }
}

TEST(CliTransform, ACharWithMorePixelsThanTheFontTransformsAtTheFontsSize) {
    TempDir t;
    const std::string in = t / "in.lcd";
    Write(in, ProjectText(4, 4, 0, 2, kPattern, 5));
    const CliResult r = RunCli({"transform", in, "invert", "ins-col-right"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // The inserted column is added to the width of 4 from FONTSIZE; the five surplus values per
    // character do not widen the font.
    EXPECT_EQ(Load(in)->SizeText(), "5 x 4");

    // Too few values: whatever the reader makes of it, the command ends cleanly.
    Write(in, ProjectText(4, 4, 0, 2, kPattern, -3));
    const int code = RunCli({"transform", in, "invert", "shift-down"}).exitCode;
    // A crash would show up as another number: 128 plus the signal when the shell reports it, or
    // -1 when the shell itself did not exit normally.
    EXPECT_TRUE(code == 0 || code == 1) << code;
}
