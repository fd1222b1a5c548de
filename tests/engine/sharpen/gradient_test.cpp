// Gradient-domain softening ("Entrauschen (soften)") and sharpening ("Schärfen HD
// Gradient") against a plain scalar reference of the gradient field and the blend with the
// local-contrast picture; black pictures, strength 0, the caller's record, a failing
// local-contrast run and the family contract.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "RZ_kernels.h"
#include "core/RZ_launchguard.h"
#include "core/RZ_settings.h"
#include "core/RZ_system.h"
#include "frame/RZ_kernelshape.h"
#include "frame/RZ_subkernels.h"
#include "sharpen_fixture.h"

namespace {

using sharpentest::FlatCurve;
using sharpentest::Layer;
using sharpentest::RunSharpen;
using testsupport::Picture16;

// Scales a 16-bit sample onto about 0..1; the code pairs it with multiplications by 65535 to go
// back.
constexpr float C = 1.5259022e-05f;
const char* const kSoften = "RZ_calcPixelGradientSoften";
const char* const kSharpen = "RZ_calcPixelGradientHDSharpen";

// Initialises the engine once for the suite; each test's TearDown removes any replaced
// local-contrast sub-kernel before the base fixture's own teardown, so a replacement installed by
// one test never reaches the next.
class GradientDomain : public testsupport::ThreadsAndLuminanceTest {
protected:
    static void SetUpTestSuite() { RZ_UI_Init("", 4); }
    void TearDown() override
    {
        RZ_ClearSubKernels();
        testsupport::ThreadsAndLuminanceTest::TearDown();
    }
};

std::vector<std::vector<float>> Rows(float radius, float contours, float strength, float opacity = 100.0f)
{
    return {{radius}, {contours}, {strength}, {0.223f}, FlatCurve(1.0f), Layer(0, opacity)};
}

// The gradient field by the operator's formula, for the record after the run (its lx).
std::vector<uint16_t> Field(const Picture16& src, int w, int h, const RZ_Params& q, bool soften)
{
    // Radius in pixels is 50 times row 0, clamped to 1..50: 0.125 gives 6, 0.06 gives 3, 0.2 gives
    // 10.
    const int r = std::min(50, std::max(1, (int)(50.0f * q.p[0][0])));
    // Softening uses contours directly and sharpening its complement, so k runs from 0.001 at v 0
    // to 2.251 at v 1; contours 0.5 gives 0.5635 for both.
    const float v = soften ? q.p[1][0] : 1.0f - q.p[1][0];
    const float k = (0.75f * v) * (0.75f * v) * 4.0f + 0.001f;
    // Tap weight is 0 at the centre and beyond r, otherwise r/(|j|+1) with the sign of j; with r
    // 6, j 1 weighs 3 and j -2 weighs -2.
    auto W = [r](int j) { return j == 0 || std::abs(j) > r ? 0.0f : (j < 0 ? -1.0f : 1.0f) * r / (float)(std::abs(j) + 1); };
    // 14-bit fixed-point luminance weights, applied with a shift by 14, give the neighbour
    // luminances L; the centre luminance Lc below uses the float weights instead.
    const int64_t wr = (int)(q.lumr * 16384.0f), wg = (int)(q.lumg * 16384.0f), wb = (int)(q.lumb * 16384.0f);
    std::vector<float> L((size_t)w * h);
    for (size_t i = 0; i < L.size(); ++i)
        L[i] = (float)((wr * src[3 * i] + wg * src[3 * i + 1] + wb * src[3 * i + 2]) >> 14) * C;
    std::vector<uint16_t> field(L.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint16_t* s = &src[((size_t)y * w + x) * 3];
            const float Lc = s[0] * C * q.lumr + s[1] * C * q.lumg + s[2] * C * q.lumb;
            float Sx = 0, Sy = 0, Ax = 0, Ay = 0;
            // Rows are clipped to the picture; each row's half width K comes from the record's lx
            // table at offset 500, which the kernel run filled, so Field must follow the run.
            for (int my = std::max(-r, -y); my <= std::min(r, h - 1 - y); ++my) {
                const int K = q.lx[500 + my];
                const int a = std::max(-K, -x), b = std::min(K, w - 1 - x);
                for (int nx = a; nx <= b; ++nx) {
                    const float d = Lc - L[(size_t)(y + my) * w + x + nx];
                    Sx += W(nx) * d;
                    Sy += W(my) * d;
                    Ax += std::fabs(W(nx));
                }
                // Ay adds the row weight once per sample of that row, so both sums count the same
                // samples.
                Ay += (b - a + 1) * std::fabs(W(my));
            }
            // Each component is scaled by 5 over its total absolute weight; on one column only nx
            // 0 survives and W(0) is 0, so Ax and Sx stay 0 and Gx is 0 with no division.
            const float Gx = Ax > 0 ? Sx * 5 / Ax : Sx, Gy = Ay > 0 ? Sy * 5 / Ay : Sy;
            const float G = std::fabs(Gx) + std::fabs(Gy);
            // G above 1 saturates; softening inverts, so a flat area (G 0) gives the full index
            // 65535 for softening and 0 for sharpening.
            const int index = soften ? (G > 1 ? 0 : (int)((1 - G) * 65535.0f)) : (G > 1 ? 65535 : (int)(G * 65535.0f));
            // The index is raised to k on the 0..1 scale: G 0.5 with k 2.251 gives about 0.21 of
            // full scale.
            field[(size_t)y * w + x] = (uint16_t)(int)(std::pow(index * C, k) * 65535.0f);
        }
    return field;
}

// The local-contrast picture as the driver asks for it (record changed as it changes it).
Picture16 Contrast(const Picture16& src, int w, int h, const RZ_Params& q, bool soften)
{
    // Works on a copy, so the caller's q keeps its rows.
    RZ_Params c = q;
    c.p[0][0] = 0.1f;
    // The table is built after row 0 is set to 0.1 and before the other rows change.
    RZ_setKernelSuperquadricTable(50, &c);
    c.p[1][0] = soften ? 0.0f : 1.0f;
    // Row 2 takes the masking curve from row 4, row 3 becomes 0 and 100, and row 4 is cleared.
    std::memcpy(c.p[2], q.p[4], sizeof(c.p[2]));
    c.p[3][0] = 0.0f;
    c.p[3][1] = 100.0f;
    std::memset(c.p[4], 0, sizeof(c.p[4]));
    Picture16 out(src.size());
    RZ_LaunchGuard guard;
    EXPECT_EQ(RZ_calcPixelLocalContrast(w, h, const_cast<uint16_t*>(src.data()), out.data(), 6, 6, &c), 0);
    return out;
}

// Writes white: a stand-in local-contrast run that shows where the blend takes it in.
int WhiteContrast(unsigned w, unsigned h, unsigned short*, unsigned short* d, unsigned, unsigned, RZ_Params*)
{
    // Ignores the source and fills every sample of all three channels with 65535.
    std::fill(d, d + (size_t)w * h * 3, (unsigned short)65535);
    return 0;
}
// Reports out of memory on every call and writes nothing.
int FailingContrast(unsigned, unsigned, unsigned short*, unsigned short*, unsigned, unsigned, RZ_Params*)
{
    return RZ_ERR_NOMEMORY;
}

TEST_F(GradientDomain, MatchesTheScalarReferenceOfFieldAndBlend)
{
    struct Case {
        const char* name;
        int w, h;
        float radius, contours, strength;
    };
    const Case cases[] = {
        {kSoften, 21, 15, 0.125f, 0.5f, 0.75f},  {kSharpen, 21, 15, 0.125f, 0.5f, 0.75f},
        {kSoften, 21, 15, 0.06f, 0.0f, 1.0f},    {kSharpen, 21, 15, 0.06f, 0.0f, 1.0f},  // k 0.001 / 2.251
        {kSoften, 21, 15, 0.2f, 1.0f, 0.5f},     {kSharpen, 21, 15, 0.2f, 1.0f, 0.5f},   // k 2.251 / 0.001
        {kSharpen, 1, 12, 0.125f, 0.3f, 1.0f},  // one column: Ax = 0, Gx = 0
          {kSoften, 9, 1, 0.125f, 0.3f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " " << c.w << "x" << c.h << " radius " << c.radius << " contours "
                                        << c.contours << " strength " << c.strength);
        // Compares pointers, so each case must name kSoften or kSharpen itself, not an equal
        // string literal.
        const bool soften = c.name == kSoften;
        Picture16 src = testsupport::NoisePicture(c.w, c.h, 37);
        const Picture16 ramp = testsupport::RampPicture(c.w, c.h);
        for (size_t i = 0; i < src.size(); ++i)
            src[i] = (uint16_t)((ramp[i] * 7u + src[i]) / 8u);
        RZ_Params q = testsupport::KernelRecord(c.w, c.h, Rows(c.radius, c.contours, c.strength));
        // Prefilled with 7 so samples the kernel leaves unwritten show up.
        Picture16 out(src.size(), 7);
        ASSERT_EQ(testsupport::RunKernelByName(c.name, c.w, c.h, src.data(), out.data(), 6, 6, &q), 0);
        // Field reads q.lx, so it comes after the kernel run.
        const std::vector<uint16_t> field = Field(src, c.w, c.h, q, soften);
        const Picture16 lc = Contrast(src, c.w, c.h, q, soften);
        // Strength in 14-bit fixed point: 0.75 gives 12288.
        const int a = (int)(16384.0f * c.strength);
        sharpentest::ExpectProbesNearReference(out, src, c.w, c.h, [&](int x, int y, int ch) {
            const size_t i = (size_t)y * c.w + x;
            // The field is cut to 14 bits and scaled by strength: a full field 65535 at strength
            // 0.75 gives e = 16383*12288>>14 = 12287.
            const int e = ((field[i] >> 2) * a) >> 14;
            // Blends source and local-contrast picture with weight e out of 16384.
            return (src[i * 3 + ch] * (16384 - e) + lc[i * 3 + ch] * e) >> 14;
        });
    }
}

TEST_F(GradientDomain, BlackPicturesAndStrengthZero)
{
    const int w = 12, h = 9;
    const Picture16 black(w * h * 3, 0);
    // The white replacement stays installed for the rest of this test, strength-0 runs included,
    // until TearDown clears it.
    ASSERT_TRUE(RZ_SetSubKernel("RZ_calcPixelLocalContrast", WhiteContrast));
    // Sharpening: no gradient, field 0, the source exactly. Softening: the inverted field is
    // full everywhere, so the (white) local-contrast picture comes in at the full strength.
    EXPECT_EQ(RunSharpen(kSharpen, black, w, h, testsupport::KernelRecord(w, h, Rows(0.125f, 0.5f, 0.75f))), black);
    const Picture16 soft = RunSharpen(kSoften, black, w, h, testsupport::KernelRecord(w, h, Rows(0.125f, 0.5f, 0.75f)));
    // Full field and strength 0.75 give e 12287; the black source adds nothing, so each sample is
    // 65535*12287>>14 = 49147.
    const int e = ((65535 >> 2) * (int)(16384.0f * 0.75f)) >> 14;
    for (uint16_t v : soft)
        ASSERT_EQ(v, (65535 * e) >> 14);
    // Strength 0: the source, exactly, for both.
    const Picture16 noise = testsupport::NoisePicture(w, h, 8);
    // With strength 0, a and e are 0, so the white local-contrast picture has no weight.
    for (const char* name : {kSoften, kSharpen})
        EXPECT_EQ(RunSharpen(name, noise, w, h, testsupport::KernelRecord(w, h, Rows(0.125f, 0.5f, 0.0f))), noise) << name;
}

TEST_F(GradientDomain, CallersRecordStaysByteIdenticalAndAFailedContrastRunGivesMinusOne)
{
    const int w = 16, h = 12;
    const Picture16 src = testsupport::NoisePicture(w, h, 4);
    for (const char* name : {kSoften, kSharpen}) {
        SCOPED_TRACE(name);
        RZ_Params q = testsupport::KernelRecord(w, h, Rows(0.125f, 0.5f, 0.75f));
        // Row 6 gets eight values and geometry is requested, so the record carries more than the
        // rows from Rows.
        const float set[8] = {1, 4, 4, 1, 2, 1, 0.3f, 0.3f};
        std::copy(set, set + 8, q.p[6]);
        q.geometry_needed = 1;
        Picture16 out(src.size(), 7);
        ASSERT_EQ(testsupport::RunKernelByName(name, w, h, src.data(), out.data(), 6, 6, &q), 0);
        // The first run lets the launcher complete q; the snapshot is taken after it.
        const RZ_Params before = q;  // as the launcher completes it
        ASSERT_EQ(testsupport::RunKernelByName(name, w, h, src.data(), out.data(), 6, 6, &q), 0);
        // Compares every byte of the record, so any write by the second run shows.
        EXPECT_EQ(std::memcmp(&before, &q, sizeof(RZ_Params)), 0);

        ASSERT_TRUE(RZ_SetSubKernel("RZ_calcPixelLocalContrast", FailingContrast));
        Picture16 kept(src.size(), 7);
        // The sub-kernel's error code comes back as the kernel's result.
        EXPECT_EQ(testsupport::RunKernelByName(name, w, h, src.data(), kept.data(), 6, 6, &q), RZ_ERR_NOMEMORY);
        // The output still holds its prefill of 7 in every sample.
        EXPECT_EQ(kept, Picture16(src.size(), 7));
        // Cleared inside the loop so the second kernel's first runs use the real local-contrast
        // kernel.
        RZ_ClearSubKernels();
    }
}

TEST_F(GradientDomain, FamilyContract)
{
    // Both kernels go through the shared family checks with the rows used above.
    for (const char* name : {kSoften, kSharpen})
        sharpentest::ExpectContract(sharpentest::Contract{name, Rows(0.125f, 0.5f, 0.75f), 6, false, 40, 30});
}

}  // namespace
