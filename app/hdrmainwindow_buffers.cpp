// Work buffers and display: which picture counts as master, fused picture, result and
// post-processing output in which size, the fusion stage's drawing of the central view, the
// histogram pictures and the enabling of the actions that need images. GUI thread only.
#include "app/hdrmainwindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QIcon>
#include <QPixmap>
#include <QThread>
#include <QToolBar>

#include "engine/core/RZ_settings.h"
#include "gui/hdrexposuredockwidget.h"
#include "gui/hdrhistogramdockwidget.h"
#include "gui/hdrimagepreview.h"
#include "runtime/themeicon.h"
#include "gui/placeholdercalls.h"
#include "model/exposureseries.h"
#include "model/options.h"

namespace {

// The getters hand out pointers into buffers the series owns: GUI thread only.
void AssertGuiThread()
{
    Q_ASSERT(!QCoreApplication::instance() || QThread::currentThread() == QCoreApplication::instance()->thread());
}

bool PreviewMode()
{
    return COptions::getInstance()->m_bPreviewMode;
}

const unsigned short* NoBuffer(int* width, int* height)
{
    if (width)
        *width = 0;
    if (height)
        *height = 0;
    return nullptr;
}

// The holder's buffer and size chosen by the preview mode; null and 0 x 0 for an
// unloaded side.
const unsigned short* ChooseBuffer(const IExposure& holder, int* width, int* height)
{
    const bool preview = PreviewMode();
    const unsigned w = preview ? holder.m_uiPreviewWidth : holder.m_uiWidth;
    const unsigned h = preview ? holder.m_uiPreviewHeight : holder.m_uiHeight;
    const unsigned short* buffer = preview ? holder.m_pPreviewBuffer : holder.m_pBuffer;
    if (!buffer || w == 0 || h == 0 || w == ~0u || h == ~0u)
        return NoBuffer(width, height);
    if (width)
        *width = static_cast<int>(w);
    if (height)
        *height = static_cast<int>(h);
    return buffer;
}

// The five curve switches of the histogram dock ("Luminanz", "R", "G", "B", "kumulativ").
// The dock has no check boxes yet: the luminance and the three channels, not cumulative.
struct SHistogramSwitches
{
    bool luminance = true, red = true, green = true, blue = true, cumulative = false;
};

SHistogramSwitches HistogramSwitches()
{
    return SHistogramSwitches();
}

}  // namespace

// ---- Buffer getters --------------------------------------------------------------------------

const unsigned short* HDRMainWindow::GetActualMasterBuffer(int* width, int* height) const
{
    AssertGuiThread();
    if (!m_pExposureSeries || !m_pExposureSeries->m_pMaster)
        return NoBuffer(width, height);
    // The master's pictures with the series' size (the two are equal after loading).
    const CExposure* master = m_pExposureSeries->m_pMaster;
    const bool preview = PreviewMode();
    const unsigned short* buffer = preview ? master->m_pPreviewBuffer : master->m_pBuffer;
    int w = 0, h = 0;
    if (!ChooseBuffer(*m_pExposureSeries, &w, &h) || !buffer)
        return NoBuffer(width, height);
    if (width)
        *width = w;
    if (height)
        *height = h;
    return buffer;
}

const unsigned short* HDRMainWindow::GetActualHDRBuffer(int* width, int* height) const
{
    AssertGuiThread();
    if (!m_pExposureSeries)
        return NoBuffer(width, height);
    return ChooseBuffer(*m_pExposureSeries, width, height);
}

const unsigned short* HDRMainWindow::GetActualResultBuffer(int* width, int* height) const
{
    const unsigned short* fused = GetActualHDRBuffer(width, height);
    if (!fused || IsFusionStage())
        return fused;
    // The post-processing output is made at the fused buffer's size; the chain runner is
    // not part of the program yet, so there is no output to hand out.
    return nullptr;
}

const unsigned short* HDRMainWindow::GetActualPPBuffer(int* width, int* height) const
{
    AssertGuiThread();
    // Only in the post-processing stage with a current preset; the chain runner that owns
    // the output buffer is not part of the program yet.
    if (!m_pExposureSeries || IsFusionStage() || !m_pCurrentPostProcessing)
        return NoBuffer(width, height);
    return NoBuffer(width, height);
}

bool HDRMainWindow::IsFusionStage() const
{
    // Visible within the window, whether or not the window itself is on screen yet.
    return m_pExposureSeriesDock && m_pExposureSeriesDock->isVisibleTo(this);
}

bool HDRMainWindow::IsPostProcessingStep() const
{
    return postProcessingAct && postProcessingAct->isChecked();
}

// ---- Pixmaps ----------------------------------------------------------------------------------

void HDRMainWindow::CreatePixmap(QPixmap& pixmap, const unsigned short* buffer, int width, int height) const
{
    if (!buffer || width <= 0 || height <= 0)
        return;
    pixmap = IExposure::CreatePixmap(const_cast<unsigned short*>(buffer), static_cast<unsigned>(width),
                                     static_cast<unsigned>(height), static_cast<unsigned>(width),
                                     static_cast<unsigned>(height));
}

QPixmap HDRMainWindow::GetSourceImage()
{
    QPixmap pixmap;
    int width = 0, height = 0;
    const unsigned short* buffer = IsPostProcessingStep() ? GetActualHDRBuffer(&width, &height)
                                                          : GetActualMasterBuffer(&width, &height);
    CreatePixmap(pixmap, buffer, width, height);
    return pixmap;
}

QPixmap HDRMainWindow::GetResultImage()
{
    QPixmap pixmap;
    int width = 0, height = 0;
    if (IsPostProcessingStep()) {
        CreatePixmap(pixmap, GetActualPPBuffer(&width, &height), width, height);
        return pixmap;
    }
    if (m_pDisplayedExposure)
        return m_bDisplayedColour ? m_pDisplayedExposure->CreatePixmap(-1, -1)
                                  : m_pDisplayedExposure->CreatePixmapFromWeightmap(-1, -1);
    if (!m_pExposureSeries || !m_pExposureSeriesDock || !toolBarPaint || !m_pImagePreview)
        return pixmap;
    if (toolBarPaint->isVisible())
        return m_pExposureSeries->CreatePixmapWeighted(-1, -1, m_pImagePreview->GetWeightSliderValue(),
                                                       nullptr, nullptr, nullptr);
    CreatePixmap(pixmap, GetActualHDRBuffer(&width, &height), width, height);
    return pixmap;
}

// ---- Redraws of the fusion stage ---------------------------------------------------------------

namespace {

// The series' picture for the central view: the weight-painting overlay while the paint
// tool bar is visible, else the fused picture at natural size. The exposures carrying the
// red, green and blue weight colours belong to the exposure list dock, which marks none
// yet.
QPixmap SeriesPicture(CExposureSeries* series, QToolBar* paintBar, HDRImagePreview* view)
{
    if (paintBar && paintBar->isVisible() && view)
        return series->CreatePixmapWeighted(-1, -1, view->GetWeightSliderValue(), nullptr, nullptr, nullptr);
    return series->CreatePixmap(-1, -1);
}

}  // namespace

void HDRMainWindow::updateExposureDisplay(bool showSelected, bool redraw, bool fullRows)
{
    Q_UNUSED(fullRows);  // the exposure list dock's rows arrive with the dock's own work
    QAction* const imageActions[] = {rawModuleAct,          editExposureLatitudeAct,    saveResultImageAct,
                                     sendResultImageToArvelloAct, printResultImageAct, clipboardResultImageAct,
                                     sendResultImageToAct,  exportExposureSeriesAct,    createExposureSeriesAct,
                                     editWeightMapsAct,     postProcessingAct,          showExifAct,
                                     showHistogramAct,      showHistogramMenuAct,       showFullscreenAct};

    if (!m_pExposureSeries || m_pExposureSeries->GetCount() == 0) {
        if (m_pImagePreview)
            m_pImagePreview->Clear();
        m_pDisplayedExposure = nullptr;
        if (toolBarPaint)
            toolBarPaint->setVisible(false);
        if (showHistogramAct)
            showHistogramAct->setIcon(NevkoThemeIcon(QStringLiteral("histogramm")));
        for (QAction* action : imageActions)
            if (action)
                action->setEnabled(false);
        return;
    }

    if (showSelected && m_pDisplayedExposure) {
        if (redraw && m_pImagePreview) {
            if (m_bDisplayedColour) {
                m_pImagePreview->SetPixmap(m_pDisplayedExposure->CreatePixmap(-1, -1));
            } else {
                m_pImagePreview->SetPixmap(m_pDisplayedExposure->CreatePixmapFromWeightmap(-1, -1));
                updateHistogramDisplay(m_pDisplayedExposure, false, -1, -1, true);
            }
        }
    } else {
        if (redraw && m_pImagePreview) {
            m_pImagePreview->SetPixmap(SeriesPicture(m_pExposureSeries, toolBarPaint, m_pImagePreview));
            updateHistogramDisplay(m_pExposureSeries, false, -1, -1, true);
        }
        m_pDisplayedExposure = nullptr;
    }

    for (QAction* action : imageActions)
        if (action)
            action->setEnabled(true);
    // The sequence player plays a series of more than one picture.
    if (sequencePlayerAct)
        sequencePlayerAct->setEnabled(m_pExposureSeries->GetCount() > 1);
}

void HDRMainWindow::showResultImage()
{
    if (m_pExposureSeries && m_pImagePreview) {
        m_pImagePreview->SetPixmap(SeriesPicture(m_pExposureSeries, toolBarPaint, m_pImagePreview));
        updateHistogramDisplay(m_pExposureSeries, false, -1, -1, true);
    }
    m_pDisplayedExposure = nullptr;
}

void HDRMainWindow::displayExposureColour(CExposure* exposure)
{
    if (exposure) {
        if (m_pDisplayedExposure == exposure && m_bDisplayedColour) {
            showResultImage();
        } else {
            if (m_pImagePreview)
                m_pImagePreview->SetPixmap(exposure->CreatePixmap(-1, -1));
            updateHistogramDisplay(exposure, false, -1, -1, true);
            m_pDisplayedExposure = exposure;
            m_bDisplayedColour = true;
        }
    }
    updateDockWidgets(eExposureSeries);
}

void HDRMainWindow::displayExposureWeightmap(CExposure* exposure)
{
    if (exposure) {
        if (m_pDisplayedExposure == exposure && !m_bDisplayedColour) {
            showResultImage();
        } else {
            if (m_pImagePreview)
                m_pImagePreview->SetPixmap(exposure->CreatePixmapFromWeightmap(-1, -1));
            updateHistogramDisplay(exposure, false, -1, -1, true);
            m_pDisplayedExposure = exposure;
            m_bDisplayedColour = false;
        }
    }
    updateDockWidgets(eExposureSeries);
}

// ---- Histogram ---------------------------------------------------------------------------------

void HDRMainWindow::updateHistogramDisplay(IExposure* source, bool fromPostProcessing, int width, int height,
                                           bool targetDock)
{
    const SHistogramSwitches s = HistogramSwitches();
    QPixmap large, small;
    if (source) {
        large = source->CreateHistogram(width, height, s.luminance, s.red, s.green, s.blue, s.cumulative);
        small = source->CreateHistogram(32, 28, s.luminance, s.red, s.green, s.blue, s.cumulative);
    }
    // The post-processing histogram comes with the chain runner (fromPostProcessing).
    Q_UNUSED(fromPostProcessing);
    // The histogram dock has no picture yet; the central view takes the large one.
    if (!large.isNull() && !targetDock && m_pImagePreview)
        m_pImagePreview->SetPixmap(large);
    if (!small.isNull() && showHistogramAct)
        showHistogramAct->setIcon(QIcon(small));
}

void HDRMainWindow::showHistogram()
{
    if (!m_pExposureSeries || !m_pImagePreview || !IsFusionStage())
        return;
    IExposure* source = m_pDisplayedExposure ? static_cast<IExposure*>(m_pDisplayedExposure)
                                             : static_cast<IExposure*>(m_pExposureSeries);
    updateHistogramDisplay(source, false, -1, -1, false);
    m_pImagePreview->SetIsHistogram(true);
}

void HDRMainWindow::updateHistogram()
{
    if (!m_pExposureSeries || !IsFusionStage())
        return;
    IExposure* source = m_pDisplayedExposure ? static_cast<IExposure*>(m_pDisplayedExposure)
                                             : static_cast<IExposure*>(m_pExposureSeries);
    updateHistogramDisplay(source, false, -1, -1, true);
}

void HDRMainWindow::FitToScreenOnFirstCalculation()
{
    if (RZ_UI_GetIsBatchMode() != 0 || !m_bFirstCalculation || !m_pImagePreview)
        return;
    m_pImagePreview->FitToScreen();
    m_bFirstCalculation = false;
}

void HDRMainWindow::ClearAllSelectedExposureDockStates()
{
    // The rows' selected states belong to the exposure list dock's own work.
    if (m_pExposureSeries && m_pExposureSeriesDock)
        RecordPlaceholderCall(QStringLiteral("HDRExposureDockWidget::ClearAllSelectedStates"));
}
