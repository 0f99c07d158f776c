// A batch pass over a 65536-code 16 x 16 font beside copying that font's pixels once: the walk
// loads, transforms and writes back every character, so a pass should stay within a small
// multiple of one plain copy.

#include "editor/batch_walk.h"
#include "model/font_model.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

namespace {

using namespace dw;

TGLCDFont& BigFont() {
    static std::unique_ptr<TGLCDFont> font = [] {
        auto f = std::make_unique<TGLCDFont>("bench");
        f->RangeFrom = 0;
        f->RangeTo = kMaxCode;
        std::mt19937 random(1234);
        for (int code = 0; code <= kMaxCode; ++code) {
            auto ch = std::make_unique<TCharClass>(code, 16, 16);
            for (TColor& p : ch->Pixels()) p = (random() & 1) ? clBlack : clWhite;
            f->SetChar(code, std::move(ch));
        }
        return f;
    }();
    return *font;
}

void BM_CopyFontPixels(benchmark::State& state) {
    TGLCDFont& font = BigFont();
    std::vector<std::vector<TColor>> copy(kCodeSlots, std::vector<TColor>(256));
    for (auto _ : state) {
        for (int code = 0; code <= kMaxCode; ++code) copy[std::size_t(code)] = font.CharByCode(code)->Pixels();
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
}

void RunPass(benchmark::State& state, const TGridStep& step) {
    TGLCDFont& font = BigFont();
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
