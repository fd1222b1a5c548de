// Composite colour corrections (see RZ_colourcomposites.h).
#include "colour/RZ_colourcomposites.h"

#include <cstring>
#include <vector>

#include "RZ_kernels.h"
#include "colour/RZ_coloursteps.h"
#include "core/RZ_math.h"
#include "core/RZ_progress.h"
#include "core/RZ_statistics.h"
#include "frame/RZ_curves.h"
#include "frame/RZ_frame.h"

namespace {

// Draws the four curve tables (red, green, blue, luminance; 65536 entries each) into the
// picture as grey dots of rising brightness with their four neighbours, red, green and blue
// into their own channel, luminance into all three. Needs at least 3 x 3 pixels.
void DrawCurves(uint16_t* picture, int width, int height, int channels, const float* tables)
{
    // Each of the 65536 table entries gets one column, at its fraction of the width; with width
    // 100, entry 32768 gives f = 0.5 and x = 50.
    for (int i = 0; i < 65536; ++i) {
        const float f = (float)i / 65536.0f;
        int x = (int)((float)width * f);
        // The column is held to 1..width-2 so that the left and right neighbour dots stay inside
        // the row; this is why the picture needs at least 3 x 3 pixels.
        x = x <= 0 ? 1 : x >= width - 1 ? width - 2 : x;
        // The dot level rises from half scale (32767 at f = 0) to nearly full scale as the entry
        // index rises, so the drawn curves brighten from left to right.
        const uint16_t level = (uint16_t)(int)((0.5f * f + 0.5f) * 65535.0f);
        for (int t = 0; t < 4; ++t) {
            // The row is flipped so that a table value of 0 lands on the bottom row; with height
            // 100 a value of 0.25 gives y = 99 - 25 = 74.
            int y = (height - 1) - (int)((float)height * tables[(size_t)t * 65536 + (size_t)i]);
            // Held to 1..height-2 for the dots above and below, like x.
            y = y <= 0 ? 1 : y >= height - 1 ? height - 2 : y;
            const int dots[5][2] = {{x, y}, {x, y - 1}, {x - 1, y}, {x + 1, y}, {x, y + 1}};
            for (const auto& d : dots) {
                uint16_t* px = picture + ((size_t)d[1] * (size_t)width + (size_t)d[0]) * (size_t)channels;
                // Table 3 is the luminance curve, drawn into all three channels; tables 0..2 go
                // only into their own channel.
                if (t == 3)
                    px[0] = px[1] = px[2] = level;
                else
                    px[t] = level;
            }
        }
    }
}

// Season table: rows A..H (palette), I (temperature), J (highlights) at anchors 0..4.
constexpr float kSeason[10][5] = {
    {0.25f, 0.5f, 0.5f, 0.95f, 0.25f}, {0.28f, 0.55f, 0.57f, 0.92f, 0.28f}, {0.3f, 0.8f, 0.62f, 0.8f, 0.3f},
    {0.4f, 0.85f, 0.58f, 0.65f, 0.4f}, {0.5f, 0.55f, 0.5f, 0.43f, 0.5f},    {0.5f, 0.5f, 0.5f, 0.42f, 0.5f},
    {0.46f, 0.5f, 0.5f, 0.47f, 0.46f}, {0.4f, 0.5f, 0.5f, 0.5f, 0.4f},      {0.28f, 0.4f, 0.5f, 0.39f, 0.28f},
    {0.1f, 0.45f, 0.5f, 0.25f, 0.1f},
};

}  // namespace

void RZ_ToneCalibrateCurve(float s, float t, float k, float xy[12])
{
    // The inner x positions crowd around the picked tone t; with t = 0.5 they are 0, 0.27, 0.45,
    // 0.55, 0.73 and 1.
    const float x[6] = {0.0f, 0.54f * t, 0.9f * t, t + 0.1f * (1.0f - t), t + 0.46f * (1.0f - t), 1.0f};
    // The weight is 1 at exactly t = 0.5; otherwise it is t for a positive strength and 1 - t for
    // a negative one.
    const float w = t == 0.5f ? 1.0f : s > 0.0f ? t : 1.0f - t;
    // Smoothing k from 0 to 1 moves E from 0.05 to 0.25; E scales only points 1 and 4, while
    // points 2 and 3 move by half the weighted strength.
    const float E = (0.4f * k + 0.1f) * 0.5f;
    const float a = E * s * w, b = 0.5f * s * w;
    for (int i = 0; i < 6; ++i) {
        const float shift = (i == 1 || i == 4) ? a : b;
        float y = x[i];
        // The end points keep y = x; the inner points move toward 1 for s >= 0 and shrink toward 0
        // for s < 0 (shift is then negative). With s = 1, t = 0.5 and k = 0, point 2 (x = 0.45,
        // shift 0.5) gets y = 0.725.
        if (i > 0 && i < 5)
            y = s >= 0.0f ? x[i] * (1.0f - shift) + shift : x[i] * (1.0f + shift);
        xy[2 * i] = x[i];
        xy[2 * i + 1] = y;
    }
    // The end points are pinned to (0, 0) and (1, 1) whatever the loop produced.
    xy[1] = 0.0f;
    xy[11] = 1.0f;
}

int RZ_calcPixelToneCalibrate(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                              unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    // Null pointers are checked before anything is read or allocated, so nothing is written on
    // this path.
    if (source == nullptr || destination == nullptr || params == nullptr)
        return RZ_ERR_NOBUFFER;
    if (width == 0 || height == 0)
        return RZ_OK;
    const float* p6 = params->p[6];
    float s[4], t[4];
    // Rows 0..3 carry their value in the first entry; 0..1 maps to a strength of -1..1, so 0.5
    // leaves the curve straight.
    for (int i = 0; i < 4; ++i)
        s[i] = 2.0f * params->p[i][0] - 1.0f;
    // The picked colour's red, green and blue sit at entries 2..4 of row 6 and are kept within
    // 0.01..0.99.
    for (int i = 0; i < 3; ++i)
        t[i] = RZ_clamp(p6[2 + i], 0.01f, 0.99f);
    // The luminance curve bends around the mean of the three picked channels.
    t[3] = (t[0] + t[1] + t[2]) / 3.0f;
    const float k = params->p[4][0];
    // The curves are drawn only from 0.5 upward and only on pictures of at least 3 x 3, which
    // DrawCurves needs for its dots.
    const bool display = params->p[5][0] >= 0.5f && width >= 3 && height >= 3;
    float curves[4][12];
    for (int i = 0; i < 4; ++i)
        RZ_ToneCalibrateCurve(s[i], t[i], k, curves[i]);

    // The curve tables are allocated before the run; when that fails, the whole progress span is
    // still reported and no step runs.
    float* tables = static_cast<float*>(RZ_FrameAlloc(4 * 65536 * sizeof(float)));
    if (tables == nullptr) {
        C_AddMessage(category, progressstart + progressdelta);
        return RZ_ERR_NOMEMORY;
    }
    // The three channel curves go into rows 0..2 of the gradation step, and the luminance curve
    // into row 0 of the Lagrange gradation step.
    RZ_ColourSteps steps;
    steps.Add("RZ_calcPixelColorGradation")
        .ClearRows()
        .CurveRow(0, curves[0])
        .CurveRow(1, curves[1])
        .CurveRow(2, curves[2]);
    steps.Add("RZ_calcPixelGradationLagrange").ClearRows().CurveRow(0, curves[3]);
    // 7 and 8 are the rows that follow the seven rows this driver reads.
    RZ_ColourRunOptions options("RZ_calcPixelToneCalibrate", 7, 8);
    // The channel count comes from two bytes per channel, with three used when fewer than two
    // bytes are given.
    const int channels = dstPixelBytes < 2 ? 3 : (int)dstPixelBytes / 2;
    // The callback captures the curves and tables by reference, so the tables must stay allocated
    // until the run returns; they are freed only after it.
    options.finish = [&](uint16_t* scratch) {
        if (display) {
            for (int c = 0; c < 4; ++c) {
                const float* xy = curves[c];
                // Each table is a cubic spline through the six curve points: the x values first,
                // then the y values.
                RZ_cubicSplineTable(0, 65536, tables + (size_t)c * 65536, xy[0], xy[2], xy[4], xy[6], xy[8],
                                    xy[10], xy[1], xy[3], xy[5], xy[7], xy[9], xy[11]);
            }
            DrawCurves(scratch, (int)width, (int)height, channels, tables);
        }
        // 0.9 of the span is reported here, before the blend, and the whole span after the run.
        C_AddMessage(category, progressstart + 0.9f * progressdelta);
    };
    const int rc =
        RZ_ColourRunSteps(steps, options, width, height, source, destination, srcPixelBytes, dstPixelBytes, params);
    C_AddMessage(category, progressstart + progressdelta);
    RZ_FrameFree(tables);
    return rc;
}

int RZ_calcPixelPolfilter(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                          unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    if (params == nullptr)
        return RZ_ERR_NOBUFFER;
    const float d = params->p[0][0], l = params->p[1][0], c = params->p[2][0];
    // The highlights slider scales the darkening curve: l = 0 keeps the identity points 0, 0.2 ..
    // 0.8, 1, while l = 1 gives 0, 0.12, 0.24, 0.36, 0.48, 1, which darkens everything below
    // white.
    const float q = 1.0f - 0.4f * l;
    const float darken[6] = {0.0f, 0.2f * q, 0.4f * q, 0.6f * q, 0.8f * q, 1.0f};
    RZ_ColourSteps steps;
    // The local-contrast step keeps the kernel shape the launcher prepared for the record.
    steps.Add("RZ_calcPixelLocalContrast").Sliders(0, {1.0f, 0.25f + 0.75f * d}).Curve(2, RZ_LOOK_BELL);
    // Soft contrast works in place on the scratch picture (it reads its destination).
    steps.Add("RZ_calcPixelSoftContrast").Sliders(0, {1.0f, 0.5f - 0.15f * d}).Curve(2, RZ_LOOK_BELL);
    // Highlights take their strength from l, and light colouring takes its strength from c, with
    // neutral shadows.
    steps.Add("RZ_calcPixelLightShadow").Sliders(0, {1.0f, 0.0f, l, 0.5f});
    steps.Add("RZ_calcPixelColorLightShadow").Sliders(0, {c, 0.5f});
    steps.Add("RZ_calcPixelGradationLagrange").Curve(0, darken);
    // The black and white point step is given the minimum and maximum luminance of the scratch
    // picture as the earlier steps left it, written into that step's copy of the record.
    steps.Add("RZ_calcPixelautomaticbwpoint").before = [width, height](RZ_Params* copy, const uint16_t* scratch) {
        RZ_UI_GetMinMaxLuminance(scratch, &copy->lummin, &copy->lummax, (float)width, (float)height);
    };
    // Rows 3 and 4 follow the three slider rows.
    return RZ_ColourRunSteps(steps, RZ_ColourRunOptions("RZ_calcPixelPolfilter", 3, 4), width, height, source,
                             destination, srcPixelBytes, dstPixelBytes, params);
}

int RZ_calcPixelYeartime(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                         unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    if (params == nullptr)
        return RZ_ERR_NOBUFFER;
    // The 0.9999 keeps a full slider below 4, so j stays within 0..3 and j + 1 is a valid anchor;
    // a slider of 0.6 gives h = 2.39976, j = 2 and f of about 0.4.
    const float h = params->p[0][0] * 4.0f * 0.9999f;
    const int j = RZ_imax(0, RZ_imin(3, (int)h));
    const float f = h - (float)j;
    float v[10];
    // Each of the ten table rows is interpolated linearly between anchors j and j + 1.
    for (int r = 0; r < 10; ++r)
        v[r] = (1.0f - f) * kSeason[r][j] + f * kSeason[r][j + 1];
    // Every step gets the caller's geometry row as it was before the run; the caller's row is
    // prepared once, for the final blend.
    std::vector<float> geometry(params->p[2], params->p[2] + RZ_MAX_PARAMETERSETS);
    RZ_ColourSteps steps;
    RZ_ColourStep& palette = steps.Add("RZ_calcPixelColorPalette").Geometry(geometry.data());
    // Rows 0..7 of the interpolated values feed the palette sliders; 8 is the temperature and 9
    // the highlights.
    for (int r = 0; r < 8; ++r)
        palette.Slider(r, v[r]);
    steps.Add("RZ_calcPixelColorTemperature").Slider(0, v[8]).Curve(1, RZ_LOOK_FLAT).Geometry(geometry.data());
    steps.Add("RZ_calcPixelLightShadow").Sliders(0, {1.0f, 0.0f, v[9], 0.5f}).Geometry(geometry.data());
    return RZ_ColourRunSteps(steps, RZ_ColourRunOptions("RZ_calcPixelYeartime", 1, 2), width, height, source,
                             destination, srcPixelBytes, dstPixelBytes, params);
}
