// Tone structure, light structure, light leaks and light frames: the tone row tasks and the
// light placement through a filled task block against scalar references, the drivers'
// slots, values and mends, and the standing checks of the four kernels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "RZ_interpol.h"
#include "RZ_kernels.h"
#include "core/RZ_convert.h"
#include "core/RZ_memory.h"
#include "core/RZ_statistics.h"
#include "frame/RZ_curves.h"
#include "frame/RZ_frame.h"
#include "overlay/RZ_overlay.h"
#include "tests/engine/geometry/geometry_fixture.h"

using namespace geomtest;

class OverlayToneLight : public GeomTest {};

namespace {

TaskFuncParams Band(int from, int to, RZ_Params* p, int xfrom = 0, int xto = 0)
{
    TaskFuncParams tp{};
    tp.xfrom = xfrom;
    tp.xto = xto;
    tp.yfrom = from;
    tp.yto = to;
    tp.params = p;
    tp.pv = &RZ_overlayV;
    return tp;
}

const std::vector<float> kRamp = {0, 0, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.6f, 0.8f, 0.8f, 1, 1};
const std::vector<float> kOne = {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1};

// A registry slot holding a generated texture while it lives: 16-bit RGB (item size 6) or
// 8-bit RGB (item size 3); each texel from f(x, y, channel) on the 16-bit scale.
class TextureSlot {
public:
    template <class F>
    TextureSlot(int slot, int tw, int th, int itemSize, F&& f) : slot_(slot)
    {
        RZ_UI_AllocTextureData(slot, tw, th, itemSize, 0);
        void* t = RZ_UI_GetTexturePointer(slot);
        for (int y = 0; y < th; ++y)
            for (int x = 0; x < tw; ++x)
                for (int c = 0; c < 3; ++c) {
                    const size_t i = ((size_t)y * tw + x) * 3 + c;
                    const int v = f(x, y, c);
                    if (itemSize == 6)
                        static_cast<uint16_t*>(t)[i] = (uint16_t)v;
                    else
                        static_cast<uint8_t*>(t)[i] = (uint8_t)(v >> 8);
                }
    }
    ~TextureSlot() { RZ_UI_FreeTextureData(slot_); }
    TextureSlot(const TextureSlot&) = delete;
    TextureSlot& operator=(const TextureSlot&) = delete;

private:
    int slot_;
};

int Colourful(int x, int y, int c) { return (7919 * (x + 3) + 3571 * (y + 1) * (c + 2) + 20000 * c) % 60000 + 3000; }

double Lum(const RZ_Params& p, const double c[3]) { return p.lumr * c[0] + p.lumg * c[1] + p.lumb * c[2]; }

// The tone rule in double precision: the texture sample T (already shifted), the picture
// pixel P, the mask value K; strength s, pulls as and ah.
void ToneRef(const RZ_Params& p, const double T[3], const double P[3], double K, double s, double as, double ah,
             double out[3])
{
    const double Q = Lum(p, P);
    const double C[3] = {T[0] * Q, T[1] * Q, T[2] * Q};
    const double X = Lum(p, C);
    const double F = X <= 0 ? s : Q / X * s;
    double Z[3];
    for (int c = 0; c < 3; ++c)
        Z[c] = P[c] * (1 - s) + C[c] * F;
    const double a = Lum(p, Z) + 0.001;
    const double pull = a < 0.5 ? as : ah;
    const double g = ((1 - pull) * a + 0.5 * pull) * 0.999 / a;
    for (int c = 0; c < 3; ++c)
        out[c] = std::clamp(P[c] * (1 - K) + (Z[c] + 0.001) * g * K, 0.0, 1.0);
}

// The masked glow rule for one channel: picture value P (16-bit), light f, strength s,
// exponent e, mask K.
double GlowRef(int P16, double f, double s, double e, double K)
{
    const double P = P16 / 65535.0, sf = s * f;
    const double lit = (1 - sf) * P + sf * std::pow(P, e) + sf;
    return std::min(1.0, P * (1 - K) + lit * K);
}

}  // namespace

// Steps 1 to 8 of the tone rule at every pixel of a 37 x 23 picture, reduced and full
// (plain layer: the same up to truncation; half opacity: halfway to the picture).
TEST_F(OverlayToneLight, ToneRowTasksMatchScalarReference)
{
    const int w = 37, h = 23, tw = 9, th = 7;
    Picture16 pic = CheckPicture(w, h);
    pic[0] = pic[1] = pic[2] = 0;  // a black pixel: the toned part is black, the pull lifts it
    Picture16 tex((size_t)tw * th * 3);
    for (int i = 0; i < tw * th * 3; ++i)
        tex[(size_t)i] = (uint16_t)Colourful(i / 3 % tw, i / 3 / tw, i % 3);
    struct Case {
        float s, hs, ss, as, ah, z, px, py;
    } cases[] = {{0.6f, 0.2f, 0.3f, 0.3f, 0.2f, 0.7f, 0.5f, 0.5f},
                 {1.0f, -0.4f, -0.5f, 0.9f, 0.0f, 0.525f, 0.3f, 0.8f},
                 {0.25f, 0.0f, 0.0f, 0.0f, 0.7f, 0.95f, 0.5f, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.s);
        RZ_Params rec = testsupport::KernelRecord(w, h, {{0}, {0}, {0}, {0}, {0}, {0}, {0}, kRamp, {0, 50}});
        Picture16 out(pic.size(), 7);
        ASSERT_TRUE(RZ_OverlayInit(w, h, pic.data(), out.data(), 6, 6, &rec));
        RZ_OverlayV& v = RZ_overlayV;
        v.texture = tex.data();
        v.texwidth = tw, v.texheight = th;
        v.strength = c.s, v.hueshift = c.hs, v.satshift = c.ss;
        v.shadows = c.as, v.highlights = c.ah, v.window = c.z;
        v.texpos[0] = c.px, v.texpos[1] = c.py;
        RZ_TaskPre1_calcPixelStructureTone(Band(0, 65536, &rec));
        RZ_Task_calcPixelStructureToneReduced(Band(0, h, &rec));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const double tx = ((double)x / w * c.z + (1 - c.z) * (1 - c.px)) * tw;
                const double ty = ((double)y / h * c.z + (1 - c.py) * (1 - c.z)) * th;
                const RZ_float3 T0{(float)(Bilinear(tex, tw, th, 0, tx, ty) / 65535.0),
                                   (float)(Bilinear(tex, tw, th, 1, tx, ty) / 65535.0),
                                   (float)(Bilinear(tex, tw, th, 2, tx, ty) / 65535.0)};
                // The shift without the mix back that the light structure adds.
                const RZ_float3 Ts = RZ_OverlayShiftColour(T0, c.hs, c.ss, false);
                const double T[3] = {Ts.x, Ts.y, Ts.z};
                const double P[3] = {At(pic, w, x, y, 0) / 65535.0, At(pic, w, x, y, 1) / 65535.0,
                                     At(pic, w, x, y, 2) / 65535.0};
                const RZ_float3 Pf = RZ_FrameReadPixel(&pic[((size_t)y * w + x) * 3]);
                const double K = RZ_temp2_table[(int)((rec.lumr * Pf.x + rec.lumg * Pf.y + rec.lumb * Pf.z) * 65535.0f) & 0xffff];
                double ref[3];
                ToneRef(rec, T, P, K, c.s, c.as, c.ah, ref);
                for (int ch = 0; ch < 3; ++ch)
                    ASSERT_NEAR(At(out, w, x, y, ch), ref[ch] * 65535.0, 40.0) << x << "," << y << "," << ch;
            }
        Picture16 full(pic.size(), 7);
        v.destination = full.data();
        v.opacity = 1.0f;
        RZ_Task_calcPixelStructureTone(Band(0, h, &rec));
        for (size_t i = 0; i < pic.size(); ++i)
            EXPECT_NEAR(full[i], out[i], 1.0) << i;
        v.opacity = 0.5f;
        RZ_Task_calcPixelStructureTone(Band(0, h, &rec));
        for (size_t i = 0; i < pic.size(); ++i)
            EXPECT_NEAR(full[i], (out[i] + pic[i]) / 2.0, 2.0) << i;
    }
}

// Strength 0, no pulls, mask 1: (P + 0.001) x 0.999, a hair off the picture; a black
// pixel with the shadow pull a_s becomes ((1 - a_s) x 0.001 + 0.5 a_s) x 0.999; a black
// texture (X = 0) tones with the factor s and contributes black.
TEST_F(OverlayToneLight, ToneEdgeCases)
{
    const int w = 6, h = 5;
    Picture16 pic = CheckPicture(w, h);
    pic[0] = pic[1] = pic[2] = 0;
    Picture16 tex(4 * 4 * 3, 40000), black(4 * 4 * 3, 0);
    auto run = [&](const Picture16& t, float s, float as, float ah) {
        RZ_Params rec = testsupport::KernelRecord(w, h, {{0}, {0}, {0}, {0}, {0}, {0}, {0}, kOne});
        Picture16 out(pic.size(), 7);
        EXPECT_TRUE(RZ_OverlayInit(w, h, pic.data(), out.data(), 6, 6, &rec));
        RZ_overlayV.texture = t.data();
        RZ_overlayV.texwidth = RZ_overlayV.texheight = 4;
        RZ_overlayV.strength = s, RZ_overlayV.shadows = as, RZ_overlayV.highlights = ah;
        RZ_overlayV.window = 0.95f, RZ_overlayV.texpos[0] = RZ_overlayV.texpos[1] = 0.5f;
        RZ_TaskPre1_calcPixelStructureTone(Band(0, 65536, &rec));
        RZ_Task_calcPixelStructureToneReduced(Band(0, h, &rec));
        return out;
    };
    const Picture16 zero = run(tex, 0.0f, 0.0f, 0.0f);
    for (size_t i = 3; i < pic.size(); ++i)
        EXPECT_NEAR(zero[i], (pic[i] / 65535.0 + 0.001) * 0.999 * 65535.0, 1.0) << i;
    EXPECT_NE(zero, pic);
    const Picture16 lifted = run(tex, 0.8f, 0.6f, 0.0f);
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(lifted[c], ((1 - 0.6) * 0.001 + 0.5 * 0.6) * 0.999 * 65535.0, 2.0);
    // Black texture at full strength: Z = 0 at every pixel, then the pulls as on black.
    const Picture16 dark = run(black, 1.0f, 0.0f, 0.0f);
    for (size_t i = 0; i < pic.size(); ++i)
        EXPECT_NEAR(dark[i], 0.001 * 0.999 * 65535.0, 1.0) << i;
}

TEST_F(OverlayToneLight, Pre1TablesAreTheMaskCurveAndThePowerCurve)
{
    Picture16 pic = CheckPicture(4, 4);
    const std::vector<float> curve7 = {0, 1, 0.2f, 0.8f, 0.4f, 0.1f, 0.6f, 0.4f, 0.8f, 0.7f, 1, 0};
    RZ_Params rec = testsupport::KernelRecord(4, 4, {{0}, {0}, {0}, {0}, {0}, kRamp, {0}, curve7});
    ASSERT_TRUE(RZ_OverlayInit(4, 4, pic.data(), pic.data(), 6, 6, &rec));
    auto curve = [&](int i) {
        const auto& k = curve7;
        return RZ_cubicSpline(1, i / 65535.0f, 0, k[2], k[4], k[6], k[8], 1, k[1], k[3], k[5], k[7], k[9], k[11]);
    };
    const int probes[] = {0, 1, 4000, 32768, 65534, 65535};
    for (auto pre1 : {RZ_TaskPre1_calcPixelStructureTone, RZ_TaskPre1_calcPixelFaultExposure,
                      RZ_TaskPre1_calcPixelLightBorder}) {
        std::fill(RZ_temp2_table, RZ_temp2_table + 65536, -5.0f);
        std::fill(RZ_temp_table, RZ_temp_table + 65536, -5.0f);
        RZ_overlayV.exponent = 1.0f + 1.2f * 0.4f;
        pre1(Band(0, 65536, &rec));
        const bool power = pre1 != RZ_TaskPre1_calcPixelStructureTone;
        for (int i : probes) {
            EXPECT_NEAR(RZ_temp2_table[i], curve(i), 1e-4) << i;
            if (power)
                EXPECT_NEAR(RZ_temp_table[i], std::pow(i / 65535.0, 1.48), 1e-6) << i;
            else
                EXPECT_EQ(RZ_temp_table[i], -5.0f) << "the tone fills only the mask curve";
        }
    }
}

// Light leak and light frame row tasks are the masked glow: a black light pixel keeps the
// picture pixel exactly, the others follow the glow rule with geometry row 9.
TEST_F(OverlayToneLight, LightRowTasksFollowTheGlowRule)
{
    const int w = 9, h = 6;
    Picture16 pic = CheckPicture(w, h), light(pic.size());
    for (size_t i = 0; i < light.size(); ++i)
        light[i] = (uint16_t)((i * 7919) % 65536);
    light[0] = light[1] = light[2] = 0;
    for (auto tasks : {std::pair{RZ_Task_calcPixelFaultExposureReduced, RZ_Task_calcPixelFaultExposure},
                       std::pair{RZ_Task_calcPixelLightBorderReduced, RZ_Task_calcPixelLightBorder}}) {
        RZ_Params rec = testsupport::KernelRecord(w, h, {{0}, {0}, {0}, {0}, {0}, {0}, {0}, kRamp, {0, 100}});
        Picture16 out(pic.size(), 7), full(pic.size(), 7);
        ASSERT_TRUE(RZ_OverlayInit(w, h, pic.data(), out.data(), 6, 6, &rec));
        RZ_overlayV.layer = light.data();
        RZ_overlayV.strength = 0.7f;
        RZ_overlayV.exponent = 1.9f;
        RZ_TaskPre1_calcPixelFaultExposure(Band(0, 65536, &rec));
        tasks.first(Band(0, h, &rec));
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(out[(size_t)c], pic[(size_t)c]) << "black light pixel";
        for (int y = 0; y < h; ++y)
            for (int x = (y == 0); x < w; ++x) {
                const RZ_float3 Pf = RZ_FrameReadPixel(&pic[((size_t)y * w + x) * 3]);
                const double K = RZ_temp2_table[(int)((rec.lumr * Pf.x + rec.lumg * Pf.y + rec.lumb * Pf.z) * 65535.0f) & 0xffff];
                const RZ_float3 G = RZ_OverlayShiftColour(RZ_FrameReadPixel(&light[((size_t)y * w + x) * 3]), 0, 0);
                const double g[3] = {G.x, G.y, G.z};
                for (int c = 0; c < 3; ++c)
                    EXPECT_NEAR(At(out, w, x, y, c), GlowRef(At(pic, w, x, y, c), g[c], 0.7, 1.9, K) * 65535.0, 2.0);
            }
        RZ_overlayV.destination = full.data();
        tasks.second(Band(0, h, &rec));
        for (size_t i = 0; i < pic.size(); ++i)
            EXPECT_NEAR(full[i], out[i], 1.0) << i;
    }
}

// The light-leak band writes its rows and columns of the rectangle where the texture row is
// strictly inside the texture; the light frame clears the picture and also leaves the
// outermost texture columns black.
TEST_F(OverlayToneLight, PlacementSamplesTheTextureInsideTheRectangle)
{
    const int W = 20, H = 14, tw = 6, th = 5;
    Picture16 tex((size_t)tw * th * 3);
    for (int i = 0; i < tw * th * 3; ++i)
        tex[(size_t)i] = (uint16_t)Colourful(i / 3 % tw, i / 3 / tw, i % 3);
    Picture16 pic = CheckPicture(W, H);
    RZ_Params rec = testsupport::KernelRecord(W, H, {{0}});
    ASSERT_TRUE(RZ_OverlayInit(W, H, pic.data(), pic.data(), 6, 6, &rec));
    RZ_OverlayV& v = RZ_overlayV;
    v.texture = tex.data();
    v.texwidth = tw, v.texheight = th;
    // Größe 150 %: the rectangle reaches beyond the picture on every side.
    v.place[0] = -5, v.place[1] = 25, v.place[2] = -3, v.place[3] = 17;
    auto sample = [&](int x, int y, int c) {
        const double tx = (double)(x + 5) * tw / 30.0, ty = (double)(y + 3) / 20.0 * th;
        return Bilinear(tex, tw, th, c, tx, ty);
    };
    for (bool frame : {false, true}) {
        SCOPED_TRACE(frame);
        Picture16 canvas(pic.size(), 7);
        v.canvas = canvas.data();
        if (frame)
            RZ_OverlayPlaceLightFrame(v);
        else
            RZ_TaskPre2_calcPixelFaultExposure(Band(2, 12, &rec, 3, 17));  // one band
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const double ty = (double)(y + 3) / 20.0 * th, tx = (double)(x + 5) * tw / 30.0;
                const bool rowInside = ty > 0 && ty < th - 1;
                const bool written = frame ? rowInside && tx > 0 && tx < tw - 1
                                           : rowInside && y >= 2 && y < 12 && x >= 3 && x < 17;
                for (int c = 0; c < 3; ++c) {
                    if (written)
                        EXPECT_NEAR(At(canvas, W, x, y, c), sample(x, y, c), 3.0) << x << "," << y;
                    else
                        EXPECT_EQ(At(canvas, W, x, y, c), frame ? 0 : 7) << x << "," << y;
                }
            }
    }
}

// The slot rule base + trunc(n x "Typ" + 0.05) of the four drivers: the first slot at 0,
// the last at 1; a slot of another pixel format or an empty slot gives -1, untouched.
TEST_F(OverlayToneLight, DriversPickTheirSlotAndRefuseAWrongOne)
{
    const int w = 16, h = 12;
    const Picture16 pic = CheckPicture(w, h);
    struct Case {
        const char* name;
        int first, last, itemSize;
        Rows rows;
    } cases[] = {
        {"RZ_calcPixelFaultExposure", 680, 689, 3, {{0}, {0}, {0}, {0.4f}, {0.1f}, {0.5f}, {0.5f}, kOne, {0, 100}}},
        {"RZ_calcPixelLightBorder", 630, 639, 3, {{0}, {0}, {0}, {0.75f}, {0.5f}, {0.5f}, {0.5f}, kOne, {0, 100}}},
        {"RZ_calcPixelStructureTone", 140, 171, 6,
         {{0}, {0.5f}, {0.5f}, {0.5f}, {0.5f}, {0.1f}, {0.1f}, kOne, {0, 100}}},
        {"RZ_calcPixelStructureLight", 110, 139, 6, {{0}, {0.5f}, {0.5f}, {0.5f}, {0.5f, 0.5f}, kOne, {0, 100}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int slot : {c.first, c.last}) {
            TextureSlot tex(slot, 16, 16, c.itemSize, Colourful);
            for (float p0 : {0.0f, 1.0f}) {
                Rows rows = c.rows;
                rows[0][0] = p0;
                int rc = -9;
                const Picture16 out = RunGeom(c.name, pic, w, h, testsupport::KernelRecord(w, h, rows), &rc);
                const bool hit = (p0 == 0.0f) == (slot == c.first);
                EXPECT_EQ(rc, hit ? 0 : -1) << slot << " " << p0;
                if (!hit) {
                    EXPECT_EQ(out, Picture16(pic.size(), 7));
                }
            }
        }
        TextureSlot wrong(c.first, 16, 16, c.itemSize == 6 ? 3 : 6, Colourful);
        int rc = -9;
        const Picture16 out = RunGeom(c.name, pic, w, h, testsupport::KernelRecord(w, h, c.rows), &rc);
        EXPECT_EQ(rc, -1) << "slot of another pixel format";
        EXPECT_EQ(out, Picture16(pic.size(), 7));
    }
}

// Light leak and light frame at a probe pixel in the middle of a one-colour texture: the
// first pass lights the picture at "Intensität" with the exponent 1.2 x "Intensität" + 1,
// the second adds the (here unblurred: "Aura" 1 %) light once more at 3 x "Aura". A black
// texture leaves the picture exactly as it was. The geometry row is the same afterwards.
TEST_F(OverlayToneLight, LightDriversLightTwiceAtTheirStrengths)
{
    const int w = 40, h = 30;
    const Picture16 pic = CheckPicture(w, h);
    const int G16[3] = {50000, 30000, 12000};
    for (int base : {680, 630}) {
        SCOPED_TRACE(base);
        const char* name = base == 680 ? "RZ_calcPixelFaultExposure" : "RZ_calcPixelLightBorder";
        const float s1 = 0.6f, aura = 0.01f;
        Rows rows = {{0}, {0}, {0}, {s1}, {aura}, {0.5f}, {0.5f}, kOne, {0, 100}};
        {
            TextureSlot tex(base, 24, 24, 3, [&](int, int, int c) { return G16[c]; });
            RZ_Params rec = testsupport::KernelRecord(w, h, rows);
            SetGeometry(&rec, 9, FarSubtractiveSet());
            float before[RZ_MAX_PARAMETERSETS];
            std::memcpy(before, rec.p[9], sizeof(before));
            RZ_Params q = rec;
            Picture16 out(pic.size(), 7);
            ASSERT_EQ(testsupport::RunKernelByName(name, w, h, pic.data(), out.data(), 6, 6, &q), 0);
            EXPECT_EQ(std::memcmp(before, q.p[9], sizeof(before)), 0) << "geometry row restored";
            const RZ_float3 F = RZ_OverlayShiftColour(
                RZ_float3{(G16[0] >> 8 << 8) / 65535.0f, (G16[1] >> 8 << 8) / 65535.0f, (G16[2] >> 8 << 8) / 65535.0f},
                0.0f, 0.0f);
            const double f[3] = {F.x, F.y, F.z};
            for (int y : {12, 15, 17})
                for (int x : {15, 20, 24})
                    for (int c = 0; c < 3; ++c) {
                        const int once = (int)(GlowRef(At(pic, w, x, y, c), f[c], s1, 1 + 1.2 * s1, 1) * 65535.0);
                        EXPECT_NEAR(At(out, w, x, y, c), GlowRef(once, f[c], 3 * aura, 1 + 1.2 * s1, 1) * 65535.0, 40.0)
                            << x << "," << y << "," << c;
                    }
        }
        TextureSlot dark(base, 24, 24, 3, [](int, int, int) { return 0; });
        int rc = -9;
        EXPECT_EQ(RunGeom(name, pic, w, h, testsupport::KernelRecord(w, h, rows), &rc), pic);
        EXPECT_EQ(rc, 0);
    }
}

// The tone driver turns the texture by "Winkel" and spreads 0.95 of it at 0° and 90°,
// 0.525 at 45°: its result at probe pixels equals the tone rule on the texture turned by
// the engine's rotation.
TEST_F(OverlayToneLight, ToneDriverTurnsTheTextureAndNarrowsTheWindow)
{
    const int w = 37, h = 23, n = 32;
    const Picture16 pic = CheckPicture(w, h);
    TextureSlot slot(140, n, n, 6, Colourful);
    const auto* texels = static_cast<const uint16_t*>(RZ_UI_GetTexturePointer(140));
    struct Case {
        float winkel, window;
    } cases[] = {{0.5f, 0.95f}, {0.75f, 0.95f}, {0.625f, 0.525f}, {0.375f, 0.525f}, {0.5625f, 0.7375f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.winkel);
        const float s = 0.7f, as = 0.2f, ah = 0.4f;
        const Rows rows = {{0}, {s}, {c.winkel}, {0.5f}, {0.5f}, {as}, {ah}, kOne, {0, 100}};
        int rc = -9;
        const Picture16 out = RunGeom("RZ_calcPixelStructureTone", pic, w, h, testsupport::KernelRecord(w, h, rows), &rc);
        ASSERT_EQ(rc, 0);
        EXPECT_NEAR(RZ_overlayV.window, c.window, 1e-5);
        Picture16 turned((size_t)n * n * 3);
        ASSERT_EQ(RZ_UI_RotateBuffer(n, n, texels, turned.data(), 0, 1.0f - c.winkel, 0.5f, 0.0f, 0.5f, 0.5f), 0);
        const RZ_Params rec = testsupport::KernelRecord(w, h, rows);
        for (int y : {0, 7, 22})
            for (int x : {0, 18, 36}) {
                const double z = c.window;
                const double tx = ((double)x / w * z + (1 - z) * 0.5) * n, ty = ((double)y / h * z + 0.5 * (1 - z)) * n;
                const RZ_float3 Ts = RZ_OverlayShiftColour(
                    RZ_float3{(float)(Bilinear(turned, n, n, 0, tx, ty) / 65535), (float)(Bilinear(turned, n, n, 1, tx, ty) / 65535),
                              (float)(Bilinear(turned, n, n, 2, tx, ty) / 65535)},
                    0.0f, 0.0f, false);
                const double T[3] = {Ts.x, Ts.y, Ts.z};
                const double P[3] = {At(pic, w, x, y, 0) / 65535.0, At(pic, w, x, y, 1) / 65535.0,
                                     At(pic, w, x, y, 2) / 65535.0};
                double ref[3];
                ToneRef(rec, T, P, 1.0, s, as, ah, ref);
                for (int ch = 0; ch < 3; ++ch)
                    EXPECT_NEAR(At(out, w, x, y, ch), ref[ch] * 65535.0, 40.0) << x << "," << y << "," << ch;
            }
    }
}

// The light structure ends with its result's luminance range stretched to 0..1, even at
// "Intensität" 0, and leaves the caller's rows as they were (the stretch works on a copy).
TEST_F(OverlayToneLight, LightStretchesItsResultAndKeepsTheCallersRows)
{
    const int w = 24, h = 18;
    Picture16 pic((size_t)w * h * 3);
    for (size_t i = 0; i < pic.size(); ++i)
        pic[i] = (uint16_t)(10000 + 90 * (i / 3));  // a grey ramp well inside 0..1
    float lo0 = 0, hi0 = 0;
    RZ_UI_GetMinMaxLuminance(pic.data(), &lo0, &hi0, (float)w, (float)h);
    TextureSlot slot(110, 32, 32, 6, Colourful);
    for (float strength : {0.0f, 0.6f}) {
        SCOPED_TRACE(strength);
        RZ_Params rec = testsupport::KernelRecord(w, h, {{0}, {strength}, {0.5f}, {0.5f}, {0.5f, 0.5f}, kOne, {0, 100}});
        RZ_Params q = rec;
        Picture16 out(pic.size(), 7);
        ASSERT_EQ(testsupport::RunKernelByName("RZ_calcPixelStructureLight", w, h, pic.data(), out.data(), 6, 6, &q), 0);
        EXPECT_EQ(std::memcmp(q.p, rec.p, sizeof(rec.p)), 0) << "the caller's rows";
        float lo = 0, hi = 0;
        RZ_UI_GetMinMaxLuminance(out.data(), &lo, &hi, (float)w, (float)h);
        if (strength == 0.0f) {
            EXPECT_LT(lo, 0.002f);  // the grey picture itself, stretched
            EXPECT_GT(hi, 0.99f);
        }
        EXPECT_GT(hi - lo, hi0 - lo0 + 0.3f);
    }
}

TEST_F(OverlayToneLight, StandingChecks)
{
    auto slotRows = [](float p1) {
        return Rows{{0.5f}, {p1}, {0.25f}, {0.6f}, {0.3f}, {0.55f}, {0.7f}, kRamp, {0, 100}};
    };
    TextureSlot leak(684, 40, 30, 3, Colourful);
    TextureSlot frame(634, 30, 40, 3, Colourful);
    TextureSlot tone(155, 128, 128, 6, Colourful);
    TextureSlot light(124, 64, 64, 6, Colourful);
    ExpectStandingChecks({"RZ_calcPixelFaultExposure", slotRows(0.5f), 9});
    ExpectStandingChecks({"RZ_calcPixelLightBorder", slotRows(0.2f), 9});
    ExpectStandingChecks({"RZ_calcPixelStructureTone",
                          {{0.5f}, {0.6f}, {0.6f}, {0.3f}, {0.7f}, {0.2f}, {0.3f}, kRamp, {0, 100}},
                          9});
    ExpectStandingChecks({"RZ_calcPixelStructureLight",
                          {{0.5f}, {0.6f}, {0.3f}, {0.7f}, {0.4f, 0.6f}, kRamp, {0, 100}},
                          7});
}

// "Größe" 100 % stretches the texture exactly over the picture; 150 % puts the outer sixth
// of the texture outside on every side (the rectangle is 1.5 times the picture, centred).
TEST_F(OverlayToneLight, LightRectangleFollowsTheSize)
{
    const int w = 40, h = 30;
    const Picture16 pic = CheckPicture(w, h);
    TextureSlot tex(680, 24, 16, 3, Colourful);
    struct Case {
        float size;
        int left, right, top, bottom;
    } cases[] = {{0.0f, 0, 40, 0, 30}, {1.0f, -10, 50, -7, 37}, {0.5f, -5, 45, -3, 33}};
    for (const Case& c : cases) {
        int rc = -9;
        RunGeom("RZ_calcPixelFaultExposure", pic, w, h,
                testsupport::KernelRecord(w, h, {{0}, {c.size}, {0}, {0.4f}, {0.1f}, {0.5f}, {0.5f}, kOne, {0, 100}}),
                &rc);
        ASSERT_EQ(rc, 0);
        const int* r = RZ_overlayV.place;
        EXPECT_EQ(r[0], c.left) << c.size;
        EXPECT_EQ(r[1], c.right) << c.size;
        EXPECT_EQ(r[2], c.top) << c.size;
        EXPECT_EQ(r[3], c.bottom) << c.size;
    }
}
