// Depth-map exports on a 24-megapixel result (pcb_000.JPG enlarged to 6000 x 4000) with a
// generated depth map of the same size (a smooth dome), one thread (Arg 1) and all threads
// (Arg 0; counters speedup and cores on that row; goal: a speed-up of at least 0.7 x the
// core count where the work is threaded):
//   BM_DepthExport_Frame: one animation frame (moving light, camera and X rotation, the
//                         kernels run by name through the launcher), resized to 800 pixels
//                         wide with the margin, as the web animation renders it.
//   BM_DepthExport_Vrml:  the VRML relief at q = 0.5 (about 250,000 grid points): the depth
//                         map resampled to the grid and the scene streamed to a file; counters
//                         file_MB and peak_MB. The scene text is written on one thread.
// The frame rows' CPU column is the whole process's CPU time (all threads): on a busy
// machine the all-threads row's CPU over the one-thread row's is the cost of threading.
#include "bench_rows.h"
#include "bench_support.h"

#include "model/depthanimation.h"
#include "model/depthexport.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cmath>
#include <string>
#include <vector>

namespace {

struct SDepthScene {
    std::vector<uint16_t> result;
    std::vector<uint16_t> depth;
    bool ok = false;
    SDepthScene()
    {
        benchsupport::StartApplicationAndEngine();
        constexpr int w = benchsupport::k24MPWidth, h = benchsupport::k24MPHeight;
        result = benchsupport::ResizedPhotoRGB16("focus-pcb-depthmap/pcb_000.JPG", w, h);
        ok = !result.empty();
        depth.resize((size_t)w * h * 3);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const float dx = (x - w / 2) / (float)w, dy = (y - h / 2) / (float)h;
                const uint16_t d = (uint16_t)(65535.0f * std::max(0.0f, 1.0f - 2.0f * (dx * dx + dy * dy)));
                uint16_t* p = &depth[((size_t)y * w + x) * 3];
                p[0] = p[1] = p[2] = d;
            }
    }
};

SDepthScene& Scene()
{
    static SDepthScene scene;
    return scene;
}

void BM_DepthExport_Frame(benchmark::State& state)
{
    SDepthScene& scene = Scene();
    if (!scene.ok) {
        state.SkipWithError("focus-pcb-depthmap photograph not found");
        return;
    }
    constexpr int w = benchsupport::k24MPWidth, h = benchsupport::k24MPHeight;
    benchsupport::ThreadScope threads(benchsupport::RunThreads(state.range(0) == 0), state.range(0) == 1);
    nevko::SDepthAnimationSource source;
    source.result = scene.result.data();
    source.width = source.seriesWidth = w;
    source.height = source.seriesHeight = h;
    source.depthMap = scene.depth.data();
    source.depthMapWidth = w;
    source.depthMapHeight = h;
    const QSize out = nevko::WebAnimationFrameSize(w, h, 800);
    std::vector<uint16_t> work((size_t)w * h * 3), frame((size_t)out.width() * out.height() * 3);
    nevko::SDepthAnimationOptions options;
    options.camera = 1;
    options.light = 1;
    options.rotation = 0x11;
    int i = 0;
    const double ms = benchrows::Measure(state, "Frame/" + std::to_string(state.range(0)), [&] {
        nevko::RenderDepthAnimationFrame(i++ % 60, 60, options, source, work.data(), frame.data(), out.width(),
                                         out.height(), true);
    });
    benchrows::SpeedUp(state, "Frame", (int)state.range(0), ms);
}

void BM_DepthExport_Vrml(benchmark::State& state)
{
    SDepthScene& scene = Scene();
    constexpr int w = benchsupport::k24MPWidth, h = benchsupport::k24MPHeight;
    benchsupport::ThreadScope threads(benchsupport::RunThreads(state.range(0) == 0), state.range(0) == 1);
    const nevko::SVrmlGrid grid = nevko::VrmlGridSize(w, h, 0.5f);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("vrml.wrl"));
    const double before = benchsupport::StatusMB("VmRSS");
    benchsupport::ResetPeak();
    const double ms = benchrows::Measure(state, "Vrml/" + std::to_string(state.range(0)), [&] {
        std::vector<uint16_t> gridPicture((size_t)grid.width * grid.height * 3);
        RZ_MT_zoomPreviewPicture(scene.depth.data(), gridPicture.data(), 0, 0, 0, 0, (float)grid.width,
                                 (float)grid.height, (float)grid.width, (float)w, (float)h, 0.0f, 0.0f, (float)w,
                                 (float)h);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        nevko::SVrmlShape shape;
        nevko::WriteVrmlScene(&file, gridPicture.data(), grid, shape, QStringLiteral("Nevko Arvello - R4.42.02821"));
    });
    state.counters["peak_MB"] = benchsupport::VmHWMMB() - before;
    state.counters["file_MB"] = QFileInfo(path).size() / 1048576.0;
    state.counters["grid_points"] = (double)grid.width * grid.height;
    benchrows::SpeedUp(state, "Vrml", (int)state.range(0), ms);
}

}  // namespace

BENCHMARK(BM_DepthExport_Frame)->Arg(1)->Arg(0)->Apply(benchrows::SlowRow)->MeasureProcessCPUTime();
BENCHMARK(BM_DepthExport_Vrml)->Arg(1)->Arg(0)->Apply(benchrows::SlowRow);
