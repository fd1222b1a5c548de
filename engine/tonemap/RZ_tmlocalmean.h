// The local-mean tone-mapping scheme shared by the ten RZ_calcPixelTM<member> drivers.
//
// For every pixel a member gathers bilateral statistics of the 16-bit luminance picture in
// the superquadric window around it (the weighted local mean lumsum, the weighted mean
// absolute difference lumdist, and its own extra sums), turns them into an effect colour by
// its own rule, and hands that colour to the common tail: light compression of the source
// colour, brightness and dark damping, edge protection, the operator's curve (row 5), then
// in the full task layer blend, opacity and geometry mask (rows 6 and 7).
//
// A member is a small policy struct (which sums it gathers, where its centre luminance and
// curve index come from, its rule) plus its table pass; the window, the sums, the tail, the
// three task variants (full, reduced, 3 x 3 size-1) and the driver steps are written once
// here and in RZ_tmlocalmean.cpp.
//
// Window weights: w = localexp(dx, dy) x RZ_temp_table[|C - V|] with C the centre and V the
// sample luminance; localexp holds RZ_exp_table[(dx^2 + dy^2) x factor], with the factor
// 1/(k x k) (almost flat: the range weight alone shapes the window) or 65535/(k x 2k) (a
// Gaussian of standard deviation k; MeanExp, MeanLin, MeanLog).
//
// Shared state: the record below, TaskParams, the tables RZ_temp_table .. RZ_temp4_table,
// localexp and the scratch buffer are process-wide and unguarded, so only one kernel of
// this family (or of the engine) runs at a time; the kernel launcher's lock serialises them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/RZ_math.h"
#include "core/RZ_tasks.h"
#include "core/RZ_types.h"
#include "frame/RZ_frame.h"
#include "tonal/RZ_tonalpass.h"
#include "tonemap/RZ_tmcurves.h"

// Record of the tone-mapping tasks (the head's radius is the window half-size k after
// trimming, step the sampling step, localexpk the kernel-table factor; blendmode and
// opacity are the layer type and layer opacity of row 6).
struct RZ_TMV : RZ_FrameWindowV {
    int16_t lxc[2 * RZ_MAX_KERNEL_HEIGHT + 1] = {};  // row half-widths, each at most min(500, width - 1)
    float strength = 0.0f;     // strength of the member (p[1][0] + 0.001; MeanDiff 0.99 p + 0.01)
    float licomp = 0.0f;       // light compression p[2][0]
    float detail = 0.0f;       // p[3][0], copied, read by no task
    float microdetail = 0.0f;  // p[4][0], copied, read by no task
    float edgemul = 0.0f;      // tmedgeprotectmul: edge protection from 0.001 on
    RZ_float3 lumkonv = {0.0f, 0.0f, 0.0f};  // lumr, lumg, lumb
    int adaptive = 0;                       // adaptive per-pixel luminance mode above 0
    const uint16_t* lum = nullptr;          // 16-bit luminance picture
    const uint16_t* colmap = nullptr;       // colour map (RGB weights in units of 1/32767)
};

// The family's task record and driver record (one of each for all ten kernels).
extern TaskFuncParams RZ_TMTaskParams;
extern RZ_TMV RZ_TMv;

// Task variants.
enum { RZ_TM_FULL = 0, RZ_TM_REDUCED = 1, RZ_TM_SIZE1 = 2 };

// Window sums of one pixel. Colour sums only for members that average source colours.
struct RZ_TMSums {
    float w = 0.0f, vw = 0.0f, dw = 0.0f;  // sum of w, V w, |C - V| w
    float sdw = 0.0f;                      // signed (C - V) w
    float uw = 0.0f;                       // signed sqrt detail term u w
    float r = 0.0f, g = 0.0f, b = 0.0f;    // source colour sums R w, G w, B w
};

// What a member's rule sees of its pixel.
struct RZ_TMPixel {
    RZ_float3 color0;   // source colour 0..1
    RZ_float3 color0b;  // light-compressed source colour
    float lum0;         // centre luminance 0..1
    int C;              // centre luminance 0..65535
    float lumsum;       // weighted local mean luminance 0..1
    float lumdist;      // weighted mean absolute difference 0..1
    float G;            // weighted mean signed difference -1..1 (members with signed sums)
    float lumdet;       // weighted mean signed square-root difference (MeanLin)
    int meanLevel;      // sum V w / sum w as an integer level 0..65535
    RZ_float3 colora;   // weighted local mean colour (MeanDiff)
    int variant;        // RZ_TM_FULL, RZ_TM_REDUCED or RZ_TM_SIZE1
};

// Member policy, for reference (see the members in RZ_tmmembers.cpp and RZ_tmmean.cpp):
//   static constexpr bool kCentreFromColour;  // full/reduced centre from the colour (Fattal)
//   static constexpr bool kCurveFromLum0;     // full/reduced curve index (int)(65535 lum0)
//   static constexpr bool kSigned, kDetail, kColour;  // extra sums
//   static RZ_float3 Rule(const RZ_TMV& v, const RZ_TMPixel& px);  // the effect colour

// Adds one window sample at picture index idx with spatial weight ws.
template <class M>
inline void RZ_TMAccumulate(const RZ_TMV& v, RZ_TMSums& s, int C, size_t idx, float ws)
{
    const int V = v.lum[idx];
    const int d = C > V ? C - V : V - C;  // both 0..65535
    const float w = ws * RZ_temp_table[d];
    s.w += w;
    s.vw += (float)V * w;
    s.dw += (float)d * w;
    if (M::kSigned)
        s.sdw += (float)(C - V) * w;
    if (M::kDetail) {
        const float u = RZ_temp2_table[d];
        s.uw += (C < V ? -u : u) * w;
    }
    if (M::kColour) {
        const uint16_t* p = v.source + idx * (size_t)v.sourcechannels;
        s.r += (float)p[0] * w;
        s.g += (float)p[1] * w;
        s.b += (float)p[2] * w;
    }
}

// The 3 x 3 window of the size-1 task: rows y - 1 and y + 1 clamped into the picture (also
// in panorama mode), columns x - 1 and x + 1 clamped, or wrapped in panorama mode.
// Weights localexp(0, 0) at the centre, localexp(0, -1) at the four edge neighbours and
// localexp(-1, -1) at the corners.
template <class M>
inline void RZ_TMGather3x3(const RZ_TMV& v, RZ_TMSums& s, int C, int x, int y)
{
    const int w = v.width;
    const int ym = y > 0 ? y - 1 : 0;
    const int yp = y < v.height - 1 ? y + 1 : v.height - 1;
    const int xm = x > 0 ? x - 1 : (v.panorama ? w - 1 : 0);
    const int xp = x < w - 1 ? x + 1 : (v.panorama ? 0 : w - 1);
    const float wc = localexp[RZ_LocalExpIndex(0, 0)];
    const float we = localexp[RZ_LocalExpIndex(0, -1)];
    const float wk = localexp[RZ_LocalExpIndex(-1, -1)];
    const size_t rm = (size_t)ym * (size_t)w, r0 = (size_t)y * (size_t)w, rp = (size_t)yp * (size_t)w;
    RZ_TMAccumulate<M>(v, s, C, r0 + (size_t)x, wc);
    RZ_TMAccumulate<M>(v, s, C, rm + (size_t)x, we);
    RZ_TMAccumulate<M>(v, s, C, r0 + (size_t)xm, we);
    RZ_TMAccumulate<M>(v, s, C, r0 + (size_t)xp, we);
    RZ_TMAccumulate<M>(v, s, C, rp + (size_t)x, we);
    RZ_TMAccumulate<M>(v, s, C, rm + (size_t)xm, wk);
    RZ_TMAccumulate<M>(v, s, C, rm + (size_t)xp, wk);
    RZ_TMAccumulate<M>(v, s, C, rp + (size_t)xm, wk);
    RZ_TMAccumulate<M>(v, s, C, rp + (size_t)xp, wk);
}

// Result colour of pixel (x, y) before the output step (layer and geometry in the full
// task, the clamp in the others): window, statistics, the member's rule and the tail.
template <class M, int Variant, bool Inner>
inline RZ_float3 RZ_TMEvaluate(const RZ_TMV& v, int x, int y, int dyFirst, int dyLast, RZ_float3 color0)
{
    const size_t px = (size_t)y * (size_t)v.width + (size_t)x;
    RZ_TMPixel p;
    p.color0 = color0;
    p.variant = Variant;
    if (M::kCentreFromColour && Variant != RZ_TM_SIZE1) {
        if (v.adaptive) {
            const uint16_t* m = v.colmap + px * 3;
            const float q = 1.0f / 32767.0f;
            p.lum0 = (float)m[0] * q * color0.x + (float)m[1] * q * color0.y + (float)m[2] * q * color0.z;
        } else {
            p.lum0 = v.lumkonv.x * color0.x + v.lumkonv.y * color0.y + v.lumkonv.z * color0.z;
        }
        p.C = RZ_TMtableIndex(p.lum0);
    } else {
        p.C = v.lum[px];
        p.lum0 = (float)p.C * RZ_FRAME_TOFLOAT;
    }
    RZ_TMSums s;
    if (M::kColour && Variant != RZ_TM_SIZE1)
        s.r = s.g = s.b = 0.01f;
    if (Variant == RZ_TM_SIZE1) {
        RZ_TMGather3x3<M>(v, s, p.C, x, y);
    } else {
        RZ_FrameWindowWalk<Inner>(v, x, dyFirst, dyLast, [&](int dx, int dy, int column) {
            RZ_TMAccumulate<M>(v, s, p.C, (size_t)(y + dy) * (size_t)v.width + (size_t)column,
                               localexp[RZ_LocalExpIndex(dx, dy)]);
        });
    }
    if (s.w > 0.0f) {
        const float inv = 1.0f / s.w;
        const float E = inv * RZ_FRAME_TOFLOAT;
        p.lumsum = s.vw * E;
        p.lumdist = s.dw * E;
        p.G = s.sdw * E;
        p.lumdet = s.uw / s.w;
        p.meanLevel = RZ_TonalIndex(s.vw * inv);
        p.colora = RZ_float3{s.r * E, s.g * E, s.b * E};
    } else {
        // A window without samples (k = 1 with a step of 3 or more at the top rows) counts
        // as flat: the mean is the pixel itself and there is no difference.
        p.lumsum = p.lum0;
        p.lumdist = 0.0f;
        p.G = 0.0f;
        p.lumdet = 0.0f;
        p.meanLevel = p.C;
        p.colora = color0;
    }
    p.color0b = RZ_calcTMtonecompressionfromtable(color0, p.lum0, v.licomp);
    RZ_float3 colore = M::Rule(v, p);
    colore = RZ_calcTMdampdark(p.color0b, colore, v.lumkonv, RZ_TM_DAMPBRIGHTNESS, p.lum0);
    if (v.edgemul >= 0.001f)
        colore = RZ_calcTMedgeprotect_table(p.color0b, colore, p.lumdist, v.strength);
    const int ci = (M::kCurveFromLum0 && Variant != RZ_TM_SIZE1) ? RZ_TMtableIndex(p.lum0) : p.C;
    return RZ_TMmix(color0, colore, RZ_temp3_table[ci]);
}

// Reduced-task pixel of member M (border or inner form of the window walk).
template <class M>
struct RZ_TMReducedKernel {
    using V = RZ_TMV;
    template <bool Inner>
    static void Pixel(const V& v, int x, int y, int dyFirst, int dyLast)
    {
        const size_t px = (size_t)y * (size_t)v.width + (size_t)x;
        const RZ_float3 c0 = RZ_FrameReadPixel(v.source + px * (size_t)v.sourcechannels);
        RZ_TonalWriteClamped(v.destination + px * (size_t)v.destinationchannels,
                             RZ_TMEvaluate<M, RZ_TM_REDUCED, Inner>(v, x, y, dyFirst, dyLast, c0));
    }
};

// The three picture tasks of member M over the rows of the task.
template <class M>
void RZ_TMTaskFull(TaskFuncParams tp)
{
    RZ_TonalWindowFullTask<RZ_TMV>(tp, [](const RZ_TMV& v, RZ_float3 s, int x, int y, int dyFirst, int dyLast) {
        return RZ_TMEvaluate<M, RZ_TM_FULL, false>(v, x, y, dyFirst, dyLast, s);
    });
}

template <class M>
void RZ_TMTaskReduced(TaskFuncParams tp)
{
    RZ_FrameTaskReducedSplit<RZ_TMReducedKernel<M>>(tp);
}

template <class M>
void RZ_TMTaskSize1(TaskFuncParams tp)
{
    const RZ_TMV& v = *static_cast<const RZ_TMV*>(tp.pv);
    for (int y = tp.yfrom; y < tp.yto; ++y)
        for (int x = 0; x < v.width; ++x) {
            const size_t px = (size_t)y * (size_t)v.width + (size_t)x;
            const RZ_float3 c0 = RZ_FrameReadPixel(v.source + px * (size_t)v.sourcechannels);
            RZ_TonalWriteClamped(v.destination + px * (size_t)v.destinationchannels,
                                 RZ_TMEvaluate<M, RZ_TM_SIZE1, false>(v, x, y, 0, 0, c0));
        }
}

// ---- driver ----------------------------------------------------------------------------

// Where a member keeps its two per-call pictures.
enum RZ_TMBufferKind {
    RZ_TM_LUM_ALLOC = 0,   // luminance picture allocated, colour map in the scratch buffer (Fattal)
    RZ_TM_LUM_SCRATCH = 1, // luminance picture in the scratch buffer, colour map allocated
    RZ_TM_RESULT_SCRATCH = 2, // both allocated, the result picture in the scratch buffer (MeanDiff)
    RZ_TM_CALLER_BUFFERS = 3  // both given by the caller (ITER Fattal), nothing allocated
};

// What distinguishes one member's driver.
struct RZ_TMDriverSpec {
    bool gaussian;        // kernel-table factor 65535/(k x 2k) instead of 1/(k x k)
    int buffers;          // RZ_TMBufferKind
    float strengthMul;    // strength = p[1][0] x strengthMul + strengthAdd
    float strengthAdd;
    RZ_TaskFunc pre2;     // first table pass, or null
    RZ_TaskFunc pre1;     // table pass
    RZ_TaskFunc full, reduced, size1;
    bool quiet = false;   // no progress report after the picture batches
};

// Runs the driver steps of the scheme for one member: window size k from row 0
// (int(500 x p[0][0] x previewscalingfactor x unit_kernel_multiplier), trimmed to the
// sampling step, 1 when that leaves 0 or less, at most 500), layer row 6 and geometry row 7
// (prepared in place), the two per-call pictures, the colour map (adaptive mode), the
// luminance picture, localexp, the member's table passes, the light compression and edge
// protection tables, then the picture in batches of row bands with a progress report after
// each. Variant: the full task with a layer type, opacity below 100 % or geometry, else the
// size-1 task at k = 1 on a picture at least 2 pixels wide, else the reduced task.
// Result 0 (also when cancelled: nothing further is queued, MeanDiff then leaves the
// destination untouched), -1 when a working picture, the panorama column table or the
// geometry tables cannot be had (destination untouched), -2 for a null picture or record.
// With RZ_TM_CALLER_BUFFERS the luminance picture (w x h x 2 bytes) and colour map
// (w x h x 6 bytes) are the caller's lum and colmap; either null returns -1 after the
// geometry preparation, nothing written.
int RZ_TMRunDriver(const RZ_TMDriverSpec& spec, unsigned width, unsigned height, unsigned short* source,
                   unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params,
                   unsigned short* lum = nullptr, unsigned short* colmap = nullptr);

// Fills localexp for offsets -k..k (all columns a window visits) with the factor, in
// row-offset bands on the task pool (stores k and the factor in the family's record).
void RZ_calcPixelTMkernelexptable(int kernelsize, float factor);

// Table pass shared by Fattal, Sigmoid, ConstGradLum, GradLum, Intense, MeanExp and MeanLin
// over its entries [from, to): RZ_temp_table[i] = 1 / (i/65535 + 0.001),
// RZ_temp2_table[i] = sqrt(i/65535), RZ_temp3_table the row-5 curve.
void RZ_TMTablePass(TaskFuncParams tp);
// Its parts, for the members whose passes differ: the range weight alone, and the curve.
void RZ_TMFillRangeWeights(int from, int to);
void RZ_TMFillCurve(int from, int to, const RZ_Params* params);
