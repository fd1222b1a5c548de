// Polar light driver and task, and the lightning bolt's walk and tasks.
#include <cmath>
#include <cstring>

#include "RZ_kernels.h"
#include "core/RZ_math.h"
#include "core/RZ_settings.h"
#include "overlay/RZ_overlay.h"

// flashes is the current nesting depth of RZ_calcFlash and flashcalls the total number of calls.
// The lightning driver zeroes both before the bolt, and new branches are only started while the
// depth is at most 299 and the call count is below RZ_FLASH_MAX_CALLS.
int flashes = 0;
int flashcalls = 0;

namespace {

// Curtain profile of a strip, top to bottom (brightest near the lower edge).
const int kProfile[13] = {1, 7, 18, 35, 56, 81, 102, 119, 134, 145, 152, 112, 1};

// The strip of step n at t = n / A: base row, height, half height and top row (the
// driver and the tasks share it).
struct Strip {
    // h is at least 1; half is 0 when h had to be forced to 1; top is the strip's first row.
    int h, half, top;
};

// The base row moves from line[1] to line[3] as t goes from 0 to 1. The height is curtain × H ×
// (0.7 ± 0.15 from freq[2] and freq[3]) × (1 - 0.8 × yb / H), so strips lower in the picture are
// shorter. For example, H 1000, curtain 0.5, factor 0.7 and yb 500 give h = 210 and half = 105.
// Top is yb, shifted by a wobble of at most 0.04 × dy × wobble, minus half, so the strip is
// centred on yb.
inline Strip StripAt(const RZ_OverlayV& v, float t, float U)
{
    const float dy = v.line[3] - v.line[1];
    const float H = (float)v.height;
    const int yb = (int)(t * dy + v.line[1]);
    int h = (int)(v.curtain * H * (0.1f * sinf(U * v.freq[2]) + 0.05f * sinf(U * v.freq[3]) + 0.7f) *
                  ((float)yb / H * -0.8f + 1.0f));
    int half = 0;
    // Forcing h to at least 1 keeps P = 12 / h in the task finite.
    if (h <= 0)
        h = 1;
    else
        half = h >> 1;
    const int top = yb + (int)((dy * sinf(U * v.freq[7]) * 0.05f + sinf(U * v.freq[8]) * dy * 0.03f) * 0.5f * v.wobble) - half;
    return Strip{h, half, top};
}

// Returns the column at a distance `along` from line[0], plus a sideways wobble of at most 0.08 ×
// dx from freq[0] and freq[1].
inline float ColumnAt(const RZ_OverlayV& v, float along, float U)
{
    const float dx = v.line[2] - v.line[0];
    return along + v.line[0] + dx * sinf(U * v.freq[0]) * 0.05f + sinf(U * v.freq[1]) * dx * 0.03f;
}

}  // namespace

// Every task walks all steps of the line but writes only the strip rows inside its own band. As a
// result, the bands the driver queues can run at once without overlapping writes.
void RZ_Task_calcPixelPolarLight(TaskFuncParams tp)
{
    const auto& v = *static_cast<const RZ_OverlayV*>(tp.pv);
    const float A = v.steps;
    if (!(A > 0.0f))
        return;
    const int W = v.width;
    const float dx = v.line[2] - v.line[0];
    // The first step always passes the check below, because last starts beyond any column on the
    // side opposite to dx. With dx 0 the check is never applied.
    float last = dx > 0.0f ? -1e9f : (dx < 0.0f ? 1e9f : 0.0f);
    const float halfA = A * 0.5f;
    float ac[3];
    for (int c = 0; c < 3; ++c)
        ac[c] = v.colour[c] * v.intensity;
    for (int n = 0; (float)n < A; ++n) {
        const float t = (float)n / A;
        const float U = (float)M_PI * t * v.wobble;
        const float xf = ColumnAt(v, dx * t, U);
        // A step whose column does not advance in the direction of dx is skipped. This stops a
        // sideways wobble from drawing back over strips already drawn.
        if ((dx > 0.0f && !(xf > last)) || (dx < 0.0f && !(xf < last)))
            continue;
        const int xi = (int)xf;
        // Each strip also writes column xi + 1, so xi must stay at or below W - 2.
        if (!(xi > 0 && xi < W - 1))
            continue;
        // T is 1 at the middle step and 0 at both ends. For example, A = 100 and n = 25 give d =
        // 0.5 and T = 0.75.
        const float d = fabsf(halfA - (float)n) / halfA;
        const float T = 1.0f - d * d;
        const float B = T * (sinf(U * v.freq[4]) * 0.15f + sinf(U * v.freq[5]) * 0.1f +
                             sinf(U * v.freq[6]) * 0.05f + 0.4f);
        // Steps too dim to draw still move last forward.
        if (B * v.intensity <= 0.05f) {
            last = xf;
            continue;
        }
        const Strip s = StripAt(v, t, U);
        // Strip row j maps to a profile position in the range 0 to just under 12, so k is at most
        // 11 and k + 1 stays inside kProfile.
        const float P = 12.0f / (float)s.h;
        // Brightness is split between columns xi and xi + 1 by the fractional part. For example,
        // xf = 10.25 puts 75 % on column 10 and 25 % on column 11.
        const float fr = xf - (float)xi;
        int L[3], R[3];
        for (int c = 0; c < 3; ++c) {
            L[c] = (int)(ac[c] * B * 256.0f * (1.0f - fr));
            R[c] = (int)(ac[c] * B * 256.0f * fr);
        }
        // This clips j so that row top + j falls in [yfrom, yto) and j stays in [0, h).
        const int jEnd = s.top + s.h >= tp.yto ? tp.yto - s.top : s.h;
        for (int j = tp.yfrom - s.top > 0 ? tp.yfrom - s.top : 0; j < jEnd; ++j) {
            const float pos = (float)j * P;
            const int k = (int)pos;
            const int q = (int)((pos - (float)k) * 256.0f);
            // pv is the profile value linearly interpolated with 8 fractional bits. L × pv carries
            // a scale of 256 × 256, which >> 16 removes. For example, L = 25 with profile 152 at q
            // = 0 adds 25 × 38912 >> 16 = 14.
            const int64_t pv = (int64_t)(256 - q) * kProfile[k] + (int64_t)q * kProfile[k + 1];
            uint16_t* px = v.destination + ((size_t)(s.top + j) * (size_t)W + (size_t)xi) * 3;
            for (int c = 0; c < 3; ++c) {
                const int64_t l = px[c] + (((int64_t)L[c] * pv) >> 16);
                const int64_t r = px[3 + c] + (((int64_t)R[c] * pv) >> 16);
                // The addition saturates at 65535 instead of wrapping.
                px[c] = (uint16_t)(l < 65535 ? l : 65535);
                px[3 + c] = (uint16_t)(r < 65535 ? r : 65535);
            }
        }
        last = xf;
    }
}

void RZ_TaskLayer_calcPixelPolarLight(TaskFuncParams tp) { RZ_TaskLayer_calcPixelFrame(tp); }

// Polar light: "Intensität" row 0, "Höhe" 1, "Fluktuation" 2, "Variante" 3, line row 4,
// colour row 5, combo row 6, geometry row 7. The curtain is drawn into a copy of the source
// in the scratch buffer (one pass over the rows it touches, bands of those rows only; the
// random frequencies drawn here from the fixed seed), then the destination is written once:
// a copy, or the frame's layer task over the untouched source. The source is never written
// before that last pass, and a cancel during the drawing leaves the destination as it was.
// Returns 0, -1 when the scratch buffer or the geometry tables cannot be had (nothing
// written), -2 bad arguments.
int RZ_calcPixelPolarLight(unsigned width, unsigned height, unsigned short* source,
                           unsigned short* destination, unsigned srcPixelBytes,
                           unsigned dstPixelBytes, RZ_Params* params)
{
    // Any result other than 1 (an error, or 0) is returned as it stands.
    const int begin =
        RZ_OverlayBegin(width, height, source, destination, srcPixelBytes, dstPixelBytes, params);
    if (begin != 1)
        return begin;
    RZ_OverlayV& v = RZ_overlayV;
    const int W = v.width, H = v.height;
    uint16_t* drawn = static_cast<uint16_t*>(RZ_FrameScratch(W, H, 6));
    if (drawn == nullptr || RZ_FramePrepareLayer(&v, 6, 7) != RZ_OK)
        return RZ_ERR_NOMEMORY;
    // The strips are added on top of a copy of the picture.
    std::memcpy(drawn, source, (size_t)W * (size_t)H * 6);
    const float* line = params->p[4];
    // The line ends in row 4 are fractions of the size, converted here to pixels.
    v.line[0] = line[0] * (float)W;
    v.line[1] = line[1] * (float)H;
    v.line[2] = line[2] * (float)W;
    v.line[3] = line[3] * (float)H;
    const float dx = v.line[2] - v.line[0], dy = v.line[3] - v.line[1];
    // The line gets ten steps per pixel of length, with at least 1 step. For example, a 300-pixel
    // line gives 3000 steps.
    const float A = 10.0f * sqrtf(dx * dx + dy * dy);
    v.steps = A > 1.0f ? A : 1.0f;

    // The generator is reseeded ceil(100 × "Variante") times from the fixed seed, so each variant
    // value always yields the same frequencies. For example, 0.05 gives five reseeds.
    RZ_UI_SetRandomSeed(305419896);
    for (int i = 0; 100.0f * params->p[3][0] > (float)i; ++i) {
        const int a = RZ_rand();
        const int c = RZ_rand();
        RZ_UI_SetRandomSeed(c * 32768 + a);
    }
    const float bases[9] = {2.97f, 5.77f, 1.79f, 7.53f, 5.34f, 13.97f, 37.33f, 3.75f, 11.11f};
    for (int k = 0; k < 9; ++k)
        v.freq[k] = (1.0f + (float)(RZ_rand() & 0x7fff) / 26384.0f) * bases[k];
    v.wobble = 0.7f * params->p[2][0];
    v.curtain = params->p[1][0];
    v.intensity = 25.0f * params->p[0][0];
    for (int c = 0; c < 3; ++c)
        v.colour[c] = params->p[5][2 + c];

    // The rows the strips touch.
    int lowest = H, highest = 0;
    // This pass repeats the task's geometry step by step to find the rows any strip covers, so the
    // bands span only those rows.
    for (int n = 0; (float)n < v.steps; ++n) {
        const float t = (float)n / v.steps;
        const float U = (float)M_PI * t * v.wobble;
        const int c = (int)ColumnAt(v, (float)n * dx / v.steps, U);
        if (c < 0 || c > W - 1)
            continue;
        const Strip s = StripAt(v, t, U);
        lowest = s.top < lowest ? s.top : lowest;
        highest = s.top + s.h > highest ? s.top + s.h : highest;
    }
    const int r0 = lowest > 0 ? lowest : 0;
    const int r1 = highest < H ? highest : H;
    // The tasks read and write the scratch copy through v.destination.
    v.destination = drawn;
    if (r0 < r1) {
        // The range [r0, r1) is split into threads × multiplier bands. Bands that come out empty
        // through rounding are skipped, and the last band always ends at r1. For example, r0 100,
        // r1 110 and 16 bands skip k = 1 and start with [100, 101).
        const int bands = RZ_FrameThreads() * RZ_FrameMultiplier();
        int from = r0;
        for (int k = 1; k <= bands; ++k) {
            int to = r0 + (int)((float)k / (float)bands * (float)(r1 - r0));
            to = k == bands || to > r1 ? r1 : to;
            if (to <= from)
                continue;
            // Each task gets its own copy of the shared parameters, with its own row range.
            TaskFuncParams tp = RZ_overlayTaskParams;
            tp.yfrom = from;
            tp.yto = to;
            C_AddTask(RZ_Task_calcPixelPolarLight, tp);
            from = to;
        }
        // All bands must finish before the scratch copy is used as the layer.
        C_WaitTasks();
    }
    if (RZ_FrameCancelled())
        return RZ_OK;
    v.base = source;
    v.layer = drawn;
    v.destination = destination;
    RZ_FrameLayerFinish(&RZ_overlayTaskParams, &v, false,
                        RZ_FRAME_PROGRESS_NONE | RZ_FRAME_FINISH_BEGUN);
    return RZ_OK;
}

// Walks one bolt from (x, y), adding soft discs of colour (r, g, b) into the float RGB picture
// light, and recurses for branches. Coordinates are scaled by s = 1 / sqrt(previewscalingfactor),
// which cancels the sqrt(previewscalingfactor) the lightning driver builds into its line ends.
void RZ_calcFlash(float* light, int trunk, int width, int height, RZ_Params* params, float J,
                  float D, float E, float dE, float b0, float db, float x, float y, float dx,
                  float dy, float r, float g, float b)
{
    ++flashes;
    ++flashcalls;
    // Rejected calls undo the depth count but stay in flashcalls.
    if (E < 0.001f || !(D > 0.0f) || params == nullptr || !(params->previewscalingfactor > 0.0f)) {
        --flashes;
        return;
    }
    const float s = 1.0f / sqrtf(params->previewscalingfactor);
    float M = E, chance = b0, vx = dx, vy = dy;
    do {
        const int cx = (int)(x * s), cy = (int)(y * s);
        const bool inside = cx >= 0 && cx < width && cy >= 0 && cy < height;
        // Geometry opacity shrinks the disc radius; outside the picture, or without geometry, the
        // factor is 1.
        const float u = params->geometry_needed != 0 && inside
                            ? RZ_calcGeometryMethodOpacity(cx, cy, width, height, 9, params)
                            : 1.0f;
        const float radius = D * u;
        // On the trunk, brightness ramps up from 0 over the first 5 % of the energy. For example,
        // E 1 and M 0.975 give a = 0.4875.
        const float a = trunk == 1 && M > 0.95f * E ? (E - M) * M / (0.05f * E) : M;
        const int n = (int)radius;
        // A radius below 1 draws only when D < 1; then n is 0 and only the centre pixel gets
        // weight a.
        if ((n >= 1 || D < 1.0f) && radius > 0.0f) {
            const float r2 = radius * radius;
            for (int j = -n; j <= n; ++j)
                for (int i = -n; i <= n; ++i) {
                    const int px = cx + i, py = cy + j;
                    if (px < 0 || px >= width || py < 0 || py >= height)
                        continue;
                    const float q = (float)(i * i + j * j) / r2;
                    if (!(q < 1.0f))
                        continue;
                    // The weight falls off as (1 - q)^4, reaching 0 at the disc edge.
                    const float w = (1.0f - q) * (1.0f - q) * (1.0f - q) * (1.0f - q) * a;
                    float* p = light + ((size_t)py * (size_t)width + (size_t)px) * 3;
                    p[0] += w * r;
                    p[1] += w * g;
                    p[2] += w * b;
                }
        }
        x += vx;
        y += vy;
        const int g1 = RZ_rand() & 0x7fff, g2 = RZ_rand() & 0x7fff;
        const float k = 0.5f * M + 0.5f;
        // The random jitter of ±0.5 × J / s shrinks with energy through k = 0.5M + 0.5. One eighth
        // of the start direction is mixed back in on each step, which keeps the bolt near its
        // heading.
        vx = 0.875f * (((float)(g1 - 16384) * (1.0f / 16384.0f) * 0.5f) * k * J / s + vx) + 0.125f * dx;
        vy = 0.875f * (((float)(g2 - 16384) * (1.0f / 16384.0f) * 0.5f) * k * J / s + vy) + 0.125f * dy;
        // Energy drops by dE per step, so the walk lasts about (E - 0.001) / dE steps, while the
        // branch chance grows by db.
        M -= dE;
        chance += db;
        if (flashes <= 299 && flashcalls < RZ_FLASH_MAX_CALLS) {
            const int g3 = RZ_rand() & 0x7fff;
            if (g3 < (int)(32767.0f * chance)) {
                const float f = (float)(RZ_rand() & 0x7fff) / 32767.0f * 0.25f + 0.5f;
                // A branch is scaled by f in [0.5, 0.75] in both width and energy. It fades by
                // 0.001 per step, heads along the average of the start and current directions, and
                // has no brightness ramp.
                RZ_calcFlash(light, 0, width, height, params, J, D * f, M * f, 0.001f, b0, db, x,
                             y, (dx + vx) * 0.5f, (dy + vy) * 0.5f, r, g, b);
            }
        }
    } while (M >= 0.001f);
    --flashes;
}

// Each destination value is the source converted with RZ_FRAME_TOFLOAT plus glowfactor × light,
// clamped to 65535 above 1.0. The lightning driver runs this once for the streaks and once for the
// blurred aura.
void RZ_TaskAddGlow_calcPixelFlash(TaskFuncParams tp)
{
    const auto& v = *static_cast<const RZ_OverlayV*>(tp.pv);
    const float k = v.glowfactor;
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        const size_t row = (size_t)y * (size_t)v.width * 3;
        const uint16_t* s = v.source + row;
        const float* gl = v.lightpicture + row;
        uint16_t* d = v.destination + row;
        for (size_t i = 0; i < (size_t)v.width * 3; ++i) {
            const float val = k * gl[i] + (float)s[i] * RZ_FRAME_TOFLOAT;
            d[i] = val > 1.0f ? 65535 : (uint16_t)(int)(val * 65535.0f);
        }
    }
}

// Each pixel is the blend of source and layer by blendmode and opacity.
void RZ_TaskLayer_calcPixelFlash(TaskFuncParams tp)
{
    const auto& v = *static_cast<const RZ_OverlayV*>(tp.pv);
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        const size_t row = (size_t)y * (size_t)v.width * 3;
        for (int x = 0; x < v.width; ++x) {
            const size_t i = row + (size_t)x * 3;
            const RZ_float3 r = RZ_calcLayerMethodOpacity(v.blendmode, RZ_FrameReadPixel(v.source + i),
                                                          RZ_FrameReadPixel(v.layer + i), v.opacity);
            RZ_FrameWritePixel(v.destination + i, r);
        }
    }
}
