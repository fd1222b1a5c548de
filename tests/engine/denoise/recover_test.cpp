// Recover de-noise ("Details restaurieren"): the destination's content is the processed
// picture that is changed, the source the unprocessed one. Against a plain scalar reference
// (plain and blending task, panorama, radius below and above the step of 4), its cases (one
// buffer for both, a flat processed area, intensity 0, the empty window of the first row),
// the contract (threads, failed buffers, cancel) and the chain [strong luminance de-noise,
// recover] on a real photo.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../sharpen/sharpen_fixture.h"
#include "bilateral_reference.h"
#include "smallkernel_support.h"

namespace {

using namespace bilateraltest;
using testsupport::RunKernelByName;
using tonaltest::kFlatCurve;

using Recover = tonaltest::TonalKernelTest;

const char* const kName = "RZ_calcPixelDeNoiseRecover";

std::vector<std::vector<float>> Rows(float radius, float intensity, const std::vector<float>& curve = smallkerneltest::kBell)
{
    return {{radius}, {intensity}, curve, {0.0f, 100.0f}};
}

// Recover of `processed` from `original` by its definition (the base is the processed picture).
Picture16 RecoverReference(const Picture16& original, const Picture16& processed, int w, int h, const RZ_Params& rec,
                           const RZ_Params& prepared, bool panorama, bool full, int mode, float opacity)
{
    int r = (int)(50.0f * rec.p[0][0] * rec.previewscalingfactor * rec.unit_kernel_multiplier);
    r -= r % 4;
    const Window win = r < 1 ? Window{1, 4, 32767.5f} : Window{r, 4, 65535.0f / (float)(r * (r + r))};
    const std::vector<uint16_t> lum = tonaltest::Luminance14(processed, rec);
    const std::vector<float> curve = tonaltest::CurveTable(std::vector<float>(rec.p[2], rec.p[2] + 12));
    Picture16 out(processed.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t px = ((size_t)y * w + x) * 3;
            float a[3], o[3];
            for (int ch = 0; ch < 3; ++ch) {
                a[ch] = processed[px + ch] * K;
                o[ch] = original[px + ch] * K;
            }
            const float E = rec.lumr * a[0] + rec.lumg * a[1] + rec.lumb * a[2];
            const int c = Cap(65535.0f * E);
            float S = 0, T = 0;
            const int cm = lum[(size_t)y * w + x];  // differences against the pixel's map value
            Walk(rec, win, w, h, x, y, panorama, [&](size_t n, float sw) {
                S += sw;
                T += sw * (float)std::abs((int)lum[n] - cm);
            });
            float e[3] = {a[0], a[1], a[2]};
            if (S > 0.0f) {
                const float D = std::min(1.0f, std::max(0.0f, T / S * K * 4.0f));
                const float I = rec.lumr * o[0] + rec.lumg * o[1] + rec.lumb * o[2];
                const float Q = E > 0.0f ? I / E : I, J = curve[c], hh = rec.p[1][0] * D;
                for (int ch = 0; ch < 3; ++ch) {
                    const float wt = a[ch] * hh;
                    e[ch] = a[ch] * (1.0f - J) + std::min(1.0f, (1.0f - wt) * a[ch] + a[ch] * Q * wt) * J;
                }
            }
            const float g = full && prepared.geometry_needed ? RZ_calcGeometryMethodOpacity(x, y, w, h, 4, &prepared) : 1.0f;
            for (int ch = 0; ch < 3; ++ch) {
                if (!full)
                    out[px + ch] = S > 0.0f ? (uint16_t)Cap(65535.0f * e[ch]) : processed[px + ch];
                else
                    out[px + ch] = tonaltest::Compose(processed[px + ch], e[ch], mode, opacity, g);
            }
        }
    return out;
}

Picture16 RunRecover(const Picture16& original, const Picture16& processed, int w, int h, const RZ_Params& rec,
                     RZ_Params* prepared = nullptr, int* rc = nullptr)
{
    RZ_Params q = rec;
    Picture16 out = processed;
    const int result = RunKernelByName(kName, w, h, original.data(), out.data(), 6, 6, &q);
    if (rc)
        *rc = result;
    else
        EXPECT_EQ(result, 0);
    if (prepared)
        *prepared = q;
    return out;
}

TEST_F(Recover, FollowsItsReference)
{
    struct Form {
        int mode;
        float opacity;
        bool geometry, panorama;
    } forms[] = {{0, 100.0f, false, false}, {0, 100.0f, false, true}, {1, 80.0f, true, false}, {0, 70.0f, false, true}};
    struct Size {
        int w, h;
    } sizes[] = {{1, 1}, {5, 3}, {37, 23}};
    // Radius 0.05 (r0 2: r 1, step 4), 0.2 (r 8) and 0.5 (r0 25: r 24).
    for (float radius : {0.05f, 0.2f, 0.5f})
        for (const Size& sz : sizes)
            for (int kind : {0, 1, 2})
                for (const Form& f : forms) {
                    SCOPED_TRACE(std::to_string(sz.w) + "x" + std::to_string(sz.h) + " kind " + std::to_string(kind) +
                                 " form " + std::to_string(&f - forms) + " radius " + std::to_string(radius));
                    const Picture16 processed = smallkerneltest::ProbePicture(kind, sz.w, sz.h, 71 + kind);
                    const Picture16 original = testsupport::NoisePicture(sz.w, sz.h, 99);
                    RZ_UI_SetPanoramaMode(f.panorama ? 1 : 0);
                    RZ_Params rec = Launched(kName, sz.w, sz.h, Rows(radius, 0.9f));
                    tonaltest::SetCombo(&rec, 3, f.mode, f.opacity);
                    if (f.geometry)
                        tonaltest::AddGeometrySet(&rec, 4);
                    const bool full = f.mode > 0 || f.opacity < 100.0f || f.geometry;
                    RZ_Params prepared;
                    const Picture16 out = RunRecover(original, processed, sz.w, sz.h, rec, &prepared);
                    ExpectNear(out, RecoverReference(original, processed, sz.w, sz.h, rec, prepared, f.panorama, full,
                                                     f.mode, f.opacity * 0.01f),
                               sz.w);
                }
    RZ_UI_SetPanoramaMode(0);
}

TEST_F(Recover, OneBufferFlatAreasIntensityZeroAndTheEmptyFirstRow)
{
    const int w = 23, h = 17;
    const Picture16 noise = testsupport::NoisePicture(w, h, 5);
    const Picture16 original = testsupport::NoisePicture(w, h, 6);
    const RZ_Params rec = Launched(kName, w, h, Rows(0.3f, 1.0f, kFlatCurve));
    // One buffer as source and destination: Q = 1, nothing changes beyond rounding.
    Picture16 same = noise;
    RZ_Params q = rec;
    ASSERT_EQ(RunKernelByName(kName, w, h, same.data(), same.data(), 6, 6, &q), 0);
    ExpectNear(same, noise, w);
    // A flat processed picture stays as it is whatever the source holds (back through the 0..1
    // conversion).
    const Picture16 flat = testsupport::FlatPicture(w, h, 20000, 30000, 40000);
    const Picture16 kept = RunRecover(original, flat, w, h, rec);
    for (size_t i = 0; i < flat.size(); ++i)
        ASSERT_EQ(kept[i], tonaltest::RoundTrip(flat[i])) << i;
    // Intensity 0 (or curve 0): the processed picture back through the 0..1 conversion.
    const Picture16 zero = RunRecover(original, noise, w, h, Launched(kName, w, h, Rows(0.3f, 0.0f, kFlatCurve)));
    for (size_t i = 0; i < noise.size(); ++i)
        ASSERT_EQ(zero[i], tonaltest::RoundTrip(noise[i])) << i;
    // Radius below 4: r 1 with step 4, so the first row has no window and keeps its exact
    // values; the rows below read the row above them.
    Picture16 odd = noise;
    odd[0] = 257;  // a level the 0..1 conversion would lower
    const Picture16 small = RunRecover(original, odd, w, h, Launched(kName, w, h, Rows(0.05f, 1.0f, kFlatCurve)));
    for (int i = 0; i < w * 3; ++i)
        ASSERT_EQ(small[(size_t)i], odd[(size_t)i]) << i;
    EXPECT_NE(small, odd);
}

TEST_F(Recover, KeepsTheDriverContract)
{
    const int w = 31, h = 70;
    const Picture16 processed = testsupport::NoisePicture(w, h, 11);
    const Picture16 original = testsupport::NoisePicture(w, h, 12);
    const RZ_Params rec = Launched(kName, w, h, Rows(0.3f, 0.8f));
    Picture16 one, all;
    testsupport::WithThreads(1, [&] { one = RunRecover(original, processed, w, h, rec); });
    testsupport::WithThreads(8, [&] { all = RunRecover(original, processed, w, h, rec); });
    EXPECT_EQ(one, all);
    EXPECT_NE(all, processed);
    Picture16 dst;
    const int failed = testsupport::FailEachAllocation(
        [&] {
            dst = processed;
            RZ_Params q = rec;
            return RunKernelByName(kName, w, h, original.data(), dst.data(), 6, 6, &q);
        },
        [&](int n, int result) {
            EXPECT_EQ(result, RZ_ERR_NOMEMORY) << "request " << n;
            EXPECT_EQ(dst, processed) << "request " << n;
        });
    EXPECT_GE(failed, 2);
    testsupport::ThreadCountScope threads(2);
    testsupport::ProgressRecorder recorder;
    recorder.onReport = [](int, float) { RZ_UI_SetIsCalculatingCancelRequest(1); };
    RZ_Params q = rec;
    Picture16 out = processed;
    EXPECT_EQ(RunKernelByName(kName, w, h, original.data(), out.data(), 6, 6, &q, 1, 0.0f, 1.0f), 0);
    RZ_UI_SetIsCalculatingCancelRequest(0);
    EXPECT_TRUE(out == processed || out == all);
}

double GradientEnergy(const Picture16& p, int w, int h)
{
    double e = 0.0;
    for (int y = 1; y < h; ++y)
        for (int x = 1; x < w; ++x) {
            const size_t i = ((size_t)y * w + x) * 3 + 1;
            const double gx = (double)p[i] - p[i - 3], gy = (double)p[i] - p[i - (size_t)w * 3];
            e += gx * gx + gy * gy;
        }
    return e / ((double)(w - 1) * (h - 1));
}

TEST_F(Recover, BringsDetailBackAfterAStrongLuminanceDeNoise)
{
    Picture16 photo;
    int w = 0, h = 0;
    ASSERT_TRUE(testsupport::LoadPhotoRGB16(testsupport::TestDataPath("focus-ring/step3.jpg"), &photo, &w, &h, 480));
    // The chain: strong "Entrauschen Luminance (HD)" in place, then "Details restaurieren" at
    // its defaults with the chain's input picture as the source.
    int rc = -9;
    const Picture16 smoothed = sharpentest::RunSharpen("RZ_calcPixelDeNoiseLumHD", photo, w, h,
                                                       testsupport::KernelRecord(w, h, {{1.0f}, {0.223f}, kFlatCurve, {0.0f, 100.0f}}),
                                                       &rc, true);
    ASSERT_EQ(rc, 0);
    const Picture16 recovered = RunRecover(photo, smoothed, w, h, Launched(kName, w, h, Rows(1.0f, 0.5f, kFlatCurve)));
    const double before = GradientEnergy(photo, w, h), alone = GradientEnergy(smoothed, w, h),
                 chain = GradientEnergy(recovered, w, h);
    std::printf("[ recover  ] gradient energy: photo %.0f, de-noised %.0f, de-noised + recovered %.0f\n", before, alone,
                chain);
    EXPECT_GT(chain, alone);
}

}  // namespace
