// Gaussian smoothing ("Gauss-Weichzeichnung") and the aura ("Aura") against plain scalar
// references built on the single-thread box blur of the engine core; their radius rule,
// the aura's stretch and private record, its iteration entry and the family contract.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/RZ_blur.h"
#include "core/RZ_launchguard.h"
#include "core/RZ_settings.h"
#include "core/RZ_system.h"
#include "frame/RZ_frame.h"
#include "smooth/RZ_smooth.h"
#include "tonemap/RZ_tmiter.h"
#include "tests/engine/sharpen/sharpen_fixture.h"

namespace {

using sharpentest::Converted;
using sharpentest::Layer;
using sharpentest::RunSharpen;
using testsupport::Picture16;

using GaussAura = sharpentest::DetailKernelTest;

// The reference blur: the single-thread RGB16 box blur, `passes` passes of radius / passes.
Picture16 Blurred(const Picture16& src, int w, int h, int radius, int passes)
{
    Picture16 out(src.size());
    EXPECT_EQ(RZ_BlurUnsignedShort3BufferKernelSize(radius, passes, w, h, src.data(), out.data(), 6, 6), 0);
    if (radius / passes < 1)
        out = src;
    return out;
}

int Radius(float p, int w, int h) { return (int)(std::pow((double)p, 1.3) * std::min(w, h) * 0.48); }

// A picture whose rows are all the same row of noise (w x 1 for the reference blur).
Picture16 RepeatedRows(int w, int h, uint32_t seed)
{
    const Picture16 row = testsupport::NoisePicture(w, 1, seed);
    Picture16 p;
    p.reserve((size_t)w * h * 3);
    for (int y = 0; y < h; ++y)
        p.insert(p.end(), row.begin(), row.end());
    return p;
}

// The aura by its law: blur, darkened source screened with it, mixed by I, then the stretch
// of the glow's luminance range (the engine's 14-bit luminance weights) to 0..65535.
Picture16 AuraReference(const Picture16& src, int w, int h, int radius, float I, float D, int passes = 4)
{
    const Picture16 blur = Blurred(src, w, h, radius, passes);
    const float e = 1.0f + 3.0f * D;
    Picture16 glow(src.size());
    for (size_t i = 0; i < src.size(); ++i) {
        const double a = std::pow((double)src[i] / 65535.0, (double)e);
        const double s = 1 - (1 - a) * (1 - blur[i] / 65535.0);
        const double v = std::min(1.0, std::max(0.0, a + I * (s - a)));
        glow[i] = (uint16_t)(int)(v * 65535.0);
    }
    float lr, lg, lb;
    RZ_UI_GetLuminanzConvRGB(&lr, &lg, &lb);
    const int64_t qr = (int)(lr * 16384.0f), qg = (int)(lg * 16384.0f), qb = (int)(lb * 16384.0f);
    int64_t lo = INT64_MAX, hi = 0;
    for (size_t i = 0; i < glow.size(); i += 3) {
        const int64_t l = qr * glow[i] + qg * glow[i + 1] + qb * glow[i + 2];
        lo = std::min(lo, l);
        hi = std::max(hi, l);
    }
    const double mn = (double)lo / (65535.0 * 16384.0), mx = (double)hi / (65535.0 * 16384.0);
    Picture16 out(src.size());
    for (size_t i = 0; i < glow.size(); ++i)
        out[i] = mx > mn ? (uint16_t)(int)(65535.0 * std::min(1.0, std::max(0.0, (glow[i] / 65535.0 - mn) / (mx - mn))))
                         : glow[i];
    return out;
}

TEST_F(GaussAura, GaussSmoothIsTheBlurBlendedByTheLayerCombo)
{
    const int w = 40, h = 30;
    const Picture16 src = testsupport::NoisePicture(w, h, 4);
    struct Case {
        float radius, opacity;
    };
    for (const Case c : {Case{0.3f, 100.0f}, Case{0.6f, 50.0f}, Case{0.05f, 100.0f}, Case{0.0f, 100.0f}}) {
        SCOPED_TRACE(testing::Message() << "radius " << c.radius << " opacity " << c.opacity);
        const int r = Radius(c.radius, w, h);
        const Picture16 blur = Blurred(src, w, h, r, 4);
        const Picture16 out =
            RunSharpen("RZ_calcPixelGaussSmooth", src, w, h, testsupport::KernelRecord(w, h, {{c.radius}, Layer(0, c.opacity)}));
        const double o = c.opacity * 0.01;
        for (size_t i = 0; i < src.size(); ++i) {
            const int expect = (int)(65535.0 * (o * blur[i] / 65535.0 + (1 - o) * src[i] / 65535.0));
            ASSERT_NEAR(out[i], expect, 1) << "value " << i;
        }
        if (r < 4) {
            for (size_t i = 0; i < src.size(); ++i)
                ASSERT_EQ(out[i], Converted(src[i])) << "r below 4 keeps the picture, value " << i;
        }
    }
}

TEST_F(GaussAura, RadiusFollowsTheShorterSide)
{
    // 4000 x 3000 at 0.1: r = 72, four passes of 18 (68 would give passes of 17); 3000 x 2000
    // at 0.2: r = 118, four aura passes of 29 (114 would give 28). Rows all alike, so the
    // reference is the blur (and for the aura its glow and stretch) of one row.
    struct Case {
        const char* name;
        int w, h;
        float p;
        int r;
    };
    for (const Case c : {Case{"RZ_calcPixelGaussSmooth", 4000, 3000, 0.1f, 72}, Case{"RZ_calcPixelGaussAura", 3000, 2000, 0.2f, 118}}) {
        SCOPED_TRACE(c.name);
        const Picture16 src = RepeatedRows(c.w, c.h, 12);
        const Picture16 row(src.begin(), src.begin() + (size_t)c.w * 3);
        const bool aura = c.name[12] == 'G' && c.name[17] == 'A';
        RZ_Params rec = testsupport::KernelRecord(c.w, c.h, aura ? std::vector<std::vector<float>>{{c.p}, {0.5f}, {0.0f}, Layer()}
                                                                 : std::vector<std::vector<float>>{{c.p}, Layer()});
        const Picture16 out = RunSharpen(c.name, src, c.w, c.h, rec);
        const Picture16 right = aura ? AuraReference(row, c.w, 1, c.r, 0.5f, 0.0f) : Blurred(row, c.w, 1, c.r, 4);
        const Picture16 wrong = aura ? AuraReference(row, c.w, 1, c.r - 4, 0.5f, 0.0f) : Blurred(row, c.w, 1, c.r - 4, 4);
        for (int y : {0, c.h / 2, c.h - 1})
            for (int i = 0; i < c.w * 3; ++i)
                ASSERT_NEAR(out[(size_t)y * c.w * 3 + i], aura ? right[i] : Converted(right[i]), aura ? 3 : 1) << "row " << y << " value " << i;
        EXPECT_NE(right, wrong);
    }
}

TEST_F(GaussAura, AuraMatchesItsLawAndStretch)
{
    const int w = 36, h = 24;
    Picture16 src = testsupport::NoisePicture(w, h, 6);
    for (auto& v : src)
        v = (uint16_t)(v / 2 + 8000);  // a range that the stretch has to widen
    struct Case {
        float p, I, D;
    };
    for (const Case c : {Case{0.2f, 0.5f, 0.0f}, Case{0.0f, 0.0f, 0.0f}, Case{0.4f, 1.0f, 1.0f}, Case{0.3f, 0.25f, 0.6f}}) {
        SCOPED_TRACE(testing::Message() << "p " << c.p << " I " << c.I << " D " << c.D);
        const Picture16 out =
            RunSharpen("RZ_calcPixelGaussAura", src, w, h, testsupport::KernelRecord(w, h, {{c.p}, {c.I}, {c.D}, Layer()}));
        const Picture16 ref = AuraReference(src, w, h, Radius(c.p, w, h), c.I, c.D);
        for (size_t i = 0; i < src.size(); ++i)
            ASSERT_NEAR(out[i], ref[i], 3) << "value " << i;
    }
    // A white blur at intensity 1 gives 1: a white picture with one dark pixel stays white
    // around it (the stretch then keeps the range).
    Picture16 white = testsupport::FlatPicture(w, h, 65535, 65535, 65535);
    const Picture16 out =
        RunSharpen("RZ_calcPixelGaussAura", white, w, h, testsupport::KernelRecord(w, h, {{0.0f}, {1.0f}, {0.5f}, Layer()}));
    EXPECT_EQ(out, white);
}

TEST_F(GaussAura, AuraKeepsTheCallersRecordAndItsIterationEntryUsesTheCallersPictures)
{
    const int w = 30, h = 20;
    const Picture16 src = testsupport::NoisePicture(w, h, 8);
    RZ_Params rec = testsupport::KernelRecord(w, h, {{0.3f}, {0.6f}, {0.2f}, Layer(0, 80)});
    const float set[8] = {1, 0.6f, 0.6f, 0.5f, 0.5f, 1, 0.5f, 0.5f};
    std::copy(set, set + 8, rec.p[4]);
    rec.lummin = 0.25f;
    rec.lummax = 0.75f;
    RZ_LaunchGuard guard;
    const RZ_Params before = rec;
    Picture16 a(src.size(), 7);
    ASSERT_EQ(RZ_calcPixelGaussAura_Calc(2, w, h, const_cast<uint16_t*>(src.data()), a.data(), 6, 6, &rec), 0);
    EXPECT_EQ(std::memcmp(&rec, &before, sizeof rec), 0) << "the caller's record changed";
    EXPECT_NE(a, Picture16(src.size(), 7));

    Picture16 target(src.size(), 1), temp(src.size(), 2), b = src;
    ASSERT_EQ(RZ_ITER_calcPixelGaussAura_SoftenIterations(2, w, h, b.data(), b.data(), 6, 6, &rec, target.data(),
                                                          temp.data()),
              0);
    EXPECT_EQ(b, a) << "in place on the caller's pictures equals the two-pass aura";
    EXPECT_EQ(std::memcmp(&rec, &before, sizeof rec), 0);

    // Missing pictures: -1, the picture untouched; nothing allocated on the way.
    Picture16 c = src;
    RZ_FrameFailNextAllocations(100);
    EXPECT_EQ(RZ_ITER_calcPixelGaussAura_SoftenIterations(2, w, h, c.data(), c.data(), 6, 6, &rec, nullptr, temp.data()),
              RZ_ERR_NOMEMORY);
    EXPECT_EQ(RZ_ITER_calcPixelGaussAura_SoftenIterations(2, w, h, c.data(), c.data(), 6, 6, &rec, target.data(), nullptr),
              RZ_ERR_NOMEMORY);
    RZ_FrameFailNextAllocations(0);
    EXPECT_EQ(c, src);
}

TEST_F(GaussAura, FamilyContractAndFullEqualsReducedAtNeutralBlend)
{
    sharpentest::ExpectContract(sharpentest::Contract{"RZ_calcPixelGaussSmooth", {{0.1f}, Layer()}, 2, false, 40, 30});
    sharpentest::ExpectContract(
        sharpentest::Contract{"RZ_calcPixelGaussAura", {{0.2f}, {0.5f}, {0.0f}, Layer()}, 4, false, 40, 30, 1});
    sharpentest::ExpectFullEqualsReduced(
        "RZ_calcPixelGaussSmooth", testsupport::KernelRecord(20, 14, {{0.4f}, Layer()}), 2, 20, 14);
    sharpentest::ExpectFullEqualsReduced(
        "RZ_calcPixelGaussAura", testsupport::KernelRecord(20, 14, {{0.4f}, {0.7f}, {0.3f}, Layer()}), 4, 20, 14, 2);
}

}  // namespace
