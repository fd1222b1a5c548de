#include "model/exposure.h"

#include "engine/RZ_calc.h"
#include "runtime/hdrpixmapcreator.h"
#include "modeltestsupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

// Pixmaps need a QGuiApplication; the test program has none of its own, so the first
// suite that needs one creates it (offscreen unless the environment says otherwise). A
// QApplication, so that other suites of this program that need widgets can share it.
bool EnsureGuiApplication()
{
    modeltest::EnsureQApplication();
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

#define REQUIRE_GUI()                                                  \
    do {                                                               \
        if (!EnsureGuiApplication())                                   \
            GTEST_SKIP() << "another test made a non-GUI application"; \
    } while (0)

QRgb PixelAt(const QPixmap& pixmap, int x, int y)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32).pixel(x, y);
}

void FillRGB(unsigned short* buffer, size_t pixels, unsigned short r, unsigned short g,
             unsigned short b)
{
    for (size_t i = 0; i < pixels; ++i) {
        buffer[i * 3] = r;
        buffer[i * 3 + 1] = g;
        buffer[i * 3 + 2] = b;
    }
}

// A 1000 x 750 exposure with a 500 x 375 preview: full picture blue, preview red, so
// every pixmap shows which buffer it was drawn from.
void MakeTwoColourExposure(CExposure& e)
{
    e.m_uiWidth = 1000;
    e.m_uiHeight = 750;
    e.m_uiPreviewWidth = 500;
    e.m_uiPreviewHeight = 375;
    ASSERT_TRUE(e.CreateBuffer());
    FillRGB(e.m_pBuffer, 1000 * 750, 0, 0, 0xFFFF);
    FillRGB(e.m_pPreviewBuffer, 500 * 375, 0xFFFF, 0, 0);
}

class ExposureViews : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { RZ_UI_Init("", 4); }
    void SetUp() override { m_SavedOptions = IExposure::sm_Options; }
    void TearDown() override { IExposure::sm_Options = m_SavedOptions; }
    SExposureOptions m_SavedOptions;
};

// ---- box fitting ----------------------------------------------------------------------------

TEST_F(ExposureViews, GetScaledSizeFitsWithoutEnlarging)
{
    const struct {
        int w, h;
        bool result;
        int ew, eh;
    } cases[] = {
        {400, 400, true, 400, 300},    // wider box: height follows the width
        {300, 400, true, 300, 225},
        {800, 300, true, 400, 300},    // flatter box: width follows the height
        {5000, 100, true, 4000, 3000}, // larger than the picture in one direction
        {100, 0, true, 4000, 3000},
        {0, 0, false, 4000, 3000},     // no box asked for
        {0, 10, true, 4000, 3000},
        {-1, -1, false, 4000, 3000},
    };
    for (const auto& c : cases) {
        int w = c.w, h = c.h;
        EXPECT_EQ(IExposure::GetScaledSize(w, h, 4000, 3000), c.result) << c.w << "x" << c.h;
        EXPECT_EQ(w, c.ew) << c.w << "x" << c.h;
        EXPECT_EQ(h, c.eh) << c.w << "x" << c.h;
    }
}

// ---- picture pixmaps --------------------------------------------------------------------------

TEST_F(ExposureViews, MemberPixmapPicksPreviewOrFullBuffer)
{
    REQUIRE_GUI();
    CExposure e;
    MakeTwoColourExposure(e);

    const struct {
        bool previewMode;
        int w, h;
        QRgb colour;
    } cases[] = {
        {false, 200, 150, qRgb(255, 0, 0)},  // small boxes always draw the preview
        {true, 200, 150, qRgb(255, 0, 0)},
        {false, 800, 600, qRgb(0, 0, 255)},  // large box, preview mode off: full picture
        {true, 400, 300, qRgb(255, 0, 0)},
    };
    for (const auto& c : cases) {
        IExposure::sm_Options.bPreviewMode = c.previewMode;
        const QPixmap pixmap = e.CreatePixmap(c.w, c.h);
        ASSERT_FALSE(pixmap.isNull());
        EXPECT_EQ(pixmap.size(), QSize(c.w, c.h)) << c.previewMode << " " << c.w;
        EXPECT_EQ(PixelAt(pixmap, c.w / 2, c.h / 2), c.colour) << c.previewMode << " " << c.w;
    }
}

TEST_F(ExposureViews, StaticPixmapDrawsTheWholePictureIntoTheBox)
{
    REQUIRE_GUI();
    // Left half white, right half black: the halves must survive the shrink.
    const unsigned w = 64, h = 32;
    std::vector<unsigned short> picture(w * h * 3, 0);
    for (unsigned y = 0; y < h; ++y)
        for (unsigned x = 0; x < w / 2; ++x)
            for (int c = 0; c < 3; ++c)
                picture[(y * w + x) * 3 + c] = 0xFFFF;
    const QPixmap pixmap = IExposure::CreatePixmap(picture.data(), w, h, 16, 8);
    ASSERT_EQ(pixmap.size(), QSize(16, 8));
    EXPECT_EQ(PixelAt(pixmap, 2, 4), qRgb(255, 255, 255));
    EXPECT_EQ(PixelAt(pixmap, 13, 4), qRgb(0, 0, 0));
}

TEST_F(ExposureViews, BackgroundColourFollowsPixmapAndHistogram)
{
    REQUIRE_GUI();
    IExposure::sm_Options.bPreviewMode = true;
    CExposure e;
    e.m_uiWidth = e.m_uiPreviewWidth = 100;
    e.m_uiHeight = e.m_uiPreviewHeight = 80;
    ASSERT_TRUE(e.CreateBuffer());
    FillRGB(e.m_pPreviewBuffer, 100 * 80, 0x1000, 0x8000, 0xC000);
    FillRGB(e.m_pBuffer, 100 * 80, 0x1000, 0x8000, 0xC000);

    const QPixmap pixmap = e.CreatePixmap(0, 0);  // no box: the picture's own size
    EXPECT_EQ(pixmap.size(), QSize(100, 80));
    EXPECT_EQ(IExposure::sm_pbBackgroundColor[0], 0x10);
    EXPECT_EQ(IExposure::sm_pbBackgroundColor[1], 0x80);
    EXPECT_EQ(IExposure::sm_pbBackgroundColor[2], 0xC0);

    e.CreateHistogram(-1, -1, true, true, true, true, false);
    EXPECT_EQ(IExposure::sm_pbBackgroundColor[0], 46);
    EXPECT_EQ(IExposure::sm_pbBackgroundColor[1], 46);
    EXPECT_EQ(IExposure::sm_pbBackgroundColor[2], 46);

    // A box inside the picture leaves the colour alone.
    e.CreatePixmap(50, 40);
    EXPECT_EQ(IExposure::sm_pbBackgroundColor[0], 46);
}

TEST_F(ExposureViews, ScratchGrowsForBoxesLargerThanItIs)
{
    REQUIRE_GUI();
    CExposure small;
    small.m_uiWidth = small.m_uiPreviewWidth = 10;
    small.m_uiHeight = small.m_uiPreviewHeight = 10;
    ASSERT_TRUE(small.CreateBuffer());
    FillRGB(small.m_pBuffer, 100, 0xFFFF, 0xFFFF, 0xFFFF);

    // The picture is enlarged into a box far beyond any holder's picture.
    const QPixmap pixmap = IExposure::CreatePixmap(small.m_pBuffer, 10, 10, 600, 500);
    ASSERT_EQ(pixmap.size(), QSize(600, 500));
    EXPECT_GE(IExposure::sm_uiRGBAPixels, 600u * 500u);
    EXPECT_EQ(PixelAt(pixmap, 599, 499), qRgb(255, 255, 255));
}

// ---- weight maps ------------------------------------------------------------------------------

TEST_F(ExposureViews, WeightedPixmapTintsWithEachExposuresWeights)
{
    REQUIRE_GUI();
    IExposure::sm_Options.bPreviewMode = true;
    CExposure e;
    MakeTwoColourExposure(e);
    std::fill(e.m_pPreviewWeightMap, e.m_pPreviewWeightMap + 500 * 375, 0xFFFF);
    std::fill(e.m_pWeightMap, e.m_pWeightMap + 1000 * 750, 0);

    // Full opacity: only the weights show; the first exposure tints red, the third blue.
    QPixmap pixmap = e.CreatePixmapWeighted(400, 300, 1.f, &e, nullptr, nullptr);
    ASSERT_EQ(pixmap.size(), QSize(400, 300));
    EXPECT_EQ(PixelAt(pixmap, 10, 10), qRgb(255, 0, 0));
    pixmap = e.CreatePixmapWeighted(400, 300, 1.f, nullptr, nullptr, &e);
    EXPECT_EQ(PixelAt(pixmap, 10, 10), qRgb(0, 0, 255));
    // No opacity: the picture alone (the red preview).
    pixmap = e.CreatePixmapWeighted(400, 300, 0.f, nullptr, &e, nullptr);
    EXPECT_EQ(PixelAt(pixmap, 10, 10), qRgb(255, 0, 0));
    EXPECT_EQ(IExposure::sm_pbBackgroundColor[0], 46);

    // Preview mode off with a small box: preview picture and the preview weights with it.
    IExposure::sm_Options.bPreviewMode = false;
    pixmap = e.CreatePixmapWeighted(200, 150, 1.f, nullptr, &e, nullptr);
    ASSERT_EQ(pixmap.size(), QSize(200, 150));
    EXPECT_EQ(PixelAt(pixmap, 10, 10), qRgb(0, 255, 0));
    // Large box: full picture with the full-size (zero) weights.
    pixmap = e.CreatePixmapWeighted(800, 600, 1.f, nullptr, &e, nullptr);
    EXPECT_EQ(PixelAt(pixmap, 10, 10), qRgb(0, 0, 0));
}

TEST_F(ExposureViews, WeightmapPictureShowsTheWeightsAsGrey)
{
    REQUIRE_GUI();
    for (bool previewMode : {true, false}) {
        IExposure::sm_Options.bPreviewMode = previewMode;
        CExposure e;
        MakeTwoColourExposure(e);
        std::fill(e.m_pPreviewWeightMap, e.m_pPreviewWeightMap + 500 * 375, 0x4000);
        std::fill(e.m_pWeightMap, e.m_pWeightMap + 1000 * 750, 0xC000);
        const QPixmap pixmap = e.CreatePixmapFromWeightmap(300, 300);
        // The map is 4:3, so the box becomes 300 x 225.
        ASSERT_EQ(pixmap.size(), QSize(300, 225)) << previewMode;
        const int grey = previewMode ? 0x40 : 0xC0;
        EXPECT_EQ(PixelAt(pixmap, 150, 100), qRgb(grey, grey, grey)) << previewMode;
    }
}

// ---- the engine renderers' words -----------------------------------------------------------------

// The picture and weight pixmaps are exactly the words of the engine's renderers, in every
// display mode.
TEST_F(ExposureViews, PixmapsAreTheEngineRenderersWords)
{
    REQUIRE_GUI();
    const int savedLimit = RZ_UI_GetLimitPixelMode(), savedMode = RZ_UI_GetDisplayGammaHDRMode();
    const float savedGamma = RZ_UI_GetHDRGammaValue();
    const unsigned w = 123, h = 77, bw = 50, bh = 31;
    std::vector<unsigned short> picture((size_t)w * h * 3);
    uint32_t s = 99;
    for (auto& v : picture) {
        s = s * 1664525u + 1013904223u;
        v = (unsigned short)(s >> 16);
    }
    auto words = [](const QPixmap& p) {
        const QImage image = p.toImage().convertToFormat(QImage::Format_ARGB32);
        std::vector<uint32_t> out;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                out.push_back(image.pixel(x, y));
        return out;
    };
    RZ_UI_SetHDRGammaValue(1.7f);
    RZ_UI_SetDisplayGammaHDRMode(1);
    for (int mode = 0; mode < 3; ++mode) {
        RZ_UI_SetLimitPixelMode(mode == 2 ? 1 : 0);
        IExposure::sm_Options.bGammaView = mode == 1;
        std::vector<uint32_t> expected((size_t)bw * bh);
        RZ_UI_previewColor(picture.data(), expected.data(), mode == 1 ? 1 : 0, bw, bh, bw, w, h,
                           0, 0, w, h);
        const QPixmap pixmap = IExposure::CreatePixmap(picture.data(), w, h, bw, bh);
        ASSERT_EQ(pixmap.size(), QSize(bw, bh));
        EXPECT_EQ(words(pixmap), expected) << "mode " << mode;
    }
    RZ_UI_SetLimitPixelMode(savedLimit);
    RZ_UI_SetDisplayGammaHDRMode(savedMode);
    RZ_UI_SetHDRGammaValue(savedGamma);

    // The weight-map picture.
    IExposure::sm_Options.bPreviewMode = true;
    CExposure e;
    e.m_uiWidth = e.m_uiPreviewWidth = w;
    e.m_uiHeight = e.m_uiPreviewHeight = h;
    ASSERT_TRUE(e.CreateBuffer());
    for (size_t i = 0; i < (size_t)w * h; ++i) {
        e.m_pPreviewWeightMap[i] = picture[i * 3];
        e.m_pPreviewManualWeightMap[i] = (short)(picture[i * 3 + 1] - 32768);
    }
    const QPixmap weights = e.CreatePixmapFromWeightmap(bw, bh);
    ASSERT_FALSE(weights.isNull());
    const int dw = weights.width(), dh = weights.height();
    std::vector<uint32_t> expected((size_t)dw * dh);
    RZ_UI_previewWeightmap(e.m_pPreviewWeightMap, e.m_pPreviewManualWeightMap, expected.data(),
                           dw, dh, dw, w, h, 0, 0, w, h);
    EXPECT_EQ(words(weights), expected);
}

// ---- histogram ------------------------------------------------------------------------------

TEST_F(ExposureViews, HistogramBoxIsReducedToThePicture)
{
    REQUIRE_GUI();
    std::vector<unsigned short> picture(100 * 80 * 3, 0x8000);
    QPixmap pixmap =
        IExposure::CreateHistogram(picture.data(), 100, 80, 300, 200, true, true, true, true, false);
    EXPECT_EQ(pixmap.size(), QSize(100, 80));
    pixmap = IExposure::CreateHistogram(picture.data(), 100, 80, 60, 40, true, false, false,
                                        false, false);
    EXPECT_EQ(pixmap.size(), QSize(60, 40));
    // Dark background at the top left, away from the grid and the mid-grey peak.
    EXPECT_EQ(PixelAt(pixmap, 3, 1), qRgb(0x20, 0x20, 0x20));
}

TEST_F(ExposureViews, MemberHistogramOfTheWholePictureAndOfABox)
{
    REQUIRE_GUI();
    IExposure::sm_Options.bPreviewMode = false;
    CExposure e;
    MakeTwoColourExposure(e);
    // Both negative: the picture's own size (full size, preview mode off).
    EXPECT_EQ(e.CreateHistogram(-1, -1, true, true, true, true, false).size(), QSize(1000, 750));
    // A small box draws from the preview.
    EXPECT_EQ(e.CreateHistogram(200, 100, true, true, true, true, false).size(), QSize(200, 100));
}

// The histogram pixmap is the engine's diagram (full grid) word for word.
TEST_F(ExposureViews, HistogramIsTheEngineDiagram)
{
    REQUIRE_GUI();
    std::vector<unsigned short> picture(400 * 300 * 3);
    for (size_t i = 0; i < picture.size(); ++i)
        picture[i] = (unsigned short)((i * 2654435761u) >> 16);
    const struct {
        bool s[5];
    } cases[] = {{{true, true, true, true, false}}, {{true, false, false, false, true}},
                 {{false, true, false, true, false}}};
    for (const auto& c : cases) {
        const QPixmap pixmap = IExposure::CreateHistogram(picture.data(), 400, 300, 256, 100,
                                                          c.s[0], c.s[1], c.s[2], c.s[3], c.s[4]);
        const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(image.size(), QSize(256, 100));
        std::vector<uint32_t> expected(256 * 100);
        ASSERT_EQ(RZ_UI_calcHistogram(picture.data(), expected.data(), 256, 400, 300, 256, 100,
                                      c.s[0], c.s[1], c.s[2], c.s[3], c.s[4], 1),
                  0);
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 256; ++x)
                ASSERT_EQ((uint32_t)image.pixel(x, y), expected[(size_t)y * 256 + x])
                    << x << "," << y;
    }
}

// ---- the GUI-thread pixmap service -------------------------------------------------------------

class PixmapCreator : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!EnsureGuiApplication())
            GTEST_SKIP() << "another test made a non-GUI application";
        ASSERT_NE(HDRPixmapService::instance(), nullptr);
        m_Signals = 0;
        m_Connection = QObject::connect(
            HDRPixmapService::instance(), &HDRPixmapService::CreatePixmapThreadSafeSignal,
            HDRPixmapService::instance(), [this]() { ++m_Signals; }, Qt::DirectConnection);
    }
    void TearDown() override { QObject::disconnect(m_Connection); }

    static QImage Image(int w, int h, QRgb colour)
    {
        QImage image(w, h, QImage::Format_ARGB32);
        image.fill(colour);
        return image;
    }

    std::atomic<int> m_Signals{0};
    QMetaObject::Connection m_Connection;
};

TEST_F(PixmapCreator, GuiThreadConvertsAtOnce)
{
    QImage image = Image(7, 5, qRgb(10, 20, 30));
    HDRPixmapCreator creator(&image);
    ASSERT_FALSE(creator.m_Pixmap.isNull());
    EXPECT_EQ(creator.m_Pixmap.size(), QSize(7, 5));
    EXPECT_EQ(PixelAt(creator.m_Pixmap, 3, 2), qRgb(10, 20, 30));
    EXPECT_EQ(m_Signals.load(), 0);  // no request travels to the event loop

    // Refilling an existing creator replaces its pixmap.
    QImage second = Image(3, 2, qRgb(200, 0, 0));
    creator.Create(&second);
    EXPECT_EQ(creator.m_Pixmap.size(), QSize(3, 2));
    EXPECT_EQ(creator.m_pImage, &second);

    HDRPixmapCreator none(nullptr);
    EXPECT_TRUE(none.m_Pixmap.isNull());
    HDRPixmapCreator empty;
    EXPECT_TRUE(empty.m_Pixmap.isNull());
    EXPECT_EQ(empty.m_pImage, nullptr);
}

TEST_F(PixmapCreator, WorkerThreadWaitsForTheGuiThread)
{
    QImage image = Image(9, 4, qRgb(0, 128, 255));
    std::atomic<bool> done{false};
    QPixmap result;
    std::thread worker([&]() {
        HDRPixmapCreator creator(&image);
        result = creator.m_Pixmap;
        done = true;
    });

    // While the GUI thread does not return to its event loop the worker keeps waiting.
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    EXPECT_FALSE(done.load());

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done.load() && std::chrono::steady_clock::now() < deadline)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    worker.join();

    ASSERT_TRUE(done.load());
    EXPECT_EQ(m_Signals.load(), 1);
    ASSERT_FALSE(result.isNull());
    EXPECT_EQ(result.size(), QSize(9, 4));
    EXPECT_EQ(PixelAt(result, 8, 3), qRgb(0, 128, 255));
}

TEST_F(PixmapCreator, WorkerRequestsOneAfterAnother)
{
    // Two workers at once are served one after the other, each with its own picture.
    QImage a = Image(5, 5, qRgb(255, 0, 0)), b = Image(6, 6, qRgb(0, 255, 0));
    std::atomic<int> finished{0};
    QPixmap pa, pb;
    std::thread first([&]() { pa = HDRPixmapCreator(&a).m_Pixmap; ++finished; });
    std::thread second([&]() { pb = HDRPixmapCreator(&b).m_Pixmap; ++finished; });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (finished.load() < 2 && std::chrono::steady_clock::now() < deadline) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        // A GUI-thread request in between does not disturb a waiting worker.
        QImage local = Image(2, 2, qRgb(1, 2, 3));
        EXPECT_EQ(HDRPixmapCreator(&local).m_Pixmap.size(), QSize(2, 2));
    }
    first.join();
    second.join();
    ASSERT_EQ(finished.load(), 2);
    EXPECT_EQ(pa.size(), QSize(5, 5));
    EXPECT_EQ(pb.size(), QSize(6, 6));
    EXPECT_EQ(PixelAt(pa, 1, 1), qRgb(255, 0, 0));
    EXPECT_EQ(PixelAt(pb, 1, 1), qRgb(0, 255, 0));
}

}  // namespace
