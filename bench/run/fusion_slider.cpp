// The fusion the fusion dock's sliders start, without the window: the ten circuit-board
// shots merged once (as the program merges them), then the series fused again and again
// at the preview size with the dock's default switches (fusion sums "squared", closing
// sharpening, weighted black and white point), the radius moving between five values.
//   nevko_fusion_slider time <rounds> [one]
//       prints the medians of the whole fusion (wall and processor time of every thread)
//       and of each fusion step over <rounds> x 5 radius changes (setup holds the
//       fingerprint of the kept first round), how many fusions took the kept first round,
//       and the load average.
//   nevko_fusion_slider hash [one]
//       the preview result and depth map hashes of every focus-stacking operator at two
//       radius values and of the default operator with each switch toggled, after the
//       same calls in the same order: a build that changes a pixel prints other hashes.
// "one": the engine, the task pool and the job scheduler held to one thread.
#include "bench_support.h"

#include <QString>

#include <sys/resource.h>

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "fixtures/mergerun.h"

namespace {

// Processor milliseconds (user + system) of this process, every thread.
double CpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

struct SPreviewRun {
    CExposureSeries* series;

    void Fuse(const char* kernel, float radius, const CExposureSeries::SFusionSettings& settings)
    {
        series->m_strFusionKernel = QString::fromLatin1(kernel);
        series->m_FusionParameters.p[0][0] = radius;
        series->SetFusionSettings(settings);
        series->HDR(true, false);
    }
    uint64_t Hash() const
    {
        const size_t samples = (size_t)series->m_uiPreviewWidth * series->m_uiPreviewHeight * 3;
        uint64_t h = series->m_pPreviewBuffer ? mergerun::Fnv1a(series->m_pPreviewBuffer, samples * 2) : 0;
        if (series->m_pDepthMap)
            h = mergerun::Fnv1a(series->m_pDepthMap,
                                (size_t)series->m_iDepthMapWidth * series->m_iDepthMapHeight * 6, h);
        return h;
    }
};

// The dock's switches as a freshly built dock has them.
CExposureSeries::SFusionSettings DockDefaults()
{
    CExposureSeries::SFusionSettings s;
    s.bSumSquared = true;
    s.bRazorSharp = true;
    s.bWeighedBW = true;
    return s;
}

// The default operator's sliders (radius 0.5, halo 0, de-noise 0, contrast limit 0,
// smoothing 0.1).
void DefaultSliders(CExposureSeries& series)
{
    std::memset(&series.m_FusionParameters, 0, sizeof(FusionParameterBlock));
    series.m_FusionParameters.p[0][0] = 0.5f;
    series.m_FusionParameters.p[4][0] = 0.1f;
}

}  // namespace

int main(int argc, char** argv)
{
    const bool hash = argc >= 2 && std::strcmp(argv[1], "hash") == 0;
    const bool time = argc >= 3 && std::strcmp(argv[1], "time") == 0;
    const bool one = std::strcmp(argv[argc - 1], "one") == 0;
    if (!hash && !time) {
        std::fprintf(stderr, "usage: nevko_fusion_slider time <rounds> [one] | hash [one]\n");
        return 2;
    }
    benchsupport::InitEngineOnce();
    benchsupport::JobThreadScope threads(!one);
    auto owner = mergerun::NewSeries(mergerun::Set::FocusPcb, 100.0);
    mergerun::AddSet(mergerun::Set::FocusPcb, benchsupport::TestDataDir(), *owner);
    std::printf("series: %d shots, %u x %u, preview %u x %u\n", owner->GetCount(), owner->m_uiWidth,
                owner->m_uiHeight, owner->m_uiPreviewWidth, owner->m_uiPreviewHeight);
    if (owner->GetCount() < 2 || !owner->m_uiPreviewWidth)
        return 1;
    RZ_UI_SetShowExecuteKernelOutput(0);
    IExposure::sm_Options.bPreviewMode = true;
    SPreviewRun run{owner.get()};
    DefaultSliders(*owner);
    std::printf("preview %u x %u, %d shots\n", owner->m_uiPreviewWidth, owner->m_uiPreviewHeight,
                owner->GetCount());

    if (hash) {
        const char* const kernels[] = {
            "RZ_calcPixelHDRfocusstackmce",        "RZ_calcPixelHDRfocusstackmse",
            "RZ_calcPixelHDRfocusstackvar",        "RZ_calcPixelHDRfocusstackrgb",
            "RZ_calcPixelHDRfocusstackpyramidmce", "RZ_calcPixelHDRfocusstackpyramidrgb",
            "RZ_calcPixelHDRfocusstacklin",        "RZ_calcPixelHDRfocusstacklum"};
        for (const char* kernel : kernels)
            for (float radius : {0.5f, 0.23f}) {
                run.Fuse(kernel, radius, DockDefaults());
                std::printf("%-40s radius %.2f  %016" PRIx64 "\n", kernel, radius, run.Hash());
            }
        const char* mce = kernels[0];
        for (int variant = 0; variant < 6; ++variant) {
            CExposureSeries::SFusionSettings s = DockDefaults();
            DefaultSliders(*owner);
            const char* name = "";
            switch (variant) {
            case 0: s.bRazorSharp = false; name = "no closing sharpening"; break;
            case 1: s.bSumSquared = false; name = "one round"; break;
            case 2: s.bSumSquared = false; s.bSumCubed = true; name = "cubed"; break;
            case 3: s.bWeighedBW = false; s.fSigmoid = 0.8f; name = "sigmoid 0.8, no weighted bw"; break;
            case 4: owner->m_FusionParameters.p[1][0] = 0.6f; owner->m_FusionParameters.p[2][0] = 0.3f;
                    owner->m_FusionParameters.p[3][0] = 0.4f; name = "halo, de-noise, limit"; break;
            case 5: s.bDepthmapInvert = true; s.fDepthmapErode = 0.5f; name = "depth map inverted, eroded"; break;
            }
            run.Fuse(mce, owner->m_FusionParameters.p[0][0], s);
            std::printf("%-40s %-28s %016" PRIx64 "\n", "mce", name, run.Hash());
        }
        return 0;
    }

    const int rounds = std::max(1, std::atoi(argv[2]));
    std::vector<double> total, cpu, setup, weights, normalise, smooth, fuse, finish, depth;
    int reused = 0;
    run.Fuse("RZ_calcPixelHDRfocusstackmce", 0.5f, DockDefaults());  // warm-up
    for (int r = 0; r < rounds; ++r)
        for (int i = 0; i < 5; ++i) {
            const double t0 = RZ_UI_GetActualTime(), c0 = CpuMs();
            run.Fuse("RZ_calcPixelHDRfocusstackmce", 0.30f + 0.07f * (float)i, DockDefaults());
            total.push_back(RZ_UI_GetActualTime() - t0);
            cpu.push_back(CpuMs() - c0);
            const auto& s = owner->m_StageTimes.fusionSteps;
            setup.push_back(s.setup);
            reused += s.firstRoundReused ? 1 : 0;
            weights.push_back(s.weights);
            normalise.push_back(s.normalise);
            smooth.push_back(s.smooth);
            fuse.push_back(s.fuse);
            finish.push_back(s.finish);
            depth.push_back(s.depth);
        }
    std::printf("fusion_ms=%.1f cpu_ms=%.1f setup=%.1f weights=%.1f normalise=%.1f smooth=%.1f fuse=%.1f "
                "finish=%.1f depth=%.1f first_round_kept=%d/%zu threads=%d load=%.1f\n",
                benchsupport::Median(total), benchsupport::Median(cpu), benchsupport::Median(setup),
                benchsupport::Median(weights),
                benchsupport::Median(normalise), benchsupport::Median(smooth),
                benchsupport::Median(fuse), benchsupport::Median(finish), benchsupport::Median(depth), reused,
                total.size(), benchsupport::RunThreads(!one), benchsupport::LoadAverage());
    return 0;
}
