// Slots the actions, docks and the image view are connected to, and the workflow steps the
// launchers and frame stacking call. Most belong to work that comes later (projects,
// output, weight painting, the workflow): they are connected now and do nothing yet, or
// record their call in the placeholder log (gui/placeholdercalls.h) where a caller's use
// of them is checked. The histogram toggle works already.
#include "app/hdrmainwindow.h"

#include <QAction>

#include "gui/hdrhistogramdockwidget.h"
#include "gui/placeholdercalls.h"
#include "model/exposureseries.h"

namespace {

QString Flag(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

}  // namespace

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

void HDRMainWindow::loadExposureLatitudeFromAction(QStringList files, bool newProject)
{
    Q_UNUSED(files);  // opens an image series, asking for the files without a list
    Q_UNUSED(newProject);
}

void HDRMainWindow::historyShow()
{
    // Runs the history browser and loads the chosen entry (history work).
}

void HDRMainWindow::setUndo()
{
    // Saves an undo point and trims the timeline (undo work).
    RecordPlaceholderCall(QStringLiteral("HDRMainWindow::setUndo"));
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

// ---- Workflow steps the launchers call -----------------------------------------------------

bool HDRMainWindow::newProject()
{
    // Asks to save a modified project and resets the whole work (project work).
    RecordPlaceholderCall(QStringLiteral("HDRMainWindow::newProject"));
    if (PlaceholderAnswer(QStringLiteral("HDRMainWindow::newProject"), 1) == 0)
        return false;
    delete m_pExposureSeries;
    m_pExposureSeries = nullptr;
    updateWindowTitle();
    return true;
}

void HDRMainWindow::loadExposureLatitude(QStringList files, bool forceNewProject)
{
    // Opens the files as a new series (opening a series).
    RecordPlaceholderCall(QStringLiteral("HDRMainWindow::loadExposureLatitude %1 %2")
                              .arg(files.join(QLatin1Char(';')), Flag(forceNewProject)));
}

void HDRMainWindow::loadExposureLatitudeVecSExp(const QVector<SExposure>& records, bool forceNewProject)
{
    // Opens the chosen records as a new series (opening a series).
    QStringList files;
    for (const SExposure& record : records)
        files << record.m_strFilePath;
    RecordPlaceholderCall(QStringLiteral("HDRMainWindow::loadExposureLatitudeVecSExp %1 %2")
                              .arg(files.join(QLatin1Char(';')), Flag(forceNewProject)));
}

void HDRMainWindow::loadImage(QString path, bool forceNewProject)
{
    // Opens one image file as a single-image project (image file input).
    RecordPlaceholderCall(QStringLiteral("HDRMainWindow::loadImage %1 %2").arg(path, Flag(forceNewProject)));
}

void HDRMainWindow::AutoDeleteTimeline(bool ask)
{
    // Deletes the oldest undo points beyond the options' limits (undo work).
    RecordPlaceholderCall(QStringLiteral("HDRMainWindow::AutoDeleteTimeline %1").arg(Flag(ask)));
}

void HDRMainWindow::updateExposureDisplay(bool keepSelection, bool redraw, bool updateDock)
{
    // Redraws the central view and the exposure list (work buffers and display).
    RecordPlaceholderCall(QStringLiteral("HDRMainWindow::updateExposureDisplay %1 %2 %3")
                              .arg(Flag(keepSelection), Flag(redraw), Flag(updateDock)));
}

void HDRMainWindow::ShowFilterPluginModeInformation(int notice)
{
    // Shows the notice of a command refused in filter plug-in mode (file hand-over).
    RecordPlaceholderCall(QStringLiteral("HDRMainWindow::ShowFilterPluginModeInformation %1").arg(notice));
}

void HDRMainWindow::SetCurrentPostProcessingForced(bool forced)
{
    // Sets the forced flag of the current preset (post-processing chain).
    RecordPlaceholderCall(QStringLiteral("HDRMainWindow::SetCurrentPostProcessingForced %1").arg(Flag(forced)));
}

// ---- Result output and exchange -----------------------------------------------------------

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
    if (checked)
        CountUse(QStringLiteral("m_iHistogramViewed"));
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
    RecordPlaceholderCall(QStringLiteral("HDRMainWindow::updateCurrentPostProcessing"));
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
    RecordPlaceholderCall(QStringLiteral("HDRMainWindow::geometryClicked"));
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
