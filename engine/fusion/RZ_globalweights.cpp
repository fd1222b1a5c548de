// Global exposure weights by rule: luminance rules, congruence rules and the position rule.
#include "fusion/RZ_globalweights.h"

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>

#include "align/RZ_mtb.h"
#include "core/RZ_math.h"
#include "core/RZ_statistics.h"
#include "core/RZ_system.h"
#include "frame/RZ_frame.h"

namespace {

// Prints a separator line and the rule's title, so each rule's console output starts a block of
// its own.
void PrintRule(const char* title)
{
    std::printf("_____________________________________________________________\n");
    std::printf("%s\n", title);
}

// A null array, a size not above 0 or any null picture among the first `count` gives false; with
// count 0 only the array and the size are checked.
bool PicturesPresent(int count, const unsigned short* const* pictures, int width, int height)
{
    if (pictures == nullptr || width <= 0 || height <= 0)
        return false;
    for (int j = 0; j < count; ++j)
        if (pictures[j] == nullptr)
            return false;
    return true;
}

float Luminance(const unsigned short* picture, int width, int height)
{
    return RZ_MT_GetAverageLuminanceFull(picture, (float)width, (float)height);
}

// Luminances of all pictures into lum (count entries, allocated by the caller).
void MeasureAll(int count, const unsigned short* const* pictures, int width, int height, float* lum)
{
    for (int j = 0; j < count; ++j)
        lum[j] = Luminance(pictures[j], width, height);
}

// Rules 6, 7 and 8 from measured pictures.
int LuminanceRule(int mode, int count, const unsigned short* const* pictures, int width, int height,
                  float* weights)
{
    // An empty series succeeds before any buffer is checked, so null weights and pictures are
    // accepted for count 0.
    if (count <= 0)
        return RZ_OK;
    if (weights == nullptr)
        return RZ_ERR_NOBUFFER;
    if (!PicturesPresent(count, pictures, width, height))
        return RZ_ERR_NOBUFFER;
    // The luminances live only for this call; the buffer is freed before the shared formula's code
    // is returned.
    float* lum = static_cast<float*>(RZ_FrameAlloc((size_t)count * sizeof(float)));
    if (lum == nullptr)
        return RZ_ERR_NOMEMORY;
    MeasureAll(count, pictures, width, height, lum);
    const int rc = RZ_GlobalHDRWeightsFromLuminance(mode, count, lum, weights);
    RZ_FrameFree(lum);
    return rc;
}

// When several exposures are flagged the last one wins, e.g. flags {1, 0, 1} give 2; -1 means no
// master.
int LastMaster(int count, const int* masterFlags)
{
    int m = -1;
    for (int j = 0; j < count; ++j)
        if (masterFlags[j] != 0)
            m = j;
    return m;
}

// Congruence c(j) of every exposure with the master into c (count entries): 1 for the
// master and synthetic exposures. RZ_OK, RZ_ERR_NOMEMORY or RZ_ERR_NOBUFFER (no master, a
// missing picture).
int Congruences(int count, const unsigned short* const* pictures, const int* masterFlags,
                const int* syntheticFlags, int width, int height, float* c)
{
    if (pictures == nullptr || masterFlags == nullptr || syntheticFlags == nullptr || width <= 0 ||
        height <= 0)
        return RZ_ERR_NOBUFFER;
    const int master = LastMaster(count, masterFlags);
    if (master < 0 || pictures[master] == nullptr)
        return RZ_ERR_NOBUFFER;
    // Only exposures that are neither master nor synthetic need a picture, because the others get
    // congruence 1 without being read.
    for (int j = 0; j < count; ++j)
        if (masterFlags[j] == 0 && syntheticFlags[j] == 0 && pictures[j] == nullptr)
            return RZ_ERR_NOBUFFER;

    // The MTB maps hold one byte per pixel, so each of the three buffers needs width x height
    // bytes.
    const size_t bytes = (size_t)width * (size_t)height;
    unsigned char* ref = static_cast<unsigned char*>(RZ_FrameAlloc(bytes));
    unsigned char* map = static_cast<unsigned char*>(RZ_FrameAlloc(bytes));
    unsigned char* scratch = static_cast<unsigned char*>(RZ_FrameAlloc(bytes));
    // Either all three buffers are there or all are released, so a failed allocation leaves
    // nothing behind.
    if (ref == nullptr || map == nullptr || scratch == nullptr) {
        RZ_FrameFree(ref);
        RZ_FrameFree(map);
        RZ_FrameFree(scratch);
        return RZ_ERR_NOMEMORY;
    }
    float f17, f50, f83;
    // The master's map is built and smoothed once and is then compared with every other exposure's
    // map.
    RZ_convertToMTB(pictures[master], ref, width, height, &f17, &f50, &f83);
    RZ_smoothMTB(2, width, height, ref, scratch);
    for (int j = 0; j < count; ++j) {
        if (masterFlags[j] != 0 || syntheticFlags[j] != 0) {
            c[j] = 1.0f;
            continue;
        }
        // `map` and `scratch` are reused for each exposure, so every comparison overwrites the
        // previous one's map.
        RZ_convertToMTB(pictures[j], map, width, height, &f17, &f50, &f83);
        RZ_smoothMTB(2, width, height, map, scratch);
        c[j] = RZ_calcMTBcongruence(ref, map, width, height);
    }
    RZ_FrameFree(ref);
    RZ_FrameFree(map);
    RZ_FrameFree(scratch);
    return RZ_OK;
}

// Shared body of the two congruence rules.
int CongruenceRule(bool withLuminance, int count, const unsigned short* const* pictures,
                   const int* masterFlags, const int* syntheticFlags, int width, int height,
                   float* weights)
{
    RZ_UI_SetTime();
    PrintRule("Global HDR Weights");
    const char* timing = withLuminance ? "%11.4f ms CalcGlobalHDRWeights()\n"
                                       : "%11.4f ms CalcGlobalHDRWeightsCongruence()\n";
    int rc = RZ_OK;
    // A missing weights array is reported only when there is something to write, and the timing
    // line is printed whatever the result.
    if (count > 0 && weights == nullptr)
        rc = RZ_ERR_NOBUFFER;
    float* c = nullptr;
    // When rc is RZ_OK here and count is above 0, Congruences has succeeded, so `c` and the flag
    // arrays are known to be present for the loop below.
    if (rc == RZ_OK && count > 0) {
        c = static_cast<float*>(RZ_FrameAlloc((size_t)count * sizeof(float)));
        rc = c == nullptr ? RZ_ERR_NOMEMORY
                          : Congruences(count, pictures, masterFlags, syntheticFlags, width, height, c);
    }
    if (rc == RZ_OK) {
        for (int j = 0; j < count; ++j) {
            // The weight grows with the square of the congruence, e.g. c = 0.8 gives 0.64.
            const float c2 = c[j] * c[j];
            if (!withLuminance) {
                weights[j] = c2;
                std::printf("GlobalWeight of Pic %d is %g\n", j, (double)c2);
                continue;
            }
            // In the luminance variant the master and synthetic exposures take 1 directly and skip
            // the luminance factor.
            if (masterFlags[j] != 0 || syntheticFlags[j] != 0) {
                weights[j] = 1.0f;
                std::printf("GlobalWeight of Pic %d is %g\n", j, 1.0);
                continue;
            }
            const float l = Luminance(pictures[j], width, height);
            // The factor is 0.5 at l = 0.5 (2 x 0 = 0) and 1 at l = 0 or 1 (2 x 0.5 = 1), so
            // mid-toned exposures lose up to half their weight.
            const float f = 0.5f + 0.5f * powf(2.0f * std::fabs(0.5f - l), 0.25f);
            weights[j] = c2 * f;
            std::printf("GlobalWeight of Pic %d is %g * %g = %g\n", j, (double)c2, (double)f,
                        (double)(c2 * f));
        }
    }
    RZ_FrameFree(c);
    std::printf(timing, RZ_UI_GetTimeDifference());
    return rc;
}

}  // namespace

// Only the four luminance modes are accepted; any other mode returns 1 and writes nothing.
int RZ_GlobalHDRWeightsFromLuminance(int mode, int count, const float* luminance, float* weights)
{
    if (mode != RZ_GLOBALWEIGHT_LUMINANCE && mode != RZ_GLOBALWEIGHT_DARKDOMINANT &&
        mode != RZ_GLOBALWEIGHT_MIDTONEDOMINANT && mode != RZ_GLOBALWEIGHT_LIGHTDOMINANT)
        return 1;
    if (count <= 0)
        return RZ_OK;
    if (luminance == nullptr || weights == nullptr)
        return RZ_ERR_NOBUFFER;
    // The start values keep lmin at most 1 and lmax at least 0 whatever the data, so the range
    // spans those bounds when every luminance lies above 1 or below 0.
    float lmin = 1.0f, lmax = 0.0f;
    for (int j = 0; j < count; ++j) {
        lmin = RZ_min(lmin, luminance[j]);
        lmax = RZ_max(lmax, luminance[j]);
    }
    // Equal luminances would give a zero range; widening it by 0.001 keeps the light-dominant
    // division finite.
    if (lmin >= lmax)
        lmax = lmin + 0.001f;
    for (int j = 0; j < count; ++j) {
        const float l = luminance[j];
        float w = 1.0f;
        switch (mode) {
        case RZ_GLOBALWEIGHT_LUMINANCE:
            // The weight is 1 at l = 0.4 and falls with the distance, e.g. l = 0 gives 1 -
            // sqrt(0.4) ≈ 0.368.
            w = 1.0f - sqrtf(std::fabs(0.4f - l));
            break;
        case RZ_GLOBALWEIGHT_DARKDOMINANT:
            // The darkest picture gets 1; with lmin 0.2 and lmax 0.6 the brightest gets 1 - 0.4 /
            // 0.5 = 0.2, and the +0.1 keeps it above 0.
            w = 1.0f - (l - lmin) / (lmax - lmin + 0.1f);
            break;
        case RZ_GLOBALWEIGHT_MIDTONEDOMINANT:
            // The weight is 1 at l = 0.5, sqrt(0.5) ≈ 0.707 at l = 0.25, and 0 at l = 0 or 1.
            w = sqrtf(RZ_max(0.0f, 1.0f - 2.0f * std::fabs(0.5f - l)));
            break;
        default:  // light dominant
            // The brightest picture gets 1 and the darkest 0.001^0.25 ≈ 0.178, so no picture is
            // dropped entirely.
            w = powf(RZ_max(0.0f, (l - lmin) / (lmax - lmin) * 0.999f + 0.001f), 0.25f);
            break;
        }
        // Every weight is limited to 0..1, so a luminance outside 0..1 cannot give a negative
        // weight or one above 1.
        weights[j] = RZ_clamp(w, 0.0f, 1.0f);
    }
    return RZ_OK;
}

int RZ_CalcGlobalHDRWeightsEqual(int count, float* weights)
{
    // A null weights array is an error only when count is above 0.
    if (count > 0 && weights == nullptr)
        return RZ_ERR_NOBUFFER;
    for (int j = 0; j < count; ++j)
        weights[j] = 1.0f;
    return RZ_OK;
}

int RZ_CalcGlobalHDRWeightsLuminance(int count, const unsigned short* const* pictures, int width,
                                     int height, float* weights)
{
    RZ_UI_SetTime();
    PrintRule("Global Luminance HDR Weights");
    int rc = RZ_OK;
    if (count > 0) {
        if (weights == nullptr || !PicturesPresent(count, pictures, width, height))
            rc = RZ_ERR_NOBUFFER;
        // The loop stops at the first failure; the raw value is printed before it is clamped, so
        // the console can show values that fall outside 0..1.
        for (int j = 0; rc == RZ_OK && j < count; ++j) {
            const float raw = 1.0f - sqrtf(std::fabs(0.4f - Luminance(pictures[j], width, height)));
            std::printf("GlobalWeight of Pic %d is %g\n", j, (double)raw);
            weights[j] = RZ_clamp(raw, 0.0f, 1.0f);
        }
    }
    std::printf("%11.4f ms CalcGlobalHDRWeightsLuminance()\n", RZ_UI_GetTimeDifference());
    return rc;
}

int RZ_CalcGlobalHDRWeightsCongruence(int count, const unsigned short* const* pictures,
                                      const int* masterFlags, const int* syntheticFlags,
                                      int width, int height, float* weights)
{
    return CongruenceRule(false, count, pictures, masterFlags, syntheticFlags, width, height, weights);
}

int RZ_CalcGlobalHDRWeightsLuminanceCongruence(int count, const unsigned short* const* pictures,
                                               const int* masterFlags,
                                               const int* syntheticFlags, int width, int height,
                                               float* weights)
{
    return CongruenceRule(true, count, pictures, masterFlags, syntheticFlags, width, height, weights);
}

int RZ_CalcGlobalHDRWeightsMasterDominant(int count, const int* masterFlags, float* weights)
{
    if (count <= 0)
        return RZ_OK;
    if (masterFlags == nullptr || weights == nullptr)
        return RZ_ERR_NOBUFFER;
    // Without a flagged master the middle exposure is used, e.g. count 5 gives index 2.
    int m = LastMaster(count, masterFlags);
    if (m < 0)
        m = count / 2;
    for (int j = 0; j < count; ++j)
        weights[j] = 1.0f - powf((float)std::abs(m - j) / (float)count, 0.75f);
    return RZ_OK;
}

int RZ_CalcGlobalHDRWeightsDarkDominant(int count, const unsigned short* const* pictures,
                                        int width, int height, float* weights)
{
    return LuminanceRule(RZ_GLOBALWEIGHT_DARKDOMINANT, count, pictures, width, height, weights);
}

int RZ_CalcGlobalHDRWeightsMidtoneDominant(int count, const unsigned short* const* pictures,
                                           int width, int height, float* weights)
{
    return LuminanceRule(RZ_GLOBALWEIGHT_MIDTONEDOMINANT, count, pictures, width, height, weights);
}

int RZ_CalcGlobalHDRWeightsLightDominant(int count, const unsigned short* const* pictures,
                                         int width, int height, float* weights)
{
    return LuminanceRule(RZ_GLOBALWEIGHT_LIGHTDOMINANT, count, pictures, width, height, weights);
}

int RZ_UI_CalcGlobalHDRWeights(int mode, int count, const unsigned short* const* pictures,
                               const int* masterFlags, const int* syntheticFlags, int width,
                               int height, float* weights)
{
    // Each mode goes to its own public rule, so calling a rule directly gives the same result as
    // going through this switch.
    switch (mode) {
    case RZ_GLOBALWEIGHT_EQUAL:
        return RZ_CalcGlobalHDRWeightsEqual(count, weights);
    case RZ_GLOBALWEIGHT_LUMINANCE:
        return RZ_CalcGlobalHDRWeightsLuminance(count, pictures, width, height, weights);
    case RZ_GLOBALWEIGHT_CONGRUENCE:
        return RZ_CalcGlobalHDRWeightsCongruence(count, pictures, masterFlags, syntheticFlags, width,
                                                 height, weights);
    case RZ_GLOBALWEIGHT_LUMINANCECONGRUENCE:
        return RZ_CalcGlobalHDRWeightsLuminanceCongruence(count, pictures, masterFlags, syntheticFlags,
                                                          width, height, weights);
    case RZ_GLOBALWEIGHT_MASTERDOMINANT:
        return RZ_CalcGlobalHDRWeightsMasterDominant(count, masterFlags, weights);
    case RZ_GLOBALWEIGHT_DARKDOMINANT:
        return RZ_CalcGlobalHDRWeightsDarkDominant(count, pictures, width, height, weights);
    case RZ_GLOBALWEIGHT_MIDTONEDOMINANT:
        return RZ_CalcGlobalHDRWeightsMidtoneDominant(count, pictures, width, height, weights);
    case RZ_GLOBALWEIGHT_LIGHTDOMINANT:
        return RZ_CalcGlobalHDRWeightsLightDominant(count, pictures, width, height, weights);
    default:
        // An unknown mode returns 1 and leaves the weights unchanged.
        return 1;
    }
}
