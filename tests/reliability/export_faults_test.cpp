// Damaged fonts through every export, in every language: each export writes its text or
// refuses with a message; nothing else may come out of it.

#include "export_check.h"
#include "hostile_fonts.h"

#include <gtest/gtest.h>

using namespace dwtest;

namespace {

// One way to spoil a font and the range then asked for. The damage is applied in place, before the
// range is worked out.
struct Damage {
    const char* label;
    std::function<void(dw::TGLCDFont&)> apply;
    // Added to the font's first and last code: for codes 30 to 35, -1 and 1 ask for 29 to 36, and
    // 3 and -3 for 33 to 32.
    int exportFrom, exportTo; // relative to the font's range
};

} // namespace

TEST(ExportFaults, DamagedFontsAreExportedOrRefused) {
    // The size cases change just the second character, so it no longer matches its neighbours.
    const Damage damages[] = {
        {"first code without a character", [](dw::TGLCDFont& f) { f.SetChar(f.RangeFrom, nullptr); }, 1, 0},
        {"hole in the middle", [](dw::TGLCDFont& f) { f.SetChar(f.RangeFrom + 2, nullptr); }, 0, 0},
        {"narrower character", [](dw::TGLCDFont& f) { f.CharByCode(f.RangeFrom + 1)->SetWidth(1); }, 0, 0},
        {"lower character", [](dw::TGLCDFont& f) { f.CharByCode(f.RangeFrom + 1)->SetHeight(1); }, 0, 0},
        {"wider and higher character", [](dw::TGLCDFont& f) {
             f.CharByCode(f.RangeFrom + 1)->SetWidth(40);
             f.CharByCode(f.RangeFrom + 1)->SetHeight(40);
         }, 0, 0},
        {"range beyond the font", [](dw::TGLCDFont&) {}, -1, 1},
        {"range reversed", [](dw::TGLCDFont&) {}, 3, -3},
    };
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.label);
        // Made anew for each damage, so that damages don't add up; the eight runs below share it.
        auto font = PatternFont(30, 35, 6, 9);
        d.apply(*font);
        for (std::uint8_t language = 0; language <= 3; ++language) {
            for (bool quilvex : {false, true}) {
                dw::TKelvoraDialogOptions options;
                options.RangeFrom = font->RangeFrom + d.exportFrom;
                options.RangeTo = font->RangeTo + d.exportTo;
                options.Language = language;
                options.UseQuilvexLib = quilvex;
                // The exported text is dropped: an exception that gets out is what fails here.
                EXPECT_NO_THROW((void)dwfuzz::RunEveryExport(*font, options, quilvex));
            }
        }
    }
}
