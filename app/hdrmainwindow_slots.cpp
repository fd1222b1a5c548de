// Slots the actions, docks and the image view are connected to, and the workflow steps the
// launchers and frame stacking call. Most belong to work that comes later (projects,
// output, the workflow): they are connected now and do nothing yet, or
// record their call in the placeholder log (gui/placeholdercalls.h) where a caller's use
// of them is checked. The histogram toggle works already.
#include "app/hdrmainwindow.h"

#include <QAction>

#include "gui/hdrhistogramdockwidget.h"
#include "engine/core/RZ_settings.h"
#include "gui/placeholdercalls.h"
#include "model/exposureseries.h"
#include "model/postprocessing.h"

// ---- Workflow steps the launchers call -----------------------------------------------------

void HDRMainWindow::SetCurrentPostProcessingForced(bool forced)
{
    if (m_pCurrentPostProcessing)
        m_pCurrentPostProcessing->SetRecompute(forced);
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
