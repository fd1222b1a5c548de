// Histogram diagram: counting, smoothing, scaling and drawing in one call.
#include "preview/RZ_histogram.h"

#include "core/RZ_settings.h"
#include "preview/RZ_draw.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>

namespace {

constexpr uint32_t kBackground = 0xFF202020u;
constexpr uint32_t kGridDot = 0xFF606060u;

enum { kLum = 0, kRed = 1, kGreen = 2, kBlue = 3, kChannels = 4 };

// Fills width words of each row; any words between width and pitch are left as they were.
void Fill(uint32_t* display, int pitch, int width, int height, uint32_t word)
{
    for (int y = 0; y < height; ++y)
        std::fill_n(display + (size_t)y * (size_t)pitch, width, word);
}

// Dotted grid at fifths: rows from the bottom up every trunc(height / 5), columns from the
// left every trunc(width / 5). gridMode 1 draws every line, other modes the bottom row,
// the left column and the top row and right column when they fall on the steps.
void DrawGrid(uint32_t* display, int pitch, int width, int height, int gridMode)
{
    // Diagrams below 5 pixels a side would have a step of 0: every line is drawn there.
    const int rowStep = std::max(1, (int)((float)height / 5.0f));
    const int columnStep = std::max(1, (int)((float)width / 5.0f));
    // With height 100 the step is 20 and rows 99, 79, 59, 39 and 19 are visited, so row 0 is not;
    // a mode other than 1 then draws only row 99.
    for (int row = height - 1; row >= 0; row -= rowStep) {
        if (gridMode != 1 && row != height - 1 && row != 0)
            continue;
        uint32_t* line = display + (size_t)row * (size_t)pitch;
        for (int x = 0; x < width; x += 2)
            line[x] = kGridDot;
    }
    // Width 200 steps 40: columns 0, 40, ..., 160, so column 199, the right frame, is not drawn.
    for (int column = 0; column < width; column += columnStep) {
        if (gridMode != 1 && column != 0 && column != width - 1)
            continue;
        for (int y = 0; y < height; y += 2)
            display[(size_t)y * (size_t)pitch + (size_t)column] = kGridDot;
    }
}

// Box average of radius r over the bins 0..width-1 (indices clamped), each bin times 64,
// through the scratch array.
void Smooth(int* bins, int* scratch, int width, int radius)
{
    // Out-of-range neighbours repeat the end bins: with radius 1, bin 0 averages bins 0, 0 and 1,
    // so counts 10, 10, 4 give (24 x 64) / 3 = 512.
    const int64_t divisor = 2 * radius + 1;
    for (int i = 0; i < width; ++i) {
        int64_t sum = 0;
        for (int k = i - radius; k <= i + radius; ++k)
            sum += (int64_t)bins[std::clamp(k, 0, width - 1)] * 64;
        scratch[i] = (int)(sum / divisor);
    }
    // Results go through scratch because each average must read the unsmoothed neighbours.
    std::copy(scratch, scratch + width, bins);
}

}  // namespace

int RZ_UI_calcHistogram(const unsigned short* picture, uint32_t* display, int pitch,
                        int pictureWidth, int pictureHeight, int width, int height,
                        int luminance, int red, int green, int blue, int cumulative,
                        int gridMode)
{
    if (!display || width <= 0 || height <= 0)
        return RZ_ERR_NOBUFFER;
    const int w = width, h = height;
    // Background and grid come before the picture check, so a null picture still leaves an empty
    // diagram.
    Fill(display, pitch, w, h, kBackground);
    DrawGrid(display, pitch, w, h, gridMode);
    if (!picture)
        return RZ_ERR_NOBUFFER;

    std::unique_ptr<int[]> bins[kChannels];
    for (auto& b : bins) {
        // Each array is zeroed by (); on an early return the unique_ptrs free the arrays already
        // made.
        b.reset(new (std::nothrow) int[(size_t)w + 1]());
        if (!b)
            return RZ_ERR_NOMEMORY;
    }
    std::unique_ptr<int[]> scratch(new (std::nothrow) int[(size_t)w + 1]());
    if (!scratch)
        return RZ_ERR_NOMEMORY;

    // Width 300 gives radius 2, width 100 gives max(1, 0) = 1, and below 50 there is no smoothing.
    const int radius = w < 50 ? 0 : std::max(1, w / 150);

    // Counting.
    float kr = 0.0f, kg = 0.0f, kb = 0.0f;
    RZ_UI_GetLuminanzConvRGB(&kr, &kg, &kb);
    // Weights in 1/256 steps: 0.299 becomes 76.
    const int cr = (int)(kr * 256.0f), cg = (int)(kg * 256.0f), cb = (int)(kb * 256.0f);
    // A 3000-pixel-wide picture steps 20 columns, about 150 samples; a 400-pixel one steps the
    // minimum 4, 100 samples.
    const int sx = std::max(4, pictureWidth / 150);
    const int sy = std::max(4, pictureHeight / 150);
    // Up to 16383 columns, r x w stays below 2^30, inside an int; wider diagrams take the float
    // path.
    const bool integerBins = (float)w <= 16383.0f;
    for (int y = 0; y < pictureHeight; y += sy) {
        const unsigned short* row = picture + (size_t)y * (size_t)pictureWidth * 3;
        for (int x = 0; x < pictureWidth; x += sx) {
            const unsigned short* p = row + (size_t)x * 3;
            const int r = p[0], g = p[1], b = p[2];
            int index[kChannels];
            if (integerBins) {
                index[kRed] = (r * w) >> 16;
                index[kGreen] = (g * w) >> 16;
                index[kBlue] = (b * w) >> 16;
                // The weighted sum is brought back to 16 bits by >> 8 before the 64-bit multiply
                // by w.
                index[kLum] = (int)(((int64_t)((r * cr + g * cg + b * cb) >> 8) * w) >> 16);
            } else {
                index[kRed] = (int)((float)r / 65536.0f * (float)w);
                index[kGreen] = (int)((float)g / 65536.0f * (float)w);
                index[kBlue] = (int)((float)b / 65536.0f * (float)w);
                index[kLum] = (int)(((float)r * kr + (float)g * kg + (float)b * kb) / 65536.0f *
                                    (float)w);
            }
            // Weights summing above 1 or below 0 would reach past the bins: such a tone
            // counts as white or black.
            for (int c = 0; c < kChannels; ++c)
                ++bins[c][std::clamp(index[c], 0, w - 1)];
        }
    }

    if (radius > 0)
        for (int c : {kRed, kGreen, kBlue, kLum})
            Smooth(bins[c].get(), scratch.get(), w, radius);

    // Runs after smoothing, so it sums the smoothed counts.
    if (cumulative)
        for (auto& b : bins)
            for (int i = 1; i < w; ++i)
                b[i] += b[i - 1];

    // Scale: the largest shown count away from both ends.
    const bool shown[kChannels] = {luminance != 0, red != 0, green != 0, blue != 0};
    // Starts at 1 so the divisor m is never 0 when no channel is shown or all counts are 0.
    int scale = 1;
    const int first = radius + 1;
    // Width 300 with radius 2 scans bins 3..296. For width 1, end is 2 and bin 1, the extra zeroed
    // entry, is read.
    const int end = std::max(w - radius - 1, first + 1);
    for (int c = 0; c < kChannels; ++c)
        if (shown[c])
            for (int i = first; i < end; ++i)
                scale = std::max(scale, bins[c][i]);
    const float m = (float)scale;

    // Areas.
    for (int x = 0; x < w; ++x) {
        int top[kChannels];
        int highest = h;
        for (int c = 0; c < kChannels; ++c) {
            // A count at the scale reaches row 0; a count of 0 or a hidden channel gives h,
            // nothing drawn; counts above the scale give negative rows, cut off by the max(0, ...)
            // below.
            top[c] = shown[c] ? h - (int)((float)bins[c][x] / m * (float)h) : h;
            highest = std::min(highest, top[c]);
        }
        // Horizontal ramp from 0 up to at most 254: column w / 2 gets 127.
        const uint32_t shade = (uint32_t)(int)((float)x / (float)w * 255.0f);
        const int greyFrom = std::max(0, top[kLum]);
        for (int y = std::max(0, highest); y < std::min(greyFrom, h); ++y) {
            uint32_t& pixel = display[(size_t)y * (size_t)pitch + (size_t)x];
            uint32_t rgb[3] = {(pixel >> 16) & 0xFFu, (pixel >> 8) & 0xFFu, pixel & 0xFFu};
            // The strict < leaves each channel's own top row untinted; channels add to the
            // background or grid pixel and saturate at 255.
            for (int c = 0; c < 3; ++c)
                if (top[kRed + c] < y)
                    rgb[c] = std::min<uint32_t>(255u, rgb[c] + shade);
            pixel = 0xFF000000u | (rgb[0] << 16) | (rgb[1] << 8) | rgb[2];
        }
        // The ramp overwrites background and grid below the luminance curve, which is why the grid
        // is drawn again at the end.
        if (shown[kLum])
            for (int y = greyFrom; y < h; ++y)
                display[(size_t)y * (size_t)pitch + (size_t)x] = 0xFF000000u + shade * 0x010101u;
    }

    // Curves.
    struct Curve {
        int channel, r, g, b;
    };
    const Curve curves[] = {
        {kRed, 255, 0, 0}, {kGreen, 0, 255, 0}, {kBlue, 0, 0, 255}, {kLum, 255, 255, 255}};
    for (const Curve& curve : curves) {
        if (!shown[curve.channel])
            continue;
        const int* b = bins[curve.channel].get();
        for (int j = 0; j + 1 < w; ++j) {
            // count / m x h = 100 with h = 100 gives trunc(99.1) = 99 and row 1; a count of 0
            // gives trunc(-0.9) = 0 and row h, just below the diagram.
            const int y0 = h - (int)((float)b[j] / m * (float)h - 0.9f);
            const int y1 = h - (int)((float)b[j + 1] / m * (float)h - 0.9f);
            RZ_lineToArgbPitchBuffer(display, pitch, w, h, curve.r, curve.g, (float)j, (float)y0,
                                     (float)(j + 1), (float)y1, curve.b);
        }
    }

    DrawGrid(display, pitch, w, h, gridMode);
    return 0;
}
