// Shared helpers of the engine tests: generated pictures, the real photographs of the
// shared test data loaded as RGB16, and the engine thread count during a test.
#pragma once

#include "core/RZ_types.h"
#include "fusion/RZ_hdrdata.h"
#include "tests/shared/kernelrun.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

using Picture16 = std::vector<uint16_t>;

// One step of the tests' linear congruential generator (s = s x 1664525 + 1013904223,
// modulo 2^32); returns the new state.
inline uint32_t LcgNext(uint32_t* s)
{
    *s = *s * 1664525u + 1013904223u;
    return *s;
}

// The generator as an object from its seed: Next24 gives bits 8..31 of the next state,
// Next16 bits 16..31.
struct Lcg {
    uint32_t s;
    uint32_t Next24() { return LcgNext(&s) >> 8; }
    uint16_t Next16() { return (uint16_t)(LcgNext(&s) >> 16); }
};

// w x h pixels of `channels` values each; value i is bits 16..31 of the generator's i-th
// state after seed, modulo maxValue + 1 (every bit pattern for the default 65535).
Picture16 NoisePicture(int w, int h, uint32_t seed = 1, int channels = 3, int maxValue = 65535);

// n values: the low 16 bits of successive std::mt19937 outputs from seed.
Picture16 MtValues16(size_t n, unsigned seed);

// n values drawn uniformly from lo..hi (std::uniform_int_distribution<int> over
// std::mt19937 from seed).
Picture16 UniformValues16(size_t n, unsigned seed, int lo = 0, int hi = 65535);

// w x h RGB16 pixels of the colour (r, g, b).
Picture16 FlatPicture(int w, int h, uint16_t r, uint16_t g, uint16_t b);

// RGB16 checker board: every channel base + a where x + y is even, base - a where it is odd.
Picture16 CheckerPicture(int w, int h, int base, int a);

// RGB16 ramps: red rises along the row (0 at column 0 to 65535 at the last), green down
// the column, blue along the diagonal ((x + y) over (w - 1 + h - 1)); a side of one pixel
// keeps its channel at 0.
Picture16 RampPicture(int w, int h);

// RGB16 colour chart: 6 x 4 patches of fixed colours (greys, primaries, secondaries,
// skin, sky and foliage tones), each patch w / 6 x h / 4 pixels (the last column and row
// of patches take the rest). Sharp patch edges and flat insides for windowed kernels.
Picture16 ColourChartPicture(int w, int h);

// A kernel record as the launcher completes it for a picture of w x h at full size and
// quality multiplier 1: loopstep 1, previewscalingfactor 1, unit_kernel_multiplier 1,
// loopstep multiplier 17.5, kernel exponent 2, the engine's luminance weights, width and
// height; then the operator's rows: rows[i] goes to p[i][0..]. The window outline
// lx / lx_max is set for `radius` (RZ_setKernelSuperquadricTable, at least 1).
RZ_Params KernelRecord(int w, int h, const std::vector<std::vector<float>>& rows, int radius = 1);

// Runs kernel `name` by name through the dispatcher like the launcher's CPU route (the
// guard, the launcher's record fields, category -1; see tests/shared/kernelrun.h).
using kernelrun::RunKernelByName;

// Records the engine's progress reports (C_AddMessage) for its lifetime and restores the
// previous sink at the end. onReport, when set, runs on each report after it is recorded
// (on the reporting thread), e.g. to set the cancel request or to launch again.
class ProgressRecorder {
public:
    ProgressRecorder();
    ~ProgressRecorder();
    ProgressRecorder(const ProgressRecorder&) = delete;
    ProgressRecorder& operator=(const ProgressRecorder&) = delete;
    std::vector<std::pair<int, float>> Reports() const;
    void Clear();
    std::function<void(int, float)> onReport;
};

// Fails each buffer request of run() in turn (RZ_FrameFailAllocation(1), (2), ...) and
// calls check(n, result) after run n; stops after the first run in which the n-th request
// was not reached (that run succeeded). Returns the number of requests that were failed.
int FailEachAllocation(const std::function<int()>& run, const std::function<void(int, int)>& check);

// Spy on the sub-kernels of composite drivers (RZ_subkernels.h): while it lives, each of
// up to eight named sub-kernels runs through a spy that records the call (name, size and
// a copy of the record as the composite passed it) and then, with `forward`, runs the real
// driver (its result is returned); without it returns `result` and writes nothing.
class SubKernelSpy {
public:
    struct Call {
        std::string name;
        int width, height;
        RZ_Params params;
    };
    SubKernelSpy(const std::vector<std::string>& names, bool forward = true, int result = 0);
    ~SubKernelSpy();
    SubKernelSpy(const SubKernelSpy&) = delete;
    SubKernelSpy& operator=(const SubKernelSpy&) = delete;
    std::vector<Call> calls;
    bool forward;
    int result;
    std::vector<std::string> names;
    std::vector<void*> real;  // the table's drivers (RZ_KernelDriver) of names
};

// A zeroed fusion record of w x h with the neutral sigmoid 0.5.
std::unique_ptr<RZ_HDR_DATA> NewFusionRecord(int w, int h);

// Full path of `relative` below the shared test data folder (NEVKO_TESTDATA_DIR).
// The fusion's output-curve coefficients for the sigmoid slider s, computed here from
// their definition (slope 1.4 |s - 0.5| + 0.1, shift 1.732 - 1.722 s, curve
// 1 / (shift e^(-slope u) + 1) at u = -5 and 5 for low and high), independent of the
// engine's own function.
struct SigmoidReference {
    double slope, shift, low, high;
};
inline SigmoidReference SigmoidCoefficients(double s)
{
    SigmoidReference r;
    r.slope = 2.0 * std::fabs(s - 0.5) * 0.7 + 0.1;
    r.shift = -1.722 * s + 1.732;
    r.low = 1.0 / (r.shift * std::exp(5.0 * r.slope) + 1.0);
    r.high = 1.0 / (r.shift * std::exp(-5.0 * r.slope) + 1.0);
    return r;
}

std::string TestDataPath(const std::string& relative);

// Loads the JPEG at path through FreeImage as a 24-bit bitmap and converts it to RGB16
// with RZ_own_FreeImage_frombitmap. With maxSide above 0 the bitmap is first rescaled
// (box filter) to trunc(side x min(1, maxSide / longer side)) pixels a side, at least 1.
// Returns false when the file cannot be read or converted.
bool LoadPhotoRGB16(const std::string& path, Picture16* picture, int* width, int* height,
                    int maxSide = 0);

// Writes w x h ARGB words (0xAARRGGBB, top row first) as the PNG file `name` (e.g.
// "histogram.png") into the contact-sheet folder: NEVKO_CONTACT_SHEET_DIR when set, else
// "contactsheet" below the working folder (the test's build folder under ctest), created
// when missing. Returns the written path, empty when the picture could not be written.
std::string WriteContactSheetPng(const std::string& name, const uint32_t* argb, int w, int h);

// A thread count above 1 even on a one-core machine: max(2, QThread::idealThreadCount()).
int AllThreads();

// Keeps the engine thread count (RZ_UI_Get/SetIdealThreadCount) of its creation and
// restores it when it ends; the second form also sets `threads` meanwhile.
class ThreadCountScope {
public:
    ThreadCountScope();
    explicit ThreadCountScope(int threads);
    ~ThreadCountScope();
    ThreadCountScope(const ThreadCountScope&) = delete;
    ThreadCountScope& operator=(const ThreadCountScope&) = delete;

private:
    int saved_;
};

// Runs fn with the engine thread count set to `threads`, restoring it afterwards.
void WithThreads(int threads, const std::function<void()>& fn);

// Sets the engine cancel request for its lifetime (cleared to 0 when it ends).
class CancelRequestScope {
public:
    CancelRequestScope();
    ~CancelRequestScope();
    CancelRequestScope(const CancelRequestScope&) = delete;
    CancelRequestScope& operator=(const CancelRequestScope&) = delete;
};

// Fixture base that restores the engine thread count and luminance weights
// (RZ_UI_GetLuminanzConvRGB) after every test.
class ThreadsAndLuminanceTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

private:
    int savedThreads_ = 1;
    float lum_[3] = {0, 0, 0};
};

}  // namespace testsupport
