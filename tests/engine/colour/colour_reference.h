// The table-driven check of the colour kernels: a kernel run by name against a plain
// scalar reference of its effect (full task) and of its reduced task at probe pixels, with
// 1 and 8 threads, in place and into a separate buffer.
#pragma once

#include "../tonal/tonal_reference.h"
#include "frame/RZ_subkernels.h"

#include <functional>
#include <string>
#include <vector>

namespace colourtest {

using namespace tonaltest;

// A rising masking curve (the tests' "Maskierung" away from the flat one).
const std::vector<float> kRisingMask = {0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.8f, 0.8f, 0.9f, 1.0f, 1.0f};

// Effect colour (0..1, before the layer composition) of a source pixel.
using EffectRef = std::function<void(const uint16_t* px, float e[3])>;
// Reduced-task output levels of a source pixel.
using ReducedRef = std::function<void(const uint16_t* px, uint16_t out[3])>;

struct KernelCase {
    const char* name;
    std::vector<std::vector<float>> rows;
    int comboRow, geometryRow;
    EffectRef effect;    // null: the full task is not checked
    ReducedRef reduced;  // null: the reduced task is not checked
};

// Runs c.name on src (w x h) with a fresh copy of `record` per run into a separate buffer
// and in place, with 1 and with 8 threads; all four results must be equal. Returns the
// result and the record after the run (its prepared geometry row) through q.
inline Picture16 RunEverywhere(const char* name, int w, int h, const Picture16& src, const RZ_Params& record,
                               RZ_Params* q)
{
    Picture16 first;
    for (int threads : {1, 8}) {
        testsupport::ThreadCountScope scope(threads);
        for (bool inPlace : {false, true}) {
            RZ_Params p = record;
            Picture16 dst = inPlace ? src : Picture16(src.size(), 7);
            const int rc = testsupport::RunKernelByName(name, w, h, inPlace ? dst.data() : src.data(), dst.data(),
                                                        6, 6, &p);
            EXPECT_EQ(rc, 0) << name << " threads " << threads << " in place " << inPlace;
            if (first.empty()) {
                first = dst;
                *q = p;
            } else {
                EXPECT_TRUE(dst == first) << name << " threads " << threads << " in place " << inPlace
                                          << " differs from 1 thread, separate buffers";
            }
        }
    }
    return first;
}

// The check of one case: the reduced task (mode 0, opacity 100, no geometry) against
// c.reduced and the full task (mode 1 at opacity 70 with a geometry set) against c.effect
// composed per pixel, at every `probe`-th pixel.
inline void CheckKernelCase(const KernelCase& c, int w, int h, const Picture16& src, int probe = 5)
{
    SCOPED_TRACE(c.name);
    RZ_Params base = testsupport::KernelRecord(w, h, c.rows);
    if (c.reduced) {
        RZ_Params p = base;
        SetCombo(&p, c.comboRow, 0, 100.0f);
        RZ_Params q;
        const Picture16 dst = RunEverywhere(c.name, w, h, src, p, &q);
        for (size_t i = 0; i < src.size() / 3; i += probe) {
            uint16_t o[3];
            c.reduced(&src[3 * i], o);
            for (int ch = 0; ch < 3; ++ch)
                ASSERT_EQ(dst[3 * i + ch], o[ch]) << "reduced, pixel " << i << " ch " << ch;
        }
    }
    if (c.effect) {
        RZ_Params p = base;
        SetCombo(&p, c.comboRow, 1, 70.0f);
        AddGeometrySet(&p, c.geometryRow);
        RZ_Params q;
        const Picture16 dst = RunEverywhere(c.name, w, h, src, p, &q);
        for (size_t i = 0; i < src.size() / 3; i += probe) {
            float e[3];
            c.effect(&src[3 * i], e);
            const int x = (int)(i % w), y = (int)(i / w);
            const float g = RZ_calcGeometryMethodOpacity(x, y, w, h, c.geometryRow, &q);
            for (int ch = 0; ch < 3; ++ch)
                ASSERT_EQ(dst[3 * i + ch], Compose(src[3 * i + ch], e[ch], 1, 0.7f, g))
                    << "full, pixel " << i << " ch " << ch;
        }
    }
}

// The test picture: noise from `seed` with a colour chart in its lower half (flat and
// saturated colours beside random ones).
inline Picture16 TestPicture(int w, int h, uint32_t seed)
{
    Picture16 pic = testsupport::NoisePicture(w, h, seed);
    const Picture16 chart = testsupport::ColourChartPicture(w, h / 2);
    std::copy(chart.begin(), chart.end(), pic.begin() + (size_t)(h - h / 2) * w * 3);
    return pic;
}

// For each (kernel, rows) with its combo row right after the rows: the cancel request set
// before the run and at its first progress report leaves the destination as it was or
// complete (mode 0 at 100 %, and with full = mode 1 at 70 %).
inline void ExpectCancelLeavesNoPartialPictures(
    const std::vector<std::pair<const char*, std::vector<std::vector<float>>>>& cases, int w, int h,
    const Picture16& src)
{
    for (const auto& c : cases)
        for (bool full : {false, true}) {
            RZ_Params p = testsupport::KernelRecord(w, h, c.second);
            SetCombo(&p, (int)c.second.size(), full ? 1 : 0, full ? 70.0f : 100.0f);
            Picture16 complete(src.size());
            RZ_Params q = p;
            ASSERT_EQ(testsupport::RunKernelByName(c.first, w, h, src.data(), complete.data(), 6, 6, &q), 0);
            ExpectCancelLeavesNoPartialPicture(c.first, w, h, src, p, complete, false);
            ExpectCancelLeavesNoPartialPicture(c.first, w, h, src, p, complete, true);
        }
}

// A step driver that sets the engine cancel request and writes nothing (the composites'
// and looks' cancel seen after a step).
inline int CancellingStep(unsigned, unsigned, unsigned short*, unsigned short*, unsigned, unsigned, RZ_Params*)
{
    RZ_UI_SetIsCalculatingCancelRequest(1);
    return 0;
}

// For a composite or look `name` with the step kernels `steps`: every failed buffer request
// (at least `minimum`) gives -1, each step failing in turn (-2 from a spy) gives -1, each
// step setting the cancel request gives 0, and the destination stays byte for byte as it
// was in all of them.
inline void ExpectFailuresLeaveDestination(const char* name, int w, int h, const Picture16& src,
                                           const RZ_Params& record, const std::vector<std::string>& steps,
                                           int minimum)
{
    SCOPED_TRACE(name);
    ExpectEachAllocationFailureLeavesDestination(name, w, h, src, record, minimum);
    const Picture16 untouched(src.size(), 7);
    for (const std::string& step : steps) {
        for (bool cancel : {false, true}) {
            Picture16 dst = untouched;
            RZ_Params q = record;
            int rc;
            size_t calls = 0;
            if (cancel) {
                RZ_SetSubKernel(step.c_str(), CancellingStep);
                rc = testsupport::RunKernelByName(name, w, h, src.data(), dst.data(), 6, 6, &q);
                RZ_SetSubKernel(step.c_str(), nullptr);
                RZ_UI_SetIsCalculatingCancelRequest(0);
                calls = 1;
            } else {
                testsupport::SubKernelSpy spy({step}, false, RZ_ERR_NOBUFFER);
                rc = testsupport::RunKernelByName(name, w, h, src.data(), dst.data(), 6, 6, &q);
                calls = spy.calls.size();
            }
            EXPECT_EQ(rc, cancel ? RZ_OK : RZ_ERR_NOMEMORY) << step << " cancel " << cancel;
            EXPECT_TRUE(dst == untouched) << step << " cancel " << cancel;
            EXPECT_EQ(calls, 1u) << step;
        }
    }
}

// (int)(65535 x v), 0 below 0, 65535 above 1.
inline uint16_t LevelOf(float v)
{
    const float l = 65535.0f * v;
    return !(l > 0.0f) ? 0 : l >= 65535.0f ? 65535 : (uint16_t)(int)l;
}

// Luminance of a source pixel in single precision with the engine weights.
inline float Lum(const uint16_t* px)
{
    float r, g, b;
    RZ_UI_GetLuminanzConvRGB(&r, &g, &b);
    return r * (px[0] * K) + g * (px[1] * K) + b * (px[2] * K);
}

// A contact sheet of `tiles` pictures of w x h in `columns` columns on dark grey; Place
// puts picture `index` (its 8-bit top bytes), Write stores the PNG in the contact-sheet
// folder and returns its path (empty on failure).
struct ContactSheet {
    int w, h, columns, rows;
    std::vector<uint32_t> argb;
    ContactSheet(int width, int height, int tiles, int cols)
        : w(width), h(height), columns(cols), rows((tiles + cols - 1) / cols),
          argb((size_t)cols * width * ((tiles + cols - 1) / cols) * height, 0xFF202020u)
    {
    }
    void Place(int index, const Picture16& pic)
    {
        const int ox = (index % columns) * w, oy = (index / columns) * h;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const uint16_t* p = &pic[((size_t)y * w + x) * 3];
                argb[(size_t)(oy + y) * columns * w + ox + x] =
                    0xFF000000u | ((uint32_t)(p[0] >> 8) << 16) | ((uint32_t)(p[1] >> 8) << 8) | (p[2] >> 8);
            }
    }
    std::string Write(const char* name) const
    {
        return testsupport::WriteContactSheetPng(name, argb.data(), columns * w, rows * h);
    }
};

}  // namespace colourtest
