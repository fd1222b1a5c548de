// Mask kernels on a 24-megapixel RGB16 picture (a photograph enlarged), one thread
// (Arg 1) and all threads (Arg 0; counters speedup and cores on the all-thread row):
//   BM_Mask_Luminance: "Maske - Luminanz" with smoothing 0.1 (radius 5), whole kernel.
//   BM_Mask_Colour:    "Maske - Farbton" with the same smoothing.
//   BM_Mask_Detail:    "Maske - Details" at 0.5 with the same smoothing.
//   BM_Mask_Blend:     RZ_MT_BlendMaskToImage of an operator's result through a mask.
//   BM_Mask_Erode:     one pass of the painter's mask erosion (RZ_MT_CalcSPGrey16Erode).
// Reference row (OpenCV, same run and 16-bit map; counter ours_over_peer = our median /
// OpenCV's, goal <= 1.0; skipped with a message when built without OpenCV):
//   BM_Mask_ErodeOpenCV: cv::erode with a 3 x 3 rectangle. It takes the plain minimum
//                        where ours takes a weighted mean of the darker neighbours.
#include "RZ_kernels.h"
#include "core/RZ_launchguard.h"
#include "core/RZ_settings.h"
#include "frame/RZ_frame.h"
#include "mask/RZ_fxmask.h"
#include "mask/RZ_maskroutines.h"
#include "paint/RZ_spmorphology.h"
#include "bench_rows.h"
#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <cstring>
#include <string>
#include <vector>

#ifdef NEVKO_WITH_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

namespace {

constexpr int kWidth = benchsupport::k24MPWidth;
constexpr int kHeight = benchsupport::k24MPHeight;

struct MaskBuffers {
    bool ok = false;
    std::vector<uint16_t> picture;  // 6000 x 4000 RGB16
    std::vector<uint16_t> work;     // an operator's result, same size
    std::vector<uint16_t> mask;     // a luminance mask of the picture
    std::vector<uint16_t> map;      // copy for the in-place erosion
};

MaskBuffers& Buffers()
{
    static MaskBuffers b = [] {
        MaskBuffers m;
        m.picture = benchsupport::ResizedPhotoRGB16("focus-ring/step0.jpg", kWidth, kHeight);
        if (m.picture.empty())
            return m;
        m.work.assign(m.picture.size(), 0);
        for (size_t i = 0; i < m.work.size(); ++i)
            m.work[i] = (uint16_t)(65535 - m.picture[i]);
        m.mask.assign((size_t)kWidth * kHeight, 0);
        RZ_Params p{};
        RZ_UI_GetLuminanzConvRGB(&p.lumr, &p.lumg, &p.lumb);
        RZ_LaunchGuard guard;
        RZ_Mask_LuminanceMap(m.picture.data(), nullptr, m.mask.data(), kWidth, kHeight, &p);
        m.map = m.mask;
        m.ok = true;
        return m;
    }();
    return b;
}

#define MASK_REQUIRE_PICTURE(state)                                                 \
    if (!Buffers().ok) {                                                            \
        state.SkipWithError("focus-ring/step0.jpg cannot be read: row skipped");    \
        return;                                                                     \
    }


// Standard rows: kind slider 0.5, smoothing 0.1, no add, no invert, no overlay, colour.
RZ_Params MaskRecord()
{
    RZ_Params p{};
    p.loopstep = 1;
    p.previewscalingfactor = 1.0f;
    p.unit_kernel_multiplier = 1.0f;
    RZ_UI_GetLuminanzConvRGB(&p.lumr, &p.lumg, &p.lumb);
    p.p[0][0] = 0.5f;
    p.p[1][0] = 0.1f;
    p.p[2][0] = 0.5f;
    p.p[5][2] = 0.8f;
    p.p[5][3] = 0.7f;
    p.p[5][4] = 0.5f;
    return p;
}

template <class Driver>
void KernelRow(benchmark::State& state, const std::string& name, Driver driver)
{
    MASK_REQUIRE_PICTURE(state);
    MaskBuffers& b = Buffers();
    RZ_FXMaskBufferCreate(kWidth, kHeight);
    benchrows::EngineRow(state, name, [&] {
        RZ_Params p = MaskRecord();
        std::memset(RZ_FXMaskBufferGetMask(), 0xFF, (size_t)kWidth * kHeight * 2);
        driver(kWidth, kHeight, b.picture.data(), b.work.data(), 6, 6, &p);
    });
    RZ_FXMaskBufferFree();
}

void BM_Mask_Luminance(benchmark::State& state) { KernelRow(state, "luminance", RZ_calcPixelMaskLuminance); }
void BM_Mask_Colour(benchmark::State& state) { KernelRow(state, "colour", RZ_calcPixelMaskColor); }
void BM_Mask_Detail(benchmark::State& state) { KernelRow(state, "detail", RZ_calcPixelMaskDetail); }

void BM_Mask_Blend(benchmark::State& state)
{
    MASK_REQUIRE_PICTURE(state);
    MaskBuffers& b = Buffers();
    benchrows::EngineRow(state, "blend", [&] {
        RZ_MT_BlendMaskToImage(kWidth, kHeight, b.picture.data(), b.work.data(), b.mask.data());
    });
}

void BM_Mask_Erode(benchmark::State& state)
{
    MASK_REQUIRE_PICTURE(state);
    MaskBuffers& b = Buffers();
    benchrows::EngineRow(state, "erode", [&] { RZ_MT_CalcSPGrey16Erode(1, kWidth, kHeight, b.map.data()); });
}

void BM_Mask_ErodeOpenCV(benchmark::State& state)
{
#ifdef NEVKO_WITH_OPENCV
    MASK_REQUIRE_PICTURE(state);
    MaskBuffers& b = Buffers();
    cv::Mat map(kHeight, kWidth, CV_16UC1, b.map.data());
    const cv::Mat kernel = cv::getStructuringElement(cv::MORPH_RECT, cv::Size(3, 3));
    benchrows::OpenCvPeerRow(state, "erode_cv", "erode", [&] {
        cv::erode(map, map, kernel, cv::Point(-1, -1), 1, cv::BORDER_REPLICATE);
    });
#else
    state.SkipWithError("built without OpenCV: reference row skipped");
#endif
}


}  // namespace

BENCHMARK(BM_Mask_Luminance)->Arg(1)->Arg(0)->Apply(benchrows::ThreeRepetitions);
BENCHMARK(BM_Mask_Colour)->Arg(1)->Arg(0)->Apply(benchrows::ThreeRepetitions);
BENCHMARK(BM_Mask_Detail)->Arg(1)->Arg(0)->Apply(benchrows::ThreeRepetitions);
BENCHMARK(BM_Mask_Blend)->Arg(1)->Arg(0)->Apply(benchrows::ThreeRepetitions);
BENCHMARK(BM_Mask_Erode)->Arg(1)->Arg(0)->Apply(benchrows::ThreeRepetitions);
BENCHMARK(BM_Mask_ErodeOpenCV)->Arg(1)->Arg(0)->Apply(benchrows::ThreeRepetitions);
