// Focus-stacking weight kernels: selector, pyramid selector, Lin and Lum, with their
// pre-pass, window and pyramid row tasks.
#include "fusion/RZ_focuskernels.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "RZ_kernels.h"
#include "core/RZ_settings.h"
#include "core/RZ_tasks.h"
#include "core/RZ_zoom.h"
#include "frame/RZ_kernelshape.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace {

// Task record shared by every focus kernel (one kernel at a time).
TaskFuncParams TaskParams;
RZ_FocusTaskRecord s_v;

// Block length of the pre-pass block sums.
int s_sumElements = 4;

// Window outline used when the record's window is too tall for its table.
int16_t s_lx500[2 * RZ_MAX_KERNEL_HEIGHT + 1];
RZ_Params s_lxParams;

// Threshold factor k of the selector types 0..3.
const float kThresholdFactor[4] = {0.14f, 0.27f, 0.4f, 0.72f};

const float kInv65535 = 1.0f / 65535.0f;

inline int Clamp(int v, int lo, int hi)
{
    return v < lo ? lo : (v > hi ? hi : v);
}

inline const RZ_FocusTaskRecord& Rec(const TaskFuncParams& tp)
{
    return *static_cast<const RZ_FocusTaskRecord*>(tp.pv);
}

// Integer luminance of a 16-bit RGB pixel with the 14-bit weights of the record.
inline int Luminance(const uint16_t* p, const RZ_FocusTaskRecord& v)
{
    const int64_t y =
        ((int64_t)p[1] * v.lumg + (int64_t)p[0] * v.lumr + (int64_t)p[2] * v.lumb) >> 14;
    return y < 0 ? 0 : (y > 65535 ? 65535 : (int)y);
}

// Fills the block sums of row y (columns 0 .. width - L - 2) from its sharpness values.
void FillBlockSums(const RZ_FocusTaskRecord& v, int y)
{
    const int L = s_sumElements;
    const int w = v.width;
    float* row = v.prepass + (size_t)y * (size_t)w * 2;
    const int last = w - L - 2;
    if (last < 0)
        return;
    double s = 0.0;
    for (int i = 0; i < L; ++i)
        s += row[2 * i];
    for (int x = 0; x <= last; ++x) {
        row[2 * x + 1] = (float)s;
        s += (double)row[2 * (x + L)] - (double)row[2 * x];
    }
}

// Runs measure(centre, left, right, up, down, row above, row below, x) for every pixel of
// the task's rows, the neighbours clamped to the picture, then fills the block sums.
template <class Measure>
void PrePassRows(const TaskFuncParams& tp, Measure measure)
{
    const RZ_FocusTaskRecord& v = Rec(tp);
    const int w = v.width;
    const int h = v.height;
    const int ch = v.sourcechannels;
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        const uint16_t* row = v.source + (size_t)y * (size_t)w * ch;
        const uint16_t* up = v.source + (size_t)Clamp(y - 1, 0, h - 1) * (size_t)w * ch;
        const uint16_t* down = v.source + (size_t)Clamp(y + 1, 0, h - 1) * (size_t)w * ch;
        float* out = v.prepass + (size_t)y * (size_t)w * 2;
        for (int x = 0; x < w; ++x) {
            const int xl = x > 0 ? x - 1 : 0;
            const int xr = x < w - 1 ? x + 1 : w - 1;
            out[2 * x] = measure(row, up, down, x, xl, xr, ch, v);
        }
        FillBlockSums(v, y);
    }
}

// Sum of the sharpness values of window row `row` over columns a..b (inclusive), whole
// blocks through the block sums while a block fits, then single values.
inline double RowSumBlocks(const float* row, int a, int b, int w, int L)
{
    double s = 0.0;
    int c = a;
    const int lastBlock = w - L - 2;
    while (c + L - 1 <= b && c <= lastBlock) {
        s += row[2 * c + 1];
        c += L;
    }
    for (; c <= b; ++c)
        s += row[2 * c];
    return s;
}

const int16_t* WindowTable(const RZ_Params* params)
{
    if (params->lx_max <= RZ_MAX_KERNEL_HEIGHT)
        return params->lx;
    // The record's window is taller than its table (all rows 0): measure with the
    // largest outline the table can hold.
    std::memset(&s_lxParams, 0, sizeof(s_lxParams));
    s_lxParams.kernel_exponent = params->kernel_exponent;
    RZ_setKernelSuperquadricTable(RZ_MAX_KERNEL_HEIGHT, &s_lxParams);
    std::memcpy(s_lx500, s_lxParams.lx, sizeof(s_lx500));
    return s_lx500;
}

// Window rows of row y and their clipped half-widths.
struct WindowRows {
    int first, last;  // row offsets, inclusive
    int hmax;         // widest half-width among them
};

inline WindowRows GetWindowRows(const RZ_FocusTaskRecord& v, int y)
{
    WindowRows r;
    r.first = -v.n > -y ? -v.n : -y;
    r.last = v.n < v.height - 1 - y ? v.n : v.height - 1 - y;
    r.hmax = 0;
    for (int dy = r.first; dy <= r.last; ++dy) {
        const int hh = v.lx[dy + RZ_MAX_KERNEL_HEIGHT];
        if (hh > r.hmax)
            r.hmax = hh;
    }
    return r;
}

inline int HalfWidth(const RZ_FocusTaskRecord& v, int dy)
{
    const int h = v.lx[dy + RZ_MAX_KERNEL_HEIGHT];
    return h < 0 ? 0 : h;
}

// Window row dy of pixel (x, y): its pre-pass records, and in *a .. *b its columns
// clipped to the picture.
inline const float* WindowRowSpan(const RZ_FocusTaskRecord& v, int x, int y, int dy, int* a, int* b)
{
    const int h = HalfWidth(v, dy);
    *a = x - h < 0 ? 0 : x - h;
    *b = x + h > v.width - 1 ? v.width - 1 : x + h;
    return v.prepass + (size_t)(y + dy) * (size_t)v.width * 2;
}

// Direct window mean of the sharpness values at (x, y), through the block sums.
inline float DirectMeanBlocks(const RZ_FocusTaskRecord& v, const WindowRows& wr, int x, int y,
                              double* sumOut)
{
    const int w = v.width;
    const int L = s_sumElements;
    double s = 0.0;
    int64_t count = 0;
    for (int dy = wr.first; dy <= wr.last; ++dy) {
        int a, b;
        const float* row = WindowRowSpan(v, x, y, dy, &a, &b);
        s += RowSumBlocks(row, a, b, w, L);
        count += b - a + 1;
    }
    if (sumOut)
        *sumOut = s;
    return count > 0 ? (float)(s / (double)count) : 0.0f;
}

// Direct window mean of the sharpness values, single values only, the rows above and
// below the centre taken in pairs.
inline float DirectMeanPairs(const RZ_FocusTaskRecord& v, int x, int y)
{
    const int w = v.width;
    double s = 0.0;
    int64_t count = 0;
    auto addRow = [&](int dy) {
        const int h = HalfWidth(v, dy);
        const int a = x - h < 0 ? 0 : x - h;
        const int b = x + h > w - 1 ? w - 1 : x + h;
        const float* row = v.prepass + (size_t)(y + dy) * (size_t)w * 2;
        for (int c = a; c <= b; ++c)
            s += row[2 * c];
        count += b - a + 1;
    };
    addRow(0);
    for (int d = 1; d <= v.n; ++d) {
        if (y - d >= 0)
            addRow(-d);
        if (y + d <= v.height - 1)
            addRow(d);
    }
    return count > 0 ? (float)(s / (double)count) : 0.0f;
}

inline uint16_t* MapRow(const RZ_FocusTaskRecord& v, int y)
{
    return v.destination + (size_t)y * (size_t)v.width;
}

// Sizes of one processing scale, at least one pixel each way.
inline void ScaledSize(float scale, int width, int height, int* sw, int* sh)
{
    *sw = (int)(scale * (float)width);
    *sh = (int)(scale * (float)height);
    if (*sw < 1)
        *sw = 1;
    if (*sh < 1)
        *sh = 1;
}

// Fills the record for a pass at the processing-scale size sw x sh.
void SetRecord(int sw, int sh, const uint16_t* exposure, uint16_t* map, float* prepass,
               uint16_t* luminance, const RZ_FocusSetup& su, RZ_Params* params)
{
    RZ_FrameInitRecord(&s_v, &TaskParams, (unsigned)sw, (unsigned)sh, exposure, map, 6, 2,
                       params);
    s_v.n = su.n;
    s_v.gain = su.gain;
    s_v.threshold = su.threshold;
    s_v.prepass = prepass;
    s_v.luminance = luminance;
    s_v.lx = WindowTable(params);
    s_v.flumr = params->lumr;
    s_v.flumg = params->lumg;
    s_v.flumb = params->lumb;
    s_v.lumr = (int)(params->lumr * 16384.0f);
    s_v.lumg = (int)(params->lumg * 16384.0f);
    s_v.lumb = (int)(params->lumb * 16384.0f);
    s_v.fullwidth = 0;
    s_v.fullheight = 0;
    s_v.accumulator = nullptr;
    s_v.fullmap = nullptr;
    s_v.divisor = 1;
}

RZ_TaskFunc PrePassTask(int type)
{
    switch (type) {
    case 0: return RZ_TaskPre2_calcPixelHDRfocusstackmce;
    case 1: return RZ_TaskPre2_calcPixelHDRfocusstackmse;
    case 2: return RZ_TaskPre2_calcPixelHDRfocusstackrgb;
    default: return RZ_TaskPre2_calcPixelHDRfocusstackvar;
    }
}

bool ValidArguments(unsigned width, unsigned height, const void* source, const void* destination,
                    const RZ_Params* params)
{
    return source != nullptr && destination != nullptr && params != nullptr &&
           width <= (unsigned)INT_MAX && height <= (unsigned)INT_MAX;
}

void Shrink(const uint16_t* source, uint16_t* small, int width, int height, int sw, int sh)
{
    RZ_MT_zoomPreviewPicture(source, small, (float)sw, (float)sh, (float)sw, (float)width,
                             (float)height, 0.0f, 0.0f, (float)width, (float)height);
}

void Enlarge(const uint16_t* small, uint16_t* map, int sw, int sh, int width, int height)
{
    RZ_MT_zoomWeightBufferInterpolate(small, map, (float)width, (float)height, (float)width,
                                      (float)sw, (float)sh, 0.0f, 0.0f, (float)sw, (float)sh);
}

// Pre-pass and window pass of the selector at one scale, then enlargement. The scratch
// holds the pre-pass records; work holds the shrunken exposure and the scaled map when
// the scale is not 1.
void SelectorScale(int type, float scale, int width, int height, const uint16_t* source,
                   uint16_t* destination, float* prepass, uint16_t* work,
                   const RZ_FocusSetup& su, RZ_Params* params)
{
    int sw, sh;
    ScaledSize(scale, width, height, &sw, &sh);
    const bool scaled = scale != 1.0f;
    const uint16_t* exposure = source;
    uint16_t* map = destination;
    if (scaled) {
        uint16_t* small = work;
        map = work + (size_t)sw * (size_t)sh * 3;
        Shrink(source, small, width, height, sw, sh);
        exposure = small;
    }
    SetRecord(sw, sh, exposure, map, prepass, nullptr, su, params);
    RZ_FramePre2Pass(PrePassTask(type), &TaskParams, sh);
    RZ_FrameMainPass(RZ_Task_focuscalcweightsincremental, &TaskParams, sh, RZ_FRAME_PROGRESS_NONE);
    if (scaled)
        Enlarge(map, destination, sw, sh, width, height);
}

// Lin and Lum: luminance pre-pass and direct window pass.
int LinLum(bool lin, unsigned width, unsigned height, unsigned short* source,
           unsigned short* destination, RZ_Params* params)
{
    if (!ValidArguments(width, height, source, destination, params))
        return RZ_ERR_NOBUFFER;
    if (width == 0 || height == 0)
        return RZ_OK;
    const int w = (int)width, h = (int)height;
    RZ_FocusSetup su;
    RZ_FocusComputeSetup(w, h, 0.0f, params, &su);
    su.threshold = lin ? 0.13f * params->p[3][0]
                       : CalcThresholdByResolution(w, h, 0.29f * params->p[3][0], 0.01f);
    const int sw = su.scaledWidth, sh = su.scaledHeight;
    const bool scaled = su.scale != 1.0f;

    uint16_t* lum = static_cast<uint16_t*>(RZ_FrameScratch(sw, sh, 2));
    if (lum == nullptr)
        return RZ_ERR_NOMEMORY;
    uint16_t* work = nullptr;
    if (scaled) {
        work = static_cast<uint16_t*>(RZ_FrameAlloc((size_t)sw * (size_t)sh * 8));
        if (work == nullptr)
            return RZ_ERR_NOMEMORY;
    }
    const uint16_t* exposure = source;
    uint16_t* map = destination;
    if (scaled) {
        map = work + (size_t)sw * (size_t)sh * 3;
        Shrink(source, work, w, h, sw, sh);
        exposure = work;
    }
    SetRecord(sw, sh, exposure, map, nullptr, lum, su, params);
    RZ_FramePre2Pass(lin ? RZ_TaskPre2_calcPixelHDRfocusstacklin
                         : RZ_TaskPre2_calcPixelHDRfocusstacklum,
                     &TaskParams, sh);
    RZ_FrameMainPass(lin ? RZ_Task_calcPixelHDRfocusstacklin : RZ_Task_calcPixelHDRfocusstacklum,
                     &TaskParams, sh, RZ_FRAME_PROGRESS_NONE);
    if (scaled)
        Enlarge(map, destination, sw, sh, w, h);
    RZ_FrameFree(work);
    return RZ_OK;
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Set-up helpers
// ---------------------------------------------------------------------------------------

void SetFocusSumElements(int n)
{
    const float e = RZ_UI_GetKernelExponent();
    int L = 4;
    if (e > 0.0f) {
        const float f = (float)n * 0.33f / e;
        if (f > 4.0f)
            L = f < 1.0e6f ? (int)f : 1000000;
    }
    s_sumElements = L < 4 ? 4 : L;
}

int GetFocusSumElements()
{
    return s_sumElements;
}

float CalcFocusScaling(int, int, float x, float)
{
    return RZ_clamp(RZ_pow(0.1f * x, 0.6f), 0.05f, 1.0f);
}

float CalcThresholdByResolution(int width, int height, float c, float power)
{
    const float m = (float)width * (float)height / 1000000.0f;
    if (m > 1.0f)
        return c / RZ_pow(m, power);
    return c;
}

void RZ_FocusComputeSetup(int width, int height, float k, const RZ_Params* params,
                          RZ_FocusSetup* su)
{
    const float g = 2.0f * params->p[2][0];
    su->gain = g * g * g;
    su->threshold = CalcThresholdByResolution(width, height, 0.5f * params->p[3][0] * k, 0.08f);
    const float nf = 50.0f * params->p[0][0] * params->previewscalingfactor *
                     params->unit_kernel_multiplier;
    int n = nf >= (float)RZ_MAX_KERNEL_HEIGHT ? RZ_MAX_KERNEL_HEIGHT : (nf > 0.0f ? (int)nf : 0);
    const int step = RZ_calcLoopstep(params->loopstep, n, params);
    n -= n % step;
    if (n <= 0)
        n = 1;
    su->n = n;
    su->scale = CalcFocusScaling(width, height, 1.0f + 9.0f * params->p[1][0], params->p[0][0]);
    ScaledSize(su->scale, width, height, &su->scaledWidth, &su->scaledHeight);
}

// ---------------------------------------------------------------------------------------
// Pre-pass tasks
// ---------------------------------------------------------------------------------------

namespace {

// Cubed brightness differences of one pixel from the brightness (R + G + B) of its centre
// and of its eight neighbours (upper row left to right, left, right, lower row left to
// right).
inline float CubedDifferences(int c, const int* nb)
{
    float s = 0.0f;
    for (int i = 0; i < 8; ++i) {
        const float d = (float)std::abs(nb[i] - c) * kInv65535 * 0.33333f;
        s += d * d * d;
    }
    return RZ_sqrt(0.125f * s);
}

#if defined(__x86_64__) && defined(__GNUC__)
// Rows of the cubed-differences pre-pass with the interior columns eight at a time, one
// pixel a vector lane (AVX2): the brightness of the three rows first, then each lane
// takes the eight neighbours in the same order with the same single-precision steps
// (square root included), so every value is the same bit for bit. Edge columns and the
// block sums as PrePassRows does them.
__attribute__((target("avx2"))) void CubedDifferenceRows8(const TaskFuncParams& tp, int* bright)
{
    const RZ_FocusTaskRecord& v = Rec(tp);
    const int w = v.width, h = v.height, ch = v.sourcechannels;
    int* const rows[3] = {bright, bright + w, bright + 2 * w};  // above, centre, below
    const __m256 inv = _mm256_set1_ps(kInv65535), third = _mm256_set1_ps(0.33333f), eighth = _mm256_set1_ps(0.125f);
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        const int ys[3] = {Clamp(y - 1, 0, h - 1), y, Clamp(y + 1, 0, h - 1)};
        for (int r = 0; r < 3; ++r) {
            const uint16_t* p = v.source + (size_t)ys[r] * (size_t)w * ch;
            for (int x = 0; x < w; ++x, p += ch)
                rows[r][x] = (int)p[0] + (int)p[1] + (int)p[2];
        }
        float* out = v.prepass + (size_t)y * (size_t)w * 2;
        auto one = [&](int x) {
            const int xl = x > 0 ? x - 1 : 0, xr = x < w - 1 ? x + 1 : w - 1;
            const int nb[8] = {rows[0][xl], rows[0][x], rows[0][xr], rows[1][xl],
                               rows[1][xr], rows[2][xl], rows[2][x], rows[2][xr]};
            out[2 * x] = CubedDifferences(rows[1][x], nb);
        };
        one(0);
        int x = 1;
        for (; x + 8 <= w - 1; x += 8) {
            const __m256i c = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(rows[1] + x));
            const int* const nb[8] = {rows[0] + x - 1, rows[0] + x, rows[0] + x + 1, rows[1] + x - 1,
                                      rows[1] + x + 1, rows[2] + x - 1, rows[2] + x, rows[2] + x + 1};
            __m256 s = _mm256_setzero_ps();
            for (int i = 0; i < 8; ++i) {
                const __m256i n = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(nb[i]));
                const __m256 d = _mm256_mul_ps(_mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_abs_epi32(_mm256_sub_epi32(n, c))), inv),
                                               third);
                s = _mm256_add_ps(s, _mm256_mul_ps(_mm256_mul_ps(d, d), d));
            }
            const __m256 value = _mm256_sqrt_ps(_mm256_mul_ps(eighth, s));
            float lanes[8];
            _mm256_storeu_ps(lanes, value);
            for (int j = 0; j < 8; ++j)
                out[2 * (x + j)] = lanes[j];
        }
        for (; x < w; ++x)
            one(x);
        FillBlockSums(v, y);
    }
}

bool WideFocusPrePass()
{
    static const bool s_wide = __builtin_cpu_supports("avx2") != 0;
    return s_wide;
}
#endif

}  // namespace

void RZ_TaskPre2_calcPixelHDRfocusstackmce(TaskFuncParams tp)
{
#if defined(__x86_64__) && defined(__GNUC__)
    const RZ_FocusTaskRecord& v = Rec(tp);
    if (v.width >= 10 && v.sourcechannels >= 3 && WideFocusPrePass()) {
        int* bright = static_cast<int*>(std::malloc((size_t)v.width * 3 * sizeof(int)));
        if (bright) {
            CubedDifferenceRows8(tp, bright);
            std::free(bright);
            return;
        }
    }
#endif
    PrePassRows(tp, [](const uint16_t* row, const uint16_t* up, const uint16_t* down, int x,
                       int xl, int xr, int ch, const RZ_FocusTaskRecord&) {
        auto bright = [ch](const uint16_t* r, int c) {
            const uint16_t* p = r + (size_t)c * ch;
            return (int)p[0] + (int)p[1] + (int)p[2];
        };
        const int nb[8] = {bright(up, xl),   bright(up, x),   bright(up, xr),  bright(row, xl),
                           bright(row, xr),  bright(down, xl), bright(down, x), bright(down, xr)};
        return CubedDifferences(bright(row, x), nb);
    });
}

namespace {

// Sum of term(neighbour sample, centre sample) over the left, right, upper and lower
// neighbour of pixel x and the first three channels, in that order.
template <class Sum, class Term>
inline Sum SumFourNeighbours(const uint16_t* row, const uint16_t* up, const uint16_t* down, int x,
                             int xl, int xr, int ch, Term&& term)
{
    const uint16_t* c = row + (size_t)x * ch;
    const uint16_t* nb[4] = {row + (size_t)xl * ch, row + (size_t)xr * ch, up + (size_t)x * ch,
                             down + (size_t)x * ch};
    Sum s = 0;
    for (int i = 0; i < 4; ++i)
        for (int k = 0; k < 3; ++k)
            s += term(nb[i][k], c[k]);
    return s;
}

}  // namespace

void RZ_TaskPre2_calcPixelHDRfocusstackmse(TaskFuncParams tp)
{
    PrePassRows(tp, [](const uint16_t* row, const uint16_t* up, const uint16_t* down, int x,
                       int xl, int xr, int ch, const RZ_FocusTaskRecord&) {
        const float s = SumFourNeighbours<float>(row, up, down, x, xl, xr, ch, [](uint16_t n, uint16_t c) {
            const float d = ((float)n - (float)c) * kInv65535;
            return d * d;
        });
        return RZ_sqrt(s / 12.0f);
    });
}

void RZ_TaskPre2_calcPixelHDRfocusstackrgb(TaskFuncParams tp)
{
    PrePassRows(tp, [](const uint16_t* row, const uint16_t* up, const uint16_t* down, int x,
                       int xl, int xr, int ch, const RZ_FocusTaskRecord&) {
        const int s = SumFourNeighbours<int>(row, up, down, x, xl, xr, ch, [](uint16_t n, uint16_t c) {
            return std::abs((int)n - (int)c);
        });
        return (float)s * kInv65535 / 12.0f;
    });
}

void RZ_TaskPre2_calcPixelHDRfocusstackvar(TaskFuncParams tp)
{
    PrePassRows(tp, [](const uint16_t* row, const uint16_t* up, const uint16_t* down, int x,
                       int xl, int xr, int ch, const RZ_FocusTaskRecord& v) {
        const int y[5] = {Luminance(row + (size_t)x * ch, v), Luminance(row + (size_t)xl * ch, v),
                          Luminance(row + (size_t)xr * ch, v), Luminance(up + (size_t)x * ch, v),
                          Luminance(down + (size_t)x * ch, v)};
        const int mean = (y[0] + y[1] + y[2] + y[3] + y[4]) / 5;
        int s = 0;
        for (int i = 0; i < 5; ++i)
            s += std::abs(y[i] - mean);
        return (float)s * kInv65535 / 5.0f;
    });
}

namespace {

void LuminanceRows(const TaskFuncParams& tp)
{
    const RZ_FocusTaskRecord& v = Rec(tp);
    const int ch = v.sourcechannels;
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        const uint16_t* s = v.source + (size_t)y * (size_t)v.width * ch;
        uint16_t* d = v.luminance + (size_t)y * (size_t)v.width;
        for (int x = 0; x < v.width; ++x, s += ch)
            d[x] = (uint16_t)Luminance(s, v);
    }
}

}  // namespace

void RZ_TaskPre2_calcPixelHDRfocusstacklin(TaskFuncParams tp)
{
    LuminanceRows(tp);
}

void RZ_TaskPre2_calcPixelHDRfocusstacklum(TaskFuncParams tp)
{
    LuminanceRows(tp);
}

// ---------------------------------------------------------------------------------------
// Window tasks
// ---------------------------------------------------------------------------------------

namespace {

#if defined(__x86_64__) && defined(__GNUC__)
#define RZ_FOCUS_WIDE 1

// The inner run of eight rows y .. y + 7 whose windows are not clipped (the same window
// rows and half-widths), one row a vector lane (AVX2): each lane starts from its row's
// window sum at column hm and carries it along the row as the one-row walk does, the
// window rows in the same order, each step as (double)added - (double)removed, so every
// sum and every weight is the same bit for bit. sums: the eight starting sums.
__attribute__((target("avx2"))) void InnerRun8(const RZ_FocusTaskRecord& v, const WindowRows& wr, int y,
                                               const double* sums, double inv)
{
    const int w = v.width;
    const int innerEnd = w - wr.hmax - 2;
    const __m256i lanes = _mm256_mullo_epi32(_mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7), _mm256_set1_epi32(2 * w));
    __m256d lo = _mm256_loadu_pd(sums), hi = _mm256_loadu_pd(sums + 4);
    const __m256d scale = _mm256_set1_pd(inv);
    for (int x = wr.hmax + 1; x <= innerEnd; ++x) {
        for (int dy = wr.first; dy <= wr.last; ++dy) {
            const int h = HalfWidth(v, dy);
            const float* row = v.prepass + (size_t)(y + dy) * (size_t)w * 2;
            const __m256 added = _mm256_i32gather_ps(row + 2 * (x + h), lanes, 4);
            const __m256 removed = _mm256_i32gather_ps(row + 2 * (x - h - 1), lanes, 4);
            lo = _mm256_add_pd(lo, _mm256_sub_pd(_mm256_cvtps_pd(_mm256_castps256_ps128(added)),
                                                 _mm256_cvtps_pd(_mm256_castps256_ps128(removed))));
            hi = _mm256_add_pd(hi, _mm256_sub_pd(_mm256_cvtps_pd(_mm256_extractf128_ps(added, 1)),
                                                 _mm256_cvtps_pd(_mm256_extractf128_ps(removed, 1))));
        }
        float mean[8];
        _mm_storeu_ps(mean, _mm256_cvtpd_ps(_mm256_mul_pd(lo, scale)));
        _mm_storeu_ps(mean + 4, _mm256_cvtpd_ps(_mm256_mul_pd(hi, scale)));
        for (int j = 0; j < 8; ++j)
            MapRow(v, y + j)[x] = RZ_FocusWeight(mean[j], v.gain, v.threshold);
    }
}

// Direct window means at column x of the same eight rows (see InnerRun8), one row a lane:
// each lane adds whole blocks through the block sums and then single values, row by row,
// in the double steps of DirectMeanBlocks. The eight means go to mean, the window sums to
// sums.
__attribute__((target("avx2"))) void DirectMean8(const RZ_FocusTaskRecord& v, const WindowRows& wr, int x, int y,
                                                 float* mean, double* sums)
{
    const int w = v.width, L = s_sumElements, lastBlock = w - L - 2;
    const __m256i lanes = _mm256_mullo_epi32(_mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7), _mm256_set1_epi32(2 * w));
    __m256d lo = _mm256_setzero_pd(), hi = _mm256_setzero_pd();
    int64_t count = 0;
    for (int dy = wr.first; dy <= wr.last; ++dy) {
        int a, b;
        const float* row = WindowRowSpan(v, x, y, dy, &a, &b);
        __m256d rowLo = _mm256_setzero_pd(), rowHi = _mm256_setzero_pd();
        // Whole blocks (odd slots: block sums), then single values (even slots).
        int c = a;
        for (int single = 0; single < 2; ++single) {
            for (; single ? c <= b : (c + L - 1 <= b && c <= lastBlock); c += single ? 1 : L) {
                const __m256 g = _mm256_i32gather_ps(row + 2 * c + (single ? 0 : 1), lanes, 4);
                rowLo = _mm256_add_pd(rowLo, _mm256_cvtps_pd(_mm256_castps256_ps128(g)));
                rowHi = _mm256_add_pd(rowHi, _mm256_cvtps_pd(_mm256_extractf128_ps(g, 1)));
            }
        }
        lo = _mm256_add_pd(lo, rowLo);
        hi = _mm256_add_pd(hi, rowHi);
        count += b - a + 1;
    }
    _mm256_storeu_pd(sums, lo);
    _mm256_storeu_pd(sums + 4, hi);
    const __m256d n = _mm256_set1_pd((double)count);
    _mm_storeu_ps(mean, _mm256_cvtpd_ps(_mm256_div_pd(lo, n)));
    _mm_storeu_ps(mean + 4, _mm256_cvtpd_ps(_mm256_div_pd(hi, n)));
}

bool WideFocus()
{
    static const bool s_wide = __builtin_cpu_supports("avx2") != 0;
    return s_wide;
}
#endif

}  // namespace

void RZ_Task_focuscalcweightsincremental(TaskFuncParams tp)
{
    const RZ_FocusTaskRecord& v = Rec(tp);
    const int w = v.width;
    for (int y = tp.yfrom; y < tp.yto; ++y) {
#ifdef RZ_FOCUS_WIDE
        // Eight rows at once where none of their windows is clipped at the top or bottom.
        if (y + 7 < tp.yto && y - v.n >= 0 && y + 7 + v.n <= v.height - 1 && WideFocus()) {
            const WindowRows wr = GetWindowRows(v, y);
            const int hm = wr.hmax;
            if (w >= 2 * hm + 2) {
                double sums[8];
                float mean[8];
                // The borders directly; the last left one starts the carried sums.
                auto border = [&](int x) {
                    DirectMean8(v, wr, x, y, mean, sums);
                    for (int j = 0; j < 8; ++j)
                        MapRow(v, y + j)[x] = RZ_FocusWeight(mean[j], v.gain, v.threshold);
                };
                for (int x = 0; x <= hm; ++x)
                    border(x);
                int64_t count = 0;
                for (int dy = wr.first; dy <= wr.last; ++dy)
                    count += 2 * HalfWidth(v, dy) + 1;
                InnerRun8(v, wr, y, sums, 1.0 / (double)count);
                for (int x = w - hm - 1; x < w; ++x)
                    border(x);
                y += 7;
                continue;
            }
        }
#endif
        const WindowRows wr = GetWindowRows(v, y);
        uint16_t* out = MapRow(v, y);
        const int hm = wr.hmax;
        if (w < 2 * hm + 2) {
            for (int x = 0; x < w; ++x)
                out[x] = RZ_FocusWeight(DirectMeanBlocks(v, wr, x, y, nullptr), v.gain, v.threshold);
            continue;
        }
        // Left border directly; the last of them starts the sliding sum.
        double sum = 0.0;
        for (int x = 0; x <= hm; ++x)
            out[x] = RZ_FocusWeight(DirectMeanBlocks(v, wr, x, y, &sum), v.gain, v.threshold);
        // Inner run: no window row is clipped, the count is constant.
        int64_t count = 0;
        for (int dy = wr.first; dy <= wr.last; ++dy)
            count += 2 * HalfWidth(v, dy) + 1;
        const double inv = 1.0 / (double)count;
        const int innerEnd = w - hm - 2;
        for (int x = hm + 1; x <= innerEnd; ++x) {
            for (int dy = wr.first; dy <= wr.last; ++dy) {
                const int h = HalfWidth(v, dy);
                const float* row = v.prepass + (size_t)(y + dy) * (size_t)w * 2;
                sum += (double)row[2 * (x + h)] - (double)row[2 * (x - h - 1)];
            }
            out[x] = RZ_FocusWeight((float)(sum * inv), v.gain, v.threshold);
        }
        // Right border directly.
        for (int x = innerEnd + 1; x < w; ++x)
            out[x] = RZ_FocusWeight(DirectMeanBlocks(v, wr, x, y, nullptr), v.gain, v.threshold);
    }
}

void RZ_Task_focuscalcweights(TaskFuncParams tp)
{
    const RZ_FocusTaskRecord& v = Rec(tp);
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        uint16_t* out = MapRow(v, y);
        for (int x = 0; x < v.width; ++x)
            out[x] = RZ_FocusWeight(DirectMeanPairs(v, x, y), v.gain, v.threshold);
    }
}

void RZ_Task_focuscalcweights_lumweight(TaskFuncParams tp)
{
    const RZ_FocusTaskRecord& v = Rec(tp);
    const int ch = v.sourcechannels;
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        uint16_t* out = MapRow(v, y);
        const uint16_t* s = v.source + (size_t)y * (size_t)v.width * ch;
        for (int x = 0; x < v.width; ++x, s += ch) {
            const float lum =
                ((float)s[0] * v.flumr + (float)s[1] * v.flumg + (float)s[2] * v.flumb) * kInv65535 +
                0.001f;
            out[x] = RZ_FocusWeight(DirectMeanPairs(v, x, y) / lum, v.gain, v.threshold);
        }
    }
}

namespace {

// Lin (centre against the window mean) or Lum (mean absolute difference) at every pixel
// of the task's rows, directly over the luminance picture.
template <bool Lin>
void LinLumRows(const TaskFuncParams& tp)
{
    const RZ_FocusTaskRecord& v = Rec(tp);
    const int w = v.width;
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        const WindowRows wr = GetWindowRows(v, y);
        uint16_t* out = MapRow(v, y);
        const uint16_t* centreRow = v.luminance + (size_t)y * (size_t)w;
        for (int x = 0; x < w; ++x) {
            const int yc = centreRow[x];
            int64_t s = 0;
            int64_t count = 0;
            for (int dy = wr.first; dy <= wr.last; ++dy) {
                const int h = HalfWidth(v, dy);
                const int a = x - h < 0 ? 0 : x - h;
                const int b = x + h > w - 1 ? w - 1 : x + h;
                const uint16_t* row = v.luminance + (size_t)(y + dy) * (size_t)w;
                if (Lin) {
                    for (int c = a; c <= b; ++c)
                        s += row[c];
                } else {
                    for (int c = a; c <= b; ++c)
                        s += std::abs(yc - (int)row[c]);
                }
                count += b - a + 1;
            }
            float m;
            if (Lin)
                m = (float)(std::fabs((double)count * yc - (double)s) / 65535.0 / (double)count);
            else
                m = (float)((double)s / (double)count / 65535.0);
            out[x] = RZ_FocusWeight(m, v.gain, v.threshold);
        }
    }
}

}  // namespace

void RZ_Task_calcPixelHDRfocusstacklin(TaskFuncParams tp)
{
    LinLumRows<true>(tp);
}

void RZ_Task_calcPixelHDRfocusstacklum(TaskFuncParams tp)
{
    LinLumRows<false>(tp);
}

// ---------------------------------------------------------------------------------------
// Pyramid tasks
// ---------------------------------------------------------------------------------------

void RZ_Tasksum_calcPixelHDRfocusstackpyramid(TaskFuncParams tp)
{
    const RZ_FocusTaskRecord& v = Rec(tp);
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        const size_t o = (size_t)y * (size_t)v.fullwidth;
        int32_t* a = v.accumulator + o;
        const uint16_t* m = v.fullmap + o;
        for (int x = 0; x < v.fullwidth; ++x)
            a[x] += m[x];
    }
}

void RZ_Taskdiv_calcPixelHDRfocusstackpyramid(TaskFuncParams tp)
{
    const RZ_FocusTaskRecord& v = Rec(tp);
    const int d = v.divisor > 0 ? v.divisor : 1;
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        const size_t o = (size_t)y * (size_t)v.fullwidth;
        const int32_t* a = v.accumulator + o;
        uint16_t* m = v.fullmap + o;
        for (int x = 0; x < v.fullwidth; ++x)
            m[x] = (uint16_t)(a[x] / d);
    }
}

// ---------------------------------------------------------------------------------------
// Drivers
// ---------------------------------------------------------------------------------------

int RZ_calcPixelHDRfocusstack_selector(int type, unsigned width, unsigned height,
                                       unsigned short* source, unsigned short* destination,
                                       unsigned, unsigned, RZ_Params* params)
{
    if (type < 0 || type > 3 || !ValidArguments(width, height, source, destination, params))
        return RZ_ERR_NOBUFFER;
    if (width == 0 || height == 0)
        return RZ_OK;
    const int w = (int)width, h = (int)height;
    RZ_FocusSetup su;
    RZ_FocusComputeSetup(w, h, kThresholdFactor[type], params, &su);
    SetFocusSumElements(su.n);
    const bool scaled = su.scale != 1.0f;
    // Pre-pass records (8 bytes per pixel), then the shrunken exposure and the scaled map.
    uint8_t* scratch = static_cast<uint8_t*>(
        RZ_FrameScratch(su.scaledWidth, su.scaledHeight, scaled ? 16 : 8));
    if (scratch == nullptr)
        return RZ_ERR_NOMEMORY;
    const size_t px = (size_t)su.scaledWidth * (size_t)su.scaledHeight;
    float* prepass = reinterpret_cast<float*>(scratch);
    uint16_t* work = reinterpret_cast<uint16_t*>(scratch + px * 8);
    SelectorScale(type, su.scale, w, h, source, destination, prepass, work, su, params);
    return RZ_OK;
}

int RZ_calcPixelHDRfocusstackpyramid_selector(int type, unsigned width, unsigned height,
                                              unsigned short* source,
                                              unsigned short* destination, unsigned, unsigned,
                                              RZ_Params* params)
{
    if (type < 0 || type > 3 || !ValidArguments(width, height, source, destination, params))
        return RZ_ERR_NOBUFFER;
    if (width == 0 || height == 0)
        return RZ_OK;
    const int w = (int)width, h = (int)height;
    RZ_FocusSetup su;
    RZ_FocusComputeSetup(w, h, kThresholdFactor[type], params, &su);
    SetFocusSumElements(su.n);

    const float scales[3] = {su.scale, su.scale / 2.0f, su.scale / 4.0f};
    // Room for the shrunken exposure and scaled map of the largest pass that shrinks.
    size_t workPixels = 0;
    for (float s : scales) {
        if (s == 1.0f)
            continue;
        int sw, sh;
        ScaledSize(s, w, h, &sw, &sh);
        const size_t p = (size_t)sw * (size_t)sh;
        if (p > workPixels)
            workPixels = p;
    }
    float* prepass = static_cast<float*>(RZ_FrameScratch(su.scaledWidth, su.scaledHeight, 8));
    if (prepass == nullptr)
        return RZ_ERR_NOMEMORY;
    uint16_t* work = static_cast<uint16_t*>(RZ_FrameAlloc(workPixels * 8));
    int32_t* acc = static_cast<int32_t*>(RZ_FrameAlloc((size_t)w * (size_t)h * sizeof(int32_t)));
    if (work == nullptr || acc == nullptr) {
        RZ_FrameFree(work);
        RZ_FrameFree(acc);
        return RZ_ERR_NOMEMORY;
    }
    std::memset(acc, 0, (size_t)w * (size_t)h * sizeof(int32_t));

    for (float s : scales) {
        SelectorScale(type, s, w, h, source, destination, prepass, work, su, params);
        s_v.fullwidth = w;
        s_v.fullheight = h;
        s_v.accumulator = acc;
        s_v.fullmap = destination;
        RZ_FramePre2Pass(RZ_Tasksum_calcPixelHDRfocusstackpyramid, &TaskParams, h);
    }
    s_v.divisor = 3;
    RZ_FramePre2Pass(RZ_Taskdiv_calcPixelHDRfocusstackpyramid, &TaskParams, h);

    RZ_FrameFree(work);
    RZ_FrameFree(acc);
    return RZ_OK;
}

#define RZ_FOCUS_SELECTOR_KERNEL(name, form, type)                                           \
    int RZ_calcPixel##name(unsigned width, unsigned height, unsigned short* source,          \
                           unsigned short* destination, unsigned srcPixelBytes,              \
                           unsigned dstPixelBytes, RZ_Params* params)                        \
    {                                                                                         \
        return form(type, width, height, source, destination, srcPixelBytes, dstPixelBytes,  \
                    params);                                                                  \
    }

RZ_FOCUS_SELECTOR_KERNEL(HDRfocusstackmce, RZ_calcPixelHDRfocusstack_selector, 0)
RZ_FOCUS_SELECTOR_KERNEL(HDRfocusstackmse, RZ_calcPixelHDRfocusstack_selector, 1)
RZ_FOCUS_SELECTOR_KERNEL(HDRfocusstackvar, RZ_calcPixelHDRfocusstack_selector, 2)
RZ_FOCUS_SELECTOR_KERNEL(HDRfocusstackrgb, RZ_calcPixelHDRfocusstack_selector, 3)
RZ_FOCUS_SELECTOR_KERNEL(HDRfocusstackpyramidmce, RZ_calcPixelHDRfocusstackpyramid_selector, 0)
RZ_FOCUS_SELECTOR_KERNEL(HDRfocusstackpyramidmse, RZ_calcPixelHDRfocusstackpyramid_selector, 1)
RZ_FOCUS_SELECTOR_KERNEL(HDRfocusstackpyramidvar, RZ_calcPixelHDRfocusstackpyramid_selector, 2)
RZ_FOCUS_SELECTOR_KERNEL(HDRfocusstackpyramidrgb, RZ_calcPixelHDRfocusstackpyramid_selector, 3)

#undef RZ_FOCUS_SELECTOR_KERNEL

int RZ_calcPixelHDRfocusstacklin(unsigned width, unsigned height, unsigned short* source,
                                 unsigned short* destination, unsigned, unsigned,
                                 RZ_Params* params)
{
    return LinLum(true, width, height, source, destination, params);
}

int RZ_calcPixelHDRfocusstacklum(unsigned width, unsigned height, unsigned short* source,
                                 unsigned short* destination, unsigned, unsigned,
                                 RZ_Params* params)
{
    return LinLum(false, width, height, source, destination, params);
}
