// One drag step of the accept-or-discard compare window: the picture dragged at 1:1 by a
// mouse move, which renders the main view again for the new position and repaints it, over
// a generated 24-megapixel pair (6000 x 4000), display mode 1 (split), on the GUI thread with
// all engine threads. The window takes the size its rule gives for the primary screen; for
// the size on a 1920 x 1200 screen (1632 x 1020) run with
// QT_QPA_PLATFORM=offscreen:configfile=<source>/tests/app/offscreen_1920x1200.json.
// The counters report the picture area's size. Goal: under 16 ms a step.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include <cstdint>
#include <vector>

#include "engine/RZ_calc.h"
#include "gui/views/srcompareimage.h"
#include "gui/windows/srcomparewindow.h"

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

// Two smooth pictures of one size: a diagonal ramp and a brighter copy with a colour cast.
struct SPair {
    std::vector<unsigned short> original, processed;

    SPair() : original((size_t)kWidth * kHeight * 3), processed((size_t)kWidth * kHeight * 3)
    {
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const size_t i = ((size_t)y * kWidth + x) * 3;
                const unsigned v = (unsigned)((uint64_t)(x + y) * 49151 / (kWidth + kHeight));
                original[i] = original[i + 1] = original[i + 2] = (unsigned short)v;
                processed[i] = (unsigned short)(v + 16384);
                processed[i + 1] = (unsigned short)(v + 8192);
                processed[i + 2] = (unsigned short)v;
            }
    }
};

void Mouse(QWidget* target, QEvent::Type type, const QPoint& p, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(p), target->mapToGlobal(QPointF(p)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

void BM_SRCompareWindowDragStep(benchmark::State& state)
{
    static SPair pair;
    RZ_SRCOMPARE_DATA data = {};
    data.original = pair.original.data();
    data.originalwidth = kWidth;
    data.originalheight = kHeight;
    data.processed = pair.processed.data();
    data.processedwidth = kWidth;
    data.processedheight = kHeight;
    data.startx = 0.5f;
    data.starty = 0.5f;

    CSRCompareWindow window;
    bool dragging = false;
    QTimer::singleShot(0, &window, [&] {
        CSuRe_Image* area = window.m_pImage;
        const QPoint centre = area->rect().center();
        Mouse(area, QEvent::MouseButtonPress, centre, Qt::LeftButton);
        dragging = area->m_iDragState == 1;
        // Alternate between two positions 40 pixels apart: every step moves the picture.
        int step = 0;
        for (auto _ : state) {
            Mouse(area, QEvent::MouseMove, centre + QPoint(step & 1 ? 20 : -20, 0),
                  Qt::LeftButton);
            area->repaint();
            ++step;
        }
        Mouse(area, QEvent::MouseButtonRelease, centre, Qt::NoButton);
        state.counters["view_width"] = area->width();
        state.counters["view_height"] = area->height();
        window.m_pPageControls->m_pAcceptButton->click();
    });
    window.Show(data);
    if (!dragging)
        state.SkipWithError("the press did not start a picture drag");
    state.SetLabel("goal: under 16 ms a step");
}
BENCHMARK(BM_SRCompareWindowDragStep)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
