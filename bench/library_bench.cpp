// The display-library exports of a 16 x 16 font of random pixels, each whole (text and the check
// that decodes the writer's bytes and compares them with the project) and its writer alone, so
// that the section script can state what share of an export the check takes.

#include "export/gfx_export.h"
#include "export/library_export.h"
#include "export/lvgl_export.h"
#include "export/u8g2_export.h"

#include "big_font.h"

#include <benchmark/benchmark.h>

#include <numeric>
#include <string>
#include <vector>

namespace {

using namespace dw;

std::vector<int> Codes(int from, int to) {
    std::vector<int> codes(std::size_t(to - from + 1));
    std::iota(codes.begin(), codes.end(), from);
    return codes;
}

// The most of the random font each format holds: GFX 64 KiB of bitmaps (32..1000), LVGL 1 MiB
// (32..16383), u8g2 every code.
std::vector<int> CodesOf(TLibraryTarget target) {
    return target == TLibraryTarget::Gfx ? Codes(32, 1000) : target == TLibraryTarget::Lvgl ? Codes(32, 16383)
                                                                                             : Codes(0, kMaxCode);
}

TLibraryOptions Options() {
    TLibraryOptions o;
    o.Gfx.WideCodes = true;
    return o;
}

void Whole(benchmark::State& state, TLibraryTarget target) {
    const std::vector<int> codes = CodesOf(target);
    const std::string name = ProposedLibraryName(BigRandomFont(), target, Options());
    for (auto _ : state) {
        std::string text = ExportLibraryFont(BigRandomFont(), target, codes, name, Options());
        benchmark::DoNotOptimize(text.data());
    }
}

// What the writer does with the arrays the check reads, but no check.
void Writer(benchmark::State& state, TLibraryTarget target) {
    const std::vector<int> codes = CodesOf(target);
    const TGLCDFont& font = BigRandomFont();
    const std::string name = ProposedLibraryName(font, target, Options());
    for (auto _ : state) {
        std::string text;
        if (target == TLibraryTarget::Gfx) {
            TGfxFontData data;
            text = BuildGfxText(font, codes, name, Options().Gfx, &data);
        } else if (target == TLibraryTarget::U8g2) {
            std::vector<std::uint8_t> bytes;
            text = BuildU8g2Text(font, codes, name, TU8g2Mode::Proportional, &bytes);
        } else {
            TLvglFontData data;
            text = BuildLvglText(font, codes, name, false, &data);
        }
        benchmark::DoNotOptimize(text.data());
    }
}

void BM_WholeGfx(benchmark::State& s) { Whole(s, TLibraryTarget::Gfx); }
void BM_WriterGfx(benchmark::State& s) { Writer(s, TLibraryTarget::Gfx); }
void BM_WholeU8g2(benchmark::State& s) { Whole(s, TLibraryTarget::U8g2); }
void BM_WriterU8g2(benchmark::State& s) { Writer(s, TLibraryTarget::U8g2); }
void BM_WholeLvgl(benchmark::State& s) { Whole(s, TLibraryTarget::Lvgl); }
void BM_WriterLvgl(benchmark::State& s) { Writer(s, TLibraryTarget::Lvgl); }

} // namespace

BENCHMARK(BM_WholeGfx)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriterGfx)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeU8g2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriterU8g2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeLvgl)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriterLvgl)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
