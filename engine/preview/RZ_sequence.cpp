// Sequence player frame and timeline strip.
#include "preview/RZ_sequence.h"

#include "core/RZ_convert.h"
#include "core/RZ_types.h"
#include "core/RZ_zoom.h"
#include "frame/RZ_lutpasses.h"
#include "preview/RZ_viewcommon.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <vector>

namespace {

// Read-only record shared by the band tasks through pdata1; it and the column table live on the
// caller's stack while RZ_ViewRunBands runs.
struct SequenceJob {
    int width, height;
    const unsigned short* pictureA;
    const unsigned short* pictureB;
    const unsigned short* weightsA;
    const unsigned short* weightsB;
    const short* manualA;
    const short* manualB;
    // f is the share of picture B in 256ths (0..256); g is the emphasis in 0..255.
    int f, g;
    int viewWidth, viewHeight;
    uint32_t* view;
    int mode;
    int bgFull[3], bgHalf[3];  // checker-board channels on the 8-bit scale
    std::vector<int>* columns;   // source column of every view column
};

// Effective weight: automatic weight plus twice the shaped manual weight, at least 0.
inline int64_t RZ_sequenceWeight(unsigned short weight, short manual)
{
    // The table is indexed manual + 32768, mapping -32768..32767 onto 0..65535.
    const int64_t v = (int64_t)weight + 2 * (int64_t)RZ_mwtemp_table[(int)manual + 32768];
    return v < 0 ? 0 : v;
}

constexpr uint16_t kStripGrey = 0x2e00;

}  // namespace

static void RZ_task_UI_previewSequenceBlend(TaskFuncParams tp)
{
    const SequenceJob& job = *static_cast<const SequenceJob*>(tp.pdata1);
    const int64_t f = job.f, nf = 256 - job.f;
    const int64_t g = job.g, u = 256 - job.g;
    const int half = job.viewWidth / 2;
    const std::vector<int>& columns = *job.columns;
    for (int j = tp.yfrom; j < tp.yto; ++j) {
        // Nearest source row; the min guards float rounding at the last row.
        int sy = (int)((float)j / (float)job.viewHeight * (float)job.height);
        sy = std::min(sy, job.height - 1);
        const size_t rowStart = (size_t)sy * (size_t)job.width;
        uint32_t* out = job.view + (size_t)j * (size_t)job.viewWidth;
        for (int k = 0; k < job.viewWidth; ++k) {
            const size_t p = rowStart + (size_t)columns[(size_t)k];
            const unsigned short* a = job.pictureA + p * 3;
            const unsigned short* b = job.pictureB + p * 3;
            const int64_t wA = RZ_sequenceWeight(job.weightsA[p], job.manualA[p]);
            const int64_t wB = RZ_sequenceWeight(job.weightsB[p], job.manualB[p]);
            // Weights are mixed by f and scaled so 65536 maps to 256; wA = 65535 with f = 0 gives
            // 255.
            const int64_t blend = (f * wB + nf * wA) >> 16;
            // Mode 0 draws the checker view everywhere and mode 2 only in the left half; other
            // modes draw the brightened view.
            const bool checker = job.mode == 0 || (job.mode == 2 && k < half);
            int ch[3];
            if (checker) {
                const int64_t w = std::min<int64_t>(255, blend);
                // (k & 8) == (j & 8) alternates every 8 columns and rows, giving 8 x 8 squares.
                const int* bg = (k & 8) == (j & 8) ? job.bgFull : job.bgHalf;
                for (int n = 0; n < 3; ++n) {
                    // c is the f-mix on the 16-bit scale, and bg x 256 lifts the 8-bit background
                    // to that scale; the final >> 16 divides by 256 for g and by 256 for 16 to 8
                    // bits, so g = 0 and c = 65535 give 255.
                    const int64_t c = (f * b[n] + nf * a[n]) >> 8;
                    const int64_t v = (c * w + (int64_t)bg[n] * 256 * (256 - w)) >> 8;
                    ch[n] = (int)std::min<int64_t>(255, (g * v + u * c) >> 16);
                }
            } else {
                // The weight x 1.5 scales c by w / 256: a blend of 171 gives w 256 and leaves c
                // unchanged, larger blends brighten, and results clip at 255.
                const int64_t w = blend * 3 >> 1;
                for (int n = 0; n < 3; ++n) {
                    const int64_t c = (f * b[n] + nf * a[n]) >> 8;
                    ch[n] = (int)std::min<int64_t>(255, (g * ((w * c) >> 8) + u * c) >> 16);
                }
            }
            out[k] = RZ_ViewWord8(ch[0], ch[1], ch[2]);
        }
    }
}

int RZ_UI_previewSequenceBlend(int width, int height, const unsigned short* pictureA,
                               const unsigned short* weightsA, const short* manualA,
                               const unsigned short* pictureB, float position, float emphasis,
                               const unsigned short* weightsB, const short* manualB,
                               int viewWidth, int viewHeight, uint32_t* view, int displayMode,
                               int fadeFlag)
{
    if (!pictureA || !weightsA || !manualA || !pictureB || !weightsB || !manualB || !view ||
        width <= 0 || height <= 0 || viewWidth <= 0 || viewHeight <= 0)
        return RZ_ERR_NOBUFFER;
    // The column table is built once here and read by every band.
    std::vector<int> columns((size_t)viewWidth);
    for (int k = 0; k < viewWidth; ++k)
        columns[(size_t)k] =
            std::min(width - 1, (int)((float)k * (float)width / (float)viewWidth));
    SequenceJob job;
    job.width = width;
    job.height = height;
    job.pictureA = pictureA;
    job.pictureB = pictureB;
    job.weightsA = weightsA;
    job.weightsB = weightsB;
    job.manualA = manualA;
    job.manualB = manualB;
    // With fadeFlag 1 the picture fades (position 0.3 gives f 76); otherwise it cuts at 0.5 to 0
    // or 256.
    const int f = fadeFlag == 1 ? (int)(position * 256.0f) : (position < 0.5f ? 0 : 256);
    job.f = std::clamp(f, 0, 256);
    job.g = std::clamp((int)(emphasis * 255.0f), 0, 255);
    job.viewWidth = viewWidth;
    job.viewHeight = viewHeight;
    job.view = view;
    job.mode = displayMode;
    const int bg = RZ_UI_GetBackgroundColor();
    for (int n = 0; n < 3; ++n) {
        // The background 0x..RRGGBB is shifted by 16, 8 and 0; & 0xfe clears the low bit so the
        // half is exact.
        job.bgFull[n] = (bg >> (16 - 8 * n)) & 0xfe;
        job.bgHalf[n] = job.bgFull[n] >> 1;
    }
    job.columns = &columns;
    RZ_ViewRunBands(RZ_task_UI_previewSequenceBlend, &job, 0, viewHeight);
    return RZ_OK;
}

int RZ_UI_previewSequenceTimeline(int width, int height, int stripWidth, int stripHeight,
                                  int count, const unsigned short* const* pictures,
                                  uint32_t* display, int interpolate)
{
    if (!display || !pictures)
        return RZ_ERR_NOBUFFER;
    // Non-positive sizes or count return RZ_ERR_NOMEMORY, not RZ_ERR_NOBUFFER.
    if (width <= 0 || height <= 0 || stripWidth <= 0 || stripHeight <= 0 || count <= 0)
        return RZ_ERR_NOMEMORY;
    for (int i = 0; i < count; ++i)
        if (!pictures[i])
            return RZ_ERR_NOBUFFER;
    // Thumbnail width keeping the picture's aspect: 1920 x 1080 with a strip 90 high gives 160.
    const int tw = (int)((float)width * (float)stripHeight / (float)height);
    if (tw <= 0)
        return RZ_ERR_NOMEMORY;
    const size_t sw = (size_t)stripWidth, sh = (size_t)stripHeight, tws = (size_t)tw;
    unsigned short* strip = static_cast<unsigned short*>(std::malloc(sw * sh * 6));
    unsigned short* thumbA = static_cast<unsigned short*>(std::malloc(tws * sh * 6));
    unsigned short* thumbB = static_cast<unsigned short*>(std::malloc(tws * sh * 6));
    if (!strip || !thumbA || !thumbB) {
        std::free(strip);
        std::free(thumbA);
        std::free(thumbB);
        return RZ_ERR_NOMEMORY;
    }
    std::fill(strip, strip + sw * sh * 3, kStripGrey);

    // The number of thumbnails that fit, at least one even if a thumbnail is wider than the strip.
    const int m = std::max(1, stripWidth / tw);
    const float W = (float)width, H = (float)height;
    for (int i = 0; i < m; ++i) {
        // Spreads the thumbnails from 0 to stripWidth - tw; strip 800 with tw 160 gives m = 5 at x
        // = 0, 160, ..., 640, and with m = 1, max(1, ...) avoids dividing by zero and x is 0.
        const int x = (int)((float)i / (float)std::max(1, m - 1) * (float)(stripWidth - tw));
        // Always thumbA, because the interpolating branch blends back into it.
        const unsigned short* shown = thumbA;
        if (!interpolate) {
            // The picture is chosen by the thumbnail's position along the strip; int64_t keeps x x
            // count from overflowing.
            const int image = std::min(count - 1, (int)((int64_t)x * count / stripWidth));
            RZ_MT_zoomPreviewPicture(pictures[image], thumbA, (float)tw, (float)stripHeight,
                                     (float)tw, W, H, 0.0f, 0.0f, W, H);
        } else {
            // Fractional index: 3 pictures, strip 800 and x 320 give p 0.8, so a = 0, b = 1 and d
            // = 204.
            const float p = (float)x * (float)std::max(1, count - 1) / (float)stripWidth;
            const int a = std::min(count - 1, (int)p);
            const int b = std::min(count - 1, (int)p + 1);
            const int d = (int)((p - (float)a) * 256.0f);
            RZ_MT_zoomPreviewPicture(pictures[a], thumbA, (float)tw, (float)stripHeight,
                                     (float)tw, W, H, 0.0f, 0.0f, W, H);
            RZ_MT_zoomPreviewPicture(pictures[b], thumbB, (float)tw, (float)stripHeight,
                                     (float)tw, W, H, 0.0f, 0.0f, W, H);
            for (size_t n = 0; n < tws * sh * 3; ++n)
                thumbA[n] = (unsigned short)(((int)thumbA[n] * (256 - d) + (int)thumbB[n] * d) >> 8);
        }
        // Copy, clipped to the strip.
        const int from = std::max(0, -x), to = std::min(tw, stripWidth - x);
        // to limits a thumbnail wider than the strip; from < to skips the copy when nothing lies
        // inside.
        for (size_t r = 0; r < sh && from < to; ++r)
            std::copy(shown + (r * tws + (size_t)from) * 3, shown + (r * tws + (size_t)to) * 3,
                      strip + (r * sw + (size_t)(x + from)) * 3);
    }

    // Film edges with sprocket holes.
    for (int e = 0; e < 7; ++e) {
        // Rows 0..6 and their mirrors at the bottom; in rows 3..5 the columns with c mod 8 in 2..5
        // keep the thumbnail, forming the sprocket holes.
        for (const int row : {e, stripHeight - 1 - e}) {
            // Skips rows outside strips under 7 rows high; in strips under 14 rows the top and
            // bottom bands overlap.
            if (row < 0 || row >= stripHeight)
                continue;
            unsigned short* line = strip + (size_t)row * sw * 3;
            const bool holes = e >= 3 && e <= 5;
            for (int c = 0; c < stripWidth; ++c) {
                if (holes && (c % 8) >= 2 && (c % 8) <= 5)
                    continue;
                line[(size_t)c * 3] = line[(size_t)c * 3 + 1] = line[(size_t)c * 3 + 2] = kStripGrey;
            }
        }
    }
    RZ_UI_ConvertRGB48toARGB8888(stripWidth, stripHeight, strip, display);
    std::free(strip);
    std::free(thumbA);
    std::free(thumbB);
    return RZ_OK;
}
