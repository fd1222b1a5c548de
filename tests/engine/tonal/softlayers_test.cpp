// Soft contrast and detail layers against a scalar reference: the layer pictures (luminance,
// contour signs, border frame) blurred by the engine's box blurs, the per-pixel factors of
// the full and the reduced task; in-place work on the destination, the tone mapper's
// variants, failures and cancel.
#include "core/RZ_blur.h"
#include "core/RZ_progress.h"
#include "frame/RZ_colormap.h"
#include "tonal/RZ_softlayers.h"
#include "tonal_reference.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

using namespace tonaltest;
using testsupport::KernelRecord;
using testsupport::NoisePicture;
using testsupport::RunKernelByName;

namespace {

using SoftLayersTest = TonalKernelTest;

// The order matters: KernelName indexes its table by Kind, and CheckAgainstReference treats every
// Kind up to kLumContrast as honouring adaptive luminance.
enum Kind { kContrast, kDetail, kLumContrast, kContour, kBorder };

const char* KernelName(Kind k)
{
    // Kept in the same order as Kind.
    static const char* names[] = {"RZ_calcPixelSoftContrast", "RZ_calcPixelSoftDetail",
                                  "RZ_calcPixelLuminanceContrast", "RZ_calcPixelSoftContour",
                                  "RZ_calcPixelSoftBorderlight"};
    return names[k];
}

// Parameter rows of the mask curve, combo and geometry.
int MaskRow(Kind k) { return k == kBorder ? 6 : k == kLumContrast ? 3 : 2; }

// A mask curve that is not flat, so the mask's weight shows.
const std::vector<float> kBentCurve = {0.0f, 0.2f, 0.2f, 0.6f, 0.4f, 1.0f, 0.6f, 0.9f, 0.8f, 0.7f, 1.0f, 0.5f};

// The kernel's record: sliders (rows before the curve), the curve, combo and geometry.
RZ_Params Record(Kind k, int w, int h, const std::vector<float>& sliders, const std::vector<float>& curve,
                 int mode = 0, float opacity = 100.0f, bool geometry = false)
{
    // Each slider becomes a one-value row, so the curve lands on MaskRow only when the number of
    // sliders matches that kernel's count in MaskRow.
    std::vector<std::vector<float>> rows;
    for (float s : sliders)
        rows.push_back({s});
    rows.push_back(curve);
    RZ_Params p = KernelRecord(w, h, rows);
    SetCombo(&p, MaskRow(k) + 1, mode, opacity);
    if (geometry)
        AddGeometrySet(&p, MaskRow(k) + 2);
    return p;
}

// s is the signed strength, f the blur size as a fraction of the longer side, and passes the
// number of box-blur passes.
struct Constants {
    float s, f;
    int passes;
};

Constants KernelConstants(Kind k, const RZ_Params& p)
{
    switch (k) {
    // The contrast defaults 0.75 and 0.375 give s = 8 * 0.375 - 4 = -1 and f = 0.1875.
    case kContrast: return {8.0f * p.p[1][0] - 4.0f, 0.25f * p.p[0][0], 2};
    case kDetail: return {2.0f * p.p[1][0] - 1.0f, 0.01f + 0.25f * p.p[0][0], 2};
    // This s equals -2 * p[0][0], so it is never positive for sliders in 0..1; ExpectedPixel
    // relies on that for sqrt(-0.5 * s) = sqrt(p[0][0]).
    case kLumContrast: return {2.0f * (1.0f - p.p[0][0]) - 2.0f, 0.25f * (p.p[1][0] + 0.001f), 3};
    case kContour: return {6.0f * p.p[1][0] - 3.0f, 0.05f + 0.05f * p.p[0][0], 2};
    case kBorder: return {8.0f * p.p[1][0] - 4.0f, 0.05f + 0.25f * p.p[0][0], 2};
    }
    // Reached only by a value outside the enum.
    return {};
}

// The layer picture of the reference, blurred.
std::vector<short> ReferenceLayer(Kind k, const Picture16& pic, int w, int h, const RZ_Params& p,
                                  const Picture16* map, bool panorama)
{
    const Constants c = KernelConstants(k, p);
    std::vector<short> layer((size_t)w * h);
    // The luminance weights in 14-bit fixed point; the >> 15 below also halves, so white (65535)
    // with weights summing to 1 gives 32767.
    const int wr = (int)(16384.0f * p.lumr), wg = (int)(16384.0f * p.lumg), wb = (int)(16384.0f * p.lumb);
    auto Y = [&](int x, int y) {
        const uint16_t* q = &pic[((size_t)y * w + x) * 3];
        // A 1:2:1 luminance in integers, used by the contour layer.
        return (q[0] + 2 * q[1] + q[2]) >> 2;
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t i = (size_t)y * w + x;
            const uint16_t* q = &pic[i * 3];
            int v = 0;
            // The centre's mean difference from its 7x7 neighbours, clipped at the edges. Only the
            // sign is kept, as ±16383 around the midpoint; integer division truncates, so a mean
            // between -1 and 1 counts as 0. A flat picture gives 16384 for s >= 0 and 16383
            // otherwise.
            if (k == kContour) {
                long long D = 0, n = 0;
                for (int yy = std::max(0, y - 3); yy <= std::min(h - 1, y + 3); ++yy)
                    for (int xx = std::max(0, x - 3); xx <= std::min(w - 1, x + 3); ++xx)
                        if (xx != x || yy != y) {
                            D += Y(x, y) - Y(xx, yy);
                            ++n;
                        }
                // n is 0 only on a 1x1 picture.
                const long long hq = n ? D / n : 0;
                const int d = hq > 0 ? 16383 : hq < 0 ? -16383 : 0;
                v = c.s >= 0.0f ? 16384 + d : 16383 - d;
            } else if (k == kBorder) {
                int b[4];
                for (int j = 0; j < 4; ++j) {
                    // Rows 2 to 5 give the left, right, top and bottom frame values, as 32767 * (1
                    // - slider), mirrored when s is negative.
                    b[j] = (int)(32767.0f * (1.0f - p.p[2 + j][0]));
                    if (c.s < 0.0f)
                        b[j] = 32767 - b[j];
                }
                // The top and bottom rows are tested before the columns, so corners take the row
                // values. A one-pixel-high picture gets the top value everywhere; a one-pixel-wide
                // picture gets the right value in its middle rows, because x == w - 1 is checked
                // before x == 0.
                v = y == 0 ? b[2] : y == h - 1 ? b[3] : x == w - 1 ? b[1] : x == 0 ? b[0] : 16384;
            } else {
                int l;
                // With adaptive luminance, the colour map supplies per-pixel channel weights in
                // place of the fixed lumr, lumg and lumb.
                if (map != nullptr) {
                    const uint16_t* m = &(*map)[i * 3];
                    l = (int)(((((uint32_t)m[0] * q[0]) >> 1) + (((uint32_t)m[1] * q[1]) >> 1) +
                               (((uint32_t)m[2] * q[2]) >> 1)) >> 15);
                } else {
                    l = (wr * q[0] + wg * q[1] + wb * q[2]) >> 15;
                }
                // Capped at 32767 so the value fits the positive range of a short.
                l = std::min(l, 32767);
                // The detail layer is never inverted; every other layer is mirrored for negative
                // strength.
                v = (k != kDetail && c.s < 0.0f) ? 32767 - l : l;
            }
            layer[i] = (short)v;
        }
    // The kernel size is always even. The contrast defaults on 61x43 give 2 * floor(0.5 * 61 *
    // 0.1875) = 2 * floor(5.72) = 10.
    const int S = 2 * (int)std::floor(0.5f * ((float)std::max(w, h) * c.f));
    // Panorama runs the no-clip blur with size and passes passed in a zeroed record; the border
    // layer always uses the threaded blur.
    if (panorama && k != kBorder) {
        RZ_Params rec;
        std::memset(&rec, 0, sizeof(rec));
        rec.p[0][0] = (float)S;
        rec.p[1][0] = (float)c.passes;
        RZ_BlurSignedShortBufferNoClip(w, h, layer.data(), layer.data(), 2, 2, &rec);
    } else {
        RZ_LaunchGuard guard;
        RZ_MT_BlurSignedShortBufferKernelSize(S, c.passes, w, h, layer.data(), layer.data(), 2, 2);
    }
    return layer;
}

// The soft-light result of L over B, divided by L and mixed with 1 by a. The 0.001 keeps black
// finite, and the result is floored at 0. For L < 0.5 and B = 0.5, S equals L and the factor is
// about 1 (L = 0.25 gives 0.996).
float SoftLightRef(float L, float B, float a)
{
    const float S = L < 0.5f ? 2.0f * L * B : 1.0f - 2.0f * (1.0f - L) * (1.0f - B);
    return std::max(0.0f, (1.0f - a) + a * S / (L + 0.001f));
}

// Clamps to 0..65535 and truncates toward zero.
uint16_t Trunc(float v) { return v <= 0.0f ? 0 : v >= 65535.0f ? 65535 : (uint16_t)(int)v; }

// Expected pixel of kernel k: src the picture's own pixel, layer value B, weights m (colour
// map or null), mask table T, brightness table E (LuminanceContrast), full or reduced task.
void ExpectedPixel(Kind k, const RZ_Params& p, const uint16_t* src, short layer, const uint16_t* m,
                   const std::vector<float>& T, const std::vector<float>& E, bool full, int mode, float o, float g,
                   uint16_t out[3])
{
    const Constants c = KernelConstants(k, p);
    // The soft-light amount is the size of the strength; its sign already went into the layer's
    // inversion.
    const float a = std::fabs(c.s);
    // 32767 maps to 1.
    const float B = (float)layer * (1.0f / 32767.0f);
    const float ch[3] = {src[0] * K, src[1] * K, src[2] * K};
    auto weighted = [&](float r, float gg, float b) {
        if (m)
            return (m[0] * (1.0f / 32767.0f)) * r + (m[1] * (1.0f / 32767.0f)) * gg + (m[2] * (1.0f / 32767.0f)) * b;
        return p.lumr * r + p.lumg * gg + p.lumb * b;
    };
    // Each kernel measures luminance differently: contour uses 1:2:1, border a plain average, and
    // the others the weighted sum.
    float L;
    if (k == kContour)
        L = (ch[0] + 2.0f * ch[1] + ch[2]) * 0.25f;
    else if (k == kBorder)
        L = (ch[0] + ch[1] + ch[2]) * 0.33333f;
    else
        L = weighted(ch[0], ch[1], ch[2]);
    // L = 1 gives index 65535; the mask keeps the index inside the table.
    const float M = T[(uint32_t)(int)(65535.0f * L) & 0xFFFF];
    float e[3];
    // The reduced detail task works on raw 16-bit values and looks up the mask at the raw weighted
    // level rather than at 65535 * L, which can round to a different entry.
    if (k == kDetail && !full) {
        const float Lr = weighted((float)src[0], (float)src[1], (float)src[2]);
        const float Mr = T[(uint32_t)(int)Lr & 0xFFFF];
        // When the layer equals the pixel's own luminance (no blur), the square root is about 1
        // and F is about 1 for any s.
        const float F = (1.0f - c.s) + c.s * std::sqrt(Lr * K / (B + 0.001f));
        for (int i = 0; i < 3; ++i)
            out[i] = Trunc((float)src[i] * ((1.0f - Mr) + Mr * F));
        return;
    }
    if (k == kDetail) {
        const float F = (1.0f - c.s) + c.s * std::sqrt(L / (B + 0.001f));
        for (int i = 0; i < 3; ++i)
            e[i] = ch[i] * (1.0f - M) + std::min(1.0f, std::max(0.0f, F * ch[i])) * M;
    } else if (k == kLumContrast) {
        // A soft-light factor, then a brightness-table lookup blended by the mask and screened
        // over the channel; w = sqrt(-s/2) mixes the result with the original.
        const float F = SoftLightRef(L, B, a);
        const float w = std::sqrt(-0.5f * c.s);
        for (int i = 0; i < 3; ++i) {
            const float t = F * ch[i];
            // The table index is clamped to 0..65535 before the lookup.
            const int idx = t < 0.0f ? 0 : t > 1.0f ? 65535 : (int)(65535.0f * t);
            const float X = ch[i] * (1.0f - M) + M * E[idx];
            const float Yv = 1.0f - (1.0f - ch[i]) * (1.0f - X);
            e[i] = ch[i] * (1.0f - w) + w * Yv;
        }
    } else {
        const float F = SoftLightRef(L, B, a);
        // The reduced contrast and border tasks scale the raw source by the masked factor and cap
        // only at the end, in Trunc. The full task below caps F * ch at 1 before the mask.
        if (!full && (k == kContrast || k == kBorder)) {
            for (int i = 0; i < 3; ++i)
                out[i] = Trunc((float)src[i] * ((1.0f - M) + M * F));
            return;
        }
        for (int i = 0; i < 3; ++i)
            e[i] = ch[i] * (1.0f - M) + std::min(1.0f, F * ch[i]) * M;
    }
    for (int i = 0; i < 3; ++i)
        out[i] = full ? Compose(src[i], e[i], mode, o, g) : Trunc(65535.0f * e[i]);
}

// Brightness table of LuminanceContrast for record p.
std::vector<float> BrightnessTable(const RZ_Params& p)
{
    // b = 2 * (1 - third slider) lies in 0..2. Up to b = 1 the exponent runs linearly from 0.1 to
    // 1; above it, it is b cubed, up to 8. A slider of 0.5 gives exponent 1, an identity table,
    // and 0.3 gives 1.4³ ≈ 2.74.
    const float b = 2.0f * (1.0f - p.p[2][0]);
    const float e = b <= 1.0f ? 0.9f * b + 0.1f : std::pow(b, 3.0f);
    std::vector<float> t(65536);
    for (int i = 0; i < 65536; ++i)
        t[i] = std::pow((float)i * K, e);
    return t;
}

// Runs kernel k on `pic` in place (by name, as the launcher does) and compares probe pixels
// (every `stride`-th) with the reference.
void CheckAgainstReference(Kind k, const Picture16& src, int w, int h, const RZ_Params& p, int mode, float o,
                           bool geometry, bool panorama, int stride)
{
    // Any blend mode, opacity below 100 or geometry switches to the full task.
    const bool full = mode > 0 || o < 100.0f || geometry;
    const bool adaptive = RZ_UI_GetAdaptiveLumPerPixelMode() > 0 && k <= kLumContrast;
    Picture16 map;
    if (adaptive) {
        RZ_LaunchGuard guard;
        map.assign(src.size(), 0);
        // The colour map is built from the picture the kernel reads, using the first slider.
        RZ_calcTMcalcColmap(src.data(), map.data(), w, h, 6, 6, p.p[0][0]);
    }
    const std::vector<short> layer = ReferenceLayer(k, src, w, h, p, adaptive ? &map : nullptr, panorama);
    // The mask table comes from the twelve curve values stored in the record's mask row.
    const std::vector<float> T = CurveTable(std::vector<float>(p.p[MaskRow(k)], p.p[MaskRow(k)] + 12));
    const std::vector<float> E = k == kLumContrast ? BrightnessTable(p) : std::vector<float>();
    Picture16 first;
    for (int threads : {1, 8}) {
        testsupport::ThreadCountScope scope(threads);
        RZ_Params q = p;
        Picture16 pic = src;
        // The source argument is unrelated noise; a match with the reference built from src shows
        // the kernels read the destination.
        const Picture16 other = NoisePicture(w, h, 999);  // the source argument is not read
        ASSERT_EQ(RunKernelByName(KernelName(k), w, h, other.data(), pic.data(), 6, 6, &q), 0);
        if (threads == 1) {
            first = pic;
            // Every caller passes stride 1, so every pixel is checked.
            for (size_t px = 0; px < (size_t)w * h; px += (size_t)stride) {
                const int x = (int)(px % w), y = (int)(px / w);
                const float g = geometry ? RZ_calcGeometryMethodOpacity(x, y, w, h, MaskRow(k) + 2, &q) : 1.0f;
                uint16_t want[3];
                ExpectedPixel(k, p, &src[px * 3], layer[px], adaptive ? &map[px * 3] : nullptr, T, E, full, mode,
                              o * 0.01f, g, want);
                for (int c = 0; c < 3; ++c)
                    ASSERT_EQ(pic[px * 3 + c], want[c]) << KernelName(k) << " pixel " << x << "," << y << " ch " << c;
            }
        } else {
            // The 8-thread result must match the 1-thread result bit for bit; only the 1-thread
            // result is compared with the reference.
            EXPECT_TRUE(pic == first) << KernelName(k) << ": 8 threads differ from 1";
        }
    }
}

// The default sliders of each kernel (rows before the curve).
std::vector<float> Defaults(Kind k)
{
    switch (k) {
    case kContrast: return {0.75f, 0.375f};
    case kDetail: return {0.40f, 0.75f};
    case kLumContrast: return {0.5f, 0.5f, 0.5f};
    case kContour: return {0.498f, 0.25f};
    case kBorder: return {0.75f, 0.05f, 0.25f, 0.9f, 0.6f, 0.1f};
    }
    return {};
}

}  // namespace

TEST_F(SoftLayersTest, KernelsFollowTheReferenceInBothTasks)
{
    struct Case {
        Kind k;
        std::vector<float> sliders;
        int w, h, mode;
        float opacity;
        bool geometry, panorama, adaptive;
    };
    const std::vector<Case> cases = {
        {kContrast, Defaults(kContrast), 61, 43, 0, 100.0f, false, false, false},
        {kContrast, {0.4f, 0.9f}, 61, 43, 1, 70.0f, true, false, false},
        {kContrast, {0.9f, 0.0f}, 61, 43, 0, 100.0f, false, true, false},
        {kContrast, {0.6f, 0.8f}, 61, 43, 0, 100.0f, false, false, true},
        {kDetail, Defaults(kDetail), 61, 43, 0, 100.0f, false, false, false},
        {kDetail, {0.2f, 0.1f}, 61, 43, 1, 60.0f, true, false, false},
        {kDetail, {0.7f, 0.9f}, 61, 43, 0, 100.0f, false, true, true},
        {kLumContrast, Defaults(kLumContrast), 61, 43, 0, 100.0f, false, false, false},
        {kLumContrast, {0.9f, 0.3f, 0.95f}, 61, 43, 0, 80.0f, true, false, false},
        {kLumContrast, {0.3f, 0.8f, 0.1f}, 61, 43, 0, 100.0f, false, true, true},
        {kContour, Defaults(kContour), 61, 43, 0, 100.0f, false, false, false},
        {kContour, {1.0f, 0.9f}, 61, 43, 1, 50.0f, true, true, false},
        {kBorder, Defaults(kBorder), 61, 43, 0, 100.0f, false, false, false},
        {kBorder, {0.3f, 0.8f, 0.0f, 1.0f, 0.5f, 0.2f}, 61, 43, 1, 90.0f, true, true, false},
        // One pixel high: the top value only; one pixel wide: the right value in the middle rows.
        {kBorder, {0.3f, 0.05f, 0.1f, 0.9f, 0.7f, 0.2f}, 57, 1, 0, 100.0f, false, false, false},
        {kBorder, {0.3f, 0.05f, 0.1f, 0.9f, 0.7f, 0.2f}, 1, 57, 0, 100.0f, false, false, false},
    };
    for (const Case& c : cases) {
        // The case's index feeds both the trace and the noise seed, so each case gets its own
        // picture.
        SCOPED_TRACE(std::string(KernelName(c.k)) + " case " + std::to_string(&c - cases.data()));
        RZ_UI_SetPanoramaMode(c.panorama ? 1 : 0);
        // Any non-zero mode turns adaptive luminance on, and 0 turns it off; this value is set as
        // it stands.
        RZ_UI_SetAdaptiveLumPerPixelMode(c.adaptive ? 0x2221 : 0);
        const Picture16 src = NoisePicture(c.w, c.h, 31 + (uint32_t)(&c - cases.data()));
        const RZ_Params p = Record(c.k, c.w, c.h, c.sliders, kBentCurve, c.mode, c.opacity, c.geometry);
        CheckAgainstReference(c.k, src, c.w, c.h, p, c.mode, c.opacity, c.geometry, c.panorama, 1);
    }
}

// Each slider set gives s = 0, so a = 0, F = 1 and the luminance-contrast mix weight w = 0. Float
// round trips may still drop a level by one; opacity 99 repeats the check in the full task.
TEST_F(SoftLayersTest, NeutralStrengthKeepsEveryLevelOrTheOneBelow)
{
    int w, h;
    const Picture16 src = AllLevelsPicture(&w, &h);
    const std::vector<std::pair<Kind, std::vector<float>>> neutral = {
        {kContrast, {0.75f, 0.5f}},
        {kDetail, {0.4f, 0.5f}},
        {kLumContrast, {0.0f, 0.5f, 0.3f}},
        {kContour, {0.5f, 0.5f}},
        {kBorder, {0.75f, 0.5f, 0.1f, 0.9f, 0.3f, 0.7f}},
    };
    for (const auto& n : neutral)
        for (float opacity : {100.0f, 99.0f}) {  // reduced and full task
            SCOPED_TRACE(std::string(KernelName(n.first)) + " opacity " + std::to_string(opacity));
            RZ_Params p = Record(n.first, w, h, n.second, kFlatCurve, 0, opacity);
            Picture16 pic = src;
            ASSERT_EQ(RunKernelByName(KernelName(n.first), w, h, pic.data(), pic.data(), 6, 6, &p), 0);
            for (size_t i = 0; i < src.size(); ++i)
                ASSERT_TRUE(pic[i] == src[i] || pic[i] + 1 == src[i]) << i << ": " << src[i] << " -> " << pic[i];
        }
}

TEST_F(SoftLayersTest, FullTaskCapsTheFactorBeforeTheMaskReducedTaskAfter)
{
    // A flat picture without blur (Glättung 0): every layer value is the pixel's own
    // luminance, so F = (1 - a) + a * S / (L + 0.001) is known. Red 0.8 with a mask of 0.5.
    const int w = 8, h = 4;
    const Picture16 src = testsupport::FlatPicture(w, h, 52428, 6000, 6000);
    const std::vector<float> half = {0.0f, 0.5f, 0.2f, 0.5f, 0.4f, 0.5f, 0.6f, 0.5f, 0.8f, 0.5f, 1.0f, 0.5f};
    // A first slider of 0 gives f = 0 and blur size 0, and s = -4 inverts the layer, which is why
    // l15 enters as 32767 - l15.
    RZ_Params p = Record(kContrast, w, h, {0.0f, 0.0f}, half);  // s = -4: strong
    Picture16 reduced = src, full = src;
    RZ_Params q = p;
    ASSERT_EQ(RunKernelByName("RZ_calcPixelSoftContrast", w, h, src.data(), reduced.data(), 6, 6, &q), 0);
    q = p;
    // The row is 3 because MaskRow(kContrast) + 1 = 3.
    SetCombo(&q, 3, 1, 100.0f);  // "lighten" forces the full task and keeps the larger value
    ASSERT_EQ(RunKernelByName("RZ_calcPixelSoftContrast", w, h, src.data(), full.data(), 6, 6, &q), 0);
    const float c = 52428 * K;
    const float L = p.lumr * c + p.lumg * (6000 * K) + p.lumb * (6000 * K);
    const int l15 = ((int)(16384.0f * p.lumr) * 52428 + (int)(16384.0f * p.lumg) * 6000 +
                     (int)(16384.0f * p.lumb) * 6000) >> 15;
    const float F = SoftLightRef(L, (float)(32767 - l15) / 32767.0f, 4.0f);
    // Without a factor past 1 for red, the two tasks' caps would not differ.
    ASSERT_GT(F * c, 1.0f) << "the case needs a factor that passes 1 for red";
    const float M = CurveTable(half)[(int)(65535.0f * L)];
    EXPECT_EQ(reduced[0], Trunc(52428.0f * ((1.0f - M) + M * F)));
    EXPECT_EQ(reduced[0], 65535);
    // In the full task min(1, F * c) = 1, so e = 0.8 * 0.5 + 0.5 = 0.9, about 58982 before the
    // lighten blend.
    EXPECT_EQ(full[0], Compose(52428, c * (1.0f - M) + M, 1, 1.0f, 1.0f));
    EXPECT_LT(full[0], 65000);
}

TEST_F(SoftLayersTest, LayerComesFromTheDestinationNotTheSource)
{
    const int w = 40, h = 30;
    const Picture16 pic = NoisePicture(w, h, 5);
    for (Kind k : {kContrast, kDetail, kLumContrast, kContour, kBorder}) {
        SCOPED_TRACE(KernelName(k));
        RZ_Params p = Record(k, w, h, Defaults(k), kBentCurve);
        Picture16 a = pic, b = pic;
        // The two sources differ completely; identical results show that the layer is built from
        // the destination.
        const Picture16 s1 = NoisePicture(w, h, 77), s2 = testsupport::FlatPicture(w, h, 0, 65535, 0);
        RZ_Params q = p;
        ASSERT_EQ(RunKernelByName(KernelName(k), w, h, s1.data(), a.data(), 6, 6, &q), 0);
        q = p;
        ASSERT_EQ(RunKernelByName(KernelName(k), w, h, s2.data(), b.data(), 6, 6, &q), 0);
        EXPECT_TRUE(a == b);
        // This also proves the defaults change the picture, so a == b is not trivially true.
        EXPECT_FALSE(a == pic) << "the kernel changed nothing";
    }
}

TEST_F(SoftLayersTest, ContourOfAFlatPictureIsMidValue)
{
    // 16 x 8 with Glättung 0: blur size 2 * floor(0.4) = 0, the layer stays as built.
    const int w = 16, h = 8;
    const Picture16 src = testsupport::FlatPicture(w, h, 30000, 20000, 10000);
    for (float strength : {0.9f, 0.1f}) {
        RZ_Params p = Record(kContour, w, h, {0.0f, strength}, kFlatCurve);
        const float s = 6.0f * strength - 3.0f;
        // Strength 0.9 gives s = 2.4 and the midpoint 16384; 0.1 gives s = -2.4 and 16383.
        const short layer = s >= 0.0f ? 16384 : 16383;
        uint16_t want[3];
        ExpectedPixel(kContour, p, &src[0], layer, nullptr, CurveTable(kFlatCurve), {}, false, 0, 1.0f, 1.0f, want);
        Picture16 pic = src;
        ASSERT_EQ(RunKernelByName("RZ_calcPixelSoftContour", w, h, pic.data(), pic.data(), 6, 6, &p), 0);
        for (size_t i = 0; i < pic.size(); i += 3)
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(pic[i + c], want[c]) << "strength " << strength;
    }
}

namespace {

// Calls the tone mapper's entry points directly, in place, with caller-owned layer, colour map and
// blur buffers.
int RunIter(bool detail, int w, int h, uint16_t* pic, RZ_Params* p, short* layer, uint16_t* map, void* blur)
{
    RZ_LaunchGuard guard;
    return detail ? RZ_ITER_calcPixelSoftDetail((unsigned)w, (unsigned)h, pic, pic, 6, 6, p, layer, map, blur)
                  : RZ_ITER_calcPixelSoftContrast((unsigned)w, (unsigned)h, pic, pic, 6, 6, p, layer, map, blur);
}

}  // namespace

TEST_F(SoftLayersTest, ToneMapperVariantsMatchThePlainKernelsAndNeedTheirBuffers)
{
    const int w = 50, h = 36;
    const Picture16 src = NoisePicture(w, h, 11);
    for (bool detail : {false, true})
        for (int adaptive : {0, 0x2221}) {
            SCOPED_TRACE(std::string(detail ? "detail" : "contrast") + " adaptive " + std::to_string(adaptive));
            RZ_UI_SetAdaptiveLumPerPixelMode(adaptive);
            const Kind k = detail ? kDetail : kContrast;
            const RZ_Params p = Record(k, w, h, {0.5f, 0.8f}, kBentCurve);
            Picture16 plain = src;
            RZ_Params q = p;
            ASSERT_EQ(RunDirect(detail ? RZ_calcPixelSoftDetail : RZ_calcPixelSoftContrast, w, h, plain.data(),
                                plain.data(), &q),
                      0);
            // The buffers are pre-filled with arbitrary values; the result must still equal the
            // plain kernel's.
            std::vector<short> layer((size_t)w * h, 1234);
            Picture16 map(src.size(), 99), blur(src.size(), 5);
            Picture16 pic = src;
            q = p;
            ASSERT_EQ(RunIter(detail, w, h, pic.data(), &q, layer.data(), map.data(), blur.data()), 0);
            EXPECT_TRUE(pic == plain);
            // A missing buffer: -1, picture and buffers untouched; the detail variant still
            // reports the end of its span.
            for (int missing = 0; missing < 3; ++missing) {
                if (!detail && missing == 2)
                    continue;  // the contrast variant checks the blur's buffer at the blur
                testsupport::ProgressRecorder recorder;
                // The detail variant must report category 3 at progressstart + progressdelta =
                // 0.75 even when it fails.
                category = 3;
                progressstart = 0.25f;
                progressdelta = 0.5f;
                Picture16 again = src;
                std::vector<short> l2((size_t)w * h, 1234);
                q = p;
                EXPECT_EQ(RunIter(detail, w, h, again.data(), &q, missing == 0 ? nullptr : l2.data(),
                                  missing == 1 ? nullptr : map.data(), missing == 2 ? nullptr : blur.data()),
                          -1);
                EXPECT_TRUE(again == src);
                // The layer buffer must keep its fill, showing nothing was written before the
                // check.
                EXPECT_TRUE(l2 == std::vector<short>((size_t)w * h, 1234));
                const auto reports = recorder.Reports();
                if (detail) {
                    ASSERT_EQ(reports.size(), 1u);
                    EXPECT_EQ(reports[0].first, 3);
                    EXPECT_FLOAT_EQ(reports[0].second, 0.75f);
                } else {
                    EXPECT_TRUE(reports.empty());
                }
            }
            // The contrast variant without blur scratch: -1 before the layer pass.
            Picture16 again = src;
            q = p;
            EXPECT_EQ(RunIter(false, w, h, again.data(), &q, layer.data(), map.data(), nullptr), -1);
            EXPECT_TRUE(again == src);
        }
}

TEST_F(SoftLayersTest, FailedAllocationsAndCancelLeaveTheDestination)
{
    const int w = 48, h = 32;
    const Picture16 src = NoisePicture(w, h, 21);
    for (Kind k : {kContrast, kDetail, kLumContrast, kContour, kBorder}) {
        SCOPED_TRACE(KernelName(k));
        RZ_Params p = Record(k, w, h, Defaults(k), kBentCurve);
        AddGeometrySet(&p, MaskRow(k) + 2);
        // With geometry added, each kernel has two allocations to fail in turn.
        ExpectEachAllocationFailureLeavesDestination(KernelName(k), w, h, src, p, 2);
        Picture16 complete(src.size(), 7);
        RZ_Params q = p;
        ASSERT_EQ(RunKernelByName(KernelName(k), w, h, src.data(), complete.data(), 6, 6, &q), 0);
        for (bool before : {true, false})
            ExpectCancelLeavesNoPartialPicture(KernelName(k), w, h, src, p, complete, before);
    }
    // Adaptive luminance: the layer, the colour map and the blur's picture (requests 1 to 3;
    // the colour map's own work buffers are held from earlier runs).
    RZ_UI_SetAdaptiveLumPerPixelMode(0x2221);
    // Fails only the n-th request; the pending check confirms the request was reached and used up
    // before the reset.
    for (Kind k : {kContrast, kDetail, kLumContrast})
        for (int n = 1; n <= 3; ++n) {
            SCOPED_TRACE(std::string(KernelName(k)) + " adaptive, request " + std::to_string(n));
            RZ_Params q = Record(k, w, h, Defaults(k), kBentCurve);
            Picture16 dst(src.size(), 7);
            RZ_FrameFailAllocation(n);
            EXPECT_EQ(RunKernelByName(KernelName(k), w, h, src.data(), dst.data(), 6, 6, &q), -1);
            EXPECT_EQ(RZ_FrameFailAllocationPending(), 0);
            RZ_FrameFailAllocation(0);
            EXPECT_TRUE(dst == Picture16(src.size(), 7));
        }
}

TEST_F(SoftLayersTest, RealPhotoNeutralKeepsLevelsAndStrengthRaisesContrast)
{
    Picture16 photo;
    int w = 0, h = 0;
    ASSERT_TRUE(testsupport::LoadPhotoRGB16(testsupport::TestDataPath("exposure-room/stack_room_exp_3.jpg"), &photo,
                                            &w, &h, 480));
    // The population standard deviation over all channel values together.
    auto spread = [](const Picture16& p) {
        double s = 0, s2 = 0;
        for (uint16_t v : p) {
            s += v;
            s2 += (double)v * v;
        }
        const double n = (double)p.size();
        return std::sqrt(s2 / n - (s / n) * (s / n));
    };
    for (Kind k : {kContrast, kDetail}) {
        SCOPED_TRACE(KernelName(k));
        Picture16 neutral = photo, strong = photo;
        RZ_Params p = Record(k, w, h, {0.75f, 0.5f}, kFlatCurve);
        ASSERT_EQ(RunKernelByName(KernelName(k), w, h, neutral.data(), neutral.data(), 6, 6, &p), 0);
        for (size_t i = 0; i < photo.size(); ++i)
            ASSERT_TRUE(neutral[i] == photo[i] || neutral[i] + 1 == photo[i]) << i;
        p = Record(k, w, h, {0.75f, 0.75f}, kFlatCurve);
        ASSERT_EQ(RunKernelByName(KernelName(k), w, h, strong.data(), strong.data(), 6, 6, &p), 0);
        if (k == kDetail) {
            // Only the detail kernel must widen the spread by more than 2 percent; contrast only
            // has to change the picture.
            EXPECT_GT(spread(strong), 1.02 * spread(photo));
        }
        EXPECT_NE(strong, photo);
    }
    // A mask curve at 0 in the shadows leaves the dark pixels (mask 0) alone.
    const std::vector<float> noShadows = {0.0f, 0.0f, 0.2f, 0.0f, 0.4f, 0.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
    const std::vector<float> T = CurveTable(noShadows);
    Picture16 pic = photo;
    RZ_Params p = Record(kContrast, w, h, {0.75f, 0.9f}, noShadows);
    ASSERT_EQ(RunKernelByName("RZ_calcPixelSoftContrast", w, h, pic.data(), pic.data(), 6, 6, &p), 0);
    int dark = 0, changed = 0;
    for (size_t i = 0; i < photo.size(); i += 3) {
        const float L = p.lumr * photo[i] * K + p.lumg * photo[i + 1] * K + p.lumb * photo[i + 2] * K;
        // Pixels whose mask value is exactly 0 must stay within one level.
        if (T[(int)(65535.0f * L)] == 0.0f) {
            ++dark;
            for (int c = 0; c < 3; ++c)
                ASSERT_LE(std::abs((int)pic[i + c] - (int)photo[i + c]), 1) << i;
        } else if (pic[i] != photo[i]) {
            ++changed;
        }
    }
    // Both groups must be large enough for the check to mean something.
    EXPECT_GT(dark, 100);
    EXPECT_GT(changed, 1000);
}
