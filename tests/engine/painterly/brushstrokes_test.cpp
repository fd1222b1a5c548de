// Brush strokes and watercolour strokes against a scalar reference (the generator drawn
// with its own arithmetic, every dab of every pass painted over all its rows), the edge
// cases and the standing checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/core/RZ_launchguard.h"
#include "engine/core/RZ_memory.h"
#include "engine/frame/RZ_maskdetail.h"
#include "engine/mask/RZ_maskroutines.h"
#include "engine/painterly/RZ_relief.h"
#include "painterly_fixture.h"

using namespace painttest;

// Checks the paintbrush and watercolour kernels against scalar references that repaint every pass
// of dabs with the same generator and arithmetic. Reseeded rebuilds the generator state. Dabs
// paints one pass of jittered, texture-masked dabs whose colour is the source mean under the
// brush. BrushReference and AquaReference choose the pass count, dab half-width and jitter table,
// and for watercolour a detail-mask band, for each pass before calling Dabs. Each pass draws 65536
// values in pass order, so the jitter only matches if the passes run in that order. Further tests
// cover pass limits, relief, an empty brush, missing slots and the standing checks.
class PainterlyBrushStrokes : public geomtest::GeomTest {};

namespace {

constexpr const char* kBrush = "RZ_calcPixelPaintbrush";
constexpr const char* kAqua = "RZ_calcPixelAquaPaintbrush";

// The generator after the fixed seed and `n` reseeds from two draws each.
RefRand Reseeded(int n)
{
    // Default construction gives the fixed starting seed, so with n 0 the generator comes back
    // unchanged.
    RefRand r;
    for (int i = 0; i < n; ++i) {
        const int r1 = r.Next(), r2 = r.Next();
        // Each reseed puts the first draw in the high half and the second in the low half of the
        // new state, so random 0.5 means 500 reseeds from 1000 draws.
        r.s = (uint32_t)((r1 << 16) + r2);
    }
    return r;
}


// View of a texture slot as interleaved 16-bit RGB texels; Cover reads the green channel's high
// byte, 0..255, as brush coverage.
struct Texture {
    const uint16_t* t;
    int w, h;
    int Cover(int row, int col) const { return t[((size_t)row * w + col) * 3 + 1] >> 8; }
};

// Pairs the slot's texel pointer with its width and height, as Cover and the dab mapping need
// them.
Texture Slot(int slot)
{
    return {static_cast<const uint16_t*>(RZ_UI_GetTexturePointer(slot)), RZ_UI_GetTextureSizeX(slot),
            RZ_UI_GetTextureSizeY(slot)};
}

// One pass of dabs over the whole canvas.
void Dabs(const Picture16& src, Picture16& canvas, int w, int h, const Texture& tex, int d, int q,
          const std::vector<int>& J, float opacity, const std::vector<uint16_t>* detail = nullptr, int lo = 0,
          int hi = 0)
{
    // Opacity in units of 1/16384: 0.6 gives 9830, and 1.0 gives 16384, which leaves the canvas no
    // weight in the first mix below.
    const int k = (int)(16384.0f * opacity);
    // Dab centres run from -d to beyond the far edge in steps of q, so dabs centred outside the
    // picture still paint its border.
    for (int t = -d; t < h + d; t += q)
        for (int c = -d; c < w + d; c += q) {
            // Jitter index from the grid position; its low 16 bits pick the column offset and the
            // low 16 bits of its complement pick the row offset, both read from J.
            const int index = (int)((float)c * 0.1415926f * 17.0f + (float)t * 0.71281826f * 31.0f);
            const int cy = t + J[(~index) & 0xffff], cx = c + J[index & 0xffff];
            // With a detail mask, a dab is kept only if the mask at its grid point, clamped into
            // the picture, lies in [lo, hi).
            if (detail) {
                const int m = (*detail)[(size_t)std::clamp(t, 0, h - 1) * w + std::clamp(c, 0, w - 1)];
                if (m < lo || m >= hi)
                    continue;
            }
            // Maps a pixel of the dab square [cx - d, cx + d) onto the texture, so the square's 2d
            // pixels span the texture's full width and height.
            auto cover = [&](int x, int y) {
                const int row = (int)((float)(y - (cy - d)) * ((1.0f / (float)(2 * d)) * (float)tex.h));
                const int col = (int)((float)(x - (cx - d)) * ((float)tex.w * (1.0f / (float)(2 * d))));
                return tex.Cover(row, col);
            };
            // First sweep: mean of the source (not the canvas), shifted down 3 bits, over the
            // pixels whose coverage is above 3.
            long long n = 0, sum[3] = {0, 0, 0};
            for (int y = std::max(0, cy - d); y < std::min(h, cy + d); ++y)
                for (int x = std::max(0, cx - d); x < std::min(w, cx + d); ++x)
                    if (cover(x, y) > 3) {
                        ++n;
                        for (int ch = 0; ch < 3; ++ch)
                            sum[ch] += src[((size_t)y * w + x) * 3 + ch] >> 3;
                    }
            // Second sweep paints the same pixels the first one counted, because it uses the same
            // coverage test.
            for (int y = std::max(0, cy - d); y < std::min(h, cy + d); ++y)
                for (int x = std::max(0, cx - d); x < std::min(w, cx + d); ++x) {
                    const int a = cover(x, y);
                    if (a <= 3)
                        continue;
                    for (int ch = 0; ch < 3; ++ch) {
                        // The mean is brought back to 16 bits with its low 3 bits lost, then
                        // weighted by k; n cannot be 0 here because this pixel passed the same
                        // coverage test.
                        const int P = n ? (int)(sum[ch] / n) * 8 * k : 0;
                        uint16_t& v = canvas[((size_t)y * w + x) * 3 + ch];
                        // Two fixed-point mixes: opacity k/16384 between the mean and the canvas,
                        // then coverage a/256 between that and the canvas. For example, k 16384
                        // and a 255 leave 255/256 of the mean.
                        v = (uint16_t)((a * ((P + (16384 - k) * v) >> 14) + v * (256 - a)) >> 8);
                    }
                }
        }
}

// Field order follows the kernel's parameter rows; lx and ly together form the light position row.
struct BrushSettings {
    float typ = 0.0f, layers = 0.5f, size = 0.4f, opacity = 0.6f, random = 0.5f, relief = 0.0f, lx = 0.6f, ly = 0.4f;
};

// One row per setting, the light position as a two-value row, then the {0, 100} row, plus the
// preview scale that the references also use.
RZ_Params BrushRecord(int w, int h, const BrushSettings& s, float scale)
{
    RZ_Params rec = testsupport::KernelRecord(
        w, h, {{s.typ}, {s.layers}, {s.size}, {s.opacity}, {s.random}, {s.relief}, {s.lx, s.ly}, {0, 100}});
    rec.previewscalingfactor = scale;
    return rec;
}

Picture16 BrushReference(const Picture16& src, int w, int h, const BrushSettings& s, float scale, int* passes = nullptr)
{
    // typ 0..1 picks slots 440..471; the 0.05 stops float error from truncating a whole step, so
    // typ 1 gives 31.05 and slot 471.
    const Texture tex = Slot(440 + (int)(31.0f * s.typ + 0.05f));
    RefRand rng = Reseeded((int)(s.random * 1000.0f));
    // 5 passes at layers 0, 100 at 1, and 52 at the default 0.5.
    const int L = (int)(s.layers * 95.0f + 5.0f);
    // Largest dab half-width in pixels, proportional to texture width, size and preview scale.
    const float D = (float)tex.w * (s.size * scale) * 3.0f;
    Picture16 canvas = src;
    std::vector<int> J(65536);
    for (int u = 1; u <= L; ++u) {
        // The half-width shrinks linearly from D at the first pass towards 0.2 D. With D 10 and 5
        // passes the widths are 10, 8, 6, 5 and 3 after truncation. max keeps R at least 1, so the
        // modulo and the 1/(2d) in Dabs stay defined.
        const int R = std::max(1, (int)(((float)(u - 1) / (float)L * -0.8f + 1.0f) * D));
        // Each pass gets a fresh jitter table, with offsets in units of the current half-width;
        // the dabs are spaced 2R apart.
        for (int& j : J)
            j = rng.Next() % (2 * R) - R;
        // Every pass takes its colours from the untouched source while painting the accumulated
        // canvas; relief is not part of this reference.
        Dabs(src, canvas, w, h, tex, R, 2 * R, J, s.opacity);
    }
    if (passes)
        *passes = L;
    return canvas;
}

struct AquaSettings {
    float typ = 0.0f, layers = 0.5f, opacity = 0.748f, detail = 0.75f, fine = 0.5f, smooth = 0.25f, random = 0.5f;
};

RZ_Params AquaRecord(int w, int h, const AquaSettings& s, float scale)
{
    RZ_Params rec = testsupport::KernelRecord(
        w, h, {{s.typ}, {s.layers}, {s.opacity}, {s.detail}, {s.fine}, {s.smooth}, {s.random}, {0, 100}});
    rec.previewscalingfactor = scale;
    return rec;
}

// The detail mask of the mask routines (they have their own tests), stretched.
std::vector<uint16_t> DetailMask(const Picture16& src, int w, int h, RZ_Params& rec, float threshold)
{
    std::vector<uint16_t> lum((size_t)w * h), mask((size_t)w * h);
    RZ_LaunchGuard guard;
    RZ_calcMaskLumPic(src.data(), lum.data(), nullptr, w, h, &rec);
    // The detail setting is the threshold, and the mask is normalised before Dabs compares it with
    // each pass's band.
    RZ_Mask_CalcDetailMask(1, 1, w, h, lum.data(), mask.data(), threshold, 0.0f, 1.0f, &rec);
    RZ_Mask_Normalize(mask.data(), w, h, &rec);
    return mask;
}

Picture16 AquaReference(const Picture16& src, int w, int h, const AquaSettings& s, float scale, int* passes = nullptr)
{
    // typ 0..1 picks slots 770..785, with the same 0.05 guard as the brush.
    const Texture tex = Slot(770 + (int)(15.0f * s.typ + 0.05f));
    // The record is needed only by the mask routines below.
    RZ_Params rec = AquaRecord(w, h, s, scale);
    const std::vector<uint16_t> mask = DetailMask(src, w, h, rec, s.detail);
    RefRand rng = Reseeded((int)(s.random * 1000.0f));
    // 2 passes at layers 0 and 21 at 1.
    const int L = (int)(s.layers * 19.0f + 2.0f);
    // g shrinks the band overlap as smooth rises (1 at 0, 0.1 at 1); e is the exponent that makes
    // dab sizes fall faster as fine rises.
    const float g = 1.0f - 0.9f * s.smooth, e = 1.0f + s.fine;
    // The watercolour paints on a white canvas, not on the source.
    Picture16 canvas(src.size(), 65535);
    std::vector<int> J(65536);
    for (int u = 1; u <= L; ++u) {
        // The dab half-width falls from texture width times scale at pass 1 along (1 - 0.99 (u -
        // 1)/L)^e.
        int S = (int)(powf((float)(u - 1) / (float)L * -0.99f + 1.0f, e) * ((float)tex.w * scale));
        // Sizes of 0 or 1 are raised to 2 with no jitter (every draw modulo 1 is 0), but all 65536
        // draws are still taken, so later passes stay in step with the generator.
        if (S <= 1) {
            S = 2;
            for (int& j : J)
                j = rng.Next() % 1;
        } else {
            for (int& j : J)
                j = rng.Next() % (S >> 1) - (S >> 2);
        }
        // Each pass accepts mask values in a band around [(u - 1)/L, u/L] of 65535, widened by
        // 0.25 g on each side. With L 2 and g 1, pass 1 takes -16383..49151 and pass 2 takes
        // 16383..81918, so the larger early dabs paint low mask values and the smaller late ones
        // paint high values.
        const int lo = (int)(((float)(u - 1) + (float)L * -0.25f * g) / (float)L * 65535.0f);
        const int hi = (int)(65535.0f * (((float)u + (float)L * 0.25f * g) / (float)L));
        // Dabs of half-width S spaced S/2 apart, with opacity mapped into 0.01..1.
        Dabs(src, canvas, w, h, tex, S, S / 2, J, 0.01f + 0.99f * s.opacity, &mask, lo, hi);
    }
    if (passes)
        *passes = L;
    return canvas;
}

Picture16 Scene(int w, int h, uint32_t seed) { return PatchPicture(w, h, seed, 8, 6, 5000); }

}  // namespace

TEST_F(PainterlyBrushStrokes, BrushStrokesFollowTheScalarReference)
{
    // Holds the stroke textures for the test; without it the kernels refuse to run, as
    // EmptySlotsAreRefused shows.
    BrushStrokeSlots slots;
    struct Case {
        int w, h;
        float scale;
        BrushSettings s;
    };
    auto S = [](float typ, float layers, float size, float opacity, float random) {
        BrushSettings s;
        s.typ = typ, s.layers = layers, s.size = size, s.opacity = opacity, s.random = random;
        return s;
    };
    // The 40x30 case has size 0, so every pass uses half-width 1; the 64x5 case is shorter than
    // most of its dabs.
    const Case cases[] = {{48, 36, 0.2f, S(0.0f, 0.0f, 0.4f, 0.6f, 0.5f)}, {48, 36, 0.2f, S(0.5f, 0.05f, 1.0f, 1.0f, 0.0f)},
                          {33, 51, 0.1f, S(1.0f, 0.1f, 0.7f, 0.3f, 0.01f)}, {40, 30, 1.0f, S(0.2f, 0.0f, 0.0f, 0.8f, 1.0f)},
                          {64, 5, 0.3f, S(0.9f, 0.03f, 0.5f, 0.5f, 0.3f)}};
    for (const Case& c : cases)
        for (bool full : {false, true}) {
            SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " size " + std::to_string(c.s.size) +
                         " random " + std::to_string(c.s.random) + (full ? " full" : " reduced"));
            const Picture16 pic = Scene(c.w, c.h, 17);
            RZ_Params rec = BrushRecord(c.w, c.h, c.s, c.scale);
            // Full geometry is allowed one step of difference, the reduced record none.
            if (full)
                geomtest::SetGeometry(&rec, 8, geomtest::FarSubtractiveSet());
            const Picture16 ref = BrushReference(pic, c.w, c.h, c.s, c.scale);
            EXPECT_LE(WorstDifference(RunPaint(kBrush, pic, c.w, c.h, rec), ref), full ? 1 : 0);
            // Guards against a case that paints nothing and would pass trivially.
            EXPECT_NE(ref, pic);
        }
}

// "Schichten" 0 and 1 give 5 and 100 passes; "Relief" above 0.01 lays the wax of radius 0.1
// and sharpness 0.5 lit from "Position" over the strokes, at 0.01 nothing; a brush without
// coverage (every a <= 3) leaves the picture as it is.
TEST_F(PainterlyBrushStrokes, PassesReliefAndEmptyBrush)
{
    BrushStrokeSlots slots;
    const int w = 40, h = 32;
    const Picture16 pic = Scene(w, h, 3);
    BrushSettings s;
    int passes = 0;
    s.layers = 0.0f;
    // Layers 0 and 1 reach the limits of the pass count; the 100-pass result is also compared
    // exactly with the kernel.
    BrushReference(pic, w, h, s, 0.2f, &passes);
    EXPECT_EQ(passes, 5);
    s.layers = 1.0f;
    const Picture16 hundred = BrushReference(pic, w, h, s, 0.2f, &passes);
    EXPECT_EQ(passes, 100);
    EXPECT_EQ(RunPaint(kBrush, pic, w, h, BrushRecord(w, h, s, 0.2f)), hundred);

    s.layers = 0.1f;
    // With relief at 0.01 the kernel must match the plain strokes.
    s.relief = 0.01f;
    const Picture16 strokes = BrushReference(pic, w, h, s, 0.2f);
    EXPECT_EQ(RunPaint(kBrush, pic, w, h, BrushRecord(w, h, s, 0.2f)), strokes);
    s.relief = 0.7f;
    s.lx = 0.2f, s.ly = 0.9f;
    RZ_Params rec = BrushRecord(w, h, s, 0.2f);
    // The wax step works in place on a copy, so strokes stays the picture without relief for the
    // comparison that follows.
    Picture16 relieved = strokes;
    {
        RZ_LaunchGuard guard;
        RZ_PainterlyWaxStep(w, h, relieved.data(), &rec, 0.1f, 0.5f, 0.2f, 0.9f, 0, 70.0f, 8);
    }
    EXPECT_NE(relieved, strokes);
    EXPECT_EQ(RunPaint(kBrush, pic, w, h, rec), relieved);

    // An empty brush: the green channel below 4 x 256 everywhere.
    auto* t = static_cast<uint16_t*>(RZ_UI_GetTexturePointer(440));
    // 1023 >> 8 is 3, which the coverage test rejects, so no dab paints any pixel.
    for (int i = 0; i < 64 * 64; ++i)
        t[i * 3 + 1] = 1023;
    // Back to the defaults, so typ 0 picks the overwritten slot 440.
    s = BrushSettings{};
    EXPECT_EQ(RunPaint(kBrush, pic, w, h, BrushRecord(w, h, s, 0.2f)), pic);
}

TEST_F(PainterlyBrushStrokes, WatercolourFollowsTheScalarReference)
{
    BrushStrokeSlots slots;
    struct Case {
        int w, h;
        float scale;
        AquaSettings s;
    };
    auto S = [](float typ, float layers, float opacity, float detail, float fine, float smooth, float random) {
        AquaSettings s;
        s.typ = typ, s.layers = layers, s.opacity = opacity, s.detail = detail, s.fine = fine, s.smooth = smooth,
        s.random = random;
        return s;
    };
    // The cases include full slot, layers, opacity and smoothing with seed 0, then opacity 0
    // (mapped to 0.01), then a 0.01 scale that pushes the sizes towards the S <= 1 floor.
    const Case cases[] = {{48, 36, 0.15f, AquaSettings{}},
                          {48, 36, 0.1f, S(1.0f, 1.0f, 1.0f, 0.3f, 0.0f, 1.0f, 0.0f)},
                          {36, 44, 0.2f, S(0.4f, 0.2f, 0.0f, 1.0f, 1.0f, 0.0f, 0.02f)},
                          {30, 20, 0.01f, S(0.7f, 0.0f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f)}};
    for (const Case& c : cases)
        for (bool full : {false, true}) {
            SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " layers " + std::to_string(c.s.layers) +
                         (full ? " full" : " reduced"));
            const Picture16 pic = Scene(c.w, c.h, 29);
            RZ_Params rec = AquaRecord(c.w, c.h, c.s, c.scale);
            if (full)
                geomtest::SetGeometry(&rec, 8, geomtest::FarSubtractiveSet());
            const Picture16 ref = AquaReference(pic, c.w, c.h, c.s, c.scale);
            EXPECT_LE(WorstDifference(RunPaint(kAqua, pic, c.w, c.h, rec), ref), full ? 1 : 0);
            // The canvas starts white, so this guards against a case that paints nothing.
            EXPECT_NE(ref, Picture16(pic.size(), 65535)) << "the case paints";
        }
    // Pass counts at the two limits of layers.
    int passes = 0;
    AquaSettings s;
    s.layers = 0.0f;
    AquaReference(Scene(20, 20, 1), 20, 20, s, 0.1f, &passes);
    EXPECT_EQ(passes, 2);
    s.layers = 1.0f;
    AquaReference(Scene(20, 20, 1), 20, 20, s, 0.1f, &passes);
    EXPECT_EQ(passes, 21);
}

TEST_F(PainterlyBrushStrokes, EmptySlotsAreRefused)
{
    const int w = 20, h = 16;
    const Picture16 pic = Scene(w, h, 3);
    for (const char* name : {kBrush, kAqua}) {
        int rc = 0;
        // No slots object is in scope, so both kernels must return -1 and leave every sample at 7.
        const Picture16 out = RunPaint(name, pic, w, h, testsupport::KernelRecord(w, h, {{0.0f}, {0.5f}}), false, &rc);
        EXPECT_EQ(rc, -1) << name;
        EXPECT_EQ(out, Picture16(pic.size(), 7)) << name;
    }
}

TEST_F(PainterlyBrushStrokes, StandingChecks)
{
    BrushStrokeSlots slots;
    geomtest::Standing brush{kBrush, {{0.3f}, {0.05f}, {0.1f}, {0.7f}, {0.2f}, {0.5f}, {0.3f, 0.6f}, {0, 100}}, 8};
    brush.prepare = [](RZ_Params* p) { p->previewscalingfactor = 0.5f; };
    brush.fullTolerance = 100;  // the relief's full task takes a float centre
    brush.survivableFrom = 4;   // the relief's requests come last
    geomtest::ExpectStandingChecks(brush);
    geomtest::Standing aqua{kAqua, {{0.5f}, {0.2f}, {0.7f}, {0.6f}, {0.4f}, {0.3f}, {0.1f}, {0, 100}}, 8};
    aqua.prepare = [](RZ_Params* p) { p->previewscalingfactor = 0.2f; };
    geomtest::ExpectStandingChecks(aqua);
}
