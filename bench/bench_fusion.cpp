// Fusion throughput: normalisation and weighted fusion of a series of 8 exposures of
// 12 megapixels in 64 row bands on the task pool (the driver's split), and the map
// smoothing kernel on one map.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "RZ_calc_hdr.h"
#include "RZ_kernels.h"
#include "core/RZ_settings.h"
#include "core/RZ_tasks.h"
#include "frame/RZ_lutpasses.h"
#include "bench_support.h"

namespace {

// 4000 x 3000 is 12,000,000 pixels, so each exposure is 72 MB of RGB16 plus a 24 MB map, about 768
// MB for the eight.
constexpr int kWidth = 4000;
constexpr int kHeight = 3000;
constexpr int kExposures = 8;

// The eight pictures and their weight maps come from one seeded generator, so every run gets the
// same data; all exposures share one zeroed manual map.
struct Series {
    std::vector<std::vector<uint16_t>> pictures, maps;
    std::vector<int16_t> manual;
    std::vector<uint16_t> result;
    std::unique_ptr<RZ_HDR_DATA> record{new RZ_HDR_DATA};
    Series() : manual((size_t)kWidth * kHeight, 0), result((size_t)kWidth * kHeight * 3)
    {
        // Zeroed first so every field not set below starts at zero.
        std::memset(record.get(), 0, sizeof(RZ_HDR_DATA));
        record->width = kWidth;
        record->height = kHeight;
        record->sigmoid = 0.5f;
        record->result = result.data();
        uint32_t s = 12345u;
        for (int i = 0; i < kExposures; ++i) {
            pictures.emplace_back((size_t)kWidth * kHeight * 3);
            maps.emplace_back((size_t)kWidth * kHeight);
            for (auto& v : pictures.back())
                v = (uint16_t)((s = s * 1664525u + 1013904223u) >> 16);
            for (auto& v : maps.back())
                v = (uint16_t)((s = s * 1664525u + 1013904223u) >> 16);
            record->exposure[i] = pictures[i].data();
            record->weightmap[i] = maps[i].data();
            record->manualweightmap[i] = manual.data();
        }
    }
};

Series& TheSeries()
{
    // Built on first use and shared by every row here, so the setup stays outside the timings.
    static Series series;
    return series;
}

// The band tasks get only their row range (p.yfrom, p.yto), so they reach the record through this
// global; each banded row sets it before timing.
RZ_HDR_DATA* s_record;
void NormaliseTask(TaskFuncParams p) { RZ_UI_normalizeWeightmaps(s_record, p.yfrom, p.yto, 0); }
void FuseTask(TaskFuncParams p) { RZ_UI_calcHDRfusion(s_record, p.yfrom, p.yto); }

// Hands the zeroed params and all kHeight rows to RZ_RunBands, split into `bands` bands on the
// pool.
void RunBands(RZ_TaskFunc task, int bands)
{
    TaskFuncParams p{};
    RZ_RunBands(task, &p, kHeight, bands);
}

void BM_NormaliseProportional(benchmark::State& state)
{
    Series& series = TheSeries();
    s_record = series.record.get();
    RZ_UI_SetHDRNormalizeMode(0);
    for (auto _ : state)
        RunBands(NormaliseTask, 32);
    state.SetItemsProcessed(state.iterations() * (int64_t)kWidth * kHeight);
}
BENCHMARK(BM_NormaliseProportional)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WeightedFusion(benchmark::State& state)
{
    Series& series = TheSeries();
    s_record = series.record.get();
    RZ_Pre_calcPixelMWtable(0.5f);
    for (auto _ : state) {
        // Statistics are reset before and merged after each pass, so every iteration holds one
        // whole fusion.
        RZ_UI_ResetHDRFusionStatistics();
        RunBands(FuseTask, 64);
        RZ_UI_MergeHDRFusionStatistics();
    }
    state.SetItemsProcessed(state.iterations() * (int64_t)kWidth * kHeight);
}
BENCHMARK(BM_WeightedFusion)->Unit(benchmark::kMillisecond)->UseRealTime();

// One band of an eighth of the picture on the calling thread.
void BM_WeightedFusionOneBand(benchmark::State& state)
{
    Series& series = TheSeries();
    RZ_Pre_calcPixelMWtable(0.5f);
    for (auto _ : state) {
        RZ_UI_ResetHDRFusionStatistics();
        // Rows 0 to 375 (3000 / 8) straight on this thread, so 1,500,000 pixels per iteration.
        RZ_UI_calcHDRfusion(series.record.get(), 0, kHeight / 8);
        RZ_UI_MergeHDRFusionStatistics();
    }
    state.SetItemsProcessed(state.iterations() * (int64_t)kWidth * kHeight / 8);
}
BENCHMARK(BM_WeightedFusionOneBand)->Unit(benchmark::kMillisecond);

void BM_MapSmoothing(benchmark::State& state)
{
    Series& series = TheSeries();
    RZ_Params params;
    std::memset(&params, 0, sizeof(params));
    params.p[0][0] = (float)state.range(0);
    params.p[1][0] = 2.0f;
    // A copy, so the shared maps stay untouched; the smoothing then runs in place (one channel, 2
    // bytes per pixel) on an already smoothed map from the second iteration on.
    std::vector<uint16_t> map = series.maps[0];
    for (auto _ : state)
        RZ_calcPixelHDRlinBlurHorVer(kWidth, kHeight, map.data(), map.data(), 2, 2, &params);
    state.SetItemsProcessed(state.iterations() * (int64_t)kWidth * kHeight);
}
// Arg is the smoothing radius written to p[0][0].
BENCHMARK(BM_MapSmoothing)->Arg(8)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
