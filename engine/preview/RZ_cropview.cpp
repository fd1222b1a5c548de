// Crop view and caption shadow.
#include "preview/RZ_cropview.h"

#include "core/RZ_math.h"
#include "preview/RZ_viewcommon.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

// Renders the centred crop view and the caption shadow, each as a driver that fills a job record
// on its own stack and splits a row range into bands with RZ_ViewRunBands. The row tasks read that
// record through pdata1 and write only their own rows, so the bands can run in any order. The crop
// view greys every pixel outside the crop edges. The shadow scales non-text pixels by how many
// text pixels fall in their mask window.
struct CropViewJob {
    RZ_ViewArea area;
    int cropLeft, cropTop, cropRight, cropBottom;  // crop edges in view pixels
    int viewWidth;
    int width, height;  // picture
    const unsigned short* picture;
    uint32_t* view;
};

struct ShadowJob {
    unsigned short* picture;
    const unsigned short* mask;
    size_t pitch;
    int maskWidth, maskHeight;
    // Picture position of mask pixel (0, 0); mask coordinates are picture coordinates minus these.
    int ox, oy;
    int colFrom, colTo;  // region columns, end excluded
};

// Half the shadow window, giving an 11 x 11 window.
constexpr int kShadowRadius = 5;

}  // namespace

static void RZ_task_previewCropView(TaskFuncParams tp)
{
    const CropViewJob& job = *static_cast<const CropViewJob*>(tp.pdata1);
    const RZ_ViewArea& a = job.area;
    const float dw = (float)a.Width(), dh = (float)a.Height();
    for (int i = tp.yfrom; i < tp.yto; ++i) {
        int sy = (int)((float)(i - a.top) / dh * (float)job.height);
        // The float ratio can reach the picture height on the last row, so the row is clamped to
        // stay inside the picture.
        sy = std::min(sy, job.height - 1);
        const unsigned short* src = job.picture + (size_t)sy * (size_t)job.width * 3;
        uint32_t* row = job.view + (size_t)i * (size_t)job.viewWidth;
        // The crop test is strict on both sides, so rows cropTop and cropBottom themselves are
        // greyed.
        const bool rowInside = job.cropTop < i && i < job.cropBottom;
        for (int j = a.left; j < a.right; ++j) {
            int sx = (int)((float)(j - a.left) / dw * (float)job.width);
            sx = std::min(sx, job.width - 1);
            const unsigned short* p = src + (size_t)sx * 3;
            const int r = p[0] >> 8, g = p[1] >> 8, b = p[2] >> 8;
            if (rowInside && job.cropLeft < j && j < job.cropRight) {
                row[j] = RZ_ViewWord8(r, g, b);
            } else {
                // Half of the luminance plus 16, which dims the picture outside the crop. Example:
                // r 200, g 100, b 40 give (200 + 200 + 40) >> 2 = 110, then (110 + 32) >> 1 = 71.
                const int k = (((r + 2 * g + b) >> 2) + 32) >> 1;
                row[j] = RZ_ViewWord8(k, k, k);
            }
        }
    }
}

int RZ_UI_previewCropView(int viewWidth, int viewHeight, unsigned int* view, int pictureWidth,
                          int pictureHeight, const unsigned short* picture, float x0,
                          float y0, float x1, float y1, float* outLeft, float* outTop,
                          float* outRight, float* outBottom)
{
    if (!view || !picture || viewWidth <= 0 || viewHeight <= 0 || pictureWidth <= 0 ||
        pictureHeight <= 0) {
        RZ_ViewStoreFractions(outLeft, outTop, outRight, outBottom, -1.0f, -1.0f, -1.0f, -1.0f);
        return 0;
    }
    CropViewJob job;
    job.area = RZ_ViewFitArea(viewWidth, viewHeight, pictureWidth, pictureHeight);
    const RZ_ViewArea& a = job.area;
    const int dw = a.Width(), dh = a.Height();
    // Example: dw 101 and x0 0.5 give 50 - 1 = 49 past left, so the first shown column is left +
    // 50. With x1 0.5 the right edge is 51, so column 50 alone is shown.
    job.cropLeft = a.left + RZ_f2int((float)(dw - 1) * x0) - (x0 >= 0.5f ? 1 : 0);
    job.cropTop = a.top + RZ_f2int((float)(dh - 1) * y0) - (y0 >= 0.5f ? 1 : 0);
    job.cropRight = a.left + RZ_f2int((float)(dw - 1) * x1) + (x1 <= 0.5f ? 1 : 0);
    job.cropBottom = a.top + RZ_f2int((float)(dh - 1) * y1) + (y1 <= 0.5f ? 1 : 0);
    // Drawing happens only when at least one of the first three outputs is null; otherwise the
    // call just reports the frame.
    if (!(outLeft && outTop && outRight)) {
        job.viewWidth = viewWidth;
        job.width = pictureWidth;
        job.height = pictureHeight;
        job.picture = picture;
        job.view = view;
        const uint32_t bg = RZ_ViewBackground();
        // The whole view is filled first, so the rows and columns outside the fitted area keep the
        // background.
        std::fill(view, view + (size_t)viewWidth * (size_t)viewHeight, bg);
        if (dw > 0)
            RZ_ViewRunBands(RZ_task_previewCropView, &job, a.top, a.bottom);
    }
    RZ_ViewStoreFractions(outLeft, outTop, outRight, outBottom, (float)a.left / (float)viewWidth,
                          (float)a.top / (float)viewHeight, (float)a.right / (float)viewWidth,
                          (float)a.bottom / (float)viewHeight);
    return 1;
}

static void RZ_task_calcCropViewShadowedText(TaskFuncParams tp)
{
    const ShadowJob& job = *static_cast<const ShadowJob*>(tp.pdata1);
    const size_t mw = (size_t)job.maskWidth;
    for (int i = tp.yfrom; i < tp.yto; ++i) {
        const int my = i - job.oy;
        // The window rows are clipped to the mask. The count and the area below use the same
        // clipped window, so edge pixels are not over-darkened.
        const int wy0 = std::max(0, my - kShadowRadius);
        const int wy1 = std::min(job.maskHeight - 1, my + kShadowRadius);
        unsigned short* row = job.picture + (size_t)i * job.pitch * 3;
        for (int t = job.colFrom; t < job.colTo; ++t) {
            const int mx = t - job.ox;
            // The region keeps mx and my within the mask, since its start is at least ox and oy
            // and its end at most ox and oy plus the mask size.
            if (job.mask[((size_t)my * mw + (size_t)mx) * 3] != 0)
                continue;
            const int wx0 = std::max(0, mx - kShadowRadius);
            const int wx1 = std::min(job.maskWidth - 1, mx + kShadowRadius);
            int count = 0;
            for (int y = wy0; y <= wy1; ++y) {
                const unsigned short* m = job.mask + ((size_t)y * mw + (size_t)wx0) * 3;
                for (int x = wx0; x <= wx1; ++x, m += 3)
                    count += *m != 0;
            }
            // With no text nearby k would be 256 and leave the pixel unchanged, so the window
            // count's work is skipped.
            if (count == 0)
                continue;
            const int all = (wx1 - wx0 + 1) * (wy1 - wy0 + 1);
            // Example: a full 121-pixel window with 30 text pixels gives (91 / 121) * 256 = 192,
            // so channel 40000 becomes (192 * 40000) >> 8 = 30000.
            const int k = (int)((float)(all - count) / (float)all * 256.0f);
            unsigned short* p = row + (size_t)t * 3;
            for (int c = 0; c < 3; ++c)
                p[c] = (unsigned short)((k * (int)p[c]) >> 8);
        }
    }
}

void RZ_UI_calcCropViewShadowedText(unsigned short* picture, const unsigned short* mask,
                                    int pictureWidth, int maskWidth, int maskHeight,
                                    int textLeft, int textRight, int textTop, int textBottom,
                                    int ox, int ex, int oy, int ey)
{
    if (!picture || !mask || maskWidth <= 0 || maskHeight <= 0 || pictureWidth <= 0)
        return;
    // The region of the caption, inside the mask's area and the picture's first pixel.
    const int colEnd = (int)std::min<int64_t>(ex, (int64_t)ox + maskWidth);
    const int rowEnd = (int)std::min<int64_t>(ey, (int64_t)oy + maskHeight);
    const int colStart = std::max(0, std::min(ex, std::max(ox, textLeft - kShadowRadius)));
    const int rowStart = std::max(0, std::min(ey, std::max(oy, textTop - kShadowRadius)));
    const int colStop = std::min(colEnd, std::min(ex, std::max(ox, textRight + kShadowRadius)));
    const int rowStop = std::min(rowEnd, std::min(ey, std::max(oy, textBottom + kShadowRadius)));
    if (colStop <= colStart || rowStop <= rowStart)
        return;
    ShadowJob job;
    job.picture = picture;
    job.mask = mask;
    job.pitch = (size_t)pictureWidth;
    job.maskWidth = maskWidth;
    job.maskHeight = maskHeight;
    job.ox = ox;
    job.oy = oy;
    job.colFrom = colStart;
    job.colTo = colStop;
    // Only the region's rows are banded; each task covers the same column range.
    RZ_ViewRunBands(RZ_task_calcCropViewShadowedText, &job, rowStart, rowStop);
}
