// Saving the result through the main window's command: the remembered format and folder,
// the suffix of the selected filter, send-to saves, the full-size recompute around a save
// in preview mode, the point of interest around a save, which picture is written, the crop
// window's answer, failed writes, and the fused focus-ring series saved in all eleven forms.
#include <QCheckBox>
#include <QPushButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <FreeImage.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "app/hdrmainwindow.h"
#include "app/resultsaveservices.h"
#include "gui/windows/cropcontrols.h"
#include "gui/windows/cropselection.h"
#include "gui/windows/cropwindow.h"
#include "gui/kit/GUI_combobox.h"
#include "gui/kit/GUI_lineedit.h"
#include "engine/RZ_calc.h"
#include "gui/windows/hdroptionswindow.h"
#include "gui/windows/hdrpositionpicker.h"
#include "gui/docks/hdrpostprocessingdockwidget.h"
#include "gui/commands/placeholdercalls.h"
#include "model/exposure.h"
#include "model/croprecord.h"
#include "model/exposureseries.h"
#include "model/imagefileoutput.h"
#include "model/options.h"
#include "runtime/hdrprogresswindow.h"
#include "shellwindowsupport.h"
#include "test_registry.h"

namespace {

// Answers of the parts that arrive with later work: the crop window's result, the
// preview-mode switch (switching COptions' flag as its handler would after recomputing)
// and the post-processing output.
class FakeSaveServices : public IResultSaveServices
{
public:
    SCropResult crop;
    int cropShown = 0;
    int toggles = 0;
    std::vector<unsigned short> processed;  // empty: no chain
    std::function<void()> onToggle;

    FakeSaveServices() { crop.bRejected = false; }
    SCropResult ShowResultCropWindow() override
    {
        ++cropShown;
        return crop;
    }
    void TogglePreviewMode() override
    {
        ++toggles;
        if (onToggle)
            onToggle();
        COptions::getInstance()->m_bPreviewMode = !COptions::getInstance()->m_bPreviewMode;
    }
    unsigned short* PostProcessingBuffer() override { return processed.empty() ? nullptr : processed.data(); }
};

// Progress windows stay closed (an error line would wait for "Fortfahren").
int NoProgressDisplay()
{
    return 0;
}

QSize ImageSize(const QString& path)
{
    const QByteArray file = QFile::encodeName(path);
    FIBITMAP* b = FreeImage_Load(FreeImage_GetFileType(file.constData(), 0), file.constData(), 0);
    if (!b)
        return QSize();
    const QSize size(static_cast<int>(FreeImage_GetWidth(b)), static_cast<int>(FreeImage_GetHeight(b)));
    FreeImage_Unload(b);
    return size;
}

}  // namespace

class HDRMainWindowSaveResultTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<shelltest::ShellWindow> m_pWindow;
    std::unique_ptr<QTemporaryDir> m_pOut;
    std::unique_ptr<CExposureSeries> m_pSeries;
    shelltest::FakeDialogs* m_pDialogs = nullptr;
    FakeSaveServices* m_pServices = nullptr;
    bool m_bSavedPreview = true;
    // Presses "Fortfahren" of a progress scope that waits after an error line.
    QTimer m_Continue;

    HDRMainWindow* w() const { return m_pWindow->get(); }
    QString Out(const QString& name) const { return m_pOut->filePath(name); }
    QString FormatFile() const { return m_pWindow->User() + QStringLiteral("lastsaveformat.ini"); }
    QVariant Stored(const char* key) const
    {
        QSettings settings(FormatFile(), QSettings::IniFormat);
        return settings.value(QLatin1String(key));
    }
    void Remember(unsigned index) const
    {
        QSettings settings(FormatFile(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("lastSavedFormat"), index);
    }
    // Saves interactively with the dialog answering name.
    void SaveAs(const QString& name)
    {
        m_pDialogs->fileAnswer = name;
        w()->saveResultImage();
    }

private slots:
    void init()
    {
        shelltest::EnsureEngine();
        HDRProgressThread::SetDisplayChoiceSource(&NoProgressDisplay);
        m_Continue.setInterval(10);
        connect(&m_Continue, &QTimer::timeout, this, [] {
            if (HDRProgressThread* scope = HDRProgressThread::GetInstance())
                scope->continueClicked();
        });
        m_Continue.start();
        m_bSavedPreview = COptions::getInstance()->m_bPreviewMode;
        COptions::getInstance()->m_bPreviewMode = false;
        m_pWindow = std::make_unique<shelltest::ShellWindow>();
        m_pOut = std::make_unique<QTemporaryDir>();
        m_pDialogs = shelltest::InstallFakeDialogs(w());
        auto services = std::make_unique<FakeSaveServices>();
        m_pServices = services.get();
        w()->SetResultSaveServices(std::move(services));
        m_pSeries = shelltest::MainSeries(3, true);
        QVERIFY(m_pSeries->HDR(true, true));
        w()->updateDockWidgets(HDRMainWindow::eExposureSeries);
    }
    void cleanup()
    {
        SetImageWriteFailureHook(nullptr);
        m_pSeries.reset();
        m_pWindow.reset();
        COptions::getInstance()->m_bPreviewMode = m_bSavedPreview;
        HDRProgressThread::SetDisplayChoiceSource(nullptr);
        m_Continue.stop();
        m_Continue.disconnect();
    }

    void rememberedFormatAndFolder()
    {
        // The first save preselects JPEG and starts at the merged name.
        SaveAs(Out(QStringLiteral("a.tiff")));
        QCOMPARE(m_pDialogs->lastSelectedFilter, QStringLiteral("Jpeg 8-Bit (*.jpg)"));
        QCOMPARE(m_pServices->cropShown, 1);
        QVERIFY(m_pDialogs->lastDir.endsWith(m_pSeries->GetMergedFilename(30, true)));
        QCOMPARE(ImageSize(Out(QStringLiteral("a.tiff"))), QSize(256, 256));
        QCOMPARE(Stored("lastSavedFormat").toUInt(), 2u);
        QCOMPARE(Stored("lastDialogPath").toString(), m_pOut->path());

        SaveAs(Out(QStringLiteral("b.TIF")));
        QCOMPARE(m_pDialogs->lastSelectedFilter, QStringLiteral("TIFF 16-Bit (*.tiff)"));
        QCOMPARE(Stored("lastSavedFormat").toUInt(), 0u);
        QVERIFY(m_pDialogs->lastDir.startsWith(m_pOut->path() + QLatin1Char('/')));

        // "TIFF 32-Bit" selected: a ".tif" name is written as float.
        Remember(5);
        SaveAs(Out(QStringLiteral("c.tif")));
        QCOMPARE(m_pDialogs->lastSelectedFilter, QStringLiteral("TIFF 32-Bit (*.tif32 *.tif)"));
        FIBITMAP* b = FreeImage_Load(FIF_TIFF, QFile::encodeName(Out(QStringLiteral("c.tif"))).constData(), 0);
        QVERIFY(b);
        QCOMPARE(FreeImage_GetImageType(b), FIT_RGBF);
        FreeImage_Unload(b);
        QCOMPARE(Stored("lastSavedFormat").toUInt(), 5u);

        // A name without suffix gets the selected filter's.
        Remember(1);
        SaveAs(Out(QStringLiteral("plain")));
        QVERIFY(QFileInfo::exists(Out(QStringLiteral("plain.jpg"))));
        QCOMPARE(Stored("lastSavedFormat").toUInt(), 1u);

        // Cancelled dialog and rejected crop window: nothing written or remembered.
        const QStringList before = QDir(m_pOut->path()).entryList(QDir::Files);
        SaveAs(QString());
        m_pServices->crop.bRejected = true;
        const int dialogs = m_pDialogs->lastCaption.isEmpty() ? 0 : 1;
        m_pDialogs->lastCaption.clear();
        SaveAs(Out(QStringLiteral("never.tiff")));
        QVERIFY(m_pDialogs->lastCaption.isEmpty());
        QCOMPARE(dialogs, 1);
        QCOMPARE(QDir(m_pOut->path()).entryList(QDir::Files), before);
        QCOMPARE(Stored("lastSavedFormat").toUInt(), 1u);
    }

    void failedOrSendToSavesRememberNothing()
    {
        Remember(7);
        SetImageWriteFailureHook([](const QString&) { return true; });
        SaveAs(Out(QStringLiteral("full.tiff")));
        SetImageWriteFailureHook(nullptr);
        QVERIFY(!QFileInfo::exists(Out(QStringLiteral("full.tiff"))));
        QCOMPARE(Stored("lastSavedFormat").toUInt(), 7u);

        QFile::remove(FormatFile());
        w()->saveResultImage(Out(QStringLiteral("sent.jpg")), true);
        QVERIFY(QFileInfo::exists(Out(QStringLiteral("sent.jpg"))));
        QCOMPARE(m_pServices->cropShown, 1);  // only the interactive save showed it
        QVERIFY(!Stored("lastSavedFormat").isValid());
        QVERIFY(!Stored("lastDialogPath").isValid());
    }

    void previewModeSavesTheFullSizeAndReturns()
    {
        // A series whose preview is smaller than its full size.
        const float previewSize = RZ_UI_GetPreviewSize();
        RZ_UI_SetPreviewSize(0.1f);
        m_pSeries.reset();
        auto series = std::make_unique<CExposureSeries>(true);
        series->AddExposure(shelltest::GreyExposure(QStringLiteral("/p/a.jpg"), 640, 480, 9000));
        series->AddExposure(shelltest::GreyExposure(QStringLiteral("/p/b.jpg"), 640, 480, 30000));
        series->SetMaster(series->m_vecExposures.first());
        QVERIFY(series->HDR(true, false));
        const QSize full(640, 480);
        const QSize preview(static_cast<int>(series->m_uiPreviewWidth), static_cast<int>(series->m_uiPreviewHeight));
        QVERIFY(preview.width() < full.width());
        RZ_UI_SetPreviewScalingFactor(static_cast<float>(preview.width()) / full.width());
        COptions::getInstance()->m_bPreviewMode = true;

        // Automatic (the default): recomputed at full size, back in preview mode after.
        SaveAs(Out(QStringLiteral("auto.tiff")));
        QCOMPARE(ImageSize(Out(QStringLiteral("auto.tiff"))), full);
        QCOMPARE(m_pServices->toggles, 2);
        QVERIFY(COptions::getInstance()->m_bPreviewMode);
        QCOMPARE(m_pDialogs->questions, 0);

        // Asked, "Nein": the preview-size picture.
        g_pOptionsWindow->m_pAutoSaveImagePreviewModeCheckBox->setChecked(false);
        m_pDialogs->yesAnswer = false;
        SaveAs(Out(QStringLiteral("asked.tiff")));
        QCOMPARE(m_pDialogs->questions, 1);
        QCOMPARE(m_pDialogs->lastQuestion, QStringLiteral("Preview-Modus! Neu berechnen?"));
        QVERIFY(m_pDialogs->lastYesIsDefault);
        QCOMPARE(ImageSize(Out(QStringLiteral("asked.tiff"))), preview);
        QCOMPARE(m_pServices->toggles, 2);
        w()->saveResultImage(Out(QStringLiteral("sent.tiff")), true);
        QCOMPARE(m_pDialogs->lastQuestion, QStringLiteral("Preview-Modus! Neu berechnen für SendTo?"));
        g_pOptionsWindow->m_pAutoSaveImagePreviewModeCheckBox->setChecked(true);
        RZ_UI_SetPreviewSize(previewSize);
    }

    void writesWhatIsShownAndTheCropWindowsRecord()
    {
        const size_t values = size_t(256) * 256 * 3;
        m_pServices->processed.assign(values, 1234);
        // The exposure list is shown: the fused picture, even with a chain.
        SaveAs(Out(QStringLiteral("fused.tiff")));
        std::vector<unsigned short> fused(m_pSeries->m_pBuffer, m_pSeries->m_pBuffer + values);
        FIBITMAP* b = FreeImage_Load(FIF_TIFF, QFile::encodeName(Out(QStringLiteral("fused.tiff"))).constData(), 0);
        QVERIFY(b);
        const unsigned short* line = reinterpret_cast<const unsigned short*>(FreeImage_GetScanLine(b, 255));
        QCOMPARE(line[0], fused[0]);
        QVERIFY(line[0] != 1234);
        FreeImage_Unload(b);
        // The post-processing dock shown: the chain's output.
        w()->updateDockWidgets(HDRMainWindow::ePostProcessing);
        SaveAs(Out(QStringLiteral("processed.tiff")));
        b = FreeImage_Load(FIF_TIFF, QFile::encodeName(Out(QStringLiteral("processed.tiff"))).constData(), 0);
        QVERIFY(b);
        QCOMPARE(reinterpret_cast<const unsigned short*>(FreeImage_GetScanLine(b, 0))[0], 1234);
        FreeImage_Unload(b);

        // A crop record from the crop window crops the written picture.
        m_pServices->crop.sCropData.bIsCropUsed = true;
        m_pServices->crop.sCropData.rRectCropRel.Set(0.f, 0.f, 0.5f, 0.25f);
        SaveAs(Out(QStringLiteral("cropped.png")));
        QCOMPARE(ImageSize(Out(QStringLiteral("cropped.png"))), QSize(128, 64));
    }

    // The real result crop window in the save command: a 16:9 crop with a caption gives a
    // file of exactly that size with the caption in it; cancelling writes nothing.
    void cropWindowDecidesTheSavedPicture()
    {
        w()->SetResultSaveServices(std::make_unique<CResultSaveServices>(w()));
        m_pServices = nullptr;
        // This window's series is not the main window's own: the view shows the fused picture
        // that the save writes.
        CExposureSeries* series = m_pSeries.get();
        w()->m_pCropWindow->SetPictureSource([series](int* width, int* height) {
            *width = int(series->m_uiWidth);
            *height = int(series->m_uiHeight);
            return static_cast<const unsigned short*>(series->m_pBuffer);
        });
        static QString s_Caption;
        static bool s_Accept = true;
        CCropWindow::s_ModalRun = [](CCropWindow& window) {
            window.show();
            GUI::CComboBox* list = window.TopControls()->AspectList();
            for (int i = 0; i < list->count(); ++i)
                if (list->itemData(i).isValid() &&
                    list->itemData(i).value<CAspectRatio::ERatios>() == CAspectRatio::eRATIO_MONITOR_08)
                    list->setCurrentIndex(i);
            window.SubtitleControls()->CaptionField()->setText(s_Caption);
            window.SubtitleControls()->SizeButton(2)->click();
            window.hide();
            return int(s_Accept ? GUI::CDialog::eACCEPTED : GUI::CDialog::eREJECTED);
        };
        CCropWindow::s_Cropata.Reset();
        s_Caption.clear();
        SaveAs(Out(QStringLiteral("plain.tiff")));
        s_Caption = QStringLiteral("NEVKO");
        SaveAs(Out(QStringLiteral("caption.tiff")));
        s_Accept = false;
        SaveAs(Out(QStringLiteral("cancelled.tiff")));
        s_Accept = true;
        CCropWindow::s_ModalRun = nullptr;

        QVERIFY(!QFileInfo::exists(Out(QStringLiteral("cancelled.tiff"))));
        // 16:9 of the 256 x 256 picture: full width, 144 rows.
        QCOMPARE(ImageSize(Out(QStringLiteral("plain.tiff"))), QSize(256, 144));
        QCOMPARE(ImageSize(Out(QStringLiteral("caption.tiff"))), QSize(256, 144));
        QVERIFY(CCropWindow::s_Cropata.bIsCropUsed);
        FIBITMAP* a = FreeImage_Load(FIF_TIFF, QFile::encodeName(Out(QStringLiteral("plain.tiff"))).constData(), 0);
        FIBITMAP* b = FreeImage_Load(FIF_TIFF, QFile::encodeName(Out(QStringLiteral("caption.tiff"))).constData(), 0);
        QVERIFY(a && b);
        // The caption lies in the lower part (FreeImage rows run bottom up): white letters there,
        // nothing changed in the upper half.
        int changedLow = 0, changedHigh = 0;
        for (unsigned y = 0; y < 144; ++y) {
            const auto* la = reinterpret_cast<const unsigned short*>(FreeImage_GetScanLine(a, y));
            const auto* lb = reinterpret_cast<const unsigned short*>(FreeImage_GetScanLine(b, y));
            for (unsigned x = 0; x < 256 * 3; ++x)
                if (la[x] != lb[x])
                    ++(y < 72 ? changedLow : changedHigh);
        }
        FreeImage_Unload(a);
        FreeImage_Unload(b);
        QVERIFY2(changedLow > 50, qPrintable(QString::number(changedLow)));
        QCOMPARE(changedHigh, 0);
        CCropWindow::s_Cropata.Reset();
    }

    void pointOfInterestIsLeftOutOfTheSavedPicture_data()
    {
        QTest::addColumn<bool>("previewMode");
        QTest::addColumn<bool>("active");
        QTest::addColumn<bool>("removedOnSave");
        QTest::addColumn<bool>("dockShown");
        QTest::addColumn<bool>("writeFails");
        QTest::addColumn<QStringList>("calls");  // each with the engine's active flag then
        // Switching to full size recomputes anyway: off without a rerun of its own.
        QTest::newRow("preview mode") << true << true << true << true << false
                                      << QStringList{"toggle 0", "write 0", "toggle 0", "rerun 1"};
        QTest::newRow("full size") << false << true << true << true << false
                                   << QStringList{"rerun 0", "write 0", "rerun 1"};
        QTest::newRow("failed write") << false << true << true << true << true
                                      << QStringList{"rerun 0", "write 0", "rerun 1"};
        QTest::newRow("kept on saving") << false << true << false << true << false << QStringList{"write 1"};
        QTest::newRow("switched off") << false << false << true << true << false << QStringList{"write 0"};
        QTest::newRow("dock hidden") << false << true << true << false << false << QStringList{"write 1"};
    }

    void pointOfInterestIsLeftOutOfTheSavedPicture()
    {
        QFETCH(bool, previewMode);
        QFETCH(bool, active);
        QFETCH(bool, removedOnSave);
        QFETCH(bool, dockShown);
        QFETCH(bool, writeFails);
        QFETCH(QStringList, calls);
        const float previewSize = RZ_UI_GetPreviewSize();
        const float scaling = RZ_UI_GetPreviewScalingFactor();
        if (previewMode) {
            RZ_UI_SetPreviewScalingFactor(0.5f);
            COptions::getInstance()->m_bPreviewMode = true;
        }
        QStringList seen;
        const auto poiActive = [] {
            int on = -1;
            RZ_UI_GetPOIData(&on, nullptr, nullptr, nullptr);
            return on;
        };
        m_pServices->onToggle = [&] { seen << QStringLiteral("toggle %1").arg(poiActive()); };
        SetImageWriteFailureHook([&](const QString&) {
            seen << QStringLiteral("write %1").arg(poiActive());
            return writeFails;
        });
        w()->updateDockWidgets(dockShown ? HDRMainWindow::ePostProcessing : HDRMainWindow::eExposureSeries);
        HDRPostProcessingDockWidget* dock = w()->m_pPostProcessingDockWidget;
        CPostProcessing preset;
        dock->SetCurrentPostProcessing(&preset);
        if (active != dock->POIActivateButton()->isChecked())
            dock->POIActivateButton()->click();
        dock->POIRemoveOnSaveButton()->setChecked(removedOnSave);
        dock->POIPicker()->SetPos(0.25f, 0.75f, 0);
        dock->POIPositionChanged();
        const QMetaObject::Connection rerun =
            connect(dock, &HDRPostProcessingDockWidget::updateCurrentPostProcessing, this,
                    [&] { seen << QStringLiteral("rerun %1").arg(poiActive()); });
        // The optimiser appends its records at the start of every save.
        const QString trends = w()->m_sUserFolder + QStringLiteral("optimizer.ini");
        const int records = QSettings(trends, QSettings::IniFormat).value(QStringLiteral("Sharpen/amount")).toInt();
        dock->OptimizerSwitch(eOPT_SHARPEN)->setChecked(true);
        seen.clear();
        SaveAs(Out(QStringLiteral("poi.tiff")));
        SetImageWriteFailureHook(nullptr);
        dock->OptimizerSwitch(eOPT_SHARPEN)->setChecked(false);
        QCOMPARE(QSettings(trends, QSettings::IniFormat).value(QStringLiteral("Sharpen/amount")).toInt(), records + 1);
        disconnect(rerun);
        QCOMPARE(seen, calls);
        QCOMPARE(QFileInfo::exists(Out(QStringLiteral("poi.tiff"))), !writeFails);
        // The panel and the engine are as they were.
        QCOMPARE(dock->IsPOIActive(), active);
        QCOMPARE(dock->IsPOIRemovedOnSave(), removedOnSave);
        int on = -1;
        float x = 0, y = 0;
        RZ_UI_GetPOIData(&on, &x, &y, nullptr);
        QCOMPARE(on, active ? 1 : 0);
        QCOMPARE(x, 0.25f);
        QCOMPARE(y, 0.75f);
        dock->SetCurrentPostProcessing(nullptr);
        dock->ResetPOIArea();
        RZ_UI_SetPreviewScalingFactor(scaling);
        RZ_UI_SetPreviewSize(previewSize);
    }

    // End to end on a real series: the fused focus-ring photographs saved through the
    // command in all eleven forms, read back in size, type and depth, with the metadata
    // each format takes (the master's resolution, the program's tags) and, lossless, the
    // fused picture itself.
    void fusedFocusRingInAllElevenForms()
    {
        const QStringList files = shelltest::FocusRing();
        if (!QFileInfo::exists(files.first()))
            QSKIP("The focus-ring photographs are not on this machine");
        m_pSeries.reset();
        IExposure::sm_Options.bPreviewMode = false;
        w()->OpenHandedOverPaths(files);
        CExposureSeries* series = w()->m_pExposureSeries;
        QVERIFY(series && series->m_pMaster && series->m_pBuffer);
        QCOMPARE(series->GetCount(), 6);
        // Alignment crops the empty borders off the shots (a few per cent).
        const QSize size(int(series->m_uiWidth), int(series->m_uiHeight));
        const QSize shot = QImage(files.first()).size();
        QVERIFY(size.width() > shot.width() * 92 / 100 && size.width() <= shot.width());
        QVERIFY(size.height() > shot.height() * 87 / 100 && size.height() <= shot.height());
        const int dpi = series->m_pMaster->m_iDestDPI > 0 ? series->m_pMaster->m_iDestDPI : 300;

        struct SForm {
            const char* name;
            const char* file;  // lands as
            FREE_IMAGE_TYPE type;
            unsigned bpp;
            bool resolution;   // the master's resolution
            bool tags;         // the program's IPTC tags
            bool exact;        // the fused picture unchanged
        };
        const SForm forms[] = {
            {"r.tif", "r.tif", FIT_BITMAP, 24, true, true, false},
            {"r.pn8", "r.png", FIT_BITMAP, 24, true, false, false},
            {"r.jpg", "r.jpg", FIT_BITMAP, 24, true, true, false},
            {"r.tiff", "r.tiff", FIT_RGB16, 48, true, true, true},
            {"r.png", "r.png", FIT_RGB16, 48, true, false, true},
            {"r.jp2", "r.jp2", FIT_RGB16, 48, false, false, false},
            {"r.ppm", "r.ppm", FIT_RGB16, 48, false, false, true},
            {"r.hdr", "r.hdr", FIT_RGBF, 96, false, false, false},
            {"r.exr", "r.exr", FIT_RGBF, 96, false, false, false},
            {"r.tif32", "r.tif", FIT_RGBF, 96, true, true, false},
            {"r.pfm", "r.pfm", FIT_RGBF, 96, false, false, false},
        };
        for (const SForm& f : forms) {
            QDir(m_pOut->path()).removeRecursively();
            QDir().mkpath(m_pOut->path());
            w()->saveResultImage(Out(QLatin1String(f.name)), false);
            const QByteArray file = QFile::encodeName(Out(QLatin1String(f.file)));
            FREE_IMAGE_FORMAT format = FreeImage_GetFileType(file.constData(), 0);
            if (format == FIF_UNKNOWN)
                format = FreeImage_GetFIFFromFilename(file.constData());
            FIBITMAP* b = FreeImage_Load(format, file.constData(), 0);
            QVERIFY2(b, f.name);
            QCOMPARE(QSize(int(FreeImage_GetWidth(b)), int(FreeImage_GetHeight(b))), size);
            QCOMPARE(FreeImage_GetImageType(b), f.type);
            QCOMPARE(FreeImage_GetBPP(b), f.bpp);
            if (f.resolution)
                QVERIFY2(qRound(FreeImage_GetDotsPerMeterX(b) * 0.0254) == dpi, f.name);
            FITAG* tag = nullptr;
            FreeImage_GetMetadata(FIMD_IPTC, b, "OriginatingProgram", &tag);
            QVERIFY2((tag != nullptr) == f.tags, f.name);
            if (f.exact) {
                // Rows top, middle and bottom of the fused picture, sample for sample.
                for (int y : {0, size.height() / 2, size.height() - 1}) {
                    const auto* line = reinterpret_cast<const unsigned short*>(
                        FreeImage_GetScanLine(b, size.height() - 1 - y));
                    const unsigned short* fused = series->m_pBuffer + size_t(y) * size.width() * 3;
                    QVERIFY2(std::equal(line, line + size.width() * 3, fused), f.name);
                }
            }
            FreeImage_Unload(b);
        }
    }
};

NEVKO_REGISTER_QTEST(HDRMainWindowSaveResultTest)
#include "hdrmainwindow_output_test.moc"
