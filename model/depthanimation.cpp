/*
 * Renders one animation frame: it copies the result into the caller's work buffer at 6 bytes per
 * pixel, fills one zeroed parameter record and runs up to three depth-map kernels on the buffer in
 * place, in the order light, camera, then rotation or stereo. For two-colour glasses it then drops
 * one colour channel, and finally it zooms the buffer into the output frame. The same record
 * serves every kernel in the frame, so each stage overwrites only the rows it names and any row it
 * skips keeps what an earlier stage wrote. The size helpers derive output dimensions from the
 * result's proportions, and PlaceOnMovieCanvas centres a frame on the fixed black movie canvas.
 */
#include "model/depthanimation.h"

#include <cmath>
#include <cstring>

#include "engine/RZ_calc.h"
#include "engine/core/RZ_copy.h"
#include "engine/core/RZ_math.h"
#include "engine/core/RZ_settings.h"
#include "engine/core/RZ_zoom.h"
#include "model/postprocessing.h"

namespace nevko {

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kHalfPi = 1.5707964f;

// Layer row: normal mode at full opacity.
void SetLayer(RZ_Params& record, int row)
{
    record.p[row][0] = 0.0f;
    record.p[row][1] = 100.0f;
}

// Clears the whole row, so no geometry value from an earlier kernel reaches the next one.
void SetGeometryNone(RZ_Params& record, int row)
{
    std::memset(record.p[row], 0, sizeof(record.p[row]));
}

// Sets entries 2, 3 and 4 of the row to 1; entries 0 and 1 keep their values.
void SetWhiteLight(RZ_Params& record, int row)
{
    record.p[row][2] = record.p[row][3] = record.p[row][4] = 1.0f;
}

}  // namespace

void RenderDepthAnimationFrame(int i, int n, const SDepthAnimationOptions& options,
                               const SDepthAnimationSource& source, unsigned short* work,
                               unsigned short* frame, int outW, int outH, bool margin,
                               IPostProcessingLauncher* launcher)
{
    if (!launcher)
        launcher = CPostProcessing::Launcher();
    const int w = source.width;
    const int h = source.height;
    // f runs from 0 at the first frame towards 1 without reaching it, and t is 2πf, one full turn
    // over the sequence; e.g. i = 3 of n = 12 gives f = 0.25 and t = π/2. n is expected above 0.
    const float f = (float)i / (float)n;
    const float t = (f + f) * kPi;

    // 1. Every frame starts from the result (a 24-megapixel result is 144 MB: copied on
    // the task pool, one core does not reach the memory bandwidth).
    RZ_MT_CopyBytes(work, source.result, (size_t)w * h * 6);

    // 2. One record per frame, cleared once.
    RZ_Params record;
    // Zeroed once per frame; the later stages write only their own rows on top of what earlier
    // stages set.
    std::memset(&record, 0, sizeof(record));
    record.loopstep = RZ_UI_GetLoopstep();
    RZ_UI_GetLuminanzConvRGB(&record.lumr, &record.lumg, &record.lumb);
    // Compares the series' full size with the result's size w x h.
    record.previewscalingfactor =
        RZ_UI_GetPreviewScalingFactorFromResolution(source.seriesWidth, source.seriesHeight, w, h);
    record.kernel_exponent = RZ_UI_GetKernelExponent();
    record.depthmapwidth = source.depthMapWidth;
    record.depthmapheight = source.depthMapHeight;
    record.depthmap = source.depthMap;

    // Every kernel reads and writes work in place with the shared record; the launcher's return
    // value is not used.
    auto launch = [&](const char* kernel) {
        launcher->Launch(kernel, (unsigned)w, (unsigned)h, work, work, &record, -1, 0.0f, 0.0f, true, true);
    };

    // 3. Light.
    if (options.light != 0) {
        // Bit 8 selects the shadow kernel, which uses ten rows with the light position in row 6.
        // Without it the plain light kernel uses seven rows with the position in row 3. Bits 1, 2
        // and 4 animate x, y and depth; an unset position bit holds 0.5 and an unset depth bit 0.
        if (options.light & 8) {
            record.p[0][0] = 1.0f;
            // With bit 4 the depth is 0.5 sin(t - π/2): -0.5 at the first frame, 0.5 at half the
            // sequence.
            record.p[1][0] = (options.light & 4) ? 0.5f * std::sin(t - kHalfPi) : 0.0f;
            record.p[2][0] = 0.5f;
            record.p[3][0] = 0.0f;
            record.p[4][0] = 0.3f;
            record.p[5][0] = 0.75f;
            record.p[6][0] = (options.light & 1) ? 0.5f * std::sin(t) + 0.5f : 0.5f;
            record.p[6][1] = (options.light & 2) ? 0.5f * std::cos(t) + 0.5f : 0.5f;
            SetWhiteLight(record, 7);
            SetLayer(record, 8);
            SetGeometryNone(record, 9);
            launch("RZ_calcPixel3draytrace");
        } else {
            record.p[0][0] = 1.0f;
            // Here the depth is shifted into 0..1: 0 at the first frame, 1 at half the sequence.
            record.p[1][0] = (options.light & 4) ? 0.5f * std::sin(t - kHalfPi) + 0.5f : 0.0f;
            record.p[2][0] = 0.5f;
            // The light swings out to 1.5: it leaves the picture on one side.
            record.p[3][0] = (options.light & 1) ? 0.75f * std::sin(t) + 0.75f : 0.5f;
            record.p[3][1] = (options.light & 2) ? 0.75f * std::cos(t) + 0.75f : 0.5f;
            SetWhiteLight(record, 4);
            SetLayer(record, 5);
            SetGeometryNone(record, 6);
            launch("RZ_calcPixel3dlight");
        }
    }

    // 4. Camera.
    if (options.camera != 0) {
        // Camera depth starts at 1 and falls to 0 at half the sequence. The position in row 2
        // swings through 0..1.2 in the direction opposite to the light's.
        record.p[0][0] = (options.camera & 4) ? 0.5f * std::sin(t + kHalfPi) + 0.5f : 0.0f;
        record.p[1][0] = 1.0f;
        record.p[2][0] = (options.camera & 1) ? 0.6f * std::sin(-t) + 0.6f : 0.5f;
        record.p[2][1] = (options.camera & 2) ? 0.6f * std::cos(-t) + 0.6f : 0.5f;
        SetLayer(record, 3);
        SetGeometryNone(record, 4);
        launch("RZ_calcPixel3dfocallength");
    }

    // 5. Rotation (one unit of the angle scale over the sequence, 0.5 = no turn) or anaglyph.
    if (options.rotation & 0x0f) {
        // e.g. half way through the sequence each enabled axis is at 0.
        record.p[0][0] = (options.rotation & 1) ? 0.5f - f : 0.5f;
        record.p[1][0] = (options.rotation & 2) ? 0.5f - f : 0.5f;
        record.p[2][0] = (options.rotation & 4) ? 0.5f - f : 0.5f;
        record.p[3][0] = (options.rotation & 8) ? 0.3f * std::sin(-t) + 0.5f : 0.1f;
        record.p[4][0] = 0.4f;
        // Row 5 passes the anaglyph request to the rotation kernel, so the stereo pass below is
        // skipped when rotation runs.
        record.p[5][0] = options.anaglyph != 0 ? 1.0f : 0.0f;
        float type = 0.0f;
        // Bit 0x40 wins over 0x20 when both are set; bit 0x10 alone leaves the type at 0.
        if (options.rotation & 0x20)
            type = 0.5f;
        if (options.rotation & 0x40)
            type = 1.0f;
        record.p[6][0] = type;
        record.p[7][0] = (options.rotation & 0x80) ? 1.0f : 0.0f;
        SetLayer(record, 8);
        SetGeometryNone(record, 9);
        launch("RZ_calcPixel3drotation");
    } else if (options.anaglyph != 0) {
        // Without rotation bits, an anaglyph runs the stereo kernel with fixed parameters.
        record.p[0][0] = 0.5f;
        record.p[1][0] = 1.0f;
        record.p[2][0] = 0.5f;
        record.p[3][0] = 0.25f;
        SetLayer(record, 4);
        SetGeometryNone(record, 5);
        launch("RZ_calcPixel3dstereo");
    }

    // 6. Two-colour glasses: red-blue drops green, red-green drops blue.
    if (options.anaglyph == 2 || options.anaglyph == 3) {
        // In the interleaved RGB16 pixels, channel 1 is green and channel 2 is blue.
        const int channel = options.anaglyph == 2 ? 1 : 2;
        const size_t pixels = (size_t)w * h;
        for (size_t k = 0; k < pixels; ++k)
            work[k * 3 + channel] = 0;
    }

    // 7. Resize, without the outer 3 % with the margin flag.
    float x0 = 0.0f, y0 = 0.0f, x1 = (float)w, y1 = (float)h;
    if (margin) {
        // e.g. w = 1000 keeps columns 30 to 970.
        x0 = 0.03f * (float)w;
        y0 = 0.03f * (float)h;
        x1 = 0.97f * (float)w;
        y1 = 0.97f * (float)h;
    }
    RZ_MT_zoomPreviewPicture(work, frame, 0, 0, 0, 0, (float)outW, (float)outH, (float)outW, (float)w,
                             (float)h, x0, y0, x1, y1);
}

QSize WebAnimationFrameSize(int w, int h, int width)
{
    // A positive width keeps the proportions, e.g. 4000 x 3000 with width 800 gives 800 x 600; w
    // must be above 0.
    if (width > 0)
        return QSize(width, (int)((float)h * (float)width / (float)w));
    // Portrait over 1024 high: 2000 x 3000 gives 682 x 1024, the width truncated.
    if (w < h && h > 1024)
        return QSize((int)((float)w * 1024.0f / (float)h), 1024);
    // Landscape or square over 1280 wide: 4000 x 3000 gives 1280 x 960.
    if (w >= h && w > 1280)
        return QSize(1280, (int)((float)h * 1280.0f / (float)w));
    return QSize(w, h);
}

QSize MovieFrameSize(int w, int h, int width)
{
    // e.g. 4000 x 3000 with width 0 gives 800 x 600; 1000 x 2000 gives 800 x 1600 and then 300 x
    // 600; width 1000 on 4000 x 3000 gives 1000 x 750, then 800 x 600.
    int outW = width > 0 ? width : 800;
    int outH = (int)((float)h * (float)outW / (float)w);
    if (outW > 800) {
        outH = (int)((float)outH * 800.0f / (float)outW);
        outW = 800;
    }
    if (outH > 600) {
        outW = (int)((float)outW * 600.0f / (float)outH);
        outH = 600;
    }
    return QSize(outW, outH);
}

QPoint PlaceOnMovieCanvas(const unsigned short* frame, int outW, int outH, unsigned short* canvas)
{
    // Integer halves: a 300 x 600 frame lands at column 250, row 0. Each frame row of outW * 6
    // bytes goes to canvas row at.y() + y, starting at column at.x().
    const QPoint at((kMovieCanvasWidth - outW) / 2, (kMovieCanvasHeight - outH) / 2);
    std::memset(canvas, 0, size_t(kMovieCanvasWidth) * kMovieCanvasHeight * 6);
    for (int y = 0; y < outH; ++y)
        std::memcpy(canvas + ((size_t)(at.y() + y) * kMovieCanvasWidth + at.x()) * 3,
                    frame + (size_t)y * outW * 3, size_t(outW) * 6);
    return at;
}

}  // namespace nevko
