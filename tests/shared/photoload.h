// Loading the test photographs as RGB16 for the engine and model tests: one FreeImage
// path (read, 24 bits, optional box-filter rescale, RZ_own_FreeImage_frombitmap) with the
// target size left to the caller. Header only.
#pragma once

#include "engine/core/RZ_convert.h"

#include <FreeImage.h>

#include <functional>
#include <string>
#include <vector>

namespace photoload {

// Decides the size of a loaded photograph from its full size: sets width and height and
// returns true to rescale to them, false to keep the full size.
using SizeRule = std::function<bool(int fullWidth, int fullHeight, int* width, int* height)>;

// The JPEG at path through FreeImage as a 24-bit bitmap, rescaled (box filter) when rule
// says so, converted to RGB16 with RZ_own_FreeImage_frombitmap; sets width and height.
// Without a rule the full size is kept. Returns false when the file cannot be read,
// converted or rescaled.
inline bool LoadJpegRGB16(const std::string& path, std::vector<unsigned short>* picture,
                          int* width, int* height, const SizeRule& rule = SizeRule())
{
    FIBITMAP* bitmap = FreeImage_Load(FIF_JPEG, path.c_str(), JPEG_ACCURATE);
    if (!bitmap)
        return false;
    FIBITMAP* rgb = FreeImage_ConvertTo24Bits(bitmap);
    FreeImage_Unload(bitmap);
    if (!rgb)
        return false;
    *width = (int)FreeImage_GetWidth(rgb);
    *height = (int)FreeImage_GetHeight(rgb);
    if (rule && rule(*width, *height, width, height)) {
        FIBITMAP* scaled = FreeImage_Rescale(rgb, *width, *height, FILTER_BOX);
        FreeImage_Unload(rgb);
        if (!scaled)
            return false;
        rgb = scaled;
    }
    picture->assign((size_t)*width * *height * 3, 0);
    RZ_own_FreeImage_frombitmap(*width, *height, rgb, (int)FreeImage_GetPitch(rgb),
                                picture->data());
    FreeImage_Unload(rgb);
    return true;
}

}  // namespace photoload
