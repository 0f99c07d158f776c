// A batch pass over a 65536-code 16 x 16 font beside copying that font's pixels once: the walk
// loads, transforms and writes back every character, so a pass should stay within a small
// multiple of one plain copy.

#include "editor/batch_walk.h"
#include "model/font_model.h"

#include "big_font.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace dw;


void BM_CopyFontPixels(benchmark::State& state) {
    TGLCDFont& font = BigRandomFont();
    std::vector<std::vector<TColor>> copy(kCodeSlots, std::vector<TColor>(256));
    for (auto _ : state) {
        for (int code = 0; code <= kMaxCode; ++code) copy[std::size_t(code)] = font.CharByCode(code)->Values();
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
}

void RunPass(benchmark::State& state, const TGridStep& step) {
    TGLCDFont& font = BigRandomFont();
    for (auto _ : state) benchmark::DoNotOptimize(RunBatch(font, step).Processed);
}

void BM_BatchInvert(benchmark::State& state) { RunPass(state, {TGridOp::Invert}); }
void BM_BatchShiftRollOver(benchmark::State& state) { RunPass(state, {TGridOp::ShiftHorizontally, 1, true}); }
void BM_BatchOutline(benchmark::State& state) { RunPass(state, {TGridOp::Outline}); }

} // namespace

BENCHMARK(BM_CopyFontPixels)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_BatchInvert)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_BatchShiftRollOver)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_BatchOutline)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK_MAIN();
