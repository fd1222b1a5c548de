// Cubes (see RZ_cubify.h).
#include "painterly/RZ_cubify.h"

#include <cstring>

#include "RZ_kernels.h"
#include "core/RZ_memory.h"
#include "frame/RZ_frame.h"
#include "painterly/RZ_painterlybegin.h"
#include "sharpen/RZ_sharpencommon.h"

namespace {

// Task record of the cube passes; pv is set to s_v before the pre-pass.
TaskFuncParams TaskParams;

// Settings of one cube run; cubes is set only after the cube picture is drawn.
struct CubeV : TaskParamsV {
    const uint16_t* cubes = nullptr;  // cube picture
    float curve[12] = {};             // "Maskierung"
};
CubeV s_v;

void RZ_TaskPre1_calcPixelCubify(TaskFuncParams tp)
{
    const CubeV& v = *static_cast<const CubeV*>(tp.pv);
    // Fills the mask table RZ_temp_table in bands of table entries.
    RZ_SharpenCurveTable(tp.yfrom, tp.yto, RZ_temp_table, v.curve);
}

// Mask weight of a pixel: the curve at the truncated channel mean.
inline float MaskOf(const uint16_t* s)
{
    // The channel mean of the 16-bit channels indexes the table directly; white gives 196605 x
    // 0.33333 = 65534.
    return RZ_temp_table[(int)((float)((int)s[0] + (int)s[1] + (int)s[2]) * 0.33333f) & 0xFFFF];
}

struct CubeKernel {
    using V = CubeV;
    static RZ_float3 Effect(RZ_float3, int x, int y, const V& v)
    {
        const size_t i = ((size_t)y * (size_t)v.width + (size_t)x) * 3;
        const uint16_t* s = v.source + i;
        const uint16_t* q = v.cubes + i;
        const float m = MaskOf(s);
        float c[3];
        for (int k = 0; k < 3; ++k) {
            // Source and cube are mixed by the mask; pixels that no cube covers stay 0 in the cube
            // picture, so a high mask darkens them.
            const float e = ((float)s[k] * (1.0f - m) + (float)q[k] * m) * RZ_FRAME_TOFLOAT;
            c[k] = e < 1.0f ? e : 1.0f;
        }
        return RZ_float3{c[0], c[1], c[2]};
    }
    static void ReducedRow(const V& v, int y)
    {
        // The reduced pass blends whole rows straight into the destination, reading source and
        // cubes at the same offset.
        const size_t row = (size_t)y * (size_t)v.width * 3;
        const uint16_t* s = v.source + row;
        const uint16_t* q = v.cubes + row;
        uint16_t* d = v.destination + row;
        for (int x = 0; x < v.width; ++x, s += 3, q += 3, d += 3) {
            const float m = MaskOf(s);
            for (int k = 0; k < 3; ++k) {
                const float e = ((float)s[k] * (1.0f - m) + (float)q[k] * m) * RZ_FRAME_TOFLOAT;
                d[k] = e > 1.0f ? 65535 : (uint16_t)(int)(e * 65535.0f);
            }
        }
    }
};

void RZ_Task_calcPixelCubify(TaskFuncParams tp) { RZ_FrameTaskFull<CubeKernel>(tp); }
void RZ_Task_calcPixelCubifyReduced(TaskFuncParams tp) { RZ_FrameTaskReduced<CubeKernel>(tp); }

}  // namespace

bool RZ_CubifyDraw(const uint16_t* source, uint16_t* cubes, int w, int h, const uint16_t* sheet, int sheetWidth,
                   int s, float t, int g, bool (*cancelled)())
{
    // Cleared so that pixels outside every cube read as 0 in the blend.
    std::memset(cubes, 0, (size_t)w * (size_t)h * 6);
    // Half pitch: s = 1 with g = 0 gives 3, and s = 8 with g = 8 gives 25; the sprite then spans
    // at most 50 rows and columns, inside one 64-row band.
    const int P = g + 1 + 2 * s;
    const size_t band = (size_t)RZ_CUBIFY_BAND * (size_t)(s - 1);
    // The texel of picture pixel (x, y) in the cube whose top-left corner is (left, top).
    auto texel = [&](int x, int y, int left, int top) {
        // Sheet row = band start + row within the cube, column = column within the cube, 3
        // channels per texel.
        return sheet + ((band + (size_t)(y - top)) * (size_t)sheetWidth + (size_t)(x - left)) * 3;
    };
    for (int r = 0;; ++r) {
        // Top row of cube row r: the rows start 3P above the picture and are 2P - s apart, so
        // neighbouring rows overlap by s; P = 3 and s = 1 give -9, -4, 1, 6, ...
        const int A = -3 * P + r * (2 * P - s);
        // Rows go on until a row would start P or more below the last picture row.
        if (A >= h + P)
            break;
        if (cancelled != nullptr && cancelled())
            return false;
        // Rows of this cube row clipped to the picture; a row lying wholly outside is skipped.
        const int y0 = A > 0 ? A : 0, y1 = A + 2 * P < h ? A + 2 * P : h;
        if (y0 >= y1)
            continue;
        // Odd cube rows are shifted right by P.
        const int D = r % 2;
        // J is the cube's centre column; the cube covers columns J - P .. J + P - 1.
        for (int J = D * P - 2 * P; J < D * P + 2 * P + w; J += 2 * P) {
            const int left = J - P;
            const int x0 = left > 0 ? left : 0, x1 = J + P < w ? J + P : w;
            if (x0 >= x1)
                continue;
            uint64_t sum[3] = {0, 0, 0};
            uint64_t count = 0;
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x) {
                    // Only texels whose first channel is non-zero count towards the mean.
                    if (texel(x, y, left, A)[0] == 0)
                        continue;
                    const uint16_t* p = source + ((size_t)y * (size_t)w + (size_t)x) * 3;
                    sum[0] += p[0];
                    sum[1] += p[1];
                    sum[2] += p[2];
                    ++count;
                }
            // A cube with no texel inside the picture is not drawn.
            if (count == 0)
                continue;
            // The mean is taken from the source, so cubes drawn earlier do not change it; where
            // cubes overlap, the one drawn later overwrites.
            const float mean[3] = {(float)(int)(sum[0] / count), (float)(int)(sum[1] / count),
                                   (float)(int)(sum[2] / count)};
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x) {
                    const uint16_t* T = texel(x, y, left, A);
                    if (T[0] == 0)
                        continue;
                    const size_t i = ((size_t)y * (size_t)w + (size_t)x) * 3;
                    for (int k = 0; k < 3; ++k) {
                        // The factor is 1/43690, so a texel of 43690 leaves the mixed colour
                        // unchanged and brighter texels raise it; t = 1 keeps the pixel's own
                        // colour and t = 0 the cube's mean.
                        const float v = ((float)source[i + k] * t + (1.0f - t) * mean[k]) * (float)T[k] * 2.2888533e-5f;
                        cubes[i + k] = v > 65535.0f ? 65535 : (uint16_t)(int)v;
                    }
                }
        }
    }
    return true;
}

int RZ_calcPixelCubify(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                       unsigned, unsigned, RZ_Params* params)
{
    CubeV& v = s_v;
    // RZ_PainterlyBegin must return 1 for the run to go on; any other value becomes the result.
    const int begin = RZ_PainterlyBegin(v, &TaskParams, width, height, source, destination, params);
    if (begin != 1)
        return begin;
    // Cube size 1 at slider 0 up to 8 at slider 1; the rim is 0..8.
    const int s = (int)(7.0f * params->p[0][0] + 1.0f);
    const int g = (int)(8.0f * params->p[2][0] + 0.05f);
    // Slider values outside 0..1 would leave the sheet's eight bands.
    if (s < 1 || s > 8 || g < 0 || g > 8)
        return RZ_ERR_NOBUFFER;
    const uint16_t* sheet = RZ_PainterlySheet(RZ_CUBIFY_SLOT, RZ_CUBIFY_SHEET, RZ_CUBIFY_SHEET);
    if (sheet == nullptr)
        return RZ_ERR_NOMEMORY;
    // Row stride of the sheet, taken from the width of the slot's texture.
    const int sheetWidth = RZ_UI_GetTextureSizeX(RZ_CUBIFY_SLOT);
    uint16_t* cubes = static_cast<uint16_t*>(RZ_FrameScratch(v.width, v.height, 6));
    if (cubes == nullptr || RZ_FramePrepareLayer(&v, 4, 5) != RZ_OK)
        return RZ_ERR_NOMEMORY;
    std::memcpy(v.curve, params->p[3], sizeof(v.curve));
    TaskParams.pv = &v;
    // The mask table is filled before drawing; a pre-pass that does not complete ends the run with
    // 0 and the destination untouched.
    if (!RZ_FramePre1Pass(RZ_TaskPre1_calcPixelCubify, &TaskParams))
        return RZ_OK;
    // Drawing runs on the calling thread and checks for cancelling between cube rows.
    if (!RZ_CubifyDraw(v.source, cubes, v.width, v.height, sheet, sheetWidth, s, params->p[1][0], g,
                       RZ_FrameCancelled))
        return RZ_OK;
    v.cubes = cubes;
    // Masked blend on the task pool, writing the destination.
    RZ_FrameMainPassAuto(&TaskParams, RZ_Task_calcPixelCubify, RZ_Task_calcPixelCubifyReduced,
                         RZ_FRAME_PROGRESS_EVERY_8TH | RZ_FRAME_FINISH_BEGUN);
    return RZ_OK;
}
