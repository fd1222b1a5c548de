// Screenshots of the selective painter's composite page (a photograph loaded into the first
// composite mask) and of the texture selector with its database row unfolded. Saved as PNG
// in NEVKO_SCREENSHOT_DIR in the language of NEVKO_SCREENSHOT_QM; without the folder the test
// reports itself skipped.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include "engine/core/RZ_memory.h"
#include "engine/core/RZ_system.h"
#include "gui/commands/usertexturecommands.h"
#include "gui/docks/hdrpostprocessingdockwidget.h"
#include "gui/kit/hdrdialogs.h"
#include "gui/painters/sepamaskcontrols.h"
#include "gui/painters/sepatexturedb.h"
#include "model/usertextures.h"
#include "runtime/hdrprogresswindow.h"
#include "runtime/stylesheetcodes.h"
#include "test_registry.h"
#include "tests/gui/guitestsupport.h"
#include "tests/gui/sepapanelstestsupport.h"

#include <vector>

namespace {

// Answers every host request with nothing: empty file names, choice -1, an image save that reports
// failure and errors that go nowhere, so the texture commands can be built without any dialog
// appearing.
class ShotTextureHost : public IUserTextureHost
{
public:
    QString AskImageFile() override { return QString(); }
    int AskChoice(const QString&, const QString&, const QStringList&, const QString&, const QString&) override
    {
        return -1;
    }
    QString AskOpenFile(const QString&, const QString&, const QString&) override { return QString(); }
    QString AskSaveFile(const QString&, const QString&, const QString&, const QString&) override { return QString(); }
    bool SaveImage(const QString&, const uint16_t*, int, int) override { return false; }
    void ShowError(const QString&, const QString&) override {}
};

}  // namespace

class SePaMaskPagesScreenshotTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        RZ_UI_Init(nullptr, QThread::idealThreadCount());
        // Every display choice a progress thread asks for comes back as 0 during the test;
        // cleanupTestCase removes the source again.
        HDRProgressThread::SetDisplayChoiceSource([] { return 0; });
    }
    void cleanupTestCase() { HDRProgressThread::SetDisplayChoiceSource(nullptr); }

    void compositePageAndTextureSelector()
    {
        const QString out = qEnvironmentVariable("NEVKO_SCREENSHOT_DIR");
        if (out.isEmpty())
            QSKIP("NEVKO_SCREENSHOT_DIR is not set: no screenshots taken");
        const QString photo = QStringLiteral(NEVKO_TESTDATA_DIR "/focus-ring/step0.jpg");
        // The photograph path is built from the compile-time test data folder; without the file
        // the test skips rather than fails.
        if (!QFile::exists(photo))
            QSKIP("The focus-ring photographs are not available");
        guitest::ScreenshotTranslator translator;
        const QString suffix = translator.Suffix();

        sepagui::CTestWindow window;
        QImage source(600, 400, QImage::Format_RGB32);
        source.fill(QColor(70, 80, 90));
        window.Open(source);
        // The layer effect list is filled by the post-processing dock, as in the program.
        HDRPostProcessingDockWidget dock(QStringLiteral("Experte"));
        CSePa_MaskControls controls(&window);
        // Without this connection, choosing a mask in the panel would not select it in the
        // container.
        connect(&controls, &CSePa_MaskControls::SigSelected, &window.masks, &CSePa_MaskContainer::OnSelectMask);
        // The program's own style sheet, as the window shows the panel.
        GUI::InitDialogResources();
        QVERIFY(setStyleSheetFromCSS(&controls));
        controls.resize(350, 820);
        controls.show();
        // Type 1 is the composite type; checking its button as well makes the type row match the
        // page shown.
        controls.OnTypeSelected(1);
        controls.TypeButton(1)->setChecked(true);
        // Only an active mask shows the composite controls instead of the empty page.
        window.masks.GetSelectedMaskBufferParam()->bActive = true;
        window.fileAnswer = photo;
        // The click opens the window's file dialog, which answers with fileAnswer, so the
        // photograph is loaded into the first composite slot.
        controls.COM_OnImageClicked();
        controls.AutoAspectButton()->click();
        // 0x11 reports a new picture and new icons, so the thumbnail shows the loaded photograph.
        controls.Update(0x11);
        QVERIFY(QTest::qWaitForWindowExposed(&controls));
        QVERIFY(controls.grab().save(out + QStringLiteral("/sepa_composite_page%1.png").arg(suffix)));

        QTemporaryDir user;
        const QString folder = user.path() + "/";
        CUserTextures textures(folder, {folder + "Addons/textures/", folder + "textures/", folder + "system/"});
        ShotTextureHost host;
        CUserTextureCommands commands(&host, &textures);
        // Slots 0, 9 and 18 get one texture file each, so three cells of the grid show user
        // textures.
        for (int n : {0, 9, 18})
        {
            QDir().mkpath(QFileInfo(textures.FilePath(n)).path());
            std::vector<uint16_t> data(size_t(kUserTextureFileBytes / 2));
            for (size_t i = 0; i < data.size(); ++i)
                data[i] = uint16_t(((i / 3) % kUserTextureSide) * 65535 / kUserTextureSide * ((i % 3) + n % 3 + 1) / 4);
            QFile file(textures.FilePath(n));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(reinterpret_cast<const char*>(data.data()), kUserTextureFileBytes);
        }
        textures.SelectivePainterUpdateTextures();
        window.userTextures = &textures;
        window.userTextureCommands = &commands;
        CSePa_Selector selector(&window);
        QVERIFY(setStyleSheetFromCSS(&selector));
        selector.resize(1000, 900);
        // 809 opens the selector with cell 9 marked, one of the cells holding a user texture.
        selector.Init(809);
        selector.show();
        QVERIFY(QTest::qWaitForWindowExposed(&selector));
        // Unfolds the database row so its buttons appear in the screenshot; the short wait lets it
        // lay out and paint before the grab.
        selector.DatabaseControls()->OnShowSetControls();
        QTest::qWait(50);
        QVERIFY(selector.grab().save(out + QStringLiteral("/sepa_texture_database%1.png").arg(suffix)));
        // Releases the texture data loaded for the selector before the temporary folder is deleted
        // at the end of the scope.
        RZ_UI_FreeTexturesData();
    }
};

NEVKO_REGISTER_QTEST(SePaMaskPagesScreenshotTest)
#include "sepamaskpages_screenshot_test.moc"
