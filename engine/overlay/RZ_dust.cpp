// Dust structure: up to 128 dust particles cut from the tiles of a 16-bit dust sheet,
// placed from the fixed seed and drawn darkening or brightening over the picture.
#include <cstring>

#include "RZ_interpol.h"
#include "RZ_kernels.h"
#include "core/RZ_math.h"
#include "core/RZ_memory.h"
#include "overlay/RZ_overlay.h"

namespace {

constexpr int kTile = 128;          // side of a sheet tile
constexpr int kTiles = 16;          // 4 x 4 tiles
constexpr int kMaxParticles = 128;
constexpr int kDustLevel = 64999;   // a green value at or below it is dust; 65535 is clean

// The dust record: the overlay record plus the particles.
struct DustV : RZ_OverlayV {
    const uint16_t* sheet = nullptr;  // 16-bit RGB dust sheet (green channel read)
    int count = 0;                    // particles N
    const int* xs = nullptr;          // particle centres
    const int* ys = nullptr;
    float sizefactor = 0;             // k: particles are int(128 k) pixels a side
    float f = 0;                      // dark (>= 0) or white (< 0) dust strength
    const int* rowtable = nullptr;    // [tile x 128 + row] 1 when the tile row may hold dust
    uint16_t* target = nullptr;       // picture the particles are drawn into
};

DustV s_dust;
TaskFuncParams s_dustParams;

// Green value of the sheet at (x, y), clamped into the sheet.
inline int SheetGreen(const uint16_t* sheet, int tw, int th, int x, int y)
{
    x = x < tw ? x : tw - 1;
    y = y < th ? y : th - 1;
    return sheet[((size_t)y * (size_t)tw + (size_t)x) * 3 + 1];
}

// Row table of the 16 tiles: a tile row may hold dust when a texel of it, or of the row below
// it in the tile, is dust (bilinear samples between rows reach the next one).
void BuildRowTable(const uint16_t* sheet, int tw, int th, int* table)
{
    for (int t = 0; t < kTiles; ++t) {
        const int ax = (t % 4) * kTile, ay = (t / 4) * kTile;
        for (int j = 0; j < kTile; ++j) {
            int dust = 0;
            for (int k = 0; k < kTile && dust == 0; ++k) {
                if (SheetGreen(sheet, tw, th, ax + k, ay + j) <= kDustLevel ||
                    (k < kTile - 1 && SheetGreen(sheet, tw, th, ax + k + 1, ay + j) <= kDustLevel) ||
                    (j < kTile - 1 && SheetGreen(sheet, tw, th, ax + k, ay + j + 1) <= kDustLevel))
                    dust = 1;
            }
            table[t * kTile + j] = dust;
        }
    }
}

}  // namespace

void RZ_Task_calcPixelDust(TaskFuncParams tp)
{
    const auto& v = *static_cast<const DustV*>(tp.pv);
    const int n = (int)(128.0f * v.sizefactor);
    if (n <= 0)
        return;
    const int h = n >> 1;
    const float D = (1.0f / (float)n) * 128.0f;
    const bool dark = v.f >= 0.0f;
    const int C = dark ? (int)(1024.0f * v.f) : (int)(-1024.0f * v.f);
    const int W = v.width;
    for (int i = 0; i < v.count; ++i) {
        const int ax = (i % 4) * kTile, ay = ((i / 4) % 4) * kTile;
        const int* rows = v.rowtable + (i % kTiles) * kTile;
        for (int k = 0; k < n; ++k) {
            const int y = v.ys[i] - h + k;
            if (y < tp.yfrom || y >= tp.yto)
                continue;
            int tr = (int)((float)k * D);
            tr = tr < kTile ? tr : kTile - 1;
            if (rows[tr] == 0)
                continue;
            const float ty = (float)k / (float)n * 128.0f + (float)ay;
            uint16_t* row = v.target + (size_t)y * (size_t)W * 3;
            for (int m = 0; m < n; ++m) {
                const int x = v.xs[i] - h + m;
                if (x < 0 || x >= W)
                    continue;
                const int T = RZ_tex2D16intBilinearGreenToInt(v.texwidth, v.texheight, v.sheet,
                                                              (float)m * D + (float)ax, ty);
                if (T > kDustLevel)
                    continue;
                uint16_t* p = row + (size_t)x * 3;
                if (dark) {
                    const int I = ((T * C) >> 16) - C + 1024;
                    for (int c = 0; c < 3; ++c)
                        p[c] = (uint16_t)(((int)p[c] * I) >> 10);
                } else {
                    for (int c = 0; c < 3; ++c) {
                        const int val = ((((int)p[c] - T + 65000) * C) >> 10) + (((int)p[c] * (1024 - C)) >> 10);
                        p[c] = (uint16_t)(val > 65535 ? 65535 : val);
                    }
                }
            }
        }
    }
}

// Dust: "Typ" row 0 (sheet slot 61 + int(6 x p0 + 0.05), 16-bit RGB), "Dichte" 1 (N =
// int(1 + 127 x p1) particles), "Größe" 2, "Intensität" 3 (f = 2 x p3 - 1: dark above 0,
// white below), "Zufall" 4 (int(1000 x p4) reseeds from 305419896), position row 5 (offset
// of the random field), combo row 6, geometry row 7.
// Without layer, opacity or geometry the particles are drawn into the destination after the
// source has been copied there (the source is never written); otherwise into a scratch copy
// of the source, which the layer pass blends over the source into the destination.
// Returns 0, or -1 when the sheet's slot is empty (or holds no 16-bit picture) or the scratch
// buffer or the geometry tables cannot be had (nothing written), -2 bad arguments.
int RZ_calcPixelStructureDust(unsigned width, unsigned height, unsigned short* source,
                              unsigned short* destination, unsigned srcPixelBytes,
                              unsigned dstPixelBytes, RZ_Params* params)
{
    const int begin =
        RZ_OverlayBegin(width, height, source, destination, srcPixelBytes, dstPixelBytes, params);
    if (begin != 1)
        return begin;
    DustV& v = s_dust;
    v = DustV();
    static_cast<RZ_OverlayV&>(v) = RZ_overlayV;
    s_dustParams = RZ_overlayTaskParams;
    s_dustParams.pv = &v;

    const int slot = RZ_OverlayTextureSlot(61, 6, params->p[0][0]);
    const auto* sheet = static_cast<const uint16_t*>(RZ_UI_GetTexturePointer(slot));
    const int tw = RZ_UI_GetTextureSizeX(slot), th = RZ_UI_GetTextureSizeY(slot);
    if (sheet == nullptr || tw < 1 || th < 1 || RZ_UI_GetTextureItemsize(slot) != 6)
        return RZ_ERR_NOMEMORY;
    const int W = v.width, H = v.height;
    const size_t bytes = (size_t)W * (size_t)H * 6;
    uint16_t* scratch = static_cast<uint16_t*>(RZ_FrameScratch(W, H, 6));
    if (scratch == nullptr || RZ_FramePrepareLayer(&v, 6, 7) != RZ_OK)
        return RZ_ERR_NOMEMORY;

    // Seed: "Zufall" picks one of 1001 fixed sequences.
    RZ_UI_SetRandomSeed(305419896);
    const int advance = (int)(1000.0f * params->p[4][0]);
    for (int a = 0; a < advance; ++a) {
        const int r1 = RZ_rand(), r2 = RZ_rand();
        RZ_UI_SetRandomSeed(((r1 & 0x7fff) << 16) + (r2 & 0x7fff));
    }
    int table[kTiles * kTile];
    BuildRowTable(sheet, tw, th, table);
    int xs[kMaxParticles], ys[kMaxParticles];
    const int N = (int)(1.0f + 127.0f * params->p[1][0]);
    const int count = N < 1 ? 1 : (N > kMaxParticles ? kMaxParticles : N);
    const float px = params->p[5][0], py = params->p[5][1];
    for (int i = 0; i < count; ++i) {
        int x = (int)((float)(RZ_rand() & 0x7fff) / 32767.0f * (float)W + px * (float)W);
        if (x >= W)
            x -= W;
        int y = (int)((float)(RZ_rand() & 0x7fff) / 32767.0f * (float)H + py * (float)H);
        if (y >= H)
            y -= H;
        xs[i] = x;
        ys[i] = y;
    }

    v.sheet = sheet;
    v.texwidth = tw;
    v.texheight = th;
    v.count = count;
    v.xs = xs;
    v.ys = ys;
    v.sizefactor = (float)(W > H ? W : H) * params->p[2][0] / 640.0f;
    v.f = 2.0f * params->p[3][0] - 1.0f;
    v.rowtable = table;
    const bool layered = RZ_FrameUseFullTask(&v);
    if (RZ_FrameCancelled())
        return RZ_OK;
    if (!layered) {
        if (destination != source)
            std::memcpy(destination, source, bytes);
        v.target = destination;
        RZ_FrameMainPass(RZ_Task_calcPixelDust, &s_dustParams, H,
                         RZ_FRAME_PROGRESS_NONE | RZ_FRAME_FINISH_BEGUN);
        return RZ_OK;
    }
    std::memcpy(scratch, source, bytes);
    v.target = scratch;
    if (!RZ_FrameMainPass(RZ_Task_calcPixelDust, &s_dustParams, H, RZ_FRAME_PROGRESS_NONE))
        return RZ_OK;
    v.base = source;
    v.layer = scratch;
    RZ_FrameLayerFinish(&s_dustParams, &v, false, RZ_FRAME_PROGRESS_EVERY_8TH | RZ_FRAME_FINISH_BEGUN);
    return RZ_OK;
}
