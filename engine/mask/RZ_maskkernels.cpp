// Mask kernels (see RZ_maskkernels.h).
#include "mask/RZ_maskkernels.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "RZ_kernels.h"
#include "core/RZ_settings.h"
#include "core/RZ_tasks.h"
#include "frame/RZ_colormap.h"
#include "frame/RZ_curves.h"
#include "frame/RZ_frame.h"
#include "mask/RZ_fxmask.h"
#include "mask/RZ_maskroutines.h"
#include "paint/RZ_spmorphology.h"

namespace {

// Mask kinds. kDetail and kNonDetail have no row task and go to the detail routine instead.
enum Kind {
    kLuminance,
    kSaturation,
    kColor,
    kHighlights,
    kShadows,
    kMidtones,
    kChannelR,
    kChannelG,
    kChannelB,
    kMinMax,
    kGradation,
    kDetail,
    kNonDetail
};

// The kind pass's record: the luminance picture, the source (RGB16) and the work mask,
// with the shaping values the driver computed.
struct KindV : TaskParamsV {
    // Luminance, one value per pixel, from RZ_Mask_LuminanceMap.
    const uint16_t* lum;
    const uint16_t* src;
    uint16_t* out;
    float exponent;  // softness exponent e
    float offset;    // softness offset eps
    float add;       // luminance-add amount A
    float invert;    // invert sign (1.0 from the kernels)
    float r, g, b;   // target colour (Colour kind)
    float lo, hi;    // luminance band (MinMax kind)
};

// The kind pass's task record and value record, shared by every mask kernel; KindPass resets both
// on each call.
TaskFuncParams TaskParams;
KindV s_v;

constexpr float kInv65535 = 1.0f / 65535.0f;

// The parameter rows of a kernel's layout.
struct Layout {
    // Row indices of the smoothing, add, invert and show sliders in the parameter record.
    int smooth, add, invert, show;
};

inline float Row(const RZ_Params* p, int row)
{
    // A negative row reads as the neutral 0.5.
    return row >= 0 ? p->p[row][0] : 0.5f;
}

// Base value b in 0..1 of a pixel for the kinds shaped by the softness rule.
template <int K>
inline float Base(int Y, const uint16_t* s, const KindV& v)
{
    const float y = (float)Y / 65535.0f;
    switch (K) {
    case kLuminance:
        return y;
    case kHighlights: {
        // 0 up to mid grey, then rising to 1: y = 0.75 gives 0.5.
        const float b = 2.0f * y - 1.0f;
        return b > 0.0f ? b : 0.0f;
    }
    case kShadows: {
        // The mirror of highlights: y = 0.25 gives 0.5.
        const float b = 2.0f * (1.0f - y) - 1.0f;
        return b > 0.0f ? b : 0.0f;
    }
    case kMidtones:
        // Peaks at 1 for mid grey and falls to 0 at both ends: y = 0.25 gives 0.5.
        return 1.0f - 2.0f * std::fabs(0.5f - y);
    case kSaturation: {
        const int mxi = s[0] > s[1] ? (s[0] > s[2] ? s[0] : s[2]) : (s[1] > s[2] ? s[1] : s[2]);
        const int mni = s[0] < s[1] ? (s[0] < s[2] ? s[0] : s[2]) : (s[1] < s[2] ? s[1] : s[2]);
        const float mx = (float)mxi / 65535.0f;
        const float mn = (float)mni / 65535.0f;
        float d = mx - mn;
        if (!(d > 0.0f))
            d = 0.001f;
        // Black returns 0 before the division by mx.
        if (mx == 0.0f)
            return 0.0f;
        const float b = d / mx;
        return b < 0.0f ? 0.0f : (b > 1.0f ? 1.0f : b);
    }
    case kColor: {
        const float dr = 1.0f - std::fabs(v.r - (float)s[0] / 65535.0f);
        const float dg = 1.0f - std::fabs(v.g - (float)s[1] / 65535.0f);
        const float db = 1.0f - std::fabs(v.b - (float)s[2] / 65535.0f);
        // The mean of the squared per-channel closeness, raised to the fourth power. An exact
        // match gives 1; one channel 0.5 off gives k = 0.75 and about 0.316.
        const float k = (dr * dr + dg * dg + db * db) / 3.0f;
        const float k2 = k * k;
        return k2 * k2;
    }
    default: {  // the channel shares
        const int c = K == kChannelR ? s[0] : (K == kChannelG ? s[1] : s[2]);
        // The channel's share of the sum, where + 1 keeps the division defined for black. Grey
        // gives 1/3, squared to about 0.111.
        const float q = (float)c / (float)(s[0] + s[1] + s[2] + 1);
        return q * q;
    }
    }
}

template <int K>
void KindTask(TaskFuncParams tp)
{
    const KindV& v = *static_cast<const KindV*>(tp.pv);
    // The base is mapped from 0..1 to eps..1 before the power is applied, so b = 1 still gives
    // 65535.
    const float keep = 1.0f - v.offset;
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        const size_t row = (size_t)y * (size_t)v.width;
        const uint16_t* lum = v.lum + row;
        const uint16_t* s = v.src + row * 3;
        uint16_t* out = v.out + row;
        for (int x = 0; x < v.width; ++x, s += 3) {
            const int Y = lum[x];
            int t;
            if (K == kMinMax) {
                const float yv = (float)Y / 65535.0f;
                // Hard band: a pixel is either fully in the mask or fully out.
                t = (v.lo <= yv && yv <= v.hi) ? 65535 : 0;
            } else if (K == kGradation) {
                // The full 65536-entry table was built on the driver thread before the bands
                // start.
                t = (int)(65535.0f * RZ_temp_table[Y]);
            } else {
                const float b = Base<K>(Y, s, v);
                t = (int)(powf(b * keep + v.offset, v.exponent) * 65535.0f);
            }
            // Hands the shaped value, the luminance, the add amount and the invert sign to the
            // shared output rule.
            out[x] = RZ_Mask_KindOutput(t, Y, v.add, v.invert);
        }
    }
}

// Per-kind plain function pointers for RZ_RunBands. The detail kinds get null, but KindPass
// returns before looking them up.
RZ_TaskFunc KindTaskOf(Kind kind)
{
    switch (kind) {
    case kLuminance: return RZ_Mask_TaskPre_Luminance;
    case kSaturation: return RZ_Mask_TaskPre_Saturation;
    case kColor: return RZ_Mask_TaskPre_Color;
    case kHighlights: return RZ_Mask_TaskPre_Highlights;
    case kShadows: return RZ_Mask_TaskPre_Shadows;
    case kMidtones: return RZ_Mask_TaskPre_Midtones;
    case kChannelR: return RZ_Mask_TaskPre_ChannelR;
    case kChannelG: return RZ_Mask_TaskPre_ChannelG;
    case kChannelB: return RZ_Mask_TaskPre_ChannelB;
    case kMinMax: return RZ_Mask_TaskPre_MinMax;
    case kGradation: return RZ_Mask_TaskPre_Gradation;
    default: return nullptr;
    }
}

// Runs the kind pass of `kind` into the work mask.
void KindPass(Kind kind, int w, int h, const uint16_t* source, const uint16_t* lum, uint16_t* work,
              const RZ_Params* p, const Layout& layout)
{
    // Bands are threads times the frame multiplier, also for the detail routine.
    const int bands = RZ_FrameThreads() * RZ_FrameMultiplier();
    const float A = RZ_Mask_AddAmount(Row(p, layout.add));
    if (kind == kDetail || kind == kNonDetail) {
        // NonDetail runs the detail routine with the slider reversed.
        const float slider = kind == kDetail ? p->p[0][0] : 1.0f - p->p[0][0];
        RZ_Mask_CalcDetailMask(1, bands, w, h, const_cast<uint16_t*>(lum), work, slider, A, 1.0f,
                               const_cast<RZ_Params*>(p));
        return;
    }
    // Resets the fields of a previous kind, for example the colour and band values.
    s_v = KindV{};
    s_v.width = w;
    s_v.height = h;
    s_v.lum = lum;
    s_v.src = source;
    s_v.out = work;
    s_v.add = A;
    s_v.invert = 1.0f;
    const float s = p->p[0][0];
    s_v.exponent = RZ_Mask_SoftnessExponent(s);
    s_v.offset = RZ_Mask_SoftnessOffset(s);
    if (kind == kColor) {
        // The target colour is read from entries 2, 3 and 4 of row 5.
        s_v.r = p->p[5][2];
        s_v.g = p->p[5][3];
        s_v.b = p->p[5][4];
    } else if (kind == kMinMax) {
        s_v.lo = p->p[0][0] * 0.999f;
        s_v.hi = p->p[1][0] * 0.999f + 0.001f;
        if (s_v.hi <= s_v.lo)
            s_v.hi = s_v.lo + 0.001f;
    } else if (kind == kGradation) {
        const float* c = p->p[4];
        RZ_cubicSplineTable(0, 65536, RZ_temp_table, c[0], c[2], c[4], c[6], c[8], c[10], c[1],
                            c[3], c[5], c[7], c[9], c[11]);
    }
    TaskParams = TaskFuncParams{};
    TaskParams.xto = w;
    TaskParams.params = const_cast<RZ_Params*>(p);
    TaskParams.pv = &s_v;
    // Refused bands run on this thread, so the pass always completes before the normalising steps.
    RZ_RunBands(KindTaskOf(kind), &TaskParams, h, bands, RZ_BANDS_RUN_REFUSED_HERE);
}

// The common steps of every mask kernel around its kind pass.
int RunMaskKernel(const char* name, Kind kind, const Layout& layout, unsigned width,
                  unsigned height, unsigned short* source, unsigned short* destination,
                  unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    // Both are null without a set, which gives RZ_ERR_NOBUFFER below.
    uint16_t* effect = RZ_FXMaskBufferGetMask();
    uint16_t* work = RZ_FXMaskBufferGetCalcBuffer();
    // The passes read the source as RGB16: another layout would be read past its end.
    if (!effect || !work || !source || !params || srcPixelBytes != 6)
        return RZ_ERR_NOBUFFER;
    const int w = (int)width, h = (int)height;
    if (w != RZ_FXMaskBufferGetWidth() || h != RZ_FXMaskBufferGetHeight()) {
        // Writing would run past the set's buffers.
        std::printf("%s: picture %ux%u differs from the effect mask set %dx%d\n", name, width,
                    height, RZ_FXMaskBufferGetWidth(), RZ_FXMaskBufferGetHeight());
        std::fflush(stdout);
        return RZ_ERR_NOBUFFER;
    }
    const size_t pixels = (size_t)w * (size_t)h;
    const bool adaptive = RZ_UI_GetAdaptiveLumPerPixelMode() > 0;
    // 6 bytes per pixel. When the allocation fails, colmap stays null and the luminance map is
    // computed as it is without adaptive mode.
    uint16_t* colmap = adaptive ? static_cast<uint16_t*>(RZ_FrameAlloc(pixels * 6u)) : nullptr;
    uint16_t* lum = static_cast<uint16_t*>(RZ_FrameAlloc(pixels * 2u));
    if (!lum) {
        RZ_FrameFree(colmap);
        return RZ_ERR_NOMEMORY;
    }
    if (colmap)
        RZ_calcTMcalcColmap(source, colmap, w, h, (int)srcPixelBytes, (int)dstPixelBytes, 0.25f);
    // The kind passes, the detail routine and the gradation table read this luminance picture.
    RZ_Mask_LuminanceMap(source, colmap, lum, w, h, params);

    // Every pass below completes; a cancel request found after one stops before the merge,
    // so the effect mask is either untouched or completely merged.
    bool cancelled = RZ_FrameCancelled();
    if (!cancelled) {
        KindPass(kind, w, h, source, lum, work, params, layout);
        RZ_Mask_Normalize(work, w, h, params);
        // Example: smoothing row 0.5 with previewscalingfactor 1 gives a blur value of 25.
        RZ_Mask_Blur(work, w, h, Row(params, layout.smooth) * 50.0f * params->previewscalingfactor);
        RZ_Mask_Normalize(work, w, h, params);
        // The invert row rounds with a threshold of 0.6: 0.5 gives no inversion, 0.6 gives
        // inversion.
        RZ_Mask_Invert(work, w, h, (int)(Row(params, layout.invert) + 0.4f), params);
        cancelled = RZ_FrameCancelled();
    }
    if (!cancelled) {
        // Only this step and the ones after it write the set's effective mask.
        RZ_Mask_ToFinal(effect, work, w, h, params);
        RZ_Mask_Normalize(effect, w, h, params);
        if (kind == kNonDetail) {
            // Without its scratch buffer the erosion leaves the mask as it is.
            RZ_MT_CalcSPGrey16Erode(1, w, h, effect);
            RZ_Mask_Invert(effect, w, h, 1, params);
        }
        if (!RZ_FrameCancelled() && destination && dstPixelBytes == 6)
            RZ_Mask_Show(destination, effect, w, h, (int)(Row(params, layout.show) * 16384.0f),
                         params);
    }
    RZ_FrameFree(colmap);
    RZ_FrameFree(lum);
    // Returns 0 also after a cancel, with the effect mask then untouched.
    return RZ_OK;
}

// Row layouts: MinMax uses rows 0 and 1 for its band, and Gradation keeps its curve in row 4.
constexpr Layout kStandard{1, 2, 3, 4};
constexpr Layout kMinMaxLayout{2, 3, 4, 5};
constexpr Layout kGradationLayout{0, 1, 2, 3};

}  // namespace

void RZ_Mask_TaskPre_Luminance(TaskFuncParams tp) { KindTask<kLuminance>(tp); }
void RZ_Mask_TaskPre_Saturation(TaskFuncParams tp) { KindTask<kSaturation>(tp); }
void RZ_Mask_TaskPre_Color(TaskFuncParams tp) { KindTask<kColor>(tp); }
void RZ_Mask_TaskPre_Highlights(TaskFuncParams tp) { KindTask<kHighlights>(tp); }
void RZ_Mask_TaskPre_Shadows(TaskFuncParams tp) { KindTask<kShadows>(tp); }
void RZ_Mask_TaskPre_Midtones(TaskFuncParams tp) { KindTask<kMidtones>(tp); }
void RZ_Mask_TaskPre_ChannelR(TaskFuncParams tp) { KindTask<kChannelR>(tp); }
void RZ_Mask_TaskPre_ChannelG(TaskFuncParams tp) { KindTask<kChannelG>(tp); }
void RZ_Mask_TaskPre_ChannelB(TaskFuncParams tp) { KindTask<kChannelB>(tp); }
void RZ_Mask_TaskPre_MinMax(TaskFuncParams tp) { KindTask<kMinMax>(tp); }
void RZ_Mask_TaskPre_Gradation(TaskFuncParams tp) { KindTask<kGradation>(tp); }

#define RZ_MASK_DRIVER(Name, kind, layout)                                                     \
    int RZ_calcPixelMask##Name(unsigned width, unsigned height, unsigned short* source,      \
                               unsigned short* destination, unsigned srcPixelBytes,          \
                               unsigned dstPixelBytes, RZ_Params* params)                    \
    {                                                                                        \
        return RunMaskKernel("RZ_calcPixelMask" #Name, kind, layout, width, height, source,  \
                             destination, srcPixelBytes, dstPixelBytes, params);             \
    }

// Each line generates a driver; the name string appears in the size mismatch message.
RZ_MASK_DRIVER(Luminance, kLuminance, kStandard)
RZ_MASK_DRIVER(Saturation, kSaturation, kStandard)
RZ_MASK_DRIVER(Color, kColor, kStandard)
RZ_MASK_DRIVER(Highlights, kHighlights, kStandard)
RZ_MASK_DRIVER(Shadows, kShadows, kStandard)
RZ_MASK_DRIVER(Midtones, kMidtones, kStandard)
RZ_MASK_DRIVER(ChannelR, kChannelR, kStandard)
RZ_MASK_DRIVER(ChannelG, kChannelG, kStandard)
RZ_MASK_DRIVER(ChannelB, kChannelB, kStandard)
RZ_MASK_DRIVER(MinMax, kMinMax, kMinMaxLayout)
RZ_MASK_DRIVER(Gradation, kGradation, kGradationLayout)
RZ_MASK_DRIVER(Detail, kDetail, kStandard)
RZ_MASK_DRIVER(NonDetail, kNonDetail, kStandard)

#undef RZ_MASK_DRIVER

int RZ_calcPixelMaskRemove(unsigned, unsigned, unsigned short*, unsigned short*, unsigned,
                           unsigned, RZ_Params*)
{
    // After removal every mask kernel returns RZ_ERR_NOBUFFER until RZ_FXMaskBufferCreate builds a
    // new set.
    RZ_FXMaskBufferFree();
    return RZ_OK;
}
