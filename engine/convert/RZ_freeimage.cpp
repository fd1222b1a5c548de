// Conversions between FreeImage bitmaps (bottom row first) and engine RGB16 pictures (top
// row first). The pixel work is done by the bottom-up block converters of RZ_convert.cpp;
// this file only reads the bitmap's layout and checks it against the caller's size, so a
// bitmap of another type or a smaller size is never read or written out of range.
#include "core/RZ_convert.h"

#include "core/RZ_settings.h"

#include <FreeImage.h>

namespace {

int RZ_fiBands()
{
    const int threads = RZ_idealThreadCount < 1 ? 1 : RZ_idealThreadCount;
    const int mult = RZ_idealThreadMultiplier < 1 ? 1 : RZ_idealThreadMultiplier;
    return threads * mult;
}

// The bitmap has pixels of `type`, is at least width x height, and `pitch` (when not
// negative) lies between the bytes of `width` pixels and the bitmap's own pitch.
bool RZ_fiFits(FIBITMAP* bitmap, FREE_IMAGE_TYPE type, int width, int height, long long pitch,
               unsigned bytesPerPixel)
{
    if (!bitmap || width <= 0 || height <= 0 || !FreeImage_HasPixels(bitmap))
        return false;
    if (FreeImage_GetImageType(bitmap) != type)
        return false;
    if (FreeImage_GetWidth(bitmap) < (unsigned)width || FreeImage_GetHeight(bitmap) < (unsigned)height)
        return false;
    if (pitch >= 0 && (pitch < (long long)width * bytesPerPixel ||
                       pitch > (long long)FreeImage_GetPitch(bitmap)))
        return false;
    return true;
}

}  // namespace

void RZ_own_FreeImage_frombitmap(int width, int height, FIBITMAP* bitmap, int /*pitch*/,
                                 unsigned short* destination)
{
    if (!destination || !RZ_fiFits(bitmap, FIT_BITMAP, width, height, -1, 0))
        return;
    const int bytesPerPixel = (int)(FreeImage_GetLine(bitmap) / (unsigned)width);
    if (bytesPerPixel < 3 || FreeImage_GetBPP(bitmap) < 24)
        return;
    // Scan line y starts at scan line 0 + y x pitch; read through the scan-line access.
    const unsigned char* first = FreeImage_GetScanLine(bitmap, 0);
    const size_t linePitch = height > 1 ? (size_t)(FreeImage_GetScanLine(bitmap, 1) - first)
                                        : (size_t)FreeImage_GetPitch(bitmap);
    RZ_MT_ConvertBottomUpBGR8toRGB48(width, height, first, linePitch, bytesPerPixel, destination,
                                     RZ_fiBands());
}

void RZ_own_FreeImage_fromrgb16(int width, int height, FIBITMAP* bitmap, int pitch,
                                unsigned short* destination)
{
    if (!destination || !RZ_fiFits(bitmap, FIT_RGB16, width, height, pitch, 6))
        return;
    RZ_MT_ConvertBottomUpRGB48toRGB48(width, height, FreeImage_GetBits(bitmap), (size_t)pitch,
                                      destination, RZ_fiBands());
}

void RZ_own_FreeImage_fromrgbf(int width, int height, FIBITMAP* bitmap, int pitch,
                               unsigned short* destination)
{
    if (!destination || !RZ_fiFits(bitmap, FIT_RGBF, width, height, pitch, 12))
        return;
    RZ_MT_ConvertBottomUpRGBFtoRGB48(width, height, FreeImage_GetBits(bitmap), (size_t)pitch,
                                     RZ_UI_GetHDRGammaValue(), destination, RZ_fiBands());
}

void RZ_own_FreeImage_torgbf(int width, int height, FIBITMAP* bitmap,
                             const unsigned short* source)
{
    if (!source || !RZ_fiFits(bitmap, FIT_RGBF, width, height, -1, 12))
        return;
    RZ_MT_ConvertRGB48toBottomUpRGBF(width, height, source, RZ_UI_GetHDRGammaValue(),
                                     FreeImage_GetBits(bitmap),
                                     (size_t)FreeImage_GetPitch(bitmap), RZ_fiBands());
}
