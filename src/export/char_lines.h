#pragma once
// The per-character lines of a generator, built in chunks on a few threads for big ranges:
// each character's line depends only on the font and the code, and a 65536-code font is
// regenerated on every change in the export dialogs.

#include "export/export_filters.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <thread>
#include <vector>

namespace dw {

// Below this many codes one thread builds them: starting threads would cost more than it saves.
inline constexpr long long kCharLinesPerThread = 4096;
inline constexpr unsigned kMaxCharLineThreads = 4;

// Where the walk in code order would have stopped: the code and what it threw.
struct TCharLinesFailure {
    long long Code = 0;
    std::exception_ptr Error;
};

// Calls make(reader, code, line) for every code from..to (each thread reading through its own
// TExportReader with `needs`) and appends the lines to `lines` in code order. On a refusal the
// lines of the codes before the lowest failing code are appended and that failure is answered,
// exactly as a walk in code order would meet it; otherwise nothing. With `inOrder` one thread
// walks the codes in order, for a make that keeps a running count.
template <typename Make>
std::optional<TCharLinesFailure> BuildCharLines(TLines& lines, const TGLCDFont& font, TSizeNeeds needs,
                                                long long from, long long to, Make make, bool inOrder = false) {
    const long long count = to - from + 1;
    if (count <= 0) return std::nullopt;
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const auto threads = inOrder ? 1u
                                 : unsigned(std::clamp<long long>(count / kCharLinesPerThread, 1,
                                                                  std::min(cores, kMaxCharLineThreads)));
    struct TChunk {
        long long From = 0, To = -1;
        TLines Lines;
        std::optional<TCharLinesFailure> Failure;
    };
    std::vector<TChunk> chunks(threads);
    for (unsigned i = 0; i < threads; ++i) {
        chunks[i].From = from + count * i / threads;
        chunks[i].To = from + count * (i + 1) / threads - 1;
    }
    const auto run = [&font, needs, &make](TChunk& c) {
        long long code = c.From;
        try {
            TExportReader reader(font, needs);
            c.Lines.reserve(std::size_t(c.To - c.From + 1));
            for (; code <= c.To; ++code) {
                std::string line;
                make(reader, code, line);
                c.Lines.push_back(std::move(line));
            }
        } catch (...) {
            c.Failure = TCharLinesFailure{code, std::current_exception()};
        }
    };
    std::vector<std::thread> helpers;
    for (unsigned i = 1; i < threads; ++i) helpers.emplace_back(run, std::ref(chunks[i]));
    run(chunks[0]);
    for (auto& t : helpers) t.join();
    lines.reserve(lines.size() + std::size_t(count) + 2);
    for (auto& c : chunks) {
        lines.insert(lines.end(), std::make_move_iterator(c.Lines.begin()), std::make_move_iterator(c.Lines.end()));
        if (c.Failure) return c.Failure;
    }
    return std::nullopt;
}

// BuildCharLines for generators that have nothing to finish before a refusal: rethrows it.
template <typename Make>
void BuildCharLinesOrThrow(TLines& lines, const TGLCDFont& font, TSizeNeeds needs, long long from, long long to,
                           Make make) {
    if (auto failure = BuildCharLines(lines, font, needs, from, to, make)) std::rethrow_exception(failure->Error);
}

} // namespace dw
