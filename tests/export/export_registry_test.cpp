// The registry is what the command line, the menus and the generic dialog enumerate: every
// target must be reachable by its word and describe itself completely.
#include "export/export_registry.h"
#include "export/kelvora_filter.h"
#include "export_fixtures.h"
#include "test_fonts.h"

#include <gtest/gtest.h>

#include <set>

using namespace dw;

// A set's insert reports false in second for a value it already holds, so two targets that share
// an id or a caption fail here.
TEST(ExportRegistry, EveryTargetIsFoundByItsWordAndDescribesItself) {
    std::set<std::string> ids, captions;
    for (const TExportTarget* t : ExportTargets()) {
        EXPECT_TRUE(ids.insert(t->Id()).second) << t->Id();
        EXPECT_TRUE(captions.insert(t->Caption()).second) << t->Caption();
        EXPECT_EQ(FindExportTarget(t->Id()), t);
        const TFileType type = t->FileType(RequestLanguage(*t, {}));
        EXPECT_EQ(type.Extension.front(), '.') << t->Id();
        // The filter text must hold the pattern of the target's own extension in brackets, such as
        // (*.kpas) for .kpas.
        EXPECT_NE(type.Filter.find("(*" + type.Extension + ")"), std::string::npos) << t->Id();
        for (TExportLanguage l : t->Languages()) EXPECT_NO_THROW(LanguageStrings(l)) << t->Id();
    }
    for (const char* word : {"glcd", "quilvex", "hd44780", "tft", "swordfish", "proton"})
        EXPECT_NE(FindExportTarget(word), nullptr) << word;
    EXPECT_EQ(FindExportTarget("xml"), nullptr);
    // rfind from position 0 can match only at the start, so the id list must begin with these six
    // words in this order, while further targets may follow them.
    EXPECT_EQ(ExportTargetIds("|").rfind("glcd|quilvex|hd44780|tft|swordfish|proton", 0), 0u);
}

TEST(ExportRegistry, LanguageTableAnswersTheCliWords) {
    EXPECT_EQ(LanguageByCliWord("basic"), lngBasic);
    EXPECT_EQ(LanguageByCliWord("pascal"), lngPascal);
    EXPECT_EQ(LanguageByCliWord("c"), lngC);
    EXPECT_EQ(LanguageByCliWord("cobol"), std::nullopt);
    EXPECT_EQ(std::string(LanguageStrings(lngPascal).Extension), ".kpas");
    EXPECT_EQ(CommentMark(lngBasic), "'");
    EXPECT_EQ(CommentMark(lngC), "//");
}

// Name stays unset here, which differs from empty: the export then uses My_Font5x7, since its text
// must equal the golden file that GlcdLibLayoutInBasic also compares with.
TEST(ExportRegistry, TargetBuildsTheDialogsTextAndChecksFirst) {
    auto font = dwtest::BlankFont("My Font", 5, 7, 32, 34);
    dwtest::Draw(*font, 33, {"..#..", "..#..", "..#..", "..#..", "..#..", ".....", "..#.."});
    TExportRequest r;
    r.RangeFrom = 32;
    r.RangeTo = 34;
    dwtest::ExpectGolden(ExportFont(*font, *FindExportTarget("glcd"), r)->Text, "glcd_basic.txt");

    // An empty name and a blank in the module name are both reported in one failure, joined by a
    // line feed, in this order.
    r.Name = "";
    r.Module = "a b";
    const auto unnamed = ExportFont(*font, *FindExportTarget("swordfish"), r);
    ASSERT_FALSE(unnamed) << "an empty name was exported";
    EXPECT_EQ(unnamed.Failure().Line(), "You must give a NAME to the new font\nMODULE NAME must not contains blanks");
    // The reset drops the bad names, so the range is the only thing left to refuse: 35 is one
    // above the font's last code.
    r = {};
    r.RangeTo = 35;
    for (const TExportTarget* t : ExportTargets()) {
        const auto outside = ExportFont(*font, *t, r);
        ASSERT_FALSE(outside) << t->Id();
        EXPECT_EQ(outside.Failure().Line(), "Last code 35 lies outside the font's range 32 - 34") << t->Id();
    }
}
