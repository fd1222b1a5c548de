// The main window's first workflow road: the work-buffer getters and the fusion stage's
// display, opening a series (dialog, cap, sort, check pass), the calculation slots of the
// fusion dock and the preview mode, the hand-over interpreter with its hand-over file and
// the filter plug-in state, drops, and the command line end to end on a real focus series.
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QScopeGuard>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "app/hdrmainwindow.h"
#include "apptestsupport.h"
#include "engine/core/RZ_settings.h"
#include "gui/docks/hdrexposuredockwidget.h"
#include "gui/views/hdrimagepreview.h"
#include "gui/docks/hdroperatordockwidget.h"
#include "gui/windows/hdroptionswindow.h"
#include "gui/docks/hdrpostprocessingdockwidget.h"
#include "gui/docks/dockhost.h"
#include "gui/docks/hdrpresetgroupbox.h"
#include "gui/docks/hdrpresetsdockwidget.h"
#include "gui/windows/hdrrawdevelopmentwindow.h"
#include "gui/docks/hdrtimelinedockwidget.h"
#include "gui/kit/GUI_combobox.h"
#include "gui/kit/GUI_lineedit.h"
#include "gui/kit/hdrexposurelabel.h"
#include "gui/commands/placeholdercalls.h"
#include "model/exposure.h"
#include "model/exposureseries.h"
#include "model/hdrstatistic.h"
#include "model/options.h"
#include "model/postprocessing.h"
#include "runtime/hdrprogresswindow.h"
#include "shellwindowsupport.h"
#include "test_registry.h"

using shelltest::FakeDialogs;
using shelltest::FocusRing;
using shelltest::InstallFakeDialogs;
using shelltest::MainSeries;
using shelltest::ShellWindow;

namespace {

// The pixels of two pixmaps are equal (compared as 32-bit images).
bool SamePixels(const QPixmap& a, const QPixmap& b)
{
    return !a.isNull() && a.size() == b.size() &&
           a.toImage().convertToFormat(QImage::Format_RGB32) == b.toImage().convertToFormat(QImage::Format_RGB32);
}

// The engine switches a hand-over changes for its duration.
struct SSwitches
{
    int raw = RZ_UI_GetRawDevOnLoadMode();
    int ask = RZ_UI_GetAskForSaveProjectMode();
    int synthetics = RZ_UI_GetSuppressAutoSyntheticsMode();
    bool operator==(const SSwitches& o) const
    {
        return raw == o.raw && ask == o.ask && synthetics == o.synthetics;
    }
};

// A series of three 640 x 480 greys whose preview (0.1 megapixels while it lives) is
// smaller than the full size; the preview size is put back at the end.
struct SLargerSeries
{
    float oldPreviewSize = RZ_UI_GetPreviewSize();
    std::unique_ptr<CExposureSeries> series;
    SLargerSeries() : series(std::make_unique<CExposureSeries>(true))
    {
        RZ_UI_SetPreviewSize(0.1f);
        for (int i = 0; i < 3; ++i)
            series->AddExposure(shelltest::GreyExposure(QStringLiteral("/pictures/large%1.jpg").arg(i), 640, 480,
                                                        (unsigned short)(8000 + 9000 * i)));
        series->SetMaster(series->m_vecExposures.first());
    }
    ~SLargerSeries() { RZ_UI_SetPreviewSize(oldPreviewSize); }
};

// Records the size of every kernel the chain runner launches (the kernel itself does not
// run); installed while it lives.
class SizeRecordingLauncher : public IPostProcessingLauncher
{
public:
    SizeRecordingLauncher() { CPostProcessing::SetLauncher(this); }
    ~SizeRecordingLauncher() override { CPostProcessing::SetLauncher(nullptr); }
    QList<QSize> sizes;
    int Launch(const char*, unsigned width, unsigned height, unsigned short*, unsigned short*, RZ_Params*, int,
               float, float, bool, bool) override
    {
        sizes << QSize(int(width), int(height));
        return 0;
    }
};

// The selected tile's preset with one active sharpening entry (a slider, a curve, a blend
// selector and a geometry) for the time of a test.
struct SOneEntryChain
{
    CPostProcessing* preset;
    explicit SOneEntryChain(HDRPresetsDockWidget* dock) : preset(dock->GetSelectedPresetGroupBox()->PostProcessing())
    {
        SOperator entry;
        entry.sKernelName = QStringLiteral("RZ_calcPixelSharpen");
        entry.uiHash = OperatorEffectId(entry.sKernelName);
        for (int kind : {eSLIDER, eSPLINE, eCOMBO, eGEO}) {
            SParameter p;
            p.eType = kind;
            if (kind == eCOMBO)
                p.pfValues[1] = 100.0f;
            entry.parameters.append(p);
        }
        entry.parameters[0].pfValues[0] = 0.5f;
        preset->Chain() = {entry};
    }
    ~SOneEntryChain()
    {
        preset->Chain().clear();
        preset->SetChanged(false);
        preset->SetRecompute(false);
    }
};

}  // namespace

class HDRMainWindowWorkflowTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<ShellWindow> m_pWindow;
    FakeDialogs* m_pDialogs = nullptr;
    QTemporaryDir m_Dir;

    HDRMainWindow* w() const { return m_pWindow->get(); }

    void SetSeries(std::unique_ptr<CExposureSeries> series)
    {
        delete w()->m_pExposureSeries;
        w()->m_pExposureSeries = series.release();
    }

    // A hand-over file with the given body in the test folder.
    QString WriteLif(const QString& name, const QString& body)
    {
        const QString path = m_Dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return QString();
        file.write(body.toUtf8());
        return path;
    }

    // The open road on a real focus series: six shots, one series, the fused picture in the
    // view, the master's path in the title.
    void VerifyFocusRingOpened(const QStringList& files)
    {
        CExposureSeries* series = w()->m_pExposureSeries;
        QVERIFY(series);
        QCOMPARE(series->GetCount(), 6);
        int width = 0, height = 0;
        const unsigned short* fused = w()->GetActualHDRBuffer(&width, &height);
        QVERIFY(fused);
        QPixmap expected;
        w()->CreatePixmap(expected, fused, width, height);
        QVERIFY(SamePixels(w()->ImagePreview()->ShownPixmap(), expected));
        QVERIFY(series->m_pMaster->m_strFilePath.endsWith(QStringLiteral("/step3.jpg")));
        QVERIFY(w()->windowTitle().contains(series->m_pMaster->m_strFilePath));
        QVERIFY(w()->windowTitle().contains(QStringLiteral(" (+5)")));
        QVERIFY(w()->saveResultImageAct->isEnabled());
        QVERIFY(w()->postProcessingAct->isEnabled());
        QVERIFY(w()->m_pExposureSeriesDock->isVisibleTo(w()));
        QCOMPARE(w()->m_pExposureSeriesDock->ShownRowCount(), 7);  // six pictures and the add row
        QCOMPARE(w()->LastRequestedFiles(), files);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_Dir.isValid());
        apptest::ClearPendingQuit();
        shelltest::EnsureEngine();
        m_pWindow = std::make_unique<ShellWindow>();
    }

    void init()
    {
        SetSeries(nullptr);
        w()->m_pCurrentPostProcessing = nullptr;
        w()->m_sPluginType.clear();
        m_pDialogs = InstallFakeDialogs(w());
        COptions::getInstance()->m_bPreviewMode = true;
        IExposure::sm_Options.bPreviewMode = true;
        w()->m_pExposureSeriesDock->setVisible(true);
        w()->postProcessingAct->setChecked(false);
        ClearPlaceholderAnswers();
        TakePlaceholderCalls();
    }

    void cleanupTestCase()
    {
        SetSeries(nullptr);
        m_pWindow.reset();
    }

    // ---- Work buffers and display -----------------------------------------------------------

    void withoutSeriesGettersAreEmptyAndImageActionsOff()
    {
        int width = 7, height = 7;
        QVERIFY(!w()->GetActualMasterBuffer(&width, &height));
        QCOMPARE(QSize(width, height), QSize(0, 0));
        width = height = 7;
        QVERIFY(!w()->GetActualHDRBuffer(&width, &height));
        QCOMPARE(QSize(width, height), QSize(0, 0));
        QVERIFY(!w()->GetActualResultBuffer(&width, &height));
        QVERIFY(!w()->GetActualPPBuffer(&width, &height));
        QVERIFY(w()->GetResultImage().isNull());
        QVERIFY(w()->GetSourceImage().isNull());
        w()->editWeightMapsAct->setEnabled(true);
        w()->updateExposureDisplay(false, true, false);
        for (QAction* action : {w()->rawModuleAct, w()->editExposureLatitudeAct, w()->saveResultImageAct,
                                w()->editWeightMapsAct, w()->postProcessingAct, w()->showHistogramAct,
                                w()->showHistogramMenuAct, w()->showFullscreenAct, w()->exportExposureSeriesAct})
            QVERIFY2(!action->isEnabled(), qPrintable(action->text()));
        // CreatePixmap leaves its output alone for a null buffer or an empty side.
        QPixmap keep(3, 3);
        w()->CreatePixmap(keep, nullptr, 10, 10);
        QCOMPARE(keep.size(), QSize(3, 3));
    }

    void gettersFollowThePreviewModeAndTheStage()
    {
        SetSeries(MainSeries(3, true));
        CExposureSeries* series = w()->m_pExposureSeries;
        QVERIFY(series->HDR(true, false));
        int width = 0, height = 0;
        QCOMPARE(w()->GetActualHDRBuffer(&width, &height), series->m_pPreviewBuffer);
        QCOMPARE(QSize(width, height), QSize(int(series->m_uiPreviewWidth), int(series->m_uiPreviewHeight)));
        QCOMPARE(w()->GetActualMasterBuffer(&width, &height), series->m_pMaster->m_pPreviewBuffer);
        // Without the preview mode the fusion makes the full-size picture too.
        COptions::getInstance()->m_bPreviewMode = false;
        IExposure::sm_Options.bPreviewMode = false;
        QVERIFY(series->HDR(true, false));
        QCOMPARE(w()->GetActualHDRBuffer(&width, &height), series->m_pBuffer);
        QCOMPARE(QSize(width, height), QSize(256, 256));
        QCOMPARE(w()->GetActualMasterBuffer(&width, &height), series->m_pMaster->m_pBuffer);
        // The result is the fused picture in the fusion stage; the chain output never is.
        QCOMPARE(w()->GetActualResultBuffer(&width, &height), series->m_pBuffer);
        QVERIFY(!w()->GetActualPPBuffer(&width, &height));
        QCOMPARE(QSize(width, height), QSize(0, 0));
    }

    void weightMapClickedTwiceShowsItThenTheFusedPicture()
    {
        SetSeries(MainSeries(3, true));
        CExposureSeries* series = w()->m_pExposureSeries;
        QVERIFY(series->HDR(true, false));
        w()->updateExposureDisplay(false, true, false);
        const QPixmap fused = w()->ImagePreview()->ShownPixmap();
        CExposure* second = series->m_vecExposures[1];
        w()->displayExposureWeightmap(second);
        QCOMPARE(w()->DisplayedExposure(), second);
        QVERIFY(!w()->DisplayedExposureColour());
        QVERIFY(SamePixels(w()->ImagePreview()->ShownPixmap(), second->CreatePixmapFromWeightmap(-1, -1)));
        // Its colour picture after its weight map shows the colour picture.
        w()->displayExposureColour(second);
        QVERIFY(w()->DisplayedExposureColour());
        QVERIFY(SamePixels(w()->ImagePreview()->ShownPixmap(), second->CreatePixmap(-1, -1)));
        w()->displayExposureWeightmap(second);
        w()->displayExposureWeightmap(second);
        QVERIFY(!w()->DisplayedExposure());
        QVERIFY(SamePixels(w()->ImagePreview()->ShownPixmap(), fused));
        // The histogram action's icon is the last histogram drawn, 32 x 28.
        const QList<QSize> sizes = w()->showHistogramAct->icon().availableSizes();
        QVERIFY(sizes.contains(QSize(32, 28)));
    }

    void firstCalculationFitsOnceOutsideBatchMode()
    {
        w()->m_bFirstCalculation = true;
        RZ_UI_SetIsBatchMode(1);
        w()->FitToScreenOnFirstCalculation();
        QVERIFY(w()->m_bFirstCalculation);
        RZ_UI_SetIsBatchMode(0);
        w()->FitToScreenOnFirstCalculation();
        QVERIFY(!w()->m_bFirstCalculation);
    }

    // ---- Significance test ------------------------------------------------------------------

    // The weight statistic adds the map as whole numbers and divides in double precision.
    void averageWeightIsTheExactMean()
    {
        const unsigned short map[] = {65535, 65535, 1};
        QCOMPARE(HDRMainWindow::GetAverageWeightFromExposure(map, 3, 1), 131071.0 / 3.0);
        const unsigned short zero[] = {0, 0, 0, 0};
        QCOMPARE(HDRMainWindow::GetAverageWeightFromExposure(zero, 2, 2), 0.0);
    }

    // A 3 x 3 picture, black but for two opposite corners of other colours and the same
    // R + G + B = 3000. With the eight neighbours clamped at the borders a corner's
    // sharpness is 5 x 3000 (its outside neighbours are itself), the two edge pixels beside
    // it see it twice (6000), the centre sees both corners (6000), the other two corners
    // see nothing; the largest is 15000.
    void sharpnessStatisticOnASmallPicture()
    {
        std::vector<unsigned short> rgb(9 * 3, 0);
        rgb[0] = 1000;
        rgb[1] = 500;
        rgb[2] = 1500;
        rgb[8 * 3] = 3000;
        const unsigned short weights[] = {1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000};
        const double edge = std::pow(6000.0 / 15000.0, 0.125);
        const double expected = (1000.0 + 9000.0 + (2000.0 + 4000.0 + 5000.0 + 6000.0 + 8000.0) * edge) / 9.0;
        QVERIFY(qAbs(HDRMainWindow::GetAverageWeightSharpenessFromExposure(rgb.data(), weights, 3, 3) - expected) <
                1e-6 * expected);

        // A flat picture has no sharpness anywhere: every term is 0.
        std::vector<unsigned short> flat(9 * 3, 20000);
        QCOMPARE(HDRMainWindow::GetAverageWeightSharpenessFromExposure(flat.data(), weights, 3, 3), 0.0);
    }

    // Larger pictures use only pixels on a grid of step b. One bright pixel at (1, 1) in a
    // black picture with full weights: with b = 1 it is the sharpest (8 x 3000) and its
    // eight neighbours see it once (3000); with b = 2 it is skipped and the sampled pixels
    // (0,0), (2,0), (0,2), (2,2) see it once, which is then the largest; with b = 3 only
    // (0,0) does.
    void sharpnessStatisticSamplesLargePictures_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<double>("sum");      // of weight x (sharpness / largest)^(1/8)
        QTest::addColumn<double>("sampled");  // pixels on the grid
        QTest::newRow("999,999 pixels, every pixel")
            << 999 << 1001 << 65535.0 * (1.0 + 8.0 * std::pow(1.0 / 8.0, 0.125)) << 999.0 * 1001.0;
        QTest::newRow("1,000,000 pixels, every second") << 1000 << 1000 << 4.0 * 65535.0 << 500.0 * 500.0;
        QTest::newRow("5,000,000 pixels, every third") << 2000 << 2500 << 65535.0 << 667.0 * 834.0;
    }

    void sharpnessSamplingStepBoundaries()
    {
        const std::pair<uint64_t, int> cases[] = {{1, 1},         {999999, 1},   {1000000, 2},  {4999999, 2},
                                                  {5000000, 3},   {9999999, 3},  {10000000, 4}, {19999999, 4},
                                                  {20000000, 5}, {400000000, 5}};
        for (const auto& [pixels, step] : cases)
            QCOMPARE(HDRMainWindow::SharpnessSamplingStep(pixels), step);
    }

    void sharpnessStatisticSamplesLargePictures()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(double, sum);
        QFETCH(double, sampled);
        const size_t n = size_t(width) * height;
        std::vector<unsigned short> rgb(n * 3, 0);
        if (height > 1)
            std::fill_n(rgb.begin() + (size_t(width) + 1) * 3, 3, 1000);
        std::vector<unsigned short> weights(n, 65535);
        const double got = HDRMainWindow::GetAverageWeightSharpenessFromExposure(rgb.data(), weights.data(), width,
                                                                                  height);
        QVERIFY2(qAbs(got - sum / sampled) <= 1e-6 * sum / sampled,
                 qPrintable(QString("%1 instead of %2").arg(got, 0, 'g', 10).arg(sum / sampled, 0, 'g', 10)));
    }

    void significanceTestWithoutUsableExposuresFindsNothing()
    {
        QCOMPARE(HDRMainWindow::SignificanceThreshold(0), 655.35f);
        QCOMPARE(HDRMainWindow::SignificanceThreshold(4), 655.35f / 2.0f);
        SetSeries(MainSeries(2, true));
        for (CExposure* e : w()->m_pExposureSeries->m_vecExposures)
            e->m_bActive = false;
        m_pDialogs->choiceAnswers = {0};
        w()->RemoveUnusedImagesFromExposureSeries();
        QCOMPARE(m_pDialogs->notices, QStringList{HDRMainWindow::tr("Keine ungenutzten Bilder gefunden") + "|" +
                                                  HDRMainWindow::tr("Es konnten keine ungenutzten Bilder gefunden werden.")});
        QCOMPARE(w()->m_pExposureSeries->GetCount(), 2);
    }

    void significanceTestRemovesAZeroWeightExposureAndReloadsTheRest()
    {
        SetSeries(MainSeries(3, true));
        CExposureSeries* series = w()->m_pExposureSeries;
        QVERIFY(series->HDR(true, false));
        CExposure* zero = series->m_vecExposures[2];
        std::fill_n(zero->m_pPreviewWeightMap, size_t(zero->m_uiPreviewWidth) * zero->m_uiPreviewHeight, 0);
        for (int i = 0; i < 2; ++i) {
            CExposure* e = series->m_vecExposures[i];
            std::fill_n(e->m_pPreviewWeightMap, size_t(e->m_uiPreviewWidth) * e->m_uiPreviewHeight, 30000);
        }
        const QString removedPath = zero->m_strFilePath;
        // Weight based, remove, reload: the reload asks for the two kept files (which do not
        // exist here, so the check pass opens nothing).
        m_pDialogs->choiceAnswers = {0, 0, 0};
        const SSwitches before;
        w()->RemoveUnusedImagesFromExposureSeries();
        QCOMPARE(m_pDialogs->choiceTexts,
                 (QStringList{HDRMainWindow::tr("Methode auswählen?"), HDRMainWindow::tr("Ungenutztes Bild entfernen?"),
                              HDRMainWindow::tr("Reduzierte Bildasequenz laden?")}));
        QCOMPARE(w()->LastRequestedFiles(), (QStringList{"/pictures/shot0.jpg", "/pictures/shot1.jpg"}));
        QVERIFY(!w()->LastRequestedFiles().contains(removedPath));
        QVERIFY(SSwitches() == before);
    }

    // ---- Opening ------------------------------------------------------------------------------

    void openingCapsAtAThousandFilesThenSorts_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("1000") << 1000;
        QTest::newRow("1001") << 1001;
    }

    void openingCapsAtAThousandFilesThenSorts()
    {
        QFETCH(int, count);
        // Given in falling order: the cap keeps the first 1000 given, the sort follows.
        QStringList files;
        for (int i = count; i > 0; --i)
            files << m_Dir.filePath(QStringLiteral("missing%1.jpg").arg(i, 4, 10, QLatin1Char('0')));
        const int historyIndex = w()->GetHistoryIndex();
        w()->loadExposureLatitude(files, true);
        QCOMPARE(m_pDialogs->notices.size(), count > 1000 ? 1 : 0);
        QStringList expected = files.mid(0, 1000);
        std::sort(expected.begin(), expected.end());
        QCOMPARE(w()->LastRequestedFiles(), expected);
        // Only unreadable files: nothing opened, no history entry.
        QVERIFY(!w()->m_pExposureSeries);
        QCOMPARE(w()->GetHistoryIndex(), historyIndex);
    }

    void unreadableFileIsLeftOutOfTheSeries()
    {
        const QString bad = m_Dir.filePath(QStringLiteral("zz_not_an_image.jpg"));
        QFile file(bad);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("no picture");
        file.close();
        const QStringList files = FocusRing().mid(0, 2) << bad;
        const int historyIndex = w()->GetHistoryIndex();
        w()->loadExposureLatitude(files, true);
        QVERIFY(w()->m_pExposureSeries);
        QCOMPARE(w()->m_pExposureSeries->GetCount(), 2);
        // The history entry holds the two pictures that opened.
        QCOMPARE(w()->GetHistoryIndex(), historyIndex + 1);
        const QString entry = w()->GetHistoryPath() +
                              QStringLiteral("hist_%1.ini").arg(historyIndex + 1, 9, 10, QLatin1Char('0'));
        QCOMPARE(w()->GetHistoryEntryFilePaths(entry), FocusRing().mid(0, 2));
    }

    void seriesDialogStoresTheFilterAndStartsInTheSeriesFolder()
    {
        w()->pathToFolderSettings(QStringLiteral("/remembered/x.jpg"), QStringLiteral("lastDialogPath"), true);
        w()->fileFilterToSettings(QStringLiteral("PNG (*.png)"));
        m_pDialogs->selectedFilterAnswer = QStringLiteral("TIFF (*.tif *.tiff *.tif32)");
        w()->loadExposureLatitude(QStringList(), true);  // cancelled
        QCOMPARE(m_pDialogs->lastCaption, HDRMainWindow::tr("Bildsequenz laden"));
        QCOMPARE(m_pDialogs->lastDir, QStringLiteral("/remembered"));
        QCOMPARE(m_pDialogs->selectedFilterGiven, QStringLiteral("PNG (*.png)"));
        QCOMPARE(w()->fileFilterFromSettings(), QStringLiteral("TIFF (*.tif *.tiff *.tif32)"));
        QVERIFY(m_pDialogs->lastMultiple);

        // With the options' series folder set, the dialog starts there and the remembered
        // folder stays.
        HDROptionsWindow* options = w()->m_pOptionsWindow;
        GUI::CLineEdit* seriesFolder = options->m_pPathLineEdit[HDROptionsWindow::ePathSeries];
        const QString oldFolder = seriesFolder->text();
        seriesFolder->setText(m_Dir.path());
        m_pDialogs->filesAnswer = QStringList{QStringLiteral("/elsewhere/missing.jpg")};
        w()->loadExposureLatitude(QStringList(), true);
        seriesFolder->setText(oldFolder);
        QCOMPARE(m_pDialogs->lastDir, m_Dir.path());
        QCOMPARE(w()->pathfromFolderSettings(QStringLiteral("lastDialogPath")), QStringLiteral("/remembered"));
    }

    // ---- Real series: the three roads in ------------------------------------------------------

    void seriesOpensByCommandLineDialogAndDrop_data()
    {
        QTest::addColumn<int>("road");
        QTest::newRow("command line") << 0;
        QTest::newRow("series dialog") << 1;
        QTest::newRow("drop") << 2;
    }

    void seriesOpensByCommandLineDialogAndDrop()
    {
        QFETCH(int, road);
        const QStringList files = FocusRing();
        if (!QFileInfo::exists(files.first()))
            QSKIP("The focus-ring photos are not on this machine");
        // "Erste Bildanzeige" on "Focus-Stack-Bild".
        w()->m_pOptionsWindow->m_pAutoFirstImageComboBox->setCurrentIndex(0);
        if (road == 0) {
            w()->OpenHandedOverPaths(files);
        } else if (road == 1) {
            m_pDialogs->filesAnswer = files;
            w()->loadExposureLatitudeFromAction();
        } else {
            w()->DropPaths(files);
        }
        VerifyFocusRingOpened(files);
        if (road == 0 && !qEnvironmentVariableIsEmpty("NEVKO_SCREENSHOT_DIR")) {
            w()->resize(1280, 800);
            w()->show();
            QCoreApplication::processEvents();
            QVERIFY(w()->grab().save(QDir(qEnvironmentVariable("NEVKO_SCREENSHOT_DIR"))
                                         .filePath(QStringLiteral("mainwindow_focus_series.png"))));
            w()->hide();
        }
    }

    // ---- Calculation slots --------------------------------------------------------------------

    void operatorChangeFusesOnceWithTheNewSettings()
    {
        SetSeries(MainSeries(3, true));
        CExposureSeries* series = w()->m_pExposureSeries;
        QVERIFY(w()->prepareExposureSeries());  // the dock's operator as the series' own
        QVERIFY(series->HDR(true, false));
        series->HasStateChanged(true);
        w()->saveProjectAct->setEnabled(false);
        HDROperatorDockWidget* dock = w()->OperatorDock();
        // No state change: nothing fuses, but the fusion dock is shown.
        const int before = w()->m_iChangeCounter;
        emit dock->operatorUpdated();
        QCOMPARE(w()->m_iChangeCounter, before);
        QVERIFY(dock->isVisibleTo(w()));
        // A new operator: one fusion with its kernel name, the change flagged.
        QListWidget* list = dock->findChild<QListWidget*>();
        QVERIFY(list && list->count() > 1);
        const int row = list->currentRow() == 0 ? 1 : 0;
        {
            const QSignalBlocker blocker(list);
            list->setCurrentRow(row);
        }
        dock->operatorSelected(row);
        QCOMPARE(series->m_strFusionKernel, dock->GetKernelName());
        QCOMPARE(w()->m_iChangeCounter, before + 1);
        QVERIFY(w()->saveProjectAct->isEnabled());
    }

    void previewModeSwitchesTheFusedBufferSize()
    {
        w()->previewModeToggled(false);  // no images: only stores the mode
        QVERIFY(!COptions::getInstance()->m_bPreviewMode);
        QVERIFY(!IExposure::sm_Options.bPreviewMode);
        SLargerSeries larger;
        SetSeries(std::move(larger.series));
        const QSize previewSize(int(w()->m_pExposureSeries->m_uiPreviewWidth),
                                int(w()->m_pExposureSeries->m_uiPreviewHeight));
        QVERIFY(previewSize.width() < 640);
        w()->previewModeToggled(true);
        int width = 0, height = 0;
        QVERIFY(w()->GetActualHDRBuffer(&width, &height));
        QCOMPARE(QSize(width, height), previewSize);
        w()->previewModeToggled(false);
        QVERIFY(w()->GetActualHDRBuffer(&width, &height));
        QCOMPARE(QSize(width, height), QSize(640, 480));
        w()->previewModeToggled(true);
    }

    void checkedPostProcessingActionIsCheckedAgainWithoutCalculating()
    {
        SetSeries(MainSeries(2, true));
        w()->postProcessingAct->setEnabled(true);
        w()->postProcessingAct->setChecked(true);
        const int before = w()->m_iChangeCounter;
        w()->postProcessingAct->trigger();  // unchecks it
        QVERIFY(w()->postProcessingAct->isChecked());
        QCOMPARE(w()->m_iChangeCounter, before);
        QVERIFY(!w()->m_pCurrentPostProcessing);
    }

    void heatmapOnRefusesForcedBeforePostProcessing()
    {
        SetSeries(MainSeries(2, true));
        CExposureSeries* series = w()->m_pExposureSeries;
        QVERIFY(series->HDR(true, false));
        RZ_UI_SetHeatmapMode(1);
        const int before = w()->m_iChangeCounter;
        w()->postProcessing();
        QCOMPARE(RZ_UI_GetHeatmapMode(), 0);
        // The forced fusion ran, then the selected preset's full run: two changes.
        QCOMPARE(w()->m_iChangeCounter, before + 2);
        QVERIFY(w()->m_pCurrentPostProcessing);
        QVERIFY(w()->m_pPresetsDockWidget->isVisibleTo(w()));
    }

    void deGhostEraseClearsTheManualMaps()
    {
        SetSeries(MainSeries(2, true));
        CExposure* e = w()->m_pExposureSeries->m_vecExposures[1];
        std::fill_n(e->m_pManualWeightMap, 256 * 256, short(500));
        std::fill_n(e->m_pPreviewManualWeightMap, size_t(e->m_uiPreviewWidth) * e->m_uiPreviewHeight, short(500));
        emit w()->OperatorDock()->DeGhostErase(false);
        QCOMPARE(e->m_pManualWeightMap[256 * 256 - 1], short(0));
        QCOMPARE(e->m_pPreviewManualWeightMap[0], short(0));
    }


    // ---- Exposure list reports and failures --------------------------------------------------

    void exposureListReportsReachTheWindowThroughItsHost()
    {
        SetSeries(MainSeries(3, true));
        CExposureSeries* series = w()->m_pExposureSeries;
        QVERIFY(w()->prepareExposureSeries());
        QVERIFY(series->HDR(true, false));
        IDockHost* host = w()->m_pExposureSeriesDock->Host();
        QVERIFY(host);
        QCOMPARE(w()->m_pTimelineDock->Host(), host);
        CExposure* second = series->m_vecExposures[1];

        // Switching a picture off fuses once and shows the new result.
        int before = w()->m_iChangeCounter;
        host->activateExposure(second, false);
        QVERIFY(!second->m_bActive);
        QCOMPARE(w()->m_iChangeCounter, before + 1);
        QVERIFY(SamePixels(w()->ImagePreview()->ShownPixmap(), series->CreatePixmap(-1, -1)));
        // The same exposure value again changes nothing; a new global weight fuses.
        before = w()->m_iChangeCounter;
        host->synExposureValueChanged(second, second->m_fExposureValue);
        QCOMPARE(w()->m_iChangeCounter, before);
        host->activateExposure(second, true);
        before = w()->m_iChangeCounter;
        host->globalWeightChanged(second, 0.25f);
        QCOMPARE(second->m_fGlobalWeight, 0.25f);
        QCOMPARE(w()->m_iChangeCounter, before + 1);
        // A synthetic copy of the master is appended; removing a picture shortens the list
        // and the list dock follows.
        host->syntheticExposure(nullptr);
        QCOMPARE(series->GetCount(), 4);
        QVERIFY(series->m_vecExposures.last()->m_bSynthetic);
        w()->displayExposureColour(second);
        host->deleteExposure(second);
        QCOMPARE(series->GetCount(), 3);
        QVERIFY(!series->m_vecExposures.contains(second));
        QVERIFY(!w()->DisplayedExposure());
        QCOMPARE(w()->m_pExposureSeriesDock->ShownRowCount(), 4);  // three rows and the add row
        // The timeline's undo level goes through the same host.
        host->setUndoLevel(-5);
        QCOMPARE(host->GetUndoLevel(), -1);
        QVERIFY(!w()->getUndoAct->isEnabled());
    }

    void failingFusionShowsItsTextAndKeepsThePicture_data()
    {
        QTest::addColumn<int>("road");
        QTest::newRow("forced re-fusion") << 0;
        QTest::newRow("picture switched off") << 1;
    }

    void failingFusionShowsItsTextAndKeepsThePicture()
    {
        QFETCH(int, road);
        SetSeries(MainSeries(3, true));
        CExposureSeries* series = w()->m_pExposureSeries;
        QVERIFY(w()->prepareExposureSeries());
        QVERIFY(series->HDR(true, false));
        w()->updateExposureDisplay(false, true, false);
        const QPixmap shown = w()->ImagePreview()->ShownPixmap();
        const unsigned short* fused = series->m_pPreviewBuffer;
        series->m_strFusionKernel = QStringLiteral("RZ_calcPixelHDRnothing");
        if (road == 0)
            w()->UpdateHDRForced(true);
        else
            w()->m_pExposureSeriesDock->Host()->activateExposure(series->m_vecExposures[2], false);
        QVERIFY(!series->GetFusionError().isEmpty());
        QCOMPARE(m_pDialogs->errors, QStringList{series->GetFusionError()});
        QCOMPARE(series->m_pPreviewBuffer, fused);
        QVERIFY(SamePixels(w()->ImagePreview()->ShownPixmap(), shown));
    }


    // The load-options dialog decides: "Ausrichtung" off loads the pictures as decoded, on
    // aligns them to the master; the preview mode off fuses at full size.
    void loadOptionsDecideAlignmentAndTheFusedSize()
    {
        const QStringList files = FocusRing();
        if (!QFileInfo::exists(files.first()))
            QSKIP("The focus-ring photos are not on this machine");
        QGroupBox* alignment = w()->m_pRAWDevelopmentWindow->m_pAlignmentGroupBox;
        const bool oldAlignment = alignment->isChecked();
        const auto restore = qScopeGuard([&] {
            alignment->setChecked(oldAlignment);
            w()->previewModeToggled(true);
        });
        // step4 alone is a series of one: never aligned, its pixels as decoded.
        alignment->setChecked(false);
        w()->loadExposureLatitude(QStringList{files[4]}, true);
        QVERIFY(w()->m_pExposureSeries);
        const CExposure* alone = w()->m_pExposureSeries->m_pMaster;
        const size_t samples = size_t(alone->m_uiWidth) * alone->m_uiHeight * 3;
        const std::vector<unsigned short> decoded(alone->m_pBuffer, alone->m_pBuffer + samples);
        const QSize aloneSize(int(alone->m_uiWidth), int(alone->m_uiHeight));  // alone goes with its series
        const auto step4 = [&] {
            for (const CExposure* e : w()->m_pExposureSeries->m_vecExposures)
                if (e->m_strFilePath == files[4])
                    return std::vector<unsigned short>(e->m_pBuffer, e->m_pBuffer + samples);
            return std::vector<unsigned short>();
        };

        // Each new series first asks to save the one before: "Nein".
        m_pDialogs->choiceAnswers = {1, 1};
        // Off, with the preview mode off: unaligned, fused at full size. A new series reads
        // the options again (preview mode on), so the mode is switched off after it.
        w()->loadExposureLatitude(QStringList{files[0], files[4]}, true);
        w()->previewModeToggled(false);
        QCOMPARE(w()->m_pExposureSeries->GetCount(), 2);
        QVERIFY(step4() == decoded);
        int width = 0, height = 0;
        QCOMPARE(w()->GetActualHDRBuffer(&width, &height), w()->m_pExposureSeries->m_pBuffer);
        QCOMPARE(QSize(width, height), aloneSize);

        // On: step4 is moved onto the master.
        alignment->setChecked(true);
        w()->loadExposureLatitude(QStringList{files[0], files[4]}, true);
        QCOMPARE(w()->m_pExposureSeries->GetCount(), 2);
        QVERIFY(step4() != decoded);
    }

    // ---- The chain after the fusion -----------------------------------------------------------

    void chainRunsOnTheFusedPictureInBothSizes()
    {
        SLargerSeries larger;
        SetSeries(std::move(larger.series));
        CExposureSeries* series = w()->m_pExposureSeries;
        QVERIFY(series->HDR(true, false));
        const QSize previewSize(int(series->m_uiPreviewWidth), int(series->m_uiPreviewHeight));
        QVERIFY(previewSize.width() < 640);
        SizeRecordingLauncher launcher;
        SOneEntryChain chain(w()->m_pPresetsDockWidget);
        w()->postProcessingAct->setEnabled(true);
        w()->postProcessingAct->setChecked(true);

        // To post-processing: the selected tile's preview, then the main view's run on the
        // preview-size fused picture, shown in the view.
        int before = w()->m_iChangeCounter;
        w()->postProcessing();
        QVERIFY(!w()->IsFusionStage());
        QCOMPARE(w()->m_pCurrentPostProcessing, chain.preset);
        HDRPresetGroupBox* tile = w()->m_pPresetsDockWidget->GetSelectedPresetGroupBox();
        QCOMPARE(launcher.sizes.size(), 2);
        const QSize label = tile->PictureLabel()->size();
        QVERIFY(launcher.sizes[0].width() <= label.width() && launcher.sizes[0].height() <= label.height());
        QCOMPARE(launcher.sizes[1], previewSize);
        QVERIFY(tile->IsCalculated());
        QCOMPARE(w()->m_iChangeCounter, before + 1);
        int width = 0, height = 0;
        const unsigned short* output = w()->GetActualPPBuffer(&width, &height);
        QCOMPARE(output, CPostProcessing::GetBuffer());
        QCOMPARE(QSize(width, height), previewSize);
        QCOMPARE(w()->GetActualResultBuffer(&width, &height), output);
        QVERIFY(SamePixels(w()->ImagePreview()->ShownPixmap(), CPostProcessing::CreatePixmap(false, false)));

        // The preset is the post-processing dock's too: its list shows the chain, and the
        // dock's edits reach the preset, ask through the window's dialogs and rerun it.
        HDRPostProcessingDockWidget* dock = w()->m_pPostProcessingDockWidget;
        const QVector<SOperator> entries = chain.preset->Chain();
        QCOMPARE(dock->CurrentPostProcessing(), chain.preset);
        QCOMPARE(dock->ChainList()->count(), 1);
        m_pDialogs->yesAnswer = false;
        const int questions = m_pDialogs->questions;
        dock->removeOperator(dock->ChainList()->item(0));
        QCOMPARE(m_pDialogs->questions, questions + 1);
        QCOMPARE(chain.preset->Chain().size(), 1);
        QCOMPARE(launcher.sizes.size(), 2);
        m_pDialogs->yesAnswer = true;
        before = w()->m_iChangeCounter;
        dock->removeOperator(dock->ChainList()->item(0));
        QVERIFY(chain.preset->Chain().isEmpty());
        QCOMPARE(dock->ChainList()->count(), 0);
        QCOMPARE(w()->m_iChangeCounter, before + 1);
        m_pDialogs->yesAnswer = false;
        chain.preset->Chain() = entries;
        dock->SetCurrentPostProcessing(chain.preset);
        QCOMPARE(dock->ChainList()->count(), 1);

        // A dock edit without a change runs nothing; a changed entry runs the main view and
        // then (once the picture is shown) the tile again.
        launcher.sizes.clear();
        w()->updateCurrentPostProcessing();
        QVERIFY(launcher.sizes.isEmpty());
        chain.preset->SetChanged(true);
        w()->updateCurrentPostProcessing();
        QCOMPARE(launcher.sizes.size(), 2);
        QCOMPARE(launcher.sizes.first(), previewSize);
        QVERIFY(launcher.sizes.last() != previewSize);
        QVERIFY(tile->ResetButton()->isEnabled());

        // The full-size mode fuses at full size and runs the chain on that picture.
        launcher.sizes.clear();
        w()->previewModeToggled(false);
        QCOMPARE(launcher.sizes, QList<QSize>{QSize(640, 480)});
        output = w()->GetActualPPBuffer(&width, &height);
        QVERIFY(output);
        QCOMPARE(QSize(width, height), QSize(640, 480));

        // A geometry change re-fuses and runs the chain once more, then its flag is clear.
        launcher.sizes.clear();
        w()->geometryClicked();
        QVERIFY(launcher.sizes.contains(QSize(640, 480)));
        QVERIFY(!chain.preset->IsRecompute());
        w()->previewModeToggled(true);
    }

    // ---- Hand-over ----------------------------------------------------------------------------

    void interpreterOpensWhatTheTextNames_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("opened");   // the list the opening checked
        QTest::addColumn<QString>("project");      // the project opened (path, raw mode), or empty
        QTest::newRow("empty") << QString() << QStringList() << QString();
        QTest::newRow("raw prefix before a project")
            << "-rawdevelopment /p/a.nevkoProject" << QStringList() << "/p/a.nevkoProject raw 1";
        QTest::newRow("backslashes") << "C:\\p\\a.nevkoProject" << QStringList()
                                     << "C:/p/a.nevkoProject raw 0";
        QTest::newRow("project in other case") << "/p/a.NEVKOPROJECT" << QStringList() << QString();
        QTest::newRow("upper-case jpg") << "/q/A.JPG" << QStringList{"/q/A.JPG"} << QString();
        QTest::newRow("two of one extension") << "/q/a.jpg /q/b.jpg" << QStringList{"/q/a.jpg", "/q/b.jpg"}
                                              << QString();
        QTest::newRow("different extensions") << "/q/a.jpg /q/b.png" << QStringList{"/q/a.jpg /q/b.png"}
                                              << QString();
    }

    void interpreterOpensWhatTheTextNames()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, opened);
        QFETCH(QString, project);
        // The projects do not exist: opening one ends in the check's notice, which records
        // the project and the RAW-development switch it was opened with.
        struct SProjectDialogs : FakeDialogs {
            QStringList opened;
            void ShowNotice(QWidget* parent, int icon, const QString& title, const QString& text,
                            const QString& close, const QString& style) override
            {
                FakeDialogs::ShowNotice(parent, icon, title, text, close, style);
                opened << QStringLiteral("raw %1").arg(RZ_UI_GetRawDevOnLoadMode());
            }
        };
        auto dialogs = std::make_unique<SProjectDialogs>();
        SProjectDialogs* recorder = dialogs.get();
        w()->SetDialogs(std::move(dialogs));
        w()->m_pOptionsWindow->m_pAutoRawDevOnImportCheckBox->setChecked(false);
        RZ_UI_SetRawDevOnLoadMode(0);
        RZ_UI_SetAskForSaveProjectMode(1);
        const SSwitches before;
        w()->m_LastRequestedFiles.clear();
        apptest::CoutCapture output;
        w()->InterpretReceivedMessage(text, false);
        QVERIFY(SSwitches() == before);
        QCOMPARE(w()->LastRequestedFiles(), opened);
        QCOMPARE(recorder->opened.size(), project.isEmpty() ? 0 : 1);
        if (!project.isEmpty()) {
            QCOMPARE(recorder->notices, QStringList{"Warnung|Projektdateien unvollständig."});
            QCOMPARE(recorder->opened.first(), project.section(' ', -2));
            QVERIFY(output.Text().contains("OpenProject: " + project.section(' ', 0, 0)));
        }
    }

    void pluginImageCountsAsFromThePlugin()
    {
        HDRStatistic* statistic = w()->m_pHDRStatistic;
        if (!statistic)
            QSKIP("No statistics store in this window");
        const int before = statistic->CounterValue(QStringLiteral("m_iImagesFromPlugin"));
        w()->InterpretReceivedMessage(QStringLiteral("/q/a.ppm"), false);
        QCOMPARE(statistic->CounterValue(QStringLiteral("m_iImagesFromPlugin")), before + 1);
        w()->InterpretReceivedMessage(QStringLiteral("/q/a.jpg"), false);
        QCOMPARE(statistic->CounterValue(QStringLiteral("m_iImagesFromPlugin")), before + 1);
    }

    void handOverFileIsReadInFileOrderAndChecked_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QStringList>("images");
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("exported");
        const QString dir = m_Dir.path();
        QTest::newRow("no count, order 2 0 1")
            << "<x><ImportPath>/in</ImportPath><Image0002>c.tif</Image0002><Image0000>a.tif</Image0000>"
               "<Image0001>b.tif</Image0001><SourcePath>NA</SourcePath></x>"
            << QStringList{"/in/c.tif", "/in/a.tif", "/in/b.tif"} << QString() << false;
        QTest::newRow("count 3 ignores Image0003")
            << "<x><ImageCount>3</ImageCount><ImportPath>/in</ImportPath><Image0003>d.tif</Image0003>"
               "<Image0000>a.tif</Image0000><SourcePath>/src</SourcePath></x>"
            << QStringList{"/in/a.tif"} << "/src/" << false;
        QTest::newRow("names with folders refused")
            << "<x><ImportPath>/in</ImportPath><Image0000>../x.jpg</Image0000><Image0001>sub/y.jpg</Image0001>"
               "<Image0002>ok.jpg</Image0002><ExportImage>../../.bashrc</ExportImage><ExportPath>"
               + dir + "</ExportPath></x>"
            << QStringList{"/in/ok.jpg"} << QString() << false;
        QTest::newRow("plain export name in an existing folder")
            << "<x><ImportPath>/in</ImportPath><Image0000>a&amp;b.jpg</Image0000><ExportImage>out.tif</ExportImage>"
               "<ExportPath>" + dir + "</ExportPath></x>"
            << QStringList{"/in/a&b.jpg"} << QString() << true;
    }

    void handOverFileIsReadInFileOrderAndChecked()
    {
        QFETCH(QString, body);
        QFETCH(QStringList, images);
        QFETCH(QString, source);
        QFETCH(bool, exported);
        const SHandOverFile file = ReadHandOverFile(WriteLif(QStringLiteral("h.lif"), body));
        QCOMPARE(file.images, images);
        QCOMPARE(file.sourcePath, source);
        QCOMPARE(file.exportImage.isEmpty(), !exported);
        QCOMPARE(file.exportPath.isEmpty(), !exported);
    }

    void filterPluginFileEntersTheStateOnlyAtStart()
    {
        const QString lif = WriteLif(QStringLiteral("filter.lif"),
                                     QStringLiteral("<x><PluginType>FILTER</PluginType><ImportPath>/in</ImportPath>"
                                                    "<Image0000>a.tif</Image0000><SourceApplication>Lightroom"
                                                    "</SourceApplication></x>"));
        // Later, on a program running on its own: notice 4, nothing opened.
        w()->m_LastRequestedFiles.clear();
        QVERIFY(!w()->InterpretReceivedMessage(lif, false));
        QVERIFY(w()->PluginType().isEmpty());
        QCOMPARE(m_pDialogs->notices.size(), 1);
        QVERIFY(m_pDialogs->notices.first().endsWith(HDRMainWindow::tr(
            "Bilddaten aus dem Filter-Plugin können nicht im Stand-Alone-Modus geladen werden. Bitte "
            "schließen Sie den Stand-Alone-Modus.")));
        QVERIFY(w()->LastRequestedFiles().isEmpty());
        // At start: the state begins and the image list is opened.
        QVERIFY(w()->InterpretReceivedMessage(lif, true));
        QCOMPARE(w()->PluginType(), QStringLiteral("FILTER"));
        QCOMPARE(w()->HandOverApplication(), QStringLiteral("Lightroom"));
        QCOMPARE(w()->LastRequestedFiles(), QStringList{"/in/a.tif"});
        // Then drops, batch, history and frame stacking are refused with notices 1, 2, 3, 1.
        m_pDialogs->notices.clear();
        w()->DropPaths(QStringList{"/q/a.jpg"});
        w()->batchProcessing();
        w()->historyShow();
        w()->loadAndStackImages();
        const QString prefix = HDRMainWindow::tr("Info") + "|";
        QCOMPARE(m_pDialogs->notices,
                 (QStringList{prefix + HDRMainWindow::tr("Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden."),
                              prefix + HDRMainWindow::tr("Die Stapelverarbeitung kann im Filter-Plugin-Modus nicht gestartet werden."),
                              prefix + HDRMainWindow::tr("Bildbrowser können im Filter-Plugin-Modus nicht verwendet werden."),
                              prefix + HDRMainWindow::tr("Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden.")}));
        w()->m_sPluginType.clear();
    }
};

NEVKO_REGISTER_QTEST(HDRMainWindowWorkflowTest)
#include "hdrmainwindow_workflow_test.moc"
