#include "align/RZ_alignstages.h"

#include "align/RZ_alignquality.h"
#include "align/RZ_mtb.h"
#include "core/RZ_convert.h"
#include "core/RZ_settings.h"
#include "../testsupport.h"
#include "fixtures/imagemeasure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using imagemeasure::CentreResidual;
using imagemeasure::Moved;
using imagemeasure::Picture;
using imagemeasure::Residual;
using imagemeasure::Texture;
typedef std::vector<unsigned char> Map;

class AlignStagesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        output_ = RZ_UI_GetShowExecuteKernelOutput();
        RZ_UI_SetShowExecuteKernelOutput(0);
        smooth_ = RZ_UI_GetAlignMeshSmooth();
        RZ_UI_SetAlignMeshSmooth(1);
        RZ_UI_GetLuminanzConvRGB(&r_, &g_, &b_);
        RZ_UI_SetLuminanzConvRGB(1.0f, 1.0f, 1.0f);
        RZ_UI_SetAlignQualityValues(1);
        RZ_UI_CalcZoomTable(1);
    }
    void TearDown() override
    {
        RZ_UI_SetShowExecuteKernelOutput(output_);
        RZ_UI_SetAlignMeshSmooth(smooth_);
        RZ_UI_SetLuminanzConvRGB(r_, g_, b_);
    }
    int output_, smooth_;
    float r_, g_, b_;
};

// The test photograph, shrunk so that its longer side is at most maxSide pixels.
bool LoadPhoto(int maxSide, Picture* p, int* w, int* h)
{
    return testsupport::LoadPhotoRGB16(testsupport::TestDataPath("focus-pcb-depthmap/pcb_000.JPG"), p, w,
                                       h, maxSide);
}

// Reference map of a master, as the series driver builds it.
Map ReferenceMap(const Picture& m, int w, int h)
{
    Map ref((size_t)w * h), temp((size_t)w * h);
    RZ_convertToMTB(m.data(), ref.data(), w, h, nullptr, nullptr, nullptr);
    RZ_smoothMTB(2, w, h, ref.data(), temp.data());
    return ref;
}

struct Outputs {
    float before = -7.0f, after = -7.0f;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// The five stages with the arguments of the series driver (interpolation 1, accuracy and
// search radius 1, match fraction 0.9, mesh spacing 64).
enum Stage { kScroll, kRotate, kZoom, kDetail, kMicro };
const Stage kAllStages[] = {kScroll, kRotate, kZoom, kDetail, kMicro};

int RunStage(Stage s, unsigned char* work, const Picture* master, Picture* image, int w, int h,
             const Map* ref, Outputs* o, RZ_AlignTransform* applied = nullptr,
             RZ_AlignMapMemo* memo = nullptr)
{
    const unsigned short* m = master ? master->data() : nullptr;
    unsigned short* im = image ? image->data() : nullptr;
    const unsigned char* r = ref ? ref->data() : nullptr;
    switch (s) {
        case kScroll:
            return RZ_UI_buildAlignmentScrollEx(work, m, im, w, h, &o->before, 1.0f, 1.0f,
                                                &o->after, &o->x0, &o->y0, &o->x1, &o->y1, r,
                                                applied, memo);
        case kRotate:
            return RZ_UI_buildAlignmentRotateEx(work, m, im, w, h, 1, &o->before, &o->after,
                                                &o->x0, &o->y0, &o->x1, &o->y1, r, applied, memo);
        case kZoom:
            return RZ_UI_buildAlignmentZoomEx(work, m, im, w, h, 1, &o->before, &o->after, &o->x0,
                                              &o->y0, &o->x1, &o->y1, r, applied, memo);
        case kDetail:
            return RZ_UI_buildAlignmentDetailEx(work, m, im, w, h, 1, 1.0f, 1.0f, 0.9f, 64,
                                                &o->before, &o->after, r, applied, memo);
        case kMicro:
        default:
            if (memo)
                return RZ_UI_buildAlignmentDetailEx(work, m, im, w, h, 1, 0.0f, 0.0f, 0.9f, 10,
                                                    &o->before, &o->after, r, applied, memo);
            return RZ_UI_buildAlignmentMicroDetail(work, m, im, w, h, 1, &o->before, &o->after, r);
    }
}

TEST_F(AlignStagesTest, IdenticalImageIsAlreadyAlignedAndUntouched)
{
    const int w = 160, h = 120;
    const Picture master = Texture(w, h, 1);
    const Map ref = ReferenceMap(master, w, h);
    std::vector<unsigned char> work(RZ_AlignWorkBufferSize(w, h));
    for (Stage s : kAllStages) {
        Picture image = master;
        Outputs o;
        EXPECT_EQ(RunStage(s, work.data(), &master, &image, w, h, &ref, &o), -4) << s;
        EXPECT_FLOAT_EQ(o.before, 1.0f) << s;
        EXPECT_EQ(o.after, -7.0f) << s;  // not written without a resampling
        EXPECT_EQ(image, master) << s;
    }
}

TEST_F(AlignStagesTest, FlatOrExtremeImagesHoldTooLittleInformation)
{
    const int w = 96, h = 64;
    const Picture master = Texture(w, h, 2);
    const Map ref = ReferenceMap(master, w, h);
    for (unsigned short v : {(unsigned short)0, (unsigned short)30000, (unsigned short)65535}) {
        for (Stage s : kAllStages) {
            Picture image((size_t)w * h * 3, v);
            const Picture copy = image;
            Outputs o;
            EXPECT_EQ(RunStage(s, nullptr, &master, &image, w, h, &ref, &o), -3) << s << " " << v;
            EXPECT_EQ(image, copy);
        }
    }
}

TEST_F(AlignStagesTest, AlmostBlackOrAlmostWhiteTexturedImagesAreRefusedEachOnItsOwn)
{
    // Textured, so the one-bin rule does not apply: the darkest and the brightest few
    // dozen levels alone. With the usual luminance weights the brightest bin is reached.
    RZ_UI_SetLuminanzConvRGB(0.299f, 0.587f, 0.114f);
    const int w = 96, h = 64;
    const Picture master = Texture(w, h, 2);
    const Map ref = ReferenceMap(master, w, h);
    // Grey noise of 0 .. 59 levels above black or below white.
    Picture dark((size_t)w * h * 3), bright((size_t)w * h * 3);
    testsupport::Lcg rng{9};
    for (size_t i = 0; i < dark.size(); i += 3) {
        const unsigned short d = (unsigned short)(rng.Next24() % 60u);
        for (int c = 0; c < 3; ++c) {
            dark[i + c] = d;
            bright[i + c] = (unsigned short)(65535 - d);
        }
    }
    struct Case { const char* name; const Picture* image; };
    for (const Case& c : {Case{"almost black", &dark}, Case{"almost white", &bright}}) {
        SCOPED_TRACE(c.name);
        float f17 = 0, f50 = 0, f83 = 0;
        Map levels((size_t)w * h);
        RZ_convertToMTB(c.image->data(), levels.data(), w, h, &f17, &f50, &f83);
        // Not one bin: the flat rule alone would not refuse it.
        ASSERT_GT(std::max(std::fabs(f17 - f50), std::fabs(f83 - f50)), 0.0001f);
        for (Stage s : kAllStages) {
            Picture image = *c.image;
            Outputs o;
            EXPECT_EQ(RunStage(s, nullptr, &master, &image, w, h, &ref, &o), -3) << s;
            EXPECT_EQ(image, *c.image) << s;
        }
    }
}

namespace {

// Nearest source pixel of output position p when zooming by f about c: c + (p - c) f,
// pixel k at coordinate k. -1 when outside or within 0.001 of a rounding edge.
int NearestSource(int p, float f, float c, int size)
{
    const double s = (double)c + ((double)p - c) * f;
    if (s < 0.0 || s >= size)
        return -1;
    if (std::fabs(s - std::floor(s) - 0.5) < 0.001)
        return -1;
    return std::min(size - 1, (int)std::floor(s + 0.5));
}

}  // namespace

TEST_F(AlignStagesTest, NearestPixelZoomTakesTheRoundedSourceRowAndColumn)
{
    const int w = 90, h = 70;
    const float f = 1.037f, cx = w * 0.5f, cy = h * 0.5f;
    // Every pixel names its own row and column.
    Picture image((size_t)w * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            unsigned short* p = &image[((size_t)y * w + x) * 3];
            p[0] = (unsigned short)(y * 100 + x);
            p[1] = (unsigned short)y;
            p[2] = (unsigned short)x;
        }
    auto t = std::make_unique<RZ_AlignTransform>();
    t->kind = RZ_ALIGN_TRANSFORM_ZOOM;
    t->width = w;
    t->height = h;
    t->factor = f;
    t->cx = cx;
    t->cy = cy;
    Picture out(image.size());
    ASSERT_EQ(RZ_UI_resampleAlignment(t.get(), image.data(), out.data(), w, h, 0), 0);
    int checked = 0;
    for (int y = 0; y < h; ++y) {
        const int sy = NearestSource(y, f, cy, h);
        for (int x = 0; x < w; ++x) {
            const int sx = NearestSource(x, f, cx, w);
            if (sy < 0 || sx < 0)
                continue;
            const unsigned short* p = &out[((size_t)y * w + x) * 3];
            ASSERT_EQ(p[1], sy) << "row of " << x << "," << y;
            ASSERT_EQ(p[2], sx) << "column of " << x << "," << y;
            ++checked;
        }
    }
    EXPECT_GT(checked, w * h / 2);

    // The zoom candidate compares the same pixels: a reference map made by that rule
    // scores 1 with the column table and without it.
    Map img((size_t)w * h), ref((size_t)w * h, 255);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img[(size_t)y * w + x] = (unsigned char)((3 * y + x) % 6);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int sy = NearestSource(y, f, cy, h), sx = NearestSource(x, f, cx, w);
            if (sy >= 0 && sx >= 0)
                ref[(size_t)y * w + x] = img[(size_t)sy * w + sx];
        }
    RZ_align_zoom_abtastrateC = 1000;  // every row and column sampled
    std::vector<int> table(w);
    const float withTable = RZ_buildAlignmentZoomSingle(table.data(), ref.data(), img.data(), w, h, f, cx, cy, 0.0f);
    const float direct = RZ_buildAlignmentZoomSingle(nullptr, ref.data(), img.data(), w, h, f, cx, cy, 0.0f);
    // Positions on a rounding edge (not written above) may miss.
    EXPECT_GT(withTable, 0.97f);
    EXPECT_GT(direct, 0.97f);
    RZ_UI_SetAlignQualityValues(1);
}

TEST_F(AlignStagesTest, MissingInputs)
{
    const int w = 64, h = 48;
    Picture master = Texture(w, h, 3), image = Texture(w, h, 4);
    const Map ref = ReferenceMap(master, w, h);
    for (Stage s : kAllStages) {
        Outputs o;
        EXPECT_EQ(RunStage(s, nullptr, nullptr, &image, w, h, &ref, &o), -2) << s;
        EXPECT_EQ(RunStage(s, nullptr, &master, nullptr, w, h, &ref, &o), -2) << s;
        EXPECT_EQ(RunStage(s, nullptr, &master, &image, w, h, nullptr, &o), -1) << s;
        EXPECT_EQ(o.before, -7.0f);
    }
}

TEST_F(AlignStagesTest, ScrollFindsExactShift)
{
    const int w = 200, h = 150;
    const Picture master = Texture(w, h, 5);
    // image(x, y) = master(x - 3, y + 2), edges repeated.
    Picture image(master.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                image[((size_t)y * w + x) * 3 + c] =
                    master[((size_t)std::clamp(y + 2, 0, h - 1) * w + std::clamp(x - 3, 0, w - 1)) * 3 + c];
    const Picture original = image;
    const Map ref = ReferenceMap(master, w, h);
    Outputs o;
    auto applied = std::make_unique<RZ_AlignTransform>();
    ASSERT_EQ(RunStage(kScroll, nullptr, &master, &image, w, h, &ref, &o, applied.get()), 0);
    EXPECT_EQ(applied->kind, RZ_ALIGN_TRANSFORM_SHIFT);
    EXPECT_EQ(applied->dx, 3);
    EXPECT_EQ(applied->dy, -2);
    EXPECT_EQ(o.x0, -3);
    EXPECT_EQ(o.y0, 2);
    EXPECT_EQ(o.x1, w - 3);
    EXPECT_EQ(o.y1, h + 2);
    EXPECT_GT(o.after, o.before);
    // out(x, y) = image(clamp(x + 3), clamp(y - 2)): the master wherever the source is real.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                const size_t i = ((size_t)y * w + x) * 3 + c;
                ASSERT_EQ(image[i], original[((size_t)std::clamp(y - 2, 0, h - 1) * w +
                                              std::clamp(x + 3, 0, w - 1)) * 3 + c]);
                if (x <= w - 4 && y >= 2) {
                    ASSERT_EQ(image[i], master[i]);
                }
            }
}

TEST_F(AlignStagesTest, ScrollSearchTakesTheSameShiftWithAnyBandCount)
{
    // The shift candidates are counted in blocks on the task pool; the one-band search
    // takes them one after the other. Moves with a slight turn or zoom keep the best score
    // below the "done" level, so the runs end by their counters: blocks of every size (down
    // to the one-by-one end of a run) are taken.
    int w = 0, h = 0;
    Picture master;
    ASSERT_TRUE(LoadPhoto(480, &master, &w, &h));
    const Map ref = ReferenceMap(master, w, h);
    const double moves[][4] = {{5, -7, 0, 1.0}, {-11, 3, 0.4, 1.0}, {17, 12, 0, 1.01},
                               {-2, -19, 0.3, 0.99}, {0, 0, 0.6, 1.0}};
    const int saved = RZ_UI_GetIdealThreadCount();
    for (const auto& m : moves) {
        const Picture moved = Moved(master, w, h, m[0], m[1], m[2], m[3]);
        Picture serial = moved;
        Outputs os;
        auto ts = std::make_unique<RZ_AlignTransform>();
        RZ_UI_SetIdealThreadCount(1);
        const int rs = RunStage(kScroll, nullptr, &master, &serial, w, h, &ref, &os, ts.get());
        EXPECT_LT(os.before, 0.99f) << m[0] << " " << m[1];
        for (int threads : {2, 3, 8}) {
            RZ_UI_SetIdealThreadCount(threads);
            Picture banded = moved;
            Outputs ob;
            auto tb = std::make_unique<RZ_AlignTransform>();
            EXPECT_EQ(RunStage(kScroll, nullptr, &master, &banded, w, h, &ref, &ob, tb.get()), rs)
                << m[0] << " " << m[1] << " " << threads;
            EXPECT_EQ(tb->kind, ts->kind);
            EXPECT_EQ(tb->dx, ts->dx) << m[0] << " " << m[1] << " " << threads;
            EXPECT_EQ(tb->dy, ts->dy) << m[0] << " " << m[1] << " " << threads;
            EXPECT_EQ(ob.after, os.after);
            EXPECT_EQ(banded, serial);
        }
    }
    RZ_UI_SetIdealThreadCount(saved);
}

TEST_F(AlignStagesTest, TransformFoundOnACopyMovesTheOriginalAlike)
{
    // The search runs on a brightened working copy; the original gets the same
    // transformation and keeps its own pixel values.
    const int w = 180, h = 140;
    const Picture master = Texture(w, h, 6);
    const Picture original = Moved(master, w, h, 3.0, -2.0, 0.0, 1.0);
    Picture copy = original;
    for (auto& v : copy)
        v = (unsigned short)(65535.0 * std::pow(v / 65535.0, 0.6));
    const Map ref = ReferenceMap(master, w, h);
    std::vector<unsigned char> work(RZ_AlignWorkBufferSize(w, h));
    for (Stage s : {kScroll, kRotate, kZoom, kDetail}) {
        Picture workingCopy = copy, target = original, direct = original;
        auto applied = std::make_unique<RZ_AlignTransform>();
        Outputs o, od;
        const int r = RunStage(s, work.data(), &master, &workingCopy, w, h, &ref, &o, applied.get());
        RunStage(s, work.data(), &master, &direct, w, h, &ref, &od);
        if (r != 0) {
            EXPECT_EQ(applied->kind, RZ_ALIGN_TRANSFORM_NONE) << s;
            continue;
        }
        auto* resampled = reinterpret_cast<unsigned short*>(work.data() + 2 * (size_t)w * h);
        ASSERT_EQ(RZ_UI_applyAlignment(applied.get(), target.data(), w, h, 1, resampled), 0);
        // Moving the original alike gives what the stage gives on the original itself when
        // it finds the same transformation there (the shift does).
        if (s == kScroll) {
            EXPECT_EQ(target, direct) << "shift";
        }
        EXPECT_GT(RZ_UI_CalcImageCongruence(master.data(), target.data(), w, h),
                  RZ_UI_CalcImageCongruence(master.data(), original.data(), w, h))
            << s;
    }
    // Kind NONE leaves the picture as it is.
    auto none = std::make_unique<RZ_AlignTransform>();
    Picture untouched = original;
    EXPECT_EQ(RZ_UI_applyAlignment(none.get(), untouched.data(), w, h, 1, nullptr), 0);
    EXPECT_EQ(untouched, original);
}

TEST_F(AlignStagesTest, RotationAndScaleAreFound)
{
    const int w = 320, h = 240;
    const Picture master = Texture(w, h, 7);
    const Map ref = ReferenceMap(master, w, h);
    {
        Picture image = Moved(master, w, h, 0.0, 0.0, 2.0, 1.0);
        Outputs o;
        o.x0 = o.y0 = 0, o.x1 = w, o.y1 = h;
        auto applied = std::make_unique<RZ_AlignTransform>();
        ASSERT_EQ(RunStage(kRotate, nullptr, &master, &image, w, h, &ref, &o, applied.get()), 0);
        EXPECT_NEAR(std::fabs(applied->angle) * 180.0 / 3.14159265, 2.0, 0.5);
        EXPECT_GT(o.after, o.before);
        // The valid rectangle shrinks inside the picture.
        EXPECT_GT(o.x0, 0);
        EXPECT_GT(o.y0, 0);
        EXPECT_LT(o.x1, w);
        EXPECT_LT(o.y1, h);
    }
    {
        Picture image = Moved(master, w, h, 0.0, 0.0, 0.0, 1.05);
        Outputs o;
        o.x0 = o.y0 = 0, o.x1 = w, o.y1 = h;
        auto applied = std::make_unique<RZ_AlignTransform>();
        ASSERT_EQ(RunStage(kZoom, nullptr, &master, &image, w, h, &ref, &o, applied.get()), 0);
        // The image shows the master enlarged: each master position lies 1.05 times as far
        // from the centre in the image.
        EXPECT_NEAR(applied->factor, 1.05f, 0.006f);
        EXPECT_GT(o.after, o.before);
        EXPECT_LT(CentreResidual(master, image, w, h), 1.0);
        EXPECT_GT(o.x0, 0);
        EXPECT_LT(o.x1, w);
    }
}

// The coarse angle sweep ends after three falls in a row once a score lies below 95 % of
// the score at angle 0, so a better angle further out is never tried; falls that stay
// above 95 %, or only two falls, do not end it. The reference map is put together from
// the image's own level map so that each part matches at chosen angles: part A at angle 0
// (its matches fade as the angle grows), part F at the far angle, part C (inside a flat
// disk about the centre) at every angle, and the rest (a level no map holds) at none.
// A and F lie 90 pixels or more from the centre, where each step moves them far enough to
// change what they meet.
TEST_F(AlignStagesTest, RotateSweepStopsAfterThreeFallsBelowTheStartScore)
{
    const int w = 320, h = 240;
    // Ten steps per direction up to 10 degrees (coarse steps 2, 4, ... 10), about the image
    // centre alone.
    const int N = 10;
    struct SRotateSettings {
        int steps = RZ_align_rotate_anglesteps, centres = RZ_align_rotate_centersteps;
        float maxAngle = RZ_align_rotate_maxangle;
        ~SRotateSettings()
        {
            RZ_align_rotate_anglesteps = steps;
            RZ_align_rotate_centersteps = centres;
            RZ_align_rotate_maxangle = maxAngle;
        }
    } restore;
    RZ_align_rotate_anglesteps = N;
    RZ_align_rotate_centersteps = 0;
    RZ_align_rotate_maxangle = 10.0f;
    auto angle = [&](int i) {
        const float q = (float)i / (float)N;
        return q * q * (RZ_align_rotate_maxangle / 180.0f * 3.14159265f);
    };
    const double cx = w * 0.5, cy = h * 0.5;
    struct SCase {
        const char* name;
        double flatRadius;  // radius of the flat disk, 0 for none
        double shareA, shareF;
        int farStep;        // coarse step at which part F matches
        bool found;
    };
    const SCase cases[] = {
        {"three falls below 95 %", 0.0, 0.35, 0.45, 10, false},
        {"three falls above 95 %", 120.0, 0.1, 0.2, 10, true},
        {"two falls before the peak", 0.0, 0.3, 0.45, 6, true},
    };
    for (const SCase& c : cases) {
        Picture master = Texture(w, h, 11);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (std::hypot(x - cx, y - cy) < c.flatRadius)
                    for (int k = 0; k < 3; ++k)
                        master[((size_t)y * w + x) * 3 + k] = 29490;  // mid grey
        Map map((size_t)w * h), temp((size_t)w * h);
        RZ_MT_convertToMTB(master.data(), map.data(), w, h, nullptr, nullptr, nullptr);
        RZ_MT_smoothMTB(2, w, h, map.data(), temp.data());
        // The level the candidate of angle a compares with reference pixel (x, y); 200 (no
        // level) outside the image.
        auto seen = [&](int x, int y, double a) -> unsigned char {
            const double px = cx + (x - cx) * std::cos(a) - (y - cy) * std::sin(a);
            const double py = cy + (x - cx) * std::sin(a) + (y - cy) * std::cos(a);
            if (px < 0 || py < 0 || px >= w || py >= h)
                return 200;
            return map[(size_t)(int)py * w + (int)px];
        };
        Map ref((size_t)w * h, 200);
        uint32_t seed = 5;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const double u = (double)(testsupport::LcgNext(&seed) >> 8) / 16777216.0;
                const double r = std::hypot(x - cx, y - cy);
                unsigned char& level = ref[(size_t)y * w + x];
                if (r < c.flatRadius - 10.0 || (r >= 90.0 && u < c.shareA))
                    level = map[(size_t)y * w + x];  // C, A
                else if (r >= 90.0 && u < c.shareA + c.shareF)
                    level = seen(x, y, angle(c.farStep));  // F
            }
        // The score profile of the coarse steps 0, 2, ... 10: falls up to the far step (at
        // most three), the highest score at the far step, the third fall below or above
        // 95 % of the start.
        std::vector<float> s;
        std::string profile = c.name;
        for (int i = 0; i <= N; i += 2) {
            s.push_back(RZ_buildAlignmentRotateSingle(nullptr, ref.data(), map.data(), w, h, angle(i),
                                                      (float)cx, (float)cy, 0.0f));
            profile += " " + std::to_string(s.back());
        }
        SCOPED_TRACE(profile);
        const int far = c.farStep / 2;
        for (int k = 1; k < std::min(far, 4); ++k)
            ASSERT_LT(s[k], s[k - 1]);
        for (int k = 0; k < (int)s.size(); ++k) {
            if (k != far) {
                ASSERT_GT(s[far], s[k]);
            }
        }
        if (far > 3) {
            ASSERT_EQ(s[3] < 0.95f * s[0], !c.found);
        }

        Picture image = master;
        Outputs o;
        auto applied = std::make_unique<RZ_AlignTransform>();
        const int rc = RunStage(kRotate, nullptr, &master, &image, w, h, &ref, &o, applied.get());
        const bool found = rc == 0 && applied->kind == RZ_ALIGN_TRANSFORM_ROTATE &&
                           std::fabs(applied->angle - angle(c.farStep)) < 1e-5f;
        EXPECT_EQ(found, c.found) << "result " << rc << ", angle " << applied->angle;
    }
}

TEST_F(AlignStagesTest, SmallZoomAboutTheCentreIsUndoneWithoutShift)
{
    // A zoom by 1.016 about the centre moves the border by a few pixels and the centre not
    // at all. Candidates that compare each position with a pixel up to one off settle on a
    // zoom about an off-centre point, which leaves most of a pixel of shift behind.
    int w = 0, h = 0;
    Picture master;
    ASSERT_TRUE(LoadPhoto(640, &master, &w, &h));
    const Picture moved = Moved(master, w, h, 0.0, 0.0, 0.0, 1.016);
    const Map ref = ReferenceMap(master, w, h);
    const int nearX = w / 10, nearY = h / 10;
    ASSERT_GT(Residual(master.data(), moved.data(), w, h, nearX, nearY), 2.0);

    Picture image = moved;
    Outputs o;
    o.x0 = o.y0 = 0, o.x1 = w, o.y1 = h;
    auto applied = std::make_unique<RZ_AlignTransform>();
    ASSERT_EQ(RunStage(kZoom, nullptr, &master, &image, w, h, &ref, &o, applied.get()), 0);
    EXPECT_EQ(applied->kind, RZ_ALIGN_TRANSFORM_ZOOM);
    EXPECT_NEAR(applied->factor, 1.016f, 0.002f);
    EXPECT_LT(CentreResidual(master, image, w, h), 0.1);
    EXPECT_LT(Residual(master.data(), image.data(), w, h, nearX, nearY), 0.1);
}

TEST_F(AlignStagesTest, ZoomCandidateWithoutColumnTableOnVeryWidePictures)
{
    const int w = 30000, h = 4;
    Map a((size_t)w * h);
    for (size_t i = 0; i < a.size(); ++i)
        a[i] = (unsigned char)((i / 7) % 6);
    EXPECT_FLOAT_EQ(RZ_buildAlignmentZoomSingle(nullptr, a.data(), a.data(), w, h, 1.0f,
                                                w * 0.5f, h * 0.5f, 0.0f),
                    1.0f);
    // A scale about the centre compares only positions with a source inside.
    const float s = RZ_buildAlignmentZoomSingle(nullptr, a.data(), a.data(), w, h, 1.2f,
                                                w * 0.5f, h * 0.5f, 0.0f);
    EXPECT_GT(s, 0.0f);
    EXPECT_LT(s, 1.0f);
    // Small pictures use the table; identity scores 1 and rotation by 0 as well.
    std::vector<int> table(64);
    const Map b(64 * 48, 3);
    EXPECT_FLOAT_EQ(RZ_buildAlignmentZoomSingle(table.data(), b.data(), b.data(), 64, 48, 1.0f,
                                                32.0f, 24.0f, 0.0f),
                    1.0f);
    EXPECT_FLOAT_EQ(RZ_buildAlignmentRotateSingle(nullptr, b.data(), b.data(), 64, 48, 0.0f,
                                                  32.0f, 24.0f, 0.0f),
                    1.0f);
}

TEST_F(AlignStagesTest, DetailMeshFollowsLocalShift)
{
    const int w = 512, h = 384;
    const Picture master = Texture(w, h, 8);
    const Picture image = Moved(master, w, h, 2.0, 1.0, 0.0, 1.0);
    const Map ref = ReferenceMap(master, w, h);
    // n = trunc(sqrt(w h / 64^2 + 1)).
    const int n = (int)std::sqrt((double)(w * h / (64 * 64) + 1));
    auto gridX = [&](int j) { return (float)j * w / (n - 1); };
    auto gridY = [&](int i) { return std::min((float)i * h / (n - 1), (float)(h - 1)); };
    const int c = (n / 2) * n + n / 2;

    // Searched positions as they are (no mesh smoothing).
    RZ_UI_SetAlignMeshSmooth(0);
    Picture raw = image;
    Outputs o;
    auto t = std::make_unique<RZ_AlignTransform>();
    ASSERT_EQ(RunStage(kDetail, nullptr, &master, &raw, w, h, &ref, &o, t.get()), 0);
    EXPECT_GT(o.after, o.before);
    ASSERT_EQ(t->kind, RZ_ALIGN_TRANSFORM_MESH);
    ASSERT_EQ(t->meshSize, n);
    // Corners stay; border points move only along their edge.
    for (int k : {0, n - 1, n * (n - 1), n * n - 1}) {
        EXPECT_EQ(t->meshX[k], gridX(k % n));
        EXPECT_EQ(t->meshY[k], gridY(k / n));
    }
    for (int j = 0; j < n; ++j) {
        EXPECT_EQ(t->meshY[j], gridY(0));
        EXPECT_EQ(t->meshY[(n - 1) * n + j], gridY(n - 1));
    }
    for (int i = 0; i < n; ++i) {
        EXPECT_EQ(t->meshX[i * n], gridX(0));
        EXPECT_EQ(t->meshX[i * n + n - 1], gridX(n - 1));
    }
    // An inner point moves by the local shift: the image shows master(p) at p + (2, 1).
    EXPECT_EQ(t->meshX[c] - gridX(n / 2), 2.0f);
    EXPECT_EQ(t->meshY[c] - gridY(n / 2), 1.0f);

    // With smoothing, inner points surrounded by inner points keep the common shift.
    RZ_UI_SetAlignMeshSmooth(1);
    Picture aligned = image;
    ASSERT_EQ(RunStage(kDetail, nullptr, &master, &aligned, w, h, &ref, &o, t.get()), 0);
    EXPECT_NEAR(t->meshX[c] - gridX(n / 2), 2.0f, 0.01f);
    EXPECT_NEAR(t->meshY[c] - gridY(n / 2), 1.0f, 0.01f);
    EXPECT_LT(CentreResidual(master, aligned, w, h), 0.5);
    EXPECT_GT(CentreResidual(master, image, w, h), 2.0);
}

// Runs the stages in the order and passes of the series driver.
void AlignLikeTheDriver(const Picture& master, Picture* image, int w, int h, const Map& ref)
{
    std::vector<unsigned char> work(RZ_AlignWorkBufferSize(w, h));
    Outputs o;
    for (int pass = 0; pass < 3; ++pass)
        for (Stage s : {kZoom, kScroll, kRotate})
            RunStage(s, work.data(), &master, image, w, h, &ref, &o);
    RunStage(kDetail, work.data(), &master, image, w, h, &ref, &o);
    RunStage(kMicro, work.data(), &master, image, w, h, &ref, &o);
}

TEST_F(AlignStagesTest, RealPhotoShiftedTurnedAndZoomedIsRecovered)
{
    int w = 0, h = 0;
    Picture master;
    ASSERT_TRUE(LoadPhoto(640, &master, &w, &h));
    const Picture moved = Moved(master, w, h, 3.0, -2.0, 2.0, 1.05);
    const Map ref = ReferenceMap(master, w, h);
    Picture image = moved;
    AlignLikeTheDriver(master, &image, w, h, ref);
    const float before = RZ_UI_CalcImageCongruence(master.data(), moved.data(), w, h);
    const float after = RZ_UI_CalcImageCongruence(master.data(), image.data(), w, h);
    EXPECT_GT(after, before + 0.05f);
    EXPECT_GT(CentreResidual(master, moved, w, h), 3.0);
    EXPECT_LT(CentreResidual(master, image, w, h), 1.0);
}

TEST_F(AlignStagesTest, SyntheticShiftedTurnedAndZoomedIsRecovered)
{
    const int w = 400, h = 300;
    const Picture master = Texture(w, h, 9);
    const Picture moved = Moved(master, w, h, 3.0, -2.0, 2.0, 1.05);
    const Map ref = ReferenceMap(master, w, h);
    Picture image = moved;
    AlignLikeTheDriver(master, &image, w, h, ref);
    EXPECT_GT(RZ_UI_CalcImageCongruence(master.data(), image.data(), w, h),
              RZ_UI_CalcImageCongruence(master.data(), moved.data(), w, h) + 0.05f);
    EXPECT_LT(CentreResidual(master, image, w, h), 1.0);
}

TEST_F(AlignStagesTest, StagesRunConcurrentlyOnJobThreads)
{
    // Four images, each stage once serially and once on four threads at the same time with
    // the shared reference map: identical results.
    const int w = 240, h = 180;
    const Picture master = Texture(w, h, 10);
    const Map ref = ReferenceMap(master, w, h);
    std::vector<Picture> images = {Moved(master, w, h, 3, -2, 0, 1), Moved(master, w, h, 0, 0, 2, 1),
                                   Moved(master, w, h, 0, 0, 0, 1.04), Moved(master, w, h, 1, 2, 0, 1)};
    for (Stage s : kAllStages) {
        std::vector<Picture> serial = images, parallel = images;
        std::vector<int> rs(4), rp(4);
        std::vector<Outputs> os(4), op(4);
        for (int k = 0; k < 4; ++k)
            rs[k] = RunStage(s, nullptr, &master, &serial[k], w, h, &ref, &os[k]);
        // Each thread's bands follow the images still under way, as in the series driver.
        std::atomic<int> busy{4};
        std::vector<std::thread> threads;
        for (int k = 0; k < 4; ++k)
            threads.emplace_back([&, k] {
                RZ_AlignSetThreadBandShare(&busy);
                std::vector<unsigned char> work(RZ_AlignWorkBufferSize(w, h));
                rp[k] = RunStage(s, work.data(), &master, &parallel[k], w, h, &ref, &op[k]);
                busy.fetch_sub(1);
                RZ_AlignSetThreadBandShare(nullptr);
            });
        for (auto& t : threads)
            t.join();
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(rs[k], rp[k]) << s << " " << k;
            EXPECT_EQ(serial[k], parallel[k]) << s << " " << k;
            EXPECT_EQ(os[k].after, op[k].after) << s << " " << k;
        }
    }
}

TEST_F(AlignStagesTest, LevelMapMemoGivesTheSameResultsStageAfterStage)
{
    // The driver's chain of stages on one work buffer, twice over: with the memo each stage
    // may take the level map the previous one left. Results, pictures and congruences
    // equal those of stages that convert anew, and whenever the memo says valid the buffer
    // holds the level map of the picture as it now is. The images are moved by a shift, a
    // turn, a zoom, not at all (already aligned) and by less than a pixel (searches that
    // find nothing or whose resampling is refused).
    const int w = 240, h = 180;
    const Picture master = Texture(w, h, 10);
    const Map ref = ReferenceMap(master, w, h);
    const std::vector<Picture> images = {
        Moved(master, w, h, 3, -2, 0, 1), Moved(master, w, h, 0, 0, 2, 1),
        Moved(master, w, h, 0, 0, 0, 1.04), master, Moved(master, w, h, 0.4, 0.3, 0.1, 1.002)};
    std::vector<unsigned char> plainWork(RZ_AlignWorkBufferSize(w, h));
    std::vector<unsigned char> memoWork(RZ_AlignWorkBufferSize(w, h));
    int taken = 0;
    for (size_t k = 0; k < images.size(); ++k) {
        Picture plain = images[k], memoed = images[k];
        RZ_AlignMapMemo memo;
        for (int pass = 0; pass < 2; ++pass) {
            for (Stage s : {kZoom, kScroll, kRotate, kDetail, kMicro}) {
                SCOPED_TRACE(testing::Message() << "image " << k << " pass " << pass << " stage " << s);
                taken += memo.valid ? 1 : 0;
                Outputs op, om;
                const int rp = RunStage(s, plainWork.data(), &master, &plain, w, h, &ref, &op);
                const int rm =
                    RunStage(s, memoWork.data(), &master, &memoed, w, h, &ref, &om, nullptr, &memo);
                EXPECT_EQ(rp, rm);
                EXPECT_EQ(plain, memoed);
                EXPECT_EQ(op.before, om.before);
                EXPECT_EQ(op.after, om.after);
                if (memo.valid) {
                    EXPECT_EQ(memo.image, memoed.data());
                    const Map fresh = ReferenceMap(memoed, w, h);
                    EXPECT_TRUE(std::equal(fresh.begin(), fresh.end(), memoWork.begin()));
                }
            }
        }
        // A memo of another picture is not taken.
        Picture other = images[(k + 1) % images.size()], otherPlain = other;
        Outputs op, om;
        EXPECT_EQ(RunStage(kScroll, memoWork.data(), &master, &other, w, h, &ref, &om, nullptr,
                           &memo),
                  RunStage(kScroll, plainWork.data(), &master, &otherPlain, w, h, &ref, &op));
        EXPECT_EQ(other, otherPlain);
    }
    EXPECT_GT(taken, 10);  // the memo served most stages
}

TEST_F(AlignStagesTest, BandsFollowTheImagesUnderWay)
{
    const int saved = RZ_UI_GetIdealThreadCount();
    RZ_UI_SetIdealThreadCount(6);
    EXPECT_EQ(RZ_AlignBands(), 6);
    std::atomic<int> busy{4};
    RZ_AlignSetThreadBandShare(&busy);
    // The engine's threads divided by the images under way, rounded up, at least one.
    const int cases[][2] = {{4, 2}, {6, 1}, {9, 1}, {5, 2}, {3, 2}, {2, 3}, {1, 6}, {0, 6}};
    for (const auto& c : cases) {
        busy = c[0];
        EXPECT_EQ(RZ_AlignBands(), c[1]) << c[0] << " images";
    }
    // Row passes take every thread while fewer images than threads are under way (a
    // thread one image leaves idle takes another's band), the share otherwise.
    const int rowCases[][2] = {{9, 1}, {6, 1}, {5, 6}, {4, 6}, {1, 6}, {0, 6}};
    for (const auto& c : rowCases) {
        busy = c[0];
        EXPECT_EQ(RZ_AlignRowBands(), c[1]) << c[0] << " images";
    }
    // The share belongs to the thread that set it.
    int elsewhere = 0, rowsElsewhere = 0;
    std::thread([&] {
        elsewhere = RZ_AlignBands();
        rowsElsewhere = RZ_AlignRowBands();
    }).join();
    EXPECT_EQ(elsewhere, 6);
    EXPECT_EQ(rowsElsewhere, 6);
    RZ_AlignSetThreadBandShare(nullptr);
    EXPECT_EQ(RZ_AlignBands(), 6);
    EXPECT_EQ(RZ_AlignRowBands(), 6);
    RZ_UI_SetIdealThreadCount(saved);
}

TEST_F(AlignStagesTest, WorkingMemoryIsReported)
{
    EXPECT_EQ(RZ_AlignWorkBufferSize(2000, 1500), (size_t)8 * 2000 * 1500);
    EXPECT_EQ(RZ_AlignWorkBufferSize(0, 10), 0u);
    // 64-bit sizes: 8 x 40000 x 30000 exceeds 32 bits.
    EXPECT_EQ(RZ_AlignWorkBufferSize(40000, 30000), (size_t)9600000000ull);
    EXPECT_GT(RZ_AlignStageWorkingMemory(2000, 1500), (uint64_t)8 * 2000 * 1500);
}

}  // namespace
