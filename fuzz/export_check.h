#pragma once
// Random fonts through every export filter, dialog text and export target, with random options. A font the
// filters cannot serve (holes in the range, characters narrower than the iterated width, a
// range beyond the font) must end in a std::runtime_error; any other exception leaves
// ExportCheck, and a crash or an out-of-bounds read is a finding of the sanitizers. The fuzz
// target runs it on generated inputs, the reliability tests on the inputs kept in
// tests/data/fuzz-regressions/export_fuzz.

#include "export/alpha_filter.h"
#include "export/export_registry.h"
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

// Runs one export and answers whether it produced text; a std::runtime_error is a clean refusal.
template <typename Run>
inline bool Clean(Run run) {
    try {
        (void)run();
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

// Every filter and every dialog text on one font with one set of choices (range, name and
// language from options). Answers how many of them produced text.
inline int RunEveryExport(const dw::TGLCDFont& font, const dw::TKelvoraDialogOptions& options, bool proportional) {
    const dw::TGLCDFont* f = &font;
    const int from = options.RangeFrom, to = options.RangeTo;
    const std::string& name = options.FontName;
    const std::uint8_t language = options.Language;
    // A Proton text for a range ending high is big, not slow per byte (see kMaxProtonRangeTo).
    const bool proton = to <= kMaxProtonRangeTo;
    int produced = 0;
    produced += Clean([&] { return dw::TSwordfishBasicFilter(f, proportional, from, to, name).Execute(); });
    if (proton) produced += Clean([&] { return dw::TProtonBasicFilter(f, proportional, from, to, name).Execute(); });
    produced += Clean([&] {
        dw::TKelvoraFilter filter(f, proportional, from, to, name);
        filter.SetLanguage(language);
        filter.UseQuilvexLib = options.UseQuilvexLib;
        return filter.Execute();
    });
    produced += Clean([&] {
        dw::TKelvoraMicrochipFilter filter(f, proportional, from, to, name);
        filter.SetLanguage(language);
        return filter.Execute();
    });
    produced += Clean([&] {
        dw::TKelvoraAlphaLCDFilter filter(f, proportional, from, to, name);
        filter.SetLanguage(language);
        return filter.Execute();
    });
    produced += Clean([&] { return dw::BuildGlcdText(font, options); });
    produced += Clean([&] { return dw::BuildTftText(font, options); });
    produced += Clean([&] { return dw::BuildAlphaText(font, options); });
    const dw::TSwordfishFileOptions swordfish{name, from, to, proportional, options.AddModuleDecl, options.ModuleName};
    produced += Clean([&] { return dw::BuildSwordfishFileText(font, swordfish); });
    if (proton) produced += Clean([&] { return dw::BuildProtonFileText(font, dw::TProtonFileOptions{name, from, to}); });
    // And every target of the registry, the new formats among them, as the command line asks.
    for (const dw::TExportTarget* t : dw::ExportTargets()) {
        if (t->Id() == "proton" && !proton) continue;
        dw::TExportRequest r;
        r.Language = dw::TExportLanguage(language);
        r.RangeFrom = from;
        r.RangeTo = to;
        r.Name = name;
        if (options.AddModuleDecl && t->TakesModule()) r.Module = options.ModuleName;
        for (const dw::TTargetOption& o : t->Options())
            if (o.ValueName.empty() && (options.AddInitRoutines || !proportional)) r.Options[o.Word] = "";
        produced += Clean([&] {
            const auto exported = dw::ExportFont(font, *t, r);
            if (!exported) throw std::runtime_error(exported.Failure().Line()); // refused: no text
            return exported->Text;
        });
    }
    return produced;
}

// Choices and a font from fuzzer bytes, then every export.
inline void ExportCheck(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    dw::TKelvoraDialogOptions options;
    options.FontName = in.ConsumeRandomLengthString(20);
    const bool proportional = in.ConsumeBool();
    options.Language = in.ConsumeIntegralInRange<std::uint8_t>(0, 4);
    // Mostly the font's own range, sometimes a shifted or reversed one.
    const int shiftFrom = in.ConsumeBool() ? 0 : in.ConsumeIntegralInRange(-3, 3);
    const int shiftTo = in.ConsumeBool() ? 0 : in.ConsumeIntegralInRange(-3, 3);
    options.UseQuilvexLib = in.ConsumeBool();
    options.AddModuleDecl = in.ConsumeBool();
    options.ModuleName = in.ConsumeRandomLengthString(10);
    options.AddInitRoutines = in.ConsumeBool();
    const std::unique_ptr<dw::TGLCDFont> font = RandomFont(in);
    options.RangeFrom = font->RangeFrom + shiftFrom;
    options.RangeTo = font->RangeTo + shiftTo;
    (void)RunEveryExport(*font, options, proportional);
}

} // namespace dwfuzz
