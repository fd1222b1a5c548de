// Screenshot of the presets dock, floating, with the shipped presets and their previews of
// the first focus-ring photograph. Saved as "presets_dock.png" in NEVKO_SCREENSHOT_DIR;
// without that folder (or the photograph) the test reports itself skipped.
#include <QDir>
#include <QImage>
#include <QThread>
#include <QtTest>

#include "tests/shared/buildpaths.h"
#include "engine/core/RZ_system.h"
#include "engine/RZ_calc.h"
#include "presetsdocktestsupport.h"
#include "test_registry.h"

namespace {

// Runs each tile's chain on the photograph fitted into the label.
struct SPhotoHost : IPresetsDockHost {
    // The photograph as interleaved 16-bit RGB, filled by the test.
    std::vector<unsigned short> picture;
    // The photograph's size in pixels.
    QSize size;
    bool RenderTilePreview(CPostProcessing* chain, HDRPresetGroupBox* tile) override
    {
        // InitBuffer receives the picture, its size and the tile label's size. If it fails, the
        // tile gets no preview.
        if (!CPostProcessing::InitBuffer(picture.data(), size, tile->PictureLabel()->size(), true))
            return false;
        // The chain processes the buffer prepared above at the picture's size.
        chain->Process(unsigned(size.width()), unsigned(size.height()), true);
        // The label then shows the result.
        tile->UpdateLabelPixmap();
        return true;
    }
};

}  // namespace

class PresetsDockScreenshotTest : public QObject
{
    Q_OBJECT

private slots:
    void floatingDockWithPreviews()
    {
        // The output folder comes from the environment. Without it, the test is skipped.
        const QString out = qEnvironmentVariable("NEVKO_SCREENSHOT_DIR");
        if (out.isEmpty())
            QSKIP("NEVKO_SCREENSHOT_DIR is not set: no screenshot taken");
        const QImage photo(QStringLiteral(NEVKO_TESTDATA_DIR "/focus-ring/step0.jpg"));
        if (photo.isNull())
            QSKIP("The focus-ring photographs are not available");
        // mkpath creates the folder with any missing parents, and it also succeeds when the folder
        // exists.
        QVERIFY(QDir().mkpath(out));
        // The engine is initialised with one thread per core before any chain runs.
        RZ_UI_Init(nullptr, QThread::idealThreadCount());
        // Fits within 480 × 360 while keeping the aspect ratio.
        const QImage small = photo.scaled(480, 360, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                                 .convertToFormat(QImage::Format_RGB888);
        SPhotoHost host;
        host.size = small.size();
        for (int y = 0; y < small.height(); ++y)
            for (int x = 0; x < small.width(); ++x) {
                const QRgb c = small.pixel(x, y);
                // Each channel × 257 maps 0..255 to 0..65535, and pixels are stored row by row in
                // red, green, blue order.
                for (int v : {qRed(c), qGreen(c), qBlue(c)})
                    host.picture.push_back((unsigned short)(v * 257));
            }
        // Folders gives a fresh temporary user folder. The next line points the settings variable
        // at the shipped settings, so the dock loads the shipped presets. Folders' destructor
        // restores the previous variable.
        presetstest::Folders folders;
        qputenv("NEVKO_SETTINGS_DIR", buildpaths::InSource("/resources/settings").toLocal8Bit());
        HDRPresetsDockWidget dock(QStringLiteral("Voreinstellungen"), nullptr, Qt::WindowFlags(), &host, nullptr,
                                  folders.User());
        // The twelve shipped presets.
        QCOMPARE(dock.PresetCount(), 12);
        dock.setFloating(true);
        dock.show();  // floating: the dock may now grow beyond the docked width
        dock.resize(900, 1000);
        QTest::qWait(50);
        // The resize took effect while floating.
        QCOMPARE(dock.width(), 900);
        dock.ReLayout();
        // Selects the first tile.
        dock.LabelClicked(dock.GetPresetGroupBox(0));
        // Every tile is marked as not previewed. createOnePreview is then called by name through
        // the meta-object system, twelve times, once per preset counted above.
        for (int i = 0; i < dock.PresetCount(); ++i)
            dock.GetPresetGroupBox(i)->m_bPreviewDone = false;
        for (int tick = 0; tick < 12; ++tick)
            QVERIFY(QMetaObject::invokeMethod(&dock, "createOnePreview"));
        // Gives the last paints time to finish before the grab.
        QTest::qWait(100);
        QVERIFY(dock.grab().save(out + QStringLiteral("/presets_dock.png")));
        // Releases the buffer that InitBuffer set up.
        CPostProcessing::DeleteBuffer();
    }
};

NEVKO_REGISTER_QTEST(PresetsDockScreenshotTest)
#include "presetsdock_screenshot_test.moc"
