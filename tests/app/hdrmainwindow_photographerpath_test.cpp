// A photographer's path through the real main window and engine, as one walk: a focus series
// opened through the load action's file list and fused, another fusion operator chosen, three
// post-processing operators added and one slider moved, the result saved as JPEG and 16-bit
// TIFF, the project saved, a new project started, the project opened again, the window closed.
#include <QAction>
#include <QFileInfo>
#include <QImage>
#include <QListWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <FreeImage.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "app/hdrmainwindow.h"
#include "gui/windows/cropselection.h"
#include "gui/windows/cropwindow.h"
#include "apptestsupport.h"
#include "gui/views/hdrimagepreview.h"
#include "gui/docks/hdroperatordockwidget.h"
#include "gui/windows/hdroptionswindow.h"
#include "gui/docks/hdrpostprocessingdockwidget.h"
#include "gui/kit/GUI_combobox.h"
#include "gui/kit/hdrslider.h"
#include "model/exposure.h"
#include "model/exposureseries.h"
#include "model/postprocessing.h"
#include "shellwindowsupport.h"
#include "test_registry.h"

namespace {

// The focus ring at a quarter of its sides (380 x 285): the smallest copy the loader takes
// at its own size (smaller shots are enlarged to its working minimum first) and that still
// aligns and fuses as the photographs do.
constexpr int kDivisor = 4;

// The series as a project must bring it back.
struct SSeriesState
{
    QStringList paths;
    QList<bool> active;
    QString master;
    QString kernel;
    int operatorRow = -1;
    CExposureSeries::SFusionSettings fusion;
    QSize size;
    std::vector<unsigned short> fused;

    static SSeriesState Of(HDRMainWindow* w)
    {
        SSeriesState s;
        const CExposureSeries* series = w->m_pExposureSeries;
        for (const CExposure* e : series->m_vecExposures) {
            s.paths << e->m_strFilePath;
            s.active << e->m_bActive;
        }
        s.master = series->m_pMaster ? series->m_pMaster->m_strFilePath : QString();
        s.kernel = series->m_strFusionKernel;
        s.operatorRow = w->OperatorDock()->GetCurrentHDRAlgorithmIndex();
        s.fusion = w->OperatorDock()->GetFusionSettings();
        int width = 0, height = 0;
        const unsigned short* fused = w->GetActualHDRBuffer(&width, &height);
        s.size = QSize(width, height);
        if (fused)
            s.fused.assign(fused, fused + size_t(width) * height * 3);
        return s;
    }
};

// How far a written 8-bit picture is from the shown one, per colour value.
struct SDifference
{
    int largest = 0;
    double mean = 0.0;
};

SDifference Difference(const QImage& written, const QImage& shown)
{
    const QImage a = written.convertToFormat(QImage::Format_RGB32);
    const QImage b = shown.convertToFormat(QImage::Format_RGB32);
    SDifference d;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            for (int v :
                 {std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))}) {
                d.largest = std::max(d.largest, v);
                d.mean += v;
            }
        }
    }
    d.mean /= 3.0 * a.width() * a.height();
    return d;
}

}  // namespace

class HDRMainWindowPhotographerPathTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        apptest::ClearPendingQuit();
        shelltest::EnsureEngine();
        // The result crop window before each save: shown over the result (its view
        // rendered), then "Speichern" without a crop.
        CCropWindow::s_ModalRun = [](CCropWindow& window) {
            window.show();
            const bool rendered = !window.Label()->pixmap().isNull();
            window.hide();
            return int(rendered ? GUI::CDialog::eACCEPTED : GUI::CDialog::eREJECTED);
        };
    }
    void cleanupTestCase() { CCropWindow::s_ModalRun = nullptr; }

    void openFuseEditSaveReopenClose()
    {
        const QStringList files = shelltest::FocusRing(kDivisor);
        if (!QFileInfo::exists(files.first()))
            QSKIP("The focus-ring photographs are not on this machine");
        QTemporaryDir out;
        shelltest::CaseWindow window(nullptr);
        HDRMainWindow* w = window.get();
        shelltest::FakeDialogs* dialogs = window.Dialogs();
        // "Erste Bildanzeige": the focus-stack picture.
        w->m_pOptionsWindow->m_pAutoFirstImageComboBox->setCurrentIndex(0);

        // The series through the load action's file list, fused and shown.
        dialogs->filesAnswer = files;
        w->loadExposureLatitudeAct->trigger();
        QTRY_VERIFY(w->m_pExposureSeries && w->GetActualHDRBuffer(nullptr, nullptr));
        QCOMPARE(w->m_pExposureSeries->GetCount(), 6);
        // Opened at the shots' own size and aligned: alignment crops a few per cent of border.
        const QSize shot = QImage(files.first()).size();
        const QSize fusedSize(int(w->m_pExposureSeries->m_uiWidth), int(w->m_pExposureSeries->m_uiHeight));
        QVERIFY(fusedSize.width() > shot.width() * 92 / 100 && fusedSize.width() < shot.width());
        QVERIFY(fusedSize.height() > shot.height() * 87 / 100 && fusedSize.height() < shot.height());
        QVERIFY(dialogs->errors.isEmpty());

        // Another fusion operator, chosen in the fusion dock's list: fused again with it.
        HDROperatorDockWidget* operators = w->OperatorDock();
        QListWidget* list = operators->findChild<QListWidget*>();
        QVERIFY(list && list->count() > 1);
        const QString firstKernel = w->m_pExposureSeries->m_strFusionKernel;
        const std::vector<unsigned short> firstFused = SSeriesState::Of(w).fused;
        const int firstRow = list->currentRow();
        list->setCurrentRow(firstRow == 0 ? 1 : 0);
        QTRY_COMPARE(w->m_pExposureSeries->m_strFusionKernel, operators->GetKernelName());
        QVERIFY(w->m_pExposureSeries->m_strFusionKernel != firstKernel);
        const SSeriesState saved = SSeriesState::Of(w);
        QVERIFY(saved.fused != firstFused);

        // Post-processing: three operators on the selected preset, one slider moved.
        w->postProcessingAct->trigger();
        QVERIFY(w->postProcessingAct->isChecked());
        QVERIFY(!w->IsFusionStage());
        HDRPostProcessingDockWidget* dock = w->m_pPostProcessingDockWidget;
        CPostProcessing* preset = dock->CurrentPostProcessing();
        QVERIFY(preset);
        const int entries = preset->Chain().size();
        const char* const kernels[] = {"RZ_calcPixelColorTemperature", "RZ_calcPixelSharpen", "RZ_calcPixelVignette"};
        for (const char* kernel : kernels)
            QVERIFY2(dock->addNewOperator(dock->FindOperatorListItem(OperatorEffectId(QLatin1String(kernel)))), kernel);
        QCOMPARE(preset->Chain().size(), entries + 3);
        const uint vignette = OperatorEffectId(QStringLiteral("RZ_calcPixelVignette"));
        HDRSlider* slider = dock->ParameterSet(dock->FindOperatorListItemIdx(vignette)).sliders.value(0);
        QVERIFY(slider);
        int width = 0, height = 0;
        QTRY_VERIFY(w->GetActualPPBuffer(&width, &height));
        const QImage beforeSlider = w->ImagePreview()->ShownPixmap().toImage();
        const float value = preset->Chain().last().parameters[0].pfValues[0];
        slider->SetValueF(value < 0.5f ? value + 0.4f : value - 0.4f);
        emit slider->valueUpdated();
        QCOMPARE(preset->Chain().last().parameters[0].pfValues[0], slider->GetValueF());
        QTRY_VERIFY(w->ImagePreview()->ShownPixmap().toImage() != beforeSlider);
        const QImage shown = w->ImagePreview()->ShownPixmap().toImage();
        QCOMPARE(shown.size(), saved.size);

        // The result as JPEG and as 16-bit TIFF: the shown picture at its size and depth.
        const QString jpeg = out.filePath(QStringLiteral("ring.jpg"));
        const QString tiff = out.filePath(QStringLiteral("ring.tiff"));
        for (const QString& path : {jpeg, tiff}) {
            dialogs->fileAnswer = path;
            w->saveResultImageAct->trigger();
            QVERIFY2(QFileInfo::exists(path), qPrintable(path));
        }
        QVERIFY(dialogs->errors.isEmpty());
        const QImage writtenJpeg(jpeg);
        QCOMPARE(writtenJpeg.size(), shown.size());
        FIBITMAP* b = FreeImage_Load(FIF_JPEG, QFile::encodeName(jpeg).constData(), 0);
        QVERIFY(b);
        QCOMPARE(FreeImage_GetBPP(b), 24u);
        FreeImage_Unload(b);
        const double jpegMean = Difference(writtenJpeg, shown).mean;
        b = FreeImage_Load(FIF_TIFF, QFile::encodeName(tiff).constData(), 0);
        QVERIFY(b);
        QCOMPARE(FreeImage_GetImageType(b), FIT_RGB16);
        QCOMPARE(FreeImage_GetBPP(b), 48u);
        const QSize tiffSize(int(FreeImage_GetWidth(b)), int(FreeImage_GetHeight(b)));
        QImage tiffAs8Bit(tiffSize, QImage::Format_RGB32);
        for (int y = 0; y < tiffSize.height(); ++y) {
            const auto* line = reinterpret_cast<const FIRGB16*>(FreeImage_GetScanLine(b, tiffSize.height() - 1 - y));
            for (int x = 0; x < tiffSize.width(); ++x)
                tiffAs8Bit.setPixel(x, y, qRgb(line[x].red >> 8, line[x].green >> 8, line[x].blue >> 8));
        }
        FreeImage_Unload(b);
        QCOMPARE(tiffSize, shown.size());
        const int tiffWorst = Difference(tiffAs8Bit, shown).largest;
        qInfo("written against shown: JPEG mean %.2f, TIFF largest %d", jpegMean, tiffWorst);
        QVERIFY2(tiffWorst <= 1, qPrintable(QString::number(tiffWorst)));
        QVERIFY2(jpegMean < 3.0, qPrintable(QString::number(jpegMean)));

        // The project saved through its dialog, a new project, the project opened again.
        const QString project = out.filePath(QStringLiteral("ring.nevkoProject"));
        dialogs->fileAnswer = project;
        w->saveProjectAsAct->trigger();
        QVERIFY(QFileInfo::exists(project));
        QVERIFY(!w->saveProjectAct->isEnabled());
        w->newProjectAct->trigger();
        QVERIFY(!w->m_pExposureSeries);
        QVERIFY(dialogs->choiceTexts.isEmpty());  // nothing unsaved to ask about
        // The fusion dock keeps its operator through a new project: the first one picked
        // again, so that the project has to bring its own back.
        list->setCurrentRow(firstRow);
        dialogs->fileAnswer = project;
        w->openProjectAct->trigger();
        QTRY_VERIFY(w->m_pExposureSeries && w->GetActualHDRBuffer(nullptr, nullptr));
        const SSeriesState restored = SSeriesState::Of(w);
        QCOMPARE(restored.paths, saved.paths);
        QCOMPARE(restored.active, saved.active);
        QCOMPARE(restored.master, saved.master);
        QCOMPARE(restored.kernel, saved.kernel);
        QCOMPARE(restored.operatorRow, saved.operatorRow);
        const CExposureSeries::SFusionSettings& a = restored.fusion;
        const CExposureSeries::SFusionSettings& e = saved.fusion;
        QCOMPARE(QList<bool>({a.bSumSquared, a.bSumCubed, a.bSumInfinity, a.bRazorSharp, a.bWeighedBW,
                              a.bDepthmapInvert, a.bDeGhost}),
                 QList<bool>({e.bSumSquared, e.bSumCubed, e.bSumInfinity, e.bRazorSharp, e.bWeighedBW,
                              e.bDepthmapInvert, e.bDeGhost}));
        QCOMPARE(QList<float>({a.fSigmoid, a.fDepthmapSmooth, a.fDepthmapErode}),
                 QList<float>({e.fSigmoid, e.fDepthmapSmooth, e.fDepthmapErode}));
        // The de-ghosting intensity counts only with de-ghosting on (the fusion uses full
        // strength otherwise, and the dock then mirrors it as such).
        if (e.bDeGhost)
            QCOMPARE(a.fDeGhostIntensity, e.fDeGhostIntensity);
        QCOMPARE(restored.size, saved.size);
        // The project stores the pictures through an 8 x 8 DCT; the fusion's closing
        // sharpening lifts that error in the fused picture.
        int worstFused = 0;
        for (size_t k = 0; k < saved.fused.size(); ++k)
            worstFused = std::max(worstFused, std::abs(int(restored.fused[k]) - int(saved.fused[k])));
        QVERIFY2(worstFused <= 512, qPrintable(QString::number(worstFused)));

        // Closed without a question: nothing changed since the project was opened.
        w->show();
        QVERIFY(w->close());
        QVERIFY(dialogs->choiceTexts.isEmpty());
    }
};

NEVKO_REGISTER_QTEST(HDRMainWindowPhotographerPathTest)
#include "hdrmainwindow_photographerpath_test.moc"
