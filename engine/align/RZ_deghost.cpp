// De-ghosting: de-ghost maps, block comparison, motion map and manual-weight row tasks.
#include "align/RZ_deghost.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "align/RZ_brushes.h"
#include "core/RZ_math.h"
#include "core/RZ_settings.h"
#include "frame/RZ_lutpasses.h"

namespace {

constexpr int kLumBins = 16384;
constexpr int kBlockSizes[9] = {16, 14, 12, 10, 8, 6, 4, 2, 1};

// Luminance coefficients x 16384, truncated.
void ScaledCoefficients(uint32_t* cr, uint32_t* cg, uint32_t* cb)
{
    float r = 0.0f, g = 0.0f, b = 0.0f;
    RZ_UI_GetLuminanzConvRGB(&r, &g, &b);
    auto scale = [](float c) -> uint32_t {
        const float s = c * 16384.0f;
        return s > 0.0f ? (uint32_t)(s > 16384.0f ? 16384.0f : s) : 0u;
    };
    *cr = scale(r);
    *cg = scale(g);
    *cb = scale(b);
}

// Luminance index 0..16383 (limited, in case the coefficients add up to more than 1).
inline int LumIndex(const unsigned short* px, uint32_t cr, uint32_t cg, uint32_t cb)
{
    const uint64_t s = (uint64_t)px[0] * cr + (uint64_t)px[1] * cg + (uint64_t)px[2] * cb;
    const uint64_t l = s >> 16;
    return l > (uint64_t)(kLumBins - 1) ? kLumBins - 1 : (int)l;
}

int ClampMethod(int method) { return (method >= 0 && method <= 3) ? method : 0; }

// Per-pixel value 0..255 of the local form.
inline int LocalValue(int method, const unsigned short* px, uint32_t cr, uint32_t cg,
                      uint32_t cb)
{
    const uint32_t r = px[0], g = px[1], b = px[2];
    switch (method) {
    case 1:
        return (int)((r + 2 * g + b) >> 10);
    case 2: {
        const uint32_t m = r > g ? (r > b ? r : b) : (g > b ? g : b);
        return (int)(m >> 8);
    }
    case 3: {
        const uint32_t mx = r > g ? (r > b ? r : b) : (g > b ? g : b);
        const uint32_t mn = r < g ? (r < b ? r : b) : (g < b ? g : b);
        return (int)((mx - mn) >> 8);
    }
    default: {
        const uint64_t s = (uint64_t)r * cr + (uint64_t)g * cg + (uint64_t)b * cb;
        const uint64_t v = s >> 22;
        return v > 255 ? 255 : (int)v;
    }
    }
}

int NeighbourhoodRadius(int method)
{
    static const int radius[4] = {4, 6, 5, 4};
    return radius[method];
}

// Paints one de-ghosting dab (disc) at x, and in panorama mode also one map width to the
// right and to the left.
void PaintDab(int width, int height, short* map, float x, float y, float radius,
              float strength, int panorama)
{
    if (!map)
        return;
    RZ_BrushPaintType(0, width, height, map, x, y, radius, strength);
    if (panorama) {
        RZ_BrushPaintType(0, width, height, map, x + (float)width, y, radius, strength);
        RZ_BrushPaintType(0, width, height, map, x - (float)width, y, radius, strength);
    }
}

}  // namespace

void RZ_convertToDeGhostMTB(const unsigned short* image, unsigned char* map, int width,
                            int height, float* fraction45, float* fraction55)
{
    if (!image || !map || width < 1 || height < 1)
        return;
    uint32_t cr, cg, cb;
    ScaledCoefficients(&cr, &cg, &cb);

    // Histogram, sampled like the level maps.
    int32_t* hist = static_cast<int32_t*>(calloc(kLumBins, sizeof(int32_t)));
    if (!hist)
        return;
    int sx = 1, sy = 1;
    // Both sides below 800 pixels give a quotient of at most 1, so every pixel is sampled.
    // Otherwise each axis steps by its own quotient: 1200 x 600 gives sx = 3 and sy = 1.
    if (!(width / 400 <= 1 && height / 400 <= 1)) {
        sx = width / 400 > 1 ? width / 400 : 1;
        sy = height / 400 > 1 ? height / 400 : 1;
    }
    int64_t samples = 0;
    for (int y = 0; y < height; y += sy) {
        const unsigned short* row = image + (size_t)y * (size_t)width * 3;
        for (int x = 0; x < width; x += sx) {
            ++hist[LumIndex(row + (size_t)x * 3, cr, cg, cb)];
            ++samples;
        }
    }

    // The fraction of bin i with c(i) < target <= c(i + 1).
    const int64_t t45 = samples * 45 / 100;
    const int64_t t55 = samples * 55 / 100;
    float f45 = 0.0f, f55 = 1.0f;
    bool found45 = false, found55 = false;
    int64_t cum = hist[0];
    // The loop stops early once both percentiles are found. hist[0] is already in cum, so each
    // step looks one bin ahead.
    for (int i = 0; i < kLumBins - 1 && !(found45 && found55); ++i) {
        const int64_t next = cum + hist[i + 1];
        if (!found45 && cum < t45 && t45 <= next) {
            f45 = (float)i / 16383.0f;
            found45 = true;
        }
        if (!found55 && cum < t55 && t55 <= next) {
            f55 = (float)i / 16383.0f;
            found55 = true;
        }
        cum = next;
    }

    // Table from luminance index to class, reusing the histogram's storage.
    const int lo = (int)(f45 * 16383.0f);
    const int hi = (int)(f55 * 16383.0f);
    // The histogram is no longer read at this point, and its 16384 ints leave room for the 16384
    // one-byte classes. The middle band lo..hi, including both ends, becomes uncertain (2).
    unsigned char* table = reinterpret_cast<unsigned char*>(hist);
    for (int i = 0; i < kLumBins; ++i)
        table[i] = i < lo ? 0 : (i <= hi ? 2 : 1);

    const size_t pixels = (size_t)width * (size_t)height;
    for (size_t i = 0; i < pixels; ++i)
        map[i] = table[LumIndex(image + i * 3, cr, cg, cb)];
    free(hist);

    if (fraction45)
        *fraction45 = f45;
    if (fraction55)
        *fraction55 = f55;
}

void RZ_convertToDeGhostMTBlocalMethod(int method, const unsigned short* image,
                                       unsigned char* map, int width, int height,
                                       float* fraction45, float* fraction55)
{
    if (!image || !map || width < 1 || height < 1)
        return;
    // The method must be limited before NeighbourhoodRadius indexes its four-entry table with it.
    method = ClampMethod(method);
    const int K = NeighbourhoodRadius(method);
    uint32_t cr, cg, cb;
    ScaledCoefficients(&cr, &cg, &cb);

    const size_t pixels = (size_t)width * (size_t)height;
    uint16_t* values = static_cast<uint16_t*>(malloc(pixels * sizeof(uint16_t)));
    // When the value buffer cannot be allocated, the lambda below computes each value from the
    // image on every lookup. The map comes out the same, only slower.
    if (values) {
        for (size_t i = 0; i < pixels; ++i)
            values[i] = (uint16_t)LocalValue(method, image + i * 3, cr, cg, cb);
    }
    auto value = [&](int x, int y) -> int {
        const size_t i = (size_t)y * (size_t)width + (size_t)x;
        return values ? values[i] : LocalValue(method, image + i * 3, cr, cg, cb);
    };

    // Sliding histogram of the diamond |dx| + |dy| <= K along each row.
    int hist[256];
    for (int y = 0; y < height; ++y) {
        // The histogram is rebuilt at the start of each row. For x = 0 it holds, in every row
        // within K of y, the columns 0..hw (hw = K - |dy|), cut at the right edge.
        memset(hist, 0, sizeof(hist));
        int64_t count = 0;
        for (int dy = -K; dy <= K; ++dy) {
            const int yy = y + dy;
            if (yy < 0 || yy >= height)
                continue;
            const int hw = K - (dy < 0 ? -dy : dy);
            const int x1 = hw < width - 1 ? hw : width - 1;
            for (int xx = 0; xx <= x1; ++xx) {
                ++hist[value(xx, yy)];
                ++count;
            }
        }
        for (int x = 0; x < width; ++x) {
            // Moving one pixel right, each diamond row drops column x - 1 - hw and gains column x
            // + hw. Columns outside the image are neither removed nor added, so count is the
            // number of neighbourhood pixels inside the image.
            if (x > 0) {
                for (int dy = -K; dy <= K; ++dy) {
                    const int yy = y + dy;
                    if (yy < 0 || yy >= height)
                        continue;
                    const int hw = K - (dy < 0 ? -dy : dy);
                    const int out = x - 1 - hw;
                    const int in = x + hw;
                    if (out >= 0) {
                        --hist[value(out, yy)];
                        --count;
                    }
                    if (in < width) {
                        ++hist[value(in, yy)];
                        ++count;
                    }
                }
            }
            // A full diamond with K = 4 has 41 pixels, giving t45 = 18 and t55 = 22. lo is the
            // first value whose running count exceeds 18, hi the first exceeding 22. The scan
            // stops at hi, which is never below lo.
            const int64_t t45 = count * 45 / 100;
            const int64_t t55 = count * 55 / 100;
            int lo = 255, hi = 255;
            bool haveLo = false;
            int64_t cum = 0;
            for (int i = 0; i < 256; ++i) {
                cum += hist[i];
                if (!haveLo && cum > t45) {
                    lo = i;
                    haveLo = true;
                }
                if (cum > t55) {
                    hi = i;
                    break;
                }
            }
            const int v = value(x, y);
            unsigned char cls;
            // With method 0, values of 248 and above never become bright and values below 9 never
            // dark. Both land in the uncertain class, as do values from lo up to hi.
            if (method == 0) {
                if (v > hi && v < 248)
                    cls = 1;
                else if (v >= lo || v < 9)
                    cls = 2;
                else
                    cls = 0;
            } else {
                cls = v > hi ? 1 : (v < lo ? 0 : 2);
            }
            map[(size_t)y * (size_t)width + (size_t)x] = cls;
        }
    }
    free(values);
    if (fraction45)
        *fraction45 = 0.45f;
    if (fraction55)
        *fraction55 = 0.55f;
}

void RZ_convertToDeGhostMTBlocal(const unsigned short* image, unsigned char* map, int width,
                                 int height, float* fraction45, float* fraction55)
{
    RZ_convertToDeGhostMTBlocalMethod(RZ_UI_GetDeGhostLocalMethod(), image, map, width, height,
                                      fraction45, fraction55);
}

float RZ_DeGhostErrorThreshold(int localMode, float strength)
{
    // Local form at strength 1 gives 0.18 - 0.06 = 0.12. Global form at strength 0.5 gives 0.14 -
    // 0.03 = 0.11.
    return (localMode ? 0.18f : 0.14f) - 0.06f * strength;
}

float RZ_DeGhostDabRadius(int blockSize)
{
    // A block of 16 gives 1^0.8 x 66 = 66. A block of 8 gives 0.5^0.8 x 66, about 37.9 preview
    // pixels.
    return RZ_pow((float)blockSize * 0.0625f, 0.8f) * 66.0f;
}

float RZ_DeGhostSmoothRadius(int width, int height, float strength)
{
    const int side = width > height ? width : height;
    // For 1000 x 800 at strength 0 this is 1000 x 0.5 x 0.48 - 1 = 239. At strength 1 it is 1000 x
    // 0.02 x 0.48 - 1 = 8.6.
    return (float)side * (0.5f - 0.48f * strength) * 0.48f - 1.0f;
}

int RZ_CalcDeGhost(int pw, int ph, int W, int H, const unsigned short* image,
                   const unsigned char* referenceMap, float strength, short* previewMap,
                   short* fullMap)
{
    if (!image || !referenceMap || pw < 1 || ph < 1)
        return RZ_ERR_NOBUFFER;
    const int localMode = RZ_UI_GetDeGhostLocalMode();
    const int method = ClampMethod(RZ_UI_GetDeGhostLocalMethod());
    const int panorama = RZ_UI_GetPainterPanoramaMode();
    float f = RZ_UI_GetPreviewScalingFactor();
    // The fallback factor is the ratio of the longer sides. A 500-pixel preview of a 2000-pixel
    // image gives 0.25.
    if (!(f > 0.0f) && W > 0 && H > 0)
        f = (float)(pw > ph ? pw : ph) / (float)(W > H ? W : H);
    if (W < 1 || H < 1 || !(f > 0.0f))
        fullMap = nullptr;  // no full size to paint into

    const size_t pixels = (size_t)pw * (size_t)ph;
    unsigned char* map = static_cast<unsigned char*>(malloc(pixels));
    if (!map)
        return RZ_ERR_NOMEMORY;

    float f45 = 0.0f, f55 = 0.0f;
    // The image's map is built with the same form and method as the comparison settings. The
    // reference map is assumed to match them.
    if (localMode)
        RZ_convertToDeGhostMTBlocalMethod(method, image, map, pw, ph, &f45, &f55);
    else
        RZ_convertToDeGhostMTB(image, map, pw, ph, &f45, &f55);
    const float E = RZ_DeGhostErrorThreshold(localMode, strength);
    printf("DeGhost MinError: %f - mtb45: %f / mtb55: %f \r\n", E, f45, f55);

    // This returns 0, not an error code: the image has too little contrast to compare, so nothing
    // is painted.
    if (f45 <= 0.02f || f45 >= 0.98f || f55 <= 0.02f || f55 >= 0.98f) {
        free(map);
        return 0;
    }

    int result = 0;
    // With method 3 the loop also runs through block sizes 2 and 1, the last two entries of
    // kBlockSizes.
    const int levels = method == 3 ? 9 : 7;
    for (int level = 0; level < levels; ++level) {
        const int B = kBlockSizes[level];
        const float rho = RZ_DeGhostDabRadius(B);
        for (int by = 0; by < ph; by += B) {
            // Blocks at the right and bottom edges are cut to the remaining width and height. T
            // below uses that cut size.
            const int bh = by + B <= ph ? B : ph - by;
            for (int bx = 0; bx < pw; bx += B) {
                const int bw = bx + B <= pw ? B : pw - bx;
                int n = 0, u = 0;
                for (int y = by; y < by + bh; ++y) {
                    const size_t row = (size_t)y * (size_t)pw;
                    for (int x = bx; x < bx + bw; ++x) {
                        const unsigned char a = map[row + x];
                        const unsigned char r = referenceMap[row + x];
                        // A pixel uncertain in either map counts only toward u. It can never count
                        // as a disagreement.
                        if (a == 2 || r == 2)
                            ++u;
                        else if (a != r)
                            ++n;
                    }
                }
                const float T = (float)(bw * bh);
                const float err = (float)n / T;
                // For example, a 16 x 16 block with 40 disagreements and 100 uncertain pixels has
                // err about 0.156 and an uncertain share of about 0.39. It is painted when E is
                // below 0.156.
                if (!(err > E && (float)u / T < 0.65f))
                    continue;

                // Marking the whole block uncertain gives it an uncertain share of 1 at every
                // finer level. Those levels therefore skip these pixels.
                for (int y = by; y < by + bh; ++y)
                    memset(map + (size_t)y * (size_t)pw + bx, 2, (size_t)bw);
                // The dab is negative, lowering manual weight. err = 0.0625 at strength 1 gives t
                // = -0.5.
                const float t = -strength * RZ_pow(err, 0.25f);
                // The centre uses B / 2 even for a cut edge block, so it may fall outside that
                // block.
                const float px = (float)(bx + B / 2);
                const float py = (float)(by + B / 2);
                PaintDab(pw, ph, previewMap, px, py, rho, t, panorama);
                if (fullMap)
                    PaintDab(W, H, fullMap, px / f, py / f, rho / f, t, panorama);
                result = 1;
            }
        }
    }
    free(map);
    return result;
}

void RZ_MotionMapRamp(unsigned short* ramp)
{
    if (!ramp)
        return;
    static const float c[6][3] = {{0.7f, 0.5f, 0.7f}, {0.4f, 0.4f, 0.8f}, {0.3f, 0.9f, 0.9f},
                                  {0.2f, 1.0f, 0.0f}, {1.0f, 1.0f, 0.1f}, {1.0f, 0.0f, 0.0f}};
    for (int i = 0; i < 256; ++i) {
        // t runs from 0 to about 4.98, so k is 0..4 and k + 1 never passes the sixth colour. i =
        // 128 gives t = 2.5: halfway between the third and fourth colours.
        const float t = (float)i / 256.0f * 5.0f;
        const int k = (int)std::floor(t);
        const float f = t - (float)k;
        for (int ch = 0; ch < 3; ++ch)
            ramp[i * 3 + ch] =
                (unsigned short)(((1.0f - f) * c[k][ch] + f * c[k + 1][ch]) * 65535.0f);
    }
}

void RZ_calcMotionMapRows(const unsigned short* const* images, int count, int width,
                          unsigned short* result, int first, int end)
{
    if (!images || !result || width < 1)
        return;
    unsigned short ramp[256 * 3];
    RZ_MotionMapRamp(ramp);
    // Only the start row is limited. end is used as given.
    for (int y = first < 0 ? 0 : first; y < end; ++y) {
        for (int x = 0; x < width; ++x) {
            const size_t i = ((size_t)y * (size_t)width + (size_t)x) * 3;
            int lowest = 0, highest = 0;
            bool any = false;
            for (int e = 0; e < count; ++e) {
                if (!images[e])
                    continue;
                const unsigned short* px = images[e] + i;
                const int s = (int)px[0] + (int)px[1] + (int)px[2];
                // The first non-null image sets both extremes. With no image, both stay 0 and the
                // pixel gets ramp entry 0.
                if (!any || s < lowest)
                    lowest = s;
                if (!any || s > highest)
                    highest = s;
                any = true;
            }
            // The spread reaches at most 3 x 65535, so g stays just below 1. A spread of 19660
            // gives g of about 0.1, sqrt of about 0.316, and index 80.
            const float g = (float)(highest - lowest) / 65535.0f * 0.33333f;
            int idx = (int)(RZ_sqrt(g) * 255.0f);
            idx = idx < 0 ? 0 : (idx > 255 ? 255 : idx);
            memcpy(result + i, ramp + idx * 3, 3 * sizeof(unsigned short));
        }
    }
}

void RZ_task_CalcDeGhostSumManualWeights(TaskFuncParams p)
{
    const RZ_DeGhostSumManualWeightsV* v = static_cast<const RZ_DeGhostSumManualWeightsV*>(p.pv);
    if (!v || !v->maps || !v->output || v->width < 1)
        return;
    for (int y = p.yfrom; y < p.yto; ++y) {
        const size_t row = (size_t)y * (size_t)v->width;
        for (int x = 0; x < v->width; ++x) {
            int positive = 0, negative = 0;
            for (int m = 0; m < v->mapcount; ++m) {
                if (!v->maps[m])
                    continue;
                // Map values are -32767..32767, so the index stays inside a table of at least
                // 65536 entries.
                const int shaped = RZ_mwtemp_table[(int)v->maps[m][row + x] + 32768];
                if (shaped >= 0) {
                    if (shaped > positive)
                        positive = shaped;
                } else {
                    // Positive shaped values combine by maximum, negative ones by summing their
                    // halves. For 1000, -4000 and -6000: P = 1000, N = 2000 + 3000 = 5000, and the
                    // output is 4000.
                    negative += (-shaped) / 2;
                }
            }
            const int out = (negative < 32767 ? negative : 32767) - positive;
            v->output[row + x] = (short)(out > 0 ? out : 0);
        }
    }
}

void RZ_task_CalcDeGhostLuminanceBalance(TaskFuncParams p)
{
    const RZ_DeGhostLuminanceBalanceV* v = static_cast<const RZ_DeGhostLuminanceBalanceV*>(p.pv);
    if (!v || !v->image || !v->reference || !v->weights || v->width < 1)
        return;
    for (int y = p.yfrom; y < p.yto; ++y) {
        const size_t row = (size_t)y * (size_t)v->width;
        for (int x = 0; x < v->width; ++x) {
            unsigned short* px = v->image + (row + x) * 3;
            const int S = (int)px[0] + (int)px[1] + (int)px[2];
            // Skipping a zero sum avoids dividing by it. Such a pixel is left black.
            if (S == 0)
                continue;
            const unsigned short* rp = v->reference + (row + x) * 3;
            const int Sr = (int)rp[0] + (int)rp[1] + (int)rp[2];
            float l = (float)v->weights[row + x] / 16383.0f;
            if (l < 0.0f)
                l = 0.0f;  // negative weight: keep the pixel as it is
            const float factor =
                (float)Sr / (float)S * RZ_min(l, 1.0f) + (l <= 1.0f ? 1.0f - l : 0.0f);
            for (int c = 0; c < 3; ++c) {
                const float nv = (float)px[c] * factor;
                // The product can exceed 16 bits when Sr is larger than S, so it is limited to
                // 65535.
                px[c] = (unsigned short)(nv >= 65535.0f ? 65535 : (int)nv);
            }
        }
    }
}

int RZ_CalcDeGhostLuminanceBalance() { return 0; }
