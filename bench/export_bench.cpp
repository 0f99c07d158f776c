// Exports every code (0..65535) of a 16 x 16 font of random pixels for each target. The
// counter data_bytes is the number of bytes the generated array declares, so that the section
// script can time `xxd -i` on as many bytes in the same run.

#include "export/alpha_filter.h"
#include "export/proton_filter.h"
#include "export/tft_filter.h"

#include "big_font.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using namespace dw;


// The count of the first declaration: "as byte[N]" or "Public Const name(N)".
double DeclaredBytes(const std::string& text) {
    const std::size_t open = text.find_first_of("[(", text.find(text.find("Public Const") != std::string::npos ? "Public Const" : "const "));
    return open == std::string::npos ? 0 : std::stod(text.substr(open + 1));
}

template <typename Make>
void RunExport(benchmark::State& state, Make make) {
    std::string text;
    for (auto _ : state) {
        text = make();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["data_bytes"] = DeclaredBytes(text);
    state.counters["text_bytes"] = double(text.size());
}

std::string Kelvora(bool quilvex) {
    TKelvoraFilter f(&BigRandomFont(), true, 0, kMaxCode, "bench");
    f.SetLanguage(lngBasic);
    f.UseQuilvexLib = quilvex;
    return f.Execute();
}

void BM_ExportGlcd(benchmark::State& state) { RunExport(state, [] { return Kelvora(false); }); }
void BM_ExportQuilvex(benchmark::State& state) { RunExport(state, [] { return Kelvora(true); }); }

void BM_ExportTft(benchmark::State& state) {
    RunExport(state, [] {
        TKelvoraMicrochipFilter f(&BigRandomFont(), true, 0, kMaxCode, "bench");
        f.SetLanguage(lngBasic);
        return f.Execute();
    });
}

void BM_ExportHd44780(benchmark::State& state) {
    RunExport(state, [] {
        TKelvoraAlphaLCDFilter f(&BigRandomFont(), true, 0, kMaxCode, "bench");
        f.SetLanguage(lngBasic);
        return f.Execute();
    });
}

// 65536 proportional characters do not fit 16-bit pointers (the export refuses them), so the
// Swordfish figure is the fixed table, and the Proton figure its CDATA table alone.
void BM_ExportSwordfishFixed(benchmark::State& state) {
    RunExport(state, [] { return TSwordfishBasicFilter(&BigRandomFont(), false, 0, kMaxCode, "bench").Execute(); });
}

void BM_ExportProtonTable(benchmark::State& state) {
    RunExport(state, [] {
        TProtonBasicFilter f(&BigRandomFont(), true, 0, kMaxCode, "bench");
        TLines lines;
        f.GenerateScanY(lines);
        return JoinLines(lines);
    });
}

} // namespace

BENCHMARK(BM_ExportGlcd)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_ExportQuilvex)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_ExportTft)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_ExportHd44780)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_ExportSwordfishFixed)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_ExportProtonTable)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK_MAIN();
