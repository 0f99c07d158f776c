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
// Up to eight: a 65536-code export still gains from the fifth to the eighth (about 7 % of the
// whole command), and never more threads than cores.
inline constexpr unsigned kMaxCharLineThreads = 8;

// Where the walk in code order would have stopped: the code and what it threw.
struct TCharLinesFailure {
    long long Code = 0;
    std::exception_ptr Error;
};

namespace char_lines_detail {

// The walk behind BuildCharLines and BuildCharText: Joined keeps one string per chunk, its lines
// joined with CR LF, instead of one string per code.
template <bool Joined, typename Make>
std::optional<TCharLinesFailure> Build(TLines& lines, const TGLCDFont& font, TSizeNeeds needs, long long from,
                                       long long to, Make make, bool inOrder) {
    const long long count = to - from + 1;
    if (count <= 0) return std::nullopt;
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const auto threads = inOrder ? 1u
                                 : unsigned(std::clamp<long long>(count / kCharLinesPerThread, 1,
                                                                  std::min(cores, kMaxCharLineThreads)));
    struct TChunk {
        long long From = 0, To = -1;
        TLines Lines;
        std::string Text;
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
            const auto n = std::size_t(c.To - c.From + 1);
            if constexpr (!Joined) c.Lines.reserve(n);
            std::string line;
            for (; code <= c.To; ++code) {
                if constexpr (Joined) {
                    make(reader, code, line);
                    // The first line tells how long the others are, near enough.
                    if (code == c.From) c.Text.reserve((line.size() + 2) * n + n / 16 + 64);
                    else c.Text += kCrLf;
                    c.Text += line;
                } else {
                    line = std::string();
                    make(reader, code, line);
                    c.Lines.push_back(std::move(line));
                }
            }
        } catch (...) {
            c.Failure = TCharLinesFailure{code, std::current_exception()};
        }
    };
    std::vector<std::thread> helpers;
    for (unsigned i = 1; i < threads; ++i) helpers.emplace_back(run, std::ref(chunks[i]));
    run(chunks[0]);
    for (auto& t : helpers) t.join();
    lines.reserve(lines.size() + (Joined ? threads : std::size_t(count)) + 2);
    for (auto& c : chunks) {
        if constexpr (Joined) {
            if (c.Failure ? c.Failure->Code > c.From : c.From <= c.To) lines.push_back(std::move(c.Text));
        } else {
            lines.insert(lines.end(), std::make_move_iterator(c.Lines.begin()),
                         std::make_move_iterator(c.Lines.end()));
        }
        if (c.Failure) return c.Failure;
    }
    return std::nullopt;
}

} // namespace char_lines_detail

// Calls make(reader, code, line) for every code from..to (each thread reading through its own
// TExportReader with `needs`) and appends the lines to `lines` in code order. On a refusal the
// lines of the codes before the lowest failing code are appended and that failure is answered,
// exactly as a walk in code order would meet it; otherwise nothing. With `inOrder` one thread
// walks the codes in order, for a make that keeps a running count.
template <typename Make>
std::optional<TCharLinesFailure> BuildCharLines(TLines& lines, const TGLCDFont& font, TSizeNeeds needs,
                                                long long from, long long to, Make make, bool inOrder = false) {
    return char_lines_detail::Build<false>(lines, font, needs, from, to, make, inOrder);
}

// BuildCharLines for lines that are only written out, never looked at one by one: each entry
// added holds the lines of many codes joined with CR LF, which WriteLines writes just as it
// would write them one by one, without a string per code. make gets the same string each time
// and must set it (assign), not append to it.
template <typename Make>
std::optional<TCharLinesFailure> BuildCharText(TLines& lines, const TGLCDFont& font, TSizeNeeds needs,
                                               long long from, long long to, Make make, bool inOrder = false) {
    return char_lines_detail::Build<true>(lines, font, needs, from, to, make, inOrder);
}

// BuildCharText for generators that have nothing to finish before a refusal: rethrows it.
template <typename Make>
void BuildCharTextOrThrow(TLines& lines, const TGLCDFont& font, TSizeNeeds needs, long long from, long long to,
                          Make make) {
    if (auto failure = BuildCharText(lines, font, needs, from, to, make)) std::rethrow_exception(failure->Error);
}

} // namespace dw
