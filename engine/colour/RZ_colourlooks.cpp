// Photo-style looks (see RZ_colourlooks.h).
#include "colour/RZ_colourlooks.h"

#include <cmath>

#include "RZ_kernels.h"
#include "colour/RZ_colourhsv.h"
#include "colour/RZ_coloursteps.h"
#include "core/RZ_math.h"
#include "frame/RZ_frame.h"

namespace {

// File-scope task record shared by every Indian Summer run. Because it is not per call, two such
// runs at the same time would overwrite each other's settings.
TaskFuncParams TaskParams;

// Per-pass settings for the autumn map, carried next to the common frame fields that
// RZ_FrameInitRecord fills in.
struct AutumnV : TaskParamsV {
    float strength = 0.0f, saturationShift = 0.0f, valueShift = 0.0f;
};
AutumnV s_autumn;

void RZ_TaskMap_calcPixelStyleIndianSummer(TaskFuncParams tp)
{
    // tp.pv points at the record passed to RZ_FrameMainPass. Each task gets its own row band
    // [yfrom, yto) and shares the record read-only.
    const AutumnV& v = *static_cast<const AutumnV*>(tp.pv);
    // Every task converts only its own rows, so tasks never write the same destination pixels.
    RZ_AutumnMapRows(v.source, v.sourcechannels, v.destination, v.destinationchannels, v.width, tp.yfrom, tp.yto,
                     v.strength, v.saturationShift, v.valueShift);
}

// Runs a look's steps with its combo and geometry rows, sharing the progress span.
int RunLook(const RZ_ColourSteps& steps, const char* driver, int comboRow, int geometryRow, unsigned width,
            unsigned height, unsigned short* source, unsigned short* destination, unsigned srcPixelBytes,
            unsigned dstPixelBytes, RZ_Params* params)
{
    // The driver name and the combo and geometry row numbers tell RZ_ColourRunSteps where this
    // look's shared rows sit in params.
    return RZ_ColourRunSteps(steps, RZ_ColourRunOptions(driver, comboRow, geometryRow, true), width, height, source, destination, srcPixelBytes, dstPixelBytes,
                             params);
}

// Forwards the driver's own arguments, so it only works inside functions whose parameters carry
// exactly these names.
#define RZ_LOOK_ARGS width, height, source, destination, srcPixelBytes, dstPixelBytes, params

// The shared "Helligkeit" and "Körnung" steps.
void AddBrightness(RZ_ColourSteps* steps, float h)
{
    // The brightness amount goes into slider 0 and slider 1 is fixed at 0.
    steps->Add("RZ_calcPixelDynamicLuminance").Sliders(0, {h, 0.0f});
}

void AddGrain(RZ_ColourSteps* steps, float k, const float mask[6] = RZ_LOOK_BELL)
{
    // Strength k goes in slider 0 and slider 1 is fixed at 0.1. The mask defaults to the bell
    // curve unless the caller passes one, as Indian Summer does.
    steps->Add("RZ_calcPixelAddGrain").Sliders(0, {k, 0.1f}).Curve(2, mask);
}

void AddLocalContrast(RZ_ColourSteps* steps, int shape, float radius, float strength, const float mask[6])
{
    RZ_ColourStep& s = steps->Add("RZ_calcPixelLocalContrast").Sliders(0, {radius, strength}).Curve(2, mask);
    // A shape of 0 or less leaves the step's own default shape, as the Orton and Buttercream looks
    // use.
    if (shape > 0)
        s.Shape(shape);
}

void AddBloom(RZ_ColourSteps* steps, int shape, float radius, float strength, float temperature,
              const float mask[6])
{
    steps->Add("RZ_calcPixelImageBloom")
        .Shape(shape)
        .Sliders(0, {radius, strength, temperature})
        .Curve(3, mask);
}

// The ten steps LowKey and HighKey share: detail masks and gradation curve differ.
void AddKeySteps(RZ_ColourSteps* steps, const RZ_Params* params, const float detailMask[6], const float curve[6])
{
    // Rows 1, 2 and 3 feed the shared steps. The callers read row 0 themselves to build the curve,
    // so all key looks need these four rows in this order.
    const float D = params->p[1][0], C = params->p[2][0], G = params->p[3][0];
    // Counting this step, one flat local contrast, three contrast/curve pairs, a second flat
    // contrast and the black-and-white step gives ten steps.
    steps->Add("RZ_calcPixelColorIntensity").Slider(0, 0.5f * C).Curve(1, RZ_LOOK_FLAT);
    // G lowers the fine contrast: G = 0 gives 0.25, G = 1 gives 0.05.
    AddLocalContrast(steps, 25, 0.05f, 0.25f - 0.2f * G, RZ_LOOK_FLAT);
    const int shapes[3] = {50, 100, 150};
    const float radii[3] = {0.1f, 0.2f, 0.3f};
    // The detail contrast runs at three growing scales, and each is followed by the same gradation
    // curve, so the curve is applied three times in all.
    for (int i = 0; i < 3; ++i) {
        // D raises the detail strength from 0.25 at D = 0 to 0.75 at D = 1.
        AddLocalContrast(steps, shapes[i], radii[i], 0.25f + 0.5f * D, detailMask);
        steps->Add("RZ_calcPixelGradationLagrange").Curve(0, curve);
    }
    AddLocalContrast(steps, 50, 0.1f, 0.25f - 0.2f * G, RZ_LOOK_FLAT);
    steps->Add("RZ_calcPixelWeighedBW").Slider(0, 0.0f);
}

}  // namespace

void RZ_AutumnMapRows(const uint16_t* source, int sourceChannels, uint16_t* destination, int destinationChannels,
                      int width, int first, int end, float strength, float saturationShift, float valueShift)
{
    constexpr float K = RZ_FRAME_TOFLOAT;
    for (int y = first; y < end; ++y) {
        // Row offsets are taken in size_t so that large width x channels x row products do not
        // overflow int.
        const uint16_t* s = source + (size_t)y * (size_t)width * (size_t)sourceChannels;
        uint16_t* d = destination + (size_t)y * (size_t)width * (size_t)destinationChannels;
        for (int x = 0; x < width; ++x, s += sourceChannels, d += destinationChannels) {
            float c[3] = {(float)s[0] * K, (float)s[1] * K, (float)s[2] * K};
            const float V0 = RZ_max(c[0], RZ_max(c[1], c[2]));
            float h = 0.0f, S = 0.0f, V = 0.0f;
            // A pixel counts as grey when every pair of channels differs by less than 0.05.
            const bool grey = std::fabs(c[0] - c[1]) < 0.05f && std::fabs(c[0] - c[2]) < 0.05f &&
                              std::fabs(c[1] - c[2]) < 0.05f;
            // Pixels are copied unchanged when blue is the strongest channel, the pixel is near
            // black (max below 0.001), it is grey, or the HSV conversion fails. Only the first
            // three channels are written, and any further destination channel is left as it was.
            if (c[2] >= V0 || V0 < 0.001f || grey || !RZ_ColourToHSV(c[0], c[1], c[2], &h, &S, &V)) {
                // All three inputs are read before any is written, so the copy also holds when
                // source and destination are the same picture.
                const uint16_t in[3] = {s[0], s[1], s[2]};
                d[0] = in[0];
                d[1] = in[1];
                d[2] = in[2];
                continue;
            }
            // Only fairly saturated pixels with hues in [50, 130) degrees are shifted. All others
            // only make the round trip through HSV.
            if (S > 0.1f && h >= 50.0f && h < 130.0f) {
                // The weight ramps from 0 at 50 degrees to 1 at 75 degrees and stays 1 above that.
                // For example, h = 60 gives 1 + 15 / -25 = 0.4.
                const float w = h < 75.0f ? 1.0f + (75.0f - h) / -25.0f : 1.0f;
                // The hue is pulled toward 0 in proportion to itself, with less pull in bright
                // pixels. With strength 0.5, h = 100 and V = 0.75, the shift is 0.5 x 100 x 1 x
                // sqrt(0.25) = 25, so h becomes 75.
                h = RZ_ColourWrapHue(h - strength * h * w * std::sqrt(1.0f - V));
                V = RZ_clamp(V + valueShift, 0.0f, 1.0f);
                // Saturation is kept at 0.001 or more, while value may reach 0.
                S = RZ_clamp(S + saturationShift, 0.001f, 1.0f);
            }
            RZ_ColourFromHSV(h, S, V, c);
            for (int k = 0; k < 3; ++k)
                d[k] = (uint16_t)(int)(65535.0f * c[k]);
        }
    }
}

int RZ_calcPixelStyleLowKey(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                            unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    if (params == nullptr)
        return RZ_ERR_NOBUFFER;
    const float I = params->p[0][0];
    // At I = 0 the curve is the identity grid 0, 0.2 … 1. At I = 1 it becomes 0, 0.07, 0.18, 0.36,
    // 0.72, 1, which darkens the mid-tones most.
    const float curve[6] = {0.0f, 0.2f - 0.13f * I, 0.4f - 0.22f * I, 0.6f - 0.24f * I, 0.8f - 0.08f * I, 1.0f};
    RZ_ColourSteps steps;
    AddKeySteps(&steps, params, RZ_LOOK_SHADOWDETAIL, curve);
    // Rows 0 to 3 are sliders, so combo and geometry sit at rows 4 and 5.
    return RunLook(steps, "RZ_calcPixelStyleLowKey", 4, 5, RZ_LOOK_ARGS);
}

int RZ_calcPixelStyleHighKey(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                             unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    if (params == nullptr)
        return RZ_ERR_NOBUFFER;
    // HighKey has an extra tint slider in row 4, which moves its combo and geometry rows to 5 and
    // 6.
    const float I = params->p[0][0], B = params->p[4][0];
    // This mirrors the LowKey curve. At I = 1 it becomes 0, 0.28, 0.64, 0.82, 0.93, 1, which
    // brightens the mid-tones.
    const float curve[6] = {0.0f, 0.2f + 0.08f * I, 0.4f + 0.24f * I, 0.6f + 0.22f * I, 0.8f + 0.13f * I, 1.0f};
    RZ_ColourSteps steps;
    AddKeySteps(&steps, params, RZ_LOOK_HIGHLIGHTDETAIL, curve);
    steps.Add("RZ_calcPixelColorTint").Slider(0, 0.5f * B).Curve(1, RZ_LOOK_FLAT);
    return RunLook(steps, "RZ_calcPixelStyleHighKey", 5, 6, RZ_LOOK_ARGS);
}

int RZ_calcPixelStyleDodude(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                            unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    if (params == nullptr)
        return RZ_ERR_NOBUFFER;
    const float I = params->p[0][0], H = params->p[1][0], D = params->p[2][0], F = params->p[3][0];
    RZ_ColourSteps steps;
    // F runs the other way from the other sliders: F = 0 gives 1 in the step's second slider.
    steps.Add("RZ_calcPixelBleachBypass").Sliders(0, {0.3f * I, 1.0f - F}).Curve(2, RZ_LOOK_BELL);
    AddLocalContrast(&steps, 50, 0.1f, 0.25f - 0.125f * I, RZ_LOOK_FLAT);
    steps.Add("RZ_calcPixelEnhance").Shape(50).Sliders(0, {0.1f, 0.1f * I + 0.5f * D, I}).Curve(3, RZ_LOOK_FLAT);
    AddLocalContrast(&steps, 150, 0.3f, 0.25f + 0.5f * I, RZ_LOOK_BELL);
    AddLocalContrast(&steps, 500, 1.0f, 0.25f + 0.5f * I, RZ_LOOK_BELL);
    steps.Add("RZ_calcPixelSharpen").Slider(0, I).Curve(1, RZ_LOOK_FLAT);
    // The denoise sits between two equal sharpen passes.
    steps.Add("RZ_calcPixelDeNoiseAverage").Slider(0, I).Curve(1, RZ_LOOK_FLAT);
    steps.Add("RZ_calcPixelSharpen").Slider(0, I).Curve(1, RZ_LOOK_FLAT);
    AddBrightness(&steps, H);
    return RunLook(steps, "RZ_calcPixelStyleDodude", 4, 5, RZ_LOOK_ARGS);
}

int RZ_calcPixelStyleLithPrint(unsigned width, unsigned height, unsigned short* source,
                               unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes,
                               RZ_Params* params)
{
    if (params == nullptr)
        return RZ_ERR_NOBUFFER;
    const float I = params->p[0][0], H = params->p[1][0], K = params->p[2][0];
    // The tone row is a colour record. Entries 2 to 4 are handed to the Sepia step as its colour.
    const float* tone = params->p[3];
    // At I = 1 the curve is 0, 0.02, 0.28, 0.65, 0.9, 1, which deepens shadows and lifts
    // highlights.
    const float curve[6] = {0.0f, 0.2f - 0.18f * I, 0.4f - 0.12f * I, 0.6f + 0.05f * I, 0.8f + 0.1f * I, 1.0f};
    // This mask keeps the bloom low in the dark tones and strong in the bright ones.
    const float bloomMask[6] = {0.0f, 0.04f, 0.1f, 0.6f, 0.8f, 1.0f};
    RZ_ColourSteps steps;
    steps.Add("RZ_calcPixelGradationLagrange").Curve(0, curve);
    AddLocalContrast(&steps, 50, 0.1f, 0.25f - 0.25f * I, RZ_LOOK_BELL);
    AddLocalContrast(&steps, 500, 1.0f, 0.25f + 0.5f * I, RZ_LOOK_BELL);
    steps.Add("RZ_calcPixelSepia").Curve(0, RZ_LOOK_FLAT).Colour(1, tone[2], tone[3], tone[4]);
    AddBloom(&steps, 75, 0.15f, I, 0.353852f, bloomMask);
    AddBrightness(&steps, H);
    AddGrain(&steps, K);
    return RunLook(steps, "RZ_calcPixelStyleLithPrint", 4, 5, RZ_LOOK_ARGS);
}

int RZ_calcPixelStyleInfrared(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                              unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    if (params == nullptr)
        return RZ_ERR_NOBUFFER;
    const float I = params->p[0][0], H = params->p[1][0], K = params->p[2][0];
    RZ_ColourSteps steps;
    AddLocalContrast(&steps, 50, 0.1f, 0.25f - 0.25f * I, RZ_LOOK_FLAT);
    AddBrightness(&steps, H);
    // Two colour filter passes run in sequence, and both get stronger with I.
    steps.Add("RZ_calcPixelColorFilter").Sliders(0, {0.0f, 0.5f * I, 0.0f});
    steps.Add("RZ_calcPixelColorFilter").Sliders(0, {0.291f, 0.95f * I, 1.0f});
    AddBloom(&steps, 50, 0.1f, 0.3f * I, 0.348148f, RZ_LOOK_GLOW);
    AddGrain(&steps, K);
    return RunLook(steps, "RZ_calcPixelStyleInfrared", 3, 4, RZ_LOOK_ARGS);
}

int RZ_calcPixelStyleIndianSummer(unsigned width, unsigned height, unsigned short* source,
                                  unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes,
                                  RZ_Params* params)
{
    if (params == nullptr)
        return RZ_ERR_NOBUFFER;
    const float I = params->p[0][0], H = params->p[1][0], S = params->p[2][0], K = params->p[3][0],
                L = params->p[4][0];
    RZ_ColourSteps steps;
    // The lambda runs inside RunLook while the locals it captures by reference are still alive.
    // Input that is not the original source is an intermediate in the destination's layout, so it
    // takes dstPixelBytes.
    steps.AddNative([&](const uint16_t* from, uint16_t* to) {
        RZ_FrameInitRecord(&s_autumn, &TaskParams, width, height, from, to,
                           from == source ? srcPixelBytes : dstPixelBytes, dstPixelBytes, params);
        s_autumn.strength = I;
        // Both shifts map a 0..1 slider onto -0.2..0.2. For example, S = 0.75 gives 0.4 x 0.25 =
        // 0.1.
        s_autumn.saturationShift = 0.2f * 2.0f * (S - 0.5f);
        s_autumn.valueShift = 0.2f * 2.0f * (H - 0.5f);
        // The pass splits s_autumn.height rows over the task pool and reports no progress of its
        // own.
        return RZ_FrameMainPass(RZ_TaskMap_calcPixelStyleIndianSummer, &TaskParams, s_autumn.height,
                                RZ_FRAME_PROGRESS_NONE);
    });
    AddBloom(&steps, 25, 0.05f, 0.75f * L, 0.348148f, RZ_LOOK_GLOW);
    // RunIf marks the step just added, so bloom is skipped when L is 0.001 or less.
    steps.list.back().RunIf(L > 0.001f);
    // The grain is weaker at both ends of the tonal range.
    const float grainMask[6] = {0.3f, 0.8f, 1.0f, 1.0f, 0.8f, 0.3f};
    AddGrain(&steps, K, grainMask);
    // Grain is likewise skipped for K of 0.001 or less.
    steps.list.back().RunIf(K > 0.001f);
    return RunLook(steps, "RZ_calcPixelStyleIndianSummer", 5, 6, RZ_LOOK_ARGS);
}

int RZ_calcPixelStyleCross(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                           unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    if (params == nullptr)
        return RZ_ERR_NOBUFFER;
    float c[3];
    // Rows 0 to 2 map 0..1 onto -0.5..0.5 per channel.
    for (int i = 0; i < 3; ++i)
        c[i] = 0.5f * (2.0f * params->p[i][0] - 1.0f);
    const float H = params->p[3][0], K = params->p[4][0], V = params->p[5][0];
    RZ_ColourSteps steps;
    RZ_ColourStep& gradation = steps.Add("RZ_calcPixelColorGradation");
    for (int i = 0; i < 3; ++i) {
        // Each channel's amount is reduced by a quarter of the other two. For c = {0.5, 0, 0}, red
        // gets k = 0.5 and green and blue each get -0.125.
        const float k = c[i] - 0.25f * (c[(i + 1) % 3] + c[(i + 2) % 3]);
        // A positive k raises the low points and lowers the high ones. With k = 0.5 the curve
        // becomes 0, 0.2975, 0.4475, 0.5525, 0.7025, 1, and a negative k does the opposite.
        const float y[6] = {0.0f, 0.2f + 0.195f * k, 0.4f + 0.095f * k, 0.6f - 0.095f * k, 0.8f - 0.195f * k, 1.0f};
        // Curves 0 to 2 of one gradation step carry the three channel curves.
        gradation.Curve(i, y);
    }
    AddBrightness(&steps, H);
    AddGrain(&steps, K);
    // The single V slider drives four sliders of the border step at once.
    steps.Add("RZ_calcPixelSoftBorderlight").Sliders(0, {0.75f, 0.05f, V, V, V, V}).Curve(6, RZ_LOOK_FLAT);
    return RunLook(steps, "RZ_calcPixelStyleCross", 6, 7, RZ_LOOK_ARGS);
}

int RZ_calcPixelStyleLomo(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                          unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    if (params == nullptr)
        return RZ_ERR_NOBUFFER;
    const float I = params->p[0][0], H = params->p[1][0], K = params->p[2][0];
    // Row 3 holds a position, and its first two entries are the x and y shared by the light and
    // focus steps.
    const float cx = params->p[3][0], cy = params->p[3][1];
    const float curve[6] = {0.0f, 0.2f + 0.04f * I, 0.4f + 0.03f * I, 0.6f, 0.8f, 1.0f};
    RZ_ColourSteps steps;
    // The centre light and focus both use the same position from row 3.
    steps.Add("RZ_calcPixelCenterLight").Sliders(0, {0.5f + 0.15f * I, 0.5f - 0.5f * I, 1.0f}).Position(3, cx, cy);
    steps.Add("RZ_calcPixelBasicTools")
        .Sliders(0, {0.5f - 0.05f * I, 0.5f + 0.25f * I, 0.5f})
        .Curve(3, RZ_LOOK_BELL);
    steps.Add("RZ_calcPixelFocus").Sliders(0, {0.2f, 0.7f}).Position(2, cx, cy).Combo(6, 100.0f * I);
    steps.Add("RZ_calcPixelGammaColor").Sliders(0, {0.5f + 0.15f * I, 0.5f + 0.1f * I, 0.5f - 0.075f * I});
    steps.Add("RZ_calcPixelGradationLagrange").Curve(0, curve);
    AddBrightness(&steps, H);
    AddGrain(&steps, K);
    return RunLook(steps, "RZ_calcPixelStyleLomo", 4, 5, RZ_LOOK_ARGS);
}

int RZ_calcPixelStyleHolga(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                           unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    if (params == nullptr)
        return RZ_ERR_NOBUFFER;
    const float I = params->p[0][0], H = params->p[1][0], K = params->p[2][0];
    const float cx = params->p[3][0], cy = params->p[3][1];
    RZ_ColourSteps steps;
    // Holga shares one position across the chromatic move, focus and centre light steps.
    steps.Add("RZ_calcPixelChromaticMove")
        .Sliders(0, {1.0f, 1.0f, 0.0f, 0.0f})
        .Position(4, cx, cy)
        .Combo(1, 100.0f * I);
    steps.Add("RZ_calcPixelFocus").Sliders(0, {0.16f, 0.7f}).Position(2, cx, cy).Combo(6, 100.0f * I);
    steps.Add("RZ_calcPixelLightShadow").Sliders(0, {1.0f, 0.0f, 0.5f - 0.3f * I, 0.5f + 0.25f * I});
    steps.Add("RZ_calcPixelCenterLight").Sliders(0, {0.5f + 0.25f * I, 0.5f - 0.4f * I, 1.0f}).Position(3, cx, cy);
    AddBrightness(&steps, H);
    AddGrain(&steps, K);
    return RunLook(steps, "RZ_calcPixelStyleHolga", 4, 5, RZ_LOOK_ARGS);
}

int RZ_calcPixelStyleOrton(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                           unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    if (params == nullptr)
        return RZ_ERR_NOBUFFER;
    const float I = params->p[0][0], H = params->p[1][0], K = params->p[2][0];
    // The glow mask peaks in the lower mid-tones and falls to 0 at both ends.
    const float glowMask[6] = {0.0f, 0.8f, 1.0f, 0.9f, 0.5f, 0.0f};
    RZ_ColourSteps steps;
    steps.Add("RZ_calcPixelBasicTools").Sliders(0, {0.5f, 0.5f, 0.5f + 0.1f * I}).Curve(3, RZ_LOOK_BELL);
    steps.Add("RZ_calcPixelImageSmooth").Sliders(0, {0.2f, 0.5f}).Curve(2, RZ_LOOK_BELL).Combo(0, 100.0f * I);
    // Shape 0 keeps the local contrast step's default shape.
    AddLocalContrast(&steps, 0, 0.2f, 0.25f + 0.5f * I, RZ_LOOK_BELL);
    steps.Add("RZ_calcPixelSoftRGBContrast").Sliders(0, {0.5f, I}).Curve(2, glowMask);
    AddBrightness(&steps, H);
    AddGrain(&steps, K);
    return RunLook(steps, "RZ_calcPixelStyleOrton", 3, 4, RZ_LOOK_ARGS);
}

int RZ_calcPixelStyleButtercream(unsigned width, unsigned height, unsigned short* source,
                                 unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes,
                                 RZ_Params* params)
{
    if (params == nullptr)
        return RZ_ERR_NOBUFFER;
    const float I = params->p[0][0], H = params->p[1][0], K = params->p[2][0];
    const float* tone = params->p[3];
    // The shadow mask is 1 in the deepest tones and near 0 from the mid-tones up, so the fixed
    // Sepia colour mainly tints the shadows.
    const float shadowMask[6] = {1.0f, 0.8f, 0.2f, 0.04f, 0.02f, 0.0f};
    RZ_ColourSteps steps;
    steps.Add("RZ_calcPixelLightShadow").Sliders(0, {1.0f, 0.0f, 0.5f - 0.25f * I, 0.5f + 0.25f * I});
    steps.Add("RZ_calcPixelColorMix").Slider(0, 0.8f * I).Colour(1, tone[2], tone[3], tone[4]);
    // The Sepia step's combo row 0 is set to 100 x I.
    steps.Add("RZ_calcPixelSepia").Curve(0, shadowMask).Colour(1, 0.1f, 0.1f, 0.8f).Combo(0, 100.0f * I);
    AddLocalContrast(&steps, 0, 0.1f, 0.25f - 0.25f * I, RZ_LOOK_BELL);
    steps.Add("RZ_calcPixelBasicTools").Sliders(0, {0.5f, 0.5f, 0.5f + 0.25f * I}).Curve(3, RZ_LOOK_FLAT);
    AddBrightness(&steps, H);
    AddGrain(&steps, K);
    return RunLook(steps, "RZ_calcPixelStyleButtercream", 4, 5, RZ_LOOK_ARGS);
}
