// Saving and loading a project of 65536 codes at 16 x 16 with random pixels (about 95 MB).
// bench/sections/project_file.sh runs it beside the yardsticks and prints the ratios.
//
//   project_file_bench [benchmark flags]   times BM_SaveProject and BM_LoadProject; the file to
//                                          load is $DW_BIG_LCD, else the one saved here
//   project_file_bench --peak FILE         loads FILE once and prints its peak memory and the
//                                          load time: "peak_kb N file_bytes N load_ms T"

#include "model/font_model.h"
#include "model/project_file.h"

#include "big_font.h"

#include <benchmark/benchmark.h>

#include <chrono>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include <sys/resource.h>

namespace {

std::string WorkFile() {
    const char* dir = std::getenv("WORK");
    return (std::filesystem::path(dir ? dir : std::filesystem::temp_directory_path().c_str()) /
            "project_file_bench.lcd")
        .string();
}


void BM_SaveProject(benchmark::State& state) {
    auto& font = BigRandomFont();
    const std::string path = WorkFile();
    for (auto _ : state) {
        if (auto failure = font.SaveToFile(path)) state.SkipWithError(failure->Line().c_str());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) *
                            std::int64_t(std::filesystem::file_size(path)));
}
BENCHMARK(BM_SaveProject)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_LoadProject(benchmark::State& state) {
    const char* big = std::getenv("DW_BIG_LCD");
    std::string path = big ? big : WorkFile();
    if (!big) {
        auto& font = BigRandomFont();
        font.SaveToFile(path);
    }
    for (auto _ : state) {
        dw::TGLCDFont font;
        font.LoadFromFile(path);
        benchmark::DoNotOptimize(font.CharByCode(dw::kMaxCode));
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) *
                            std::int64_t(std::filesystem::file_size(path)));
}
BENCHMARK(BM_LoadProject)->Unit(benchmark::kMillisecond)->Iterations(1);

// One load in a fresh process, as opening a project is: every page it touches is new.
int PeakWhileLoading(const char* path) {
    dw::TGLCDFont font;
    const auto start = std::chrono::steady_clock::now();
    font.LoadFromFile(path);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak_kb %ld file_bytes %ju load_ms %.3f\n", usage.ru_maxrss,
                std::uintmax_t(std::filesystem::file_size(path)), ms);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--peak") == 0) return PeakWhileLoading(argv[2]);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
