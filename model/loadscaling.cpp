// Load scaling of opened bitmaps (see loadscaling.h).
#include "model/loadscaling.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "engine/RZ_calc.h"

float LoadScaleAreaShare(const SLoadOptions& options)
{
    if (options.filterPluginMode)
        return 1.0f;
    // For example, 50 percent gives 50 × 0.0099999998 ≈ 0.5 after rounding to single precision.
    return static_cast<float>(options.scalePercent * static_cast<double>(0.01f));
}

FREE_IMAGE_FILTER LoadScaleFilter(int index)
{
    switch (index) {
    case 0: return FILTER_BOX;
    case 1: return FILTER_BILINEAR;
    case 2: return FILTER_BSPLINE;
    case 3: return FILTER_BICUBIC;
    case 4: return FILTER_CATMULLROM;
    case 5: return FILTER_LANCZOS3;
    default: return FILTER_BILINEAR;
    }
}

bool CalcLoadScaleSize(unsigned width, unsigned height, float factor, int explicitWidth,
                       int explicitHeight, const SLoadOptions& options, float* targetWidth,
                       float* targetHeight)
{
    const float share = LoadScaleAreaShare(options);
    // The area share becomes a per-side scale: 25 percent gives k = 0.5, and with factor 2 gives
    // 1.0.
    float k = std::sqrt(share);
    if (factor > 0.0f)
        k = std::sqrt(share) * factor;

    // Whole percent of each side; the products are 64-bit so that no side can wrap.
    const int64_t m = static_cast<int64_t>(k * 100.0f);
    // A negative m clamps to 0, which makes both sides 0; they are lifted to 1 below.
    const uint64_t mm = m > 0 ? static_cast<uint64_t>(m) : 0u;
    // With 50 percent, k = 0.7071 gives m = 70, so 4000×3000 becomes 2800×2100, which is 49
    // percent of the area.
    float w = static_cast<float>(static_cast<uint64_t>(width) * mm / 100u);
    float h = static_cast<float>(static_cast<uint64_t>(height) * mm / 100u);

    // Smallest side: keep the aspect, lift the smaller side to the minimum.
    float ratioW, ratioH;
    // Sides below 1 are set to 1 so the ratio that divides both sides stays above zero.
    if (w < 1.0f) {
        w = 1.0f;
        ratioW = 1.0f / kLoadScaleMinSide;
    } else {
        ratioW = w / kLoadScaleMinSide;
    }
    if (h < 1.0f) {
        h = 1.0f;
        ratioH = 1.0f / kLoadScaleMinSide;
    } else {
        ratioH = h / kLoadScaleMinSide;
    }
    if (w < kLoadScaleMinSide || h < kLoadScaleMinSide) {
        // Dividing by the smaller ratio lifts the smaller side to 250.25: 500×100 gives ratios
        // 1.998 and 0.3996 and ends at 1251.25×250.25.
        const float ratio = ratioW < ratioH ? ratioW : ratioH;
        w /= ratio;
        h /= ratio;
    }

    // Largest area.
    while (static_cast<double>(w) * static_cast<double>(h) / 1000000.0 > kLoadScaleMaxMegapixels) {
        // Each pass cuts the area by about 1 percent, so the loop stops just below the megapixel
        // limit.
        w *= 0.995f;
        h *= 0.995f;
    }

    // Largest side: shrink while the short side keeps the smallest side.
    bool fits = true;
    const float longSide = w > h ? w : h;
    if (longSide > kLoadScaleMaxSide) {
        const bool wide = w >= h;
        const float ratio = kLoadScaleMaxSide / longSide;
        const float shortSide = (wide ? h : w) * ratio;
        // The 0.01 tolerance lets a short side lifted to exactly 250.25 still fit after float
        // rounding. A 40000×500 target shrinks to 16383×204.8 and does not fit.
        if (shortSide < kLoadScaleMinSide - 0.01f)
            fits = false;
        w = wide ? kLoadScaleMaxSide : w * ratio;
        h = wide ? h * ratio : kLoadScaleMaxSide;
    }

    // Explicit sides replace the whole computed size, skipping the smallest-side and area rules;
    // only the largest side decides fits.
    if (explicitWidth > 0 && explicitHeight > 0) {
        w = static_cast<float>(explicitWidth);
        h = static_cast<float>(explicitHeight);
        fits = w <= kLoadScaleMaxSide && h <= kLoadScaleMaxSide;
    }
    if (targetWidth)
        *targetWidth = w;
    if (targetHeight)
        *targetHeight = h;
    return fits;
}

FIBITMAP* RescaleFreeImage(FIBITMAP* bitmap, float factor, int width, int height,
                           const SLoadOptions& options, bool* tooNarrow)
{
    if (tooNarrow)
        *tooNarrow = false;
    const double start = RZ_UI_GetActualTime();
    const FREE_IMAGE_FILTER filter = LoadScaleFilter(options.scaleFilterIndex);
    if (!bitmap)
        return nullptr;

    const unsigned W = FreeImage_GetWidth(bitmap);
    const unsigned H = FreeImage_GetHeight(bitmap);
    float w = 0.0f, h = 0.0f;
    // On failure the bitmap is unloaded here, so the caller must not use it afterwards.
    if (!CalcLoadScaleSize(W, H, factor, width, height, options, &w, &h)) {
        std::printf("ReScaling Image: %u,%u -> no size within %g pixels per side\n", W, H,
                    static_cast<double>(kLoadScaleMaxSide));
        std::fflush(stdout);
        FreeImage_Unload(bitmap);
        if (tooNarrow)
            *tooNarrow = true;
        return nullptr;
    }

    // Within one pixel on both sides the same bitmap comes back and nothing is printed.
    if (std::fabs(static_cast<float>(W) - w) < 1.0f && std::fabs(static_cast<float>(H) - h) < 1.0f)
        return bitmap;

    std::printf("ReScaling Image: %u,%u -> %f,%f\n", W, H, static_cast<double>(w),
                static_cast<double>(h));
    // The float sizes are truncated: 1251.25 becomes 1251.
    FIBITMAP* scaled = FreeImage_Rescale(bitmap, static_cast<int>(w), static_cast<int>(h), filter);
    // When FreeImage_Rescale returns null, the source bitmap is returned unchanged, and the finish
    // line is still printed.
    if (scaled) {
        std::printf("Clone Metadata\n");
        FreeImage_CloneMetadata(scaled, bitmap);
        std::printf("Unload Source Image\n");
        FreeImage_Unload(bitmap);
        bitmap = scaled;
    }
    std::printf("ReScaling finsihed - %11.4f ms\n", RZ_UI_CalcTimeDifference(start));
    std::fflush(stdout);
    return bitmap;
}
