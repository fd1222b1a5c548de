// Exposure-fusion weight kernels: table passes, row passes and main-pass tasks of the
// nineteen kernels. The frame owns the loops (table, row and batched main passes); the
// tasks here hold only the per-entry and per-row maths.
#include "fusion/RZ_expkernels.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "RZ_kernels.h"
#include "core/RZ_math.h"
#include "core/RZ_prepass.h"
#include "core/RZ_progress.h"
#include "core/RZ_system.h"
#include "frame/RZ_frame.h"
#include "frame/RZ_kernelshape.h"

namespace {

// ---------------------------------------------------------------------------------------
// Record, tables and small helpers
// ---------------------------------------------------------------------------------------

const float kInv65535 = 1.5259022e-05f;  // 1 / 65535 in single precision
const float kInv16383 = 6.1038882e-05f;  // 1 / 16383 in single precision
// Size a power of two (2^19), so masking with kQTableSize - 1 keeps an index inside the table;
// RZ_calcPixelHDRloglinear allocates exactly this many floats for area2.
const int kQTableSize = 524288;          // log-contrast table of loglinear
// Signed tables are read as table[kSD + d] with d in -65535..65535, so each table indexed this way
// needs entries from 1 to 131071.
const int kSD = 65536;                   // centre of a signed-difference table

// One record for the whole kernel call, filled by InitRecord and reached by every task through
// TaskParams.pv. Fields the kernel does not use stay null or at their InitRecord defaults.
struct ExpRecord : TaskParamsV {
    // Taken from RZ_HDRExpComputeSetup and used as a final multiplier on each measure.
    float gain;       // W
    // (1 - p[1][0]) x betaScale + 0.001, so it stays positive while p[1][0] is at most 1; for
    // example, p[1][0] = 0.5 with scale 1.99 gives 0.996.
    float beta;       // bilateral power
    float daynight;
    float globalev;
    // Only RZ_calcPixelHDRaverage replaces the default of 1 that InitRecord sets.
    uint16_t average;     // constant weight of HDRaverage
    const int16_t* lx;    // window half-widths, row offset ky at 500 + ky
    // With weights 0.25, 0.5 and 0.25 these are 4095, 8191 and 4095, which sum to 16381, so Lum14
    // of white is 65523 rather than 65535.
    int lr14, lg14, lb14; // luminance weights x 16383, truncated
    // The same weights give 4096, 8192 and 4096, which sum to 16384, so Lum16 of white is exactly
    // 65535 after the shift by 14.
    int lr16, lg16, lb16; // luminance weights x 16384, truncated
    float flr, flg, flb;  // luminance weights as given
    // Holds width x height entries indexed like the picture; it is scratch or RZ_FrameAlloc
    // memory, depending on the kernel.
    uint16_t* map16;      // 16-bit working map (luminance or powered luminance)
    // The element type depends on the kernel: IntFloat, FloatPair or IntPair records, or a float
    // energy plane for the detail kernels.
    void* map8;           // 8-byte-per-pixel working map
    // Holds the log-contrast table for loglinear, the run-of-four plane for the detail kernels, or
    // a float luminance map for the single-threaded kernels.
    float* area2;         // second float map or table
    // Holds 65536 entries, one per 16-bit index, so a per-pixel kernel needs only one lookup per
    // pixel.
    uint16_t* table16;    // weight table of the per-pixel kernels
};

// Both statics are shared by every kernel in the file. A second kernel call made while one is
// running would overwrite the record that its tasks are reading.
TaskFuncParams TaskParams;
ExpRecord s_v;

// Outline used when the record's window is too tall for its table.
RZ_Params s_lxParams;

// One record per pixel for lumrgb: y is the Lum16 luminance and dev the quarter-sum of channel
// deviations from it.
struct IntFloat {
    int32_t y;
    float dev;
};
// One record per pixel for loglinear: l is the powered luminance (0..1) and g its base-2
// logarithm.
struct FloatPair {
    float l;
    float g;
};
// One record per pixel for satlig: v is the largest channel and sat is 65535 x min / max.
struct IntPair {
    int32_t v;
    int32_t sat;
};

// Each task receives its record only through tp.pv, which InitRecord points at s_v.
inline const ExpRecord& Rec(const TaskFuncParams& tp)
{
    return *static_cast<const ExpRecord*>(tp.pv);
}

inline int ClampI(int v, int lo, int hi)
{
    return v < lo ? lo : (v > hi ? hi : v);
}

inline int Lum14(const uint16_t* p, const ExpRecord& v)
{
    // Uses 64-bit products so that a weight above 1 cannot overflow; the clamp then caps the
    // result at 65535.
    const int64_t y = ((int64_t)v.lr14 * p[0] + (int64_t)v.lg14 * p[1] + (int64_t)v.lb14 * p[2]) >> 14;
    return y > 65535 ? 65535 : (int)y;
}

inline int Lum16(const uint16_t* p, const ExpRecord& v)
{
    // Shifts by 14 although the weights are scaled by 16384, so weights that sum to 1 map 0..65535
    // onto 0..65535.
    const int64_t y = ((int64_t)v.lr16 * p[0] + (int64_t)v.lg16 * p[1] + (int64_t)v.lb16 * p[2]) >> 14;
    return y > 65535 ? 65535 : (int)y;
}

// Works on normalised channels, so the result is in 0..1 when the weights sum to 1; the lumrgb
// task scales it back up to 16 bits.
inline float LumF(const uint16_t* p, const ExpRecord& v)
{
    return (p[0] * kInv65535) * v.flr + (p[1] * kInv65535) * v.flg + (p[2] * kInv65535) * v.flb;
}

// Returns at most 65535, so it can index a 65536-entry table directly.
inline int MaxChannel(const uint16_t* p)
{
    int m = p[0] > p[1] ? p[0] : p[1];
    return m > p[2] ? m : p[2];
}

// Gives 1 when v equals daynight and falls linearly by the distance between them; it goes negative
// when they are more than 1 apart.
inline float DayNight(float daynight, float v)
{
    return 1.0f - std::fabs(daynight - v);
}

// Similarity weight S(d) of a 16-bit luminance difference.
inline float Similarity(int d)
{
    // Grows without limit as d approaches 0: d = 0 gives 1 / RZ_EPSILON and d = 65535 gives about
    // 1, so equal samples dominate any weighted mean.
    return 1.0f / ((float)(d < 0 ? -d : d) * kInv65535 + RZ_EPSILON);
}

inline float Spatial(int kx, int ky)
{
    // Reads the shared localexp table, so SpatialPass (or the table loop in
    // RZ_calcPixelHDRdistance) must run before any task that calls this.
    return localexp[RZ_LocalExpIndex(kx, ky)];
}

inline const uint16_t* Pixel(const ExpRecord& v, int x, int y)
{
    // The source has three interleaved channels, which InitRecord sets through sourcechannels.
    return v.source + ((size_t)y * (size_t)v.width + (size_t)x) * 3;
}

inline size_t Index(const ExpRecord& v, int x, int y)
{
    return (size_t)y * (size_t)v.width + (size_t)x;
}

// Visits the window of pixel (x, y) with sampling step `step`: f(kx, ky).
template <class F>
inline void ForWindow(const ExpRecord& v, int x, int y, int step, F&& f)
{
    // Windowed tasks call this; the size-1 tasks use Neighbours instead, so step and lx matter
    // only when the radius is above 1.
    const int r = v.radius;
    // Clips the vertical range to the picture. For example, r = 3 at y = 1 gives ky0 = -1 and no
    // rows above the top.
    const int ky0 = -r > -y ? -r : -y;
    const int ky1 = r < v.height - 1 - y ? r : v.height - 1 - y;
    // The step counts from the clipped bound, so near an edge the sampled offsets move. For
    // example, step 2 at y = 1 visits ky = -1, 1, 3 instead of -2, 0, 2.
    for (int ky = ky0; ky <= ky1; ky += step) {
        // Half-width of the outline, never beyond the radius (the spatial table only
        // reaches that far).
        int hw = v.lx[ky + RZ_MAX_KERNEL_HEIGHT];
        hw = hw < 0 ? 0 : (hw > r ? r : hw);
        // The horizontal span is clipped like the vertical one, so windows shrink at the sides
        // rather than reading outside the row.
        const int kx0 = -hw > -x ? -hw : -x;
        const int kx1 = hw < v.width - 1 - x ? hw : v.width - 1 - x;
        for (int kx = kx0; kx <= kx1; kx += step)
            f(kx, ky);
    }
}

// The four direct neighbours of (x, y) as pixel indexes, clamped to the picture (a
// pixel on the edge compares with itself): above, left, below, right.
inline void Neighbours(const ExpRecord& v, int x, int y, size_t n[4])
{
    // Clamping rather than skipping keeps four samples at every pixel, so the size-1 means always
    // divide by a full set of weights.
    const int w = v.width;
    const size_t row = (size_t)y * (size_t)w;
    n[0] = (size_t)(y > 0 ? y - 1 : 0) * (size_t)w + (size_t)x;
    n[1] = row + (size_t)(x > 0 ? x - 1 : 0);
    n[2] = (size_t)(y < v.height - 1 ? y + 1 : v.height - 1) * (size_t)w + (size_t)x;
    n[3] = row + (size_t)(x < w - 1 ? x + 1 : w - 1);
}

inline uint16_t* MapRow(const ExpRecord& v, int y)
{
    // The destination holds one channel per pixel, so row y starts y x width entries in.
    return v.destination + (size_t)y * (size_t)v.width;
}

const int16_t* WindowTable(const RZ_Params* params)
{
    // Uses the caller's outline when it fits; otherwise it builds one of the largest allowed
    // height in the static s_lxParams, so ForWindow never indexes past it.
    if (params->lx_max <= RZ_MAX_KERNEL_HEIGHT)
        return params->lx;
    // Zeroes the whole static first so that only the exponent and the table built from it carry
    // over from the parameters.
    std::memset(&s_lxParams, 0, sizeof(s_lxParams));
    // Falls back to 4 when the given exponent is zero or negative.
    s_lxParams.kernel_exponent = params->kernel_exponent > 0.0f ? params->kernel_exponent : 4.0f;
    RZ_setKernelSuperquadricTable(RZ_MAX_KERNEL_HEIGHT, &s_lxParams);
    return s_lxParams.lx;
}

// Fills the record for one kernel call. Returns RZ_OK, RZ_ERR_NOBUFFER for a missing
// buffer, or 1 for a picture without pixels (nothing to do).
int InitRecord(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
               RZ_Params* params, float betaScale)
{
    // Runs before the size check, so an empty picture still gets an initialised record and
    // TaskParams.
    if (!RZ_FrameInitRecord(&s_v, &TaskParams, width, height, source, destination, 6, 2, params))
        return RZ_ERR_NOBUFFER;
    s_v.sourcechannels = 3;
    s_v.destinationchannels = 1;
    // The return code 1 lets each driver report success without running any pass.
    if (width == 0 || height == 0)
        return 1;
    RZ_HDRExpSetup st;
    // Radius, step, gain, daynight and globalev come from the shared setup; beta is recomputed
    // below with the caller's scale instead of setup->beta.
    RZ_HDRExpComputeSetup(params, &st);
    s_v.radius = st.radius;
    s_v.step = st.step;
    // Scales squared distances so that a distance equal to the radius maps to index 65535. For
    // example, r = 4 gives 4095.9375, and 16 x 4095.9375 = 65535.
    s_v.localexpk = 65535.0f / (float)(st.radius * st.radius);
    s_v.gain = st.gain;
    // The loglinear driver passes 1.999 here; the other drivers pass 1.99.
    s_v.beta = (1.0f - params->p[1][0]) * betaScale + 0.001f;
    s_v.daynight = st.daynight;
    s_v.globalev = st.globalev;
    // Only RZ_calcPixelHDRaverage overwrites this default.
    s_v.average = 1;
    s_v.lx = WindowTable(params);
    // Each weight is truncated toward zero, so the three scaled weights can sum to a little under
    // the full scale.
    s_v.lr14 = (int)(16383.0f * params->lumr);
    s_v.lg14 = (int)(16383.0f * params->lumg);
    s_v.lb14 = (int)(16383.0f * params->lumb);
    s_v.lr16 = (int)(16384.0f * params->lumr);
    s_v.lg16 = (int)(16384.0f * params->lumg);
    s_v.lb16 = (int)(16384.0f * params->lumb);
    s_v.flr = params->lumr;
    s_v.flg = params->lumg;
    s_v.flb = params->lumb;
    s_v.map16 = nullptr;
    s_v.map8 = nullptr;
    s_v.area2 = nullptr;
    s_v.table16 = nullptr;
    TaskParams.pv = &s_v;
    return RZ_OK;
}

// Main pass of a windowed kernel: the size-1 task at radius 1, the windowed one otherwise.
void MainPass(RZ_TaskFunc windowed, RZ_TaskFunc size1)
{
    // The size-1 tasks read only the four direct neighbours and ignore lx and step; the windowed
    // tasks walk the outline.
    RZ_FrameMainPass(s_v.radius == 1 ? size1 : windowed, &TaskParams, s_v.height,
                     RZ_FRAME_PROGRESS_NONE);
}

// Spatial table localexp for the record's radius.
void SpatialPass()
{
    // Fills localexp for the current radius through the frame's third pre-pass, with the radius as
    // the pass length.
    RZ_FramePre3Pass(RZ_TaskPre3_calcPixelFrameGauss, &TaskParams, s_v.radius);
}

// Powered luminance P(k) = (int)(65535 x (k / 65535)^globalev).
inline int Powered(int k, float globalev)
{
    // Maps 0..65535 onto 0..65535. A globalev of 1 leaves k unchanged, and a larger globalev pulls
    // mid values down.
    return (int)(65535.0f * powf((float)k * kInv65535, globalev));
}

// ---------------------------------------------------------------------------------------
// HDRaverage
// ---------------------------------------------------------------------------------------

void RZ_Task_calcPixelHDRaverage(TaskFuncParams tp)
{
    const ExpRecord& v = Rec(tp);
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        // The only kernel with no table or map: every pixel receives the same stored weight.
        uint16_t* d = MapRow(v, y);
        for (int x = 0; x < v.width; ++x)
            d[x] = v.average;
    }
}

// ---------------------------------------------------------------------------------------
// HDRlinear
// ---------------------------------------------------------------------------------------

void RZ_TaskPre1_calcPixelHDRlinear(TaskFuncParams tp)
{
    const ExpRecord& v = Rec(tp);
    for (int k = tp.yfrom; k < tp.yto; ++k) {
        // The contrast curve is stored mirrored around kSD, so a signed difference of powered
        // luminances indexes it directly without an abs.
        const int e = (int)(65535.0f * powf((float)k * kInv65535, v.beta));
        RZ_itemp_table[kSD + k] = e;
        RZ_itemp_table[kSD - k] = e;
        // RZ_itemp2_table turns the 16-bit luminance from the map into powered luminance for both
        // the centre and the samples.
        const int p = Powered(k, v.globalev);
        RZ_itemp2_table[k] = p;
        // This factor is indexed by the centre's raw luminance, but its daynight distance is
        // measured on the powered value.
        RZ_temp2_table[k] = DayNight(v.daynight, (float)p * kInv65535) * v.gain;
    }
}

void RZ_TaskPre2_calcPixelHDRlinear(TaskFuncParams tp)
{
    const ExpRecord& v = Rec(tp);
    for (int y = tp.yfrom; y < tp.yto; ++y)
        for (int x = 0; x < v.width; ++x)
            v.map16[Index(v, x, y)] = (uint16_t)Lum14(Pixel(v, x, y), v);
}

void RZ_Task_calcPixelHDRlinear(TaskFuncParams tp)
{
    const ExpRecord& v = Rec(tp);
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        uint16_t* out = MapRow(v, y);
        for (int x = 0; x < v.width; ++x) {
            // map16 holds Lum14 written by the second pre-pass, which the driver runs before this
            // main pass.
            const int yc = v.map16[Index(v, x, y)];
            const int p0 = RZ_itemp2_table[yc];
            int64_t sum = 0;
            int64_t count = 0;
            // No spatial weights are used: the measure is the plain mean of the contrast-curve
            // values over the sampled window.
            ForWindow(v, x, y, v.step, [&](int kx, int ky) {
                // P(n) - P(c) lies within -65535..65535, so kSD plus it stays inside the mirrored
                // table.
                sum += RZ_itemp_table[kSD + RZ_itemp2_table[v.map16[Index(v, x + kx, y + ky)]] - p0];
                ++count;
            });
            // count is at least 1 whenever the window contains the centre, and the guard leaves 0
            // for an empty visit.
            const float m = count > 0 ? ((float)sum * kInv65535) / (float)count : 0.0f;
            // Scales the mean contrast in 0..1 by the centre's daynight-and-gain factor before
            // converting it to a 16-bit weight.
            out[x] = RZ_HDRWeightFromMeasure(RZ_temp2_table[yc] * m);
        }
    }
}

void RZ_Task_calcPixelHDRlinear_size1(TaskFuncParams tp)
{
    // Compares with the four clamped neighbours. An edge pixel's clamped neighbour is the pixel
    // itself, which adds the table's value at difference 0.
    const ExpRecord& v = Rec(tp);
    size_t n[4];
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        uint16_t* out = MapRow(v, y);
        for (int x = 0; x < v.width; ++x) {
            Neighbours(v, x, y, n);
            const int yc = v.map16[Index(v, x, y)];
            const int pc = RZ_itemp2_table[yc];
            int sum = 0;
            for (int i = 0; i < 4; ++i)
                sum += RZ_itemp_table[kSD + RZ_itemp2_table[v.map16[n[i]]] - pc];
            // Sums the four entries and scales them by 1/16383 instead of dividing by a count as
            // the windowed task does.
            out[x] = RZ_HDRWeightFromMeasure((float)sum * kInv16383 * RZ_temp2_table[yc]);
        }
    }
}

// ---------------------------------------------------------------------------------------
// HDRlumrgb
// ---------------------------------------------------------------------------------------

void RZ_TaskPre1_calcPixelHDRlumrgb(TaskFuncParams tp)
{
    const ExpRecord& v = Rec(tp);
    for (int k = tp.yfrom; k < tp.yto; ++k) {
        // Indexed by the deviation-to-luminance ratio computed in the main pass; the factor 4
        // stretches the 0..65535 range of that index.
        RZ_temp_table[k] = powf(4.0f * (float)k * kInv65535, v.beta);
        const float s = Similarity(k);
        // A mirrored similarity table, so a signed luminance difference indexes it directly.
        RZ_temp4_table[kSD + k] = s;
        RZ_temp4_table[kSD - k] = s;
        // Indexed by the centre's 16-bit luminance in the size-1 task; the windowed task computes
        // the same factor in float.
        RZ_temp5_table[k] = DayNight(v.daynight, (float)k * kInv65535) * v.gain;
    }
}

void RZ_TaskPre2_calcPixelHDRlumrgb(TaskFuncParams tp)
{
    const ExpRecord& v = Rec(tp);
    // The driver allocates 8 bytes per pixel, which is the size of IntFloat.
    IntFloat* m = static_cast<IntFloat*>(v.map8);
    for (int y = tp.yfrom; y < tp.yto; ++y)
        for (int x = 0; x < v.width; ++x) {
            const uint16_t* p = Pixel(v, x, y);
            const int yl = Lum16(p, v);
            // The quarter-sum of the absolute channel deviations from luminance. For example, a
            // grey pixel (all channels equal to yl) gives 0.
            const int dev = (std::abs(p[1] - yl) + std::abs(p[0] - yl) + std::abs(p[2] - yl)) >> 2;
            m[Index(v, x, y)] = IntFloat{yl, (float)dev};
        }
}

void RZ_Task_calcPixelHDRlumrgb(TaskFuncParams tp)
{
    const ExpRecord& v = Rec(tp);
    const IntFloat* m = static_cast<const IntFloat*>(v.map8);
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        uint16_t* out = MapRow(v, y);
        for (int x = 0; x < v.width; ++x) {
            const float yf = LumF(Pixel(v, x, y), v);
            // The float luminance is converted back to 16 bits so that it can be differenced
            // against the stored Lum16 values in the similarity table.
            const int a = ClampI((int)(65535.0f * yf), 0, 65535);
            // RZ_EPSILON keeps the ratio finite on black pixels.
            const float div = yf + RZ_EPSILON;
            double num = 0.0, den = 0.0;
            ForWindow(v, x, y, v.step, [&](int kx, int ky) {
                const IntFloat& s = m[Index(v, x + kx, y + ky)];
                const float w = Spatial(kx, ky) * RZ_temp4_table[kSD + a - s.y];
                // Relates each sample's deviation to the centre's luminance. For example, dev 1000
                // at yf 0.5 gives q = 2000, which reads temp_table[2000] = (8000 / 65535)^beta.
                const float q = s.dev / div;
                // q is never negative because dev is non-negative and div is positive. Large
                // ratios are capped at the last entry.
                const float t = RZ_temp_table[q >= 65535.0f ? 65535 : (int)q];
                num += (double)(w * t);
                den += (double)w;
            });
            const float f = DayNight(v.daynight, yf) * v.gain;
            // The weighted mean of the deviation terms is taken with spatial times similarity
            // weights, then scaled by the centre's daynight-and-gain factor.
            out[x] = RZ_HDRWeightFromMeasure(den > 0.0 ? f * (float)(num / den) : 0.0f);
        }
    }
}

void RZ_Task_calcPixelHDRlumrgb_size1(TaskFuncParams tp)
{
    const ExpRecord& v = Rec(tp);
    const IntFloat* m = static_cast<const IntFloat*>(v.map8);
    size_t n[4];
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        uint16_t* out = MapRow(v, y);
        for (int x = 0; x < v.width; ++x) {
            Neighbours(v, x, y, n);
            // Uses the stored integer luminance for the centre, where the windowed task recomputes
            // it in float.
            const int yc = m[Index(v, x, y)].y;
            // The entry at +yc equals 1 / (yc/65535 + eps), so q x dev below reproduces the
            // windowed ratio dev / Y.
            const float q = RZ_temp4_table[kSD + yc];
            float num = 0.0f, den = 0.0f;
            for (int i = 0; i < 4; ++i) {
                const IntFloat& s = m[n[i]];
                const float w = RZ_temp4_table[kSD + yc - s.y];
                // The product can be fractional; the cast truncates it to a table index.
                const float qi = q * s.dev;
                num += w * RZ_temp_table[qi >= 65535.0f ? 65535 : (int)qi];
                den += w;
            }
            // den is a sum of four positive similarities, so the division is always defined. The
            // spatial weights here are all 1.
            out[x] = RZ_HDRWeightFromMeasure(RZ_temp5_table[yc] * num / den);
        }
    }
}

// ---------------------------------------------------------------------------------------
// HDRloglinear
// ---------------------------------------------------------------------------------------

// Index into the log-contrast table: the low 19 bits of (int)(|dg| x 524287).
inline int QIndex(float dg)
{
    // For example, dg = 0.5 gives 262143, which is the middle of the table.
    const int64_t i = (int64_t)(std::fabs(dg) * (float)(kQTableSize - 1));
    // The mask keeps the index inside the table even when |dg| exceeds 1.
    return (int)(i & (kQTableSize - 1));
}

void RZ_TaskPre1_calcPixelHDRloglinear(TaskFuncParams tp)
{
    const ExpRecord& v = Rec(tp);
    // A powered luminance of 0 has no finite logarithm: it is taken as the powered
    // luminance of the smallest non-zero value, so differences stay finite.
    float floorL = powf(kInv65535, v.globalev);
    // A large globalev can underflow powf to zero. The smallest normal float then stands in so
    // that the log stays finite.
    if (!(floorL > 0.0f))
        floorL = 1.17549435e-38f;
    for (int k = tp.yfrom; k < tp.yto; ++k) {
        // Runs over 16-bit luminance values; the second pre-pass reads both tables, so the driver
        // runs this first.
        const float l = powf((float)k * kInv65535, v.globalev);
        RZ_temp2_table[k] = l;
        // Divides by log(2) to store a base-2 logarithm, which the main pass differences between
        // samples.
        RZ_temp3_table[k] = logf(l > 0.0f ? l : floorL) / logf(2.0f);
    }
}

void RZ_TaskPre3_calcPixelHDRloglinear(TaskFuncParams tp)
{
    const ExpRecord& v = Rec(tp);
    float* q = v.area2;
    // When beta is within 0.001 of 1, powf is skipped and the squared value is stored as it is.
    const bool linear = std::fabs(1.0f - v.beta) <= 0.001f;
    for (int i = tp.yfrom; i < tp.yto; ++i) {
        // Maps table index i back to a contrast in 0..1. For example, i = 524287 gives 1.
        const float a = (float)i / (float)(kQTableSize - 1);
        const float b = a * a;
        // Stores (a^2)^beta, so the curve rises from 0 at a = 0 to 1 at a = 1.
        q[i] = linear ? b : powf(b, v.beta);
    }
}

void RZ_TaskPre2_calcPixelHDRloglinear(TaskFuncParams tp)
{
    const ExpRecord& v = Rec(tp);
    FloatPair* m = static_cast<FloatPair*>(v.map8);
    for (int y = tp.yfrom; y < tp.yto; ++y)
        for (int x = 0; x < v.width; ++x) {
            // Lum14 never exceeds 65535, so it indexes both 65536-entry tables.
            const int yl = Lum14(Pixel(v, x, y), v);
            // Keeps only looked-up values; the main passes never read the source again.
            m[Index(v, x, y)] = FloatPair{RZ_temp2_table[yl], RZ_temp3_table[yl]};
        }
}

void RZ_Task_calcPixelHDRloglinear(TaskFuncParams tp)
{
    const ExpRecord& v = Rec(tp);
    const FloatPair* m = static_cast<const FloatPair*>(v.map8);
    const float* q = v.area2;
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        uint16_t* out = MapRow(v, y);
        for (int x = 0; x < v.width; ++x) {
            const FloatPair c = m[Index(v, x, y)];
            double num = 0.0, den = 0.0;
            ForWindow(v, x, y, v.step, [&](int kx, int ky) {
                const FloatPair& s = m[Index(v, x + kx, y + ky)];
                // Similarity on the powered luminances (0..1), like the other members.
                const float w = Spatial(kx, ky) / (std::fabs(s.l - c.l) + RZ_EPSILON);
                // s.g - c.g is the log2 ratio of powered luminances, and QIndex maps its absolute
                // value into the curve table.
                num += (double)(w * q[QIndex(s.g - c.g)]);
                den += (double)w;
            });
            // The 150 scales the small mean log contrasts up before the clamp below cuts the
            // product to 0..1.
            float xm = DayNight(v.daynight, c.l) * v.gain * 150.0f * (den > 0.0 ? (float)(num / den) : 0.0f);
            // The clamp keeps the fourth root below real-valued and at most 1.
            xm = RZ_clamp(xm, 0.0f, 1.0f);
            // Two square roots give the fourth root. For example, 0.0625 becomes 0.5.
            out[x] = RZ_HDRWeightFromMeasure(sqrtf(sqrtf(xm)));
        }
    }
}

void RZ_Task_calcPixelHDRloglinear_size1(TaskFuncParams tp)
{
    const ExpRecord& v = Rec(tp);
    const FloatPair* m = static_cast<const FloatPair*>(v.map8);
    const float* q = v.area2;
    size_t n[4];
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        uint16_t* out = MapRow(v, y);
        for (int x = 0; x < v.width; ++x) {
            Neighbours(v, x, y, n);
            const FloatPair c = m[Index(v, x, y)];
            float num = 0.0f, den = 0.0f;
            for (int i = 0; i < 4; ++i) {
                // The size-1 task uses the log difference for both the weight and the table index.
                const float d = std::fabs(m[n[i]].g - c.g);
                // The spatial weights are all 1 here, as in the other size-1 tasks.
                const float w = 1.0f / (d + RZ_EPSILON);
                num += w * q[QIndex(d)];
                den += w;
            }
            // Pixels at or above the daynight level get a factor of 1; darker ones lose their
            // distance below it.
            const float f = c.l >= v.daynight ? 1.0f : 1.0f - (v.daynight - c.l);
            // den is four positive weights, so the division is defined; the clamp follows as in
            // the windowed task.
            float xm = 150.0f * v.gain * f * num / den;
            xm = RZ_clamp(xm, 0.0f, 1.0f);
            out[x] = RZ_HDRWeightFromMeasure(sqrtf(sqrtf(xm)));
        }
    }
}

// ---------------------------------------------------------------------------------------
// HDRquadriclinear
// ---------------------------------------------------------------------------------------

void RZ_TaskPre1_calcPixelHDRquadriclinear(TaskFuncParams tp)
{
    const ExpRecord& v = Rec(tp);
    // The exponent is 4 x beta, which is applied to the normalised difference.
    const float e = 4.0f * v.beta;
    for (int k = tp.yfrom; k < tp.yto; ++k) {
        const float s = Similarity(k);
        RZ_temp4_table[kSD + k] = s;
        RZ_temp4_table[kSD - k] = s;
        // Stores |d|^4beta already multiplied by the similarity, so the main pass divides a ratio
        // of two sums and needs no per-sample multiply.
        const float t = powf((float)k * kInv65535, e) * s;
        RZ_temp_table[kSD + k] = t;
        RZ_temp_table[kSD - k] = t;
        // The extra factor 150 is folded into the table; this table is indexed by the centre's
        // powered luminance.
        RZ_temp5_table[k] = DayNight(v.daynight, (float)k * kInv65535) * v.gain * 150.0f;
        // The row pass reads this table, so the driver runs the first pre-pass before the second.
        RZ_itemp_table[k] = Powered(k, v.globalev);
    }
}

// Row pass of quadriclinear and lumentropy: P(Y') into the 16-bit map.
void RowPoweredLum16(const TaskFuncParams& tp)
{
    // Writes P(Lum16) per pixel. The clamp guards the uint16_t store against values outside
    // 0..65535.
    const ExpRecord& v = Rec(tp);
    for (int y = tp.yfrom; y < tp.yto; ++y)
        for (int x = 0; x < v.width; ++x)
            v.map16[Index(v, x, y)] = (uint16_t)ClampI(RZ_itemp_table[Lum16(Pixel(v, x, y), v)], 0, 65535);
}

void RZ_TaskPre2_calcPixelHDRquadriclinear(TaskFuncParams tp)
{
    RowPoweredLum16(tp);
}

inline uint16_t EighthRootWeight(float x)
{
    // The clamp keeps the roots below real-valued and at most 1.
    x = RZ_clamp(x, 0.0f, 1.0f);
    // Three square roots give the eighth root. For example, 0.5 becomes about 0.917.
    return RZ_HDRWeightFromMeasure(sqrtf(sqrtf(sqrtf(x))));
}

void RZ_Task_calcPixelHDRquadriclinear(TaskFuncParams tp)
{
    const ExpRecord& v = Rec(tp);
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        uint16_t* out = MapRow(v, y);
        for (int x = 0; x < v.width; ++x) {
            const int pc = v.map16[Index(v, x, y)];
            double num = 0.0, den = 0.0;
            ForWindow(v, x, y, v.step, [&](int kx, int ky) {
                // pc and the sample both hold powered luminance, so d is within -65535..65535.
                const int d = pc - v.map16[Index(v, x + kx, y + ky)];
                const float g = Spatial(kx, ky);
                num += (double)(g * RZ_temp_table[kSD + d]);
                den += (double)(g * RZ_temp4_table[kSD + d]);
            });
            // Returns the similarity-weighted mean of (|d|/65535)^4beta. The centre itself adds
            // zero to num and a large similarity to den.
            out[x] = EighthRootWeight(den > 0.0 ? RZ_temp5_table[pc] * (float)(num / den) : 0.0f);
        }
    }
}

void RZ_Task_calcPixelHDRquadriclinear_size1(TaskFuncParams tp)
{
    const ExpRecord& v = Rec(tp);
    size_t n[4];
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        uint16_t* out = MapRow(v, y);
        for (int x = 0; x < v.width; ++x) {
            Neighbours(v, x, y, n);
            const int pc = v.map16[Index(v, x, y)];
            float num = 0.0f, den = 0.0f;
            for (int i = 0; i < 4; ++i) {
                // Four unit-spatial samples; den holds positive similarities, so the division
                // below is defined.
                const int d = pc - v.map16[n[i]];
                num += RZ_temp_table[kSD + d];
                den += RZ_temp4_table[kSD + d];
            }
            // Like the windowed task, this is indexed by the centre's powered luminance.
            out[x] = EighthRootWeight(RZ_temp5_table[pc] * num / den);
        }
    }
}

// ---------------------------------------------------------------------------------------
// HDRsatlig
// ---------------------------------------------------------------------------------------

void RZ_TaskPre1_calcPixelHDRsatlig(TaskFuncParams tp)
{
    const ExpRecord& v = Rec(tp);
    for (int k = tp.yfrom; k < tp.yto; ++k) {
        // Indexed by the signed differences of saturation and of the largest channel, so the table
        // is mirrored.
        const float t = RZ_pow((float)k * kInv65535, v.beta);
        RZ_temp_table[kSD + k] = t;
        RZ_temp_table[kSD - k] = t;
        const float s = Similarity(k);
        RZ_temp4_table[kSD + k] = s;
        RZ_temp4_table[kSD - k] = s;
        // The gain factor is multiplied by 10 and indexed by the centre's Lum16.
        RZ_temp5_table[k] = DayNight(v.daynight, (float)k * kInv65535) * v.gain * 10.0f;
    }
}

void RZ_TaskPre2_calcPixelHDRsatlig(TaskFuncParams tp)
{
    // map16 and map8 are both filled here, one entry per pixel each.
    const ExpRecord& v = Rec(tp);
    IntPair* m = static_cast<IntPair*>(v.map8);
    for (int y = tp.yfrom; y < tp.yto; ++y)
        for (int x = 0; x < v.width; ++x) {
            const uint16_t* p = Pixel(v, x, y);
            const size_t i = Index(v, x, y);
            // Kept separately for the similarity weights and the daynight lookup.
            v.map16[i] = (uint16_t)Lum16(p, v);
            const int mx = MaxChannel(p);
            int mn = p[0] < p[1] ? p[0] : p[1];
            mn = mn < p[2] ? mn : p[2];
            // For example, (1000, 2000, 4000) gives v = 4000 and sat = 16383. A black pixel gets
            // sat 0 instead of dividing by zero.
            m[i] = IntPair{mx, mx > 0 ? (int)(65535.0f * (float)mn / (float)mx) : 0};
        }
}

inline float SatligTerm(const IntPair& c, const IntPair& n)
{
    // Adds the curve values of the saturation change and the peak-channel change between centre
    // and sample.
    return RZ_temp_table[kSD + n.sat - c.sat] + RZ_temp_table[kSD + n.v - c.v];
}

inline uint16_t SqrtWeight(float x)
{
    // The clamp keeps the square root defined and caps the measure at 1.
    x = RZ_clamp(x, 0.0f, 1.0f);
    return RZ_HDRWeightFromMeasure(sqrtf(x));
}

void RZ_Task_calcPixelHDRsatlig(TaskFuncParams tp)
{
    const ExpRecord& v = Rec(tp);
    const IntPair* m = static_cast<const IntPair*>(v.map8);
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        uint16_t* out = MapRow(v, y);
        for (int x = 0; x < v.width; ++x) {
            const size_t ic = Index(v, x, y);
            const int yc = v.map16[ic];
            const IntPair c = m[ic];
            double num = 0.0, den = 0.0;
            ForWindow(v, x, y, v.step, [&](int kx, int ky) {
                const size_t in = Index(v, x + kx, y + ky);
                // The similarity is taken on Lum16 from map16; the value comes from the IntPair
                // records.
                const float w = Spatial(kx, ky) * RZ_temp4_table[kSD + yc - v.map16[in]];
                num += (double)(w * SatligTerm(c, m[in]));
                den += (double)w;
            });
            // The weighted mean of the two-term contrast is scaled by the centre's daynight, gain
            // and ×10 factor.
            out[x] = SqrtWeight(den > 0.0 ? RZ_temp5_table[yc] * (float)(num / den) : 0.0f);
        }
    }
}

void RZ_Task_calcPixelHDRsatlig_size1(TaskFuncParams tp)
{
    const ExpRecord& v = Rec(tp);
    const IntPair* m = static_cast<const IntPair*>(v.map8);
    // All four neighbours use the single value at offset (1, 0).
    const float g1 = Spatial(1, 0);
    // The centre's term has both differences equal to zero, so only its weight is added, to den.
    const float centre = Spatial(0, 0) * Similarity(0);
    size_t n[4];
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        uint16_t* out = MapRow(v, y);
        for (int x = 0; x < v.width; ++x) {
            Neighbours(v, x, y, n);
            const size_t ic = Index(v, x, y);
            const int yc = v.map16[ic];
            // Starting den at the centre weight keeps it positive even when the neighbour
            // similarities are small.
            float num = 0.0f, den = centre;
            for (int i = 0; i < 4; ++i) {
                const float w = g1 * RZ_temp4_table[kSD + yc - v.map16[n[i]]];
                num += w * SatligTerm(m[ic], m[n[i]]);
                den += w;
            }
            out[x] = SqrtWeight(RZ_temp5_table[yc] * num / den);
        }
    }
}

// ---------------------------------------------------------------------------------------
// HDRlumentropy
// ---------------------------------------------------------------------------------------

void RZ_TaskPre1_calcPixelHDRlumentropy(TaskFuncParams tp)
{
    const ExpRecord& v = Rec(tp);
    for (int k = tp.yfrom; k < tp.yto; ++k) {
        // Normalised level 0..1 of table index k.
        const float f = (float)k * kInv65535;
        // Mirrored so that the powered-luminance difference between centre and sample can index it
        // with its sign.
        const float t = powf(f, 0.1f);
        RZ_temp_table[kSD + k] = t;
        RZ_temp_table[kSD - k] = t;
        // The entropy contribution -f·log2(…). The 0.999 factor and RZ_EPSILON keep the log
        // argument positive at f = 0.
        RZ_temp2_table[k] = -f * RZ_log2(0.999f * f + RZ_EPSILON);
        // Indexed by the combined entropy term rescaled to 0..65535, so index i stands for q = 2i
        // / 65535.
        RZ_temp3_table[k] = powf(2.0f * f, v.beta);
        const float s = Similarity(k);
        RZ_temp4_table[kSD + k] = s;
        RZ_temp4_table[kSD - k] = s;
        RZ_temp5_table[k] = DayNight(v.daynight, f) * v.gain;
        RZ_itemp_table[k] = Powered(k, v.globalev);
    }
}

void RZ_TaskPre2_calcPixelHDRlumentropy(TaskFuncParams tp)
{
    RowPoweredLum16(tp);
}

// Entropy term of a sample: Q = H(P(n)) + (|P(c) - P(n)| / 65535)^0.1 through the power table.
inline float EntropyTerm(int pc, int pn)
{
    const float q = RZ_temp2_table[pn] + RZ_temp_table[kSD + pc - pn];
    // q is expected in 0..2. For example, q = 1 gives i = 32767 and reads about 1^beta. Values
    // below 0 use the first entry and values above 2 use the last.
    const int i = q < 0.0f ? 0 : (q > 2.0f ? 65535 : (int)(q * 32767.5f));
    return RZ_temp3_table[i];
}

void RZ_Task_calcPixelHDRlumentropy(TaskFuncParams tp)
{
    const ExpRecord& v = Rec(tp);
    // The windowed task measures the daynight distance on powered luminance in 16-bit units
    // instead of reading temp5.
    const int dn = (int)(65535.0f * v.daynight);
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        uint16_t* out = MapRow(v, y);
        for (int x = 0; x < v.width; ++x) {
            const int pc = v.map16[Index(v, x, y)];
            double num = 0.0, den = 0.0;
            ForWindow(v, x, y, v.step, [&](int kx, int ky) {
                const int pn = v.map16[Index(v, x + kx, y + ky)];
                const float w = Spatial(kx, ky) * RZ_temp4_table[kSD + pc - pn];
                num += (double)(w * EntropyTerm(pc, pn));
                den += (double)w;
            });
            // pc is powered luminance, so this factor can differ from temp5, which the size-1 task
            // indexes by the same value.
            const float f = (1.0f - (float)std::abs(dn - pc) * kInv65535) * v.gain;
            out[x] = RZ_HDRWeightFromMeasure(den > 0.0 ? f * (float)(num / den) : 0.0f);
        }
    }
}

void RZ_Task_calcPixelHDRlumentropy_size1(TaskFuncParams tp)
{
    const ExpRecord& v = Rec(tp);
    const float g1 = Spatial(1, 0);
    const float centre = Spatial(0, 0) * Similarity(0);
    size_t n[4];
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        uint16_t* out = MapRow(v, y);
        for (int x = 0; x < v.width; ++x) {
            Neighbours(v, x, y, n);
            const int pc = v.map16[Index(v, x, y)];
            // The centre contributes both its term and its weight here, unlike satlig.
            float num = centre * EntropyTerm(pc, pc), den = centre;
            for (int i = 0; i < 4; ++i) {
                const int pn = v.map16[n[i]];
                const float w = g1 * RZ_temp4_table[kSD + pc - pn];
                num += w * EntropyTerm(pc, pn);
                den += w;
            }
            // num and den both include the positive centre weight, so the division is defined.
            out[x] = RZ_HDRWeightFromMeasure(RZ_temp5_table[pc] * num / den);
        }
    }
}

// ---------------------------------------------------------------------------------------
// HDRdetail and HDRrgbdetail
// ---------------------------------------------------------------------------------------

// The energy map E is map8 (floats), the run-of-four sums F are area2.

void RZ_TaskPre1_calcPixelHDRdetail(TaskFuncParams tp)
{
    const ExpRecord& v = Rec(tp);
    // Detail tones luminance with sqrt(globalev) and rgbdetail with globalev^1.5. Each writes only
    // the table its own row pass reads.
    const float e = sqrtf(v.globalev);
    for (int k = tp.yfrom; k < tp.yto; ++k) {
        // Stored on the 0..65535 scale, so squared differences of these values match the 65535²
        // normalisation in the main passes.
        RZ_temp_table[k] = RZ_pow((float)k * kInv65535, e) * 65535.0f;
        RZ_temp5_table[k] = DayNight(v.daynight, (float)k * kInv65535) * 0.2f * v.gain;
    }
}

void RZ_TaskPre1_calcPixelHDRrgbdetail(TaskFuncParams tp)
{
    const ExpRecord& v = Rec(tp);
    // Integer powered values for the per-channel differences in ChannelGradient.
    const float e = powf(v.globalev, 1.5f);
    for (int k = tp.yfrom; k < tp.yto; ++k) {
        // Each value lies in 0..65535, so a difference of two of them is at most 65535.
        RZ_itemp_table[k] = (int)(65535.0f * powf((float)k * kInv65535, e));
        RZ_temp5_table[k] = DayNight(v.daynight, (float)k * kInv65535) * 0.2f * v.gain;
    }
}

void RunsOfFour(const ExpRecord& v, int y)
{
    // Only windowed main passes read the run sums. At radius 1 the size-1 task reads E alone, so
    // this is skipped.
    if (v.radius <= 1)
        return;
    // RunDetailKernel places E in the first width x height floats of the scratch and area2 right
    // after it.
    const float* e = static_cast<const float*>(v.map8) + (size_t)y * (size_t)v.width;
    float* f = v.area2 + (size_t)y * (size_t)v.width;
    // Stops at width - 4, so the last three entries of each row are never written. DetailWindowed
    // reads F only at positions where a + 3 ≤ width - 1.
    for (int x = 0; x + 3 < v.width; ++x)
        f[x] = e[x] + e[x + 1] + e[x + 2] + e[x + 3];
}

void RZ_TaskPre2_calcPixelHDRdetail(TaskFuncParams tp)
{
    const ExpRecord& v = Rec(tp);
    float* e = static_cast<float*>(v.map8);
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        // Clamped neighbours: an edge pixel compares with itself, which adds a zero difference.
        const int yu = y > 0 ? y - 1 : 0;
        const int yd = y < v.height - 1 ? y + 1 : v.height - 1;
        for (int x = 0; x < v.width; ++x) {
            const int xl = x > 0 ? x - 1 : 0;
            const int xr = x < v.width - 1 ? x + 1 : v.width - 1;
            // Recomputes Lum14 for every neighbour instead of using a map, because only E is
            // stored.
            const float tc = RZ_temp_table[Lum14(Pixel(v, x, y), v)];
            const float d0 = RZ_temp_table[Lum14(Pixel(v, x, yu), v)] - tc;
            const float d1 = RZ_temp_table[Lum14(Pixel(v, xl, y), v)] - tc;
            const float d2 = RZ_temp_table[Lum14(Pixel(v, x, yd), v)] - tc;
            const float d3 = RZ_temp_table[Lum14(Pixel(v, xr, y), v)] - tc;
            // Sum of squared toned-luminance differences to the four direct neighbours.
            e[Index(v, x, y)] = d0 * d0 + d1 * d1 + d2 * d2 + d3 * d3;
        }
        // Row y's runs need only row y of E, which the loop above has just finished, so they can
        // be summed in the same task.
        RunsOfFour(v, y);
    }
}

inline int ChannelGradient(const uint16_t* c, const uint16_t* n)
{
    int m = 0;
    for (int ch = 0; ch < 3; ++ch) {
        // The largest absolute powered difference among the three channels against one neighbour.
        const int d = std::abs(RZ_itemp_table[n[ch]] - RZ_itemp_table[c[ch]]);
        m = d > m ? d : m;
    }
    return m;
}

void RZ_TaskPre2_calcPixelHDRrgbdetail(TaskFuncParams tp)
{
    const ExpRecord& v = Rec(tp);
    float* e = static_cast<float*>(v.map8);
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        const int yu = y > 0 ? y - 1 : 0;
        const int yd = y < v.height - 1 ? y + 1 : v.height - 1;
        for (int x = 0; x < v.width; ++x) {
            const int xl = x > 0 ? x - 1 : 0;
            const int xr = x < v.width - 1 ? x + 1 : v.width - 1;
            const uint16_t* c = Pixel(v, x, y);
            // Sums the per-neighbour maxima; unlike the luminance detail pass, nothing is squared.
            const int s = ChannelGradient(c, Pixel(v, x, yu)) + ChannelGradient(c, Pixel(v, xl, y)) +
                          ChannelGradient(c, Pixel(v, x, yd)) + ChannelGradient(c, Pixel(v, xr, y));
            // Stored as float so that the shared main passes can read either energy plane.
            e[Index(v, x, y)] = (float)s;
        }
        RunsOfFour(v, y);
    }
}

inline int ChannelMean(const uint16_t* p)
{
    // An integer mean of the three channels that rounds down. For example, (300, 300, 300) gives
    // 299.
    return ((p[0] + p[1] + p[2]) * 5461) >> 14;
}

// Windowed detail pass (step 1): window sum of E through the runs of four.
void DetailWindowed(const TaskFuncParams& tp)
{
    const ExpRecord& v = Rec(tp);
    const float* e = static_cast<const float*>(v.map8);
    const float* f = v.area2;
    const int w = v.width;
    // Brings squared 16-bit units down to 0..1 before the square root.
    const float scale = kInv65535 * kInv65535;
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        uint16_t* out = MapRow(v, y);
        // Rows are clipped to the picture as in ForWindow, but every row is visited and step is
        // not used.
        const int ky0 = -v.radius > -y ? -v.radius : -y;
        const int ky1 = v.radius < v.height - 1 - y ? v.radius : v.height - 1 - y;
        for (int x = 0; x < w; ++x) {
            double sum = 0.0;
            for (int ky = ky0; ky <= ky1; ++ky) {
                // Uses the same outline table and radius clamp as ForWindow.
                int hw = v.lx[ky + RZ_MAX_KERNEL_HEIGHT];
                hw = hw < 0 ? 0 : (hw > v.radius ? v.radius : hw);
                // Clamps the span to the row, so a window at the side holds fewer samples.
                int a = x - hw < 0 ? 0 : x - hw;
                const int b = x + hw > w - 1 ? w - 1 : x + hw;
                const size_t row = (size_t)(y + ky) * (size_t)w;
                // Takes four samples at a time from F. For example, hw = 5 at x = 10 reads F at 5
                // and 9, then E at 13, 14 and 15, which is 11 samples.
                for (; a + 3 <= b; a += 4)
                    sum += (double)f[row + a];
                // Finishes the span with single E values once fewer than four remain.
                for (; a <= b; ++a)
                    sum += (double)e[row + a];
            }
            // The root energy is scaled by the daynight-and-gain factor of the centre's channel
            // mean.
            const float xm = sqrtf((float)sum * scale) * RZ_temp5_table[ChannelMean(Pixel(v, x, y))];
            out[x] = RZ_HDRWeightFromMeasure(xm);
        }
    }
}

void DetailSize1(const TaskFuncParams& tp)
{
    const ExpRecord& v = Rec(tp);
    // Reads only E; RunsOfFour skipped filling F at radius 1.
    const float* e = static_cast<const float*>(v.map8);
    const float scale = kInv65535 * kInv65535;
    size_t n[4];
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        uint16_t* out = MapRow(v, y);
        for (int x = 0; x < v.width; ++x) {
            Neighbours(v, x, y, n);
            // The centre plus its four clamped neighbours, so an edge pixel counts its own energy
            // twice.
            const float sum = e[Index(v, x, y)] + e[n[0]] + e[n[1]] + e[n[2]] + e[n[3]];
            const float xm = sqrtf(sum * scale) * RZ_temp5_table[ChannelMean(Pixel(v, x, y))];
            out[x] = RZ_HDRWeightFromMeasure(xm);
        }
    }
}

void RZ_Task_calcPixelHDRdetail(TaskFuncParams tp) { DetailWindowed(tp); }
void RZ_Task_calcPixelHDRdetail_size1(TaskFuncParams tp) { DetailSize1(tp); }
void RZ_Task_calcPixelHDRrgbdetail(TaskFuncParams tp) { DetailWindowed(tp); }
void RZ_Task_calcPixelHDRrgbdetail_size1(TaskFuncParams tp) { DetailSize1(tp); }

// ---------------------------------------------------------------------------------------
// Per-pixel kernels
// ---------------------------------------------------------------------------------------

template <class F>
inline void FillWeightTable(const TaskFuncParams& tp, F&& measure)
{
    // The frame's table pass supplies the range of k, and each entry depends only on k, so entries
    // can be filled in any order.
    const ExpRecord& v = Rec(tp);
    for (int k = tp.yfrom; k < tp.yto; ++k)
        v.table16[k] = RZ_HDRWeightFromMeasure(measure(v, k, (float)k * kInv65535));
}

void RZ_TaskPre1_calcPixelFastHDRentropy(TaskFuncParams tp)
{
    // Uses only f; the lambda ignores the table index.
    FillWeightTable(tp, [](const ExpRecord& v, int, float f) {
        // Gives 0 when the powered level reaches 1 and grows as e falls, scaled by globalev, gain
        // and the daynight distance.
        const float e = powf(f, v.globalev);
        return DayNight(v.daynight, e) * v.globalev * v.gain * std::fabs(1.0f - e);
    });
}

void RZ_TaskPre1_calcPixelFastHDRmaxentropy(TaskFuncParams tp)
{
    FillWeightTable(tp, [](const ExpRecord& v, int k, float) {
        // Moves each index slightly above zero, so e is never 0 and the entropy below has a
        // defined log.
        const float e = RZ_pow((0.999f * (float)k + 0.001f) * kInv65535, v.globalev);
        // An entropy-style term of the powered level; the result is clamped to 0..1 with the
        // daynight and gain factors.
        const float m = -e * RZ_log2(e);
        return RZ_clamp((1.0f - std::fabs(v.daynight - m)) * m * v.gain, 0.0f, 1.0f);
    });
}

float AbsDist(const ExpRecord& v, float f)
{
    // The reference level moves from 1 up to 1.5 as daynight goes from 0 to 1.
    const float c = 1.0f + v.daynight * 0.5f;
    // Dividing by c keeps |c - f| / c at most 1 for f in 0..1.
    return DayNight(v.daynight, f) * v.gain * std::fabs(c - f) * v.globalev / c;
}

void RZ_TaskPre1_calcPixelFastHDRabsdist(TaskFuncParams tp)
{
    FillWeightTable(tp, [](const ExpRecord& v, int, float f) { return AbsDist(v, f); });
}

void RZ_TaskPre1_calcPixelFastHDRrgbabsdist(TaskFuncParams tp)
{
    FillWeightTable(tp, [](const ExpRecord& v, int, float f) { return AbsDist(v, f); });
}

void RZ_TaskPre1_calcPixelFastHDRdistance(TaskFuncParams tp)
{
    FillWeightTable(tp, [](const ExpRecord& v, int, float f) {
        // The level is powered like the other per-pixel kernels.
        const float e = RZ_pow(f, v.globalev);
        // The log argument is 2 when e = 0.5 and falls to 1 when e is 0 or 1, so the measure peaks
        // at mid levels.
        const float m = RZ_pow(RZ_log2(1.0f - 2.0f * std::fabs(0.5f - e) + 1.0f), v.beta);
        return RZ_clamp((1.0f - std::fabs(v.daynight - m)) * m * v.gain, 0.0f, 1.0f);
    });
}

void RZ_TaskPre1_calcPixelFastHDRrgrbgb(TaskFuncParams tp)
{
    const ExpRecord& v = Rec(tp);
    for (int k = tp.yfrom; k < tp.yto; ++k) {
        const float f = (float)k * kInv65535;
        // No 16-bit table is built: the main pass combines these two float tables per pixel.
        RZ_temp_table[k] = RZ_pow(f, v.beta);
        // Daynight distance is taken on the powered level but indexed by the raw 16-bit luminance.
        RZ_temp2_table[k] = DayNight(v.daynight, RZ_pow(f, v.globalev)) * v.gain;
    }
}

template <class Index16>
inline void LookupRows(const TaskFuncParams& tp, Index16&& index)
{
    const ExpRecord& v = Rec(tp);
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        uint16_t* out = MapRow(v, y);
        // The row pointer advances three channels per pixel alongside x.
        const uint16_t* p = Pixel(v, 0, y);
        for (int x = 0; x < v.width; ++x, p += 3)
            out[x] = v.table16[index(v, p)];
    }
}

void RZ_Task_calcPixelFastHDRentropy(TaskFuncParams tp)
{
    LookupRows(tp, [](const ExpRecord& v, const uint16_t* p) { return Lum14(p, v); });
}

void RZ_Task_calcPixelFastHDRmaxentropy(TaskFuncParams tp)
{
    LookupRows(tp, [](const ExpRecord&, const uint16_t* p) { return MaxChannel(p); });
}

void RZ_Task_calcPixelFastHDRabsdist(TaskFuncParams tp)
{
    LookupRows(tp, [](const ExpRecord& v, const uint16_t* p) { return Lum14(p, v); });
}

void RZ_Task_calcPixelFastHDRrgbabsdist(TaskFuncParams tp)
{
    LookupRows(tp, [](const ExpRecord&, const uint16_t* p) { return MaxChannel(p); });
}

void RZ_Task_calcPixelFastHDRdistance(TaskFuncParams tp)
{
    LookupRows(tp, [](const ExpRecord& v, const uint16_t* p) { return Lum14(p, v); });
}

void RZ_Task_calcPixelFastHDRrgrbgb(TaskFuncParams tp)
{
    const ExpRecord& v = Rec(tp);
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        uint16_t* out = MapRow(v, y);
        const uint16_t* p = Pixel(v, 0, y);
        for (int x = 0; x < v.width; ++x, p += 3) {
            // Each pair difference is weighted by the weight of the channel left out of that pair,
            // then shifted by 14.
            const int64_t c = ((int64_t)v.lg16 * std::abs(p[0] - p[2]) + (int64_t)v.lb16 * std::abs(p[0] - p[1]) +
                               (int64_t)v.lr16 * std::abs(p[1] - p[2])) >> 14;
            // Weights that sum above 1 can exceed 16 bits, hence the cap before indexing.
            const int ci = c > 65535 ? 65535 : (int)c;
            // Multiplies the colour-difference curve by the daynight-and-gain factor of the
            // pixel's Lum16.
            out[x] = RZ_HDRWeightFromMeasure(RZ_temp_table[ci] * RZ_temp2_table[Lum16(p, v)]);
        }
    }
}

// Drivers of the per-pixel kernels with a 16-bit weight table.
int RunTableKernel(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                   RZ_Params* params, RZ_TaskFunc pre1, RZ_TaskFunc main)
{
    // A result of 1 (empty picture) becomes RZ_OK, so callers see success with nothing written.
    const int rc = InitRecord(width, height, source, destination, params, 1.99f);
    if (rc != RZ_OK)
        return rc == 1 ? RZ_OK : rc;
    // A single 65536-entry table of 2-byte weights, covering every index the lookup lambdas can
    // return.
    s_v.table16 = static_cast<uint16_t*>(RZ_FrameScratch(65536, 1, 2));
    if (s_v.table16 == nullptr)
        return RZ_ERR_NOMEMORY;
    // The table must be complete before the main pass, because every row reads arbitrary entries.
    RZ_FramePre1Pass(pre1, &TaskParams);
    RZ_FrameMainPass(main, &TaskParams, s_v.height, RZ_FRAME_PROGRESS_NONE);
    return RZ_OK;
}

// ---------------------------------------------------------------------------------------
// Single-threaded kernels
// ---------------------------------------------------------------------------------------

void ReportRow(int y, int height)
{
    // Makes reports rarer as pictures get shorter. For example, height 1000 gives every 99, and
    // heights of 100000 or more report every row.
    int every = 100000 / (height + 1);
    if (every < 1)
        every = 1;
    // Maps row y onto the progress range set by progressstart and progressdelta.
    if (y % every == 0)
        C_AddMessage(category, (float)y / (float)height * progressdelta + progressstart);
}

// Rates every pixel on the calling thread: value(n index) is the per-sample quantity,
// lum(index) the float luminance, spatial(kx, ky) the spatial weight; the measure is
// D(Yf(c)) x W x weighted mean, clamped to 0..1.
template <class Lum, class Value, class SpatialW>
void RateSingleThreaded(const ExpRecord& v, Lum&& lum, Value&& value, SpatialW&& spatial)
{
    // Runs on the calling thread over the whole picture, with a progress report per row.
    for (int y = 0; y < v.height; ++y) {
        ReportRow(y, v.height);
        uint16_t* out = MapRow(v, y);
        for (int x = 0; x < v.width; ++x) {
            const size_t ic = Index(v, x, y);
            const float lc = lum(ic);
            double num = 0.0, den = 0.0;
            ForWindow(v, x, y, v.step, [&](int kx, int ky) {
                const size_t in = Index(v, x + kx, y + ky);
                // The bilateral weight is the caller's spatial term over the float luminance
                // difference plus RZ_EPSILON.
                const float w = spatial(kx, ky) / (std::fabs(lc - lum(in)) + RZ_EPSILON);
                num += (double)(w * value(ic, in));
                den += (double)w;
            });
            // The daynight factor uses the centre's float luminance; an empty visit gives 0.
            float xm = DayNight(v.daynight, lc) * v.gain * (den > 0.0 ? (float)(num / den) : 0.0f);
            out[x] = RZ_HDRWeightFromMeasure(RZ_clamp(xm, 0.0f, 1.0f));
        }
    }
}

// Float luminance map of the whole picture into area2, with progress reports.
void FloatLuminanceMap(const ExpRecord& v)
{
    // area2 must hold width x height floats; both callers allocate 4 bytes per pixel.
    for (int y = 0; y < v.height; ++y) {
        ReportRow(y, v.height);
        for (int x = 0; x < v.width; ++x)
            v.area2[Index(v, x, y)] = LumF(Pixel(v, x, y), v);
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Set-up
// ---------------------------------------------------------------------------------------

void RZ_HDRExpComputeSetup(const RZ_Params* params, RZ_HDRExpSetup* setup)
{
    // Truncates the product to an integer radius before rounding it to the step.
    const int r0 = (int)((float)RZ_MAX_HDR_KERNELSIZE * params->p[0][0] * params->previewscalingfactor *
                         params->unit_kernel_multiplier);
    // RZ_calcLoopstep decides the sampling step; values below 1 become 1.
    int s = RZ_calcLoopstep(params->loopstep, r0, params);
    if (s < 1)
        s = 1;
    // Rounds the radius down to a multiple of the step. For example, r0 = 10 with s = 3 gives 9.
    int r = r0 - r0 % s;
    // A radius smaller than the step would become 0. For example, r0 = 2 with s = 3 becomes 1,
    // which selects the size-1 tasks.
    if (r < 1)
        r = 1;
    // Capped last, so a very large radius may no longer be a multiple of the step.
    if (r > RZ_MAX_KERNEL_HEIGHT)
        r = RZ_MAX_KERNEL_HEIGHT;
    setup->radius = r;
    setup->step = s;
    // gain grows as p[2][0] rises; it is applied to every measure.
    setup->gain = RZ_pow(2.0f * params->p[2][0], (float)HDR_WEIGHT_POWER);
    // InitRecord does not read this value and recomputes beta with a per-kernel scale.
    setup->beta = (1.0f - params->p[1][0]) * 1.99f + 0.001f;
    setup->daynight = params->p[3][0];
    setup->globalev = params->p[5][0];
}

// ---------------------------------------------------------------------------------------
// Drivers
// ---------------------------------------------------------------------------------------

int RZ_calcPixelHDRaverage(unsigned width, unsigned height, unsigned short* source,
                           unsigned short* destination, unsigned, unsigned, RZ_Params* params)
{
    const int rc = InitRecord(width, height, source, destination, params, 1.99f);
    if (rc != RZ_OK)
        return rc == 1 ? RZ_OK : rc;
    // The weight stays constant whatever the picture holds; p[2][0] is clamped to 0..1 before
    // scaling.
    s_v.average = (uint16_t)(int)(RZ_clamp(params->p[2][0], 0.0f, 1.0f) * RZ_HDR_MUL + RZ_HDR_ADD);
    RZ_FrameMainPass(RZ_Task_calcPixelHDRaverage, &TaskParams, s_v.height, RZ_FRAME_PROGRESS_NONE);
    return RZ_OK;
}

int RZ_calcPixelHDRlinear(unsigned width, unsigned height, unsigned short* source,
                          unsigned short* destination, unsigned, unsigned, RZ_Params* params)
{
    const int rc = InitRecord(width, height, source, destination, params, 1.99f);
    if (rc != RZ_OK)
        return rc == 1 ? RZ_OK : rc;
    // The 16-bit luminance map must exist before the row pass writes it.
    s_v.map16 = static_cast<uint16_t*>(RZ_FrameScratch(s_v.width, s_v.height, 2));
    if (s_v.map16 == nullptr)
        return RZ_ERR_NOMEMORY;
    // The row pass needs only the luminance weights, so it may run before the tables are built.
    RZ_FramePre2Pass(RZ_TaskPre2_calcPixelHDRlinear, &TaskParams, s_v.height);
    // The tables must be ready before the main pass reads them. No spatial pass is run because the
    // linear tasks use unweighted means.
    RZ_FramePre1Pass(RZ_TaskPre1_calcPixelHDRlinear, &TaskParams);
    // Picks the size-1 task at radius 1, otherwise the windowed task.
    MainPass(RZ_Task_calcPixelHDRlinear, RZ_Task_calcPixelHDRlinear_size1);
    return RZ_OK;
}

int RZ_calcPixelHDRlumrgb(unsigned width, unsigned height, unsigned short* source,
                          unsigned short* destination, unsigned, unsigned, RZ_Params* params)
{
    const int rc = InitRecord(width, height, source, destination, params, 1.99f);
    if (rc != RZ_OK)
        return rc == 1 ? RZ_OK : rc;
    // 8 bytes per pixel, sized for IntFloat.
    s_v.map8 = RZ_FrameScratch(s_v.width, s_v.height, 8);
    if (s_v.map8 == nullptr)
        return RZ_ERR_NOMEMORY;
    RZ_FramePre2Pass(RZ_TaskPre2_calcPixelHDRlumrgb, &TaskParams, s_v.height);
    // lumrgb's windowed task reads Spatial, so localexp is filled before the main pass.
    SpatialPass();
    RZ_FramePre1Pass(RZ_TaskPre1_calcPixelHDRlumrgb, &TaskParams);
    MainPass(RZ_Task_calcPixelHDRlumrgb, RZ_Task_calcPixelHDRlumrgb_size1);
    return RZ_OK;
}

int RZ_calcPixelHDRloglinear(unsigned width, unsigned height, unsigned short* source,
                             unsigned short* destination, unsigned, unsigned, RZ_Params* params)
{
    const int rc = InitRecord(width, height, source, destination, params, 1.999f);
    if (rc != RZ_OK)
        return rc == 1 ? RZ_OK : rc;
    // The 2^19-entry curve table is allocated separately from the scratch and released at the end
    // of this call.
    s_v.area2 = static_cast<float*>(RZ_FrameAlloc((size_t)kQTableSize * sizeof(float)));
    // The map is requested only if the table succeeded, so one check below covers both buffers.
    s_v.map8 = s_v.area2 != nullptr ? RZ_FrameScratch(s_v.width, s_v.height, 8) : nullptr;
    if (s_v.map8 == nullptr) {
        // Releases the table on failure; area2 may be null here when the table itself failed.
        RZ_FrameFree(s_v.area2);
        s_v.area2 = nullptr;
        return RZ_ERR_NOMEMORY;
    }
    // Builds the powered and log tables first, because the row pass below reads them.
    RZ_FramePre1Pass(RZ_TaskPre1_calcPixelHDRloglinear, &TaskParams);
    // Fills all 524288 curve entries in a table pass of that length.
    RZ_FrameTablePass(RZ_TaskPre3_calcPixelHDRloglinear, &TaskParams, kQTableSize);
    // Packs each pixel's powered luminance and its log into map8 for the main pass.
    RZ_FramePre2Pass(RZ_TaskPre2_calcPixelHDRloglinear, &TaskParams, s_v.height);
    SpatialPass();
    MainPass(RZ_Task_calcPixelHDRloglinear, RZ_Task_calcPixelHDRloglinear_size1);
    // The table is released and the pointer cleared, so a later kernel does not see a stale area2.
    RZ_FrameFree(s_v.area2);
    s_v.area2 = nullptr;
    return RZ_OK;
}

int RZ_calcPixelHDRquadriclinear(unsigned width, unsigned height, unsigned short* source,
                                 unsigned short* destination, unsigned, unsigned, RZ_Params* params)
{
    const int rc = InitRecord(width, height, source, destination, params, 1.99f);
    if (rc != RZ_OK)
        return rc == 1 ? RZ_OK : rc;
    // Unlike satlig, this map comes from frame scratch and is not freed here.
    s_v.map16 = static_cast<uint16_t*>(RZ_FrameScratch(s_v.width, s_v.height, 2));
    if (s_v.map16 == nullptr)
        return RZ_ERR_NOMEMORY;
    // The row pass reads RZ_itemp_table, so the tables come before the map.
    RZ_FramePre1Pass(RZ_TaskPre1_calcPixelHDRquadriclinear, &TaskParams);
    // RowPoweredLum16 fills map16 with powered luminance for the windowed and size-1 tasks.
    RZ_FramePre2Pass(RZ_TaskPre2_calcPixelHDRquadriclinear, &TaskParams, s_v.height);
    SpatialPass();
    MainPass(RZ_Task_calcPixelHDRquadriclinear, RZ_Task_calcPixelHDRquadriclinear_size1);
    return RZ_OK;
}

int RZ_calcPixelHDRsatlig(unsigned width, unsigned height, unsigned short* source,
                          unsigned short* destination, unsigned, unsigned, RZ_Params* params)
{
    const int rc = InitRecord(width, height, source, destination, params, 1.99f);
    if (rc != RZ_OK)
        return rc == 1 ? RZ_OK : rc;
    // map16 is allocated with RZ_FrameAlloc and freed at the end, while map8 is frame scratch.
    s_v.map16 = static_cast<uint16_t*>(RZ_FrameAlloc((size_t)s_v.width * (size_t)s_v.height * 2));
    // map8 is requested only if map16 succeeded, so one check covers both.
    s_v.map8 = s_v.map16 != nullptr ? RZ_FrameScratch(s_v.width, s_v.height, 8) : nullptr;
    if (s_v.map8 == nullptr) {
        RZ_FrameFree(s_v.map16);
        s_v.map16 = nullptr;
        return RZ_ERR_NOMEMORY;
    }
    RZ_FramePre2Pass(RZ_TaskPre2_calcPixelHDRsatlig, &TaskParams, s_v.height);
    SpatialPass();
    RZ_FramePre1Pass(RZ_TaskPre1_calcPixelHDRsatlig, &TaskParams);
    MainPass(RZ_Task_calcPixelHDRsatlig, RZ_Task_calcPixelHDRsatlig_size1);
    // Released after the main pass; the pointer is cleared so that no later call reads freed
    // memory.
    RZ_FrameFree(s_v.map16);
    s_v.map16 = nullptr;
    return RZ_OK;
}

int RZ_calcPixelHDRlumentropy(unsigned width, unsigned height, unsigned short* source,
                              unsigned short* destination, unsigned, unsigned, RZ_Params* params)
{
    const int rc = InitRecord(width, height, source, destination, params, 1.99f);
    if (rc != RZ_OK)
        return rc == 1 ? RZ_OK : rc;
    // Frame scratch, which is not freed here.
    s_v.map16 = static_cast<uint16_t*>(RZ_FrameScratch(s_v.width, s_v.height, 2));
    if (s_v.map16 == nullptr)
        return RZ_ERR_NOMEMORY;
    // The row pass reads RZ_itemp_table, so the first pre-pass must come first.
    RZ_FramePre1Pass(RZ_TaskPre1_calcPixelHDRlumentropy, &TaskParams);
    RZ_FramePre2Pass(RZ_TaskPre2_calcPixelHDRlumentropy, &TaskParams, s_v.height);
    SpatialPass();
    MainPass(RZ_Task_calcPixelHDRlumentropy, RZ_Task_calcPixelHDRlumentropy_size1);
    return RZ_OK;
}

namespace {

int RunDetailKernel(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                    RZ_Params* params, RZ_TaskFunc pre1, RZ_TaskFunc pre2, RZ_TaskFunc windowed,
                    RZ_TaskFunc size1)
{
    const int rc = InitRecord(width, height, source, destination, params, 1.99f);
    if (rc != RZ_OK)
        return rc == 1 ? RZ_OK : rc;
    // One scratch of 8 bytes per pixel, split into two float planes: E first, then the run sums.
    float* area = static_cast<float*>(RZ_FrameScratch(s_v.width, s_v.height, 8));
    if (area == nullptr)
        return RZ_ERR_NOMEMORY;
    // E occupies the first width x height floats.
    s_v.map8 = area;
    // The run sums start right after E, in the second half of the same scratch.
    s_v.area2 = area + (size_t)s_v.width * (size_t)s_v.height;
    RZ_FramePre1Pass(pre1, &TaskParams);
    RZ_FramePre2Pass(pre2, &TaskParams, s_v.height);
    MainPass(windowed, size1);
    // Only the pointer is cleared; the scratch belongs to the frame.
    s_v.area2 = nullptr;
    return RZ_OK;
}

}  // namespace

int RZ_calcPixelHDRdetail(unsigned width, unsigned height, unsigned short* source,
                          unsigned short* destination, unsigned, unsigned, RZ_Params* params)
{
    return RunDetailKernel(width, height, source, destination, params, RZ_TaskPre1_calcPixelHDRdetail,
                           RZ_TaskPre2_calcPixelHDRdetail, RZ_Task_calcPixelHDRdetail,
                           RZ_Task_calcPixelHDRdetail_size1);
}

int RZ_calcPixelHDRrgbdetail(unsigned width, unsigned height, unsigned short* source,
                             unsigned short* destination, unsigned, unsigned, RZ_Params* params)
{
    return RunDetailKernel(width, height, source, destination, params, RZ_TaskPre1_calcPixelHDRrgbdetail,
                           RZ_TaskPre2_calcPixelHDRrgbdetail, RZ_Task_calcPixelHDRrgbdetail,
                           RZ_Task_calcPixelHDRrgbdetail_size1);
}

int RZ_calcPixelFastHDRentropy(unsigned width, unsigned height, unsigned short* source,
                               unsigned short* destination, unsigned, unsigned, RZ_Params* params)
{
    return RunTableKernel(width, height, source, destination, params, RZ_TaskPre1_calcPixelFastHDRentropy,
                          RZ_Task_calcPixelFastHDRentropy);
}

int RZ_calcPixelFastHDRmaxentropy(unsigned width, unsigned height, unsigned short* source,
                                  unsigned short* destination, unsigned, unsigned, RZ_Params* params)
{
    return RunTableKernel(width, height, source, destination, params, RZ_TaskPre1_calcPixelFastHDRmaxentropy,
                          RZ_Task_calcPixelFastHDRmaxentropy);
}

int RZ_calcPixelFastHDRabsdist(unsigned width, unsigned height, unsigned short* source,
                               unsigned short* destination, unsigned, unsigned, RZ_Params* params)
{
    return RunTableKernel(width, height, source, destination, params, RZ_TaskPre1_calcPixelFastHDRabsdist,
                          RZ_Task_calcPixelFastHDRabsdist);
}

int RZ_calcPixelFastHDRrgbabsdist(unsigned width, unsigned height, unsigned short* source,
                                  unsigned short* destination, unsigned, unsigned, RZ_Params* params)
{
    return RunTableKernel(width, height, source, destination, params, RZ_TaskPre1_calcPixelFastHDRrgbabsdist,
                          RZ_Task_calcPixelFastHDRrgbabsdist);
}

int RZ_calcPixelFastHDRdistance(unsigned width, unsigned height, unsigned short* source,
                                unsigned short* destination, unsigned, unsigned, RZ_Params* params)
{
    return RunTableKernel(width, height, source, destination, params, RZ_TaskPre1_calcPixelFastHDRdistance,
                          RZ_Task_calcPixelFastHDRdistance);
}

int RZ_calcPixelFastHDRrgrbgb(unsigned width, unsigned height, unsigned short* source,
                              unsigned short* destination, unsigned, unsigned, RZ_Params* params)
{
    const int rc = InitRecord(width, height, source, destination, params, 1.99f);
    if (rc != RZ_OK)
        return rc == 1 ? RZ_OK : rc;
    // Fills the two float tables; no 16-bit weight table is needed.
    RZ_FramePre1Pass(RZ_TaskPre1_calcPixelFastHDRrgrbgb, &TaskParams);
    RZ_FrameMainPass(RZ_Task_calcPixelFastHDRrgrbgb, &TaskParams, s_v.height, RZ_FRAME_PROGRESS_NONE);
    return RZ_OK;
}

int RZ_calcPixelHDRrgrbgb(unsigned width, unsigned height, unsigned short* source,
                          unsigned short* destination, unsigned, unsigned, RZ_Params* params)
{
    const int rc = InitRecord(width, height, source, destination, params, 1.99f);
    if (rc != RZ_OK)
        return rc == 1 ? RZ_OK : rc;
    const ExpRecord& v = s_v;
    // The spatial weight here is a Gaussian in squared distance over r², computed inline instead
    // of from localexp.
    const float r2 = (float)(v.radius * v.radius);
    RateSingleThreaded(
        v, [&](size_t i) { return LumF(v.source + i * 3, v); },
        [&](size_t, size_t n) {
            const uint16_t* p = v.source + n * 3;
            const float r = p[0] * kInv65535, g = p[1] * kInv65535, b = p[2] * kInv65535;
            // Each pair difference is weighted by the weight of the channel left out, as in the
            // table-driven rgrbgb.
            const float u = std::fabs(r - g) * v.flb + std::fabs(r - b) * v.flg + std::fabs(g - b) * v.flr;
            // The sample's colour spread is powered by beta; the centre index is not used.
            return powf(u, v.beta);
        },
        [&](int kx, int ky) { return expf(-(float)(kx * kx + ky * ky) / r2); });
    return RZ_OK;
}

int RZ_calcPixelHDRgradient(unsigned width, unsigned height, unsigned short* source,
                            unsigned short* destination, unsigned, unsigned, RZ_Params* params)
{
    const int rc = InitRecord(width, height, source, destination, params, 1.99f);
    if (rc != RZ_OK)
        return rc == 1 ? RZ_OK : rc;
    const ExpRecord& v = s_v;
    const float r2 = (float)(v.radius * v.radius);
    // The luminance-weighted sum of the three weighted channel means equals the weighted
    // mean of the luminance-weighted channel differences (same weights).
    RateSingleThreaded(
        v, [&](size_t i) { return LumF(v.source + i * 3, v); },
        [&](size_t c, size_t n) {
            const uint16_t* pc = v.source + c * 3;
            const uint16_t* pn = v.source + n * 3;
            // The luminance-weighted absolute channel changes from centre to sample, each
            // normalised to 0..1.
            return v.flr * (std::abs(pn[0] - pc[0]) * kInv65535) + v.flg * (std::abs(pn[1] - pc[1]) * kInv65535) +
                   v.flb * (std::abs(pn[2] - pc[2]) * kInv65535);
        },
        [&](int kx, int ky) { return expf(-(float)(kx * kx + ky * ky) / r2); });
    return RZ_OK;
}

int RZ_calcPixelHDRentropy(unsigned width, unsigned height, unsigned short* source,
                           unsigned short* destination, unsigned, unsigned, RZ_Params* params)
{
    const int rc = InitRecord(width, height, source, destination, params, 1.99f);
    if (rc != RZ_OK)
        return rc == 1 ? RZ_OK : rc;
    // A float luminance map, 4 bytes per pixel, so each luminance is computed once rather than per
    // window visit.
    s_v.area2 = static_cast<float*>(RZ_FrameScratch(s_v.width, s_v.height, 4));
    if (s_v.area2 == nullptr)
        return RZ_ERR_NOMEMORY;
    const ExpRecord& v = s_v;
    // The map must be complete before rating, because every window reads arbitrary neighbours.
    FloatLuminanceMap(v);
    const float r2 = (float)(v.radius * v.radius);
    RateSingleThreaded(
        v, [&](size_t i) { return v.area2[i]; },
        [&](size_t, size_t n) {
            // The sample's float luminance from the map.
            const float l = v.area2[n];
            // An entropy-style term of the sample's luminance; the 0.999 factor and RZ_EPSILON
            // keep the log argument positive.
            return -RZ_log2(0.999f * l + RZ_EPSILON) * l;
        },
        [&](int kx, int ky) { return expf(-(float)(kx * kx + ky * ky) / r2); });
    // Only the pointer is cleared; the scratch belongs to the frame.
    s_v.area2 = nullptr;
    return RZ_OK;
}

int RZ_calcPixelHDRdistance(unsigned width, unsigned height, unsigned short* source,
                            unsigned short* destination, unsigned, unsigned, RZ_Params* params)
{
    const int rc = InitRecord(width, height, source, destination, params, 1.99f);
    if (rc != RZ_OK)
        return rc == 1 ? RZ_OK : rc;
    s_v.area2 = static_cast<float*>(RZ_FrameScratch(s_v.width, s_v.height, 4));
    if (s_v.area2 == nullptr)
        return RZ_ERR_NOMEMORY;
    const ExpRecord& v = s_v;
    FloatLuminanceMap(v);
    // Spatial table on the calling thread.
    for (int ky = -v.radius; ky <= v.radius; ++ky) {
        // row points at the kx = 0 entry of row ky, and it is indexed with negative kx, so the
        // table's rows must be contiguous in kx.
        float* row = localexp + RZ_LocalExpIndex(0, ky);
        for (int kx = -v.radius; kx <= v.radius; ++kx) {
            // Squared distance scaled by localexpk. For example, r = 4 at (4, 0) gives 16 x
            // 4095.9375 = 65535, which is the last index of RZ_exp_table.
            const int i = (int)((float)(kx * kx + ky * ky) * v.localexpk);
            // Corners beyond the radius give larger indexes, which are capped at 65535.
            row[kx] = RZ_exp_table[i < 65535 ? i : 65535];
        }
    }
    // Unlike InitRecord's beta, this exponent rises with p[1][0] rather than falling.
    const float e = 1.99f * params->p[1][0] + 0.001f;
    // Entry 0 is set to 0 directly; the loop starts at 1.
    RZ_temp_table[0] = 0.0f;
    for (int k = 1; k < 65536; ++k) {
        const float f = (float)k * kInv65535;
        // For example, f = 0.5 with e = 1 gives 0.25. The value falls to 0 at both ends of the
        // range.
        RZ_temp_table[k] = f * RZ_pow(1.0f - f, e);
    }
    RateSingleThreaded(
        v, [&](size_t i) { return v.area2[i]; },
        [&](size_t, size_t n) {
            // Converts the sample's float luminance back to a table index; the clamp below handles
            // values outside 0..1.
            const int i = (int)(v.area2[n] * 65535.0f);
            // Clamped on both sides because weights that do not sum to 1 can push the luminance
            // outside 0..1.
            return RZ_temp_table[i < 0 ? 0 : (i > 65535 ? 65535 : i)];
        },
        [&](int kx, int ky) { return Spatial(kx, ky); });
    // Only the pointer is cleared; localexp and RZ_temp_table keep this kernel's values until
    // another kernel refills them.
    s_v.area2 = nullptr;
    return RZ_OK;
}
