// PLACEHOLDER: stand-in for the Mandelbrot driver (see the header).
#include "overlay/RZ_overlay_placeholder.h"

int RZ_calcPixelMandelbrot(unsigned width, unsigned height, unsigned short* source,
                           unsigned short* destination, unsigned srcPixelBytes,
                           unsigned dstPixelBytes, RZ_Params* params) {
    (void)source;
    (void)srcPixelBytes;
    (void)params;
    if (!destination) return RZ_ERR_NOBUFFER;
    if (dstPixelBytes != 6 || width == 0 || height == 0) return RZ_OK;
    for (unsigned y = 0; y < height; ++y) {
        unsigned short* row = destination + static_cast<size_t>(y) * width * 3;
        const unsigned short g = static_cast<unsigned short>(static_cast<uint64_t>(y) * 65535 / height);
        for (unsigned x = 0; x < width; ++x) {
            row[3 * static_cast<size_t>(x) + 0] =
                static_cast<unsigned short>(static_cast<uint64_t>(x) * 65535 / width);
            row[3 * static_cast<size_t>(x) + 1] = g;
            row[3 * static_cast<size_t>(x) + 2] = 32767;
        }
    }
    return RZ_OK;
}
