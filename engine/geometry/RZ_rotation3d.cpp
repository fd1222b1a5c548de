// 3D rotation of the relief over the depth picture (see RZ_rotation3d.h).
#include "geometry/RZ_rotation3d.h"

#include <cmath>
#include <cstring>

#include "core/RZ_memory.h"
#include "frame/RZ_framestages.h"

namespace {

TaskFuncParams TaskParams;

enum Mode { Slab = 0, Block = 1, Double = 2 };

struct RotV : RZ_FrameLayerV {
    float a1 = 0, a2 = 0, a3 = 0;  // turns about the horizontal, vertical and viewing axis
    float p = 0.5f;                // perspective
    float g = 0.65f;               // zoom
    bool anaglyph = false;
    uint16_t* view = nullptr;      // the view picture (scratch), 3 values a pixel
    uint64_t* depth = nullptr;     // one word a cell (two with anaglyph: red, cyan)
    bool paint = false;            // second render pass: winners write their colour
};
RotV s_rot;

// ---- depth words ----------------------------------------------------------------------------
// A cell's word: the dome height as an order-preserving 32-bit pattern above the source
// pixel's order (earlier pixels larger), so the greatest word is the one-thread winner.

inline uint32_t OrderedHeight(float q)
{
    uint32_t b;
    std::memcpy(&b, &q, sizeof b);
    return (b & 0x80000000u) ? ~b : (b | 0x80000000u);
}

inline uint64_t DepthWord(float q, uint32_t order)
{
    return ((uint64_t)OrderedHeight(q) << 32) | (uint64_t)order;
}

// A word no level has (its height part would be a NaN): marks a cell whose winner has
// written its colour, so that a later level of the same pixel with the same word does not.
constexpr uint64_t kPainted = 0;

inline void RaiseTo(uint64_t* cell, uint64_t word)
{
    uint64_t old = __atomic_load_n(cell, __ATOMIC_RELAXED);
    while (word > old && !__atomic_compare_exchange_n(cell, &old, word, true, __ATOMIC_RELAXED, __ATOMIC_RELAXED)) {
    }
}

// Second pass: true for the cell's winner, which then marks the cell.
inline bool Claim(uint64_t* cell, uint64_t word)
{
    if (__atomic_load_n(cell, __ATOMIC_RELAXED) != word)
        return false;
    __atomic_store_n(cell, kPainted, __ATOMIC_RELAXED);
    return true;
}

// ---- per task set-up ------------------------------------------------------------------------

struct Setup {
    float M, D, F, K, A, E, sx, sy;
    float s1, c1, s2, c2, s3, c3;
    int t[1024];  // integer square roots
};

void MakeSetup(const RotV& v, Setup* s)
{
    s->M = (float)(v.width > v.height ? v.width : v.height);
    s->D = 1.0f - v.p + 0.6f;
    s->F = v.g * s->M * s->D;
    s->K = (1.0f + v.p) * v.g;
    s->A = 0.5f + 0.5f * v.p;
    s->E = 0.03f * (float)v.width;
    s->sx = (float)v.params->depthmapwidth * (1.0f / (float)v.width);
    s->sy = (float)v.params->depthmapheight * (1.0f / (float)v.height);
    s->s1 = std::sin(v.a1);
    s->c1 = std::cos(v.a1);
    s->s2 = std::sin(v.a2);
    s->c2 = std::cos(v.a2);
    s->s3 = std::sin(v.a3);
    s->c3 = std::cos(v.a3);
    s->t[0] = 0;
    for (int i = 1; i < 1024; ++i)
        s->t[i] = (int)std::sqrt((float)i);
}

// The three turns of a vector (x, y, z): about the horizontal axis, the vertical axis, then
// the viewing axis; returns the turned x, y and z (z towards the eye).
inline void Turn(const Setup& s, float x, float y, float z, float* x3, float* y3, float* z2)
{
    const float y1 = s.c1 * y - s.s1 * z;
    const float z1 = s.s1 * y + s.c1 * z;
    const float x2 = s.c2 * x - s.s2 * z1;
    *z2 = s.s2 * x + s.c2 * z1;
    *x3 = s.c3 * x2 - s.s3 * y1;
    *y3 = s.s3 * x2 + s.c3 * y1;
}

// ---- disc stamp -----------------------------------------------------------------------------

void Stamp(const RotV& v, const Setup& s, int X, int Y, float z2, uint32_t order, const uint16_t rgb[3])
{
    int r = (int)((0.5f + z2) * (0.5f + z2) * s.K);
    if (r <= 1)
        r = 2;
    if (r > 31)
        r = 31;
    const float k = 0.01f / (float)(r * r);
    const int w = v.width;
    const int y0 = Y - r > 0 ? Y - r : 0;
    const int y1 = Y + r < v.height - 1 ? Y + r : v.height - 1;
    const int shift = v.anaglyph ? (int)(s.A * z2 * s.E) : 0;
    for (int y = y0; y <= y1; ++y) {
        const int dy = y - Y;
        const int h = s.t[r * r - dy * dy];
        for (int dx = -h; dx <= h; ++dx) {
            const int x = X + dx;
            const uint64_t word = DepthWord(z2 - (float)(dx * dx + dy * dy) * k, order);
            if (!v.anaglyph) {
                if (x < 0)
                    continue;
                if (x >= w)
                    break;
                const size_t cell = (size_t)y * (size_t)w + (size_t)x;
                if (!v.paint)
                    RaiseTo(&v.depth[cell], word);
                else if (Claim(&v.depth[cell], word))
                    std::memcpy(v.view + cell * 3, rgb, 3 * sizeof(uint16_t));
                continue;
            }
            const int xr = x + shift, xc = x - shift;
            if (xr >= 0 && xr < w) {
                const size_t cell = (size_t)y * (size_t)w + (size_t)xr;
                if (!v.paint)
                    RaiseTo(&v.depth[2 * cell], word);
                else if (Claim(&v.depth[2 * cell], word))
                    v.view[cell * 3] = rgb[0];
            }
            if (xc >= 0 && xc < w) {
                const size_t cell = (size_t)y * (size_t)w + (size_t)xc;
                if (!v.paint)
                    RaiseTo(&v.depth[2 * cell + 1], word);
                else if (Claim(&v.depth[2 * cell + 1], word)) {
                    v.view[cell * 3 + 1] = rgb[1];
                    v.view[cell * 3 + 2] = rgb[2];
                }
            }
        }
    }
}

// ---- render tasks ---------------------------------------------------------------------------

enum Kind { Top, Side, Bottom };

inline uint16_t Scale(int x, int V)
{
    const int64_t s = ((int64_t)x * V) >> 14;
    return (uint16_t)(s > 65535 ? 65535 : s);
}

// Brightness of a level: lit from the rotated normal and the rotated point, else by depth.
template <bool Lit>
int Brightness(const Setup& s, float a, float x3, float y3, float z2, float nx, float ny, float nz)
{
    if (!Lit) {
        const float f = 1.5f * 16384.0f * (a + z2);
        return f <= 0.0f ? 0 : (f >= 32767.0f ? 32767 : (int)f);
    }
    float nx3, ny3, nz2;
    Turn(s, nx, ny, nz, &nx3, &ny3, &nz2);
    const float e = 1.0f - z2;
    const float c = (nx3 * x3 + ny3 * y3 + nz2 * e) /
                    (std::sqrt(x3 * x3 + y3 * y3 + e * e) * std::sqrt(nx3 * nx3 + ny3 * ny3 + nz2 * nz2));
    const float fa = 16384.0f * (a + z2);
    const int A = fa <= 0.0f ? 0 : (fa >= 16383.0f ? 16383 : (int)fa);
    int S = 0;
    if (c >= 0.0f) {
        const float c3 = c * c * c;
        S = (int)(16383.0f * (c3 * c3));
    }
    const int V = A + S;
    return V > 32767 ? 32767 : V;
}

template <int M, bool Lit>
void Render(TaskFuncParams tp)
{
    const RotV& v = *static_cast<const RotV*>(tp.pv);
    Setup s;
    MakeSetup(v, &s);
    const RZ_Params* p = v.params;
    const int w = v.width, h = v.height;
    const int o = M == Double ? 0 : 24576;
    const float a = M == Double ? 0.5f : 0.7f;
    for (int i = tp.yfrom; i < tp.yto; ++i) {
        const float y = ((float)i - 0.5f * (float)h) / s.M;
        int dr = (int)((float)i * s.sy);
        dr = dr < 0 ? 0 : (dr >= p->depthmapheight ? p->depthmapheight - 1 : dr);
        for (int j = 0; j < w; ++j) {
            const float x = ((float)j - 0.5f * (float)w) / s.M;
            int dc = (int)((float)j * s.sx);
            dc = dc < 0 ? 0 : (dc >= p->depthmapwidth ? p->depthmapwidth - 1 : dc);
            const uint16_t* z = p->depthmap + ((size_t)dr * (size_t)p->depthmapwidth + (size_t)dc) * 3;
            const int d = z[1];
            const float snx = (float)(z[0] - 32768) * (1.0f / 65535.0f) * 40.0f;
            const float sny = (float)(z[2] - 32768) * (1.0f / 65535.0f) * 40.0f;
            const bool border = j == 0 || j == w - 1 || i == 0 || i == h - 1;
            float bx = 0.0f, by = 0.0f;  // side normal: row rule after column rule
            if (j == 0)
                bx = -1.0f;
            if (j == w - 1)
                bx = 1.0f;
            if (i == 0)
                bx = 0.0f, by = -1.0f;
            if (i == h - 1)
                bx = 0.0f, by = 1.0f;
            const int start = M == Slab ? d : (d > 510 ? d : 511);
            int step;
            if (border)
                step = 255;
            else
                step = M == Slab ? 3071 : (M == Block ? start + 1023 : 2 * start);
            const uint16_t* src = v.source + ((size_t)i * (size_t)w + (size_t)j) * 3;
            const uint32_t order = 0xFFFFFFFFu - (uint32_t)((size_t)i * (size_t)w + (size_t)j);
            for (int k = 0;; ++k) {
                const int u = start - k * step;
                if (M == Slab && k * step > 3071)
                    break;
                if (M == Block && u < -1023)
                    break;
                if (M == Double && u < -start)
                    break;
                Kind kind;
                if (M == Slab)
                    kind = u >= d - 255 ? Top : (u <= d - 2816 ? Bottom : Side);
                else if (M == Block)
                    kind = k == 0 ? Top : (u >= -1278 && u <= -768 ? Bottom : Side);
                else
                    kind = k == 0 ? Top : (u <= 510 - start ? Bottom : Side);
                const float zz = (float)(u - o) * 0.35f * (1.0f / 65535.0f);
                float x3, y3, z2;
                Turn(s, x, y, zz, &x3, &y3, &z2);
                const float P = s.F / (s.D - z2);
                const float fx = x3 * P + 0.5f * (float)w;
                const float fy = y3 * P + 0.5f * (float)h;
                if (!(fx > -1.0f && fx < (float)w && fy > -1.0f && fy < (float)h))
                    continue;  // outside, or not finite
                uint16_t rgb[3] = {0, 0, 0};
                if (v.paint) {
                    float nx = 0.0f, ny = 0.0f, nz = 0.0f;
                    if (kind == Top)
                        nx = snx, ny = sny, nz = 1.0f;
                    else if (kind == Side)
                        nx = bx, ny = by;
                    else if (M == Block)
                        nz = -1.0f;
                    else
                        nx = snx, ny = sny, nz = -1.0f;
                    const int V = Brightness<Lit>(s, a, x3, y3, z2, nx, ny, nz);
                    if (kind == Top) {
                        for (int c = 0; c < 3; ++c)
                            rgb[c] = Scale(src[c], V);
                    } else if (kind == Side || M == Block) {
                        rgb[0] = rgb[1] = rgb[2] = (uint16_t)V;
                    } else if (M == Slab) {
                        for (int c = 0; c < 3; ++c)
                            rgb[c] = Scale(((3 * src[c]) >> 2) + 4095, V);
                    } else {
                        const int grey = ((((src[0] + 2 * src[1] + src[2]) >> 2) * 3) >> 2) + 4095;
                        rgb[0] = rgb[1] = rgb[2] = Scale(grey, V);
                    }
                }
                Stamp(v, s, (int)fx, (int)fy, z2, order, rgb);
            }
        }
    }
}

void RZ_Task_calcPixel3drotationEbeneL(TaskFuncParams tp) { Render<Slab, true>(tp); }
void RZ_Task_calcPixel3drotationEbene(TaskFuncParams tp) { Render<Slab, false>(tp); }
void RZ_Task_calcPixel3drotationBlockL(TaskFuncParams tp) { Render<Block, true>(tp); }
void RZ_Task_calcPixel3drotationBlock(TaskFuncParams tp) { Render<Block, false>(tp); }
void RZ_Task_calcPixel3drotationDoppelL(TaskFuncParams tp) { Render<Double, true>(tp); }
void RZ_Task_calcPixel3drotationDoppel(TaskFuncParams tp) { Render<Double, false>(tp); }

// Clears the view picture and sets the depth words of the task's rows to the empty depth.
void RZ_TaskPre2_calcPixel3drotation(TaskFuncParams tp)
{
    const RotV& v = *static_cast<const RotV*>(tp.pv);
    const size_t n = (size_t)v.width;
    const size_t words = v.anaglyph ? 2 : 1;
    const uint64_t empty = DepthWord(-100000000.0f, 0);
    std::memset(v.view + (size_t)tp.yfrom * n * 3, 0, (size_t)(tp.yto - tp.yfrom) * n * 3 * sizeof(uint16_t));
    for (size_t c = (size_t)tp.yfrom * n * words; c < (size_t)tp.yto * n * words; ++c)
        v.depth[c] = empty;
}

inline float Angle(float v)
{
    return (v + v) * 3.1415927f - 3.1415927f;
}

}  // namespace

int RZ_calcPixel3drotation(unsigned width, unsigned height, unsigned short* source,
                           unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes,
                           RZ_Params* params)
{
    if (srcPixelBytes != 6 || dstPixelBytes != 6 ||
        !RZ_FrameInitRecord(&s_rot, &TaskParams, width, height, source, destination, 6, 6, params))
        return RZ_ERR_NOBUFFER;
    if (params->depthmap == nullptr || params->depthmapwidth <= 0 || params->depthmapheight <= 0)
        return RZ_ERR_NOMEMORY;
    if (s_rot.width == 0 || s_rot.height == 0)
        return RZ_OK;
    s_rot.a1 = Angle(params->p[0][0]);
    s_rot.a2 = Angle(params->p[1][0]);
    s_rot.a3 = Angle(params->p[2][0]);
    s_rot.p = params->p[3][0];
    s_rot.g = params->p[4][0] + 0.15f;
    s_rot.anaglyph = params->p[5][0] >= 0.5f;
    const int mode = (int)(2.05f * params->p[6][0]);
    const bool lit = (int)(1.05f * params->p[7][0]) != 0;

    s_rot.view = static_cast<uint16_t*>(RZ_FrameScratch(s_rot.width, s_rot.height, 6));
    if (s_rot.view == nullptr)
        return RZ_ERR_NOMEMORY;
    const size_t cells = (size_t)s_rot.width * (size_t)s_rot.height * (s_rot.anaglyph ? 2 : 1);
    // Filled right away by the first pass: on huge pages it takes a fraction of the page
    // faults (a 24-megapixel picture has 192 MB of depth words).
    s_rot.depth = static_cast<uint64_t*>(RZ_AllocLarge(cells * sizeof(uint64_t)));
    if (s_rot.depth == nullptr)
        return RZ_ERR_NOMEMORY;
    if (RZ_FramePrepareLayer(&s_rot, 8, 9) != RZ_OK) {
        RZ_FreeLarge(s_rot.depth);
        return RZ_ERR_NOMEMORY;
    }
    s_rot.layer = s_rot.view;
    s_rot.layerchannels = 3;
    s_rot.base = s_rot.source;
    s_rot.basechannels = 3;

    static const RZ_TaskFunc kTasks[3][2] = {
        {RZ_Task_calcPixel3drotationEbene, RZ_Task_calcPixel3drotationEbeneL},
        {RZ_Task_calcPixel3drotationBlock, RZ_Task_calcPixel3drotationBlockL},
        {RZ_Task_calcPixel3drotationDoppel, RZ_Task_calcPixel3drotationDoppelL},
    };
    // Many more bands than threads: a thread whose band was quick (little of it in view) or
    // whose core was taken by other work takes the next band instead of leaving the others
    // to wait at the end of the pass. The depth words make the picture independent of the
    // bands.
    const int T = RZ_FrameThreads();
    const int bands = T * 16 < RZ_FRAME_MAX_FIXED_BANDS ? T * 16 : RZ_FRAME_MAX_FIXED_BANDS;
    s_rot.paint = false;
    bool complete = RZ_FrameFixedBandPass(RZ_TaskPre2_calcPixel3drotation, &TaskParams, s_rot.height, bands);
    if (complete && mode >= 0 && mode <= 2) {
        const RZ_TaskFunc task = kTasks[mode][lit ? 1 : 0];
        complete = RZ_FrameFixedBandPass(task, &TaskParams, s_rot.height, bands);
        s_rot.paint = true;
        complete = complete && RZ_FrameFixedBandPass(task, &TaskParams, s_rot.height, bands);
    }
    if (complete)
        RZ_FrameLayerFinish(&TaskParams, &s_rot, false, RZ_FRAME_PROGRESS_NONE | RZ_FRAME_FINISH_BEGUN);
    RZ_FreeLarge(s_rot.depth);
    s_rot.depth = nullptr;
    return RZ_OK;
}
