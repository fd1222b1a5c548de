// Series fusion driver: focus stacks (synthetic and real), exposure fusion of a real
// bracket, the one-exposure and flat-picture rules, the preview pass and the unchanged
// series.
#include <gtest/gtest.h>
#include "engine/frame/RZ_dispatch.h"
#include "tests/shared/buildpaths.h"

#include <FreeImage.h>

#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QString>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/RZ_calc.h"
#include "engine/RZ_calc_hdr.h"
#include "engine/frame/RZ_dispatch.h"
#include "model/exposure.h"
#include "model/exposureseries.h"
#include "model/addons.h"
#include "model/hdroperators.h"
#include "model/programversion.h"
#include "model/serieshost.h"
#include "modeltestsupport.h"
#include "operatordefaults.h"
#include "runtime/openclmanager.h"
#include "frame/RZ_dispatch.h"
#include "frame/RZ_frame.h"
#include "sharpen/RZ_sharpen.h"
#include "tests/shared/stdoutcapture.h"

namespace {

struct Picture {
    int w = 0, h = 0;
    std::vector<uint16_t> px;  // RGB16
};

// A JPEG of the test data scaled to `width` columns (aspect kept) as RGB16.
Picture LoadScaled(const QString& path, int width)
{
    Picture p;
    if (modeltest::LoadScaledJpeg(path, width, &p.h, &p.px))
        p.w = width;
    return p;
}

Picture Flat(int w, int h, uint16_t value)
{
    Picture p;
    p.w = w;
    p.h = h;
    p.px.assign((size_t)w * h * 3, value);
    return p;
}

// An exposure holding the picture at full size and its preview (preview size from the
// engine's preview budget), with weight maps and neutral manual maps.
CExposure* MakeExposure(const Picture& p)
{
    float pw = 0.f, ph = 0.f;
    RZ_UI_calcPreviewResolution(&pw, &ph, nullptr, (float)p.w, (float)p.h, RZ_UI_GetPreviewSize());
    CExposure* e = new CExposure();
    e->m_uiWidth = (unsigned)p.w;
    e->m_uiHeight = (unsigned)p.h;
    e->m_uiPreviewWidth = (unsigned)pw;
    e->m_uiPreviewHeight = (unsigned)ph;
    e->m_bMetadataRead = true;
    EXPECT_TRUE(e->CreateBuffer());
    std::memcpy(e->m_pBuffer, p.px.data(), p.px.size() * sizeof(uint16_t));
    RZ_MT_zoomPreviewPicture(e->m_pBuffer, e->m_pPreviewBuffer, pw, ph, pw, (float)p.w,
                             (float)p.h, 0.f, 0.f, (float)p.w, (float)p.h);
    e->m_fAverageLuminance = RZ_UI_GetAverageLuminance(e->m_pBuffer, (float)p.w, (float)p.h);
    return e;
}

std::vector<double> Luminance(const uint16_t* px, int w, int h)
{
    std::vector<double> y((size_t)w * h);
    for (size_t i = 0; i < y.size(); ++i)
        y[i] = (px[3 * i] + 2.0 * px[3 * i + 1] + px[3 * i + 2]) / (4.0 * 65535.0);
    return y;
}

// Sum of squared luminance gradients over the rectangle [x0, x1) x [y0, y1).
double GradientEnergy(const uint16_t* px, int w, int h, int x0, int y0, int x1, int y1)
{
    const std::vector<double> y = Luminance(px, w, h);
    double sum = 0.0;
    for (int r = std::max(0, y0); r < std::min(h - 1, y1); ++r)
        for (int c = std::max(0, x0); c < std::min(w - 1, x1); ++c) {
            const double v = y[(size_t)r * w + c];
            const double dx = y[(size_t)r * w + c + 1] - v, dy = y[(size_t)(r + 1) * w + c] - v;
            sum += dx * dx + dy * dy;
        }
    return sum;
}

// Pixels with a channel at or above 98 % or every channel at or below 2 %.
size_t ClippedPixels(const uint16_t* px, int w, int h)
{
    size_t n = 0;
    for (size_t i = 0; i < (size_t)w * h; ++i) {
        const uint16_t r = px[3 * i], g = px[3 * i + 1], b = px[3 * i + 2];
        if (std::max({r, g, b}) >= 64224 || std::max({r, g, b}) <= 1311)
            ++n;
    }
    return n;
}

// Mean absolute difference between a pixel's luminance and its 5 x 5 mean.
double MeanLocalContrast(const uint16_t* px, int w, int h)
{
    const std::vector<double> y = Luminance(px, w, h);
    double sum = 0.0;
    size_t n = 0;
    for (int r = 2; r < h - 2; ++r)
        for (int c = 2; c < w - 2; ++c) {
            double m = 0.0;
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx)
                    m += y[(size_t)(r + dy) * w + c + dx];
            sum += std::fabs(y[(size_t)r * w + c] - m / 25.0);
            ++n;
        }
    return sum / (double)n;
}

class SeriesFusion : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { modeltest::EnsureApplication(); }
    void SetUp() override
    {
        m_SavedOptions = IExposure::sm_Options;
        m_SavedGlobal = g_pExposureSeries;
        m_SavedPreviewSize = RZ_UI_GetPreviewSize();
        m_SavedPanorama = RZ_UI_GetPanoramaMode();
        m_SavedPainterPanorama = RZ_UI_GetPainterPanoramaMode();
        m_SavedOutput = RZ_UI_GetShowExecuteKernelOutput();
        RZ_UI_SetShowExecuteKernelOutput(0);
        IExposure::sm_Options.bPreviewMode = false;
    }
    void TearDown() override
    {
        IExposure::sm_Options = m_SavedOptions;
        g_pExposureSeries = m_SavedGlobal;
        RZ_UI_SetPreviewSize(m_SavedPreviewSize);
        RZ_UI_SetPanoramaMode(m_SavedPanorama);
        RZ_UI_SetPainterPanoramaMode(m_SavedPainterPanorama);
        RZ_UI_SetShowExecuteKernelOutput(m_SavedOutput);
    }
    // A series (not the main one) of the pictures with the given kernel and block.
    static std::unique_ptr<CExposureSeries> MakeSeries(const std::vector<Picture>& pictures,
                                                       const char* kernel,
                                                       const FusionParameterBlock* block)
    {
        std::unique_ptr<CExposureSeries> series(new CExposureSeries(false));
        for (const Picture& p : pictures)
            series->AddExposure(MakeExposure(p));
        series->m_strFusionKernel = QString::fromLatin1(kernel);
        std::memset(&series->m_FusionParameters, 0, sizeof(FusionParameterBlock));
        if (block)
            series->m_FusionParameters = *block;
        return series;
    }
    // The ten circuit-board shots scaled to `width` and fused by focus stacking, with the
    // depth picture; null when a shot cannot be read or the fusion fails.
    static std::unique_ptr<CExposureSeries> FusedCircuitBoard(int width, int* w, int* h)
    {
        std::vector<Picture> shots;
        for (int i = 0; i < 10; ++i) {
            shots.push_back(
                LoadScaled(modeltest::kFocusDir + QStringLiteral("pcb_%1.JPG").arg(i, 3, 10, QLatin1Char('0')), width));
            if (shots.back().w <= 0)
                return nullptr;
        }
        *w = shots[0].w;
        *h = shots[0].h;
        auto series = MakeSeries(shots, "", nullptr);
        if (!series->HDR(true, true) || series->m_pDepthMap == nullptr)
            return nullptr;
        return series;
    }
    static FusionParameterBlock Block(float radius, float halo, float contrast, float smoothing)
    {
        FusionParameterBlock b;
        std::memset(&b, 0, sizeof(b));
        b.p[0][0] = radius;
        b.p[1][0] = halo;
        b.p[3][0] = contrast;
        b.p[4][0] = smoothing;
        return b;
    }

    SExposureOptions m_SavedOptions;
    CExposureSeries* m_SavedGlobal = nullptr;
    float m_SavedPreviewSize = 1.0f;
    int m_SavedPanorama = 0, m_SavedPainterPanorama = 0, m_SavedOutput = 0;
};

// Fuses with a cancel request set as the closing sharpening step (Schärfen or camera-shake
// removal) is launched, so that the result is the fusion without it; clears the request.
bool FuseCancellingTheSharpening(CExposureSeries& series)
{
    struct Cancel {
        static void At(const char* name, const RZ_Params*, void*)
        {
            if (std::strcmp(name, "RZ_calcPixelKernelSharpen") == 0 || std::strcmp(name, "RZ_calcPixelSharpen") == 0)
                RZ_UI_SetIsCalculatingCancelRequest(1);
        }
    };
    OpenCLManager::SetLaunchObserver(&Cancel::At, nullptr);
    const bool fused = series.HDR(true, true);
    OpenCLManager::SetLaunchObserver(nullptr, nullptr);
    RZ_UI_SetIsCalculatingCancelRequest(0);
    return fused;
}

// ---- focus stacking ----------------------------------------------------------------------

TEST_F(SeriesFusion, SyntheticFocusStackIsSharperThanEveryShotAndHasThreeDepthPlateaus)
{
    const Picture sharp = LoadScaled(modeltest::kFocusDir + "pcb_000.JPG", 480);
    ASSERT_GT(sharp.w, 0);
    const int w = sharp.w, h = sharp.h, strip = w / 3;
    Picture blurred = sharp;
    ASSERT_EQ(RZ_MT_BlurUnsignedShort3BufferKernelSize(9, 3, w, h, sharp.px.data(),
                                                       blurred.px.data(), 6, 6),
              0);
    // Shot i is sharp only in the vertical strip i.
    std::vector<Picture> shots(3, blurred);
    for (int i = 0; i < 3; ++i)
        for (int y = 0; y < h; ++y)
            std::memcpy(&shots[i].px[((size_t)y * w + (size_t)i * strip) * 3],
                        &sharp.px[((size_t)y * w + (size_t)i * strip) * 3],
                        (size_t)strip * 3 * sizeof(uint16_t));

    // No kernel chosen: the default focus-stacking operator with its default sliders.
    auto series = MakeSeries(shots, "", nullptr);
    ASSERT_TRUE(series->HDR(true, true));
    ASSERT_TRUE(series->GetFusionError().isEmpty());
    ASSERT_NE(series->m_pBuffer, nullptr);

    const int margin = 20;
    double fusedTotal = 0.0;
    std::vector<double> shotTotal(3, 0.0);
    for (int r = 0; r < 3; ++r) {
        const int x0 = r * strip + margin, x1 = (r + 1) * strip - margin;
        const double fused = GradientEnergy(series->m_pBuffer, w, h, x0, margin, x1, h - margin);
        double best = 0.0;
        for (int i = 0; i < 3; ++i) {
            const double e = GradientEnergy(shots[i].px.data(), w, h, x0, margin, x1, h - margin);
            best = std::max(best, e);
            shotTotal[i] += e;
        }
        fusedTotal += fused;
        EXPECT_GT(fused, 0.85 * best) << "strip " << r;
    }
    for (int i = 0; i < 3; ++i)
        EXPECT_GT(fusedTotal, 1.3 * shotTotal[i]) << "shot " << i;

    // Depth map: the strip sharp in exposure i holds the grey value of exposure i.
    ASSERT_NE(series->m_pDepthMap, nullptr);
    ASSERT_EQ(series->m_iDepthMapWidth, w);
    ASSERT_EQ(series->m_iDepthMapHeight, h);
    const int expected[3] = {65535, 32767, 0};
    for (int r = 0; r < 3; ++r) {
        size_t inside = 0, total = 0;
        for (int y = 2 * margin; y < h - 2 * margin; ++y)
            for (int x = r * strip + 2 * margin; x < (r + 1) * strip - 2 * margin; ++x) {
                const int v = series->m_pDepthMap[((size_t)y * w + x) * 3 + 1];
                inside += std::abs(v - expected[r]) <= 4000 ? 1 : 0;
                ++total;
            }
        EXPECT_GT((double)inside / (double)total, 0.8) << "strip " << r;
    }
    // The slope codes beside the depth: flat (red about 0.5) inside the strips; where the
    // depth steps down to the right, above 0.5.
    size_t flat = 0, total = 0, falling = 0;
    for (int y = 2 * margin; y < h - 2 * margin; ++y) {
        for (int r = 0; r < 3; ++r)
            for (int x = r * strip + 2 * margin; x < (r + 1) * strip - 2 * margin; ++x, ++total)
                flat += std::abs(series->m_pDepthMap[((size_t)y * w + x) * 3] - 32767) <= 2000 ? 1 : 0;
        int best = 0;
        for (int x = strip - margin; x < strip + margin; ++x)
            best = std::max(best, (int)series->m_pDepthMap[((size_t)y * w + x) * 3]);
        falling += best > 40000 ? 1 : 0;
    }
    EXPECT_GT((double)flat / (double)total, 0.8);
    EXPECT_GT((double)falling / (double)(h - 4 * margin), 0.8);
}

// The focus-ring series at 640 columns and its textured tiles: front where shot 0 or 1 is
// sharpest, back where shot 4 or 5 is.
struct RingSeries {
    struct Tile { int x, y, winner; double best; };
    std::vector<Picture> shots;
    std::vector<Tile> tiles;
    int w = 0, h = 0;
    static constexpr int kTile = 32;

    bool Load()
    {
        for (int i = 0; i < 6; ++i) {
            shots.push_back(
                LoadScaled(QStringLiteral(NEVKO_TESTDATA_DIR "/focus-ring/step%1.jpg").arg(i), 640));
            if (shots.back().w <= 0)
                return false;
        }
        w = shots[0].w;
        h = shots[0].h;
        for (int y = 0; y + kTile <= h; y += kTile)
            for (int x = 0; x + kTile <= w; x += kTile) {
                Tile t{x, y, 0, 0.0};
                for (int i = 0; i < 6; ++i) {
                    const double e = GradientEnergy(shots[i].px.data(), w, h, x, y, x + kTile, y + kTile);
                    if (e > t.best) {
                        t.best = e;
                        t.winner = i;
                    }
                }
                tiles.push_back(t);
            }
        return true;
    }
    // Gradient energy of the region (0 front, 1 back) in the fused picture, and the largest
    // of the shots' energies there; the plain background (next to no energy) left out.
    void Region(const uint16_t* fusedPx, int region, double* fused, double* best, int* count) const
    {
        const double textured = 5.0;
        std::vector<double> shot(6, 0.0);
        *fused = 0.0;
        *count = 0;
        for (const Tile& t : tiles) {
            const bool in = region == 0 ? t.winner <= 1 : t.winner >= 4;
            if (!in || t.best < textured)
                continue;
            ++*count;
            *fused += GradientEnergy(fusedPx, w, h, t.x, t.y, t.x + kTile, t.y + kTile);
            for (int i = 0; i < 6; ++i)
                shot[i] += GradientEnergy(shots[i].px.data(), w, h, t.x, t.y, t.x + kTile, t.y + kTile);
        }
        *best = *std::max_element(shot.begin(), shot.end());
    }
};

TEST_F(SeriesFusion, RingFrontAndBackAreSharperThanInTheirSharpestShot)
{
    RingSeries ring;
    ASSERT_TRUE(ring.Load());
    // A small focus radius and no weight-map smoothing keep the detail of each shot.
    const FusionParameterBlock block = Block(0.1f, 0.0f, 0.0f, 0.0f);
    auto series = MakeSeries(ring.shots, "RZ_calcPixelHDRfocusstackmce", &block);
    ASSERT_TRUE(series->HDR(true, true));
    for (int region = 0; region < 2; ++region) {
        double fused, best;
        int count;
        ring.Region(series->m_pBuffer, region, &fused, &best, &count);
        ASSERT_GT(count, 3) << "region " << region;
        EXPECT_GT(fused, best) << (region == 0 ? "front" : "back");
    }
}

// "Entrauschung" 0.5: the built min-max runs twice on the fused picture with the flat
// curve, normal at 100 % and the geometry row cleared before each run (no "unknown kernel"
// line); when its buffer cannot be had the fusion stops with the out-of-memory message and
// keeps the previous result.
TEST_F(SeriesFusion, DeNoiseStepRunsMinMaxTwiceAndAFailedBufferStopsTheFusion)
{
    // Two shots of the ring, small: the step is what is looked at, not the stack.
    const Picture a = LoadScaled(QStringLiteral(NEVKO_TESTDATA_DIR "/focus-ring/step2.jpg"), 256);
    const Picture b = LoadScaled(QStringLiteral(NEVKO_TESTDATA_DIR "/focus-ring/step3.jpg"), 256);
    ASSERT_GT(a.w, 0);
    ASSERT_GT(b.w, 0);
    FusionParameterBlock block = Block(0.1f, 0.0f, 0.0f, 0.0f);
    block.p[RZ_FUSION_SLOT_DENOISE][0] = 0.5f;
    auto series = MakeSeries({a, b}, "RZ_calcPixelHDRfocusstackmce", &block);
    {
        testshared::StdoutCapture out;
        modeltest::KernelRecorder recorder;
        ASSERT_TRUE(series->HDR(true, true));
        EXPECT_FALSE(out.text().contains("unknown kernel"));
        const auto minmax = recorder.Of("RZ_calcPixelDeNoiseMinMax");
        ASSERT_EQ(minmax.size(), 2u);
        const float flat[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
        for (const auto& launch : minmax) {
            EXPECT_EQ(launch.params.p[0][0], 0.5f);
            for (int i = 0; i < 12; ++i)
                EXPECT_FLOAT_EQ(launch.params.p[1][i], flat[i]) << i;
            EXPECT_EQ(launch.params.p[2][0], 0.0f);
            EXPECT_EQ(launch.params.p[2][1], 100.0f);
            for (float v : launch.params.p[3])
                ASSERT_EQ(v, 0.0f);
        }
    }
    unsigned short* previous = series->m_pBuffer;
    const std::vector<uint16_t> before(previous, previous + (size_t)a.w * a.h * 3);
    struct Fail {
        static void At(const char* name, const RZ_Params*, void*)
        {
            if (std::strcmp(name, "RZ_calcPixelDeNoiseMinMax") == 0)
                RZ_FrameFailNextAllocations(1 << 20);
        }
    };
    series->m_FusionParameters.p[RZ_FUSION_SLOT_DENOISE][0] = 0.6f;  // a changed series fuses again
    OpenCLManager::SetLaunchObserver(&Fail::At, nullptr);
    const bool fused = series->HDR(true, true);
    OpenCLManager::SetLaunchObserver(nullptr, nullptr);
    RZ_FrameFailNextAllocations(0);
    EXPECT_FALSE(fused);
    EXPECT_EQ(series->GetFusionError(), QStringLiteral("Es steht nicht genug Arbeitsspeicher zur Verfügung."));
    EXPECT_EQ(series->m_pBuffer, previous);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), series->m_pBuffer));
}

// The sharpening switch of the fusion dock: on, the focus stack ends with camera-shake
// removal (the fusion's own record: levels 8, 4, 2 at full size), off with "Schärfen" at
// 0.25; the ring comes out sharper with it on. The figures of the default operator are
// printed beside those of the mce operator.
TEST_F(SeriesFusion, RingSharpeningSwitchRunsCameraShakeRemovalAndSharpens)
{
    RingSeries ring;
    ASSERT_TRUE(ring.Load());
    const FusionParameterBlock block = Block(0.1f, 0.0f, 0.0f, 0.0f);
    for (const char* kernel : {"", "RZ_calcPixelHDRfocusstackmce"}) {
        double total[2] = {0.0, 0.0};
        for (int on = 0; on < 2; ++on) {
            auto series = MakeSeries(ring.shots, kernel, &block);
            CExposureSeries::SFusionSettings settings = series->GetFusionSettings();
            settings.bRazorSharp = on != 0;
            series->SetFusionSettings(settings);
            modeltest::KernelRecorder recorder;
            ASSERT_TRUE(series->HDR(true, true));
            const auto shake = recorder.Of("RZ_calcPixelKernelSharpen");
            const auto sharpen = recorder.Of("RZ_calcPixelSharpen");
            if (on) {
                ASSERT_EQ(shake.size(), 1u);
                EXPECT_TRUE(sharpen.empty());
                const RZ_Params& p = shake[0].params;
                int whole[8], runs[8], r[8], D = 0;
                const int n = RZ_KernelSharpenLevels(1.0f + p.p[0][0] * 49.0f * p.previewscalingfactor,
                                                     0.6f * p.p[3][0] + 0.2f, ring.w, ring.h, 8, whole,
                                                     runs, r, &D);
                ASSERT_EQ(n, 3);
                EXPECT_EQ(whole[0], 8);
                EXPECT_EQ(whole[1], 4);
                EXPECT_EQ(whole[2], 2);
                EXPECT_EQ(p.p[2][0], 0.2f);
                EXPECT_EQ(p.p[5][0], 0.75f);
                EXPECT_EQ(p.p[6][0], 0.6f);
            } else {
                EXPECT_TRUE(shake.empty());
                ASSERT_EQ(sharpen.size(), 1u);
                EXPECT_EQ(sharpen[0].params.p[0][0], 0.25f);
            }
            for (int region = 0; region < 2; ++region) {
                double fused, best;
                int count;
                ring.Region(series->m_pBuffer, region, &fused, &best, &count);
                total[on] += fused;
                std::printf("[ ring     ] %s switch %s: %s %.0f vs sharpest shot %.0f\n",
                            *kernel ? kernel : "default operator", on ? "on " : "off",
                            region == 0 ? "front" : "back ", fused, best);
            }
        }
        EXPECT_GT(total[1], total[0]) << (*kernel ? kernel : "default operator");
    }
}

// A cancel request during the closing sharpening step: the kernel returns 0 without
// writing, the fusion's post-processing stops and keeps the fused picture, so the switch on
// and off give the same, unsharpened picture.
TEST_F(SeriesFusion, CancelDuringTheSharpeningStepKeepsTheFusedPicture)
{
    const Picture a = LoadScaled(modeltest::kFocusDir + "pcb_002.JPG", 200);
    const Picture b = LoadScaled(modeltest::kFocusDir + "pcb_007.JPG", 200);
    const FusionParameterBlock block = Block(0.3f, 0.5f, 0.5f, 0.0f);
    std::vector<std::vector<uint16_t>> results[2];
    for (int cancel = 0; cancel < 2; ++cancel)
        for (int on = 0; on < 2; ++on) {
            auto series = MakeSeries({a, b}, "RZ_calcPixelHDRfocusstackmce", &block);
            CExposureSeries::SFusionSettings settings = series->GetFusionSettings();
            settings.bRazorSharp = on != 0;
            series->SetFusionSettings(settings);
            const bool fused = cancel ? FuseCancellingTheSharpening(*series) : series->HDR(true, true);
            ASSERT_TRUE(fused);
            EXPECT_TRUE(series->GetFusionError().isEmpty());
            results[cancel].emplace_back(series->m_pBuffer, series->m_pBuffer + (size_t)a.w * a.h * 3);
        }
    EXPECT_EQ(results[1][0], results[1][1]) << "cancelled: both the unsharpened fusion";
    EXPECT_NE(results[0][0], results[1][0]) << "Schärfen ran when not cancelled";
    EXPECT_NE(results[0][1], results[1][1]) << "camera-shake removal ran when not cancelled";
}

// ---- rules of the driver -----------------------------------------------------------------

TEST_F(SeriesFusion, OneActiveExposureIsWeightedByTheAverageKernel)
{
    const Picture a = LoadScaled(modeltest::kFocusDir + "pcb_003.JPG", 256);
    const Picture b = LoadScaled(modeltest::kFocusDir + "pcb_006.JPG", 256);
    const FusionParameterBlock block = Block(0.3f, 0.5f, 0.5f, 0.0f);
    std::vector<std::vector<uint16_t>> weights, results;
    for (const char* kernel : {"RZ_calcPixelHDRfocusstackmce", "RZ_calcPixelHDRaverage"}) {
        auto series = MakeSeries({a, b}, kernel, &block);
        series->m_vecExposures[1]->m_bActive = false;
        // Without the focus stack's closing sharpening, which the average kernel has not.
        ASSERT_TRUE(FuseCancellingTheSharpening(*series));
        const size_t pixels = (size_t)a.w * a.h;
        const uint16_t* map = series->m_vecExposures[0]->m_pWeightMap;
        weights.emplace_back(map, map + pixels);
        results.emplace_back(series->m_pBuffer, series->m_pBuffer + pixels * 3);
    }
    EXPECT_EQ(weights[0], weights[1]);
    EXPECT_EQ(results[0], results[1]);
    // The constant of the average kernel for global weight 1: row 2 = 1.0.
    EXPECT_TRUE(std::all_of(weights[0].begin(), weights[0].end(),
                            [](uint16_t v) { return v == 65535; }));
}

TEST_F(SeriesFusion, PreviewFlagWritesOnlyPreviewBuffersAndUnchangedSeriesIsSkipped)
{
    RZ_UI_SetPreviewSize(0.1f);
    const Picture a = LoadScaled(modeltest::kFocusDir + "pcb_002.JPG", 640);
    const Picture b = LoadScaled(modeltest::kFocusDir + "pcb_007.JPG", 640);
    const FusionParameterBlock block = Block(0.3f, 0.5f, 0.5f, 0.2f);
    auto series = MakeSeries({a, b}, "RZ_calcPixelHDRfocusstackmce", &block);
    ASSERT_LT(series->m_uiPreviewWidth, series->m_uiWidth);
    const size_t full = (size_t)a.w * a.h;
    for (CExposure* e : series->m_vecExposures)
        std::fill(e->m_pWeightMap, e->m_pWeightMap + full, (uint16_t)12345);
    std::free(series->m_pBuffer);
    std::free(series->m_pPreviewBuffer);
    series->m_pBuffer = nullptr;
    series->m_pPreviewBuffer = nullptr;

    IExposure::sm_Options.bPreviewMode = true;
    ASSERT_TRUE(series->HDR(true, false));
    EXPECT_TRUE(IExposure::sm_Options.bPreviewMode);
    EXPECT_NE(series->m_pPreviewBuffer, nullptr);
    EXPECT_EQ(series->m_pBuffer, nullptr);
    EXPECT_EQ(series->m_iDepthMapWidth, (int)series->m_uiPreviewWidth);
    for (CExposure* e : series->m_vecExposures)
        EXPECT_TRUE(std::all_of(e->m_pWeightMap, e->m_pWeightMap + full,
                                [](uint16_t v) { return v == 12345; }));

    // Unchanged since the remembered state and not forced: nothing happens, not even the
    // panorama switch of the painter.
    series->RememberState();
    RZ_UI_SetPanoramaMode(0);
    RZ_UI_SetPainterPanoramaMode(1);
    unsigned short* before = series->m_pPreviewBuffer;
    const uint16_t first = series->m_vecExposures[0]->m_pPreviewWeightMap[0];
    series->m_vecExposures[0]->m_pPreviewWeightMap[0] = 7;
    EXPECT_FALSE(series->HDR(false, false));
    EXPECT_EQ(RZ_UI_GetPanoramaMode(), 0);
    EXPECT_EQ(series->m_pPreviewBuffer, before);
    EXPECT_EQ(series->m_vecExposures[0]->m_pPreviewWeightMap[0], 7);
    series->m_vecExposures[0]->m_pPreviewWeightMap[0] = first;
    RZ_UI_SetPainterPanoramaMode(0);

    // Both sizes with the flag clear: preview first, then full size.
    IExposure::sm_Options.bPreviewMode = false;
    ASSERT_TRUE(series->HDR(true, false));
    EXPECT_FALSE(IExposure::sm_Options.bPreviewMode);
    EXPECT_NE(series->m_pBuffer, nullptr);
    EXPECT_EQ(series->m_iDepthMapWidth, a.w);
}

// ---- exposure fusion ---------------------------------------------------------------------

TEST_F(SeriesFusion, RoomBracketFavoursMidExposuresAndKeepsLampAndDeskDetail)
{
    std::vector<Picture> shots;
    for (int i = 0; i < 7; ++i) {
        shots.push_back(LoadScaled(
            QStringLiteral(NEVKO_TESTDATA_DIR "/exposure-room/stack_room_exp_%1.jpg").arg(i), 320));
        ASSERT_GT(shots.back().w, 0);
    }
    const int w = shots[0].w, h = shots[0].h;
    // Mid-tone rating, little weight-map smoothing, a steeper output curve ("Kompression"
    // +40 %).
    const FusionParameterBlock block = Block(0.1f, 0.5f, 1.0f, 0.01f);
    auto series = MakeSeries(shots, "RZ_calcPixelFastHDRdistance", &block);
    CExposureSeries::SFusionSettings settings;
    settings.fSigmoid = 0.7f;
    series->SetFusionSettings(settings);
    ASSERT_TRUE(series->HDR(true, true));

    // Mean normalised weight of each exposure: the exposure nearest to mid-grey wins, and
    // the weights fall off towards both ends of the bracket (2 s bright .. 1/4000 s dark).
    std::vector<double> mean(7, 0.0);
    const size_t pixels = (size_t)w * h;
    int mid = 0;
    for (int i = 0; i < 7; ++i) {
        const uint16_t* map = series->m_vecExposures[i]->m_pWeightMap;
        for (size_t p = 0; p < pixels; ++p)
            mean[i] += map[p];
        mean[i] /= (double)pixels;
        const float lum = series->m_vecExposures[i]->m_fAverageLuminance;
        if (std::fabs(lum - 0.5f) <
            std::fabs(series->m_vecExposures[mid]->m_fAverageLuminance - 0.5f))
            mid = i;
    }
    const int top = (int)(std::max_element(mean.begin(), mean.end()) - mean.begin());
    EXPECT_EQ(top, mid);
    for (int i = 0; i < top; ++i)
        EXPECT_LT(mean[i], mean[i + 1]) << i;
    for (int i = top; i < 6; ++i)
        EXPECT_GT(mean[i], mean[i + 1]) << i;

    size_t fewestClipped = SIZE_MAX;
    double bestContrast = 0.0;
    for (const Picture& s : shots) {
        fewestClipped = std::min(fewestClipped, ClippedPixels(s.px.data(), w, h));
        bestContrast = std::max(bestContrast, MeanLocalContrast(s.px.data(), w, h));
    }
    EXPECT_LT(ClippedPixels(series->m_pBuffer, w, h), fewestClipped);
    EXPECT_GT(MeanLocalContrast(series->m_pBuffer, w, h), bestContrast);
}

TEST_F(SeriesFusion, FlatPicturesGiveTheDocumentedConstantWeights)
{
    // Windowed differences of a flat picture are 0: these kernels write 1, and the
    // proportional normalisation of two such maps gives (1 x floor(2^24 / 2)) >> 8.
    const FusionParameterBlock block = Block(0.2f, 0.5f, 0.5f, 0.0f);
    for (const char* kernel : {"RZ_calcPixelHDRlinear", "RZ_calcPixelHDRloglinear",
                               "RZ_calcPixelHDRquadriclinear", "RZ_calcPixelHDRsatlig",
                               "RZ_calcPixelHDRdetail"}) {
        auto series = MakeSeries({Flat(300, 260, 20000), Flat(300, 260, 40000)}, kernel, &block);
        ASSERT_TRUE(series->HDR(true, true)) << kernel;
        const size_t pixels = 300u * 260u;
        for (CExposure* e : series->m_vecExposures)
            EXPECT_TRUE(std::all_of(e->m_pWeightMap, e->m_pWeightMap + pixels,
                                    [](uint16_t v) { return v == 32768; }))
                << kernel;
        const uint16_t v0 = series->m_pBuffer[0];
        EXPECT_TRUE(std::all_of(series->m_pBuffer, series->m_pBuffer + pixels * 3,
                                [v0](uint16_t v) { return v == v0; }))
            << kernel;
    }
}

// A synthetic bracket of `w` x `h`: a scene whose radiance rises from left to right over
// eight stops, with a red, a green and a blue patch and a fine checker texture, exposed at
// the given EV offsets with a 1/2.2 gamma and clipped at white.
std::vector<Picture> SyntheticBracket(int w, int h, const std::vector<double>& evs)
{
    std::vector<Picture> shots;
    for (double ev : evs) {
        Picture p;
        p.w = w;
        p.h = h;
        p.px.resize((size_t)w * h * 3);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const double radiance = std::pow(2.0, 8.0 * x / (w - 1) - 7.0) *
                                        (((x / 2 + y / 2) % 2) ? 1.15 : 0.87);
                double tint[3] = {1.0, 1.0, 1.0};
                const int patch = y * 4 / h;  // rows 1..3 hold a coloured band
                if (patch >= 1 && x % 24 < 12)
                    tint[patch - 1] = 1.8;
                for (int c = 0; c < 3; ++c) {
                    const double v = std::min(1.0, radiance * tint[c] * std::pow(2.0, ev));
                    p.px[((size_t)y * w + x) * 3 + c] =
                        (uint16_t)std::lround(65535.0 * std::pow(v, 1.0 / 2.2));
                }
            }
        shots.push_back(p);
    }
    return shots;
}

TEST_F(SeriesFusion, ExposureFusionAddonOffersTheFifteenKernelsAndEachFusesABracket)
{
    // The package description and its operator file, read as the program reads them.
    const QString folder =
        buildpaths::InSource("/tests/data/addons/exposurefusion/");
    sAddon addon;
    AddonLoadToStructure(folder + QStringLiteral("ExposureFusion.araddon"), &addon);
    EXPECT_TRUE(AddonIsCompatible(addon));
    EXPECT_EQ(addon.hash, nevko::kAddonIdentity);
    CHDROperatorDefinitions definitions;
    ASSERT_EQ(definitions.Load(folder + addon.xml + QLatin1Char('/') + addon.ppxml),
              CHDROperatorDefinitions::eOK)
        << definitions.ErrorMessage().toStdString();
    const char* const kernels[] = {
        "RZ_calcPixelHDRaverage",        "RZ_calcPixelHDRlinear",
        "RZ_calcPixelHDRlumrgb",         "RZ_calcPixelHDRloglinear",
        "RZ_calcPixelHDRquadriclinear",  "RZ_calcPixelHDRsatlig",
        "RZ_calcPixelHDRlumentropy",     "RZ_calcPixelHDRdetail",
        "RZ_calcPixelHDRrgbdetail",      "RZ_calcPixelFastHDRentropy",
        "RZ_calcPixelFastHDRmaxentropy", "RZ_calcPixelFastHDRabsdist",
        "RZ_calcPixelFastHDRrgbabsdist", "RZ_calcPixelFastHDRrgrbgb",
        "RZ_calcPixelFastHDRdistance"};
    ASSERT_EQ(definitions.Count(), 15);
    for (const char* kernel : kernels)
        EXPECT_GE(definitions.FindKernel(QString::fromLatin1(kernel)), 0) << kernel;

    const std::vector<Picture> shots = SyntheticBracket(96, 64, {-2.0, 0.0, 2.0});
    const size_t pixels = 96u * 64u;
    for (const SHDROperator& op : definitions.Operators()) {
        const QByteArray kernel = op.sKernel.toLatin1();
        SCOPED_TRACE(kernel.constData());
        EXPECT_TRUE(RZ_UI_isKernelKnown(kernel.constData()));
        // Defaults: window 10 %, linear bilateral power, day/night in the middle, smoothing
        // as the built-in operators' "scharf".
        FusionParameterBlock block;
        CHDROperatorDefinitions::DefaultParameterBlock(op, block);
        EXPECT_FLOAT_EQ(block.p[4][0], 0.1f);
        EXPECT_FLOAT_EQ(block.p[2][0], 0.0f);
        auto series = MakeSeries(shots, kernel.constData(), &block);
        ASSERT_TRUE(series->HDR(true, true));
        ASSERT_TRUE(series->GetFusionError().isEmpty()) << series->GetFusionError().toStdString();
        double sum = 0.0, sum2 = 0.0;
        for (size_t i = 0; i < pixels; ++i) {
            const double v = (series->m_pBuffer[3 * i] + series->m_pBuffer[3 * i + 1] +
                              series->m_pBuffer[3 * i + 2]) / (3.0 * 65535.0);
            sum += v;
            sum2 += v * v;
        }
        const double mean = sum / pixels, spread = std::sqrt(sum2 / pixels - mean * mean);
        EXPECT_GT(mean, 0.1);
        EXPECT_LT(mean, 0.9);
        EXPECT_GT(spread, 0.05);  // a picture, not a flat tone
        EXPECT_LT(ClippedPixels(series->m_pBuffer, 96, 64), pixels / 2);
    }
}

TEST_F(SeriesFusion, ExposureKernelsGetTheSeriesWeightAndTheEvExponentOfTheirExposure)
{
    // Rows 2 and 5 of each exposure's kernel record: 0.75 x global weight + 0.25, and
    // max(0.1, Lm / ((1 + L) x 0.5)) with Lm the master's and L the exposure's average
    // luminance. With a dark master every exposure's exponent is below 1, so the kernels
    // rate every exposure as brighter than it is (the room bracket's dark results).
    const std::vector<Picture> shots = SyntheticBracket(96, 64, {-2.0, 0.0, 2.0});
    const FusionParameterBlock block = Block(0.1f, 0.5f, 0.5f, 0.1f);
    auto series = MakeSeries(shots, "RZ_calcPixelFastHDRdistance", &block);
    const float luminance[3] = {0.05f, 0.14f, 0.6f};
    const float global[3] = {1.0f, 0.5f, 1.2f};
    for (int i = 0; i < 3; ++i) {
        series->m_vecExposures[i]->m_fAverageLuminance = luminance[i];
        series->m_vecExposures[i]->m_fGlobalWeight = global[i];
        series->m_vecExposures[i]->m_bMaster = i == 1;
    }
    modeltest::KernelRecorder recorder;
    ASSERT_TRUE(series->HDR(true, true));
    const auto launches = recorder.Of("RZ_calcPixelFastHDRdistance");
    ASSERT_EQ(launches.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(launches[i].params.p[2][0], 0.75f * global[i] + 0.25f) << i;
        EXPECT_FLOAT_EQ(launches[i].params.p[5][0],
                        std::max(0.1f, 0.14f / ((1.0f + luminance[i]) * 0.5f)))
            << i;
        EXPECT_FLOAT_EQ(launches[i].params.p[3][0], 0.5f) << i;  // day/night from the block
    }
}

// ---- fusion sums, heat map, failures -------------------------------------------------

TEST_F(SeriesFusion, FusionSumsMergeTheirRoundsAndRestoreQualityAndExponent)
{
    const Picture a = LoadScaled(modeltest::kFocusDir + "pcb_001.JPG", 256);
    const Picture b = LoadScaled(modeltest::kFocusDir + "pcb_008.JPG", 256);
    const FusionParameterBlock block = Block(0.4f, 0.3f, 0.5f, 0.1f);
    const float quality = RZ_UI_GetCalculationQuality(), exponent = RZ_UI_GetKernelExponent();
    const int blurMode = RZ_UI_GetBlurMode();
    std::vector<std::vector<uint16_t>> results;
    const size_t samples = (size_t)a.w * a.h * 3;
    for (int sums = 0; sums < 3; ++sums) {
        auto series = MakeSeries({a, b}, "RZ_calcPixelHDRfocusstackmce", &block);
        CExposureSeries::SFusionSettings settings;
        settings.bSumSquared = sums == 1;
        settings.bSumCubed = sums == 2;
        settings.bSumInfinity = sums == 2;  // the later button in the order wins
        series->SetFusionSettings(settings);
        ASSERT_TRUE(series->HDR(true, true));
        results.emplace_back(series->m_pBuffer, series->m_pBuffer + samples);
        EXPECT_EQ(RZ_UI_GetCalculationQuality(), quality);
        EXPECT_EQ(RZ_UI_GetKernelExponent(), exponent);
        EXPECT_EQ(RZ_UI_GetBlurMode(), blurMode);
    }
    EXPECT_NE(results[0], results[1]);
    EXPECT_NE(results[1], results[2]);
}

// The first fusion-sum round of a preview fusion reads neither the radius nor the halo: a
// change of either takes the kept round, any other change computes it again, and after any
// chain of changes the picture is the one a fusion without a kept round gives.
TEST_F(SeriesFusion, KeptFirstRoundServesOnlyTheInputsItWasComputedFrom)
{
    IExposure::sm_Options.bPreviewMode = true;
    std::vector<Picture> shots;
    for (const char* name : {"pcb_001.JPG", "pcb_005.JPG", "pcb_008.JPG"}) {
        shots.push_back(LoadScaled(modeltest::kFocusDir + name, 240));
        ASSERT_GT(shots.back().w, 0) << name;
    }
    const FusionParameterBlock block = Block(0.5f, 0.2f, 0.3f, 0.1f);
    auto series = MakeSeries(shots, "RZ_calcPixelHDRfocusstackmce", &block);
    // The fusion dock's switches: three rounds, closing camera-shake removal.
    CExposureSeries::SFusionSettings dock;
    dock.bSumSquared = dock.bRazorSharp = dock.bWeighedBW = true;
    series->SetFusionSettings(dock);
    const int blurMode = RZ_UI_GetBlurMode();
    struct RestoreBlur {
        int mode;
        ~RestoreBlur() { RZ_UI_SetBlurMode(mode); }
    } restoreBlur{blurMode};

    const size_t pixels = (size_t)series->m_uiPreviewWidth * series->m_uiPreviewHeight;
    bool reused = false;
    auto fuse = [&] {
        EXPECT_TRUE(series->HDR(true, false));
        reused = series->m_StageTimes.fusionSteps.firstRoundReused;
        return std::vector<uint16_t>(series->m_pPreviewBuffer, series->m_pPreviewBuffer + pixels * 3);
    };
    auto fresh = [&] {
        series->m_FirstRound = CExposureSeries::SFirstRound();
        return fuse();
    };
    auto settings = [](CExposureSeries& s, void (*edit)(CExposureSeries::SFusionSettings&)) {
        CExposureSeries::SFusionSettings f = s.GetFusionSettings();
        edit(f);
        s.SetFusionSettings(f);
    };
    struct Case {
        const char* name;
        bool reuse;
        std::function<void(CExposureSeries&)> change;
    };
    const Case cases[] = {
        {"radius", true, [](CExposureSeries& s) { s.m_FusionParameters.p[0][0] = 0.15f; }},
        {"halo", true, [](CExposureSeries& s) { s.m_FusionParameters.p[1][0] = 0.7f; }},
        {"de-noise", false, [](CExposureSeries& s) { s.m_FusionParameters.p[2][0] = 0.6f; }},
        {"contrast limit", false, [](CExposureSeries& s) { s.m_FusionParameters.p[3][0] = 0.05f; }},
        {"smoothing", false, [](CExposureSeries& s) { s.m_FusionParameters.p[4][0] = 0.3f; }},
        {"kernel", false, [](CExposureSeries& s) { s.m_strFusionKernel = "RZ_calcPixelHDRfocusstackmse"; }},
        {"sharpening switch", false,
         [&](CExposureSeries& s) { settings(s, [](CExposureSeries::SFusionSettings& f) { f.bRazorSharp = false; }); }},
        {"sigmoid", false,
         [&](CExposureSeries& s) { settings(s, [](CExposureSeries::SFusionSettings& f) { f.fSigmoid = 0.7f; }); }},
        {"exposure pixel", false,
         [pixels](CExposureSeries& s) { s.m_vecExposures[1]->m_pPreviewBuffer[3 * (pixels / 2) + 1] ^= 0x4000; }},
        {"painted weight", false,
         [pixels](CExposureSeries& s) { s.m_vecExposures[2]->m_pPreviewManualWeightMap[pixels / 3] = 3000; }},
        {"global weight", false, [](CExposureSeries& s) { s.m_vecExposures[0]->m_fGlobalWeight = 0.5f; }},
        {"engine blur mode", false, [blurMode](CExposureSeries&) { RZ_UI_SetBlurMode(blurMode == 2 ? 3 : 2); }},
        {"exposure left out", false, [](CExposureSeries& s) { s.m_vecExposures[1]->m_bActive = false; }},
        {"radius again", true, [](CExposureSeries& s) { s.m_FusionParameters.p[0][0] = 0.8f; }},
    };
    // The process's first launch chooses the calculation route, an engine setting the
    // fingerprint reads: one fusion first, so that this test runs alike in any order.
    ASSERT_TRUE(series->HDR(true, false));
    std::vector<uint16_t> before = fresh();
    EXPECT_FALSE(reused) << "nothing kept";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change(*series);
        const std::vector<uint16_t> picture = fuse();
        EXPECT_EQ(reused, c.reuse);
        EXPECT_TRUE(picture == fresh()) << "differs from the fusion without a kept round";
        if (c.reuse) {
            EXPECT_FALSE(picture == before) << "the change must move the picture";
        }
        before = picture;
    }

    // A first round that saw a cancel request is not kept: the next fusion computes it.
    series->m_FusionParameters.p[3][0] = 0.2f;
    struct Cancel {
        static void At(const char* name, const RZ_Params*, void*)
        {
            if (std::strncmp(name, "RZ_calcPixelHDRfocusstack", 25) == 0)
                RZ_UI_SetIsCalculatingCancelRequest(1);
        }
    };
    OpenCLManager::SetLaunchObserver(&Cancel::At, nullptr);
    series->HDR(true, false);
    OpenCLManager::SetLaunchObserver(nullptr, nullptr);
    RZ_UI_SetIsCalculatingCancelRequest(0);
    const std::vector<uint16_t> afterCancel = fuse();
    EXPECT_FALSE(reused);
    EXPECT_TRUE(afterCancel == fresh());
}

TEST_F(SeriesFusion, HeatMapModeShowsTheDepthMapInGreyInOneRound)
{
    const Picture a = LoadScaled(modeltest::kFocusDir + "pcb_001.JPG", 256);
    const Picture b = LoadScaled(modeltest::kFocusDir + "pcb_008.JPG", 256);
    const FusionParameterBlock block = Block(0.4f, 0.3f, 0.5f, 0.1f);
    auto series = MakeSeries({a, b}, "RZ_calcPixelHDRfocusstackmce", &block);
    CExposureSeries::SFusionSettings settings;
    settings.bSumInfinity = true;
    series->SetFusionSettings(settings);
    const int heat = RZ_UI_GetHeatmapMode();
    RZ_UI_SetHeatmapMode(1);
    const bool fused = series->HDR(true, true);
    RZ_UI_SetHeatmapMode(heat);
    ASSERT_TRUE(fused);
    ASSERT_EQ(series->m_iDepthMapWidth, a.w);
    const size_t pixels = (size_t)a.w * a.h;
    size_t equal = 0;
    for (size_t i = 0; i < pixels; ++i) {
        const uint16_t g = series->m_pDepthMap[3 * i + 1];
        equal += series->m_pBuffer[3 * i] == g && series->m_pBuffer[3 * i + 1] == g &&
                 series->m_pBuffer[3 * i + 2] == g;
    }
    EXPECT_EQ(equal, pixels);
}

// The diagnostic line at the start of a pass gives the time since the previous pass: 0
// for the first pass of the process, never the time since the clock's epoch.
TEST_F(SeriesFusion, TimeSinceLastFusionIsMeasuredFromThePreviousPass)
{
    const Picture a = LoadScaled(modeltest::kFocusDir + "pcb_001.JPG", 256);
    const Picture b = LoadScaled(modeltest::kFocusDir + "pcb_008.JPG", 256);
    const FusionParameterBlock block = Block(0.4f, 0.3f, 0.5f, 0.1f);
    auto series = MakeSeries({a, b}, "RZ_calcPixelHDRfocusstackmce", &block);
    RZ_UI_SetShowExecuteKernelOutput(1);
    testshared::StdoutCapture capture;
    const bool fused = series->HDR(true, true);
    const QString text = capture.text();
    RZ_UI_SetShowExecuteKernelOutput(0);
    ASSERT_TRUE(fused);
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("(-?[0-9.]+) ms Time since last HDR")).match(text);
    ASSERT_TRUE(m.hasMatch()) << text.toStdString();
    const double ms = m.captured(1).toDouble();
    EXPECT_GE(ms, 0.0);
    EXPECT_LT(ms, 3600.0 * 1000.0);  // within this test run
}

// The black/white-point optimiser equalises every exposure with the built histogram kernel
// (no "unknown kernel" line): a low-contrast ramp is spread.
TEST_F(SeriesFusion, OptimizeBWPointRunsTheBuiltHistogramEqualize)
{
    Picture ramp;
    ramp.w = 120;
    ramp.h = 90;
    ramp.px.resize((size_t)ramp.w * ramp.h * 3);
    for (int y = 0; y < ramp.h; ++y)
        for (int x = 0; x < ramp.w; ++x)
            for (int c = 0; c < 3; ++c)
                ramp.px[((size_t)y * ramp.w + x) * 3 + c] = (uint16_t)(20000 + 150 * x);
    auto series = MakeSeries({ramp, Flat(120, 90, 30000)}, "", nullptr);
    testshared::StdoutCapture out;
    series->OptimizeBWPoint();
    EXPECT_FALSE(out.text().contains("unknown kernel"));
    const unsigned short* first = series->m_vecExposures[0]->m_pBuffer;
    EXPECT_FALSE(std::equal(ramp.px.begin(), ramp.px.end(), first)) << "the ramp was not equalised";
}

TEST_F(SeriesFusion, FailedStepStopsWithAMessageAndKeepsThePreviousResult)
{
    const Picture a = LoadScaled(modeltest::kFocusDir + "pcb_001.JPG", 256);
    const Picture b = LoadScaled(modeltest::kFocusDir + "pcb_008.JPG", 256);
    const FusionParameterBlock block = Block(0.4f, 0.3f, 0.5f, 0.1f);
    auto series = MakeSeries({a, b}, "RZ_calcPixelHDRfocusstackmce", &block);
    ASSERT_TRUE(series->HDR(true, true));
    unsigned short* previous = series->m_pBuffer;
    const size_t samples = (size_t)a.w * a.h * 3;
    const std::vector<uint16_t> before(previous, previous + samples);

    struct Case { const char* name; void (*breakIt)(CExposureSeries&); };
    const Case cases[] = {
        {"unknown kernel",
         [](CExposureSeries& s) {
             s.m_strFusionKernel = QStringLiteral("RZ_calcPixelHDRnothing");
         }},
        {"missing manual map",
         [](CExposureSeries& s) {
             std::free(s.m_vecExposures[1]->m_pManualWeightMap);
             s.m_vecExposures[1]->m_pManualWeightMap = nullptr;
         }},
    };
    for (const Case& c : cases) {
        c.breakIt(*series);
        modeltest::ProgressCapture progress;
        EXPECT_FALSE(series->HDR(true, true)) << c.name;
        EXPECT_FALSE(series->GetFusionError().isEmpty()) << c.name;
        EXPECT_TRUE(progress.Has(3, series->GetFusionError(), 2)) << c.name;
        EXPECT_EQ(series->m_pBuffer, previous) << c.name;
        EXPECT_TRUE(std::equal(before.begin(), before.end(), series->m_pBuffer)) << c.name;
        EXPECT_EQ(RZ_UI_GetIsCalculatingMode(), 0) << c.name;
        EXPECT_FALSE(IExposure::sm_Options.bPreviewMode) << c.name;
        series->m_strFusionKernel = QStringLiteral("RZ_calcPixelHDRfocusstackmce");
    }
}

// ---- the window that shows the series -------------------------------------------------

class RecordingHost : public ISeriesHost
{
public:
    void OnFusionStarted() override { ++started; }
    void OnFusionFinished() override { ++finished; }
    int started = 0;
    int finished = 0;
};

TEST_F(SeriesFusion, HostHearsOfEachFusionOnTheGuiThreadOnly)
{
    RecordingHost host;
    SetSeriesHost(&host);
    auto series = MakeSeries({Flat(300, 260, 20000), Flat(300, 260, 40000)}, "", nullptr);
    EXPECT_TRUE(series->HDR(true, true));
    EXPECT_EQ(host.started, 1);
    EXPECT_EQ(host.finished, 1);
    // The batch thread fuses without telling the window.
    std::thread worker([&] { series->HDR(true, true); });
    worker.join();
    SetSeriesHost(nullptr);
    EXPECT_EQ(host.started, 1);
    EXPECT_EQ(host.finished, 1);
}

// ---- the whole path on real photos ------------------------------------------------------

// Two shots of one photo, each sharp in one half, fuse through the series driver into a
// picture sharp in both halves and close to the photo; every focus operator picks the
// sharp half; the result does not depend on the thread count; a real focus series fuses
// into a picture sharper than every shot.

// Mean absolute difference of all samples of columns [x0, x1), in 16-bit units.
double MeanAbsDifference(const uint16_t* a, const uint16_t* b, int w, int h, int x0, int x1)
{
    double sum = 0.0;
    size_t count = 0;
    for (int y = 0; y < h; ++y)
        for (int x = std::max(0, x0); x < std::min(x1, w); ++x)
            for (int c = 0; c < 3; ++c) {
                const size_t i = ((size_t)y * w + x) * 3 + c;
                sum += std::abs((int)a[i] - (int)b[i]);
                ++count;
            }
    return count ? sum / (double)count : 0.0;
}

double Energy(const Picture& p, int x0, int x1)
{
    return GradientEnergy(p.px.data(), p.w, p.h, x0, 0, x1, p.h);
}

// Two shots of the photo: `left` keeps the left half and has the right half box-blurred
// (two passes of radius 8), `right` the reverse.
void MakeHalfSharpShots(const Picture& photo, Picture* left, Picture* right)
{
    Picture blurred = photo;
    ASSERT_EQ(RZ_MT_BlurUnsignedShort3BufferKernelSize(16, 2, photo.w, photo.h, photo.px.data(),
                                                       blurred.px.data(), 6, 6),
              0);
    *left = photo;
    *right = photo;
    const int half = photo.w / 2;
    for (int y = 0; y < photo.h; ++y)
        for (int x = 0; x < photo.w; ++x) {
            Picture* target = x < half ? right : left;
            const size_t i = ((size_t)y * photo.w + x) * 3;
            for (int c = 0; c < 3; ++c)
                target->px[i + c] = blurred.px[i + c];
        }
}

// The defaults of the operator that names `kernel`, from the program's operator
// definitions.
FusionParameterBlock OperatorDefaults(const char* kernel)
{
    FusionParameterBlock block;
    std::memset(&block, 0, sizeof(block));
    CHDROperatorDefinitions definitions;
    definitions.Load();
    const int row = definitions.FindKernel(QString::fromLatin1(kernel));
    EXPECT_GE(row, 0) << kernel;
    if (row >= 0)
        CHDROperatorDefinitions::DefaultParameterBlock(definitions.Operators()[row], block);
    return block;
}

class SeriesFusionEndToEnd : public SeriesFusion
{
protected:
    // The pictures fused by the series driver with `kernel` and its operator's defaults.
    static Picture Fuse(const std::vector<Picture>& pictures, const char* kernel)
    {
        const FusionParameterBlock block = OperatorDefaults(kernel);
        auto series = MakeSeries(pictures, kernel, &block);
        Picture out;
        EXPECT_TRUE(series->HDR(true, true));
        EXPECT_TRUE(series->GetFusionError().isEmpty()) << series->GetFusionError().toStdString();
        if (!series->m_pBuffer)
            return out;
        out.w = pictures[0].w;
        out.h = pictures[0].h;
        out.px.assign(series->m_pBuffer, series->m_pBuffer + (size_t)out.w * out.h * 3);
        return out;
    }
    // The picture fused alone: the driver weighs it with the average kernel, which leaves
    // the picture through the fusion's output curve, as a perfect fusion of sharp shots.
    static Picture ThroughOutputCurve(const Picture& picture, const char* kernel)
    {
        return Fuse({picture}, kernel);
    }
    static Picture Pcb(int index, int width)
    {
        return LoadScaled(modeltest::kFocusDir + QString::asprintf("pcb_%03d.JPG", index), width);
    }
};

const char* const kDefaultFocusKernel = "RZ_calcPixelHDRfocusstackmce";

// The default operator with its default sliders on two 1024 x 768 shots of the
// circuit-board photo.
TEST_F(SeriesFusionEndToEnd, TwoHalfSharpShotsFuseIntoOneSharpPicture)
{
    const Picture photo = Pcb(0, 1024);
    ASSERT_EQ(photo.w, 1024);
    Picture left, right;
    MakeHalfSharpShots(photo, &left, &right);
    const Picture fused = Fuse({left, right}, kDefaultFocusKernel);
    ASSERT_EQ(fused.w, 1024);
    const Picture reference = ThroughOutputCurve(photo, kDefaultFocusKernel);
    const Picture leftCurve = ThroughOutputCurve(left, kDefaultFocusKernel);
    const Picture rightCurve = ThroughOutputCurve(right, kDefaultFocusKernel);

    const int w = photo.w, h = photo.h, half = w / 2;
    struct Half {
        const char* what;
        int x0, x1;
        const Picture* sharp;
        const Picture* soft;
    } halves[] = {{"left half", 0, half, &left, &right}, {"right half", half, w, &right, &left}};
    for (const Half& hf : halves) {
        const double eFused = Energy(fused, hf.x0, hf.x1);
        const double eSharp = Energy(*hf.sharp, hf.x0, hf.x1);
        const double eSoft = Energy(*hf.soft, hf.x0, hf.x1);
        const double eReference = Energy(reference, hf.x0, hf.x1);
        ASSERT_LT(eSoft, 0.5 * eSharp) << hf.what << ": the blur did not soften the shot";
        EXPECT_GT(eFused, 2.0 * eSoft) << hf.what;
        EXPECT_GT(eFused, 0.9 * eSharp) << hf.what;
        EXPECT_GT(eFused, 0.95 * eReference) << hf.what;
    }
    const double eFused = Energy(fused, 0, w);
    EXPECT_GT(eFused, 1.3 * std::max(Energy(left, 0, w), Energy(right, 0, w)));

    // Far closer to the photo (through the same curve) than either shot, and within half a
    // percent of full scale on average; away from the seam the sharp shot pixel for pixel.
    const double dFused = MeanAbsDifference(fused.px.data(), reference.px.data(), w, h, 0, w);
    const double dLeft = MeanAbsDifference(leftCurve.px.data(), reference.px.data(), w, h, 0, w);
    const double dRight = MeanAbsDifference(rightCurve.px.data(), reference.px.data(), w, h, 0, w);
    std::printf("[ distance ] to the photo through the curve: fused %.1f, left shot %.1f, right shot %.1f\n",
                dFused, dLeft, dRight);
    EXPECT_LT(dFused, 0.25 * std::min(dLeft, dRight));
    EXPECT_LT(dFused, 0.005 * 65535.0);
    const int margin = w / 8;
    EXPECT_LT(MeanAbsDifference(fused.px.data(), reference.px.data(), w, h, 0, half - margin), 40.0);
    EXPECT_LT(MeanAbsDifference(fused.px.data(), reference.px.data(), w, h, half + margin, w), 40.0);
}

// Every focus operator picks the sharp half. Lin and Lum judge each pixel alone against
// its window and saturate at the default gain: looser bounds for them.
TEST_F(SeriesFusionEndToEnd, EveryFocusKernelPicksTheSharpHalf)
{
    const Picture photo = Pcb(0, 512);
    ASSERT_EQ(photo.w, 512);
    Picture left, right;
    MakeHalfSharpShots(photo, &left, &right);
    const int w = photo.w, h = photo.h, half = w / 2;
    struct Case {
        const char* kernel;
        double maxDistanceShare;  // of the nearer shot's distance to the photo
        double minEnergyShare;    // of the photo's gradient energy, per half
    } cases[] = {
        {"RZ_calcPixelHDRfocusstackmce", 0.1, 0.95},        {"RZ_calcPixelHDRfocusstackmse", 0.1, 0.95},
        {"RZ_calcPixelHDRfocusstackvar", 0.1, 0.95},        {"RZ_calcPixelHDRfocusstackrgb", 0.1, 0.95},
        {"RZ_calcPixelHDRfocusstackpyramidmce", 0.1, 0.95}, {"RZ_calcPixelHDRfocusstackpyramidmse", 0.1, 0.95},
        {"RZ_calcPixelHDRfocusstackpyramidvar", 0.1, 0.95}, {"RZ_calcPixelHDRfocusstackpyramidrgb", 0.1, 0.95},
        {"RZ_calcPixelHDRfocusstacklin", 0.6, 0.6},         {"RZ_calcPixelHDRfocusstacklum", 0.6, 0.6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kernel);
        const Picture reference = ThroughOutputCurve(photo, c.kernel);
        const double dLeft = MeanAbsDifference(ThroughOutputCurve(left, c.kernel).px.data(), reference.px.data(), w, h, 0, w);
        const double dRight = MeanAbsDifference(ThroughOutputCurve(right, c.kernel).px.data(), reference.px.data(), w, h, 0, w);
        const Picture fused = Fuse({left, right}, c.kernel);
        ASSERT_EQ(fused.w, w);
        const double dFused = MeanAbsDifference(fused.px.data(), reference.px.data(), w, h, 0, w);
        std::printf("[ %-35s ] distance fused %.1f, shots %.1f / %.1f\n", c.kernel, dFused, dLeft, dRight);
        EXPECT_LT(dFused, c.maxDistanceShare * std::min(dLeft, dRight));
        for (int side = 0; side < 2; ++side) {
            const int x0 = side ? half : 0, x1 = side ? w : half;
            const Picture& soft = side ? left : right;
            EXPECT_GT(Energy(fused, x0, x1), c.minEnergyShare * Energy(reference, x0, x1))
                << (side ? "right" : "left") << " half";
            EXPECT_GT(Energy(fused, x0, x1), 1.5 * Energy(soft, x0, x1)) << (side ? "right" : "left") << " half";
        }
    }
}

// One thread and all threads (task pool and job threads) give the same picture and the
// same fusion statistics.
TEST_F(SeriesFusionEndToEnd, ResultDoesNotDependOnTheThreadCount)
{
    const Picture photo = Pcb(0, 640);
    ASSERT_EQ(photo.w, 640);
    Picture left, right;
    MakeHalfSharpShots(photo, &left, &right);
    const int poolMax = QThreadPool::globalInstance()->maxThreadCount();
    const int threads = RZ_UI_GetIdealThreadCount();
    const int multithreading = RZ_UI_GetUseMultithreadingMode();
    struct Outcome {
        std::vector<uint16_t> result;
        float evmin, evmin2, evmax;
    } outcome[2];
    for (int run = 0; run < 2; ++run) {
        const bool all = run == 1;
        QThreadPool::globalInstance()->setMaxThreadCount(all ? poolMax : 1);
        RZ_UI_SetIdealThreadCount(all ? QThread::idealThreadCount() : 1);
        RZ_UI_SetUseMultithreadingMode(all ? 1 : 0);
        const Picture fused = Fuse({left, right}, "RZ_calcPixelHDRfocusstackpyramidmce");
        outcome[run] = {fused.px, EVmin, EVmin2, EVmax};
    }
    QThreadPool::globalInstance()->setMaxThreadCount(poolMax);
    RZ_UI_SetIdealThreadCount(threads);
    RZ_UI_SetUseMultithreadingMode(multithreading);
    ASSERT_FALSE(outcome[0].result.empty());
    EXPECT_TRUE(outcome[0].result == outcome[1].result);
    EXPECT_EQ(outcome[0].evmin, outcome[1].evmin);
    EXPECT_EQ(outcome[0].evmin2, outcome[1].evmin2);
    EXPECT_EQ(outcome[0].evmax, outcome[1].evmax);
    EXPECT_GT(outcome[1].evmax, outcome[1].evmin);
}

// The real focus series (ten shots at different focus distances, small shifts between
// them, not aligned here) fuses into a picture sharper than every shot.
TEST_F(SeriesFusionEndToEnd, RealFocusSeriesIsSharperThanEveryShot)
{
    std::vector<Picture> shots;
    for (int i = 0; i < 10; ++i) {
        shots.push_back(Pcb(i, 1024));
        ASSERT_EQ(shots.back().w, 1024);
    }
    const Picture fused = Fuse(shots, kDefaultFocusKernel);
    ASSERT_EQ(fused.w, 1024);
    double best = 0.0;
    for (const Picture& p : shots)
        best = std::max(best, Energy(p, 0, p.w));
    EXPECT_GT(Energy(fused, 0, fused.w), 1.2 * best);
}

}  // namespace

// The fused focus stack of the circuit board with its depth picture under
// "3D-DepthOfField" focused at the median depth: the quarter of pixels farthest from that
// depth keeps at most 0.7 x the share of gradient energy that the nearest quarter keeps.
TEST_F(SeriesFusion, DepthOfFieldOnTheFusedStackBlursByDistanceFromTheFocus)
{
    int w = 0, h = 0;
    const auto series = FusedCircuitBoard(480, &w, &h);
    ASSERT_NE(series, nullptr);
    const std::vector<uint16_t> fused(series->m_pBuffer, series->m_pBuffer + (size_t)w * h * 3);
    const uint16_t* depth = series->m_pDepthMap;

    std::vector<uint16_t> sorted((size_t)w * h);
    for (size_t i = 0; i < sorted.size(); ++i)
        sorted[i] = depth[i * 3 + 1];
    std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
    const float z0 = sorted[sorted.size() / 2] / 65535.0f;

    // A round aperture in slot 550 ("Typ" 0).
    RZ_UI_AllocTextureData(550, 64, 64, 6, 1);
    auto* aperture = static_cast<uint16_t*>(RZ_UI_GetTexturePointer(550));
    ASSERT_NE(aperture, nullptr);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            for (int c = 0; c < 3; ++c)
                aperture[(y * 64 + x) * 3 + c] = (x - 31.5) * (x - 31.5) + (y - 31.5) * (y - 31.5) <= 784.0 ? 65535 : 0;

    std::unique_ptr<RZ_Params> params(new RZ_Params());
    params->previewscalingfactor = 1.0f;
    RZ_UI_GetLuminanzConvRGB(&params->lumr, &params->lumg, &params->lumb);
    params->kernel_exponent = 2.0f;
    params->loopstep = 1;
    const float rows[8] = {0.0f, 1.0f - z0, 0.5f, 1.0f, 0.5f, 0.25f, 0.5f, 0.5f};
    for (int i = 0; i < 8; ++i)
        params->p[i][0] = rows[i];
    params->p[8][1] = 100.0f;
    params->depthmap = const_cast<uint16_t*>(depth);
    params->depthmapwidth = w;
    params->depthmapheight = h;
    std::vector<uint16_t> out = fused;
    float* data = reinterpret_cast<float*>(out.data());
    ASSERT_EQ(OpenCLManager::getInstance()->executeKernel("RZ_calcPixel3ddof", w, h, data, data, 6, 6,
                                                          params.get(), -1, 0.0f, 0.0f, true, true),
              0);
    RZ_UI_FreeTextureData(550);

    // Pixels by their depth's distance from z0; gradient energy per pixel before and after.
    const std::vector<double> before = Luminance(fused.data(), w, h), after = Luminance(out.data(), w, h);
    std::vector<std::pair<float, size_t>> byDistance;
    for (int y = 0; y < h - 1; ++y)
        for (int x = 0; x < w - 1; ++x) {
            const size_t i = (size_t)y * w + x;
            byDistance.emplace_back(std::fabs(depth[i * 3 + 1] / 65535.0f - z0), i);
        }
    std::sort(byDistance.begin(), byDistance.end());
    auto share = [&](size_t from, size_t to) {
        double e0 = 0, e1 = 0;
        for (size_t k = from; k < to; ++k) {
            const size_t i = byDistance[k].second;
            const double dx0 = before[i + 1] - before[i], dy0 = before[i + w] - before[i];
            const double dx1 = after[i + 1] - after[i], dy1 = after[i + w] - after[i];
            e0 += dx0 * dx0 + dy0 * dy0;
            e1 += dx1 * dx1 + dy1 * dy1;
        }
        return e1 / e0;
    };
    const size_t n = byDistance.size();
    const double nearest = share(0, n / 4), farthest = share(n - n / 4, n);
    std::printf("[ dof      ] z0 %.3f, gradient energy kept: nearest quarter %.3f, farthest quarter %.3f\n", z0,
                nearest, farthest);
    EXPECT_LE(farthest, 0.7 * nearest);
}

// Contact sheet of the mirror, warp, wave, glass and depth-brush operators on the fused
// circuit-board stack with its own depth picture: each operator at its defaults and one
// strong setting, ray tracing with the light at three places, 3D structure with three
// brush types (blend, luminance-keyed, additive); one PNG grid in the contact-sheet folder
// (geometry2_contactsheet.png). Every run returns 0.
TEST_F(SeriesFusion, GeometryOperatorsOnTheFusedStackMakeAContactSheet)
{
    int w = 0, h = 0;
    const auto series = FusedCircuitBoard(320, &w, &h);
    ASSERT_NE(series, nullptr);
    const std::vector<uint16_t> fused(series->m_pBuffer, series->m_pBuffer + (size_t)w * h * 3);
    modeltest::GeometryTextures textures;

    using Rows = std::vector<std::vector<float>>;
    const std::vector<float> flatCurve = {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1};
    const std::vector<float> halfCurve = {0, 0.5f, 0.2f, 0.5f, 0.4f, 0.5f, 0.6f, 0.5f, 0.8f, 0.5f, 1, 0.5f};
    auto ray = [](float x, float y) { return Rows{{0.25f}, {1.0f}, {0.3f}, {0.5f}, {0.5f}, {0.5f}, {x, y}, {0, 0, 1, 1, 1}}; };
    auto structure = [](float typ) { return Rows{{typ}, {0.4f}, {0.5f}, {0.5f}, {0.5f}, {0.9f}}; };
    const struct Line {
        const char* kernel;
        std::vector<Rows> settings;  // without the combo, which is added as the next row
    } lines[] = {
        {"HorMirror", {{{0.0f}, {0.5f, 0.5f}}, {{0.2f}, {0.35f, 0.5f}}}},
        {"VerMirror", {{{1.0f}, {0.5f, 0.5f}}, {{0.0f}, {0.6f, 0.4f}}}},
        {"Kaleidoskop", {{{0.25f}, {0.5f}, {0.0f}, {0.5f}, {0.5f, 0.5f}}, {{0.8f}, {0.2f}, {0.4f}, {0.9f}, {0.5f, 0.5f}}}},
        {"Reflection", {{{0.5f}, {0.25f}, {0.25f}, {0.5f, 0.5f}}, {{1.0f}, {0.6f}, {0.9f}, {0.5f, 0.4f}}}},
        {"3draytrace", {{{1.0f}, {0.0f}, {0.2f}, {0.0f}, {0.5f}, {0.5f}, {0.5f, 0.5f}, {0, 0, 1, 1, 1}},
                        ray(0.15f, 0.2f), ray(0.85f, 0.5f), ray(0.5f, 0.9f)}},
        {"3dsnowcover", {{{1.0f}, {0.5f}, {0.25f}, {0.5f}, {0.25f}}, {{1.0f}, {1.0f}, {0.8f}, {1.0f}, {0.6f}}}},
        {"3dstructure", {{{0.0f}, {0.0f}, {0.5f}, {0.5f}, {0.5f}, {0.9f}}, structure(0.0f), structure(6.0f / 12),
                         structure(10.0f / 12)}},
        {"Magnet", {{{0.25f}, {0.5f}, {0.0f}, {0.5f, 0.5f}}, {{1.0f}, {0.8f}, {0.2f}, {0.5f, 0.5f}}}},
        {"Twirl", {{{0.5f}, {0.55f}, {0.0f}, {0.5f, 0.5f}}, {{0.9f}, {1.0f}, {0.0f}, {0.5f, 0.5f}}}},
        {"Airbag", {{{0.25f}, {0.0f}, {0.5f, 0.5f}}, {{1.0f}, {0.3f}, {0.4f, 0.6f}}}},
        {"Perspective", {{{0.5f}, {0.5f}, {0.0f}, {0.5f, 0.5f}}, {{0.9f}, {0.3f}, {0.1f}, {0.5f, 0.5f}}}},
        {"Trapez", {{{0.5f}, {0.5f}, {0.5f}, {0.5f}}, {{0.0f}, {0.7f}, {0.5f}, {0.5f}}}},
        {"WaveDistort", {{{0.3f}, {0.3f}, {0.3f}, {0.3f}, {0.0f}, flatCurve}, {{0.8f}, {0.6f}, {1.0f}, {1.0f}, {0.0f}, halfCurve}}},
        {"Dissolve", {{{0.505f}, {0.5f}, {0.25f}}, {{1.0f}, {1.0f}, {0.0f}}}},
        {"GlasStruct", {{{0.2f}, {0.5f}, {0.9f, 0.1f}}, {{0.6f}, {1.0f}, {0.2f, 0.8f}}}},
    };
    const int columns = 4, gap = 2, count = (int)(sizeof(lines) / sizeof(lines[0]));
    QImage sheet(columns * (w + gap), count * (h + gap), QImage::Format_ARGB32);
    sheet.fill(0xFF202020u);
    for (int row = 0; row < count; ++row)
        for (size_t col = 0; col < lines[row].settings.size(); ++col) {
            const std::string name = std::string("RZ_calcPixel") + lines[row].kernel;
            SCOPED_TRACE(name + " setting " + std::to_string(col));
            std::unique_ptr<RZ_Params> p(new RZ_Params());
            p->previewscalingfactor = 1.0f;
            RZ_UI_GetLuminanzConvRGB(&p->lumr, &p->lumg, &p->lumb);
            p->kernel_exponent = 2.0f;
            p->loopstep = 1;
            const Rows& rows = lines[row].settings[col];
            for (size_t i = 0; i < rows.size(); ++i)
                std::copy(rows[i].begin(), rows[i].end(), p->p[i]);
            p->p[rows.size()][1] = 100.0f;
            p->depthmap = series->m_pDepthMap;
            p->depthmapwidth = w;
            p->depthmapheight = h;
            std::vector<uint16_t> out = fused;
            float* data = reinterpret_cast<float*>(out.data());
            ASSERT_EQ(OpenCLManager::getInstance()->executeKernel(name.c_str(), w, h, data, data, 6, 6, p.get(), -1,
                                                                  0.0f, 0.0f, true, true),
                      0);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const uint16_t* q = &out[((size_t)y * w + x) * 3];
                    sheet.setPixel((int)col * (w + gap) + x, row * (h + gap) + y,
                                   qRgb(q[0] >> 8, q[1] >> 8, q[2] >> 8));
                }
        }
    const QByteArray env = qgetenv("NEVKO_CONTACT_SHEET_DIR");
    const QString folder = env.isEmpty() ? QDir::current().absoluteFilePath(QStringLiteral("contactsheet"))
                                         : QString::fromLocal8Bit(env);
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = QDir(folder).absoluteFilePath(QStringLiteral("geometry2_contactsheet.png"));
    EXPECT_TRUE(sheet.save(path, "PNG"));
    std::printf("[ sheet    ] %d operators on the fused stack (%d x %d) -> %s\n", count, w, h, qPrintable(path));
}
