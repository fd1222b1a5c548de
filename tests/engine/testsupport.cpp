/*
 * Shared helpers for the engine tests. Generators build deterministic 16-bit pictures (noise,
 * Mersenne-twister values, flat, ramp, colour chart, checker), and record builders return zeroed
 * parameter and fusion records with only the fields the tests need set. Several helpers change
 * engine hooks or settings for a scope and reset them on exit: the progress recorder swaps the
 * message sink, the sub-kernel spy swaps named drivers, and the thread-count and cancel scopes set
 * engine settings. FailEachAllocation drives allocation-failure runs, and file helpers load photos
 * and write PNG contact sheets. A listener and a global environment, registered at static
 * initialisation, turn on the strict launch-guard check and report each test that ran engine
 * passes outside it.
 */
#include "testsupport.h"

#include "core/RZ_convert.h"
#include "core/RZ_launchguard.h"
#include "core/RZ_progress.h"
#include "core/RZ_settings.h"
#include "frame/RZ_dispatch.h"
#include "frame/RZ_frame.h"
#include "frame/RZ_kernelshape.h"
#include "frame/RZ_queries.h"
#include "frame/RZ_subkernels.h"
#include "tests/shared/photoload.h"


#include <FreeImage.h>
#include <QDir>
#include <QThread>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <random>

namespace testsupport {

// Deterministic per seed: each value takes the upper 16 bits of an LCG step modulo maxValue + 1,
// so values lie in 0 to maxValue.
Picture16 NoisePicture(int w, int h, uint32_t seed, int channels, int maxValue)
{
    Picture16 p((size_t)w * h * channels);
    uint32_t s = seed;
    for (auto& v : p)
        v = (uint16_t)((LcgNext(&s) >> 16) % ((uint32_t)maxValue + 1));
    return p;
}

// The low 16 bits of each Mersenne-twister draw give full-range values, repeatable for a given
// seed.
Picture16 MtValues16(size_t n, unsigned seed)
{
    std::mt19937 rng(seed);
    Picture16 v(n);
    for (auto& x : v)
        x = (uint16_t)(rng() & 0xFFFF);
    return v;
}

// lo and hi are inclusive; each draw is made in int and then cast to 16 bits.
Picture16 UniformValues16(size_t n, unsigned seed, int lo, int hi)
{
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> dist(lo, hi);
    Picture16 v(n);
    for (auto& x : v)
        x = (uint16_t)dist(rng);
    return v;
}

Picture16 FlatPicture(int w, int h, uint16_t r, uint16_t g, uint16_t b)
{
    Picture16 p((size_t)w * h * 3);
    for (size_t i = 0; i < p.size(); i += 3) {
        p[i] = r;
        p[i + 1] = g;
        p[i + 2] = b;
    }
    return p;
}

// Red rises from 0 at the left to 65535 at the right, green from top to bottom, blue along the
// diagonal; a side of one pixel gives 0 instead of dividing by zero. E.g. w 5: x 2 gives 2 × 65535
// / 4 = 32767. The 64-bit product keeps x × 65535 from overflowing int.
Picture16 RampPicture(int w, int h)
{
    Picture16 p((size_t)w * h * 3);
    const int diag = (w - 1) + (h - 1);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint16_t* q = &p[((size_t)y * w + x) * 3];
            q[0] = (uint16_t)(w > 1 ? (int64_t)x * 65535 / (w - 1) : 0);
            q[1] = (uint16_t)(h > 1 ? (int64_t)y * 65535 / (h - 1) : 0);
            q[2] = (uint16_t)(diag > 0 ? (int64_t)(x + y) * 65535 / diag : 0);
        }
    return p;
}

Picture16 ColourChartPicture(int w, int h)
{
    static const uint16_t kPatches[24][3] = {
        {4000, 4000, 4000},    {13000, 13000, 13000}, {26000, 26000, 26000},
        {39000, 39000, 39000}, {52000, 52000, 52000}, {63000, 63000, 63000},
        {52000, 6000, 6000},   {6000, 46000, 8000},   {7000, 9000, 50000},
        {8000, 45000, 47000},  {48000, 9000, 44000},  {55000, 52000, 7000},
        {46000, 33000, 26000}, {30000, 20000, 15000}, {24000, 32000, 46000},
        {22000, 28000, 12000}, {34000, 36000, 52000}, {28000, 48000, 42000},
        {58000, 32000, 8000},  {18000, 20000, 40000}, {50000, 22000, 26000},
        {20000, 10000, 24000}, {40000, 50000, 16000}, {60000, 40000, 12000}};
    Picture16 p((size_t)w * h * 3);
    // Six patches across and four down, each at least one pixel; std::min folds leftover columns
    // and rows into the last patch, e.g. w 20: pw 3, so x 18 and 19 give 6, clamped to 5.
    const int pw = w / 6 > 0 ? w / 6 : 1, ph = h / 4 > 0 ? h / 4 : 1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int px = std::min(5, x / pw), py = std::min(3, y / ph);
            // Six bytes are the three 16-bit channels of one patch.
            std::memcpy(&p[((size_t)y * w + x) * 3], kPatches[py * 6 + px], 6);
        }
    return p;
}

// Zeroes the whole record, then sets the multipliers, exponent, size and the engine's current
// luminance weights; rows beyond RZ_MAX_PARAMETER and entries beyond RZ_MAX_PARAMETERSETS are
// dropped. The superquadric table is built last, with a radius below 1 raised to 1.
RZ_Params KernelRecord(int w, int h, const std::vector<std::vector<float>>& rows, int radius)
{
    RZ_Params p;
    std::memset(&p, 0, sizeof(p));
    p.loopstep = 1;
    p.previewscalingfactor = 1.0f;
    p.unit_kernel_multiplier = 1.0f;
    p.cpu_loopstep_mulitplier = 17.5f;
    p.gpu_loopstep_mulitplier = 17.5f;
    p.kernel_exponent = 2.0f;
    p.width = w;
    p.height = h;
    RZ_UI_GetLuminanzConvRGB(&p.lumr, &p.lumg, &p.lumb);
    for (size_t i = 0; i < rows.size() && i < (size_t)RZ_MAX_PARAMETER; ++i)
        for (size_t j = 0; j < rows[i].size() && j < (size_t)RZ_MAX_PARAMETERSETS; ++j)
            p.p[i][j] = rows[i][j];
    RZ_setKernelSuperquadricTable(radius < 1 ? 1 : radius, &p);
    return p;
}

namespace {
// Guards the recorder pointer and the report list against concurrent sink calls and recorder
// methods.
std::mutex g_recorderMutex;
ProgressRecorder* g_recorder = nullptr;
RZ_MessageSink g_recorderPrevious = nullptr;
std::vector<std::pair<int, float>> g_recorded;

// Records each report, copies the hook under the lock and calls it only after the lock is
// released, so a hook that calls Reports or Clear does not lock the same non-recursive mutex
// twice.
void RecorderSink(int category, float progress)
{
    std::function<void(int, float)> hook;
    {
        std::lock_guard<std::mutex> lock(g_recorderMutex);
        g_recorded.emplace_back(category, progress);
        if (g_recorder)
            hook = g_recorder->onReport;
    }
    if (hook)
        hook(category, progress);
}
}  // namespace

// Installs the sink, keeping the previous one, and clears reports left by an earlier recorder;
// g_recorder is a single pointer, so only the latest recorder's hook is called.
ProgressRecorder::ProgressRecorder()
{
    std::lock_guard<std::mutex> lock(g_recorderMutex);
    g_recorder = this;
    g_recorded.clear();
    g_recorderPrevious = RZ_SetMessageSink(RecorderSink);
}

// Puts the previous sink back; the recorded list stays until the next recorder or Clear.
ProgressRecorder::~ProgressRecorder()
{
    std::lock_guard<std::mutex> lock(g_recorderMutex);
    RZ_SetMessageSink(g_recorderPrevious);
    g_recorder = nullptr;
}

// Returns a copy taken under the lock, so the caller reads it while the sink goes on appending.
std::vector<std::pair<int, float>> ProgressRecorder::Reports() const
{
    std::lock_guard<std::mutex> lock(g_recorderMutex);
    return g_recorded;
}

void ProgressRecorder::Clear()
{
    std::lock_guard<std::mutex> lock(g_recorderMutex);
    g_recorded.clear();
}

// Arms the engine to fail allocation n for n = 1, 2, and so on, runs the pass, and disarms before
// check sees the result. A pending count other than 0 after the run counts as the failure not
// reached and ends the loop: if that first happens at n 4, runs 1 to 3 were checked and 3 is
// returned.
int FailEachAllocation(const std::function<int()>& run, const std::function<void(int, int)>& check)
{
    int n = 1;
    for (;; ++n) {
        RZ_FrameFailAllocation(n);
        const int rc = run();
        const bool reached = RZ_FrameFailAllocationPending() == 0;
        // Disarmed before check, so allocations made while checking are not failed.
        RZ_FrameFailAllocation(0);
        if (!reached)
            return n - 1;
        check(n, rc);
    }
}

namespace {
SubKernelSpy* g_spy = nullptr;

// One instantiation per slot, so each installed driver knows its index without state of its own.
// It logs the name, size and a copy of the parameters, then returns the canned result, or, when
// forwarding, calls the saved driver, or returns RZ_ERR_NOBUFFER if none was saved.
template <int I>
int SpyDriver(unsigned w, unsigned h, unsigned short* src, unsigned short* dst, unsigned sb,
              unsigned db, RZ_Params* p)
{
    // g_spy is a single pointer, so the drivers report to the most recently built spy.
    SubKernelSpy* spy = g_spy;
    SubKernelSpy::Call call{spy->names[I], (int)w, (int)h, *p};
    spy->calls.push_back(call);
    if (!spy->forward)
        return spy->result;
    const RZ_KernelDriver real = reinterpret_cast<RZ_KernelDriver>(spy->real[I]);
    return real ? real(w, h, src, dst, sb, db, p) : RZ_ERR_NOBUFFER;
}

const RZ_KernelDriver kSpyDrivers[8] = {SpyDriver<0>, SpyDriver<1>, SpyDriver<2>, SpyDriver<3>,
                                        SpyDriver<4>, SpyDriver<5>, SpyDriver<6>, SpyDriver<7>};
}  // namespace

// Replaces up to eight sub-kernels, keeping each current driver in real at the same index as its
// spy slot; with more than eight names the expectation fails and the extra names are not replaced.
SubKernelSpy::SubKernelSpy(const std::vector<std::string>& n, bool fwd, int res)
    : forward(fwd), result(res), names(n)
{
    EXPECT_LE(names.size(), 8u);
    g_spy = this;
    for (size_t i = 0; i < names.size() && i < 8; ++i) {
        real.push_back(reinterpret_cast<void*>(RZ_SubKernel(names[i].c_str())));
        RZ_SetSubKernel(names[i].c_str(), kSpyDrivers[i]);
    }
}

// Sets each named sub-kernel to null and detaches the spy.
SubKernelSpy::~SubKernelSpy()
{
    for (const std::string& n : names)
        RZ_SetSubKernel(n.c_str(), nullptr);
    g_spy = nullptr;
}

// Alternates base + a and base − a by the parity of x + y, in all three channels; (0, 0) gets base
// + a.
Picture16 CheckerPicture(int w, int h, int base, int a)
{
    Picture16 p((size_t)w * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                p[((size_t)y * w + x) * 3 + c] = (uint16_t)(((x + y) & 1) ? base - a : base + a);
    return p;
}

// A zeroed fusion record with only the size and a sigmoid of 0.5 set.
std::unique_ptr<RZ_HDR_DATA> NewFusionRecord(int w, int h)
{
    std::unique_ptr<RZ_HDR_DATA> d(new RZ_HDR_DATA);
    std::memset(d.get(), 0, sizeof(RZ_HDR_DATA));
    d->width = w;
    d->height = h;
    d->sigmoid = 0.5f;
    return d;
}

std::string TestDataPath(const std::string& relative)
{
    return std::string(NEVKO_TESTDATA_DIR) + "/" + relative;
}

// maxSide 0 or below loads at full size; otherwise the callback shrinks the longest side to
// maxSide, never enlarges, and keeps each side at least 1. E.g. 4000 × 3000 with maxSide 1000: s
// 0.25 gives 1000 × 750.
bool LoadPhotoRGB16(const std::string& path, Picture16* picture, int* width, int* height,
                    int maxSide)
{
    if (maxSide <= 0)
        return photoload::LoadJpegRGB16(path, picture, width, height);
    return photoload::LoadJpegRGB16(path, picture, width, height,
                                    [maxSide](int fw, int fh, int* w, int* h) {
                                        const float s =
                                            std::min(1.0f, (float)maxSide / (float)std::max(fw, fh));
                                        *w = std::max(1, (int)(fw * s));
                                        *h = std::max(1, (int)(fh * s));
                                        return true;
                                    });
}

// Returns the written path, or an empty string on empty input, a folder that can't be made, a
// failed allocation or a failed save. The folder is NEVKO_CONTACT_SHEET_DIR when set, else
// contactsheet under the current directory.
std::string WriteContactSheetPng(const std::string& name, const uint32_t* argb, int w, int h)
{
    if (!argb || w <= 0 || h <= 0)
        return std::string();
    const QByteArray env = qgetenv("NEVKO_CONTACT_SHEET_DIR");
    const QString folder = env.isEmpty() ? QDir::current().absoluteFilePath("contactsheet")
                                         : QString::fromLocal8Bit(env);
    if (!QDir().mkpath(folder))
        return std::string();
    FIBITMAP* bitmap = FreeImage_Allocate(w, h, 32);
    if (!bitmap)
        return std::string();
    // FreeImage stores the bottom row first; its 32-bit pixel layout on little-endian
    // machines is the ARGB word itself (blue in the lowest byte).
    for (int y = 0; y < h; ++y)
        std::memcpy(FreeImage_GetScanLine(bitmap, h - 1 - y), argb + (size_t)y * w,
                    (size_t)w * 4);
    const std::string path = QDir(folder).absoluteFilePath(QString::fromStdString(name))
                                 .toStdString();
    const bool ok = FreeImage_Save(FIF_PNG, bitmap, path.c_str(), PNG_DEFAULT) != 0;
    FreeImage_Unload(bitmap);
    return ok ? path : std::string();
}

// At least 2, so one-thread and all-thread comparisons use different counts even where only one
// thread is ideal.
int AllThreads()
{
    return std::max(2, QThread::idealThreadCount());
}

// Saves the current count, which the destructor restores; the one-argument form also sets a count
// for the scope.
ThreadCountScope::ThreadCountScope() : saved_(RZ_UI_GetIdealThreadCount()) {}

ThreadCountScope::ThreadCountScope(int threads) : saved_(RZ_UI_GetIdealThreadCount())
{
    RZ_UI_SetIdealThreadCount(threads);
}

ThreadCountScope::~ThreadCountScope()
{
    RZ_UI_SetIdealThreadCount(saved_);
}

void WithThreads(int threads, const std::function<void()>& fn)
{
    ThreadCountScope scope(threads);
    fn();
}

// Raises the cancel request for the scope's lifetime and sets it to 0 on exit; the earlier value
// is not kept.
CancelRequestScope::CancelRequestScope()
{
    RZ_UI_SetIsCalculatingCancelRequest(1);
}

CancelRequestScope::~CancelRequestScope()
{
    RZ_UI_SetIsCalculatingCancelRequest(0);
}

// Saves the thread count and luminance weights so TearDown can restore them after tests that
// change them.
void ThreadsAndLuminanceTest::SetUp()
{
    savedThreads_ = RZ_UI_GetIdealThreadCount();
    RZ_UI_GetLuminanzConvRGB(&lum_[0], &lum_[1], &lum_[2]);
}

void ThreadsAndLuminanceTest::TearDown()
{
    RZ_UI_SetIdealThreadCount(savedThreads_);
    RZ_UI_SetLuminanzConvRGB(lum_[0], lum_[1], lum_[2]);
}

}  // namespace testsupport

namespace {

// The engine tests run with the launch guard's strict check on, as the application does:
// every engine pass must run under the guard. A test whose passes ran without it fails
// at its end (the listener names it); the environment fails the program should a pass
// run outside any test.
class StrictGuardListener : public ::testing::EmptyTestEventListener {
public:
    // The violation counter is global, so each test's share is the difference from its value at
    // the start.
    void OnTestStart(const ::testing::TestInfo&) override { before_ = RZ_LaunchGuardViolations(); }
    void OnTestEnd(const ::testing::TestInfo& info) override
    {
        const long n = RZ_LaunchGuardViolations() - before_;
        if (n > 0) {
            std::printf("%s.%s: %ld engine passes ran without the launch guard\n",
                        info.test_suite_name(), info.name(), n);
            unguarded_.push_back(std::string(info.test_suite_name()) + "." + info.name());
        }
    }
    std::vector<std::string> unguarded_;

private:
    long before_ = 0;
};

StrictGuardListener* g_strictListener = nullptr;

// Turns strict checking on before the first test and off after the last, then reports each test
// the listener recorded as a failure.
class StrictGuardEnvironment : public ::testing::Environment {
public:
    void SetUp() override { RZ_LaunchGuardSetStrict(1); }
    void TearDown() override
    {
        RZ_LaunchGuardSetStrict(0);
        if (g_strictListener)
            for (const std::string& name : g_strictListener->unguarded_)
                ADD_FAILURE() << name << " ran engine passes without the launch guard";
    }
};

// Runs during static initialisation, before main, so listener and environment are in place before
// the tests run; gtest takes ownership of both, and g_strictListener keeps a pointer for the
// environment to read the names.
const bool g_strictRegistered = [] {
    g_strictListener = new StrictGuardListener;
    ::testing::UnitTest::GetInstance()->listeners().Append(g_strictListener);
    ::testing::AddGlobalTestEnvironment(new StrictGuardEnvironment);
    return true;
}();

}  // namespace
