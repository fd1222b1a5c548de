// Painterly kernels on a 24-megapixel picture (6000 x 4000, pcb_000.JPG enlarged), run by
// name through the kernel launcher at the operators' default rows, with one thread (Arg 1)
// and all threads (Arg 0; counters speedup and cores on that row):
//   BM_Painterly_PencilPaint ("Bleistiftzeichnung"), BM_Painterly_ComicPaint ("Comic-Stil"),
//   BM_Painterly_WaxPaint ("Wachsbild"), BM_Painterly_Posterize ("Posterize"),
//   BM_Painterly_Popart ("Pop-Art"), BM_Painterly_SinCity ("Sin City"),
//   BM_Painterly_Oilpaint ("Gemälde")
//   BM_Painterly_Painting ("Pinselzeichnung"): segmentation and region sums run on the
//   calling thread, only the paint pass uses tasks; the single-threaded share is the
//   all-threads time over the one-thread time at the paint pass's ideal speed-up.
//   BM_Painterly_Polygonize ("Polygonize"): points, triangles, region sums and merging run
//   on the calling thread; the gradient, patch, outline, relief and blend passes use tasks.
//   BM_Painterly_ChalkPaint ("Kreidezeichnung", a generated texture in slot 510): all passes
//   use tasks except the stretch of the chalk map.
//   BM_Painterly_Paintbrush ("Pinselstriche"), BM_Painterly_AquaPaintbrush ("Pinselstriche
//   (Aquarell)"), generated brushes in slots 440 and 770: the jitter tables are drawn on the
//   calling thread between the passes, the dab passes use one band per thread.
//   BM_Painterly_Halftone ("Halftone"): the dots are drawn on the calling thread (only
//   the layer pass uses tasks), so its speed-up is reported apart.
//   BM_Painterly_LightPaint ("Lichtzeichnung"): edge, glow and blur passes all threaded.
//   BM_Painterly_Hatching ("Schraffur"): the strokes' random numbers are drawn on the
//   calling thread and the strokes in four fixed bands plus one final task, so at most
//   four threads draw.
//   BM_Painterly_Cubify ("Würfel", generated cube sheet): the cubes are drawn on the
//   calling thread, only the mask blend uses tasks.
//   BM_Painterly_FotoMosaik ("Foto Mosaik"), BM_Painterly_ThemeMosaik ("Foto Themen-Mosaik",
//   generated theme sheet): the blocks are made on the calling thread (their scaling uses
//   tasks), the tile choice runs one task per tile row.
//   BM_Painterly_Pointilize ("Abstrakte Malerei"): all passes threaded.
//   BM_Painterly_Ornament ("Ornament"): profiles and tables on the calling thread, the rays
//   of each of the four step ranges in parallel (at most one task per ray), the colour
//   pass threaded.
// Reference rows (same run and picture, an 8-bit copy made before timing; counter
// ours_over_peer = our row's median / OpenCV's, goal <= 1.0; skipped with a message when
// built without the OpenCV module):
//   BM_Painterly_PencilPaintOpenCV: cv::pencilSketch (photo module, its default sigmas)
//   against PencilPaint.
//   BM_Painterly_OilpaintOpenCV: cv::xphoto::oilPainting (contrib module xphoto) with the
//   same window size as Oilpaint's default radius (2 x 125 + 1), dynamic ratio 1, against
//   Oilpaint.
// Figures only; never a test.
#include "bench_rows.h"
#include "bench_support.h"
#include "core/RZ_memory.h"
#include "../tests/engine/painterly/painterly_textures.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#ifdef NEVKO_WITH_OPENCV_PHOTO
#include <opencv2/core.hpp>
#include <opencv2/photo.hpp>
#endif
#ifdef NEVKO_WITH_OPENCV_XPHOTO
#include <opencv2/core.hpp>
#include <opencv2/xphoto/oilpainting.hpp>
#endif

namespace {

constexpr int kWidth = benchsupport::k24MPWidth;
constexpr int kHeight = benchsupport::k24MPHeight;
constexpr const char* kMissing = "focus-pcb-depthmap/pcb_000.JPG cannot be read: row skipped";

benchrows::PcbPictures& Pictures()
{
    return benchrows::PcbPicturesWithOutput();
}

using benchrows::FlatCurve;

// The default rows of each operator.
std::vector<std::vector<float>> DefaultRows(const std::string& kernel)
{
    const std::vector<float> layer = {0.0f, 100.0f};
    if (kernel == "ComicPaint")
        return {{0.5f}, {0.2f}, {0.15f}, {0.48f}, {0.0f, 0.0f, 0.01f, 0.01f, 0.01f}, layer};
    if (kernel == "Popart")
        return {{0.12f}, {0.5f}, {0.5f}, {0.0f}, {1.0f}, layer};
    if (kernel == "SinCity")
        return {{0.0f, 0.0f, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.6f, 0.8f, 0.8f, 1.0f, 1.0f},
                {0.0f, 0.0f, 0.43f, 0.2f, 0.2f},
                layer};
    if (kernel == "Oilpaint")
        return {{0.25f}, layer};
    if (kernel == "Halftone")
        return {{0.49f}, {0.5f}, {0.5f}, layer};
    if (kernel == "Posterize")
        return {{0.48f}, layer};
    if (kernel == "Painting")
        return {{0.5f}, {0.5f}, layer};
    if (kernel == "Polygonize")
        return {{0.0f}, {0.505f}, {0.5f}, {1.0f}, {0.25f}, {0.0f}, {0.0f}, {0.0f, 0.0f, 0.1f, 0.1f, 0.1f}, layer};
    if (kernel == "ChalkPaint")
        return {{0.0f}, {0.75f}, {0.5f}, {1.0f}, {0.0f}, {0.0f, 0.0f, 0.05f, 0.25f, 0.2f}, layer};
    if (kernel == "Paintbrush")
        return {{0.0f}, {0.5f}, {0.4f}, {0.6f}, {0.5f}, {0.5f}, {0.6f, 0.4f}, layer};
    if (kernel == "AquaPaintbrush")
        return {{0.0f}, {0.5f}, {0.748f}, {0.75f}, {0.5f}, {0.25f}, {0.5f}, layer};
    if (kernel == "WaxPaint")
        return {{0.5f}, {0.5f}, {0.4f, 0.4f}, layer};
    // Light drawing, hatching, cubes, mosaics, abstract dots and ornament
    if (kernel == "LightPaint")
        return {{0.75f}, {0.25f}, {0.5f}, {0.223f}, {0.0f}, layer};
    if (kernel == "Hatching")
        return {{0.495f}, {0.7f}, {0.28f}, {0.5f}, layer};
    if (kernel == "Cubify")
        return {{0.43f}, {0.0f}, {0.125f}, FlatCurve(), layer};
    if (kernel == "FotoMosaik")
        return {{0.75f}, {0.56f}, {0.5f}, layer};
    if (kernel == "ThemeMosaik")
        return {{0.0f}, {0.75f}, {0.5f}, layer};
    if (kernel == "Pointilize")
        return {{0.505f}, {0.0f}, layer};
    if (kernel == "Ornament")
        return {{0.5f}, {0.4f}, {0.35f}, {0.75f}, {0.5f}, {0.5f}, {0.5f}, {0.0f, 0.0f, 1.0f, 1.0f, 1.0f}, layer};
    // PencilPaint
    return {{0.75f}, {0.5f}, FlatCurve(), layer};
}

void KernelRow(benchmark::State& state, const std::string& kernel)
{
    if (!Pictures().ok) {
        state.SkipWithError(kMissing);
        return;
    }
    benchrows::LauncherKernelRow(state, kernel, DefaultRows(kernel), Pictures().picture.data(), Pictures().out.data(),
                                 kWidth, kHeight);
}

#if defined(NEVKO_WITH_OPENCV_PHOTO) || defined(NEVKO_WITH_OPENCV_XPHOTO)
// The picture as 8-bit BGR order-free RGB, made once before any timing.
const cv::Mat& EightBit()
{
    static const cv::Mat eight = [] {
        cv::Mat m(kHeight, kWidth, CV_8UC3);
        const std::vector<uint16_t>& p = Pictures().picture;
        for (size_t i = 0; i < p.size(); ++i)
            m.data[i] = (uint8_t)(p[i] >> 8);
        return m;
    }();
    return eight;
}
#endif

void BM_Painterly_PencilPaint(benchmark::State& s) { KernelRow(s, "PencilPaint"); }

void BM_Painterly_ComicPaint(benchmark::State& s) { KernelRow(s, "ComicPaint"); }
void BM_Painterly_WaxPaint(benchmark::State& s) { KernelRow(s, "WaxPaint"); }
void BM_Painterly_Posterize(benchmark::State& s) { KernelRow(s, "Posterize"); }
void BM_Painterly_Popart(benchmark::State& s) { KernelRow(s, "Popart"); }
void BM_Painterly_SinCity(benchmark::State& s) { KernelRow(s, "SinCity"); }
void BM_Painterly_Oilpaint(benchmark::State& s) { KernelRow(s, "Oilpaint"); }
void BM_Painterly_Halftone(benchmark::State& s) { KernelRow(s, "Halftone"); }
void BM_Painterly_Painting(benchmark::State& s) { KernelRow(s, "Painting"); }
void BM_Painterly_Polygonize(benchmark::State& s) { KernelRow(s, "Polygonize"); }

// The chalk drawing reads a 512 x 512 8-bit texture from slot 510: a generated green grain
// for the run of the row.
void BM_Painterly_ChalkPaint(benchmark::State& s)
{
    benchsupport::InitEngineOnce();  // the engine start empties the slots
    RZ_UI_AllocTextureData(510, 512, 512, 3, 0);
    auto* t = static_cast<uint8_t*>(RZ_UI_GetTexturePointer(510));
    for (int i = 0; t != nullptr && i < 512 * 512; ++i) {
        t[i * 3] = 128;
        t[i * 3 + 1] = (uint8_t)(80 + (i * 37) % 176);
        t[i * 3 + 2] = 128;
    }
    KernelRow(s, "ChalkPaint");
    RZ_UI_FreeTextureData(510);
}

// The strokes read brush slot 440 (64 x 64) or 770 (128 x 128), RGB16 with the coverage in
// green: a generated disc for the run of the row.
void StrokeRow(benchmark::State& s, const char* kernel, int slot, int size)
{
    benchsupport::InitEngineOnce();
    RZ_UI_AllocTextureData(slot, size, size, 6, 1);
    auto* t = static_cast<uint16_t*>(RZ_UI_GetTexturePointer(slot));
    for (int y = 0; t != nullptr && y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const int dx = 2 * x - size, dy = 2 * y - size;
            uint16_t* q = t + ((size_t)y * size + x) * 3;
            q[0] = q[2] = 30000;
            q[1] = dx * dx + dy * dy < size * size * 3 / 4 ? 65535 : 0;
        }
    KernelRow(s, kernel);
    RZ_UI_FreeTextureData(slot);
}
void BM_Painterly_Paintbrush(benchmark::State& s) { StrokeRow(s, "Paintbrush", 440, 64); }
void BM_Painterly_AquaPaintbrush(benchmark::State& s) { StrokeRow(s, "AquaPaintbrush", 770, 128); }
void BM_Painterly_LightPaint(benchmark::State& s) { KernelRow(s, "LightPaint"); }
void BM_Painterly_Hatching(benchmark::State& s) { KernelRow(s, "Hatching"); }
void BM_Painterly_Cubify(benchmark::State& s)
{
    painttest::FillCubeSheet(3);
    KernelRow(s, "Cubify");
}
void BM_Painterly_FotoMosaik(benchmark::State& s) { KernelRow(s, "FotoMosaik"); }
void BM_Painterly_ThemeMosaik(benchmark::State& s)
{
    painttest::FillThemeSheet(540);
    KernelRow(s, "ThemeMosaik");
}
void BM_Painterly_Pointilize(benchmark::State& s) { KernelRow(s, "Pointilize"); }
void BM_Painterly_Ornament(benchmark::State& s) { KernelRow(s, "Ornament"); }

void BM_Painterly_OilpaintOpenCV(benchmark::State& state)
{
#ifdef NEVKO_WITH_OPENCV_XPHOTO
    if (!Pictures().ok) {
        state.SkipWithError(kMissing);
        return;
    }
    const cv::Mat& eight = EightBit();
    cv::Mat target;
    benchrows::OpenCvPeerRow(state, "Oilpaint_cv", "Oilpaint",
                             [&] { cv::xphoto::oilPainting(eight, target, 2 * 125 + 1, 1); });
#else
    state.SkipWithError("built without OpenCV's xphoto module: reference row skipped");
#endif
}

void BM_Painterly_PencilPaintOpenCV(benchmark::State& state)
{
#ifdef NEVKO_WITH_OPENCV_PHOTO
    if (!Pictures().ok) {
        state.SkipWithError(kMissing);
        return;
    }
    const cv::Mat& eight = EightBit();
    cv::Mat grey, colour;
    benchrows::OpenCvPeerRow(state, "PencilPaint_cv", "PencilPaint", [&] { cv::pencilSketch(eight, grey, colour); });
#else
    state.SkipWithError("built without OpenCV's photo module: reference row skipped");
#endif
}

void SlowRow(benchmark::internal::Benchmark* b)
{
    b->Iterations(1)->Repetitions(1)->Unit(benchmark::kMillisecond)->UseRealTime();
}

}  // namespace

BENCHMARK(BM_Painterly_PencilPaint)->Arg(1)->Arg(0)->Apply(SlowRow);
BENCHMARK(BM_Painterly_PencilPaintOpenCV)->Arg(1)->Arg(0)->Apply(SlowRow);
BENCHMARK(BM_Painterly_ComicPaint)->Arg(1)->Arg(0)->Apply(SlowRow);
BENCHMARK(BM_Painterly_WaxPaint)->Arg(1)->Arg(0)->Apply(SlowRow);
BENCHMARK(BM_Painterly_Posterize)->Arg(1)->Arg(0)->Apply(SlowRow);
BENCHMARK(BM_Painterly_Popart)->Arg(1)->Arg(0)->Apply(SlowRow);
BENCHMARK(BM_Painterly_SinCity)->Arg(1)->Arg(0)->Apply(SlowRow);
BENCHMARK(BM_Painterly_Oilpaint)->Arg(1)->Arg(0)->Apply(SlowRow);
BENCHMARK(BM_Painterly_OilpaintOpenCV)->Arg(1)->Arg(0)->Apply(SlowRow);
BENCHMARK(BM_Painterly_Halftone)->Arg(1)->Arg(0)->Apply(SlowRow);
BENCHMARK(BM_Painterly_Painting)->Arg(1)->Arg(0)->Apply(SlowRow);
BENCHMARK(BM_Painterly_Polygonize)->Arg(1)->Arg(0)->Apply(SlowRow);
BENCHMARK(BM_Painterly_ChalkPaint)->Arg(1)->Arg(0)->Apply(SlowRow);
BENCHMARK(BM_Painterly_Paintbrush)->Arg(1)->Arg(0)->Apply(SlowRow);
BENCHMARK(BM_Painterly_AquaPaintbrush)->Arg(1)->Arg(0)->Apply(SlowRow);
BENCHMARK(BM_Painterly_LightPaint)->Arg(1)->Arg(0)->Apply(SlowRow);
BENCHMARK(BM_Painterly_Hatching)->Arg(1)->Arg(0)->Apply(SlowRow);
BENCHMARK(BM_Painterly_Cubify)->Arg(1)->Arg(0)->Apply(SlowRow);
BENCHMARK(BM_Painterly_FotoMosaik)->Arg(1)->Arg(0)->Apply(SlowRow);
BENCHMARK(BM_Painterly_ThemeMosaik)->Arg(1)->Arg(0)->Apply(SlowRow);
BENCHMARK(BM_Painterly_Pointilize)->Arg(1)->Arg(0)->Apply(SlowRow);
BENCHMARK(BM_Painterly_Ornament)->Arg(1)->Arg(0)->Apply(SlowRow);
