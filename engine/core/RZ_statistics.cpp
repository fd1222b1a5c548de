// Whole-picture measurements over RGB16 pictures (see RZ_statistics.h).
#include "core/RZ_statistics.h"

#include "core/RZ_math.h"
#include "core/RZ_settings.h"
#include "core/RZ_tasks.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// 65537 / 2^32: multiplying by it divides a 16-bit value by 65535 (exact for 0 and 65535).
constexpr double kInv65535 = 65537.0 / 4294967296.0;
// 65535 x 16384: full scale of the 14-bit integer luminance.
constexpr float kLum14Scale = 1073725440.0f;
// Rows up to this width are summed in 32-bit integers (29999 x 65535 < 2^31).
constexpr size_t kIntRowLimit = 29999;

// Picture size given as a float: truncated; negative, NaN or too large values count as 0.
int SizeFromFloat(float v)
{
    return (v >= 1.0f && v < 2147483648.0f) ? (int)v : 0;
}

float Clamp01(float v)
{
    return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f;
}

// Exact channel sums of one row of at most kIntRowLimit pixels, four pixels (twelve
// values) per step in three 4-lane 32-bit accumulators whose lanes cycle through
// R G B R | G B R G | B R G B. No lane can overflow below kIntRowLimit pixels.
void SumRowChannels32(const unsigned short* row, size_t width, uint32_t out[3])
{
    const size_t quads = width / 4;
#if defined(__GNUC__)
    typedef uint32_t Lanes __attribute__((vector_size(16)));
    Lanes a0 = {0, 0, 0, 0}, a1 = a0, a2 = a0;
    for (size_t q = 0; q < quads; ++q) {
        const unsigned short* p = row + q * 12;
        const Lanes x0 = {p[0], p[1], p[2], p[3]};
        const Lanes x1 = {p[4], p[5], p[6], p[7]};
        const Lanes x2 = {p[8], p[9], p[10], p[11]};
        a0 += x0;
        a1 += x1;
        a2 += x2;
    }
    uint32_t r = a0[0] + a0[3] + a1[2] + a2[1];
    uint32_t g = a0[1] + a1[0] + a1[3] + a2[2];
    uint32_t b = a0[2] + a1[1] + a2[0] + a2[3];
#else
    uint32_t lane[12] = {0};
    for (size_t q = 0; q < quads; ++q) {
        const unsigned short* p = row + q * 12;
        for (int j = 0; j < 12; ++j)
            lane[j] += p[j];
    }
    uint32_t r = lane[0] + lane[3] + lane[6] + lane[9];
    uint32_t g = lane[1] + lane[4] + lane[7] + lane[10];
    uint32_t b = lane[2] + lane[5] + lane[8] + lane[11];
#endif
    for (size_t x = quads * 4; x < width; ++x) {
        r += row[x * 3];
        g += row[x * 3 + 1];
        b += row[x * 3 + 2];
    }
    out[0] = r;
    out[1] = g;
    out[2] = b;
}

// Exact channel sums of rows y0..y1-1: narrow rows through 32-bit row sums, wide rows
// directly in 64 bits; both give the same exact sums.
void SumChannels(const unsigned short* picture, size_t width, int y0, int y1, uint64_t sums[3])
{
    uint64_t r = 0, g = 0, b = 0;
    for (int y = y0; y < y1; ++y) {
        const unsigned short* row = picture + (size_t)y * width * 3;
        if (width <= kIntRowLimit) {
            uint32_t rowSums[3];
            SumRowChannels32(row, width, rowSums);
            r += rowSums[0];
            g += rowSums[1];
            b += rowSums[2];
        } else {
            for (size_t x = 0; x < width; ++x) {
                r += row[x * 3];
                g += row[x * 3 + 1];
                b += row[x * 3 + 2];
            }
        }
    }
    sums[0] = r;
    sums[1] = g;
    sums[2] = b;
}

// Mean luminance 0..1 from exact channel sums over `pixels` pixels.
float LuminanceFromSums(const uint64_t sums[3], double pixels)
{
    float cr, cg, cb;
    RZ_UI_GetLuminanzConvRGB(&cr, &cg, &cb);
    const double weighted = (double)sums[0] * cr + (double)sums[1] * cg + (double)sums[2] * cb;
    return Clamp01((float)(weighted * kInv65535 / pixels));
}

// ---- threaded full average -------------------------------------------------------------

struct AverageBand {
    uint64_t sums[3];
};

struct AverageJob {
    const unsigned short* picture;
    size_t width;
    AverageBand* bands;
};

void RZ_task_GetAverageLuminanceFull(TaskFuncParams p)
{
    const AverageJob* job = static_cast<const AverageJob*>(p.pdata1);
    AverageBand& band = job->bands[p.taskidx];
    SumChannels(job->picture, job->width, p.yfrom, p.yto, band.sums);
}

// ---- luminance coefficients -------------------------------------------------------------

// Mid-tone weighted sums of one sampled row: every `xstep`-th pixel from column 0.
// out = {r w, g w, b w, w} in single precision. Four interleaved partial sums (sample i
// goes to set i mod 4, combined as (s0 + s1) + (s2 + s3)) keep the float additions from
// waiting on each other; the order is fixed, so the result is repeatable.
struct WeightedSums {
    float r = 0.0f, g = 0.0f, b = 0.0f, w = 0.0f;
    void Add(const unsigned short* px)
    {
        const float k = (float)kInv65535;
        const float pr = px[0] * k;
        const float pg = px[1] * k;
        const float pb = px[2] * k;
        const float wt = 1.5f - std::fabs(pr + pg + pb - 1.5f);
        r += pr * wt;
        g += pg * wt;
        b += pb * wt;
        w += wt;
    }
};

void WeightedRowSums(const unsigned short* row, int width, int xstep, float out[4])
{
    WeightedSums s0, s1, s2, s3;
    const size_t step = (size_t)xstep * 3;
    const int samples = (width + xstep - 1) / xstep;
    const unsigned short* px = row;
    int i = 0;
    for (; i + 4 <= samples; i += 4, px += 4 * step) {
        s0.Add(px);
        s1.Add(px + step);
        s2.Add(px + 2 * step);
        s3.Add(px + 3 * step);
    }
    WeightedSums* tail[3] = {&s0, &s1, &s2};
    for (int t = 0; i < samples; ++i, ++t, px += step)
        tail[t]->Add(px);
    out[0] = (s0.r + s1.r) + (s2.r + s3.r);
    out[1] = (s0.g + s1.g) + (s2.g + s3.g);
    out[2] = (s0.b + s1.b) + (s2.b + s3.b);
    out[3] = (s0.w + s1.w) + (s2.w + s3.w);
}

struct CoefficientJob {
    const unsigned short* picture;
    int width;
    float* rows;  // four sums per even row, at index (y / 2) x 4
};

// First even row at or after y.
int FirstEvenRow(int y)
{
    return (y + 1) & ~1;
}

void CoefficientBandRows(const CoefficientJob* job, int yfrom, int yto)
{
    for (int y = FirstEvenRow(yfrom); y < yto; y += 2)
        WeightedRowSums(job->picture + (size_t)y * job->width * 3, job->width, 2,
                        job->rows + (size_t)(y / 2) * 4);
}

// Band task of the threaded coefficient derivation: the even rows of its band, every 2nd
// pixel, each row's sums into the row's own slot.
void RZ_task_SetLuminanceRGBFromBufferRows(TaskFuncParams p)
{
    const CoefficientJob* job = static_cast<const CoefficientJob*>(p.pdata1);
    CoefficientBandRows(job, p.yfrom, p.yto);
}

// Steps 4 to 7 of the derivation: weighted means, normalisation, sharpening, storing.
void StoreCoefficientsFromSums(double sr, double sg, double sb, double sw)
{
    float R = (float)sr, G = (float)sg, B = (float)sb;
    const float W = (float)sw;
    if (W > 0.0f) {
        R = (float)(sr / sw);
        G = (float)(sg / sw);
        B = (float)(sb / sw);
    }
    const float s = RZ_max(0.001f, R + G + B);
    R /= s;
    G /= s;
    B /= s;
    // Sharpen toward the dominant channel until one coefficient reaches 0.2.
    for (int round = 0; round < 100 && R > 0.2f && G > 0.2f && B > 0.2f; ++round) {
        R = RZ_pow(R, 1.01f);
        G = RZ_pow(G, 1.01f);
        B = RZ_pow(B, 1.01f);
        const float sum = RZ_max(0.001f, R + G + B);
        R /= sum;
        G /= sum;
        B /= sum;
    }
    const float l = R + G + B;
    if (l > 1.0f) {
        R /= l;
        G /= l;
        B /= l;
    }
    // After the division the sum is 1 up to float rounding, which can leave it a few
    // units above 1; only sums clearly outside (0.95, 1] (degenerate weights) fall back.
    const float m = R + G + B;
    if (m > 0.95f && m <= 1.0f + 1e-5f)
        RZ_UI_SetLuminanzConvRGB(R, G, B);
    else
        RZ_UI_SetLuminanzConvRGB(1.0f / 3.0f, 1.0f / 3.0f, 1.0f / 3.0f);
}

// Integer luminance on the 14-bit coefficient scale.
struct Lum14 {
    int64_t qr, qg, qb;
    Lum14()
    {
        float cr, cg, cb;
        RZ_UI_GetLuminanzConvRGB(&cr, &cg, &cb);
        qr = (int64_t)(16384.0f * cr);
        qg = (int64_t)(16384.0f * cg);
        qb = (int64_t)(16384.0f * cb);
    }
    int64_t operator()(const unsigned short* px) const
    {
        return qg * px[1] + qr * px[0] + qb * px[2];
    }
};

// Shared loop of the min/max family: minimum over pixels whose luminance passes minOk,
// maximum over pixels passing maxOk. Empty extremes: min INT_MAX, max 0.
template <class MinOk, class MaxOk>
void MinMax14(const unsigned short* picture, float width, float height, MinOk minOk, MaxOk maxOk,
              int64_t* outMin, int64_t* outMax)
{
    int64_t lo = INT_MAX, hi = 0;
    const size_t pixels = (size_t)SizeFromFloat(width) * (size_t)SizeFromFloat(height);
    if (picture) {
        const Lum14 lum;
        for (size_t i = 0; i < pixels; ++i) {
            const int64_t l = lum(picture + i * 3);
            if (l < lo && minOk(l))
                lo = l;
            if (l > hi && maxOk(l))
                hi = l;
        }
    }
    *outMin = lo;
    *outMax = hi;
}

void WriteMinMax14(int64_t lo, int64_t hi, float* minimum, float* maximum)
{
    if (minimum)
        *minimum = (float)lo / kLum14Scale;
    if (maximum)
        *maximum = (float)hi / kLum14Scale;
}

}  // namespace

// ---- averages -------------------------------------------------------------------------

float RZ_UI_GetAverageLuminance(const unsigned short* picture, float width, float height)
{
    const int w = SizeFromFloat(width), h = SizeFromFloat(height);
    if (!picture || w == 0 || h == 0)
        return 0.0f;
    float cr, cg, cb;
    RZ_UI_GetLuminanzConvRGB(&cr, &cg, &cb);
    const int64_t kr = (int64_t)(256.0f * cr), kg = (int64_t)(256.0f * cg), kb = (int64_t)(256.0f * cb);
    float total = 0.0f;
    for (int y = 0; y < h; y += 4) {
        const unsigned short* row = picture + (size_t)y * w * 3;
        int64_t rowSum = 0;
        for (int x = 0; x < w; x += 4) {
            const unsigned short* px = row + (size_t)x * 3;
            rowSum += (kg * px[1] + kr * px[0] + kb * px[2]) >> 8;
        }
        total += (float)rowSum * (1.0f / 65536.0f);
    }
    const double samples = (double)((w + 3) / 4) * (double)((h + 3) / 4);
    return Clamp01((float)(total / samples));
}

float RZ_UI_GetAverageLuminanceFull(const unsigned short* picture, float width, float height)
{
    const int w = SizeFromFloat(width), h = SizeFromFloat(height);
    if (!picture || w == 0 || h == 0)
        return 0.0f;
    uint64_t sums[3];
    SumChannels(picture, (size_t)w, 0, h, sums);
    return LuminanceFromSums(sums, (double)w * (double)h);
}

float RZ_MT_GetAverageLuminanceFull(const unsigned short* picture, float width, float height)
{
    const int w = SizeFromFloat(width), h = SizeFromFloat(height);
    if (!picture || w == 0 || h == 0)
        return 0.0f;
    const int n = RZ_imax(1, RZ_idealThreadCount);
    AverageBand* bands = static_cast<AverageBand*>(calloc((size_t)n, sizeof(AverageBand)));
    if (!bands)
        return 0.0f;
    AverageJob job{picture, (size_t)w, bands};

    TaskFuncParams p{};
    p.xfrom = 0;
    p.xto = w;
    p.pdata1 = &job;
    // Bands the pool refuses (cancel request) are measured on this thread.
    RZ_RunBands(RZ_task_GetAverageLuminanceFull, &p, h, n, RZ_BANDS_RUN_REFUSED_HERE);

    // Combine in band order (empty bands hold zero sums).
    uint64_t sums[3] = {0, 0, 0};
    for (int k = 0; k < n; ++k)
        for (int c = 0; c < 3; ++c)
            sums[c] += bands[k].sums[c];
    free(bands);
    return LuminanceFromSums(sums, (double)w * (double)h);
}

void RZ_UI_GetAverageRGBFull(const unsigned short* picture, float* red, float* green, float* blue,
                             float width, float height)
{
    const int w = SizeFromFloat(width), h = SizeFromFloat(height);
    float mean[3] = {0.0f, 0.0f, 0.0f};
    if (picture && w > 0 && h > 0) {
        uint64_t sums[3];
        SumChannels(picture, (size_t)w, 0, h, sums);
        const double pixels = (double)w * (double)h;
        for (int c = 0; c < 3; ++c)
            mean[c] = Clamp01((float)((double)sums[c] * kInv65535 / pixels));
    }
    if (red)
        *red = mean[0];
    if (green)
        *green = mean[1];
    if (blue)
        *blue = mean[2];
}

// ---- extremes -------------------------------------------------------------------------

void RZ_UI_GetMinMaxLuminance(const unsigned short* picture, float* minimum, float* maximum,
                              float width, float height)
{
    int64_t lo, hi;
    MinMax14(picture, width, height, [](int64_t) { return true; }, [](int64_t) { return true; },
             &lo, &hi);
    WriteMinMax14(lo, hi, minimum, maximum);
}

void RZ_UI_GetMinMaxLuminanceNoBlack(const unsigned short* picture, float* minimum, float* maximum,
                                     float width, float height)
{
    int64_t lo, hi;
    MinMax14(picture, width, height, [](int64_t l) { return l != 0; }, [](int64_t) { return true; },
             &lo, &hi);
    WriteMinMax14(lo, hi, minimum, maximum);
}

void RZ_UI_GetMinMaxLuminancePercent(const unsigned short* picture, float* minimum, float* maximum,
                                     float share, float width, float height)
{
    const int64_t low = (int64_t)((double)share * 1073725440.0);
    const int64_t high = (int64_t)((1.0 - (double)share) * 1073725440.0);
    int64_t lo, hi;
    MinMax14(picture, width, height, [low](int64_t l) { return l >= low; },
             [high](int64_t l) { return l <= high; }, &lo, &hi);
    WriteMinMax14(lo, hi, minimum, maximum);
}

void RZ_UI_EstimateMinMaxLuminance(const unsigned short* picture, float* minimum, float* maximum,
                                   float width, float height)
{
    int64_t lo = INT_MAX, hi = 0;
    const size_t pixels = (size_t)SizeFromFloat(width) * (size_t)SizeFromFloat(height);
    if (picture) {
        for (size_t i = 0; i < pixels; ++i) {
            const unsigned short* px = picture + i * 3;
            const int64_t s = (int64_t)px[0] + px[1] + px[2];
            lo = s < lo ? s : lo;
            hi = s > hi ? s : hi;
        }
    }
    if (minimum)
        *minimum = (float)lo / 196605.0f;
    if (maximum)
        *maximum = (float)hi / 196605.0f;
}

float RZ_GetMinLuminance(const float* picture, float width, float height)
{
    float lo = 1e8f;
    const size_t pixels = (size_t)SizeFromFloat(width) * (size_t)SizeFromFloat(height);
    if (picture) {
        float cr, cg, cb;
        RZ_UI_GetLuminanzConvRGB(&cr, &cg, &cb);
        for (size_t i = 0; i < pixels; ++i) {
            const float* px = picture + i * 3;
            const float l = cr * px[0] + cg * px[1] + cb * px[2];
            lo = l < lo ? l : lo;
        }
    }
    return lo;
}

float RZ_GetMaxLuminance(const float* picture, float width, float height)
{
    float hi = 0.0f;
    const size_t pixels = (size_t)SizeFromFloat(width) * (size_t)SizeFromFloat(height);
    if (picture) {
        float cr, cg, cb;
        RZ_UI_GetLuminanzConvRGB(&cr, &cg, &cb);
        for (size_t i = 0; i < pixels; ++i) {
            const float* px = picture + i * 3;
            const float l = cr * px[0] + cg * px[1] + cb * px[2];
            hi = l > hi ? l : hi;
        }
    }
    return hi;
}

// ---- border colour and white value -----------------------------------------------------

void RZ_UI_GetBorderColorFromBuffer(int width, int height, const uint32_t* picture,
                                    unsigned char* red, unsigned char* green, unsigned char* blue)
{
    int64_t sr = 0, sg = 0, sb = 0, count = 0;
    auto add = [&](uint32_t v) {
        sr += (v >> 16) & 0xff;
        sg += (v >> 8) & 0xff;
        sb += v & 0xff;
        ++count;
    };
    if (picture && width > 0 && height > 0) {
        const int bw = RZ_imin(10, width / 25);
        const int bh = RZ_imin(10, height / 25);
        const size_t w = (size_t)width;
        for (int i = 0; i < bh; ++i) {
            const uint32_t* top = picture + (size_t)i * w;
            const uint32_t* bottom = picture + (size_t)(height - 1 - i) * w;
            for (int x = 0; x < width; x += 4)
                add(top[x]);
            for (int x = 0; x < width; x += 4)
                add(bottom[x]);
        }
        for (int i = 0; i < bw; ++i) {
            const int left = i, right = width - 1 - i;
            for (int y = 0; y < height; y += 4)
                add(picture[(size_t)y * w + left]);
            for (int y = 0; y < height; y += 4)
                add(picture[(size_t)y * w + right]);
        }
    }
    unsigned char mean[3] = {0, 0, 0};
    if (count > 0) {
        mean[0] = (unsigned char)(sr / count);
        mean[1] = (unsigned char)(sg / count);
        mean[2] = (unsigned char)(sb / count);
    }
    if (red)
        *red = mean[0];
    if (green)
        *green = mean[1];
    if (blue)
        *blue = mean[2];
}

void RZ_GetWhiteValueFromPicture(const unsigned short* picture, float* red, float* green,
                                 float* blue, float width, float height)
{
    const int w = SizeFromFloat(width), h = SizeFromFloat(height);
    float mean[3] = {0.0f, 0.0f, 0.0f};
    if (picture && w > 0 && h > 0) {
        uint64_t total[3] = {0, 0, 0};
        uint64_t count = 0;
        for (int y = 0; y < h; y += 4) {
            const unsigned short* row = picture + (size_t)y * w * 3;
            for (int x = 0; x < w; x += 4) {
                const unsigned short* px = row + (size_t)x * 3;
                total[0] += px[0];
                total[1] += px[1];
                total[2] += px[2];
                ++count;
            }
        }
        for (int c = 0; c < 3; ++c)
            mean[c] = (float)((double)total[c] * kInv65535 / (double)count);
    }
    if (red)
        *red = mean[0];
    if (green)
        *green = mean[1];
    if (blue)
        *blue = mean[2];
}

// ---- percentiles ------------------------------------------------------------------------

void RZ_UI_CalcHistogramPercentil(const unsigned short* picture, int width, int height,
                                  float* out1, float* out2, float* out3,
                                  float share1, float share2, float share3, int step)
{
    int histogram[16384];
    memset(histogram, 0, sizeof(histogram));
    const int s = RZ_imax(1, step);
    int64_t samples = 0;
    if (picture && width > 0 && height > 0) {
        const Lum14 lum;
        for (int y = 0; y < height; y += s) {
            const unsigned short* row = picture + (size_t)y * (size_t)width * 3;
            for (int x = 0; x < width; x += s) {
                const int64_t bin = lum(row + (size_t)x * 3) >> 16;
                if (bin >= 0 && bin < 16384) {
                    ++histogram[bin];
                    ++samples;
                }
            }
        }
    }
    const float shares[3] = {share1, share2, share3};
    int64_t thresholds[3];
    for (int i = 0; i < 3; ++i)
        thresholds[i] = (int64_t)(shares[i] * (float)samples);  // single precision: 0.9 x 100 = 90
    float result[3] = {0.0f, 0.0f, 0.0f};
    int64_t running = 0;
    for (int i = 0; i < 16384; ++i) {
        running += histogram[i];
        for (int k = 0; k < 3; ++k)
            if (result[k] == 0.0f && running >= thresholds[k])
                result[k] = (float)i / 16384.0f;
    }
    if (out1)
        *out1 = result[0];
    if (out2)
        *out2 = result[1];
    if (out3)
        *out3 = result[2];
}

// ---- luminance coefficients from a picture ----------------------------------------------

void RZ_UI_SetLuminanceRGBFromBuffer(const unsigned short* picture, int width, int height, int threaded)
{
    if (!picture) {
        RZ_UI_SetLuminanzConvRGB(1.0f / 3.0f, 1.0f / 3.0f, 1.0f / 3.0f);
        return;
    }
    const int w = RZ_imax(0, width), h = RZ_imax(0, height);
    double sr = 0.0, sg = 0.0, sb = 0.0, sw = 0.0;
    auto addRow = [&](const float row[4]) {
        sr += row[0];
        sg += row[1];
        sb += row[2];
        sw += row[3];
    };

    const size_t rowSlots = ((size_t)h + 1) / 2;
    float* rows = nullptr;
    const int n = RZ_imax(1, RZ_imin(RZ_idealThreadCount * RZ_idealThreadMultiplier, 32));
    if (threaded && w > 0 && h > 0)
        rows = static_cast<float*>(malloc(rowSlots * 4 * sizeof(float)));

    if (threaded && w > 0 && h > 0 && rows) {
        CoefficientJob job{picture, w, rows};
        TaskFuncParams p{};
        p.xfrom = 0;
        p.xto = w;
        p.pdata1 = &job;
        // Bands the pool refuses (cancel request) are measured on this thread.
        RZ_RunBands(RZ_task_SetLuminanceRGBFromBufferRows, &p, h, n, RZ_BANDS_RUN_REFUSED_HERE);
        // Rows in picture order, so the sums do not depend on the band count.
        for (size_t i = 0; i < rowSlots; ++i)
            addRow(rows + i * 4);
    } else {
        // Unthreaded (every 4th pixel of every 4th row), or the threaded sampling on the
        // calling thread when its row slots could not be allocated.
        const int step = threaded ? 2 : 4;
        float row[4];
        for (int y = 0; y < h; y += step) {
            WeightedRowSums(picture + (size_t)y * w * 3, w, step, row);
            addRow(row);
        }
    }
    free(rows);
    StoreCoefficientsFromSums(sr, sg, sb, sw);
}
