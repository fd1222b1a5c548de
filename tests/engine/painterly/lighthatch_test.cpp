// Light drawing and hatching against scalar references written from the description
// (edge operator, glow passes, blend; stroke layout, claiming and drawing), their edge
// cases and the standing checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/RZ_blur.h"
#include "engine/core/RZ_launchguard.h"
#include "engine/core/RZ_math.h"
#include "engine/core/RZ_prepass.h"
#include "engine/frame/RZ_frame.h"
#include "engine/painterly/RZ_lighthatch.h"
#include "painterly_fixture.h"

using namespace painttest;

class PainterlyLightHatch : public geomtest::GeomTest {};

namespace {

constexpr const char* kLight = "RZ_calcPixelLightPaint";
constexpr const char* kHatch = "RZ_calcPixelHatching";

// Light drawing, reduced rows (combo 0/100, no geometry): the edge picture, n glow passes
// with the engine's box blur between them, the glow over the source.
Picture16 RefLight(const Picture16& src, int w, int h, const Rows& rows, float s = 1.0f)
{
    const float e = rows[0][0] * 6.0f * (1.0f - 0.3f * s), c = 0.95f * rows[1][0];
    const float f = (1.0f - rows[2][0]) * 2.0f - 1.0f, b = rows[4][0];
    const int n = (int)(1.0f + 9.0f * rows[3][0]);
    auto grey = [&](int x, int y) {
        x = std::clamp(x, 0, w - 1);
        y = std::clamp(y, 0, h - 1);
        const uint16_t* p = &src[((size_t)y * w + x) * 3];
        return (float)(p[0] + p[1] + p[2]) / 65535.0f / 3.0f;
    };
    Picture16 E(src.size()), A(src.size(), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float gx = grey(x - 1, y - 1) + 3 * grey(x - 1, y) + grey(x - 1, y + 1) - grey(x + 1, y - 1) -
                             3 * grey(x + 1, y) - grey(x + 1, y + 1);
            const float gy = grey(x - 1, y - 1) + 3 * grey(x, y - 1) + grey(x + 1, y - 1) - grey(x - 1, y + 1) -
                             3 * grey(x, y + 1) - grey(x + 1, y + 1);
            const float m = std::clamp((sqrtf(gx * gx + gy * gy) - c) / (1.0f - c), 0.0f, 1.0f);
            for (int k = 0; k < 3; ++k)
                E[((size_t)y * w + x) * 3 + k] = (uint16_t)(int)(src[((size_t)y * w + x) * 3 + k] * m);
        }
    for (int i = 0; i < n; ++i) {
        const float weight = (0.3f - 0.01f * i) * powf(s, 0.85f);
        for (size_t k = 0; k < A.size(); ++k)
            A[k] = (uint16_t)std::min(65535, (int)(A[k] + E[k] * weight));
        if (i + 1 < n) {
            RZ_LaunchGuard guard;
            EXPECT_EQ(RZ_MT_BlurUnsignedShort3BufferKernelSize((int)(30 * s), 2, w, h, E.data(), E.data(), 6, 6), 0);
        }
    }
    Picture16 out(src.size());
    for (size_t p = 0; p < src.size() / 3; ++p) {
        const float mean = (A[p * 3] / 65535.0f + A[p * 3 + 1] / 65535.0f + A[p * 3 + 2] / 65535.0f) * 0.3333f;
        for (int k = 0; k < 3; ++k) {
            const float sc = src[p * 3 + k] * RZ_FRAME_TOFLOAT, t = A[p * 3 + k] * RZ_FRAME_TOFLOAT * (1 - f) + mean * f;
            out[p * 3 + k] = (uint16_t)(int)(65535.0f * std::min(1.0f, sc * b + t * e));
        }
    }
    return out;
}

// Hatching drawn stroke by stroke in the order the bands give: each chunk's strokes that
// lie in band 0, 1, 2, 3 (in number order within a band), then those left for the final
// task over rows -h .. 2h.
Picture16 RefHatch(const Picture16& src, int w, int h, const Rows& rows, int* drawn = nullptr, float s = 1.0f)
{
    Picture16 pic = src;
    const int n = (int)((float)(h + w) * 250.0f * (0.01f + 0.99f * rows[0][0]));
    const float L0 = sqrtf(s) * powf((float)h, 0.6f) * (0.01f + 0.99f * rows[1][0]);
    const float dx = (rows[2][0] - 0.5f) * 4.0f;
    RZ_UI_SetRandomSeed(305419896);
    int count = 0;
    for (int i0 = 0; i0 < n; i0 += 65536) {
        const int i1 = std::min(i0 + 65536, n - 1);
        struct Stroke {
            float x0, y0, a, len;
            bool taken;
        };
        std::vector<Stroke> st;
        for (int k = i0; k < i1; ++k) {
            Stroke q;
            q.x0 = ((RZ_rand() & 0x7fff) / 32768.0f * 1.2f - 0.1f) * w;
            q.y0 = ((float)(k - i0) / (float)(i1 - i0 + 1) * 1.4f - 0.2f) * h;
            q.a = (RZ_rand() & 0x7fff) / 32768.0f * 0.4f * rows[3][0];
            q.len = std::max(1.0f, L0 * ((RZ_rand() & 0x7fff) / 32768.0f * 0.5f + 0.5f));
            q.taken = false;
            st.push_back(q);
        }
        auto draw = [&](int from, int to) {
            for (Stroke& q : st) {
                const int k0 = (int)q.y0;
                int k1 = k0 + (int)(2 * q.len);
                if (q.taken || k0 < from || k1 >= to)
                    continue;
                q.taken = true;
                if (k0 >= h || k1 < 0)
                    continue;
                const int cx = std::clamp((int)(dx * q.len + q.x0), 0, w - 1), cy = std::clamp((int)(q.len + q.y0), 0, h - 1);
                const uint16_t C[3] = {pic[((size_t)cy * w + cx) * 3], pic[((size_t)cy * w + cx) * 3 + 1],
                                       pic[((size_t)cy * w + cx) * 3 + 2]};
                k1 = std::min(k1, h - 1);
                if (k1 > k0)
                    ++count;
                for (int r = k0; r < k1; ++r) {
                    const float x = q.x0 + (r - k0) * dx;
                    const int xi = (int)x;
                    if (xi < 0 || xi >= w || r < 0)
                        continue;
                    const float pos = (float)(r - k0) / (2 * q.len);
                    const float F = pos < 0.8f ? 1.25f * pos : 1 - 5 * (pos - 0.8f);
                    const float w1 = (1 - (x - xi)) * q.a * F, w2 = (1 - w1) * q.a * F;
                    for (int side = 0; side < 2 && xi + side < w; ++side) {
                        const int qq = (int)((side ? w2 : w1) * 16383.0f);
                        uint16_t* P = &pic[((size_t)r * w + xi + side) * 3];
                        for (int c = 0; c < 3; ++c)
                            P[c] = (uint16_t)((P[c] * (16383 - qq) + C[c] * qq) >> 14);
                    }
                }
            }
        };
        for (int k = 0; k < 4; ++k)
            draw(k * h / 4, (k + 1) * h / 4);
        draw(-h, 2 * h);
    }
    if (drawn)
        *drawn = count;
    return pic;
}

Rows LightRows(float intensity, float contrast, float sat, float smooth, float blend)
{
    return {{intensity}, {contrast}, {sat}, {smooth}, {blend}, {0, 100}};
}

}  // namespace

// Light drawing equals the reference at every pixel, with one glow pass (no blur) and with
// several (the box blur between them), on a textured and a ramp picture.
TEST_F(PainterlyLightHatch, LightDrawingFollowsTheReference)
{
    const int w = 37, h = 23;
    for (const Rows& rows : {LightRows(0.75f, 0.25f, 0.5f, 0.0f, 0.0f), LightRows(0.75f, 0.25f, 0.5f, 0.223f, 0.0f),
                             LightRows(1.0f, 0.0f, 0.1f, 0.5f, 0.4f), LightRows(0.4f, 0.6f, 0.9f, 1.0f, 1.0f)})
        for (const Picture16& pic : {geomtest::CheckPicture(w, h), testsupport::ColourChartPicture(w, h)}) {
            SCOPED_TRACE(std::to_string(rows[0][0]) + " " + std::to_string(rows[3][0]));
            const Picture16 ref = RefLight(pic, w, h, rows);
            EXPECT_EQ(RunPaint(kLight, pic, w, h, testsupport::KernelRecord(w, h, rows)), ref);
            EXPECT_NE(ref, pic);
        }
}

// The Part's edge cases: "Kontrast" 1 on a flat picture gives s x b; "Sättigung" -100 %
// gives a grey glow; a 1 x 1 picture runs.
TEST_F(PainterlyLightHatch, LightDrawingEdgeCases)
{
    const int w = 16, h = 12;
    const Picture16 flat = testsupport::FlatPicture(w, h, 40000, 20000, 10000);
    const Picture16 out = RunPaint(kLight, flat, w, h, testsupport::KernelRecord(w, h, LightRows(1, 1, 0.5f, 0.5f, 0.6f)));
    for (size_t i = 0; i < out.size(); ++i)
        ASSERT_EQ(out[i], (uint16_t)(int)(65535.0f * (flat[i] * RZ_FRAME_TOFLOAT * 0.6f))) << i;
    const Picture16 chart = testsupport::ColourChartPicture(w * 3, h * 3);
    const Picture16 grey = RunPaint(kLight, chart, w * 3, h * 3, testsupport::KernelRecord(w * 3, h * 3, LightRows(1, 0, 0, 0.3f, 0)));
    int coloured = 0;
    for (size_t p = 0; p < grey.size() / 3; ++p) {
        EXPECT_LE(std::abs(grey[p * 3] - grey[p * 3 + 1]), 1);
        EXPECT_LE(std::abs(grey[p * 3] - grey[p * 3 + 2]), 1);
        coloured += grey[p * 3] > 1000;
    }
    EXPECT_GT(coloured, 10) << "the glow is there";
    const Picture16 one = {1000, 2000, 3000};
    int rc = -9;
    EXPECT_EQ(RunPaint(kLight, one, 1, 1, testsupport::KernelRecord(1, 1, LightRows(0.75f, 0.25f, 0.5f, 0.5f, 0.5f)), false, &rc),
              RefLight(one, 1, 1, LightRows(0.75f, 0.25f, 0.5f, 0.5f, 0.5f)));
    EXPECT_EQ(rc, 0);
}

// A failed blur is no success: -1 and the destination as it was.
TEST_F(PainterlyLightHatch, LightDrawingReportsAFailedBlur)
{
    const int w = 20, h = 14;
    const Picture16 pic = geomtest::CheckPicture(w, h);
    int rc = 0;
    RZ_FrameFailAllocation(3);  // glow, edge, then the blur's working picture
    const Picture16 out = RunPaint(kLight, pic, w, h, testsupport::KernelRecord(w, h, LightRows(0.75f, 0.25f, 0.5f, 0.5f, 0)), false, &rc);
    RZ_FrameFailAllocation(0);
    EXPECT_EQ(rc, RZ_ERR_NOMEMORY);
    EXPECT_EQ(out, Picture16(pic.size(), 7));
}

// Hatching equals the stroke-by-stroke reference, on pictures wider and taller than the
// strokes, at several directions, lengths and strengths.
TEST_F(PainterlyLightHatch, HatchingFollowsTheReference)
{
    struct Case {
        int w, h;
        Rows rows;
    };
    for (const Case& c : {Case{40, 30, {{0.495f}, {0.7f}, {0.28f}, {0.5f}, {0, 100}}},
                          Case{25, 60, {{0.2f}, {1.0f}, {0.9f}, {1.0f}, {0, 100}}},
                          Case{70, 9, {{1.0f}, {0.1f}, {0.0f}, {0.8f}, {0, 100}}}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        const Picture16 pic = geomtest::CheckPicture(c.w, c.h);
        int drawn = 0;
        const Picture16 ref = RefHatch(pic, c.w, c.h, c.rows, &drawn);
        EXPECT_EQ(RunPaint(kHatch, pic, c.w, c.h, testsupport::KernelRecord(c.w, c.h, c.rows)), ref);
        EXPECT_GT(drawn, 100);
    }
}

// n = 65537 makes two chunks, the first of 65536 strokes, the second of none; "Intensität"
// 0 draws with weight 0, which still scales every touched pixel by 16383 / 16384.
TEST_F(PainterlyLightHatch, HatchingChunksAndZeroStrength)
{
    const int w = 150, h = 150;
    float p0 = 0.0f;
    for (float d = 0.87f; d < 0.89f; d += 1e-6f) {
        p0 = (d - 0.01f) / 0.99f;
        if ((int)((float)(h + w) * 250.0f * (0.01f + 0.99f * p0)) == 65537)
            break;
    }
    ASSERT_EQ((int)((float)(h + w) * 250.0f * (0.01f + 0.99f * p0)), 65537);
    const Picture16 pic = geomtest::CheckPicture(w, h);
    const Rows rows = {{p0}, {0.3f}, {0.6f}, {0.5f}, {0, 100}};
    EXPECT_EQ(RunPaint(kHatch, pic, w, h, testsupport::KernelRecord(w, h, rows)), RefHatch(pic, w, h, rows));
    int claimed = 0;
    for (int j = 0; j < 65536; ++j)
        claimed += RZ_itemp_table[j] == 0;
    EXPECT_GT(claimed, 60000) << "the first chunk's 65536 strokes were handed out";
    const Picture16 white = testsupport::FlatPicture(w, h, 65535, 65535, 65535);
    const Rows none = {{0.2f}, {0.5f}, {0.5f}, {0.0f}, {0, 100}};
    const Picture16 faded = RunPaint(kHatch, white, w, h, testsupport::KernelRecord(w, h, none));
    EXPECT_EQ(faded, RefHatch(white, w, h, none));
    EXPECT_LT(*std::min_element(faded.begin(), faded.end()), 65535) << "touched pixels scaled by 16383/16384";
    for (size_t p = 0; p < faded.size() / 3; ++p)
        ASSERT_TRUE(faded[p * 3] == faded[p * 3 + 1] && faded[p * 3] == faded[p * 3 + 2] && faded[p * 3] > 65400);
}

// Without the scratch buffer: the stroked picture without a layer, -1 with one (before
// anything is drawn).
TEST_F(PainterlyLightHatch, HatchingWithoutTheScratchBuffer)
{
    const int w = 30, h = 20;
    const Picture16 pic = geomtest::CheckPicture(w, h);
    const Rows plain = {{0.5f}, {0.7f}, {0.3f}, {0.7f}, {0, 100}};
    int rc = -9;
    RZ_FrameFailAllocation(1);
    const Picture16 out = RunPaint(kHatch, pic, w, h, testsupport::KernelRecord(w, h, plain), false, &rc);
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(out, RefHatch(pic, w, h, plain));
    RZ_FrameFailAllocation(1);
    const Picture16 none = RunPaint(kHatch, pic, w, h, testsupport::KernelRecord(w, h, {{0.5f}, {0.7f}, {0.3f}, {0.7f}, {0, 50}}), false, &rc);
    RZ_FrameFailAllocation(0);
    EXPECT_EQ(rc, RZ_ERR_NOMEMORY);
    EXPECT_EQ(none, Picture16(pic.size(), 7));
}

TEST_F(PainterlyLightHatch, StandingChecks)
{
    geomtest::ExpectStandingChecks(geomtest::Standing{kLight, LightRows(0.75f, 0.25f, 0.5f, 0.223f, 0.2f), 6});
    geomtest::Standing hatch{kHatch, {{0.495f}, {0.7f}, {0.28f}, {0.5f}, {0, 100}}, 5};
    hatch.survivableRequest = 1;  // the untouched copy; without a layer the strokes suffice
    geomtest::ExpectStandingChecks(hatch);
}
