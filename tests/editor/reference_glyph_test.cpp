/*
 * Checks which character is shown as a reference beside the edited one: a chosen code inside the
 * font's range, or else the code before the current one.
 */
#include "editor/reference_glyph.h"

#include "grid_pictures.h"

#include <gtest/gtest.h>

using namespace dw;
using namespace dwtest;

TEST(ReferenceGlyph, TheChosenCodeInTheRangeElseThePreviousOne) {
    auto font = BlankFont(4, 4, 65, 70);
    // The range is 65 to 70, so 64 and 71 fall back to 67, and 65 has no predecessor to show.
    const struct { int current; std::optional<int> chosen, shown; } cases[] = {
        {68, std::nullopt, 67}, {68, 70, 70}, {68, 64, 67}, {68, 71, 67}, {65, std::nullopt, std::nullopt},
        {65, 66, 66},
    };
    for (const auto& c : cases) {
        font->CurrentCode = c.current;
        EXPECT_EQ(ReferenceCode(font.get(), c.chosen), c.shown) << c.current;
    }
    // The current character itself is not drawn under itself.
    font->CurrentCode = 66;
    EXPECT_EQ(ReferenceChar(font.get(), 66), nullptr);
    EXPECT_EQ(ReferenceChar(font.get(), std::nullopt), font->CharByCode(65));
    EXPECT_EQ(ReferenceCode(nullptr, 66), std::nullopt);
}
