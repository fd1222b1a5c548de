// Selective painting: picking, filling, morphology and the mask display.
#include "paint/RZ_createmask.h"
#include "paint/RZ_spbrush.h"
#include "paint/RZ_spmorphology.h"
#include "../testsupport.h"

#include "core/RZ_launchguard.h"
#include "frame/RZ_frame.h"

#include <cstring>
#include <functional>

using namespace testsupport;

TEST(SelectivePaintPick, ToleranceSourcesAndModes)
{
    const int w = 30, h = 20;
    // Left half dark grey, right half a bright colour.
    Picture16 pic = FlatPicture(w, h, 10000, 10000, 10000);
    for (int y = 0; y < h; ++y)
        for (int x = 15; x < w; ++x) {
            uint16_t* p = &pic[((size_t)y * w + x) * 3];
            p[0] = 50000;
            p[1] = 20000;
            p[2] = 5000;
        }
    std::vector<uint16_t> mask((size_t)w * h, 777);
    RZ_UI_ReleaseCreateMaskBuffer();
    // Mode 2 is refused with -99, and the mask keeps its 777 fill, so a refused call writes
    // nothing.
    EXPECT_EQ(RZ_UI_CreateMaskAtPos(2, 0, 5, 5, w, h, 0.5f, mask.data(), pic.data()), -99);
    for (uint16_t v : mask)
        ASSERT_EQ(v, 777);
    // Tolerance 0: T = 1, only distance 0 gets 65535; a solid pick rewrites every pixel.
    ASSERT_EQ(RZ_UI_CreateMaskAtPos(0, 0, 3, 10, w, h, 0.0f, mask.data(), pic.data()), 0);
    EXPECT_EQ(mask[10 * w + 3], 65535);
    EXPECT_EQ(mask[10 * w + 25], 0);
    // Tolerance 1: T = 16383, the colour pick ramps over the whole distance range.
    ASSERT_EQ(RZ_UI_CreateMaskAtPos(1, 0, 25, 10, w, h, 1.0f, mask.data(), pic.data()), 0);
    // Picking the bright half at full tolerance makes the seed full, while the dark pixel lands
    // strictly between 0 and 65535.
    EXPECT_EQ(mask[10 * w + 25], 65535);
    EXPECT_GT(mask[10 * w + 3], 0);
    EXPECT_LT(mask[10 * w + 3], 65535);
    // Additive never lowers.
    std::vector<uint16_t> add((size_t)w * h, 60000);
    ASSERT_EQ(RZ_UI_CreateMaskAtPos(0, 1, 3, 10, w, h, 0.3f, add.data(), pic.data()), 0);
    EXPECT_EQ(add[10 * w + 3], 65535);
    // The bright pixel is far from the dark seed, so it keeps 60000 instead of being set lower.
    EXPECT_EQ(add[10 * w + 25], 60000);
    // A null mask is refused with -2 before any work.
    EXPECT_EQ(RZ_UI_CreateMaskAtPos(0, 1, 3, 10, w, h, 0.3f, nullptr, pic.data()), -2);

    // Without its create-mask buffer a pick returns -1 and changes nothing.
    RZ_UI_ReleaseCreateMaskBuffer();
    std::vector<uint16_t> keep = add;
    RZ_FrameFailAllocation(2);  // the scratch test passes, the buffer fails
    EXPECT_EQ(RZ_UI_CreateMaskAtPos(1, 1, 3, 10, w, h, 0.3f, add.data(), pic.data()), -1);
    // Passing 0 turns the injected failure off so that the later picks succeed.
    RZ_FrameFailAllocation(0);
    EXPECT_EQ(add, keep);
    // A different picture of the same size rebuilds the buffer.
    Picture16 other = FlatPicture(w, h, 10000, 10000, 10000);
    // The first call builds the buffer from pic. The second call, with a flat picture of the same
    // size, must not reuse it: with pic's data the dark pixel at x = 3 would be 0 against the
    // bright seed, but the flat picture gives distance 0 and so 65535.
    ASSERT_EQ(RZ_UI_CreateMaskAtPos(0, 0, 25, 10, w, h, 0.0f, mask.data(), pic.data()), 0);
    ASSERT_EQ(RZ_UI_CreateMaskAtPos(0, 0, 25, 10, w, h, 0.0f, mask.data(), other.data()), 0);
    EXPECT_EQ(mask[10 * w + 3], 65535);
    RZ_UI_ReleaseCreateMaskBuffer();
    // After the release the cached height reads -1.
    EXPECT_EQ(RZ_SP_CreateMaskBufferSizeY, -1);
}

TEST(SelectivePaintPick, OfferedAdditiveEntries)
{
    // The two additive entries without a caller: a pixel of the picked colour rises to
    // full, a pixel far from it keeps its value, nothing is lowered.
    const int w = 20, h = 12;
    Picture16 pic = FlatPicture(w, h, 8000, 8000, 8000);
    for (int y = 0; y < h; ++y)
        for (int x = 10; x < w; ++x) {
            uint16_t* p = &pic[((size_t)y * w + x) * 3];
            p[0] = 60000;
            p[1] = 30000;
            p[2] = 1000;
        }
    // Both entries get the same checks, colour = 0 for luminance and 1 for colour.
    for (int colour : {0, 1}) {
        SCOPED_TRACE(colour);
        RZ_UI_ReleaseCreateMaskBuffer();
        std::vector<uint16_t> mask((size_t)w * h, 20000);
        // One bright-side pixel starts above the fill value to check that the additive entries
        // never lower a value.
        mask[6 * w + 15] = 65000;
        const int r = colour ? RZ_UI_CreateMaskAtPosFromColor(3, 6, w, h, mask.data(), pic.data(), 0.2f)
                             : RZ_UI_CreateMaskAtPosFromLuminance(3, 6, w, h, mask.data(), pic.data(), 0.2f);
        ASSERT_EQ(r, 0);
        // (2,6) has the same colour as the seed (3,6) in the dark half, so it rises to full.
        EXPECT_EQ(mask[6 * w + 2], 65535);
        EXPECT_EQ(mask[6 * w + 16], 20000);
        EXPECT_EQ(mask[6 * w + 15], 65000);
    }
    RZ_UI_ReleaseCreateMaskBuffer();
}

TEST(SelectivePaintFill, RegionLevelsAndSeed)
{
    const int w = 20, h = 10;
    std::vector<uint16_t> mask((size_t)w * h, 0);
    // A full column at x = 10 splits the mask into two regions that the fill must not cross.
    for (int y = 0; y < h; ++y)
        mask[(size_t)y * w + 10] = 65535;  // a wall
    // The filled level comes out as the given value minus 192: 65535 gives 65343 here, 40192 gives
    // 40000 and 192 gives 0 in the tests below.
    ASSERT_EQ(RZ_UI_FillMaskAtPos(2, 3, w, h, mask.data(), 65535), 0);
    EXPECT_EQ(mask[0], 65343);
    EXPECT_EQ(mask[9 * w + 9], 65343);
    // Index 11 is row 0, column 11, on the far side of the wall.
    EXPECT_EQ(mask[11], 0);  // beyond the wall
    // The wall itself keeps its value.
    EXPECT_EQ(mask[10], 65535);
    // v = 0: every pixel is blocked and only the seed becomes 0.
    std::vector<uint16_t> low((size_t)w * h, 500);
    ASSERT_EQ(RZ_UI_FillMaskAtPos(4, 4, w, h, low.data(), 192), 0);
    EXPECT_EQ(low[4 * w + 4], 0);
    EXPECT_EQ(low[4 * w + 5], 500);
    // A seed at x = w is out of range and is refused with -7.
    EXPECT_EQ(RZ_UI_FillMaskAtPos(w, 0, w, h, low.data(), 1000), -7);
}

TEST(SelectivePaintFill, LargeEmptyMaskFillsWhole)
{
    // At 4000 x 3000 (12 million pixels), the whole empty mask must be reached from one seed.
    const int w = 4000, h = 3000;
    std::vector<uint16_t> mask((size_t)w * h, 0);
    ASSERT_EQ(RZ_UI_FillMaskAtPos(1234, 2222, w, h, mask.data(), 40192), 0);
    // Sampling every 997th pixel keeps the check short, and the last pixel is checked on its own
    // because the stride can skip it.
    for (size_t i = 0; i < mask.size(); i += 997)
        ASSERT_EQ(mask[i], 40000) << i;
    EXPECT_EQ(mask.back(), 40000);
}

TEST(SelectivePaintMorphology, ErosionDilationSmoothPaste)
{
    const int w = 7, h = 6;
    std::vector<uint16_t> m((size_t)w * h, 65535);
    m[3 * w + 3] = 0;
    ASSERT_EQ(RZ_MT_CalcSPGrey16Erode(1, w, h, m.data()), 0);
    // One zero pixel erodes its direct neighbour to 65535/17 = 3855 and its diagonal neighbour to
    // 65535/9 = 7281 (rounded down).
    EXPECT_EQ(m[2 * w + 3], 3855);
    EXPECT_EQ(m[2 * w + 2], 7281);
    // The corner lies outside radius 1 and is untouched.
    EXPECT_EQ(m[0], 65535);
    std::vector<uint16_t> keep = m;
    // Radius 0 must leave the mask exactly as it was.
    EXPECT_EQ(RZ_MT_CalcSPGrey16Erode(0, w, h, m.data()), 0);
    EXPECT_EQ(m, keep);

    // Dilation: a single bright pixel lifts its neighbours the mirrored way.
    std::vector<uint16_t> d((size_t)w * h, 0);
    d[3 * w + 3] = 65535;
    ASSERT_EQ(RZ_MT_CalcSPGrey16Dilate(1, w, h, d.data()), 0);
    // Dilation mirrors erosion: the direct neighbour gets 65535*16/17 = 61680 and the diagonal
    // neighbour 65535*8/9 = 58253.
    EXPECT_EQ(d[2 * w + 3], 65535 * 16 / 17);
    EXPECT_EQ(d[2 * w + 2], 65535 * 8 / 9);
    EXPECT_EQ(d[0], 0);
    // Width 0 is refused with -7 and a null mask with -2.
    EXPECT_EQ(RZ_MT_CalcSPGrey16Dilate(1, 0, h, d.data()), -7);
    EXPECT_EQ(RZ_MT_CalcSPGrey16Dilate(1, w, h, nullptr), -2);

    int r, p;
    // The radius and the second output depend on the first argument and the picture size: 6000 x
    // 4000 gives 85/3 or 28/2, and 500 x 400 gives 18 or 6.
    RZ_SPGrey16SmoothRadius(1, 6000, 4000, &r, &p);
    EXPECT_EQ(r, 85);
    EXPECT_EQ(p, 3);
    RZ_SPGrey16SmoothRadius(0, 6000, 4000, &r, &p);
    EXPECT_EQ(r, 28);
    EXPECT_EQ(p, 2);
    RZ_SPGrey16SmoothRadius(1, 500, 400, &r, &p);
    EXPECT_EQ(r, 18);
    RZ_SPGrey16SmoothRadius(0, 500, 400, &r, &p);
    EXPECT_EQ(r, 6);
    std::vector<uint16_t> s = UniformValues16(50 * 40, 3);
    ASSERT_EQ(RZ_MT_CalcSPGrey16Smooth(0, 50, 40, s.data()), 0);
    // The reference is rebuilt with the same arguments, so any difference comes from the
    // smoothing.
    EXPECT_NE(s, UniformValues16(50 * 40, 3));

    std::vector<uint16_t> a = UniformValues16(w * h, 5), b = UniformValues16(w * h, 6);
    std::vector<uint16_t> self = a;
    // Type 3 with the same buffer as source and destination clears every value to 0.
    ASSERT_EQ(RZ_MT_CalcSPGrey16PasteBoolean(3, w, h, self.data(), self.data()), 0);
    for (uint16_t v : self)
        ASSERT_EQ(v, 0);
    std::vector<uint16_t> seven = a;
    // Unknown type 7 returns 0 and leaves the destination unchanged.
    EXPECT_EQ(RZ_MT_CalcSPGrey16PasteBoolean(7, w, h, b.data(), seven.data()), 0);
    EXPECT_EQ(seven, a);
    // Types 0, 1 and 2 give copy, per-pixel maximum and per-pixel minimum of source and
    // destination.
    for (int type = 0; type < 3; ++type) {
        std::vector<uint16_t> dst = a;
        ASSERT_EQ(RZ_MT_CalcSPGrey16PasteBoolean(type, w, h, b.data(), dst.data()), 0);
        for (int i = 0; i < w * h; ++i)
            ASSERT_EQ(dst[i], type == 0 ? b[i] : type == 1 ? std::max(a[i], b[i]) : std::min(a[i], b[i]));
    }
    // With both a null source and width 0, the result is -2, so the null check comes before the
    // size check.
    EXPECT_EQ(RZ_MT_CalcSPGrey16PasteBoolean(1, 0, h, nullptr, a.data()), -2);
    EXPECT_EQ(RZ_MT_CalcSPGrey16PasteBoolean(1, 0, h, b.data(), a.data()), -7);
}

TEST(SelectivePaintMorphology, DisplayAndOfferedFunctions)
{
    const uint16_t src[4] = {65535, 0, 32768, 1000};
    uint32_t out[4] = {1, 1, 1, 1};
    // Mask 65535 with colour (255,0,0) gives alpha 255 and red 254. With the flag after out set to
    // 1, a zero mask value gives a fully transparent 0.
    RZ_MT_ConvertGrey16toARGB8888(2, 2, 0, 0, 2, 2, 1.0f, 2, 2, src, out, 1, 255, 0, 0);
    EXPECT_EQ(out[0], 0xFFFE0000u);  // alpha 255, red 254
    EXPECT_EQ(out[1], 0u);
    // With the flag set to 0, the same zero pixel becomes opaque black.
    RZ_MT_ConvertGrey16toARGB8888(2, 2, 0, 0, 2, 2, 1.0f, 2, 2, src, out, 0, 255, 0, 0);
    EXPECT_EQ(out[1], 0xFF000000u);
    // A rectangle larger than the destination stays inside it.
    uint32_t one = 0;
    // The 2 x 2 rectangle is drawn into a 1 x 1 destination, so only that one word is written.
    // White at full mask gives 0xFEFEFE.
    RZ_MT_ConvertGrey16toARGB8888(2, 2, 0, 0, 2, 2, 1.0f, 1, 1, src, &one, 1, 255, 255, 255);
    EXPECT_EQ(one, 0xFFFEFEFEu);

    // Green erosion: red and blue stay.
    Picture16 pic = FlatPicture(5, 5, 100, 60000, 200);
    // Only the green sample of the centre pixel is zeroed.
    pic[(2 * 5 + 2) * 3 + 1] = 0;
    ASSERT_EQ(RZ_MT_CalcRGB16Erode_green(1, 5, 5, pic.data()), 0);
    // Green erodes with the same 1/17 weight as the grey mask: 60000/17 = 3529.
    EXPECT_EQ(pic[(1 * 5 + 2) * 3 + 1], 60000 / 17);
    EXPECT_EQ(pic[(1 * 5 + 2) * 3], 100);
    EXPECT_EQ(pic[(1 * 5 + 2) * 3 + 2], 200);

    // Edge-preserving smoothing of a map: a step keeps its sides closer than a plain mean.
    std::vector<uint16_t> map(6 * 4, 0);
    for (int y = 0; y < 4; ++y)
        for (int x = 3; x < 6; ++x)
            map[y * 6 + x] = 60000;
    RZ_CalcSPBlurLuminanceMap(6, 4, map.data(), 0, 4, 0, 1);
    // The pixels beside the step stay near their own side, yet the dark side still takes a little
    // of the bright one.
    EXPECT_GT(map[1 * 6 + 3], 40000);
    EXPECT_LT(map[1 * 6 + 2], 20000);
    EXPECT_GT(map[1 * 6 + 2], 0);
}

TEST(SelectivePaintMorphology, NestedCallsAreRefused)
{
    // While the guard is alive, operations return -2 without touching the mask.
    RZ_LaunchGuard guard;
    std::vector<uint16_t> m(16, 5);
    EXPECT_EQ(RZ_MT_CalcSPGrey16Dilate(1, 4, 4, m.data()), -2);
    EXPECT_EQ(RZ_UI_FillMaskAtPos(0, 0, 4, 4, m.data(), 1000), -2);
    EXPECT_EQ(m[0], 5);
}

namespace {

// Every mask operation of the painter as one call on (picture, mask).
struct MaskOp {
    // Label shown by SCOPED_TRACE when a check fails.
    const char* name;
    // Runs one operation on picture, mask, width and height and returns its status.
    std::function<int(const Picture16&, std::vector<uint16_t>&, int, int)> run;
};

// Each entry uses fixed seeds, radii or types. The paste entry reads the picture buffer as its
// source, and the dab entries read RZ_SP_Brush.
std::vector<MaskOp> MaskOps()
{
    return {
        {"colour pick", [](const Picture16& p, std::vector<uint16_t>& m, int w, int h) {
             return RZ_UI_CreateMaskAtPos(1, 1, 11, 7, w, h, 0.6f, m.data(), p.data());
         }},
        {"luminance pick", [](const Picture16& p, std::vector<uint16_t>& m, int w, int h) {
             return RZ_UI_CreateMaskAtPos(0, 0, 30, 20, w, h, 0.4f, m.data(), p.data());
         }},
        {"fill", [](const Picture16&, std::vector<uint16_t>& m, int w, int h) {
             return RZ_UI_FillMaskAtPos(5, 5, w, h, m.data(), 40000);
         }},
        {"dilate", [](const Picture16&, std::vector<uint16_t>& m, int w, int h) {
             return RZ_MT_CalcSPGrey16Dilate(3, w, h, m.data());
         }},
        {"erode", [](const Picture16&, std::vector<uint16_t>& m, int w, int h) {
             return RZ_MT_CalcSPGrey16Erode(2, w, h, m.data());
         }},
        {"smooth", [](const Picture16&, std::vector<uint16_t>& m, int w, int h) {
             return RZ_MT_CalcSPGrey16Smooth(1, w, h, m.data());
         }},
        {"paste", [](const Picture16& p, std::vector<uint16_t>& m, int w, int h) {
             return RZ_MT_CalcSPGrey16PasteBoolean(3, w, h, p.data(), m.data());
         }},
        {"smooth dab", [](const Picture16&, std::vector<uint16_t>& m, int w, int h) {
             return RZ_UI_BlurSPBrushToMask(20, 15, w, h, m.data());
         }},
        {"add dab", [](const Picture16&, std::vector<uint16_t>& m, int w, int h) {
             return RZ_UI_AddSPBrushToMask(20, 15, w, h, m.data());
         }},
    };
}

}  // namespace

TEST(SelectivePaintMaskOperations, ThreadsCancelAndAllocationFailures)
{
    // Odd sizes leave the image without an even split into rows or tiles.
    const int w = 61, h = 43;
    const Picture16 pic = NoisePicture(w, h, 12);
    const std::vector<uint16_t> start = UniformValues16((size_t)w * h, 13, 0, 50000);
    // A non-flat brush pattern so that both dab operations change the mask.
    for (size_t i = 0; i < RZ_SP_BRUSH_PIXELS; ++i)
        RZ_SP_Brush[i] = (uint16_t)(i * 37 % 65536);
    for (const MaskOp& op : MaskOps()) {
        SCOPED_TRACE(op.name);
        // Each operation starts with no cached create-mask buffer.
        RZ_UI_ReleaseCreateMaskBuffer();
        auto result = [&](int threads) {
            ThreadCountScope scope(threads);
            std::vector<uint16_t> m = start;
            EXPECT_EQ(op.run(pic, m, w, h), 0);
            return m;
        };
        const std::vector<uint16_t> one = result(1);
        // The single-thread result must differ from the start, which proves the operation did
        // something, and it must equal the result with all threads.
        EXPECT_NE(one, start);
        EXPECT_EQ(one, result(AllThreads()));

        std::vector<uint16_t> m = start;
        {
            // Under a cancel request, the operation still returns 0 but must leave the mask at its
            // start values.
            CancelRequestScope cancel;
            EXPECT_EQ(op.run(pic, m, w, h), 0);
        }
        EXPECT_EQ(m, start);

        // Releasing the buffer makes the picks allocate again, so their buffer is among the
        // allocations that fail.
        RZ_UI_ReleaseCreateMaskBuffer();
        // The callback gets the failing allocation's index n and the return r. Each failure must
        // give -1 and leave m, which is still equal to start, unchanged.
        FailEachAllocation([&] { return op.run(pic, m, w, h); },
                           [&](int n, int r) {
                               EXPECT_EQ(r, -1) << n;
                               EXPECT_EQ(m, start) << n;
                           });
        RZ_UI_ReleaseCreateMaskBuffer();
    }
}
