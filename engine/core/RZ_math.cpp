// Random generators, vector helpers, luminance presets, derived interface colours,
// colour temperature, colour-model conversions and the 16-bit sorts.
#include "core/RZ_math.h"

#include "core/RZ_settings.h"

#include <cmath>

// Default seed. The same constant is the seed's multiplier in RZ_randXY.
int RZ_randomseed = 2134756169;
// Every slot starts at 0.
int RZ_arrayrandomseed[RZ_ARRAYRANDOMSEED_COUNT] = {};

// ---------------------------------------------------------------------------
// Random numbers
// ---------------------------------------------------------------------------

void RZ_UI_SetRandomSeed(int seed) { RZ_randomseed = seed; }

int RZ_UI_GetRandomSeed() { return RZ_randomseed; }

void RZ_UI_SetNewRandomSeed() { RZ_randomseed = RZ_rand(); }

// An index outside 0..RZ_ARRAYRANDOMSEED_COUNT - 1 is ignored. The getter returns 0 for it.
void RZ_UI_SetArrayRandomSeed(int index, int seed) {
    if (index < 0 || index >= RZ_ARRAYRANDOMSEED_COUNT) return;
    RZ_arrayrandomseed[index] = seed;
}

int RZ_UI_GetArrayRandomSeed(int index) {
    if (index < 0 || index >= RZ_ARRAYRANDOMSEED_COUNT) return 0;
    return RZ_arrayrandomseed[index];
}

int RZ_randXY(int x, int y) {
    // All products wrap around in 32 bits; unsigned arithmetic keeps that defined.
    const uint32_t ux = (uint32_t)x, uy = (uint32_t)y;
    const uint32_t a = (uy + 17u) * (ux + 7u) + 117u;
    const uint32_t b = (uy + 11u) * (51379u * ux + 667927u) + 5292037u;
    const uint32_t h = a * b + (uint32_t)RZ_randomseed * 2134756169u;
    return (int)((h >> 16) & 0x7fffu);
}

// ---------------------------------------------------------------------------
// Vectors
// ---------------------------------------------------------------------------

float RZ_dotLum(RZ_float3 v) {
    // Uses whatever weights RZ_UI_SetLuminanzConv last set.
    return RZ_LuminanzConv[0] * v.x + RZ_LuminanzConv[1] * v.y + RZ_LuminanzConv[2] * v.z;
}

// A vector whose length is not above 0 (zero or NaN) gets the diagonal direction. Each component
// is 0.57735, so the length is about 1.
RZ_float3 RZ_normalize(RZ_float3 v) {
    const float len = RZ_length(v);
    if (len > 0.0f) return RZ_float3{v.x / len, v.y / len, v.z / len};
    return RZ_float3{0.57735f, 0.57735f, 0.57735f};
}

RZ_float3 RZ_normalize(float x, float y, float z) { return RZ_normalize(RZ_float3{x, y, z}); }

// ---------------------------------------------------------------------------
// Luminance presets
// ---------------------------------------------------------------------------

namespace {

// Row type - 1 of the luminance types 1..3. Each row sums to 1, so a grey value keeps its level.
const float kLuminancePresets[3][3] = {
    {0.3333f, 0.3334f, 0.3333f},
    {0.2125f, 0.7154f, 0.0721f},
    {0.299f, 0.587f, 0.114f},  // ITU-R BT.601
};

bool validPreset(int type) { return type >= 1 && type <= 3; }

}  // namespace

// An invalid type leaves the current weights as they are.
void RZ_UI_SetLuminanzConv(int type) {
    if (!validPreset(type)) return;
    for (int i = 0; i < 3; ++i) RZ_LuminanzConv[i] = kLuminancePresets[type - 1][i];
}

// An invalid type writes nothing. A null output pointer is skipped.
void RZ_UI_GetLuminanzConvFromType(int type, float* r, float* g, float* b) {
    if (!validPreset(type)) return;
    const float* row = kLuminancePresets[type - 1];
    if (r) *r = row[0];
    if (g) *g = row[1];
    if (b) *b = row[2];
}

// ---------------------------------------------------------------------------
// Derived interface colours
// ---------------------------------------------------------------------------

namespace {

inline int channel(int colour, int shift) { return (colour >> shift) & 0xff; }

// Each channel must already lie in 0..255, or it spills into its neighbour.
inline int packRGB(int r, int g, int b) { return (r << 16) | (g << 8) | b; }

// Applies f to each of the three channels of an 0xRRGGBB colour.
template <typename F>
int mapChannels(int colour, F f) {
    return packRGB(f(channel(colour, 16)), f(channel(colour, 8)), f(channel(colour, 0)));
}

int halved(int colour) {
    return mapChannels(colour, [](int c) { return c >> 1; });
}

int scaled150(int colour) {
    // Each channel times 1.5, capped at 255. Example: 100 becomes 150, and 200 becomes 300, which
    // is capped to 255.
    return mapChannels(colour, [](int c) { return RZ_imin(c * 150 / 100, 255); });
}

}  // namespace

// 70 % of the changed colour and 30 % of the background per channel. Example: red 255 over 0 gives
// (17850 + 0) / 100 = 178.
int RZ_UI_GetSliderIsChangedColor() {
    const int changed = RZ_sliderischangedcolor;
    const int back = RZ_backgroundcolor;
    auto mix = [](int c, int bg) { return (70 * c + 30 * bg) / 100; };
    return packRGB(mix(channel(changed, 16), channel(back, 16)),
                   mix(channel(changed, 8), channel(back, 8)),
                   mix(channel(changed, 0), channel(back, 0)));
}

// Variant 0 halves, 2 scales by 1.5 and 3 triples (both capped at 255). Every other variant, 1
// included, returns the colour unchanged.
int RZ_UI_GetLineColor(int variant) {
    const int c = RZ_linecolor;
    switch (variant) {
        case 0: return halved(c);
        case 2: return scaled150(c);
        case 3: return mapChannels(c, [](int v) { return RZ_imin(v * 3, 255); });
        default: return c;
    }
}

int RZ_UI_GetFillColor(int variant) {
    const int c = RZ_fillcolor;
    switch (variant) {
        case 0: return halved(c);
        case 2: return scaled150(c);
        default: return c;
    }
}

int RZ_UI_GetBorderColor(int variant) {
    const int c = RZ_bordercolor;
    switch (variant) {
        case 0: return halved(c);
        case 2: return scaled150(c);
        default: return c;
    }
}

// Per channel shade = c / 2 + 30, then scaled by p / 100. Example: c = 100 gives 80, and p = 150
// makes it 120. c = 255 gives 157, and p = 1000 gives 1570, clamped to 255.
int RZ_UI_GetCheckerBoardColor(int percent) {
    const int p = RZ_iclamp(percent, 0, 1000);
    return mapChannels(RZ_backgroundcolor, [p](int c) {
        const int shade = (50 * c + 3000) / 100;
        return RZ_iclamp(shade * p / 100, 0, 255);
    });
}

// ---------------------------------------------------------------------------
// Other helpers
// ---------------------------------------------------------------------------

float RZ_UI_GetPreviewScalingFactorFromResolution(int width1, int height1, int width2, int height2) {
    // Ratio of the larger side of size 2 to the larger side of size 1. Example: 4000 x 3000 to
    // 1000 x 750 gives 1000 / 4000 = 0.25.
    return (float)RZ_imax(width2, height2) / (float)RZ_imax(width1, height1);
}

// Red switches formula at 800 K and green above 6500 K; blue always uses the log form. Each value
// is clamped to 0..255, brought to 0..1 and squared, so it ends in 0..1.
void RZ_UI_GetRGBFromTemperatur(float* red, float* green, float* blue, float kelvin) {
    const float a = (float)std::pow((double)kelvin, -1.5);
    const float l = logf(kelvin);
    // Clamped to 0..255, brought to 0..1 and squared in double precision.
    auto finish = [](float x) {
        const double c = RZ_clamp(x, 0.0f, 255.0f) / 255.0f;
        return (float)(c * c);
    };
    if (red) {
        const float r = kelvin >= 800.0f ? 5.61e7f * a + 148.0f : 36.09f * l - 2204.0f;
        *red = finish(r);
    }
    if (green) {
        const float g = kelvin > 6500.0f ? 3.52e7f * a + 184.0f : 100.04f * l - 623.6f;
        *green = finish(g);
    }
    if (blue) {
        const float b = 194.18f * l - 1448.6f;
        *blue = finish(b);
    }
}

// ---------------------------------------------------------------------------
// Colour-model conversions
// ---------------------------------------------------------------------------

void RZ_UI_RGBtoHSV(float r, float g, float b, float* h, float* s, float* v) {
    const float mx = RZ_max(r, RZ_max(g, b));
    const float mn = RZ_min(r, RZ_min(g, b));
    float d = mx - mn;
    // A zero spread becomes 0.001, so grey gives hue 0 and a small saturation. Example: r = g = b
    // = 0.5 gives s = 0.002 instead of a division by zero.
    if (!(d > 0.0f)) d = 0.001f;
    if (mx == 0.0f) {
        *h = 0.0f;
        *s = 0.0f;
        *v = 0.0f;
        return;
    }
    *v = mx;
    *s = d / mx;
    float hh;
    // The largest channel picks the sector 0, 2 or 4. A negative result is wrapped by adding 6, so
    // h ends in 0..1.
    if (r == mx)
        hh = (g - b) / d;
    else if (g == mx)
        hh = (b - r) / d + 2.0f;
    else
        hh = (r - g) / d + 4.0f;
    if (hh < 0.0f) hh += 6.0f;
    *h = hh / 6.0f;
}

void RZ_UI_RGBtoHSL(float r, float g, float b, float* h, float* s, float* l) {
    const float mx = RZ_max(r, RZ_max(g, b));
    const float mn = RZ_min(r, RZ_min(g, b));
    const float ll = (mx + mn) / 2.0f;
    *l = ll;
    // Equal channels are grey: hue and saturation are 0 and only the lightness is set.
    if (mx == mn) {
        *h = 0.0f;
        *s = 0.0f;
        return;
    }
    const float d = mx - mn;
    *s = ll > 0.5f ? d / (2.0f - mx - mn) : d / (mx + mn);
    float hh;
    // When blue exceeds green the red sector turns negative, and adding 6 keeps h in 0..1.
    if (r == mx)
        hh = (g - b) / d + (b > g ? 6.0f : 0.0f);
    else if (g == mx)
        hh = (b - r) / d + 2.0f;
    else
        hh = (r - g) / d + 4.0f;
    *h = hh / 6.0f;
}

// A single wrap by 1 each way, so t must lie in -1..2, as h ± 1/3 does for h in 0..1.
float RZ_hue2rgb(float p, float q, float t) {
    if (t < 0.0f) t += 1.0f;
    if (t > 1.0f) t -= 1.0f;
    if (t < 1.0f / 6.0f) return p + (q - p) * 6.0f * t;
    if (t < 1.0f / 2.0f) return q;
    if (t < 2.0f / 3.0f) return p + (q - p) * (2.0f / 3.0f - t) * 6.0f;
    return p;
}

void RZ_UI_HSLtoRGB(float h, float s, float l, float* r, float* g, float* b) {
    // Zero saturation is grey: all three channels take the lightness.
    if (s == 0.0f) {
        *r = *g = *b = l;
        return;
    }
    const float q = l < 0.5f ? l * (1.0f + s) : l + s - l * s;
    const float p = 2.0f * l - q;
    *r = RZ_hue2rgb(p, q, h + 1.0f / 3.0f);
    *g = RZ_hue2rgb(p, q, h);
    *b = RZ_hue2rgb(p, q, h - 1.0f / 3.0f);
}

// ---------------------------------------------------------------------------
// Sorts of 16-bit values
// ---------------------------------------------------------------------------

void RZ_UI_insertionSort_ushort_single(uint16_t* values, int first, int end) {
    // Sorts values[first..end - 1] (end exclusive) in ascending order. It is stable: equal values
    // keep their order.
    for (int i = first + 1; i < end; ++i) {
        const uint16_t v = values[i];
        int j = i - 1;
        // Insert after the last value not larger than v, so equal values keep their order.
        while (j >= first && values[j] > v) {
            values[j + 1] = values[j];
            --j;
        }
        values[j + 1] = v;
    }
}

// Sorts values[first..last] inclusive. Ranges over 16 values are split around the middle value;
// the left part recurses and the right part loops. At most 16 values are left to insertion sort,
// called with last + 1 because that sort's end is exclusive.
void RZ_UI_quickSortInsertion_ushort_single(uint16_t* values, int first, int last) {
    if (first >= last) return;
    while (last - first > 15) {
        const uint16_t pivot = values[(first + last) / 2];
        int i = first, j = last;
        for (;;) {
            while (values[i] < pivot) ++i;
            while (values[j] > pivot) --j;
            if (j < i) break;
            // Equal values are not swapped, which saves writes. The scan still moves past them.
            if (values[i] != values[j]) {
                const uint16_t t = values[i];
                values[i] = values[j];
                values[j] = t;
            }
            ++i;
            --j;
            if (j < i) break;
        }
        if (first < j) RZ_UI_quickSortInsertion_ushort_single(values, first, j);
        // The right part [i, last] holds at most one value here, so it is already sorted.
        if (last <= i) return;
        first = i;
    }
    RZ_UI_insertionSort_ushort_single(values, first, last + 1);
}

// Takes values[low] as pivot and moves smaller values to its left. It returns the pivot's final
// index, with everything at or above the pivot to its right.
int RZ_partition_ushort_single(uint16_t* values, int low, int high) {
    const uint16_t pivot = values[low];
    int i = low;
    for (int j = low + 1; j <= high; ++j) {
        if (values[j] < pivot) {
            ++i;
            const uint16_t t = values[i];
            values[i] = values[j];
            values[j] = t;
        }
    }
    values[low] = values[i];
    values[i] = pivot;
    return i;
}

// Sorts values[low..high] inclusive. It recurses on the left part and loops on the right, so the
// recursion covers only the left parts.
void RZ_UI_quickSort_ushort_single(uint16_t* values, int low, int high) {
    while (low < high) {
        const int p = RZ_partition_ushort_single(values, low, high);
        RZ_UI_quickSort_ushort_single(values, low, p - 1);
        low = p + 1;
    }
}
