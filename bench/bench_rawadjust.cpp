// RAW adjustment: the fixed chain with all 39 passes, 1 thread against all.
//   BM_RawAdjust_Series:  CExposureSeries::CalcRAWAdjust on the 10 shots of
//                         focus-pcb-depthmap/ (2048 x 1536 each, previews 1024 x 768), every
//                         adjustment away from neutral (geometry included). Counter speedup
//                         (goal >= 0.7 x cores), cores, load.
//   BM_RawAdjust_Preview: one preview run of the chain on a 1600 x 1200 picture (pcb_000
//                         scaled), category -1, the luminance coefficients put back, each
//                         run on a thread of its own like the RAW window's. Counters faults,
//                         user_ms, sys_ms per run (after one untimed run); the result's
//                         checksum on standard error.
//   BM_RawAdjust_PreviewLarge: the same at the series' size (2048 x 1536).
//   BM_RawAdjust_Passes:  the preview run's passes one by one, 1 thread and all threads, on
//                         a 1600 x 1200 and a 400 x 300 picture
//                         (a timing launcher around the kernel launcher); the table on
//                         standard error lists each pass's milliseconds and speed-up, and
//                         the time the chain spends outside its kernels.
// Reference rows, the same picture (pcb_000, 2048 x 1536), figures without a goal (counter
// ours_over_peer = our median / the peer's; skipped with a message without OpenCV):
//   BM_RawAdjust_Lens / BM_RawAdjust_LensRemap: the chain's geometry pass (lens 0.7,
//       rotation 0.55, auto-fit) against cv::remap (bilinear, black outside) with the same
//       map, read from the pass itself on a picture that holds its own coordinates.
//   BM_RawAdjust_ColourNoise / BM_RawAdjust_ColourNoiseNlm: the chain's colour de-noise pass
//       (0.5) against cv::fastNlMeansDenoisingColored (h 3, colour h 10, 7 / 21) on the
//       picture in 8 bits (the peer takes no 16-bit colour pictures).
#include "bench_launcher.h"
#include "bench_rows.h"
#include "bench_support.h"

#include "model/exposure.h"
#include "model/exposureseries.h"

#ifdef NEVKO_WITH_OPENCV
#include <opencv2/imgproc.hpp>
#endif
#ifdef NEVKO_WITH_OPENCV_PHOTO
#include <opencv2/photo.hpp>
#endif

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kShots = 10;

RZ_RAWADJUST_DATA AllSteps()
{
    RZ_RAWADJUST_DATA r;
    for (int v = 0; v < RZ_RAWADJUST_VALUES; ++v)
        r.SetValue(v, 0.62f);
    r.SetValue(RZ_RAWVALUE_WHITEBALANCE_RED, 0.9f);
    r.SetValue(RZ_RAWVALUE_WHITEBALANCE_BLUE, 0.8f);
    r.SetValue(RZ_RAWVALUE_DENOISE_QUALITY, 0.3f);
    r.SetValue(RZ_RAWVALUE_DISTORTION_ZOOM, 0.52f);
    r.SetValue(RZ_RAWVALUE_FX_GAUSS_BLUR, 0.1f);
    r.SetValue(RZ_RAWVALUE_FX_AURA, 0.1f);
    r.SetSwitch(RZ_RAWSWITCH_DISTORTION_AUTOFIT, true);
    return r;
}

struct Shots {
    bool ok = false;
    int w = 0, h = 0;
    std::vector<std::vector<uint16_t>> pictures;
};

Shots& PcbShots()
{
    static Shots s = [] {
        Shots shots;
        for (int i = 0; i < kShots; ++i) {
            char name[64];
            std::snprintf(name, sizeof name, "/focus-pcb-depthmap/pcb_%03d.JPG", i);
            FIBITMAP* rgb = benchsupport::LoadJpeg24(benchsupport::TestDataDir() + name);
            if (!rgb)
                return shots;
            std::vector<uint16_t> px;
            benchsupport::BitmapToRGB16(rgb, &px, &shots.w, &shots.h);
            FreeImage_Unload(rgb);
            shots.pictures.push_back(std::move(px));
        }
        shots.ok = true;
        return shots;
    }();
    return s;
}

// A series of the ten shots (previews at half size).
std::unique_ptr<CExposureSeries> MakeSeries(const Shots& shots)
{
    auto series = std::make_unique<CExposureSeries>(false);
    for (const auto& px : shots.pictures) {
        auto* e = new CExposure();
        e->m_uiWidth = shots.w;
        e->m_uiHeight = shots.h;
        e->m_uiPreviewWidth = shots.w / 2;
        e->m_uiPreviewHeight = shots.h / 2;
        if (!e->CreateBuffer()) {
            delete e;
            return nullptr;
        }
        std::memcpy(e->m_pBuffer, px.data(), px.size() * sizeof(uint16_t));
        e->m_bMetadataRead = true;
        series->m_vecExposures.push_back(e);
    }
    series->m_uiWidth = shots.w;
    series->m_uiHeight = shots.h;
    series->m_uiPreviewWidth = shots.w / 2;
    series->m_uiPreviewHeight = shots.h / 2;
    return series;
}

void Counters(benchmark::State& state)
{
    state.counters["nproc"] = (double)sysconf(_SC_NPROCESSORS_ONLN);
    state.counters["load"] = benchsupport::LoadAverage();
}

// Page faults and processor time of this process (all its threads), read with getrusage:
// figures that a busy machine changes far less than wall times.
struct Usage {
    double faults = 0, userMs = 0, systemMs = 0;
    static Usage Now()
    {
        rusage u{};
        getrusage(RUSAGE_SELF, &u);
        auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
        return Usage{(double)u.ru_minflt, ms(u.ru_utime), ms(u.ru_stime)};
    }
};

// Counters per iteration since `before`: minor page faults, user and system milliseconds
// of the whole process.
void UsageCounters(benchmark::State& state, const Usage& before)
{
    const Usage now = Usage::Now();
    const double n = (double)std::max<int64_t>(1, (int64_t)state.iterations());
    state.counters["faults"] = (now.faults - before.faults) / n;
    state.counters["user_ms"] = (now.userMs - before.userMs) / n;
    state.counters["sys_ms"] = (now.systemMs - before.systemMs) / n;
}

void BM_RawAdjust_Series(benchmark::State& state)
{
    benchsupport::InitEngineOnce();
    Shots& shots = PcbShots();
    if (!shots.ok) {
        state.SkipWithError("test photographs not readable");
        return;
    }
    const int threadsArg = (int)state.range(0);
    benchrows::RunThreads threads(state, 0);
    const RZ_RAWADJUST_DATA record = AllSteps();
    std::unique_ptr<CExposureSeries> series;
    const int output = RZ_UI_GetShowExecuteKernelOutput();
    RZ_UI_SetShowExecuteKernelOutput(0);
    double total = 0;
    for (auto _ : state) {
        state.PauseTiming();
        series = MakeSeries(shots);  // fresh pictures for every run
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        std::fflush(stdout);
        if (series->CalcRAWAdjust(record) != CExposureSeries::kRawAdjustDone)
            state.SkipWithError("development failed");
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    RZ_UI_SetShowExecuteKernelOutput(output);
    const double ms = total / (double)std::max<int64_t>(1, (int64_t)state.iterations());
    benchrows::Times()["series/" + std::to_string(threadsArg)].push_back(ms);
    state.counters["ms"] = ms;
    benchrows::SpeedUp(state, "series", threadsArg, ms);
    Counters(state);
}

struct PreviewPicture {
    bool ok = false;
    std::vector<uint16_t> picture, out;
};

PreviewPicture& Preview()
{
    static PreviewPicture p = [] {
        PreviewPicture r;
        r.picture = benchsupport::ResizedPhotoRGB16("focus-pcb-depthmap/pcb_000.JPG", 1600, 1200);
        r.ok = r.picture.size() == (size_t)1600 * 1200 * 3;
        r.out.resize(r.picture.size());
        return r;
    }();
    return p;
}

// The chain with `record` on a width x height picture of a series of seriesWidth x
// seriesHeight, timed under `label`/threads. With ownThread every run goes on a thread of
// its own, as the RAW window starts one for every preview (its memory then comes from
// another allocator arena than the main thread's).
void ChainRow(benchmark::State& state, const char* label, bool ok, uint16_t* picture,
              uint16_t* out, int width, int height, int seriesWidth, int seriesHeight,
              const RZ_RAWADJUST_DATA& record, bool ownThread = false)
{
    benchsupport::InitEngineOnce();
    if (!ok) {
        state.SkipWithError("test photograph not readable");
        return;
    }
    const int threadsArg = (int)state.range(0);
    benchrows::RunThreads threads(state, 0);
    CExposureSeries series(false);
    series.m_uiWidth = seriesWidth;
    series.m_uiHeight = seriesHeight;
    CExposureSeries::SRawAdjustRun run;
    run.bRestoreLuminance = true;
    auto chain = [&] {
        if (!ownThread) {
            series.CalcRAWAdjustOnBuffer(record, width, height, picture, out, -1, 0, 1, 1, run);
            return;
        }
        std::thread worker(
            [&] { series.CalcRAWAdjustOnBuffer(record, width, height, picture, out, -1, 0, 1, 1, run); });
        worker.join();
    };
    // One untimed run first, so that the counters show the steady state of a preview that
    // runs again and again.
    chain();
    const Usage before = Usage::Now();
    const double ms = benchrows::Measure(state, std::string(label) + "/" + std::to_string(threadsArg), chain);
    UsageCounters(state, before);
    // A checksum of the result (FNV-1a) on standard error, so that a change for speed shows
    // whether the picture stayed the same.
    uint32_t sum = 2166136261u;
    for (size_t i = 0; i < (size_t)width * height * 3; ++i)
        sum = (sum ^ out[i]) * 16777619u;
    std::fprintf(stderr, "%s/%d checksum %08x\n", label, threadsArg, sum);
    benchrows::SpeedUp(state, label, threadsArg, ms);
    Counters(state);
}

void BM_RawAdjust_Preview(benchmark::State& state)
{
    benchsupport::InitEngineOnce();
    PreviewPicture& p = Preview();
    ChainRow(state, "preview", p.ok, p.picture.data(), p.out.data(), 1600, 1200, 2048, 1536, AllSteps(),
             true);
}

using benchrows::TimingLauncher;

// The preview run with every pass timed, median of three runs each with 1 thread and
// with all threads; the table goes to standard error.
void BM_RawAdjust_Passes(benchmark::State& state)
{
    benchsupport::InitEngineOnce();
    // Arg: the picture's width (3:4), a preview of the 2048 x 1536 series; the small one
    // serves instruction counts under callgrind.
    const int width = (int)state.range(0), height = width * 3 / 4;
    std::vector<uint16_t> picture =
        benchsupport::ResizedPhotoRGB16("focus-pcb-depthmap/pcb_000.JPG", width, height);
    if (picture.size() != (size_t)width * height * 3) {
        state.SkipWithError("test photograph not readable");
        return;
    }
    std::vector<uint16_t> out(picture.size());
    const RZ_RAWADJUST_DATA record = AllSteps();
    CExposureSeries series(false);
    series.m_uiWidth = 2048;
    series.m_uiHeight = 1536;
    CExposureSeries::SRawAdjustRun run;
    run.bRestoreLuminance = true;
    // [threads][run] -> pass times, chain total
    std::vector<std::vector<double>> pass[2];
    std::vector<double> total[2];
    std::vector<std::string> names;
    for (auto _ : state) {
        for (int rep = 0; rep < 3; ++rep)
            for (int t = 0; t < 2; ++t) {
                benchsupport::ThreadScope threads(benchsupport::RunThreads(t == 1), t == 0);
                TimingLauncher launcher;
                CPostProcessing::SetLauncher(&launcher);
                const auto t0 = std::chrono::steady_clock::now();
                series.CalcRAWAdjustOnBuffer(record, width, height, picture.data(), out.data(), -1,
                                             0, 1, 1, run);
                total[t].push_back(std::chrono::duration<double, std::milli>(
                                       std::chrono::steady_clock::now() - t0)
                                       .count());
                CPostProcessing::SetLauncher(nullptr);
                if (pass[t].size() < launcher.passes.size())
                    pass[t].resize(launcher.passes.size());
                names.resize(std::max(names.size(), launcher.passes.size()));
                for (size_t i = 0; i < launcher.passes.size(); ++i) {
                    pass[t][i].push_back(launcher.passes[i].ms);
                    names[i] = launcher.passes[i].name;
                }
            }
    }
    double sum[2] = {0, 0};
    std::fprintf(stderr, "%-4s %-34s %10s %10s %7s\n", "pass", "kernel", "1 thread", "all", "x");
    for (size_t i = 0; i < names.size(); ++i) {
        const double a = benchsupport::Median(pass[0][i]), b = benchsupport::Median(pass[1][i]);
        sum[0] += a;
        sum[1] += b;
        std::fprintf(stderr, "%-4zu %-34s %10.1f %10.1f %7.2f\n", i + 1, names[i].c_str(), a, b,
                     b > 0 ? a / b : 0.0);
    }
    const double t1 = benchsupport::Median(total[0]), tn = benchsupport::Median(total[1]);
    std::fprintf(stderr, "%-4s %-34s %10.1f %10.1f %7.2f\n", "", "outside the kernels", t1 - sum[0],
                 tn - sum[1], tn - sum[1] > 0 ? (t1 - sum[0]) / (tn - sum[1]) : 0.0);
    std::fprintf(stderr, "%-4s %-34s %10.1f %10.1f %7.2f\n", "", "whole chain", t1, tn,
                 tn > 0 ? t1 / tn : 0.0);
    state.counters["ms_1"] = t1;
    state.counters["ms_all"] = tn;
    state.counters["speedup"] = tn > 0 ? t1 / tn : 0.0;
    Counters(state);
}

// ---- Reference rows -------------------------------------------------------------------

struct PassPicture {
    bool ok = false;
    int w = 0, h = 0;
    std::vector<uint16_t> picture, out;
};

PassPicture& Pcb()
{
    static PassPicture p = [] {
        PassPicture r;
        Shots& shots = PcbShots();
        if (!shots.ok)
            return r;
        r.w = shots.w;
        r.h = shots.h;
        r.picture = shots.pictures[0];
        r.out.resize(r.picture.size());
        r.ok = true;
        return r;
    }();
    return p;
}

RZ_RAWADJUST_DATA LensRecord()
{
    RZ_RAWADJUST_DATA r;
    for (int v = 0; v < RZ_RAWADJUST_VALUES; ++v)
        r.SetValue(v, 0.5f);
    for (int v : {RZ_RAWVALUE_DENOISE_QUALITY, RZ_RAWVALUE_DENOISE_NOISE, RZ_RAWVALUE_DENOISE_COLOR,
                  RZ_RAWVALUE_DENOISE_COLORCLOUDS, RZ_RAWVALUE_DENOISE_BANDING, RZ_RAWVALUE_DENOISE_SMOOTH,
                  RZ_RAWVALUE_DENOISE_HOTPIXEL, RZ_RAWVALUE_DENOISE_SHARPEN, RZ_RAWVALUE_EXPOSE_BRILLIANCE,
                  RZ_RAWVALUE_EXPOSE_BALANCE_SHADOWS, RZ_RAWVALUE_EXPOSE_BALANCE_LIGHTS,
                  RZ_RAWVALUE_EXPOSE_BLACKPOINT, RZ_RAWVALUE_COLOR_ABERRATION, RZ_RAWVALUE_FX_FOG,
                  RZ_RAWVALUE_FX_HIGHLIGHTS, RZ_RAWVALUE_FX_GAUSS_BLUR, RZ_RAWVALUE_FX_AURA,
                  RZ_RAWVALUE_FX_SEPIA, RZ_RAWVALUE_FX_GRAIN})
        r.SetValue(v, 0.0f);
    r.SetValue(RZ_RAWVALUE_WHITEBALANCE_TEMPERATURE, 4700.0f / 13500.0f);
    r.SetValue(RZ_RAWVALUE_EXPOSE_WHITEPOINT, 1.0f);
    r.SetValue(RZ_RAWVALUE_DETAIL_CLARITY, 0.25f);
    r.SetValue(RZ_RAWVALUE_DETAIL_MICRODETAIL, 0.25f);
    for (int c = RZ_RAWVALUE_WHITEBALANCE_RED; c <= RZ_RAWVALUE_WHITEBALANCE_BLUE; ++c)
        r.SetValue(c, 1.0f);
    r.SetSwitch(RZ_RAWSWITCH_DISTORTION_AUTOFIT, true);
    return r;
}

// One pass of the chain (a record with that adjustment alone) on the shot.
void PassRow(benchmark::State& state, const char* label, const RZ_RAWADJUST_DATA& record)
{
    benchsupport::InitEngineOnce();
    PassPicture& p = Pcb();
    ChainRow(state, label, p.ok, p.picture.data(), p.out.data(), p.w, p.h, p.w, p.h, record);
}

RZ_RAWADJUST_DATA LensPass()
{
    RZ_RAWADJUST_DATA r = LensRecord();
    r.SetValue(RZ_RAWVALUE_DISTORTION_LENS, 0.7f);
    r.SetValue(RZ_RAWVALUE_DISTORTION_ROTATE, 0.55f);
    return r;
}

RZ_RAWADJUST_DATA ColourNoisePass()
{
    RZ_RAWADJUST_DATA r = LensRecord();
    r.SetValue(RZ_RAWVALUE_DENOISE_COLOR, 0.5f);
    return r;
}

// The preview chain at the series' own size (2048 x 1536, pcb_000): its float picture of
// 16 bytes a pixel is above 32 MB, which the allocator maps afresh for every request.
void BM_RawAdjust_PreviewLarge(benchmark::State& state)
{
    benchsupport::InitEngineOnce();
    PassPicture& p = Pcb();
    ChainRow(state, "previewlarge", p.ok, p.picture.data(), p.out.data(), p.w, p.h, p.w, p.h, AllSteps(), true);
}

void BM_RawAdjust_Lens(benchmark::State& state)
{
    PassRow(state, "lens", LensPass());
}

void BM_RawAdjust_ColourNoise(benchmark::State& state)
{
    PassRow(state, "colournoise", ColourNoisePass());
}

void BM_RawAdjust_LensRemap(benchmark::State& state)
{
#ifdef NEVKO_WITH_OPENCV
    PassPicture& p = Pcb();
    if (!p.ok) {
        state.SkipWithError("test photograph not readable");
        return;
    }
    static cv::Mat mapX, mapY;
    if (mapX.empty()) {
        // The pass's own map: a picture that holds 16 x its coordinates, moved by the pass.
        std::vector<uint16_t> coords((size_t)p.w * p.h * 3), moved(coords.size());
        for (int y = 0; y < p.h; ++y)
            for (int x = 0; x < p.w; ++x) {
                uint16_t* c = &coords[3 * ((size_t)y * p.w + x)];
                c[0] = (uint16_t)(x * 16 + 8);
                c[1] = (uint16_t)(y * 16 + 8);
                c[2] = 65535;
            }
        CExposureSeries series(false);
        series.m_uiWidth = p.w;
        series.m_uiHeight = p.h;
        CExposureSeries::SRawAdjustRun run;
        run.bRestoreLuminance = true;
        series.CalcRAWAdjustOnBuffer(LensPass(), p.w, p.h, coords.data(), moved.data(), -1, 0, 1, 1, run);
        mapX.create(p.h, p.w, CV_32FC1);
        mapY.create(p.h, p.w, CV_32FC1);
        for (int y = 0; y < p.h; ++y)
            for (int x = 0; x < p.w; ++x) {
                const uint16_t* m = &moved[3 * ((size_t)y * p.w + x)];
                const bool inside = m[2] > 32768;
                mapX.at<float>(y, x) = inside ? (m[0] - 8) / 16.0f : -1.0f;
                mapY.at<float>(y, x) = inside ? (m[1] - 8) / 16.0f : -1.0f;
            }
    }
    const cv::Mat src(p.h, p.w, CV_16UC3, p.picture.data());
    cv::Mat dst(p.h, p.w, CV_16UC3, p.out.data());
    benchrows::OpenCvPeerRow(state, "remap", "lens", [&] {
        cv::remap(src, dst, mapX, mapY, cv::INTER_LINEAR, cv::BORDER_CONSTANT, cv::Scalar());
    });
    Counters(state);
#else
    state.SkipWithError("built without OpenCV: reference row skipped");
#endif
}

void BM_RawAdjust_ColourNoiseNlm(benchmark::State& state)
{
#ifdef NEVKO_WITH_OPENCV_PHOTO
    PassPicture& p = Pcb();
    if (!p.ok) {
        state.SkipWithError("test photograph not readable");
        return;
    }
    const cv::Mat src16(p.h, p.w, CV_16UC3, p.picture.data());
    cv::Mat src8, dst8;
    src16.convertTo(src8, CV_8UC3, 1.0 / 257.0);
    benchrows::OpenCvPeerRow(state, "nlm", "colournoise",
                             [&] { cv::fastNlMeansDenoisingColored(src8, dst8, 3, 10, 7, 21); });
    Counters(state);
#else
    state.SkipWithError("built without OpenCV (photo): reference row skipped");
#endif
}

void Rows(benchmark::internal::Benchmark* b)
{
    b->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond)->UseRealTime();
}

}  // namespace

BENCHMARK(BM_RawAdjust_Series)->Arg(1)->Arg(0)->Apply(Rows);
BENCHMARK(BM_RawAdjust_Preview)->Arg(1)->Arg(0)->Apply(Rows);
BENCHMARK(BM_RawAdjust_PreviewLarge)->Arg(1)->Arg(0)->Apply(Rows);
BENCHMARK(BM_RawAdjust_Passes)->Arg(1600)->Arg(400)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RawAdjust_Lens)->Arg(1)->Arg(0)->Apply(Rows);
BENCHMARK(BM_RawAdjust_LensRemap)->Arg(1)->Arg(0)->Apply(Rows);
BENCHMARK(BM_RawAdjust_ColourNoise)->Arg(1)->Arg(0)->Apply(Rows);
BENCHMARK(BM_RawAdjust_ColourNoiseNlm)->Arg(1)->Arg(0)->Apply(Rows);
