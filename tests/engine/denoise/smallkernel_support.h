// Shared pieces of the small-neighbourhood de-noise tests: the probe pictures, a run with
// the operator's layer row and geometry set as a reference needs it, and the progress
// cadence check.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "../sharpen/sharpen_fixture.h"
#include "../tonal/tonal_reference.h"

namespace smallkerneltest {

using testsupport::Picture16;

// A bell-shaped "Maskierung" curve: 0.2 at black and white, 1 in the mid-tones.
const std::vector<float> kBell = {0.0f, 0.2f, 0.2f, 0.6f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 0.6f, 1.0f, 0.2f};

// Probe pictures: 0 flat, 1 ramp, else seeded noise (values up to maxValue) from seed.
inline Picture16 ProbePicture(int kind, int w, int h, uint32_t seed, int maxValue = 65535)
{
    return kind == 0   ? testsupport::FlatPicture(w, h, 20000, 30000, 257)
           : kind == 1 ? testsupport::RampPicture(w, h)
                       : testsupport::NoisePicture(w, h, seed, 3, maxValue);
}

// A run of `name` on src with the operator rows; with `full` the layer row (at index
// layerRow) is blend type 1 at 80 % and a geometry set lies in the row after it. Returns
// the destination (which started as 7s) and the geometry opacities of every pixel (1
// without `full`) through g.
inline Picture16 RunProbe(const char* name, const Picture16& src, int w, int h,
                          std::vector<std::vector<float>> rows, int layerRow, bool full, RZ_Params* record,
                          std::vector<float>* g)
{
    if (full)
        rows[(size_t)layerRow] = {1.0f, 80.0f};
    *record = testsupport::KernelRecord(w, h, rows);
    if (full)
        tonaltest::AddGeometrySet(record, layerRow + 1);
    RZ_Params q = *record;
    Picture16 out(src.size(), 7);
    EXPECT_EQ(testsupport::RunKernelByName(name, w, h, src.data(), out.data(), 6, 6, &q), 0);
    g->assign((size_t)w * h, 1.0f);
    if (full)
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                (*g)[(size_t)y * w + x] = RZ_calcGeometryMethodOpacity(x, y, w, h, layerRow + 1, &q);
    return out;
}

// With one task, a picture 2 columns wide and `groups` x 64 rows: the progress reports (span
// 0..1) come after the groups `at` (0-based), each at (group + 1) x 64 / height.
inline void ExpectProgressAfterGroups(const char* name, const std::vector<std::vector<float>>& rows, int groups,
                                      const std::vector<int>& at)
{
    testsupport::ThreadCountScope one(1);
    const int w = 2, h = groups * 64;
    const Picture16 src = testsupport::NoisePicture(w, h, 5);
    RZ_Params p = testsupport::KernelRecord(w, h, rows);
    Picture16 out(src.size());
    testsupport::ProgressRecorder recorder;
    ASSERT_EQ(tonaltest::RunReporting(name, w, h, src.data(), out.data(), &p), 0);
    const auto reports = recorder.Reports();
    ASSERT_EQ(reports.size(), at.size()) << name;
    for (size_t i = 0; i < at.size(); ++i)
        EXPECT_FLOAT_EQ(reports[i].second, (float)((at[i] + 1) * 64) / (float)h) << name << " report " << i;
}

}  // namespace smallkerneltest
