// The exposure-series export: the 10 shots of focus-pcb-depthmap/ (their own size, RGB16)
// written as uncompressed RGBA16 TIFF layers with a weight map as alpha, into a temporary
// folder, the files spread over worker threads:
//   ExposureExport_Ours/<threads>: ExportExposureFile per shot; Arg 1 one thread, Arg 0 all
//     threads with "speedup" (goal >= 0.7 x cores), "peak_MB" (peak resident memory above
//     the size before the row) and "vs_freeimage" = ours / plain FreeImage saves;
//   ExposureExport_FreeImage/<threads>: FreeImage_Save of the same RGBA16 bitmaps, filled
//     beforehand (the floor: the same encoder without our fill);
//   ExposureExport_OpenCV/<threads>: cv::imwrite of the same 16-bit four-channel pictures,
//     reference; "ours_over_peer" (goal <= 1.0). Without OpenCV the row is skipped.
//   ExposureExport_OpenCVSynced/<threads>: the same writes, each file then synced to the disk
//     (fsync), as every save of ours does before it takes the name: "ours_over_peer" compares
//     the same durability. "disk_MBps" is what the disk took in that row.
// The master's metadata are not read (no master path), so only filling and writing count.
#include "bench_rows.h"
#include "bench_support.h"

#include "model/imagefileoutput.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#ifdef NEVKO_WITH_OPENCV_IMGCODECS
#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#endif

namespace {

constexpr int kShots = 10;

struct SShots {
    bool ok = true;
    int width = 0, height = 0;
    std::vector<std::vector<uint16_t>> rgb;
    std::vector<uint16_t> automatic;
    std::vector<short> manual;
    QTemporaryDir dir;
    SShots()
    {
        for (int i = 0; i < kShots; ++i) {
            const std::string path = benchsupport::TestDataDir() + "/focus-pcb-depthmap/pcb_00" +
                                     std::to_string(i) + ".JPG";
            FIBITMAP* bitmap = benchsupport::LoadJpeg24(path);
            if (!bitmap) {
                ok = false;
                return;
            }
            rgb.emplace_back();
            benchsupport::BitmapToRGB16(bitmap, &rgb.back(), &width, &height);
            FreeImage_Unload(bitmap);
        }
        const size_t pixels = static_cast<size_t>(width) * height;
        automatic.resize(pixels);
        manual.resize(pixels);
        for (size_t i = 0; i < pixels; ++i) {
            automatic[i] = static_cast<uint16_t>(i * 40503u >> 4);
            manual[i] = static_cast<short>((i % 601) - 300);
        }
    }
    std::string Path(const char* row, int shot) const
    {
        return QDir(dir.path()).filePath(QStringLiteral("%1_%2.tiff").arg(QLatin1String(row)).arg(shot)).toStdString();
    }
};

SShots& Shots()
{
    static SShots shots;
    return shots;
}

// Runs job(0 .. kShots-1) on `threads` threads taking the shots in turn.
template <class Job>
void OverShots(int threads, Job job)
{
    std::atomic<int> next{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
        workers.emplace_back([&] {
            for (int shot = next++; shot < kShots; shot = next++)
                job(shot);
        });
    for (std::thread& worker : workers)
        worker.join();
}

int Threads(const benchmark::State& state)
{
    return state.range(0) == 1 ? 1 : std::min(kShots, benchsupport::RunThreads(true));
}

void BM_ExposureExport_FreeImage(benchmark::State& state)
{
    SShots& shots = Shots();
    if (!shots.ok) {
        state.SkipWithError("focus-pcb-depthmap photographs not found");
        return;
    }
    // The same bitmaps our export writes, filled before the clock runs.
    std::vector<FIBITMAP*> bitmaps;
    for (int shot = 0; shot < kShots; ++shot) {
        FIBITMAP* b = FreeImage_AllocateT(FIT_RGBA16, shots.width, shots.height, 64);
        for (int y = 0; y < shots.height; ++y) {
            FIRGBA16* line = reinterpret_cast<FIRGBA16*>(FreeImage_GetScanLine(b, shots.height - 1 - y));
            const uint16_t* source = shots.rgb[shot].data() + static_cast<size_t>(y) * shots.width * 3;
            for (int x = 0; x < shots.width; ++x)
                line[x] = FIRGBA16{source[x * 3], source[x * 3 + 1], source[x * 3 + 2], 65535};
        }
        bitmaps.push_back(b);
    }
    const double ms = benchrows::Measure(state, "FreeImage/" + std::to_string(state.range(0)), [&] {
        OverShots(Threads(state), [&](int shot) {
            FreeImage_Save(FIF_TIFF, bitmaps[shot], shots.Path("fi", shot).c_str(), TIFF_NONE);
        });
    });
    benchrows::SpeedUp(state, "FreeImage", static_cast<int>(state.range(0)), ms);
    for (FIBITMAP* b : bitmaps)
        FreeImage_Unload(b);
}

void BM_ExposureExport_Ours(benchmark::State& state)
{
    SShots& shots = Shots();
    if (!shots.ok) {
        state.SkipWithError("focus-pcb-depthmap photographs not found");
        return;
    }
    const double before = benchsupport::StatusMB("VmRSS");
    benchsupport::ResetPeak();
    const double ms = benchrows::Measure(state, "Ours/" + std::to_string(state.range(0)), [&] {
        OverShots(Threads(state), [&](int shot) {
            ExportExposureFile(QString::fromStdString(shots.Path("ours", shot)), shots.rgb[shot].data(),
                               shots.automatic.data(), shots.manual.data(), shots.width, shots.height, shot,
                               QString(), 0);
        });
    });
    state.counters["peak_MB"] = benchsupport::VmHWMMB() - before;
    benchrows::SpeedUp(state, "Ours", static_cast<int>(state.range(0)), ms);
    const double floor = benchrows::MedianOf("FreeImage/" + std::to_string(state.range(0)));
    if (floor > 0.0)
        state.counters["vs_freeimage"] = ms / floor;
}

#ifdef NEVKO_WITH_OPENCV_IMGCODECS
// Syncs a written file to the disk (what a durable save waits for).
void SyncFile(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}
#endif

void OpenCVRow(benchmark::State& state, bool synced)
{
#ifdef NEVKO_WITH_OPENCV_IMGCODECS
    SShots& shots = Shots();
    if (!shots.ok) {
        state.SkipWithError("focus-pcb-depthmap photographs not found");
        return;
    }
    std::vector<cv::Mat> pictures;
    for (int shot = 0; shot < kShots; ++shot) {
        cv::Mat m(shots.height, shots.width, CV_16UC4);
        for (int y = 0; y < shots.height; ++y) {
            uint16_t* line = m.ptr<uint16_t>(y);
            const uint16_t* source = shots.rgb[shot].data() + static_cast<size_t>(y) * shots.width * 3;
            for (int x = 0; x < shots.width; ++x) {
                line[x * 4] = source[x * 3 + 2];
                line[x * 4 + 1] = source[x * 3 + 1];
                line[x * 4 + 2] = source[x * 3];
                line[x * 4 + 3] = 65535;
            }
        }
        pictures.push_back(m);
    }
    const std::vector<int> flags = {cv::IMWRITE_TIFF_COMPRESSION, 1};
    const std::string row = synced ? "OpenCVSynced/" : "OpenCV/";
    const double ms = benchrows::Measure(state, row + std::to_string(state.range(0)), [&] {
        OverShots(Threads(state), [&](int shot) {
            const std::string path = shots.Path(synced ? "cvs" : "cv", shot);
            cv::imwrite(path, pictures[shot], flags);
            if (synced)
                SyncFile(path);
        });
    });
    const double mine = benchrows::MedianOf("Ours/" + std::to_string(state.range(0)));
    if (mine > 0.0 && ms > 0.0)
        state.counters["ours_over_peer"] = mine / ms;
    if (synced && ms > 0.0) {
        const double bytes = double(kShots) * shots.width * shots.height * 8.0;
        state.counters["disk_MBps"] = bytes / (1 << 20) / (ms / 1000.0);
    }
#else
    (void)synced;
    state.SkipWithError("OpenCV's image codecs are not available: no reference row");
#endif
}

void BM_ExposureExport_OpenCV(benchmark::State& state)
{
    OpenCVRow(state, false);
}

void BM_ExposureExport_OpenCVSynced(benchmark::State& state)
{
    OpenCVRow(state, true);
}

}  // namespace

BENCHMARK(BM_ExposureExport_FreeImage)->Arg(1)->Arg(0)->Apply(benchrows::SlowRow);
BENCHMARK(BM_ExposureExport_Ours)->Arg(1)->Arg(0)->Apply(benchrows::SlowRow);
BENCHMARK(BM_ExposureExport_OpenCV)->Arg(1)->Arg(0)->Apply(benchrows::SlowRow);
BENCHMARK(BM_ExposureExport_OpenCVSynced)->Arg(1)->Arg(0)->Apply(benchrows::SlowRow);
