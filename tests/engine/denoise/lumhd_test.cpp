// Non-local-means luminance de-noise (HD, iterated, UHD, U2HD) against the plain scalar
// reference of its rule, the quality tables, the rows each kernel reads, progress, and the
// contract every kernel of the family keeps.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "../sharpen/sharpen_fixture.h"
#include "core/RZ_launchguard.h"
#include "denoise/RZ_denoisenlm.h"
#include "frame/RZ_frame.h"
#include "nlm_reference.h"
#include "sharpen/RZ_sharpen.h"

namespace {

using nlmtest::LumReference;
using sharpentest::Converted;
using sharpentest::FlatCurve;
using sharpentest::Layer;
using sharpentest::RunSharpen;
using testsupport::KernelRecord;
using testsupport::Picture16;

class LumHD : public testsupport::ThreadsAndLuminanceTest {};

// Pairs the id used by RZ_HDLumSharpenWindows and RZ_DeNoiseLumRun with the kernel name RunSharpen
// runs.
struct Variant {
    int id;
    const char* name;
};
const Variant kVariants[] = {{RZ_HDLUM_HD, "RZ_calcPixelDeNoiseLumHD"},
                             {RZ_HDLUM_ITER, "RZ_calcPixelDeNoiseLumIterHD"},
                             {RZ_HDLUM_UHD, "RZ_calcPixelDeNoiseLumUHD"},
                             {RZ_HDLUM_U2HD, "RZ_calcPixelDeNoiseLumU2HD"}};

// The operator's rows at strength s, quality q, flat curve mk; the iterated kernel has its
// iteration slider in row 2.
std::vector<std::vector<float>> Rows(int variant, float s, float q, float mk, float iterations = 0.05f)
{
    // The iterated kernel's extra row 2 pushes its curve to row 3 and its layer to row 4, which
    // the later tests on a, b, c and d rely on.
    if (variant == RZ_HDLUM_ITER)
        return {{s}, {q}, {iterations}, FlatCurve(mk), Layer()};
    return {{s}, {q}, FlatCurve(mk), Layer()};
}

float FilterWidth(float s)
{
    // Filter width grows with the square of strength: s 0.3 gives 0.0081 + 0.000001. The small
    // constant keeps it above zero at strength 0, where only identical patches weigh.
    return 0.09f * s * s + 0.000001f;  // full size
}

// Corners, borders next to them, the middle.
std::vector<std::pair<int, int>> Probes(int w, int h)
{
    // Up to 25 probe points. On narrow or short pictures coordinates repeat or fall outside (w 1
    // lists x 0 three times and drops -1), so the same pixel may be checked more than once.
    std::vector<std::pair<int, int>> p;
    for (int y : {0, 1, h / 2, h - 2, h - 1})
        for (int x : {0, 1, w / 2, w - 2, w - 1})
            if (x >= 0 && y >= 0 && x < w && y < h)
                p.emplace_back(x, y);
    return p;
}

TEST_F(LumHD, QualityGivesPatchAndSearchRadiusAndGroupFactor)
{
    struct Case {
        int variant;
        float q;
        int K, S, factor;
    };
    // K is the patch radius, S the search radius, and factor the group factor. Only UHD from
    // quality 5/9 and U2HD from mid quality reach a factor above 1.
    for (const Case c : {Case{RZ_HDLUM_HD, 0.0f, 1, 1, 1}, Case{RZ_HDLUM_HD, 0.223f, 2, 3, 1},
                         Case{RZ_HDLUM_HD, 1.0f, 2, 10, 1}, Case{RZ_HDLUM_ITER, 0.223f, 1, 3, 1},
                         Case{RZ_HDLUM_ITER, 1.0f, 1, 10, 1}, Case{RZ_HDLUM_UHD, 0.0f, 2, 11, 1},
                         Case{RZ_HDLUM_UHD, 0.5f, 2, 15, 1}, Case{RZ_HDLUM_UHD, 5.0f / 9.0f, 2, 16, 2},
                         Case{RZ_HDLUM_UHD, 1.0f, 2, 20, 2}, Case{RZ_HDLUM_U2HD, 0.0f, 2, 1, 1},
                         Case{RZ_HDLUM_U2HD, 0.195f, 2, 10, 1}, Case{RZ_HDLUM_U2HD, 0.5f, 2, 25, 3},
                         Case{RZ_HDLUM_U2HD, 1.0f, 2, 50, 6}}) {
        int K, S, f;
        RZ_HDLumSharpenWindows(c.variant, c.q, &K, &S, &f);
        EXPECT_EQ(K, c.K) << c.variant << " " << c.q;
        EXPECT_EQ(S, c.S) << c.variant << " " << c.q;
        EXPECT_EQ(f, c.factor) << c.variant << " " << c.q;
    }
    // At quality 1 an interior pixel weighs 221 candidates (S 10), at 0.223 25 (S 3).
    const int w = 31, h = 31;
    const Picture16 src = nlmtest::Soft(w, h, 2);
    const RZ_Params rec = KernelRecord(w, h, {});
    int n = 0;
    // The last argument counts the weighed candidates. An interior pixel sees the full search
    // diamond of 2 S (S + 1) + 1 offsets: S 10 gives 221 and S 3 gives 25.
    LumReference(src, w, h, rec, 2, 10, FilterWidth(0.3f), 1.0f, 15, 15, 0, &n);
    EXPECT_EQ(n, 221);
    LumReference(src, w, h, rec, 2, 3, FilterWidth(0.3f), 1.0f, 15, 15, 0, &n);
    EXPECT_EQ(n, 25);
    // Pixel (0, 0) with K 2, S 3: the candidates with xc + yc <= 3 whose patch fits (all here).
    LumReference(src, w, h, rec, 2, 3, FilterWidth(0.3f), 1.0f, 0, 0, 0, &n);
    EXPECT_EQ(n, 10);
}

TEST_F(LumHD, EveryVariantMatchesTheScalarReferenceAtProbePixels)
{
    struct Pic {
        int w, h;
        int kind;  // 0 flat, 1 ramp, 2 seeded noise on a ramp
    };
    const Pic pics[] = {{1, 1, 2}, {37, 23, 2}, {17, 12, 1}, {9, 1, 2}, {6, 5, 0}, {2, 30, 2}};
    const float qualities[] = {0.0f, 0.223f, 0.6f};
    for (const Variant& var : kVariants)
        for (const Pic& pic : pics)
            for (float q : qualities) {
                SCOPED_TRACE(testing::Message() << var.name << " " << pic.w << "x" << pic.h << " kind " << pic.kind
                                                << " q " << q);
                const int w = pic.w, h = pic.h;
                const Picture16 src = pic.kind == 0   ? testsupport::FlatPicture(w, h, 20000, 30000, 257)
                                      : pic.kind == 1 ? testsupport::RampPicture(w, h)
                                                      : nlmtest::Soft(w, h, 5);
                // At quality 0.6 the curve drops to 0.7, so a partial curve weight is covered as
                // well as the full one.
                const float s = 0.6f, mk = q > 0.5f ? 0.7f : 1.0f;
                const RZ_Params rec = KernelRecord(w, h, Rows(var.id, s, q, mk));
                int K, S, f;
                RZ_HDLumSharpenWindows(var.id, q, &K, &S, &f);
                // Preset to a value the call must overwrite with 0.
                int rc = -9;
                const Picture16 out = RunSharpen(var.name, src, w, h, rec, &rc);
                ASSERT_EQ(rc, 0);
                for (const auto& xy : Probes(w, h))
                    for (int ch = 0; ch < 3; ++ch) {
                        const size_t i = ((size_t)xy.second * w + xy.first) * 3 + ch;
                        // One level of tolerance against the float reference.
                        ASSERT_NEAR(out[i], LumReference(src, w, h, rec, K, S, FilterWidth(s), mk, xy.first, xy.second, ch), 1)
                            << xy.first << "," << xy.second << " channel " << ch;
                    }
                // A 1 x 1 picture has no other candidate, so only larger noise pictures must
                // change.
                if (pic.kind == 2 && w * h > 1) {
                    EXPECT_NE(out, src) << "nothing de-noised";
                }
            }
}

// The 25-pixel diamond (K 3) that no driver asks for, and the interior (unrolled) route
// against the general rule on a picture large enough for both.
TEST_F(LumHD, PatchRadiusThreeAndTheInteriorRouteFollowTheGeneralRule)
{
    const int w = 29, h = 21;
    const Picture16 src = nlmtest::Soft(w, h, 8);
    for (int K : {1, 2, 3}) {
        SCOPED_TRACE(K);
        RZ_Params rec = KernelRecord(w, h, Rows(RZ_HDLUM_HD, 0.7f, 0.223f, 1.0f));
        // The destination is prefilled with 7 so that any pixel the run leaves unwritten differs
        // from the reference.
        Picture16 out(src.size(), 7);
        int rc;
        {
            RZ_LaunchGuard guard;
            // The patch radius K is passed directly, including 3. The reference uses S 3, the
            // search radius the table gives HD at quality 0.223.
            rc = RZ_DeNoiseLumRun(RZ_HDLUM_HD, w, h, const_cast<uint16_t*>(src.data()), out.data(), 6, 6, &rec, K);
        }
        ASSERT_EQ(rc, 0);
        const RZ_Params ref = KernelRecord(w, h, {});
        // Samples every second row and every third column, which reaches both the borders and the
        // interior.
        for (int y = 0; y < h; y += 2)
            for (int x = 0; x < w; x += 3)
                for (int ch = 0; ch < 3; ++ch)
                    ASSERT_NEAR(out[((size_t)y * w + x) * 3 + ch],
                                LumReference(src, w, h, ref, K, 3, FilterWidth(0.7f), 1.0f, x, y, ch), 1)
                        << x << "," << y;
    }
}

TEST_F(LumHD, StrengthZeroCurveZeroAndTheRowsTheIteratedKernelReads)
{
    const int w = 21, h = 15;
    // Strength 0: only identical patches count; on noise no pixel has one.
    const Picture16 noise = testsupport::NoisePicture(w, h, 4);
    for (const Variant& var : kVariants) {
        // With no identical patch, every pixel keeps its own value, only converted there and back.
        const Picture16 same = RunSharpen(var.name, noise, w, h, KernelRecord(w, h, Rows(var.id, 0.0f, 0.223f, 1.0f)));
        for (size_t i = 0; i < noise.size(); ++i)
            ASSERT_EQ(same[i], Converted(noise[i])) << var.name << " " << i;
    }
    // Curve 0: the source through the conversion there and back (257 becomes 256).
    const Picture16 flat = testsupport::FlatPicture(w, h, 257, 258, 65535);
    for (const Variant& var : kVariants) {
        const Picture16 kept = RunSharpen(var.name, flat, w, h, KernelRecord(w, h, Rows(var.id, 0.8f, 0.3f, 0.0f)));
        EXPECT_EQ(kept[0], 256) << var.name;
        EXPECT_EQ(kept[1], Converted(258)) << var.name;
        EXPECT_EQ(kept[2], 65535) << var.name;
    }
    // The iterated kernel reads its curve from row 3 and never row 2.
    const Picture16 soft = nlmtest::Soft(w, h, 6);
    const char* iter = "RZ_calcPixelDeNoiseLumIterHD";
    const Picture16 a = RunSharpen(iter, soft, w, h, KernelRecord(w, h, Rows(RZ_HDLUM_ITER, 0.6f, 0.223f, 1.0f, 0.05f)));
    const Picture16 b = RunSharpen(iter, soft, w, h, KernelRecord(w, h, Rows(RZ_HDLUM_ITER, 0.6f, 0.223f, 1.0f, 0.9f)));
    EXPECT_EQ(a, b) << "row 2 changed the result";
    EXPECT_NE(a, soft);
    const Picture16 c = RunSharpen(iter, soft, w, h, KernelRecord(w, h, Rows(RZ_HDLUM_ITER, 0.6f, 0.223f, 0.0f)));
    for (size_t i = 0; i < soft.size(); ++i)
        ASSERT_EQ(c[i], Converted(soft[i])) << "curve row 3 at 0 keeps the source, value " << i;
    // Layer row 4: opacity 0 keeps the converted source.
    RZ_Params layered = KernelRecord(w, h, Rows(RZ_HDLUM_ITER, 0.6f, 0.223f, 1.0f));
    // Row 4, entry 1 is the layer opacity for the iterated kernel.
    layered.p[4][1] = 0.0f;
    const Picture16 d = RunSharpen(iter, soft, w, h, layered);
    for (size_t i = 0; i < soft.size(); ++i)
        ASSERT_EQ(d[i], Converted(soft[i])) << "layer row 4 at opacity 0, value " << i;
}

// The frame's radius rule at the de-noise factor, and the progress of the groups: one
// report below 64 T (the square root of the picture's area), more with UHD's group factor.
TEST_F(LumHD, RadiusAtTheDeNoiseFactorAndProgressPerGroup)
{
    struct Case {
        float slider;
        int r;
        float N;
    };
    // N follows 65535 / (2 r^2): r 1 gives 32767.5, r 2 gives 8191.875, r 15 gives 65535 / 450,
    // and r 48 gives 65535 / 4608.
    for (const Case c : {Case{0.0f, 1, 32767.5f}, Case{0.04f, 2, 8191.875f}, Case{0.3f, 15, 65535.0f / 450.0f},
                         // 50 at full slider, rounded down to the step 1 + 50 / 17 = 3.
                         Case{1.0f, 48, 65535.0f / 4608.0f}}) {
        const RZ_Params rec = KernelRecord(64, 64, Rows(RZ_HDLUM_HD, c.slider, 0.223f, 1.0f));
        int step = 0;
        float N = 0;
        EXPECT_EQ(RZ_FrameKernelRadius(rec.p[0][0], RZ_FRAME_RADIUS_DENOISE, &rec, &step, &N), c.r) << c.slider;
        EXPECT_FLOAT_EQ(N, c.N) << c.slider;
    }

    testsupport::ThreadCountScope threads(1);
    const int w = 63, h = 60;  // sqrt(w h) below 64: one group
    const Picture16 src = nlmtest::Soft(w, h, 1);
    {
        testsupport::ProgressRecorder recorder;
        // The single report carries the 3 passed in and ends the span 0.5 + 0.25 = 0.75.
        RunSharpen("RZ_calcPixelDeNoiseLumHD", src, w, h, KernelRecord(w, h, Rows(RZ_HDLUM_HD, 0.5f, 0.223f, 1.0f)),
                   nullptr, false, 7, 3, 0.5f, 0.25f);
        const auto r = recorder.Reports();
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0].first, 3);
        EXPECT_FLOAT_EQ(r[0].second, 0.75f);
    }
    {
        testsupport::ProgressRecorder recorder;  // UHD at S 16: two groups
        RunSharpen("RZ_calcPixelDeNoiseLumUHD", src, w, h,
                   KernelRecord(w, h, Rows(RZ_HDLUM_UHD, 0.5f, 5.0f / 9.0f, 1.0f)), nullptr, false, 7, 3, 0.5f, 0.25f);
        const auto r = recorder.Reports();
        ASSERT_EQ(r.size(), 2u);
        // UHD's two groups each take half of the 0.25 span, so they report 0.625 and then 0.75.
        EXPECT_FLOAT_EQ(r[0].second, 0.625f);
        EXPECT_FLOAT_EQ(r[1].second, 0.75f);
    }
    {
        // The frame's row-band main pass (min-max de-noise): end / height once below 64 T rows.
        testsupport::ProgressRecorder recorder;
        RunSharpen("RZ_calcPixelDeNoiseMinMax", src, w, h, KernelRecord(w, h, {{0.5f}, FlatCurve(1.0f), Layer()}),
                   nullptr, false, 7, 3, 0.5f, 0.25f);
        const auto r = recorder.Reports();
        ASSERT_EQ(r.size(), 1u);
        EXPECT_FLOAT_EQ(r[0].second, 0.75f);
    }
}

TEST_F(LumHD, ClassMapHoldsRangeAndMeanOfTheDiamond)
{
    const int w = 7, h = 5;
    // Four floats per pixel; only the fourth, a 0..1 value from (i * 37) % 11, is filled and read.
    std::vector<float> f((size_t)w * h * 4);
    for (int i = 0; i < w * h; ++i)
        f[(size_t)i * 4 + 3] = (float)((i * 37) % 11) / 10.0f;
    // Prefilled with 1 so that entries the routine skips cannot pass by accident.
    std::vector<uint16_t> map((size_t)w * h * 2, 1);
    {
        RZ_LaunchGuard guard;
        RZ_DeNoiseLumClassMap(f.data(), w, h, map.data());
    }
    // The 13 offsets of the radius-2 diamond. Edges clamp, and the map holds the range hi - lo
    // followed by the truncated mean sum / 13.
    const int off[13][2] = {{0, 0}, {1, 0}, {-1, 0}, {2, 0}, {-2, 0}, {0, 1}, {0, -1},
                            {0, 2}, {0, -2}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int lo = 65535, hi = 0, sum = 0;
            for (const auto& o : off) {
                const int xx = std::min(w - 1, std::max(0, x + o[0])), yy = std::min(h - 1, std::max(0, y + o[1]));
                const int l = (int)(65535.0f * f[((size_t)yy * w + xx) * 4 + 3]);
                lo = std::min(lo, l);
                hi = std::max(hi, l);
                sum += l;
            }
            EXPECT_EQ(map[((size_t)y * w + x) * 2], hi - lo) << x << "," << y;
            EXPECT_EQ(map[((size_t)y * w + x) * 2 + 1], sum / 13) << x << "," << y;
        }
}

TEST_F(LumHD, Contracts)
{
    // The count passed matches the rows Rows builds for the variant: 5 for the iterated kernel and
    // 4 for the others.
    for (const Variant& var : kVariants)
        sharpentest::ExpectContract({var.name, Rows(var.id, 0.6f, 0.223f, 1.0f), var.id == RZ_HDLUM_ITER ? 5 : 4,
                                     false, 23, 140});
}

}  // namespace
