// Docks of the main window by work step, the view toggles that follow closed docks, full
// screen, the application-wide event filter and a few small window services.
#include "app/hdrmainwindow.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QCheckBox>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QToolBar>
#include <cstdio>

#include "gui/docks/comparedockwidget.h"
#include "gui/docks/hdrexifdockwidget.h"
#include "gui/docks/hdrexposuredockwidget.h"
#include "gui/docks/hdrhistogramdockwidget.h"
#include "gui/docks/hdrinfodockwidget.h"
#include "gui/docks/hdroperatordockwidget.h"
#include "gui/docks/hdrpostprocessingdockwidget.h"
#include "gui/docks/hdrpresetsdockwidget.h"
#include "gui/docks/hdrtimelinedockwidget.h"
#include "gui/kit/GUI_combobox.h"
#include "gui/views/hdrimagepreview.h"
#include "gui/windows/hdroptionswindow.h"
#include "gui/windows/hdrwelcomewindow.h"
#include "model/project.h"

namespace {

// A null-safe setChecked: any of the window's actions may be missing, and every caller accepts
// that nothing happens then.
void SetCheckedIfExists(QAction* action, bool checked)
{
    if (action)
        action->setChecked(checked);
}

}  // namespace

// ---- Work steps ---------------------------------------------------------------------------

void HDRMainWindow::updateDockWidgets(EDockWidget step)
{
    // All four step docks must exist; otherwise nothing changes.
    if (!m_pExposureSeriesDock || !m_pHDROperatorDock || !m_pPresetsDockWidget || !m_pPostProcessingDockWidget)
        return;

    // Keep the docks' visibilityChanged from coming back into dockVisibilityChanged.
    HDRDockWidget* const docks[4] = {m_pExposureSeriesDock, m_pHDROperatorDock, m_pPresetsDockWidget,
                                     m_pPostProcessingDockWidget};
    for (HDRDockWidget* dock : docks)
        dock->blockSignals(true);

    // The docks come in two pairs that are shown together: exposure series with operator for the
    // fusion steps, and presets with post-processing for the finishing steps. Step ePresets, for
    // example, hides the first pair, shows the second and highlights only the presets dock.
    const bool fusionPair = step == eExposureSeries || step == eHDROperator;
    const bool finishPair = step == ePresets || step == ePostProcessing;
    m_pExposureSeriesDock->setVisible(fusionPair);
    m_pHDROperatorDock->setVisible(fusionPair);
    m_pPresetsDockWidget->setVisible(finishPair);
    m_pPostProcessingDockWidget->setVisible(finishPair);

    // Only the highlighted dock is raised, which brings it to the front when it shares a tab area
    // with its partner.
    auto highlight = [](HDRDockWidget* dock, bool on) {
        dock->SetHighlighted(on);
        if (on)
            dock->raise();
    };
    highlight(m_pExposureSeriesDock, step == eExposureSeries);
    SetCheckedIfExists(editExposureLatitudeAct, step == eExposureSeries);
    highlight(m_pHDROperatorDock, step == eHDROperator);
    highlight(m_pPresetsDockWidget, step == ePresets);
    highlight(m_pPostProcessingDockWidget, step == ePostProcessing);
    // The post-processing action stays checked for both finishing steps.
    SetCheckedIfExists(postProcessingAct, finishPair);

    // Signals come back on before the label update. The visibility changes made above are not
    // replayed.
    for (HDRDockWidget* dock : docks)
        dock->blockSignals(false);

    m_pHDROperatorDock->UpdateHDRContrastLabel();
}

// Only a dock that became visible selects its step; hiding a dock never changes the step. sender()
// is null for a direct call, and any other sender is ignored.
void HDRMainWindow::dockVisibilityChanged(bool visible)
{
    if (!visible)
        return;
    QObject* dock = sender();
    if (!dock)
        return;
    if (dock == m_pExposureSeriesDock)
        updateDockWidgets(eExposureSeries);
    else if (dock == m_pHDROperatorDock)
        updateDockWidgets(eHDROperator);
    else if (dock == m_pPresetsDockWidget)
        updateDockWidgets(ePresets);
    else if (dock == m_pPostProcessingDockWidget)
        updateDockWidgets(ePostProcessing);
}

void HDRMainWindow::highlightPostProcessingDockWidget()
{
    // Skipped while a project loads and while the dock is hidden, so only a visible
    // post-processing dock is highlighted.
    if (IProject::s_bLoading || !m_pPostProcessingDockWidget || !m_pPostProcessingDockWidget->isVisible())
        return;
    updateDockWidgets(ePostProcessing);
}

void HDRMainWindow::highlightPresetsDockWidget()
{
    // Presets are highlighted only while the finishing pair is on, which the checked
    // post-processing action shows.
    if (IProject::s_bLoading || !postProcessingAct || !postProcessingAct->isChecked())
        return;
    updateDockWidgets(ePresets);
}

// ---- Docks and windows closed by the user -------------------------------------------------

void HDRMainWindow::histogramDockClosed()
{
    // Both the toolbar histogram action and the menu histogram action are unchecked.
    SetCheckedIfExists(showHistogramAct, false);
    SetCheckedIfExists(showHistogramMenuAct, false);
}

void HDRMainWindow::exifDockClosed()
{
    SetCheckedIfExists(showExifAct, false);
}

void HDRMainWindow::infoDockClosed()
{
    SetCheckedIfExists(showInfoAct, false);
}

void HDRMainWindow::OnTimelineWindowClosed()
{
    SetCheckedIfExists(timelineWindowAct, false);
}

void HDRMainWindow::OnCompareWindowClosed()
{
    SetCheckedIfExists(compareWindowAct, false);
}

// ---- Information dock ---------------------------------------------------------------------

void HDRMainWindow::showInfoClicked()
{
    // The dock is shown only while its action is both enabled and checked. A disabled action hides
    // the dock even when it is checked.
    if (m_pInfoDockWidget && showInfoAct)
        m_pInfoDockWidget->setVisible(showInfoAct->isEnabled() && showInfoAct->isChecked());
}

void HDRMainWindow::SetShowInfoActChecked(bool checked)
{
    if (!showInfoAct)
        return;
    // blockSignals returns the previous state, which is put back afterwards, so an outer block is
    // not undone. The dock is then updated directly, since no signal went out.
    const bool blocked = showInfoAct->blockSignals(true);
    showInfoAct->setChecked(checked);
    showInfoAct->blockSignals(blocked);
    showInfoClicked();
}

void HDRMainWindow::showInfoClickedExternal(bool checked)
{
    // The action's slot answers triggered(), not a change of the check state: the dock
    // follows when the info dialog closes (SetShowInfoActChecked).
    SetCheckedIfExists(showInfoAct, checked);
}

// ---- Full screen --------------------------------------------------------------------------

namespace {

// The widgets full screen hides, in the order of HDRMainWindow::m_FullscreenVisible.
constexpr int kFullscreenWidgets = 11;

}  // namespace

// IsFullscreen reads the action's check state, so this runs after the action was toggled: checked
// means enter and unchecked means leave.
void HDRMainWindow::showFullscreenClicked()
{
    QWidget* const widgets[kFullscreenWidgets] = {
        m_pExposureSeriesDock, m_pHDROperatorDock, m_pPresetsDockWidget, m_pPostProcessingDockWidget,
        m_pHistogramDock,      m_pExifDock,        m_pInfoDockWidget,    toolBarPaint,
        toolBar,               m_pCompareDock,     m_pTimelineDock};
    QAction* const actions[] = {editExposureLatitudeAct, editWeightMapsAct,    postProcessingAct,
                                showInfoAct,             showExifAct,          showHistogramMenuAct,
                                showHistogramAct,        restoreDefaultWindowStateAct};

    if (IsFullscreen()) {
        // Geometry and the maximized flag are saved before showFullScreen and are used again when
        // full screen is left.
        m_FullscreenNormalGeometry = normalGeometry();
        m_bFullscreenWasMaximized = isMaximized();
        showFullScreen();
        if (m_pImagePreview && m_pImagePreview->m_pFitToScreenButton &&
            !m_pImagePreview->m_pFitToScreenButton->isChecked())
            m_pImagePreview->m_pFitToScreenButton->toggle();
        // Visibility is stored per index, in the order of the widgets array, and a missing widget
        // stores false. Leaving restores exactly these states, so a dock hidden before full screen
        // stays hidden.
        for (int i = 0; i < kFullscreenWidgets; ++i)
            m_FullscreenVisible[i] = widgets[i] && widgets[i]->isVisible();
        for (QWidget* widget : widgets) {
            if (widget)
                widget->setVisible(false);
        }
        // The listed actions are disabled while in full screen, and all of them are enabled again
        // on leaving.
        for (QAction* action : actions) {
            if (action)
                action->setEnabled(false);
        }
    } else {
        // The saved normal geometry is set first. The window then becomes maximized again only if
        // it was maximized before.
        setGeometry(m_FullscreenNormalGeometry);
        if (m_bFullscreenWasMaximized)
            showMaximized();
        else
            showNormal();
        // Leaving clicks the actual-size button, while entering turns fit-to-screen on if it is
        // off.
        if (m_pImagePreview && m_pImagePreview->m_pActualSizeButton)
            m_pImagePreview->m_pActualSizeButton->click();
        for (int i = 0; i < kFullscreenWidgets; ++i) {
            if (widgets[i])
                widgets[i]->setVisible(m_FullscreenVisible[i]);
        }
        for (QAction* action : actions) {
            if (action)
                action->setEnabled(true);
        }
    }
}

// Sets the check state and calls the slot itself, because setChecked emits toggled and not
// triggered.
void HDRMainWindow::SetFullscreenTo(bool on)
{
    if (!showFullscreenAct)
        return;
    showFullscreenAct->setChecked(on);
    showFullscreenClicked();
}

bool HDRMainWindow::IsFullscreen() const
{
    return showFullscreenAct && showFullscreenAct->isChecked();
}

// ---- Application-wide event filter --------------------------------------------------------

bool HDRMainWindow::eventFilter(QObject* object, QEvent* event)
{
    // No tool tip anywhere while the options switch them off.
    if (event->type() == QEvent::ToolTip && m_pOptionsWindow && m_pOptionsWindow->m_pToolTipsCheckBox &&
        !m_pOptionsWindow->m_pToolTipsCheckBox->isChecked())
        return true;

    // The wheel never changes a plain combo box; the kit's combo box handles it itself.
    if (event->type() == QEvent::Wheel && qobject_cast<QComboBox*>(object) &&
        !qobject_cast<GUI::CComboBox*>(object)) {
        // Returning true stops the wheel event here, so the plain combo box keeps its selection.
        // The same return swallows tool tips above.
        std::printf("HDRMainWindow::eventFilter() -> Wheel event of a 'QComboBox' caught.\n");
        std::fflush(stdout);
        return true;
    }

    // Escape leaves full screen.
    if (event->type() == QEvent::KeyPress && IsFullscreen() &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        // Acts only on Escape and only in full screen; every other event reaches the base filter.
        SetFullscreenTo(false);
        return true;
    }

    return QMainWindow::eventFilter(object, event);
}

// ---- Start screen -------------------------------------------------------------------------

void HDRMainWindow::hideAllSubWindows()
{
    if (toolBarPaint)
        toolBarPaint->setVisible(false);

    if (m_pExposureSeriesDock) {
        m_pExposureSeriesDock->raise();
        m_pExposureSeriesDock->setVisible(false);
    }
    if (m_pHDROperatorDock) {
        m_pHDROperatorDock->setVisible(false);
        // With the reset option on, the operator values go back to their defaults while signals
        // are blocked, so the reset emits nothing. The previous block state is then put back.
        if (m_pOptionsWindow && m_pOptionsWindow->m_pResetHDRAlgorithmCheckBox &&
            m_pOptionsWindow->m_pResetHDRAlgorithmCheckBox->isChecked()) {
            const bool blocked = m_pHDROperatorDock->blockSignals(true);
            m_pHDROperatorDock->ResetAllValues();
            m_pHDROperatorDock->blockSignals(blocked);
        }
    }

    if (m_pPresetsDockWidget) {
        m_pPresetsDockWidget->raise();
        m_pPresetsDockWidget->setVisible(false);
    }
    if (m_pPostProcessingDockWidget)
        m_pPostProcessingDockWidget->setVisible(false);

    // The current post-processing is cleared both in the window and in the dock.
    m_pCurrentPostProcessing = nullptr;
    if (m_pPostProcessingDockWidget)
        m_pPostProcessingDockWidget->SetCurrentPostProcessing(nullptr);

    QWidget* const others[] = {m_pExifDock, m_pHistogramDock, m_pImagePreview, toolBarImage, m_pCompareDock,
                               m_pTimelineDock};
    for (QWidget* widget : others) {
        if (widget)
            widget->setVisible(false);
    }
}

void HDRMainWindow::showWelcomeWindow()
{
    // State 0 is the only state that opens the window. Setting it to 1 keeps later calls from
    // showing the window again.
    if (m_iWelcomeWindowState != 0 || !m_pWelcomeWindow)
        return;
    m_iWelcomeWindowState = 1;
    m_pWelcomeWindow->setModal(false);
    m_pWelcomeWindow->show();
}

// ---- Timeline, compare dock and other services --------------------------------------------

void HDRMainWindow::SetTimelineVisibleByEntryAmount()
{
    if (!m_pTimelineDock || !timelineWindowAct)
        return;
    const int entries = m_pTimelineDock->GetEntryAmount();
    const bool checked = timelineWindowAct->isChecked();
    // Acts only when the check state disagrees with the entries, for example 3 entries with the
    // action unchecked, or 0 entries with it checked. Otherwise nothing happens.
    if ((entries >= 1 && !checked) || (entries == 0 && checked)) {
        // The action's slot shows or hides the dock by the new check state. A disabled
        // action ignores trigger(), so while nothing is loaded it is set directly.
        if (timelineWindowAct->isEnabled()) {
            timelineWindowAct->trigger();
        } else {
            timelineWindowAct->setChecked(entries >= 1);
            OnTimelineWindowAct();
        }
    }
}

void HDRMainWindow::UpdateCompareWindow()
{
    // The compare dock is refreshed only while the operator or post-processing dock is visible.
    // The message is printed when Refresh returns true.
    const bool stageVisible = (m_pHDROperatorDock && m_pHDROperatorDock->isVisible()) ||
                              (m_pPostProcessingDockWidget && m_pPostProcessingDockWidget->isVisible());
    if (!stageVisible || !m_pCompareDock)
        return;
    if (m_pCompareDock->Refresh()) {
        std::printf("m_pCompareDock->Refresh()\n");
        std::fflush(stdout);
    }
}

void HDRMainWindow::GetTimeLineImageSize(int* width, int* height)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // The size is a third of the primary screen width at 4:3, so 1920 pixels give 640 x 480.
    // Without a screen both values are 0, and either pointer may be null.
    const int w = screen ? screen->geometry().width() / 3 : 0;
    if (width)
        *width = w;
    if (height)
        *height = w * 3 / 4;
}

QClipboard* HDRMainWindow::GetClipboardPointer()
{
    return QGuiApplication::clipboard();
}

void HDRMainWindow::SetPixmapToClipboard(const QPixmap& pixmap)
{
    if (QClipboard* clipboard = GetClipboardPointer())
        clipboard->setPixmap(pixmap, QClipboard::Clipboard);
}

void HDRMainWindow::pushToFront()
{
    activateWindow();
    raise();
}

void HDRMainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // The base handler runs first, then the background decoder start is armed on every show.
    ArmBackgroundDecoderStart();
}
