// What every export refuses or cleans, through the function the command line calls: control
// characters in comments, characters of another size, empty ranges, over-long names, names
// that are not identifiers.

#include "export/char_lines.h"
#include "export/export_registry.h"
#include "export/proton_filter.h"
#include "export_fixtures.h"

#include <gtest/gtest.h>

using namespace dw;
using dwtest::BlankFont;
using dwtest::SplitCrLf;

namespace {

// The six source targets, each with the request made for it (the registry's other targets
// write no source text).
struct TTargetRequest {
    const TExportTarget* Target;
    TExportRequest Request;
};
enum TSourceTarget { Glcd, Quilvex, HD44780, Tft, Swordfish, Proton };
const char* const kWords[] = {"glcd", "quilvex", "hd44780", "tft", "swordfish", "proton"};
const TSourceTarget kTargets[] = {Glcd, Quilvex, HD44780, Tft, Swordfish, Proton};

TTargetRequest Request(TSourceTarget target, std::uint8_t language = lngBasic) {
    TTargetRequest r{FindExportTarget(kWords[target]), {}};
    r.Request.Language = target == Swordfish || target == Proton ? lngNone : TExportLanguage(language);
    return r;
}

TResult<TExportResult> ExportFont(const TGLCDFont& font, const TTargetRequest& r) { return dw::ExportFont(font, *r.Target, r.Request); }

// Where a text breaks the CR LF rule or holds another control character; npos when clean.
std::size_t FirstFault(const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = (unsigned char)text[i];
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        else if (c < 32 || c == 127) return i;
    }
    return std::string::npos;
}

std::string Refusal(const TGLCDFont& font, const TTargetRequest& r) {
    const auto result = ExportFont(font, r);
    return result ? std::string() : result.Failure().Line();
}

} // namespace

// Every code's comment holds its character, but a control character (low byte below 32 or 127)
// would cut the text at NUL or break its line at CR and LF: it shows as one blank.
TEST(ExportChecks, TextsOfEveryCodeHoldNoControlCharacters) {
    auto font = BlankFont("All", 1, 8, 0, 600);
    for (TSourceTarget target : kTargets)
        for (std::uint8_t language : {lngBasic, lngPascal, lngC}) {
            const std::string text = ExportFont(*font, Request(target, language))->Text;
            EXPECT_EQ(FirstFault(text), std::string::npos) << int(target) << " " << int(language);
        }
    const auto lines = SplitCrLf(ExportFont(*font, Request(Quilvex))->Text);
    const auto comment = [&](int code) {
        const std::string& line = lines.at(std::size_t(12 + code));
        return line.substr(line.rfind("' Code"));
    };
    EXPECT_EQ(comment(0), "' Code for char  ");
    EXPECT_EQ(comment(10), "' Code for char  ");
    EXPECT_EQ(comment(65), "' Code for char A");
    EXPECT_EQ(comment(127), "' Code for char  ");
    EXPECT_EQ(comment(256 + 13), "' Code for char  ");
    EXPECT_EQ(comment(256 + 200), "' Code for char \xC8");
    const auto proton = SplitCrLf(BuildProtonFileText(*font, {"P", 256, 300}));
    const auto label = std::find_if(proton.begin(), proton.end(), [](const std::string& l) { return l.rfind("P_266:-", 0) == 0; });
    ASSERT_NE(label, proton.end());
    EXPECT_EQ(*label, PadRight("P_266:-", 80, ' ') + "' Code for char  ");
}

// A damaged or hand-edited project can hold a character of another size than the font's
// (the first character's). An export that reads it at the font's size refuses it by code and
// both sizes instead of reading outside it or dropping its pixels; one that reads each
// character at its own size exports it.
TEST(ExportChecks, CharactersOfAnotherSizeAreRefusedByCodeAndSizes) {
    struct Case {
        TSourceTarget target;
        int width, height; // of code 66 in a 5 x 8 font over 65..67
        const char* refusal; // empty: exported
    };
    const Case cases[] = {
        {Quilvex, 3, 8, "Character code 66 is 3 x 8 pixels, not the font's 5 x 8: this export needs every character at the font's width"},
        {Glcd, 6, 8, "Character code 66 is 6 x 8 pixels, not the font's 5 x 8: this export needs every character at the font's width"},
        {Quilvex, 5, 12, ""}, // its own height: an extra band
        {HD44780, 5, 6, "Character code 66 is 5 x 6 pixels, not the font's 5 x 8: this export needs every character at the font's height"},
        {HD44780, 7, 8, ""},
        {Tft, 5, 6, "Character code 66 is 5 x 6 pixels, not the font's 5 x 8: this export needs every character at the font's height"},
        {Tft, 5, 9, "Character code 66 is 5 x 9 pixels, not the font's 5 x 8: this export needs every character at the font's height"},
        {Tft, 2, 8, ""},
        {Swordfish, 2, 3, ""},
        {Proton, 2, 20, ""},
    };
    for (const Case& c : cases) {
        auto font = BlankFont("M", 5, 8, 65, 67);
        font->CharByCode(66)->SetWidth(c.width);
        font->CharByCode(66)->SetHeight(c.height);
        font->CharByCode(66)->Fill(clBlack);
        EXPECT_EQ(Refusal(*font, Request(c.target)), c.refusal) << int(c.target) << " " << c.width << "x" << c.height;
    }
    // The fixed Swordfish table reads the font's width.
    auto font = BlankFont("M", 5, 8, 65, 67);
    font->CharByCode(67)->SetWidth(4);
    TTargetRequest fixed = Request(Swordfish);
    fixed.Request.Options["fixed"] = "";
    EXPECT_EQ(Refusal(*font, fixed), "Character code 67 is 4 x 8 pixels, not the font's 5 x 8: this export needs "
                                     "every character at the font's width");
}

TEST(ExportChecks, RangeWithoutCharactersIsRefused) {
    auto font = BlankFont("R", 5, 8, 30, 40);
    for (TSourceTarget target : kTargets) {
        TTargetRequest r = Request(target);
        r.Request.RangeFrom = 35;
        r.Request.RangeTo = 34;
        EXPECT_EQ(Refusal(*font, r), "The range 35 to 34 holds no character: the first code must not be above the last")
            << int(target);
        r.Request.RangeTo = 35;
        EXPECT_EQ(Refusal(*font, r), "") << int(target);
    }
}

// Names become identifiers and labels, which Proton repeats for every code: they are limited.
TEST(ExportChecks, NamesAreLimitedTo255Characters) {
    auto font = BlankFont("N", 5, 8, 32, 40);
    for (TSourceTarget target : kTargets) {
        TTargetRequest r = Request(target);
        r.Request.Name = std::string(255, 'n');
        EXPECT_EQ(Refusal(*font, r), "") << int(target);
        r.Request.Name = std::string(256, 'n');
        EXPECT_EQ(Refusal(*font, r), "The font name is 256 characters long; an export allows at most 255") << int(target);
        if (target == Proton) continue; // no module line
        r.Request.Name = "ok";
        r.Request.Module = std::string(1 << 20, 'm');
        EXPECT_EQ(Refusal(*font, r), "The module name is 1048576 characters long; an export allows at most 255")
            << int(target);
    }
    // A font's own name stands in for a blank one, and is held to the same limit.
    font->FontName = std::string(1 << 20, 'f');
    TTargetRequest r = Request(Proton);
    r.Request.Name = " ";
    EXPECT_EQ(Refusal(*font, r), "The font name is 1048576 characters long; an export allows at most 255");
}

// A name is only ever an identifier or a comment: it can no longer add code to the text.
TEST(ExportChecks, NamesBecomeIdentifiersAndCleanComments) {
    auto font = BlankFont("N", 5, 8, 32, 33);
    const std::string hostile = "x[]={0};int main(){system(\"id\");}//\r\nA\x01";
    for (TSourceTarget target : kTargets)
        for (std::uint8_t language : {lngBasic, lngPascal, lngC}) {
            TTargetRequest r = Request(target, language);
            r.Request.Name = hostile;
            if (target != Proton) r.Request.Module = "m;od\n";
            const std::string text = ExportFont(*font, r)->Text;
            EXPECT_EQ(FirstFault(text), std::string::npos) << int(target);
            // The name's text stays only inside comment lines.
            for (const std::string& line : SplitCrLf(text)) {
                if (line.find("main(") == std::string::npos && line.find("MAIN(") == std::string::npos) continue;
                const std::string start = line.substr(0, 2);
                EXPECT_TRUE(start == "//" || start[0] == '\'') << int(target) << ": " << line;
            }
            EXPECT_EQ(text.find("m;od"), std::string::npos) << int(target);
        }
    TTargetRequest tft = Request(Tft, lngC);
    tft.Request.Name = hostile;
    const auto lines = SplitCrLf(ExportFont(*font, tft)->Text);
    EXPECT_EQ(lines[5], "//GLCD FontName : x[]={0};int main(){system(\"id\");}//  A ");
    EXPECT_EQ(lines[8], "const unsigned short x____0__int_main___system__id________A_[] = {");
}

// Big ranges are built in chunks on several threads: the lines come in code order, the same as
// one walk gives, and a refusal is the one of the lowest failing code with the lines before it.
TEST(ExportChecks, CharacterLinesInChunksMatchOneWalk) {
    auto font = BlankFont("B", 3, 5, 0, 20000);
    for (int code = 0; code <= 20000; code += 7) font->CharByCode(code)->SetCellValue(code % 3, code % 5, clBlack);
    const auto make = [](TExportReader& reader, long long code, std::string& line) {
        const TCharClass& ch = reader.Load(code);
        line = Dec(code) + ":" + Dec(UsedWidth(ch)) + Dec(UsedHeight(ch));
    };
    TLines chunked, walked;
    EXPECT_FALSE(BuildCharLines(chunked, *font, {}, 0, 20000, make));
    EXPECT_FALSE(BuildCharLines(walked, *font, {}, 0, 20000, make, true));
    EXPECT_EQ(chunked, walked);
    ASSERT_EQ(chunked.size(), 20001u);

    font->CharByCode(19000)->SetWidth(2);
    font->CharByCode(12345)->SetWidth(2);
    TLines partial;
    const auto failure = BuildCharLines(partial, *font, {.FontWidth = true}, 0, 20000, make);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->Code, 12345);
    EXPECT_EQ(partial, TLines(walked.begin(), walked.begin() + 12345));
}
