// The result writer on a 24-megapixel picture (a photograph of the test data enlarged to
// 6000 x 4000 RGB16), written to a temporary folder:
//   ResultWriter_FreeImage/<format>: FreeImage's own encode of the filled bitmap to the
//     file (the writer's floor: same encoder, same flags);
//   ResultWriter_Save/<format>: SaveImageFile (conversion, encode in memory, checked
//     write); counter "vs_freeimage" = ours / FreeImage (goal at most 1.2) and "peak_MB"
//     (peak resident memory of the call above the resident size before it);
//   ResultWriter_OpenCV/<format>: cv::imwrite of the same picture, reference; the Save row
//     run after it carries "vs_opencv" = ours / peer (goal at most 1.0). Without OpenCV
//     (or a codec it lacks) the row is skipped with a message;
//   ResultWriter_Convert8 and ResultWriter_ConvertFloat: the 8-bit and float conversions
//     into the bitmap; Arg 1 one thread, Arg 0 all threads, "speedup" (goal >= 0.7 x cores).
// Formats: 0 ".jpg", 1 ".tiff" (LZW), 2 ".png", 3 ".exr".
#include "bench_rows.h"
#include "bench_support.h"

#include "core/RZ_convert.h"
#include "core/RZ_settings.h"
#include "model/imagefileoutput.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <string>
#include <vector>

#ifdef NEVKO_WITH_OPENCV_IMGCODECS
#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#endif

namespace {

constexpr int kWidth = benchsupport::k24MPWidth;
constexpr int kHeight = benchsupport::k24MPHeight;

struct SFormat {
    const char* suffix;
    FREE_IMAGE_FORMAT format;
    FREE_IMAGE_TYPE type;
    int flags;
};
const SFormat kFormats[] = {{".jpg", FIF_JPEG, FIT_BITMAP, 95},
                            {".tiff", FIF_TIFF, FIT_RGB16, TIFF_LZW},
                            {".png", FIF_PNG, FIT_RGB16, PNG_Z_DEFAULT_COMPRESSION},
                            {".exr", FIF_EXR, FIT_RGBF, EXR_NONE}};

struct SData {
    std::vector<uint16_t> picture;
    QTemporaryDir dir;
    SData() : picture(benchsupport::ResizedPhotoRGB16("exposure-room/stack_room_exp_3.jpg", kWidth, kHeight)) {}
    std::string Path(const char* name, const char* suffix) const
    {
        return QDir(dir.path()).filePath(QLatin1String(name) + QLatin1String(suffix)).toStdString();
    }
};

SData& Data()
{
    static SData data;
    return data;
}

// The picture in a bitmap of the format's type, filled the way the writer fills it.
FIBITMAP* FilledBitmap(const SFormat& f, const std::vector<uint16_t>& picture)
{
    FIBITMAP* b = f.type == FIT_BITMAP ? FreeImage_Allocate(kWidth, kHeight, 24)
                                       : FreeImage_AllocateT(f.type, kWidth, kHeight);
    if (!b)
        return nullptr;
    const int bands = RZ_UI_GetIdealThreadCount();
    if (f.type == FIT_BITMAP)
        RZ_MT_ConvertRGB48toBottomUpBGR8(kWidth, kHeight, picture.data(), FreeImage_GetBits(b),
                                         FreeImage_GetPitch(b), bands);
    else if (f.type == FIT_RGB16)
        RZ_MT_ConvertRGB48toBottomUpRGB48(kWidth, kHeight, picture.data(), FreeImage_GetBits(b),
                                          FreeImage_GetPitch(b), bands);
    else
        RZ_own_FreeImage_torgbf(kWidth, kHeight, b, picture.data());
    return b;
}

void RowOptions(benchmark::internal::Benchmark* b)
{
    b->Repetitions(3)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
}

std::string RowName(const char* row, int format)
{
    return std::string(row) + "/" + kFormats[format].suffix;
}

void BM_ResultWriter_FreeImage(benchmark::State& state)
{
    SData& d = Data();
    if (d.picture.empty()) {
        state.SkipWithError("test photograph missing");
        return;
    }
    const SFormat& f = kFormats[state.range(0)];
    FIBITMAP* b = FilledBitmap(f, d.picture);
    const std::string path = d.Path("freeimage", f.suffix);
    benchrows::Measure(state, RowName("freeimage", (int)state.range(0)),
                       [&] { FreeImage_Save(f.format, b, path.c_str(), f.flags); });
    FreeImage_Unload(b);
}
BENCHMARK(BM_ResultWriter_FreeImage)->DenseRange(0, 3)->Apply(RowOptions);

#ifdef NEVKO_WITH_OPENCV_IMGCODECS
void BM_ResultWriter_OpenCV(benchmark::State& state)
{
    SData& d = Data();
    const int format = (int)state.range(0);
    const SFormat& f = kFormats[format];
    const cv::Mat rgb16(kHeight, kWidth, CV_16UC3, d.picture.data());
    cv::Mat bgr;
    std::vector<int> params;
    if (format == 0) {
        rgb16.convertTo(bgr, CV_8UC3, 1.0 / 256.0);
        params = {cv::IMWRITE_JPEG_QUALITY, 95};
    } else if (format == 3) {
        rgb16.convertTo(bgr, CV_32FC3, 1.0 / 65535.0);
        params = {cv::IMWRITE_EXR_TYPE, cv::IMWRITE_EXR_TYPE_FLOAT};
    } else {
        bgr = rgb16;
        if (format == 1)
            params = {cv::IMWRITE_TIFF_COMPRESSION, 5};  // LZW
    }
    const std::string path = d.Path("opencv", f.suffix);
    bool ok = true;
    try {
        ok = cv::imwrite(path, bgr, params);
    } catch (const cv::Exception&) {
        ok = false;
    }
    if (!ok) {
        state.SkipWithError("cv::imwrite cannot write this format here (reference skipped)");
        return;
    }
    benchrows::Measure(state, RowName("opencv", format), [&] { cv::imwrite(path, bgr, params); });
}
BENCHMARK(BM_ResultWriter_OpenCV)->DenseRange(0, 3)->Apply(RowOptions);
#else
void BM_ResultWriter_OpenCV(benchmark::State& state)
{
    state.SkipWithError("OpenCV not found: reference rows skipped");
}
BENCHMARK(BM_ResultWriter_OpenCV)->Arg(0);
#endif

void BM_ResultWriter_Save(benchmark::State& state)
{
    SData& d = Data();
    if (d.picture.empty()) {
        state.SkipWithError("test photograph missing");
        return;
    }
    const int format = (int)state.range(0);
    const SFormat& f = kFormats[format];
    SImageWriteSettings settings;
    settings.iJpegQuality = 95;
    settings.iTiffFlags = TIFF_LZW;
    settings.iPngFlags = PNG_Z_DEFAULT_COMPRESSION;
    const QString path = QString::fromStdString(d.Path("ours", f.suffix));
    double peak = 0.0;
    const double ms = benchrows::Measure(state, RowName("ours", format), [&] {
        // After the reset the peak is the resident size; the call's peak is above it.
        benchsupport::ResetPeak();
        const double base = benchsupport::VmHWMMB();
        SaveImageFile(path, d.picture.data(), 100, false, kWidth, kHeight, QString(), nullptr, settings);
        peak = std::max(peak, benchsupport::VmHWMMB() - base);
    });
    const double freeImage = benchrows::MedianOf(RowName("freeimage", format));
    if (freeImage > 0.0)
        state.counters["vs_freeimage"] = ms / freeImage;
    const double peer = benchrows::MedianOf(RowName("opencv", format));
    if (peer > 0.0)
        state.counters["vs_opencv"] = ms / peer;
    state.counters["peak_MB"] = peak;
    state.counters["load"] = benchsupport::LoadAverage();
}
BENCHMARK(BM_ResultWriter_Save)->DenseRange(0, 3)->Apply(RowOptions);

void BM_ResultWriter_Convert8(benchmark::State& state)
{
    SData& d = Data();
    benchrows::RunThreads threads(state, 0);
    FIBITMAP* b = FreeImage_Allocate(kWidth, kHeight, 24);
    const std::string name = std::string("convert8/") + (state.range(0) == 1 ? "1" : "0");
    const double ms = benchrows::Measure(state, name, [&] {
        RZ_MT_ConvertRGB48toBottomUpBGR8(kWidth, kHeight, d.picture.data(), FreeImage_GetBits(b),
                                         FreeImage_GetPitch(b), RZ_UI_GetIdealThreadCount());
    });
    benchrows::SpeedUp(state, "convert8", (int)state.range(0), ms);
    FreeImage_Unload(b);
}
BENCHMARK(BM_ResultWriter_Convert8)->Arg(1)->Arg(0)->Apply(benchrows::PreviewRowOptions);

void BM_ResultWriter_ConvertFloat(benchmark::State& state)
{
    SData& d = Data();
    benchrows::RunThreads threads(state, 0);
    FIBITMAP* b = FreeImage_AllocateT(FIT_RGBF, kWidth, kHeight);
    const std::string name = std::string("convertf/") + (state.range(0) == 1 ? "1" : "0");
    const double ms = benchrows::Measure(state, name, [&] {
        RZ_own_FreeImage_torgbf(kWidth, kHeight, b, d.picture.data());
    });
    benchrows::SpeedUp(state, "convertf", (int)state.range(0), ms);
    FreeImage_Unload(b);
}
BENCHMARK(BM_ResultWriter_ConvertFloat)->Arg(1)->Arg(0)->Apply(benchrows::PreviewRowOptions);

}  // namespace
