// Setting pictures: fusion sigmoid, latitude exponent, superquadric kernel, colour-
// temperature bar, and the loader's white reference.
#include "preview/RZ_diagrams.h"

#include "core/RZ_math.h"
#include "core/RZ_settings.h"
#include "core/RZ_statistics.h"
#include "fusion/RZ_normalize.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

// Paints small setting diagrams into caller buffers: 32-bit display words for the sigmoid,
// latitude, kernel and colour-temperature pictures, and RGB16 versions of the latitude and kernel
// pictures. Each renderer fills a background and then walks the columns (rows for the kernel),
// taking a curve height or half width from a helper. Because the 32-bit and 16-bit variants call
// the same helper, both draw the same shape. The white-reference function either converts a
// temperature to a colour or squares the picture's mean channels.
constexpr uint32_t kDarkBackground = 0xFF2E2E2Eu;
constexpr uint32_t kSigmoidGrid = 0xFF808080u;
constexpr uint32_t kWhite = 0xFFFFFFFFu;

// Pitch counts 32-bit words. The size_t product keeps y times pitch from overflowing int on large
// buffers.
inline uint32_t* Row(uint32_t* display, int pitch, int y)
{
    return display + (size_t)y * (size_t)pitch;
}

void Fill(uint32_t* display, int width, int height, int pitch, uint32_t word)
{
    // A negative width is raised to 0, so fill_n never gets a negative count.
    for (int y = 0; y < height; ++y)
        std::fill_n(Row(display, pitch, y), std::max(0, width), word);
}

// Grey of the ramp in column x of a diagram of the given width.
inline uint32_t RampGrey(int x, int width)
{
    // Column 0 gives 0, and the last column stays below 255. For example, width 256 gives
    // trunc(255/256 x 255) = 254. Multiplying by 0x010101 copies the byte into red, green and
    // blue.
    const uint32_t g = (uint32_t)(int)((float)x / (float)width * 255.0f);
    return 0xFF000000u + g * 0x010101u;
}

// First row of the latitude curve's filled part in column i.
inline int LatitudeTop(int i, int width, int height, float exponent)
{
    // Example: width 100, height 50, exponent 2, column 50 gives (1 - 0.25) x 50 = 37.5, so rows
    // 37..49 are filled. Column 0 with a positive exponent gives top = height, so nothing is
    // filled.
    const float top = (1.0f - RZ_pow((float)i / (float)width, exponent)) * (float)height;
    return top > 0.0f ? (int)top : 0;  // an exponent at or below 0 gives -inf in column 0
}

// Half width (truncated) of the kernel shape in row i.
inline int KernelHalf(int i, int width, int height, float exponent)
{
    const float halfHeight = (float)height / 2.0f;
    // t is 0 on the centre row and 1 on row 0. Rows run from 0 to height - 1, so t never exceeds
    // 1.
    const float t = std::fabs((float)i - halfHeight) / halfHeight;
    const double e = exponent;
    // Example: width 100, height 100, exponent 1, row 25 gives t = 0.5 and inner = 1 - 0.25 =
    // 0.75. Then half = 50 x sqrt(0.75) = 43.3, truncated to 43. The max at the next line keeps
    // the pow base from going negative.
    const double inner = 1.0 - std::pow((double)t, 2.0 / e);
    const double half = 0.5 * width * std::pow(std::max(inner, 0.0), e / 2.0);
    return (int)half;
}

}  // namespace

int RZ_UI_argb_paintHDRsigmoidCurve(uint32_t* display, int width, int height, int pitch,
                                    float slider)
{
    if (!display)
        return RZ_ERR_NOBUFFER;
    float a = 0.0f, b = 0.0f, low = 0.0f, high = 1.0f;
    // low and high rescale the logistic so that v = low lands on the bottom row and v = high lands
    // on the top.
    RZ_calcHDRSigmoidCoefficients(&a, &b, &low, &high, slider);

    // Only the background colour's low 24 bits are kept; alpha is forced to 0xFF.
    Fill(display, width, height, pitch,
         0xFF000000u | ((uint32_t)RZ_UI_GetBackgroundColor() & 0xFFFFFFu));
    for (int i = 0; i <= 4; ++i) {
        // Line i = 0 is the bottom row and i = 4 is row 0. For height 101 the rows are 100, 75,
        // 50, 25 and 0. For a height of 0 every row fails the bounds test below.
        const int row = (int)((float)(height - 1) - (float)i * (float)(height - 1) * 0.25f);
        if (row >= 0 && row < height)
            for (int x = 0; x < width; x += 2)
                Row(display, pitch, row)[x] = kSigmoidGrid;
        const int column = (int)((float)i * (float)(width - 1) * 0.25f);
        if (column >= 0 && column < width)
            for (int y = 0; y < height; y += 2)
                Row(display, pitch, y)[column] = kSigmoidGrid;
    }
    for (int j = 0; j < width; ++j) {
        // A one-column diagram shows the left end.
        const float t = width > 1 ? (float)j / (float)(width - 1) : 0.0f;
        // Maps t = 0..1 onto the logistic argument -5..5.
        const float v = 1.0f / (b * std::exp(-a * (10.0f * t - 5.0f)) + 1.0f);
        // height - (int)y is the first filled row. A curve above the top is clamped to row 0 by
        // the max, and a negative y leaves the column empty.
        const float y = (v - low) / (high - low) * (float)height;
        const uint32_t grey = RampGrey(j, width);
        for (int row = std::max(0, height - (int)y); row < height; ++row)
            Row(display, pitch, row)[j] = grey;
    }
    return 0;
}

int RZ_UI_argb_paintOptimizeLatitudeExponent(uint32_t* display, int width, int height,
                                             int pitch, float exponent)
{
    if (!display)
        return RZ_ERR_NOBUFFER;
    Fill(display, width, height, pitch, kDarkBackground);
    for (int i = 0; i < width; ++i) {
        const uint32_t grey = RampGrey(i, width);
        for (int y = LatitudeTop(i, width, height, exponent); y < height; ++y)
            Row(display, pitch, y)[i] = grey;
    }
    return 0;
}

int RZ_UI_paintOptimizeLatitudeExponent(unsigned short* buffer, int width, int height,
                                        int pitch, float exponent)
{
    if (!buffer)
        return RZ_ERR_NOBUFFER;
    for (int i = 0; i < width; ++i) {
        // The same ramp as RampGrey, scaled to 65535 instead of 255.
        const unsigned short grey = (unsigned short)(int)((float)i / (float)width * 65535.0f);
        for (int y = LatitudeTop(i, width, height, exponent); y < height; ++y) {
            // Pitch counts pixels of three shorts each. No background is painted, so pixels above
            // the curve keep their old values.
            unsigned short* p = buffer + ((size_t)y * (size_t)pitch + (size_t)i) * 3;
            p[0] = p[1] = p[2] = grey;
        }
    }
    return 0;
}

int RZ_UI_argb_paintSuperquadricKernel(uint32_t* display, int width, int height, int pitch,
                                       float exponent)
{
    if (!display)
        return RZ_ERR_NOBUFFER;
    Fill(display, width, height, pitch, kDarkBackground);
    // Row i fills cx - half up to cx + half - 1, so the span reaches one column further left of cx
    // than right.
    const int cx = width / 2;
    for (int i = 0; i < height; ++i) {
        const int half = KernelHalf(i, width, height, exponent);
        uint32_t* row = Row(display, pitch, i);
        for (int x = std::max(0, cx - half); x < std::min(width, cx + half); ++x)
            row[x] = kWhite;
    }
    // The test fails only for a width of 0 or below, which skips the vertical axis.
    if (cx < width)
        for (int i = 0; i < height; ++i)
            Row(display, pitch, i)[cx] = kWhite;
    const int cy = height / 2;
    if (cy < height)
        std::fill_n(Row(display, pitch, cy), std::max(0, width - 1), kWhite);
    return 0;
}

int RZ_UI_paintSuperquadricKernel(unsigned short* buffer, int width, int height, int pitch,
                                  float exponent)
{
    if (!buffer)
        return RZ_ERR_NOBUFFER;
    const int cx = width / 2;
    for (int i = 0; i < height; ++i) {
        const int half = KernelHalf(i, width, height, exponent);
        // Rows lie pitch pixels apart, three shorts per pixel.
        unsigned short* row = buffer + (size_t)i * (size_t)pitch * 3;
        for (int x = std::max(0, cx - half); x < std::min(width, cx + half); ++x)
            row[(size_t)x * 3] = row[(size_t)x * 3 + 1] = row[(size_t)x * 3 + 2] = 0xFFFF;
    }
    return 0;
}

float RZ_UI_paintColorTemperatur(uint32_t* display, int width, int height, int pitch, float low,
                                 float high, float position)
{
    if (!display)
        return -2.0f;
    // The position expressed in columns.
    const float at = (float)width * position;
    // Far outside the bar (or not a number) the indicator stays off it.
    int m = width;
    // The bounds lie just inside the int range, so the casts stay defined. A NaN fails the first
    // test and gets m = -3, which keeps m..m+2 off the bar. A huge positive value keeps m = width,
    // which the min below lowers to width - 1.
    if (!(at > -2147483520.0f))
        m = -3;
    else if (at < 2147483520.0f)
        m = (int)at;
    if (m < 0 && position >= 0.0f)
        m = 0;
    // Example: width 200, position 0.5 gives m = 100, and position 1.0 gives m = 200, lowered to
    // 199. Position -0.01 gives at = -2 and m = -2, so only column 0 (m + 2) is drawn, as a dark
    // edge.
    m = std::min(m, width - 1);
    for (int i = 0; i < width; ++i) {
        float c[3];
        // The last column stops one step short of high, because i / width stays below 1.
        RZ_UI_GetRGBFromTemperatur(&c[0], &c[1], &c[2],
                                   low + (float)i / (float)width * (high - low));
        for (float& v : c) {
            if (i == m)
                v = 1.0f - v;
            else if (i == m - 2 || i == m - 1)
                v = (v + 0.7f) * 0.5f;
            else if (i == m + 1 || i == m + 2)
                v = (v + 0.3f) * 0.5f;
        }
        // Each channel is scaled to 0..255 and truncated before it is packed.
        const uint32_t word = 0xFF000000u + ((uint32_t)(int)(255.0f * c[0]) << 16) +
                              ((uint32_t)(int)(255.0f * c[1]) << 8) +
                              (uint32_t)(int)(255.0f * c[2]);
        for (int y = 0; y < height; ++y)
            Row(display, pitch, y)[i] = word;
    }
    // The raw position is used here, not the clamped column, so the returned temperature can lie
    // outside low..high.
    return low + (high - low) * position;
}

void RZ_UI_GetWhiteValue(const unsigned short* picture, float* red, float* green, float* blue,
                         float temperature, float width, float height)
{
    // The sign of temperature selects the source: 0 or more converts the temperature, a negative
    // value measures the picture.
    if (temperature >= 0.0f) {
        RZ_UI_GetRGBFromTemperatur(red, green, blue, temperature);
        return;
    }
    float r = 0.0f, g = 0.0f, b = 0.0f;
    RZ_GetWhiteValueFromPicture(picture, &r, &g, &b, width, height);
    // Each mean is squared in double precision and then narrowed back to float.
    if (red)
        *red = (float)((double)r * r);
    if (green)
        *green = (float)((double)g * g);
    if (blue)
        *blue = (float)((double)b * b);
}
