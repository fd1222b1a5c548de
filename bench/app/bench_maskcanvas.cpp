// The selective painter's dab path on its canvas (GUI thread), on a 24-megapixel picture
// and masks (a photograph enlarged): per dab the canvas takes the pointer position, the
// painter builds the brush there (Arg 1: 1 ray cast, 2 region growing; size 1, the
// largest), adds it to the selected mask ("details +", add tool), the mask's display image
// is brought up to date under the brush and the brush area of the canvas is repainted.
// Consecutive dabs walk along a row, far enough apart to be committed. One thread (Arg 0
// = 1) and all threads (Arg 0 = 0); counters speedup and cores on the all-thread row.
// Goals: all threads >= 0.7 x cores faster than one, and a dab under 50 ms.
//   BM_MaskCanvas_Dab
#include <benchmark/benchmark.h>

#include <QApplication>

#include <string>
#include <vector>

#include "bench/bench_rows.h"
#include "bench/bench_support.h"
#include "gui/painters/sepaimage.h"
#include "gui/painters/sepawindow.h"
#include "model/sepahost.h"
#include "model/sepamaskcontainer.h"
#include "model/sepaimagecontainer.h"
#include "model/sepapainter.h"

namespace {

constexpr int kWidth = benchsupport::k24MPWidth;
constexpr int kHeight = benchsupport::k24MPHeight;

// The window and host around one canvas: the picture, masks and painter, and the paint
// record every mask uses.
class CDabWindow : public ISePa_Window, public ISePa_Host
{
public:
    std::vector<unsigned short> picture;
    CSePa_MaskContainer masks{this};
    CSePa_ImageContainer images{this};  // no composite pictures: never created
    CSePa_Painter painter{this, &masks, &images};
    CSePa_PaintParam::SParam paint;

    CSePa_Painter* Painter() const override { return const_cast<CSePa_Painter*>(&painter); }
    CSePa_MaskContainer* MaskContainer() const override { return const_cast<CSePa_MaskContainer*>(&masks); }
    CSePa_ImageContainer* ImageContainer() const override { return const_cast<CSePa_ImageContainer*>(&images); }
    Helper::SImageMetric GetSourceImage() const override
    {
        return Helper::SImageMetric(const_cast<unsigned short*>(picture.data()), Helper::CSize(kWidth, kHeight));
    }
    Helper::SImageMetric GetHDRImage() const override { return GetSourceImage(); }
    CSePa_PaintParam::SParam GetPaintParam(const CSePa_MaskDescription&) const override { return paint; }
    QColor GetMaskColor() const override { return QColor(224, 224, 32); }
    QString AskMaskImageFile() override { return QString(); }
    void SaveMaskImage(int, int, const unsigned short*) override {}
};

struct SDabFixture {
    CDabWindow window;
    CSePa_Image canvas{&window};
    bool ok = false;

    SDabFixture()
    {
        window.picture = benchsupport::ResizedPhotoRGB16("focus-ring/step0.jpg", kWidth, kHeight);
        if (window.picture.empty())
            return;
        window.paint.iBrushSize = 1024;
        window.paint.fBrushFraction = 1.0f;
        window.paint.fOpacity = 1.0f;
        window.paint.fEdgeDetect = 0.3f;
        window.paint.fSoftness = 0.2f;
        window.masks.tCreateMasks(Helper::CSize(kWidth, kHeight));
        window.masks.tInit();
        window.painter.tInit();
        window.masks.OnSelectMask(CSePa_MaskDescription(CSePa_MaskDescription::TYPE_STANDARD, 8u));
        canvas.resize(1200, 800);
        canvas.Init();
        canvas.show();
        canvas.UpdateImage();
        QApplication::processEvents();
        window.painter.SetActive(CSePa_Painter::MODE_ADD, 0);
        ok = canvas.iPaintingRect().isValid() && window.masks.IsMaskSelected();
    }
};

// Built once and kept to the end of the process: its widget must not outlive the
// application object in a static destructor.
SDabFixture& Fixture()
{
    static SDabFixture* fixture = new SDabFixture;
    return *fixture;
}

void BM_MaskCanvas_Dab(benchmark::State& state)
{
    benchsupport::StartApplicationAndEngine();
    SDabFixture& f = Fixture();
    if (!f.ok) {
        state.SkipWithError("focus-ring/step0.jpg cannot be read or the canvas is not laid out: row skipped");
        return;
    }
    const int threadsArg = (int)state.range(0);
    f.window.paint.iBrushType = (int)state.range(1);
    benchrows::RunThreads threads(state, 0);
    const Helper::CRect rect = f.canvas.iPaintingRect();
    const int y = rect.center().y();
    int x = rect.left() + 10;
    // One draw block per row; it is not ended, which would recalculate the whole preview.
    f.window.painter.BeginDrawBlock();
    const std::string name = "dab type " + std::to_string(state.range(1));
    const double ms = benchrows::Measure(state, name + "/" + std::to_string(threadsArg), [&] {
        x = x + 10 > rect.right() - 10 ? rect.left() + 10 : x + 10;
        f.canvas.SetBrushPosition(Helper::CPoint(x, y));
        f.canvas.Update(0x24);
        QApplication::processEvents();  // the partial repaint
    });
    // A dab that was not committed would time only the brush: the row then reports itself
    // as failed.
    if (f.window.painter.CommittedBrushes() < (unsigned)state.iterations())
        state.SkipWithError("dabs were not committed into the mask");
    benchrows::SpeedUp(state, name, threadsArg, ms);
    state.SetLabel("goal: under 50 ms a dab");
}

}  // namespace

BENCHMARK(BM_MaskCanvas_Dab)
    ->ArgsProduct({{1, 0}, {1, 2}})
    ->Apply(benchrows::ThreeRepetitions);
