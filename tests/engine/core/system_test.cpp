/*
 * Exercises the engine's system layer: fitting picture sizes to the engine limit, memory and disk
 * queries, the memory-based job probe, the clock, diagnostic counters, test-mode bits, and
 * start-up and release. The platform memory queries are overridden or made to fail through
 * nevko::platform, and the SystemMemoryTest fixture clears both overrides after each test so later
 * tests see the real machine. The SystemInitTest fixture saves the thread count, luminance weights
 * and kernel-output flag before each test and restores them afterwards, because RZ_UI_Init resets
 * all three. Tests in this process share the engine globals, so each test puts back any mode it
 * changes.
 */
#include "RZ_calc.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>
#include <thread>

#include "mask/RZ_fxmask.h"
#include "paint/RZ_createmask.h"
#include "paint/RZ_stencil.h"
#include "platform/platform.h"
#include "preview/RZ_brushcursor.h"

using nevko::platform::MemoryQuery;

namespace {

// One MiB in bytes; the memory overrides take bytes while the engine reports megabytes, so MB
// values are multiplied by this.
constexpr std::uint64_t kMiB = std::uint64_t{1} << 20;

// Clears the memory overrides whatever a test leaves behind.
class SystemMemoryTest : public ::testing::Test {
protected:
    // Both queries are cleared even if a test touched only one, so no override or forced failure
    // leaks into the next test.
    void TearDown() override {
        nevko::platform::clearMemoryOverride(MemoryQuery::Physical);
        nevko::platform::clearMemoryOverride(MemoryQuery::Available);
    }
};

// Runs start-up and puts the settings other tests rely on back afterwards.
class SystemInitTest : public ::testing::Test {
protected:
    void SetUp() override {
        // These three are read before the test because start-up overwrites them; TearDown writes
        // the saved values back.
        threads_ = RZ_UI_GetIdealThreadCount();
        RZ_UI_GetLuminanzConvRGB(&lum_[0], &lum_[1], &lum_[2]);
        output_ = RZ_UI_GetShowExecuteKernelOutput();
    }
    void TearDown() override {
        RZ_UI_SetIdealThreadCount(threads_);
        RZ_UI_SetLuminanzConvRGB(lum_[0], lum_[1], lum_[2]);
        RZ_UI_SetShowExecuteKernelOutput(output_);
    }
    // Start-up with its diagnostic printout swallowed.
    static void quietInit(const char* path, int threads) {
        // The captured text is fetched and thrown away only to end the capture; start-up prints
        // diagnostics that would clutter the test log.
        testing::internal::CaptureStdout();
        RZ_UI_Init(path, threads);
        testing::internal::GetCapturedStdout();
    }
    // Placeholders only; SetUp always replaces them before TearDown reads them.
    int threads_ = 1;
    float lum_[3] = {0, 0, 0};
    int output_ = 1;
};

}  // namespace

// ---------------------------------------------------------------------------------------
// Picture size fitting
// ---------------------------------------------------------------------------------------

TEST(SystemImageSize, FitsIntoEngineLimitAndTracksReduction) {
    // w and h are the requested size; ew and eh are the expected fitted size; mode is the expected
    // size mode afterwards. The rows show that any side above 16383 halves both sides, again while
    // still too big, with the divisor stored as the mode. For example, 40000 becomes 20000 and
    // then 10000, so the mode is 4. 16385 halves to 8192 by integer division. 250x10 gets mode 1,
    // while 200x100 and 249x249 keep the sentinel 77.
    struct Case { int w, h; unsigned ew, eh; int mode; };
    const Case cases[] = {
        {20000, 10000, 10000, 5000, 2},
        {40000, 1000, 10000, 250, 4},
        {16383, 16383, 16383, 16383, 1},
        {16385, 100, 8192, 50, 2},
        {100, 16384, 50, 8192, 2},
        {250, 10, 250, 10, 1},
        {200, 100, 200, 100, 77},  // small: the mode is left alone
        {249, 249, 249, 249, 77},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        // 77 is a sentinel set before each call, so the check shows whether the call wrote the
        // mode or left it alone.
        RZ_UI_SetImageSizeMode(77);
        unsigned w = 0, h = 0;
        RZ_UI_CalcImageSize(c.w, c.h, &w, &h);
        EXPECT_EQ(w, c.ew);
        EXPECT_EQ(h, c.eh);
        EXPECT_EQ(RZ_UI_GetImageSizeMode(), c.mode);

        // The signed variant is reset to the same sentinel and must give the same size and mode as
        // the unsigned one.
        RZ_UI_SetImageSizeMode(77);
        int sw = 0, sh = 0;
        RZ_UI_CalcImageSizeSigned(c.w, c.h, &sw, &sh);
        EXPECT_EQ(sw, static_cast<int>(c.ew));
        EXPECT_EQ(sh, static_cast<int>(c.eh));
        EXPECT_EQ(RZ_UI_GetImageSizeMode(), c.mode);
    }
    // Mode 1 is the value start-up sets, so other tests find the default.
    RZ_UI_SetImageSizeMode(1);
}

// ---------------------------------------------------------------------------------------
// Memory and disk
// ---------------------------------------------------------------------------------------

TEST_F(SystemMemoryTest, UsableShareByPhysicalSize) {
    // mb is the physical size in MiB and usable is the expected usable megabytes. The share steps
    // down with size: 0.92 from 65536, 0.85 at 32768, 0.75 at 16384 (12288), 0.65 at 8192, and 0.5
    // below it. For example, 8192 gives 5324.8 but 8191 gives 4095.5. Results under 1024 are
    // raised to 1024, as with 1536 and 512.
    struct Case { std::uint64_t mb; float usable; };
    const Case cases[] = {
        {131072, 131072 * 0.92f}, {65536, 65536 * 0.92f}, {32768, 32768 * 0.85f},
        {16384, 12288.0f},        {8192, 8192 * 0.65f},   {8191, 8191 * 0.5f},
        {4096, 2048.0f},          {1536, 1024.0f},        {512, 1024.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mb);
        // The override is given in bytes, and the reported physical size comes back in MB equal to
        // c.mb.
        nevko::platform::setMemoryOverride(MemoryQuery::Physical, c.mb * kMiB);
        float physical = 0, usable = 0;
        RZ_UI_GetMemoryInformation(&physical, &usable);
        EXPECT_FLOAT_EQ(physical, static_cast<float>(c.mb));
        EXPECT_FLOAT_EQ(usable, c.usable);
        // The share does not depend on whether the physical size was asked for.
        usable = 0;
        RZ_UI_GetMemoryInformation(nullptr, &usable);
        EXPECT_FLOAT_EQ(usable, c.usable);
    }
}

// A failed physical query leaves the fall-back pair of 4095 MB physical and 2047 MB usable, which
// is below the 1024 MB floor applied when a size is known.
TEST_F(SystemMemoryTest, QueryFailureLeavesFallBackValues) {
    nevko::platform::setMemoryQueryFailure(MemoryQuery::Physical);
    float physical = 0, usable = 0;
    RZ_UI_GetMemoryInformation(&physical, &usable);
    EXPECT_FLOAT_EQ(physical, 4095.0f);
    EXPECT_FLOAT_EQ(usable, 2047.0f);
    // Both outputs may be null, so the call has nowhere to write.
    RZ_UI_GetMemoryInformation(nullptr, nullptr);  // must not crash
}

TEST_F(SystemMemoryTest, RealMachineReportsAtLeastTheMinimum) {
    float physical = 0, usable = 0;
    RZ_UI_GetMemoryInformation(&physical, &usable);
    EXPECT_GT(physical, 0.0f);
    // On real hardware the usable share can never drop below the 1024 MB floor seen in the table
    // above.
    EXPECT_GE(usable, 1024.0f);
}

TEST(SystemDisk, RootHasSpaceMissingPathGivesMinusOne) {
    double total = 0, freeGB = 0;
    RZ_UI_GetDiskSpaceInformationInGB("/", &total, &freeGB);
    EXPECT_GT(total, 0.0);
    EXPECT_GE(freeGB, 0.0);
    EXPECT_LE(freeGB, total);

    // A path that does not exist writes -1 into both outputs instead of leaving them untouched.
    RZ_UI_GetDiskSpaceInformationInGB("/no/such/dir/nevko-test", &total, &freeGB);
    EXPECT_EQ(total, -1.0);
    EXPECT_EQ(freeGB, -1.0);
    // The outputs are reset so the null-path check proves that -1 is written again.
    total = freeGB = 0;
    RZ_UI_GetDiskSpaceInformationInGB(nullptr, &total, &freeGB);
    EXPECT_EQ(total, -1.0);
    EXPECT_EQ(freeGB, -1.0);
}

TEST_F(SystemMemoryTest, ProbeCountsJobsAgainstAvailableMemory) {
    // One picture of 1000 x 1000 pixels at 6 bytes each is 6,000,000 bytes.
    const std::uint64_t picture = 1000ull * 1000 * 6;
    struct Case { std::uint64_t available; int jobs; };
    // The job count is how many whole pictures fit into the available memory after 65536 bytes are
    // held back, kept within 1 to 32. For example, 5 pictures plus 65536 bytes gives 5, but one
    // byte less than 6 pictures plus the reserve still gives 5. 0 bytes gives 1, and 2^50 bytes is
    // capped at 32.
    const Case cases[] = {
        {0, 1},
        {2 * picture + 65535, 1},   // not even two pictures
        {2 * picture + 65536, 2},
        {5 * picture + 65536, 5},
        {6 * picture + 65535, 5},
        {32 * picture + 65536, 32},
        {std::uint64_t{1} << 50, 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.available);
        nevko::platform::setMemoryOverride(MemoryQuery::Available, c.available);
        EXPECT_EQ(RZ_UI_getPossibleThreadsFromMemorySize(1000, 1000, 6), c.jobs);
    }
}

// A zero factor makes the picture size zero, so the probe answers the maximum of 32 whatever
// memory is available.
TEST_F(SystemMemoryTest, ProbeZeroBytesPerPixelIsAlways32) {
    for (std::uint64_t available : {std::uint64_t{0}, std::uint64_t{1} << 30}) {
        nevko::platform::setMemoryOverride(MemoryQuery::Available, available);
        EXPECT_EQ(RZ_UI_getPossibleThreadsFromMemorySize(4000, 3000, 0), 32);
        EXPECT_EQ(RZ_UI_getPossibleThreadsFromMemorySize(0, 3000, 14), 32);
    }
}

TEST_F(SystemMemoryTest, ProbeCountsSizesBeyondFourGiBIn64Bits) {
    // 65536 x 65536 x 6 bytes = 24 GiB: the picture size wraps to 0 in 32 bits.
    const std::uint64_t picture = 65536ull * 65536 * 6;
    // Three 24 GiB pictures plus the 64 KiB reserve give 3, which is only reachable if the size is
    // held in 64 bits.
    nevko::platform::setMemoryOverride(MemoryQuery::Available, 3 * picture + 65536);
    EXPECT_EQ(RZ_UI_getPossibleThreadsFromMemorySize(65536, 65536, 6), 3);
    // 8 GiB is less than one 24 GiB picture, so the count falls to the minimum of 1.
    nevko::platform::setMemoryOverride(MemoryQuery::Available, std::uint64_t{8} << 30);
    EXPECT_EQ(RZ_UI_getPossibleThreadsFromMemorySize(65536, 65536, 6), 1);
    // Products beyond 64 bits never fit.
    nevko::platform::setMemoryOverride(MemoryQuery::Available, ~std::uint64_t{0});
    // 0xFFFFFFFF squared times 14 overflows 64 bits, and even all available memory gives only the
    // minimum of 1.
    EXPECT_EQ(RZ_UI_getPossibleThreadsFromMemorySize(0xFFFFFFFFu, 0xFFFFFFFFu, 14), 1);
}

TEST_F(SystemMemoryTest, ProbeFallsBackToUsableMemory) {
    // With the available query failing, the probe uses the usable share of physical memory; 4096
    // MiB physical gives 2048 MB usable, per the share table.
    nevko::platform::setMemoryQueryFailure(MemoryQuery::Available);
    nevko::platform::setMemoryOverride(MemoryQuery::Physical, 4096 * kMiB);  // usable 2048 MB
    // 100 MiB pictures: 20 x 100 MiB + 64 KiB fit into 2048 MiB, 21 do not.
    EXPECT_EQ(RZ_UI_getPossibleThreadsFromMemorySize(100, 1024 * 1024, 1), 20);
}

// ---------------------------------------------------------------------------------------
// Clock, counters, test mode
// ---------------------------------------------------------------------------------------

TEST(SystemClock, MillisecondsFromWallClock) {
    std::int64_t sec = 0, usec = 0;
    nevko::platform::wallClock(&sec, &usec);
    // The wall clock split into seconds and microseconds, converted to milliseconds the way
    // RZ_UI_GetActualTime is expected to count.
    const double expected = sec * 1000.0 + usec / 1000.0;
    const double now = RZ_UI_GetActualTime();
    EXPECT_GE(now, expected);
    // The engine clock is read after the reference, so it may not be earlier; 60 s is only a loose
    // bound for a slow machine.
    EXPECT_LT(now - expected, 60000.0);

    const double start = RZ_UI_GetActualTime();
    // RZ_UI_SetTime marks the reference point that RZ_UI_GetTimeDifference measures from;
    // RZ_UI_CalcTimeDifference takes its start explicitly.
    RZ_UI_SetTime();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // 19 rather than 20 ms allows for millisecond rounding of the sleep.
    EXPECT_GE(RZ_UI_CalcTimeDifference(start), 19.0);
    EXPECT_GE(RZ_UI_GetTimeDifference(), 19.0);
    EXPECT_GE(RZ_UI_CalcTimeDifference(RZ_UI_GetActualTime()), 0.0);
}

TEST(SystemDiagnostics, CountersPrintInOrderAndClear) {
    // c1 to c9 are engine-wide 64-bit counters; 1 << 40 checks that the printout does not cut
    // values to 32 bits.
    c1 = 5;
    c5 = 1ll << 40;
    c9 = -3;
    testing::internal::CaptureStdout();
    RZ_C1C9_PRINT();
    // Each counter prints as name, colon and value ending in CR LF, in order c1 to c9, with
    // untouched ones printing 0.
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "c1:5\r\nc2:0\r\nc3:0\r\nc4:0\r\nc5:1099511627776\r\nc6:0\r\nc7:0\r\nc8:0\r\n"
              "c9:-3\r\n");
    RZ_C1C9_CLEAR();
    for (int64_t v : {c1, c2, c3, c4, c5, c6, c7, c8, c9}) EXPECT_EQ(v, 0);
}

TEST(SystemTestMode, BitsReadBackAsTheirValue) {
    // The whole mask is cleared first so earlier tests leave no bits set.
    RZ_UI_SetTestModeAbsolut(0);
    RZ_UI_SetTestMode(3);
    // Reading bit n returns the masked value, 1 << n, not 0 or 1; bit 3 reads back as 8.
    EXPECT_EQ(RZ_UI_GetTestMode(3), 8);
    EXPECT_EQ(RZ_UI_GetTestMode(2), 0);
    EXPECT_EQ(RZ_UI_GetTestMode(40), 0);
    EXPECT_EQ(RZ_UI_GetTestMode(-1), 0);

    // Bit numbers outside 0 to 31 neither set anything nor fail, so the mask stays 8.
    RZ_UI_SetTestMode(32);  // ignored
    RZ_UI_SetTestMode(-1);  // ignored
    EXPECT_EQ(RZ_testmode, 8);

    RZ_UI_SetTestMode(31);
    // Bit 31 is the sign bit of int, so it reads back as INT_MIN.
    EXPECT_EQ(RZ_UI_GetTestMode(31), INT_MIN);
    EXPECT_EQ(RZ_UI_GetTestMode(3), 8);

    // The absolute setter replaces the whole mask; 0x5 sets bits 0 and 2, which read as 1 and 4.
    RZ_UI_SetTestModeAbsolut(0x5);
    EXPECT_EQ(RZ_UI_GetTestMode(0), 1);
    EXPECT_EQ(RZ_UI_GetTestMode(1), 0);
    EXPECT_EQ(RZ_UI_GetTestMode(2), 4);
    EXPECT_EQ(RZ_UI_GetTestMode(3), 0);
    RZ_UI_SetTestModeAbsolut(0);
}

// ---------------------------------------------------------------------------------------
// Start-up and release
// ---------------------------------------------------------------------------------------

TEST_F(SystemInitTest, SetsDefaultsAndClampsThreadCount) {
    // A thread count of zero or below is raised to 1.
    for (int given : {0, -5}) {
        quietInit("/tmp/textures", given);
        EXPECT_EQ(RZ_UI_GetIdealThreadCount(), 1) << given;
    }
    // Non-default values are set before start-up, so the checks below show that RZ_UI_Init resets
    // each of them.
    RZ_UI_SetLuminanzConvRGB(0.2125f, 0.7154f, 0.0721f);
    RZ_UI_SetShowExecuteKernelOutput(0);
    RZ_UI_SetAlignQualityValues(3);
    RZ_UI_SetImageSizeMode(8);
    quietInit("/tmp/textures", 8);
    EXPECT_EQ(RZ_UI_GetIdealThreadCount(), 8);
    EXPECT_STREQ(RZ_texturePath, "/tmp/textures");

    float r = 0, g = 0, b = 0;
    RZ_UI_GetLuminanzConvRGB(&r, &g, &b);
    // Start-up sets equal luminance weights of about one third, with the middle one rounded up so
    // that the three sum to 1.
    EXPECT_NEAR(r, 0.3333f, 1e-4);
    EXPECT_NEAR(g, 0.3334f, 1e-4);
    EXPECT_NEAR(b, 0.3333f, 1e-4);

    // Start-up selects align quality level 1, which goes with 4 passes, 10 angle steps and a 0.15
    // zoom step.
    EXPECT_EQ(RZ_UI_GetAlignQualityLevel(), 1);
    EXPECT_EQ(RZ_align_mulitpass_maxpasses, 4);
    EXPECT_EQ(RZ_align_rotate_anglesteps, 10);
    EXPECT_FLOAT_EQ(RZ_align_zoom_percent, 0.15f);
    EXPECT_EQ(RZ_UI_GetImageSizeMode(), 1);
    EXPECT_EQ(RZ_UI_GetShowExecuteKernelOutput(), 1);
}

TEST_F(SystemInitTest, TexturePathIsTruncatedAndNullIsEmpty) {
    const std::string longPath(3000, 'a');
    quietInit(longPath.c_str(), 2);
    // Only the first 2047 characters of a long path are kept.
    EXPECT_EQ(std::string(RZ_texturePath), longPath.substr(0, 2047));
    quietInit(nullptr, 2);
    EXPECT_STREQ(RZ_texturePath, "");
}

TEST_F(SystemInitTest, BuildsLookupTables) {
    quietInit("", 2);
    // The unary tables have 65536 entries, where index i stands for v = i / 65535. Index 0 of the
    // log2 table holds 0.001 rather than log2(1) = 0.
    EXPECT_FLOAT_EQ(RZ_log2_table[0], 0.001f);
    EXPECT_FLOAT_EQ(RZ_log2_table[65535], 1.0f);
    EXPECT_FLOAT_EQ(RZ_exp_table[0], 1.0f);
    EXPECT_FLOAT_EQ(RZ_exp_table[65535], std::exp(-1.0f));
    EXPECT_FLOAT_EQ(RZ_sqrt_table[0], 0.0f);
    EXPECT_FLOAT_EQ(RZ_sqrt_table[65535], 1.0f);
    EXPECT_FLOAT_EQ(RZ_qurt_table[65535], 1.0f);
    for (int i : {1, 100, 4096, 16384, 32768, 50000}) {
        const double v = i / 65535.0;
        EXPECT_NEAR(RZ_exp_table[i], std::exp(-v), 1e-6) << i;
        EXPECT_NEAR(RZ_sqrt_table[i], std::sqrt(v), 1e-6) << i;
        EXPECT_NEAR(RZ_qurt_table[i], std::pow(v, 0.25), 1e-6) << i;
        EXPECT_NEAR(RZ_log2_table[i], std::log2(1.0 + v), 1e-6) << i;
    }
    // The brtemp table is offset by 65536: entry 65536 + d holds d clamped to -32767 to 32767. So
    // index 65536 - 32768 gives -32767, not -32768, and the ends of the table saturate.
    EXPECT_EQ(RZ_brtemp_table[0], -32767);
    EXPECT_EQ(RZ_brtemp_table[65536 - 32768], -32767);
    EXPECT_EQ(RZ_brtemp_table[65536 - 100], -100);
    EXPECT_EQ(RZ_brtemp_table[65536], 0);
    EXPECT_EQ(RZ_brtemp_table[65536 + 32767], 32767);
    EXPECT_EQ(RZ_brtemp_table[131071], 32767);
}

TEST_F(SystemInitTest, BuildsZoomStencilAndPictures) {
    RZ_UI_SetShowExecuteKernelOutput(0);
    // The zoom table is first built with another argument, so the checks show that start-up
    // rebuilds it, with entry i being i * 16384 / 65535.
    RZ_UI_CalcZoomTable(7);
    quietInit("", 2);
    EXPECT_EQ(RZ_izoomtable[65535], 16384);
    EXPECT_EQ(RZ_izoomtable[32768], 32768LL * 16384 / 65535);

    // Stencil directions: unit length scaled to 255, cell 0 empty.
    EXPECT_EQ(RZ_stencil_rgb[0], 0);
    // Stencil cells are indexed by 5-bit red, green and blue packed as r << 10 | g << 5 | b, and
    // hold the unit direction scaled to 255 and packed as r << 16 | g << 8 | b.
    const int red = RZ_stencil_rgb[31 << 10];
    EXPECT_EQ(red & 0xFFFF, 0);
    EXPECT_GE(red >> 16, 253);
    // A mid grey points along (1, 1, 1), so each channel is 255 / sqrt(3), about 147.2, which is
    // cut to 147.
    const int grey = RZ_stencil_rgb[(16 << 10) | (16 << 5) | 16];
    EXPECT_EQ(grey, (147 << 16) | (147 << 8) | 147);

    // Colour circle: pixel (60, 40) is the circle at (0.75, 0.5) = (0.375, 0.5, 0.25).
    const unsigned short* px = RZ_pic_colorcicle + (40 * 80 + 60) * 3;
    // The channels are 0.375, 0.5 and 0.25 of 65535, with the fractions cut off.
    EXPECT_EQ(px[0], 24575);
    EXPECT_EQ(px[1], 32767);
    EXPECT_EQ(px[2], 16383);
    // At the circle's centre the first channel is at its full value of 65535.
    const unsigned short* centre = RZ_pic_colorcicle + (40 * 80 + 40) * 3;
    EXPECT_EQ(centre[0], 65535);
    const unsigned short* corner = RZ_pic_colorcicle;
    EXPECT_EQ(corner[0] + corner[1] + corner[2], 0);

    // Test picture: drawn over its whole 250 x 250 area.
    unsigned long long sum = 0;
    // The test picture is 250 x 250 pixels with 3 unsigned short channels each.
    for (int i = 0; i < 250 * 250 * 3; ++i) sum += RZ_PicMandelbrot()[i];
    EXPECT_GT(sum, 0u);
    const unsigned short* last = RZ_PicMandelbrot() + (249 * 250 + 249) * 3;
    EXPECT_GT(last[0] + last[1] + last[2], 0);
}

TEST_F(SystemInitTest, ReleaseFreesEveryEngineBuffer) {
    quietInit("", 2);
    // A working buffer and four texture slots, including the first and last, are allocated so that
    // release has real blocks to free.
    ASSERT_NE(RZ_UpdateBuffer(4096), nullptr);
    for (int slot : {0, 3, 800, 1023}) {
        RZ_UI_AllocTextureData(slot, 8, 4, 6, 2);
        ASSERT_NE(RZ_UI_GetTexturePointer(slot), nullptr);
    }
    // Blocks an earlier test of this process left in these globals are freed first (the
    // release frees the ones set here, not what was there before).
    std::free(RZ_Brush_buffer);
    std::free(RZ_SP_CreateMaskBuffer);
    RZ_FXMaskBufferFree();
    // Blocks are sized for a 4 x 4 picture: 3 channels of 2 bytes for the image buffers and 2
    // bytes for the mask and calculation buffers.
    RZ_Brush_buffer = static_cast<unsigned int*>(std::malloc(129 * 129 * 4));
    RZ_SP_CreateMaskBuffer = static_cast<uint16_t*>(std::malloc(16 * 3 * 2));
    RZ_SP_CreateMaskBufferSizeX = 4;
    RZ_SP_CreateMaskBufferSizeY = 4;
    RZ_SP_CreateMaskBufferMode = 1;
    RZ_fxmask_imagebuffer = static_cast<uint16_t*>(std::malloc(16 * 3 * 2));
    RZ_fxmask_maskbuffer = static_cast<uint16_t*>(std::malloc(16 * 2));
    RZ_fxmask_calcbuffer = static_cast<uint16_t*>(std::malloc(16 * 2));
    RZ_fxmask_width = RZ_fxmask_height = 4;
    // A non-default thread count shows that release keeps settings while freeing memory.
    RZ_UI_SetIdealThreadCount(6);

    testing::internal::CaptureStdout();
    RZ_UI_Release();
    testing::internal::GetCapturedStdout();

    EXPECT_EQ(RZ_buffer, nullptr);
    EXPECT_EQ(RZ_buffer_size, 0u);
    for (int slot = 0; slot < RZ_TEXTURE_SLOTS; ++slot) {
        ASSERT_EQ(RZ_UI_GetTexturePointer(slot), nullptr) << slot;
    }
    // An empty slot reports a width of -1.
    EXPECT_EQ(RZ_UI_GetTextureSizeX(800), -1);
    EXPECT_DOUBLE_EQ(RZ_UI_GetTextureMemory(), 0.0);
    EXPECT_EQ(RZ_Brush_buffer, nullptr);
    EXPECT_EQ(RZ_SP_CreateMaskBuffer, nullptr);
    EXPECT_EQ(RZ_SP_CreateMaskBufferSizeX, 0);
    // After release, the create-mask width is 0 but its height is -1.
    EXPECT_EQ(RZ_SP_CreateMaskBufferSizeY, -1);
    EXPECT_EQ(RZ_SP_CreateMaskBufferMode, 1) << "the pick mode survives the release";
    EXPECT_EQ(RZ_fxmask_imagebuffer, nullptr);
    EXPECT_EQ(RZ_fxmask_maskbuffer, nullptr);
    EXPECT_EQ(RZ_fxmask_calcbuffer, nullptr);
    EXPECT_EQ(RZ_fxmask_width, 0);
    EXPECT_EQ(RZ_fxmask_height, 0);
    // Settings and tables stay.
    EXPECT_EQ(RZ_UI_GetIdealThreadCount(), 6);
    EXPECT_FLOAT_EQ(RZ_exp_table[0], 1.0f);

    // A second release on empty state is harmless; memory is allocated afresh afterwards.
    RZ_UI_SetShowExecuteKernelOutput(0);
    RZ_UI_Release();
    // A fresh 16-byte request succeeds after two releases, so the buffer can be allocated again.
    EXPECT_NE(RZ_UpdateBuffer(16), nullptr);
    RZ_ClearBuffer();
}
