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

void HDRMainWindow::tolvaneLogo()
{
    // Opens the product family's page (output work).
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
