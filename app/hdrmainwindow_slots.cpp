// Slots the actions, docks and the image view are connected to. Most belong to work that
// comes later (projects, output, tool windows, weight painting): they are connected now and
// do nothing yet. The view toggles that only show or hide a dock work already.
#include "app/hdrmainwindow.h"

#include <QAction>

#include "gui/comparedockwidget.h"
#include "gui/hdrexifdockwidget.h"
#include "gui/hdrhistogramdockwidget.h"
#include "gui/hdrtimelinedockwidget.h"
#include "gui/hdrwelcomewindow.h"
#include "model/hdrstatistic.h"

// ---- Projects and series ------------------------------------------------------------------

void HDRMainWindow::newProjectFromAction()
{
    // Empties the work and shows the start screen (project work).
}

void HDRMainWindow::openProjectFromAction(QString path)
{
    Q_UNUSED(path);  // opens a project file, asking for one without a path (project work)
}

void HDRMainWindow::exampleProject()
{
    // Opens example project 1, 2 or 3 by the sender (project work).
}

void HDRMainWindow::saveProject()
{
    // Saves the project in place or asks for a name (project work).
}

void HDRMainWindow::saveProjectAs()
{
    // Asks for a project file name and saves there (project work).
}

void HDRMainWindow::loadExposureLatitudeFromAction(QStringList files, bool newProject)
{
    Q_UNUSED(files);  // opens an image series, asking for the files without a list
    Q_UNUSED(newProject);
}

void HDRMainWindow::exposureSeriesBrowse()
{
    // Runs the batch window as image-sequence browser (tool-window launchers).
}

void HDRMainWindow::historyShow()
{
    // Runs the history browser and loads the chosen entry (history work).
}

void HDRMainWindow::setUndo()
{
    // Saves an undo point and trims the timeline (undo work).
}

void HDRMainWindow::getUndo()
{
    // Restores the project of the current undo level (undo work).
}

void HDRMainWindow::editExposureLatitude()
{
    // Shows the exposure series in the central view (workflow).
}

void HDRMainWindow::editWeightMapsAction(bool checked)
{
    Q_UNUSED(checked);  // enters or leaves weight-map painting (weight painting)
}

void HDRMainWindow::postProcessing()
{
    // Runs the effect chain and shows its result (workflow).
}

// ---- Result output and exchange -----------------------------------------------------------

void HDRMainWindow::saveResultImage()
{
    // Saves the result picture (output work).
}

void HDRMainWindow::printResultImage()
{
    // Prints the result picture (output work).
}

void HDRMainWindow::clipboardResultImage()
{
    // Puts the result picture on the clipboard (output work).
}

void HDRMainWindow::sendResultImageToArvello()
{
    // Sends the result to the chosen sibling program (output work).
}

void HDRMainWindow::sendResultImageToAction()
{
    // Sends the result to the chosen external editor (output work).
}

void HDRMainWindow::sendResultImageToNo1Action()
{
    // Sends the result to external editor 1 (output work).
}

void HDRMainWindow::sendResultImageToNo2Action()
{
    // Sends the result to external editor 2 (output work).
}

void HDRMainWindow::sendResultImageToNo3Action()
{
    // Sends the result to external editor 3 (output work).
}

void HDRMainWindow::sendResultImageToNo4Action()
{
    // Sends the result to external editor 4 (output work).
}

void HDRMainWindow::SelectedArvelloComboBoxChanged(int index)
{
    Q_UNUSED(index);  // stores the chosen sibling program (output work)
}

void HDRMainWindow::LoadSelectedArvelloVersionFromIni()
{
    // Selects the stored sibling program (output work); the first entry stays chosen.
}

void HDRMainWindow::tolvaneLogo()
{
    // Opens the product family's page (output work).
}

void HDRMainWindow::exportExposureSeries()
{
    // Exports the series' pictures (output work).
}

void HDRMainWindow::createExposureSeries()
{
    // Makes an exposure series from the result (output work).
}

void HDRMainWindow::homepage()
{
    // Opens the homepage in the browser (output work).
}

void HDRMainWindow::updateCheckOnMenu()
{
    // Shows the downloaded version information (output work).
}

// ---- Tool windows -------------------------------------------------------------------------

void HDRMainWindow::sequencePlayer()
{
    // Runs the sequence player (tool-window launchers).
}

void HDRMainWindow::panoramaView()
{
    // Runs the panorama viewer (tool-window launchers).
}

void HDRMainWindow::rawModule()
{
    // Runs the RAW adjustment window (tool-window launchers).
}

void HDRMainWindow::rawDevelopmentActionClicked()
{
    // Runs the load-options dialog (tool-window launchers).
}

void HDRMainWindow::batchProcessing()
{
    // Runs the batch window (tool-window launchers).
}

void HDRMainWindow::properties()
{
    // Runs the options dialog and applies its changes (tool-window launchers).
}

void HDRMainWindow::statistic()
{
    // Runs the statistics window (tool-window launchers).
}

void HDRMainWindow::benchmark()
{
    // Runs the benchmark window (tool-window launchers).
}

void HDRMainWindow::about()
{
    // Runs the about window (tool-window launchers).
}

void HDRMainWindow::shortcut()
{
    // Runs the shortcut list (tool-window launchers).
}

void HDRMainWindow::rawformat()
{
    // Runs the supported-camera list (tool-window launchers).
}

void HDRMainWindow::presetCombineClicked()
{
    // Runs the preset combine window (tool-window launchers).
}

// ---- Add-ons ------------------------------------------------------------------------------

void HDRMainWindow::importAddonClicked()
{
    // Imports an add-on package (add-on work).
}

void HDRMainWindow::removeAddonClicked()
{
    // Removes an add-on package (add-on work).
}

void HDRMainWindow::infoAddonClicked()
{
    // Lists the installed add-ons (add-on work).
}

// ---- View toggles -------------------------------------------------------------------------

void HDRMainWindow::OnTimelineWindowAct()
{
    if (m_pTimelineDock && timelineWindowAct)
        m_pTimelineDock->setVisible(timelineWindowAct->isChecked());
}

void HDRMainWindow::OnCompareWindowAct()
{
    if (!m_pCompareDock || !compareWindowAct)
        return;
    m_pCompareDock->setVisible(compareWindowAct->isChecked());
    if (m_pCompareDock->isVisible() && m_pHDRStatistic)
        m_pHDRStatistic->HandleValue(QStringLiteral("m_iCompareWindowViewed"), 1);
}

void HDRMainWindow::showExifClicked()
{
    if (!showExifAct)
        return;
    if (showExifAct->isChecked() && m_pHDRStatistic)
        m_pHDRStatistic->HandleValue(QStringLiteral("m_iExifViewed"), 1);
    if (m_pExifDock)
        m_pExifDock->setVisible(showExifAct->isChecked());
}

void HDRMainWindow::showHistogramClicked()
{
    // The tool-bar and the menu action are twins: the one triggered sets the other.
    QAction* source = qobject_cast<QAction*>(sender());
    if (source != showHistogramAct && source != showHistogramMenuAct)
        source = showHistogramAct;
    if (!source)
        return;
    const bool checked = source->isChecked();
    QAction* twin = source == showHistogramAct ? showHistogramMenuAct : showHistogramAct;
    if (twin)
        twin->setChecked(checked);
    if (m_pHistogramDock)
        m_pHistogramDock->setVisible(checked);
    if (checked && m_pHDRStatistic)
        m_pHDRStatistic->HandleValue(QStringLiteral("m_iHistogramViewed"), 1);
}

void HDRMainWindow::frameColorClicked(bool on)
{
    if (frameColorAct)
        frameColorAct->setText(on ? tr("Rahmenfarbe: Ambient") : tr("Rahmenfarbe: Graukarte"));
}

void HDRMainWindow::resetWindowState()
{
    restoreDefaultWindowState();
    if (m_pWelcomeWindow)
        m_pWelcomeWindow->Reset();
}

// ---- Docks and the central view -----------------------------------------------------------

void HDRMainWindow::weightColorSelected()
{
    // Takes the paint colour chosen in the exposure list (weight painting).
}

void HDRMainWindow::updateHistogram()
{
    // Redraws the histogram of the shown picture (histogram work).
}

void HDRMainWindow::showHistogram()
{
    // Shows the histogram of the shown picture (histogram work).
}

void HDRMainWindow::updateCurrentPostProcessing()
{
    // Runs the current preset's chain again (workflow).
}

void HDRMainWindow::showLimitsClicked()
{
    // Shows the clipped pixels of the picture (workflow).
}

void HDRMainWindow::showHeatmapClicked()
{
    // Shows the depth map of the fusion (workflow).
}

void HDRMainWindow::geometryClicked()
{
    // Renders the picture again after a geometry change (workflow).
}

void HDRMainWindow::alignScrollClicked()
{
    // Aligns the series again by shifting (workflow).
}

void HDRMainWindow::alignRotateClicked()
{
    // Aligns the series again by rotating (workflow).
}

void HDRMainWindow::alignZoomClicked()
{
    // Aligns the series again by scaling (workflow).
}

void HDRMainWindow::alignDetailClicked()
{
    // Aligns the series again in detail (workflow).
}

void HDRMainWindow::alignMikroClicked()
{
    // Stays empty: there is no micro alignment.
}

void HDRMainWindow::weightSliderUpdated()
{
    // Shows the weighted exposure view at the slider's value (workflow).
}

void HDRMainWindow::brushOpacitySliderUpdated()
{
    // Restarts weight painting with the new brush opacity (weight painting).
}

void HDRMainWindow::brushSliderUpdated()
{
    // Restarts weight painting with the new brush size (weight painting).
}
