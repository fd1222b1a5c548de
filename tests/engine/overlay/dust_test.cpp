// Dust structure: the driver against a plain scalar reference of the Part's placement and
// integer pixel rule over a generated dust sheet (simple and layer path), the seed it
// leaves, its edge cases and the standing checks of the bound kernel.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "RZ_interpol.h"
#include "RZ_kernels.h"
#include "core/RZ_launchguard.h"
#include "core/RZ_math.h"
#include "core/RZ_memory.h"
#include "frame/RZ_frame.h"
#include "overlay/RZ_overlay.h"
#include "tests/engine/geometry/geometry_fixture.h"
#include "tests/shared/overlaytextures.h"

using namespace geomtest;

class OverlayDust : public GeomTest {};

namespace {

// Dust sheets in slots 61..67 while it lives (the generated sheets of the shared helper).
class DustSheets {
public:
    DustSheets() { overlaytextures::FillDustSheets(61, 67); }
    ~DustSheets() { overlaytextures::FreeSlots(61, 67); }
};

// "Struktur (Staub)" rows: type, density, size, intensity, variation, position, combo.
Rows DustRows(float type, float density, float size, float intensity, float variation,
              float px = 0.5f, float py = 0.5f, float opacity = 100)
{
    return {{type}, {density}, {size}, {intensity}, {variation}, {px, py}, {0, opacity}};
}

// The Part's placement and drawing over `pic`, one particle after another, in integers.
// Returns the global seed the draws leave.
int DustReference(Picture16* pic, int W, int H, const Rows& rows)
{
    const int slot = 61 + (int)(6 * rows[0][0] + 0.05f);
    const auto* sheet = static_cast<const uint16_t*>(RZ_UI_GetTexturePointer(slot));
    int seed = 305419896;
    for (int a = 0; a < (int)(1000 * rows[4][0]); ++a) {
        const int r1 = RZ_randStep(&seed), r2 = RZ_randStep(&seed);
        seed = ((r1 & 0x7fff) << 16) + (r2 & 0x7fff);
    }
    const int N = (int)(1 + 127 * rows[1][0]);
    std::vector<int> xs(N), ys(N);
    for (int i = 0; i < N; ++i) {
        xs[i] = (int)((RZ_randStep(&seed) & 0x7fff) / 32767.0f * W + rows[5][0] * W);
        if (xs[i] >= W)
            xs[i] -= W;
        ys[i] = (int)((RZ_randStep(&seed) & 0x7fff) / 32767.0f * H + rows[5][1] * H);
        if (ys[i] >= H)
            ys[i] -= H;
    }
    auto green = [&](int x, int y) { return sheet[((size_t)y * 512 + x) * 3 + 1]; };
    const float k = std::max(W, H) * rows[2][0] / 640.0f;
    const int n = (int)(128 * k), h = n >> 1;
    const float f = 2 * rows[3][0] - 1, D = (1.0f / n) * 128;
    const int C = f >= 0 ? (int)(1024 * f) : (int)(-1024 * f);
    for (int i = 0; i < N && n > 0; ++i) {
        const int ax = i % 4 * 128, ay = i / 4 % 4 * 128;
        for (int kk = 0; kk < n; ++kk) {
            const int y = ys[i] - h + kk, j = (int)(kk * D);
            if (y < 0 || y >= H)
                continue;
            bool rowDust = false;
            for (int c = 0; c < 128; ++c)
                rowDust = rowDust || green(ax + c, ay + j) <= 64999 || (j < 127 && green(ax + c, ay + j + 1) <= 64999);
            if (!rowDust)
                continue;
            for (int m = 0; m < n; ++m) {
                const int x = xs[i] - h + m;
                if (x < 0 || x >= W)
                    continue;
                const int T = RZ_tex2D16intBilinearGreenToInt(512, 512, sheet, m * D + ax, (float)kk / n * 128 + ay);
                if (T > 64999)
                    continue;
                uint16_t* p = &(*pic)[((size_t)y * W + x) * 3];
                for (int c = 0; c < 3; ++c) {
                    if (f >= 0)
                        p[c] = (uint16_t)((p[c] * (((T * C) >> 16) - C + 1024)) >> 10);
                    else
                        p[c] = (uint16_t)std::min(65535, (((p[c] - T + 65000) * C) >> 10) + ((p[c] * (1024 - C)) >> 10));
                }
            }
        }
    }
    return seed;
}

Picture16 RunDust(const Picture16& src, int w, int h, const Rows& rows, int* rc = nullptr, bool full = false)
{
    RZ_LaunchGuard guard;
    RZ_Params rec = testsupport::KernelRecord(w, h, rows);
    if (full)
        SetGeometry(&rec, 7, FarSubtractiveSet());
    Picture16 in = src, dst(src.size(), 7);
    const int r = RZ_calcPixelStructureDust((unsigned)w, (unsigned)h, in.data(), dst.data(), 6, 6, &rec);
    EXPECT_EQ(in, src) << "the source is never written";
    if (rc != nullptr)
        *rc = r;
    return dst;
}

}  // namespace

TEST_F(OverlayDust, MatchesTheScalarReferenceAndLeavesTheDrawCount)
{
    DustSheets sheets;
    struct Case {
        int w, h;
        Rows rows;
    } cases[] = {
        {64, 48, DustRows(0.0f, 0.4f, 0.25f, 0.9f, 0.5f)},
        {37, 23, DustRows(0.5f, 1.0f, 0.6f, 1.0f, 0.0f)},                // 128 particles, full black
        {64, 48, DustRows(1.0f, 0.2f, 0.4f, 0.1f, 0.731f)},              // white dust, last sheet
        {64, 48, DustRows(0.3f, 0.6f, 0.3f, 0.75f, 0.2f, 1.0f, 1.0f)},   // field shifted by a whole picture
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " type " << c.rows[0][0] << " intensity " << c.rows[3][0]);
        const Picture16 src = CheckPicture(c.w, c.h);
        Picture16 ref = src;
        const int seed = DustReference(&ref, c.w, c.h, c.rows);
        int rc = -9;
        const Picture16 out = RunDust(src, c.w, c.h, c.rows, &rc);
        ASSERT_EQ(rc, 0);
        EXPECT_EQ(RZ_UI_GetRandomSeed(), seed) << "seed after the placement draws";
        EXPECT_EQ(out, ref);
        EXPECT_NE(out, src) << "some dust falls";
        // Layer path (forced by a far geometry set): the same picture through the layer blend.
        const Picture16 full = RunDust(src, c.w, c.h, c.rows, nullptr, true);
        for (size_t i = 0; i < ref.size(); ++i)
            ASSERT_NEAR(full[i], ref[i], 1) << i;
    }
}

TEST_F(OverlayDust, EdgeCases)
{
    DustSheets sheets;
    const int w = 64, h = 48;
    const Picture16 src = CheckPicture(w, h);
    // "Intensität" in the middle (f = 0) and "Größe" 0 leave the picture exactly.
    EXPECT_EQ(RunDust(src, w, h, DustRows(0.0f, 1.0f, 0.5f, 0.5f, 0.5f)), src);
    EXPECT_EQ(RunDust(src, w, h, DustRows(0.0f, 1.0f, 0.0f, 1.0f, 0.5f)), src);
    // The layer pass still runs at size 0: opacity 50 % of the same picture is the picture
    // up to truncation.
    const Picture16 half = RunDust(src, w, h, DustRows(0.0f, 1.0f, 0.0f, 1.0f, 0.5f, 0.5f, 0.5f, 50));
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(half[i], src[i], 1) << i;
    // The same rows give the same dust; one step of "Zufall" another arrangement.
    const Picture16 a = RunDust(src, w, h, DustRows(0.0f, 0.5f, 0.3f, 1.0f, 0.5f));
    EXPECT_EQ(RunDust(src, w, h, DustRows(0.0f, 0.5f, 0.3f, 1.0f, 0.5f)), a);
    EXPECT_NE(RunDust(src, w, h, DustRows(0.0f, 0.5f, 0.3f, 1.0f, 0.501f)), a);
    // Opacity 100 % without geometry changes only pixels under dust, which only darken.
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_LE(a[i], src[i]) << i;
}

TEST_F(OverlayDust, MissingOrEightBitSheetFailsUntouched)
{
    const int w = 20, h = 16;
    int rc = 0;
    Picture16 out = RunDust(CheckPicture(w, h), w, h, DustRows(0.0f, 0.4f, 0.25f, 0.9f, 0.5f), &rc);
    EXPECT_EQ(rc, -1) << "empty slot 61";
    EXPECT_EQ(out, Picture16(out.size(), 7));
    RZ_UI_AllocTextureData(61, 64, 64, 3, 1);  // an 8-bit picture is not a dust sheet
    std::fill_n(static_cast<uint8_t*>(RZ_UI_GetTexturePointer(61)), 64 * 64 * 3, 0);
    out = RunDust(CheckPicture(w, h), w, h, DustRows(0.0f, 0.4f, 0.25f, 0.9f, 0.5f), &rc);
    RZ_UI_FreeTextureData(61);
    EXPECT_EQ(rc, -1);
    EXPECT_EQ(out, Picture16(out.size(), 7));
}

TEST_F(OverlayDust, StandingChecks)
{
    DustSheets sheets;
    // Layer path at 80 % opacity (it reports progress), and the simple path.
    ExpectStandingChecks(Standing{"RZ_calcPixelStructureDust", DustRows(0.2f, 0.8f, 0.5f, 0.95f, 0.3f, 0.5f, 0.5f, 80), 7});
    Standing simple{"RZ_calcPixelStructureDust", DustRows(0.2f, 0.8f, 0.5f, 0.95f, 0.3f), 7};
    simple.reports = false;
    ExpectStandingChecks(simple);
}
