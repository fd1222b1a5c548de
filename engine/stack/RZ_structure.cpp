// Scene structure detection, grey conversion and the de-noise rectangle display
// (see RZ_structure.h).
#include "stack/RZ_structure.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "core/RZ_blur.h"
#include "core/RZ_math.h"
#include "core/RZ_memory.h"
#include "core/RZ_quality.h"
#include "core/RZ_settings.h"
#include "core/RZ_system.h"
#include "core/RZ_tasks.h"
#include "stack/RZ_calibration.h"

namespace {

// Task record shared by every task in this file. Each driver fills only the fields its task reads:
// source and destination for grey, blend and intensity; structure and masks for the classifiers;
// structureOut for the structure buffer; cmasks, strengths and colours for display and blend. It
// lives on the driver's stack and must outlive the bands, which holds because Run returns only
// after RZ_RunBands.
struct StructureJob {
    int width;
    int height;
    const uint16_t* source;
    uint16_t* destination;
    // Holds five values per pixel: luminance, detail and the three chroma components, as written
    // by RZ_task_calcStructureBuffer.
    const uint16_t* structure;  // read by the classifiers
    uint16_t* structureOut;     // written by the structure-buffer task
    // Classifier outputs, where mask 3 takes the pixels that no scene class wins. Null entries are
    // skipped.
    uint16_t* masks[4];
    const uint16_t* cmasks[4];
    // The display driver pre-scales these values, while the blend driver stores the raw strengths.
    float strengths[4];
    int colours[4];
    // Weights from RZ_GreyConversionFilter; weightSum divides them in modes 1 and 4.
    float weights[3];  // grey filter
    float weightSum;
    float intensity;
};

// Both factors are floored at 1, so at least one band runs even with unset thread settings.
int Bands() { return RZ_imax(1, RZ_idealThreadCount) * RZ_imax(1, RZ_idealThreadMultiplier); }

void Run(RZ_TaskFunc task, StructureJob* job, int height)
{
    TaskFuncParams tp{};
    tp.xto = job->width;
    tp.pdata1 = job;
    RZ_RunBands(task, &tp, height, Bands());
}

// A cleared job over a width x height picture with its source and destination set.
StructureJob MakeJob(int width, int height, const uint16_t* source, uint16_t* destination)
{
    // Value-initialised, so every pointer not set afterwards is null, and the tasks skip null
    // masks.
    StructureJob job{};
    job.width = width;
    job.height = height;
    job.source = source;
    job.destination = destination;
    return job;
}

inline const StructureJob& Job(const TaskFuncParams& tp)
{
    return *static_cast<const StructureJob*>(tp.pdata1);
}

// ---- classification ----------------------------------------------------------------------

struct Proto {
    // Compared with the pixel's normalised chroma (structure channels 2..4), which is also on a
    // 0..1 scale.
    float c[3];  // chroma vector, components n / 255
    // Used only by the terms that pass m to Tri; the other terms ignore it.
    float m;     // luminance centre
};

// Components are written on the 0..255 scale and divided here.
#define RZ_P(r, g, b, m) \
    Proto { {(float)(r) / 255.0f, (float)(g) / 255.0f, (float)(b) / 255.0f}, (m) }

const Proto kSky[] = {RZ_P(109, 144, 180, 0.5f), RZ_P(10, 121, 222, 0.5f),
                      RZ_P(2, 58, 241, 0.5f)};
const Proto kGreen[] = {RZ_P(144, 190, 55, 0.5f), RZ_P(148, 174, 114, 0.5f),
                        RZ_P(154, 164, 122, 0.5f)};
const Proto kNeutral[] = {RZ_P(147, 147, 147, 0.5f), RZ_P(139, 147, 156, 0.5f)};
const Proto kGrey147[] = {RZ_P(147, 147, 147, 0.5f)};
const Proto kWarm[] = {RZ_P(188, 134, 107, 0.7f), RZ_P(188, 134, 107, 0.6f),
                       RZ_P(245, 67, 34, 0.5f)};
const Proto kBeachSand[] = {RZ_P(160, 149, 132, 0.7f), RZ_P(190, 135, 105, 0.5f),
                            RZ_P(165, 160, 113, 0.8f)};
const Proto kFlowers[] = {RZ_P(254, 23, 14, 0.5f), RZ_P(207, 150, 2, 0.6f),
                          RZ_P(151, 83, 188, 0.5f), RZ_P(180, 160, 86, 0.5f)};
const Proto kForest[] = {RZ_P(144, 190, 55, 0.5f), RZ_P(144, 190, 55, 0.2f),
                         RZ_P(148, 174, 114, 0.5f), RZ_P(154, 164, 122, 0.5f),
                         RZ_P(180, 160, 86, 0.6f)};
const Proto kForestBlossom[] = {RZ_P(254, 23, 14, 0.5f), RZ_P(207, 150, 2, 0.6f),
                                RZ_P(215, 116, 75, 0.4f)};
const Proto kSkyAndCloud[] = {RZ_P(109, 144, 180, 0.5f), RZ_P(10, 121, 222, 0.5f),
                              RZ_P(2, 58, 241, 0.5f), RZ_P(147, 147, 147, 0.9f)};

#undef RZ_P

// The count is taken from the array itself, so adding a prototype needs no other change.
template <size_t N>
constexpr int Count(const Proto (&)[N])
{
    return (int)N;
}

// Classification variables of one pixel, all 0..1.
struct Pixel {
    float Y, D;
    float c[3];
};

// Chroma distance is scaled by 1/√2. Identical vectors give 1, a distance of √2 gives 0, and
// larger distances go below 0.
inline float Closeness(const Pixel& px, const Proto& p)
{
    return 1.0f - RZ_length(px.c[0] - p.c[0], px.c[1] - p.c[1], px.c[2] - p.c[2]) * 0.70710677f;
}

// Peaks at 1 for v = m and falls linearly to 0 at distance q, turning negative beyond. For
// example, Tri(0.3, 0.5, 0.5) = 0.6. Mid is Tri(y, 0.5, 0.5): 1 at mid grey, 0 at black and at
// white.
inline float Tri(float v, float m, float q) { return 1.0f - RZ_fabs(m - v) / q; }
inline float Mid(float y) { return 1.0f - 2.0f * RZ_fabs(0.5f - y); }

// Near-grey test: every pairwise difference of the three chroma components must stay below t.
inline bool Neutral(const Pixel& px, float t)
{
    return RZ_fabs(px.c[0] - px.c[1]) < t && RZ_fabs(px.c[0] - px.c[2]) < t &&
           RZ_fabs(px.c[1] - px.c[2]) < t;
}

// Value of one class: 0 when the gate fails, else the largest of the prototype terms and 0.
// term(a, m) gets the closeness a(p) and the prototype's luminance centre m.
template <class Term>
inline float ClassValue(bool gate, const Pixel& px, const Proto* protos, int n, Term term)
{
    if (!gate)
        return 0.0f;
    // best starts at 0, so a class whose terms are all negative is worth 0 and never less.
    float best = 0.0f;
    for (int i = 0; i < n; ++i) {
        const float t = term(Closeness(px, protos[i]), protos[i].m);
        if (t > best)
            best = t;
    }
    return best;
}

// The lambda captures the caller's Y, D and chroma by reference. a is the closeness and m is the
// prototype's centre, which some expressions ignore.
#define RZ_CLASS(gate, set, expr) \
    ClassValue((gate), px, set, Count(set), [&](float a, float m) { (void)m; return (expr); })

// The three values go to masks 0, 1 and 2 by index. A factor such as 2 x (a - 0.5) counts only
// closeness above 0.5 and reaches 1 only for an exact match. Tri(D, 0.15, 0.85) peaks at low
// detail.
void Landscape(const Pixel& px, float* C)
{
    const float Y = px.Y, D = px.D, cR = px.c[0], cG = px.c[1], cB = px.c[2];
    C[0] = RZ_CLASS(cG > 0.8f * cR && cG > cB, kGreen,
                    2.0f * (a - 0.5f) * Tri(Y, 0.5f, 0.5f) * Tri(D, 0.15f, 0.85f));
    C[1] = RZ_CLASS(cB > cR && cB > cG, kSky, a * Tri(Y, 0.5f, 0.5f) * Tri(D, 0.05f, 0.95f));
    C[2] = RZ_CLASS(Neutral(px, 0.1f), kNeutral,
                    (a - 0.25f) / 0.75f * RZ_max(Mid(Y), Tri(Y, 0.8f, 0.8f)) *
                        Tri(D, 0.1f, 0.9f));
}

void Altstadt(const Pixel& px, float* C)
{
    const float Y = px.Y, D = px.D, cR = px.c[0], cG = px.c[1], cB = px.c[2];
    // Terms of the form Tri(Y, m, 1 - m) use each prototype's own centre, and the ramp reaches 0
    // exactly at Y = 1. The (1 - D) factor favours flat areas for the grey class.
    C[0] = RZ_CLASS(cB > cR && cB > cG, kSky, a * Tri(Y, 0.5f, 0.5f) * Tri(D, 0.05f, 0.95f));
    C[1] = RZ_CLASS(cR > cG && cR > cB, kWarm, a * Tri(Y, m, 1.0f - m) * Tri(D, 0.15f, 0.85f));
    C[2] = RZ_CLASS(Neutral(px, 0.1f), kGrey147,
                    (a - 0.25f) / 0.75f *
                        RZ_max(RZ_max(Tri(Y, 0.9f, 0.9f), Mid(Y)), Tri(Y, 0.7f, 0.7f)) *
                        (1.0f - D));
}

void Beach(const Pixel& px, float* C)
{
    const float Y = px.Y, D = px.D, cR = px.c[0], cG = px.c[1], cB = px.c[2];
    // 4 x (a - 0.75) counts only sand closeness above 0.75. The sky gate needs blue above both red
    // and green.
    C[0] = RZ_CLASS(cR > 0.95f * cG && cR > cB, kBeachSand,
                    4.0f * (a - 0.75f) * Tri(Y, m, 1.0f - m) * Tri(D, 0.15f, 0.85f));
    C[1] = RZ_CLASS(cR < cB && cG < cB, kSky, a * Mid(Y) * Tri(D, 0.05f, 0.95f));
    C[2] = RZ_CLASS(Neutral(px, 0.15f) && cR < cB, kNeutral,
                    (a - 0.25f) / 0.75f * RZ_max(Mid(Y), Tri(Y, 0.8f, 0.8f)) *
                        RZ_max(Tri(D, 0.3f, 0.7f), Tri(D, 0.1f, 0.9f)));
}

void Blumen(const Pixel& px, float* C)
{
    const float Y = px.Y, D = px.D, cR = px.c[0], cG = px.c[1], cB = px.c[2];
    C[0] = RZ_CLASS(cB > cR && cB > cG, kSky, a * Mid(Y) * Tri(D, 0.05f, 0.95f));
    // The flower class accepts only pixels that are not near grey.
    C[1] = RZ_CLASS(!Neutral(px, 0.1f), kFlowers,
                    a * Tri(Y, m, 1.0f - m) * Tri(D, 0.1f, 0.9f));
    C[2] = RZ_CLASS(cG > 0.8f * cR && cB < cG, kGreen, a * Mid(Y) * (1.0f - D));
}

void Wald(const Pixel& px, float* C)
{
    const float Y = px.Y, D = px.D, cR = px.c[0], cG = px.c[1], cB = px.c[2];
    C[0] = RZ_CLASS(cG > 0.8f * cR && cG > cB, kForest, a * Tri(Y, m, 1.0f - m) * (1.0f - D));
    C[1] = RZ_CLASS(!Neutral(px, 0.1f), kForestBlossom,
                    a * Tri(Y, m, 1.0f - m) * Tri(D, 0.1f, 0.9f));
    // This class has no gate, so it competes for every pixel.
    C[2] = RZ_CLASS(true, kSkyAndCloud, a * Tri(Y, m, 1.0f - m) * Tri(D, 0.05f, 0.95f));
}

void Wuste(const Pixel& px, float* C)
{
    const float Y = px.Y, D = px.D, cR = px.c[0], cG = px.c[1], cB = px.c[2];
    C[0] = RZ_CLASS(cR > cG && cR > cB, kWarm, a * Tri(Y, m, 1.0f - m) * Tri(D, 0.15f, 0.85f));
    C[1] = RZ_CLASS(cG > 0.8f * cR && cG > cB, kGreen,
                    2.0f * (a - 0.5f) * Tri(Y, 0.5f, 0.5f) * Tri(D, 0.15f, 0.85f));
    // The ungated class again competes for every pixel in slot 2.
    C[2] = RZ_CLASS(true, kSkyAndCloud, a * Tri(Y, m, 1.0f - m) * Tri(D, 0.05f, 0.95f));
}

void Schneeberg(const Pixel& px, float* C)
{
    const float Y = px.Y, D = px.D, cR = px.c[0], cG = px.c[1], cB = px.c[2];
    // The outer max(0, ...) stops a poor neutral match from going negative. Otherwise it could
    // multiply with a negative Tri into a positive value. The sky gate needs blue 20% above both
    // other components.
    C[0] = RZ_CLASS(Neutral(px, 0.15f), kNeutral,
                    RZ_max(0.0f, (a - 0.25f) / 0.75f) *
                        RZ_max(RZ_max(Tri(Y, 0.3f, 0.7f), Mid(Y)), Tri(Y, 0.8f, 0.8f)) *
                        Tri(D, 0.1f, 0.9f));
    C[1] = RZ_CLASS(cB > 1.2f * cR && cB > 1.2f * cG, kSky, a * Mid(Y) * (1.0f - D));
    C[2] = RZ_CLASS(cG > 0.8f * cR && cG > cB, kGreen,
                    4.0f * (a - 0.75f) * Mid(Y) * (1.0f - D));
}

#undef RZ_CLASS

void Sharpness(const Pixel& px, float* L)
{
    // The 1/(Y + 0.001) factor boosts dark pixels: at Y 0.1 it is about 9.9, so a small ramp value
    // passes the 0.05 threshold. The levels peak at D 0.2, 0.1 and 0.05.
    const float f = 1.0f / (px.Y + 0.001f);
    L[0] = Tri(px.D, 0.2f, 0.8f) * f;
    L[1] = Tri(px.D, 0.1f, 0.9f) * f;
    L[2] = Tri(px.D, 0.05f, 0.95f) * f;
}

void Luminance(const Pixel& px, float* L)
{
    // Three ramps centred at 0.75, 0.4 and 0.15. The last two reach 0 at e = 1.
    const float e = px.Y + 0.001f;
    L[0] = Tri(e, 0.75f, 0.75f);
    L[1] = Tri(e, 0.4f, 0.6f);
    L[2] = Tri(e, 0.15f, 0.85f);
}

void Saturation(const Pixel& px, float* L)
{
    // Measures distance of the chroma from the grey point 147/255 in every component, scaled by
    // 1/√2. The levels peak at 0.24, 0.12 and 0.06.
    const float g = 147.0f / 255.0f;
    const float s = RZ_length(px.c[0] - g, px.c[1] - g, px.c[2] - g) / 1.4142135f;
    L[0] = Tri(s, 0.24f, 0.76f);
    L[1] = Tri(s, 0.12f, 0.88f);
    L[2] = Tri(s, 0.06f, 0.94f);
}

typedef void (*Classifier)(const Pixel&, float*);

// Rows of one band: scene categories put 32767 into exactly one mask, single measures into
// every leading level of at least 0.05.
void Classify(const TaskFuncParams& tp, Classifier classify, bool scene)
{
    // Reads the structure buffer at 5 values per pixel and writes only pixels of rows [yfrom,
    // yto).
    const StructureJob& j = Job(tp);
    const float inv = 1.0f / 65535.0f;
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        const size_t row = (size_t)y * (size_t)j.width;
        for (int x = 0; x < j.width; ++x) {
            const size_t i = row + (size_t)x;
            const uint16_t* s = j.structure + 5 * i;
            Pixel px;
            px.Y = (float)s[0] * inv;
            px.D = (float)s[1] * inv;
            px.c[0] = (float)s[2] * inv;
            px.c[1] = (float)s[3] * inv;
            px.c[2] = (float)s[4] * inv;
            float C[3];
            classify(px, C);
            if (scene) {
                // k starts at 3, so a pixel with no value of at least 0.05 goes to mask 3. Ties go
                // to the lowest index, because each test accepts equality and the tests run in the
                // order 0, 1, 2.
                int k = 3;
                if (C[0] >= 0.05f && C[0] >= C[1] && C[0] >= C[2])
                    k = 0;
                else if (C[1] >= 0.05f && C[1] >= C[0] && C[1] >= C[2])
                    k = 1;
                else if (C[2] >= 0.05f && C[2] >= C[0] && C[2] >= C[1])
                    k = 2;
                // The driver zeroed the masks, so only the winning pixel is written here.
                if (j.masks[k])
                    j.masks[k][i] = 32767;
            } else {
                // Equal leading values can set several masks, and mask 3 is never written in this
                // branch.
                for (int k = 0; k < 3; ++k) {
                    if (C[k] >= 0.05f && C[k] >= C[(k + 1) % 3] && C[k] >= C[(k + 2) % 3] &&
                        j.masks[k])
                        j.masks[k][i] = 32767;
                }
            }
        }
    }
}

// ---- grey conversion ---------------------------------------------------------------------

template <int Mode>
void GreyRows(const TaskFuncParams& tp)
{
    const StructureJob& j = Job(tp);
    const float wr = j.weights[0], wg = j.weights[1], wb = j.weights[2];
    // A weightSum of 0 or less would break the division, so 1 is used instead.
    const float div = j.weightSum > 0.0f ? j.weightSum : 1.0f;
    const size_t from = (size_t)tp.yfrom * j.width, to = (size_t)tp.yto * j.width;
    for (size_t i = from; i < to; ++i) {
        const uint16_t* s = j.source + 3 * i;
        const float r = (float)s[0], g = (float)s[1], b = (float)s[2];
        float v;
        if (Mode == 1) {
            // Example for mode 1 with weights (1, 1, 0.1), so the sum is 2.1: pixel (1000, 2000,
            // 3000) gives (1000 + 2000 + 300) / 2.1 ≈ 1571.
            v = (r * wr + g * wg + b * wb) / div;
        } else if (Mode == 4) {
            // Mode 4 multiplies in the BT.601 luma coefficients as well. Modes 2 and 3 take the
            // largest weighted channel, or the midpoint of largest and smallest, without dividing
            // by the weight sum.
            v = (0.299f * r * wr + 0.587f * g * wg + 0.114f * b * wb) / div;
        } else {
            const float a = r * wr, c = g * wg, e = b * wb;
            const float mx = RZ_max(RZ_max(a, c), e);
            v = Mode == 2 ? mx : (mx + RZ_min(RZ_min(a, c), e)) / 2.0f;
        }
        const uint16_t grey = RZ_clampU16(v);
        uint16_t* d = j.destination + 3 * i;
        d[0] = d[1] = d[2] = grey;
    }
}

// ---- renderings of the structure buffer --------------------------------------------------

void RenderStructure(unsigned short* destination, int width, int height,
                     const unsigned short* structure, int first, int count)
{
    // Runs on the calling thread over the whole picture. A count of 1 repeats one structure
    // channel as grey; any other count copies three consecutive channels.
    if (!destination || !structure || width <= 0 || height <= 0)
        return;
    const size_t n = (size_t)width * (size_t)height;
    for (size_t i = 0; i < n; ++i) {
        const uint16_t* s = structure + 5 * i;
        uint16_t* d = destination + 3 * i;
        if (count == 1)
            d[0] = d[1] = d[2] = s[first];
        else {
            d[0] = s[first];
            d[1] = s[first + 1];
            d[2] = s[first + 2];
        }
    }
}

}  // namespace

// ---- structure buffer --------------------------------------------------------------------

void RZ_task_calcStructureBuffer(TaskFuncParams tp)
{
    const StructureJob& j = Job(tp);
    const int w = j.width, h = j.height;
    // Each band allocates its own three row buffers. They hold luminance (R + 2G + B) >> 2, which
    // stays within 0..65535.
    std::vector<int> lum(3 * (size_t)w);
    auto fillRow = [&](int y, int* out) {
        const uint16_t* s = j.source + (size_t)y * w * 3;
        for (int x = 0; x < w; ++x)
            out[x] = ((int)s[3 * x] + 2 * (int)s[3 * x + 1] + (int)s[3 * x + 2]) >> 2;
    };
    int* up = lum.data();
    int* mid = up + w;
    int* down = mid + w;
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        // Rows and columns wrap around, so the first row is compared with the last and the first
        // column with the last. A band reads rows outside its range but writes only its own rows.
        fillRow((y + h - 1) % h, up);
        fillRow(y, mid);
        fillRow((y + 1) % h, down);
        const uint16_t* src = j.source + (size_t)y * w * 3;
        uint16_t* out = j.structureOut + (size_t)y * w * 5;
        for (int x = 0; x < w; ++x) {
            const int l = (x + w - 1) % w, r = (x + 1) % w;
            const int c = mid[x];
            const int direct = std::abs(c - mid[l]) + std::abs(c - mid[r]) +
                               std::abs(c - up[x]) + std::abs(c - down[x]);
            const int diagonal = std::abs(c - up[l]) + std::abs(c - up[r]) +
                                 std::abs(c - down[l]) + std::abs(c - down[r]);
            // Direct neighbours count twice. The largest possible S is 12 x 65535 = 786420, and
            // 1.2715851e-06 is its reciprocal, so detail = 65535 x sqrt(S / 786420). Example: c
            // 1000 with all eight neighbours 0 gives S 12000 and a detail of about 8095.
            const int S = 2 * direct + diagonal;
            uint16_t* o = out + 5 * (size_t)x;
            o[0] = (uint16_t)c;
            o[1] = RZ_clampU16(65535.0f * sqrtf((float)S * 1.2715851e-06f));
            const float R = src[3 * x], G = src[3 * x + 1], B = src[3 * x + 2];
            const float len = sqrtf(R * R + G * G + B * B);
            // Same normalisation as the colour map: the chroma vector is scaled to length 65535,
            // and black gets 37836 (65535 / √3).
            if (len > 0.0f) {
                o[2] = RZ_clampU16(65535.0f * R / len);
                o[3] = RZ_clampU16(65535.0f * G / len);
                o[4] = RZ_clampU16(65535.0f * B / len);
            } else {
                o[2] = o[3] = o[4] = 37836;
            }
        }
    }
}

// structure must hold 5 values per pixel, which is 10 bytes.
void RZ_calcStructureBuffer(const unsigned short* source, int width, int height,
                            unsigned short* structure)
{
    if (!source || !structure || width <= 0 || height <= 0)
        return;
    StructureJob job = MakeJob(width, height, source, nullptr);
    job.structureOut = structure;
    Run(RZ_task_calcStructureBuffer, &job, height);
}

// ---- classifier tasks --------------------------------------------------------------------

void RZ_task_calcStructureDetection_Landscape(TaskFuncParams tp) { Classify(tp, Landscape, true); }
void RZ_task_calcStructureDetection_Altstadt(TaskFuncParams tp) { Classify(tp, Altstadt, true); }
void RZ_task_calcStructureDetection_Beach(TaskFuncParams tp) { Classify(tp, Beach, true); }
void RZ_task_calcStructureDetection_Blumen(TaskFuncParams tp) { Classify(tp, Blumen, true); }
void RZ_task_calcStructureDetection_Wald(TaskFuncParams tp) { Classify(tp, Wald, true); }
void RZ_task_calcStructureDetection_Wuste(TaskFuncParams tp) { Classify(tp, Wuste, true); }
void RZ_task_calcStructureDetection_Schneeberg(TaskFuncParams tp)
{
    Classify(tp, Schneeberg, true);
}
void RZ_task_calcStructureDetection_Sharpness(TaskFuncParams tp)
{
    Classify(tp, Sharpness, false);
}
void RZ_task_calcStructureDetection_Luminance(TaskFuncParams tp)
{
    Classify(tp, Luminance, false);
}
void RZ_task_calcStructureDetection_Saturation(TaskFuncParams tp)
{
    Classify(tp, Saturation, false);
}

void RZ_calcStructureDetection(int category, const unsigned short* source,
                               unsigned short* destination, int width, int height,
                               unsigned short* mask1, float smoothing, unsigned short* mask2,
                               unsigned short* mask3, unsigned short* mask4)
{
    (void)destination;
    // destination is never used.
    if (!source || width <= 0 || height <= 0)
        return;
    const size_t pixels = (size_t)width * (size_t)height;
    // The scratch buffer is pixels x 10 bytes, giving five 16-bit values per pixel. RZ_ClearBuffer
    // runs on every path after this, including a failed allocation.
    uint16_t* structure = static_cast<uint16_t*>(RZ_UpdateBuffer((uint64_t)pixels * 10));
    if (structure) {
        RZ_calcStructureBuffer(source, width, height, structure);
        unsigned short* masks[4] = {mask1, mask2, mask3, mask4};
        // Masks are zeroed before classification because the classifiers write only the pixels
        // they set. Categories outside 1..10 skip classification but still get their masks cleared
        // and blurred.
        for (unsigned short* m : masks)
            if (m)
                memset(m, 0, pixels * sizeof(unsigned short));

        static const RZ_TaskFunc kTasks[10] = {
            RZ_task_calcStructureDetection_Landscape,  RZ_task_calcStructureDetection_Altstadt,
            RZ_task_calcStructureDetection_Beach,      RZ_task_calcStructureDetection_Blumen,
            RZ_task_calcStructureDetection_Wald,       RZ_task_calcStructureDetection_Wuste,
            RZ_task_calcStructureDetection_Schneeberg, RZ_task_calcStructureDetection_Sharpness,
            RZ_task_calcStructureDetection_Luminance,  RZ_task_calcStructureDetection_Saturation};
        // Categories 1..7 are the scene classifiers and 8..10 the single measures.
        if (category >= 1 && category <= 10) {
            StructureJob job = MakeJob(width, height, nullptr, nullptr);
            job.structure = structure;
            for (int k = 0; k < 4; ++k)
                job.masks[k] = masks[k];
            Run(kTasks[category - 1], &job, height);
        }

        // Smoothing: one task per mask, each blurring its own mask in place.
        RZ_Params record;
        memset(&record, 0, sizeof(record));
        // The blur size grows with the larger side and with smoothing^1.5. Example: 4000 x 3000
        // with smoothing 1 gives 0.24 x 4000 = 960; smoothing 0.25 gives 120.
        record.p[0][0] = 0.48f * (float)RZ_imax(width, height) * 0.5f * RZ_pow(smoothing, 1.5f);
        record.p[1][0] = 2.0f;
        TaskFuncParams tp{};
        tp.pv = RZ_SetBlurStructureDetectionBuffers(width, height, (short*)mask1, (short*)mask2,
                                                    (short*)mask3, (short*)mask4);
        tp.params = &record;
        // yfrom and yto both carry the mask number 1..4 to the blur task.
        for (int k = 1; k <= 4; ++k) {
            tp.yfrom = k;
            tp.yto = k;
            tp.taskidx = k - 1;
            tp.taskcount = 4;
            C_AddTask(RZ_task_blurStructureDetection, tp);
        }
        // The tasks hold pointers to the stack-based record, so this wait must come before the
        // function returns.
        C_WaitTasks();
    }
    RZ_ClearBuffer();
}

// ---- display and blend -------------------------------------------------------------------

void RZ_task_showStructureDetection(TaskFuncParams tp)
{
    const StructureJob& j = Job(tp);
    int bytes[4][3];
    for (int k = 0; k < 4; ++k) {
        // Colours are packed as 0xRRGGBB: bits 16..23 red, 8..15 green, 0..7 blue.
        bytes[k][0] = (j.colours[k] >> 16) & 255;
        bytes[k][1] = (j.colours[k] >> 8) & 255;
        bytes[k][2] = j.colours[k] & 255;
    }
    const size_t from = (size_t)tp.yfrom * j.width, to = (size_t)tp.yto * j.width;
    for (size_t i = from; i < to; ++i) {
        int64_t w[4];
        for (int k = 0; k < 4; ++k)
            w[k] = j.cmasks[k] ? (int64_t)(j.strengths[k] * 65536.0f * (float)j.cmasks[k][i]) : 0;
        uint16_t* d = j.destination + 3 * i;
        for (int c = 0; c < 3; ++c) {
            int64_t sum = 0;
            for (int k = 0; k < 4; ++k)
                sum += bytes[k][c] * w[k];
            // The destination is overwritten, not blended. Overlapping masks add up, and the sum
            // is clipped to 65535.
            d[c] = (uint16_t)(sum > 65535 ? 65535 : (sum < 0 ? 0 : sum));
        }
    }
}

void RZ_showStructureDetection(const unsigned short* source, unsigned short* destination,
                               int width, int height, const unsigned short* mask1,
                               const unsigned short* mask2, float s1, float s2, float s3,
                               float s4, const unsigned short* mask3,
                               const unsigned short* mask4, int k1, int k2, int k3, int k4)
{
    (void)source;
    // source is not read; every pixel of the destination is replaced by the mask colours.
    if (!destination || width <= 0 || height <= 0)
        return;
    StructureJob job = MakeJob(width, height, nullptr, destination);
    const unsigned short* masks[4] = {mask1, mask2, mask3, mask4};
    const float strengths[4] = {s1, s2, s3, s4};
    const int colours[4] = {k1, k2, k3, k4};
    for (int k = 0; k < 4; ++k) {
        job.cmasks[k] = masks[k];
        job.strengths[k] = strengths[k] * 1.1968044e-07f;  // 1 / (255 x 32767)
        job.colours[k] = colours[k];
    }
    Run(RZ_task_showStructureDetection, &job, height);
}

void RZ_task_blendStructureDetection(TaskFuncParams tp)
{
    const StructureJob& j = Job(tp);
    int64_t f[4];
    for (int k = 0; k < 4; ++k)
        f[k] = (int64_t)(16384.0f * j.strengths[k]);
    const size_t from = (size_t)tp.yfrom * j.width, to = (size_t)tp.yto * j.width;
    for (size_t i = from; i < to; ++i) {
        int64_t a = 0;
        for (int k = 0; k < 4; ++k)
            if (j.cmasks[k])
                a += f[k] * j.cmasks[k][i];
        // a is the destination's share in units of 1/16384. One full mask at strength 1 gives
        // 16384 x 32767 >> 15 = 16383, almost all destination; strength 0.5 gives 8191, about
        // half. Totals at or above 2^30 are capped at 32767.
        a = a < (int64_t(1) << 30) ? (a >> 15) : 32767;
        const uint16_t* s = j.source + 3 * i;
        uint16_t* d = j.destination + 3 * i;
        for (int c = 0; c < 3; ++c) {
            // A share above 16384 makes the source weight negative, and the result is clipped to
            // 0..65535. Since 2^30 >> 14 is 65536, the top test catches everything past 65535.
            const int64_t sum = (int64_t)s[c] * (16384 - a) + (int64_t)d[c] * a;
            d[c] = sum < 0 ? 0 : (sum >= (int64_t(1) << 30) ? 65535 : (uint16_t)(sum >> 14));
        }
    }
}

void RZ_blendStructureDetection(const unsigned short* source, unsigned short* destination,
                                int width, int height, const unsigned short* mask1,
                                const unsigned short* mask2, float s1, float s2, float s3,
                                float s4, const unsigned short* mask3,
                                const unsigned short* mask4)
{
    if (!source || !destination || width <= 0 || height <= 0)
        return;
    StructureJob job = MakeJob(width, height, source, destination);
    const unsigned short* masks[4] = {mask1, mask2, mask3, mask4};
    const float strengths[4] = {s1, s2, s3, s4};
    for (int k = 0; k < 4; ++k) {
        job.cmasks[k] = masks[k];
        job.strengths[k] = strengths[k];
    }
    Run(RZ_task_blendStructureDetection, &job, height);
}

void RZ_showStructureLuminance(const unsigned short*, unsigned short* destination, int width,
                               int height, const unsigned short* structure)
{
    // Shows channel 0 (luminance) as grey; the first argument is unused.
    RenderStructure(destination, width, height, structure, 0, 1);
}

void RZ_showStructureDetail(const unsigned short*, unsigned short* destination, int width,
                            int height, const unsigned short* structure)
{
    // Shows channel 1 (detail) as grey.
    RenderStructure(destination, width, height, structure, 1, 1);
}

void RZ_showStructureChrominance(const unsigned short*, unsigned short* destination, int width,
                                 int height, const unsigned short* structure)
{
    // Shows channels 2..4 (normalised chroma) as colour.
    RenderStructure(destination, width, height, structure, 2, 3);
}

void RZ_task_blendBufferIntensity(TaskFuncParams tp)
{
    const StructureJob& j = Job(tp);
    // intensity is held in 1/8192 steps: 0 keeps the source and 1 keeps the destination. Example:
    // s 1000, d 3000, intensity 0.5 give k 4096 and 4096 x 2000 >> 13 = 1000, so the result is
    // 2000. Values above 1 extrapolate and are clipped.
    const int64_t k = (int64_t)(8192.0f * j.intensity);
    const size_t from = (size_t)tp.yfrom * j.width * 3, to = (size_t)tp.yto * j.width * 3;
    for (size_t i = from; i < to; ++i) {
        const int64_t s = j.source[i];
        j.destination[i] = RZ_iclampU16(s + ((k * ((int64_t)j.destination[i] - s)) >> 13));
    }
}

void RZ_blendBufferIntensity(const unsigned short* source, unsigned short* destination,
                             int width, int height, float intensity)
{
    if (!source || !destination || width <= 0 || height <= 0)
        return;
    StructureJob job = MakeJob(width, height, source, destination);
    job.intensity = intensity;
    Run(RZ_task_blendBufferIntensity, &job, height);
}

// ---- grey conversion ---------------------------------------------------------------------

void RZ_GreyConversionFilter(float hue, float strength, float* wr, float* wg, float* wb)
{
    // A circle of six channel weights, where each whole unit of hue steps one entry and the
    // fraction interpolates to the next.
    static const float kR[6] = {1.0f, 1.0f, 0.1f, 0.1f, 0.1f, 1.0f};
    static const float kG[6] = {0.1f, 1.0f, 1.0f, 1.0f, 0.1f, 0.1f};
    static const float kB[6] = {0.1f, 0.1f, 0.1f, 1.0f, 1.0f, 1.0f};
    if (!std::isfinite(hue))
        hue = 0.0f;
    // The floor keeps negative hues on the circle (for hue >= 0 it equals (int)hue).
    const float whole = floorf(hue);
    const float t = hue - whole;
    // Example: hue 1.5 at strength 1 gives i0 1, i1 2, t 0.5, so wr 0.55, wg 1, wb 0.1. Hue -0.5
    // gives whole -1, i0 5, i1 0, t 0.5. Strength 0 gives 0.5 for every channel.
    const int i0 = (int)(((int64_t)whole % 6 + 6) % 6);
    const int i1 = (i0 + 1) % 6;
    auto weight = [&](const float* table) {
        return ((1.0f - t) * table[i0] + t * table[i1]) * strength + (1.0f - strength) * 0.5f;
    };
    if (wr)
        *wr = weight(kR);
    if (wg)
        *wg = weight(kG);
    if (wb)
        *wb = weight(kB);
}

void RZ_task_calcGreyConversionMode1(TaskFuncParams tp) { GreyRows<1>(tp); }
void RZ_task_calcGreyConversionMode2(TaskFuncParams tp) { GreyRows<2>(tp); }
void RZ_task_calcGreyConversionMode3(TaskFuncParams tp) { GreyRows<3>(tp); }
void RZ_task_calcGreyConversionMode4(TaskFuncParams tp) { GreyRows<4>(tp); }

void RZ_UI_calcGreyConversion(int mode, const unsigned short* source,
                              unsigned short* destination, int width, int height, float hue,
                              float strength)
{
    static const RZ_TaskFunc kTasks[4] = {
        RZ_task_calcGreyConversionMode1, RZ_task_calcGreyConversionMode2,
        RZ_task_calcGreyConversionMode3, RZ_task_calcGreyConversionMode4};
    if (mode < 1 || mode > 4 || !source || !destination || width <= 0 || height <= 0)
        return;
    StructureJob job = MakeJob(width, height, source, destination);
    RZ_GreyConversionFilter(hue, strength, &job.weights[0], &job.weights[1], &job.weights[2]);
    // The sum is taken from the filtered weights, so modes 1 and 4 normalise by the weights
    // actually applied.
    job.weightSum = job.weights[0] + job.weights[1] + job.weights[2];
    Run(kTasks[mode - 1], &job, height);
}

// ---- de-noise rectangles -----------------------------------------------------------------

int RZ_UI_ShowDeNoiseRectangles(int width, int height, unsigned short* picture)
{
    // The timer starts on entry, and the message is printed on every path, including null or empty
    // input and a failed allocation; the printed length is returned.
    const double start = RZ_UI_GetActualTime();
    if (picture && width > 0 && height > 0) {
        const size_t pixels = (size_t)width * (size_t)height;
        short* mask = static_cast<short*>(calloc(pixels, sizeof(short)));
        if (mask) {
            // Reads at most RZ_NOISEGRID_MAX cells, and skips cells whose k lies outside [kmin,
            // kmin + kspread].
            const int cells = RZ_imin(NoiseGridam, RZ_NOISEGRID_MAX);
            for (int i = 0; i < cells; ++i) {
                if (NoiseGridk[i] < NoiseGridkmin || NoiseGridk[i] > NoiseGridkmin + NoiseGridkspread)
                    continue;
                // Corners are fractions of the picture size, clamped to valid pixels. Rectangles
                // are inclusive, and a cell with x0 > x1 or y0 > y1 draws nothing.
                const int x0 = RZ_iclamp((int)((float)width * NoiseGridx1[i]), 0, width - 1);
                const int x1 = RZ_iclamp((int)((float)width * NoiseGridx2[i]), 0, width - 1);
                const int y0 = RZ_iclamp((int)((float)height * NoiseGridy1[i]), 0, height - 1);
                const int y1 = RZ_iclamp((int)((float)height * NoiseGridy2[i]), 0, height - 1);
                for (int y = y0; y <= y1; ++y)
                    for (int x = x0; x <= x1; ++x)
                        mask[(size_t)y * width + x] = 32767;
            }
            // The blur size is 1/50 of the larger side, so 4000 gives 80. Pictures under 50 pixels
            // on both sides skip the blur.
            const int s = RZ_imax(width, height) / 50;
            if (s > 0)
                RZ_MT_BlurSignedShortBufferKernelSize(s, RZ_imin(2, s), width, height, mask, mask,
                                                      2, 2);
            TaskFuncParams tp{};
            tp.xto = width;
            // The buffers are handed over through pv. Each RZ_RunBands finishes before the next
            // one starts, so the second pass follows the first, and the mask is freed only after
            // both.
            tp.pv = RZ_SetShowDeNoiseRectanglesBuffers(width, height, picture,
                                                       (const unsigned short*)mask);
            RZ_RunBands(RZ_task1_ShowDeNoiseRectangles, &tp, height, Bands());
            RZ_RunBands(RZ_task2_ShowDeNoiseRectangles, &tp, height, Bands());
            free(mask);
        }
    }
    return printf("%11.4f ms RZ_UI_ShowDeNoiseRectangles\r\n", RZ_UI_CalcTimeDifference(start));
}
