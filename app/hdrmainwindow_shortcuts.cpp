// Main-window shortcuts: every key binding comes from the read-only "shortcuts.ini" of the
// program settings folder; the window holds no built-in bindings.
#include <QAction>
#include <QShortcut>
#include <iterator>

#include "app/hdrmainwindow.h"
#include "gui/docks/hdrpostprocessingdockwidget.h"
#include "gui/kit/shortcutshelper.h"
#include "gui/painters/geometrypainter.h"
#include "gui/painters/selectivepainter.h"
#include "gui/painters/stencilpainter.h"
#include "gui/raw/rawmodule.h"
#include "gui/views/hdrhistoryview.h"
#include "gui/views/hdrimagepreview.h"
#include "gui/windows/cropwindow.h"
#include "gui/windows/hdralgorithmbrowser.h"
#include "gui/windows/hdrshortcutwindow.h"
#include "gui/windows/srcomparewindow.h"
#include "platform/externalapps.h"

namespace
{

// Pointers to members let the tables be constexpr and be read for the current window through
// this->*.
struct SActionKey
{
    // The window's action that receives the key.
    QAction* HDRMainWindow::*m_pAction;
    // The key name looked up in the current INI group.
    const char* m_Key;
};

// The "Menu" group: one key per menu action, named like the action. showHistogramMenuAct
// is the menu's histogram action; its tool-bar twin has no key of its own.
constexpr SActionKey kMenuKeys[] = {
    {&HDRMainWindow::newProjectAct, "newProjectAct"},
    {&HDRMainWindow::openProjectAct, "openProjectAct"},
    {&HDRMainWindow::saveProjectAct, "saveProjectAct"},
    {&HDRMainWindow::saveProjectAsAct, "saveProjectAsAct"},
    {&HDRMainWindow::loadExposureLatitudeAct, "loadExposureLatitudeAct"},
    {&HDRMainWindow::saveResultImageAct, "saveResultImageAct"},
    {&HDRMainWindow::sendResultImageToAct, "sendResultImageToAct"},
    {&HDRMainWindow::exportExposureSeriesAct, "exportExposureSeriesAct"},
    {&HDRMainWindow::createExposureSeriesAct, "createExposureSeriesAct"},
    {&HDRMainWindow::setUndoAct, "setUndoAct"},
    {&HDRMainWindow::timelineWindowAct, "timelineWindowAct"},
    {&HDRMainWindow::printResultImageAct, "printResultImageAct"},
    {&HDRMainWindow::clipboardResultImageAct, "clipboardResultImageAct"},
    {&HDRMainWindow::exitAct, "exitAct"},
    {&HDRMainWindow::rawModuleAct, "rawModuleAct"},
    {&HDRMainWindow::editExposureLatitudeAct, "editExposureLatitudeAct"},
    {&HDRMainWindow::editWeightMapsAct, "editWeightMapsAct"},
    {&HDRMainWindow::postProcessingAct, "postProcessingAct"},
    {&HDRMainWindow::rawDevelopmentAct, "rawDevelopmentAct"},
    {&HDRMainWindow::restoreDefaultWindowStateAct, "restoreDefaultWindowStateAct"},
    {&HDRMainWindow::propertiesAct, "propertiesAct"},
    {&HDRMainWindow::batchProcessingAct, "batchProcessingAct"},
    {&HDRMainWindow::homepageAct, "homepageAct"},
    {&HDRMainWindow::aboutAct, "aboutAct"},
    {&HDRMainWindow::showInfoAct, "showInfoAct"},
    {&HDRMainWindow::showExifAct, "showExifAct"},
    {&HDRMainWindow::showHistogramMenuAct, "showHistogramMenuAct"},
    {&HDRMainWindow::showFullscreenAct, "showFullscreenAct"},
    {&HDRMainWindow::frameColorAct, "frameColorAct"},
};

// The "PaintToolBar" group: the weight-painting actions.
constexpr SActionKey kPaintKeys[] = {
    {&HDRMainWindow::paintColorRedAct, "paintColorRedAct"},
    {&HDRMainWindow::paintColorGreenAct, "paintColorGreenAct"},
    {&HDRMainWindow::paintColorBlueAct, "paintColorBlueAct"},
    {&HDRMainWindow::paintBrushAct, "paintBrushAct"},
    {&HDRMainWindow::paintStampAct, "paintStampAct"},
    {&HDRMainWindow::paintSoftenAct, "paintSoftenAct"},
    {&HDRMainWindow::paintFlatAct, "paintFlatAct"},
    {&HDRMainWindow::paintEraseAct, "paintEraseAct"},
    {&HDRMainWindow::paintSizeMinusAct, "paintSizeMinusAct"},
    {&HDRMainWindow::paintSizePlusAct, "paintSizePlusAct"},
    {&HDRMainWindow::paintFullEraseAct, "paintFullEraseAct"},
};

}  // namespace

// The helper exists only for this call. m_pShortcutHelper points to it so setShortcut can reach it
// and is cleared at the end, so setShortcut does nothing at any other time. Each group's category
// must be set before its lookups.
void HDRMainWindow::createShortcuts()
{
    const QString path = nevko::platform::programSettingsFolder() + QStringLiteral("shortcuts.ini");
    CShortcutHelper helper(path);
    m_pShortcutHelper = &helper;

    helper.SetCategory(QStringLiteral("Menu"));
    for (const SActionKey& entry : kMenuKeys)
        setShortcut(this->*entry.m_pAction, QString::fromLatin1(entry.m_Key));

    helper.SetCategory(QStringLiteral("PaintToolBar"));
    for (const SActionKey& entry : kPaintKeys)
        setShortcut(this->*entry.m_pAction, QString::fromLatin1(entry.m_Key));

    // The view shortcuts live on the main window; a key that is not configured gives none.
    helper.SetCategory(QStringLiteral("Other"));
    // The eNone default passed here means an unconfigured key yields no shortcut object, so each
    // connection below is guarded.
    const auto create = [this, &helper](const char* key) {
        return helper.CreateShortcut(this, QString::fromLatin1(key), CShortcutHelper::eNone);
    };
    m_pZoomInShortcut = create("zoomIn");
    m_pZoomOutShortcut = create("zoomOut");
    m_pZoomFitToScreenShortcut = create("zoomFitToScreen");
    m_pZoomActualSizeShortcut = create("zoomActualSize");
    m_pMagnifierLockShortcut = create("magnifierLock");
    // Zoom shortcuts are connected only when the preview exists; otherwise they stay created but
    // unconnected.
    if (m_pImagePreview) {
        if (m_pZoomInShortcut)
            connect(m_pZoomInShortcut, &QShortcut::activated, m_pImagePreview, &HDRImagePreview::zoomInClicked);
        if (m_pZoomOutShortcut)
            connect(m_pZoomOutShortcut, &QShortcut::activated, m_pImagePreview, &HDRImagePreview::zoomOutClicked);
        if (m_pZoomFitToScreenShortcut)
            connect(m_pZoomFitToScreenShortcut, &QShortcut::activated, m_pImagePreview,
                    &HDRImagePreview::fitToScreenClicked);
        if (m_pZoomActualSizeShortcut)
            connect(m_pZoomActualSizeShortcut, &QShortcut::activated, m_pImagePreview,
                    &HDRImagePreview::actualSizeClicked);
    }
    // Needs both the shortcut and the post-processing dock.
    if (m_pMagnifierLockShortcut && m_pPostProcessingDockWidget)
        connect(m_pMagnifierLockShortcut, &QShortcut::activated, m_pPostProcessingDockWidget,
                &HDRPostProcessingDockWidget::OnRadarLock);

    // The tool windows bind their own groups, in this order.
    const auto bind = [&helper](auto* window) {
        if (window)
            window->CreateShortcuts(&helper);
    };
    bind(m_pGeometryPainter);
    bind(m_pStencilPainter);
    bind(m_pHistoryView);
    bind(m_pRawModule);
    bind(m_pSelectivePainter);
    bind(m_pAlgorithmBrowser);
    bind(m_pCropWindow);
    bind(m_pCropWindowES);
    bind(m_pSRCompareWindow);

    // The shortcut window lists exactly what the windows received.
    if (m_pShortcutWindow)
        m_pShortcutWindow->CreateText(&helper);

    // Clears the pointer before the helper it points to is destroyed.
    m_pShortcutHelper = nullptr;
}

// An empty sequence leaves the action's existing shortcut in place rather than clearing it.
void HDRMainWindow::setShortcut(QAction* action, const QString& key)
{
    if (!action || !m_pShortcutHelper)
        return;
    const QKeySequence sequence = m_pShortcutHelper->GetShortcut(key, CShortcutHelper::eNone);
    if (!sequence.isEmpty())
        action->setShortcut(sequence);
}
