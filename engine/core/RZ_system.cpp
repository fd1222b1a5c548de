// Engine start-up and release, lookup tables, built-in pictures, memory and disk
// information, picture size fitting, memory probe, clock, counters and test mode.
#include "core/RZ_system.h"

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "align/RZ_alignquality.h"
#include "core/RZ_math.h"
#include "core/RZ_memory.h"
#include "core/RZ_settings.h"
#include "core/RZ_tasks.h"
#include "frame/RZ_frame.h"
#include "frame/RZ_geometry.h"
#include "mask/RZ_fxmask.h"
#include "overlay/RZ_overlay.h"
#include "RZ_kernels.h"
#include "paint/RZ_createmask.h"
#include "paint/RZ_speffects.h"
#include "paint/RZ_stencil.h"
#include "platform/platform.h"
#include "preview/RZ_brushcursor.h"
#include "preview/RZ_colorcircle.h"

// Filled by buildLookupTables during RZ_UI_Init; entry i stands for the value i / 65535, so entry
// 0 is 0 and entry 65535 is 1.
float RZ_exp_table[65536];
float RZ_sqrt_table[65536];
float RZ_qurt_table[65536];
float RZ_log2_table[65536];
// Twice as long as the float tables so that a signed difference from -65536 to 65535 can index it
// after adding 65536.
int16_t RZ_brtemp_table[131072];

unsigned short RZ_pic_colorcicle[RZ_PIC_COLORCIRCLE_SIZE * RZ_PIC_COLORCIRCLE_SIZE * 3];

char RZ_texturePath[2048];

// Plain non-atomic globals; RZ_C1C9_CLEAR and RZ_C1C9_PRINT are the only functions here that touch
// them.
int64_t c1 = 0, c2 = 0, c3 = 0, c4 = 0, c5 = 0, c6 = 0, c7 = 0, c8 = 0, c9 = 0;
int RZ_testmode = 0;

namespace {

// Start of the engine stopwatch (wall clock seconds and microseconds). Atomic halves so
// that timing from several threads is well defined, though starts still overwrite.
std::atomic<int64_t> g_time_sec{0};
std::atomic<int64_t> g_time_usec{0};

void buildLookupTables() {
    const float ln2 = std::log(2.0f);
    for (int i = 0; i < 65536; ++i) {
        // Dividing by 65535 rather than 65536 makes the last entry exactly 1, so the tables cover
        // the closed range 0..1.
        const float v = static_cast<float>(i) / 65535.0f;
        RZ_exp_table[i] = std::exp(-v);
        const float root = std::sqrt(v);
        RZ_sqrt_table[i] = root;
        RZ_qurt_table[i] = std::sqrt(root);
        const float l = std::log(1.0f + v) / ln2;
        // log2(1 + v) is 0 only at i = 0; that entry gets 0.001 instead, so every entry of the
        // table is positive.
        RZ_log2_table[i] = (l > 0.0f) ? l : 0.001f;
    }
    for (int i = 0; i < 131072; ++i) {
        // Entry i holds i - 65536 clamped to the int16_t range without -32768: entry 0 gives
        // -32767, entry 65536 gives 0 and entry 131071 gives 32767.
        int v = i - 65536;
        if (v < -32767) v = -32767;
        if (v > 32767) v = 32767;
        RZ_brtemp_table[i] = static_cast<int16_t>(v);
    }
}

void buildColorCircle() {
    const int n = RZ_PIC_COLORCIRCLE_SIZE;
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            float r = 0.0f, g = 0.0f, b = 0.0f;
            // Dividing by 80.0 maps the pixel grid of the 80-pixel circle to positions 0 .. 0.9875
            // on both axes before the colour lookup.
            RZ_UI_PostoRGB(&r, &g, &b, static_cast<float>(x / 80.0), static_cast<float>(y / 80.0));
            unsigned short* px = RZ_pic_colorcicle + (static_cast<size_t>(y) * n + x) * 3;
            // The product is truncated when cast to 16 bits, so a channel value of 1.0 becomes
            // 65535.
            px[0] = static_cast<unsigned short>(r * 65535.0f);
            px[1] = static_cast<unsigned short>(g * 65535.0f);
            px[2] = static_cast<unsigned short>(b * 65535.0f);
        }
    }
}

// The test picture: a Mandelbrot view in a blue-green tint, drawn with the Mandelbrot
// picture's own row task over a record of its own (the drivers' shared records, progress
// and cancel request stay untouched), its rows banded over the task pool.
void drawTestPicture(unsigned short* picture) {
    const int n = RZ_PIC_MANDELBROT_SIZE;
    static RZ_Params none;  // no combo, no geometry (13.7 KB: kept off the stack)
    RZ_OverlayV v;
    TaskFuncParams band{};
    // The record is initialised with the same buffer as both source and destination and with the
    // empty parameter record, so only the fields set below shape the picture.
    RZ_FrameInitRecord(&v, &band, n, n, picture, picture, 6, 6, &none);
    // 0.0241 x 9984 + 16 = 256.6, truncated to 256 iterations.
    v.iterations = (int)(0.0241f * 9984.0f + 16.0f);  // iteration depth 0.0241
    // Evaluates to 1.0, the least zoom this formula can give.
    v.zoom = (0.0f * 9900.0f + 100.0f) / 100.0f;
    v.colouroffset = 0.25f * 2.0f;                      // colour offset 0.25
    // The centre works out to (-0.65, 0.0).
    v.centre[0] = 0.5f * 3.3f - 2.3f;                   // centre (0.5, 0.5)
    v.centre[1] = 0.5f * 2.6f - 1.3f;
    const float colour[3] = {0.5f, 0.7f, 0.7f};         // red, green, blue
    for (int c = 0; c < 3; ++c)
        v.colour[c] = colour[c] + 0.001f;
    // RZ_ForRowBands runs refused bands on this thread, so the picture is whole even while a
    // cancel request is set; each band copies the template record and changes only its row range.
    RZ_ForRowBands(n, RZ_UI_GetIdealThreadCount(), [&](int first, int end) {
        TaskFuncParams tp = band;
        tp.yfrom = first;
        tp.yto = end;
        RZ_Task_calcPixelMandelbrotReduced(tp);
    });
}

template <typename T>
void fitImageSize(int width, int height, T* fittedWidth, T* fittedHeight) {
    // Decided from the size as given, before any halving; a picture under 250 pixels on both sides
    // never changes the setting.
    const bool updateMode = width >= 250 || height >= 250;
    int mode = 1;
    // Example: 40000 x 20000 halves to 20000 x 10000 and then to 10000 x 5000, leaving mode 4.
    while (width > 16383 || height > 16383) {
        width /= 2;
        height /= 2;
        mode *= 2;
    }
    if (updateMode) RZ_UI_SetImageSizeMode(mode);
    if (fittedWidth) *fittedWidth = static_cast<T>(width);
    if (fittedHeight) *fittedHeight = static_cast<T>(height);
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Start-up and release
// ---------------------------------------------------------------------------------------

void RZ_UI_Init(const char* texturePath, int threadCount) {
    // Clearing the whole buffer and copying at most 2047 bytes keeps the path zero-terminated even
    // when the input is longer.
    std::memset(RZ_texturePath, 0, sizeof RZ_texturePath);
    if (texturePath) std::strncpy(RZ_texturePath, texturePath, sizeof RZ_texturePath - 1);

    RZ_UI_SetIdealThreadCount(threadCount);
    RZ_UI_SetTime();

    RZ_SetDefaultSettings();
    RZ_UI_SetLuminanzConv(1);

    RZ_UI_SetAlignQualityValues(1);
    RZ_geometryFreeBuffers();
    RZ_UI_InitTexturesData();

    // The tables and the colour circle are rebuilt on every call; the output does not depend on
    // earlier calls.
    buildLookupTables();
    RZ_StencilSetupTables();
    RZ_UI_CalcZoomTable(1);

    buildColorCircle();
}

const unsigned short* RZ_PicMandelbrot() {
    static unsigned short picture[RZ_PIC_MANDELBROT_SIZE * RZ_PIC_MANDELBROT_SIZE * 3];
    static std::once_flag drawn;
    // std::call_once draws the picture exactly once; concurrent first callers block until the
    // drawing has finished.
    std::call_once(drawn, [] { drawTestPicture(picture); });
    return picture;
}

void RZ_UI_Release() {
    RZ_ClearBuffer();
    RZ_UI_FreeTexturesData();
    RZ_geometryFreeBuffers();
    // The pointer is set to null afterwards, so a second release does not free it again.
    if (RZ_Brush_buffer) std::free(RZ_Brush_buffer);
    RZ_Brush_buffer = nullptr;
    RZ_UI_ReleaseCreateMaskBuffer();
    RZ_SPReleaseBuffers();
    RZ_FXMaskBufferFree();
}

// ---------------------------------------------------------------------------------------
// Memory and disk
// ---------------------------------------------------------------------------------------

void RZ_UI_GetMemoryInformation(float* physicalMB, float* usableMB) {
    // These fallbacks remain in place when the platform query fails.
    if (physicalMB) *physicalMB = 4095.0f;
    if (usableMB) *usableMB = 2047.0f;

    std::uint64_t bytes = 0;
    if (!nevko::platform::physicalMemoryBytes(&bytes)) return;

    const float mb = static_cast<float>(static_cast<double>(bytes) / 1048576.0);
    if (physicalMB) *physicalMB = mb;
    if (usableMB) {
        float share = 0.5f;
        // Example: 16384 MB gives 0.75, so 12288 MB usable; 1536 MB gives 0.5, that is 768 MB,
        // which is raised to the 1024 MB floor.
        if (mb >= 65536.0f) share = 0.92f;
        else if (mb >= 32768.0f) share = 0.85f;
        else if (mb >= 16384.0f) share = 0.75f;
        else if (mb >= 8192.0f) share = 0.65f;
        float usable = mb * share;
        if (usable < 1024.0f) usable = 1024.0f;
        *usableMB = usable;
    }
}

void RZ_UI_GetDiskSpaceInformationInGB(const char* path, double* totalGB, double* freeGB) {
    std::uint64_t total = 0, freeBytes = 0;
    if (!nevko::platform::diskSpaceBytes(path, &total, &freeBytes)) {
        if (totalGB) *totalGB = -1.0;
        if (freeGB) *freeGB = -1.0;
        return;
    }
    const double gib = 1073741824.0;
    if (totalGB) *totalGB = static_cast<double>(total) / gib;
    if (freeGB) *freeGB = static_cast<double>(freeBytes) / gib;
}

void RZ_UI_CalcImageSize(int width, int height, unsigned* fittedWidth, unsigned* fittedHeight) {
    fitImageSize(width, height, fittedWidth, fittedHeight);
}

void RZ_UI_CalcImageSizeSigned(int width, int height, int* fittedWidth, int* fittedHeight) {
    fitImageSize(width, height, fittedWidth, fittedHeight);
}

int RZ_UI_getPossibleThreadsFromMemorySize(unsigned width, unsigned height, unsigned bytesPerPixel) {
    std::uint64_t picture = 0;
    const std::uint64_t pixels = static_cast<std::uint64_t>(width) * height;
    // A byte count that overflows 64 bits yields a single job.
    if (__builtin_mul_overflow(pixels, static_cast<std::uint64_t>(bytesPerPixel), &picture)) return 1;
    // A zero width, height or byte count gives the maximum of 32 jobs.
    if (picture == 0) return 32;

    std::uint64_t available = 0;
    if (!nevko::platform::availableMemoryBytes(&available)) {
        float usableMB = 0.0f;
        RZ_UI_GetMemoryInformation(nullptr, &usableMB);
        // The usable MB value is truncated to whole megabytes before it is scaled to bytes.
        available = static_cast<std::uint64_t>(usableMB) * 1048576u;
    }

    // The job count n needs n x picture + 65536 bytes at once.
    std::uint64_t size = 0;
    if (__builtin_mul_overflow(picture, std::uint64_t{2}, &size) ||
        __builtin_add_overflow(size, std::uint64_t{65536}, &size))
        return 1;
    int count = 1;
    // size holds (n + 1) x picture + 65536 at each test. Example: with a 1 GiB picture and 3.5 GiB
    // available, sizes of about 2 and 3 GiB fit, giving 3; 4 GiB does not, so 3 is returned.
    for (int n = 2; n <= 32; ++n) {
        if (size > available) break;
        count = n;
        if (__builtin_add_overflow(size, picture, &size)) break;
    }
    return count;
}

// ---------------------------------------------------------------------------------------
// Clock
// ---------------------------------------------------------------------------------------

double RZ_UI_GetActualTime() {
    std::int64_t sec = 0, usec = 0;
    nevko::platform::wallClock(&sec, &usec);
    // Milliseconds since the clock's epoch; a double keeps sub-millisecond precision at today's
    // magnitudes.
    return static_cast<double>(sec) * 1000.0 + static_cast<double>(usec) / 1000.0;
}

double RZ_UI_CalcTimeDifference(double start) { return RZ_UI_GetActualTime() - start; }

void RZ_UI_SetTime() {
    std::int64_t sec = 0, usec = 0;
    nevko::platform::wallClock(&sec, &usec);
    g_time_sec.store(sec, std::memory_order_relaxed);
    g_time_usec.store(usec, std::memory_order_relaxed);
}

double RZ_UI_GetTimeDifference() {
    std::int64_t sec = 0, usec = 0;
    nevko::platform::wallClock(&sec, &usec);
    // The seconds and microseconds are subtracted separately; a negative microsecond difference is
    // offset by the extra second, so the sum is still correct.
    return static_cast<double>(sec - g_time_sec.load(std::memory_order_relaxed)) * 1000.0 +
           static_cast<double>(usec - g_time_usec.load(std::memory_order_relaxed)) / 1000.0;
}

// ---------------------------------------------------------------------------------------
// Diagnostics
// ---------------------------------------------------------------------------------------

void RZ_C1C9_CLEAR() { c1 = c2 = c3 = c4 = c5 = c6 = c7 = c8 = c9 = 0; }

void RZ_C1C9_PRINT() {
    printf("c1:%lld\r\n", static_cast<long long>(c1));
    printf("c2:%lld\r\n", static_cast<long long>(c2));
    printf("c3:%lld\r\n", static_cast<long long>(c3));
    printf("c4:%lld\r\n", static_cast<long long>(c4));
    printf("c5:%lld\r\n", static_cast<long long>(c5));
    printf("c6:%lld\r\n", static_cast<long long>(c6));
    printf("c7:%lld\r\n", static_cast<long long>(c7));
    printf("c8:%lld\r\n", static_cast<long long>(c8));
    printf("c9:%lld\r\n", static_cast<long long>(c9));
}

void RZ_UI_SetTestMode(int bit) {
    // Rejecting bits outside 0..31 keeps the shift below the width of the unsigned type.
    if (bit < 0 || bit > 31) return;
    RZ_testmode = static_cast<int>(static_cast<unsigned>(RZ_testmode) | (1u << bit));
}

void RZ_UI_SetTestModeAbsolut(int word) { RZ_testmode = word; }

int RZ_UI_GetTestMode(int bit) {
    if (bit < 0 || bit > 31) return 0;
    return static_cast<int>(static_cast<unsigned>(RZ_testmode) & (1u << bit));
}
