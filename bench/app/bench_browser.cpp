// One frame of the variant browser: 512 tiles of 320 x 213 in a 1728 x 864 view (a 1920 x 1080
// screen), drawn on the GUI thread, at zoom 1 and zoomed in to the zoom that shows the tiles pixel
// for pixel. Goal: under 16 ms a frame, so that the 60 frames per second interval is chosen. The
// window is not shown: a frame is the whole drawing and the pixmap.
#include <benchmark/benchmark.h>

#include <QStringList>

#include <memory>
#include <vector>

#include "gui/windows/hdralgorithmbrowser.h"

namespace {

constexpr int kTiles = 512;
constexpr int kTileWidth = 320;
constexpr int kTileHeight = 213;

// 512 pictures with a diagonal ramp of a colour of their own.
struct SVariants {
    std::vector<std::unique_ptr<unsigned char[]>> pictures;
    QStringList names;
    SVariants()
    {
        for (int i = 0; i < kTiles; ++i) {
            std::unique_ptr<unsigned char[]> p(new unsigned char[size_t(kTileWidth) * kTileHeight * 3]);
            for (int y = 0; y < kTileHeight; ++y)
                for (int x = 0; x < kTileWidth; ++x) {
                    unsigned char* px = &p[(size_t(y) * kTileWidth + x) * 3];
                    px[0] = (unsigned char)((x + i) & 0xff);
                    px[1] = (unsigned char)((y * 2 + i * 3) & 0xff);
                    px[2] = (unsigned char)((x + y + i * 7) & 0xff);
                }
            pictures.push_back(std::move(p));
            names << QStringLiteral("Variante %1").arg(i);
        }
    }
};

void BM_VariantBrowserFrame(benchmark::State& state)
{
    static SVariants variants;
    HDRAlgorithmBrowser browser(nullptr, QSize(1920, 1080));
    for (int i = 0; i < kTiles; ++i)
        browser.SetImageBufferPointer(variants.pictures[size_t(i)].get(), i, kTileWidth, kTileHeight);
    browser.SetImageAmount(kTiles);
    browser.SetOperatorNames(variants.names);
    browser.SetFrameInterval(16.66f);
    // Settle: the tiles grown in and, zoomed, the view at its target.
    for (int k = 0; k < 200; ++k) {
        browser.calcView();
        if (state.range(0) && k == 1)
            browser.wheelZoom(1000000);
    }
    for (auto _ : state)
        browser.calcView();
    state.counters["zoom"] = browser.ShownZoom();
    state.counters["tiles"] = browser.GetVisibleImageAmount();
}

BENCHMARK(BM_VariantBrowserFrame)->ArgName("zoomed")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
