// Shared set-up of the benchmarks: the 24-megapixel picture size and its generated
// contents, the real photographs of the shared test data as RGB16, switching the engine
// thread count (and the task pool's size) for one benchmark run, peak memory and load
// readings, and running an external reference tool.
#pragma once

#include "core/RZ_convert.h"
#include "core/RZ_settings.h"
#include "core/RZ_system.h"
#include "core/RZ_zoom.h"

#include <FreeImage.h>

#include "platform/platform.h"
#include "runtime/hdrprogresswindow.h"
#include "tests/shared/buildpaths.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>

#include <sys/resource.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace benchsupport {

// The 24-megapixel picture of the benchmarks.
constexpr int k24MPWidth = 6000;
constexpr int k24MPHeight = 4000;

// `values` 16-bit values, value i = bits 16..31 of i x 2654435761 (a cheap hash: every
// value differs from its neighbours, no period the kernels could profit from).
inline std::vector<uint16_t> HashValues(size_t values)
{
    std::vector<uint16_t> p(values);
    for (size_t i = 0; i < p.size(); ++i)
        p[i] = (uint16_t)(i * 2654435761u >> 16);
    return p;
}

// A source picture of HashValues and a destination of the same size, for passes that read
// one buffer and write the other.
struct SourceAndDestination {
    std::vector<uint16_t> src;
    std::vector<uint16_t> dst;
    explicit SourceAndDestination(size_t values) : src(HashValues(values)), dst(values) {}
};

// `values` 16-bit values from the linear congruential generator s = s x 1664525 +
// 1013904223 started at seed: value i is bits 16..31 of the i-th state.
inline std::vector<uint16_t> LcgValues(size_t values, uint32_t seed)
{
    std::vector<uint16_t> p(values);
    uint32_t s = seed;
    for (auto& v : p) {
        s = s * 1664525u + 1013904223u;
        v = (uint16_t)(s >> 16);
    }
    return p;
}

// The shared test data (NEVKO_TESTDATA_DIR, set by the build).
inline std::string TestDataDir()
{
    return NEVKO_TESTDATA_DIR;
}

// The JPEG at path as a 24-bit FreeImage bitmap (the caller unloads it); null when it
// cannot be read or converted.
inline FIBITMAP* LoadJpeg24(const std::string& path)
{
    FIBITMAP* bitmap = FreeImage_Load(FIF_JPEG, path.c_str(), JPEG_ACCURATE);
    FIBITMAP* rgb = bitmap ? FreeImage_ConvertTo24Bits(bitmap) : nullptr;
    if (bitmap)
        FreeImage_Unload(bitmap);
    return rgb;
}

// A 24-bit bitmap as RGB16 (RZ_own_FreeImage_frombitmap); sets width and height.
inline void BitmapToRGB16(FIBITMAP* rgb, std::vector<uint16_t>* picture, int* width,
                          int* height)
{
    *width = (int)FreeImage_GetWidth(rgb);
    *height = (int)FreeImage_GetHeight(rgb);
    picture->assign((size_t)*width * *height * 3, 0);
    RZ_own_FreeImage_frombitmap(*width, *height, rgb, (int)FreeImage_GetPitch(rgb),
                                picture->data());
}

// Thread count of a run that compares one thread with all: the processors this process
// may use when allThreads, else 1.
inline int RunThreads(bool allThreads)
{
    return allThreads ? nevko::platform::usableProcessorCount() : 1;
}

// Holds the global task pool to one thread while it lives when oneThread is set (so that
// a one-thread run measures one core), and restores the pool's size afterwards.
class PoolLimit {
public:
    explicit PoolLimit(bool oneThread)
        : saved_(QThreadPool::globalInstance()->maxThreadCount()), active_(oneThread)
    {
        if (active_)
            QThreadPool::globalInstance()->setMaxThreadCount(1);
    }
    ~PoolLimit()
    {
        if (active_)
            QThreadPool::globalInstance()->setMaxThreadCount(saved_);
    }
    PoolLimit(const PoolLimit&) = delete;
    PoolLimit& operator=(const PoolLimit&) = delete;

private:
    int saved_;
    bool active_;
};

// Sets the engine thread count (RZ_UI_SetIdealThreadCount) for one run and restores it;
// with limitPool the task pool is held to one thread meanwhile (PoolLimit).
class ThreadScope {
public:
    explicit ThreadScope(int threads, bool limitPool = false)
        : pool_(limitPool), saved_(RZ_UI_GetIdealThreadCount())
    {
        RZ_UI_SetIdealThreadCount(threads);
    }
    ~ThreadScope() { RZ_UI_SetIdealThreadCount(saved_); }
    ThreadScope(const ThreadScope&) = delete;
    ThreadScope& operator=(const ThreadScope&) = delete;

private:
    PoolLimit pool_;
    int saved_;
};

// ThreadScope for work that also runs on the job threads: with one thread the job
// scheduler runs one job at a time (the engine's multithreading mode off) and the task
// pool is held to one thread; both come back afterwards.
class JobThreadScope {
public:
    explicit JobThreadScope(bool allThreads)
        : scope_(RunThreads(allThreads), !allThreads), mode_(RZ_UI_GetUseMultithreadingMode())
    {
        RZ_UI_SetUseMultithreadingMode(allThreads ? 1 : 0);
    }
    ~JobThreadScope() { RZ_UI_SetUseMultithreadingMode(mode_); }
    JobThreadScope(const JobThreadScope&) = delete;
    JobThreadScope& operator=(const JobThreadScope&) = delete;

private:
    ThreadScope scope_;
    int mode_;
};

// Initialises the engine (RZ_UI_Init without textures, ideal thread count) on the first
// call; later calls do nothing.
inline void InitEngineOnce()
{
    static bool initialised = false;
    if (!initialised) {
        RZ_UI_Init(nullptr, nevko::platform::usableProcessorCount());
        initialised = true;
    }
}

// An offscreen application without progress windows and the engine, once per process.
inline void StartApplicationAndEngine()
{
    static int argc = 1;
    static char name[] = "nevko_bench";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QApplication(argc, argv);
    }
    HDRProgressThread::SetDisplayChoiceSource([] { return 0; });
    InitEngineOnce();
}


// The photograph at `relative` below the test data, resized with the engine's zoom
// (bilinear when enlarging) to width x height RGB16; empty when it cannot be read.
inline std::vector<uint16_t> ResizedPhotoRGB16(const std::string& relative, int width,
                                               int height)
{
    std::vector<uint16_t> resized;
    InitEngineOnce();
    FIBITMAP* rgb = LoadJpeg24(TestDataDir() + "/" + relative);
    if (!rgb)
        return resized;
    std::vector<uint16_t> photo;
    int w = 0, h = 0;
    BitmapToRGB16(rgb, &photo, &w, &h);
    FreeImage_Unload(rgb);
    resized.assign((size_t)width * height * 3, 0);
    RZ_MT_zoomPreviewPicture(photo.data(), resized.data(), (float)width, (float)height,
                             (float)width, (float)w, (float)h, 0.0f, 0.0f, (float)w, (float)h);
    return resized;
}

// Median of the values (0 for none).
inline double Median(std::vector<double> v)
{
    if (v.empty())
        return 0.0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]);
}

// Peak resident memory of this process in MB (getrusage; kilobytes on Linux).
inline double PeakRssMB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// A kilobyte field of /proc/<pid>/status ("VmHWM", "VmRSS", ...) of this process or of
// pid, in MB; 0 when it cannot be read.
inline double StatusMB(const std::string& field, const std::string& pid = "self")
{
    std::ifstream status("/proc/" + pid + "/status");
    std::string line;
    const std::string key = field + ":";
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0)
            return std::atof(line.c_str() + key.size()) / 1024.0;
    return 0.0;
}

// Peak resident memory in MB (VmHWM) of this process or of pid; 0 when it cannot be read.
inline double VmHWMMB(const std::string& pid = "self")
{
    return StatusMB("VmHWM", pid);
}

// Resets this process's VmHWM to its present resident size (/proc/self/clear_refs), so
// that the next VmHWMMB() reading is the peak since this call.
inline void ResetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

// Runs "texgen <folder> --all --threads <threads>"; true when it succeeded.
inline bool RunTexgen(const QString& folder, int threads)
{
    QProcess process;
    process.start(QString::fromUtf8(buildpaths::kTexgen), {folder, QStringLiteral("--all"), QStringLiteral("--threads"), QString::number(threads)});
    return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// The whole system texture set, ending in "/": NEVKO_TEXTURES_DIR when set, else generated
// once per process into a temporary folder. Empty when texgen is missing or failed.
inline const QString& FullTextureSet()
{
    static const QString given = qEnvironmentVariable("NEVKO_TEXTURES_DIR");
    if (!given.isEmpty()) {
        static const QString folder = given.endsWith(QLatin1Char('/')) ? given : given + QLatin1Char('/');
        return folder;
    }
    static QTemporaryDir dir;
    static bool made = dir.isValid() && *buildpaths::kTexgen && RunTexgen(dir.path(), nevko::platform::usableProcessorCount());
    static const QString folder = made ? dir.path() + QStringLiteral("/") : QString();
    return folder;
}


// The machine's one-minute load average, -1 when it cannot be read.
inline double LoadAverage()
{
    double load[1] = {0.0};
    return getloadavg(load, 1) == 1 ? load[0] : -1.0;
}

// One run of an external reference tool.
struct ToolRun {
    bool ok = false;      // started, ended normally with exit code 0
    int exitCode = -1;    // the exit code, -1 when it did not start or crashed
    double ms = 0.0;      // wall time from the start to its end
    double peakMB = 0.0;  // its peak resident memory, read every 50 ms while it runs
};

// Runs program with arguments and waits for its end. No shell: file names stay single
// arguments. Its output is discarded. VmHWM only grows, so its last reading before the
// exit is the tool's peak.
// With output, its standard output is kept there instead; with environment, the program
// runs with those variables added to this process's.
inline ToolRun RunTool(const QString& program, const QStringList& arguments,
                       const QStringList& environment = QStringList(), QByteArray* output = nullptr)
{
    ToolRun run;
    QElapsedTimer timer;
    timer.start();
    QProcess process;
    if (!output)
        process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    if (!environment.isEmpty())
        process.setEnvironment(QProcess::systemEnvironment() + environment);
    process.start(program, arguments);
    bool finished = false;
    if (process.waitForStarted(-1)) {
        const std::string pid = std::to_string(process.processId());
        while (!(finished = process.waitForFinished(50)) &&
               process.state() != QProcess::NotRunning)
            run.peakMB = std::max(run.peakMB, VmHWMMB(pid));
    }
    run.ms = (double)timer.nsecsElapsed() / 1e6;
    if (output)
        *output = process.readAllStandardOutput();
    if (finished && process.exitStatus() == QProcess::NormalExit)
        run.exitCode = process.exitCode();
    run.ok = run.exitCode == 0;
    return run;
}

}  // namespace benchsupport
