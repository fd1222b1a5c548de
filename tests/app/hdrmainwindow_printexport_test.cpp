// Print and clipboard, the depth-map and mask save dialogs, and the exposure-series
// commands of the main window: the print layout and a PDF print with preview mode restored,
// the clipboard's picture, grey pictures written in 16 and 8 bits with their proposed names
// and remembered folders, and the focus-ring series exported as layers with a synthetic
// bracket beside it.
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPrinter>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <FreeImage.h>

#include <cstdlib>

#include "app/hdrmainwindow.h"
#include "gui/docks/hdroperatordockwidget.h"
#include "gui/kit/GUI_lineedit.h"
#include "gui/kit/hdrslider.h"
#include "gui/views/hdrimagepreview.h"
#include "gui/views/previewlabel.h"
#include "gui/windows/hdroptionswindow.h"
#include "model/exposure.h"
#include "model/exposureseries.h"
#include "model/options.h"
#include "runtime/hdrprogresswindow.h"
#include "shellwindowsupport.h"
#include "test_registry.h"

namespace {

// Encodes the path with the platform's file-name encoding and lets FreeImage pick the format from
// the file's contents; the caller owns the bitmap and must release it with FreeImage_Unload.
FIBITMAP* Load(const QString& path)
{
    const QByteArray file = QFile::encodeName(path);
    return FreeImage_Load(FreeImage_GetFileType(file.constData(), 0), file.constData(), 0);
}

// Sample c (0 red .. 3 alpha) of pixel (x, y), top row first, of an RGB16 or RGBA16 bitmap.
int Sample16(FIBITMAP* b, int x, int y, int c)
{
    const int h = static_cast<int>(FreeImage_GetHeight(b));
    const unsigned short* line = reinterpret_cast<const unsigned short*>(FreeImage_GetScanLine(b, h - 1 - y));
    const int channels = FreeImage_GetImageType(b) == FIT_RGBA16 ? 4 : 3;
    // Samples are interleaved per pixel, so alpha of pixel 2 in an RGBA16 line sits at 2 * 4 + 3 =
    // 11, and green of pixel 2 in an RGB16 line at 2 * 3 + 1 = 7.
    return line[x * channels + c];
}

}  // namespace

// Each test gets a new window, a temporary output folder, fake dialogs that answer from fields set
// beforehand, and a launcher stub, so nothing is shown and no program is started.
class HDRMainWindowPrintExportTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<shelltest::ShellWindow> m_pWindow;
    std::unique_ptr<CExposureSeries> m_pSeries;
    std::unique_ptr<QTemporaryDir> m_pOut;
    shelltest::FakeDialogs* m_pDialogs = nullptr;
    // One entry per call of the external launcher, holding the file list it received; tests count
    // calls and compare paths here.
    QList<QStringList> m_Launches;
    // The global preview mode as it was before init, put back in cleanup so later tests see the
    // value they started with.
    bool m_bSavedPreview = false;

    HDRMainWindow* w() const { return m_pWindow->get(); }
    QString Out(const QString& name) const { return m_pOut->filePath(name); }
    QVariant Stored(const char* key) const
    {
        // Reads the window's lastsaveformat.ini in its user folder; a missing key gives an invalid
        // QVariant, which resultsAndHostFoldersWinAndNothingIsRemembered checks for.
        QSettings settings(m_pWindow->User() + QStringLiteral("lastsaveformat.ini"), QSettings::IniFormat);
        return settings.value(QLatin1String(key));
    }
    // A series of two grey pictures of width x height, fused.
    void MakeSeries(int width, int height)
    {
        m_pSeries = std::make_unique<CExposureSeries>(true);
        m_pSeries->AddExposure(shelltest::GreyExposure(QStringLiteral("/pictures/a.jpg"), width, height, 9000));
        m_pSeries->AddExposure(shelltest::GreyExposure(QStringLiteral("/pictures/b.jpg"), width, height, 30000));
        // The master is set before the fusion, which needs it.
        m_pSeries->SetMaster(m_pSeries->m_vecExposures.first());
        QVERIFY(m_pSeries->HDR(true, true));
        // The docks are told the series changed, so the window's views pick up the fused result.
        w()->updateDockWidgets(HDRMainWindow::eExposureSeries);
    }

private slots:
    void init()
    {
        shelltest::EnsureEngine();
        m_bSavedPreview = COptions::getInstance()->m_bPreviewMode;
        // Switched off before the window is built, so the window starts in full-size mode.
        COptions::getInstance()->m_bPreviewMode = false;
        m_pWindow = std::make_unique<shelltest::ShellWindow>();
        m_pOut = std::make_unique<QTemporaryDir>();
        m_pDialogs = shelltest::InstallFakeDialogs(w());
        m_Launches.clear();
        // The stub accepts every launch and reports success, so exports go on as if the editor had
        // started.
        w()->SetExternalLauncher([this](const QString&, const QStringList& files) {
            m_Launches << files;
            return true;
        });
    }
    void cleanup()
    {
        m_pSeries.reset();
        m_pWindow.reset();
        // The option is put back only after the window is gone.
        COptions::getInstance()->m_bPreviewMode = m_bSavedPreview;
    }

    void printLayout_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QRect>("viewport");
        QTest::addColumn<QRect>("expected");
        // The picture fills 90% of the viewport side that limits it and is centred: 3000 x 2000 in
        // 1000 x 1000 gives width 900, height 599 (two thirds of 900, rounded down), x = (1000 -
        // 900) / 2 = 50, y = (1000 - 599) / 2 = 200.
        QTest::newRow("landscape") << QSize(3000, 2000) << QRect(0, 0, 1000, 1000) << QRect(50, 200, 900, 599);
        // Here the height limits: 900 high, 450 wide, x offset (1000 - 450) / 2 = 275 from the
        // viewport's left 10, y offset 50 from its top 20.
        QTest::newRow("portrait, offset") << QSize(1000, 2000) << QRect(10, 20, 1000, 1000)
                                          << QRect(10 + 250 + 25, 20 + 0 + 50, 450, 900);
        // A 600 high viewport limits the square to 540, centred at (800 - 540) / 2 = 130 and (600
        // - 540) / 2 = 30.
        QTest::newRow("square") << QSize(500, 500) << QRect(0, 0, 800, 600) << QRect(130, 30, 540, 540);
    }
    void printLayout()
    {
        QFETCH(QSize, picture);
        QFETCH(QRect, viewport);
        QFETCH(QRect, expected);
        QCOMPARE(HDRMainWindow::PrintTargetRect(picture, viewport), expected);
    }

    void printsToPdfAtFullSizeAndRestoresPreviewMode()
    {
        MakeSeries(300, 200);
        const QString pdf = Out(QStringLiteral("print.pdf"));
        // Starts true so that a print dialog that is never called makes the check after printing
        // fail.
        bool previewDuringDialog = true;
        QPageLayout::Orientation orientation = QPageLayout::Portrait;
        bool accept = false;
        w()->m_PrintDialog = [&](QPrinter* printer) {
            previewDuringDialog = COptions::getInstance()->m_bPreviewMode;
            orientation = printer->pageLayout().orientation();
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(pdf);
            return accept;
        };
        QPushButton* preview = w()->ImagePreview()->PreviewModeButton();
        // Preview mode on: printing works at full size and comes back.
        preview->setChecked(true);
        QVERIFY(COptions::getInstance()->m_bPreviewMode);
        // First call is cancelled: the 300 x 200 picture turns the page to landscape, the dialog
        // sees preview mode off, no PDF is written and preview mode is switched back on.
        w()->printResultImage();
        QVERIFY(!previewDuringDialog);
        QCOMPARE(orientation, QPageLayout::Landscape);
        QVERIFY(!QFileInfo::exists(pdf));
        QVERIFY(preview->isChecked());
        QVERIFY(COptions::getInstance()->m_bPreviewMode);

        accept = true;
        w()->printResultImage();
        QVERIFY(QFileInfo(pdf).size() > 0);
        const QRect drawn = w()->m_LastPrintRect;
        QVERIFY(!drawn.isEmpty());
        // 300 x 200 drawn in its proportions.
        QVERIFY(qAbs(drawn.width() * 2 - drawn.height() * 3) <= 3);
        QVERIFY(preview->isChecked());
        QVERIFY(m_pDialogs->notices.isEmpty());
    }

    void clipboardReceivesTheShownPicture()
    {
        QClipboard* clipboard = QGuiApplication::clipboard();
        clipboard->clear();
        QPixmap shown(40, 30);
        shown.fill(QColor(10, 200, 30));
        // The picture shown in the global preview label is the one the window copies.
        g_pPreviewImage->setPixmap(shown);
        w()->clipboardResultImage();
        const QImage copied = clipboard->image();
        // Platforms without a picture clipboard return a null image, so the test is skipped rather
        // than failed.
        if (copied.isNull())
            QSKIP("This platform has no clipboard that keeps pictures");
        QCOMPARE(copied.size(), QSize(40, 30));
        QCOMPARE(copied.pixelColor(5, 5), QColor(10, 200, 30));
    }

    void maskSavesInBothDepths()
    {
        // Values cover zero, one, the top of the range and both bytes set, so a swapped or
        // truncated byte would show.
        const unsigned short grey[8] = {0x1234, 0xFFFF, 0x00FF, 0x8001, 0, 1, 0x7F80, 0xABCD};
        m_pDialogs->fileAnswer = Out(QStringLiteral("m.tiff"));
        // The call takes a non-const pointer, hence the const_cast.
        w()->SaveGrey16BufferToImage(4, 2, const_cast<unsigned short*>(grey));
        // No series: the proposed name is "MyImage_mask"; without a results folder the
        // chosen folder is remembered.
        QVERIFY2(m_pDialogs->lastDir.endsWith(QStringLiteral("/MyImage_mask")), qPrintable(m_pDialogs->lastDir));
        QCOMPARE(m_pDialogs->lastCaption, QStringLiteral("Maske speichern"));
        QCOMPARE(m_pDialogs->lastSelectedFilter, QStringLiteral("TIFF 16-Bit (*.tiff)"));
        // Without a results folder the folder of the chosen file is stored, here the temporary
        // output folder.
        QCOMPARE(Stored("lastDialogPath").toString(), m_pOut->path());
        FIBITMAP* b = Load(Out(QStringLiteral("m.tiff")));
        QVERIFY(b);
        QCOMPARE(FreeImage_GetImageType(b), FIT_RGB16);
        for (int i = 0; i < 8; ++i)
            for (int c = 0; c < 3; ++c)
                QCOMPARE(Sample16(b, i % 4, i / 4, c), int(grey[i]));
        FreeImage_Unload(b);

        // A .tif answer gives an 8-bit picture of 24 bits per pixel instead of 16-bit channels.
        m_pDialogs->fileAnswer = Out(QStringLiteral("m.tif"));
        w()->SaveGrey16BufferToImage(4, 2, const_cast<unsigned short*>(grey));
        b = Load(Out(QStringLiteral("m.tif")));
        QVERIFY(b);
        QCOMPARE(FreeImage_GetBPP(b), 24u);
        const BYTE* top = FreeImage_GetScanLine(b, 1);
        QCOMPARE(int(top[3 + FI_RGBA_RED]), 0xFF);
        // Byte 3 * 1 is pixel 1 (grey 0xFFFF) and byte 3 * 3 is pixel 3 (grey 0x8001): the 8-bit
        // picture keeps the high byte, 0xFF and 0x80.
        QCOMPARE(int(top[9 + FI_RGBA_GREEN]), 0x80);
        FreeImage_Unload(b);

        // A bare name gets ".tiff"; a cancelled dialog writes and remembers nothing.
        m_pDialogs->fileAnswer = Out(QStringLiteral("bare"));
        w()->SaveGrey16BufferToImage(4, 2, const_cast<unsigned short*>(grey));
        QVERIFY(QFileInfo::exists(Out(QStringLiteral("bare.tiff"))));
        m_pDialogs->fileAnswer.clear();
        w()->SaveGrey16BufferToImage(4, 2, const_cast<unsigned short*>(grey));
        // m.tiff, m.tif and bare.tiff; the cancelled fourth call adds none.
        QCOMPARE(QDir(m_pOut->path()).entryList(QDir::Files).size(), 3);
    }

    void resultsAndHostFoldersWinAndNothingIsRemembered()
    {
        QTemporaryDir results, host;
        w()->m_pOptionsWindow->m_pPathLineEdit[HDROptionsWindow::ePathResults]->setText(results.path());
        const unsigned short grey[4] = {1, 2, 3, 4};
        m_pDialogs->fileAnswer = Out(QStringLiteral("m.png"));
        w()->SaveGrey16BufferToImage(2, 2, const_cast<unsigned short*>(grey));
        // With a results folder set in the options, the proposed path starts there.
        QCOMPARE(m_pDialogs->lastDir, results.path() + QStringLiteral("/MyImage_mask"));
        w()->m_sHandOverExportFolder = host.path();
        w()->SaveGrey16BufferToImage(2, 2, const_cast<unsigned short*>(grey));
        // A hand-over export folder takes precedence over the results folder for the mask.
        QCOMPARE(m_pDialogs->lastDir, host.path() + QStringLiteral("/MyImage_mask"));
        // The depth map does not take the host's folder.
        w()->SaveDepthMap();
        QCOMPARE(m_pDialogs->lastDir, results.path() + QStringLiteral("/MyImage_depthmap"));
        // Since the folder came from the options or the host, lastDialogPath is never written.
        QVERIFY(!Stored("lastDialogPath").isValid());
    }

    void depthMapIsWrittenFromItsSecondSample()
    {
        MakeSeries(300, 260);
        CExposureSeries* series = m_pSeries.get();
        std::free(series->m_pDepthMap);
        // The depth map holds three samples per pixel; the old one is released with free and the
        // new one allocated with malloc, 2 x 2 pixels of three samples.
        series->m_pDepthMap = static_cast<unsigned short*>(std::malloc(3 * 2 * 2 * sizeof(unsigned short)));
        series->m_iDepthMapWidth = 2;
        series->m_iDepthMapHeight = 2;
        series->m_iDepthMapCapacity = 4;
        for (int i = 0; i < 4; ++i) {
            series->m_pDepthMap[i * 3] = 11;
            // Only the middle sample differs per pixel; the outer ones are fixed 11 and 22, which
            // must not reach the file.
            series->m_pDepthMap[i * 3 + 1] = static_cast<unsigned short>(10000 * (i + 1));
            series->m_pDepthMap[i * 3 + 2] = 22;
        }
        m_pDialogs->fileAnswer = Out(QStringLiteral("d.tiff"));
        w()->SaveDepthMap();
        QCOMPARE(m_pDialogs->lastCaption, QStringLiteral("Tiefenkarte speichern"));
        // The proposed name is the series' merged name with "_depthmap" appended.
        QVERIFY(m_pDialogs->lastDir.endsWith(series->GetMergedFilename(30, false) + QStringLiteral("_depthmap")));
        FIBITMAP* b = Load(Out(QStringLiteral("d.tiff")));
        QVERIFY(b);
        QCOMPARE(FreeImage_GetWidth(b), 2u);
        for (int i = 0; i < 4; ++i)
            for (int c = 0; c < 3; ++c)
                QCOMPARE(Sample16(b, i % 2, i / 2, c), 10000 * (i + 1));
        FreeImage_Unload(b);
    }

    void focusRingExportsAsWeightedLayers()
    {
        const QStringList files = shelltest::FocusRing();
        // The photographs live outside the test folder, so the test is skipped where they are
        // absent.
        if (!QFileInfo::exists(files.first()))
            QSKIP("The focus-ring photographs are not on this machine");
        IExposure::sm_Options.bPreviewMode = false;
        w()->OpenHandedOverPaths(files);
        CExposureSeries* series = w()->m_pExposureSeries;
        QVERIFY(series && series->m_pBuffer);
        QCOMPARE(series->GetCount(), 6);
        w()->m_pOptionsWindow->m_pExternalLineEdit[0]->setText(QStringLiteral("/opt/editor"));
        // An external editor path and its checkbox make a successful export launch the editor,
        // recorded in m_Launches.
        w()->m_pOptionsWindow->SetExternalCheckboxByIndex(0);

        // The filter plug-in refuses with notice 5.
        w()->m_sPluginType = QStringLiteral("FILTER");
        w()->exportExposureSeries(Out(QStringLiteral("a.tiff")));
        w()->m_sPluginType.clear();
        QCOMPARE(m_pDialogs->notices.size(), 1);
        QVERIFY(m_pDialogs->notices[0].contains(QStringLiteral("exklusiv an das Filter-Plugin")));

        // An existing a_02.tiff and "Nein": nothing is written.
        QFile existing(Out(QStringLiteral("a_02.tiff")));
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.close();
        m_pDialogs->yesAnswer = false;
        w()->exportExposureSeries(Out(QStringLiteral("a.tiff")));
        QCOMPARE(m_pDialogs->questions, 1);
        QVERIFY(m_pDialogs->lastQuestion.contains(QStringLiteral("a_02.tiff")));
        // After "Nein" only the placeholder file remains and no editor is launched.
        QCOMPARE(QDir(m_pOut->path()).entryList(QDir::Files), QStringList("a_02.tiff"));
        QVERIFY(m_Launches.isEmpty());

        m_pDialogs->yesAnswer = true;
        w()->exportExposureSeries(Out(QStringLiteral("a.tiff")));
        QCOMPARE(m_Launches.size(), 1);
        // One launch carrying all six layer paths in order.
        QCOMPARE(m_Launches[0].size(), 6);
        const int width = int(series->m_uiWidth), height = int(series->m_uiHeight);
        for (int p = 0; p < 6; ++p) {
            // Numbering is two digits with a leading zero, starting at 01.
            const QString name = Out(QStringLiteral("a_%1.tiff").arg(p + 1, 2, 10, QLatin1Char('0')));
            QCOMPARE(m_Launches[0][p], name);
            FIBITMAP* b = Load(name);
            QVERIFY(b);
            QCOMPARE(FreeImage_GetImageType(b), FIT_RGBA16);
            QCOMPARE(int(FreeImage_GetWidth(b)), width);
            const CExposure* e = series->m_vecExposures[p];
            for (const QPoint at : {QPoint(0, 0), QPoint(width / 2, height / 3), QPoint(width - 1, height - 1)}) {
                // Pixel index in row-major order; the colour buffer has three samples per pixel,
                // so green is at i * 3 + 1.
                const size_t i = size_t(at.y()) * width + at.x();
                // The first layer is fully opaque; every other layer's alpha is its weight plus
                // its manual weight clamped to 0..65535, so 60000 + 10000 gives 65535.
                const int alpha = p == 0 ? 65535 : qBound(0, int(e->m_pWeightMap[i]) + int(e->m_pManualWeightMap[i]), 65535);
                QCOMPARE(Sample16(b, at.x(), at.y(), 3), alpha);
                QCOMPARE(Sample16(b, at.x(), at.y(), 1), int(e->m_pBuffer[i * 3 + 1]));
            }
            FreeImage_Unload(b);
        }
    }

    void syntheticBracketFollowsThePowerCurves()
    {
        MakeSeries(300, 260);
        // The fused picture set to 32768 everywhere.
        std::fill(m_pSeries->m_pBuffer, m_pSeries->m_pBuffer + 300 * 260 * 3, 32768);
        HDRSlider* compression = w()->OperatorDock()->m_pSigmoidSlider;
        // The slider is moved off its minimum so the check after export shows it was put back.
        compression->SetValueInt(compression->minimum() + 3);
        const int before = compression->value();
        // The choice dialog answers with its first option and every yes/no question with yes.
        m_pDialogs->choiceAnswers = {0};
        m_pDialogs->yesAnswer = true;
        w()->createExposureSeries(Out(QStringLiteral("s.tiff")));
        QCOMPARE(compression->value(), before);
        // Expected first-channel values of s_01, s_02 and s_03; the middle file keeps the fused
        // 32768.
        const int expected[3] = {4096, 32768, 55108};
        for (int u = 0; u < 3; ++u) {
            FIBITMAP* b = Load(Out(QStringLiteral("s_0%1.tiff").arg(u + 1)));
            QVERIFY(b);
            QCOMPARE(Sample16(b, 3, 2, 0), expected[u]);
            FreeImage_Unload(b);
        }
        QCOMPARE(m_Launches.size(), 1);
        QCOMPARE(m_Launches[0].size(), 3);
        // Cancelling the question writes nothing.
        m_pDialogs->choiceAnswers = {-1};
        w()->createExposureSeries(Out(QStringLiteral("t.tiff")));
        QVERIFY(!QFileInfo::exists(Out(QStringLiteral("t_01.tiff"))));
    }
};

NEVKO_REGISTER_QTEST(HDRMainWindowPrintExportTest)
#include "hdrmainwindow_printexport_test.moc"
