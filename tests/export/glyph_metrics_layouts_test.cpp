// The six layouts that need every code keep their bytes whatever glyph metrics a project holds:
// an absent code is written as the blank character it is, and the proportional widths keep their
// own rule rather than the advances.
#include "export/export_registry.h"

#include "test_fonts.h"

#include <gtest/gtest.h>

#include <set>

using namespace dw;

namespace {

std::unique_ptr<TGLCDFont> Sample(std::uint8_t kind, bool proportional) {
    auto font = dwtest::BlankFont("Metrics", 5, 8, kind ? 0 : 32, kind ? 7 : 40, kind);
    font->Proportional = proportional;
    const int first = font->RangeFrom;
    dwtest::Draw(*font, first + 1, {"..#..", "..#..", "..#..", "..#..", "..#..", ".....", "..#..", "....."});
    dwtest::Draw(*font, first + 2, {"#....", "##...", "###..", "####.", "#####", ".....", ".....", "....."});
    dwtest::Draw(*font, first + 5, {".....", ".....", ".....", ".....", "....#", "....#", "....#", "....#"});
    return font;
}

// The same pixels with an origin, advances and absent codes among the blank characters.
void AddMetrics(TGLCDFont& font) {
    const int first = font.RangeFrom;
    font.Origin = 1;
    font.CharByCode(first)->SetAdvance(2);     // a blank glyph with its advance
    font.CharByCode(first + 1)->SetAdvance(7);
    font.CharByCode(first + 2)->SetAdvance(0);
    font.CharByCode(first + 3)->SetAbsent(true);
    font.CharByCode(first + 4)->SetAbsent(true);
    font.CharByCode(first + 4)->SetAdvance(3);
}

} // namespace

TEST(GlyphMetricsLayouts, TheSixLayoutsKeepTheirBytes) {
    std::set<std::string> seen;
    for (const TExportTarget* target : ExportTargets()) {
        if (!target->HasOwnDialog()) continue;
        for (const std::uint8_t kind : {std::uint8_t(0), std::uint8_t(1)}) {
            for (const bool proportional : {false, true}) {
                auto plain = Sample(kind, proportional);
                if (!target->AppliesTo(*plain)) continue;
                auto metrics = Sample(kind, proportional);
                AddMetrics(*metrics);
                std::vector<TExportLanguage> languages = target->Languages();
                if (languages.empty()) languages.push_back(lngNone);
                for (const TExportLanguage language : languages) {
                    SCOPED_TRACE(target->Id() + " kind " + std::to_string(kind) + " proportional " +
                                 std::to_string(proportional) + " language " + std::to_string(int(language)));
                    TExportRequest request;
                    request.Language = language;
                    const TExportResult a = *ExportFont(*plain, *target, request);
                    const TExportResult b = *ExportFont(*metrics, *target, request);
                    EXPECT_EQ(a.Text, b.Text);
                    EXPECT_EQ(a.Warnings, b.Warnings);
                    seen.insert(target->Id());
                }
            }
        }
    }
    EXPECT_EQ(seen, (std::set<std::string>{"glcd", "quilvex", "hd44780", "tft", "swordfish", "proton"}));
}
