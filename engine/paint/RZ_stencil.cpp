// Stencil retouch: colour-direction table.
#include "paint/RZ_stencil.h"

#include <cmath>

int32_t RZ_stencil_rgb[32768];

void RZ_StencilSetupTables() {
    for (int r5 = 0; r5 < 32; ++r5) {
        for (int g5 = 0; g5 < 32; ++g5) {
            for (int b5 = 0; b5 < 32; ++b5) {
                const float a = r5 / 32.0f;
                const float c = g5 / 32.0f;
                const float e = b5 / 32.0f;
                const float f = 1.0f / (std::sqrt(a * a + c * c + e * e) + 0.001f);
                const int red = static_cast<int>(f * a * 255.0f);
                const int green = static_cast<int>(f * c * 255.0f);
                const int blue = static_cast<int>(f * e * 255.0f);
                RZ_stencil_rgb[(r5 << 10) | (g5 << 5) | b5] = (red << 16) + (green << 8) + blue;
            }
        }
    }
}

void RZ_UI_StencilCopyAll(int /*count*/, float* /*destinationX*/, float* /*destinationY*/,
                          float* /*radius*/, float* /*sourceX*/, float* /*sourceY*/,
                          int /*width*/, int /*height*/, unsigned short* /*destination*/,
                          unsigned short* /*source*/)
{
}
