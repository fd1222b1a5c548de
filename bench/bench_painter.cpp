// The selective painter's mask container and painter on a 24-megapixel picture (a
// photograph enlarged) with one active standard mask, one thread (Arg 1) and all threads
// (Arg 0; counters speedup and cores on the all-thread row, goal speedup >= 0.7 x cores):
//   BM_MaskContainer_Stroke: a 200-dab stroke of the add tool into the brightening mask as
//                            the painter runs it: brush, commit and the brush-area
//                            recalculation per dab, then the whole-picture recalculation
//                            that closes the block (counter ms_per_dab).
//   BM_MaskContainer_DabBrush / _DabCommit / _DabArea: one dab of that stroke in its three
//                            parts: the brush built and shown (GenerateBrush), a block's
//                            first dab laid on the mask with its display refresh
//                            (BeginDrawBlock, which takes the undo copy of the whole mask,
//                            and CommitBrush), and the recalculation of the brush's square
//                            (CalcResult).
//   BM_MaskContainer_Erode / _Dilate / _Smooth: the mask operations of the selected mask
//                            (light: one pass; smoothing light), each run on a fresh copy
//                            of the mask (the copy, 48 MB, is inside the timing).
// Reference rows (OpenCV, same run and mask, the same copy inside the timing; counter
// ours_over_peer; skipped with a message without OpenCV):
//   BM_MaskContainer_SmoothOpenCV: cv::blur with the same box (2r + 1) and passes as our
//                                  smoothing (goal <= 1.0).
//   BM_MaskContainer_ErodeOpenCV / _DilateOpenCV: cv::erode / cv::dilate, 3 x 3 element,
//                                  one pass; a figure without a goal (ours is a soft
//                                  weighted erosion, other work than a minimum).
#include "bench_rows.h"
#include "bench_support.h"

#include "model/sepaimagecontainer.h"
#include "model/sepamaskcontainer.h"
#include "model/sepapainter.h"
#include "paint/RZ_spmorphology.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#ifdef NEVKO_WITH_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

namespace {

constexpr int kWidth = benchsupport::k24MPWidth;
constexpr int kHeight = benchsupport::k24MPHeight;

class CBenchHost : public ISePa_Host
{
public:
    std::vector<uint16_t> picture;
    CSePa_Painter* painter = nullptr;
    Helper::SImageMetric GetSourceImage() const override
    {
        return Helper::SImageMetric(const_cast<uint16_t*>(picture.data()), Helper::CSize(kWidth, kHeight));
    }
    Helper::SImageMetric GetHDRImage() const override { return GetSourceImage(); }
    CSePa_PaintParam::SParam GetPaintParam(const CSePa_MaskDescription&) const override
    {
        CSePa_PaintParam::SParam p;
        p.iPickMode = 1;
        p.iBrushType = 1;
        p.iBrushSize = 120;
        p.fBrushFraction = 120.0f / 1024.0f;
        p.fOpacity = 1.0f;
        p.fEdgeDetect = 0.3f;
        p.fSoftness = 0.2f;
        p.fTolerance = 0.2f;
        return p;
    }
    QString AskMaskImageFile() override { return QString(); }
    void SaveMaskImage(int, int, const unsigned short*) override {}
    CSePa_Painter* Painter() const override { return painter; }
};

// The window's model at 24 megapixels, built once: standard mask 2 selected and active.
struct SPainterModel
{
    bool ok = false;
    CBenchHost host;
    std::unique_ptr<CSePa_MaskContainer> masks;
    std::unique_ptr<CSePa_ImageContainer> images;
    std::unique_ptr<CSePa_Painter> painter;
    std::vector<uint16_t> mask;  // the mask the operations start from
};

// Builds the model in place (the containers keep the host's address).
bool Build(SPainterModel& p)
{
    p.host.picture = benchsupport::ResizedPhotoRGB16("focus-ring/step0.jpg", kWidth, kHeight);
    if (p.host.picture.empty())
        return false;
    p.masks = std::make_unique<CSePa_MaskContainer>(&p.host);
    p.images = std::make_unique<CSePa_ImageContainer>(&p.host);
    p.painter = std::make_unique<CSePa_Painter>(&p.host, p.masks.get(), p.images.get());
    p.host.painter = p.painter.get();
    p.masks->tCreateMasks(Helper::CSize(kWidth, kHeight));
    p.images->tCreateImages(Helper::CSize(kWidth, kHeight));
    p.masks->tInit();
    p.images->tInit();
    p.painter->tInit();
    p.masks->OnSelectMask(CSePa_MaskDescription(CSePa_MaskDescription::TYPE_STANDARD, 2u));
    p.masks->GetSelectedMaskBufferParam()->bActive = true;
    p.mask.resize((size_t)kWidth * kHeight);
    for (size_t i = 0; i < p.mask.size(); ++i)  // a soft diagonal ramp with a hard disc
    {
        const int x = (int)(i % kWidth), y = (int)(i / kWidth);
        const bool disc = (x - 3000) * (x - 3000) + (y - 2000) * (y - 2000) < 900 * 900;
        p.mask[i] = disc ? 65535 : (uint16_t)((x + y) * 40000 / (kWidth + kHeight));
    }
    p.ok = true;
    return true;
}

SPainterModel& Model()
{
    static SPainterModel m;
    static const bool built = Build(m);
    (void)built;
    return m;
}

#define MODEL_REQUIRED(state)                                                    \
    if (!Model().ok) {                                                           \
        state.SkipWithError("focus-ring/step0.jpg cannot be read: row skipped"); \
        return;                                                                  \
    }

template <class Body>
void Row(benchmark::State& state, const std::string& name, Body body)
{
    const int threadsArg = (int)state.range(0);
    benchrows::RunThreads threads(state, 0);
    const double ms = benchrows::Measure(state, name + "/" + std::to_string(threadsArg), body);
    benchrows::SpeedUp(state, name, threadsArg, ms);
}

void ResetMask()
{
    TSePa_MaskBuffer* m = Model().masks->AccessSelectedMaskBuffer();
    std::memcpy(m->GetData(), Model().mask.data(), Model().mask.size() * 2);
}

void BM_MaskContainer_Stroke(benchmark::State& state)
{
    MODEL_REQUIRED(state);
    SPainterModel& m = Model();
    m.painter->SetActive(CSePa_Painter::MODE_ADD);
    Row(state, "stroke", [&] {
        ResetMask();
        const Helper::CPoint first(1000, 2000);
        m.painter->GenerateBrush(first, first);
        m.painter->BeginDrawBlock();
        for (int i = 0; i < 200; ++i) {
            const Helper::CPoint p(1000 + i * 20, 2000 + (i % 20) * 5);
            m.painter->GenerateBrush(p, p);
            m.painter->CommitBrush();
            m.painter->CalcResult(m.painter->GetBrush());
        }
        m.painter->EndDrawBlock();
    });
    state.counters["ms_per_dab"] = benchrows::MedianOf("stroke/" + std::to_string(state.range(0))) / 200.0;
}

// One dab at the middle of the stroke, in its parts.
void Dab(benchmark::State& state, const std::string& name, int part)
{
    MODEL_REQUIRED(state);
    SPainterModel& m = Model();
    m.painter->SetActive(CSePa_Painter::MODE_ADD);
    const Helper::CPoint p(3000, 2000);
    m.painter->GenerateBrush(p, p);
    m.painter->BeginDrawBlock();
    Row(state, name, [&] {
        if (part == 0)
            m.painter->GenerateBrush(p, p);
        else if (part == 1)
        {
            m.painter->BeginDrawBlock();  // a fresh block: the sample always commits
            m.painter->CommitBrush();
        }
        else
            m.painter->CalcResult(m.painter->GetBrush());
    });
    m.painter->EndDrawBlock();
}

void BM_MaskContainer_DabBrush(benchmark::State& state) { Dab(state, "dabbrush", 0); }
void BM_MaskContainer_DabCommit(benchmark::State& state) { Dab(state, "dabcommit", 1); }
void BM_MaskContainer_DabArea(benchmark::State& state) { Dab(state, "dabarea", 2); }

void Operation(benchmark::State& state, const std::string& name, CSePa_MaskContainer::EMaskOperations op)
{
    MODEL_REQUIRED(state);
    Row(state, name, [&] {
        ResetMask();
        if (!Model().masks->PerformOnSelectedMask(op, false))
            state.SkipWithError("operation failed");
    });
}

void BM_MaskContainer_Erode(benchmark::State& state)
{
    Operation(state, "erode", CSePa_MaskContainer::EMaskOperations::Erode);
}
void BM_MaskContainer_Dilate(benchmark::State& state)
{
    Operation(state, "dilate", CSePa_MaskContainer::EMaskOperations::Dilate);
}
void BM_MaskContainer_Smooth(benchmark::State& state)
{
    Operation(state, "smooth", CSePa_MaskContainer::EMaskOperations::Smooth);
}

#ifdef NEVKO_WITH_OPENCV
template <class Body>
void OpenCvRow(benchmark::State& state, const std::string& peer, const std::string& ours, Body body)
{
    MODEL_REQUIRED(state);
    static std::vector<uint16_t> work;
    work.resize(Model().mask.size());
    cv::Mat mat(kHeight, kWidth, CV_16UC1, work.data());
    benchrows::OpenCvPeerRow(state, peer, ours, [&] {
        std::memcpy(work.data(), Model().mask.data(), work.size() * 2);
        body(mat);
    });
}
#endif

void BM_MaskContainer_SmoothOpenCV(benchmark::State& state)
{
#ifdef NEVKO_WITH_OPENCV
    int radius = 0, passes = 0;
    RZ_SPGrey16SmoothRadius(0, kWidth, kHeight, &radius, &passes);
    OpenCvRow(state, "opencvblur", "smooth", [&](cv::Mat& mat) {
        for (int i = 0; i < passes; ++i)
            cv::blur(mat, mat, cv::Size(2 * radius + 1, 2 * radius + 1), cv::Point(-1, -1), cv::BORDER_REPLICATE);
    });
#else
    state.SkipWithError("built without OpenCV: reference row skipped");
#endif
}

void BM_MaskContainer_ErodeOpenCV(benchmark::State& state)
{
#ifdef NEVKO_WITH_OPENCV
    const cv::Mat element = cv::getStructuringElement(cv::MORPH_RECT, cv::Size(3, 3));
    OpenCvRow(state, "opencverode", "erode", [&](cv::Mat& mat) { cv::erode(mat, mat, element, cv::Point(-1, -1), 1); });
#else
    state.SkipWithError("built without OpenCV: reference row skipped");
#endif
}

void BM_MaskContainer_DilateOpenCV(benchmark::State& state)
{
#ifdef NEVKO_WITH_OPENCV
    const cv::Mat element = cv::getStructuringElement(cv::MORPH_RECT, cv::Size(3, 3));
    OpenCvRow(state, "opencvdilate", "dilate", [&](cv::Mat& mat) { cv::dilate(mat, mat, element, cv::Point(-1, -1), 1); });
#else
    state.SkipWithError("built without OpenCV: reference row skipped");
#endif
}

}  // namespace

BENCHMARK(BM_MaskContainer_Stroke)->Arg(1)->Arg(0)->Apply(benchrows::ThreeRepetitions);
BENCHMARK(BM_MaskContainer_DabBrush)->Arg(1)->Arg(0)->Apply(benchrows::ThreeRepetitions);
BENCHMARK(BM_MaskContainer_DabCommit)->Arg(1)->Arg(0)->Apply(benchrows::ThreeRepetitions);
BENCHMARK(BM_MaskContainer_DabArea)->Arg(1)->Arg(0)->Apply(benchrows::ThreeRepetitions);
BENCHMARK(BM_MaskContainer_Erode)->Arg(1)->Arg(0)->Apply(benchrows::ThreeRepetitions);
BENCHMARK(BM_MaskContainer_ErodeOpenCV)->Arg(1)->Arg(0)->Apply(benchrows::ThreeRepetitions);
BENCHMARK(BM_MaskContainer_Dilate)->Arg(1)->Arg(0)->Apply(benchrows::ThreeRepetitions);
BENCHMARK(BM_MaskContainer_DilateOpenCV)->Arg(1)->Arg(0)->Apply(benchrows::ThreeRepetitions);
BENCHMARK(BM_MaskContainer_Smooth)->Arg(1)->Arg(0)->Apply(benchrows::ThreeRepetitions);
BENCHMARK(BM_MaskContainer_SmoothOpenCV)->Arg(1)->Arg(0)->Apply(benchrows::ThreeRepetitions);
