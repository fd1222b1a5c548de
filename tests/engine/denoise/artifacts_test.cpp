// Artefact removal against a scalar reference of both stages (multi-scale flat mean with
// its flatness, then quantisation with flatness-scaled error diffusion), the level count,
// the dither ends, flat and busy areas, border shares, geometry and the family contract.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "smallkernel_support.h"

namespace {

using namespace tonaltest;
using sharpentest::Layer;
using sharpentest::RunSharpen;
using testsupport::KernelRecord;
using testsupport::Picture16;

using ArtifactsTest = TonalKernelTest;

// The kernel under test is run by this name, and the contract check receives the same name.
const char* const kName = "RZ_calcPixelRemoveArtifacts";
// Multiplies the sum of a pixel's three channels to give the grey value that the flatness measure
// compares between samples.
constexpr float kGrey = 5.085832e-6f;

// Parameter rows in the order the kernel reads them: row 0 korrektur, row 1 streuung, row 2
// dither, row 3 the layer row.
std::vector<std::vector<float>> Rows(float korrektur, float streuung, float dither, std::vector<float> layer = Layer())
{
    return {{korrektur}, {streuung}, {dither}, layer};
}

// Result of stage one. work is the smoothed picture that stage two quantises and spreads its error
// into; flat holds one 16-bit flatness value per pixel.
struct StageOne {
    Picture16 work;
    std::vector<uint16_t> flat;
    int lastHalfSize = 0;  // largest D of pixel (0, 0)
};

// Stage one averages each pixel over n + 1 square windows, with half sizes D = 0, 1, 3, 7, ...
// (each 2D + 1 of the last). n = (int)(1 + 8 streuung), so streuung 0.3 gives 3.4 and n = 3, the
// windows D = 0, 1, 3 and 7. V and count collect squared grey differences over every sample of
// every window. Their mean t gives both the flatness value and the share of the input that is
// kept.
StageOne StageOneReference(const Picture16& src, int w, int h, float korrektur, float streuung)
{
    StageOne r{Picture16(src.size()), std::vector<uint16_t>((size_t)w * h), 0};
    const int n = (int)(1.0f + 8.0f * streuung);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint16_t* s = &src[((size_t)y * w + x) * 3];
            const float c = ((float)s[0] + (float)s[1] + (float)s[2]) * kGrey;
            float V = 0, acc[3] = {0, 0, 0}, weights = 0;
            int count = 0, D = 0;
            for (int k = 0; k <= n; ++k, D = 2 * D + 1) {
                // After the first window, a window whose half size reaches the picture width ends
                // the series. A 6-pixel-wide picture at n = 9 therefore stops after D = 3, because
                // 7 is not below 6.
                if (k > 0 && !(D < w))
                    break;
                // The sample step grows with the window, so each window takes at most eight
                // samples per side above D = 3 instead of 2D + 1.
                const int F = D <= 3 ? 1 : D <= 7 ? 2 : D <= 15 ? 4 : D <= 31 ? 8 : D <= 63 ? 16 : D <= 127 ? 32 : 64;
                // Weight of window k, falling from 1 at k = 0. Its exponent is 1 + 8 (1 -
                // korrektur): korrektur 1 gives a linear fall, and korrektur 0.3 gives exponent
                // 6.6, so the large windows count for little.
                const float E = std::pow(1.0f - (float)k / (float)(2 * n + 1), 1.0f + 8.0f * (1.0f - korrektur));
                long long sum[3] = {0, 0, 0};
                for (int dy = -D; dy <= D; dy += F)
                    for (int dx = -D; dx <= D; dx += F) {
                        // Samples outside the picture repeat the nearest edge row or column.
                        const int yy = std::min(h - 1, std::max(0, y + dy)), xx = std::min(w - 1, std::max(0, x + dx));
                        const uint16_t* p = &src[((size_t)yy * w + xx) * 3];
                        for (int ch = 0; ch < 3; ++ch)
                            sum[ch] += p[ch];
                        const float d = ((float)p[0] + (float)p[1] + (float)p[2]) * kGrey - c;
                        V += d * d;
                    }
                // Samples per side of this window. For D = 15 and F = 4, dy runs -15, -11, ...,
                // 13, which is 8 samples, and 30 / 4 + 1 is also 8.
                const int m = 2 * D / F + 1;
                for (int ch = 0; ch < 3; ++ch)
                    acc[ch] += (float)sum[ch] * (E / (float)(m * m));
                count += m * m;
                weights += E;
                // Records only the half size of the last window actually walked for pixel (0, 0),
                // which the level tests read back.
                if (x == 0 && y == 0)
                    r.lastHalfSize = D;
            }
            // t is the mean squared grey difference between the centre and all samples of all
            // windows.
            const float t = V / (float)count;
            // A picture with no variation gives t = 0 and flatness 65535. The flatness scales how
            // much quantisation error stage two passes into this pixel.
            r.flat[(size_t)y * w + x] = (uint16_t)(int)((1.0f - t) * 65535.0f);
            // Keep factor. From t = 4 / 9 upward, sqrt(t) * 1.5 reaches 1, so the input is kept
            // unchanged. At t = 0 only the weighted mean remains.
            const float K = std::min(1.0f, std::sqrt(t) * 1.5f);
            for (int ch = 0; ch < 3; ++ch)
                r.work[((size_t)y * w + x) * 3 + ch] =
                    (uint16_t)(int)((float)s[ch] * K + ((1.0f / weights) * acc[ch]) * (1.0f - K));
        }
    return r;
}

// Both stages; layer mode 1 at opacity o and geometry opacities g (null: none). errors
// counts the pixels that passed an error on.
Picture16 Reference(const Picture16& src, int w, int h, float korrektur, float streuung, float dither, float o,
                    const std::vector<float>* g, int* errors = nullptr, int* lastHalfSize = nullptr)
{
    StageOne one = StageOneReference(src, w, h, korrektur, streuung);
    if (lastHalfSize)
        *lastHalfSize = one.lastHalfSize;
    // Dither 0 gives pow(0, 0.001) = 0 and 65535 levels. Dither 1 gives 14 levels.
    const float levels = (1.0f - std::pow(dither, 0.001f)) * 65521.0f + 14.0f, step = 1.0f / levels;
    Picture16 out(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t i = (size_t)y * w + x;
            const float gi = g ? (*g)[i] : 1.0f;
            // Pixels with zero opacity, or an opacity that is not a number, pass through RoundTrip
            // unchanged and neither give nor receive an error.
            if (!(gi > 0.0f)) {
                for (int ch = 0; ch < 3; ++ch)
                    out[i * 3 + ch] = RoundTrip(src[i * 3 + ch]);
                continue;
            }
            bool passed = false;
            for (int ch = 0; ch < 3; ++ch) {
                // Stage two reads work, not src, so any error already pushed into this pixel by
                // earlier pixels is included before quantising.
                const float v = one.work[i * 3 + ch] * K;
                // Truncates v down to the level grid, so the error v - q is never negative apart
                // from float rounding. The max below also clamps it at 0.
                const float q = (float)(int)(levels * v) * step;
                // The error in units of 1/128.
                const int e = std::max(0, (int)((v - q) * 128.0f));
                passed = passed || e > 0;
                // Error diffusion with the weights 7, 3, 5 and 1. In 16-bit terms e * weight *
                // 65535 >> 11 equals (v - q) * 65535 * weight / 16, so a fully flat neighbour
                // receives exactly weight/16 of the error, and busier neighbours receive
                // proportionally less.
                auto give = [&](int xx, int yy, int weight) {
                    // Targets lie only to the right or in the next row, so the error reaches
                    // pixels that have not been quantised yet. Targets outside the picture drop
                    // their share.
                    if (xx < 0 || xx >= w || yy >= h)
                        return;
                    const size_t j = (size_t)yy * w + xx;
                    // Saturates at white instead of wrapping round.
                    one.work[j * 3 + ch] = (uint16_t)std::min(65535, one.work[j * 3 + ch] + ((e * weight * one.flat[j]) >> 11));
                };
                give(x + 1, y, 7);
                give(x - 1, y + 1, 3);
                give(x, y + 1, 5);
                give(x + 1, y + 1, 1);
                // Layer mode 1 applies only when a geometry set is present; the plain form uses
                // mode 0.
                out[i * 3 + ch] = Compose(src[i * 3 + ch], q, g ? 1 : 0, o, gi);
            }
            if (errors && passed)
                ++*errors;
        }
    return out;
}

// Each case is checked against the two-stage reference, in both plain and full form.
TEST_F(ArtifactsTest, MatchesTheScalarReferenceOfBothStages)
{
    struct Case {
        int w, h, kind;  // 0 flat, 1 ramp, 2 seeded noise, 3 soft noise
        float korrektur, streuung, dither;
        bool full;
    };
    // Cases cover a single pixel, one-column and one-row pictures, both dither ends, streuung from
    // 0 to 1, flat, ramp and two kinds of noise.
    const Case cases[] = {{1, 1, 2, 0.3f, 0.3f, 0.5f, false},   {1, 7, 3, 0.3f, 0.3f, 0.5f, false},
                          {7, 1, 3, 0.3f, 1.0f, 1.0f, false},   {37, 23, 3, 0.3f, 0.3f, 0.0f, false},
                          {37, 23, 3, 1.0f, 0.6f, 1.0f, false}, {37, 23, 2, 0.0f, 0.0f, 0.5f, false},
                          {37, 23, 1, 0.5f, 1.0f, 0.7f, true},  {37, 23, 0, 0.3f, 0.3f, 1.0f, false},
                          {6, 9, 3, 0.3f, 1.0f, 1.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " kind " << c.kind << " korrektur " << c.korrektur
                                        << " streuung " << c.streuung << " dither " << c.dither << " full " << c.full);
        // The seed and amplitude depend on the kind. Soft noise (kind 3) uses amplitude 3000, so
        // that flatness stays high and error diffusion stays active.
        const Picture16 src = smallkerneltest::ProbePicture(c.kind, c.w, c.h, c.kind == 2 ? 43 : 47,
                                                            c.kind == 3 ? 3000 : 65535);
        RZ_Params rec;
        std::vector<float> g;
        const Picture16 out = smallkerneltest::RunProbe(kName, src, c.w, c.h, Rows(c.korrektur, c.streuung, c.dither),
                                                        3, c.full, &rec, &g);
        // The full form runs at 80 % opacity with the geometry opacities that the probe returned.
        const Picture16 want = Reference(src, c.w, c.h, c.korrektur, c.streuung, c.dither, c.full ? 0.8f : 1.0f,
                                         c.full ? &g : nullptr);
        // Each channel must lie within one level of the reference.
        for (size_t i = 0; i < src.size(); ++i)
            ASSERT_NEAR(out[i], want[i], 1) << "pixel " << i / 3 << " channel " << i % 3;
    }
}

TEST_F(ArtifactsTest, LevelsDitherFlatnessAndBorderShares)
{
    // Dither 0: 65535 levels, no error passed; Dither 1: 14 levels.
    EXPECT_FLOAT_EQ((1.0f - std::pow(0.0f, 0.001f)) * 65521.0f + 14.0f, 65535.0f);
    EXPECT_FLOAT_EQ((1.0f - std::pow(1.0f, 0.001f)) * 65521.0f + 14.0f, 14.0f);
    const Picture16 soft = testsupport::NoisePicture(37, 23, 3, 3, 3000);
    int errors = 0;
    // With 65535 levels, v - q stays below 1/65535. Times 128 that is below 0.002, so e truncates
    // to 0 at every pixel.
    Reference(soft, 37, 23, 0.3f, 0.3f, 0.0f, 1.0f, nullptr, &errors);
    EXPECT_EQ(errors, 0);
    // With 14 levels the truncation leaves a real error, so some pixels pass it on.
    Reference(soft, 37, 23, 0.3f, 0.3f, 1.0f, 1.0f, nullptr, &errors);
    EXPECT_GT(errors, 0);
    // "Streuung" 0: two levels (D 0 and 1); 6 pixels wide at n = 9 stops at D = 3.
    int D = -1;
    // Streuung 0 gives n = 1, so only D = 0 and D = 1 are walked.
    Reference(soft, 37, 23, 0.3f, 0.0f, 0.0f, 1.0f, nullptr, nullptr, &D);
    EXPECT_EQ(D, 1);
    Reference(soft, 6, 9, 0.3f, 1.0f, 0.0f, 1.0f, nullptr, nullptr, &D);
    EXPECT_EQ(D, 3);
    // A flat area: flatness 65535, keep factor 0 (the mean of equal pixels is the pixel).
    const Picture16 flat = testsupport::FlatPicture(9, 9, 1000, 2000, 3000);
    // All samples equal the centre, so V = 0, flatness is 65535 and the keep factor is 0. The mean
    // of equal pixels is the pixel itself. Index 40 is the centre of the 9 x 9 picture.
    const StageOne f = StageOneReference(flat, 9, 9, 0.3f, 0.3f);
    EXPECT_EQ(f.flat[40], 65535);
    // The green channel of the centre pixel keeps its value of 2000 within one level.
    EXPECT_NEAR(RunSharpen(kName, flat, 9, 9, KernelRecord(9, 9, Rows(0.3f, 0.3f, 0.0f)))[40 * 3 + 1], 2000, 1);
    // Black and white noise: where the variance reaches 4 / 9 the input is kept.
    Picture16 busy = testsupport::NoisePicture(17, 13, 59);
    // Sets each pixel to all black or all white according to the low bit of its red value.
    for (size_t i = 0; i < busy.size(); i += 3)
        std::fill_n(&busy[i], 3, (uint16_t)(busy[i] & 1 ? 65535 : 0));
    const StageOne b = StageOneReference(busy, 17, 13, 0.3f, 0.0f);
    const Picture16 out = RunSharpen(kName, busy, 17, 13, KernelRecord(17, 13, Rows(0.3f, 0.0f, 0.0f)));
    int kept = 0;
    for (size_t i = 0; i < b.flat.size(); ++i) {
        // A flatness at or below 5/9 of 65535 means t >= 4/9, so the keep factor is 1. With dither
        // 0 no error is spread either, so stage one and the kernel both return the input.
        if (b.flat[i] > (int)(65535.0f * 5.0f / 9.0f))
            continue;
        ++kept;
        for (int ch = 0; ch < 3; ++ch) {
            EXPECT_EQ(b.work[i * 3 + ch], busy[i * 3 + ch]) << i;
            EXPECT_NEAR(out[i * 3 + ch], busy[i * 3 + ch], 1) << i;
        }
    }
    // Checks that enough pixels actually reached the kept case for the loop to mean something.
    EXPECT_GT(kept, 10);
}

TEST_F(ArtifactsTest, CancelInStageOneKeepsTheDestinationAndTheContract)
{
    // 192 rows split into three 64-row blocks per stage, which matches the four reports expected
    // below.
    const int w = 23, h = 3 * 64;
    const Picture16 src = testsupport::NoisePicture(w, h, 53, 3, 5000);
    const RZ_Params rec = KernelRecord(w, h, Rows(0.3f, 0.3f, 1.0f));
    {
        testsupport::ThreadCountScope one(1);
        testsupport::ProgressRecorder recorder;
        // The first progress report requests a cancel. The run must still return 0 and leave the
        // destination at its starting 7s.
        recorder.onReport = [](int, float) { RZ_UI_SetIsCalculatingCancelRequest(1); };
        RZ_Params q = rec;
        Picture16 dst(src.size(), 7);
        EXPECT_EQ(RunReporting(kName, w, h, src.data(), dst.data(), &q), 0);
        // Clears the cancel flag so that the next run and later tests are not cancelled.
        RZ_UI_SetIsCalculatingCancelRequest(0);
        EXPECT_EQ(dst, Picture16(src.size(), 7));
        ASSERT_FALSE(recorder.Reports().empty());
        // The first report comes after the first 64 rows of stage one, scaled into stage one's
        // 0..0.7 share of the progress.
        EXPECT_FLOAT_EQ(recorder.Reports()[0].second, 0.7f * 64.0f / (float)h);
    }
    // Progress: stage one to 0.7, then stage two from row 0.
    {
        testsupport::ThreadCountScope one(1);
        testsupport::ProgressRecorder recorder;
        RZ_Params q = rec;
        Picture16 dst(src.size(), 7);
        EXPECT_EQ(RunReporting(kName, w, h, src.data(), dst.data(), &q), 0);
        const auto reports = recorder.Reports();
        // Three reports come from stage one, ending at 0.7, and one from the start of stage two,
        // also at 0.7.
        ASSERT_EQ(reports.size(), 4u);
        EXPECT_FLOAT_EQ(reports[2].second, 0.7f);
        EXPECT_FLOAT_EQ(reports[3].second, 0.7f);
    }
    sharpentest::ExpectContract({kName, Rows(0.3f, 0.3f, 0.5f), 4, false, 23, 140});
}

}  // namespace
