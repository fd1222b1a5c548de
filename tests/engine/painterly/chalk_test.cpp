// Chalk drawing against a scalar reference (colour picture, detail curve and map, brute-force
// cone stamps, grain, stretch and ground) over the de-noiser's picture, the edge cases and
// the standing checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/RZ_interpol.h"
#include "engine/core/RZ_memory.h"
#include "engine/painterly/RZ_chalk.h"
#include "painterly_fixture.h"

using namespace painttest;

// Checks the chalk kernel against a scalar reference built in stages. The reference de-noises the
// picture, then makes a bleached colour picture scaled to full brightness and a detail map from
// neighbour differences passed through a power curve. Cone stamps follow, growing in radius and
// height with detail; then grain from the chosen slot, a stretch to full range, and a mix of
// colour over ground by the chalk value. Reference can return its intermediate maps so tests can
// check them directly. Further tests cover slot choice, bleaching, ground, the banded stamp
// routine, an empty slot and the standing checks.
class PainterlyChalk : public geomtest::GeomTest {};

namespace {

constexpr const char* kChalk = "RZ_calcPixelChalkPaint";
// 1/65535, which turns 16-bit values into 0..1.
constexpr float kC = 1.5259022e-05f;

struct Settings {
    float typ = 0.0f, details = 0.75f, fine = 0.5f, bleach = 1.0f, blend = 0.0f;
    float tone[3] = {0.05f, 0.25f, 0.2f};
};

// Tone goes in the sixth row behind two zeros, followed by the {0, 100} row.
RZ_Params Record(int w, int h, const Settings& s)
{
    return testsupport::KernelRecord(w, h,
                                     {{s.typ}, {s.details}, {s.fine}, {s.bleach}, {s.blend},
                                      {0, 0, s.tone[0], s.tone[1], s.tone[2]}, {0, 100}});
}

// The de-noiser's picture at the rows the drawing gives it (that kernel has its own tests).
Picture16 Denoised(const Picture16& pic, int w, int h)
{
    RZ_Params p = testsupport::KernelRecord(
        w, h, {{1.0f}, {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f}, {0, 100}});
    return RunPaint("RZ_calcPixelDeNoiseMinMax", pic, w, h, p);
}

struct Maps {
    Picture16 colour;
    std::vector<int> detail, chalk;
};

Picture16 Reference(const Picture16& pic, int w, int h, const Settings& s, Maps* maps = nullptr)
{
    const Picture16 A = Denoised(pic, w, h);
    const size_t n = (size_t)w * h;
    // Colour picture: the whitened hue at full brightness.
    Picture16 B(n * 3);
    // Bleach in units of 1/16384 moves each channel towards 65535 by that share; the +1 keeps a
    // black pixel from becoming a zero vector before the normalisation.
    const int k = (int)(16384.0f * s.bleach);
    for (size_t i = 0; i < n; ++i) {
        float c[3];
        for (int j = 0; j < 3; ++j)
            c[j] = (float)((((int)A[i * 3 + j] * (16384 - k) + 65535 * k) >> 14) + 1) / 65535.0f;
        // Normalising and then dividing by the largest component scales the hue so its brightest
        // channel reaches 65535; at bleach 1 all three channels are equal, so every channel
        // becomes 65535.
        const float nn = 1.0f / std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]);
        const float m = 65535.0f / std::max({c[0] * nn, c[1] * nn, c[2] * nn});
        for (int j = 0; j < 3; ++j)
            B[i * 3 + j] = (uint16_t)(int)(c[j] * nn * m);
    }
    // Detail map through the curve.
    const float q = (1.0f - powf(s.details, 0.5f)) * 0.65f + 0.25f;
    auto curve = [&](int i) {
        // x^q minus 0.2, cut at 0 and stretched over 0.8, so small differences give no detail.
        const float x = powf((float)i * kC, q) - 0.2f;
        return x < 0.0f ? 0.0f : x / 0.8f * 65535.0f;
    };
    // Channel sum at a clamped position, so border pixels compare with themselves beyond the edge.
    auto sum = [&](int x, int y) {
        x = std::clamp(x, 0, w - 1), y = std::clamp(y, 0, h - 1);
        const size_t i = (size_t)y * w + x;
        return (int)A[i * 3] + A[i * 3 + 1] + A[i * 3 + 2];
    };
    std::vector<int> D(n);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int S = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (dx || dy)
                        S += std::abs(sum(x, y) - sum(x + dx, y + dy));
            // S sums the eight neighbour differences of channel sums, and >> 3 then / 3 give the
            // mean per channel. For example, neighbours all 3000 off give 1000, which the curve at
            // details 0.75 lifts to about 3630.
            D[(size_t)y * w + x] = (int)curve((S >> 3) / 3);
        }
    // Cone stamps, every pixel over its whole square.
    const float R = ((1.0f - s.fine) * 0.5f + 0.5f) * std::max(7.0f, (float)std::max(w, h) * 0.02f);
    std::vector<int> Cm(n, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int o = D[(size_t)y * w + x];
            // The stamp radius grows with detail; a pixel whose detail is below 65535/R gets r 0
            // and stamps nothing.
            const int r = (int)((float)o * kC * R);
            if (r <= 0)
                continue;
            for (int dy = -r; dy <= r; ++dy)
                for (int dx = -r; dx <= r; ++dx) {
                    // Only offsets strictly inside the disc (d^2 < r^2) and inside the picture are
                    // stamped.
                    if (x + dx < 0 || x + dx >= w || y + dy < 0 || y + dy >= h || dx * dx + dy * dy >= r * r)
                        continue;
                    // The cone has height o at the centre and falls to 0 at the rim; overlapping
                    // stamps keep the maximum, not the sum.
                    const int v = (int)((1.0f - (float)(dx * dx + dy * dy) * (1.0f / (float)(r * r))) * (float)o);
                    int& c = Cm[(size_t)(y + dy) * w + x + dx];
                    c = std::max(c, v);
                }
        }
    // Grain of the slot's green, then the stretch.
    const int t = (int)(3.0f * s.typ + 0.05f);
    const int slot = 510 + t;
    const auto* tex = static_cast<const unsigned char*>(RZ_UI_GetTexturePointer(slot));
    const int tw = RZ_UI_GetTextureSizeX(slot), th = RZ_UI_GetTextureSizeY(slot);
    // Grain scale grows with fine; slots 511 and 512 use 0.4 of it.
    const float sigma = (s.fine * 20.0f + 2.0f) * (t == 1 || t == 2 ? 0.4f : 1.0f);
    const int M = std::max(w, h);
    for (int y = 0; y < h; ++y) {
        // Texture coordinates start half a grain span left of the centre and step by tw sigma / M
        // per pixel, so the grain is centred and sized by the longer side M.
        float tx = -0.5f * (float)tw * sigma;
        for (int x = 0; x < w; ++x, tx += (1.0f / (float)M) * (float)tw * sigma) {
            const int G = RZ_tex2D8intBilinearSeemlessGToInt(tw, th, tex, tx, ((float)y / (float)M - 0.5f) * (float)th * sigma);
            int& c = Cm[(size_t)y * w + x];
            // G >> 2 over 2^14 acts as the grain factor on the chalk value.
            c = ((G >> 2) * c) >> 14;
        }
    }
    // Stretch so the largest chalk value becomes 65535; with top 0 (no stamps) every value stays 0
    // and the output is all ground.
    const int top = *std::max_element(Cm.begin(), Cm.end());
    if (top > 0)
        for (int& c : Cm)
            c = std::min(65535, (int)((float)c * (1.0f / ((float)top * kC))));
    Picture16 out(n * 3);
    for (size_t i = 0; i < n; ++i) {
        const float c = (float)Cm[i] * kC;
        for (int j = 0; j < 3; ++j) {
            // The ground mixes the original picture (not the de-noised one) with the tone by
            // blend.
            const float ground = (float)pic[i * 3 + j] * s.blend + s.tone[j] * 65535.0f * (1.0f - s.blend);
            // The chalk value c lays the colour picture over the ground.
            out[i * 3 + j] = (uint16_t)(int)((float)B[i * 3 + j] * c + (1.0f - c) * ground);
        }
    }
    if (maps) {
        maps->colour = B;
        maps->detail = D;
        maps->chalk = Cm;
    }
    return out;
}

// Patches with fine noise and a few strong edges.
Picture16 Scene(int w, int h, uint32_t seed) { return PatchPicture(w, h, seed, 9, 7, 6000); }

}  // namespace

TEST_F(PainterlyChalk, FollowsTheScalarReference)
{
    ChalkSlots slots;
    struct Case {
        int w, h;
        Settings s;
    };
    auto S = [](float typ, float details, float fine, float bleach, float blend) {
        Settings s;
        s.typ = typ, s.details = details, s.fine = fine, s.bleach = bleach, s.blend = blend;
        return s;
    };
    const Case cases[] = {{48, 36, S(0.0f, 0.75f, 0.5f, 1.0f, 0.0f)},        {48, 36, S(1.0f / 3.0f, 0.5f, 0.0f, 0.0f, 0.5f)},
                          {36, 50, S(2.0f / 3.0f, 1.0f, 1.0f, 0.4f, 1.0f)},  {60, 20, S(1.0f, 0.85f, 0.2f, 0.7f, 0.2f)},
                          {400, 12, S(0.0f, 0.6f, 0.3f, 0.5f, 0.3f)}};
    for (const Case& c : cases)
        for (bool full : {false, true}) {
            SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " typ " + std::to_string(c.s.typ) +
                         (full ? " full" : " reduced"));
            const Picture16 pic = Scene(c.w, c.h, 21);
            RZ_Params rec = Record(c.w, c.h, c.s);
            if (full)
                geomtest::SetGeometry(&rec, 7, geomtest::FarSubtractiveSet());
            Maps maps;
            const Picture16 ref = Reference(pic, c.w, c.h, c.s, &maps);
            EXPECT_LE(WorstDifference(RunPaint(kChalk, pic, c.w, c.h, rec), ref), full ? 1 : 0);
            // A stretched maximum of at least 65534 shows that some stamp survived the grain, so
            // the case really draws.
            EXPECT_GE(*std::max_element(maps.chalk.begin(), maps.chalk.end()), 65534)
                << "the case draws strokes; detail up to " << *std::max_element(maps.detail.begin(), maps.detail.end());
        }
}

// "Typ" picks slots 510..513 (each texture gives its own grain); "Bleichen" 1 gives white
// strokes and 0 the hue at full brightness (65535, or one less by truncation); "Blenden" 0 and 1 make the ground the tone or the
// picture; a flat picture is the ground everywhere.
TEST_F(PainterlyChalk, SlotsStrokesAndGround)
{
    ChalkSlots slots;
    const int w = 40, h = 30;
    const Picture16 pic = Scene(w, h, 5);
    Settings s;
    std::vector<Picture16> outs;
    for (float typ : {0.0f, 1.0f / 3.0f, 2.0f / 3.0f, 1.0f}) {
        s.typ = typ;
        outs.push_back(RunPaint(kChalk, pic, w, h, Record(w, h, s)));
        EXPECT_EQ(outs.back(), Reference(pic, w, h, s));
    }
    // Neighbouring slots must give different pictures.
    for (size_t i = 1; i < outs.size(); ++i)
        EXPECT_NE(outs[i], outs[i - 1]) << "slot " << 510 + i;

    Maps maps;
    s = Settings{};
    s.bleach = 1.0f;
    Reference(pic, w, h, s, &maps);
    EXPECT_EQ(maps.colour, Picture16((size_t)w * h * 3, 65535));
    s.bleach = 0.0f;
    Reference(pic, w, h, s, &maps);
    for (size_t i = 0; i < (size_t)w * h; ++i)
        ASSERT_GE(std::max({maps.colour[i * 3], maps.colour[i * 3 + 1], maps.colour[i * 3 + 2]}), 65534) << i;

    // Flat picture: no detail, the ground (tone at "Blenden" 0, the picture at 1).
    const Picture16 flat = testsupport::FlatPicture(w, h, 30000, 20000, 10000);
    s = Settings{};
    // A flat picture has no neighbour differences, so the curve gives 0 detail, nothing is
    // stamped, the stretch is skipped and only the ground remains.
    const Picture16 toned = RunPaint(kChalk, flat, w, h, Record(w, h, s));
    EXPECT_EQ(toned, testsupport::FlatPicture(w, h, (uint16_t)(int)(0.05f * 65535.0f), (uint16_t)(int)(0.25f * 65535.0f),
                                              (uint16_t)(int)(0.2f * 65535.0f)));
    s.blend = 1.0f;
    EXPECT_EQ(RunPaint(kChalk, flat, w, h, Record(w, h, s)), flat);
}

// The stamps of row bands equal one pass over all rows; the reach of a small picture is
// 7 x ((1 - "Feinheit") x 0.5 + 0.5), so a full-detail pixel stamps a disc of radius 7 at 0.
TEST_F(PainterlyChalk, StampBandsAndReach)
{
    const int w = 37, h = 29;
    std::vector<uint16_t> detail((size_t)w * h, 0);
    for (int i = 0; i < 40; ++i)
        detail[(size_t)((i * 131) % (w * h))] = (uint16_t)(1000 + i * 1600);
    detail[(size_t)14 * w + 18] = 65535;
    std::vector<uint16_t> whole((size_t)w * h, 0), banded((size_t)w * h, 0);
    // One call over all rows is the baseline; the banded calls must stamp discs that reach across
    // band edges into the same buffer.
    RZ_ChalkStampRows(detail.data(), whole.data(), w, h, 7.0f, 0, h);
    for (int y = 0; y < h; y += 3)
        RZ_ChalkStampRows(detail.data(), banded.data(), w, h, 7.0f, y, std::min(h, y + 3));
    EXPECT_EQ(banded, whole);
    // The full-detail disc: radius 7 strictly, cone height 65535 at the centre.
    std::vector<uint16_t> one((size_t)w * h, 0), stamp((size_t)w * h, 0);
    one[(size_t)14 * w + 18] = 65535;
    RZ_ChalkStampRows(one.data(), stamp.data(), w, h, 7.0f, 0, h);
    EXPECT_EQ(stamp[(size_t)14 * w + 18], 65535);
    EXPECT_GT(stamp[(size_t)14 * w + 18 + 6], 0);
    EXPECT_EQ(stamp[(size_t)14 * w + 18 + 7], 0);
    EXPECT_EQ(stamp[(size_t)(14 - 7) * w + 18], 0);
    EXPECT_EQ(stamp[(size_t)(14 + 5) * w + 18 + 5], 0);  // 50 >= 49: outside
    EXPECT_GT(stamp[(size_t)(14 + 5) * w + 18 + 4], 0);  // 41 < 49: inside
}

TEST_F(PainterlyChalk, EmptySlotIsRefused)
{
    const int w = 20, h = 16;
    const Picture16 pic = Scene(w, h, 3);
    int rc = 0;
    const Picture16 out = RunPaint(kChalk, pic, w, h, Record(w, h, Settings{}), false, &rc);
    EXPECT_EQ(rc, -1);
    EXPECT_EQ(out, Picture16(pic.size(), 7));
}

TEST_F(PainterlyChalk, StandingChecks)
{
    ChalkSlots slots;
    geomtest::Standing st{kChalk,
                          {{1.0f / 3.0f}, {0.6f}, {0.3f}, {0.5f}, {0.4f}, {0, 0, 0.3f, 0.1f, 0.5f}, {0, 100}},
                          7};
    geomtest::ExpectStandingChecks(st);
}
