// RAW adjustment of the series: the fixed kernel chain that develops one picture with a
// RAW adjustment record, and its application to every exposure, to the selective painter's
// masks and to the manual weight maps.
#include "model/exposureseries.h"

#include "engine/core/RZ_copy.h"
#include "engine/core/RZ_launchguard.h"
#include "engine/core/RZ_math.h"
#include "engine/core/RZ_settings.h"
#include "engine/core/RZ_statistics.h"
#include "engine/core/RZ_system.h"
#include "engine/core/RZ_tasks.h"
#include "engine/core/RZ_types.h"
#include "engine/core/RZ_zoom.h"
#include "model/postprocessing_run.h"
#include "runtime/hdrprogresswindow.h"

#include <QCoreApplication>
#include <QScopeGuard>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iostream>
#include <memory>
#include <vector>

using postprocessing::Clamp01;
using postprocessing::SetCurve;
using postprocessing::SetFlatCurve;
using postprocessing::SetLayer;

namespace {

// Hook that hands out the painter's masks. It is atomic so SetPainterMaskSource and PainterMasks
// can run on different threads; nullptr means no masks are available.
std::atomic<CExposureSeries::PainterMaskSource> s_painterMaskSource{nullptr};

// x differs from n when |x - n| >= limit in single precision; NaN never differs.
bool Differs(float x, float n, float limit = 0.001f)
{
    // Example: Differs(0.502f, 0.5f) is true, while Differs(0.5005f, 0.5f) is false, because
    // 0.0005 is under the 0.001 default limit.
    return std::fabs(x - n) >= limit;
}

float V(const RZ_RAWADJUST_DATA& r, int value)
{
    return r.Value(value);
}

void NeutralCurve(float* row)
{
    SetFlatCurve(row, 1.0f);
}

void ClearRow(float* row)
{
    // Clears exactly RZ_MAX_PARAMETERSETS floats, so every row of p.p must hold at least that
    // many.
    std::memset(row, 0, sizeof(float) * RZ_MAX_PARAMETERSETS);
}

// The usual tail of a step: neutral curve (when curveRow >= 0), layer row, cleared row.
void Tail(RZ_Params& p, int curveRow, int layerRow)
{
    // Tail also writes row layerRow + 1, so a step's layer row needs a free row after it. Tail(p,
    // 2, 3) puts the neutral curve in row 2, the layer in row 3 and clears row 4.
    if (curveRow >= 0)
        NeutralCurve(p.p[curveRow]);
    SetLayer(p.p[layerRow]);
    ClearRow(p.p[layerRow + 1]);
}

// The geometry rows 0..9 of the RAW geometry kernel.
void FillGeometryRows(RZ_Params& p, const RZ_RAWADJUST_DATA& r)
{
    // The whole record is copied as it is, except for a few rows. Zoom is shifted so that 0.5
    // becomes 0. Row 7 is always 0.5, 0.5. The autofit switch becomes 1 or 0. The trapez and
    // stretch values go in as 1 - value, so 0.5 stays 0.5.
    p.p[0][0] = V(r, RZ_RAWVALUE_DISTORTION_LENS);
    p.p[1][0] = V(r, RZ_RAWVALUE_DISTORTION_VERTICAL);
    p.p[2][0] = V(r, RZ_RAWVALUE_DISTORTION_HORIZONTAL);
    p.p[3][0] = V(r, RZ_RAWVALUE_DISTORTION_ROTATE);
    p.p[4][0] = V(r, RZ_RAWVALUE_DISTORTION_ZOOM) - 0.5f;
    p.p[5][0] = V(r, RZ_RAWVALUE_DISTORTION_ASPECT);
    p.p[6][0] = V(r, RZ_RAWVALUE_DISTORTION_SCROLLH);
    p.p[6][1] = V(r, RZ_RAWVALUE_DISTORTION_SCROLLV);
    p.p[7][0] = 0.5f;
    p.p[7][1] = 0.5f;
    p.p[8][0] = r.Switch(RZ_RAWSWITCH_DISTORTION_AUTOFIT) ? 1.0f : 0.0f;
    p.p[9][0] = 1.0f - V(r, RZ_RAWVALUE_DISTORTION_TRAPEZH);
    p.p[9][1] = 1.0f - V(r, RZ_RAWVALUE_DISTORTION_TRAPEZV);
    p.p[9][2] = 1.0f - V(r, RZ_RAWVALUE_DISTORTION_STRETCHV);
    p.p[9][3] = 1.0f - V(r, RZ_RAWVALUE_DISTORTION_STRETCHH);
}

// The record's fields every run fills after clearing it.
void FillBase(RZ_Params& p, unsigned seriesWidth, unsigned seriesHeight, unsigned width,
              unsigned height)
{
    // Zeroes the whole record, including every parameter row, before the shared fields are set.
    // The chain calls this only once per run, not once per step.
    std::memset(&p, 0, sizeof(RZ_Params));
    // The factor compares the series size with the picture's size. BuildChain takes it as s, and
    // sqrt(s) then scales the luminance denoise and sharpen strengths.
    p.previewscalingfactor = RZ_UI_GetPreviewScalingFactorFromResolution(
        (int)seriesWidth, (int)seriesHeight, (int)width, (int)height);
    RZ_UI_GetLuminanzConvRGB(&p.lumr, &p.lumg, &p.lumb);
    p.kernel_exponent = RZ_UI_GetKernelExponent();
    p.loopstep = RZ_UI_GetLoopstep();
}

// The clarity and micro-detail curve: y from the shadows, midtones and lights values.
void DetailCurve(float* row, float s, float m, float l)
{
    // Each inner point mixes a quarter of the neighbouring value into the band's own value, and
    // Clamp01 keeps every point in 0..1. Example: s = m = l = 0.5 gives 0.5, 0.625, 0.625, 0.625,
    // 0.625, 0.5; s = m = 1 gives 1.25 for the second point, clamped to 1.
    SetCurve(row, Clamp01(s), Clamp01(s + m / 4.0f), Clamp01(m + s / 4.0f), Clamp01(m + l / 4.0f),
             Clamp01(l + m / 4.0f), Clamp01(l));
}

// One pass of the chain: kernel, weight, half span, its parameter rows. A step without a
// kernel name is the luminance refresh.
struct SStep
{
    // A null name marks a luminance refresh: the runner recomputes the coefficients and launches
    // nothing.
    const char* name;
    // The pass's share of the run's progress. The runner sums all weights into W and maps each
    // pass onto done/W.
    float weight;
    // When set, the reported progress span uses half the weight, but the runner still advances
    // done by the full weight.
    bool half;
    // Writes this pass's rows into the params record the whole run shares. It runs just before the
    // launch and does not clear rows it leaves alone.
    std::function<void(RZ_Params&)> fill;
    // Tells the runner to put the average-luminance term in p[0][0], save the picture first and
    // blend afterwards.
    bool brilliance = false;
};

// The passes whose values differ from neutral, in chain order, with the two luminance
// refreshes between them.
std::vector<SStep> BuildChain(const RZ_RAWADJUST_DATA& r, float s)
{
    // The push order here is the order the passes run in. Every pass is skipped when its record
    // value sits at its neutral point, so an all-neutral record yields only the two refresh
    // entries.
    std::vector<SStep> steps;
    const float Q = V(r, RZ_RAWVALUE_DENOISE_QUALITY);
    const float q1 = std::min(Q + 0.001f, 1.0f);
    // Both weights grow with the denoise quality. Q = 0 gives wN = 99.58 and wS = 67.86; Q = 1
    // gives wN = 3086.98 and wS = 2103.66.
    const float wN = (3.0f * Q + 0.1f) * 995.8f;
    const float wS = (3.0f * Q + 0.1f) * 678.6f;
    auto add = [&](const char* name, float weight, std::function<void(RZ_Params&)> fill,
                   bool half = false) { steps.push_back({name, weight, half, std::move(fill)}); };
    auto v = [&](int value) { return V(r, value); };
    // A step that writes element 0 of rows 0.. from `values`, then the neutral curve at
    // curveRow (-1 none), the layer row and the cleared row.
    auto rows = [&](const char* name, float weight, std::vector<float> values, int curveRow,
                    int layerRow, bool half = false) {
        // The fill captures values, curveRow and layerRow by copy because it runs after BuildChain
        // and this lambda's arguments are gone.
        add(name, weight, [=](RZ_Params& p) {
            for (size_t i = 0; i < values.size(); ++i)
                p.p[i][0] = values[i];
            Tail(p, curveRow, layerRow);
        }, half);
    };
    // Eight consecutive values, run when any differs from 0.5, in rows 0..7.
    auto eightValues = [&](const char* name, float weight, int first) {
        // Example: if all eight values from `first` on are 0.5, no step is added. If one is 0.6,
        // all eight go into rows 0..7, the layer into row 8 and row 9 is cleared. The record's
        // eight values must therefore be consecutive.
        std::vector<float> values;
        bool active = false;
        for (int i = 0; i < 8; ++i) {
            values.push_back(v(first + i));
            active = active || Differs(values.back(), 0.5f);
        }
        if (active)
            rows(name, weight, values, -1, 8);
    };

    const float noiseColour = v(RZ_RAWVALUE_DENOISE_COLOR);
    if (Differs(noiseColour, 0.0f))
        rows("RZ_calcPixelDeNoiseColor", 341.2f, {1.0f, noiseColour}, 2, 3);
    const float noise = v(RZ_RAWVALUE_DENOISE_NOISE);
    if (Differs(noise, 0.0f)) {
        // The luminance denoise runs as two passes of the same kernel. The first takes 3/4 of wN
        // at strength noise^1.2 * sqrt(s). The second takes 1/4 at a third of that strength and
        // half the quality. Example: noise = 1, s = 1 gives 1.0 and 0.33333.
        const float n = std::pow(noise, 1.2f) * std::sqrt(s);
        rows("RZ_calcPixelDeNoiseLumHD", 0.75f * wN, {n, q1}, 2, 3);
        rows("RZ_calcPixelDeNoiseLumHD", 0.25f * wN,
             {std::pow(noise, 1.2f) * 0.33333f * std::sqrt(s), q1 * 0.5f}, 2, 3);
    }
    const float clouds = v(RZ_RAWVALUE_DENOISE_COLORCLOUDS);
    if (Differs(clouds, 0.0f))
        rows("RZ_calcPixelColorClouds", 1285.4f, {0.5f, clouds}, 2, 3);
    const float banding = v(RZ_RAWVALUE_DENOISE_BANDING);
    if (Differs(banding, 0.0f))
        rows("RZ_calcPixelDeNoiseBanding", 1360.8f, {1.0f, banding}, 2, 3);
    const float smooth = v(RZ_RAWVALUE_DENOISE_SMOOTH);
    if (Differs(smooth, 0.0f)) {
        // The same fill is pushed twice, so the local contrast kernel runs two identical passes.
        // Row 1 falls from 0.25 towards 0.0625 as smooth goes from 0 to 1.
        auto fill = [=](RZ_Params& p) {
            p.p[0][0] = 0.1f;
            p.p[1][0] = 0.25f - 0.1875f * std::pow(smooth, 0.75f);
            Tail(p, 2, 3);
        };
        add("RZ_calcPixelLocalContrast", 525.05f, fill);
        add("RZ_calcPixelLocalContrast", 525.05f, fill);
    }
    const float hot = v(RZ_RAWVALUE_DENOISE_HOTPIXEL);
    if (Differs(hot, 0.0f))
        add("RZ_calcPixelDeNoiseMedian", 208.7f, [=](RZ_Params& p) {
            p.p[0][0] = hot;
            SetCurve(p.p[1], 0.0f, 0.8f, 1.0f, 1.0f, 0.8f, 0.0f);
            SetLayer(p.p[2]);
            ClearRow(p.p[3]);
        });
    const float temperature = v(RZ_RAWVALUE_WHITEBALANCE_TEMPERATURE);
    // This pass runs only when the value is away from 0.3481481, the comparison point the code
    // uses for temperature.
    if (Differs(temperature, 0.3481481f))
        rows("RZ_calcPixelColorTemperature", 24.7f, {temperature}, 1, 2);
    const float wr = v(RZ_RAWVALUE_WHITEBALANCE_RED), wg = v(RZ_RAWVALUE_WHITEBALANCE_GREEN),
                wb = v(RZ_RAWVALUE_WHITEBALANCE_BLUE);
    // Only the gains' differences matter. Equal gains at any level, such as 0.7, 0.7, 0.7, skip
    // the pass. The three gains go into elements 2..4 of row 0.
    if (Differs(wr, wg) || Differs(wr, wb) || Differs(wg, wb))
        add("RZ_calcPixelWhitebalance", 14.5f, [=](RZ_Params& p) {
            p.p[0][2] = wr;
            p.p[0][3] = wg;
            p.p[0][4] = wb;
            SetLayer(p.p[1]);
            ClearRow(p.p[2]);
        });
    const float caG = v(RZ_RAWVALUE_COLOR_CA_GREEN), caB = v(RZ_RAWVALUE_COLOR_CA_BLUE),
                caR = v(RZ_RAWVALUE_COLOR_CA_RED);
    // The test uses the raw values, but the kernel gets them clamped to 0..1.
    if (Differs(caG, 0.5f) || Differs(caB, 0.5f) || Differs(caR, 0.5f))
        add("RZ_calcPixelChromaticZoom", 130.0f, [=](RZ_Params& p) {
            p.p[0][0] = Clamp01(caG);
            p.p[1][0] = Clamp01(caB);
            p.p[2][0] = Clamp01(caR);
            p.p[3][0] = 0.0f;
            p.p[4][0] = 0.5f;
            p.p[4][1] = 0.5f;
            SetLayer(p.p[5]);
            ClearRow(p.p[6]);
        });
    const float aberration = v(RZ_RAWVALUE_COLOR_ABERRATION);
    if (Differs(aberration, 0.0f))
        add("RZ_calcPixelChromaticAberration", 660.1f, [=](RZ_Params& p) {
            p.p[0][0] = 0.4f;
            p.p[1][0] = aberration;
            SetLayer(p.p[2]);
            ClearRow(p.p[3]);
        });
    const float cr = v(RZ_RAWVALUE_COLORBALANCE_CR), mg = v(RZ_RAWVALUE_COLORBALANCE_MG),
                yb = v(RZ_RAWVALUE_COLORBALANCE_YB);
    // Each deviation from 0.5 is halved before use. Example: cr = 1 gives 0.75 and cr = 0 gives
    // 0.25.
    if (Differs(cr, 0.5f) || Differs(mg, 0.5f) || Differs(yb, 0.5f))
        rows("RZ_calcPixelColorBalance", 17.7f,
             {0.5f + 0.5f * (cr - 0.5f), 0.5f + 0.5f * (mg - 0.5f), 0.5f + 0.5f * (yb - 0.5f)},
             -1, 3);
    eightValues("RZ_calcPixelBWcorrection", 138.6f, RZ_RAWVALUE_COLORBALANCE_WHITE);
    const float brilliance = v(RZ_RAWVALUE_EXPOSE_BRILLIANCE);
    if (Differs(brilliance, 0.0f)) {
        // p[0] needs the picture's average luminance just before the pass: the runner
        // fills it (brilliance flag).
        add("RZ_calcPixelWeighedBW", 16.8f, [](RZ_Params& p) { Tail(p, -1, 1); });
        // Marks the step just pushed. Its fill leaves row 0 to the runner, which writes p[0][0]
        // from the measured luminance after calling fill.
        steps.back().brilliance = true;
    }
    const float highlights = v(RZ_RAWVALUE_FX_HIGHLIGHTS);
    if (Differs(highlights, 0.0f))
        rows("RZ_calcPixelHighlightRecover", 131.0f, {highlights, 1.0f, 1.0f}, -1, 3);
    const float gamma = v(RZ_RAWVALUE_EXPOSE_GAMMA), contrast = v(RZ_RAWVALUE_EXPOSE_CONTRAST);
    // Row 0 is always 0.5. Contrast goes in unchanged, while gamma's deviation from 0.5 is halved,
    // so gamma = 1 gives 0.75. The neutral curve sits in row 3 and the layer in row 4.
    if (Differs(gamma, 0.5f) || Differs(contrast, 0.5f))
        rows("RZ_calcPixelBasicTools", 72.9f, {0.5f, contrast, 0.5f + 0.5f * (gamma - 0.5f)}, 3, 4);
    const float dyn = v(RZ_RAWVALUE_EXPOSE_DYN_BRIGHTNESS);
    if (Differs(dyn, 0.5f))
        add("RZ_calcPixelDynamicLuminance", 110.5f, [=](RZ_Params& p) {
            p.p[0][0] = dyn;
            p.p[1][0] = 0.0f;
            // The layer's third argument is 200 * |dyn - 0.5|. For example, dyn = 0.75 gives 50
            // and dyn = 0.5 would give 0, but that case never adds the pass.
            SetLayer(p.p[2], 0.0f, 2.0f * 100.0f * std::fabs(dyn - 0.5f));
            ClearRow(p.p[3]);
        });
    const float lights = v(RZ_RAWVALUE_EXPOSE_LIGHTS), shadows = v(RZ_RAWVALUE_EXPOSE_SHADOWS);
    if (Differs(lights, 0.5f) || Differs(shadows, 0.5f))
        rows("RZ_calcPixelLightShadow", 62.4f, {1.0f, 0.0f, lights, shadows}, -1, 4);
    const float balS = v(RZ_RAWVALUE_EXPOSE_BALANCE_SHADOWS),
                balL = v(RZ_RAWVALUE_EXPOSE_BALANCE_LIGHTS);
    if (Differs(balS, 0.0f) || Differs(balL, 0.0f))
        rows("RZ_calcPixelBalanceShadowLight", 53.3f, {balS, balL}, -1, 2);
    const float black = v(RZ_RAWVALUE_EXPOSE_BLACKPOINT), white = v(RZ_RAWVALUE_EXPOSE_WHITEPOINT);
    if (Differs(black, 0.0f) || Differs(white, 1.0f))
        rows("RZ_calcPixelmanualbwpoint", 9.4f, {black, white}, -1, 2);
    // First luminance refresh. It falls after the denoise, colour and tone passes and before
    // clarity and the later effects, so those later passes see coefficients measured on the
    // adjusted picture.
    steps.push_back({nullptr, 0.0f, false, nullptr});
    // Clarity and micro-detail: the value is the kernel's strength, neutral at 0.25 and
    // strengthening above it.
    // Clarity (window 1) and micro-detail (window 0.1), each with its tone curve.
    auto detail = [&](int value, float window, float weight) {
        // The strength sits at `value`, and the shadows, midtones and lights of the curve sit at
        // value + 1..value + 3. The record must keep these four values in that order.
        const float strength = v(value);
        if (!Differs(strength, 0.25f))
            return;
        const float ds = v(value + 1), dm = v(value + 2), dl = v(value + 3);
        add("RZ_calcPixelLocalContrast", weight, [=](RZ_Params& p) {
            p.p[0][0] = window;
            p.p[1][0] = strength;
            DetailCurve(p.p[2], ds, dm, dl);
            Tail(p, -1, 3);
        });
    };
    detail(RZ_RAWVALUE_DETAIL_CLARITY, 1.0f, 845.1f);
    detail(RZ_RAWVALUE_DETAIL_MICRODETAIL, 0.1f, 496.2f);
    const float vibrance = v(RZ_RAWVALUE_COLOR_DYNAMIC);
    if (Differs(vibrance, 0.5f))
        rows("RZ_calcPixelColorVibrance", 65.8f, {vibrance}, 1, 2);
    const float intensity = v(RZ_RAWVALUE_COLOR_INTENSITY);
    if (Differs(intensity, 0.5f))
        rows("RZ_calcPixelColorIntensity", 35.4f, {intensity}, 1, 2);
    eightValues("RZ_calcPixelColorPalette", 149.1f, RZ_RAWVALUE_PALETTE_RED);
    const float colLights = v(RZ_RAWVALUE_COLOR_LIGHTS), colShadows = v(RZ_RAWVALUE_COLOR_SHADOWS);
    if (Differs(colLights, 0.5f) || Differs(colShadows, 0.5f))
        rows("RZ_calcPixelColorLightShadow", 32.8f, {colLights, colShadows}, -1, 2);
    const float vignette = v(RZ_RAWVALUE_DISTORTION_VIGNETTE);
    if (Differs(vignette, 0.5f))
        add("RZ_calcPixelVignette", 68.4f, [=](RZ_Params& p) {
            // x maps 0..1 onto -1..1, and the output is sign(x) * |x|^1.5 * 0.35 + 0.5. Example:
            // vignette = 1 gives 0.85, vignette = 0 gives 0.15 and vignette = 0.75 gives about
            // 0.624.
            const float x = 2.0f * (vignette - 0.5f);
            const float sign = x > 0.0f ? 1.0f : x < 0.0f ? -1.0f : 0.0f;
            p.p[0][0] = sign * std::pow(std::fabs(x), 1.5f) * 0.5f * 0.7f + 0.5f;
            p.p[1][0] = 0.0f;
            p.p[2][0] = 1.0f;
            p.p[3][0] = 0.5f;
            p.p[3][1] = 0.5f;
            p.p[4][2] = 1.0f;
            p.p[4][3] = 1.0f;
            p.p[4][4] = 1.0f;
            Tail(p, -1, 5);
        });
    if (CExposureSeries::IsRAWAdjustDistortionActive(r))
        add("RZ_calcPixelRAWGeometry", 361.2f, [r](RZ_Params& p) { FillGeometryRows(p, r); });
    const float fog = v(RZ_RAWVALUE_FX_FOG);
    if (Differs(fog, 0.0f))
        rows("RZ_calcPixelReduceFog", 219.5f, {fog}, -1, 1);
    const float blur = v(RZ_RAWVALUE_FX_GAUSS_BLUR);
    if (Differs(blur, 0.0f))
        add("RZ_calcPixelGaussSmooth", 181.7f, [=](RZ_Params& p) {
            // The strength is blur^1.5, so blur = 0.25 gives 0.125. The layer's third argument is
            // 100 * blur, and the pass reports only half its weight as progress.
            p.p[0][0] = std::pow(blur, 1.5f);
            SetLayer(p.p[1], 0.0f, 100.0f * blur);
            ClearRow(p.p[2]);
        }, true);
    const float aura = v(RZ_RAWVALUE_FX_AURA);
    if (Differs(aura, 0.0f))
        rows("RZ_calcPixelGaussAura", 211.5f, {0.2f, aura, 0.2f * aura}, -1, 3, true);
    const float sepia = v(RZ_RAWVALUE_FX_SEPIA);
    if (Differs(sepia, 0.0f))
        add("RZ_calcPixelSepia", 10.2f, [=](RZ_Params& p) {
            // Row 0 holds a flat curve at the sepia level. Row 1, elements 2..4, holds three fixed
            // colour components scaled from 0..255 to 0..1.
            SetFlatCurve(p.p[0], sepia);
            p.p[1][2] = 237.0f / 255.0f;
            p.p[1][3] = 192.0f / 255.0f;
            p.p[1][4] = 120.0f / 255.0f;
            Tail(p, -1, 2);
        });
    const float grain = v(RZ_RAWVALUE_FX_GRAIN);
    if (Differs(grain, 0.0f))
        rows("RZ_calcPixelAddGrain", 41.9f, {grain, 0.0f}, 2, 3, true);
    // Graduated filters: top, bottom, left, right, each with its line.
    static const float lines[4][4] = {
        {0.25f, 1.0f, 0.75f, 1.0f}, {0.25f, 0.0f, 0.75f, 0.0f},
        {1.0f, 0.25f, 1.0f, 0.75f}, {0.0f, 0.25f, 0.0f, 0.75f}};
    // Reads RZ_RAWVALUE_FX_ND_TOP through ND_TOP + 3 as top, bottom, left and right, so those
    // record values must be consecutive in that order. Each side that is away from 0.5 gets its
    // own pass, with its line from the static table.
    for (int side = 0; side < 4; ++side) {
        const float value = v(RZ_RAWVALUE_FX_ND_TOP + side);
        if (Differs(value, 0.5f))
            add("RZ_calcPixelTiltGamma", 37.3f, [=](RZ_Params& p) {
                p.p[0][0] = value;
                p.p[1][0] = 0.0f;
                for (int i = 0; i < 4; ++i)
                    p.p[2][i] = lines[side][i];
                Tail(p, -1, 3);
            });
    }
    // Second luminance refresh, placed just before sharpening, which is always the last pass when
    // present.
    steps.push_back({nullptr, 0.0f, false, nullptr});
    const float sharpen = v(RZ_RAWVALUE_DENOISE_SHARPEN);
    if (Differs(sharpen, 0.0f))
        rows("RZ_calcPixelHDLumSharpen", wS, {std::sqrt(s) * sharpen, q1}, 2, 3);
    return steps;
}

// Luminance coefficients from the picture (automatic option) or the option's weights.
void RefreshLuminance(const CExposureSeries::SRawAdjustRun& run, const unsigned short* picture,
                      unsigned width, unsigned height)
{
    // Either branch changes the global luminance coefficients. CalcRAWAdjustOnBuffer restores the
    // earlier ones only when run.bRestoreLuminance is set.
    if (run.bAutoLuminance) {
        RZ_LaunchGuard guard;
        RZ_UI_SetLuminanceRGBFromBuffer(picture, (int)width, (int)height, 1);
    } else {
        RZ_UI_SetLuminanzConvRGB(run.fLuminanceR, run.fLuminanceG, run.fLuminanceB);
    }
}

// Mixes the kernel's output into the width x height picture before it with the weight
// sqrt(B), in row bands on the task pool.
void BlendBrilliance(unsigned short* picture, const unsigned short* before, unsigned width,
                     unsigned height, float brilliance)
{
    // Works in 14-bit fixed point, and the two weights always sum to 16384. Example: B = 0.25
    // gives a = 8192, an even mix, while B = 1 keeps only the kernel output. The products stay
    // under 65535 * 16384, about 1.07e9, which fits in int32.
    const int32_t a = (int32_t)(std::sqrt(brilliance) * 16384.0f);
    // Three values per pixel, so each band covers whole rows of width * 3 values.
    const size_t row = (size_t)width * 3;
    RZ_ForRowBands((int)height, RZ_idealThreadCount, [=](int first, int end) {
        for (size_t i = (size_t)first * row; i < (size_t)end * row; ++i)
            picture[i] = (unsigned short)(((int32_t)before[i] * (16384 - a) +
                                           (int32_t)picture[i] * a) >> 14);
    });
}

struct FreeDeleter
{
    // Buffers come from std::malloc, so they are released with std::free.
    void operator()(void* p) const { std::free(p); }
};
using Buffer = std::unique_ptr<unsigned short, FreeDeleter>;

Buffer Allocate(size_t values)
{
    // Returns an empty Buffer when malloc fails, and every caller checks get() for null.
    return Buffer(static_cast<unsigned short*>(std::malloc(values * sizeof(unsigned short))));
}

// Copies a whole picture between buffers in slices on the task pool.
void CopyPicture(unsigned short* destination, const unsigned short* source, size_t values)
{
    // Takes a count of unsigned short values, not bytes.
    RZ_MT_CopyBytes(destination, source, values * sizeof(unsigned short));
}

}  // namespace

// ---- The chain on one picture --------------------------------------------------------

CExposureSeries::SRawAdjustRun CExposureSeries::SRawAdjustRun::FromOptions()
{
    // Copies only the luminance option. The buffer pointers and bRestoreLuminance keep the
    // struct's defaults, and the caller sets them where needed.
    SRawAdjustRun run;
    run.bAutoLuminance = sm_Options.bAutoLuminance;
    run.fLuminanceR = sm_Options.fLuminanceR;
    run.fLuminanceG = sm_Options.fLuminanceG;
    run.fLuminanceB = sm_Options.fLuminanceB;
    return run;
}

bool CExposureSeries::IsRAWAdjustDistortionActive(const RZ_RAWADJUST_DATA& r)
{
    // Lens and rotate use the tighter limit of 0.0001; the other ten values use the default 0.001.
    // Every geometry value is neutral at 0.5, which matches the zoom - 0.5 and 1 - value forms in
    // FillGeometryRows.
    if (Differs(V(r, RZ_RAWVALUE_DISTORTION_LENS), 0.5f, 0.0001f) ||
        Differs(V(r, RZ_RAWVALUE_DISTORTION_ROTATE), 0.5f, 0.0001f))
        return true;
    static const int others[] = {
        RZ_RAWVALUE_DISTORTION_VERTICAL, RZ_RAWVALUE_DISTORTION_HORIZONTAL,
        RZ_RAWVALUE_DISTORTION_ZOOM,     RZ_RAWVALUE_DISTORTION_ASPECT,
        RZ_RAWVALUE_DISTORTION_SCROLLH,  RZ_RAWVALUE_DISTORTION_SCROLLV,
        RZ_RAWVALUE_DISTORTION_TRAPEZH,  RZ_RAWVALUE_DISTORTION_TRAPEZV,
        RZ_RAWVALUE_DISTORTION_STRETCHH, RZ_RAWVALUE_DISTORTION_STRETCHV};
    for (int value : others)
        if (Differs(V(r, value), 0.5f))
            return true;
    return false;
}

void CExposureSeries::CalcRAWAdjustMinimumSize(unsigned width, unsigned height,
                                               unsigned* outWidth, unsigned* outHeight)
{
    // Shrinks both sides by 0.999 per step while both are above 160 x 120, then divides once to
    // restore the last size still above the limits, which keeps the aspect ratio. Example: 1000 x
    // 1000 stops once a side drops to 160 or below, and after the division both sides truncate to
    // 160. Sizes already at or under a limit are returned unchanged, apart from truncation.
    float w = (float)width, h = (float)height;
    if (w > 160.0f && h > 120.0f) {
        // The counter caps the loop at a million steps.
        for (int i = 0; i < 1000000 && w > 160.0f && h > 120.0f; ++i) {
            w *= 0.999f;
            h *= 0.999f;
        }
        w /= 0.999f;
        h /= 0.999f;
    }
    if (outWidth)
        *outWidth = (unsigned)w;
    if (outHeight)
        *outHeight = (unsigned)h;
}

int CExposureSeries::CalcRAWAdjustOnBuffer(RZ_RAWADJUST_DATA record, unsigned width,
                                           unsigned height, const unsigned short* source,
                                           unsigned short* destination, int category,
                                           float offset, float spanFactor, float startDivisor,
                                           const SRawAdjustRun& run)
{
    // Resets progress even on the early returns below.
    RZ_UI_ResetGlobalCalculationProgress();
    if (!source || !destination || width == 0 || height == 0)
        return kRawAdjustNoPicture;
    // If the run lock can't be taken, the call returns kRawAdjustRefused before touching any
    // buffer.
    postprocessing::CRunLock lock;
    if (!lock.acquired())
        return kRawAdjustRefused;
    const size_t values = (size_t)width * height * 3;

    // The run works on its own copy, so that the destination gets only a complete result.
    Buffer ownWork;
    // A caller-supplied work buffer must hold width * height * 3 values. CalcRAWAdjust passes one
    // sized for the series.
    unsigned short* work = run.pWork;
    if (!work) {
        ownWork = Allocate(values);
        work = ownWork.get();
        if (!work)
            return kRawAdjustNoMemory;
    }

    const double start = RZ_UI_GetActualTime();
    const int output = RZ_UI_GetShowExecuteKernelOutput();
    // Kernel output is switched off for the run. The scope guard restores it on every early
    // return, and the normal end dismisses the guard to restore it by hand before the timing line.
    RZ_UI_SetShowExecuteKernelOutput(0);
    auto restoreOutput = qScopeGuard([output] { RZ_UI_SetShowExecuteKernelOutput(output); });
    // When work is the source, there is no copy and the passes change the source directly.
    if (work != source)
        CopyPicture(work, source, values);
    const int panorama = RZ_UI_GetPanoramaMode();
    // The record's panorama switch sets the global panorama mode for this run only; the guard puts
    // the previous mode back.
    RZ_UI_SetPanoramaMode(record.Switch(RZ_RAWSWITCH_PANORAMA_MODE) ? 1 : 0);
    auto restorePanorama = qScopeGuard([panorama] { RZ_UI_SetPanoramaMode(panorama); });
    float lum[3];
    RZ_UI_GetLuminanzConvRGB(&lum[0], &lum[1], &lum[2]);
    // Luminance refreshes overwrite the global coefficients. Only when bRestoreLuminance is set
    // are the saved ones put back on exit.
    auto restoreLuminance = qScopeGuard([&] {
        if (run.bRestoreLuminance)
            RZ_UI_SetLuminanzConvRGB(lum[0], lum[1], lum[2]);
    });

    RZ_Params params;
    // The series' size against this picture's size gives previewscalingfactor, which BuildChain
    // receives as s.
    FillBase(params, m_uiWidth, m_uiHeight, width, height);
    const std::vector<SStep> steps = BuildChain(record, params.previewscalingfactor);
    // W includes the refresh entries at weight 0. With no active passes, W is 0, but the loop then
    // only refreshes and never divides by it.
    float W = 0.0f;
    for (const SStep& s : steps)
        W += s.weight;
    // Measures luminance before the first pass, so the earliest passes use coefficients from the
    // unadjusted copy.
    RefreshLuminance(run, work, width, height);

    float done = 0.0f;
    for (const SStep& step : steps) {
        if (!step.name) {
            RefreshLuminance(run, work, width, height);
            continue;
        }
        // Writes into the same params as every earlier step. Rows this step leaves alone keep
        // earlier steps' values, or the zeros from FillBase.
        step.fill(params);
        Buffer ownBlend;
        unsigned short* before = nullptr;
        const float brilliance = V(record, RZ_RAWVALUE_EXPOSE_BRILLIANCE);
        // If no blend buffer can be had, before stays null: the pass still gets its luminance term
        // but runs unblended.
        if (step.brilliance) {
            before = run.pBlend;
            if (!before) {
                ownBlend = Allocate(values);
                before = ownBlend.get();
            }
            if (before)
                CopyPicture(before, work, values);
            float L;
            {
                RZ_LaunchGuard guard;
                L = RZ_UI_GetAverageLuminance(work, (float)width, (float)height);
            }
            // Example: average luminance 0.25 and brilliance 1 give 0.125.
            params.p[0][0] = std::pow(L, 1.5f) * brilliance;
        }
        const float share = step.half ? step.weight * 0.5f : step.weight;
        // CalcRAWAdjust passes startDivisor = n / share and spanFactor = share / n, so both
        // positions scale the same way. Example: n = 2, share = 0.7, second exposure (offset
        // 0.35), half the weight done gives passStart 0.525.
        const float passStart = offset + (done / W) / startDivisor;
        const float span = spanFactor * share / W;
        // Runs in place on the work buffer, so each pass sees the previous pass's result.
        CPostProcessing::Launcher()->Launch(step.name, width, height, work, work, &params,
                                            category, passStart, span, true, true);
        done += step.weight;
        // A cancel returns before the pending blend and before the copy to the destination. The
        // scope guards restore output, panorama and luminance.
        if (RZ_UI_GetIsCalculatingCancelRequest())
            return kRawAdjustCancelled;
        if (before)
            BlendBrilliance(work, before, width, height, brilliance);
    }

    // Copies the finished picture out only when the work buffer isn't the destination itself.
    if (work != destination)
        CopyPicture(destination, work, values);
    RZ_UI_SetGlobalCalculationProgress(1.0f);
    restoreOutput.dismiss();
    RZ_UI_SetShowExecuteKernelOutput(output);
    if (output)
        std::cout << "CalcRAWAdjustOnBuffer: " << (float)RZ_UI_CalcTimeDifference(start) << " ms"
                  << std::endl;
    return kRawAdjustDone;
}

// ---- Masks and weight maps ------------------------------------------------------------

void CExposureSeries::SetPainterMaskSource(PainterMaskSource source)
{
    // A null source switches the painter's masks off for later runs.
    s_painterMaskSource.store(source);
}

namespace {

CExposureSeries::SRawAdjustPainterMasks PainterMasks()
{
    const CExposureSeries::PainterMaskSource source = s_painterMaskSource.load();
    // Without a hook, the result is a default-constructed value that HasPainterMasks then judges
    // by its sizes.
    return source ? source() : CExposureSeries::SRawAdjustPainterMasks();
}

bool HasPainterMasks(const CExposureSeries::SRawAdjustPainterMasks& m)
{
    // Both sizes must be positive, so a zero-width or zero-height mask set counts as absent.
    return m.iMaskWidth > 0 && m.iMaskHeight > 0;
}

}  // namespace

void CExposureSeries::CalcRAWAdjustDistortionOnMask(const RZ_RAWADJUST_DATA& record, int width,
                                                    int height, unsigned short* mask,
                                                    unsigned short* buffer, int mode)
{
    // Bad input returns quietly and leaves the mask and buffer untouched.
    if (!mask || !buffer || width <= 0 || height <= 0)
        return;
    const size_t pixels = (size_t)width * height;
    // Mode 1 spreads the one-channel mask into all three channels of the buffer and, after the
    // pass, reads channel 0 back. Any other mode runs the geometry on the buffer as it is, which
    // the composite images use by passing themselves as both mask and buffer.
    if (mode == 1)
        for (size_t i = 0; i < pixels; ++i)
            buffer[3 * i] = buffer[3 * i + 1] = buffer[3 * i + 2] = mask[i];
    RZ_Params params;
    FillBase(params, m_uiWidth, m_uiHeight, (unsigned)width, (unsigned)height);
    FillGeometryRows(params, record);
    // Category -1 with a start and span of 0 keeps this pass out of the progress share.
    CPostProcessing::Launcher()->Launch("RZ_calcPixelRAWGeometry", (unsigned)width,
                                        (unsigned)height, buffer, buffer, &params, -1, 0.0f, 0.0f,
                                        true, true);
    if (mode == 1)
        for (size_t i = 0; i < pixels; ++i)
            mask[i] = buffer[3 * i];
}

void CExposureSeries::CalcRAWAdjustDistortionOnManualWeightmap(const RZ_RAWADJUST_DATA& record,
                                                               int width, int height, short* map,
                                                               unsigned short* buffer)
{
    if (!map || !buffer || width <= 0 || height <= 0)
        return;
    const size_t pixels = (size_t)width * height;
    // Offset form in the first channel, full coverage in the second: what the geometry
    // brings in from outside the picture arrives with coverage 0.
    unsigned combined = 0;
    for (size_t i = 0; i < pixels; ++i) {
        // Shifts the signed weight into the unsigned range: -32768 becomes 0, 0 becomes 32768 and
        // 32767 becomes 65535. Channel 2 repeats channel 0, and channel 1 starts at full coverage.
        const unsigned short u = (unsigned short)(map[i] + 32768);
        buffer[3 * i] = buffer[3 * i + 2] = u;
        buffer[3 * i + 1] = 65535;
        combined |= u;
    }
    // Example: an all-zero map ORs to exactly 0x8000 and is left as it is. A single weight of 1
    // gives 0x8001 and sends the map through the geometry.
    if (combined == 0x8000)
        return;  // only 0 and -32768: an empty map stays as it is
    RZ_Params params;
    FillBase(params, m_uiWidth, m_uiHeight, (unsigned)width, (unsigned)height);
    FillGeometryRows(params, record);
    CPostProcessing::Launcher()->Launch("RZ_calcPixelRAWGeometry", (unsigned)width,
                                        (unsigned)height, buffer, buffer, &params, -1, 0.0f, 0.0f,
                                        true, true);
    // The weight is the offset value less the offset carried by its coverage: a pixel
    // from outside becomes 0, a border pixel is pulled towards 0 by its coverage.
    for (size_t i = 0; i < pixels; ++i) {
        const float coverage = buffer[3 * i + 1] / 65535.0f;
        // Example: an inside pixel keeps coverage 1, so 32768 + w - 32768 gives back w. A
        // channel-0 value of 40000 at coverage 0.5 gives 23616. The result is clamped to the short
        // range.
        const float w = std::round((float)buffer[3 * i] - 32768.0f * coverage);
        map[i] = (short)std::max(-32768.0f, std::min(32767.0f, w));
    }
}

namespace {

// Moves one exposure's full-size manual map and rebuilds its preview map from it.
void MoveWeightmaps(CExposureSeries& series, const RZ_RAWADJUST_DATA& record, CExposure* e,
                    unsigned short* buffer)
{
    // Exposures without a full-size manual map are skipped.
    if (!e || !e->m_pManualWeightMap)
        return;
    const unsigned w = series.m_uiWidth, h = series.m_uiHeight;
    // Both maps and the buffer use the series' full size, so the buffer must hold m_uiWidth *
    // m_uiHeight * 3 values.
    series.CalcRAWAdjustDistortionOnManualWeightmap(record, (int)w, (int)h, e->m_pManualWeightMap,
                                                    buffer);
    if (e->m_pPreviewManualWeightMap) {
        const float pw = (float)series.m_uiPreviewWidth, ph = (float)series.m_uiPreviewHeight;
        // The preview map is rebuilt by scaling the moved full-size map down, not moved on its
        // own.
        RZ_UI_zoomPreviewWeightmapInterpolateLowQuantize(e->m_pManualWeightMap,
                                                         e->m_pPreviewManualWeightMap, pw, ph, pw,
                                                         (float)w, (float)h, 0.0f, 0.0f, (float)w,
                                                         (float)h);
    }
}

}  // namespace

bool CExposureSeries::CalcRAWAdjustSelectivePainterMasks(RZ_RAWADJUST_DATA record,
                                                         unsigned short* buffer)
{
    // Returns true with nothing to do when the geometry is neutral or there are no masks. False
    // comes only from a failed buffer allocation.
    if (!IsRAWAdjustDistortionActive(record))
        return true;
    const SRawAdjustPainterMasks masks = PainterMasks();
    if (!HasPainterMasks(masks))
        return true;
    const int output = RZ_UI_GetShowExecuteKernelOutput();
    RZ_UI_SetShowExecuteKernelOutput(0);
    auto restoreOutput = qScopeGuard([output] { RZ_UI_SetShowExecuteKernelOutput(output); });
    const int w = masks.iMaskWidth, h = masks.iMaskHeight;
    Buffer own;
    if (!buffer) {
        // A caller's buffer must hold iMaskWidth * iMaskHeight * 3 values, which is why
        // CalcRAWAdjust sizes its aux buffer to at least that.
        own = Allocate((size_t)w * h * 3);
        buffer = own.get();
        if (!buffer)
            return false;
    }
    for (int j = 0; j < 14; ++j) {
        CalcRAWAdjustDistortionOnMask(record, w, h, masks.pStandardMask[j], buffer, 1);
        // The fourteen standard masks fill progress from 0.7 to 0.82; for example, j = 13 reports
        // 0.82.
        HDRProgressThread::AddMessage(22, 0.7f + 0.12f * (float)(j + 1) / 14.0f);
        std::cout << "RAWAdjust EffectMask: " << j << std::endl;
    }
    for (int i = 0; i < 4; ++i) {
        CalcRAWAdjustDistortionOnMask(record, w, h, masks.pCompositeMask[i], buffer, 1);
        // Each composite image is moved in place as a three-channel picture, as both mask and
        // buffer with mode 3.
        CalcRAWAdjustDistortionOnMask(record, w, h, masks.pCompositeImage[i],
                                      masks.pCompositeImage[i], 3);
        // The four composites take progress from 0.82 to 0.9, 0.02 each.
        HDRProgressThread::AddMessage(22, 0.82f + 0.08f * 0.25f * (float)(i + 1));
        std::cout << "RAWAdjust CompositeMask: " << i << std::endl;
    }
    HDRProgressThread::AddMessage(22, 0.9f);
    return true;
}

bool CExposureSeries::CalcRAWAdjustManualWeightmaps(RZ_RAWADJUST_DATA record,
                                                    unsigned short* buffer)
{
    // With neutral geometry the maps stay where they are and the call reports success.
    if (!IsRAWAdjustDistortionActive(record))
        return true;
    const int output = RZ_UI_GetShowExecuteKernelOutput();
    RZ_UI_SetShowExecuteKernelOutput(0);
    auto restoreOutput = qScopeGuard([output] { RZ_UI_SetShowExecuteKernelOutput(output); });
    Buffer own;
    if (!buffer) {
        own = Allocate((size_t)m_uiWidth * m_uiHeight * 3);
        buffer = own.get();
        if (!buffer)
            return false;
    }
    const int m = GetCount();
    // Covers every exposure, synthetic ones included, and fills progress from 0.9 to 1.0.
    for (int i = 0; i < m; ++i) {
        MoveWeightmaps(*this, record, m_vecExposures[i], buffer);
        HDRProgressThread::AddMessage(22, 0.9f + 0.1f * (float)(i + 1) / (float)m);
    }
    HDRProgressThread::AddMessage(22, 1.0f);
    return true;
}

// ---- The whole series -----------------------------------------------------------------

int CExposureSeries::CalcRAWAdjust(RZ_RAWADJUST_DATA record)
{
    // Counts the exposures developed in this call and is set once the loop ends.
    m_iRawAdjustDeveloped = 0;
    const bool geometry = IsRAWAdjustDistortionActive(record);
    // With geometry, the pictures take 0.7 of the progress and leave 0.7..0.9 to the masks and
    // 0.9..1.0 to the weight maps.
    const float share = geometry ? 0.7f : 1.0f;
    const int output = RZ_UI_GetShowExecuteKernelOutput();
    RZ_UI_SetShowExecuteKernelOutput(0);
    auto restoreOutput = qScopeGuard([output] { RZ_UI_SetShowExecuteKernelOutput(output); });

    // Only real, non-synthetic exposures are developed. n is raised to 1 to keep the progress
    // divisions defined, while real keeps the true count.
    int n = 0;
    for (CExposure* e : m_vecExposures)
        if (e && !e->m_bSynthetic)
            ++n;
    const int real = n;
    if (n == 0)
        n = 1;

    // Every buffer the work needs, taken before the first exposure changes: the chain's
    // work picture, and one more of the largest size the brilliance copy, the weight maps
    // and the painter's masks need.
    const SRawAdjustPainterMasks masks = PainterMasks();
    const size_t full = (size_t)m_uiWidth * m_uiHeight * 3;
    const size_t maskValues =
        geometry && HasPainterMasks(masks) ? (size_t)masks.iMaskWidth * masks.iMaskHeight * 3 : 0;
    const bool brilliance = Differs(V(record, RZ_RAWVALUE_EXPOSE_BRILLIANCE), 0.0f);
    // One auxiliary buffer serves the brilliance blend, the weight maps and the masks in turn, so
    // it takes the largest size they need. Example: a 3000 x 2000 series with 1000 x 1000 masks
    // uses the 18,000,000-value series size.
    const size_t auxValues = std::max((brilliance || geometry) ? full : 0, maskValues);
    Buffer work, aux;
    if (real > 0 && full > 0)
        work = Allocate(full);
    if (auxValues > 0)
        aux = Allocate(auxValues);
    // Every allocation is checked before any exposure is touched, so a memory failure returns with
    // the series unchanged.
    if ((real > 0 && full > 0 && !work) || (auxValues > 0 && !aux)) {
        std::printf("CExposureSeries::CalcRAWAdjust() -> not enough memory, nothing changed\n");
        std::fflush(stdout);
        return kRawAdjustNoMemory;
    }

    SRawAdjustRun run = SRawAdjustRun::FromOptions();
    run.pWork = work.get();
    // The blend buffer is lent only when brilliance is active. The chain uses it within each call,
    // before MoveWeightmaps reuses it for the maps.
    run.pBlend = brilliance ? aux.get() : nullptr;
    const QString title = QCoreApplication::translate("ProgressWindowTitle", "RAW-Entwicklung");
    RZ_UI_SetGlobalCalculationProgress(0.0f);
    bool cancelled = false;
    bool masterDeveloped = false;
    int done = 0;
    for (CExposure* e : m_vecExposures) {
        if (!e || e->m_bSynthetic)
            continue;
        if (RZ_UI_GetIsCalculatingCancelRequest()) {
            cancelled = true;
            break;
        }
        const double start = RZ_UI_GetActualTime();
        const int k = done + 1;
        const QString numbered = title + QString::asprintf(" %d/%d", k, n);
        HDRProgressThread::SetTitle(numbered);
        if (e->m_pBuffer) {
            // Source and destination are the same buffer, so the chain's work copy keeps the
            // exposure unchanged until its run completes. Example: n = 4 and share 0.7 give the
            // third exposure an offset of 0.35 and a span of 0.175.
            const int result = CalcRAWAdjustOnBuffer(
                record, m_uiWidth, m_uiHeight, e->m_pBuffer, e->m_pBuffer, 22,
                share * (float)done / (float)n, share / (float)n, (float)n / share, run);
            if (result == kRawAdjustCancelled) {
                cancelled = true;
                break;
            }
            // Any other failure stops the loop without the cancel flag, but done stays below real,
            // so the masks are skipped.
            if (result != kRawAdjustDone) {
                std::printf("CExposureSeries::CalcRAWAdjust() -> chain failed (%d)\n", result);
                std::fflush(stdout);
                break;
            }
            // The preview is scaled down again from the developed full-size picture.
            if (e->m_pPreviewBuffer) {
                const float pw = (float)m_uiPreviewWidth, ph = (float)m_uiPreviewHeight;
                RZ_MT_zoomPreviewPicture(e->m_pBuffer, e->m_pPreviewBuffer, pw, ph, pw,
                                         (float)m_uiWidth, (float)m_uiHeight, 0.0f, 0.0f,
                                         (float)m_uiWidth, (float)m_uiHeight);
            }
        }
        // The exposure's weight maps move with its picture.
        if (geometry)
            MoveWeightmaps(*this, record, e, aux.get());
        masterDeveloped = masterDeveloped || e->m_bMaster;
        HDRProgressThread::SetTitle(numbered);
        HDRProgressThread::AddMessage(22, share * (float)k / (float)n);
        std::cout << "RAW-Adjust " << k << "/" << n << ": "
                  << (float)RZ_UI_CalcTimeDifference(start) << " ms" << std::endl;
        done = k;
    }
    m_iRawAdjustDeveloped = done;

    // Complete means no cancel and every real exposure developed. Only then are the painter's
    // masks moved; their return value is not used.
    const bool complete = !cancelled && done == real;
    if (complete) {
        const double start = RZ_UI_GetActualTime();
        CalcRAWAdjustSelectivePainterMasks(record, aux.get());
        std::printf("%11.4f ms - CalcRAWAdjustSelectivePainterMasks \r\n",
                    RZ_UI_CalcTimeDifference(start));
    } else {
        const QString line =
            QCoreApplication::translate("ProgressWindowTitle",
                                        "RAW-Entwicklung abgebrochen: %1 von %2 Bildern entwickelt")
                .arg(done)
                .arg(real);
        HDRProgressThread::AddMessage(22, line, 1);
        std::printf("%s\n", line.toUtf8().constData());
    }
    // The real exposures' maps moved with their pictures; the synthetic copies follow the
    // master, whose picture they are made from again.
    const double start = RZ_UI_GetActualTime();
    // Synthetic exposures' maps are moved when the run completed or the master was developed.
    // Progress is reported only for a complete run.
    if (geometry && (complete || masterDeveloped)) {
        const int m = GetCount();
        for (int i = 0; i < m; ++i) {
            if (m_vecExposures[i] && m_vecExposures[i]->m_bSynthetic)
                MoveWeightmaps(*this, record, m_vecExposures[i], aux.get());
            if (complete)
                HDRProgressThread::AddMessage(22, 0.9f + 0.1f * (float)(i + 1) / (float)m);
        }
        if (complete)
            HDRProgressThread::AddMessage(22, 1.0f);
    }
    std::printf("%11.4f ms - CalcRAWAdjustManualWeightmaps \r\n", RZ_UI_CalcTimeDifference(start));
    std::fflush(stdout);
    // The synthetic exposures are rebuilt from the master whenever it was developed, even in a run
    // that stopped early.
    if (masterDeveloped)
        UpdateSynthetics();
    // m_iRawAdjustDeveloped tells the caller how many real exposures changed, whatever this result
    // code says.
    return cancelled ? kRawAdjustCancelled : kRawAdjustDone;
}
