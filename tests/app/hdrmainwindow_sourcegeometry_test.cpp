// Turning, flipping, mirroring and cropping the loaded source series through the main
// window, with the selective painter's masks kept in step, and the manual re-alignment
// stages: on the focus ring, on generated greys and on sizes no memory can hold.
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/hdrmainwindow.h"
#include "apptestsupport.h"
#include "engine/core/RZ_settings.h"
#include "gui/windows/cropwindow.h"
#include "gui/docks/hdrexposuredockwidget.h"
#include "gui/docks/hdrpresetsdockwidget.h"
#include "gui/windows/hdrrawdevelopmentwindow.h"
#include "gui/kit/hdrslider.h"
#include "gui/commands/placeholdercalls.h"
#include "gui/painters/selectivepainter.h"
#include "model/sepamaskcontainer.h"
#include "model/exposure.h"
#include "model/exposureseries.h"
#include "model/options.h"
#include "shellwindowsupport.h"
#include "test_registry.h"

using shelltest::FakeDialogs;
using shelltest::FocusRing;
using shelltest::ShellWindow;

namespace {

// Full pictures and manual maps of every exposure.
struct SSeriesPictures
{
    // One entry per exposure, in series order. Keeping the sizes next to the pixels means a turn
    // that keeps the pixel count but swaps width and height still counts as a change.
    std::vector<QSize> sizes;
    std::vector<std::vector<unsigned short>> pictures;
    std::vector<std::vector<short>> manual;

    // Copies each exposure's full buffer (three unsigned shorts per pixel) and its manual weight
    // map (one short per pixel). A 256 x 256 exposure gives 196608 picture values and 65536 map
    // values. Both buffers must hold at least width * height entries.
    static SSeriesPictures Of(const CExposureSeries* series)
    {
        SSeriesPictures p;
        for (const CExposure* e : series->m_vecExposures) {
            const size_t n = size_t(e->m_uiWidth) * e->m_uiHeight;
            p.sizes.push_back(QSize(int(e->m_uiWidth), int(e->m_uiHeight)));
            p.pictures.emplace_back(e->m_pBuffer, e->m_pBuffer + n * 3);
            p.manual.emplace_back(e->m_pManualWeightMap, e->m_pManualWeightMap + n);
        }
        return p;
    }
    // Equal only when every size, picture value and map value matches. The geometry tests use this
    // to show that a sequence of operations returns the series bit for bit.
    bool operator==(const SSeriesPictures& o) const
    {
        return sizes == o.sizes && pictures == o.pictures && manual == o.manual;
    }
};

// The shift (dx, dy) that best lays b over a (b(x, y) ~ a(x - dx, y - dy)), searched within
// +-range on a central block of the green channel.
QPoint BestShift(const CExposure* a, const CExposure* b, int range)
{
    // Both buffers are indexed with a's width, so the two exposures must have the same size.
    const int w = int(a->m_uiWidth), h = int(a->m_uiHeight);
    // -1 marks that no shift has been scored yet, because a real sum is never negative.
    long long best = -1;
    QPoint shift;
    // Tries (2 * range + 1)^2 shifts. A range of 14 gives 841 candidates, a range of 3 gives 49.
    for (int dy = -range; dy <= range; ++dy)
        for (int dx = -range; dx <= range; ++dx) {
            long long sum = 0;
            // Samples every second pixel of a 300 x 300 block around the centre, 22500 samples per
            // shift. Each side of the picture must therefore be at least 300 + 2 * range, or the
            // reads leave the buffer.
            for (int y = h / 2 - 150; y < h / 2 + 150; y += 2)
                for (int x = w / 2 - 150; x < w / 2 + 150; x += 2) {
                    // Offset 1 in the RGB triple is the green channel. a is read at (x - dx, y -
                    // dy), which gives the convention that b(x, y) matches a(x - dx, y - dy).
                    const int va = a->m_pBuffer[(size_t(y - dy) * w + (x - dx)) * 3 + 1];
                    const int vb = b->m_pBuffer[(size_t(y) * w + x) * 3 + 1];
                    sum += std::abs(va - vb);
                }
            // The strict < keeps the first minimum in scan order (dy, then dx, both ascending)
            // when two shifts tie.
            if (best < 0 || sum < best) {
                best = sum;
                shift = QPoint(dx, dy);
            }
        }
    return shift;
}

// Built once through tr(), so it matches the text of the window's refusal box. Two tests compare
// it verbatim with the recorded error.
const QString kRefused = HDRMainWindow::tr(
    "Nicht genug Arbeitsspeicher für diese Änderung der Bilddaten. Die Bilddaten bleiben unverändert.");

}  // namespace

class HDRMainWindowSourceGeometryTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<ShellWindow> m_pWindow;
    // Replaced in every init(). Collects the error and notice boxes the window would have shown.
    FakeDialogs* m_pDialogs = nullptr;

    HDRMainWindow* w() const { return m_pWindow->get(); }
    // Deletes the window's current series and gives the window ownership of the new one. Passing
    // nullptr leaves the window without a series.
    void SetSeries(std::unique_ptr<CExposureSeries> series)
    {
        delete w()->m_pExposureSeries;
        w()->m_pExposureSeries = series.release();
    }
    // The focus ring (sides divided by divisor), with a painted stripe in the second shot's
    // manual map.
    bool OpenFocusRing(int divisor = 4)
    {
        // The picture list comes from the shared helper, with each side divided by divisor.
        w()->loadExposureLatitude(FocusRing(divisor), true);
        CExposureSeries* series = w()->m_pExposureSeries;
        // False when the photographs are missing or fewer than six loaded. The callers turn that
        // into a failure.
        if (!series || series->GetCount() != 6)
            return false;
        CExposure* painted = series->m_vecExposures[1];
        // Paints the first 60 columns of every row with 1000 + x + y % 7, so values vary along
        // both axes and any turn or flip is visible. Pixel (0, 0) gets 1000, pixel (5, 3) gets
        // 1008.
        for (unsigned y = 0; y < painted->m_uiHeight; ++y)
            for (unsigned x = 0; x < 60; ++x)
                painted->m_pManualWeightMap[size_t(y) * painted->m_uiWidth + x] = short(1000 + x + y % 7);
        return true;
    }
    QSize FusedSize()
    {
        int width = 0, height = 0;
        // An empty QSize means there is no fused buffer.
        return w()->GetActualHDRBuffer(&width, &height) ? QSize(width, height) : QSize();
    }

private slots:
    // One window is created here and shared by every case. init() resets its state between cases.
    void initTestCase()
    {
        apptest::ClearPendingQuit();
        shelltest::EnsureEngine();
        m_pWindow = std::make_unique<ShellWindow>();
        // The series crop window answers without being shown: "CCropWindow::exec" is
        // logged and its set answer (rejected by default) decides.
        CCropWindow::s_ModalRun = [](CCropWindow&) {
            // Turns the recorded placeholder answer into the crop window's own result codes. Only
            // an explicit Accepted set by a case accepts.
            return RecordPlaceholderExec(QStringLiteral("CCropWindow")) == QDialog::Accepted
                       ? int(GUI::CDialog::eACCEPTED)
                       : int(GUI::CDialog::eREJECTED);
        };
    }

    // Runs before each case: no series, fresh fake dialogs, no plugin type, and preview mode in
    // both option copies.
    void init()
    {
        SetSeries(nullptr);
        m_pDialogs = shelltest::InstallFakeDialogs(w());
        w()->m_sPluginType.clear();
        COptions::getInstance()->m_bPreviewMode = true;
        IExposure::sm_Options.bPreviewMode = true;
        w()->m_pExposureSeriesDock->setVisible(true);
        // Clearing the answers and draining the call log lets each case see only its own
        // crop-window calls.
        ClearPlaceholderAnswers();
        TakePlaceholderCalls();
        // The crop data is static and shared between windows, so a crop set in one case would
        // otherwise carry into the next.
        CCropWindow::s_Cropata.Reset();
    }

    void cleanupTestCase()
    {
        // Detaches the modal hook before the window goes, so later tests show the real dialog.
        CCropWindow::s_ModalRun = nullptr;
        SetSeries(nullptr);
        m_pWindow.reset();
        ClearPlaceholderAnswers();
    }

    void rightTurnSwapsSeriesMasksAndResult()
    {
        QVERIFY(OpenFocusRing());
        CExposureSeries* series = w()->m_pExposureSeries;
        const QSize size(int(series->m_uiWidth), int(series->m_uiHeight));
        const QSize fused = FusedSize();
        // The painter holds masks at the series' size: they turn with it.
        CSePa_MaskContainer* masks = w()->m_pSelectivePainter->MaskContainer();
        // Masks at the series' size, so the turn has something to transpose.
        masks->tCreateMasks(Helper::CSize(size.width(), size.height()));
        // Drains calls made during loading, so only the turn's calls are checked below.
        TakePlaceholderCalls();
        w()->RotateRight();
        QCOMPARE(QSize(masks->GetResolution().width(), masks->GetResolution().height()), size.transposed());
        // After a right turn the mask width equals the old height.
        QCOMPARE(w()->m_pSelectivePainter->GetData().iMaskWidth, size.height());
        // Drops the masks so the shared window starts the next case without them.
        w()->m_pSelectivePainter->Clear();
        QCOMPARE(QSize(int(series->m_uiWidth), int(series->m_uiHeight)), size.transposed());
        for (const CExposure* e : series->m_vecExposures)
            QCOMPARE(QSize(int(e->m_uiWidth), int(e->m_uiHeight)), size.transposed());
        // The fused result has the turned size too, so fusion ran again after the turn.
        QCOMPARE(FusedSize(), fused.transposed());
        const QStringList calls = TakePlaceholderCalls();
        // One reset for each crop-window mode is logged during the turn.
        QVERIFY(calls.contains(QStringLiteral("CCropWindow::Reset mode 0 1 1")));
        QVERIFY(calls.contains(QStringLiteral("CCropWindow::Reset mode 1 1 1")));
        // The painted stripe now runs along the top: its first column became the first row.
        const CExposure* painted = series->m_vecExposures[1];
        // A right turn moves old (0, 0) to the top-right corner, (width - 1, 0) in new
        // coordinates. The stripe value there is 1000 + 0 + 0 % 7 = 1000.
        QCOMPARE(painted->m_pManualWeightMap[size_t(0) * painted->m_uiWidth + painted->m_uiWidth - 1],
                 short(1000 + 0 + 0 % 7));
        QVERIFY2(m_pDialogs->errors.isEmpty(), qPrintable(m_pDialogs->errors.join(QLatin1Char('\n'))));
    }

    void turnsFlipsAndMirrorsComeBackBitIdentical()
    {
        // Divisor 8 keeps the pictures small, because this case copies the whole series many
        // times.
        QVERIFY(OpenFocusRing(8));
        const SSeriesPictures before = SSeriesPictures::Of(w()->m_pExposureSeries);
        for (int i = 0; i < 4; ++i)
            w()->RotateRight();
        QVERIFY(SSeriesPictures::Of(w()->m_pExposureSeries) == before);
        w()->Flip();
        // One flip must differ, otherwise the equality checks around it would prove nothing.
        QVERIFY(!(SSeriesPictures::Of(w()->m_pExposureSeries) == before));
        w()->Flip();
        QVERIFY(SSeriesPictures::Of(w()->m_pExposureSeries) == before);
        w()->Mirror();
        w()->Mirror();
        QVERIFY(SSeriesPictures::Of(w()->m_pExposureSeries) == before);
        w()->RotateLeft();
        w()->RotateRight();
        QVERIFY(SSeriesPictures::Of(w()->m_pExposureSeries) == before);
    }

    // The masks cannot follow the turn: the series turns back, a message, no fusion.
    void masksThatCannotFollowTurnTheSeriesBack()
    {
        SetSeries(shelltest::MainSeries(2, true));
        CExposureSeries* series = w()->m_pExposureSeries;
        // Makes one pixel differ so that a turned series is not equal to the original.
        series->m_vecExposures[0]->m_pBuffer[0] = 1;  // a turn shows
        const SSeriesPictures before = SSeriesPictures::Of(series);
        // The painter's memory runs out when its masks would turn.
        CSelectivePainter::GeometryStepHook() = [](const char*) { throw std::bad_alloc(); };
        TakePlaceholderCalls();
        w()->RotateRight();
        // Reset before the checks, so a failing QVERIFY cannot leave the hook throwing in later
        // cases.
        CSelectivePainter::GeometryStepHook() = nullptr;
        QVERIFY(SSeriesPictures::Of(series) == before);
        // The painter's own box, then the window's.
        QCOMPARE(m_pDialogs->errors.size(), 2);
        QVERIFY(m_pDialogs->errors[0].startsWith(QStringLiteral("A system error has occurred: ")));
        QCOMPARE(m_pDialogs->errors[1], kRefused);
        const QStringList calls = TakePlaceholderCalls();
        QVERIFY(!calls.contains(QStringLiteral("CCropWindow::Reset mode 1 1 1")));  // no fusion ran
    }

    void filterPluginStateRefusesTurnsButFlips()
    {
        SetSeries(shelltest::MainSeries(2, true));
        CExposure* e = w()->m_pExposureSeries->m_vecExposures[0];
        e->m_pBuffer[0] = 1;  // the top-left pixel differs from the rest
        w()->m_sPluginType = QStringLiteral("FILTER");
        // In FILTER plugin mode, the two turns, the crop and the shift alignment each change the
        // picture size and are each refused with a notice.
        w()->RotateRight();
        w()->RotateLeft();
        w()->OnImageCrop();
        w()->alignScrollClicked();
        const QString notice = HDRMainWindow::tr("Info") + "|" +
                               HDRMainWindow::tr("Veränderungen an der Bildgröße können im Filter-Plugin-Modus "
                                                 "nicht ausgeführt werden.");
        // Four identical notices, one per refused action, in the form title|text.
        QCOMPARE(m_pDialogs->notices, QStringList(4, notice));
        QCOMPARE(e->m_pBuffer[0], (unsigned short)1);
        w()->Flip();
        // Flip is allowed: the top-left pixel now holds the generated value 8000. Index 255 * 256
        // * 3 is the first pixel of the last row of this 256-wide picture, and it now holds the
        // marked 1.
        QCOMPARE(e->m_pBuffer[0], (unsigned short)8000);
        QCOMPARE(e->m_pBuffer[size_t(255) * 256 * 3], (unsigned short)1);
        w()->m_sPluginType.clear();
    }

    void acceptedCropGivesSeriesAndMasksTheCropSize()
    {
        // Half size: a crop of a quarter-size shot falls below the smallest crop.
        QVERIFY(OpenFocusRing(2));
        CExposureSeries* series = w()->m_pExposureSeries;
        CCropWindow::s_Cropata.bIsCropUsed = true;
        CCropWindow::s_Cropata.rRectCropRel.Set(0.1f, 0.2f, 0.8f, 0.9f);
        // The expected pixel rectangle comes from the window's own conversion of the relative crop
        // data.
        SCropData record = CCropWindow::s_Cropata;
        qint32 x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        w()->CalcCropRectCoordsFromCropData(&record, &x1, &x2, &y1, &y2);
        // Guards that the crop really shrinks the picture, so the size checks below can fail.
        QVERIFY(x2 - x1 < int(series->m_uiWidth));
        // Makes the crop window accept instead of the default rejection.
        SetPlaceholderAnswer(QStringLiteral("CCropWindow::exec"), QDialog::Accepted);
        CSePa_MaskContainer* masks = w()->m_pSelectivePainter->MaskContainer();
        masks->tCreateMasks(Helper::CSize(int(series->m_uiWidth), int(series->m_uiHeight)));
        TakePlaceholderCalls();
        w()->OnImageCrop();
        QCOMPARE(QSize(int(series->m_uiWidth), int(series->m_uiHeight)), QSize(x2 - x1, y2 - y1));
        // The masks are cut with the same rectangle.
        QCOMPARE(QSize(masks->GetResolution().width(), masks->GetResolution().height()), QSize(x2 - x1, y2 - y1));
        w()->m_pSelectivePainter->Clear();
        for (const CExposure* e : series->m_vecExposures)
            QCOMPARE(QSize(int(e->m_uiWidth), int(e->m_uiHeight)), QSize(x2 - x1, y2 - y1));
        const QStringList calls = TakePlaceholderCalls();
        QVERIFY(calls.contains(QStringLiteral("CCropWindow::Reset mode 1 1 1")));
        QVERIFY2(m_pDialogs->errors.isEmpty(), qPrintable(m_pDialogs->errors.join(QLatin1Char('\n'))));
    }

    // A cancelled crop in the post-processing view: nothing changes, the previews restart.
    void cancelledCropRestartsThePreviews()
    {
        SetSeries(shelltest::MainSeries(2, true));
        const SSeriesPictures before = SSeriesPictures::Of(w()->m_pExposureSeries);
        {
            // The blocker sets the action's checked state without running its slot.
            const QSignalBlocker block(w()->postProcessingAct);
            w()->postProcessingAct->setChecked(true);
        }
        QTimer* timer = w()->m_pPresetsDockWidget->PreviewTimer();
        // Stopped here so that an active timer afterwards shows the cancelled crop restarted it.
        timer->stop();
        TakePlaceholderCalls();
        // init() cleared the answers, so the crop window rejects.
        w()->OnImageCrop();  // the placeholder run answers "rejected"
        QVERIFY(TakePlaceholderCalls().contains(QStringLiteral("CCropWindow::exec")));
        QVERIFY(SSeriesPictures::Of(w()->m_pExposureSeries) == before);
        QVERIFY(timer->isActive());
        {
            const QSignalBlocker block(w()->postProcessingAct);
            w()->postProcessingAct->setChecked(false);
        }
        timer->stop();
    }

    // Sizes no memory holds: the crop is refused before any exposure is cut.
    void cropWithoutMemoryLeavesEverythingWithAMessage()
    {
        // The global preview size is saved and put back right after the crop.
        const float previewSize = RZ_UI_GetPreviewSize();
        RZ_UI_SetPreviewSize(1.0e7f);  // the preview is the whole crop
        // 2^21 pixels per side, 2^42 pixels in all. No allocation for a crop of that size can
        // succeed.
        const unsigned side = 1u << 21;
        auto series = std::make_unique<CExposureSeries>(true);
        // Two exposures: one whose preview is the full side and one whose preview is 4 x 4.
        for (unsigned preview : {side, 4u}) {
            auto* e = new CExposure();  // sizes only and a token buffer: never cut here
            e->m_uiWidth = e->m_uiHeight = side;
            e->m_uiPreviewWidth = e->m_uiPreviewHeight = preview;
            // Six bytes hold one RGB pixel. The crop is refused before any buffer is read.
            e->m_pBuffer = static_cast<unsigned short*>(std::malloc(6));
            series->m_vecExposures.push_back(e);
        }
        series->m_uiWidth = series->m_uiHeight = side;
        SetSeries(std::move(series));
        CCropWindow::s_Cropata.bIsCropUsed = true;
        // Keeps 90 % of the width and all of the height, still far beyond memory.
        CCropWindow::s_Cropata.rRectCropRel.Set(0.1f, 0.0f, 1.0f, 1.0f);
        SetPlaceholderAnswer(QStringLiteral("CCropWindow::exec"), QDialog::Accepted);
        QStringList painterSteps;  // the painter is not asked to follow a refused crop
        // Records each painter step instead of throwing. An empty list shows the painter was never
        // asked to follow the crop.
        CSelectivePainter::GeometryStepHook() = [&painterSteps](const char* step) { painterSteps << step; };
        TakePlaceholderCalls();
        w()->OnImageCrop();
        RZ_UI_SetPreviewSize(previewSize);
        CExposureSeries* kept = w()->m_pExposureSeries;
        QCOMPARE(kept->m_uiWidth, side);
        for (const CExposure* e : kept->m_vecExposures)
            QCOMPARE(QSize(int(e->m_uiWidth), int(e->m_uiHeight)), QSize(int(side), int(side)));
        CSelectivePainter::GeometryStepHook() = nullptr;
        QVERIFY(painterSteps.isEmpty());
        // Only the window's refusal box appears, with no system-error box from the painter.
        QCOMPARE(m_pDialogs->errors, QStringList{kRefused});
        const QStringList calls = TakePlaceholderCalls();
        QVERIFY(!calls.contains(QStringLiteral("CCropWindow::Reset mode 1 1 1")));
        // Frees the oversized series, so later cases do not inherit it.
        SetSeries(nullptr);
    }

    // Expected search radius per slider value: the lower half maps linearly to 0.2 .. 0.5 (0.6 * s
    // + 0.2), and the upper half passes unchanged. For example 0.25 gives 0.15 + 0.2 = 0.35.
    void searchRadiusAndAccuracyReachAlignMapped_data()
    {
        QTest::addColumn<float>("slider");
        QTest::addColumn<float>("expected");
        QTest::newRow("0") << 0.0f << 0.2f;
        QTest::newRow("0.25") << 0.25f << 0.35f;
        QTest::newRow("0.5") << 0.5f << 0.5f;
        QTest::newRow("1") << 1.0f << 1.0f;
    }
    void searchRadiusAndAccuracyReachAlignMapped()
    {
        QFETCH(float, slider);
        QFETCH(float, expected);
        SetSeries(shelltest::MainSeries(2, true));
        HDRRAWDevelopmentWindow* options = w()->m_pRAWDevelopmentWindow;
        options->m_pAlignmentSearchRadiusSlider->SetValueF(slider);
        // Accuracy runs opposite to the radius, so each row also checks the other half of the
        // accuracy mapping.
        options->m_pAlignmentAccuracySlider->SetValueF(1.0f - slider);
        // Clears the record, so the values checked below come from this run only.
        w()->m_LastManualAlignment = HDRMainWindow::SManualAlignment();
        w()->alignZoomClicked();
        const HDRMainWindow::SManualAlignment& a = w()->m_LastManualAlignment;
        QVERIFY(std::abs(a.fSearchRadius - expected) < 1e-5f);
        // "Genauigkeit" at the slider's own step: the lower half maps to 0.2 .. 0.5.
        const float accuracy = options->GetAlignAccuracy();
        // The slider stores values at its own step, so the read-back accuracy is only near 1 -
        // slider.
        QVERIFY(std::abs(accuracy - (1.0f - slider)) < 0.02f);
        // Accuracy uses the same mapping as the radius: below 0.5 it becomes 0.6 * a + 0.2.
        QVERIFY(std::abs(a.fAccuracy - (accuracy < 0.5f ? 0.6f * accuracy + 0.2f : accuracy)) < 1e-5f);
        QVERIFY(a.bZoom && !a.bShift && !a.bRotate && !a.bDetail);
        // The series' load-option copy follows the dialog before the run.
        QCOMPARE(w()->m_pExposureSeries->m_LoadOptions.alignmentSearchRadius, options->GetAlignSearchRadius());
        // Puts both sliders back to the middle for later cases.
        options->m_pAlignmentSearchRadiusSlider->SetValueF(0.5f);
        options->m_pAlignmentAccuracySlider->SetValueF(0.5f);
    }
    // step2 and a copy moved by (12, -7), opened without automatic alignment: the shift
    // stage lays them on each other again, the crop windows forget their frames and the
    // series is fused once.
    void alignShiftBringsAShiftedCopyBack()
    {
        QTemporaryDir dir;
        // The third picture of the half-size focus ring is converted to 8-bit RGB, so the saved
        // PNGs are lossless copies.
        const QImage source = QImage(FocusRing(2).at(2)).convertToFormat(QImage::Format_RGB888);
        QVERIFY(!source.isNull());
        QImage moved(source.size(), QImage::Format_RGB888);
        // moved(x, y) = source(x - 12, y + 7), with edges clamped. By BestShift's convention that
        // is the shift (12, -7).
        for (int y = 0; y < source.height(); ++y)
            for (int x = 0; x < source.width(); ++x)
                moved.setPixel(x, y, source.pixel(std::clamp(x - 12, 0, source.width() - 1),
                                                  std::clamp(y + 7, 0, source.height() - 1)));
        const QString a = dir.filePath(QStringLiteral("a.png"));
        const QString b = dir.filePath(QStringLiteral("b.png"));
        QVERIFY(source.save(a));
        QVERIFY(moved.save(b));
        HDRRAWDevelopmentWindow* options = w()->m_pRAWDevelopmentWindow;
        // Automatic alignment is switched off for the load only, so the pair stays shifted until
        // the manual stage runs.
        const bool alignment = options->m_pAlignmentGroupBox->isChecked();
        options->m_pAlignmentGroupBox->setChecked(false);
        w()->loadExposureLatitude(QStringList{a, b}, true);
        options->m_pAlignmentGroupBox->setChecked(alignment);
        CExposureSeries* series = w()->m_pExposureSeries;
        QVERIFY(series && series->GetCount() == 2);
        const CExposure* first = series->m_vecExposures[0];
        const CExposure* second = series->m_vecExposures[1];
        // A range of 14 covers the shift of 12. The block also fits at half size.
        QCOMPARE(BestShift(first, second, 14), QPoint(12, -7));

        const int changes = w()->m_iChangeCounter;
        TakePlaceholderCalls();
        w()->alignScrollClicked();
        // Up to one pixel may remain after the manual shift stage.
        const QPoint rest = BestShift(first, second, 3);
        QVERIFY2(std::abs(rest.x()) <= 1 && std::abs(rest.y()) <= 1,
                 qPrintable(QStringLiteral("%1, %2").arg(rest.x()).arg(rest.y())));
        const QStringList calls = TakePlaceholderCalls();
        QCOMPARE(calls.count(QStringLiteral("CCropWindow::Reset mode 0 1 1")), 1);
        QCOMPARE(calls.count(QStringLiteral("CCropWindow::Reset mode 1 1 1")), 1);
        // One fusion run: the change counter moved as far as one forced re-fusion moves it.
        const int afterAlign = w()->m_iChangeCounter;
        // A forced re-fusion serves as the reference: if one fusion ran, it moves the counter by
        // the same amount as the alignment did.
        w()->geometryClicked();
        QVERIFY(afterAlign > changes);
        QCOMPARE(afterAlign - changes, w()->m_iChangeCounter - afterAlign);
        QVERIFY(w()->m_LastManualAlignment.bShift);
    }
    // With NEVKO_SCREENSHOT_DIR set: the main window with the focus ring as opened and
    // after a right turn, fused again.
    void sourceGeometryScreenshots()
    {
        // With no folder set, the case is skipped and nothing is written.
        const QString folder = qEnvironmentVariable("NEVKO_SCREENSHOT_DIR");
        if (folder.isEmpty())
            QSKIP("NEVKO_SCREENSHOT_DIR is not set: no screenshots taken");
        QDir().mkpath(folder);
        // A fixed window size gives screenshots of the same layout on every run.
        w()->resize(1600, 1000);
        w()->show();
        QVERIFY(OpenFocusRing());
        // Twenty rounds of event processing let the docks and the view lay out and paint before
        // the grab.
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
        QVERIFY(w()->grab().save(QDir(folder).filePath(QStringLiteral("sourcegeometry_opened.png"))));
        w()->RotateRight();
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
        QVERIFY(w()->grab().save(QDir(folder).filePath(QStringLiteral("sourcegeometry_turned_right.png"))));
        w()->hide();
    }
};

// Registers this test class in the test suite's registry.
NEVKO_REGISTER_QTEST(HDRMainWindowSourceGeometryTest)
#include "hdrmainwindow_sourcegeometry_test.moc"
