// Box blur family: running-sum row and column passes, the threaded drivers that run them
// as row bands and column slices on the task pool, and the single-thread drivers.

#include "core/RZ_blur.h"

#include "core/RZ_memory.h"
#include "core/RZ_settings.h"
#include "core/RZ_tasks.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <type_traits>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace {

// What the tasks of one driver call read. Every driver call keeps its own record (on its
// stack, alive until its last wait) and hands it to its tasks through TaskFuncParams::pv.
struct BlurTaskData {
    int width;
    int height;
    int radius;       // radius of the current pass (cycle radius for the cycles tasks)
    int cycles;       // cycles tasks only
    const void* src;  // samples the tasks read
    void* dst;        // samples the tasks write
    short* structure[4];  // structure detection buffers
};

// Record of the structure detection, whose driver lives elsewhere.
BlurTaskData s_structureData;

inline BlurTaskData* Data(const TaskFuncParams& p)
{
    return reinterpret_cast<BlurTaskData*>(p.pv);
}

inline TaskParamsV* AsTaskParamsV(BlurTaskData* d)
{
    return reinterpret_cast<TaskParamsV*>(d);
}

// Integer window sums fit 32 bits while (2r + 1) x 65535 does; larger radii (only on
// pictures wider than 16384 pixels) sum in 64 bits.
constexpr int kMaxRadius32 = 16383;

// ---------------------------------------------------------------------------------------
// Normalisation of a window sum into an output sample
// ---------------------------------------------------------------------------------------

// ((S >> 8) x floor(65536 / (2r + 1))) >> 8 with arithmetic shifts. For 16-bit and 8-bit
// samples the product stays below 2^24 in magnitude, so 32-bit sums suffice for it.
template <class T>
struct FixedNorm {
    int32_t e;
    explicit FixedNorm(int r) : e(65536 / (2 * r + 1)) {}
    template <class S>
    T operator()(S s) const
    {
        return (T)(((s >> 8) * (S)e) >> 8);
    }
};

// Float: the raw window sum.
struct RawNorm {
    float operator()(double s) const { return (float)s; }
};

// Float: the sum times a factor.
struct ScaleNorm {
    float k;
    float operator()(double s) const { return (float)(s * k); }
};

// Float: the sum times a factor, negative results become 0.
struct ScaleClampNorm {
    float k;
    float operator()(double s) const
    {
        const float v = (float)(s * k);
        return v > 0.0f ? v : 0.0f;
    }
};

constexpr int kAll1 = 1;  // channel masks: bit c set = channel c is blurred
constexpr int kAll3 = 7;
constexpr int kRB = 5;

// ---------------------------------------------------------------------------------------
// Row pass, edges repeat
// ---------------------------------------------------------------------------------------

// Rows [y0, y1) of src into dst: out(x) = norm(sum of in(clamp(x + k)), k = -r..r).
// The running sum starts as r x first sample plus samples 0..r-1; per x it adds the
// sample at min(x + r, W - 1), writes, and drops the sample at max(x - r, 0).
template <class T, class Sum, int C, int Mask, class Norm>
void HorRows(const T* src, T* dst, int W, int y0, int y1, int r, const Norm& norm)
{
    const size_t stride = (size_t)W * C;
    for (int y = y0; y < y1; ++y) {
        const T* in = src + (size_t)y * stride;
        T* out = dst + (size_t)y * stride;
        Sum s[C];
        for (int c = 0; c < C; ++c) {
            if (!(Mask & (1 << c)))
                continue;
            s[c] = (Sum)r * (Sum)in[c];
            for (int k = 0; k < r; ++k)
                s[c] += (Sum)in[(size_t)std::min(k, W - 1) * C + c];
        }
        // Three stretches: the leading edge clamps while x + r runs past the row, the
        // trailing edge while x - r lies before it; in between both are plain indices.
        auto step = [&](int xo, int ia, int ib) {
            const T* a = in + (size_t)ia * C;
            const T* b = in + (size_t)ib * C;
            T* o = out + (size_t)xo * C;
            for (int c = 0; c < C; ++c) {
                if (!(Mask & (1 << c)))
                    continue;
                s[c] += (Sum)a[c];
                o[c] = norm(s[c]);
                s[c] -= (Sum)b[c];
            }
        };
        const int inner1 = std::max(0, W - r);  // first x with x + r >= W
        int x = 0;
        for (; x <= r && x < W; ++x)  // x - r <= 0
            step(x, std::min(x + r, W - 1), 0);
        for (; x < inner1; ++x)
            step(x, x + r, x - r);
        for (; x < W; ++x)
            step(x, std::min(x + r, W - 1), std::max(x - r, 0));
    }
}

// ---------------------------------------------------------------------------------------
// Column pass, edges repeat
// ---------------------------------------------------------------------------------------

#if defined(__x86_64__) && defined(__GNUC__)
#define RZ_BOXBLUR_WIDE 1

// One row of the column pass over the first n 16-bit samples with 32-bit sums and the
// fixed-point norm, eight samples at a time (AVX2): each output is ((S >> 8) x e) >> 8,
// written before the row entering and the row leaving are read (as the one-by-one loop
// does, which matters in place), then S takes the one and drops the other. Integer steps
// as the one-by-one loop; a window sum of 16-bit samples normalises to 0..65535, so
// packing the outputs to 16 bits is exact. Returns the samples done (a multiple of 8).
__attribute__((target("avx2"))) int VertRow8(const uint16_t* a, const uint16_t* b, uint16_t* o, int32_t* sums,
                                             int n, int32_t e)
{
    const __m256i E = _mm256_set1_epi32(e);
    int k = 0;
    for (; k + 8 <= n; k += 8) {
        const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(sums + k));
        const __m256i v = _mm256_srai_epi32(_mm256_mullo_epi32(_mm256_srai_epi32(s, 8), E), 8);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(o + k),
                         _mm_packus_epi32(_mm256_castsi256_si128(v), _mm256_extracti128_si256(v, 1)));
        const __m256i in = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(a + k)));
        const __m256i out = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(b + k)));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(sums + k), _mm256_add_epi32(s, _mm256_sub_epi32(in, out)));
    }
    return k;
}

bool WideBoxBlur()
{
    static const bool s_wide = __builtin_cpu_supports("avx2") != 0;
    return s_wide;
}
#endif

// Columns [x0, x1) of src into dst. sums holds (x1 - x0) x C values. The column sums
// start as r x row 0 plus rows 0..r (clamped); per row y the pass writes, adds row
// min(y + r + 1, H - 1) and drops row max(y - r, 0). Rows are walked in memory order.
template <class T, class Sum, int C, int Mask, class Norm>
void VertSlice(const T* src, T* dst, int W, int H, int r, int x0, int x1, Sum* sums,
               const Norm& norm)
{
    const int np = x1 - x0;
    if (np <= 0 || H <= 0)
        return;
    const size_t stride = (size_t)W * C;
    const size_t off = (size_t)x0 * C;
    auto row = [&](int y) { return src + (size_t)y * stride + off; };

    const T* r0 = row(0);
    for (int i = 0; i < np; ++i)
        for (int c = 0; c < C; ++c)
            if (Mask & (1 << c))
                sums[i * C + c] = (Sum)r * (Sum)r0[i * C + c];
    const int last = std::min(r, H - 1);
    for (int y = 0; y <= last; ++y) {
        const T* ry = row(y);
        for (int i = 0; i < np; ++i)
            for (int c = 0; c < C; ++c)
                if (Mask & (1 << c))
                    sums[i * C + c] += (Sum)ry[i * C + c];
    }
    if (r > H - 1) {  // window reaches below the picture: repeat the last row
        const Sum extra = (Sum)(r - (H - 1));
        const T* rl = row(H - 1);
        for (int i = 0; i < np; ++i)
            for (int c = 0; c < C; ++c)
                if (Mask & (1 << c))
                    sums[i * C + c] += extra * (Sum)rl[i * C + c];
    }

    constexpr bool kAllChannels = Mask == (1 << C) - 1;
    for (int y = 0; y < H; ++y) {
        T* o = dst + (size_t)y * stride + off;
        const T* a = row(std::min(y + r + 1, H - 1));
        const T* b = row(std::max(y - r, 0));
        if (kAllChannels) {  // one flat loop over the slice's samples
            const int n = np * C;
            int k = 0;
#ifdef RZ_BOXBLUR_WIDE
            if constexpr (std::is_same<T, uint16_t>::value && std::is_same<Sum, int32_t>::value &&
                          std::is_same<Norm, FixedNorm<uint16_t>>::value) {
                if (WideBoxBlur())
                    k = VertRow8(a, b, o, sums, n, norm.e);
            }
#endif
            for (; k < n; ++k) {
                o[k] = norm(sums[k]);
                sums[k] += (Sum)a[k] - (Sum)b[k];
            }
            continue;
        }
        for (int i = 0; i < np; ++i) {
            for (int c = 0; c < C; ++c) {
                if (!(Mask & (1 << c)))
                    continue;
                const int k = i * C + c;
                o[k] = norm(sums[k]);
                sums[k] += (Sum)a[k] - (Sum)b[k];
            }
        }
    }
}

// ---------------------------------------------------------------------------------------
// Wrap-around passes (one channel)
// ---------------------------------------------------------------------------------------

inline int Wrap(int64_t i, int n)
{
    const int64_t m = i % n;
    return (int)(m < 0 ? m + n : m);
}

// Rows [y0, y1): indices outside the row are taken modulo W, repeatedly when the window
// is wider than the row.
template <class T, class Sum, class Norm>
void HorRowsWrap(const T* src, T* dst, int W, int y0, int y1, int r, const Norm& norm)
{
    for (int y = y0; y < y1; ++y) {
        const T* in = src + (size_t)y * W;
        T* out = dst + (size_t)y * W;
        Sum s = 0;
        for (int64_t k = -r; k < r; ++k)
            s += (Sum)in[Wrap(k, W)];
        int ia = Wrap(r, W);
        int ib = Wrap(-(int64_t)r, W);
        for (int x = 0; x < W; ++x) {
            s += (Sum)in[ia];
            out[x] = norm(s);
            s -= (Sum)in[ib];
            if (++ia == W)
                ia = 0;
            if (++ib == W)
                ib = 0;
        }
    }
}

// All columns: rows outside the picture are taken modulo H.
template <class T, class Sum, class Norm>
void VertWrap(const T* src, T* dst, int W, int H, int r, Sum* sums, const Norm& norm)
{
    for (int i = 0; i < W; ++i)
        sums[i] = 0;
    for (int64_t k = -r; k < r; ++k) {
        const T* ry = src + (size_t)Wrap(k, H) * W;
        for (int i = 0; i < W; ++i)
            sums[i] += (Sum)ry[i];
    }
    int ia = Wrap(r, H);
    int ib = Wrap(-(int64_t)r, H);
    for (int y = 0; y < H; ++y) {
        const T* a = src + (size_t)ia * W;
        const T* b = src + (size_t)ib * W;
        T* o = dst + (size_t)y * W;
        for (int i = 0; i < W; ++i) {
            sums[i] += (Sum)a[i];
            o[i] = norm(sums[i]);
            sums[i] -= (Sum)b[i];
        }
        if (++ia == H)
            ia = 0;
        if (++ib == H)
            ib = 0;
    }
}

// ---------------------------------------------------------------------------------------
// Task bodies
// ---------------------------------------------------------------------------------------

// Columns of slice k of n (0-based), clamped to 0..W.
inline void SliceColumns(int k, int n, int W, int* x0, int* x1)
{
    if (n <= 0) {
        *x0 = *x1 = 0;
        return;
    }
    auto at = [&](int64_t i) {
        const int64_t x = i * (int64_t)W / n;
        return (int)std::max<int64_t>(0, std::min<int64_t>(W, x));
    };
    *x0 = at(k);
    *x1 = at((int64_t)k + 1);
}

template <class T, int C, int Mask>
void HorFixed(const BlurTaskData& d, const T* src, T* dst, int y0, int y1)
{
    const FixedNorm<T> norm(d.radius);
    if (d.radius <= kMaxRadius32)
        HorRows<T, int32_t, C, Mask>(src, dst, d.width, y0, y1, d.radius, norm);
    else
        HorRows<T, int64_t, C, Mask>(src, dst, d.width, y0, y1, d.radius, norm);
}

template <class T, int C, int Mask>
void VertFixed(const BlurTaskData& d, const T* src, T* dst, int x0, int x1, void* sums)
{
    const FixedNorm<T> norm(d.radius);
    if (d.radius <= kMaxRadius32)
        VertSlice<T, int32_t, C, Mask>(src, dst, d.width, d.height, d.radius, x0, x1,
                                       static_cast<int32_t*>(sums), norm);
    else
        VertSlice<T, int64_t, C, Mask>(src, dst, d.width, d.height, d.radius, x0, x1,
                                       static_cast<int64_t*>(sums), norm);
}

// Column sums of one slice: 64-bit slots are large enough for every sum type.
inline void* AllocSums(int columns, int channels)
{
    return std::malloc((size_t)std::max(columns, 1) * (size_t)channels * sizeof(int64_t));
}

template <class T, int C, int Mask>
void HorTask(TaskFuncParams p)
{
    const BlurTaskData& d = *Data(p);
    HorFixed<T, C, Mask>(d, static_cast<const T*>(d.src), static_cast<T*>(d.dst), p.yfrom,
                         p.yto);
}

template <class T, int C, int Mask>
void VertTask(TaskFuncParams p)
{
    const BlurTaskData& d = *Data(p);
    int x0, x1;
    SliceColumns(p.taskidx, p.taskcount, d.width, &x0, &x1);
    if (x1 <= x0)
        return;
    void* sums = AllocSums(x1 - x0, C);
    if (!sums)
        return;  // the slice keeps its previous content
    VertFixed<T, C, Mask>(d, static_cast<const T*>(d.src), static_cast<T*>(d.dst), x0, x1,
                          sums);
    std::free(sums);
}

// ---------------------------------------------------------------------------------------
// Pass plans
// ---------------------------------------------------------------------------------------

enum class Split { Ceiling, HalfUp, Truncate };

// Every one of `passes` passes at passRadius, lowered to width - 1 (the parameter-record
// drivers); returns how many ran.
template <class F>
int ForEachEqualPass(int passRadius, int passes, int width, F&& run)
{
    if (passes < 1 || passRadius <= 0 || width <= 0)
        return 0;
    const int r = passRadius >= width ? width - 1 : passRadius;
    if (r <= 0)
        return 0;
    for (int i = 0; i < passes; ++i)
        run(r);
    return passes;
}

// Calls run(r) for every pass that blurs, r lowered to width - 1; returns how many ran.
// A pass count below 1 or a radius of 0 or less runs nothing (and divides by nothing).
template <class F>
int ForEachPass(Split rule, int radius, int passes, int width, F&& run)
{
    if (passes < 1 || radius <= 0 || width <= 0)
        return 0;
    int count = 0;
    auto one = [&](int r) {
        if (r >= width)
            r = width - 1;
        if (r <= 0)
            return;
        run(r);
        ++count;
    };
    if (rule == Split::Truncate)
        return ForEachEqualPass(radius / passes, passes, width, run);
    const int64_t step = rule == Split::Ceiling ? ((int64_t)radius + passes - 1) / passes
                                                : ((int64_t)radius + 1) / passes;
    if (step <= 0)
        return 0;
    int64_t remaining = radius;
    for (int i = 0; i < passes && remaining > 0; ++i) {
        const int64_t share = std::min(step, remaining);
        remaining -= share;
        one((int)share);
    }
    return count;
}

// Would any pass run?
inline bool AnyPass(Split rule, int radius, int passes, int width)
{
    return ForEachPass(rule, radius, passes, width, [](int) {}) > 0;
}

// float -> int, truncated, NaN giving 0 and the range kept inside int.
inline int TruncToInt(float v)
{
    if (!(v == v))
        return 0;
    if (v >= 2.0e9f)
        return 2000000000;
    if (v <= -2.0e9f)
        return -2000000000;
    return (int)v;
}

// ---------------------------------------------------------------------------------------
// Threaded driver
// ---------------------------------------------------------------------------------------

inline int BandCount()
{
    const int64_t n = (int64_t)RZ_idealThreadCount * RZ_idealThreadMultiplier;
    return (int)std::max<int64_t>(1, std::min<int64_t>(n, 1 << 16));
}

// Queues one batch of row tasks over [0, H) and waits.
void RunRowBatch(RZ_TaskFunc task, BlurTaskData* d, int n)
{
    TaskFuncParams tp{};
    tp.pv = AsTaskParamsV(d);
    tp.xfrom = 0;
    tp.xto = d->width;
    RZ_RunBands(task, &tp, d->height, n);
}

// Queues one batch of column-slice tasks and waits.
void RunColumnBatch(RZ_TaskFunc task, BlurTaskData* d, int n)
{
    TaskFuncParams tp{};
    tp.pv = AsTaskParamsV(d);
    tp.yfrom = 0;
    tp.yto = d->height;
    tp.taskcount = n;
    for (int k = 0; k < n; ++k) {
        int x0, x1;
        SliceColumns(k, n, d->width, &x0, &x1);
        if (x1 <= x0)
            continue;
        tp.taskidx = k;
        tp.xfrom = x0;
        tp.xto = x1;
        C_AddTask(task, tp);
    }
    C_WaitTasks();
}

enum class Temp { Allocate, Caller, Scratch };

struct ThreadedKind {
    RZ_TaskFunc hor;
    RZ_TaskFunc vert;
    size_t pixelBytes;  // bytes of one pixel (all channels)
    bool copyWhenIdle;  // RGB16: a separate source is copied when no pass runs
    bool sizeError;     // RGB16: -99 for sizes of 0 or less
};

int RunThreaded(const ThreadedKind& k, Split rule, int radius, int passes, int W, int H,
                const void* src, void* dst, Temp tempKind, void* callerTemp)
{
    if (W <= 0 || H <= 0)
        return k.sizeError ? RZ_BLUR_ERR_SIZE : RZ_OK;
    if (!src || !dst)
        return RZ_ERR_NOBUFFER;
    if (tempKind == Temp::Caller && !callerTemp)
        return RZ_ERR_NOMEMORY;
    const size_t bytes = (size_t)W * (size_t)H * k.pixelBytes;
    if (!AnyPass(rule, radius, passes, W)) {
        if (k.copyWhenIdle && src != dst)
            std::memmove(dst, src, bytes);
        return RZ_OK;
    }

    void* temp = callerTemp;
    void* owned = nullptr;
    if (tempKind == Temp::Allocate) {
        owned = RZ_AllocLarge(bytes);
        temp = owned;
    } else if (tempKind == Temp::Scratch) {
        temp = RZ_UpdateBuffer((uint64_t)bytes);
    }
    if (!temp)
        return RZ_ERR_NOMEMORY;

    const int n = BandCount();
    BlurTaskData d{};
    d.width = W;
    d.height = H;
    bool first = true;
    ForEachPass(rule, radius, passes, W, [&](int r) {
        d.radius = r;
        d.src = first ? src : dst;
        d.dst = temp;
        RunRowBatch(k.hor, &d, n);
        d.src = temp;
        d.dst = dst;
        RunColumnBatch(k.vert, &d, n);
        first = false;
    });
    RZ_FreeLarge(owned);
    return RZ_OK;
}

const ThreadedKind kU16{RZ_hor_BlurUnsignedShortBufferKernelSize,
                        RZ_vert_BlurUnsignedShortBufferKernelSize, 2, false, false};
const ThreadedKind kS16{RZ_hor_BlurSignedShortBufferKernelSize,
                        RZ_vert_BlurSignedShortBufferKernelSize, 2, false, false};
const ThreadedKind kU8{RZ_hor_BlurUnsignedCharBufferKernelSize,
                       RZ_vert_BlurUnsignedCharBufferKernelSize, 1, false, false};
const ThreadedKind kRGB16{RZ_hor_BlurUnsignedShort3BufferKernelSize,
                          RZ_vert_BlurUnsignedShort3BufferKernelSize, 6, true, true};
const ThreadedKind kRB16{RZ_hor_BlurUnsignedShort3RBBufferKernelSize,
                         RZ_vert_BlurUnsignedShort3RBBufferKernelSize, 6, true, true};
const ThreadedKind kF3{RZ_hor_BlurFloat3BufferKernelSize, RZ_vert_BlurFloat3BufferKernelSize,
                       12, false, false};

// ---------------------------------------------------------------------------------------
// Single-thread driver
// ---------------------------------------------------------------------------------------

// Runs the given passes over the whole picture on the calling thread. rowPass(in, out, r)
// and colPass(in, out, r, sums) do one direction over all rows or columns.
template <class Plan, class RowPass, class ColPass>
int RunSingle(int W, int H, const void* src, void* dst, size_t pixelBytes, int channels,
              Plan&& plan, RowPass&& rowPass, ColPass&& colPass)
{
    if (W <= 0 || H <= 0)
        return RZ_OK;
    if (!src || !dst)
        return RZ_ERR_NOBUFFER;
    if (plan([](int) {}) == 0)
        return RZ_OK;
    void* temp = RZ_AllocLarge((size_t)W * (size_t)H * pixelBytes);
    void* sums = AllocSums(W, channels);
    if (!temp || !sums) {
        RZ_FreeLarge(temp);
        std::free(sums);
        return RZ_ERR_NOMEMORY;
    }
    bool first = true;
    plan([&](int r) {
        rowPass(first ? src : static_cast<const void*>(dst), temp, r);
        colPass(static_cast<const void*>(temp), dst, r, sums);
        first = false;
    });
    RZ_FreeLarge(temp);
    std::free(sums);
    return RZ_OK;
}

// Fixed-point single-thread passes, edges repeat.
template <class T, int C>
int SingleFixed(int W, int H, const T* src, T* dst, int radius, int passes)
{
    BlurTaskData d{};
    d.width = W;
    d.height = H;
    return RunSingle(
        W, H, src, dst, sizeof(T) * C, C,
        [&](auto&& f) { return ForEachPass(Split::Truncate, radius, passes, W, f); },
        [&](const void* in, void* out, int r) {
            d.radius = r;
            HorFixed<T, C, C == 3 ? kAll3 : kAll1>(d, static_cast<const T*>(in),
                                                   static_cast<T*>(out), 0, H);
        },
        [&](const void* in, void* out, int r, void* sums) {
            d.radius = r;
            VertFixed<T, C, C == 3 ? kAll3 : kAll1>(d, static_cast<const T*>(in),
                                                    static_cast<T*>(out), 0, W, sums);
        });
}

// Float single-thread passes: 1 / (2r + 1) in both directions, max(0, v) in the columns.
template <int C>
int SingleFloat(int W, int H, const float* src, float* dst, int radius, int passes)
{
    constexpr int mask = C == 3 ? kAll3 : kAll1;
    return RunSingle(
        W, H, src, dst, sizeof(float) * C, C,
        [&](auto&& f) { return ForEachPass(Split::Truncate, radius, passes, W, f); },
        [&](const void* in, void* out, int r) {
            const ScaleNorm norm{1.0f / (float)(2 * r + 1)};
            HorRows<float, double, C, mask>(static_cast<const float*>(in),
                                            static_cast<float*>(out), W, 0, H, r, norm);
        },
        [&](const void* in, void* out, int r, void* sums) {
            const ScaleClampNorm norm{1.0f / (float)(2 * r + 1)};
            VertSlice<float, double, C, mask>(static_cast<const float*>(in),
                                              static_cast<float*>(out), W, H, r, 0, W,
                                              static_cast<double*>(sums), norm);
        });
}

// One-channel 16-bit passes driven by a parameter record; wrap selects the NoClip edges.
template <class T, class Plan>
int SingleRecord(int W, int H, const T* src, T* dst, bool wrap, Plan&& plan)
{
    BlurTaskData d{};
    d.width = W;
    d.height = H;
    return RunSingle(
        W, H, src, dst, sizeof(T), 1, plan,
        [&](const void* in, void* out, int r) {
            d.radius = r;
            if (!wrap) {
                HorFixed<T, 1, kAll1>(d, static_cast<const T*>(in), static_cast<T*>(out), 0, H);
                return;
            }
            const FixedNorm<T> norm(r);
            if (r <= kMaxRadius32)
                HorRowsWrap<T, int32_t>(static_cast<const T*>(in), static_cast<T*>(out), W, 0,
                                        H, r, norm);
            else
                HorRowsWrap<T, int64_t>(static_cast<const T*>(in), static_cast<T*>(out), W, 0,
                                        H, r, norm);
        },
        [&](const void* in, void* out, int r, void* sums) {
            d.radius = r;
            if (!wrap) {
                VertFixed<T, 1, kAll1>(d, static_cast<const T*>(in), static_cast<T*>(out), 0,
                                       W, sums);
                return;
            }
            const FixedNorm<T> norm(r);
            if (r <= kMaxRadius32)
                VertWrap<T, int32_t>(static_cast<const T*>(in), static_cast<T*>(out), W, H, r,
                                     static_cast<int32_t*>(sums), norm);
            else
                VertWrap<T, int64_t>(static_cast<const T*>(in), static_cast<T*>(out), W, H, r,
                                     static_cast<int64_t*>(sums), norm);
        });
}

// Parameter-record drivers with equal passes: trunc(p0 / p1) per pass, trunc(p1) passes.
template <class T>
int RecordTruncate(int W, int H, const T* src, T* dst, const RZ_Params* params, bool wrap)
{
    if (!params)
        return RZ_ERR_NOBUFFER;
    const float p0 = params->p[0][0];
    const float p1 = params->p[1][0];
    const int passes = TruncToInt(p1);
    const int passRadius = passes >= 1 ? TruncToInt(p0 / p1) : 0;
    return SingleRecord<T>(W, H, src, dst, wrap, [&](auto&& f) {
        return ForEachEqualPass(passRadius, passes, W, f);
    });
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Tasks
// ---------------------------------------------------------------------------------------

void RZ_hor_BlurSignedShortBufferKernelSize(TaskFuncParams p) { HorTask<short, 1, kAll1>(p); }
void RZ_hor_BlurUnsignedShortBufferKernelSize(TaskFuncParams p)
{
    HorTask<unsigned short, 1, kAll1>(p);
}
void RZ_hor_BlurUnsignedShort3BufferKernelSize(TaskFuncParams p)
{
    HorTask<unsigned short, 3, kAll3>(p);
}
void RZ_hor_BlurUnsignedShort3RBBufferKernelSize(TaskFuncParams p)
{
    HorTask<unsigned short, 3, kRB>(p);
}
void RZ_hor_BlurUnsignedCharBufferKernelSize(TaskFuncParams p)
{
    HorTask<unsigned char, 1, kAll1>(p);
}

void RZ_vert_BlurSignedShortBufferKernelSize(TaskFuncParams p) { VertTask<short, 1, kAll1>(p); }
void RZ_vert_BlurUnsignedShortBufferKernelSize(TaskFuncParams p)
{
    VertTask<unsigned short, 1, kAll1>(p);
}
void RZ_vert_BlurUnsignedShort3BufferKernelSize(TaskFuncParams p)
{
    VertTask<unsigned short, 3, kAll3>(p);
}
void RZ_vert_BlurUnsignedShort3RBBufferKernelSize(TaskFuncParams p)
{
    VertTask<unsigned short, 3, kRB>(p);
}
void RZ_vert_BlurUnsignedCharBufferKernelSize(TaskFuncParams p)
{
    VertTask<unsigned char, 1, kAll1>(p);
}

// Float RGB rows keep the raw window sums; the columns normalise by 1 / (2r + 1)^2.
void RZ_hor_BlurFloat3BufferKernelSize(TaskFuncParams p)
{
    const BlurTaskData& d = *Data(p);
    HorRows<float, double, 3, kAll3>(static_cast<const float*>(d.src),
                                     static_cast<float*>(d.dst), d.width, p.yfrom, p.yto,
                                     d.radius, RawNorm{});
}

void RZ_vert_BlurFloat3BufferKernelSize(TaskFuncParams p)
{
    const BlurTaskData& d = *Data(p);
    int x0, x1;
    SliceColumns(p.taskidx, p.taskcount, d.width, &x0, &x1);
    if (x1 <= x0)
        return;
    void* sums = AllocSums(x1 - x0, 3);
    if (!sums)
        return;
    const float w = (float)(2 * d.radius + 1);
    const ScaleNorm norm{1.0f / w / w};
    VertSlice<float, double, 3, kAll3>(static_cast<const float*>(d.src),
                                       static_cast<float*>(d.dst), d.width, d.height,
                                       d.radius, x0, x1, static_cast<double*>(sums), norm);
    std::free(sums);
}

// Cycle j of the rows reads src and writes dst for even j, the reverse for odd j.
void RZ_hor_BlurUnsignedShortBufferKernelSize_cycles(TaskFuncParams p)
{
    const BlurTaskData& d = *Data(p);
    unsigned short* a = static_cast<unsigned short*>(const_cast<void*>(d.src));
    unsigned short* b = static_cast<unsigned short*>(d.dst);
    for (int j = 0; j < d.cycles; ++j) {
        if (j % 2 == 0)
            HorFixed<unsigned short, 1, kAll1>(d, a, b, p.yfrom, p.yto);
        else
            HorFixed<unsigned short, 1, kAll1>(d, b, a, p.yfrom, p.yto);
    }
}

// The same alternation over the cycles of one column slice.
void RZ_vert_BlurUnsignedShortBufferKernelSize_cycles(TaskFuncParams p)
{
    const BlurTaskData& d = *Data(p);
    int x0, x1;
    SliceColumns(p.taskidx, p.taskcount, d.width, &x0, &x1);
    if (x1 <= x0)
        return;
    void* sums = AllocSums(x1 - x0, 1);
    if (!sums)
        return;
    unsigned short* a = static_cast<unsigned short*>(const_cast<void*>(d.src));
    unsigned short* b = static_cast<unsigned short*>(d.dst);
    for (int j = 0; j < d.cycles; ++j) {
        if (j % 2 == 0)
            VertFixed<unsigned short, 1, kAll1>(d, a, b, x0, x1, sums);
        else
            VertFixed<unsigned short, 1, kAll1>(d, b, a, x0, x1, sums);
    }
    std::free(sums);
}

TaskParamsV* RZ_SetBlurStructureDetectionBuffers(int width, int height, short* buffer1,
                                                 short* buffer2, short* buffer3,
                                                 short* buffer4)
{
    s_structureData = BlurTaskData{};
    s_structureData.width = width;
    s_structureData.height = height;
    s_structureData.structure[0] = buffer1;
    s_structureData.structure[1] = buffer2;
    s_structureData.structure[2] = buffer3;
    s_structureData.structure[3] = buffer4;
    return AsTaskParamsV(&s_structureData);
}

void RZ_task_blurStructureDetection(TaskFuncParams p)
{
    const BlurTaskData& d = p.pv ? *Data(p) : s_structureData;
    const int selector = p.yfrom;
    if (selector < 1 || selector > 4)
        return;
    short* buffer = d.structure[selector - 1];
    if (!buffer)
        return;
    if (RZ_UI_GetPanoramaMode())
        RZ_BlurSignedShortBufferNoClip(d.width, d.height, buffer, buffer, 2, 2, p.params);
    else
        RZ_BlurSignedShortBuffer(d.width, d.height, buffer, buffer, 2, 2, p.params);
}

// ---------------------------------------------------------------------------------------
// Threaded drivers
// ---------------------------------------------------------------------------------------

int RZ_MT_BlurUnsignedShortBufferKernelSize(int radius, int passes, int width, int height,
                                            const unsigned short* source,
                                            unsigned short* destination, int, int)
{
    return RunThreaded(kU16, Split::Ceiling, radius, passes, width, height, source,
                       destination, Temp::Allocate, nullptr);
}

int RZ_MT_BlurUnsignedShortBufferKernelSizeWithTemp(int radius, int passes, int width,
                                                    int height, const unsigned short* source,
                                                    unsigned short* destination,
                                                    unsigned short* temp)
{
    return RunThreaded(kU16, Split::Ceiling, radius, passes, width, height, source,
                       destination, Temp::Caller, temp);
}

int RZ_MT_BlurUnsignedShortBufferKernelSizeNoAlloc(int radius, int passes, int width,
                                                   int height, const unsigned short* source,
                                                   unsigned short* destination, int, int,
                                                   unsigned short* temp)
{
    return RunThreaded(kU16, Split::Truncate, radius, passes, width, height, source,
                       destination, Temp::Caller, temp);
}

int RZ_MT_BlurUnsignedShortBufferKernelSizeRZBuffer(int radius, int passes, int width,
                                                    int height, const unsigned short* source,
                                                    unsigned short* destination, int, int)
{
    return RunThreaded(kU16, Split::Truncate, radius, passes, width, height, source,
                       destination, Temp::Scratch, nullptr);
}

int RZ_MT_BlurUnsignedShortBufferKernelSizeRZBuffer_linear(int radius, int cycles, int width,
                                                           int height, unsigned short* source,
                                                           unsigned short* destination, int,
                                                           int)
{
    if (width <= 0 || height <= 0)
        return RZ_OK;
    if (!source || !destination)
        return RZ_ERR_NOBUFFER;
    if (cycles < 1)
        return RZ_OK;
    int r = radius / cycles;
    if (r >= width)
        r = width - 1;
    if (r <= 0)
        return RZ_OK;
    unsigned short* scratch = static_cast<unsigned short*>(
        RZ_UpdateBuffer((uint64_t)width * (uint64_t)height * sizeof(unsigned short)));
    if (!scratch)
        return RZ_ERR_NOMEMORY;

    const int n = BandCount();
    BlurTaskData d{};
    d.width = width;
    d.height = height;
    d.radius = r;
    d.cycles = cycles;
    d.src = source;
    d.dst = scratch;
    RunRowBatch(RZ_hor_BlurUnsignedShortBufferKernelSize_cycles, &d, n);
    // The rows' last cycle wrote the scratch for an odd count, the source for an even one.
    if (cycles % 2 == 1) {
        d.src = scratch;
        d.dst = destination;
    } else {
        d.src = source;
        d.dst = scratch;
    }
    RunColumnBatch(RZ_vert_BlurUnsignedShortBufferKernelSize_cycles, &d, n);
    return RZ_OK;
}

int RZ_MT_BlurSignedShortBufferKernelSize(int radius, int passes, int width, int height,
                                          const short* source, short* destination, int, int)
{
    return RunThreaded(kS16, Split::Truncate, radius, passes, width, height, source,
                       destination, Temp::Allocate, nullptr);
}

int RZ_MT_BlurSignedShortBufferKernelSizeNoAlloc(int radius, int passes, int width, int height,
                                                 const short* source, short* destination, int,
                                                 int, short* temp)
{
    return RunThreaded(kS16, Split::Truncate, radius, passes, width, height, source,
                       destination, Temp::Caller, temp);
}

int RZ_MT_BlurUnsignedCharBufferKernelSize(int radius, int passes, int width, int height,
                                           const unsigned char* source,
                                           unsigned char* destination, int, int)
{
    return RunThreaded(kU8, Split::Ceiling, radius, passes, width, height, source, destination,
                       Temp::Allocate, nullptr);
}

int RZ_MT_BlurUnsignedCharBufferKernelSizeNoAlloc(int radius, int passes, int width,
                                                  int height, const unsigned char* source,
                                                  unsigned char* destination, int, int,
                                                  unsigned char* temp)
{
    return RunThreaded(kU8, Split::Ceiling, radius, passes, width, height, source, destination,
                       Temp::Caller, temp);
}

int RZ_MT_BlurUnsignedShort3BufferKernelSize(int radius, int passes, int width, int height,
                                             const unsigned short* source,
                                             unsigned short* destination, int, int)
{
    return RunThreaded(kRGB16, Split::Truncate, radius, passes, width, height, source,
                       destination, Temp::Allocate, nullptr);
}

int RZ_MT_BlurUnsignedShort3BufferKernelSizeNoAlloc(int radius, int passes, int width,
                                                    int height, const unsigned short* source,
                                                    unsigned short* destination, int, int,
                                                    unsigned short* temp)
{
    return RunThreaded(kRGB16, Split::Truncate, radius, passes, width, height, source,
                       destination, Temp::Caller, temp);
}

int RZ_MT_BlurUnsignedShort3RBBufferKernelSize(int radius, int passes, int width, int height,
                                               const unsigned short* source,
                                               unsigned short* destination, int, int)
{
    return RunThreaded(kRB16, Split::Truncate, radius, passes, width, height, source,
                       destination, Temp::Allocate, nullptr);
}

int RZ_MT_BlurFloat3BufferKernelSize(int radius, int passes, int width, int height,
                                     const float* source, float* destination, int, int)
{
    return RunThreaded(kF3, Split::Truncate, radius, passes, width, height, source,
                       destination, Temp::Allocate, nullptr);
}

// ---------------------------------------------------------------------------------------
// Single-thread drivers
// ---------------------------------------------------------------------------------------

int RZ_BlurUnsignedShortBufferKernelSize(int radius, int passes, int width, int height,
                                         const unsigned short* source,
                                         unsigned short* destination, int, int)
{
    return SingleFixed<unsigned short, 1>(width, height, source, destination, radius, passes);
}

int RZ_BlurUnsignedShort3BufferKernelSize(int radius, int passes, int width, int height,
                                          const unsigned short* source,
                                          unsigned short* destination, int, int)
{
    return SingleFixed<unsigned short, 3>(width, height, source, destination, radius, passes);
}

int RZ_BlurFloat3BufferKernelSize(int radius, int passes, int width, int height,
                                  const float* source, float* destination, int, int)
{
    return SingleFloat<3>(width, height, source, destination, radius, passes);
}

int RZ_BlurFloatBufferKernelSize(int radius, int passes, int width, int height,
                                 const float* source, float* destination, int, int)
{
    return SingleFloat<1>(width, height, source, destination, radius, passes);
}

int RZ_BlurUnsignedShortBuffer(int width, int height, const unsigned short* source,
                               unsigned short* destination, int, int, const RZ_Params* params)
{
    return RecordTruncate<unsigned short>(width, height, source, destination, params, false);
}

int RZ_BlurSignedShortBuffer(int width, int height, const short* source, short* destination,
                             int, int, const RZ_Params* params)
{
    return RecordTruncate<short>(width, height, source, destination, params, false);
}

int RZ_BlurSignedShortBufferNoClip(int width, int height, const short* source,
                                   short* destination, int, int, const RZ_Params* params)
{
    return RecordTruncate<short>(width, height, source, destination, params, true);
}

int RZ_BlurUnsignedShortBufferNoClip(int width, int height, const unsigned short* source,
                                     unsigned short* destination, int, int,
                                     const RZ_Params* params)
{
    if (!params)
        return RZ_ERR_NOBUFFER;
    const int radius = TruncToInt(params->p[0][0]);
    const int passes = TruncToInt(params->p[1][0]);
    return SingleRecord<unsigned short>(width, height, source, destination, true,
                                        [&](auto&& f) {
                                            return ForEachPass(Split::HalfUp, radius, passes,
                                                               width, f);
                                        });
}
