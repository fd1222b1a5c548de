// FreeImage bitmap of any supported image type -> interleaved 16-bit RGB, and file names.
#include "model/exposure.h"

#include "engine/RZ_calc.h"

#include <cmath>
#include <cstdio>

namespace {

// Float result to a 16-bit channel: below 0 (and NaN) 0, above 65535 65535, else truncated.
inline unsigned short ClampTo16(float v)
{
    // `!(v > 0.f)` is true for NaN as well as for zero and negative values, so NaN never reaches
    // the cast, where converting it to an integer would be undefined.
    if (!(v > 0.f))
        return 0;
    if (v > 65535.f)
        return 65535;
    return static_cast<unsigned short>(v);
}

// Rows are packed at width * 3 values each. The product is formed in size_t, so the offset of a
// late row in a very large picture does not wrap at 32 bits.
inline unsigned short* DestRow(unsigned short* destination, unsigned width, unsigned y)
{
    return destination + static_cast<size_t>(y) * width * 3;
}

// 8-bit bitmap (24 or 32 bits per pixel) on the calling thread: blue, green, red bytes,
// each shifted left by 8.
void FromBitmap8(FIBITMAP* bitmap, unsigned width, unsigned height, unsigned short* destination)
{
    // FreeImage_GetLine is the unpadded row length in bytes, so this yields 3 for 24-bit and 4 for
    // 32-bit bitmaps. For example, a 100-pixel row at 32 bits is 400 bytes, and 400 / 100 gives 4.
    const unsigned bytesPerPixel = FreeImage_GetLine(bitmap) / width;
    for (unsigned y = 0; y < height; ++y) {
        // FreeImage keeps the bottom row first, so destination row y reads scanline height - 1 -
        // y.
        const BYTE* src = FreeImage_GetScanLine(bitmap, static_cast<int>(height - 1 - y));
        unsigned short* dst = DestRow(destination, width, y);
        for (unsigned x = 0; x < width; ++x, src += bytesPerPixel, dst += 3) {
            // The FI_RGBA_* indices select channels in the platform's byte order. Shifting by 8
            // maps 255 to 65280, not to 65535.
            dst[0] = static_cast<unsigned short>(src[FI_RGBA_RED] << 8);
            dst[1] = static_cast<unsigned short>(src[FI_RGBA_GREEN] << 8);
            dst[2] = static_cast<unsigned short>(src[FI_RGBA_BLUE] << 8);
        }
    }
}

// Float pictures (grey FIT_FLOAT: one value per pixel; FIT_RGBAF: red, green, blue of four):
// negative and NaN values become 0 in the bitmap, then (v - min) / range is raised to
// 1 / (gamma + add) with add = ln(ln(range) + 1) for ranges above 1.
void FromFloatNormalised(FIBITMAP* bitmap, unsigned width, unsigned height, unsigned stride,
                         unsigned short* destination)
{
    // Stride 1 is grey FIT_FLOAT. Stride 4 is FIT_RGBAF, where only the first three floats of each
    // pixel are scanned and the alpha float is skipped.
    const unsigned channels = stride == 1 ? 1 : 3;
    float minValue = 1e8f;
    float maxValue = 0.f;
    for (unsigned y = 0; y < height; ++y) {
        float* row = reinterpret_cast<float*>(FreeImage_GetScanLine(bitmap, static_cast<int>(y)));
        for (unsigned x = 0; x < width; ++x) {
            float* px = row + static_cast<size_t>(x) * stride;
            for (unsigned c = 0; c < channels; ++c) {
                // Written as a negated `>=` so that NaN is caught too. This writes into the bitmap
                // itself, which is why the caller's bitmap may change.
                if (!(px[c] >= 0.f))
                    px[c] = 0.f;  // negative or NaN
                // Infinite values stay in the bitmap but are kept out of the minimum and maximum.
                // In the second pass, with a positive exponent, they become inf and ClampTo16
                // turns them into 65535.
                if (std::isinf(px[c]))
                    continue;     // an infinite value would make every other value black
                if (px[c] < minValue)
                    minValue = px[c];
                if (px[c] > maxValue)
                    maxValue = px[c];
            }
        }
    }
    // A flat picture would give a range of 0. For example, if every value is 2.0, the range
    // becomes 0.001 and every pixel maps to (2 - 2) / 0.001 = 0.
    if (maxValue <= minValue)
        maxValue = minValue + 0.001f;
    const float range = maxValue - minValue;
    // Example: min 0 and max 1000 give range 1000, and add = ln(ln 1000 + 1) = ln(7.908) ≈ 2.07.
    // With a gamma of 2.2 the exponent is then 1 / 4.27 ≈ 0.234, so wider ranges are compressed
    // harder. A range of at most 1 adds nothing.
    const float add = range > 1.f ? std::log(std::log(range) + 1.f) : 0.f;
    std::printf("Min: %f | Max: %f -> add: %f\r\n", minValue, maxValue, add);
    const float exponent = 1.f / (RZ_UI_GetHDRGammaValue() + add);

    for (unsigned y = 0; y < height; ++y) {
        const float* row =
            reinterpret_cast<const float*>(FreeImage_GetScanLine(bitmap, static_cast<int>(height - 1 - y)));
        unsigned short* dst = DestRow(destination, width, y);
        for (unsigned x = 0; x < width; ++x, dst += 3) {
            const float* px = row + static_cast<size_t>(x) * stride;
            for (unsigned c = 0; c < 3; ++c) {
                // A grey picture has one value per pixel, and it is copied into all three
                // channels.
                const float v = px[channels == 1 ? 0 : c];
                // (v - min) / range lies in 0..1 for finite values. It is raised to the exponent,
                // scaled to 65535 and clamped.
                dst[c] = ClampTo16(std::pow((v - minValue) / range, exponent) * 65535.f);
            }
        }
    }
}

// 16-bit colour pixels (FIRGB16 or FIRGBA16; alpha is dropped), bottom row of the bitmap last.
template <typename Pixel>
void FromRGB16(FIBITMAP* bitmap, unsigned width, unsigned height, unsigned short* destination)
{
    // Only the red, green and blue members are read, so the alpha of FIRGBA16 is never touched.
    // Rows are inverted as in FromBitmap8.
    for (unsigned y = 0; y < height; ++y) {
        const Pixel* src =
            reinterpret_cast<const Pixel*>(FreeImage_GetScanLine(bitmap, static_cast<int>(height - 1 - y)));
        unsigned short* dst = DestRow(destination, width, y);
        for (unsigned x = 0; x < width; ++x, dst += 3) {
            dst[0] = src[x].red;
            dst[1] = src[x].green;
            dst[2] = src[x].blue;
        }
    }
}

}  // namespace

void CExposure::own_FreeImage_ConvertToRGB16(FIBITMAP* bitmap, unsigned short* destination,
                                             bool threaded)
{
    // Every early return leaves the destination untouched and also skips the HDR-mode and
    // luminance settings at the end.
    if (!bitmap || !destination || !FreeImage_HasPixels(bitmap))
        return;
    const FREE_IMAGE_TYPE type = FreeImage_GetImageType(bitmap);
    // Types whose enum value lies beyond FIT_RGBAF are rejected here. Unhandled types with lower
    // values reach the default case instead.
    if (type > FIT_RGBAF)
        return;
    const unsigned width = FreeImage_GetWidth(bitmap);
    const unsigned height = FreeImage_GetHeight(bitmap);
    if (width == 0 || height == 0)
        return;

    switch (type) {
    case FIT_BITMAP: {
        // 24- and 32-bit colour is read directly; palettes, grey, 16-bit colour and the
        // rest go through a temporary 24-bit copy.
        FIBITMAP* source = bitmap;
        FIBITMAP* converted = nullptr;
        const FREE_IMAGE_COLOR_TYPE colorType = FreeImage_GetColorType(bitmap);
        // Only RGB or RGB-with-alpha at 24 bits or more is read directly. The converted copy
        // belongs to this function and is unloaded after either conversion path.
        if (!((colorType == FIC_RGB || colorType == FIC_RGBALPHA) && FreeImage_GetBPP(bitmap) >= 24)) {
            converted = FreeImage_ConvertTo24Bits(bitmap);
            if (!converted)
                return;
            source = converted;
        }
        RZ_UI_SetLoadedIsHDRMode(0);
        // The threaded engine routine gets the pitch, the padded scanline length in bytes. The
        // other path walks scanlines on the calling thread.
        if (threaded)
            RZ_own_FreeImage_frombitmap(static_cast<int>(width), static_cast<int>(height), source,
                                        static_cast<int>(FreeImage_GetPitch(source)), destination);
        else
            FromBitmap8(source, width, height, destination);
        if (converted)
            FreeImage_Unload(converted);
        break;
    }
    case FIT_UINT16:
        RZ_UI_SetLoadedIsHDRMode(0);
        // Each grey 16-bit value is repeated into R, G and B, with rows inverted.
        for (unsigned y = 0; y < height; ++y) {
            const unsigned short* src =
                reinterpret_cast<const unsigned short*>(FreeImage_GetScanLine(bitmap, static_cast<int>(height - 1 - y)));
            unsigned short* dst = DestRow(destination, width, y);
            for (unsigned x = 0; x < width; ++x, dst += 3)
                dst[0] = dst[1] = dst[2] = src[x];
        }
        break;
    case FIT_FLOAT:
        // FIT_FLOAT and FIT_RGBAF have no threaded variant: normalisation always runs on the
        // calling thread and ignores `threaded`.
        RZ_UI_SetLoadedIsHDRMode(1);
        FromFloatNormalised(bitmap, width, height, 1, destination);
        break;
    case FIT_RGB16:
        RZ_UI_SetLoadedIsHDRMode(0);
        if (threaded) {
            RZ_own_FreeImage_fromrgb16(static_cast<int>(width), static_cast<int>(height), bitmap,
                                       static_cast<int>(FreeImage_GetPitch(bitmap)), destination);
        } else {
            FromRGB16<FIRGB16>(bitmap, width, height, destination);
        }
        break;
    case FIT_RGBA16:
        RZ_UI_SetLoadedIsHDRMode(0);
        // FIT_RGBA16 is always converted on the calling thread, whatever `threaded` says.
        FromRGB16<FIRGBA16>(bitmap, width, height, destination);
        break;
    case FIT_RGBF:
        std::printf("Image Type: FIT_RGBF - MT: %d\n", threaded ? 1 : 0);
        RZ_UI_SetLoadedIsHDRMode(1);
        if (threaded) {
            RZ_own_FreeImage_fromrgbf(static_cast<int>(width), static_cast<int>(height), bitmap,
                                      static_cast<int>(FreeImage_GetPitch(bitmap)), destination);
        } else {
            // Unlike the normalised float types, there is no min/max pass here; each value is only
            // raised to 1 / gamma. A value of 1.0 gives 65535, larger values clamp to 65535, and
            // negatives give NaN from pow and then 0.
            const float exponent = 1.f / RZ_UI_GetHDRGammaValue();
            for (unsigned y = 0; y < height; ++y) {
                const FIRGBF* src =
                    reinterpret_cast<const FIRGBF*>(FreeImage_GetScanLine(bitmap, static_cast<int>(height - 1 - y)));
                unsigned short* dst = DestRow(destination, width, y);
                for (unsigned x = 0; x < width; ++x, dst += 3) {
                    dst[0] = ClampTo16(std::pow(src[x].red, exponent) * 65535.f);
                    dst[1] = ClampTo16(std::pow(src[x].green, exponent) * 65535.f);
                    dst[2] = ClampTo16(std::pow(src[x].blue, exponent) * 65535.f);
                }
            }
        }
        break;
    case FIT_RGBAF:
        RZ_UI_SetLoadedIsHDRMode(1);
        FromFloatNormalised(bitmap, width, height, 4, destination);
        break;
    default:
        // Returning here, rather than breaking, also skips the luminance coefficients, so
        // unsupported types leave the engine settings unchanged.
        return;  // FIT_UNKNOWN, FIT_INT16, FIT_UINT32, FIT_INT32, FIT_DOUBLE, FIT_COMPLEX
    }

    // The last converted picture decides the engine's luminance coefficients.
    if (sm_Options.bAutoLuminance)
        RZ_UI_SetLuminanceRGBFromBuffer(destination, static_cast<int>(width), static_cast<int>(height),
                                        threaded ? 1 : 0);
    else
        RZ_UI_SetLuminanzConvRGB(sm_Options.fLuminanceR, sm_Options.fLuminanceG, sm_Options.fLuminanceB);
}

QString CExposure::ExtractFileName(const QString& path)
{
    // section(sep, -1, -1) is the text after the last separator, or the whole string when there is
    // none. For "C:\a/b.jpg" this gives "a/b.jpg" after the backslash and "b.jpg" after the slash,
    // and the shorter one wins. When the lengths are equal, the slash result is returned.
    const QString afterBackslash = path.section(QLatin1Char('\\'), -1, -1);
    const QString afterSlash = path.section(QLatin1Char('/'), -1, -1);
    return afterBackslash.length() < afterSlash.length() ? afterBackslash : afterSlash;
}
