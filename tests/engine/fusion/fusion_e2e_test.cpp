// The whole fusion path on real photos: weight maps of a focus kernel, winner-takes-all
// normalisation, smoothing and weighted fusion, run as the series driver runs them.
// Two shots made from one photo, each sharp in one half, must fuse into a picture that is
// sharp in both halves and close to the photo; every focus kernel must pick the sharp
// half; the result must not depend on the thread count; a real focus series must fuse
// into a picture sharper than any of its shots.
#include "fixtures/fusion_fixture.h"

#include <gtest/gtest.h>

#include <QThread>
#include <QThreadPool>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace fusionfixture;

// The default operator of the fusion dock ("Focus Stacking MCE").
const char* const kDefaultKernel = "RZ_calcPixelHDRfocusstackmce";

std::string PcbShot(int index)
{
    char name[64];
    std::snprintf(name, sizeof(name), "/focus-pcb-depthmap/pcb_%03d.JPG", index);
    return TestDataDir() + name;
}

// The photo at the given size (engine zoom).
Picture LoadPcb(int index, int width, int height)
{
    Picture full;
    if (!LoadPicture(PcbShot(index), &full))
        return Picture();
    return Resized(full, width, height);
}

// Two shots of the photo: `left` keeps the left half and has the right half box-blurred
// (two passes of radius 8), `right` the reverse.
void MakeHalfSharpShots(const Picture& photo, Picture* left, Picture* right)
{
    Picture blurred = photo;
    ASSERT_EQ(RZ_MT_BlurUnsignedShort3BufferKernelSize(16, 2, photo.width, photo.height,
                                                       photo.rgb.data(), blurred.rgb.data(), 6,
                                                       6),
              0);
    *left = photo;
    *right = photo;
    const int half = photo.width / 2;
    for (int y = 0; y < photo.height; ++y)
        for (int x = 0; x < photo.width; ++x) {
            Picture* target = x < half ? right : left;
            const size_t i = ((size_t)y * photo.width + x) * 3;
            for (int c = 0; c < 3; ++c)
                target->rgb[i + c] = blurred.rgb[i + c];
        }
}

// The built-in defaults of the operator that names `kernel`: halo 0.5 for the pyramid
// operators, smoothing 0.15 for Lin and Lum.
FusionParameterBlock OperatorDefaults(const std::string& kernel)
{
    const bool pyramid = kernel.find("pyramid") != std::string::npos;
    const bool linLum = kernel.find("stacklin") != std::string::npos ||
                        kernel.find("stacklum") != std::string::npos;
    return DefaultFocusBlock(pyramid ? 0.5f : 0.0f, linLum ? 0.15f : 0.1f);
}

// The picture fused alone: the same path with one exposure reproduces it through the
// output curve of the fusion, which is what a perfect fusion of sharp shots gives.
Picture ThroughOutputCurve(const Picture& picture, const char* kernel)
{
    Series series({&picture});
    EXPECT_EQ(RunFusionRound(series, kernel, OperatorDefaults(kernel)), 0);
    return series.result;
}

class FusionEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        poolMax = QThreadPool::globalInstance()->maxThreadCount();
        guard.reset(new SettingsGuard);
        RZ_UI_SetIdealThreadCount(QThread::idealThreadCount());
    }
    void TearDown() override
    {
        guard.reset();
        QThreadPool::globalInstance()->setMaxThreadCount(poolMax);
    }
    std::unique_ptr<SettingsGuard> guard;
    int poolMax = 0;
};

// The acceptance case: the default kernel with the operator's default sliders on two
// 1024 x 768 shots of the circuit-board photo.
TEST_F(FusionEndToEnd, TwoHalfSharpShotsFuseIntoOneSharpPicture)
{
    const Picture photo = LoadPcb(0, 1024, 768);
    ASSERT_EQ(photo.width, 1024) << "cannot load " << PcbShot(0);
    Picture left, right;
    MakeHalfSharpShots(photo, &left, &right);

    Series series({&left, &right});
    StageTimes times;
    ASSERT_EQ(RunFusionRound(series, kDefaultKernel, DefaultFocusBlock(), 0, &times), 0);
    const Picture& fused = series.result;

    const Picture reference = ThroughOutputCurve(photo, kDefaultKernel);
    const Picture leftCurve = ThroughOutputCurve(left, kDefaultKernel);
    const Picture rightCurve = ThroughOutputCurve(right, kDefaultKernel);

    const int w = photo.width, half = w / 2;
    struct Half {
        const char* what;
        int x0, x1;
        const Picture* sharp;  // the shot that is sharp there
        const Picture* soft;
    } halves[] = {{"left half", 0, half, &left, &right}, {"right half", half, w, &right, &left}};
    for (const Half& h : halves) {
        const double eFused = GradientEnergy(fused, h.x0, h.x1);
        const double eSharp = GradientEnergy(*h.sharp, h.x0, h.x1);
        const double eSoft = GradientEnergy(*h.soft, h.x0, h.x1);
        const double eReference = GradientEnergy(reference, h.x0, h.x1);
        std::printf("[ energy   ] %s: fused %.3e, sharp shot %.3e, soft shot %.3e, photo through "
                    "curve %.3e\n",
                    h.what, eFused, eSharp, eSoft, eReference);
        // The blur removes most of the gradient energy; the fusion takes the sharp shot.
        ASSERT_LT(eSoft, 0.5 * eSharp) << h.what << ": the blur did not soften the shot";
        EXPECT_GT(eFused, 2.0 * eSoft) << h.what;
        EXPECT_GT(eFused, 0.9 * eSharp) << h.what;
        EXPECT_GT(eFused, 0.95 * eReference) << h.what;
    }
    // Over both halves together the result is sharper than either shot.
    const double eFused = GradientEnergy(fused, 0, w);
    EXPECT_GT(eFused, GradientEnergy(left, 0, w));
    EXPECT_GT(eFused, GradientEnergy(right, 0, w));
    EXPECT_GT(eFused, 1.3 * std::max(GradientEnergy(left, 0, w), GradientEnergy(right, 0, w)));

    // Close to the photo: far closer to it (through the same output curve) than either
    // shot, and within half a percent of full scale on average.
    const double dFused = MeanAbsDifference(fused, reference, 0, w);
    const double dLeft = MeanAbsDifference(leftCurve, reference, 0, w);
    const double dRight = MeanAbsDifference(rightCurve, reference, 0, w);
    std::printf("[ distance ] to the photo through the curve: fused %.1f, left shot %.1f, right "
                "shot %.1f; fused to the raw photo %.1f (16-bit units)\n",
                dFused, dLeft, dRight, MeanAbsDifference(fused, photo, 0, w));
    std::printf("[ stages   ] weights %.1f ms, normalise %.1f ms, smooth %.1f ms, fuse %.1f ms\n",
                times.weights, times.normalise, times.smooth, times.fuse);
    EXPECT_LT(dFused, 0.25 * std::min(dLeft, dRight));
    EXPECT_LT(dFused, 0.005 * 65535.0);
    // Away from the seam the result is the sharp shot through the curve, pixel for pixel
    // within a few units (the soft shot keeps only the minimum weight 32).
    const int margin = w / 8;
    EXPECT_LT(MeanAbsDifference(fused, reference, 0, half - margin), 40.0);
    EXPECT_LT(MeanAbsDifference(fused, reference, half + margin, w), 40.0);
}

// Every focus kernel, by name, picks the sharp half: the fused picture lies much closer to
// the photo than either shot and keeps most of its gradient energy. The Lin and Lum
// kernels judge each pixel alone against its window (no window mean of the measure) and
// saturate at the default gain, so at many pixels the soft shot wins or ties: they get
// the looser bounds of their rows (measured: about 0.43 of the shots' distance, 0.73-0.76
// of the photo's energy; the window-mean kernels about 0.02 and 0.99).
TEST_F(FusionEndToEnd, EveryFocusKernelPicksTheSharpHalf)
{
    const Picture photo = LoadPcb(0, 512, 384);
    ASSERT_EQ(photo.width, 512) << "cannot load " << PcbShot(0);
    Picture left, right;
    MakeHalfSharpShots(photo, &left, &right);
    const int w = photo.width, half = w / 2;
    struct Case {
        const char* kernel;
        double maxDistanceShare;  // of the nearer shot's distance to the photo
        double minEnergyShare;    // of the photo's gradient energy, per half
    } cases[] = {
        {"RZ_calcPixelHDRfocusstackmce", 0.1, 0.95},
        {"RZ_calcPixelHDRfocusstackmse", 0.1, 0.95},
        {"RZ_calcPixelHDRfocusstackvar", 0.1, 0.95},
        {"RZ_calcPixelHDRfocusstackrgb", 0.1, 0.95},
        {"RZ_calcPixelHDRfocusstackpyramidmce", 0.1, 0.95},
        {"RZ_calcPixelHDRfocusstackpyramidmse", 0.1, 0.95},
        {"RZ_calcPixelHDRfocusstackpyramidvar", 0.1, 0.95},
        {"RZ_calcPixelHDRfocusstackpyramidrgb", 0.1, 0.95},
        {"RZ_calcPixelHDRfocusstacklin", 0.6, 0.6},
        {"RZ_calcPixelHDRfocusstacklum", 0.6, 0.6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kernel);
        const Picture reference = ThroughOutputCurve(photo, c.kernel);
        const double dLeft =
            MeanAbsDifference(ThroughOutputCurve(left, c.kernel), reference, 0, w);
        const double dRight =
            MeanAbsDifference(ThroughOutputCurve(right, c.kernel), reference, 0, w);
        Series series({&left, &right});
        ASSERT_EQ(RunFusionRound(series, c.kernel, OperatorDefaults(c.kernel)), 0);
        const double dFused = MeanAbsDifference(series.result, reference, 0, w);
        std::printf("[ %-35s ] distance fused %.1f, shots %.1f / %.1f; energy left %.3e right "
                    "%.3e (photo %.3e / %.3e)\n",
                    c.kernel, dFused, dLeft, dRight, GradientEnergy(series.result, 0, half),
                    GradientEnergy(series.result, half, w), GradientEnergy(reference, 0, half),
                    GradientEnergy(reference, half, w));
        EXPECT_LT(dFused, c.maxDistanceShare * std::min(dLeft, dRight));
        for (int side = 0; side < 2; ++side) {
            const int x0 = side ? half : 0, x1 = side ? w : half;
            const Picture& soft = side ? left : right;
            EXPECT_GT(GradientEnergy(series.result, x0, x1),
                      c.minEnergyShare * GradientEnergy(reference, x0, x1))
                << (side ? "right" : "left") << " half";
            EXPECT_GT(GradientEnergy(series.result, x0, x1), 1.5 * GradientEnergy(soft, x0, x1))
                << (side ? "right" : "left") << " half";
        }
    }
}

// The path splits every stage into row bands on the task pool; one thread and all threads
// give the same picture and the same fusion statistics.
TEST_F(FusionEndToEnd, ResultDoesNotDependOnTheThreadCount)
{
    const Picture photo = LoadPcb(0, 640, 480);
    ASSERT_EQ(photo.width, 640) << "cannot load " << PcbShot(0);
    Picture left, right;
    MakeHalfSharpShots(photo, &left, &right);

    struct Outcome {
        std::vector<uint16_t> result;
        float evmin, evmin2, evmax;
    } outcome[2];
    for (int run = 0; run < 2; ++run) {
        const bool all = run == 1;
        QThreadPool::globalInstance()->setMaxThreadCount(all ? poolMax : 1);
        RZ_UI_SetIdealThreadCount(all ? QThread::idealThreadCount() : 1);
        Series series({&left, &right});
        ASSERT_EQ(RunFusionRound(series, "RZ_calcPixelHDRfocusstackpyramidmce",
                                 DefaultFocusBlock(0.5f)),
                  0);
        outcome[run] = {series.result.rgb, EVmin, EVmin2, EVmax};
    }
    EXPECT_TRUE(outcome[0].result == outcome[1].result);
    EXPECT_EQ(outcome[0].evmin, outcome[1].evmin);
    EXPECT_EQ(outcome[0].evmin2, outcome[1].evmin2);
    EXPECT_EQ(outcome[0].evmax, outcome[1].evmax);
    EXPECT_GT(outcome[1].evmax, outcome[1].evmin);
}

// The real focus series (ten shots of a circuit board at different focus distances, small
// shifts between them, not aligned here) fuses into a picture sharper than every shot.
TEST_F(FusionEndToEnd, RealFocusSeriesIsSharperThanEveryShot)
{
    std::vector<Picture> shots;
    for (int i = 0; i < 10; ++i) {
        shots.push_back(LoadPcb(i, 1024, 768));
        ASSERT_EQ(shots.back().width, 1024) << "cannot load " << PcbShot(i);
    }
    std::vector<const Picture*> pointers;
    for (const Picture& p : shots)
        pointers.push_back(&p);
    Series series(pointers);
    ASSERT_EQ(RunFusionRound(series, kDefaultKernel, DefaultFocusBlock()), 0);

    const int w = series.width;
    const double eFused = GradientEnergy(series.result, 0, w);
    double eBest = 0.0;
    for (const Picture& p : shots)
        eBest = std::max(eBest, GradientEnergy(p, 0, w));
    std::printf("[ energy   ] fused %.3e, sharpest shot %.3e\n", eFused, eBest);
    EXPECT_GT(eFused, 1.2 * eBest);
}

}  // namespace
