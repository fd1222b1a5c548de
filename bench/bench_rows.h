// Timed rows of the preview benchmarks: per-iteration milliseconds of every repetition by
// row name, their medians, the thread set-up of a row and its speed-up counters. Header only;
// each benchmark program that includes it keeps its own record of times.
#pragma once

#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <algorithm>
#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace benchrows {

// Per-iteration milliseconds of every repetition of a row, by row name.
inline std::map<std::string, std::vector<double>>& Times()
{
    static std::map<std::string, std::vector<double>> times;
    return times;
}

inline double Median(std::vector<double> v)
{
    if (v.empty())
        return 0.0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]);
}

inline double MedianOf(const std::string& name)
{
    auto it = Times().find(name);
    return it == Times().end() ? 0.0 : Median(it->second);
}

// Runs body in the benchmark loop, records its per-iteration milliseconds under `name`
// and returns them.
template <class Body>
double Measure(benchmark::State& state, const std::string& name, Body body)
{
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        body();
        benchmark::ClobberMemory();
    }
    const double ms = std::chrono::duration<double, std::milli>(
                          std::chrono::steady_clock::now() - start)
                          .count() /
                      (double)std::max<int64_t>(1, (int64_t)state.iterations());
    Times()[name].push_back(ms);
    return ms;
}

// Engine thread count and task pool for one run: range `index` 1 is one thread.
struct RunThreads : benchsupport::ThreadScope {
    RunThreads(const benchmark::State& state, int index)
        : benchsupport::ThreadScope(benchsupport::RunThreads(state.range(index) != 1),
                                    state.range(index) == 1)
    {
    }
};

// Five repetitions reported as aggregates (read the medians), milliseconds, wall time.
inline void PreviewRowOptions(benchmark::internal::Benchmark* b)
{
    b->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond)->UseRealTime();
}

// Speed-up counters of a threaded row: one-thread median / this run's time.
inline void SpeedUp(benchmark::State& state, const std::string& base, int threadsArg, double ms)
{
    if (threadsArg != 0)
        return;
    const double one = MedianOf(base + "/1");
    if (one > 0.0 && ms > 0.0)
        state.counters["speedup"] = one / ms;
    state.counters["cores"] = QThread::idealThreadCount();
}

}  // namespace benchrows
