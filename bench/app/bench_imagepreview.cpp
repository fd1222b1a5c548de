// The central image view on the GUI thread: one paint of the label showing a 24-megapixel
// picture fitted into a 1600 x 1000 view with smooth scaling, and one drag step at 1:1
// (scroll and repaint, navigator included). Painting runs on the GUI thread: no
// thread-count rows. Goal: under 16 ms each.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QPixmap>
#include <QToolBar>

#include "engine/core/RZ_settings.h"
#include "gui/views/hdrimagepreview.h"

namespace {

// A shown window whose view's scroll area is 1600 x 1000, holding a 6000 x 4000 picture.
struct SViewFixture {
    QMainWindow window;
    HDRImagePreview* view = nullptr;

    SViewFixture()
    {
        QToolBar* image = window.addToolBar(QStringLiteral("toolBarImage"));
        QToolBar* paint = window.addToolBar(QStringLiteral("toolBarPaint"));
        view = new HDRImagePreview(&window, image, paint);
        window.setCentralWidget(view);
        view->m_pScrollArea->setFixedSize(1600, 1000);
        window.show();
        QApplication::processEvents();
        QImage picture(6000, 4000, QImage::Format_ARGB32);
        for (int y = 0; y < picture.height(); ++y) {
            QRgb* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
            for (int x = 0; x < picture.width(); ++x)
                row[x] = qRgb(x & 255, y & 255, (x ^ y) & 255);
        }
        view->SetPixmap(QPixmap::fromImage(picture));
    }
};

void BM_ViewFittedPaint(benchmark::State& state)
{
    SViewFixture fixture;
    fixture.view->FitToScreen();
    RZ_UI_SetDisplayQualityMode(1);
    _QPreviewLabel* label = fixture.view->m_pPreviewLabel;
    for (auto _ : state)
        label->repaint();
    state.SetLabel("goal: under 16 ms a paint");
}
BENCHMARK(BM_ViewFittedPaint)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

void BM_ViewDragStep(benchmark::State& state)
{
    SViewFixture fixture;
    fixture.view->actualSizeClicked();
    _QScrollArea* area = fixture.view->m_pScrollArea;
    // A held left button shows the navigator, as during a real drag.
    area->m_bPressed = true;
    area->m_bLeftPress = true;
    int step = 0;
    for (auto _ : state) {
        const int dx = (step++ % 200) - 100;
        fixture.view->cursorDrag(dx, dx / 2, 2000, 1500);
        fixture.view->m_pPreviewLabel->repaint();
    }
    area->m_bPressed = false;
    state.SetLabel("goal: under 16 ms a step");
}
BENCHMARK(BM_ViewDragStep)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace
