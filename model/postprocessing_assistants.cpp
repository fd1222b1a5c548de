// Post-processing preset: the fixed whole-image sequences of the dock's side panels
// (optimiser, film type, colour toning, selective painting).
#include "model/postprocessing_run.h"

#include "engine/core/RZ_estimates.h"
#include "engine/core/RZ_settings.h"
#include "engine/core/RZ_statistics.h"
#include "engine/core/RZ_system.h"
#include "runtime/hdrprogresswindow.h"

#include <cmath>
#include <cstdio>

using namespace postprocessing;

namespace {

// Profile code of each entry of the optimiser's type combo.
const int kOptimizerCodes[12] = {0, 10, 11, 3, 2, 1, 4, 5, 8, 6, 7, 9};

// Maps a combo index to its profile code through kOptimizerCodes; any index below 0 or above 11
// falls back to code 0, so index 1 gives 10 and index 12 gives 0.
int OptimizerCode(int comboIndex)
{
    return comboIndex >= 0 && comboIndex < 12 ? kOptimizerCodes[comboIndex] : 0;
}

// Thin wrapper over std::pow in single precision, used for every exponent curve below.
float Power(float base, float exponent)
{
    return std::pow(base, exponent);
}

// True when the two values are at least 0.001 apart; 0.5005 against 0.5 is not different, so a
// setting that is almost neutral launches no kernel.
bool Differs(float value, float reference)
{
    return std::fabs(value - reference) >= 0.001f;
}

}  // namespace

// ---- Optimiser ------------------------------------------------------------------------

void CPostProcessing::ProcessOptimizerPass1(unsigned fullWidth, unsigned fullHeight,
                                            bool preview, unsigned short* picture, QSize size)
{
    // The denoise pass runs only in a full, non-animation run outside preview-generation mode,
    // with denoise switched on; every early return still reports category 12 as complete so the
    // progress display moves on.
    const bool animation = RZ_UI_GetAnimMode() == 1;
    if (preview || animation || RZ_UI_GetShowPreviewGenerationMode() != 0 ||
        !m_Panels.bOptimize[eOPT_DENOISE] || !picture) {
        HDRProgressThread::AddMessage(12, 1.0f);
        return;
    }
    SRun local;
    // When Process is running on this picture, SequenceRun hands back its run, so cancellation and
    // scaling are shared; otherwise the stack record is filled.
    SRun& run = SequenceRun(local, fullWidth, fullHeight, preview, picture, size);
    if (run.console != 0)
        std::printf("Optimizer DeNoise -------------------------------------------------\n");
    const float o = m_Panels.fOptimizerOpacity;
    // Worked example: scaling 1 and dn 0.25 give x = 0.5; with g 1, y = 0.5 and v = y^2.1^0.5 =
    // y^1.05 ≈ 0.483.
    const float dn = RZ_UI_CalcOptimizeDeNoiseValue(run.width, run.height, picture, 2);
    const float g = RZ_UI_CalcOptimizeGammaValue(run.width, run.height, picture);
    const float x = Clamp01(std::sqrt(run.scaling) * std::sqrt(dn));
    const float y = Clamp01(Power(g, 0.25f) * x);
    const float v = Power(Power(y, 2.1f), 0.5f);
    // The host is shown the measured value before the user's trend is added, and only outside
    // batch mode.
    if (RZ_UI_GetIsBatchMode() == 0)
        Host()->OptimizerValue(eOPT_DENOISE, v);
    // The trend is added and clamped, then squared: d 0.5 gives q 0.25, which is the denoise
    // strength, while the colour-cloud pass gets q^0.25 ≈ 0.707.
    const float d = Clamp01(v + m_Panels.fOptimizeTrend[eOPT_DENOISE]);
    const float q = d * d;

    RZ_Params params;
    ClearParams(run, params);
    params.p[0][0] = q;
    params.p[1][0] = 0.112f;
    SetFlatCurve(params.p[2], o);
    SetLayer(params.p[3]);
    // Both kernels report into category 12 over the whole 0..1 range; the closing message marks it
    // complete.
    Launch(run, "RZ_calcPixelDeNoiseLumHD", params, 12, 0.0f, 1.0f);
    ClearParams(run, params);
    params.p[0][0] = 0.05f;
    params.p[1][0] = Power(q, 0.25f);
    SetFlatCurve(params.p[2], o);
    SetLayer(params.p[3]);
    Launch(run, "RZ_calcPixelColorClouds", params, 12, 0.0f, 1.0f);
    HDRProgressThread::AddMessage(12, 1.0f);
}

void CPostProcessing::ProcessOptimizerPass2(unsigned fullWidth, unsigned fullHeight,
                                            bool preview, unsigned short* picture, QSize size)
{
    const SPostProcessingPanels& panel = m_Panels;
    const bool* on = panel.bOptimize;
    // Weight of each enabled sub-step in the progress range, 1.0 when all four are on; each
    // sub-step's span is its weight over W, so gamma and sharpen alone give W 0.7 and a gamma span
    // of 0.1/0.7 ≈ 0.143.
    const float W = (on[eOPT_GAMMA] ? 0.1f : 0.0f) + (on[eOPT_CONTRAST] ? 0.2f : 0.0f) +
                    (on[eOPT_COLOR] ? 0.1f : 0.0f) + (on[eOPT_SHARPEN] ? 0.6f : 0.0f);
    // W is zero only when no sub-step is enabled; category 13 is still reported complete.
    if (W <= 0.0f || !picture) {
        HDRProgressThread::AddMessage(13, 1.0f);
        return;
    }
    SRun local;
    SRun& run = SequenceRun(local, fullWidth, fullHeight, preview, picture, size);
    const bool animation = RZ_UI_GetAnimMode() == 1;
    // Section headers are printed only with console output outside animation and preview, and
    // values go to the host only outside batch mode and preview.
    const bool print = run.console != 0 && !animation && !preview;
    const bool show = RZ_UI_GetIsBatchMode() == 0 && !preview;
    // The profile code selects the exponents and kernels of every sub-step below.
    const int c = OptimizerCode(panel.iOptimizerType);
    const float o = panel.fOptimizerOpacity;
    const int w = run.width, h = run.height;
    // Adds the user's trend for that optimiser kind to a measured value and clamps it to 0..1.
    auto trended = [&panel](int kind, float value) {
        return Clamp01(value + panel.fOptimizeTrend[kind]);
    };
    RZ_Params params;
    // Start of the next sub-step in category 13, advanced by each enabled sub-step's share.
    float s = 0.0f;

    if (on[eOPT_GAMMA] && !run.cancelled) {
        if (print)
            std::printf("Optimizer Gamma ---------------------------------------------------\n");
        ClearParams(run, params);
        // Gamma begins with an automatic black/white point from the measured luminance range; it
        // reports no progress (category -1).
        RZ_UI_GetMinMaxLuminance(picture, &params.lummin, &params.lummax, (float)w, (float)h);
        SetLayer(params.p[0], 0.0f, o * 100.0f);
        Launch(run, "RZ_calcPixelautomaticbwpoint", params, -1, 0.0f, 0.0f);

        const float a = Clamp01(1.0f - RZ_UI_CalcOptimizeGammaValue(w, h, picture));
        if (show)
            Host()->OptimizerValue(eOPT_GAMMA, a);
        const float t = trended(eOPT_GAMMA, a);
        // For t from 0 to 1 the base runs from 0.3^1.07 ≈ 0.276 to 0.7^1.07 ≈ 0.683 (t 0.5 gives ≈
        // 0.476); profiles listed below reshape it with a further exponent.
        float b = Power(0.4f * t + 0.3f, 1.07f);
        switch (c) {
        case 1: case 10: b = Power(b, 1.1f); break;
        case 2: b = Power(b, 0.75f); break;
        case 5: case 8: b = Power(b, 0.9f); break;
        case 6: b = Power(b, 0.4f); break;
        case 7: b = Power(b, 2.09f); break;
        case 9: b = Power(b, 1.8f); break;
        case 11: b = Power(b, 0.95f); break;
        default: break;
        }
        ClearParams(run, params);
        // From 0.5 upwards the value drives BasicTools with a bell-shaped curve; below 0.5
        // DynamicLuminance gets (b - 0.5) x 2 + 0.5, so b 0.4 gives 0.3.
        if (b >= 0.5f) {
            params.p[0][0] = 0.5f;
            params.p[1][0] = 0.5f;
            params.p[2][0] = b;
            SetCurve(params.p[3], 0.0f, 0.8f * o, o, o, 0.8f * o, 0.0f);
            SetLayer(params.p[4]);
            Launch(run, "RZ_calcPixelBasicTools", params, 13, 0.0f, 0.1f / W);
        } else {
            params.p[0][0] = (b - 0.5f) * 2.0f + 0.5f;
            params.p[1][0] = 0.0f;
            SetLayer(params.p[2], 0.0f, o * 100.0f);
            Launch(run, "RZ_calcPixelDynamicLuminance", params, 13, 0.0f, 0.1f / W);
        }
        // Only these five profiles add a light/shadow pass; codes 7 and 9 share the default
        // branch.
        if (c == 2 || c == 4 || c == 6 || c == 7 || c == 9) {
            ClearParams(run, params);
            params.p[0][0] = 1.0f;
            params.p[1][0] = 0.0f;
            switch (c) {
            case 2: params.p[2][0] = 0.5f - 0.4f * t; params.p[3][0] = 0.5f - 0.1f * t; break;
            case 4: params.p[2][0] = 0.5f + 0.1f * t; params.p[3][0] = 0.5f - 0.1f * t; break;
            case 6: params.p[2][0] = 0.5f + 0.25f * t; params.p[3][0] = 0.5f; break;
            default: params.p[2][0] = 0.5f; params.p[3][0] = 0.5f - 0.4f * t; break;
            }
            SetLayer(params.p[4], 0.0f, o * 100.0f);
            Launch(run, "RZ_calcPixelLightShadow", params, 13, 0.0f, 0.1f / W);
        }
        s += 0.1f / W;
    }

    if (on[eOPT_CONTRAST] && !run.cancelled) {
        if (print)
            std::printf("Optimizer Contrast ------------------------------------------------\n");
        // The measured contrast is scaled by 10 and clamped, and k spans 0.15..0.85; measured
        // 0.025 gives 0.25, sqrt 0.5, 0.5^1.7 ≈ 0.308, and k ≈ 0.365.
        const float measured = Clamp01(10.0f * RZ_UI_CalcOptimizeContrastValue(w, h, picture));
        const float k = Power(Power(1.0f - std::sqrt(measured), 0.85f), 2.0f) * 0.7f + 0.15f;
        if (show)
            Host()->OptimizerValue(eOPT_CONTRAST, k);
        const float T = trended(eOPT_CONTRAST, k);
        // Pixel count scaled back by the run's scaling factor, and m its ratio to 18 million
        // capped at 1; 1000 x 750 at scaling 0.5 gives 3,000,000 and m ≈ 0.167.
        const float fullPixels = (float)w * (float)h / (run.scaling * run.scaling);
        const float m = std::min(fullPixels / 1000000.0f / 18.0f, 1.0f);
        enum { eLC, eSD };
        struct Step { int kernel; float p0, p1; };
        Step steps[2];
        // Only codes 2 and 4 run two steps (local contrast, then soft detail); every other code
        // runs one.
        int count = 1;
        switch (c) {
        case 1: steps[0] = {eSD, 0.5f, Power(T, 0.333f)}; break;
        case 2:
            steps[0] = {eLC, 0.6f * m + 0.15f, T};
            steps[1] = {eSD, 0.5f, 0.25f * Power(T, 0.333f) + 0.5f};
            count = 2;
            break;
        case 3: steps[0] = {eLC, 0.1f * m + 0.1f, 0.25f * T}; break;
        case 4:
            steps[0] = {eLC, 0.8f * m + 0.2f, Power(T, 1.4f)};
            steps[1] = {eSD, 0.5f, Power(T, 0.333f)};
            count = 2;
            break;
        case 5: steps[0] = {eLC, 0.6f * m + 0.2f, 0.4f * Power(T, 1.5f)}; break;
        case 6: steps[0] = {eLC, 0.2f * m + 0.1f, 0.4f * Power(T, 1.5f)}; break;
        case 7: steps[0] = {eLC, 0.8f * m + 0.2f, 0.4f * Power(T, 1.5f)}; break;
        case 9: steps[0] = {eLC, 0.8f * m + 0.2f, 0.4f * Power(T, 1.2f)}; break;
        case 10: steps[0] = {eLC, 0.8f * m + 0.2f, Power(T, 1.1f)}; break;
        case 11: steps[0] = {eLC, 0.8f * m + 0.2f, Power(T, 1.3f)}; break;
        default: steps[0] = {eLC, 0.8f * m + 0.2f, Power(T, 1.4f)}; break;  // codes 0 and 8
        }
        // Each step reports over the same start s and span 0.2/W, so a second step reports the
        // same range again.
        for (int i = 0; i < count; ++i) {
            ClearParams(run, params);
            params.p[0][0] = steps[i].p0;
            params.p[1][0] = steps[i].p1;
            // Local contrast gets a bell curve that spares the ends; soft detail a curve falling
            // from o to 0.
            if (steps[i].kernel == eLC)
                SetCurve(params.p[2], 0.0f, 0.69f * o, 0.95f * o, 0.95f * o, 0.69f * o, 0.0f);
            else
                SetCurve(params.p[2], o, 0.9f * o, 0.65f * o, 0.35f * o, 0.1f * o, 0.0f);
            SetLayer(params.p[3]);
            Launch(run, steps[i].kernel == eLC ? "RZ_calcPixelLocalContrast"
                                               : "RZ_calcPixelSoftDetail",
                   params, 13, s, 0.2f / W);
        }
        s += 0.2f / W;
    }

    if (on[eOPT_COLOR] && !run.cancelled) {
        if (print)
            std::printf("Optimizer Color ---------------------------------------------------\n");
        const float measured = RZ_UI_CalcOptimizeColorValue(w, h, picture);
        // The measured colour is clamped to 0.01..0.99 before the 0.55 exponent, so d stays
        // between about 0.08 and 0.92.
        const float d = 1.0f - Power(std::min(0.99f, std::max(0.01f, measured)), 0.55f);
        if (show)
            Host()->OptimizerValue(eOPT_COLOR, d);
        // The trended value is mapped into 0.2..0.8 before the profile exponent.
        float v = 0.6f * trended(eOPT_COLOR, d) + 0.2f;
        switch (c) {
        case 1: v = Power(v, 0.9f); break;
        case 2: v = Power(v, 1.1f); break;
        case 3: v = Power(v, 1.2f); break;
        case 4: v = Power(v, 0.83f); break;
        case 5: v = v * v; break;
        case 6: v = 0.5f * Power(v, 2.5f); break;
        case 7: v = Power(v, 1.5f); break;
        case 8: v = Power(v, 0.65f); break;
        case 9: v = Power(v, 0.75f); break;
        default: break;
        }
        ClearParams(run, params);
        params.p[0][0] = v;
        SetFlatCurve(params.p[1], o);
        SetLayer(params.p[2]);
        Launch(run, "RZ_calcPixelColorVibrance", params, 13, s, 0.1f / W);
        // Codes 10 and 11 add a temperature pass around 0.35385185: code 10 lowers it by 0.2 v,
        // code 11 raises it by 0.4 v and reports no progress.
        if (c == 10 || c == 11) {
            ClearParams(run, params);
            params.p[0][0] = c == 10 ? 0.35385185f - 0.2f * v : 0.35385185f + 0.4f * v;
            SetFlatCurve(params.p[1], o);
            SetLayer(params.p[2]);
            if (c == 10)
                Launch(run, "RZ_calcPixelColorTemperature", params, 13, s, 0.1f / W);
            else
                Launch(run, "RZ_calcPixelColorTemperature", params, -1, 0.0f, 0.0f);
        }
        s += 0.1f / W;
    }

    // Sharpening is skipped in preview and animation even when enabled; the closing message of
    // category 13 still marks the range complete.
    if (on[eOPT_SHARPEN] && !preview && !animation && !run.cancelled) {
        if (run.console != 0 && !animation)
            std::printf("Optimizer Sharpen -------------------------------------------------\n");
        const float measured = RZ_UI_CalcOptimizeSharpenValue(w, h, 3, picture);
        // Measured 0 gives 1, -0.02 gives 0.5^0.65 ≈ 0.637, and -0.04 or lower gives 0.
        const float hv = Power(Clamp01(measured / -0.04f + 1.0f), 0.65f);
        if (show)
            Host()->OptimizerValue(eOPT_SHARPEN, hv);
        ClearParams(run, params);
        params.p[0][0] = trended(eOPT_SHARPEN, hv);
        params.p[1][0] = 0.112f;
        params.p[2][0] = 0.75f;
        params.p[3][0] = 0.1f;
        params.p[4][0] = 0.5f;
        // Rows 5 and 6 stay zero from ClearParams; the curve and layer go into rows 7 and 8.
        SetFlatCurve(params.p[7], o);
        SetLayer(params.p[8]);
        Launch(run, "RZ_calcPixelMaskHDLumSharpen", params, 13, s, 0.6f / W);
    }
    HDRProgressThread::AddMessage(13, 1.0f);
}

// ---- Film type ------------------------------------------------------------------------

void CPostProcessing::ProcessFilmType(unsigned fullWidth, unsigned fullHeight, bool preview,
                                      unsigned short* picture, QSize size)
{
    // The snapshot carries the row of the film type it was taken with; a preset handed
    // another film type since (SetFilmTyp) applies nothing until the next snapshot.
    const int f = m_iFilmType;
    // A film type below 1 means none is applied.
    if (f < 1 || f != m_Panels.iFilmType || !picture)
        return;
    SRun local;
    SRun& run = SequenceRun(local, fullWidth, fullHeight, preview, picture, size);
    const SFilmTypeRow& r = m_Panels.filmTypeRow;
    const float a = m_fFilmIntensity;
    const float g = m_fFilmGraining;
    // Added to a table value scaled by the intensity, h blends it with the neutral 0.5: a 0 gives
    // 0.5 (no launch), a 1 the table value itself.
    const float h = 0.5f * (1.0f - a);
    RZ_Params params;

    float palette[8];
    bool paletteUsed = false;
    // Each palette entry is 0.5 plus the signed deviation raised to 0.75, which lifts small
    // deviations: a 1 and a table value of 0.6 give 0.5 + 0.1^0.75 ≈ 0.678.
    for (int i = 0; i < 8; ++i) {
        const float e = a * (r[eFT_PAL_RED + i] - 0.5f);
        const float sign = e > 0.0f ? 1.0f : (e < 0.0f ? -1.0f : 0.0f);
        palette[i] = 0.5f + sign * Power(std::fabs(e), 0.75f);
        paletteUsed = paletteUsed || Differs(palette[i], 0.5f);
    }

    // Infrared uses its own threshold of 0.005; ir 0.2 gives n 0.4 and rows 0.4, 0.48, 0.6, 0.42,
    // 0.4, 0.4.
    const float ir = a * r[eFT_INFRARED];
    if (ir > 0.005f) {
        const float n = 0.5f * (1.0f - ir);
        ClearParams(run, params);
        params.p[0][0] = n;
        params.p[1][0] = n + 0.4f * ir;
        params.p[2][0] = n + ir;
        params.p[3][0] = n + 0.1f * ir;
        params.p[4][0] = n;
        params.p[5][0] = n;
        SetLayer(params.p[6]);
        // No film-type launch reports progress (category -1).
        Launch(run, "RZ_calcPixelHueExpose", params, -1, 0.0f, 0.0f);
    }
    if (paletteUsed) {
        ClearParams(run, params);
        for (int i = 0; i < 8; ++i)
            params.p[i][0] = palette[i];
        SetLayer(params.p[8]);
        Launch(run, "RZ_calcPixelColorPalette", params, -1, 0.0f, 0.0f);
    }
    const float colorize = a * r[eFT_COLORIZE_I];
    if (Differs(colorize, 0.0f)) {
        ClearParams(run, params);
        params.p[0][0] = colorize;
        SetColour(params.p[1], r[eFT_COLORIZE_R], r[eFT_COLORIZE_G], r[eFT_COLORIZE_B]);
        SetLayer(params.p[2]);
        Launch(run, "RZ_calcPixelColorMix", params, -1, 0.0f, 0.0f);
    }
    const float vignette = a * r[eFT_VIGNETTE];
    if (Differs(vignette, 0.0f)) {
        ClearParams(run, params);
        // The vignette amount is mapped by 0.5 v + 0.5, so 0.2 gives 0.6.
        params.p[0][0] = 0.5f * vignette + 0.5f;
        params.p[1][0] = 0.1f;
        params.p[2][0] = 1.0f;
        params.p[3][0] = 0.5f;
        params.p[3][1] = 0.5f;
        SetColour(params.p[4], 1.0f, 1.0f, 1.0f);
        SetLayer(params.p[5]);
        Launch(run, "RZ_calcPixelVignette", params, -1, 0.0f, 0.0f);
    }
    const float e = a * r[eFT_GRADATION];
    if (Differs(e, 0.0f)) {
        ClearParams(run, params);
        SetCurve(params.p[0], 0.0f, 0.2f - e, 0.4f - 0.5f * e, 0.6f + 0.5f * e, 0.8f + e, 1.0f);
        SetLayer(params.p[1]);
        Launch(run, "RZ_calcPixelGradationLagrange", params, -1, 0.0f, 0.0f);
    }
    const float B = a * r[eFT_BRIGHTNESS] + h;
    const float C = a * r[eFT_CONTRAST] + h;
    // Brightness and contrast share one BasicTools launch, made when either leaves 0.5.
    if (Differs(B, 0.5f) || Differs(C, 0.5f)) {
        ClearParams(run, params);
        params.p[0][0] = B;
        params.p[1][0] = C;
        params.p[2][0] = 0.5f;
        SetFlatCurve(params.p[3], 1.0f);
        SetLayer(params.p[4]);
        Launch(run, "RZ_calcPixelBasicTools", params, -1, 0.0f, 0.0f);
    }
    const float ds = a * r[eFT_DENOISESHARP];
    if (Differs(ds, 0.0f)) {
        ClearParams(run, params);
        // The sign chooses the kernel (negative denoises, positive sharpens) and the magnitude is
        // the strength.
        params.p[0][0] = ds < 0.0f ? -ds : ds;
        SetFlatCurve(params.p[1], 1.0f);
        SetLayer(params.p[2]);
        Launch(run, ds < 0.0f ? "RZ_calcPixelDeNoiseAverage" : "RZ_calcPixelSharpen", params,
               -1, 0.0f, 0.0f);
    }
    const float S = a * r[eFT_SATURATION] + h;
    if (Differs(S, 0.5f)) {
        ClearParams(run, params);
        params.p[0][0] = S;
        SetFlatCurve(params.p[1], 1.0f);
        SetLayer(params.p[2]);
        Launch(run, "RZ_calcPixelColorIntensity", params, -1, 0.0f, 0.0f);
    }
    // The neutral temperature is 0.36, blended with the table value by the intensity like h above.
    const float K = a * r[eFT_TEMPERATURE] + 0.36f * (1.0f - a);
    if (Differs(K, 0.36f)) {
        ClearParams(run, params);
        params.p[0][0] = K;
        SetFlatCurve(params.p[1], 1.0f);
        SetLayer(params.p[2]);
        Launch(run, "RZ_calcPixelColorTemperature", params, -1, 0.0f, 0.0f);
    }
    // The graining slider takes the place of the table's grain strength.
    if (Differs(g, 0.0f)) {
        ClearParams(run, params);
        params.p[0][0] = g;
        // The grain size is the table's own value, not scaled by the intensity.
        params.p[1][0] = r[eFT_GRAINSIZE];
        SetCurve(params.p[2], 1.0f, 0.8f, 0.65f, 0.52f, 0.41f, 0.31f);
        SetLayer(params.p[3]);
        Launch(run, "RZ_calcPixelAddGrain", params, -1, 0.0f, 0.0f);
    }
    const float aura = a * r[eFT_AURA];
    if (Differs(aura, 0.0f)) {
        ClearParams(run, params);
        params.p[0][0] = 0.2f;
        params.p[1][0] = aura;
        params.p[2][0] = 0.25f * aura;
        SetLayer(params.p[3]);
        Launch(run, "RZ_calcPixelGaussAura", params, -1, 0.0f, 0.0f);
    }
    // Black and white point: the table's values, not scaled by the intensity.
    if (Differs(r[eFT_BLACKPOINT], 0.0f) || Differs(r[eFT_WHITEPOINT], 1.0f)) {
        ClearParams(run, params);
        params.p[0][0] = r[eFT_BLACKPOINT];
        params.p[1][0] = r[eFT_WHITEPOINT];
        SetLayer(params.p[2]);
        Launch(run, "RZ_calcPixelmanualbwpoint", params, -1, 0.0f, 0.0f);
    }
}

// ---- Colour toning --------------------------------------------------------------------

void CPostProcessing::ProcessColorTones(unsigned fullWidth, unsigned fullHeight, bool preview,
                                        unsigned short* picture, QSize size, int mode,
                                        float intensity, float /*saturation*/)
{
    // The toning colours of the snapshot are already saturated with the panel's
    // saturation (on the GUI thread, by the dock).
    if (mode < 1 || mode > 8 || !picture)
        return;
    SRun local;
    SRun& run = SequenceRun(local, fullWidth, fullHeight, preview, picture, size);
    // The intensity scales every curve point; the panel's saturation is not read here.
    const float o = intensity;
    // Curves per mode: first the pass with c2 (modes 5..8), then the pass with c1.
    const float c2Curves[4][6] = {{o, 0.9f * o, 0.7f * o, 0.3f * o, 0.1f * o, 0.0f},
                                  {o, 0.6f * o, 0.2f * o, 0.05f * o, 0.02f * o, 0.0f},
                                  {o, 0.9f * o, 0.65f * o, 0.36f * o, 0.09f * o, 0.0f},
                                  {o, 0.8f * o, 0.1f * o, 0.1f * o, 0.8f * o, o}};
    const float c1Curves[8][6] = {{o, o, o, o, o, o},
                                  {o, 0.9f * o, 0.7f * o, 0.3f * o, 0.1f * o, 0.0f},
                                  {0.0f, 0.1f * o, 0.3f * o, 0.7f * o, 0.9f * o, o},
                                  {0.0f, 0.5f * o, 0.9f * o, 0.9f * o, 0.5f * o, 0.0f},
                                  {0.0f, 0.35f * o, 0.6f * o, 0.75f * o, 0.9f * o, o},
                                  {0.0f, 0.05f * o, 0.1f * o, 0.3f * o, 0.8f * o, o},
                                  {0.0f, 0.09f * o, 0.36f * o, 0.65f * o, 0.9f * o, o},
                                  {0.0f, 0.14f * o, 0.85f * o, 0.85f * o, 0.14f * o, 0.0f}};
    RZ_Params params;
    // Each pass applies the sepia kernel with one curve and one toning colour, writing into the
    // picture.
    auto pass = [&](const float* curve, const float* colour) {
        ClearParams(run, params);
        SetCurve(params.p[0], curve[0], curve[1], curve[2], curve[3], curve[4], curve[5]);
        SetColour(params.p[1], colour[0], colour[1], colour[2]);
        SetLayer(params.p[2]);
        Launch(run, "RZ_calcPixelSepia", params, -1, 0.0f, 0.0f);
    };
    // Modes 5..8 first tone with colour 2 through c2Curves[mode - 5], then every mode tones with
    // colour 1 through c1Curves[mode - 1]; mode 6 uses c2Curves[1] then c1Curves[5], mode 1 one
    // flat pass at o.
    if (mode >= 5)
        pass(c2Curves[mode - 5], m_Panels.fColorTone2);
    pass(c1Curves[mode - 1], m_Panels.fColorTone1);
}

// ---- Selective painting ---------------------------------------------------------------

void CPostProcessing::ProcessSelectivePainter(unsigned short* picture, QSize size)
{
    // Works on a copy, so the brush position set to -1 and the image pointers never reach the
    // panel's record.
    SSePa_Data record = m_Panels.selectivePainter;
    record.iBrushX = -1;
    record.iBrushY = -1;
    record.iImageWidth = size.width();
    record.iImageHeight = size.height();
    record.pHDRImage = m_Panels.pActualHDRBuffer;
    // Source and destination are the same buffer, so the effects are written over the picture.
    record.pSourceImage = picture;
    record.pDestImage = picture;
    const double start = RZ_UI_GetActualTime();
    Launcher()->CalcSPEffects(&record);
    if (RZ_UI_GetShowExecuteKernelOutput() != 0)
        std::printf("%11.4f ms Selective-Paint()\n", RZ_UI_CalcTimeDifference(start));
}
