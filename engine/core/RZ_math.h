// Small shared helpers of the engine: the repeatable pseudo-random generators,
// single-precision scalar and 3-vector maths, clamps and rounding, the luminance
// presets, the interface colours derived from the stored display colours, colour
// temperature, colour-model conversions and in-place sorts of 16-bit values.
#pragma once
#include "core/RZ_types.h"

#include <cmath>
#include <cstdint>

// ---------------------------------------------------------------------------
// Random numbers
// ---------------------------------------------------------------------------

#define RZ_ARRAYRANDOMSEED_COUNT 1024

// The global seed (initially 2134756169) and the 1024 indexed seeds (initially 0).
// They are updated without a lock: the global generator belongs to the one running
// driver on its calling thread, an indexed generator to one task.
extern int RZ_randomseed;
extern int RZ_arrayrandomseed[RZ_ARRAYRANDOMSEED_COUNT];

// One step of the engine's linear congruential generator on *seed (32-bit
// wrap-around); returns the next value 0..32767.
inline int RZ_randStep(int* seed) {
    uint32_t s = (uint32_t)*seed * 214013u + 2531011u;
    *seed = (int)s;
    return (int)((s >> 16) & 0x7fffu);
}

// Next value 0..32767 of the global generator; advances RZ_randomseed.
// Not thread-safe: only the running driver's calling thread may use it.
inline int RZ_rand() { return RZ_randStep(&RZ_randomseed); }

// Next value 0..32767 of the indexed generator `index` (0..1023, not checked: the
// caller owns the index); advances that seed. One task per index at a time.
inline int RZ_ArrayRand(int index) { return RZ_randStep(&RZ_arrayrandomseed[index]); }

// Stores / returns the global seed.
void RZ_UI_SetRandomSeed(int seed);
int RZ_UI_GetRandomSeed();

// The global seed becomes the next RZ_rand() value (so it lies in 0..32767).
void RZ_UI_SetNewRandomSeed();

// Stores / returns one indexed seed; an index outside 0..1023 is ignored (getter: 0).
void RZ_UI_SetArrayRandomSeed(int index, int seed);
int RZ_UI_GetArrayRandomSeed(int index);

// Stateless position hash 0..32767 of (x, y) mixed with the current global seed;
// does not change any seed. Safe from any thread while nobody sets the seed.
int RZ_randXY(int x, int y);

// ---------------------------------------------------------------------------
// Scalar maths (single precision, free of state, safe from any thread)
// ---------------------------------------------------------------------------

inline float RZ_fabs(float x) { return std::fabs(x); }

// Nearest int with halves away from zero: trunc(x + 0.5) for x >= 0, trunc(x - 0.5) otherwise.
inline int RZ_f2int(float x) { return x >= 0.0f ? (int)(x + 0.5f) : (int)(x - 0.5f); }

inline void RZ_swapf(float* a, float* b) {
    float t = *a;
    *a = *b;
    *b = t;
}

// a when a <= b, else b.
inline float RZ_min(float a, float b) { return a <= b ? a : b; }
// a when b <= a, else b.
inline float RZ_max(float a, float b) { return b <= a ? a : b; }
inline int RZ_imin(int a, int b) { return a <= b ? a : b; }
inline int RZ_imax(int a, int b) { return b <= a ? a : b; }

// 0 for x == 0 (also -0), 1 for x > 0, -1 otherwise.
inline float RZ_sign(float x) { return x == 0.0f ? 0.0f : (x > 0.0f ? 1.0f : -1.0f); }

// low when x < low, otherwise the smaller of x and high.
inline float RZ_clamp(float x, float low, float high) { return x < low ? low : RZ_min(x, high); }
inline int RZ_iclamp(int x, int low, int high) { return x < low ? low : RZ_imin(x, high); }

// x as a 16-bit channel value: 0 for x <= 0 and for NaN, 65535 for x >= 65535, else x
// truncated toward zero. RZ_clampU16d does the same in double precision.
inline uint16_t RZ_clampU16(float x) {
    if (!(x > 0.0f))
        return 0;
    return x >= 65535.0f ? (uint16_t)65535 : (uint16_t)(int)x;
}
inline uint16_t RZ_clampU16d(double x) {
    if (!(x > 0.0))
        return 0;
    return x >= 65535.0 ? (uint16_t)65535 : (uint16_t)(int)x;
}
// x clamped to 0..65535.
inline uint16_t RZ_iclampU16(int64_t x) { return (uint16_t)(x < 0 ? 0 : (x > 65535 ? 65535 : x)); }

inline float RZ_pow(float x, float y) { return powf(x, y); }
inline float RZ_sqrt(float x) { return sqrtf(x); }
inline float RZ_sin(float x) { return sinf(x); }
inline float RZ_cos(float x) { return cosf(x); }
inline float RZ_log(float x) { return logf(x); }
inline float RZ_exp(float x) { return expf(x); }
// Logarithm of x to the base b: ln x / ln b.
inline float RZ_logb(float x, float b) { return logf(x) / logf(b); }
// ln x / ln 2.
inline float RZ_log2(float x) { return logf(x) / logf(2.0f); }
// The single-precision functions of the C library of the same name.
inline float RZ_floor(float x) { return floorf(x); }
inline float RZ_ceil(float x) { return ceilf(x); }
inline float RZ_log10(float x) { return log10f(x); }
inline float RZ_atan(float x) { return atanf(x); }
inline float RZ_asin(float x) { return asinf(x); }
inline float RZ_acos(float x) { return acosf(x); }
inline float RZ_tan(float x) { return tanf(x); }
inline float RZ_tanh(float x) { return tanhf(x); }
inline float RZ_cosh(float x) { return coshf(x); }
inline float RZ_sinh(float x) { return sinhf(x); }

// ---------------------------------------------------------------------------
// 3-vectors (three floats passed by value)
// ---------------------------------------------------------------------------

struct RZ_float3 {
    float x, y, z;
};

inline RZ_float3 RZ_make_float3(float x, float y, float z) { return RZ_float3{x, y, z}; }

// Length sqrt(x*x + y*y + z*z) in single precision.
inline float RZ_length(float x, float y, float z) { return sqrtf(x * x + y * y + z * z); }
inline float RZ_length(RZ_float3 v) { return RZ_length(v.x, v.y, v.z); }

// a.x b.x + a.y b.y + a.z b.z.
inline float RZ_dot(RZ_float3 a, RZ_float3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// Luminance of v with the engine's current coefficients RZ_LuminanzConv.
float RZ_dotLum(RZ_float3 v);

// v divided by its length when the length is above 0, else (0.57735, 0.57735, 0.57735).
RZ_float3 RZ_normalize(RZ_float3 v);
RZ_float3 RZ_normalize(float x, float y, float z);

// ---------------------------------------------------------------------------
// Luminance presets (type 1: 0.3333/0.3334/0.3333, 2: 0.2125/0.7154/0.0721,
// 3: 0.299/0.587/0.114 ITU-R BT.601)
// ---------------------------------------------------------------------------

// Stores the coefficients of the preset `type` in RZ_LuminanzConv; other types change nothing.
void RZ_UI_SetLuminanzConv(int type);

// Writes the coefficients of preset `type` through the pointers that are not null;
// other types write nothing.
void RZ_UI_GetLuminanzConvFromType(int type, float* r, float* g, float* b);

// ---------------------------------------------------------------------------
// Interface colours derived from the stored display colours (ints 0xRRGGBB)
// ---------------------------------------------------------------------------

// The changed-control colour mixed 70:30 with the background colour, per channel.
int RZ_UI_GetSliderIsChangedColor();

// Variant 0: each channel halved; 2: x 1.5 (at most 255); 3: x 3 (at most 255);
// any other variant: the stored line colour.
int RZ_UI_GetLineColor(int variant);

// Variant 0: halved; 2: x 1.5 (at most 255); any other variant: the stored colour.
int RZ_UI_GetFillColor(int variant);
int RZ_UI_GetBorderColor(int variant);

// A shade of the transparency checker board: each background channel c gives
// (c / 2 + 30) x percent / 100, percent clamped to 0..1000, channel clamped to 0..255.
int RZ_UI_GetCheckerBoardColor(int percent);

// ---------------------------------------------------------------------------
// Other helpers
// ---------------------------------------------------------------------------

// Scale of the second size against the first: max(width2, height2) / max(width1, height1).
// Both maxima must be above 0.
float RZ_UI_GetPreviewScalingFactorFromResolution(int width1, int height1, int width2, int height2);

// Approximate black-body colour of the colour temperature `kelvin`, each channel 0..1
// (clamped on a 0..255 scale, divided by 255 and squared); null pointers are skipped.
void RZ_UI_GetRGBFromTemperatur(float* red, float* green, float* blue, float kelvin);

// Colour-model conversions, all components 0..1.
void RZ_UI_RGBtoHSV(float r, float g, float b, float* h, float* s, float* v);
void RZ_UI_RGBtoHSL(float r, float g, float b, float* h, float* s, float* l);
void RZ_UI_HSLtoRGB(float h, float s, float l, float* r, float* g, float* b);
float RZ_hue2rgb(float p, float q, float t);

// ---------------------------------------------------------------------------
// In-place ascending sorts of unsigned 16-bit values
// ---------------------------------------------------------------------------

// Sorts the inclusive range first..last (middle-pivot quicksort, insertion sort for
// ranges of at most 16 values).
void RZ_UI_quickSortInsertion_ushort_single(uint16_t* values, int first, int last);

// Sorts first..end-1 by insertion (stable).
void RZ_UI_insertionSort_ushort_single(uint16_t* values, int first, int end);

// Sorts the inclusive range low..high (quicksort with the first value as pivot).
void RZ_UI_quickSort_ushort_single(uint16_t* values, int low, int high);

// Partitions low..high around the value at low; returns the pivot's final index.
int RZ_partition_ushort_single(uint16_t* values, int low, int high);
