// The iterative tone mapper: the steps it runs and the rows it hands them (spies on the
// called kernels), its progress pieces, ITER Fattal against the scalar reference, the
// curve blend and the final blend, failures and cancel.
#include "tonemap/RZ_tmiter.h"
#include "frame/RZ_subkernels.h"
#include "tm_reference.h"
#include "tonemap/RZ_tmlocalmean.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace tmtest;
using testsupport::KernelRecord;
using testsupport::NoisePicture;
using testsupport::RunKernelByName;
using tonaltest::kFlatCurve;

namespace {

// A small picture keeps the window and every step cheap.
constexpr int kW = 40, kH = 30;

// One call of a spied step: which step, the record it was given, whether it read the
// source picture, the pictures, and the progress span at the call.
struct StepCall {
    std::string name;
    RZ_Params p;
    const unsigned short* src;
    unsigned short* dst;
    // A copy of the global progress span at the moment of the call.
    float start, delta;
};

// The spies: every step of the mapper is recorded; with `forward` it then runs the real
// kernel, else it returns 0 and writes nothing (or what `write` writes into its picture).
struct Spies {
    std::vector<StepCall> calls;
    bool forward = false;
    // Called after each record with the step name and its destination. Tests use it to write a
    // picture or to raise a cancel.
    std::function<void(const std::string&, unsigned short*)> write;
    // The name and the original driver of each replaced plain sub-kernel, in kPlain order.
    std::vector<std::pair<std::string, RZ_KernelDriver>> plainReal;
};
// The spies are free functions handed to the mapper, so they reach the fixture through this
// pointer. It is set in SetUp and cleared in TearDown.
Spies* g_spies = nullptr;
// Taken at static initialisation, before SetUp installs the spies, so a forwarding spy calls the
// real step rather than itself.
const RZ_TMIterSteps kReal = RZ_TMIterDefaultSteps();

void Record(const char* name, const unsigned short* src, unsigned short* dst, const RZ_Params* p)
{
    // The record is copied, so later changes the mapper makes to it do not alter what the test
    // checks. The call is recorded before the write hook runs.
    g_spies->calls.push_back(StepCall{name, *p, src, dst, progressstart, progressdelta});
    if (g_spies->write)
        g_spies->write(name, dst);
}

int SpyFattal(unsigned w, unsigned h, unsigned short* s, unsigned short* d, unsigned sb, unsigned db, RZ_Params* p,
              unsigned short* l, unsigned short* c)
{
    Record("fattal", s, d, p);
    return g_spies->forward ? kReal.fattal(w, h, s, d, sb, db, p, l, c) : 0;
}
int SpyLight(unsigned w, unsigned h, unsigned short* s, unsigned short* d, unsigned sb, unsigned db, RZ_Params* p,
             unsigned short* l, unsigned short* c)
{
    Record("lightshadow", s, d, p);
    return g_spies->forward ? kReal.lightShadow(w, h, s, d, sb, db, p, l, c) : 0;
}
int SpySoftContrast(unsigned w, unsigned h, unsigned short* s, unsigned short* d, unsigned sb, unsigned db,
                    RZ_Params* p, short* l, unsigned short* c, void* x)
{
    Record("softcontrast", s, d, p);
    return g_spies->forward ? kReal.softContrast(w, h, s, d, sb, db, p, l, c, x) : 0;
}
int SpySoftDetail(unsigned w, unsigned h, unsigned short* s, unsigned short* d, unsigned sb, unsigned db,
                  RZ_Params* p, short* l, unsigned short* c, void* x)
{
    Record("softdetail", s, d, p);
    return g_spies->forward ? kReal.softDetail(w, h, s, d, sb, db, p, l, c, x) : 0;
}
int SpyAura(int n, unsigned w, unsigned h, unsigned short* s, unsigned short* d, unsigned sb, unsigned db,
            RZ_Params* p, unsigned short* c, unsigned short* x)
{
    // The mapper always hands the aura step the count 2.
    EXPECT_EQ(n, 2);
    Record("aura", s, d, p);
    return g_spies->forward ? kReal.aura(n, w, h, s, d, sb, db, p, c, x) : 0;
}
template <int I>
int SpyPlain(unsigned w, unsigned h, unsigned short* s, unsigned short* d, unsigned sb, unsigned db, RZ_Params* p)
{
    const auto& real = g_spies->plainReal[I];
    Record(real.first.c_str(), s, d, p);
    return g_spies->forward ? real.second(w, h, s, d, sb, db, p) : 0;
}

const char* kPlain[] = {"RZ_calcPixelColorVibrance", "RZ_calcPixelGradationLagrange",
                        "RZ_calcPixelBalanceShadowLight"};

class TMIterTest : public tonaltest::TonalKernelTest {
protected:
    void SetUp() override
    {
        // The base setup runs first; the spies are installed on top of it.
        tonaltest::TonalKernelTest::SetUp();
        g_spies = &spies;
        const RZ_TMIterSteps steps = {SpyFattal, SpyLight, SpySoftContrast, SpySoftDetail, SpyAura};
        RZ_TMIterSetSteps(&steps);
        const RZ_KernelDriver drivers[] = {SpyPlain<0>, SpyPlain<1>, SpyPlain<2>};
        for (int i = 0; i < 3; ++i) {
            // The current driver is kept before the spy replaces it, so forwarding reaches the
            // real kernel.
            spies.plainReal.push_back({kPlain[i], RZ_SubKernel(kPlain[i])});
            RZ_SetSubKernel(kPlain[i], drivers[i]);
        }
    }
    void TearDown() override
    {
        RZ_TMIterSetSteps(nullptr);
        RZ_ClearSubKernels();
        g_spies = nullptr;
        // Restores the style parameters that EngineDefaultsRunFattalThenTheModesSoftStep expects:
        // four iterations and softness 3, with every other tone style off.
        RZ_UI_SetToneMappingStyleModeParameters(4, 3.0f, 1.0f, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        RZ_UI_SetIsCalculatingCancelRequest(0);
        tonaltest::TonalKernelTest::TearDown();
    }
    Spies spies;
};

// The operator's rows: radius 0.012 (k = 6), strength, light compression 0.25, curve,
// layer (mode, opacity).
RZ_Params IterRecord(const std::vector<float>& curve = kFlatCurve, float opacity = 100.0f, float mode = 0.0f,
                     float strength = 0.65f)
{
    // Row 0 is the radius, row 1 the strength, row 2 the light compression, row 5 the curve and
    // row 6 the layer mode and opacity.
    return KernelRecord(kW, kH, {{0.012f}, {strength}, {0.25f}, {0.5f}, {0.0f}, curve, {mode, opacity}}, 6);
}

const char* Name(bool brillance) { return brillance ? "RZ_calcPixelTMiterbrillance" : "RZ_calcPixelTMitercontrast"; }

// Copies the first n values of row r.
std::vector<float> Row(const RZ_Params& p, int r, int n) { return std::vector<float>(p.p[r], p.p[r] + n); }
// A flat curve: six knots, each mapping to m.
std::vector<float> FlatRow(float m) { return {0.0f, m, 0.2f, m, 0.4f, m, 0.6f, m, 0.8f, m, 1.0f, m}; }
// True when the first 256 entries of row r are all zero.
bool Cleared(const RZ_Params& p, int r)
{
    return std::all_of(p.p[r], p.p[r] + 256, [](float v) { return v == 0.0f; });
}

}  // namespace

TEST_F(TMIterTest, EngineDefaultsRunFattalThenTheModesSoftStep)
{
    const Picture16 src = NoisePicture(kW, kH, 3);
    for (bool brillance : {true, false}) {
        SCOPED_TRACE(Name(brillance));
        spies.calls.clear();
        RZ_Params q = IterRecord();
        Picture16 dst(src.size(), 7);
        testsupport::ProgressRecorder recorder;
        ASSERT_EQ(tonaltest::RunReporting(Name(brillance), kW, kH, src.data(), dst.data(), &q), 0);
        // Four iterations, each an ITER Fattal followed by the soft step, give eight calls.
        ASSERT_EQ(spies.calls.size(), 8u);
        // The strength mapping the soft steps' row 1 is checked against.
        const float s = 0.99f * 0.65f + 0.01f;
        for (int j = 1; j <= 4; ++j) {
            // Calls alternate: Fattal at even indices, the soft step right after it.
            const StepCall& f = spies.calls[2 * (j - 1)];
            const StepCall& soft = spies.calls[2 * j - 1];
            EXPECT_EQ(f.name, "fattal");
            EXPECT_EQ(Row(f.p, 5, 12), FlatRow(brillance ? 0.25f : 0.4f)) << j;
            EXPECT_EQ(Row(f.p, 6, 2), std::vector<float>({0.0f, 100.0f}));
            EXPECT_TRUE(Cleared(f.p, 7));
            EXPECT_EQ(f.p.p[0][0], 0.012f) << "radius kept without detail";
            EXPECT_EQ(f.p.p[1][0], 0.65f);
            // The first ITER Fattal reads the source, every later step the work picture.
            if (j == 1)
                EXPECT_EQ(f.src, src.data());
            else
                EXPECT_EQ(f.src, spies.calls[0].dst);
            // Every step writes the work picture, which the first call received; none writes the
            // destination.
            EXPECT_EQ(f.dst, spies.calls[0].dst);
            EXPECT_NE(f.dst, dst.data());
            EXPECT_EQ(soft.name, brillance ? "softcontrast" : "softdetail");
            EXPECT_EQ(soft.src, spies.calls[0].dst);
            EXPECT_EQ(soft.dst, spies.calls[0].dst);
            // The soft radius grows linearly: j/4 of softness 3, so 0.75, 1.5, 2.25 and 3.
            EXPECT_FLOAT_EQ(soft.p.p[0][0], (float)j / 4.0f * 3.0f);
            if (brillance) {
                EXPECT_FLOAT_EQ(soft.p.p[1][0], 0.5f - std::min(0.5f, 0.1f * s / 1.0f));
                EXPECT_EQ(Row(soft.p, 2, 12),
                          std::vector<float>({0.0f, 0.0f, 0.2f, 0.8f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 0.8f, 1.0f, 0.0f}));
            } else {
                EXPECT_FLOAT_EQ(soft.p.p[1][0], std::min(0.5f, 0.5f * s / 1.0f) + 0.5f);
                EXPECT_EQ(Row(soft.p, 2, 12),
                          std::vector<float>({0.0f, 1.0f, 0.2f, 0.9f, 0.4f, 0.65f, 0.6f, 0.35f, 0.8f, 0.1f, 1.0f, 0.0f}));
            }
            EXPECT_EQ(Row(soft.p, 3, 2), std::vector<float>({0.0f, 100.0f}));
            EXPECT_TRUE(Cleared(soft.p, 4));
            // Progress: eight pieces of 1/8, one per step.
            EXPECT_FLOAT_EQ(f.delta, 0.125f);
            // Each iteration covers a quarter of the span, and its soft step starts half-way
            // through it.
            EXPECT_FLOAT_EQ(f.start, 0.25f * (float)(j - 1));
            EXPECT_FLOAT_EQ(soft.start, 0.25f * (float)(j - 1) + 0.125f);
        }
        const auto reports = recorder.Reports();
        ASSERT_EQ(reports.size(), 8u);
        for (size_t k = 0; k < reports.size(); ++k) {
            EXPECT_EQ(reports[k].first, 1);
            // One report per step, rising by 1/8 to 1.
            EXPECT_FLOAT_EQ(reports[k].second, 0.125f * (float)(k + 1));
        }
        // The span is restored.
        EXPECT_EQ(progressstart, 0.0f);
        EXPECT_EQ(progressdelta, 1.0f);
        // The spies wrote nothing: the work picture is the source, copied to the destination.
        EXPECT_TRUE(dst == src);
    }
}

TEST_F(TMIterTest, ToneStyleParametersAddTheirStepsInOrder)
{
    const Picture16 src = NoisePicture(kW, kH, 4);
    // N = 3, softness 2, soft power 2, detail 1, brightness -0.6, brilliance 0.4, shadows
    // 0.3, lights -0.2, normalise 0.9 / 1.5, aura 0.5, colour 0.7.
    RZ_UI_SetToneMappingStyleModeParameters(3, 2.0f, 2.0f, 1, -0.6f, 0.4f, 0.3f, -0.2f, 0.9f, 1.5f, 0.5f, 0.7f);
    for (bool brillance : {true, false}) {
        SCOPED_TRACE(Name(brillance));
        spies.calls.clear();
        RZ_Params q = IterRecord();
        Picture16 dst(src.size(), 7);
        testsupport::ProgressRecorder recorder;
        ASSERT_EQ(tonaltest::RunReporting(Name(brillance), kW, kH, src.data(), dst.data(), &q), 0);
        const std::vector<std::string> order = {"fattal",
                                                "RZ_calcPixelColorVibrance",
                                                "RZ_calcPixelGradationLagrange",
                                                "lightshadow",
                                                "RZ_calcPixelBalanceShadowLight",
                                                "aura",
                                                brillance ? "softcontrast" : "softdetail"};
        // Three iterations of seven steps each give 21 calls.
        ASSERT_EQ(spies.calls.size(), 3 * order.size());
        const float N = 3.0f;
        for (int j = 1; j <= 3; ++j) {
            const int i = j - 1;
            const StepCall* c = &spies.calls[(size_t)i * order.size()];
            for (size_t k = 0; k < order.size(); ++k) {
                EXPECT_EQ(c[k].name, order[k]) << j;
                // Progress start of step k in iteration i is (7i + k)/21, one equal piece per
                // step.
                EXPECT_FLOAT_EQ(c[k].start, (float)(i * 7 + (int)k) / 21.0f) << c[k].name;
                if (k > 0) {
                    // Every step after the first reads the work picture that ITER Fattal wrote.
                    EXPECT_EQ(c[k].src, c[0].dst);
                }
            }
            // ITER Fattal: the radius shrinks to 0 in the last iteration.
            const float r = 1.0f - (float)j / N;
            // r = 1 - j/N, so the last iteration (j = 3) runs with radius 0.
            EXPECT_FLOAT_EQ(c[0].p.p[0][0], r * r);
            // Vibrance.
            EXPECT_FLOAT_EQ(c[1].p.p[0][0], (std::pow(1.7f, 1.0f / N) - 1.0f) * 0.5f + 0.5f);
            EXPECT_EQ(Row(c[1].p, 1, 12), FlatRow(1.0f));
            EXPECT_EQ(Row(c[1].p, 2, 2), std::vector<float>({0.0f, 100.0f}));
            EXPECT_TRUE(Cleared(c[1].p, 3));
            // Gradation: a negative brightness takes the second factor set.
            const float o = 2.0f * (0.5f * -0.6f / N + 0.5f - 0.5f);
            EXPECT_EQ(Row(c[2].p, 0, 12), std::vector<float>({0.0f, 0.0f, 0.2f, 0.2f + 0.15f * o, 0.4f, 0.4f + 0.24f * o,
                                                              0.6f, 0.6f + 0.26f * o, 0.8f, 0.8f + 0.19f * o, 1.0f, 1.0f}));
            EXPECT_EQ(Row(c[2].p, 1, 2), std::vector<float>({0.0f, 100.0f}));
            EXPECT_TRUE(Cleared(c[2].p, 2));
            // Light and shadow.
            EXPECT_EQ(c[3].p.p[0][0], 1.0f);
            EXPECT_EQ(c[3].p.p[1][0], 0.0f);
            EXPECT_FLOAT_EQ(c[3].p.p[2][0], (0.5f * 0.4f + 0.5f * -0.2f) / N + 0.5f);
            EXPECT_FLOAT_EQ(c[3].p.p[3][0], (-0.5f * 0.4f + 0.5f * 0.3f) / N + 0.5f);
            EXPECT_EQ(Row(c[3].p, 4, 2), std::vector<float>({0.0f, 100.0f}));
            EXPECT_TRUE(Cleared(c[3].p, 5));
            // Normalise: the lights clamp at 1.
            EXPECT_FLOAT_EQ(c[4].p.p[0][0], std::pow(0.3f, 0.66f));
            EXPECT_FLOAT_EQ(c[4].p.p[1][0], std::pow(0.5f, 0.66f));
            EXPECT_EQ(Row(c[4].p, 2, 2), std::vector<float>({0.0f, 100.0f}));
            EXPECT_TRUE(Cleared(c[4].p, 3));
            // Aura.
            EXPECT_FLOAT_EQ(c[5].p.p[0][0], (float)i / N * (brillance ? 0.15f : 0.1f) + 0.1f);
            EXPECT_FLOAT_EQ(c[5].p.p[1][0], 0.5f / N);
            EXPECT_FLOAT_EQ(c[5].p.p[2][0], 0.5f * (brillance ? 0.2f : 0.1f) / N);
            EXPECT_EQ(Row(c[5].p, 3, 2), std::vector<float>({0.0f, 100.0f}));
            EXPECT_TRUE(Cleared(c[5].p, 4));
            // The soft step grows with (j/N)^softpow x softness.
            EXPECT_FLOAT_EQ(c[6].p.p[0][0], std::pow((float)j / N, 2.0f) * 2.0f);
        }
        EXPECT_EQ(recorder.Reports().size(), 21u);
        EXPECT_FLOAT_EQ(recorder.Reports().back().second, 1.0f);
    }
    // A positive brightness takes the first factor set.
    RZ_UI_SetToneMappingStyleModeParameters(2, 3.0f, 1.0f, 0, 0.5f, 0, 0, 0, 0, 0, 0, 0);
    spies.calls.clear();
    RZ_Params q = IterRecord();
    Picture16 dst(src.size());
    ASSERT_EQ(RunKernelByName(Name(true), kW, kH, src.data(), dst.data(), 6, 6, &q), 0);
    ASSERT_EQ(spies.calls.size(), 6u);
    // o = 2 × (0.5 × 0.5 / 2) = 0.25.
    const float o = 2.0f * (0.5f * 0.5f / 2.0f + 0.5f - 0.5f);
    EXPECT_FLOAT_EQ(spies.calls[1].p.p[0][3], 0.2f + 0.16f * o);
    EXPECT_FLOAT_EQ(spies.calls[1].p.p[0][9], 0.8f + 0.14f * o);
}

TEST_F(TMIterTest, DetailOneEndsWithTheSmallestWindow)
{
    // Two iterations with detail 1; the forwarding spies run the real kernels.
    RZ_UI_SetToneMappingStyleModeParameters(2, 3.0f, 1.0f, 1, 0, 0, 0, 0, 0, 0, 0, 0);
    spies.forward = true;
    const Picture16 src = NoisePicture(kW, kH, 5);
    RZ_Params q = IterRecord();
    Picture16 dst(src.size());
    ASSERT_EQ(RunKernelByName(Name(false), kW, kH, src.data(), dst.data(), 6, 6, &q), 0);
    ASSERT_EQ(spies.calls.size(), 4u);
    // The second ITER Fattal (call 2) gets radius (1 - 2/2)² = 0.
    EXPECT_EQ(spies.calls[2].p.p[0][0], 0.0f);
    EXPECT_EQ(RZ_TMv.radius, 1) << "radius 0 gives the window half-size 1";
}

TEST_F(TMIterTest, NoIterationKeepsTheSource)
{
    // N = 0 with layer 0, full opacity and no geometry: destination = source, whatever the
    // curve (the curve blends the source with itself).
    const Picture16 src = NoisePicture(kW, kH, 6);
    // Zero and negative counts both run no step.
    for (int n : {0, -2}) {
        RZ_UI_SetToneMappingStyleModeParameters(n, 3.0f, 1.0f, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        // A bent curve must change nothing either, since it blends the source with itself.
        for (const auto& curve : {kFlatCurve, std::vector<float>{0.0f, 0.2f, 0.2f, 0.5f, 0.4f, 0.1f, 0.6f, 0.9f, 0.8f, 0.3f, 1.0f, 0.6f}}) {
            spies.calls.clear();
            RZ_Params q = IterRecord(curve);
            Picture16 dst(src.size(), 7);
            ASSERT_EQ(RunKernelByName(Name(true), kW, kH, src.data(), dst.data(), 6, 6, &q), 0);
            EXPECT_TRUE(spies.calls.empty());
            EXPECT_TRUE(dst == src) << n;
        }
    }
}

TEST_F(TMIterTest, IterFattalFollowsTheReference)
{
    const Picture16 src = NoisePicture(kW, kH, 7, 3, 50000);
    std::vector<uint16_t> lum((size_t)kW * kH), colmap((size_t)kW * kH * 3);
    struct Case {
        Variant var;
        float edge;
    } cases[] = {{Size1, 0.0f}, {Size1, 0.5f}, {Reduced, 0.0f}, {Reduced, 0.5f}, {Full, 0.5f}};
    for (float strength : {0.0f, 0.65f})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string((int)c.var) + " edge " + std::to_string(c.edge) + " s " + std::to_string(strength));
            // The full variant uses mode 1 at 75 % with geometry set 7, so it takes the composing
            // path. The other variants use mode 0 at 100 %.
            RZ_Params q = IterRecord(FlatRow(0.4f), c.var == Full ? 75.0f : 100.0f, c.var == Full ? 1.0f : 0.0f,
                                     strength);
            // Radius 0 selects the size-1 window.
            if (c.var == Size1)
                q.p[0][0] = 0.0f;
            if (c.var == Full)
                tonaltest::AddGeometrySet(&q, 7);
            q.tmedgeprotectexp = 0.6f;
            q.tmedgeprotectmul = c.edge;
            Picture16 out(src.size(), 7);
            int rc;
            {
                RZ_LaunchGuard guard;
                rc = RZ_ITER_calcPixelTMfattal(kW, kH, const_cast<uint16_t*>(src.data()), out.data(), 6, 6, &q,
                                               lum.data(), colmap.data());
            }
            ASSERT_EQ(rc, 0);
            // IterFattal's strength mapping, which the table checks below use.
            const float s = 0.999f * strength + 0.001f;
            EXPECT_FLOAT_EQ(RZ_temp5_table[0], 1.0f - s);
            EXPECT_NEAR(RZ_temp5_table[30000],
                        (s * s / (30000 * K)) * std::pow(30000 * K / s, 0.0625f) + (1.0f - s), 1e-5f);
            // temp4 is read symmetric around 65536, both sides matching the temp table.
            EXPECT_EQ(RZ_temp4_table[65536 + 77], RZ_temp_table[77]);
            EXPECT_EQ(RZ_temp4_table[65536 - 77], RZ_temp_table[77]);
            EXPECT_TRUE(lum == tonaltest::Luminance14(src, q)) << "the caller's luminance picture is filled";
            const Reference ref(IterFattal, kW, kH, false, q, src);
            int worst = 0;
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < kW; ++x) {
                    uint16_t want[3];
                    ref.Expected(x, y, c.var, want);
                    for (int ch = 0; ch < 3; ++ch)
                        worst = std::max(worst, std::abs((int)out[((size_t)y * kW + x) * 3 + ch] - (int)want[ch]));
                }
            // At most one level of difference from the reference per channel.
            EXPECT_LE(worst, 1);
        }
    // A missing buffer: -1, nothing written.
    RZ_Params q = IterRecord();
    Picture16 out(src.size(), 7);
    RZ_LaunchGuard guard;
    EXPECT_EQ(RZ_ITER_calcPixelTMfattal(kW, kH, const_cast<uint16_t*>(src.data()), out.data(), 6, 6, &q, nullptr,
                                        colmap.data()),
              RZ_ERR_NOMEMORY);
    EXPECT_EQ(RZ_ITER_calcPixelTMfattal(kW, kH, const_cast<uint16_t*>(src.data()), out.data(), 6, 6, &q, lum.data(),
                                        nullptr),
              RZ_ERR_NOMEMORY);
    EXPECT_TRUE(out == Picture16(src.size(), 7));
}

TEST_F(TMIterTest, CurveBlendAgainstTheReference)
{
    const Picture16 src = NoisePicture(kW, kH, 8);
    const Picture16 work0 = NoisePicture(kW, kH, 9);
    const std::vector<float> bent = {0.0f, 0.1f, 0.2f, 0.9f, 0.4f, 0.5f, 0.6f, 1.0f, 0.8f, 0.2f, 1.0f, 0.7f};
    const std::vector<float> nearlyFlat = {0.0f, 1.0f, 0.2f, 0.9995f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 0.999f};
    // With the weights 0.5, 0.5, 0 the blend's 16383 gives 8191 where the luminance
    // picture's 16384 gives 8192, so bright pixels take other curve values.
    struct Case {
        std::vector<float> curve;
        bool halfWeights;
    } cases[] = {{bent, false}, {nearlyFlat, false}, {kFlatCurve, false}, {bent, true}};
    for (const Case& cs : cases) {
        const std::vector<float>& curve = cs.curve;
        RZ_Params q = IterRecord(curve);
        if (cs.halfWeights) {
            q.lumr = 0.5f;
            q.lumg = 0.5f;
            q.lumb = 0.0f;
        }
        Picture16 work = work0;
        {
            RZ_LaunchGuard guard;
            RZ_TMiterSplineBlend(kW, kH, src.data(), work.data(), &q);
        }
        // When every curve output is above 0.999, the blend leaves the work picture untouched.
        const bool skip = curve[1] > 0.999f && curve[3] > 0.999f && curve[5] > 0.999f && curve[7] > 0.999f &&
                          curve[9] > 0.999f && curve[11] > 0.999f;
        if (skip) {
            EXPECT_TRUE(work == work0);
            continue;
        }
        const std::vector<float> t = tonaltest::CurveTable(curve);
        // Weights in 14-bit fixed point: 0.59 gives 9665, and 0.5 gives 8191.
        const int wr = (int)(q.lumr * 16383.0f), wg = (int)(q.lumg * 16383.0f), wb = (int)(q.lumb * 16383.0f);
        for (size_t i = 0; i < src.size(); i += 3) {
            const int L = std::min(65535, (wg * src[i + 1] + wr * src[i] + wb * src[i + 2]) >> 14);
            // The curve value as a 14-bit blend factor between source and work picture.
            const int b = (int)(t[L] * 16384.0f);
            for (int c = 0; c < 3; ++c) {
                const int want = (src[i + c] * (16384 - b) + work0[i + c] * b) >> 14;
                ASSERT_EQ(work[i + c], want) << i / 3;
            }
        }
        if (cs.halfWeights) {
            int differs = 0;
            for (size_t i = 0; i < src.size(); i += 3) {
                // The same luminance with 16384-based weights (8192 each). Some pixel must differ
                // from it.
                const int L = std::min(65535, (8192 * src[i + 1] + 8192 * src[i]) >> 14);
                const int b = (int)(t[L] * 16384.0f);
                differs += work[i] != ((src[i] * (16384 - b) + work0[i] * b) >> 14);
            }
            EXPECT_GT(differs, 0) << "the 16384 rule would give the same picture";
        }
    }
}

TEST_F(TMIterTest, FinalBlendCopyOrLayerAndGeometry)
{
    // The spied ITER Fattal writes the inverted source into the work picture; the final
    // step copies it (layer 0, 100 %, no geometry) or composes it with the source.
    const Picture16 src = NoisePicture(kW, kH, 10);
    // Inverting whatever is in the work picture gives the inverted source, because the first
    // Fattal receives a copy of the source in it.
    spies.write = [](const std::string& name, unsigned short* work) {
        if (name != "fattal")
            return;
        for (size_t i = 0; i < (size_t)kW * kH * 3; ++i)
            work[i] = (uint16_t)(65535 - work[i]);
    };
    // One iteration, so the spied Fattal runs once.
    RZ_UI_SetToneMappingStyleModeParameters(1, 3.0f, 1.0f, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    Picture16 inverted(src.size());
    for (size_t i = 0; i < src.size(); ++i)
        inverted[i] = (uint16_t)(65535 - src[i]);
    struct Case {
        float opacity, mode;
        bool geometry;
    } cases[] = {{100.0f, 0.0f, false}, {99.0f, 0.0f, false}, {100.0f, 1.0f, false}, {60.0f, 0.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.opacity) + " mode " + std::to_string(c.mode));
        RZ_Params q = IterRecord(kFlatCurve, c.opacity, c.mode);
        if (c.geometry)
            tonaltest::AddGeometrySet(&q, 7);
        Picture16 dst(src.size(), 7);
        ASSERT_EQ(RunKernelByName(Name(true), kW, kH, src.data(), dst.data(), 6, 6, &q), 0);
        // Layer 0 at 100 % without geometry copies the work picture unchanged.
        if (c.opacity == 100.0f && c.mode == 0.0f && !c.geometry) {
            EXPECT_TRUE(dst == inverted);
            continue;
        }
        int outside = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const float g = q.geometry_needed ? RZ_calcGeometryMethodOpacity(x, y, kW, kH, 7, &q) : 1.0f;
                outside += !(g > 0.0f);
                for (int ch = 0; ch < 3; ++ch) {
                    const size_t i = ((size_t)y * kW + x) * 3 + ch;
                    ASSERT_EQ(dst[i], tonaltest::Compose(src[i], inverted[i] * K, (int)c.mode, c.opacity * 0.01f, g))
                        << x << "," << y;
                }
            }
        // Geometry must leave some pixels outside, where the source is kept.
        EXPECT_EQ(outside > 0, c.geometry);
    }
    // In place: source and destination one picture.
    RZ_Params q = IterRecord();
    Picture16 pic = src;
    // Source and destination share one buffer; the result must still be the inverted source.
    ASSERT_EQ(RunKernelByName(Name(false), kW, kH, pic.data(), pic.data(), 6, 6, &q), 0);
    EXPECT_TRUE(pic == inverted);
}

TEST_F(TMIterTest, AllocationFailureFreesEveryPicture)
{
    const Picture16 src = NoisePicture(kW, kH, 11);
    for (bool brillance : {true, false}) {
        Picture16 dst;
        const int failed = testsupport::FailEachAllocation(
            [&] {
                dst.assign(src.size(), 7);
                spies.calls.clear();
                RZ_Params q = IterRecord();
                return RunKernelByName(Name(brillance), kW, kH, src.data(), dst.data(), 6, 6, &q);
            },
            [&](int n, int rc) {
                EXPECT_EQ(rc, RZ_ERR_NOMEMORY) << n;
                EXPECT_TRUE(dst == Picture16(src.size(), 7)) << n;
                EXPECT_TRUE(spies.calls.empty()) << n;
            });
        // Four allocations, each failed in turn; every failure returns the error before any step
        // runs.
        EXPECT_EQ(failed, 4) << "scratch, luminance picture, colour map and work picture";
    }
}

TEST_F(TMIterTest, CancelBySpyStepLeavesTheDestination)
{
    // The soft step of the second iteration sets the cancel request; the real kernels run
    // before it. The run returns 0, no later step runs and the destination is untouched.
    spies.forward = true;
    std::unique_ptr<testsupport::CancelRequestScope> cancel;
    // The call count reaches 4 at the soft step of the second iteration, because the call is
    // recorded before the hook runs.
    spies.write = [&cancel](const std::string& name, unsigned short*) {
        if ((name == "softcontrast" || name == "softdetail") && g_spies->calls.size() == 4)
            cancel.reset(new testsupport::CancelRequestScope);
    };
    const Picture16 src = NoisePicture(kW, kH, 12);
    for (bool brillance : {true, false}) {
        spies.calls.clear();
        cancel.reset();
        RZ_Params q = IterRecord(kFlatCurve, 80.0f);
        Picture16 dst(src.size(), 7);
        ASSERT_EQ(RunKernelByName(Name(brillance), kW, kH, src.data(), dst.data(), 6, 6, &q), 0);
        // No step runs after the cancelled soft step.
        EXPECT_EQ(spies.calls.size(), 4u);
        EXPECT_TRUE(dst == Picture16(src.size(), 7));
        EXPECT_EQ(progressdelta, 0.0f) << "the span is restored";
    }
    cancel.reset();
}

TEST_F(TMIterTest, RealRunIsTheSameOnOneAndAllThreads)
{
    spies.forward = true;
    const Picture16 src = NoisePicture(kW, kH, 13);
    for (bool brillance : {true, false}) {
        Picture16 out[2];
        for (int t = 0; t < 2; ++t) {
            // One thread versus all threads must give identical pictures.
            testsupport::ThreadCountScope scope(t == 0 ? 1 : testsupport::AllThreads());
            RZ_Params q = IterRecord();
            out[t].assign(src.size(), 0);
            ASSERT_EQ(RunKernelByName(Name(brillance), kW, kH, src.data(), out[t].data(), 6, 6, &q), 0);
        }
        EXPECT_TRUE(out[0] == out[1]) << Name(brillance);
        // The real steps must change the picture, or the comparison above would prove nothing.
        EXPECT_FALSE(out[0] == src);
    }
}
