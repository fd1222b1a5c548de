// Work buffers and display: which picture counts as master, fused picture, result and
// post-processing output in which size, the fusion stage's drawing of the central view, the
// histogram pictures and the enabling of the actions that need images. GUI thread only.
#include "app/hdrmainwindow.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QIcon>
#include <QPixmap>
#include <QThread>
#include <QToolBar>

#include "engine/core/RZ_settings.h"
#include "gui/docks/hdrexifdockwidget.h"
#include "gui/docks/hdrexposuredockwidget.h"
#include "gui/docks/hdrhistogramdockwidget.h"
#include "gui/docks/hdrpresetsdockwidget.h"
#include "gui/views/hdrimagepreview.h"
#include "runtime/themeicon.h"
#include "model/exposureseries.h"
#include "model/options.h"
#include "model/postprocessing.h"

namespace {

// The getters hand out pointers into buffers the series owns: GUI thread only.
void AssertGuiThread()
{
    // Holds trivially when no application object exists yet; only checked in debug builds.
    Q_ASSERT(!QCoreApplication::instance() || QThread::currentThread() == QCoreApplication::instance()->thread());
}

bool PreviewMode()
{
    // The mode is read from the global options on every call, so a switch affects the next getter
    // without any reset.
    return COptions::getInstance()->m_bPreviewMode;
}

// Either out-pointer may be null; null ones are skipped.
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
    // The all-ones value counts as unset just like zero. Example: in preview mode with a preview
    // width of 0 the result is null and 0 x 0, even if the full-size buffer is loaded.
    if (!buffer || w == 0 || h == 0 || w == ~0u || h == ~0u)
        return NoBuffer(width, height);
    if (width)
        *width = static_cast<int>(w);
    if (height)
        *height = static_cast<int>(h);
    return buffer;
}

// The five curve switches of the histogram dock ("Luminanz", "R", "G", "B", "kumulativ");
// without the dock the luminance and the three channels, not cumulative.
struct SHistogramSwitches
{
    // These defaults also stand in for any check box missing from the dock.
    bool luminance = true, red = true, green = true, blue = true, cumulative = false;
};

SHistogramSwitches HistogramSwitches(const HDRHistogramDockWidget* dock)
{
    SHistogramSwitches s;
    if (!dock)
        return s;
    // A missing check box keeps the default passed in as fallback.
    const auto checked = [](const QCheckBox* box, bool fallback) { return box ? box->isChecked() : fallback; };
    s.luminance = checked(dock->m_pLuminanceBox, s.luminance);
    s.red = checked(dock->m_pRedBox, s.red);
    s.green = checked(dock->m_pGreenBox, s.green);
    s.blue = checked(dock->m_pBlueBox, s.blue);
    s.cumulative = checked(dock->m_pCumulativeBox, s.cumulative);
    return s;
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
    // The master's own width and height are never read; its buffer is paired with the series'
    // size.
    const unsigned short* buffer = preview ? master->m_pPreviewBuffer : master->m_pBuffer;
    int w = 0, h = 0;
    // The series' side is checked first, so the master buffer is handed out only while the fused
    // side is loaded in the current mode. Example: preview mode, series preview 800 x 600 and a
    // master preview buffer present gives that buffer with 800 x 600.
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
    // The series itself is the fused picture's holder.
    return ChooseBuffer(*m_pExposureSeries, width, height);
}

const unsigned short* HDRMainWindow::GetActualResultBuffer(int* width, int* height) const
{
    // The fused getter fills the size; a null fused buffer or the fusion stage returns that result
    // as it is.
    const unsigned short* fused = GetActualHDRBuffer(width, height);
    if (!fused || IsFusionStage())
        return fused;
    // The post-processing output, made at the fused buffer's size.
    return CPostProcessing::GetBuffer();
}

const unsigned short* HDRMainWindow::GetActualPPBuffer(int* width, int* height) const
{
    AssertGuiThread();
    // Only in the post-processing stage with a current preset.
    if (!m_pExposureSeries || IsFusionStage() || !m_pCurrentPostProcessing || !CPostProcessing::GetBuffer())
        return NoBuffer(width, height);
    // The size comes from the post-processing output itself, not from the series.
    const QSize size = CPostProcessing::GetBufferSize();
    if (width)
        *width = size.width();
    if (height)
        *height = size.height();
    return CPostProcessing::GetBuffer();
}

bool HDRMainWindow::IsFusionStage() const
{
    // Visible within the window, whether or not the window itself is on screen yet.
    return m_pExposureSeriesDock && m_pExposureSeriesDock->isVisibleTo(this);
}

bool HDRMainWindow::IsPostProcessingStep() const
{
    // The step follows the checked state of the post-processing action, not the dock visibility
    // used by IsFusionStage.
    return postProcessingAct && postProcessingAct->isChecked();
}

// ---- Pixmaps ----------------------------------------------------------------------------------

void HDRMainWindow::CreatePixmap(QPixmap& pixmap, const unsigned short* buffer, int width, int height) const
{
    // For a null buffer or a non-positive size the pixmap is left as it was, which for the callers
    // here is a null pixmap.
    if (!buffer || width <= 0 || height <= 0)
        return;
    // Width and height are passed twice, as source and target size, so the picture is not scaled.
    pixmap = IExposure::CreatePixmap(const_cast<unsigned short*>(buffer), static_cast<unsigned>(width),
                                     static_cast<unsigned>(height), static_cast<unsigned>(width),
                                     static_cast<unsigned>(height));
}

QPixmap HDRMainWindow::GetSourceImage()
{
    QPixmap pixmap;
    int width = 0, height = 0;
    // In post-processing the fused picture is the source; otherwise the master exposure is.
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
        // Without a current preset the post-processing getter gives null, so the result is a null
        // pixmap.
        CreatePixmap(pixmap, GetActualPPBuffer(&width, &height), width, height);
        return pixmap;
    }
    // A selected exposure takes precedence over the series, drawn in colour or as its weight map
    // after the flag last set by DisplayExposure.
    if (m_pDisplayedExposure)
        return m_bDisplayedColour ? m_pDisplayedExposure->CreatePixmap(-1, -1)
                                  : m_pDisplayedExposure->CreatePixmapFromWeightmap(-1, -1);
    // This guard is needed before WeightOverlay, which dereferences the series and the preview
    // without checking.
    if (!m_pExposureSeries || !m_pExposureSeriesDock || !toolBarPaint || !m_pImagePreview)
        return pixmap;
    if (IsPaintToolBarShown())
        return WeightOverlay();
    CreatePixmap(pixmap, GetActualHDRBuffer(&width, &height), width, height);
    return pixmap;
}

// ---- Redraws of the fusion stage ---------------------------------------------------------------

namespace {

}  // namespace

// Precondition: m_pExposureSeries and m_pImagePreview are non-null; every caller in this file
// checks them first.
QPixmap HDRMainWindow::WeightOverlay() const
{
    // The exposures carrying the red, green and blue weight colours, each may be null.
    CExposure* red = nullptr;
    CExposure* green = nullptr;
    CExposure* blue = nullptr;
    if (m_pExposureSeriesDock) {
        red = m_pExposureSeriesDock->GetExposureByWeightColor(EWeightColor::eRed);
        green = m_pExposureSeriesDock->GetExposureByWeightColor(EWeightColor::eGreen);
        blue = m_pExposureSeriesDock->GetExposureByWeightColor(EWeightColor::eBlue);
    }
    // The slider value of the central view sets the overlay's weight; a null colour exposure is
    // passed on as it is.
    return m_pExposureSeries->CreatePixmapWeighted(-1, -1, m_pImagePreview->GetWeightSliderValue(), red, green,
                                                   blue);
}

QPixmap HDRMainWindow::SeriesPicture() const
{
    // The weight-painting overlay while the paint tool bar is visible, else the fused
    // picture at natural size.
    if (IsPaintToolBarShown() && m_pImagePreview)
        return WeightOverlay();
    // -1, -1 asks for the picture at its natural size, as in the other CreatePixmap calls here.
    return m_pExposureSeries->CreatePixmap(-1, -1);
}

void HDRMainWindow::ShowInCentralView(const QPixmap& pixmap)
{
    if (!m_pImagePreview)
        return;
    m_pImagePreview->SetPixmap(pixmap);
    // The picture's label only: scroll bars, navigator and tool bars follow with the
    // event loop.
    m_pImagePreview->m_pPreviewLabel->repaint();
}

QSize HDRMainWindow::HistogramLabelSize() const
{
    // Without the dock or its label, -1 x -1 is passed on as the histogram size.
    if (!m_pHistogramDock || !m_pHistogramDock->m_pHistogramLabel)
        return QSize(-1, -1);
    return m_pHistogramDock->m_pHistogramLabel->size();
}

void HDRMainWindow::updateExposureDisplay(bool showSelected, bool redraw, bool fullRows)
{
    // All actions that need images are switched on or off together; null entries are skipped in
    // both loops.
    QAction* const imageActions[] = {rawModuleAct,          editExposureLatitudeAct,    saveResultImageAct,
                                     sendResultImageToArvelloAct, printResultImageAct, clipboardResultImageAct,
                                     sendResultImageToAct,  exportExposureSeriesAct,    createExposureSeriesAct,
                                     editWeightMapsAct,     postProcessingAct,          showExifAct,
                                     showHistogramAct,      showHistogramMenuAct,       showFullscreenAct};
    const QSize label = HistogramLabelSize();

    // An empty or missing series clears the view, hides the paint tool bar and disables every
    // image action.
    if (!m_pExposureSeries || m_pExposureSeries->GetCount() == 0) {
        if (m_pImagePreview)
            m_pImagePreview->Clear();
        m_pDisplayedExposure = nullptr;
        if (m_pExposureSeriesDock) {
            // Every row lets go of its exposure (the series may be gone).
            m_pExposureSeriesDock->UpdateDisplay(nullptr, false);
            m_pExposureSeriesDock->resetLabelHighlights();
        }
        if (toolBarPaint)
            toolBarPaint->setVisible(false);
        // The action icon normally shows the small histogram; with no pictures it returns to the
        // themed icon.
        if (showHistogramAct)
            showHistogramAct->setIcon(NevkoThemeIcon(QStringLiteral("histogramm")));
        for (QAction* action : imageActions)
            if (action)
                action->setEnabled(false);
        return;
    }

    // With a selected exposure only the weight-map view refreshes the histogram here; the colour
    // view keeps the current one.
    if (showSelected && m_pDisplayedExposure) {
        if (redraw && m_pImagePreview) {
            if (m_bDisplayedColour) {
                m_pImagePreview->SetPixmap(m_pDisplayedExposure->CreatePixmap(-1, -1));
            } else {
                m_pImagePreview->SetPixmap(m_pDisplayedExposure->CreatePixmapFromWeightmap(-1, -1));
                updateHistogramDisplay(m_pDisplayedExposure, false, label.width(), label.height(), true);
            }
        }
    } else {
        if (redraw && m_pImagePreview) {
            {
                // Each clock times its scope into m_LastLoop; the inner braces end the display
                // timing before the histogram timing starts.
                CLoopStageClock clock(&m_LastLoop.display);
                ShowInCentralView(SeriesPicture());
            }
            CLoopStageClock clock(&m_LastLoop.histogram);
            updateHistogramDisplay(m_pExposureSeries, false, label.width(), label.height(), true);
        }
        // Clearing the selection makes later result requests show the series again.
        m_pDisplayedExposure = nullptr;
        if (m_pExposureSeriesDock)
            m_pExposureSeriesDock->resetLabelHighlights();
    }
    // This clock runs to the end of the function, so it covers the dock refresh and the action
    // updates.
    CLoopStageClock docks(&m_LastLoop.docks);
    // The dock's second argument asks for the pictures only: false refills every row.
    if (m_pExposureSeriesDock)
        m_pExposureSeriesDock->UpdateDisplay(m_pExposureSeries, fullRows);

    for (QAction* action : imageActions)
        if (action)
            action->setEnabled(true);
    // The sequence player plays a series of more than one picture.
    if (sequencePlayerAct)
        sequencePlayerAct->setEnabled(m_pExposureSeries->GetCount() > 1);
}

void HDRMainWindow::showResultImage()
{
    // Shows the fused picture (or the weight overlay) with the master's EXIF data and the series
    // histogram, and drops any selected exposure.
    if (m_pExposureSeries) {
        if (m_pImagePreview)
            m_pImagePreview->SetPixmap(SeriesPicture());
        if (m_pExifDock)
            m_pExifDock->UpdateExif(m_pExposureSeries->m_pMaster);
        const QSize label = HistogramLabelSize();
        updateHistogramDisplay(m_pExposureSeries, false, label.width(), label.height(), true);
        m_pDisplayedExposure = nullptr;
    }
    if (m_pExposureSeriesDock)
        m_pExposureSeriesDock->resetLabelHighlights();
    // The presets dock is reset only while it is visible.
    if (m_pPresetsDockWidget && m_pPresetsDockWidget->isVisible())
        m_pPresetsDockWidget->resetLabelHighlights();
}

void HDRMainWindow::displayExposureColour(CExposure* exposure)
{
    DisplayExposure(exposure, true);
}

void HDRMainWindow::displayExposureWeightmap(CExposure* exposure)
{
    DisplayExposure(exposure, false);
}

void HDRMainWindow::DisplayExposure(CExposure* exposure, bool colour)
{
    if (exposure) {
        // Asking again for the exposure already shown in the same mode switches back to the
        // result. Example: a second colour click on one exposure shows the series, while a
        // weight-map click on it shows its weight map.
        if (m_pDisplayedExposure == exposure && m_bDisplayedColour == colour) {
            showResultImage();
        } else {
            if (m_pImagePreview)
                m_pImagePreview->SetPixmap(colour ? exposure->CreatePixmap(-1, -1)
                                                  : exposure->CreatePixmapFromWeightmap(-1, -1));
            const QSize label = HistogramLabelSize();
            updateHistogramDisplay(exposure, false, label.width(), label.height(), true);
            m_pDisplayedExposure = exposure;
            m_bDisplayedColour = colour;
            if (m_pExifDock)
                m_pExifDock->UpdateExif(exposure);
        }
    }
    // The series dock's rows are refreshed in every case, even for a null exposure.
    if (m_pExposureSeries && m_pExposureSeriesDock)
        m_pExposureSeriesDock->UpdateDisplay(m_pExposureSeries, false);
    updateDockWidgets(eExposureSeries);
}

// ---- Histogram ---------------------------------------------------------------------------------

void HDRMainWindow::updateHistogramDisplay(IExposure* source, bool fromPostProcessing, int width, int height,
                                           bool targetDock)
{
    // The switches are read once and used for both the large and the small histogram.
    const SHistogramSwitches s = HistogramSwitches(m_pHistogramDock);
    QPixmap large, small;
    if (source) {
        large = source->CreateHistogram(width, height, s.luminance, s.red, s.green, s.blue, s.cumulative);
        // The small 32 x 28 histogram becomes the icon of the histogram action.
        small = source->CreateHistogram(32, 28, s.luminance, s.red, s.green, s.blue, s.cumulative);
    } else if (fromPostProcessing) {
        large = CPostProcessing::CreateHistogram(width, height, s.luminance, s.red, s.green, s.blue, s.cumulative);
        small = CPostProcessing::CreateHistogram(32, 28, s.luminance, s.red, s.green, s.blue, s.cumulative);
    }
    if (!large.isNull()) {
        // targetDock chooses the histogram dock; false puts the large histogram into the central
        // view instead.
        if (targetDock) {
            if (m_pHistogramDock)
                m_pHistogramDock->SetPixmap(large);
        } else if (m_pImagePreview) {
            m_pImagePreview->SetPixmap(large);
        }
    }
    if (!small.isNull() && showHistogramAct)
        showHistogramAct->setIcon(QIcon(small));
}

void HDRMainWindow::showHistogram()
{
    if (!m_pExposureSeries || !m_pImagePreview)
        return;
    if (IsFusionStage()) {
        IExposure* source = m_pDisplayedExposure ? static_cast<IExposure*>(m_pDisplayedExposure)
                                                 : static_cast<IExposure*>(m_pExposureSeries);
        // The central view gets -1 x -1 as its size, where the dock gets its label size.
        updateHistogramDisplay(source, false, -1, -1, false);
    } else {
        if (!m_pCurrentPostProcessing)
            return;
        int width = 0, height = 0;
        // Only the size is used, so the post-processing histogram takes the fused buffer's size;
        // with no buffer it stays 0 x 0.
        GetActualHDRBuffer(&width, &height);
        updateHistogramDisplay(nullptr, true, width, height, false);
    }
    // Marks the central view as showing a histogram, which updateHistogram checks to redraw it
    // there.
    m_pImagePreview->SetIsHistogram(true);
}

void HDRMainWindow::updateHistogram()
{
    if (!m_pExposureSeries)
        return;
    const QSize label = HistogramLabelSize();
    if (IsFusionStage()) {
        IExposure* source = m_pDisplayedExposure ? static_cast<IExposure*>(m_pDisplayedExposure)
                                                 : static_cast<IExposure*>(m_pExposureSeries);
        updateHistogramDisplay(source, false, label.width(), label.height(), true);
    } else if (m_pCurrentPostProcessing) {
        // Outside the fusion stage a current preset is needed; without one neither the dock nor
        // the central view is touched.
        updateHistogramDisplay(nullptr, true, label.width(), label.height(), true);
    } else {
        return;
    }
    // Keeps a histogram shown in the central view in step with the dock.
    if (m_pImagePreview && m_pImagePreview->IsHistogram())
        showHistogram();
}

void HDRMainWindow::FitToScreenOnFirstCalculation()
{
    // Batch mode returns without clearing the flag; once a fit has been done the flag stays false,
    // so later calculations keep the user's zoom.
    if (RZ_UI_GetIsBatchMode() != 0 || !m_bFirstCalculation || !m_pImagePreview)
        return;
    m_pImagePreview->FitToScreen();
    m_bFirstCalculation = false;
}

void HDRMainWindow::ClearAllSelectedExposureDockStates()
{
    // Both the series and the dock must exist, since the dock clears the states against the
    // series.
    if (m_pExposureSeries && m_pExposureSeriesDock)
        m_pExposureSeriesDock->ClearAllSelectedStates(m_pExposureSeries);
}
