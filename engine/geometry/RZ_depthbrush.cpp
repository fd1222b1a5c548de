// 3D snow cover and 3D structure (see RZ_depthbrush.h).
#include "geometry/RZ_depthbrush.h"

#include <cmath>
#include <cstring>

#include "core/RZ_math.h"
#include "core/RZ_prepass.h"
#include "frame/RZ_frame.h"
#include "frame/RZ_framestages.h"
#include "geometry/RZ_brushpyramid.h"
#include "geometry/RZ_depthmap.h"
#include "geometry/RZ_geomdriver.h"

namespace {

// Task parameters shared by the record start, every table pass and the layer pass of a run; as
// file-scope state they allow only one brush driver at a time.
TaskFuncParams TaskParams;

// Depth classes are depth >> 9, so a 16-bit depth 0..65535 falls in classes 0..127; strokes are
// painted class by class in that order.
constexpr int kClasses = 128;

// The record each task reads through tp.pv; the frame-layer base supplies width, height, source,
// destination and params, and the fields below are filled by Begin, FillTables and the drivers
// before any pass starts.
struct BrushV : RZ_FrameLayerV {
    // brush texture and pyramid
    const uint32_t* packed = nullptr;
    // Brush texture size in pixels, set by RZ_BrushTexture in Begin.
    int tw = 0, th = 0;
    // RZ_BRUSH_BLOCK entries per brush, brush b starting at b x RZ_BRUSH_BLOCK; nullptr on the
    // structure's direct-tile path.
    uint32_t* pyramid = nullptr;
    // depth lookup: column and row tables and the depth values (snow: column-major walk
    // table, structure: row-major copy)
    const int* cx = nullptr;
    const int* ry = nullptr;
    // Copy of the depth picture's green channel, laid out as columnMajor says.
    const uint16_t* depth = nullptr;
    // Depth picture size, repeated from the record because Depth indexes with it.
    int dw = 0, dh = 0;
    // Selects the index formula in Depth; it must match the layout FillTables wrote.
    bool columnMajor = false;
    // class boxes
    int minx[kClasses], maxx[kClasses], miny[kClasses], maxy[kClasses];
    uint16_t* work = nullptr;  // the picture the strokes go into
    // snow
    const uint8_t* flakes = nullptr;
    // Snow parameters: size from row 2, weightBase from rows 2 and 3, exposure from row 4.
    float size = 0, weightBase = 1, exposure = 0;
    // structure
    float Rb = 0, D = 0, u = 0, keep = 1;
    // 0 blends, 1 adds (slots 182 and 190), 2 keys the blend by the stroke colour's luminance
    // (slot 186).
    int mode = 0;
};
// The single record every driver fills.
BrushV s_brush;

// Both branches read the same depth pixel; for example, with dh = 300, column 5 and row 7
// column-major is entry 5 x 300 + 7 = 1507, so a walk down one column reads neighbouring entries.
inline int Depth(const BrushV& v, int x, int y)
{
    return v.columnMajor ? v.depth[(size_t)v.cx[x] * (size_t)v.dh + (size_t)v.ry[y]]
                         : v.depth[(size_t)v.ry[y] * (size_t)v.dw + (size_t)v.cx[x]];
}

// The work picture has three 16-bit channels per pixel, row length v.width.
inline uint16_t* WorkPixel(const BrushV& v, int x, int y)
{
    return v.work + ((size_t)y * (size_t)v.width + (size_t)x) * 3;
}

// Grows class c's box to hold (x, y); on an empty box the first call sets both min and max to the
// point.
inline void Widen(BrushV& v, int c, int x, int y)
{
    v.minx[c] = x < v.minx[c] ? x : v.minx[c];
    v.maxx[c] = x > v.maxx[c] ? x : v.maxx[c];
    v.miny[c] = y < v.miny[c] ? y : v.miny[c];
    v.maxy[c] = y > v.maxy[c] ? y : v.maxy[c];
}

// Scale task: the pyramid blocks of the brushes of its range.
void ScaleBrushes(TaskFuncParams tp)
{
    // The pass hands out brush numbers in yfrom..yto rather than rows; each brush writes only its
    // own block, so tasks never overlap.
    const BrushV& v = *static_cast<const BrushV*>(tp.pv);
    for (int b = tp.yfrom; b < tp.yto; ++b)
        RZ_BrushScale(v.packed, v.tw, b, v.pyramid + (size_t)b * RZ_BRUSH_BLOCK);
}
// Two entry points with one body so each driver passes its own named task.
void RZ_Task_calcPixel3dsnowcoverscalebrushes(TaskFuncParams tp) { ScaleBrushes(tp); }
void RZ_Task_calcPixel3dstructurescalebrushes(TaskFuncParams tp) { ScaleBrushes(tp); }

// Stamps the size-L entries of brush b with the top-left corner at (left, top) into the
// work rows [r0, r1): draw(x, y, entry, pixel) for every entry inside, rows starting with
// the empty-row value skipped.
template <class Draw>
inline void Stamp(const BrushV& v, int b, int L, int left, int top, int r0, int r1, Draw&& draw)
{
    // Entries of size L inside brush b's block: L rows of L entries.
    const uint32_t* sized = v.pyramid + (size_t)b * RZ_BRUSH_BLOCK + RZ_BrushSizeOffset(L);
    for (int br = 0; br < L; ++br) {
        const int ty = top + br;
        // Only the band's rows are written, so parallel bands never touch the same work pixel.
        if (ty < r0 || ty >= r1)
            continue;
        const uint32_t* row = sized + (size_t)br * (size_t)L;
        // A whole brush row marked empty is skipped without looking at its entries.
        if (row[0] == RZ_BRUSH_EMPTY_ROW)
            continue;
        for (int bc = 0; bc < L; ++bc) {
            const int tx = left + bc;
            // Columns outside the picture are clipped; rows were clipped by the band test above.
            if (tx >= 0 && tx < v.width)
                draw(tx, ty, row[bc], WorkPixel(v, tx, ty));
        }
    }
}

// Row range of the class scan of a band: the box rows within 128 of the band.
inline void ScanRows(const BrushV& v, int i, int r0, int r1, int* y0, int* y1)
{
    *y0 = v.miny[i] > r0 - 128 ? v.miny[i] : r0 - 128;
    *y1 = v.maxy[i] < r1 + 128 ? v.maxy[i] : r1 + 128;
}

// ---- snow cover -----------------------------------------------------------------------------

void RZ_Task_calcPixel3dsnowcoverpaintprescaled(TaskFuncParams tp)
{
    // Each band scans all 128 classes in order, so the stamps overlapping its rows are applied in
    // the same order at any band count.
    const BrushV& v = *static_cast<const BrushV*>(tp.pv);
    const int r0 = tp.yfrom, r1 = tp.yto;
    const int Z0 = (int)(128.0f * v.exposure);
    // Exposure lifts and compresses the luminance: Z = (lum x (256 - Z0) + Z0 x 65535 / 2) / 256.
    // Exposure 0 gives Z = lum; exposure 1 gives Z0 = 128 and Z = lum / 2 + 16383. E = 256 x
    // weightBase, so a weightBase of 1 (row 3 at 0) makes every entry fail the TT + E < 255 test.
    const int lift = (Z0 * 65535) >> 1, W = 256 - Z0, E = (int)(256.0f * v.weightBase);
    // Largest flake size; size 1 at previewscalingfactor 1 gives G = 128.
    const float G = v.size * 128.0f * std::pow(v.params->previewscalingfactor, 0.4f);
    for (int i = 0; i < kClasses; ++i) {
        // Size grows with the class from 0.1 G to almost G: with G = 128, class 0 gives J = 12 and
        // class 127 gives J = 127.
        int J = (int)((std::sqrt((float)i * 0.0078125f) * 0.9f + 0.1f) * G);
        J = J > RZ_BRUSH_TILE ? RZ_BRUSH_TILE : J;
        // Classes that paint nothing (zero size or no landed flake) are skipped.
        if (J <= 0 || v.minx[i] > v.maxx[i])
            continue;
        int y0, y1;
        ScanRows(v, i, r0, r1, &y0, &y1);
        for (int y = y0; y <= y1; ++y)
            for (int x = v.minx[i]; x <= v.maxx[i]; ++x) {
                // Flake map: two bytes per pixel, brush number + 1 (0 where none landed) and depth
                // class.
                const uint8_t* f = v.flakes + ((size_t)y * (size_t)v.width + (size_t)x) * 2;
                if (f[0] == 0 || f[1] != i)
                    continue;
                // Luminance box of side (J >> 2) + 1 starting J >> 3 above and left of the flake,
                // clipped to the picture; J = 64 gives rows y - 8 .. y + 8.
                int64_t sum = 0;
                int n = 0;
                const int a0 = y - (J >> 3), b0 = x - (J >> 3);
                const int ya = a0 > 0 ? a0 : 0, yb = a0 + (J >> 2) + 1 < v.height ? a0 + (J >> 2) + 1 : v.height;
                const int xa = b0 > 0 ? b0 : 0, xb = b0 + (J >> 2) + 1 < v.width ? b0 + (J >> 2) + 1 : v.width;
                for (int sy = ya; sy < yb; ++sy)
                    for (int sx = xa; sx < xb; ++sx, ++n) {
                        const uint16_t* s = v.source + ((size_t)sy * (size_t)v.width + (size_t)sx) * 3;
                        // r + 2g + b; the >> 2 below makes it a luminance 0..65535.
                        sum += (int64_t)s[0] + s[2] + 2 * (int64_t)s[1];
                    }
                // With no sample (n = 0) only the lift is left.
                const int Z = (int)(((n > 0 ? (sum >> 2) / n * W : 0) + lift) >> 8);
                // Brush index f[0] - 1 (0..15); the stamp is centred on the flake.
                Stamp(v, f[0] - 1, J, x - (J >> 1), y - (J >> 1), r0, r1,
                      [&](int, int, uint32_t t, uint16_t* p) {
                          const int TT = (int)(t >> 24);
                          // The top byte is the entry's transparency; entries whose transparency
                          // plus E reaches 255 leave the pixel as it is.
                          if (TT + E >= 255)
                              return;
                          const int a = E + TT;
                          // a is the work pixel's weight out of 256; the brush colour gets w =
                          // (256 - a) x 2Z / 65536. For example, a = 200 and Z = 32768 give w =
                          // 56, and a channel of 255 over 32768 becomes (255 x 256 x 56 + 32768 x
                          // 200) >> 8 = 39880.
                          const int64_t w = ((int64_t)(256 - a) * 2 * Z) >> 16;
                          const uint32_t c8[3] = {(t >> 16) & 0xFF, (t >> 8) & 0xFF, t & 0xFF};
                          for (int c = 0; c < 3; ++c) {
                              const int64_t q = ((int64_t)c8[c] * 256 * w + (int64_t)p[c] * a) >> 8;
                              p[c] = (uint16_t)(q > 65535 ? 65535 : q);
                          }
                      });
            }
    }
}

// ---- structure ------------------------------------------------------------------------------

// A stroke candidate at (x, y): its depth H, brush b and size L; false when none.
inline bool Stroke(const BrushV& v, int i, int x, int y, float G, int* H, int* b, int* L)
{
    *H = Depth(v, x, y);
    // Only pixels of the class being scanned, so each stroke is painted once and in class order.
    if ((*H >> 9) != i)
        return false;
    const float I = 1.0f - (float)*H * (1.0f / 65535.0f);
    const float J = std::fabs(I - v.D);
    // Outside the band (or a NaN distance) there is no stroke; Rb > 0 also keeps the division by
    // Rb below defined.
    if (!(v.Rb > J))
        return false;
    // Two position hashes into the 65536-entry table, so placement depends only on (x, y) and the
    // table, never on the band split.
    const unsigned ha = (3751u * (unsigned)x + 5533u * (unsigned)y + 98560u) & 0xFFFFu;
    const unsigned hb = (2751u * (unsigned)x + 6533u * (unsigned)y + 91120u) & 0xFFFFu;
    // Threshold falls linearly to 0 at the band edge and is weighted towards near pixels; a table
    // value in bits 16..30 (0..32767) must not exceed it, and since u is at most 8192 so is T.
    const int T = (int)((1.0f - J * (1.0f / v.Rb)) * v.u * (0.75f * I + 0.25f));
    if (((RZ_itemp_table[ha] >> 16) & 0x7FFF) > T)
        return false;
    *b = (RZ_itemp_table[hb] >> 16) & 15;
    *L = (int)((std::sqrt(1.0f - 0.98f * I) * 0.9f + 0.1f) * G);
    *L = *L > RZ_BRUSH_TILE ? RZ_BRUSH_TILE : *L;
    // L runs from about 0.23 G at the nearest depth (I = 1) to G at the farthest (I = 0).
    return *L > 0;
}

// Luminance samples of a stroke of size L at (x, y): calls f(source pixel) on the grid of
// step (L >> 3) + 1; returns the count.
template <class F>
inline int StrokeSamples(const BrushV& v, int x, int y, int L, F&& f)
{
    // Samples on a grid of step q in a box of side (L >> 1) + 1 starting L >> 2 above and left; L
    // = 64 gives step 9 and offsets -16, -7, 2, 11 in each direction, 16 samples when unclipped.
    const int q = (L >> 3) + 1;
    const int a0 = y - (L >> 2), b0 = x - (L >> 2);
    const int yb = a0 + (L >> 1) + 1 < v.height ? a0 + (L >> 1) + 1 : v.height;
    const int xb = b0 + (L >> 1) + 1 < v.width ? b0 + (L >> 1) + 1 : v.width;
    int m = 0;
    for (int sy = a0 > 0 ? a0 : 0; sy < yb; sy += q)
        for (int sx = b0 > 0 ? b0 : 0; sx < xb; sx += q, ++m)
            f(v.source + ((size_t)sy * (size_t)v.width + (size_t)sx) * 3);
    // Count of samples taken; 0 is possible only when clipping empties the box.
    return m;
}

// Runs stroke(i, x, y, H, b, L) for every stroke the band [r0, r1) paints, in order.
template <class F>
inline void ForStrokes(const BrushV& v, int r0, int r1, F&& stroke)
{
    // Largest stroke size, as G of the snow.
    const float G = std::pow(v.params->previewscalingfactor, 0.4f) * v.size * 128.0f;
    for (int i = 0; i < kClasses; ++i) {
        // Empty box: no pixel of this class lies in the band.
        if (v.minx[i] > v.maxx[i])
            continue;
        int y0, y1;
        ScanRows(v, i, r0, r1, &y0, &y1);
        for (int y = y0; y <= y1; ++y)
            for (int x = v.minx[i]; x <= v.maxx[i]; ++x) {
                int H, b, L;
                if (Stroke(v, i, x, y, G, &H, &b, &L))
                    stroke(x, y, H, b, L);
            }
    }
}

void RZ_Task_calcPixel3dstructurepaintprescaled(TaskFuncParams tp)
{
    const BrushV& v = *static_cast<const BrushV*>(tp.pv);
    const int r0 = tp.yfrom, r1 = tp.yto;
    // Share of the work pixel kept, out of 256.
    const int E = (int)(256.0f * v.keep);
    ForStrokes(v, r0, r1, [&](int x, int y, int H, int b, int L) {
        int64_t sum = 0;
        const int m = StrokeSamples(v, x, y, L, [&](const uint16_t* s) { sum += (int64_t)s[0] + s[2] + 2 * (int64_t)s[1]; });
        // Average luminance of the samples, 0..65535, or 0 when none were taken.
        const int64_t O = m > 0 ? (sum >> 2) / m : 0;
        Stamp(v, b, L, x - (L >> 1), y - (L >> 1), r0, r1, [&](int tx, int ty, uint32_t t, uint16_t* p) {
            const int TT = (int)(t >> 24);
            // Entries are skipped where the target's depth value exceeds the stroke centre's H by
            // more than 1024.
            if (TT + E >= 255 || Depth(v, tx, ty) > H + 1024)
                return;
            const int64_t a = E + TT;
            const int64_t c8[3] = {(t >> 16) & 0xFF, (t >> 8) & 0xFF, t & 0xFF};
            if (v.mode == 2) {
                // Mode 2: the brush colour scaled by 1.5 O; its luminance k (at most 256) decides
                // how much of the blended colour replaces the pixel. With a = 128 and O = 40000,
                // w3 = 117; a channel of 200 gives tc = 23400, and three such channels give k =
                // 91.
                const int64_t w3 = (((O * 3) >> 1) * (256 - a)) >> 16;
                int64_t tc[3];
                for (int c = 0; c < 3; ++c)
                    tc[c] = (c8[c] * 256 * w3) >> 8;
                int64_t k = (tc[0] + 2 * tc[1] + tc[2]) >> 10;
                k = k < 256 ? k : 256;
                for (int c = 0; c < 3; ++c) {
                    const int64_t q = ((256 - k) * p[c] + k * ((tc[c] * (256 - a) + p[c] * a) >> 8)) >> 8;
                    p[c] = (uint16_t)(q > 65535 ? 65535 : q);
                }
                return;
            }
            const int64_t w = ((256 - a) * O) >> 16;
            for (int c = 0; c < 3; ++c) {
                // Mode 1 adds the weighted brush colour on top of the pixel; mode 0 blends it over
                // a weight a of the pixel.
                const int64_t q = v.mode == 1 ? p[c] + ((c8[c] * 256 * w) >> 8) : (c8[c] * 256 * w + p[c] * a) >> 8;
                p[c] = (uint16_t)(q > 65535 ? 65535 : q);
            }
        });
    });
}

// Without the pyramid: each stamp pixel averages its box of the brush tile directly,
// skipping transparent runs with the run bytes.
void RZ_Task_calcPixel3dstructurepaint(TaskFuncParams tp)
{
    const BrushV& v = *static_cast<const BrushV*>(tp.pv);
    const int r0 = tp.yfrom, r1 = tp.yto;
    const float keep = v.keep;
    ForStrokes(v, r0, r1, [&](int x, int y, int H, int b, int L) {
        float lum = 0.0f;
        const int m = StrokeSamples(v, x, y, L, [&](const uint16_t* s) { lum += (float)((s[0] + s[2] + 2 * s[1]) >> 2); });
        const float Ef = m > 0 ? lum / (float)m / 65535.0f : 1.0f;
        // The 16 brushes sit as four rows of four RZ_BRUSH_TILE tiles in the texture: brush b is
        // tile row b >> 2, tile column b & 3.
        const uint32_t* tile = v.packed + (size_t)RZ_BRUSH_TILE * (size_t)(b >> 2) * (size_t)v.tw +
                               (size_t)RZ_BRUSH_TILE * (size_t)(b & 3);
        // Stamp pixel M covers tile rows [M f, (M + 1) f); L = 32 gives f = 4, so pixel 3 averages
        // tile rows 12..15.
        const float f = 128.0f / (float)L;
        const int left = x - (L >> 1), top = y - (L >> 1);
        for (int M = 0; M < L; ++M) {
            const int ty = top + M;
            if (ty < r0 || ty >= r1)
                continue;
            const int ya = (int)((float)M * f), yb = (int)((float)(M + 1) * f);
            for (int C = 0; C < L; ++C) {
                const int tx = left + C;
                if (tx < 0 || tx >= v.width)
                    continue;
                const int xa = (int)((float)C * f), xb = (int)((float)(C + 1) * f);
                int n = 0;
                float sr = 0, sg = 0, sb = 0;
                for (int yy = ya; yy < yb; ++yy) {
                    const uint32_t* row = tile + (size_t)yy * (size_t)v.tw;
                    int c = xa;
                    // After RZ_BrushRunBytes the top byte of an entry is a skip count: a
                    // transparent first entry jumps over its run, and every counted entry advances
                    // by 1 + its count.
                    if (c < xb && RZ_BrushTransparent(row[c]))
                        c += 1 + (int)(row[c] >> 24);
                    while (c < xb) {
                        const uint32_t t = row[c];
                        ++n;
                        sr += (float)(((t >> 16) & 0xFF) * 256);
                        sg += (float)(((t >> 8) & 0xFF) * 256);
                        sb += (float)((t & 0xFF) * 256);
                        c += 1 + (int)(t >> 24);
                    }
                }
                const int boxes = (yb - ya) * (xb - xa);
                // P is keep plus the uncovered share of the box; a box with no tile pixels counts
                // as fully uncovered.
                const float P = boxes > 0 ? keep + (float)(boxes - n) / (float)boxes : keep + 1.0f;
                // Fully kept pixels (P at least 1) and pixels failing the depth test are left
                // alone.
                if (!(P < 1.0f) || Depth(v, tx, ty) > H + 1024)
                    continue;
                const float U = 1.0f - P;
                uint16_t* p = WorkPixel(v, tx, ty);
                const float sum[3] = {sr, sg, sb};
                if (v.mode == 2) {
                    // Mode 2 in float: e, the mean scaled channel over 65535 capped at 1, decides
                    // how much of the blended colour replaces the pixel.
                    const float S = 1.5f * Ef / (float)n;
                    float e = (sr + sg + sb) * S * 0.3333f / 65535.0f;
                    e = e > 1.0f ? 1.0f : e;
                    for (int c = 0; c < 3; ++c) {
                        const float q = (float)p[c] * (1.0f - e) + e * ((float)p[c] * P + sum[c] * S * U);
                        p[c] = (uint16_t)(int)(q < 65535.0f ? q : 65535.0f);
                    }
                    continue;
                }
                for (int c = 0; c < 3; ++c) {
                    // Average brush channel times the stroke's luminance Ef (1 when nothing was
                    // sampled) and the covered share U; added in mode 1, blended over P in mode 0.
                    const float add = sum[c] / (float)n * Ef * U;
                    const float q = v.mode == 1 ? (float)p[c] + add : (float)p[c] * P + add;
                    p[c] = (uint16_t)(int)(q < 65535.0f ? q : 65535.0f);
                }
            }
        }
    });
}

// ---- common driver steps -----------------------------------------------------------------------

// Working buffers of one run. The scratch picture is the engine's and not freed.
struct Buffers {
    // The engine's scratch picture; the destructor leaves it alone.
    uint16_t* work = nullptr;
    uint32_t* packed = nullptr;
    int* cx = nullptr;
    int* ry = nullptr;
    uint16_t* depth = nullptr;
    uint32_t* pyramid = nullptr;
    uint8_t* flakes = nullptr;
    // Frees every buffer this run allocated on each return path of the drivers.
    ~Buffers()
    {
        RZ_FrameFree(packed);
        RZ_FrameFree(cx);
        RZ_FrameFree(ry);
        RZ_FrameFree(depth);
        RZ_FrameFree(pyramid);
        RZ_FrameFree(flakes);
    }
    // Everything but the pyramid and the flake map; false when any is missing.
    bool Get(const BrushV& v)
    {
        // Three 16-bit channels per pixel.
        work = static_cast<uint16_t*>(RZ_FrameScratch(v.width, v.height, 6));
        if (work == nullptr)
            return false;
        packed = static_cast<uint32_t*>(RZ_FrameAlloc((size_t)v.tw * (size_t)v.th * 4));
        // Each allocation is attempted only when the one before it succeeded, so the single check
        // of depth covers the whole chain.
        cx = packed ? static_cast<int*>(RZ_FrameAlloc((size_t)v.width * sizeof(int))) : nullptr;
        ry = cx ? static_cast<int*>(RZ_FrameAlloc((size_t)v.height * sizeof(int))) : nullptr;
        depth = ry ? static_cast<uint16_t*>(RZ_FrameAlloc((size_t)v.dw * (size_t)v.dh * 2)) : nullptr;
        return depth != nullptr;
    }
};

// Starts a run: the record, the depth picture and the brush texture of `slot`. Returns
// true to go on; false with the driver's result in *rc.
bool Begin(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
           unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params, int slot, const uint16_t** texture,
           int* rc)
{
    BrushV& v = s_brush;
    // RZ_GeomStart fills the record and *rc; go is its verdict.
    const bool go = RZ_GeomStart(&v, &TaskParams, width, height, source, destination, srcPixelBytes,
                                 dstPixelBytes, params, rc);
    // A started run without a depth picture or brush texture ends with the no-memory result.
    if (*rc == RZ_OK && (!RZ_DepthPresent(params) || !RZ_BrushTexture(slot, texture, &v.tw, &v.th))) {
        *rc = RZ_ERR_NOMEMORY;
        return false;
    }
    v.dw = params->depthmapwidth;
    v.dh = params->depthmapheight;
    return go;
}

// Fills the depth tables (column-major for the snow's falling walk) and the texture.
void FillTables(BrushV& v, Buffers& b, const RZ_Params* p, const uint16_t* texture, bool columnMajor)
{
    // Depth picture size from the record, also kept in v for Depth.
    v.dw = p->depthmapwidth;
    v.dh = p->depthmapheight;
    for (int x = 0; x < v.width; ++x) {
        // Same column and row scaling as RZ_DepthPixel, so every effect pixel reads the depth
        // pixel at its scaled position without interpolation.
        const int c = (int)((float)x * (float)v.dw / (float)v.width);
        b.cx[x] = c < 0 ? 0 : (c >= v.dw ? v.dw - 1 : c);
    }
    for (int y = 0; y < v.height; ++y) {
        const int r = (int)((float)y * (float)v.dh / (float)v.height);
        b.ry[y] = r < 0 ? 0 : (r >= v.dh ? v.dh - 1 : r);
    }
    for (int r = 0; r < v.dh; ++r)
        for (int c = 0; c < v.dw; ++c) {
            // Green channel, the depth, of the three-channel depth picture.
            const uint16_t d = p->depthmap[((size_t)r * (size_t)v.dw + (size_t)c) * 3 + 1];
            b.depth[columnMajor ? (size_t)c * (size_t)v.dh + (size_t)r : (size_t)r * (size_t)v.dw + (size_t)c] = d;
        }
    v.cx = b.cx;
    v.ry = b.ry;
    v.depth = b.depth;
    v.columnMajor = columnMajor;
    // The packed texture the pyramid and the direct-tile path both read.
    RZ_BrushPack(texture, v.tw, v.th, b.packed);
    v.packed = b.packed;
    v.work = b.work;
    // Empty boxes (min above max), so classes that receive nothing are skipped by the paint pass.
    for (int i = 0; i < kClasses; ++i) {
        v.minx[i] = v.width;
        v.maxx[i] = 0;
        v.miny[i] = v.height;
        v.maxy[i] = 0;
    }
}

// Builds the pyramid (16 scale tasks over the thread count's bands, one wait).
bool BuildPyramid(BrushV& v, uint32_t* pyramid, RZ_TaskFunc scale)
{
    v.pyramid = pyramid;
    // RZ_BRUSH_COUNT tasks, one brush each; a false result makes the caller return 0 with only
    // scratch memory written.
    return RZ_FrameTablePass(scale, &TaskParams, RZ_BRUSH_COUNT);
}

// Paint pass in RZ_idealThreadCount bands, then the layer pass over the source into the
// destination. False when the run was cancelled.
bool PaintAndFinish(BrushV& v, RZ_TaskFunc paint, uint16_t* destination, bool reportStages)
{
    // The paint pass writes only the work picture.
    v.destination = v.work;
    if (!RZ_FrameTablePass(paint, &TaskParams, v.height))
        return false;
    if (reportStages)
        RZ_FrameStageProgress(0.95f);
    v.destination = destination;
    // The layer pass composes the painted work picture over the unchanged source into the
    // destination, with the combo and geometry rows named to RZ_FramePrepareLayer.
    v.layer = v.work;
    v.layerchannels = 3;
    v.base = v.source;
    v.basechannels = 3;
    if (!RZ_FrameLayerFinish(&TaskParams, &v, true, RZ_FRAME_PROGRESS_NONE | RZ_FRAME_FINISH_BEGUN))
        return false;
    if (reportStages)
        RZ_FrameStageProgress(1.0f);
    return true;
}

// One flake attempt (i) of the snow: lands it in the flake map and widens its class box.
void Flake(BrushV& v, uint8_t* flakes, int i)
{
    const int w = v.width, h = v.height;
    // Random start column; each attempt first draws five generator values, so the sequence, and
    // the snow, repeat for a given seed and count.
    const int x0 = RZ_rand() % w;
    const int r = RZ_rand() & 0x7FFF;
    // Y is the flake's height on the depth scale, starting at 2.25 r, up to 73725.
    int Y = 2 * r + (r >> 2);
    // Horizontal drift per row in 1/16384 pixel units; even and odd attempts drift opposite ways.
    int q = (RZ_rand() & 511) * (16383 / w + 1);
    if (i & 1)
        q = -q;
    int64_t X = (int64_t)x0 * 16384;
    // Height lost per row; for h = 1000 and a random part of 0, S = (65535 / 1001) >> 3 = 8.
    const int S = (65535 / ((RZ_rand() & 31) + h + 1)) >> 3;
    const int B = RZ_rand();
    // A flake lands where its height lies from 2560 below to 256 above the surface's depth.
    auto near = [&](int c, int y) {
        const int d = Depth(v, c, y);
        return d - 2560 <= Y && Y <= d + 256;
    };
    // Flakes that start on the surface are dropped.
    if (near(x0, 0))
        return;
    int y = 0, c = 0;
    for (;;) {
        c = (int)(X >> 14);
        if (near(c, y))
            break;
        X += q;
        if (X < 0 || (X >> 14) >= w)
            return;
        if (++y == h)
            return;
        Y -= S;
    }
    // Flakes landing almost at depth 0 are dropped.
    if (Y <= 256)
        return;
    // Jitter of -3..+4 columns and 0..3 rows, clamped to the picture.
    int fx = c + (RZ_rand() & 7) - 3;
    fx = fx < 0 ? 0 : (fx > w - 1 ? w - 1 : fx);
    int fy = y + (RZ_rand() & 3);
    fy = fy < h - 1 ? fy : h - 1;
    uint8_t* f = flakes + ((size_t)fy * (size_t)w + (size_t)fx) * 2;
    // One flake per pixel; later landings on the same pixel are dropped.
    if (f[0] != 0)
        return;
    f[0] = (uint8_t)((B & 15) + 1);
    // Heights above 65535 give classes up to 143; they are stored but not widened, so the paint
    // pass never scans them.
    f[1] = (uint8_t)(Y >> 9);
    if ((Y >> 9) <= 127)
        Widen(v, Y >> 9, fx, fy);
}

}  // namespace

int RZ_calcPixel3dsnowcover(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                            unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    int rc;
    const uint16_t* texture = nullptr;
    if (!Begin(width, height, source, destination, srcPixelBytes, dstPixelBytes, params,
               193 + (int)(0.05f + params->p[0][0]), &texture, &rc))
        return rc;
    BrushV& v = s_brush;
    v.size = params->p[2][0];
    v.weightBase = 1.0f - (0.3f - 0.25f * v.size) * params->p[3][0];
    v.exposure = params->p[4][0];
    // Declared after Begin, so its destructor frees every allocation on the returns below.
    Buffers b;
    if (!b.Get(v))
        return RZ_ERR_NOMEMORY;
    b.pyramid = static_cast<uint32_t*>(RZ_FrameAlloc(RZ_BRUSH_PYRAMID_BYTES));
    b.flakes = b.pyramid ? static_cast<uint8_t*>(RZ_FrameAlloc((size_t)v.width * (size_t)v.height * 2)) : nullptr;
    // The snow needs both the pyramid and the flake map.
    if (b.flakes == nullptr)
        return RZ_ERR_NOMEMORY;
    // Row 5 is the combo, row 6 the geometry for the layer pass.
    if (RZ_FramePrepareLayer(&v, 5, 6) != RZ_OK)
        return RZ_ERR_NOMEMORY;
    // Copy of the source as the picture the flakes are painted into; six bytes per pixel as the
    // record start requires.
    std::memcpy(b.work, source, (size_t)v.width * (size_t)v.height * 6);
    FillTables(v, b, params, texture, true);
    if (!BuildPyramid(v, b.pyramid, RZ_Task_calcPixel3dsnowcoverscalebrushes))
        return RZ_OK;
    RZ_FrameStageProgress(0.1f);

    // The flakes fall on this thread: the global generator gives the same snow at every
    // thread count.
    std::memset(b.flakes, 0, (size_t)v.width * (size_t)v.height * 2);
    RZ_UI_SetRandomSeed(305419896);
    const float psf = params->previewscalingfactor;
    // Attempts grow with the square of the preview scale; psf = 1 and row 1 = 0.5 give 500000.
    const int N = (int)(psf * psf * params->p[1][0] * 1000000.0f);
    for (int i = 0; i < N; ++i) {
        Flake(v, b.flakes, i);
        // Progress and cancel checks every 65536 attempts, moving from 0.1 to 0.8.
        if ((i & 0xFFFF) == 0) {
            RZ_FrameStageProgress((float)i * 0.7f / (float)N + 0.1f);
            if (RZ_FrameCancelled())
                return RZ_OK;
        }
    }
    RZ_FrameStageProgress(0.8f);
    v.flakes = b.flakes;
    // Its result is not needed: 0 is returned after a cancel too.
    PaintAndFinish(v, RZ_Task_calcPixel3dsnowcoverpaintprescaled, destination, true);
    return RZ_OK;
}

int RZ_calcPixel3dstructure(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                            unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    int rc;
    // Type 0..1 picks one of 13 slots; 0.5 gives n = 6, slot 186, the luminance-keyed mode.
    const int n = (int)(12.0f * params->p[0][0] + 0.05f);
    const uint16_t* texture = nullptr;
    if (!Begin(width, height, source, destination, srcPixelBytes, dstPixelBytes, params, 180 + n, &texture, &rc))
        return rc;
    BrushV& v = s_brush;
    const float size = params->p[4][0], intensity = params->p[5][0];
    // The additive slots scale intensity by the size term.
    const float s = (n == 2 || n == 10) ? (0.3f - 0.25f * size) * intensity : intensity;
    v.mode = (n == 2 || n == 10) ? 1 : (n == 6 ? 2 : 0);
    v.keep = 1.0f - s;
    v.size = size;
    v.D = params->p[1][0];
    // The 0.001 keeps Rb above 0 for the division in Stroke.
    v.Rb = params->p[2][0] + 0.001f;
    Buffers b;
    if (!b.Get(v))
        return RZ_ERR_NOMEMORY;
    // Without pyramid memory the strokes sample the tiles directly.
    b.pyramid = static_cast<uint32_t*>(RZ_FrameAlloc(RZ_BRUSH_PYRAMID_BYTES));
    // Row 6 is the combo, row 7 the geometry.
    if (RZ_FramePrepareLayer(&v, 6, 7) != RZ_OK)
        return RZ_ERR_NOMEMORY;
    std::memcpy(b.work, source, (size_t)v.width * (size_t)v.height * 6);
    FillTables(v, b, params, texture, false);
    if (b.pyramid != nullptr) {
        if (!BuildPyramid(v, b.pyramid, RZ_Task_calcPixel3dstructurescalebrushes))
            return RZ_OK;
    } else {
        // Direct-tile path: run bytes written into the packed texture for the skip in
        // RZ_Task_calcPixel3dstructurepaint.
        RZ_BrushRunBytes(b.packed, v.tw);
        v.pyramid = nullptr;
    }
    // Integer form of the band test |1 - depth - D| <= Rb; D = 0.5 and Rb = 0.101 admit depths
    // 26149..39387.
    const int Dv = (int)(65535.0f * v.D), Ru = (int)(v.Rb * 65535.0f);
    for (int y = 0; y < v.height; ++y)
        for (int x = 0; x < v.width; ++x) {
            const int d = Depth(v, x, y);
            if (std::abs(65535 - d - Dv) <= Ru)
                Widen(v, d >> 9, x, y);
        }
    // Share falls as the pixel count grows, thinning the strokes of large pictures.
    const float share = 1.0f - (float)v.width * (float)v.height / 715827904.0f;
    v.u = share * share * 8192.0f * params->p[3][0];
    v.u = v.u < 8192.0f ? v.u : 8192.0f;
    uint32_t x = 0x12345678u;
    // The hash table is refilled from the same start each run, so stroke placement repeats.
    for (int i = 0; i < 65536; ++i) {
        x = x * 214013u + 2531011u;
        RZ_itemp_table[i] = (int32_t)x;
    }
    PaintAndFinish(v,
                   b.pyramid != nullptr ? RZ_Task_calcPixel3dstructurepaintprescaled
                                        : RZ_Task_calcPixel3dstructurepaint,
                   destination, false);
    return RZ_OK;
}
