// Mask detail tasks (luminance picture, detail overlay, the unused min/max, normalise and
// invert tasks), the alignment row resamplers and the nearest-pixel fetches against scalar
// references, with edges, panorama wrap and thread-count independence.
#include "core/RZ_launchguard.h"
#include "align/RZ_alignquality.h"
#include "core/RZ_settings.h"
#include "core/RZ_tasks.h"
#include "frame/RZ_colormap.h"
#include "frame/RZ_frame.h"
#include "frame/RZ_geometry.h"
#include "frame/RZ_maskdetail.h"
#include "../testsupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

namespace {

using Pic = std::vector<uint16_t>;
using testsupport::MtValues16;

// Returns a zeroed parameter record that the caller owns through the pointer. Only the loop step
// and the three luminance coefficients are set, and the luminance tests turn those coefficients
// into 14-bit fixed-point weights.
std::unique_ptr<RZ_Params> ZeroParams()
{
    std::unique_ptr<RZ_Params> p(new RZ_Params);
    std::memset(p.get(), 0, sizeof(RZ_Params));
    p->loopstep = 1;
    p->lumr = 0.2125f;
    p->lumg = 0.7154f;
    p->lumb = 0.0721f;
    return p;
}

// Truncating float round trip of one channel.
uint16_t RoundTrip(uint16_t v)
{
    // Scales the channel to float with RZ_FRAME_TOFLOAT, multiplies by 65535 and truncates. A
    // value that picks up a small fraction below its integer therefore comes back one lower, so
    // tests compare untouched pixels against this instead of the raw input.
    return (uint16_t)(int)(65535.0f * (v * RZ_FRAME_TOFLOAT));
}

// SetUp saves the global thread count, the adaptive per-pixel luminance mode and all
// RZ_FRAME_TABLE_SIZE entries of RZ_temp2_table, because the tests overwrite each of them.
// TearDown writes them back so that later tests start from the same values.
class MaskDetailTest : public ::testing::Test {
    // The tests call engine passes directly, as an entry point does: under the guard.
    RZ_LaunchGuard launchGuard_;
protected:
    void SetUp() override
    {
        m_threads = RZ_idealThreadCount;
        m_mode = RZ_UI_GetAdaptiveLumPerPixelMode();
        m_temp2.assign(RZ_temp2_table, RZ_temp2_table + RZ_FRAME_TABLE_SIZE);
    }
    void TearDown() override
    {
        RZ_idealThreadCount = m_threads;
        RZ_UI_SetAdaptiveLumPerPixelMode(m_mode);
        std::copy(m_temp2.begin(), m_temp2.end(), RZ_temp2_table);
    }
    int m_threads = 1, m_mode = 0;
    std::vector<float> m_temp2;
};

using MaskDetailLumPic = MaskDetailTest;
using MaskDetailShow = MaskDetailTest;
using MaskDetailUnused = MaskDetailTest;
// The line tests change the zoom table; the engine's start-up table is the linear one.
class MaskDetailLine : public MaskDetailTest {
protected:
    // The zoom table is not among the values the base fixture saves, so it is rebuilt here with
    // argument 1 before the base restore runs.
    void TearDown() override
    {
        RZ_UI_CalcZoomTable(1);
        MaskDetailTest::TearDown();
    }
};
using MaskDetailFetch = MaskDetailTest;

}  // namespace

// ---- luminance picture --------------------------------------------------------------------

TEST_F(MaskDetailLumPic, CoefficientsAndColourMapAgainstReference)
{
    const int w = 31, h = 19;
    const size_t n = (size_t)w * h;
    const Pic pic = MtValues16(n * 3, 1);
    Pic map = MtValues16(n * 3, 2);
    // Red stays below 16384 and green below 16383, and blue takes half of what remains of 32767.
    // For example, red 10000 and green 12000 give blue (32767 - 22000) / 2 = 5383, so the shares
    // never reach 32768 and the >> 15 reference stays in range.
    for (size_t i = 0; i < n; ++i) {  // shares that sum to at most 32767, as a map does
        map[i * 3] %= 16384;
        map[i * 3 + 1] %= 16383;
        map[i * 3 + 2] = (uint16_t)((32767 - map[i * 3] - map[i * 3 + 1]) / 2);
    }
    auto P = ZeroParams();
    // Truncated 14-bit weights: 0.2125 × 16384 = 3481.6 gives 3481, 0.7154 gives 11721 and 0.0721
    // gives 1181. Their sum is 16383, one below full scale.
    const int64_t kr = (int)(P->lumr * 16384.0f), kg = (int)(P->lumg * 16384.0f),
                  kb = (int)(P->lumb * 16384.0f);
    // The reference expects mode 0 to use the coefficient weights with >> 14, and the nonzero mode
    // to use the per-pixel shares from the map with >> 15.
    for (int mode : {0, 0x2221}) {
        SCOPED_TRACE(mode);
        RZ_UI_SetAdaptiveLumPerPixelMode(mode);
        Pic one(n), all(n);
        // The same picture is run with 1 and then 32 threads, and both outputs must be identical,
        // so splitting the rows into bands may not change any pixel.
        RZ_idealThreadCount = 1;
        ASSERT_EQ(RZ_calcMaskLumPic(pic.data(), one.data(), map.data(), w, h, P.get()), 0);
        RZ_idealThreadCount = 32;
        ASSERT_EQ(RZ_calcMaskLumPic(pic.data(), all.data(), map.data(), w, h, P.get()), 0);
        EXPECT_EQ(one, all);
        for (size_t i = 0; i < n; ++i) {
            const uint16_t* s = &pic[i * 3];
            const uint16_t* m = &map[i * 3];
            const int64_t ref = mode > 0
                ? ((int64_t)m[0] * s[0] + (int64_t)m[1] * s[1] + (int64_t)m[2] * s[2]) >> 15
                : (kg * s[1] + kr * s[0] + kb * s[2]) >> 14;
            ASSERT_EQ(one[i], std::min<int64_t>(ref, 65535)) << i;
        }
    }
    // Without a map the coefficients rule whatever the mode.
    RZ_UI_SetAdaptiveLumPerPixelMode(0x2221);
    Pic nomap(n);
    ASSERT_EQ(RZ_calcMaskLumPic(pic.data(), nomap.data(), nullptr, w, h, P.get()), 0);
    // Pixel 5 of the output reads interleaved channels 15, 16 and 17 of the input.
    EXPECT_EQ(nomap[5], (kg * pic[16] + kr * pic[15] + kb * pic[17]) >> 14);
}

TEST_F(MaskDetailLumPic, GreyThroughItsOwnColourMapKeepsItsLevel)
{
    const int w = 9, h = 4;
    Pic pic((size_t)w * h * 3);
    for (size_t i = 0; i < (size_t)w * h; ++i)
        pic[i * 3] = pic[i * 3 + 1] = pic[i * 3 + 2] = (uint16_t)(i * 1800);
    // The map is built with this mode active, so the map and the luminance pass see the same
    // setting.
    RZ_UI_SetAdaptiveLumPerPixelMode(0x201);
    Pic map(pic.size()), lum((size_t)w * h);
    ASSERT_EQ(RZ_calcTMcalcColmap(pic.data(), map.data(), w, h, 6, 6, 1.0f), 0);
    auto P = ZeroParams();
    ASSERT_EQ(RZ_calcMaskLumPic(pic.data(), lum.data(), map.data(), w, h, P.get()), 0);
    // Each share of a grey pixel is expected to be 10922, the truncated third of 32767, so the sum
    // is 32766. A level of 1800 gives 32766 × 1800 >> 15 = 1799, one below the input.
    for (size_t i = 0; i < (size_t)w * h; ++i)
        EXPECT_EQ(lum[i], (3 * 10922 * (int64_t)pic[i * 3]) >> 15) << i;  // shares of a third
}

TEST_F(MaskDetailLumPic, SumAboveFullScaleIsClipped)
{
    const Pic pic = {65535, 65535, 65535};
    auto P = ZeroParams();
    // Each weight becomes 8192. A white pixel then sums to 3 × 8192 × 65535 >> 14 = 98302, which
    // the pass must clip to 65535.
    P->lumr = P->lumg = P->lumb = 0.5f;
    Pic lum(1);
    RZ_UI_SetAdaptiveLumPerPixelMode(0);
    ASSERT_EQ(RZ_calcMaskLumPic(pic.data(), lum.data(), nullptr, 1, 1, P.get()), 0);
    EXPECT_EQ(lum[0], 65535);
    // A null input picture is refused with RZ_ERR_NOBUFFER before any output is written.
    EXPECT_EQ(RZ_calcMaskLumPic(nullptr, lum.data(), nullptr, 1, 1, P.get()), RZ_ERR_NOBUFFER);
}

// ---- detail overlay ------------------------------------------------------------------------

namespace {

// Scalar reference of one overlay pixel with geometry opacity g.
void RefShow(const uint16_t* in, uint16_t lum, uint16_t mask, int d, float g, uint16_t* out)
{
    // The table value for the luminance is scaled to 14 bits and multiplied by the mask. With the
    // linear table, luminance and mask both at 65535 give 16383 × 65535 >> 14 = 65531.
    const int64_t level = ((int64_t)(int)(16383.0f * RZ_temp2_table[lum]) * mask) >> 14;
    for (int c = 0; c < 3; ++c) {
        const float base = in[c] * RZ_FRAME_TOFLOAT;
        // The negated test also sends a NaN opacity to the unchanged branch, not only zero and
        // negative values.
        if (!(g > 0.0f)) {
            out[c] = RoundTrip(in[c]);
            continue;
        }
        // Strength d mixes the input and the level in 14-bit fixed point. For example, input
        // 40000, level 20000 and d 8192 give (40000 × 8192 + 8192 × 20000) >> 14 = 30000.
        const float shown = (float)((in[c] * (16384 - (int64_t)d) + d * level) >> 14) * RZ_FRAME_TOFLOAT;
        const float r = shown * g + base * (1.0f - g);
        // The float blend with opacity g can leave the 0..1 range, so the scaled result is clamped
        // before the cast.
        out[c] = (uint16_t)std::clamp((int)(65535.0f * r), 0, 65535);
    }
}

}  // namespace

TEST_F(MaskDetailShow, StrengthsAgainstReference)
{
    const int w = 25, h = 14;
    const size_t n = (size_t)w * h;
    const Pic pic = MtValues16(n * 3, 7), lum = MtValues16(n, 8);
    Pic mask = MtValues16(n, 9);
    mask[0] = 0;
    // A linear table makes the level roughly lum × mask / 65536, so the test does not depend on
    // the table the engine had loaded.
    for (int i = 0; i < RZ_FRAME_TABLE_SIZE; ++i)
        RZ_temp2_table[i] = (float)i / 65535.0f;
    auto P = ZeroParams();
    for (int d : {0, 1, 8192, 16383, 16384}) {
        SCOPED_TRACE(d);
        Pic one = pic, all = pic;
        RZ_idealThreadCount = 1;
        // With geometry row -1 the test expects every pixel to be fully overlaid, so the reference
        // is called with opacity 1.
        ASSERT_EQ(RZ_calcMaskDetailShow(one.data(), lum.data(), mask.data(), w, h, d, -1, P.get()), 0);
        RZ_idealThreadCount = 17;
        ASSERT_EQ(RZ_calcMaskDetailShow(all.data(), lum.data(), mask.data(), w, h, d, -1, P.get()), 0);
        EXPECT_EQ(one, all);
        for (size_t i = 0; i < n; ++i) {
            uint16_t ref[3];
            RefShow(&pic[i * 3], lum[i], mask[i], d, 1.0f, ref);
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(one[i * 3 + c], ref[c]) << i << " " << c;
        }
        if (d == 0) {  // unchanged up to the float round trip
            for (size_t i = 0; i < n * 3; ++i)
                ASSERT_EQ(one[i], RoundTrip(pic[i])) << i;
        }
        // Mask 0 makes the level 0, and d 16384 removes the input term entirely: (in × 0 + 16384 ×
        // 0) >> 14 = 0.
        if (d == 16384) {  // replaced by the level: black where the mask is 0
            for (int c = 0; c < 3; ++c)
                EXPECT_EQ(one[c], 0);
        }
    }
}

TEST_F(MaskDetailShow, GeometrySelectionLimitsTheOverlay)
{
    const int w = 40, h = 30, row = 2;
    const size_t n = (size_t)w * h;
    const Pic pic = MtValues16(n * 3, 11), lum = MtValues16(n, 12), mask = MtValues16(n, 13);
    for (int i = 0; i < RZ_FRAME_TABLE_SIZE; ++i)
        RZ_temp2_table[i] = 0.5f;
    auto P = ZeroParams();
    // One soft additive ellipse in the middle: outside it the picture stays as it was.
    const float set[8] = {1.0f, 0.3f, 0.3f, 0.2f, 0.5f, 1.0f, 0.5f, 0.5f};
    // The eight floats go into geometry row 2. RZ_calcPrepareGeometry must then run before the
    // overlay, and it must set geometry_needed.
    std::memcpy(P->p[row], set, sizeof set);
    ASSERT_EQ(RZ_calcPrepareGeometry(w, h, row, P.get()), 0);
    ASSERT_NE(P->geometry_needed, 0);
    Pic out = pic;
    ASSERT_EQ(RZ_calcMaskDetailShow(out.data(), lum.data(), mask.data(), w, h, 12000, row, P.get()), 0);
    int inside = 0, outside = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t i = (size_t)y * w + x;
            // The opacity comes from the same geometry call for each pixel. The inside and outside
            // counts prove that the ellipse covers part of the picture but not all of it.
            const float g = RZ_calcGeometryMethodOpacity(x, y, w, h, row, P.get());
            (g > 0.0f ? inside : outside)++;
            uint16_t ref[3];
            RefShow(&pic[i * 3], lum[i], mask[i], 12000, g, ref);
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(out[i * 3 + c], ref[c]) << x << "," << y;
        }
    EXPECT_GT(inside, 0);
    EXPECT_GT(outside, 0);
}

// ---- unused mask tasks ---------------------------------------------------------------------

TEST_F(MaskDetailUnused, MinMaxNormaliseInvert)
{
    const int w = 7, h = 10, bands = 3;
    Pic mask = MtValues16((size_t)w * h, 21);
    // Every fifth mask value is zero. The reference min and max skip zeros, so the band results
    // must ignore them as well.
    for (size_t i = 0; i < mask.size(); i += 5)
        mask[i] = 0;
    int bmax[bands], bmin[bands];
    RZ_MaskDetailV v;
    v.width = w;
    v.height = h;
    v.detmask = mask.data();
    v.bandmax = bmax;
    v.bandmin = bmin;
    TaskFuncParams tp{};
    tp.pv = &v;
    // The h rows are split into three bands with RZ_BandEnd. Each task writes only its own taskidx
    // slot of bmax and bmin, so the results are read only after C_WaitTasks.
    for (int k = 1; k <= bands; ++k) {
        tp.yfrom = RZ_BandEnd(k - 1, bands, h);
        tp.yto = RZ_BandEnd(k, bands, h);
        tp.taskidx = k - 1;
        C_AddTask(RZ_TaskPreDetMinMax_calcPixelMask, tp);
    }
    C_WaitTasks();
    int hi = 0, lo = 65535;
    for (uint16_t m : mask)
        if (m) {
            hi = std::max<int>(hi, m);
            lo = std::min<int>(lo, m);
        }
    // The maximum over the band maxima must match the maximum of the nonzero values of the whole
    // mask.
    EXPECT_EQ(*std::max_element(bmax, bmax + bands), hi);
    EXPECT_EQ(*std::min_element(bmin, bmin + bands), lo);

    // An all-zero band reports the start values.
    Pic zeros((size_t)w * 2, 0);
    v.detmask = zeros.data();
    tp.yfrom = 0;
    tp.yto = 2;
    tp.taskidx = 0;
    // A direct call runs on the calling thread, so bmax[0] can be read at once.
    RZ_TaskPreDetMinMax_calcPixelMask(tp);
    EXPECT_EQ(bmax[0], 0);
    EXPECT_EQ(bmin[0], 65535);

    // Normalise between lo and hi, then invert.
    const Pic before = mask;
    v.detmask = mask.data();
    v.lo = 1000;
    v.hi = 50000;
    tp.yfrom = 0;
    tp.yto = h;
    RZ_TaskPreDetNorm_calcPixelMask(tp);
    for (size_t i = 0; i < mask.size(); ++i) {
        // Values are mapped from lo..hi to 0..16383 and then multiplied by 4. For example, 25500
        // gives 24500 × 16383 / 49000 = 8191, which becomes 32764. Values below lo give 0, and
        // anything above 65532 is set to 65535.
        const int64_t q = ((int64_t)before[i] - 1000) * 16383 / 49000;
        const uint16_t ref = q < 0 ? 0 : (4 * q > 65532 ? 65535 : (uint16_t)(4 * q));
        ASSERT_EQ(mask[i], ref) << i;
    }
    const Pic normed = mask;
    // Invert replaces each value with 65535 minus it, so running it twice restores the normalised
    // mask.
    RZ_TaskPreDetInvert_calcPixelMask(tp);
    for (size_t i = 0; i < mask.size(); ++i)
        ASSERT_EQ(mask[i], 65535 - normed[i]);

    // hi not above lo is raised to lo + 1: a step at lo.
    Pic m2 = {0, 4, 5, 6, 65535};
    // Width 5 with rows 0..1 covers exactly the five values.
    v.detmask = m2.data();
    v.width = 5;
    v.lo = 5;
    v.hi = 2;
    tp.yto = 1;
    RZ_TaskPreDetNorm_calcPixelMask(tp);
    // hi becomes 6, so q = (m - 5) × 16383. Both 4 and 5 give 0, 6 gives 4 × 16383 = 65532, and
    // 65535 is clipped to full scale.
    EXPECT_EQ(m2, (Pic{0, 0, 0, 65532, 65535}));
}

// ---- row resamplers ------------------------------------------------------------------------

namespace {

// Scalar reference of one resampled pixel (clamped bilinear through the zoom table).
void RefLinePixel(int w, int h, const Pic& src, float x, float y, uint16_t* out)
{
    // The truncated integer part is clamped into the picture, and the second neighbour stops at
    // the last row or column. The fraction, scaled to 0..65535, indexes RZ_izoomtable to get a
    // 14-bit weight; for example, x 2.5 uses index 32767.
    const int iy = std::clamp((int)y, 0, h - 1), iy2 = std::min(iy + 1, h - 1);
    const int ix = std::clamp((int)x, 0, w - 1), ix2 = std::min(ix + 1, w - 1);
    const int64_t wy = RZ_izoomtable[(int)((y - (int)y) * 65535) & 0xFFFF];
    const int64_t wx = RZ_izoomtable[(int)((x - (int)x) * 65535) & 0xFFFF];
    const auto P = [&](int cx, int cy, int c) { return (int64_t)src[((size_t)cy * w + cx) * 3 + c]; };
    for (int c = 0; c < 3; ++c) {
        // The rows are blended first and the columns second. Each step truncates with >> 14, so
        // the order affects the lowest bit.
        const int64_t l = (wy * P(ix, iy2, c) + (16384 - wy) * P(ix, iy, c)) >> 14;
        const int64_t r = (wy * P(ix2, iy2, c) + (16384 - wy) * P(ix2, iy, c)) >> 14;
        out[c] = (uint16_t)((wx * r + (16384 - wx) * l) >> 14);
    }
}

}  // namespace

TEST_F(MaskDetailLine, IntegerPositionsReproduceTheRow)
{
    // With table 1 and a step of 1 from column 0, the test expects every fraction weight to be
    // zero, so row y must come back exactly.
    RZ_UI_CalcZoomTable(1);
    const int w = 16, h = 5;
    const Pic src = MtValues16((size_t)w * h * 3, 31);
    for (int y = 0; y < h; ++y) {
        Pic out((size_t)w * 3);
        RZ_line2D16intAlignToUShort(w, h, src.data(), out.data(), 0.0f, 1.0f, (float)y);
        EXPECT_TRUE(std::equal(out.begin(), out.end(), src.begin() + (size_t)y * w * 3)) << y;
    }
}

TEST_F(MaskDetailLine, FractionalPositionsAndEdgesAgainstReference)
{
    const int w = 12, h = 7;
    const Pic src = MtValues16((size_t)w * h * 3, 32);
    struct Case {
        float x0, dx, y;
    } cases[] = {{0.25f, 0.7f, 2.5f}, {-3.4f, 1.3f, 6.75f}, {5.1f, 0.9f, -2.0f},
                 {2.0f, -0.45f, 10.2f}, {0.0f, 2.5f, 3.999f}};
    // The reference reads RZ_izoomtable itself, so it follows whichever table is active.
    for (int table : {1, 2}) {
        RZ_UI_CalcZoomTable(table);
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << "table " << table << " " << c.x0 << " " << c.dx << " " << c.y);
            // Both outputs are filled with 1 first, so the columns that the clipping variant skips
            // stay visibly untouched.
            Pic plain((size_t)w * 3, 1), clip((size_t)w * 3, 1);
            RZ_line2D16intAlignToUShort(w, h, src.data(), plain.data(), c.x0, c.dx, c.y);
            RZ_lineclip2D16intAlignToUShort(w, h, src.data(), clip.data(), c.x0, c.dx, c.y);
            float x = c.x0;
            for (int i = 0; i < w; ++i, x += c.dx) {
                uint16_t ref[3];
                RefLinePixel(w, h, src, x, c.y, ref);
                // Truncation counts x values between -1 and 0 as inside. With start -3.4 and step
                // 1.3, x -0.8 truncates to column 0 and is written.
                const bool outside = (int)x < 0 || (int)x >= w;
                for (int k = 0; k < 3; ++k) {
                    EXPECT_EQ(plain[(size_t)i * 3 + k], ref[k]) << i;
                    EXPECT_EQ(clip[(size_t)i * 3 + k], outside ? 1 : ref[k]) << i;
                }
            }
        }
    }
}

TEST_F(MaskDetailLine, ColumnsBeyondThePictureRepeatTheEdgeOrStayUntouched)
{
    RZ_UI_CalcZoomTable(1);
    const int w = 6, h = 3;
    const Pic src = MtValues16((size_t)w * h * 3, 33);
    Pic plain((size_t)w * 3), clip((size_t)w * 3, 9);
    // Columns 3, 4, ..., 8: the last three lie beyond the picture.
    RZ_line2D16intAlignToUShort(w, h, src.data(), plain.data(), 3.0f, 1.0f, 1.0f);
    RZ_lineclip2D16intAlignToUShort(w, h, src.data(), clip.data(), 3.0f, 1.0f, 1.0f);
    // The last pixel of row 1 is what the plain resampler should repeat for columns 6, 7 and 8.
    const uint16_t* last = &src[((size_t)1 * w + w - 1) * 3];
    for (int i = 3; i < w; ++i)
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ(plain[(size_t)i * 3 + c], last[c]) << i;
            EXPECT_EQ(clip[(size_t)i * 3 + c], 9) << i;
        }
    // The clipped variant still writes column 0, which is row 1, column 3, starting at interleaved
    // index (w + 3) × 3.
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(clip[c], src[((size_t)w + 3) * 3 + c]);
    // No picture: nothing written.
    Pic none((size_t)w * 3, 4);
    // With a null source the output keeps its fill of 4 everywhere.
    RZ_line2D16intAlignToUShort(w, h, nullptr, none.data(), 0.0f, 1.0f, 0.0f);
    EXPECT_EQ(none, Pic((size_t)w * 3, 4));
}

// ---- fetches --------------------------------------------------------------------------------

TEST_F(MaskDetailFetch, NearestClampedAndWrapped)
{
    const int w = 5, h = 4;
    const Pic pic = MtValues16((size_t)w * h * 3, 41);
    std::vector<unsigned char> pic8(pic.size());
    for (size_t i = 0; i < pic.size(); ++i)
        pic8[i] = (unsigned char)(pic[i] >> 8);
    const auto at = [&](int x, int y) { return &pic[((size_t)y * w + x) * 3]; };
    // Clamping pins each axis to 0..size - 1, while wrapping takes the coordinate modulo the size.
    // For example, x -11 wraps to 4, x 7.2 to 2 and y 9 to 1. A wx of -1 marks the case where only
    // the range is checked.
    struct Case {
        float x, y;
        int cx, cy;   // clamped pixel
        int wx, wy;   // wrapped pixel
    } cases[] = {
        {0.0f, 0.0f, 0, 0, 0, 0},    {2.9f, 1.7f, 2, 1, 2, 1},   {-1.0f, 2.0f, 0, 2, 4, 2},
        {5.0f, 3.0f, 4, 3, 0, 3},    {-0.5f, -0.5f, 0, 0, 0, 0}, {7.2f, -1.0f, 4, 0, 2, 3},
        {-11.0f, 9.0f, 0, 3, 4, 1},  {1.0f, 4.0f, 1, 3, 1, 0},   {1e12f, -1e12f, 4, 0, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << "," << c.y);
        int r, g, b;
        RZ_tex2D16intToInt(w, h, pic.data(), &r, &g, &b, c.x, c.y);
        EXPECT_EQ(r, at(c.cx, c.cy)[0]);
        EXPECT_EQ(g, at(c.cx, c.cy)[1]);
        EXPECT_EQ(b, at(c.cx, c.cy)[2]);
        RZ_tex2D8intToInt(w, h, pic8.data(), &r, &g, &b, c.x, c.y);
        EXPECT_EQ(r, (at(c.cx, c.cy)[0] >> 8) << 8);
        EXPECT_EQ(b, (at(c.cx, c.cy)[2] >> 8) << 8);
        EXPECT_EQ(RZ_tex2D16intGreenToInt(w, h, pic.data(), c.x, c.y), at(c.cx, c.cy)[1]);
        // The wrapping fetch returns channels already scaled by RZ_FRAME_TOFLOAT, so the expected
        // values are scaled the same way.
        const RZ_float3 s = RZ_tex2D16intSeemless(w, h, pic.data(), c.x, c.y);
        if (c.wx >= 0) {
            EXPECT_EQ(s.x, at(c.wx, c.wy)[0] * RZ_FRAME_TOFLOAT);
            EXPECT_EQ(s.y, at(c.wx, c.wy)[1] * RZ_FRAME_TOFLOAT);
            EXPECT_EQ(s.z, at(c.wx, c.wy)[2] * RZ_FRAME_TOFLOAT);
        } else {  // huge coordinates: some pixel of the picture, no stray read
            EXPECT_GE(s.x, 0.0f);
            EXPECT_LE(s.x, 1.0f);
        }
    }
    // Integer clamped fetches.
    const RZ_float3 c = RZ_tex2D16intClip(-3, 9, w, h, pic.data());
    EXPECT_EQ(c.x, at(0, 3)[0] * RZ_FRAME_TOFLOAT);
    EXPECT_EQ(c.z, at(0, 3)[2] * RZ_FRAME_TOFLOAT);
    const RZ_float3 p = RZ_tex2D16intClip(2, 1, w, h, pic.data());
    // The expected value is the square of the difference between the scaled channel mean of the
    // clamped pixel, using the factor 0.3333, and the given 0.4.
    const float e = (p.x + p.y + p.z) * 0.3333f - 0.4f;
    EXPECT_FLOAT_EQ(RZ_tex2D16intClipAddVar(2, 1, w, h, pic.data(), 0.4f), e * e);
    // No picture: zeros.
    int r = 1, g = 1, b = 1;
    // The channels start at 1, so a zero sum proves that a null picture writes zeros.
    RZ_tex2D16intToInt(w, h, nullptr, &r, &g, &b, 1.0f, 1.0f);
    EXPECT_EQ(r + g + b, 0);
    // Width 0 gives a zero result instead of a read from the picture.
    EXPECT_EQ(RZ_tex2D16intSeemless(0, h, pic.data(), 1.0f, 1.0f).x, 0.0f);
}
