// Screenshots of the presets dock, floating, with the shipped presets and their previews of
// the first focus-ring photograph ("presets_dock.png"), and of the combination window over
// the same presets ("preset_combine_<language>.png", in the language of NEVKO_SCREENSHOT_QM).
// Saved in NEVKO_SCREENSHOT_DIR; without that folder (or the photograph) the test reports
// itself skipped.
#include <QDir>
#include <QImage>
#include <QThread>
#include <QtTest>

#include "tests/shared/buildpaths.h"
#include "engine/core/RZ_system.h"
#include "engine/RZ_calc.h"
#include "gui/windows/hdrpresetcombinewindow.h"
#include "gui/kit/GUI_combobox.h"
#include "tests/gui/guitestsupport.h"
#include "tests/gui/presetsdocktestsupport.h"
#include "test_registry.h"

namespace {

// Runs each tile's chain on the photograph fitted into the label.
struct SPhotoHost : IPresetsDockHost {
    std::vector<unsigned short> picture;
    QSize size;
    bool RenderTilePreview(CPostProcessing* chain, HDRPresetGroupBox* tile) override
    {
        if (!CPostProcessing::InitBuffer(picture.data(), size, tile->PictureLabel()->size(), true))
            return false;
        chain->Process(unsigned(size.width()), unsigned(size.height()), true);
        tile->UpdateLabelPixmap();
        return true;
    }
};

}  // namespace

class PresetsDockScreenshotTest : public QObject
{
    Q_OBJECT

    QString m_Out;
    SPhotoHost m_Host;
    QString m_SkipReason;

private slots:
    void initTestCase()
    {
        m_Out = qEnvironmentVariable("NEVKO_SCREENSHOT_DIR");
        if (m_Out.isEmpty()) {
            m_SkipReason = QStringLiteral("NEVKO_SCREENSHOT_DIR is not set: no screenshot taken");
            return;
        }
        const QImage photo(QStringLiteral(NEVKO_TESTDATA_DIR "/focus-ring/step0.jpg"));
        if (photo.isNull()) {
            m_SkipReason = QStringLiteral("The focus-ring photographs are not available");
            return;
        }
        QVERIFY(QDir().mkpath(m_Out));
        RZ_UI_Init(nullptr, QThread::idealThreadCount());
        const QImage small = photo.scaled(800, 600, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                                 .convertToFormat(QImage::Format_RGB888);
        m_Host.size = small.size();
        for (int y = 0; y < small.height(); ++y)
            for (int x = 0; x < small.width(); ++x) {
                const QRgb c = small.pixel(x, y);
                for (int v : {qRed(c), qGreen(c), qBlue(c)})
                    m_Host.picture.push_back((unsigned short)(v * 257));
            }
    }

    // A skip in initTestCase would make every later class of this process run nothing
    // (Qt 6.4 keeps the skip), so the reason is kept and each function skips on its own.
    void init()
    {
        if (!m_SkipReason.isEmpty())
            QSKIP(qPrintable(m_SkipReason));
    }

    void floatingDockWithPreviews()
    {
        const QString out = m_Out;
        SPhotoHost& host = m_Host;
        presetstest::Folders folders;
        qputenv("NEVKO_SETTINGS_DIR", buildpaths::InSource("/resources/settings").toLocal8Bit());
        HDRPresetsDockWidget dock(QStringLiteral("Voreinstellungen"), nullptr, Qt::WindowFlags(), &host, nullptr,
                                  folders.User());
        QCOMPARE(dock.PresetCount(), 12);
        dock.setFloating(true);
        dock.show();  // floating: the dock may now grow beyond the docked width
        dock.resize(900, 1000);
        QTest::qWait(50);
        QCOMPARE(dock.width(), 900);
        dock.ReLayout();
        dock.LabelClicked(dock.GetPresetGroupBox(0));
        for (int i = 0; i < dock.PresetCount(); ++i)
            dock.GetPresetGroupBox(i)->m_bPreviewDone = false;
        for (int tick = 0; tick < 12; ++tick)
            QVERIFY(QMetaObject::invokeMethod(&dock, "createOnePreview"));
        QTest::qWait(100);
        QVERIFY(dock.grab().save(out + QStringLiteral("/presets_dock.png")));
        CPostProcessing::DeleteBuffer();
    }

    // The combination window with two shipped presets and the previews of both and of
    // their combination.
    void combinationWindow()
    {
        guitest::ScreenshotTranslator translator;
        presetstest::Folders folders;
        qputenv("NEVKO_SETTINGS_DIR", buildpaths::InSource("/resources/settings").toLocal8Bit());
        HDRPresetsDockWidget dock(QStringLiteral("Voreinstellungen"), nullptr, Qt::WindowFlags(), &m_Host, nullptr,
                                  folders.User());
        QVERIFY(dock.PresetCount() >= 8);
        dock.LabelClicked(dock.GetPresetGroupBox(2));
        HDRPresetCombineWindow window(nullptr, &dock);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.SelectorB()->setCurrentIndex(7);
        QTest::qWait(100);
        QVERIFY(!window.ResultTile()->title().isEmpty());
        QVERIFY(window.grab().save(m_Out + QStringLiteral("/preset_combine") +
                                   (translator.Installed() ? translator.Suffix() : QStringLiteral("_de")) +
                                   QStringLiteral(".png")));
        window.close();
        CPostProcessing::DeleteBuffer();
    }
};

NEVKO_REGISTER_QTEST(PresetsDockScreenshotTest)
#include "presetsdock_screenshot_test.moc"
