// Whole-picture format conversions and re-orderings: display and texture conversions,
// false-colour maps, bottom-up block readers and writers (behind the FreeImage
// conversions), flips, mirrors, the rotation with twirl and zoom, and the mask outline.
//
// Each driver keeps its parameters in a record on its own stack and hands the tasks a
// pointer to it (pdata1); it waits for its tasks before returning, so the record outlives
// them and drivers on different threads share nothing.
#include "core/RZ_convert.h"

#include "RZ_interpol.h"
#include "core/RZ_settings.h"
#include "core/RZ_tasks.h"
#include "preview/RZ_display.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

namespace {

// Queues `task` once per non-empty band of rows first..last-1 (n bands, RZ_RunBands) and
// waits for all of them.
void RZ_convRunBands(RZ_TaskFunc task, void* job, int first, int last, int n,
                     int flags = RZ_BANDS_DEFAULT)
{
    // The record is zeroed so that every field the task does not set is zero; the job reaches the
    // task through pdata1.
    TaskFuncParams tp;
    std::memset(&tp, 0, sizeof(tp));
    tp.pdata1 = job;
    // The band count is last - first rows, offset by first, so tasks see absolute row numbers.
    RZ_RunBands(task, &tp, last - first, n, flags, first);
}

// Batches of max(1, rows / (threads x 64)) row ranges, each split into
// threads x multiplier bands with a wait after each batch.
void RZ_convRunBatches(RZ_TaskFunc task, void* job, int rows)
{
    // Example: 10000 rows on 8 threads give 10000 / 512 = 19 batches. Each batch is split into 8 x
    // multiplier bands, with a wait before the next batch. Fewer than threads x 64 rows give a
    // single batch.
    const int threads = RZ_idealThreadCount < 1 ? 1 : RZ_idealThreadCount;
    const int mult = RZ_idealThreadMultiplier < 1 ? 1 : RZ_idealThreadMultiplier;
    const int batches = std::max(1, rows / (threads * 64));
    int from = 0;
    for (int b = 1; b <= batches; ++b) {
        // RZ_BandEnd spreads the rows over the batches, so the last batch ends at rows.
        const int to = RZ_BandEnd(b, batches, rows);
        RZ_convRunBands(task, job, from, to, threads * mult);
        from = to;
    }
}

// Band count of the single-wait conversions; at least 1 even when the ideal count is unset or
// zero.
int RZ_convThreads()
{
    return RZ_idealThreadCount < 1 ? 1 : RZ_idealThreadCount;
}

}  // namespace

// ---------------------------------------------------------------------------
// Display and texture conversions
// ---------------------------------------------------------------------------

namespace {

struct ConvertJob {
    int width;
    const unsigned short* source;
    void* destination;
};

}  // namespace

// Each source pixel has three 16-bit values and becomes one 32-bit word from RZ_DisplayWordPlain.
static void RZ_task_ConvertRGB48toARGB8888(TaskFuncParams tp)
{
    const ConvertJob* job = static_cast<const ConvertJob*>(tp.pdata1);
    const size_t w = (size_t)job->width;
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        const unsigned short* s = job->source + (size_t)y * w * 3;
        uint32_t* d = static_cast<uint32_t*>(job->destination) + (size_t)y * w;
        for (size_t x = 0; x < w; ++x, s += 3)
            d[x] = RZ_DisplayWordPlain(s[0], s[1], s[2]);
    }
}

// Source and destination rows have the same number of values; each byte is the high byte of its
// 16-bit value (65535 becomes 255).
static void RZ_task_ConvertRGB48toRGB888(TaskFuncParams tp)
{
    const ConvertJob* job = static_cast<const ConvertJob*>(tp.pdata1);
    const size_t n = (size_t)job->width * 3;
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        const unsigned short* s = job->source + (size_t)y * n;
        unsigned char* d = static_cast<unsigned char*>(job->destination) + (size_t)y * n;
        for (size_t i = 0; i < n; ++i)
            d[i] = (unsigned char)(s[i] >> 8);
    }
}

// The display conversions always deliver a whole picture: bands the pool refuses under a
// cancel request run on the calling thread.
void RZ_UI_ConvertRGB48toARGB8888(int width, int height, const unsigned short* source,
                                  uint32_t* destination)
{
    // Null buffers or an empty size return without writing anything.
    if (!source || !destination || width <= 0 || height <= 0)
        return;
    ConvertJob job{width, source, destination};
    RZ_convRunBands(RZ_task_ConvertRGB48toARGB8888, &job, 0, height, RZ_convThreads(),
                    RZ_BANDS_RUN_REFUSED_HERE);
}

void RZ_UI_ConvertRGB48toRGB888(int width, int height, const unsigned short* source,
                                unsigned char* destination)
{
    if (!source || !destination || width <= 0 || height <= 0)
        return;
    ConvertJob job{width, source, destination};
    RZ_convRunBands(RZ_task_ConvertRGB48toRGB888, &job, 0, height, RZ_convThreads(),
                    RZ_BANDS_RUN_REFUSED_HERE);
}

// ---------------------------------------------------------------------------
// False-colour maps of 16-bit single-channel pictures
// ---------------------------------------------------------------------------

namespace {

// The job carries its own palette, so concurrent conversions with different palettes do not
// interfere.
struct FalseColourJob {
    int sourceWidth;
    int x0, y0, x1;  // region (clipped), y1 is the band limit
    int destinationWidth;
    const unsigned short* source;
    uint32_t* destination;
    // Indexed by the high byte of the 16-bit sample.
    uint32_t palette[256];
};

inline uint32_t RZ_argb(int a, int r, int g, int b)
{
    return ((uint32_t)a << 24) | ((uint32_t)r << 16) | ((uint32_t)g << 8) | (uint32_t)b;
}

// The lower half is a ramp with r = g = i and no blue. The upper half runs r up and g down: i =
// 128 gives 128, 128 and i = 255 gives 254, 1. With alphaRamp the alpha equals i; otherwise it is
// opaque.
void RZ_falseColourPaletteHi(uint32_t* palette, int alphaRamp)
{
    for (int i = 0; i < 256; ++i) {
        int r, g;
        if (i < 128) {
            r = i;
            g = i;
        } else {
            const int k = i - 128;
            r = 128 + 127 * k / 128;
            g = 128 - k;
        }
        palette[i] = RZ_argb(alphaRamp ? i : 255, r, g, 0);
    }
}

// Four segments of 64 entries chosen by i >> 6, with j the position inside. Segment 0 runs from
// blue 0, 0, 255 to 126, 0, 130. Segment 1 fades from 128, 0, 128 to 2, 0, 2. Segment 2 runs from
// black to 126, 126, 0. Segment 3 runs from 128, 128, 0 to 254, 2, 0.
void RZ_falseColourPaletteHiLo(uint32_t* palette, int alphaRamp)
{
    for (int i = 0; i < 256; ++i) {
        const int j = i & 63;
        int r, g, b;
        switch (i >> 6) {
        case 0:
            r = 2 * j, g = 0, b = 255 - 127 * j / 64;
            break;
        case 1:
            r = 128 - 2 * j, g = 0, b = 128 - 2 * j;
            break;
        case 2:
            r = 2 * j, g = 2 * j, b = 0;
            break;
        default:
            r = 128 + 127 * j / 64, g = 128 - 2 * j, b = 0;
            break;
        }
        // With alphaRamp the alpha is 255 at i = 0, 0 at i = 128 and 253 at i = 255, so mid levels
        // become transparent.
        const int a = alphaRamp ? std::abs(128 - i) * 255 / 128 : 255;
        palette[i] = RZ_argb(a, r, g, b);
    }
}

}  // namespace

// Band rows are source rows in y0..y1; the destination row is y - y0 and its column 0 is source
// column x0.
static void RZ_task_ConvertRGB16toARGB8888_Palette(TaskFuncParams tp)
{
    const FalseColourJob* job = static_cast<const FalseColourJob*>(tp.pdata1);
    const int n = job->x1 - job->x0;
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        const unsigned short* s = job->source + (size_t)y * job->sourceWidth + job->x0;
        uint32_t* d = job->destination + (size_t)(y - job->y0) * job->destinationWidth;
        for (int x = 0; x < n; ++x)
            d[x] = job->palette[s[x] >> 8];
    }
}

static void RZ_convFalseColour(bool hiLo, int sourceWidth, int sourceHeight, int x0, int y0,
                               int x1, int y1, int destinationWidth, int destinationHeight,
                               const unsigned short* source, uint32_t* destination, int alphaRamp)
{
    if (!source || !destination || sourceWidth <= 0 || sourceHeight <= 0 ||
        destinationWidth <= 0 || destinationHeight <= 0)
        return;
    // Negative or too large corners are pulled into the source picture; x1 and y1 are exclusive.
    x0 = std::clamp(x0, 0, sourceWidth);
    x1 = std::clamp(x1, 0, sourceWidth);
    y0 = std::clamp(y0, 0, sourceHeight);
    y1 = std::clamp(y1, 0, sourceHeight);
    // The destination is filled from its top-left corner; never write past it.
    x1 = std::min(x1, x0 + destinationWidth);
    y1 = std::min(y1, y0 + destinationHeight);
    // An empty or inverted region writes nothing.
    if (x1 <= x0 || y1 <= y0)
        return;
    FalseColourJob job;
    job.sourceWidth = sourceWidth;
    job.x0 = x0;
    job.y0 = y0;
    job.x1 = x1;
    job.destinationWidth = destinationWidth;
    job.source = source;
    job.destination = destination;
    if (hiLo)
        RZ_falseColourPaletteHiLo(job.palette, alphaRamp);
    else
        RZ_falseColourPaletteHi(job.palette, alphaRamp);
    // Bands span source rows y0..y1-1 only, not the whole picture.
    RZ_convRunBands(RZ_task_ConvertRGB16toARGB8888_Palette, &job, y0, y1, RZ_convThreads());
}

void RZ_MT_ConvertRGB16toARGB8888_Hi(int sourceWidth, int sourceHeight, int x0, int y0, int x1,
                                     int y1, int destinationWidth, int destinationHeight,
                                     const unsigned short* source, uint32_t* destination,
                                     int alphaRamp)
{
    RZ_convFalseColour(false, sourceWidth, sourceHeight, x0, y0, x1, y1, destinationWidth,
                       destinationHeight, source, destination, alphaRamp);
}

void RZ_MT_ConvertRGB16toARGB8888_HiLo(int sourceWidth, int sourceHeight, int x0, int y0,
                                       int x1, int y1, int destinationWidth,
                                       int destinationHeight, const unsigned short* source,
                                       uint32_t* destination, int alphaRamp)
{
    RZ_convFalseColour(true, sourceWidth, sourceHeight, x0, y0, x1, y1, destinationWidth,
                       destinationHeight, source, destination, alphaRamp);
}

// ---------------------------------------------------------------------------
// Bottom-up blocks
// ---------------------------------------------------------------------------

namespace {

// One job type serves all five block tasks. Each task reads only the fields of its own direction
// and format.
struct BlockJob {
    int width, height;
    size_t pitch;
    int bytesPerPixel;
    unsigned char* scanLines;
    unsigned short* picture;
    float minimum, range, exponent;  // float reader
    float gamma;                     // float writer
    const float* powers;             // float writer: (v / 65535) ^ gamma for every v, or null
};

}  // namespace

// Engine rows y of the band from scan line height - 1 - y.
static void RZ_taskown_FreeImage_frombitmap(TaskFuncParams tp)
{
    const BlockJob* job = static_cast<const BlockJob*>(tp.pdata1);
    const int w = job->width;
    const int bpp = job->bytesPerPixel;
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        // Scan lines are stored bottom-up, so engine row 0 reads the last scan line. Each scan
        // line starts pitch bytes after the previous one.
        const unsigned char* s = job->scanLines + (size_t)(job->height - 1 - y) * job->pitch;
        unsigned short* d = job->picture + (size_t)y * w * 3;
        for (int x = 0; x < w; ++x, s += bpp, d += 3) {
            // The bytes are read in blue, green, red order. Shifting into the high byte maps 255
            // to 65280.
            d[0] = (unsigned short)(s[2] << 8);
            d[1] = (unsigned short)(s[1] << 8);
            d[2] = (unsigned short)(s[0] << 8);
        }
    }
}

// Scan lines y of the band into engine row height - 1 - y.
static void RZ_taskown_FreeImage_fromrgb16(TaskFuncParams tp)
{
    const BlockJob* job = static_cast<const BlockJob*>(tp.pdata1);
    // Six bytes per pixel, copied without reordering the channels; only the row order is reversed.
    const size_t bytes = (size_t)job->width * 6;
    for (int y = tp.yfrom; y < tp.yto; ++y)
        std::memcpy(job->picture + (size_t)(job->height - 1 - y) * job->width * 3,
                    job->scanLines + (size_t)y * job->pitch, bytes);
}

static void RZ_taskown_FreeImage_fromrgbf(TaskFuncParams tp)
{
    const BlockJob* job = static_cast<const BlockJob*>(tp.pdata1);
    const size_t n = (size_t)job->width * 3;
    const float mn = job->minimum, range = job->range, e = job->exponent;
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        const float* s = reinterpret_cast<const float*>(job->scanLines + (size_t)y * job->pitch);
        unsigned short* d = job->picture + (size_t)(job->height - 1 - y) * n;
        for (size_t i = 0; i < n; ++i) {
            // The value is normalised by the block's minimum and range and raised to the exponent.
            // Example: with minimum 0, range 2 and exponent 0.5, a component of 0.5 gives 0.5 x
            // 65535.
            const float v = std::pow((s[i] - mn) / range, e) * 65535.0f;
            // The negated test also sends NaN to 0.
            d[i] = !(v > 0.0f) ? 0 : (v >= 65535.0f ? 65535 : (unsigned short)(int)v);
        }
    }
}

static void RZ_taskown_FreeImage_torgbf(TaskFuncParams tp)
{
    const BlockJob* job = static_cast<const BlockJob*>(tp.pdata1);
    const size_t n = (size_t)job->width * 3;
    const float g = job->gamma;
    const float* powers = job->powers;
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        const unsigned short* s = job->picture + (size_t)(job->height - 1 - y) * n;
        float* d = reinterpret_cast<float*>(job->scanLines + (size_t)y * job->pitch);
        // Both branches compute the same expression; the table only avoids one pow per sample.
        if (powers) {
            for (size_t i = 0; i < n; ++i)
                d[i] = powers[s[i]];
        } else {
            for (size_t i = 0; i < n; ++i)
                d[i] = std::pow((float)s[i] / 65535.0f, g);
        }
    }
}

// Scan lines y of the band from engine row height - 1 - y, high bytes blue, green, red.
static void RZ_taskown_FreeImage_tobitmap(TaskFuncParams tp)
{
    const BlockJob* job = static_cast<const BlockJob*>(tp.pdata1);
    const int w = job->width;
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        const unsigned short* s = job->picture + (size_t)(job->height - 1 - y) * w * 3;
        unsigned char* d = job->scanLines + (size_t)y * job->pitch;
        for (int x = 0; x < w; ++x, s += 3, d += 3) {
            // Writes blue, green, red from the high bytes; a scan line's padding beyond width x 3
            // bytes is left untouched.
            d[0] = (unsigned char)(s[2] >> 8);
            d[1] = (unsigned char)(s[1] >> 8);
            d[2] = (unsigned char)(s[0] >> 8);
        }
    }
}

static void RZ_taskown_FreeImage_torgb16(TaskFuncParams tp)
{
    const BlockJob* job = static_cast<const BlockJob*>(tp.pdata1);
    const size_t bytes = (size_t)job->width * 6;
    for (int y = tp.yfrom; y < tp.yto; ++y)
        std::memcpy(job->scanLines + (size_t)y * job->pitch,
                    job->picture + (size_t)(job->height - 1 - y) * job->width * 3, bytes);
}

static bool RZ_convBlockOk(int width, int height, const void* a, const void* b, size_t pitch,
                           size_t bytesPerPixel)
{
    // Pitch must hold at least width pixels of the given size. Scan lines may be padded, never
    // shorter.
    return a && b && width > 0 && height > 0 && pitch >= (size_t)width * bytesPerPixel;
}

// The block job of a conversion between engine rows and bottom-up scan lines.
static BlockJob RZ_convBlockJob(int width, int height, const void* scanLines, size_t pitch,
                                const unsigned short* picture)
{
    // The casts drop const because the job type is shared by both directions. The writers write
    // only scanLines, and the readers write only picture.
    BlockJob job{};
    job.width = width;
    job.height = height;
    job.pitch = pitch;
    job.scanLines = static_cast<unsigned char*>(const_cast<void*>(scanLines));
    job.picture = const_cast<unsigned short*>(picture);
    return job;
}

void RZ_MT_ConvertBottomUpBGR8toRGB48(int width, int height, const unsigned char* scanLines,
                                      size_t pitch, int bytesPerPixel, unsigned short* destination,
                                      int bands)
{
    // At least three bytes per pixel are needed for blue, green and red. Extra bytes, such as
    // alpha, are skipped by the stride.
    if (bytesPerPixel < 3 ||
        !RZ_convBlockOk(width, height, scanLines, destination, pitch, (size_t)bytesPerPixel))
        return;
    BlockJob job{};
    job.width = width;
    job.height = height;
    job.pitch = pitch;
    job.bytesPerPixel = bytesPerPixel;
    job.scanLines = const_cast<unsigned char*>(scanLines);
    job.picture = destination;
    RZ_convRunBands(RZ_taskown_FreeImage_frombitmap, &job, 0, height, bands);
}

void RZ_MT_ConvertBottomUpRGB48toRGB48(int width, int height, const unsigned char* scanLines,
                                       size_t pitch, unsigned short* destination, int bands)
{
    if (!RZ_convBlockOk(width, height, scanLines, destination, pitch, 6))
        return;
    BlockJob job = RZ_convBlockJob(width, height, scanLines, pitch, destination);
    RZ_convRunBands(RZ_taskown_FreeImage_fromrgb16, &job, 0, height, bands);
}

void RZ_MT_ConvertBottomUpRGBFtoRGB48(int width, int height, unsigned char* scanLines,
                                      size_t pitch, float gamma, unsigned short* destination,
                                      int bands)
{
    if (!RZ_convBlockOk(width, height, scanLines, destination, pitch, 12))
        return;
    // Minimum and maximum over every component, clearing negative components in place.
    float mn = 1e8f, mx = 0.0f;
    // This scan runs on the calling thread before any task, so the tasks see the cleared
    // components and the final range.
    const size_t n = (size_t)width * 3;
    for (int y = 0; y < height; ++y) {
        float* s = reinterpret_cast<float*>(scanLines + (size_t)y * pitch);
        for (size_t i = 0; i < n; ++i) {
            float v = s[i];
            if (v < 0.0f) {
                v = 0.0f;
                s[i] = 0.0f;
            }
            if (v < mn)
                mn = v;
            if (v > mx)
                mx = v;
        }
    }
    // A flat block (all components equal) gets a range of 0.001, so the normalisation never
    // divides by zero.
    if (mx <= mn)
        mx = mn + 0.001f;
    const float range = mx - mn;
    // Ranges above 1 get a larger denominator in the exponent, which lifts the dark parts more.
    // Example: range 100 gives ln(ln 100 + 1), about 1.72, so gamma 1 becomes exponent 1 / 2.72.
    const float add = range > 1.0f ? std::log(std::log(range) + 1.0f) : 0.0f;
    // Reports the measured minimum, maximum and added term on standard output.
    std::printf("Min: %f | Max: %f -> add: %f\r\n", mn, mx, add);

    BlockJob job{};
    job.width = width;
    job.height = height;
    job.pitch = pitch;
    job.scanLines = scanLines;
    job.picture = destination;
    job.minimum = mn;
    job.range = range;
    job.exponent = 1.0f / (gamma + add);
    RZ_convRunBands(RZ_taskown_FreeImage_fromrgbf, &job, 0, height, bands);
}

void RZ_MT_ConvertRGB48toBottomUpRGBF(int width, int height, const unsigned short* source,
                                      float gamma, unsigned char* scanLines, size_t pitch,
                                      int bands)
{
    if (!RZ_convBlockOk(width, height, scanLines, source, pitch, 12))
        return;
    BlockJob job = RZ_convBlockJob(width, height, scanLines, pitch, source);
    job.gamma = gamma;
    // A large picture reads its powers from a table of all 65536 values (the same
    // expression, so the same floats); without the table each sample is raised itself.
    std::unique_ptr<float[]> powers;
    // Example: 262144 samples or more, about four per table entry, build the table.
    if ((size_t)width * (size_t)height * 3 >= (size_t)4 * 65536) {
        powers.reset(new (std::nothrow) float[65536]);
        if (powers)
            for (int v = 0; v < 65536; ++v)
                powers[v] = std::pow((float)v / 65535.0f, gamma);
    }
    job.powers = powers.get();
    RZ_convRunBands(RZ_taskown_FreeImage_torgbf, &job, 0, height, bands);
}

void RZ_MT_ConvertRGB48toBottomUpBGR8(int width, int height, const unsigned short* source,
                                      unsigned char* scanLines, size_t pitch, int bands)
{
    if (!RZ_convBlockOk(width, height, scanLines, source, pitch, 3))
        return;
    BlockJob job = RZ_convBlockJob(width, height, scanLines, pitch, source);
    RZ_convRunBands(RZ_taskown_FreeImage_tobitmap, &job, 0, height, bands);
}

void RZ_MT_ConvertRGB48toBottomUpRGB48(int width, int height, const unsigned short* source,
                                       unsigned char* scanLines, size_t pitch, int bands)
{
    if (!RZ_convBlockOk(width, height, scanLines, source, pitch, 6))
        return;
    BlockJob job = RZ_convBlockJob(width, height, scanLines, pitch, source);
    RZ_convRunBands(RZ_taskown_FreeImage_torgb16, &job, 0, height, bands);
}

// ---------------------------------------------------------------------------
// Flips and mirrors
// ---------------------------------------------------------------------------

namespace {

// One job type for flips and mirrors of either element type; the element type comes from the task
// template.
struct OrientJob {
    int width, height;
    void* buffer;
};

}  // namespace

// Swaps rows y and height - 1 - y of an interleaved buffer of `channels` elements per pixel.
template <class T, int channels>
static void RZ_convFlipRows(TaskFuncParams tp)
{
    // A cancel request skips the whole band, which can leave the picture partly flipped.
    if (RZ_UI_GetIsCalculatingCancelRequest())
        return;
    const OrientJob* job = static_cast<const OrientJob*>(tp.pdata1);
    const size_t n = (size_t)job->width * channels;
    T* buffer = static_cast<T*>(job->buffer);
    // The bands cover only the upper half of the rows, so each pair is swapped once. The middle
    // row of an odd height stays in place.
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        T* a = buffer + (size_t)y * n;
        T* b = buffer + (size_t)(job->height - 1 - y) * n;
        std::swap_ranges(a, a + n, b);
    }
}

template <class T, int channels>
static void RZ_convMirrorRows(TaskFuncParams tp)
{
    if (RZ_UI_GetIsCalculatingCancelRequest())
        return;
    const OrientJob* job = static_cast<const OrientJob*>(tp.pdata1);
    const int w = job->width;
    T* buffer = static_cast<T*>(job->buffer);
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        T* row = buffer + (size_t)y * w * channels;
        // Only the left half of the columns is visited, so each pair swaps once. The middle column
        // of an odd width stays in place.
        for (int x = 0; x < w / 2; ++x) {
            T* a = row + (size_t)x * channels;
            T* b = row + (size_t)(w - 1 - x) * channels;
            for (int c = 0; c < channels; ++c)
                std::swap(a[c], b[c]);
        }
    }
}

static void RZ_MT_task_FlipImageBuffer_ushort3(TaskFuncParams tp)
{
    RZ_convFlipRows<unsigned short, 3>(tp);
}
static void RZ_MT_task_FlipImageBuffer_uchar(TaskFuncParams tp)
{
    RZ_convFlipRows<unsigned char, 1>(tp);
}
static void RZ_MT_task_MirrorImageBuffer_ushort3(TaskFuncParams tp)
{
    RZ_convMirrorRows<unsigned short, 3>(tp);
}
static void RZ_MT_task_MirrorImageBuffer_uchar(TaskFuncParams tp)
{
    RZ_convMirrorRows<unsigned char, 1>(tp);
}

// A flip runs over height / 2 rows and a mirror over every row. Example: height 5 flips rows 0 and
// 1 with rows 4 and 3.
static void RZ_convOrient(RZ_TaskFunc task, void* buffer, int width, int height, bool flip)
{
    if (!buffer || width <= 0 || height <= 0)
        return;
    OrientJob job{width, height, buffer};
    RZ_convRunBands(task, &job, 0, flip ? height / 2 : height, RZ_convThreads());
}

void RZ_MT_FlipImageBuffer_ushort3(unsigned short* buffer, int width, int height)
{
    RZ_convOrient(RZ_MT_task_FlipImageBuffer_ushort3, buffer, width, height, true);
}

void RZ_MT_FlipImageBuffer_uchar(unsigned char* buffer, int width, int height)
{
    RZ_convOrient(RZ_MT_task_FlipImageBuffer_uchar, buffer, width, height, true);
}

void RZ_MT_MirrorImageBuffer_ushort3(unsigned short* buffer, int width, int height)
{
    RZ_convOrient(RZ_MT_task_MirrorImageBuffer_ushort3, buffer, width, height, false);
}

void RZ_MT_MirrorImageBuffer_uchar(unsigned char* buffer, int width, int height)
{
    RZ_convOrient(RZ_MT_task_MirrorImageBuffer_uchar, buffer, width, height, false);
}

// ---------------------------------------------------------------------------
// Rotation
// ---------------------------------------------------------------------------

namespace {

constexpr int kSineEntries = 65536;

// Sine table of the rotation: entry i = sin(i / 65535 x 2 pi); the cosine of entry k is
// entry (k + 16384) mod 65536. Built once, on first use, and only read afterwards, so
// rotations on different threads can share it.
struct SineTable {
    float v[kSineEntries];
    SineTable()
    {
        for (int i = 0; i < kSineEntries; ++i)
            v[i] = std::sin((float)i / 65535.0f * 6.2831855f);
    }
};

const float* RZ_rotationSineTable()
{
    // A function-local static is initialised once by the language, even when the first calls come
    // from several threads at once.
    static const SineTable table;
    return table.v;
}

struct RotateJob {
    int width, height;
    const unsigned short* source;
    unsigned short* work;
    const float* sine;
    // angle and twist are in radians, scale multiplies the distance from the centre, and cx, cy is
    // the centre in pixels.
    float angle, twist, scale, cx, cy;
};

// Source position of output pixel (x, y).
inline void RZ_rotateSourcePos(const RotateJob* job, int x, int y, float* sx, float* sy)
{
    // The output pixel becomes polar coordinates around the centre. The twist adds an angle that
    // grows with the scaled distance.
    const float dx = (float)x - job->cx;
    const float dy = (float)y - job->cy;
    const float r = std::sqrt(dx * dx + dy * dy) * job->scale;
    const float phi = job->twist * r + std::atan2(dy, dx) + job->angle;
    // The low 16 bits of the truncated table position (two's complement for negative angles).
    const int k = (int)((int64_t)(phi * 10430.378f) & 0xffff);
    *sx = job->cx - job->sine[k] * r;
    *sy = job->cy + job->sine[(k + 16384) & 0xffff] * r;
}

}  // namespace

static void RZ_Task_RotateBuffer(TaskFuncParams tp)
{
    const RotateJob* job = static_cast<const RotateJob*>(tp.pdata1);
    const int w = job->width, h = job->height;
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        unsigned short* d = job->work + (size_t)y * w * 3;
        for (int x = 0; x < w; ++x, d += 3) {
            float sx, sy;
            RZ_rotateSourcePos(job, x, y, &sx, &sy);
            // Positions outside the source picture give black.
            if (sx >= 0.0f && sx < (float)w && sy >= 0.0f && sy < (float)h) {
                const RZ_float3 c = RZ_tex2D16intBilinear(w, h, job->source, sx, sy);
                // The sample is scaled by 65535 and truncated, not rounded.
                d[0] = (unsigned short)(int)(c.x * 65535.0f);
                d[1] = (unsigned short)(int)(c.y * 65535.0f);
                d[2] = (unsigned short)(int)(c.z * 65535.0f);
            } else {
                d[0] = d[1] = d[2] = 0;
            }
        }
    }
}

static void RZ_Task_RotateBufferSeemless(TaskFuncParams tp)
{
    const RotateJob* job = static_cast<const RotateJob*>(tp.pdata1);
    const int w = job->width, h = job->height;
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        unsigned short* d = job->work + (size_t)y * w * 3;
        for (int x = 0; x < w; ++x, d += 3) {
            float sx, sy;
            RZ_rotateSourcePos(job, x, y, &sx, &sy);
            // Every position goes to the seamless sampler, with no black fill and no bounds test
            // here.
            const RZ_float3 c = RZ_tex2D16intBilinearSeemless(w, h, job->source, sx, sy);
            d[0] = (unsigned short)(int)(c.x * 65535.0f);
            d[1] = (unsigned short)(int)(c.y * 65535.0f);
            d[2] = (unsigned short)(int)(c.z * 65535.0f);
        }
    }
}

int RZ_UI_RotateBuffer(int width, int height, const unsigned short* source,
                       unsigned short* destination, int seamless, float rotation, float twirl,
                       float zoom, float centreX, float centreY)
{
    // Missing buffers return an error; an empty size returns RZ_OK with nothing written.
    if (!source || !destination)
        return RZ_ERR_NOBUFFER;
    if (width <= 0 || height <= 0)
        return RZ_OK;
    const size_t values = (size_t)width * (size_t)height * 3;
    // The result goes to a separate work buffer and is copied at the end, so source and
    // destination may be the same buffer.
    unsigned short* work = static_cast<unsigned short*>(std::malloc(values * sizeof(unsigned short)));
    if (!work)
        return RZ_ERR_NOMEMORY;

    RotateJob job;
    job.width = width;
    job.height = height;
    job.source = source;
    job.work = work;
    job.sine = RZ_rotationSineTable();
    // Rotation 0.75 gives no extra angle, twirl 0.5 gives no twist, and zoom 0 gives a scale of
    // 0.9995. Zoom 1 halves the sampled distance, which magnifies by two.
    job.angle = (rotation - 0.75f) * 6.2831855f;
    job.twist = (0.5f - twirl) * 0.01f;
    job.scale = 0.9995f / (1.0f + zoom);
    job.cx = (float)width * centreX;
    // The centre is given as a fraction of the picture size; 0.5, 0.5 is the middle.
    job.cy = (float)height * centreY;
    RZ_convRunBatches(seamless ? RZ_Task_RotateBufferSeemless : RZ_Task_RotateBuffer, &job,
                      height);

    // The copy follows the wait for every batch, so the destination receives the whole result at
    // once.
    std::memcpy(destination, work, values * sizeof(unsigned short));
    std::free(work);
    return RZ_OK;
}

// ---------------------------------------------------------------------------
// Mask outline
// ---------------------------------------------------------------------------

namespace {

struct BorderJob {
    int width, height;
    unsigned short* picture;
    const unsigned short* mask;
};

}  // namespace

static void RZ_Task_calcPixelGeomtriesBorder(TaskFuncParams tp)
{
    // Centre, the four direct neighbours, the four diagonals and the four pixels two steps away
    // along the axes.
    static const int kOffsets[13][2] = {{0, 0},  {-1, 0}, {1, 0},  {0, -1}, {0, 1},
                                        {-1, -1}, {1, -1}, {-1, 1}, {1, 1},  {-2, 0},
                                        {2, 0},  {0, -2}, {0, 2}};
    const BorderJob* job = static_cast<const BorderJob*>(tp.pdata1);
    const int w = job->width, h = job->height;
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        for (int x = 0; x < w; ++x) {
            bool zero = false, nonZero = false;
            for (const auto& o : kOffsets) {
                // Clamping repeats the edge pixels, so outside the picture counts as the nearest
                // edge value.
                const int xx = std::clamp(x + o[0], 0, w - 1);
                const int yy = std::clamp(y + o[1], 0, h - 1);
                if (job->mask[(size_t)yy * w + xx])
                    nonZero = true;
                else
                    zero = true;
            }
            // A pixel lies on the outline when its neighbourhood holds both zero and non-zero mask
            // values. It is then moved halfway to white: 0 becomes 32767 and 65535 stays 65535.
            if (zero && nonZero) {
                unsigned short* p = job->picture + ((size_t)y * w + x) * 3;
                for (int c = 0; c < 3; ++c)
                    p[c] = (unsigned short)((p[c] + 65535) >> 1);
            }
        }
    }
}

int RZ_UI_calcPixelGeomtriesBorder(int width, int height, unsigned short* picture,
                                   const unsigned short* mask)
{
    if (!picture || !mask)
        return RZ_ERR_NOBUFFER;
    if (width <= 0 || height <= 0)
        return RZ_OK;
    BorderJob job{width, height, picture, mask};
    // Only the mask is read across rows and the picture is changed only at the pixel itself, so
    // bands do not depend on each other.
    RZ_convRunBatches(RZ_Task_calcPixelGeomtriesBorder, &job, height);
    return RZ_OK;
}
