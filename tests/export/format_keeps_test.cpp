// What a format says it keeps (TExportTarget::Keeps) is what its file gives back: every target
// that verify reads is written and decoded again.

#include "test_fonts.h"

#include "export/export_registry.h"

#include <gtest/gtest.h>

TEST(FormatKeeps, DecodedFilesKeepWhatTheTargetSays) {
    auto font = dwtest::BlankFont("Keep", 5, 7, 65, 67);
    font->Baseline = 4;
    font->SetProportional(true);
    dwtest::Draw(*font, 65, {"##...", "##...", "##...", "##...", "##...", ".....", "....."});
    dwtest::Draw(*font, 67, {".....", "..#..", "..#..", "..#..", "..#..", "..#..", "....."});
    font->CharByCode(65)->SetAdvance(3);
    font->CharByCode(66)->SetAbsent(true);
    int decoded = 0;
    for (const dw::TExportTarget* t : dw::ExportTargets()) {
        if (t->Decoding() == dw::TDecoding::None) continue;
        ++decoded;
        const dw::TFormatKeeps keeps = t->Keeps();
        const dw::TDecodedFont back = t->Decode(dw::ExportFont(*font, *t, {})->Text, "the file");
        const dw::TDecodedGlyph* absent = back.Find(66);
        // GFX keeps a place for every code: an absent one has neither ink nor advance.
        EXPECT_EQ(!absent || (absent->Advance == 0 && absent->W == 0), keeps.AbsentCodes) << t->Id();
        if (keeps.Baseline) {
            EXPECT_EQ(back.Ascent, 5) << t->Id();
        }
        if (keeps.Metrics) {
            ASSERT_TRUE(back.Find(65)) << t->Id();
            EXPECT_EQ(back.Find(65)->Advance, 3) << t->Id();
        }
    }
    EXPECT_GT(decoded, 0);
}
