// Streak machinery: gradient data, vector fields, re-encoding, transposition, streak
// length, the streak pass and the glow normalisation (see RZ_streak.h).
#include "smooth/RZ_streak.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "core/RZ_blur.h"
#include "core/RZ_math.h"
#include "core/RZ_progress.h"
#include "core/RZ_tasks.h"

namespace {

constexpr float C = RZ_FRAME_TOFLOAT;

// Casts the task's pv back to the streak record the driver stored there; tasks only read it.
inline const RZ_StreakV& Record(const TaskFuncParams& tp) { return *static_cast<const RZ_StreakV*>(tp.pv); }

}  // namespace

int RZ_StreakRadius(const RZ_Params* params)
{
    // For example, s = 0.5 and a multiplier of 2 give 25, while s = 4 and a multiplier of 1 give
    // 100, which the clamp lowers to RZ_GRADIENT_MAX_RADIUS. A zero or negative product gives 1.
    const int r = (int)(25.0f * params->previewscalingfactor * params->unit_kernel_multiplier);
    return std::min(RZ_GRADIENT_MAX_RADIUS, std::max(1, r));
}

// Truncates, so small values give 0, which RZ_StreakSmooth treats as no smoothing. For example, p0
// = 0.4 and s = 0.25 give 25 x 0.4 x 0.5 = 5.
int RZ_StreakSmoothSize(float p0, float s) { return (int)(25.0f * (p0 * sqrtf(s))); }

int RZ_StreakLength(float A0, float f, int lmax)
{
    if (A0 < 1e-4f)
        return 0;
    int n = 0;
    // Counts multiplications while the amplitude is still at least 1e-4. For example, A0 = 1e-3
    // and f = 0.5 run through 5e-4, 2.5e-4, 1.25e-4 and 6.25e-5, giving 4. With f >= 1 only lmax
    // ends the loop, and lmax <= 0 gives 0.
    for (float a = A0; a >= 1e-4f && n < lmax; ++n)
        a *= f;
    return n;
}

// ---- luminance and gradient data ---------------------------------------------------

void RZ_TaskPre2_calcPixelKirlian(TaskFuncParams tp) { RZ_TaskPre2_calcPixelGradient(tp); }

bool RZ_StreakLuminancePass(TaskFuncParams* tp, int height)
{
    // Must run before the gradient pass, because RZ_StreakGradientPixel reads the luminance
    // picture v.lum that this pass fills.
    return RZ_FramePre2Pass(RZ_TaskPre2_calcPixelKirlian, tp, height);
}

void RZ_StreakGradientPixel(const RZ_StreakV& v, const RZ_Params* p, int x, int y, uint16_t out[3])
{
    const int w = v.width, h = v.height, R = v.radius, reach = RZ_GRADIENT_WEIGHT_REACH;
    const uint16_t* s = v.source + ((size_t)y * (size_t)w + (size_t)x) * 3;
    // D is the centre pixel's luminance, taken from the 3-channel source with the record's
    // weights. Every neighbour enters as the difference D minus its luminance.
    const float D = (float)s[0] * C * p->lumr + (float)s[1] * C * p->lumg + (float)s[2] * C * p->lumb;
    float Ex = 0.0f, Tx = 0.0f, Ey = 0.0f, Ty = 0.0f, Cs = 0.0f, N = 0.0f;
    // Clips the window's rows to the picture, so edge pixels use a one-sided window.
    const int dy0 = -std::min(y, R), dy1 = std::min(R, h - 1 - y);
    for (int dy = dy0; dy <= dy1; ++dy) {
        // The outline lx is indexed from RZ_MAX_KERNEL_HEIGHT so that negative dy can be used.
        // Each row's half-width is also capped by the weight tables' reach.
        const int hw = std::min<int>(reach, p->lx[RZ_MAX_KERNEL_HEIGHT + dy]);
        const int dx0 = std::max(-hw, -x), dx1 = std::min(hw, w - 1 - x);
        const float* row = v.lum + (size_t)(y + dy) * (size_t)w + (size_t)x;
        float rs = 0.0f;
        for (int dx = dx0; dx <= dx1; ++dx) {
            const float d = D - row[dx];
            Ex += d * v.weight[dx + reach];
            Tx += v.absWeight[dx + reach];
            rs += d;
            Cs += d;
        }
        // Guards against a row that clipping leaves empty (dx1 < dx0), so it adds nothing to Ty or
        // N.
        const float cnt = (float)(dx1 - dx0 + 1 > 0 ? dx1 - dx0 + 1 : 0);
        Ey += rs * v.weight[dy + reach];
        Ty += cnt * v.absWeight[dy + reach];
        N += cnt;
    }
    // Scales the weighted difference by its absolute weights, multiplies by 10 and adds 0.5 as the
    // stored zero. For example, Ex / Tx = 0.02 gives 0.7, stored as 45874. Ratios beyond ±0.05
    // clip to 0 or 65535.
    const float gx = Tx > 0.0f ? 10.0f * Ex / Tx + 0.5f : Ex + 0.5f;
    const float gy = Ty > 0.0f ? 10.0f * Ey / Ty + 0.5f : Ey + 0.5f;
    // The mean difference relative to the centre luminance, where 0.001 keeps black pixels from
    // dividing by zero. For example, D = 0.5 and a mean difference of 0.1 give 0.1 / 0.501 x 0.5 +
    // 0.5 ≈ 0.60.
    const float rc = (Cs / (D + 0.001f)) * (N > 0.0f ? 1.0f / N : 0.0f) * 0.5f + 0.5f;
    out[0] = RZ_StreakStore(gx);
    out[1] = RZ_StreakStore(rc);
    out[2] = RZ_StreakStore(gy);
}

void RZ_Task_calcPixelKirlianData(TaskFuncParams tp)
{
    // Each task covers its band of rows across the full width, and writes only its own pixels of
    // v.grad.
    const RZ_StreakV& v = Record(tp);
    for (int y = tp.yfrom; y < tp.yto; ++y)
        for (int x = 0; x < v.width; ++x)
            RZ_StreakGradientPixel(v, tp.params, x, y, v.grad + ((size_t)y * (size_t)v.width + (size_t)x) * 3);
}

bool RZ_StreakGradientPass(TaskFuncParams* tp, int height)
{
    return RZ_FrameMainPass(RZ_Task_calcPixelKirlianData, tp, height, RZ_FRAME_PROGRESS_NONE);
}

int RZ_StreakSmooth(uint16_t* grad, int w, int h, int bs)
{
    if (bs <= 0)
        return RZ_OK;
    // Smooths in place over 6-byte pixels with kernel size 5 x bs and 5 passes. Any failure of the
    // blur is reported as RZ_ERR_NOMEMORY.
    return RZ_MT_BlurUnsignedShort3RBBufferKernelSize(5 * bs, 5, w, h, grad, grad, 6, 6) == RZ_OK
               ? RZ_OK
               : RZ_ERR_NOMEMORY;
}

// ---- vector fields -----------------------------------------------------------------

void RZ_StreakRandomField(int16_t* field, int w, int h)
{
    // A fixed seed makes the field the same on every run. Each pixel draws x first, then y, in
    // row-major order, so the draw order fixes the field.
    RZ_UI_SetRandomSeed(305419896);
    const size_t pixels = (size_t)w * (size_t)h;
    for (size_t i = 0; i < pixels; ++i) {
        field[2 * i] = (int16_t)(2 * RZ_rand() - 32767);
        field[2 * i + 1] = (int16_t)(2 * RZ_rand() - 32767);
    }
}

void RZ_StreakAlldataField(float* field, const uint16_t* grad, int w, int h, float k, float W1, float variation)
{
    RZ_UI_SetRandomSeed(305419896);
    // The variation slider picks how many times the generator is reseeded from its own draws. For
    // example, variation 0.5 gives 59 reseedings, each from the low 15 bits of two draws, so every
    // slider value starts the frequency draws from a different state.
    const int reseeds = (int)(100.0f * variation + 9.0f);
    for (int i = 0; i < reseeds; ++i) {
        const int a = RZ_rand(), b = RZ_rand();
        RZ_UI_SetRandomSeed(((a & 0x7fff) << 16) + (b & 0x7fff));
    }
    // om[i] = (1.5 + r) x factor[i] x pi x W1 / (w + h), with r drawn in [0, 1). The frequencies
    // therefore shrink as the picture grows.
    const float base = (1.0f / (float)(w + h)) * 3.1415927f * W1;
    const float factors[6] = {5.71f, 3.64f, 9.43f, 9.93f, 5.37f, 21.43f};
    float om[6];
    for (int i = 0; i < 6; ++i)
        om[i] = (1.5f + (float)(RZ_rand() % 32767) / 32767.0f) * factors[i] * base;

    // Six sinusoids of one argument i. The table caches them for i in 0..w + h - 1.
    auto row = [om](int i, float t[6]) {
        const float fi = (float)i;
        t[0] = -sinf(fi * om[0]);
        t[1] = cosf(fi * om[1]);
        t[2] = sinf(fi * om[2]);
        t[3] = cosf(fi * om[3]);
        t[4] = sinf(fi * om[4]);
        t[5] = cosf(fi * om[5]);
    };
    const int entries = w + h;
    // When the table cannot be allocated, the tasks evaluate the sines per pixel instead, which is
    // slower but gives no error.
    float* table = static_cast<float*>(std::malloc((size_t)entries * 6 * sizeof(float)));
    if (table != nullptr)
        for (int i = 0; i < entries; ++i)
            row(i, table + (size_t)i * 6);
    // Tiles of 64 x 64 pixels: the gradient is read along rows, the field written along
    // columns, and a tile of both stays in the cache.
    constexpr int kTile = 64;
    // Bands are whole 64-column tile strips. Their transposed writes (x x h + y) therefore cover
    // disjoint ranges of the field.
    RZ_ForRowBands((w + kTile - 1) / kTile, RZ_FrameThreads() * RZ_FrameMultiplier(), [&](int b0, int b1) {
        float ta[6], tb[6];
        const int x1 = std::min(w, b1 * kTile);
        for (int y0 = 0; y0 < h; y0 += kTile) {
            const int y1 = std::min(h, y0 + kTile);
            for (int x = b0 * kTile; x < x1; ++x)
                for (int y = y0; y < y1; ++y) {
                    const float *a, *b;
                    if (table != nullptr) {
                        // y + x runs from 0 to w + h - 2 and h - y + x from 1 to w + h - 1, so
                        // both stay inside the table.
                        a = table + (size_t)(y + x) * 6;
                        b = table + (size_t)(h - y + x) * 6;
                    } else {
                        row(y + x, ta);
                        row(x - y, tb);
                        a = ta;
                        b = tb;
                    }
                    const uint16_t* g = grad + ((size_t)y * (size_t)w + (size_t)x) * 3;
                    float* F = field + ((size_t)x * (size_t)h + (size_t)y) * 4;
                    // The first two entries are the centred gradient components (0.5 means zero)
                    // scaled by the cohesion k. The last two are swirl terms scaled by W1.
                    F[0] = ((float)g[0] * C - 0.5f) * k;
                    F[1] = ((float)g[2] * C - 0.5f) * k;
                    F[2] = (a[0] + b[1] + b[2]) * 0.333f * W1 * 1.4f;
                    F[3] = ((b[3] + a[4] + a[5]) * 0.333f - 0.2f) * W1 * 1.4f;
                }
        }
    });
    // free accepts a null table, so the fallback path needs no separate branch.
    std::free(table);
}

// ---- re-encoding and transposition -------------------------------------------------

void RZ_TaskGradPrep_calcPixelFluidKirlian(TaskFuncParams tp)
{
    const RZ_StreakV& v = Record(tp);
    const float u = v.encodeScale;
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        uint16_t* g = v.grad + (size_t)y * (size_t)v.width * 3;
        for (int x = 0; x < v.width; ++x, g += 3) {
            // Centres the stored values on 32767. The results, offset by 32767 again, are the
            // walk's per-step velocity increments.
            const float d0 = (float)((int)g[0] - 32767), d2 = (float)((int)g[2] - 32767);
            float t0, t2;
            if (v.fluidEncoding) {
                t0 = d0 * u * C * 2.0f * 32767.0f;
                t2 = (d2 * u * C - 0.15f) * 32767.0f;
            } else {
                t0 = d0 * u * C * 32767.0f;
                t2 = d2 * u * C * 32767.0f;
            }
            // The cast does not clamp, so the scale must keep t within -32767..32768 for the value
            // to round-trip.
            g[0] = (uint16_t)((int)t0 + 32767);
            g[2] = (uint16_t)((int)t2 + 32767);
        }
    }
}

void RZ_StreakReencode(TaskFuncParams* tp, RZ_StreakV* v, uint16_t* grad, int w, int h, float scale, bool fluid)
{
    // Points the record at the buffer to re-encode, because the tasks read only the record. The
    // old pointer is restored afterwards so the caller's v->grad is unchanged. tp->pv must be v.
    uint16_t* const saved = v->grad;
    v->grad = grad;
    v->encodeScale = scale;
    v->fluidEncoding = fluid;
    (void)w;
    RZ_RunBands(RZ_TaskGradPrep_calcPixelFluidKirlian, tp, h, RZ_FrameThreads() * RZ_FrameMultiplier(),
                RZ_BANDS_RUN_REFUSED_HERE);
    v->grad = saved;
}

namespace {

// Rows [from, to) of the untransposed picture: Back false writes the transposed picture
// (x * h + y), Back true reads it.
template <bool Back>
void TransposeRows(const TaskFuncParams& tp)
{
    const RZ_StreakV& v = Record(tp);
    const size_t w = (size_t)v.width, h = (size_t)v.height;
    for (size_t y = (size_t)tp.yfrom; y < (size_t)tp.yto; ++y)
        for (size_t x = 0; x < w; ++x) {
            // Tasks split the untransposed rows. With either direction, each task writes only the
            // cells of its own rows.
            const size_t plain = (y * w + x) * 3, turned = (x * h + y) * 3;
            const uint16_t* s = v.rotIn + (Back ? turned : plain);
            uint16_t* d = v.rotOut + (Back ? plain : turned);
            d[0] = s[0];
            d[1] = s[1];
            d[2] = s[2];
        }
}

}  // namespace

void RZ_TaskRotate1_calcPixelFluidKirlian(TaskFuncParams tp) { TransposeRows<false>(tp); }
void RZ_TaskRotate2_calcPixelFluidKirlian(TaskFuncParams tp) { TransposeRows<true>(tp); }

void RZ_StreakTranspose(TaskFuncParams* tp, RZ_StreakV* v, const uint16_t* in, uint16_t* out, int w, int h, bool back)
{
    (void)w;
    // The bands read rotIn and rotOut through the record, so both must be set before RZ_RunBands
    // and tp->pv must be v.
    v->rotIn = in;
    v->rotOut = out;
    RZ_RunBands(back ? RZ_TaskRotate2_calcPixelFluidKirlian : RZ_TaskRotate1_calcPixelFluidKirlian, tp, h,
                RZ_FrameThreads() * RZ_FrameMultiplier(), RZ_BANDS_RUN_REFUSED_HERE);
}

// ---- streak pass and normalisation -------------------------------------------------

bool RZ_StreakPass(RZ_TaskFunc task, TaskFuncParams* tp, int H, int rowsPerBatch, bool evenColumns)
{
    const int n = RZ_FrameThreads(), K = n * RZ_FrameMultiplier();
    // For example, H = 1000, rowsPerBatch = 32 and n = 8 give 3 batches ending at rows 333, 666
    // and 1000. Small frames get a single batch.
    const int batches = std::max(1, (int)((float)H / (float)(rowsPerBatch * n)));
    int from = 0;
    for (int k = 1; k <= batches; ++k) {
        if (RZ_FrameCancelled())
            return false;
        const int e = k == batches ? H : std::min(H, (int)((float)k / (float)batches * (float)H));
        if (e > from) {
            bool refused = false;
            // Every task of a batch gets the same rows and tells its share apart only by taskidx
            // and taskcount. With evenColumns the indices are 0, 2, 4 and so on, out of 2K.
            for (int j = 0; j < K; ++j) {
                TaskFuncParams t = *tp;
                t.yfrom = from;
                t.yto = e;
                t.taskidx = evenColumns ? 2 * j : j;
                t.taskcount = evenColumns ? 2 * K : K;
                refused |= !RZ_TryAddTask(task, t);
            }
            // Waits for the whole batch before the next one. A refused task ends the pass as a
            // cancel would.
            C_WaitTasks();
            if (refused || RZ_FrameCancelled())
                return false;
            from = e;
        }
        C_AddMessage(category, progressstart + progressdelta * (float)e / (float)H);
    }
    return true;
}

float RZ_StreakNormalise(float* values, size_t count, float P, float G, float s)
{
    const int bands = RZ_FrameThreads() * RZ_FrameMultiplier();
    const int rows = (int)std::min<size_t>(count, (size_t)bands);
    // Computes a maximum per chunk in parallel, then reduces the chunk maxima on this thread.
    // Starting from 0 means negative values never raise M.
    std::vector<float> maxima((size_t)std::max(1, rows), 0.0f);
    auto range = [count, rows](int r0, size_t* a, size_t* b) {
        *a = count * (size_t)r0 / (size_t)rows;
        *b = count * (size_t)(r0 + 1) / (size_t)rows;
    };
    RZ_ForRowBands(rows, bands, [&](int r0, int r1) {
        for (int r = r0; r < r1; ++r) {
            size_t a, b;
            range(r, &a, &b);
            float m = 0.0f;
            for (size_t i = a; i < b; ++i)
                m = std::max(m, values[i]);
            maxima[(size_t)r] = m;
        }
    });
    float M = 0.0f;
    for (float m : maxima)
        M = std::max(M, m);
    // For example, P = 1, G = 0.5 and s = 1 give (1 x 0.5 x 2 + 0.25) / M = 1.25 / M, so the
    // largest value becomes 1.25. With no positive value, q is 0 and every value is zeroed.
    const float q = M > 0.0f ? (P * P * G * (1.0f + s) + 0.25f) / M : 0.0f;
    RZ_ForRowBands(rows, bands, [&](int r0, int r1) {
        for (int r = r0; r < r1; ++r) {
            size_t a, b;
            range(r, &a, &b);
            for (size_t i = a; i < b; ++i)
                values[i] *= q;
        }
    });
    return q;
}
