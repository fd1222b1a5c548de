/*
 * Helpers shared by the geometry and depth kernel tests. RunGeom runs a named kernel on a copy of
 * a record into either a fresh destination or the source itself, and every other check builds on
 * it. CheckPicture, DepthPicture and the two texture-slot classes make the synthetic inputs; each
 * slot class owns its engine texture slot from construction to destruction. Bilinear is the scalar
 * reference for displaced reads. ExpectStandingChecks runs one kernel under varied thread counts,
 * buffer modes, geometry paths, failed allocations and cancel requests, and compares the outputs
 * against each other.
 */
#include "geometry_fixture.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/RZ_memory.h"
#include "core/RZ_settings.h"
#include "core/RZ_system.h"
#include "frame/RZ_frame.h"

namespace geomtest {

void GeomTest::SetUpTestSuite()
{
    RZ_UI_Init("", 4);
}

Picture16 RunGeom(const char* name, const Picture16& src, int w, int h, const RZ_Params& rec, int* rc,
              bool inPlace, uint16_t fill)
{
    // The kernel gets its own copy of the record, so repeated runs from one record all start from
    // the same settings.
    RZ_Params p = rec;
    // In place, the destination starts as a copy of the source, and the kernel reads and writes
    // that one buffer.
    Picture16 dst = inPlace ? src : Picture16(src.size(), fill);
    const uint16_t* from = inPlace ? dst.data() : src.data();
    const int r = testsupport::RunKernelByName(name, w, h, from, dst.data(), 6, 6, &p);
    if (rc)
        *rc = r;
    return dst;
}

void SetGeometry(RZ_Params* p, int row, const std::vector<float>& set, int index)
{
    // Copies at most eight values into columns 8 x index onward, e.g. index 1 fills columns 8..15;
    // a shorter set leaves the remaining columns as they were.
    for (size_t i = 0; i < 8 && i < set.size(); ++i)
        p->p[row][8 * index + (int)i] = set[i];
}

std::vector<float> FarSubtractiveSet()
{
    return {2, 0.01f, 0.01f, 1, 1, 1, 50, 50};
}

std::vector<float> LeftHalfSubtractiveSet()
{
    return {2, 0.5f, 2.0f, 1, 1, 1, 0.0f, 0.5f};
}

Picture16 CheckPicture(int w, int h)
{
    Picture16 pic = testsupport::RampPicture(w, h);
    const Picture16 noise = testsupport::NoisePicture(w, h, 11);
    for (size_t i = 0; i < pic.size(); ++i)
        pic[i] = (uint16_t)(1000 + ((pic[i] * 3u + noise[i]) / 4u) * 60000u / 65535u);
    return pic;
}

Picture16 DepthPicture(int w, int h, Depth shape, uint16_t value)
{
    // The fill 32767 is the flat slope code the red and blue channels keep; the loop writes only
    // green.
    Picture16 d((size_t)w * (size_t)h * 3, 32767);
    // For 48 x 36 this gives sigma = 7.2.
    const double sigma = std::min(w, h) / 5.0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double v = value;
            if (shape == Depth::Ramp)
                v = w > 1 ? 65535.0 * x / (w - 1) : 0.0;
            else if (shape == Depth::Bump) {
                const double dx = x - (w - 1) / 2.0, dy = y - (h - 1) / 2.0;
                // The bump peaks at the exact centre ((w - 1) / 2, (h - 1) / 2), which for an even
                // size lies between pixels.
                v = 65535.0 * std::exp(-(dx * dx + dy * dy) / (2 * sigma * sigma));
            }
            d[((size_t)y * (size_t)w + (size_t)x) * 3 + 1] = (uint16_t)std::lround(v);
        }
    return d;
}

void AttachDepth(RZ_Params* p, const Picture16& depth, int w, int h)
{
    // Only the pointer is stored, so the depth picture must outlive every run that uses this
    // record.
    p->depthmap = const_cast<uint16_t*>(depth.data());
    p->depthmapwidth = w;
    p->depthmapheight = h;
}

ApertureSlot::ApertureSlot(int slot, Shape shape) : slot_(slot)
{
    RZ_UI_AllocTextureData(slot, 64, 64, 6, 1);
    auto* t = static_cast<uint16_t*>(RZ_UI_GetTexturePointer(slot));
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            bool open = false;
            if (shape == Disc)
                open = (x - 31.5) * (x - 31.5) + (y - 31.5) * (y - 31.5) <= 28.0 * 28.0;
            else if (shape == Wedge)
                open = x >= y;
            for (int c = 0; c < 3; ++c)
                t[(y * 64 + x) * 3 + c] = open ? 65535 : 0;
        }
}

ApertureSlot::~ApertureSlot()
{
    RZ_UI_FreeTextureData(slot_);
}

BrushSlot::BrushSlot(int slot) : slot_(slot)
{
    RZ_UI_AllocTextureData(slot, 512, 512, 6, 1);
    auto* t = static_cast<uint16_t*>(RZ_UI_GetTexturePointer(slot));
    for (int y = 0; y < 512; ++y)
        for (int x = 0; x < 512; ++x) {
            // b numbers the 128 x 128 tiles row by row, 0..15; the largest radius, 60, still fits
            // inside a tile.
            const int b = (y / 128) * 4 + x / 128, dx = x % 128 - 64, dy = y % 128 - 64, r = 30 + 2 * b;
            uint16_t* p = t + ((size_t)y * 512 + x) * 3;
            if (dx * dx + dy * dy > r * r) {
                p[0] = 65535, p[1] = 0, p[2] = 65535;
                continue;
            }
            // Multiplying by 257 maps 8-bit levels onto 16 bits (255 x 257 = 65535).
            p[0] = (uint16_t)((40 + 12 * b) * 257);
            p[1] = (uint16_t)((200 - 8 * b) * 257);
            p[2] = (uint16_t)((100 + (x + y) % 50) * 257);
        }
}

BrushSlot::~BrushSlot()
{
    RZ_UI_FreeTextureData(slot_);
}

double Bilinear(const Picture16& pic, int w, int h, int c, double x, double y)
{
    const int x0 = std::clamp((int)std::floor(x), 0, w - 1);
    const int y0 = std::clamp((int)std::floor(y), 0, h - 1);
    // At the last column or row the second neighbour is the pixel itself, so the edge value
    // repeats.
    const int x1 = std::min(x0 + 1, w - 1), y1 = std::min(y0 + 1, h - 1);
    const double fx = x - std::floor(x), fy = y - std::floor(y);
    const double top = At(pic, w, x0, y0, c) * (1 - fx) + At(pic, w, x1, y0, c) * fx;
    const double bottom = At(pic, w, x0, y1, c) * (1 - fx) + At(pic, w, x1, y1, c) * fx;
    return top * (1 - fy) + bottom * fy;
}

void ExpectStandingChecks(const Standing& s)
{
    SCOPED_TRACE(s.name);
    const int w = s.w, h = s.h;
    const Picture16 pic = CheckPicture(w, h);
    RZ_Params rec = testsupport::KernelRecord(w, h, s.rows);
    if (s.prepare)
        s.prepare(&rec);

    Picture16 one, eight, inPlace;
    // Starts at -9 so a run that never sets rc cannot pass as 0.
    int rc = -9;
    testsupport::WithThreads(1, [&] { one = RunGeom(s.name, pic, w, h, rec, &rc); });
    EXPECT_EQ(rc, 0);
    testsupport::WithThreads(8, [&] {
        eight = RunGeom(s.name, pic, w, h, rec);
        inPlace = RunGeom(s.name, pic, w, h, rec, nullptr, true);
    });
    EXPECT_EQ(one, eight) << "1 thread vs 8 threads";
    EXPECT_EQ(inPlace, eight) << "in place vs two buffers";
    EXPECT_NE(eight, pic) << "the kernel changed nothing";

    // The far set changes only the geometry row, so any difference from the 8-thread run comes
    // from the full path.
    if (s.geometryRow >= 0) {
        RZ_Params full = rec;
        SetGeometry(&full, s.geometryRow, FarSubtractiveSet());
        const Picture16 viaFull = RunGeom(s.name, pic, w, h, full);
        int worst = 0;
        for (size_t i = 0; i < pic.size(); ++i)
            worst = std::max(worst, std::abs((int)viaFull[i] - (int)eight[i]));
        EXPECT_LE(worst, s.fullTolerance) << "full path at combo 0/100 vs reduced path";
    }

    // The first lambda runs once for each buffer request made to fail. The second checks each
    // result: a failure gives RZ_ERR_NOMEMORY unless that request is one the kernel survives.
    const int failed = testsupport::FailEachAllocation(
        [&] {
            Picture16 dst(pic.size(), 7);
            RZ_Params q = rec;
            const int r = testsupport::RunKernelByName(s.name, w, h, pic.data(), dst.data(), 6, 6, &q);
            if (r != 0) {
                EXPECT_EQ(dst, Picture16(pic.size(), 7)) << "a failed run left the destination as it was";
            }
            return r;
        },
        [&](int n, int result) {
            const bool survives = n == s.survivableRequest || (s.survivableFrom > 0 && n >= s.survivableFrom);
            EXPECT_EQ(result, survives ? RZ_OK : RZ_ERR_NOMEMORY) << "request " << n;
        });
    EXPECT_EQ(failed >= 1, s.allocates) << failed << " buffer requests failed in turn";

    for (bool place : {false, true}) {
        testsupport::ThreadCountScope threads(2);
        testsupport::ProgressRecorder recorder;
        // The cancel is requested at the first progress report, so the run stops partway.
        recorder.onReport = [](int, float) { RZ_UI_SetIsCalculatingCancelRequest(1); };
        RZ_Params q = rec;
        Picture16 dst = place ? pic : Picture16(pic.size(), 7);
        rc = testsupport::RunKernelByName(s.name, w, h, place ? dst.data() : pic.data(), dst.data(), 6, 6,
                                          &q, 1, 0.0f, 1.0f);
        // Cleared at once so later runs are not cancelled.
        RZ_UI_SetIsCalculatingCancelRequest(0);
        EXPECT_EQ(rc, 0);
        if (s.reports) {
            EXPECT_FALSE(recorder.Reports().empty());
        }
        const Picture16 before = place ? pic : Picture16(pic.size(), 7);
        // A cancelled run must leave the destination either untouched or the same as the complete
        // 8-thread result.
        EXPECT_TRUE(dst == before || dst == eight) << "cancelled mid-run, in place " << place;
    }
    for (bool place : {false, true}) {
        testsupport::CancelRequestScope cancel;
        const Picture16 out = RunGeom(s.name, pic, w, h, rec, &rc, place);
        EXPECT_EQ(rc, 0);
        // With the cancel set before the start, the destination must stay as it began: the source
        // in place, otherwise the fill of 7.
        EXPECT_TRUE(out == (place ? pic : Picture16(pic.size(), 7))) << "cancelled before the start";
    }
}

}  // namespace geomtest
