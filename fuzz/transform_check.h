#pragma once
// Random fonts through the batch commands (the window's Batch menu, dotwright-cli transform)
// and the optimize command, then saved and exported. A command may refuse with
// std::runtime_error; any other exception leaves TransformCheck, and a crash or an
// out-of-bounds access is a finding of the sanitizers. The fuzz target runs it on generated
// inputs, the reliability tests on the inputs kept in tests/data/fuzz-regressions/transform_fuzz.

#include "editor/batch_commands.h"
#include "editor/batch_walk.h"
#include "editor/optimize.h"
#include "export_check.h"
#include "model/project_file.h"
#include "random_font.h"

namespace dwfuzz {

inline void TransformCheck(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const int steps = in.ConsumeIntegralInRange(0, 8);
    std::vector<std::pair<dw::TBatchCommand, bool>> commands;
    const auto table = dw::BatchCommands();
    for (int i = 0; i < steps; ++i)
        commands.emplace_back(table[in.ConsumeIntegralInRange<std::size_t>(0, table.size() - 1)].Command,
                              in.ConsumeBool());
    const bool optimize = in.ConsumeBool();
    dw::TOptimizeChoice choice{in.ConsumeBool(), in.ConsumeBool(), in.ConsumeBool(), in.ConsumeBool()};
    const std::unique_ptr<dw::TGLCDFont> font = RandomFont(in);

    (void)Clean([&] {
        for (const auto& [command, rollOver] : commands) dw::RunBatch(*font, dw::BatchStep(command, rollOver));
        if (optimize) {
            (void)dw::ComputeOptimizations(*font);
            dw::OptimizeFont(*font, choice);
        }
        return 0;
    });
    // Whatever the commands left must still save (or be refused for a hole) and read back.
    std::string text;
    if (Clean([&] { return text = dw::FontToText(*font); })) {
        dw::TGLCDFont back;
        dw::FontFromText(back, text, "transformed.lcd");
        // Names may lose a carriage return or leading blanks on the way; pixels may not.
        for (long long code = font->RangeFrom; code <= font->RangeTo; ++code) {
            const dw::TCharClass *a = font->CharByCode(code), *b = back.CharByCode(code);
            if (!b || a->Width() != b->Width() || a->Height() != b->Height() || !a->SamePixels(*b))
                throw std::logic_error("a transformed font does not read back");
        }
    }
    dw::TKelvoraDialogOptions options;
    options.RangeFrom = font->RangeFrom;
    options.RangeTo = font->RangeTo;
    (void)RunEveryExport(*font, options, true);
}

} // namespace dwfuzz
