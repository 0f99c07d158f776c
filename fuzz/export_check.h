#pragma once
// Random fonts through every export filter and dialog text, with random options. A font the
// filters cannot serve (holes in the range, characters narrower than the iterated width, a
// range beyond the font) must end in a std::runtime_error; any other exception leaves
// ExportCheck, and a crash or an out-of-bounds read is a finding of the sanitizers. The fuzz
// target runs it on generated inputs, the reliability tests on the inputs kept in
// tests/data/fuzz-regressions/export_fuzz.

#include "export/alpha_filter.h"
#include "export/kelvora_filter.h"
#include "export/proton_filter.h"
#include "export/swordfish_filter.h"
#include "export/tft_filter.h"
#include "random_font.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

namespace dwfuzz {

template <typename Run>
inline void Clean(Run run) {
    try {
        (void)run();
    } catch (const std::runtime_error&) {
    }
}

inline void ExportCheck(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const std::string name = in.ConsumeRandomLengthString(20);
    const bool proportional = in.ConsumeBool();
    const std::uint8_t language = in.ConsumeIntegralInRange<std::uint8_t>(0, 4);
    // Mostly the font's own range, sometimes a shifted or reversed one.
    const int shiftFrom = in.ConsumeBool() ? 0 : in.ConsumeIntegralInRange(-3, 3);
    const int shiftTo = in.ConsumeBool() ? 0 : in.ConsumeIntegralInRange(-3, 3);
    dw::TKelvoraDialogOptions options;
    options.FontName = name;
    options.Language = language;
    options.UseQuilvexLib = in.ConsumeBool();
    options.AddModuleDecl = in.ConsumeBool();
    options.ModuleName = in.ConsumeRandomLengthString(10);
    options.AddInitRoutines = in.ConsumeBool();
    const std::unique_ptr<dw::TGLCDFont> font = RandomFont(in);
    const int from = font->RangeFrom + shiftFrom, to = font->RangeTo + shiftTo;
    options.RangeFrom = from;
    options.RangeTo = to;

    Clean([&] { return dw::TSwordfishBasicFilter(font.get(), proportional, from, to, name).Execute(); });
    Clean([&] { return dw::TProtonBasicFilter(font.get(), proportional, from, to, name).Execute(); });
    Clean([&] {
        dw::TKelvoraFilter f(font.get(), proportional, from, to, name);
        f.SetLanguage(language);
        f.UseQuilvexLib = options.UseQuilvexLib;
        return f.Execute();
    });
    Clean([&] {
        dw::TKelvoraMicrochipFilter f(font.get(), proportional, from, to, name);
        f.SetLanguage(language);
        return f.Execute();
    });
    Clean([&] {
        dw::TKelvoraAlphaLCDFilter f(font.get(), proportional, from, to, name);
        f.SetLanguage(language);
        return f.Execute();
    });
    Clean([&] { return dw::BuildGlcdText(*font, options); });
    Clean([&] { return dw::BuildTftText(*font, options); });
    Clean([&] { return dw::BuildAlphaText(*font, options); });
    dw::TSwordfishFileOptions swordfish{name, from, to, proportional, options.AddModuleDecl, options.ModuleName};
    Clean([&] { return dw::BuildSwordfishFileText(*font, swordfish); });
    Clean([&] { return dw::BuildProtonFileText(*font, dw::TProtonFileOptions{name, from, to}); });
}

} // namespace dwfuzz
