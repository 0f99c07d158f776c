/*
 * Writes fonts as project text, reads them back, and fixes what happens when the text is
 * malformed, cut short or followed by other data. Some helpers build fonts or text by hand;
 * another loads text and turns a thrown load error into a value, so that tables of cases can check
 * the message and the state of the font. One division runs through the failures: before the
 * characters are reached the font keeps its old name, range and characters, and afterwards it
 * holds what was read so far. The writer is held against stored files and against the same
 * document built as a tree.
 */
#include "model/project_file.h"

#include "model/new_font.h"
#include "model/xml_document.h"

#include "temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include <unistd.h>

using namespace dw;
namespace fs = std::filesystem;

namespace {

// Reads in binary so that the CR LF line ends arrive unchanged; a file that cannot be opened gives
// an empty string.
std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteAll(const fs::path& p, const std::string& bytes) {
    // The stream is a temporary, so it is flushed and closed by the end of this statement and the
    // file is complete when the helper returns.
    std::ofstream(p, std::ios::binary) << bytes;
}

using TempDir = dwtest::ScratchDir;

// The project document built the way the file layout describes it, element by element, as a
// yardstick for the writer's direct formatting.
std::string TreeText(const TGLCDFont& font) {
    TXMLDocument doc("FONTFILE");
    doc.SetRoot(std::make_unique<TXMLNode>("FONT", nullptr, ""));
    TXMLNode* root = doc.Root();
    root->AddChild("FONTNAME", font.FontName);
    TXMLNode* size = root->AddChild("FONTSIZE");
    // The font's size is that of the character at RangeFrom, or -1 when there is none.
    size->AddIntAttribute("WIDTH", font.FontWidth());
    size->AddIntAttribute("HEIGHT", font.FontHeight());
    size->AddBoolAttribute("PROPORTIONAL", font.Proportional);
    size->AddIntAttribute("FONTKIND", font.FontKind);
    // Baseline and origin are written only when set, in this order, so a font without them has no
    // trace of either in its file.
    if (font.Baseline) size->AddIntAttribute("BASELINE", *font.Baseline);
    if (font.Origin) size->AddIntAttribute("ORIGIN", *font.Origin);
    TXMLNode* range = root->AddChild("RANGE");
    range->AddIntAttribute("FROM", font.RangeFrom);
    range->AddIntAttribute("TO", font.RangeTo);
    TXMLNode* chars = root->AddChild("CHARS");
    // With a start above the end the loop does not run and CHARS stays without children. Otherwise
    // each slot of the range must hold a character, since the pointer is used unchecked.
    for (int code = font.RangeFrom; code <= font.RangeTo; ++code) {
        const TCharClass* ch = font.CharByCode(code);
        TXMLNode* c = chars->AddChild("CHAR");
        c->AddIntAttribute("CODE", code);
        std::string px;
        const std::vector<TColor> values = ch->Values();
        // Values go out column by column as signed numbers, so 0xFFFFFFFF is written as -1.
        for (std::size_t k = 0; k < values.size(); ++k)
            px += (k ? "," : "") + std::to_string(std::int32_t(values[k]));
        c->AddAttribute("PIXELS", px);
        // A character names its own size only where it differs from the font's, and then gives
        // both numbers even if just one differs.
        if (ch->Width() != font.FontWidth() || ch->Height() != font.FontHeight()) {
            c->AddIntAttribute("WIDTH", ch->Width());
            c->AddIntAttribute("HEIGHT", ch->Height());
        }
        if (ch->Advance()) c->AddIntAttribute("ADVANCE", *ch->Advance());
        if (ch->Absent()) c->AddIntAttribute("ABSENT", 1);
    }
    doc.SetDefaultProlog();
    return doc.FileText();
}

// Makes a font of random black and white pixels that is the same for the same arguments, so a
// failure can be repeated. A start above the end gives a font without characters.
std::unique_ptr<TGLCDFont> RandomFont(int from, int to, int w, int h, unsigned seed) {
    TNewFontParams p;
    p.Name = "Random";
    p.RangeFrom = from;
    p.RangeTo = to;
    p.Width = w;
    p.Height = h;
    auto font = CreateBlankFont(p);
    std::mt19937 rng(seed);
    for (int code = from; code <= to; ++code) {
        TCharClass* ch = font->CharByCode(code);
        for (int x = 0; x < w; ++x)
            for (int y = 0; y < h; ++y) ch->SetCellValue(x, y, (rng() & 1) ? clBlack : clWhite);
    }
    return font;
}

void ExpectSameFont(const TGLCDFont& a, const TGLCDFont& b) {
    EXPECT_EQ(a.FontName, b.FontName);
    EXPECT_EQ(a.RangeFrom, b.RangeFrom);
    EXPECT_EQ(a.RangeTo, b.RangeTo);
    EXPECT_EQ(a.Proportional, b.Proportional);
    EXPECT_EQ(a.FontKind, b.FontKind);
    EXPECT_EQ(a.Baseline, b.Baseline);
    EXPECT_EQ(a.Origin, b.Origin);
    // Goes through all slots and not just the range, so a character left over from an earlier load
    // shows up as a difference.
    for (int code = 0; code < kCodeSlots; ++code) {
        const TCharClass* x = a.CharByCode(code);
        const TCharClass* y = b.CharByCode(code);
        // Leaves only this helper, not the calling test; it is needed because the lines below use
        // both pointers after checking just one.
        ASSERT_EQ(!x, !y) << code;
        if (!x) continue;
        EXPECT_EQ(x->Code(), y->Code());
        EXPECT_EQ(x->Width(), y->Width()) << code;
        EXPECT_EQ(x->Height(), y->Height()) << code;
        EXPECT_EQ(x->Values(), y->Values()) << code;
        EXPECT_EQ(x->Advance(), y->Advance()) << code;
        EXPECT_EQ(x->Absent(), y->Absent()) << code;
    }
}

// Loads text; answers the error (or nothing) so that tables of cases stay short.
std::optional<TFontLoadError> LoadText(TGLCDFont& font, const std::string& text) {
    // Only load errors become a return value. An exception of another kind passes through and
    // fails the test, so the truncation tests also check the type of error.
    try {
        FontFromText(font, text, "t.lcd");
    } catch (const TFontLoadError& e) {
        return e;
    }
    return std::nullopt;
}

// Builds a project around the given elements, with the size ahead of the range. An empty argument
// leaves that element out, which is how the tests for missing elements are made.
std::string Project(const std::string& range, const std::string& size, const std::string& chars) {
    return "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\r\n<FONT>\r\n     <FONTNAME>T</FONTNAME>\r\n" +
           size + "\r\n" + range + "\r\n" + chars + "\r\n</FONT>\r\n";
}

// The extra text goes directly after the closing quote of PIXELS, so it must begin with a blank.
std::string CharLine(int code, const std::string& pixels, const std::string& extra = "") {
    return "<CHAR CODE=\"" + std::to_string(code) + "\" PIXELS=\"" + pixels + "\"" + extra + "/>";
}

// Two columns by one row, so a CHAR without its own size needs exactly two values.
const std::string kSize2x1 = "<FONTSIZE WIDTH=\"2\" HEIGHT=\"1\" PROPORTIONAL=\"0\" FONTKIND=\"0\"/>";

} // namespace

TEST(ProjectFile, DefaultNewFontMatchesTheGoldenFile) {
    TempDir dir;
    auto font = CreateBlankFont(TNewFontParams{});
    const auto failure = font->SaveToFile(dir / "new.lcd");
    ASSERT_FALSE(failure) << failure->Line();
    // Compares the bytes, so line ends, attribute order and indentation are all fixed by the
    // stored file.
    EXPECT_EQ(ReadAll(dir / "new.lcd"), ReadAll(fs::path(DOTWRIGHT_TEST_DATA) / "default_new_font.lcd"));
    // A save that succeeds makes its target the font's file name.
    EXPECT_EQ(font->FileName, dir / "new.lcd");

    auto hd = CreateBlankFont(HD44780FontParams());
    EXPECT_EQ(FontToText(*hd), ReadAll(fs::path(DOTWRIGHT_TEST_DATA) / "hd44780_new_font.lcd"));
}

TEST(ProjectFile, WriterMatchesTheDocumentTree) {
    std::vector<std::unique_ptr<TGLCDFont>> fonts;
    // The range crosses from 255 to 256.
    fonts.push_back(RandomFont(250, 260, 3, 5, 1));
    fonts.push_back(RandomFont(10, 9, 8, 8, 2)); // empty range: CHARS self-closing, size -1
    auto odd = RandomFont(0, 3, 4, 4, 3);
    odd->FontName = "";
    odd->Proportional = true;
    odd->FontKind = 1;
    odd->CharByCode(0)->SetCellValue(0, 0, 0x00123456);
    odd->CharByCode(0)->SetCellValue(0, 1, 0xFFFFFFFF); // read back through a signed 32-bit integer
    // The font stays 4 x 4 after its first character, so this one, now 4 x 7, must write its own
    // size.
    odd->CharByCode(2)->SetHeight(7);
    fonts.push_back(std::move(odd));
    // The two highest codes there are; the name adds the characters that need escaping and both
    // kinds of line break.
    auto named = RandomFont(65534, 65535, 1, 1, 4);
    named->FontName = "A&B <x> \"q\" 'a'\nline\rcr";
    fonts.push_back(std::move(named));
    auto metrics = RandomFont(40, 45, 5, 6, 13);
    metrics->Baseline = 4;
    metrics->Origin = 2;
    // An advance of 0 is a set value and must be written, unlike an advance that was not set. The
    // next line takes the other end of the allowed range.
    metrics->CharByCode(40)->SetAdvance(0);
    metrics->CharByCode(41)->SetAdvance(kMaxAdvance);
    metrics->CharByCode(42)->SetAbsent(true);
    metrics->CharByCode(43)->SetWidth(3); // its own size, then its own advance
    metrics->CharByCode(43)->SetAdvance(4);
    // With both set, the order of ADVANCE before ABSENT shows.
    metrics->CharByCode(44)->SetAdvance(7);
    metrics->CharByCode(44)->SetAbsent(true);
    fonts.push_back(std::move(metrics));
    // The two sides share no formatting code in this test, so a difference in order, escaping or
    // line breaks on either side shows up here.
    for (const auto& f : fonts) EXPECT_EQ(FontToText(*f), TreeText(*f)) << f->FontName;
}

TEST(ProjectFile, RoundTripKeepsEverything) {
    auto font = RandomFont(60, 300, 7, 9, 5);
    // The name holds letters beyond ASCII next to characters that need escaping.
    font->FontName = "Grüße & <more>";
    font->FontKind = 1;
    font->Proportional = true;
    font->CharByCode(61)->SetCellValue(0, 3, 0x00ABCDEF);
    // Written as -2147483648, the lowest value a signed 32-bit integer holds.
    font->CharByCode(61)->SetCellValue(0, 4, 0x80000000);
    TGLCDFont back;
    ASSERT_FALSE(LoadText(back, FontToText(*font)));
    ExpectSameFont(*font, back);
    EXPECT_FALSE(back.Baseline);
    // Without a baseline of its own the font takes its last row: 9 rows, so row 8.
    EXPECT_EQ(back.BaselineRow(), 8);

    font->Baseline = 6;
    const std::string text = FontToText(*font);
    EXPECT_NE(text.find("FONTKIND=\"1\" BASELINE=\"6\"/>"), std::string::npos);
    // Loads into the font used above, so the second file must replace what the first one left.
    ASSERT_FALSE(LoadText(back, text));
    EXPECT_EQ(back.Baseline, 6);
}

TEST(ProjectFile, CharacterOfAnotherSizeSurvives) {
    auto font = RandomFont(32, 40, 8, 8, 6);
    TCharClass* pasted = font->CharByCode(35);
    pasted->SetWidth(5);
    pasted->SetHeight(7);
    pasted->Fill(clWhite);
    // The only lit pixel is the far corner of 5 x 7, the last of 35 values. Read as 8 x 8 the list
    // would be too short.
    pasted->SetCellValue(4, 6, clBlack);
    const std::string text = FontToText(*font);
    EXPECT_NE(text.find("\" WIDTH=\"5\" HEIGHT=\"7\"/>"), std::string::npos);
    // No character may repeat the font's own size. FONTSIZE itself does not match this text,
    // because PROPORTIONAL follows its HEIGHT.
    EXPECT_EQ(text.find("WIDTH=\"8\" HEIGHT=\"8\"/>"), std::string::npos);
    TGLCDFont back;
    ASSERT_FALSE(LoadText(back, text));
    ExpectSameFont(*font, back);

    // A larger character too, and one at RangeFrom whose size is the font's.
    TCharClass* big = font->CharByCode(40);
    big->SetWidth(12);
    big->SetHeight(3);
    // This changes the font's size to 8 x 9, so the remaining 8 x 8 characters, which had no size
    // in the file before, must now write one.
    font->CharByCode(32)->SetHeight(9);
    TGLCDFont again;
    ASSERT_FALSE(LoadText(again, FontToText(*font)));
    ExpectSameFont(*font, again);

    // A big first character over a big range of small ones: the file names the font by the
    // first, yet every other slot is as small as its CHAR says, and the project reopens.
    auto wide = RandomFont(0, 8191, 1, 1, 8);
    TCharClass* first = wide->CharByCode(0);
    first->SetWidth(64);
    // At the size of the first character, 8192 slots would take 8192 * 4096 = 33,554,432 values,
    // while the file holds 4096 + 8191 = 12,287. The size check must not refuse the file on the
    // first figure.
    first->SetHeight(64);
    first->Fill(clWhite);
    first->SetCellValue(63, 63, clBlack);
    TGLCDFont reopened;
    auto err = LoadText(reopened, FontToText(*wide));
    ASSERT_FALSE(err) << err->what();
    ExpectSameFont(*wide, reopened);
}

TEST(ProjectFile, GlyphMetricsAreStoredOnlyWhenSet) {
    auto font = RandomFont(32, 36, 4, 3, 14);
    const std::string plain = FontToText(*font);
    for (const char* name : {"ORIGIN", "ADVANCE", "ABSENT"}) EXPECT_EQ(plain.find(name), std::string::npos) << name;

    font->Baseline = 1;
    font->Origin = 1;
    font->CharByCode(32)->SetAdvance(2);
    // Marking a code absent also blanks its random pixels: the text expected below shows twelve
    // white values, and the reader refuses lit pixels on an absent code.
    font->CharByCode(33)->SetAbsent(true);
    const std::string text = FontToText(*font);
    EXPECT_NE(text.find("FONTKIND=\"0\" BASELINE=\"1\" ORIGIN=\"1\"/>"), std::string::npos);
    EXPECT_NE(text.find("\" ADVANCE=\"2\"/>"), std::string::npos);
    // An absent code keeps its blank pixels, so a reader that knows no ABSENT sees a blank glyph.
    EXPECT_NE(text.find("<CHAR CODE=\"33\" PIXELS=\"16777215,16777215,16777215,16777215,16777215,16777215,"
                        "16777215,16777215,16777215,16777215,16777215,16777215\" ABSENT=\"1\"/>"),
              std::string::npos);
    TGLCDFont back;
    ASSERT_FALSE(LoadText(back, text));
    ExpectSameFont(*font, back);
    // A code without the attribute reads back as not set, which differs from an advance of 0.
    EXPECT_FALSE(back.CharByCode(34)->Advance());
    EXPECT_EQ(FontToText(back), text);

    // A duplicate CHAR replaces the earlier one's metrics as it replaces its pixels (code 2 is
    // then never filled).
    auto err = LoadText(back, Project("<RANGE FROM=\"1\" TO=\"2\"/>", kSize2x1,
                                      "<CHARS>" + CharLine(1, "0,0", " ADVANCE=\"5\"") +
                                          CharLine(1, "16777215,16777215", " ABSENT=\"1\"") + "</CHARS>"));
    ASSERT_FALSE(err) << err->what();
    EXPECT_FALSE(back.CharByCode(1)->Advance());
    EXPECT_TRUE(back.CharByCode(1)->Absent());
    // The other way round: an absent code followed by a lit one. The second CHAR must lift the
    // mark, otherwise its lit pixel would clash with it.
    err = LoadText(back, Project("<RANGE FROM=\"1\" TO=\"2\"/>", kSize2x1,
                                 "<CHARS>" + CharLine(1, "16777215,16777215", " ABSENT=\"1\"") +
                                     CharLine(1, "0,16777215", " ABSENT=\"0\"") + "</CHARS>"));
    ASSERT_FALSE(err) << err->what();
    EXPECT_FALSE(back.CharByCode(1)->Absent());
    EXPECT_EQ(back.CharByCode(1)->Values(), (std::vector<TColor>{0, clWhite}));
}

TEST(ProjectFile, GlyphMetricsOutsideTheirBoundsAreRefused) {
    const std::string range = "<RANGE FROM=\"1\" TO=\"2\"/>";
    const std::string chars = "<CHARS>" + CharLine(1, "1,1") + CharLine(2, "2,2") + "</CHARS>";
    // Leaves out PROPORTIONAL and FONTKIND, which have defaults, so the origin is the one thing
    // wrong in these cases.
    const auto size = [](const std::string& origin) {
        return "<FONTSIZE WIDTH=\"2\" HEIGHT=\"1\" ORIGIN=\"" + origin + "\"/>";
    };
    struct Case {
        std::string text;
        std::string problem;
        bool beforeChars;
    };
    // Puts the attribute under test on the second character, so that the first is complete when
    // the failure comes and can be checked afterwards.
    const auto second = [&](const std::string& extra, const std::string& pixels = "0,0") {
        return Project(range, kSize2x1, "<CHARS>" + CharLine(1, "1,1") + CharLine(2, pixels, extra) + "</CHARS>");
    };
    // Two columns allow origins 0 to 2, the right edge included. Of the advances, 268435456 is a
    // valid integer and fails on the range, while 99999999999 does not fit 32 bits and fails as a
    // number. In the last case the 7 counts as lit because it is not white.
    const std::vector<Case> cases = {
        {Project(range, size("-1"), chars), "FONTSIZE ORIGIN -1 is outside the cell (columns 0 to 2)", true},
        {Project(range, size("3"), chars), "FONTSIZE ORIGIN 3 is outside the cell (columns 0 to 2)", true},
        {Project(range, size("one"), chars), "FONTSIZE ORIGIN: 'one' is not a valid integer", true},
        {second(" ADVANCE=\"-1\""), "CHAR element 2 of 2 (CODE 2): ADVANCE -1 is outside 0 to 65535", false},
        {second(" ADVANCE=\"268435456\""), "ADVANCE 268435456 is outside 0 to 65535", false},
        {second(" ADVANCE=\"99999999999\""), "CHAR element 2 of 2 ADVANCE: '99999999999'", false},
        {second(" ADVANCE=\"\""), "CHAR element 2 of 2 ADVANCE", false},
        {second(" ABSENT=\"yes\""), "CHAR element 2 of 2 (CODE 2): ABSENT 'yes' is neither 0 nor 1", false},
        {second(" ABSENT=\"1\""), "CHAR element 2 of 2 (CODE 2): ABSENT, yet PIXELS holds lit pixels", false},
        {second(" ABSENT=\"1\"", "16777215,7"), "ABSENT, yet PIXELS holds lit pixels", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        TGLCDFont font("mine");
        auto err = LoadText(font, c.text);
        ASSERT_TRUE(err);
        EXPECT_EQ(err->BeforeChars(), c.beforeChars);
        EXPECT_NE(std::string(err->what()).find("t.lcd"), std::string::npos);
        EXPECT_NE(err->Problem().find(c.problem), std::string::npos) << err->Problem();
        // Errors in FONTSIZE come before any character exists, so there is nothing to look at in
        // those cases.
        if (!c.beforeChars) {
            EXPECT_EQ(font.CharByCode(1)->Values(), (std::vector<TColor>{1, 1}));
        }
    }

    // The pen may start at the cell's right edge; a font without characters has no cell.
    TGLCDFont edge;
    ASSERT_FALSE(LoadText(edge, Project(range, size("2"), chars)));
    EXPECT_EQ(edge.Origin, 2);
    // An origin of 5 would be refused for two columns, but an empty range leaves no cell to
    // measure it against.
    ASSERT_FALSE(LoadText(edge, Project("<RANGE FROM=\"2\" TO=\"1\"/>", size("5"), "<CHARS/>")));
}

// The font's size is its first character's: a baseline or origin that fits FONTSIZE but not that
// character is refused after the characters are read, and the font kept is moved inside it, so
// that it saves a file that reads back.
TEST(ProjectFile, MetricsMustFitTheFirstCharacter) {
    const std::string size = "<FONTSIZE WIDTH=\"3\" HEIGHT=\"3\" BASELINE=\"2\" ORIGIN=\"3\"/>";
    // Both metrics fit the 3 x 3 of FONTSIZE, but this character has only row 0 and columns 0 to
    // 2.
    const std::string small = CharLine(1, "1,1", " WIDTH=\"2\" HEIGHT=\"1\"");
    // Nine values, because a CHAR that names no size takes the 3 x 3 of FONTSIZE and not the size
    // of the first character.
    const std::string other = CharLine(2, "0,0,0,0,0,0,0,0,0");
    // The load ends in two ways: all characters are read and the check of the metrics fails, or
    // the second character fails first. The font must be put right in both.
    for (const bool cutAfterFirst : {false, true}) {
        SCOPED_TRACE(cutAfterFirst);
        const std::string chars = "<CHARS>" + small + (cutAfterFirst ? CharLine(2, "x") : other) + "</CHARS>";
        TGLCDFont font;
        auto err = LoadText(font, Project("<RANGE FROM=\"1\" TO=\"2\"/>", size, chars));
        ASSERT_TRUE(err);
        EXPECT_FALSE(err->BeforeChars());
        if (!cutAfterFirst) {
            EXPECT_NE(err->Problem().find("FONTSIZE BASELINE 2 is outside rows 0 to 0 of the first character, CODE 1"),
                      std::string::npos)
                << err->Problem();
        }
        // Row 2 moves to 0, the last row of the first character, and origin 3 moves to 2, its
        // right edge.
        EXPECT_EQ(font.Baseline, 0);
        EXPECT_EQ(font.Origin, 2);
        TGLCDFont again;
        auto reread = LoadText(again, FontToText(font));
        ASSERT_FALSE(reread) << reread->what();
        ExpectSameFont(font, again);
    }
}

TEST(ProjectFile, ReadingRules) {
    const std::string range = "<RANGE FROM=\"1\" TO=\"3\"/>";
    struct Case {
        const char* what;
        std::string chars;
        std::vector<std::vector<TColor>> pixels; // codes 1..3
    };
    // The range asks for three characters, and just the first three children of CHARS are read. A
    // duplicate uses up one of them, so in that case code 2 gets no element and keeps its black
    // pixels. In the last case the fourth child has a bad code and junk pixels, yet it is not
    // looked at.
    const std::vector<Case> cases = {
        {"reverse order",
         "<CHARS>" + CharLine(3, "0,5") + CharLine(2, "6,0") + CharLine(1, "7,8") + "</CHARS>",
         {{7, 8}, {6, 0}, {0, 5}}},
        {"extra values ignored, blanks separate too",
         "<CHARS>" + CharLine(1, "1 2 3") + CharLine(2, " 4 , 5,9,9,") + CharLine(3, "6,7,") + "</CHARS>",
         {{1, 2}, {4, 5}, {6, 7}}},
        {"later duplicate wins, unfilled slot stays fully set",
         "<CHARS>" + CharLine(1, "1,1") + CharLine(1, "2,2") + CharLine(3, "3,3") + "</CHARS>",
         {{2, 2}, {0, 0}, {3, 3}}},
        {"any element name, whatever comes after",
         "<CHARS><X CODE=\"1\" PIXELS=\"1,2\"/><Y CODE=\"2\" PIXELS=\"3,4\"/><CHAR CODE=\"3\" "
         "PIXELS=\"5,6\"></CHAR><CHAR CODE=\"9\" PIXELS=\"junk\"/></CHARS>",
         {{1, 2}, {3, 4}, {5, 6}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TGLCDFont font;
        auto err = LoadText(font, Project(range, kSize2x1, c.chars));
        ASSERT_FALSE(err) << err->what();
        for (int code = 1; code <= 3; ++code) {
            ASSERT_TRUE(font.CharByCode(code));
            EXPECT_EQ(font.CharByCode(code)->Code(), code);
            EXPECT_EQ(font.CharByCode(code)->Values(), c.pixels[std::size_t(code - 1)]) << code;
        }
        // Slots next to the range stay empty.
        EXPECT_FALSE(font.CharByCode(0));
        EXPECT_FALSE(font.CharByCode(4));
    }
}

TEST(ProjectFile, DefaultsForAbsentItems) {
    TGLCDFont font("previous");
    // TO defaults to 65535 and the size to 1 x 1. The first CHAR has no CODE and fails, so the
    // second, which would fit, is not reached.
    auto err = LoadText(font, "<F><FONTSIZE/><RANGE FROM=\"65535\"/><CHARS><CHAR PIXELS=\"9\"/>"
                              "<CHAR CODE=\"65535\"/></CHARS></F>");
    // CODE defaults to 0, whose slot is outside the range 65535..65535.
    ASSERT_TRUE(err);
    EXPECT_FALSE(err->BeforeChars());
    EXPECT_EQ(font.FontName, "");
    EXPECT_EQ(font.RangeFrom, 65535);
    // The failure comes after the header was taken over, so the defaults can be read from the font
    // itself.
    EXPECT_EQ(font.RangeTo, 65535);
    EXPECT_EQ(font.FontWidth(), 1);
    EXPECT_EQ(font.FontHeight(), 1);
    EXPECT_FALSE(font.Proportional);
    EXPECT_EQ(font.FontKind, 0);

    TGLCDFont kind;
    ASSERT_FALSE(LoadText(kind, "<F><FONTSIZE FONTKIND=\"257\" PROPORTIONAL=\"yes\"/><RANGE FROM=\"5\" "
                                "TO=\"5\"/><CHARS><C CODE=\"5\" PIXELS=\"1\"/></CHARS></F>"));
    EXPECT_EQ(kind.FontKind, 1); // the low 8 bits
    // A word that is no number counts as false here, whereas a bad FONTKIND stops the load.
    EXPECT_FALSE(kind.Proportional);
}

TEST(ProjectFile, FailuresBeforeTheCharactersLeaveTheFontAsItWas) {
    const std::string range = "<RANGE FROM=\"1\" TO=\"2\"/>";
    const std::string chars = "<CHARS>" + CharLine(1, "1,1") + CharLine(2, "2,2") + "</CHARS>";
    struct Case {
        std::string text;
        std::string problem; // part of the message
    };
    // The sizes near the end guard the check against overflow. Sixteen characters of 2^30 x 2^30
    // make 2^64 pixels, which a 64-bit product turns into 0, so a plain multiplication would find
    // the size acceptable.
    const std::vector<Case> cases = {
        {"", "no root"},
        {"this is not XML at all", "no root"},
        {"</FONT>", "no element open"},
        {Project("", kSize2x1, chars), "RANGE element is missing"},
        {Project(range, "", chars), "FONTSIZE element is missing"},
        {Project(range, kSize2x1, ""), "CHARS element is missing"},
        {Project("<RANGE FROM=\"x1\" TO=\"2\"/>", kSize2x1, chars), "'x1' is not a valid integer"},
        {Project("<RANGE FROM=\"-1\" TO=\"2\"/>", kSize2x1, chars), "FROM -1 is outside 0 to 65535"},
        {Project("<RANGE FROM=\"1\" TO=\"65536\"/>", kSize2x1, chars), "TO 65536 is outside"},
        {Project(range, "<FONTSIZE WIDTH=\"0\" HEIGHT=\"1\"/>", chars), "at least 1"},
        {Project(range, "<FONTSIZE WIDTH=\"2\" HEIGHT=\"-3\"/>", chars), "at least 1"},
        {Project(range, "<FONTSIZE WIDTH=\"2\" HEIGHT=\"1\" FONTKIND=\"z\"/>", chars), "FONTKIND"},
        {Project(range, "<FONTSIZE WIDTH=\"2\" HEIGHT=\"1\" BASELINE=\"1\"/>", chars), "BASELINE 1 is outside rows 0 to 0"},
        {Project("<RANGE FROM=\"0\" TO=\"65535\"/>", "<FONTSIZE WIDTH=\"65535\" HEIGHT=\"65535\"/>", chars),
         "far more than the file holds"},
        {Project(range, "<FONTSIZE WIDTH=\"2147483647\" HEIGHT=\"2147483647\"/>", chars), "far more"},
        // Eight characters of these sizes hold about 2^65 pixels, which wraps when multiplied.
        {Project("<RANGE FROM=\"1\" TO=\"8\"/>", "<FONTSIZE WIDTH=\"2147483647\" HEIGHT=\"2147483647\"/>", chars),
         "8 characters of 2147483647 x 2147483647 are far more"},
        {Project("<RANGE FROM=\"0\" TO=\"15\"/>", "<FONTSIZE WIDTH=\"1073741824\" HEIGHT=\"1073741824\"/>", chars),
         "far more than the file holds"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 200));
        TGLCDFont font("mine");
        // Gives the font a range and a character of its own, so that a load which clears or
        // replaces them before it fails is noticed below.
        font.RangeFrom = 7;
        font.RangeTo = 7;
        font.SetChar(7, std::make_unique<TCharClass>(7, 3, 3));
        auto err = LoadText(font, c.text);
        ASSERT_TRUE(err);
        EXPECT_TRUE(err->BeforeChars());
        EXPECT_EQ(err->FileName(), "t.lcd");
        EXPECT_NE(std::string(err->what()).find("t.lcd"), std::string::npos);
        EXPECT_NE(err->Problem().find(c.problem), std::string::npos) << err->Problem();
        // Name, range and character must all survive, since the load has to finish checking the
        // header before it changes the font.
        EXPECT_EQ(font.FontName, "mine");
        EXPECT_EQ(font.RangeFrom, 7);
        ASSERT_TRUE(font.CharByCode(7));
        EXPECT_EQ(font.CharByCode(7)->Width(), 3);
    }
}

TEST(ProjectFile, FailuresWhileFillingKeepWhatWasRead) {
    const std::string range = "<RANGE FROM=\"1\" TO=\"3\"/>";
    struct Case {
        std::string chars;
        std::string problem;
        std::vector<TColor> second; // code 2 after the failure
    };
    // The last column shows how far the second character got. With 2, 0 the first value was stored
    // before the next one failed; with 0, 0 the code or the size was refused before a value was
    // stored. The 60000 x 60000 case needs 3,600,000,000 values, which is beyond a signed 32-bit
    // count.
    const std::vector<Case> cases = {
        {"<CHARS>" + CharLine(1, "1,1") + CharLine(2, "2,2") + "</CHARS>", "CHAR element 3 of 3 is missing",
         {2, 2}},
        {"<CHARS>" + CharLine(1, "1,1") + CharLine(2, "2") + CharLine(3, "3,3") + "</CHARS>",
         "CHAR element 2 of 3 (CODE 2): PIXELS holds 1 values, 2 needed", {2, 0}},
        {"<CHARS>" + CharLine(1, "1,1") + CharLine(2, "2,x") + CharLine(3, "3,3") + "</CHARS>",
         "PIXELS value 2 'x' is not an integer", {2, 0}},
        {"<CHARS>" + CharLine(1, "1,1") + CharLine(2, "2,,2") + CharLine(3, "3,3") + "</CHARS>",
         "PIXELS value 2 '' is not an integer", {2, 0}},
        {"<CHARS>" + CharLine(1, "1,1") + "<CHAR CODE=\"two\" PIXELS=\"2,2\"/>" + CharLine(3, "3,3") + "</CHARS>",
         "CHAR element 2 of 3 CODE: 'two' is not a valid integer", {0, 0}},
        {"<CHARS>" + CharLine(1, "1,1") + CharLine(70000, "2,2") + CharLine(3, "3,3") + "</CHARS>",
         "CHAR element 2 of 3: CODE 70000 has no character", {0, 0}},
        {"<CHARS>" + CharLine(1, "1,1") + CharLine(-1, "2,2") + CharLine(3, "3,3") + "</CHARS>",
         "CODE -1 has no character", {0, 0}},
        {"<CHARS>" + CharLine(1, "1,1") + CharLine(9, "2,2") + CharLine(3, "3,3") + "</CHARS>",
         "CODE 9 has no character (the range is 1 to 3)", {0, 0}},
        {"<CHARS>" + CharLine(1, "1,1") + CharLine(2, "2,2", " WIDTH=\"0\" HEIGHT=\"1\"") + "</CHARS>",
         "size 0 x 1 is below 1", {0, 0}},
        {"<CHARS>" + CharLine(1, "1,1") + CharLine(2, "2,2", " WIDTH=\"60000\" HEIGHT=\"60000\"") + "</CHARS>",
         "fewer than the 3600000000 values", {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chars);
        TGLCDFont font;
        auto err = LoadText(font, Project(range, kSize2x1, c.chars));
        ASSERT_TRUE(err);
        EXPECT_FALSE(err->BeforeChars());
        EXPECT_NE(err->Problem().find(c.problem), std::string::npos) << err->Problem();
        // The new name is already in place, unlike after a failure before the characters.
        EXPECT_EQ(font.FontName, "T");
        EXPECT_EQ(font.CharByCode(1)->Values(), (std::vector<TColor>{1, 1}));
        EXPECT_EQ(font.CharByCode(2)->Values(), c.second);
        // The slots of the whole range exist before the first is filled, so an unread character is
        // present and black.
        EXPECT_EQ(font.CharByCode(3)->Values(), (std::vector<TColor>{0, 0})); // never reached
    }
}

TEST(ProjectFile, EmptyRangeFileWithSizeMinusOneOpens) {
    TGLCDFont empty("E");
    // A font without characters reports -1 for its size. The reader must accept that for an empty
    // range, although a size below 1 is refused when there are characters to make.
    empty.RangeFrom = 10;
    empty.RangeTo = 9;
    const std::string text = FontToText(empty);
    EXPECT_NE(text.find("<FONTSIZE WIDTH=\"-1\" HEIGHT=\"-1\""), std::string::npos);
    EXPECT_NE(text.find("<CHARS/>"), std::string::npos);
    TGLCDFont back;
    ASSERT_FALSE(LoadText(back, text));
    EXPECT_EQ(back.FontName, "E");
    EXPECT_EQ(back.CharCount(), 0);
    EXPECT_EQ(back.FontWidth(), -1);
}

TEST(ProjectFile, MissingToReadsUpTo65535AndFailsAtTheFirstMissingChar) {
    TGLCDFont font;
    auto err = LoadText(font, Project("<RANGE FROM=\"32\"/>", kSize2x1,
                                      "<CHARS>" + CharLine(32, "1,1") + "</CHARS>"));
    ASSERT_TRUE(err);
    EXPECT_FALSE(err->BeforeChars());
    // The range 32 to 65535 asks for 65535 - 32 + 1 = 65504 elements, and the file has one.
    EXPECT_NE(err->Problem().find("CHAR element 2 of 65504 is missing"), std::string::npos);
    EXPECT_EQ(font.RangeTo, 65535);
    EXPECT_EQ(font.CharByCode(32)->Values(), (std::vector<TColor>{1, 1}));
    // The last slot exists too, still black, although the reading stopped at the second element.
    ASSERT_TRUE(font.CharByCode(65535));
    EXPECT_EQ(font.CharByCode(65535)->Values(), (std::vector<TColor>{0, 0}));
}

TEST(ProjectFile, TruncatedFilesNeverCrash) {
    const std::string whole = FontToText(*RandomFont(0, 20, 3, 3, 7));
    // Steps of seven bytes let the cuts fall inside tags, names, values and line breaks alike.
    for (std::size_t cut = 0; cut < whole.size(); cut += 7) {
        TGLCDFont font;
        auto err = LoadText(font, whole.substr(0, cut));
        // Cut inside the last value, a file may still read fully; anything shorter fails.
        if (cut + 40 < whole.size()) {
            // What matters as well is that a load error comes back at all: another kind of
            // exception would escape the helper and end the test.
            EXPECT_TRUE(err) << cut;
        }
    }
}

// Cut at every byte, a project either fails or reads as the whole file: only a cut after the
// root's end tag, where nothing but line breaks is lost, may load.
TEST(ProjectFile, CutAtEveryByteFailsOrLoadsTheWholeFont) {
    auto font = RandomFont(30, 33, 3, 2, 11);
    font->FontName = "Cut & <kept>";
    font->Baseline = 1;
    font->CharByCode(31)->SetCellValue(1, 1, 0x00ABCDEF);
    font->CharByCode(32)->SetWidth(4); // a character of its own size, last attributes WIDTH, HEIGHT
    font->Origin = 2;
    font->CharByCode(30)->SetAdvance(3);
    font->CharByCode(33)->SetAdvance(12); // the last attributes of the file: ADVANCE, ABSENT
    font->CharByCode(33)->SetAbsent(true);
    const std::string whole = FontToText(*font);
    // Seven is the length of the end tag, so this is the offset just past its closing bracket.
    const std::size_t rootEnd = whole.rfind("</FONT>") + 7;
    for (std::size_t cut = 0; cut <= whole.size(); ++cut) {
        TGLCDFont back;
        auto err = LoadText(back, whole.substr(0, cut));
        // From here on only the final line break is missing, so the font must be complete.
        if (cut >= rootEnd) {
            ASSERT_FALSE(err) << cut << ": " << err->what();
            ExpectSameFont(*font, back);
            continue;
        }
        ASSERT_TRUE(err) << "cut at " << cut << " loaded";
    }
    // Where the cut lies, once the characters are read: the message says so, and the font holds
    // what was read.
    struct Case {
        std::string text;
        std::string problem;
    };
    // The last attribute of the file is ABSENT, and this is the position of its closing quote. Cut
    // there, the value has no end and the fourth character is blamed. One byte later the quote is
    // present, so the message turns to the unclosed FONT element.
    const std::size_t lastValue = whole.rfind("\"/>");
    const std::vector<Case> cases = {
        {whole.substr(0, lastValue), "CHAR element 4 of 4: the file is cut off at byte"},
        {whole.substr(0, lastValue + 1), "the file is cut off at byte " + std::to_string(lastValue + 1) +
                                             ": the FONT element is not closed"},
        {whole.substr(0, rootEnd - 1), "the file is cut off at byte"},
        {whole.substr(0, rootEnd - 7), "the FONT element is not closed"},
    };
    for (const auto& c : cases) {
        TGLCDFont back;
        auto err = LoadText(back, c.text);
        ASSERT_TRUE(err);
        EXPECT_FALSE(err->BeforeChars());
        EXPECT_NE(err->Problem().find(c.problem), std::string::npos) << err->Problem();
        EXPECT_EQ(back.FontName, font->FontName);
        // Code 31 is the second of four characters and lies ahead of all four cuts.
        EXPECT_TRUE(back.CharByCode(31)->SamePixels(*font->CharByCode(31)));
    }
}

TEST(ProjectFile, OnlyWhiteSpaceMayFollowTheRoot) {
    auto font = RandomFont(1, 3, 2, 2, 12);
    const std::string whole = FontToText(*font);
    // Offsets count from 0, so the length of the text is the position of the first byte after it.
    const std::string at = "trailing data at byte " + std::to_string(whole.size());
    struct Case {
        std::string tail;
        std::string problem; // empty: loads
    };
    // NUL bytes are data and not white space, one as much as a block of 4096. In the last case
    // three blanks are passed over first, hence the position three further on.
    const std::vector<Case> cases = {
        {"", ""},
        {"\r\n \t\n\r", ""},
        {std::string(1, '\0'), at},
        {std::string(4096, '\0'), at},
        {"x", at},
        {"<FONT/>", at},
        {"</FONT>", at},
        {"<!-- note -->", at},
        {" \r\n1", "trailing data at byte " + std::to_string(whole.size() + 3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tail);
        TGLCDFont back;
        auto err = LoadText(back, whole + c.tail);
        if (c.problem.empty()) {
            ASSERT_FALSE(err) << err->what();
        } else {
            ASSERT_TRUE(err);
            EXPECT_FALSE(err->BeforeChars());
            EXPECT_NE(err->Problem().find(c.problem), std::string::npos) << err->Problem();
            EXPECT_NE(err->Problem().find("after the end of the FONT element"), std::string::npos);
        }
        // Applies to the failing cases too: the tail is examined after the characters, so an error
        // here does not cost the font anything.
        ExpectSameFont(*font, back); // every character was read before the tail
    }
    // The root's end tag needs its '>'.
    TGLCDFont back;
    // Dropping three characters removes the closing bracket and the CR LF, and the bracket returns
    // after a blank. An end tag with a blank inside is thus not accepted as the end of the root.
    auto err = LoadText(back, whole.substr(0, whole.size() - 3) + " >\r\n");
    ASSERT_TRUE(err);
    EXPECT_NE(err->Problem().find("trailing data"), std::string::npos) << err->Problem();
}

// The reader takes line breaks the way the document layer does: each counts as CR LF, whatever
// the file holds, also where a fixed number of characters is passed over.
TEST(ProjectFile, LineBreaksOfEveryKindReadAlike) {
    // Breaks stand in the name, inside a pixel list, between elements and inside an end tag. The
    // character reference in the first pixel list is ordinary text to the replacement below, so it
    // stays the same in each round.
    const std::string lf = "<F>\n<FONTNAME>a\nb</FONTNAME><FONTSIZE WIDTH=\"1\" HEIGHT=\"2\"/>\n<RANGE FROM=\"0\" "
                           "TO=\"1\"/><CHARS>\n<C CODE=\"0\" PIXELS=\"1,&#10;2\"/><C CODE=\"1\" PIXELS=\"3\n,4\"/>"
                           "</CHARS\n></F>\n";
    // "CODE", a break, '=': the two characters passed over after a name are the break, so the
    // value starts at '='.
    std::string odd = lf;
    // Five characters, the name CODE and its equals sign, are replaced by the name, a break and
    // the sign.
    odd.replace(odd.find("CODE=\"1\""), 5, "CODE\n=");
    for (const std::string& breakText : {std::string("\n"), std::string("\r"), std::string("\r\n")}) {
        const auto with = [&](const std::string& text) {
            std::string out;
            // Each line feed of the pattern becomes the break under test, so the three rounds
            // differ in nothing else.
            for (char c : text) out += c == '\n' ? breakText : std::string(1, c);
            return out;
        };
        SCOPED_TRACE(with(lf));
        TGLCDFont font;
        auto err = LoadText(font, with(lf));
        ASSERT_FALSE(err) << err->what();
        // The break inside the name is dropped and not turned into a blank.
        EXPECT_EQ(font.FontName, "ab");
        EXPECT_EQ(font.CharByCode(0)->Values(), (std::vector<TColor>{1, 2}));
        EXPECT_EQ(font.CharByCode(1)->Values(), (std::vector<TColor>{3, 4}));
        err = LoadText(font, with(odd));
        ASSERT_TRUE(err);
        // The same message for all three kinds of break shows that a lone LF or CR is counted as
        // two characters, just like CR LF.
        EXPECT_NE(err->Problem().find("CHAR element 2 of 2 CODE: '=' is not a valid integer"), std::string::npos)
            << err->Problem();
    }
}

TEST(ProjectFile, FilesOnDisk) {
    TempDir dir;
    TGLCDFont font;
    const std::string missing = dir / "nope.lcd";
    try {
        font.LoadFromFile(missing);
        FAIL();
    } catch (const TFontLoadError& e) {
        // The wording is compared exactly, grammar included, so it cannot be changed without
        // changing this line.
        EXPECT_EQ(std::string(e.what()), "File " + missing + " does not exists.");
        EXPECT_TRUE(e.BeforeChars());
    }
    // Loading sets the file name even when it fails; a failed save, by contrast, keeps the earlier
    // one.
    EXPECT_EQ(font.FileName, missing);

    WriteAll(dir / "empty.lcd", "");
    WriteAll(dir / "text.lcd", "hello\nworld\n");
    fs::create_directory(dir / "folder.lcd");
    // An empty file, plain text and a directory all fail before the characters, and each message
    // must name the full path.
    for (const char* name : {"empty.lcd", "text.lcd", "folder.lcd"}) {
        try {
            font.LoadFromFile(dir / name);
            FAIL() << name;
        } catch (const TFontLoadError& e) {
            EXPECT_TRUE(e.BeforeChars()) << name;
            EXPECT_NE(std::string(e.what()).find(dir / name), std::string::npos) << e.what();
        }
    }

    auto original = RandomFont(32, 127, 6, 8, 8);
    ASSERT_EQ(original->SaveToFile(dir / "a.lcd"), std::nullopt);
    TGLCDFont back;
    back.LoadFromFile(dir / "a.lcd");
    ExpectSameFont(*original, back);
    EXPECT_EQ(back.FileName, dir / "a.lcd");
}

TEST(ProjectFile, BigRangeWithoutCharsFailsQuickly) {
    TGLCDFont font;
    // The header asks for 65535 * 256 = 16,776,960 pixels from a file without a single character.
    // The size check lets that pass, since the error is about the first missing element and comes
    // after the header.
    auto err = LoadText(font, Project("<RANGE FROM=\"1\" TO=\"65535\"/>",
                                      "<FONTSIZE WIDTH=\"16\" HEIGHT=\"16\"/>", "<CHARS/>"));
    ASSERT_TRUE(err);
    EXPECT_FALSE(err->BeforeChars());
    EXPECT_NE(err->Problem().find("CHAR element 1 of 65535 is missing"), std::string::npos);
}

TEST(ProjectFile, SaveRefusesAFontWithAHole) {
    TempDir dir;
    auto font = RandomFont(32, 40, 2, 2, 9);
    // Empties a slot inside the range, which the file has no way to express.
    font->SetChar(35, nullptr);
    const auto hole = font->SaveToFile(dir / "hole.lcd");
    ASSERT_TRUE(hole);
    EXPECT_EQ(hole->Action, "Error saving font");
    // The refusal must come before a file is created, so that no partial project is left under
    // that name.
    EXPECT_FALSE(fs::exists(dir / "hole.lcd"));

    TGLCDFont unnamed;
    const auto unnamedFailure = unnamed.SaveToFile("");
    ASSERT_TRUE(unnamedFailure);
    EXPECT_NE(unnamedFailure->Line().find("no file name"), std::string::npos);
}

TEST(ProjectFile, FailedSaveReportsTheReasonAndKeepsTheOldFile) {
    TempDir dir;
    WriteAll(dir / "plain", "x");
    fs::create_directory(dir / "folder");
    const std::string old = "old contents";
    WriteAll(dir / "folder/keep.lcd", old);
    struct Case {
        std::string target;
        std::string reason;
    };
    // On Linux the device /dev/full can be opened but refuses every write with this reason, so the
    // first case fails while writing; the others fail on the path itself: a file used as a folder,
    // a missing folder, and a folder used as a file.
    const std::vector<Case> cases = {
        {"/dev/full", "No space left on device"},
        {dir / "plain/inside.lcd", "Not a directory"},
        {dir / "missing/inside.lcd", "No such file or directory"},
        {dir / "folder", "Is a directory"},
    };
    auto font = RandomFont(32, 127, 8, 8, 10);
    // Gives the font a file name of its own, which the failed saves below must not replace.
    font->FileName = dir / "folder/keep.lcd";
    for (const auto& c : cases) {
        const auto failure = font->SaveToFile(c.target);
        ASSERT_TRUE(failure) << c.target;
        // The line must carry both the target and the system's reason, so a user can tell a full
        // disk from a wrong path.
        EXPECT_EQ(failure->Line(), "Cannot write " + c.target + ": " + c.reason);
        EXPECT_EQ(font->FileName, dir / "folder/keep.lcd"); // the name it had, not the failed one
    }
    EXPECT_EQ(ReadAll(dir / "folder/keep.lcd"), old);
    // The scratch directory must hold just the two entries made above, so a save that first writes
    // elsewhere has to clean up after itself when it fails.
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"folder", "plain"})); // no temporary file left
}
