// Doppler ("Doppler", RZ_calcPixelDoppler): pulls every pixel toward the mean colour of the
// neighbours whose luminance differs from its own, each weighted by how much it differs and
// by its distance. Neighbours of the same luminance count for nothing, so near an edge each
// side is pulled toward the colour of the other; the masking curve at the pixel's own
// luminance says how far.
//
// Passes: the luminance picture, the masking-curve table, then the windowed main pass into
// the scratch buffer (it reads the source around each pixel), copied to the destination at
// the end, so source and destination may be the same picture. Progress after batches 0, 8,
// 16, .. (half-width up to 4) or 0, 4, 8, .. (wider windows); with the panorama mode on the
// window wraps at the left and right edges.
#include <cmath>
#include <cstdint>

#include "RZ_kernels.h"
#include "core/RZ_settings.h"
#include "frame/RZ_frame.h"
#include "mask/RZ_maskroutines.h"
#include "sharpen/RZ_sharpencommon.h"

namespace {

constexpr int kMaxHalf = 20;  // the weight table's reach
constexpr int kSide = 2 * kMaxHalf + 1;

struct DopplerV : TaskParamsV {
    const uint16_t* lum = nullptr;  // luminance of the source
    int R = 1;                      // window half-width
    float weight[kSide * kSide] = {};  // W(i, j) at (i + 20) x 41 + j + 20
    float lr = 0.0f, lg = 0.0f, lb = 0.0f;
    int panorama = 0;
};

TaskFuncParams TaskParams;
DopplerV s_v;

void RZ_TaskPre1_calcPixelDoppler(TaskFuncParams tp)
{
    RZ_SharpenCurveTable(tp.yfrom, tp.yto, RZ_temp2_table, tp.params->p[2]);
}

// Effect colour of pixel (x, y) with colour S (0..1).
RZ_float3 DopplerColour(const DopplerV& v, RZ_float3 S, int x, int y)
{
    const int w = v.width, h = v.height, R = v.R;
    const int H = (int)((v.lr * S.x + v.lg * S.y + v.lb * S.z) * 65535.0f);
    const int y0 = y - R > 0 ? y - R : 0, y1 = y + R < h - 1 ? y + R : h - 1;
    int x0 = x - R, x1 = x + R;
    if (!v.panorama) {
        x0 = x0 > 0 ? x0 : 0;
        x1 = x1 < w - 1 ? x1 : w - 1;
    }
    float so = 0.0f, sr = 0.0f, sg = 0.0f, sb = 0.0f;
    for (int yy = y0; yy <= y1; ++yy) {
        const size_t row = (size_t)yy * (size_t)w;
        const float* wrow = v.weight + (size_t)(yy - y + kMaxHalf) * kSide + kMaxHalf;
        for (int xx = x0; xx <= x1; ++xx) {
            int col = xx;
            if (col < 0 || col >= w)
                col = ((col % w) + w) % w;
            const int L = v.lum[row + (size_t)col];
            if (L == H)
                continue;
            const float o = (float)(L > H ? L - H : H - L) * wrow[xx - x];
            const uint16_t* n = v.source + (row + (size_t)col) * 3;
            so += o;
            sr += (float)n[0] * o;
            sg += (float)n[1] * o;
            sb += (float)n[2] * o;
        }
    }
    RZ_float3 M = S;
    if (so > 0.0f) {
        const float f = RZ_FRAME_TOFLOAT / so;
        M = RZ_float3{sr * f, sg * f, sb * f};
    }
    const float c = RZ_temp2_table[H & 0xFFFF];
    return RZ_float3{S.x * (1.0f - c) + M.x * c, S.y * (1.0f - c) + M.y * c, S.z * (1.0f - c) + M.z * c};
}

struct DopplerKernel {
    using V = DopplerV;
    static RZ_float3 Effect(RZ_float3 c, int x, int y, const V& v) { return DopplerColour(v, c, x, y); }
    static void ReducedRow(const V& v, int y)
    {
        const uint16_t* s = v.source + (size_t)y * (size_t)v.width * 3;
        uint16_t* d = v.destination + (size_t)y * (size_t)v.width * 3;
        for (int x = 0; x < v.width; ++x, s += 3, d += 3)
            RZ_FrameWritePixel(d, DopplerColour(v, RZ_FrameReadPixel(s), x, y));
    }
};

void RZ_Task_calcPixelDoppler(TaskFuncParams tp) { RZ_FrameTaskFull<DopplerKernel>(tp); }
void RZ_Task_calcPixelDopplerReduced(TaskFuncParams tp) { RZ_FrameTaskReduced<DopplerKernel>(tp); }

struct LumPicture {
    uint16_t* lum = nullptr;
    ~LumPicture() { RZ_FrameFree(lum); }
};

}  // namespace

int RZ_calcPixelDoppler(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                        unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    const int go = RZ_SharpenBegin(&s_v, &TaskParams, width, height, source, destination, srcPixelBytes,
                                   dstPixelBytes, params);
    if (go != 1)
        return go;
    const int w = s_v.width, h = s_v.height;
    const size_t pixels = (size_t)w * (size_t)h;
    LumPicture b;
    b.lum = static_cast<uint16_t*>(RZ_FrameAlloc(pixels * 2));
    if (b.lum == nullptr)
        return RZ_ERR_NOMEMORY;
    uint16_t* out = static_cast<uint16_t*>(RZ_FrameScratch(w, h, 6));
    if (out == nullptr)
        return RZ_ERR_NOMEMORY;
    if (RZ_FramePrepareLayer(&s_v, 3, 4) != RZ_OK)
        return RZ_ERR_NOMEMORY;

    int R = (int)(params->p[0][0] * 9.0f + 1.01f);
    R = R < 0 ? 0 : (R > kMaxHalf ? kMaxHalf : R);
    const float sigma = (float)R * (params->p[1][0] * 0.5f + 0.5f);
    const float g = std::pow(params->p[1][0], 0.75f);
    for (int i = -R; i <= R; ++i)
        for (int j = -R; j <= R; ++j)
            s_v.weight[(i + kMaxHalf) * kSide + j + kMaxHalf] =
                (std::exp(-(float)(j * j + i * i) / (sigma * sigma)) * g + (1.0f - g)) * RZ_FRAME_TOFLOAT;
    s_v.R = R;
    s_v.lr = params->lumr;
    s_v.lg = params->lumg;
    s_v.lb = params->lumb;
    s_v.panorama = RZ_UI_GetPanoramaMode() != 0;
    s_v.lum = b.lum;

    const DopplerV prepared = s_v;
    RZ_Mask_LuminanceMap(source, nullptr, b.lum, w, h, params);
    s_v = prepared;
    s_v.destination = out;
    TaskParams.pv = &s_v;
    TaskParams.params = params;
    if (RZ_FrameCancelled() || !RZ_FramePre1Pass(RZ_TaskPre1_calcPixelDoppler, &TaskParams))
        return RZ_OK;
    // 16 rows per task and batch.
    int batches = (int)((float)h / (float)(RZ_FrameThreads() * 16));
    batches = batches < 1 ? 1 : batches;
    const bool ran = RZ_FrameMainPassBatches(
        RZ_FrameUseFullTask(&s_v) ? RZ_Task_calcPixelDoppler : RZ_Task_calcPixelDopplerReduced, &TaskParams, h,
        batches, R > 4 ? RZ_FRAME_PROGRESS_EVERY_4TH : RZ_FRAME_PROGRESS_EVERY_8TH);
    RZ_FrameFinish(ran, destination, out, pixels * 6);
    return RZ_OK;
}
