/*
 * Implements the shared sharpening-test helpers: RunSharpen wraps the kit's run by name for 6-byte
 * RGB16 pixels, and the other checks build on it. ExpectContract runs one kernel through
 * determinism, geometry, progress, failed-allocation, cancel and buffer-size checks on a
 * ramp-and-noise picture. DetailMask and MaskMix rebuild the masked HD path from the shared mask
 * routines and an explicit fixed-point blend. The photo helpers measure results: GradientEnergy,
 * FlatAndOutline and SumAt compare edge energy, WithSeededNoise adds repeatable noise, and ToArgb
 * feeds contact sheets. The checks set global engine state (panorama mode, cancel request, thread
 * count, failing allocations) and reset it before returning.
 */
#include "sharpen_fixture.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/RZ_settings.h"
#include "core/RZ_system.h"
#include "frame/RZ_curves.h"
#include "frame/RZ_dispatch.h"
#include "frame/RZ_frame.h"
#include "mask/RZ_maskroutines.h"

namespace sharpentest {

std::vector<float> FlatCurve(float y)
{
    // x runs 0 to 1 in steps of 0.2 at the even indices, with the same y at every odd index.
    return {0.0f, y, 0.2f, y, 0.4f, y, 0.6f, y, 0.8f, y, 1.0f, y};
}

std::vector<float> CurveTable(const std::vector<float>& c)
{
    std::vector<float> t(65536);
    RZ_cubicSplineTable(0, 65536, t.data(), c[0], c[2], c[4], c[6], c[8], c[10], c[1], c[3], c[5], c[7], c[9],
                        c[11]);
    return t;
}

void DetailKernelTest::SetUpTestSuite()
{
    // The engine tables are filled once per suite, not per test.
    RZ_UI_Init("", 4);
}

void DetailKernelTest::TearDown()
{
    // Panorama mode is reset before the base TearDown restores threads and luminance weights, so
    // no test inherits column wrapping.
    RZ_UI_SetPanoramaMode(0);
    testsupport::ThreadsAndLuminanceTest::TearDown();
}

Picture16 RunSharpen(const char* name, const Picture16& src, int w, int h, const RZ_Params& rec, int* rc,
              bool inPlace, uint16_t fill, int category, float start, float span)
{
    // The run gets a mutable copy, so callers can reuse rec unchanged for several runs.
    RZ_Params p = rec;
    Picture16 dst;
    int r;
    if (inPlace) {
        dst = src;
        // The two 6s are the source and destination pixel sizes. The contract's size checks show
        // other values being rejected.
        r = testsupport::RunKernelByName(name, w, h, dst.data(), dst.data(), 6, 6, &p, category,
                                         start, span);
    } else {
        // The fill value (7 by default) marks values the kernel left untouched.
        dst.assign(src.size(), fill);
        r = testsupport::RunKernelByName(name, w, h, src.data(), dst.data(), 6, 6, &p, category,
                                         start, span);
    }
    if (rc)
        *rc = r;
    return dst;
}

int LumOf(const RZ_Params& p, const uint16_t* px)
{
    // Each weight is truncated to 14-bit fixed point, multiplied in 64 bits, shifted right by 14
    // and masked to the low 16 bits.
    return (int)(((int64_t)(int)(p.lumr * 16384.0f) * px[0] + (int64_t)(int)(p.lumg * 16384.0f) * px[1] +
                  (int64_t)(int)(p.lumb * 16384.0f) * px[2]) >> 14) & 0xFFFF;
}

void ExpectFullEqualsReduced(const char* name, const RZ_Params& rec, int geometryRow, int w, int h, int tolerance)
{
    SCOPED_TRACE(testing::Message() << name << ": full task at neutral blend");
    const Picture16 src = testsupport::NoisePicture(w, h, 31);
    RZ_Params full = rec;
    // The additive set covers the whole picture and sets geometry_needed, forcing the full task
    // while leaving the picture unchanged within the tolerance.
    const float set[8] = {1, 4, 4, 1, 2, 1, 0.5f, 0.5f};
    std::copy(set, set + 8, full.p[geometryRow]);
    full.geometry_needed = 1;
    const Picture16 reduced = RunSharpen(name, src, w, h, rec);
    const Picture16 viaFull = RunSharpen(name, src, w, h, full);
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_LE(std::abs((int)viaFull[i] - (int)reduced[i]), tolerance) << "value " << i;
}

void RingPhotoTest::SetUpTestSuite()
{
    RZ_UI_Init("", 4);
}

void RingPhotoTest::SetUp()
{
    // A failed load is fatal in SetUp, so the test body does not run.
    ASSERT_TRUE(testsupport::LoadPhotoRGB16(testsupport::TestDataPath("focus-ring/step0.jpg"), &src, &w, &h, 640));
}

Picture16 RingPhotoTest::Run(const Kernel& k, const Picture16& pic)
{
    // Kernel names are stored without the RZ_calcPixel prefix, which is added here.
    const std::string name = std::string("RZ_calcPixel") + k.name;
    int rc = -9;
    Picture16 out = RunSharpen(name.c_str(), pic, w, h, testsupport::KernelRecord(w, h, k.rows), &rc);
    EXPECT_EQ(rc, 0) << name;
    return out;
}

void RingPhotoTest::ContactSheet(const std::string& prefix, const std::vector<Kernel>& kernels)
{
    EXPECT_FALSE(testsupport::WriteContactSheetPng(prefix + "source.png", ToArgb(src).data(), w, h).empty());
    for (const Kernel& k : kernels) {
        const Picture16 out = Run(k, src);
        size_t changed = 0;
        for (size_t i = 0; i < out.size(); ++i)
            changed += out[i] != src[i];
        // out.size() / 100 makes the threshold more than 1 % of the values.
        EXPECT_GT(changed, out.size() / 100) << k.name << " changed almost nothing";
        const std::string path =
            testsupport::WriteContactSheetPng(prefix + std::string(k.name) + ".png", ToArgb(out).data(), w, h);
        EXPECT_FALSE(path.empty()) << k.name;
        std::printf("[ sheet    ] %s: %zu of %zu values changed -> %s\n", k.name, changed, out.size(), path.c_str());
    }
}

std::vector<double> GradientEnergy(const Picture16& p, int w, int h)
{
    std::vector<double> e((size_t)w * h, 0.0);
    auto lum = [&](int x, int y) {
        const uint16_t* q = &p[((size_t)y * w + x) * 3];
        // This is a plain channel average, not the record's luminance weights.
        return (q[0] + q[1] + q[2]) / 3.0;
    };
    // Loops stop one short, so the last row and column keep energy 0.
    for (int y = 0; y + 1 < h; ++y)
        for (int x = 0; x + 1 < w; ++x) {
            const double gx = lum(x + 1, y) - lum(x, y), gy = lum(x, y + 1) - lum(x, y);
            e[(size_t)y * w + x] = gx * gx + gy * gy;
        }
    return e;
}

double SumAt(const std::vector<double>& e, const std::vector<size_t>& where)
{
    double s = 0.0;
    for (size_t i : where)
        s += e[i];
    return s;
}

void FlatAndOutline(const std::vector<double>& clean, std::vector<size_t>* flat, std::vector<size_t>* outline)
{
    std::vector<size_t> order(clean.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // Energies are sorted ascending. std::sort is not stable, so ties at a cut may fall on either
    // side.
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return clean[a] < clean[b]; });
    flat->assign(order.begin(), order.begin() + order.size() / 2);
    // For 10000 pixels, the flat half is the 5000 lowest energies and the outline is the 300
    // highest.
    outline->assign(order.end() - order.size() * 3 / 100, order.end());
}

Picture16 WithSeededNoise(const Picture16& p, uint32_t seed)
{
    Picture16 noisy = p;
    for (auto& v : noisy) {
        // % 2049 gives 0..2048, and subtracting 1024 yields -1024..1024. The same seed always
        // gives the same noise.
        const int n = (int)(testsupport::LcgNext(&seed) % 2049) - 1024;
        v = (uint16_t)std::min(65535, std::max(0, v + n));
    }
    return noisy;
}

std::vector<uint32_t> ToArgb(const Picture16& p)
{
    std::vector<uint32_t> words(p.size() / 3);
    // Each channel keeps its high byte, and alpha is fixed at 0xFF.
    for (size_t i = 0; i < words.size(); ++i)
        words[i] = 0xFF000000u | ((uint32_t)(p[i * 3] >> 8) << 16) | ((uint32_t)(p[i * 3 + 1] >> 8) << 8) |
                   (uint32_t)(p[i * 3 + 2] >> 8);
    return words;
}

std::vector<uint16_t> DetailMask(const Picture16& src, int w, int h, float details, float smooth, float lumAdd,
                                 bool invert)
{
    RZ_Params rec = testsupport::KernelRecord(w, h, {});
    std::vector<uint16_t> lum((size_t)w * h), mask((size_t)w * h);
    RZ_LaunchGuard guard;
    RZ_Mask_LuminanceMap(const_cast<uint16_t*>(src.data()), nullptr, lum.data(), w, h, &rec);
    const float l = lumAdd - 0.5f;
    // lambda is sign(l)·(2l)². For example, lumAdd 0.9 gives 0.64, 0.1 gives -0.64, and 0.5 gives
    // 0.
    const float lambda = (l > 0 ? 1.0f : (l < 0 ? -1.0f : 0.0f)) * (2 * l) * (2 * l);
    RZ_Mask_CalcDetailMask(1, 3, w, h, lum.data(), mask.data(), details, lambda, 1.0f, &rec);
    const float r = 50.0f * smooth;
    // The radius is 50·smooth, so smooth 0.01 blurs by 0.5, while any smooth below 0.00002 skips
    // the blur and its extra normalisation.
    if (r >= 0.001f) {
        RZ_Mask_Normalize(mask.data(), w, h, &rec);
        RZ_Mask_Blur(mask.data(), w, h, r);
    }
    RZ_Mask_Normalize(mask.data(), w, h, &rec);
    RZ_Mask_Invert(mask.data(), w, h, invert ? 1 : 0, &rec);
    return mask;
}

Picture16 MaskMix(const Picture16& a, const Picture16& e, const std::vector<uint16_t>& mask, float s)
{
    // F is 352 at s = 0.5, 448 at s = 1 and 256 at s = 0.
    const int F = (int)(256.0f * (0.75f * s + 1.0f));
    Picture16 out(a.size());
    for (size_t i = 0; i < a.size(); ++i) {
        // g is (F·mask) >> 10, out of 16384. Mask 0 gives g = 0 and keeps the source, while mask
        // 65535 at F = 448 gives 28671, a gain of about 1.75.
        const int g = (F * mask[i / 3]) >> 10;
        const int v = a[i] + (((e[i] - a[i]) * g) >> 14);
        out[i] = (uint16_t)std::min(65535, std::max(0, v));
    }
    return out;
}

void ExpectContract(const Contract& c)
{
    SCOPED_TRACE(c.name);
    const int w = c.w, h = c.h;
    const Picture16 src = testsupport::NoisePicture(w, h, 11);
    // A smoother picture beside the noise, so that mask and kernel estimates find structure.
    Picture16 pic = testsupport::RampPicture(w, h);
    // Three parts ramp to one part noise gives smooth structure with texture.
    for (size_t i = 0; i < pic.size(); ++i)
        pic[i] = (uint16_t)((pic[i] * 3u + src[i]) / 4u);
    const RZ_Params rec = testsupport::KernelRecord(w, h, c.rows);

    // 1 thread and all threads, two buffers and in place: the same bytes.
    Picture16 one, all, inPlace;
    int rc = -9;
    // The single-thread result is the baseline. The all-thread and in-place runs must match it
    // byte for byte.
    testsupport::WithThreads(1, [&] { one = RunSharpen(c.name, pic, w, h, rec, &rc); });
    EXPECT_EQ(rc, 0);
    testsupport::WithThreads(testsupport::AllThreads(), [&] {
        all = RunSharpen(c.name, pic, w, h, rec);
        inPlace = RunSharpen(c.name, pic, w, h, rec, nullptr, true);
    });
    EXPECT_EQ(one, all) << "1 thread vs all threads";
    EXPECT_EQ(inPlace, all) << "in place vs two buffers";
    EXPECT_NE(all, pic) << "the kernel changed nothing";

    // A subtractive set over the whole picture: geometry opacity 0 keeps the source.
    if (c.geometryRow >= 0) {
        RZ_Params g = rec;
        const float set[8] = {2, 4, 4, 1, 2, 1, 0.5f, 0.5f};
        // Each kept value must lie between expect - geometrySlack and expect; geometryExact
        // chooses between the raw source and Converted.
        std::memcpy(g.p[c.geometryRow], set, sizeof set);
        g.geometry_needed = 1;
        const Picture16 kept = RunSharpen(c.name, pic, w, h, g);
        for (size_t i = 0; i < pic.size(); ++i) {
            const int expect = c.geometryExact ? pic[i] : Converted(pic[i]);
            ASSERT_LE(expect - kept[i], c.geometrySlack) << "value " << i;
            ASSERT_GE(expect - kept[i], 0) << "value " << i;
        }
    }

    // Progress: monotone and within the span (where it ends is the cadence of each kernel).
    {
        testsupport::ThreadCountScope threads(2);
        testsupport::ProgressRecorder recorder;
        // This uses category 4, start 0.25 and span 0.5, so every report must be 4, never
        // decrease, and end at most at 0.75.
        RunSharpen(c.name, pic, w, h, rec, nullptr, false, 7, 4, 0.25f, 0.5f);
        const auto reports = recorder.Reports();
        ASSERT_FALSE(reports.empty());
        float last = 0.25f;
        for (const auto& r : reports) {
            EXPECT_EQ(r.first, 4);
            EXPECT_GE(r.second, last);
            last = r.second;
        }
        EXPECT_LE(last, 0.75f + 1e-6f);
    }

    // Each buffer request failed in turn: -1 and the destination as it was.
    Picture16 dst;
    // Allocations are failed one at a time. Each failure must return RZ_ERR_NOMEMORY with the
    // destination still all 7, and at least one request must exist.
    const int failed = testsupport::FailEachAllocation(
        [&] {
            dst.assign(pic.size(), 7);
            RZ_Params q = rec;
            return testsupport::RunKernelByName(c.name, w, h, pic.data(), dst.data(), 6, 6, &q);
        },
        [&](int n, int result) {
            EXPECT_EQ(result, RZ_ERR_NOMEMORY) << "request " << n;
            EXPECT_EQ(dst, Picture16(pic.size(), 7)) << "request " << n;
        });
    EXPECT_GE(failed, 1);

    // A cancel request at the first progress report: 0, destination untouched or complete;
    // in place: the source as it was or the complete result.
    for (bool place : {false, true}) {
        testsupport::ThreadCountScope threads(2);
        testsupport::ProgressRecorder recorder;
        // The cancel request is raised at the first report and cleared right after the run, so it
        // cannot leak into the next pass or later checks.
        recorder.onReport = [](int, float) { RZ_UI_SetIsCalculatingCancelRequest(1); };
        const Picture16 out = RunSharpen(c.name, pic, w, h, rec, &rc, place, 7, 1, 0.0f, 1.0f);
        RZ_UI_SetIsCalculatingCancelRequest(0);
        EXPECT_EQ(rc, 0);
        const Picture16 before = place ? pic : Picture16(pic.size(), 7);
        // A cancelled run may leave the destination as before or complete, but never partly
        // written.
        EXPECT_TRUE(out == before || out == all) << "cancelled " << (place ? "in place" : "");
    }

    // A cancel request already set when the run starts: nothing changes, also in place.
    for (bool place : {false, true}) {
        // The scope holds the cancel request for the whole run, so the destination or in-place
        // source must stay as it was.
        testsupport::CancelRequestScope cancel;
        const Picture16 out = RunSharpen(c.name, pic, w, h, rec, &rc, place);
        EXPECT_EQ(rc, 0);
        EXPECT_TRUE(out == (place ? pic : Picture16(pic.size(), 7))) << "cancelled before the start " << place;
    }

    // Only 6-byte pixels; a picture without pixels is done before any buffer.
    {
        RZ_Params q = rec;
        Picture16 d(pic.size(), 7);
        // Pixel size 8 for the source, and 2 for the destination below, are both rejected with
        // RZ_ERR_NOBUFFER.
        EXPECT_EQ(RZ_UI_executeKernel(c.name, w, h, const_cast<uint16_t*>(pic.data()), d.data(), 8,
                                      6, &q, -1, 0, 0),
                  RZ_ERR_NOBUFFER);
        EXPECT_EQ(RZ_UI_executeKernel(c.name, w, h, const_cast<uint16_t*>(pic.data()), d.data(), 6,
                                      2, &q, -1, 0, 0),
                  RZ_ERR_NOBUFFER);
        // One allocation is set to fail, yet zero width or height still returns 0, so the empty
        // check comes before any buffer request. The failure is reset at 600.
        RZ_FrameFailNextAllocations(1);
        EXPECT_EQ(RZ_UI_executeKernel(c.name, 0, h, const_cast<uint16_t*>(pic.data()), d.data(), 6, 6,
                                      &q, -1, 0, 0),
                  0);
        EXPECT_EQ(RZ_UI_executeKernel(c.name, w, 0, const_cast<uint16_t*>(pic.data()), d.data(), 6, 6,
                                      &q, -1, 0, 0),
                  0);
        RZ_FrameFailNextAllocations(0);
        EXPECT_EQ(d, Picture16(pic.size(), 7));
    }
}

}  // namespace sharpentest
