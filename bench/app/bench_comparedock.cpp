// One full update of the split compare dock (threshold bar and picture, with the dock's
// repaint) floating at 1600 x 1000 over a generated 24-megapixel pair (6000 x 4000), with
// luminance hatching between the thresholds, on the GUI thread with all engine threads.
// Goal: under 16 ms an update.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>

#include <cstdint>
#include <vector>

#include "gui/docks/comparedockwidget.h"

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

// Two smooth pictures of the same size: a diagonal ramp and its inverse with a colour cast.
struct SPair : ICompareDockHost {
    std::vector<unsigned short> first, second;

    SPair() : first((size_t)kWidth * kHeight * 3), second((size_t)kWidth * kHeight * 3)
    {
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const size_t i = ((size_t)y * kWidth + x) * 3;
                const unsigned v = (unsigned)((uint64_t)(x + y) * 65535 / (kWidth + kHeight));
                first[i] = first[i + 1] = first[i + 2] = (unsigned short)v;
                second[i] = (unsigned short)(65535 - v);
                second[i + 1] = (unsigned short)((65535 - v) * 3 / 4);
                second[i + 2] = (unsigned short)(v / 2);
            }
    }
    bool IsPostProcessingStep() const override { return false; }
    const unsigned short* GetActualMasterBuffer(int* w, int* h) const override { return Get(first, w, h); }
    const unsigned short* GetActualHDRBuffer(int* w, int* h) const override { return Get(second, w, h); }
    const unsigned short* GetActualPPBuffer(int* w, int* h) const override { return Get(second, w, h); }
    static const unsigned short* Get(const std::vector<unsigned short>& p, int* w, int* h)
    {
        *w = kWidth;
        *h = kHeight;
        return p.data();
    }
};

void BM_CompareDockUpdate(benchmark::State& state)
{
    static SPair pair;
    CCompareDockWidget dock;
    dock.SetHost(&pair);
    dock.setFloating(true);
    dock.show();
    dock.resize(1600, 1000);
    QApplication::processEvents();
    dock.m_pLuminanceButton->setChecked(true);
    dock.OnLuminanceMode();  // index 2: between the thresholds
    if (dock.ModeIndex() != 2 || dock.size() != QSize(1600, 1000)) {
        state.SkipWithError("the dock did not take its size or mode");
        return;
    }
    for (auto _ : state)
        dock.Update();
    state.SetLabel("goal: under 16 ms an update");
}
BENCHMARK(BM_CompareDockUpdate)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
