// Geometry painter view and the geometry mask.
#include "preview/RZ_geometryview.h"

#include "RZ_interpol.h"
#include "core/RZ_settings.h"
#include "frame/RZ_frame.h"
#include "frame/RZ_geometry.h"
#include "preview/RZ_viewcommon.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace {

// Work record of one view drawing, read by every band task; each task writes only rows
// tp.yfrom..tp.yto - 1 of the view.
struct GeometryViewJob {
    RZ_ViewArea area;
    int viewWidth;
    int width, height;  // picture
    const unsigned short* picture;
    uint32_t* view;
    // Blend weight out of 256: a strength of 0.5 gives 128, so the shape's grey and the picture
    // weigh half each.
    int strength;  // k, 0..256
    int mode;      // 0 plain picture, 1 opacity over the picture, 2 no active shape
    const RZ_Params* params;
};

struct GeometryMaskJob {
    int width, height;
    unsigned short* mask;
    const RZ_Params* params;
};

}  // namespace

int RZ_UI_previewGeometryViewCalcValues(int viewWidth, int viewHeight, int pictureWidth,
                                        int pictureHeight, float* outLeft, float* outTop,
                                        float* outRight, float* outBottom)
{
    // Defaults to the whole view (0, 0, 1, 1) for any size not above 0. Example: an 800 x 600 view
    // and a 4000 x 2000 picture give l = 1200 > 800, so the width is filled: t = 400, T = 100, B =
    // 500, and the fractions are (0, 0.1667, 1, 0.8333).
    float left = 0.0f, top = 0.0f, right = 1.0f, bottom = 1.0f;
    if (viewWidth > 0 && viewHeight > 0 && pictureWidth > 0 && pictureHeight > 0) {
        const float vw = (float)viewWidth, vh = (float)viewHeight;
        const float W = (float)pictureWidth, H = (float)pictureHeight;
        const float l = W * vh / H;
        float L, T, R, B;
        if (vw >= l) {
            L = std::max(0.0f, (vw - l) * 0.5f);
            R = L + l;
            T = 0.0f;
            B = vh;
        } else {
            const float t = H * vw / W;
            T = (vh - t) * 0.5f;
            B = T + t;
            L = 0.0f;
            R = vw;
        }
        T = std::clamp(T, 0.0f, vh);
        B = std::clamp(B, 0.0f, vh);
        R = std::clamp(R, 0.0f, vw);
        left = std::min(L, vw) / vw;
        top = T / vh;
        right = R / vw;
        bottom = B / vh;
    }
    RZ_ViewStoreFractions(outLeft, outTop, outRight, outBottom, left, top, right, bottom);
    return 1;
}

static void RZ_task_previewGeometryView(TaskFuncParams tp)
{
    const GeometryViewJob& job = *static_cast<const GeometryViewJob*>(tp.pdata1);
    const RZ_ViewArea& a = job.area;
    const int dw = a.Width(), dh = a.Height();
    // Dividing by dw + 1 rather than dw keeps the last sample short of the picture's edge: a
    // 4000-pixel picture in 800 columns steps 4.994, so column 799 samples at about 3990.
    const float fx = (float)job.width / (float)(dw + 1);
    const float fy = (float)job.height / (float)(dh + 1);
    const int k = job.strength, rest = 256 - k;
    for (int i = tp.yfrom; i < tp.yto; ++i) {
        const int u = i - a.top;
        uint32_t* row = job.view + (size_t)i * (size_t)job.viewWidth;
        for (int v = 0; v < dw; ++v) {
            int c[3];
            RZ_tex2D16intBilinearToInt(job.width, job.height, job.picture, &c[0], &c[1], &c[2],
                                       (float)v * fx, (float)u * fy);
            int o[3];
            if (job.mode == 0) {
                for (int n = 0; n < 3; ++n)
                    o[n] = c[n] >> 8;
            } else if (job.mode == 1) {
                // Opacity is asked at the offset (v, u) in the dw x dh area, the size the tables
                // were prepared for below.
                const float opacity = RZ_calcGeometryMethodOpacity(v, u, dw, dh, 0, job.params);
                const int o16 = (int)(opacity * 65535.0f);
                // Both blends shift by 17, not 16: with k = 128 and o16 = c = 65535 the result is
                // 65535 x 256 >> 17 = 127, so even full opacity shows at about half brightness.
                for (int n = 0; n < 3; ++n)
                    o[n] = (o16 * k + c[n] * rest) >> 17;
            } else {
                for (int n = 0; n < 3; ++n)
                    o[n] = (c[n] * rest) >> 17;
            }
            // Only columns a.left..a.left + dw - 1 of the row are written here.
            row[a.left + v] = RZ_ViewWord8(o[0], o[1], o[2]);
        }
    }
}

int RZ_UI_previewGeometryViewGeometries(int viewWidth, int viewHeight, unsigned int* view,
                                        int pictureWidth, int pictureHeight,
                                        const unsigned short* picture, float strength,
                                        const float* geometry, int count)
{
    if (RZ_UI_GetIsCalculatingMode() || !view || !picture || viewWidth <= 0 ||
        viewHeight <= 0 || pictureWidth <= 0 || pictureHeight <= 0)
        return 0;
    GeometryViewJob job;
    job.area = RZ_ViewFitArea(viewWidth, viewHeight, pictureWidth, pictureHeight);
    job.viewWidth = viewWidth;
    job.width = pictureWidth;
    job.height = pictureHeight;
    job.picture = picture;
    job.view = view;
    job.strength = (int)(std::clamp(strength, 0.0f, 1.0f) * 256.0f);
    job.mode = 0;
    job.params = nullptr;
    RZ_Params params;  // the shapes of this call only; its tasks read it
    if (geometry) {
        // Zeroed first so every float past the copied count and every other field of the record
        // start at 0.
        std::memset(&params, 0, sizeof(params));
        // A negative count copies nothing; more than RZ_MAX_PARAMETERSETS floats are cut off.
        const int n = std::clamp(count, 0, RZ_MAX_PARAMETERSETS);
        std::memcpy(params.p[0], geometry, (size_t)n * sizeof(float));
        // Prepared for the fitted area, not the picture, because the task asks for opacity at area
        // offsets.
        if (RZ_calcPrepareGeometry(job.area.Width(), job.area.Height(), 0, &params) != RZ_OK)
            return 0;
        // Mode 2 shows the darkened picture alone when no shape is active.
        job.mode = params.geometry_needed ? 1 : 2;
        job.params = &params;
    }
    RZ_ViewFillOutside(view, viewWidth, viewHeight, job.area, RZ_ViewBackground());
    if (job.area.Width() > 0)
        RZ_ViewRunBands(RZ_task_previewGeometryView, &job, job.area.top, job.area.bottom);
    return 1;
}

static void RZ_Task_calcPixelGeomtries(TaskFuncParams tp)
{
    const GeometryMaskJob& job = *static_cast<const GeometryMaskJob*>(tp.pdata1);
    const bool needed = job.params->geometry_needed != 0;
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        unsigned short* row = job.mask + (size_t)y * (size_t)job.width;
        // An opacity of 0.5 becomes (int)32767.5 = 32767; with no active shape every pixel is
        // fully open at 0xFFFF.
        for (int x = 0; x < job.width; ++x)
            row[x] = needed ? (unsigned short)(int)(RZ_calcGeometryMethodOpacity(
                                  x, y, job.width, job.height, 0, job.params) * 65535.0f)
                            : (unsigned short)0xffff;
    }
}

int RZ_UI_calcPixelGeomtries(int width, int height, int, unsigned short* mask, int, int,
                             RZ_Params* params)
{
    if (!mask || !params)
        return RZ_ERR_NOBUFFER;
    if (width <= 0 || height <= 0)
        return RZ_OK;
    // Preparation fails before any row is written, so a -1 return leaves the mask as it was.
    if (RZ_calcPrepareGeometry(width, height, 0, params) != RZ_OK)
        return RZ_ERR_NOMEMORY;
    GeometryMaskJob job{width, height, mask, params};
    TaskFuncParams tp;
    // Zeroed so every field besides pdata1 and params starts at 0 for the pass.
    std::memset(&tp, 0, sizeof(tp));
    tp.pdata1 = &job;
    tp.params = params;
    RZ_FrameMainPass(RZ_Task_calcPixelGeomtries, &tp, height, RZ_FRAME_PROGRESS_NONE);
    return RZ_OK;
}
