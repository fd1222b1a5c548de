// Geometry and depth kernels on a 24-megapixel RGB16 picture (pcb_000.JPG enlarged to
// 6000 x 4000) with a depth picture of the same size, one thread (Arg 1) and all threads
// (Arg 0; counters speedup and cores on that row; goal: a speed-up of at least 0.7 x the
// core count), each run by name through the dispatcher as the launcher's CPU route does:
//   BM_Geometry_Rotate:          "Drehung" by 12 degrees, zoom 110 %, about the centre.
//   BM_Geometry_LensCorrection:  "Linsenkorrektur" at strength 0.3 (barrel), centre.
//   BM_Geometry_RAWGeometry:     RAW geometry, lens 0.3, rotation 0.6, auto crop on.
//   BM_Geometry_3dlight:         "3D-Licht" at its defaults.
//   BM_Geometry_3ddof:           "3D-DepthOfField", sharp at the middle depth, blur 0.5,
//                                with a generated 64 x 64 disc aperture in slot 550.
//   BM_Geometry_3drotation:      "3D-Rotation" at 20 / -15 / 5 degrees, lit slab mode.
//   BM_Geometry_3duv:            the depth preparation's slope codes (radius 0.1).
//   BM_Geometry_Kaleidoskop:     "Kaleidoskop" at its defaults (6 segments, contrast 0.5).
//   BM_Geometry_3draytrace:      "3D-Raytrace" with "Radius" 0.05 (the default 1 lights
//                                every pixel and marches up to 4000 pixels each: minutes
//                                a run), light at the middle, "Precision" 0.
//   BM_Geometry_3dsnowcover:     "3D-Schneedecke" at its defaults (500000 flakes; the flake
//                                simulation runs on the driver's thread: counter
//                                flakes_ms gives its share of the row), generated brushes
//                                in slot 194.
//   BM_Geometry_3dstructure:     "3D-Struktur" at its defaults but "Tiefe" 0.5, generated
//                                brushes in slot 180.
//   BM_Geometry_Twirl:           "Verwirbeln" with "Größe" 0.8, "Twist" 0.8, zoom 1:1.
//   BM_Geometry_Perspective:     "Perspektive korrigieren" with "Vertikal" 0.8, "Horizontal"
//                                0.35, zoom 10 %.
//   BM_Geometry_WaveDistort:     "Wave Distort" at its defaults (glitter curve flat at 0.5).
//   BM_Geometry_Dissolve:        "Aufloesen" at its defaults (25 passes in 16 fixed bands).
// Reference rows (OpenCV, same run and picture; counter ours_over_peer = our median /
// OpenCV's, goal <= 1.0; skipped with a message when built without OpenCV):
//   BM_Geometry_RotateWarpAffine: cv::warpAffine, bilinear, same angle, zoom and centre,
//                                 black outside, on the 16-bit three-channel picture.
//   BM_Geometry_LensUndistort:    cv::undistort with the radial coefficients of our
//                                 correction fitted (k1, k2 of r^2, r^4 in units of the
//                                 shorter side), on the same picture.
//   BM_Geometry_TwirlRemap:       cv::remap (bilinear, black outside) with the twirl's map
//                                 (float x and y per pixel) computed before timing.
//   BM_Geometry_PerspectiveWarp:  cv::warpPerspective (bilinear, inverse map) through the
//                                 four corners our correction samples.
#include "bench_rows.h"
#include "bench_support.h"
#include "core/RZ_memory.h"
#include "tests/shared/kernelrun.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <chrono>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#ifdef NEVKO_WITH_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif
#ifdef NEVKO_WITH_OPENCV_CALIB3D
#include <opencv2/calib3d.hpp>
#endif

namespace {

constexpr int kWidth = benchsupport::k24MPWidth;
constexpr int kHeight = benchsupport::k24MPHeight;
constexpr float kAngle = 12.0f;  // degrees
constexpr float kZoom = 0.1f;    // "Zoom" slider: 110 %

struct GeometryBuffers {
    bool ok = false;
    std::vector<uint16_t>& picture = benchrows::PcbPhotoWithLuminance().picture;
    std::vector<uint16_t> depth;  // bump of depth with flat slope codes
    std::vector<uint16_t> out;
};

GeometryBuffers& Buffers()
{
    static GeometryBuffers b = [] {
        GeometryBuffers g;
        if (!benchrows::PcbPhotoWithLuminance().ok)
            return g;
        g.out.assign(g.picture.size(), 1);
        g.depth.assign(g.picture.size(), 32767);
        const double sigma = kHeight / 3.0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const double dx = x - kWidth / 2.0, dy = y - kHeight / 2.0;
                g.depth[((size_t)y * kWidth + x) * 3 + 1] =
                    (uint16_t)(65535.0 * std::exp(-(dx * dx + dy * dy) / (2 * sigma * sigma)));
            }
        g.ok = true;
        return g;
    }();
    return b;
}

// The shared buffers, or null after skipping the row when the photo cannot be read.
GeometryBuffers* Ready(benchmark::State& state)
{
    GeometryBuffers& b = Buffers();
    if (b.ok)
        return &b;
    state.SkipWithError("focus-pcb-depthmap/pcb_000.JPG cannot be read: row skipped");
    return nullptr;
}

#ifdef NEVKO_WITH_OPENCV
// An OpenCV reference row over the shared picture: setup(src, dst) prepares the peer's
// call (outside the timing) and returns it; the row times it against our row `ours`.
template <class Setup>
void PeerRow(benchmark::State& state, const char* peer, const char* ours, Setup&& setup)
{
    GeometryBuffers* ready = Ready(state);
    if (ready == nullptr)
        return;
    const cv::Mat src(kHeight, kWidth, CV_16UC3, ready->picture.data());
    cv::Mat dst(kHeight, kWidth, CV_16UC3, ready->out.data());
    benchrows::OpenCvPeerRow(state, peer, ours, setup(src, dst));
}
#endif

// One row: the kernel by name over the picture, timed under `label`/threads.
void KernelRow(benchmark::State& state, const char* label, const char* name,
               const std::vector<std::vector<float>>& rows, bool depth = false)
{
    GeometryBuffers* ready = Ready(state);
    if (ready == nullptr)
        return;
    GeometryBuffers& b = *ready;
    const int threadsArg = (int)state.range(0);
    benchrows::RunThreads threads(state, 0);
    RZ_Params record{};
    record.loopstep = 1;
    record.previewscalingfactor = 1.0f;
    record.unit_kernel_multiplier = RZ_UI_GetCalculationQuality();
    record.kernel_exponent = 2.0f;
    RZ_UI_GetLuminanzConvRGB(&record.lumr, &record.lumg, &record.lumb);
    for (size_t i = 0; i < rows.size(); ++i)
        std::copy(rows[i].begin(), rows[i].end(), record.p[i]);
    if (depth) {
        record.depthmap = b.depth.data();
        record.depthmapwidth = kWidth;
        record.depthmapheight = kHeight;
    }
    const double ms = benchrows::Measure(state, std::string(label) + "/" + std::to_string(threadsArg), [&] {
        RZ_Params p = record;
        if (kernelrun::RunKernelByName(name, kWidth, kHeight, b.picture.data(), b.out.data(), 6, 6, &p) != 0)
            state.SkipWithError("kernel failed");
    });
    benchrows::SpeedUp(state, label, threadsArg, ms);
}

void BM_Geometry_Rotate(benchmark::State& state)
{
    KernelRow(state, "rotate", "RZ_calcPixelRotate",
              {{0.5f + kAngle / 360.0f}, {0.5f}, {kZoom}, {0.5f, 0.5f}, {0.0f, 100.0f}});
}

void BM_Geometry_3drotation(benchmark::State& state)
{
    KernelRow(state, "3drotation", "RZ_calcPixel3drotation",
              {{0.5f + 20.0f / 360.0f}, {0.5f - 15.0f / 360.0f}, {0.5f + 5.0f / 360.0f}, {0.5f}, {0.5f}, {0.0f},
               {0.0f}, {1.0f}, {0.0f, 100.0f}},
              true);
}

void BM_Geometry_LensCorrection(benchmark::State& state)
{
    KernelRow(state, "lens", "RZ_calcPixelLensCorrection", {{0.3f}, {0.5f, 0.5f}, {0.0f, 100.0f}});
}

void BM_Geometry_RAWGeometry(benchmark::State& state)
{
    KernelRow(state, "rawgeometry", "RZ_calcPixelRAWGeometry",
              {{0.3f}, {0.5f}, {0.5f}, {0.6f}, {0.0f}, {0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {1.0f},
               {0.5f, 0.5f, 0.5f, 0.5f}});
}

void BM_Geometry_3dlight(benchmark::State& state)
{
    KernelRow(state, "3dlight", "RZ_calcPixel3dlight",
              {{0.5f}, {0.5f}, {0.2f}, {0.5f, 0.5f}, {0, 0, 1, 1, 1}, {0.0f, 100.0f}}, true);
}

void BM_Geometry_3ddof(benchmark::State& state)
{
    // A disc aperture in slot 550 for the run.
    RZ_UI_AllocTextureData(550, 64, 64, 6, 1);
    auto* t = static_cast<uint16_t*>(RZ_UI_GetTexturePointer(550));
    if (t == nullptr) {
        state.SkipWithError("aperture slot cannot be filled");
        return;
    }
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const bool open = (x - 31.5) * (x - 31.5) + (y - 31.5) * (y - 31.5) <= 28.0 * 28.0;
            for (int c = 0; c < 3; ++c)
                t[(y * 64 + x) * 3 + c] = open ? 65535 : 0;
        }
    KernelRow(state, "3ddof", "RZ_calcPixel3ddof",
              {{0.0f}, {0.5f}, {0.5f}, {0.5f}, {0.5f}, {0.25f}, {0.5f}, {0.5f}, {0.0f, 100.0f}}, true);
    RZ_UI_FreeTextureData(550);
}

void BM_Geometry_LensUndistort(benchmark::State& state)
{
#ifdef NEVKO_WITH_OPENCV_CALIB3D
    GeometryBuffers* ready = Ready(state);
    if (ready == nullptr)
        return;
    GeometryBuffers& b = *ready;
    const cv::Mat src(kHeight, kWidth, CV_16UC3, b.picture.data());
    cv::Mat dst(kHeight, kWidth, CV_16UC3, b.out.data());
    // Our barrel at 0.3: sample at k(r) x zoom of the offset, k = sqrt(r^2 + D^2) / D with
    // r in shorter sides; to second order k = 1 + r^2 / (2 D^2) - r^4 / (8 D^4).
    const double e = 0.4, D = 10.0 - 9.5 * std::pow(e, 0.125), z = 1.0 / (0.4 * std::pow(e, 4.0) + 1.0);
    const double f = std::min(kWidth, kHeight);
    const cv::Mat camera = (cv::Mat_<double>(3, 3) << f, 0, kWidth * 0.5, 0, f, kHeight * 0.5, 0, 0, 1);
    const cv::Mat newCamera = (cv::Mat_<double>(3, 3) << f / z, 0, kWidth * 0.5, 0, f / z, kHeight * 0.5, 0, 0, 1);
    const cv::Mat coefficients =
        (cv::Mat_<double>(1, 5) << 1.0 / (2 * D * D), -1.0 / (8 * D * D * D * D), 0, 0, 0);
    benchrows::OpenCvPeerRow(state, "undistort", "lens",
                             [&] { cv::undistort(src, dst, camera, coefficients, newCamera); });
#else
    state.SkipWithError("built without OpenCV (calib3d): reference row skipped");
#endif
}

void BM_Geometry_3duv(benchmark::State& state)
{
    KernelRow(state, "3duv", "RZ_calcPixel3duv", {{0.1f}});
}

void BM_Geometry_Kaleidoskop(benchmark::State& state)
{
    KernelRow(state, "kaleidoskop", "RZ_calcPixelKaleidoskop",
              {{0.25f}, {0.5f}, {0.0f}, {0.5f}, {0.5f, 0.5f}, {0.0f, 100.0f}});
}

void BM_Geometry_3draytrace(benchmark::State& state)
{
    KernelRow(state, "3draytrace", "RZ_calcPixel3draytrace",
              {{0.05f}, {0.0f}, {0.2f}, {0.0f}, {0.5f}, {0.5f}, {0.5f, 0.5f}, {0, 0, 1, 1, 1}, {0.0f, 100.0f}}, true);
}

// A generated 512 x 512 brush texture in `slot` (4 x 4 discs, magenta around them) while
// it lives.
struct BrushTexture {
    int slot;
    explicit BrushTexture(int s) : slot(s)
    {
        RZ_UI_AllocTextureData(slot, 512, 512, 6, 1);
        auto* t = static_cast<uint16_t*>(RZ_UI_GetTexturePointer(slot));
        for (int y = 0; t != nullptr && y < 512; ++y)
            for (int x = 0; x < 512; ++x) {
                const int b = (y / 128) * 4 + x / 128, dx = x % 128 - 64, dy = y % 128 - 64, r = 30 + 2 * b;
                uint16_t* p = t + ((size_t)y * 512 + x) * 3;
                const bool in = dx * dx + dy * dy <= r * r;
                p[0] = in ? (uint16_t)((40 + 12 * b) * 257) : 65535;
                p[1] = in ? (uint16_t)((200 - 8 * b) * 257) : 0;
                p[2] = in ? (uint16_t)((100 + (x + y) % 50) * 257) : 65535;
            }
    }
    ~BrushTexture() { RZ_UI_FreeTextureData(slot); }
};

void BM_Geometry_3dsnowcover(benchmark::State& state)
{
    BrushTexture brushes(194);
    KernelRow(state, "3dsnowcover", "RZ_calcPixel3dsnowcover",
              {{1.0f}, {0.5f}, {0.25f}, {0.5f}, {0.25f}, {0.0f, 100.0f}}, true);
    // The flake simulation's share (one thread by design): a run with "Intensität" 0
    // (flakes fall, nothing is drawn) minus a run with "Dichte" 0 (no flakes).
    GeometryBuffers* ready = Ready(state);
    if (ready == nullptr)
        return;
    auto once = [&](float density, float intensity) {
        RZ_Params p{};
        p.previewscalingfactor = 1.0f;
        p.loopstep = 1;
        p.p[0][0] = 1.0f, p.p[1][0] = density, p.p[2][0] = 0.25f, p.p[3][0] = intensity, p.p[5][1] = 100.0f;
        p.depthmap = ready->depth.data();
        p.depthmapwidth = kWidth;
        p.depthmapheight = kHeight;
        const auto start = std::chrono::steady_clock::now();
        kernelrun::RunKernelByName("RZ_calcPixel3dsnowcover", kWidth, kHeight, ready->picture.data(),
                                   ready->out.data(), 6, 6, &p);
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    state.counters["flakes_ms"] = once(0.5f, 0.0f) - once(0.0f, 0.0f);
}

void BM_Geometry_3dstructure(benchmark::State& state)
{
    BrushTexture brushes(180);
    KernelRow(state, "3dstructure", "RZ_calcPixel3dstructure",
              {{0.0f}, {0.5f}, {0.5f}, {0.5f}, {0.5f}, {0.9f}, {0.0f, 100.0f}}, true);
}

void BM_Geometry_WaveDistort(benchmark::State& state)
{
    KernelRow(state, "wavedistort", "RZ_calcPixelWaveDistort",
              {{0.3f}, {0.3f}, {0.3f}, {0.3f}, {0.0f}, {0.0f, 0.5f, 0.2f, 0.5f, 0.4f, 0.5f, 0.6f, 0.5f, 0.8f, 0.5f, 1.0f, 0.5f},
               {0.0f, 100.0f}});
}

void BM_Geometry_Dissolve(benchmark::State& state)
{
    KernelRow(state, "dissolve", "RZ_calcPixelDissolve", {{0.505f}, {0.5f}, {0.25f}, {0.0f, 100.0f}});
}

constexpr float kTwirlSize = 0.8f, kTwirlTwist = 0.8f;
constexpr float kPerspV = 0.8f, kPerspH = 0.35f, kPerspZoom = 0.1f;

void BM_Geometry_Twirl(benchmark::State& state)
{
    KernelRow(state, "twirl", "RZ_calcPixelTwirl", {{kTwirlSize}, {kTwirlTwist}, {0.0f}, {0.5f, 0.5f}, {0.0f, 100.0f}});
}

void BM_Geometry_Perspective(benchmark::State& state)
{
    KernelRow(state, "perspective", "RZ_calcPixelPerspective",
              {{kPerspV}, {kPerspH}, {kPerspZoom}, {0.5f, 0.5f}, {0.0f, 100.0f}});
}

#ifdef NEVKO_WITH_OPENCV
// Source point of our perspective correction for output (x, y), as the kernel computes it.
cv::Point2f PerspectiveSource(float x, float y)
{
    const float W = kWidth, H = kHeight, cx = W * 0.5f, cy = H * 0.5f;
    const float pv = -(kPerspV - 0.5f), ph = -(kPerspH - 0.5f), c = 1.0f / (kPerspZoom + 1.0f);
    const float ty = (y - cy) * c + cy, u = std::log((1.0f / H) * pv * (ty - cy) + 1.0f);
    const float sy0 = ty - (ty - cy) * u;
    float tx = (x - cx) * c + cx;
    tx = tx - (tx - cx) * u;
    const float w = std::log((1.0f / W) * ph * (tx - cx) + 1.0f);
    return {tx - (tx - cx) * w, sy0 - w * (sy0 - cy)};
}
#endif

void BM_Geometry_PerspectiveWarp(benchmark::State& state)
{
#ifdef NEVKO_WITH_OPENCV
    PeerRow(state, "warpperspective", "perspective", [](const cv::Mat& src, cv::Mat& dst) {
        const float W = kWidth - 1, H = kHeight - 1;
        const cv::Point2f out[4] = {{0, 0}, {W, 0}, {W, H}, {0, H}};
        const cv::Point2f in[4] = {PerspectiveSource(0, 0), PerspectiveSource(W, 0), PerspectiveSource(W, H),
                                   PerspectiveSource(0, H)};
        const cv::Mat m = cv::getPerspectiveTransform(out, in);  // output -> source
        return [&src, &dst, m] {
            cv::warpPerspective(src, dst, m, dst.size(), cv::INTER_LINEAR | cv::WARP_INVERSE_MAP, cv::BORDER_CONSTANT,
                                cv::Scalar());
        };
    });
#else
    state.SkipWithError("built without OpenCV: reference row skipped");
#endif
}

void BM_Geometry_TwirlRemap(benchmark::State& state)
{
#ifdef NEVKO_WITH_OPENCV
    PeerRow(state, "remap", "twirl", [](const cv::Mat& src, cv::Mat& dst) {
        static cv::Mat mapX, mapY;
        if (mapX.empty()) {
            mapX.create(kHeight, kWidth, CV_32FC1);
            mapY.create(kHeight, kWidth, CV_32FC1);
            const float cx = kWidth * 0.5f, cy = kHeight * 0.5f;
            const float R = std::min(kWidth, kHeight) * (kTwirlSize + 0.001f) * 0.5f;
            const float tau = (1.0f - kTwirlTwist - 0.5f) * 0.01f;
            for (int y = 0; y < kHeight; ++y)
                for (int x = 0; x < kWidth; ++x) {
                    const float dx = x - cx, dy = y - cy, r = std::sqrt(dx * dx + dy * dy);
                    float phi = std::atan2(dy, dx) - 1.5707964f;
                    if (r < R)
                        phi += tau * r * (1.0f - r / R) * (1.0f - r / R);
                    mapX.at<float>(y, x) = cx - std::sin(phi) * r * 0.9995f;
                    mapY.at<float>(y, x) = std::cos(phi) * r * 0.9995f + cy;
                }
        }
        return [&src, &dst] { cv::remap(src, dst, mapX, mapY, cv::INTER_LINEAR, cv::BORDER_CONSTANT, cv::Scalar()); };
    });
#else
    state.SkipWithError("built without OpenCV: reference row skipped");
#endif
}

void BM_Geometry_RotateWarpAffine(benchmark::State& state)
{
#ifdef NEVKO_WITH_OPENCV
    PeerRow(state, "warpaffine", "rotate", [](const cv::Mat& src, cv::Mat& dst) {
        // Our turn enlarges by zoom / 0.9995 about the centre (width / 2, height / 2).
        const cv::Mat m = cv::getRotationMatrix2D(cv::Point2f(kWidth * 0.5f, kHeight * 0.5f), -kAngle,
                                                  (1.0 + kZoom) / 0.9995);
        return [&src, &dst, m] {
            cv::warpAffine(src, dst, m, dst.size(), cv::INTER_LINEAR, cv::BORDER_CONSTANT, cv::Scalar());
        };
    });
#else
    state.SkipWithError("built without OpenCV: reference row skipped");
#endif
}

void Rows(benchmark::internal::Benchmark* b)
{
    b->Repetitions(3)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond)->UseRealTime();
}

}  // namespace

BENCHMARK(BM_Geometry_Rotate)->Arg(1)->Arg(0)->Apply(Rows);
BENCHMARK(BM_Geometry_RotateWarpAffine)->Arg(1)->Arg(0)->Apply(Rows);
BENCHMARK(BM_Geometry_LensCorrection)->Arg(1)->Arg(0)->Apply(Rows);
BENCHMARK(BM_Geometry_LensUndistort)->Arg(1)->Arg(0)->Apply(Rows);
BENCHMARK(BM_Geometry_RAWGeometry)->Arg(1)->Arg(0)->Apply(Rows);
BENCHMARK(BM_Geometry_3dlight)->Arg(1)->Arg(0)->Apply(Rows);
BENCHMARK(BM_Geometry_3ddof)->Arg(1)->Arg(0)->Apply(Rows);
BENCHMARK(BM_Geometry_3drotation)->Arg(1)->Arg(0)->Apply(Rows);
BENCHMARK(BM_Geometry_3duv)->Arg(1)->Arg(0)->Apply(Rows);
BENCHMARK(BM_Geometry_Kaleidoskop)->Arg(1)->Arg(0)->Apply(Rows);
BENCHMARK(BM_Geometry_3draytrace)->Arg(1)->Arg(0)->Apply(Rows);
BENCHMARK(BM_Geometry_3dsnowcover)->Arg(1)->Arg(0)->Apply(Rows);
BENCHMARK(BM_Geometry_3dstructure)->Arg(1)->Arg(0)->Apply(Rows);
BENCHMARK(BM_Geometry_WaveDistort)->Arg(1)->Arg(0)->Apply(Rows);
BENCHMARK(BM_Geometry_Dissolve)->Arg(1)->Arg(0)->Apply(Rows);
BENCHMARK(BM_Geometry_Twirl)->Arg(1)->Arg(0)->Apply(Rows);
BENCHMARK(BM_Geometry_TwirlRemap)->Arg(1)->Arg(0)->Apply(Rows);
BENCHMARK(BM_Geometry_Perspective)->Arg(1)->Arg(0)->Apply(Rows);
BENCHMARK(BM_Geometry_PerspectiveWarp)->Arg(1)->Arg(0)->Apply(Rows);
