// Chalk drawing (see RZ_chalk.h).
#include "painterly/RZ_chalk.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "RZ_interpol.h"
#include "RZ_kernels.h"
#include "core/RZ_math.h"
#include "core/RZ_memory.h"
#include "frame/RZ_frame.h"
#include "frame/RZ_framestages.h"

namespace {

constexpr float C = RZ_FRAME_TOFLOAT;

// Largest r >= 0 with r^2 <= n (n >= 0).
inline int ISqrt(int n)
{
    // The double square root may be off by one either way; the two loops correct it: n 24 gives 4.
    int r = (int)std::sqrt((double)n);
    while (r > 0 && r * r > n)
        --r;
    while ((r + 1) * (r + 1) <= n)
        ++r;
    return r;
}

}  // namespace

// Each detail pixel o stamps a disc of radius s = int(o x C x reach) whose value falls from o at
// the centre as 1 - r²/s². Overlaps keep the maximum, so the result is independent of the order
// and of the band split, but `chalk` must be zeroed first.
void RZ_ChalkStampRows(const uint16_t* detail, uint16_t* chalk, int width, int height, float reach, int rowFrom,
                       int rowTo)
{
    // No stamp is larger than int(reach); one row more for the rounding of the factor.
    const int smax = (int)reach + 1;
    // Source rows up to smax away can reach this band, so they are scanned too.
    const int y0 = rowFrom - smax > 0 ? rowFrom - smax : 0;
    const int y1 = rowTo + smax < height ? rowTo + smax : height;
    for (int sy = y0; sy < y1; ++sy) {
        const uint16_t* drow = detail + (size_t)sy * (size_t)width;
        for (int x = 0; x < width; ++x) {
            const int o = drow[x];
            if (o == 0)
                continue;
            const int s = (int)((float)o * C * reach);
            if (s <= 0)
                continue;
            const float inv = 1.0f / (float)(s * s);
            // Row offsets are limited to |dy| < s and to the band.
            const int dyFirst = -(s - 1) > rowFrom - sy ? -(s - 1) : rowFrom - sy;
            const int dyLast = s - 1 < rowTo - 1 - sy ? s - 1 : rowTo - 1 - sy;
            for (int dy = dyFirst; dy <= dyLast; ++dy) {
                // hw is the largest offset with dx² + dy² < s², strictly inside the disc: s 3 and
                // dy 2 give ISqrt(4) = 2, and (2, 2) lies inside because 8 < 9.
                const int hw = ISqrt(s * s - dy * dy - 1);
                // Columns are clipped to the picture; nothing wraps.
                const int a = -hw > -x ? -hw : -x;
                const int b = hw < width - 1 - x ? hw : width - 1 - x;
                uint16_t* row = chalk + (size_t)(sy + dy) * (size_t)width + (size_t)x;
                for (int dx = a; dx <= b; ++dx) {
                    const int v = (int)((1.0f - (float)(dx * dx + dy * dy) * inv) * (float)o);
                    if (v > row[dx])
                        row[dx] = (uint16_t)v;
                }
            }
        }
    }
}

namespace {

struct ChalkV : RZ_FrameLayerV {
    uint16_t* chalkPic = nullptr;   // A: de-noised picture, later the drawing
    uint16_t* colour = nullptr;     // B
    uint16_t* detail = nullptr;     // D
    uint16_t* chalk = nullptr;      // C
    int whiten = 0;                 // k of "Bleichen"
    float q = 0.0f;                 // detail curve exponent
    float reach = 0.0f;             // R
    const unsigned char* texture = nullptr;
    int tw = 0, th = 0;
    float sigma = 0.0f;             // texture scale
    float beta = 0.0f;              // "Blenden"
    float tone[3] = {0.0f, 0.0f, 0.0f};
};

TaskFuncParams TaskParams;
ChalkV s_v;

void RZ_TaskColMap_calcPixelChalkPaint(TaskFuncParams tp)
{
    const ChalkV& v = *static_cast<const ChalkV*>(tp.pv);
    const int k = v.whiten;
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        const size_t row = (size_t)y * (size_t)v.width * 3;
        const uint16_t* a = v.chalkPic + row;
        uint16_t* b = v.colour + row;
        for (int x = 0; x < v.width; ++x, a += 3, b += 3) {
            float c[3];
            for (int i = 0; i < 3; ++i)
                c[i] = (float)((((int)a[i] * (16384 - k) + 65535 * k) >> 14) + 1) / 65535.0f;
            const float n = 1.0f / std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]);
            const float r = c[0] * n, g = c[1] * n, bl = c[2] * n;
            const float top = r > g ? (r > bl ? r : bl) : (g > bl ? g : bl);
            const float m = 65535.0f / top;
            // Each colour keeps its direction but is scaled so its largest component is 65535, for
            // example (32768, 16384, 0) becomes about (65535, 32767, 2).
            b[0] = (uint16_t)(int)(r * m);
            b[1] = (uint16_t)(int)(g * m);
            b[2] = (uint16_t)(int)(bl * m);
        }
    }
}

void RZ_TaskDetMapTab_calcPixelChalkPaint(TaskFuncParams tp)
{
    const ChalkV& v = *static_cast<const ChalkV*>(tp.pv);
    for (int i = tp.yfrom; i < tp.yto; ++i) {
        // The curve (i x C)^q is shifted down by 0.2 and stretched by 1/0.8: inputs with (i x C)^q
        // below 0.2 become 0, and i x C = 1 gives 65535.
        const float x = powf((float)i * C, v.q) - 0.2f;
        RZ_temp_table[i] = x < 0.0f ? 0.0f : x / 0.8f * 65535.0f;
    }
}

void RZ_TaskDetMap_calcPixelChalkPaint(TaskFuncParams tp)
{
    const ChalkV& v = *static_cast<const ChalkV*>(tp.pv);
    const int w = v.width, h = v.height;
    auto sum = [&](int x, int y) {
        const uint16_t* p = v.chalkPic + ((size_t)y * (size_t)w + (size_t)x) * 3;
        return (int)p[0] + (int)p[1] + (int)p[2];
    };
    for (int y = tp.yfrom; y < tp.yto; ++y)
        for (int x = 0; x < w; ++x) {
            const int s = sum(x, y);
            int S = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    if (dx == 0 && dy == 0)
                        continue;
                    // Neighbours beyond the border repeat the edge pixel.
                    const int nx = x + dx < 0 ? 0 : (x + dx >= w ? w - 1 : x + dx);
                    const int ny = y + dy < 0 ? 0 : (y + dy >= h ? h - 1 : y + dy);
                    S += std::abs(s - sum(nx, ny));
                }
            // S sums eight differences of three-channel sums: >> 3 takes about the mean and / 3
            // the per-channel mean, indexing RZ_temp_table filled by the table pass.
            v.detail[(size_t)y * (size_t)w + (size_t)x] = (uint16_t)(int)RZ_temp_table[(S >> 3) / 3];
        }
}

void RZ_TaskChaMap_calcPixelChalkPaint(TaskFuncParams tp)
{
    const ChalkV& v = *static_cast<const ChalkV*>(tp.pv);
    RZ_ChalkStampRows(v.detail, v.chalk, v.width, v.height, v.reach, tp.yfrom, tp.yto);
}

void RZ_TaskTextChaMap_calcPixelChalkPaint(TaskFuncParams tp)
{
    const ChalkV& v = *static_cast<const ChalkV*>(tp.pv);
    // Scaling both axes by the longest side keeps the texture's aspect; the -0.5 term centres it.
    const int M = v.width > v.height ? v.width : v.height;
    const float step = (1.0f / (float)M) * (float)v.tw * v.sigma;
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        const float ty = ((float)y / (float)M - 0.5f) * (float)v.th * v.sigma;
        float tx = -0.5f * (float)v.tw * v.sigma;
        uint16_t* c = v.chalk + (size_t)y * (size_t)v.width;
        for (int x = 0; x < v.width; ++x, tx += step) {
            const int G = RZ_tex2D8intBilinearSeemlessGToInt(v.tw, v.th, v.texture, tx, ty);
            // Scales the chalk value by (G >> 2) / 16384.
            c[x] = (uint16_t)(((G >> 2) * (int)c[x]) >> 14);
        }
    }
}

void RZ_TaskToImage_calcPixelChalkPaint(TaskFuncParams tp)
{
    const ChalkV& v = *static_cast<const ChalkV*>(tp.pv);
    const float b = v.beta;
    // The ground mixes source and tone by beta; its tone part is the same for every pixel, so it
    // is computed once.
    const float ground0[3] = {v.tone[0] * 65535.0f * (1.0f - b), v.tone[1] * 65535.0f * (1.0f - b),
                              v.tone[2] * 65535.0f * (1.0f - b)};
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        const size_t row = (size_t)y * (size_t)v.width;
        for (int x = 0; x < v.width; ++x) {
            const size_t i = row + (size_t)x;
            const float c = (float)v.chalk[i] * C;
            const uint16_t* s = v.source + i * 3;
            const uint16_t* col = v.colour + i * 3;
            uint16_t* a = v.chalkPic + i * 3;
            for (int k = 0; k < 3; ++k) {
                const float ground = (float)s[k] * b + ground0[k];
                // Chalk value c covers the ground with the colour map; the result overwrites A,
                // which the colour and detail passes have already read.
                a[k] = (uint16_t)(int)((float)col[k] * c + (1.0f - c) * ground);
            }
        }
    }
}

struct Run {
    uint16_t* a = nullptr;
    uint16_t* b = nullptr;
    uint16_t* d = nullptr;
    uint16_t* c = nullptr;
    bool Allocate(size_t n)
    {
        a = static_cast<uint16_t*>(RZ_FrameAlloc(n * 6));
        b = a ? static_cast<uint16_t*>(RZ_FrameAlloc(n * 6)) : nullptr;
        d = b ? static_cast<uint16_t*>(RZ_FrameAlloc(n * 2)) : nullptr;
        c = d ? static_cast<uint16_t*>(RZ_FrameAlloc(n * 2)) : nullptr;
        return c != nullptr;
    }
    ~Run()
    {
        RZ_FrameFree(a);
        RZ_FrameFree(b);
        RZ_FrameFree(d);
        RZ_FrameFree(c);
    }
};

}  // namespace

int RZ_calcPixelChalkPaint(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                           unsigned, unsigned, RZ_Params* params)
{
    ChalkV& v = s_v;
    v = ChalkV{};
    if (!RZ_FrameInitRecord(&v, &TaskParams, width, height, source, destination, 6, 6, params))
        return RZ_ERR_NOBUFFER;
    // Texture slots 510 onward; t 1 and 2 get a 0.4 scale.
    const int t = (int)(3.0f * params->p[0][0] + 0.05f);
    const int slot = 510 + t;
    v.texture = static_cast<const unsigned char*>(RZ_UI_GetTexturePointer(slot));
    v.tw = RZ_UI_GetTextureSizeX(slot);
    v.th = RZ_UI_GetTextureSizeY(slot);
    if (v.texture == nullptr || v.tw <= 0 || v.th <= 0)
        return RZ_ERR_NOMEMORY;
    if (v.width == 0 || v.height == 0)
        return RZ_OK;
    const int w = v.width, h = v.height;
    const size_t pixels = (size_t)w * (size_t)h;
    const float fine = params->p[2][0];
    v.whiten = (int)(16384.0f * params->p[3][0]);
    // The detail curve exponent runs from 0.9 (v 0) to 0.25 (v 1).
    v.q = (1.0f - powf(params->p[1][0], 0.5f)) * 0.65f + 0.25f;
    const float side = (float)(w > h ? w : h) * 0.02f;
    // Reach is 2 % of the longest side, at least 7, times 1 (fine 0) down to 0.5 (fine 1): a
    // 2000-pixel side with fine 0 gives 40.
    v.reach = ((1.0f - fine) * 0.5f + 0.5f) * (side > 7.0f ? side : 7.0f);
    v.sigma = (fine * 20.0f + 2.0f) * (t == 1 || t == 2 ? 0.4f : 1.0f);
    v.beta = params->p[4][0];
    for (int k = 0; k < 3; ++k)
        v.tone[k] = params->p[5][2 + k];

    Run b;
    if (!b.Allocate(pixels))
        return RZ_ERR_NOMEMORY;

    // De-noised picture: full strength, flat curve at 1, plain effect, no geometry.
    const int rc = RZ_FrameCompositeCall("RZ_calcPixelDeNoiseMinMax", width, height, source, b.a, 6, 6, params,
                                         [](RZ_Params* p) {
                                             // The fixed curve points (0.2 i, 1) for i 0..5 give
                                             // the de-noise its flat curve at 1.
                                             p->p[0][0] = 1.0f;
                                             for (int i = 0; i < 6; ++i) {
                                                 p->p[1][2 * i] = 0.2f * (float)i;
                                                 p->p[1][2 * i + 1] = 1.0f;
                                             }
                                             RZ_FrameCompositeNeutral(p, 2, 3);
                                         });
    // Any failure of the de-noise is reported as no memory.
    if (rc != RZ_OK)
        return RZ_ERR_NOMEMORY;
    if (RZ_FrameCancelled())
        return RZ_OK;
    if (RZ_FramePrepareLayer(&v, 6, 7) != RZ_OK)
        return RZ_ERR_NOMEMORY;
    v.chalkPic = b.a;
    v.colour = b.b;
    v.detail = b.d;
    v.chalk = b.c;
    TaskParams.pv = &v;
    TaskParams.params = params;
    // The colour map and the detail map read A, so they must run before the final pass overwrites
    // A; the detail table must be filled before the detail map reads it.
    if (!RZ_FrameMainPass(RZ_TaskColMap_calcPixelChalkPaint, &TaskParams, h, RZ_FRAME_PROGRESS_NONE) ||
        !RZ_FramePre1Pass(RZ_TaskDetMapTab_calcPixelChalkPaint, &TaskParams) ||
        !RZ_FrameMainPass(RZ_TaskDetMap_calcPixelChalkPaint, &TaskParams, h, RZ_FRAME_PROGRESS_NONE))
        return RZ_OK;
    // The stamps keep the maximum, so the chalk map must start at 0.
    std::memset(b.c, 0, pixels * 2);
    // The texture multiplies the finished stamps, so it runs after them.
    if (!RZ_FrameMainPass(RZ_TaskChaMap_calcPixelChalkPaint, &TaskParams, h, RZ_FRAME_PROGRESS_EVERY_BATCH) ||
        !RZ_FrameMainPass(RZ_TaskTextChaMap_calcPixelChalkPaint, &TaskParams, h, RZ_FRAME_PROGRESS_NONE))
        return RZ_OK;

    // The chalk map stretched to 0..65535.
    int top = 0;
    for (size_t i = 0; i < pixels; ++i)
        top = b.c[i] > top ? b.c[i] : top;
    // An all-zero map is left as it is, avoiding a division by zero; the drawing is then the
    // ground alone.
    if ((float)top * C > 0.0f) {
        const float f = 1.0f / ((float)top * C);
        for (size_t i = 0; i < pixels; ++i)
            b.c[i] = (uint16_t)RZ_imin(65535, (int)((float)b.c[i] * f));
    }
    if (!RZ_FrameMainPass(RZ_TaskToImage_calcPixelChalkPaint, &TaskParams, h, RZ_FRAME_PROGRESS_NONE))
        return RZ_OK;
    // The drawing as the layer over the source.
    v.layer = b.a;
    v.base = v.source;
    RZ_FrameLayerFinish(&TaskParams, &v, false, RZ_FRAME_PROGRESS_NONE | RZ_FRAME_FINISH_BEGUN);
    return RZ_OK;
}
