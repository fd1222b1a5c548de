// RAW adjustment of a whole series (recording launcher): which exposures develop, previews
// and synthetic copies, progress and titles, the painter's masks and the manual weight maps
// with an active geometry, memory refused up front and a cancel between exposures; then
// the real geometry kernel on a weight map and the real kernels on real photos.
#include <gtest/gtest.h>

#include "engine/RZ_calc.h"
#include "engine/core/RZ_settings.h"
#include "engine/core/RZ_zoom.h"
#include "model/exposure.h"
#include "model/exposureseries.h"
#include "postprocessingtestsupport.h"
#include "rawadjusttestsupport.h"

#include <FreeImage.h>

#include <QObject>

#include <cmath>
#include <string>
#include <vector>

namespace {

using rawtest::Neutral;

// Exposures are 24 x 16 with 12 x 8 previews, while the painter's masks are 20 x 10. Because of
// this different resolution, mask launches can be told apart by their scaling factor 20 / 24.
constexpr unsigned kW = 24, kH = 16, kPW = 12, kPH = 8;
constexpr int kMaskW = 20, kMaskH = 10;

// The painter's buffers of the test: 14 standard masks, 4 composite masks and pictures,
// 16 texture masks.
struct PainterBuffers {
    // Every buffer gets its own constant: standard mask j holds 1000 x (j + 1), composite mask i
    // holds 500 + i, composite picture i holds 7000 + i, and texture t holds 300 + t. A change to
    // any one of them therefore shows.
    std::vector<unsigned short> standard[14], compositeMask[4], compositeImage[4], texture[16];
    int width = kMaskW, height = kMaskH;
    PainterBuffers()
    {
        const size_t n = (size_t)kMaskW * kMaskH;
        for (int j = 0; j < 14; ++j)
            standard[j].assign(n, (unsigned short)(1000 * (j + 1)));
        for (int i = 0; i < 4; ++i) {
            compositeMask[i].assign(n, (unsigned short)(500 + i));
            compositeImage[i].assign(n * 3, (unsigned short)(7000 + i));
        }
        for (int t = 0; t < 16; ++t)
            texture[t].assign(n, (unsigned short)(300 + t));
    }
};
// A global, because PainterSource is handed over as a plain function pointer. SetUp points it at
// the fixture's buffers and TearDown clears it.
PainterBuffers* s_painter = nullptr;

// Returns a default-built struct while no buffers are registered. Otherwise the pointers aim into
// the test's vectors, so whatever the engine writes through them lands in those vectors.
CExposureSeries::SRawAdjustPainterMasks PainterSource()
{
    CExposureSeries::SRawAdjustPainterMasks m;
    if (!s_painter)
        return m;
    m.iMaskWidth = s_painter->width;
    m.iMaskHeight = s_painter->height;
    for (int j = 0; j < 14; ++j)
        m.pStandardMask[j] = s_painter->standard[j].data();
    for (int i = 0; i < 4; ++i) {
        m.pCompositeMask[i] = s_painter->compositeMask[i].data();
        m.pCompositeImage[i] = s_painter->compositeImage[i].data();
    }
    for (int t = 0; t < 16; ++t)
        m.pTextureMask[t] = s_painter->texture[t].data();
    return m;
}

// A by-value snapshot of an exposure's full picture, preview and both manual weight maps, for
// before and after comparisons.
struct Copy {
    std::vector<unsigned short> full, preview;
    std::vector<short> manual, previewManual;
    static Copy Of(const CExposure* e)
    {
        Copy c;
        c.full.assign(e->m_pBuffer, e->m_pBuffer + kW * kH * 3);
        c.preview.assign(e->m_pPreviewBuffer, e->m_pPreviewBuffer + kPW * kPH * 3);
        c.manual.assign(e->m_pManualWeightMap, e->m_pManualWeightMap + kW * kH);
        c.previewManual.assign(e->m_pPreviewManualWeightMap, e->m_pPreviewManualWeightMap + kPW * kPH);
        return c;
    }
    bool operator==(const Copy& o) const
    {
        return full == o.full && preview == o.preview && manual == o.manual &&
               previewManual == o.previewManual;
    }
};

// Fixture: a series of three 24 x 16 exposures, where exposure 1 is synthetic with exposure value
// 0.8 and exposure 0 is the master. The painter's buffers are registered as the mask source.
class RawSeries : public ::testing::Test
{
protected:
    pptest::RecordingLauncher launcher;
    CExposureSeries series{false};
    PainterBuffers painter;
    int m_panorama = 0;

    void SetUp() override
    {
        modeltest::EnsureApplication();
        CPostProcessing::SetLauncher(&launcher);
        s_painter = &painter;
        CExposureSeries::SetPainterMaskSource(&PainterSource);
        m_panorama = RZ_UI_GetPanoramaMode();
        RZ_UI_SetIsCalculatingCancelRequest(0);
        // Pixel value 2000 + 37i + 5000k. The largest, at i = 1151 and k = 2, is 54587, so no
        // value wraps and each exposure differs.
        for (int k = 0; k < 3; ++k) {
            auto* e = new CExposure();
            e->m_uiWidth = kW;
            e->m_uiHeight = kH;
            e->m_uiPreviewWidth = kPW;
            e->m_uiPreviewHeight = kPH;
            ASSERT_TRUE(e->CreateBuffer());
            e->m_bMetadataRead = true;
            for (size_t i = 0; i < kW * kH * 3; ++i)
                e->m_pBuffer[i] = (unsigned short)(2000 + i * 37 + k * 5000);
            // The preview is built with the same zoom call the tests later use to check a rebuilt
            // preview.
            RZ_MT_zoomPreviewPicture(e->m_pBuffer, e->m_pPreviewBuffer, (float)kPW, (float)kPH,
                                     (float)kPW, (float)kW, (float)kH, 0, 0, (float)kW, (float)kH);
            // Map values 100k + i - 150 start at -150 for exposure 0, so most are non-zero. The
            // preview maps hold -7 - k.
            for (size_t i = 0; i < kW * kH; ++i)
                e->m_pManualWeightMap[i] = (short)(100 * k + (int)i - 150);
            for (size_t i = 0; i < kPW * kPH; ++i)
                e->m_pPreviewManualWeightMap[i] = (short)(-7 - k);
            series.m_vecExposures.push_back(e);
        }
        series.m_uiWidth = kW;
        series.m_uiHeight = kH;
        series.m_uiPreviewWidth = kPW;
        series.m_uiPreviewHeight = kPH;
        // The synthetic exposure is not developed itself, so only exposures 0 and 2 count.
        series.m_vecExposures[1]->m_bSynthetic = true;
        series.m_vecExposures[1]->m_fExposureValue = 0.8f;
        series.SetMaster(series.m_vecExposures[0]);
    }
    void TearDown() override
    {
        CPostProcessing::SetLauncher(nullptr);
        CExposureSeries::SetPainterMaskSource(nullptr);
        s_painter = nullptr;
        RZ_UI_SetPanoramaMode(m_panorama);
        RZ_UI_SetIsCalculatingCancelRequest(0);
    }
    CExposure* E(int i) { return series.m_vecExposures[i]; }

    struct Run {
        int result = 0;
        std::vector<QString> titles;
        std::vector<float> progress;  // category 22
        std::vector<QString> lines;   // texts of category 22
    };
    // Runs CalcRAWAdjust with category 22 open and records each window title. From the captured
    // messages of category 22, it keeps every progress value that is not negative and every
    // non-empty text.
    Run Develop(const RZ_RAWADJUST_DATA& record)
    {
        Run run;
        modeltest::ProgressCapture capture;
        HDRProgressThread::OpenCategory(22, false);
        // DirectConnection makes the slot run inside the emitting call, so the titles are already
        // in run.titles when CalcRAWAdjust returns.
        QObject::connect(HDRProgressThread::GetInstance(), &HDRProgressThread::updateWindowTitle,
                         HDRProgressThread::GetInstance(),
                         [&run](QString t) { run.titles.push_back(t); }, Qt::DirectConnection);
        testing::internal::CaptureStdout();
        run.result = series.CalcRAWAdjust(record);
        testing::internal::GetCapturedStdout();
        for (const SMessage& m : capture.Messages()) {
            if (m.category != 22)
                continue;
            if (m.progress >= 0.0f)
                run.progress.push_back(m.progress);
            if (!m.text.isEmpty())
                run.lines.push_back(m.text);
        }
        return run;
    }
};

// Adds 100 to every value of the picture when the kernel is `name`.
std::function<void(const std::string&, unsigned short*, unsigned, unsigned)> AddHundred(
    const std::string& name)
{
    // The name is captured by value, so the returned callback does not depend on the argument's
    // lifetime.
    return [name](const std::string& n, unsigned short* d, unsigned w, unsigned h) {
        if (n == name)
            for (size_t i = 0; i < (size_t)w * h * 3; ++i)
                d[i] = (unsigned short)(d[i] + 100);
    };
}

// True when wanted occurs in seen as a subsequence, each value within 1e-4. For example, seen 0.2,
// 0.5, 0.7, 1.0 contains wanted 0.5, 1.0, but not 1.0, 0.5.
bool HasInOrder(const std::vector<float>& seen, const std::vector<float>& wanted)
{
    size_t k = 0;
    for (float v : seen)
        if (k < wanted.size() && std::fabs(v - wanted[k]) < 1e-4f)
            ++k;
    return k == wanted.size();
}

// Only ColorTemperature is active, so each of the two real exposures gets one launch. Progress
// reaches 0.5 after the first and 1.0 after the second, and the window titles count 1/2 and 2/2.
TEST_F(RawSeries, DevelopsTheRealExposuresAndRebuildsTheSynthetic)
{
    RZ_RAWADJUST_DATA r = Neutral();
    r.SetValue(RZ_RAWVALUE_WHITEBALANCE_TEMPERATURE, 0.7f);
    launcher.act = AddHundred("RZ_calcPixelColorTemperature");
    const Copy before0 = Copy::Of(E(0)), before1 = Copy::Of(E(1)), before2 = Copy::Of(E(2));
    const PainterBuffers painterBefore = painter;
    const Run run = Develop(r);
    EXPECT_EQ(run.result, CExposureSeries::kRawAdjustDone);
    EXPECT_EQ(series.GetRAWAdjustDeveloped(), 2);
    EXPECT_EQ(launcher.Names().size(), 2u);
    EXPECT_NE(std::find(run.titles.begin(), run.titles.end(), QStringLiteral("RAW-Entwicklung 1/2")),
              run.titles.end());
    EXPECT_NE(std::find(run.titles.begin(), run.titles.end(), QStringLiteral("RAW-Entwicklung 2/2")),
              run.titles.end());
    EXPECT_TRUE(HasInOrder(run.progress, {0.5f, 1.0f}));
    for (int k : {0, 2}) {
        const Copy& b = k == 0 ? before0 : before2;
        // Every value of the developed picture is its old value plus the fake kernel's 100.
        for (size_t i = 0; i < b.full.size(); ++i)
            ASSERT_EQ(E(k)->m_pBuffer[i], (unsigned short)(b.full[i] + 100)) << k << " " << i;
        // The preview is the developed picture shrunk again.
        std::vector<unsigned short> preview(kPW * kPH * 3);
        RZ_MT_zoomPreviewPicture(E(k)->m_pBuffer, preview.data(), (float)kPW, (float)kPH, (float)kPW,
                                 (float)kW, (float)kH, 0, 0, (float)kW, (float)kH);
        EXPECT_EQ(Copy::Of(E(k)).preview, preview);
        EXPECT_EQ(Copy::Of(E(k)).manual, b.manual);  // no geometry: maps stay
    }
    // The synthetic copy was made again from the developed master.
    const Copy synthetic = Copy::Of(E(1));
    // The synthetic preview changed, and UpdateSynthetics reproduces it exactly, so it was rebuilt
    // from the developed master. Its full buffer stays as it was.
    EXPECT_NE(synthetic.preview, before1.preview);
    series.UpdateSynthetics();
    EXPECT_EQ(Copy::Of(E(1)).preview, synthetic.preview);
    EXPECT_EQ(synthetic.full, before1.full);
    // Without geometry, the painter's masks are not touched.
    EXPECT_EQ(painter.standard[3], painterBefore.standard[3]);
}

// With lens distortion active, the fake geometry inverts channels 0 and 2. Which values come out
// inverted shows which channel each mask or map went through.
TEST_F(RawSeries, GeometryMovesMasksAndMapsWithItsProgress)
{
    RZ_RAWADJUST_DATA r = Neutral();
    r.SetValue(RZ_RAWVALUE_DISTORTION_LENS, 0.7f);
    // The "geometry" inverts the first and third channel and keeps the second.
    launcher.act = [](const std::string& n, unsigned short* d, unsigned w, unsigned h) {
        if (n != "RZ_calcPixelRAWGeometry")
            return;
        for (size_t i = 0; i < (size_t)w * h; ++i) {
            d[3 * i] = (unsigned short)(65535 - d[3 * i]);
            d[3 * i + 2] = (unsigned short)(65535 - d[3 * i + 2]);
        }
    };
    const PainterBuffers before = painter;
    const Copy synthetic = Copy::Of(E(1));
    const Copy real = Copy::Of(E(2));
    const Run run = Develop(r);
    EXPECT_EQ(run.result, CExposureSeries::kRawAdjustDone);
    EXPECT_TRUE(HasInOrder(run.progress, {0.35f, 0.7f, 0.82f, 0.9f, 1.0f}));
    // Standard masks, composite masks and element 0 of each composite picture come out inverted,
    // while element 1 of each composite picture stays. The texture masks are not moved at all.
    for (int j = 0; j < 14; ++j)
        EXPECT_EQ(painter.standard[j][5], (unsigned short)(65535 - before.standard[j][5])) << j;
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(painter.compositeMask[i][0], (unsigned short)(65535 - before.compositeMask[i][0]));
        EXPECT_EQ(painter.compositeImage[i][0], (unsigned short)(65535 - before.compositeImage[i][0]));
        EXPECT_EQ(painter.compositeImage[i][1], before.compositeImage[i][1]);
    }
    for (int t = 0; t < 16; ++t)
        EXPECT_EQ(painter.texture[t], before.texture[t]) << t;
    // Weight maps (real and synthetic): v -> 65535 - (v + 32768) - 32768 = -v - 1.
    for (size_t i = 0; i < kW * kH; ++i) {
        // For v = -150: 32618 after the shift, 32917 after inversion, and 149 after shifting back,
        // which equals -(-150) - 1.
        ASSERT_EQ(E(2)->m_pManualWeightMap[i], (short)(-real.manual[i] - 1)) << i;
        ASSERT_EQ(E(1)->m_pManualWeightMap[i], (short)(-synthetic.manual[i] - 1)) << i;
    }
    // The preview map must equal the new full map shrunk with the weight-map zoom.
    std::vector<short> preview(kPW * kPH);
    RZ_UI_zoomPreviewWeightmapInterpolateLowQuantize(E(2)->m_pManualWeightMap, preview.data(),
                                                     (float)kPW, (float)kPH, (float)kPW, (float)kW,
                                                     (float)kH, 0, 0, (float)kW, (float)kH);
    EXPECT_EQ(Copy::Of(E(2)).previewManual, preview);
    // Masks get the rows at their own resolution.
    bool maskLaunch = false;
    // Mask launches run with category -1 and scaling factor 20 / 24 ≈ 0.8333, and carry the lens
    // value 0.7 in p[0][0].
    for (const pptest::SLaunch& l : launcher.Of("RZ_calcPixelRAWGeometry"))
        if (l.category == -1 && std::fabs(l.params.previewscalingfactor - 20.0f / 24.0f) < 1e-5f) {
            maskLaunch = true;
            EXPECT_FLOAT_EQ(l.params.p[0][0], 0.7f);
        }
    EXPECT_TRUE(maskLaunch);
}

// An all-zero weight map stays zero, and its preview, which held -7, is rebuilt as zero. The fake
// kernel's 12345 everywhere would have made any processed map non-zero, as exposure 2 shows.
TEST_F(RawSeries, AnEmptyWeightMapStaysAndItsPreviewIsRebuilt)
{
    RZ_RAWADJUST_DATA r = Neutral();
    r.SetValue(RZ_RAWVALUE_DISTORTION_ROTATE, 0.6f);
    std::fill(E(0)->m_pManualWeightMap, E(0)->m_pManualWeightMap + kW * kH, (short)0);
    launcher.act = [](const std::string&, unsigned short* d, unsigned w, unsigned h) {
        std::fill(d, d + (size_t)w * h * 3, (unsigned short)12345);
    };
    Develop(r);
    for (size_t i = 0; i < kW * kH; ++i)
        ASSERT_EQ(E(0)->m_pManualWeightMap[i], 0);
    for (size_t i = 0; i < kPW * kPH; ++i)
        ASSERT_EQ(E(0)->m_pPreviewManualWeightMap[i], 0);
    EXPECT_NE(E(2)->m_pManualWeightMap[0], 0);
}

// 2^19 x 2^19 is 2^38 mask pixels, far more than can be allocated. The run fails with
// kRawAdjustNoMemory before any kernel launch, and every exposure and mask keeps its contents.
TEST_F(RawSeries, RefusedMemoryChangesNothing)
{
    painter.width = 1 << 19;  // the mask buffer cannot be had
    painter.height = 1 << 19;
    RZ_RAWADJUST_DATA r = Neutral();
    r.SetValue(RZ_RAWVALUE_DISTORTION_LENS, 0.7f);
    r.SetValue(RZ_RAWVALUE_FX_SEPIA, 0.7f);
    launcher.act = AddHundred("RZ_calcPixelSepia");
    const Copy b0 = Copy::Of(E(0)), b1 = Copy::Of(E(1)), b2 = Copy::Of(E(2));
    const PainterBuffers before = painter;
    const Run run = Develop(r);
    EXPECT_EQ(run.result, CExposureSeries::kRawAdjustNoMemory);
    EXPECT_TRUE(launcher.launches.empty());
    EXPECT_TRUE(Copy::Of(E(0)) == b0);
    EXPECT_TRUE(Copy::Of(E(1)) == b1);
    EXPECT_TRUE(Copy::Of(E(2)) == b2);
    EXPECT_EQ(painter.standard[0], before.standard[0]);
}

// The fake kernel adds 7 to every value on each launch and sets the cancel request during the
// second Sepia launch, which belongs to the second real exposure.
TEST_F(RawSeries, CancelAfterTheFirstExposureLeavesTheSecondAlone)
{
    RZ_RAWADJUST_DATA r = Neutral();
    r.SetValue(RZ_RAWVALUE_DISTORTION_LENS, 0.7f);
    r.SetValue(RZ_RAWVALUE_FX_SEPIA, 0.7f);
    int sepia = 0;
    launcher.act = [&sepia](const std::string& n, unsigned short* d, unsigned w, unsigned h) {
        for (size_t i = 0; i < (size_t)w * h * 3; ++i)
            d[i] = (unsigned short)(d[i] + 7);
        if (n == "RZ_calcPixelSepia" && ++sepia == 2)
            RZ_UI_SetIsCalculatingCancelRequest(1);  // during the second exposure
    };
    const Copy b0 = Copy::Of(E(0)), b2 = Copy::Of(E(2));
    const PainterBuffers before = painter;
    const Run run = Develop(r);
    EXPECT_EQ(run.result, CExposureSeries::kRawAdjustCancelled);
    // Exposure 0 stays developed, both its picture and its moved weight map, while exposure 2 is
    // untouched. The painter's masks are unchanged, and a single text reports the cancel.
    EXPECT_EQ(series.GetRAWAdjustDeveloped(), 1);
    EXPECT_TRUE(Copy::Of(E(2)) == b2);
    EXPECT_NE(Copy::Of(E(0)).full, b0.full);
    EXPECT_NE(Copy::Of(E(0)).manual, b0.manual);
    EXPECT_EQ(painter.standard[0], before.standard[0]);
    ASSERT_EQ(run.lines.size(), 1u);
    EXPECT_EQ(run.lines[0], QStringLiteral("RAW-Entwicklung abgebrochen: 1 von 2 Bildern entwickelt"));
}

// The real geometry kernel: what it brings in from outside the picture becomes weight 0.
TEST(RawWeightmapGeometry, RevealedBordersBecomeNeutral)
{
    // Autofit is off, so the zoom alone decides the borders. Every map value starts at -20000, so
    // a 0 at the corners can only come from outside the picture, while the centre keeps -20000.
    modeltest::EnsureApplication();
    CExposureSeries series(false);
    const int w = 64, h = 48;
    series.m_uiWidth = w;
    series.m_uiHeight = h;
    RZ_RAWADJUST_DATA r = Neutral();
    r.SetSwitch(RZ_RAWSWITCH_DISTORTION_AUTOFIT, false);
    r.SetValue(RZ_RAWVALUE_DISTORTION_ZOOM, 0.2f);  // smaller: the borders come from outside
    std::vector<short> map((size_t)w * h, (short)-20000);
    std::vector<unsigned short> buffer((size_t)w * h * 3);
    testing::internal::CaptureStdout();
    series.CalcRAWAdjustDistortionOnManualWeightmap(r, w, h, map.data(), buffer.data());
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(map[0], 0);
    EXPECT_EQ(map[(size_t)w * h - 1], 0);
    EXPECT_EQ(map[(size_t)(h / 2) * w + w / 2], -20000);
}

}  // namespace

namespace {

struct Stats {
    double redToBlue = 0, centre = 0, corners = 0;
};

// Red-to-blue ratio of the whole picture and the mean luminance of the central ninth and
// of the four corner boxes (each a tenth of the sides).
Stats Measure(const unsigned short* p, int w, int h)
{
    // Red over blue across all pixels; max(1, b) keeps a picture without blue from dividing by
    // zero.
    Stats s;
    double r = 0, b = 0;
    for (size_t i = 0; i < (size_t)w * h; ++i) {
        r += p[3 * i];
        b += p[3 * i + 2];
    }
    s.redToBlue = r / std::max(1.0, b);
    auto box = [&](int x0, int y0, int x1, int y1) {
        double sum = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const unsigned short* q = p + 3 * ((size_t)y * w + x);
                sum += q[0] + q[1] + q[2];
            }
        // The mean per channel value: the box's sum divided by 3 times its area.
        return sum / (3.0 * (x1 - x0) * (y1 - y0));
    };
    // The centre box is the middle third in each direction; with w = 240, each corner box is 24
    // wide.
    s.centre = box(w / 3, h / 3, 2 * w / 3, 2 * h / 3);
    const int bw = w / 10, bh = h / 10;
    s.corners = (box(0, 0, bw, bh) + box(w - bw, 0, w, bh) + box(0, h - bh, bw, h) +
                 box(w - bw, h - bh, w, h)) / 4.0;
    return s;
}

// The real kernels on three real exposures: a warmer white balance and a vignette.
TEST(RawSeriesRealKernels, WarmerAndVignettedRoom)
{
    modeltest::EnsureApplication();
    CExposureSeries series(false);
    const int w = 240;
    int h = 0;
    std::vector<Stats> before;
    for (int k : {1, 3, 5}) {
        std::vector<uint16_t> px;
        // Each exposure is scaled to 240 wide, and LoadScaledJpeg sets h.
        ASSERT_TRUE(modeltest::LoadScaledJpeg(
            QStringLiteral(NEVKO_TESTDATA_DIR "/exposure-room/stack_room_exp_%1.jpg").arg(k), w, &h, &px));
        auto* e = new CExposure();
        e->m_uiWidth = w;
        e->m_uiHeight = h;
        e->m_uiPreviewWidth = w / 2;
        e->m_uiPreviewHeight = h / 2;
        ASSERT_TRUE(e->CreateBuffer());
        e->m_bMetadataRead = true;
        std::copy(px.begin(), px.end(), e->m_pBuffer);
        series.m_vecExposures.push_back(e);
        before.push_back(Measure(e->m_pBuffer, w, h));
    }
    series.m_uiWidth = w;
    series.m_uiHeight = h;
    series.m_uiPreviewWidth = w / 2;
    series.m_uiPreviewHeight = h / 2;
    // Exposure 1, the middle one of the three, is the master.
    series.SetMaster(series.m_vecExposures[1]);
    RZ_RAWADJUST_DATA r = Neutral();
    r.SetValue(RZ_RAWVALUE_WHITEBALANCE_TEMPERATURE, 0.7f);
    r.SetValue(RZ_RAWVALUE_DISTORTION_VIGNETTE, 0.1f);
    testing::internal::CaptureStdout();
    EXPECT_EQ(series.CalcRAWAdjust(r), CExposureSeries::kRawAdjustDone);
    testing::internal::GetCapturedStdout();
    for (int k = 0; k < 3; ++k) {
        const Stats after = Measure(series.m_vecExposures[k]->m_pBuffer, w, h);
        // Warmer means red over blue must rise by more than 2 %. The vignette must bring the
        // corner-to-centre ratio below 0.9 of its earlier value.
        EXPECT_GT(after.redToBlue, before[k].redToBlue * 1.02) << k;
        EXPECT_LT(after.corners / after.centre, 0.9 * before[k].corners / before[k].centre) << k;
    }
}

// Every pass of the chain with the real kernels, and the brilliance blend and the copies
// between passes, give the same picture with one thread as with eight (the passes split
// their rows into as many bands as there are threads). The picture is large enough for
// the copies to be sliced.
TEST(RawChainRealKernels, OneThreadAndEightThreadsDevelopTheSamePicture)
{
    modeltest::EnsureApplication();
    const int w = 800;
    int h = 0;
    std::vector<uint16_t> px;
    ASSERT_TRUE(modeltest::LoadScaledJpeg(
        QStringLiteral(NEVKO_TESTDATA_DIR "/exposure-room/stack_room_exp_3.jpg"), w, &h, &px));
    // 2 << 20 is 2,097,152 bytes. At 6 bytes per pixel, a picture of 800 x 600, for example, takes
    // 2,880,000 bytes.
    ASSERT_GT((size_t)w * h * 6, (size_t)2 << 20);
    CExposureSeries series(false);
    series.m_uiWidth = 2 * w;  // a preview run: every radius at half its full size
    series.m_uiHeight = 2 * h;
    RZ_RAWADJUST_DATA r = rawtest::AllActive();
    r.SetValue(RZ_RAWVALUE_FX_GAUSS_BLUR, 0.1f);
    // The ideal thread count is saved here and restored after both runs.
    const int saved = RZ_UI_GetIdealThreadCount();
    std::vector<uint16_t> results[2];
    const int threads[2] = {1, 8};
    for (int t = 0; t < 2; ++t) {
        RZ_UI_SetIdealThreadCount(threads[t]);
        results[t].assign(px.size(), 0);
        CExposureSeries::SRawAdjustRun run;
        run.bAutoLuminance = true;
        run.bRestoreLuminance = true;
        testing::internal::CaptureStdout();
        // Category -1 and the full progress range. Automatic luminance with restore means both
        // runs start from the same coefficients.
        EXPECT_EQ(series.CalcRAWAdjustOnBuffer(r, w, h, px.data(), results[t].data(), -1, 0, 1, 1, run),
                  CExposureSeries::kRawAdjustDone);
        testing::internal::GetCapturedStdout();
    }
    RZ_UI_SetIdealThreadCount(saved);
    // Checks first that the chain changed the picture at all, so that equal results across thread
    // counts mean something.
    EXPECT_NE(results[0], px);
    EXPECT_TRUE(results[0] == results[1]);
}

}  // namespace
