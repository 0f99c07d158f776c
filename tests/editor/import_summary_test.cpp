// The summary an import shows before it replaces the project.
#include "../export/test_fonts.h"
#include "editor/import_summary.h"

#include <gtest/gtest.h>

using namespace dw;

// Codes 32 to 35 are four codes; with 33 and 34 absent, two glyphs and two gaps remain, while the
// range still names all four.
TEST(ImportSummary, CountsGlyphsAndAbsentCodesAndNamesTheCell) {
    auto font = dwtest::BlankFont("S", 6, 9, 32, 35);
    font->CharByCode(33)->SetAbsent(true);
    font->CharByCode(34)->SetAbsent(true);
    font->Origin = 1;
    font->Baseline = 6;
    EXPECT_EQ(ImportSummary(*font), "The imported font keeps:\r\n"
                                    "2 glyphs for codes 32 - 35, 2 codes without a glyph\r\n"
                                    "cell 6 x 9, origin column 1, baseline row 6\r\n\r\n"
                                    "Make it the font project?");
    // A third absent code leaves one glyph, which switches the text to the singular. An unset
    // origin is shown as column 0, but an unset baseline gets wording of its own.
    font->CharByCode(32)->SetAbsent(true);
    font->Baseline.reset();
    font->Origin.reset();
    EXPECT_EQ(ImportSummary(*font), "The imported font keeps:\r\n"
                                    "1 glyph for codes 32 - 35, 3 codes without a glyph\r\n"
                                    "cell 6 x 9, origin column 0, no baseline\r\n\r\n"
                                    "Make it the font project?");
}
