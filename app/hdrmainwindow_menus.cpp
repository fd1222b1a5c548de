// Menu bar and tool bars of the main window. The main tool bar alternates between the
// start-screen set (nothing loaded) and the full set (a series or project loaded).
#include "app/hdrmainwindow.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>
#include <QWidgetAction>

#include "gui/kit/GUI_combobox.h"
#include "runtime/themeicon.h"

namespace {

// A tool bar as every bar of the window is made: horizontal, icons only at 38 x 38, fixed
// to the top or bottom edge and not hideable through Qt's tool-bar menu.
QToolBar* MakeToolBar(QMainWindow* window, const char* objectName, const QString& title)
{
    QToolBar* bar = new QToolBar(window);
    bar->setObjectName(QString::fromLatin1(objectName));
    bar->setOrientation(Qt::Horizontal);
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    bar->setIconSize(QSize(38, 38));
    // The bar's entry in Qt's tool-bar context menu is disabled, so the user cannot hide the bar
    // from there; createToolBarPaint re-enables it for the paint bar alone.
    bar->toggleViewAction()->setEnabled(false);
    bar->setWindowTitle(title);
    // Only the top and bottom edges are allowed, which matches the fixed horizontal orientation
    // set above.
    bar->setAllowedAreas(Qt::TopToolBarArea | Qt::BottomToolBarArea);
    return bar;
}

}  // namespace

// Reads the action members, so they must already be created when this runs; each top-level menu is
// parented to the window, and each submenu belongs to the menu it was added to.
void HDRMainWindow::createMenus()
{
    fileMenu = new QMenu(tr("Datei"), this);
    fileMenu->addAction(newProjectAct);
    fileMenu->addSeparator();
    fileMenu->addAction(loadExposureLatitudeAct);
    fileMenu->addAction(exposureSeriesBrowseAct);
    fileMenu->addAction(historyShowAct);
    fileMenu->addSeparator();
    fileMenu->addAction(saveResultImageAct);
    fileMenu->addAction(sendResultImageToAct);
    fileMenu->addAction(exportExposureSeriesAct);
    fileMenu->addAction(createExposureSeriesAct);
    fileMenu->addSeparator();
    fileMenu->addAction(printResultImageAct);
    fileMenu->addSeparator();
    fileMenu->addAction(clipboardResultImageAct);
    fileMenu->addSeparator();
    // addMenu returns a submenu owned by the file menu, so projectMenu needs no separate deletion.
    projectMenu = fileMenu->addMenu(NevkoThemeIcon(QStringLiteral("menuProject")), tr("Projekte..."));
    projectMenu->addAction(openProjectAct);
    projectMenu->addAction(saveProjectAct);
    projectMenu->addAction(saveProjectAsAct);
    fileMenu->addSeparator();
    fileMenu->addAction(exitAct);

    editMenu = new QMenu(tr("Bearbeiten"), this);
    editMenu->addAction(rawModuleAct);
    editMenu->addAction(editExposureLatitudeAct);
    editMenu->addAction(editWeightMapsAct);
    editMenu->addAction(postProcessingAct);

    viewMenu = new QMenu(tr("Ansicht"), this);
    viewMenu->addAction(showInfoAct);
    viewMenu->addAction(showExifAct);
    viewMenu->addAction(showHistogramMenuAct);
    viewMenu->addAction(showFullscreenAct);
    viewMenu->addSeparator();
    styleMenu = viewMenu->addMenu(NevkoThemeIcon(QStringLiteral("StyleMenu")), tr("Styles..."));
    styleMenu->addAction(styleSheetFreeAct);
    // The seven numbered style actions follow the style-free entry in this list order.
    for (QAction* style : {styleSheet1Act, styleSheet2Act, styleSheet3Act, styleSheet4Act, styleSheet5Act,
                           styleSheet6Act, styleSheet7Act})
        styleMenu->addAction(style);
    // Runs only after every style action is in the menu.
    setStyleCodeMenuActTextIcon();
    fontSizeMenu = viewMenu->addMenu(NevkoThemeIcon(QStringLiteral("FontMenu")), tr("Fontsize..."));
    fontSizeMenu->addAction(fontSize1Act);
    fontSizeMenu->addAction(fontSize2Act);
    fontSizeMenu->addAction(fontSize3Act);
    // Likewise runs only after the three font-size actions are added.
    setStyleFontSizeMenuActTextIcon();
    viewMenu->addSeparator();
    viewMenu->addAction(frameColorAct);
    viewMenu->addSeparator();
    viewMenu->addAction(restoreDefaultWindowStateAct);

    extrasMenu = new QMenu(tr("Extras"), this);
    extrasMenu->addAction(batchProcessingAct);
    extrasMenu->addAction(rawDevelopmentAct);
    extrasMenu->addSeparator();
    extrasMenu->addAction(propertiesAct);
    resetMenu = extrasMenu->addMenu(NevkoThemeIcon(QStringLiteral("GlobalReset")), tr("Zurücksetzen"));
    resetMenu->addAction(resetInterfaceSettingsAct);
    resetMenu->addAction(resetGfxCalcSettingsAct);
    extrasMenu->addSeparator();
    extrasMenu->addAction(setUndoAct);
    extrasMenu->addAction(getUndoAct);
    extrasMenu->addAction(timelineWindowAct);

    // The information menu is made before the add-on menu but stands after it.
    infoMenu = new QMenu(tr("Information"), this);
    infoMenu->addAction(homepageAct);
    infoMenu->addAction(shortcutWindowAct);
    infoMenu->addAction(rawFormatWindowAct);
    infoMenu->addSeparator();
    infoMenu->addAction(updateCheckAct);
    infoMenu->addAction(aboutAct);

    addonMenu = new QMenu(tr("Addons"), this);
    addonMenu->addAction(importAddonAct);
    addonMenu->addAction(removeAddonAct);
    addonMenu->addAction(infoAddonAct);

    // The order of this list alone sets the order in the menu bar, so the add-on menu stands
    // before the information menu.
    for (QMenu* menu : {fileMenu, editMenu, viewMenu, extrasMenu, addonMenu, infoMenu})
        menuBar()->addMenu(menu);
}

void HDRMainWindow::createToolBar()
{
    toolBar = MakeToolBar(this, "toolBar", tr("Werkzeugleiste"));
    toolBarImage = MakeToolBar(this, "toolBarImage", tr("Bildfunktionen"));

    // One tool-bar entry per widget for the whole life of the window: the entry owns its
    // widget, and removing the entry from the bar only hides and detaches the widget.
    m_pLogoButtonAction = new QWidgetAction(this);
    // logoButton and selectedArvelloComboBox must exist before this, since each becomes the
    // default widget of its entry.
    m_pLogoButtonAction->setDefaultWidget(logoButton);
    m_pArvelloComboAction = new QWidgetAction(this);
    m_pArvelloComboAction->setDefaultWidget(selectedArvelloComboBox);

    // Fills the start-screen set; it must come after the widget entries are made, because the
    // start set adds m_pLogoButtonAction.
    setupToolBar(false);
}

void HDRMainWindow::createToolBarPaint()
{
    toolBarPaint = MakeToolBar(this, "toolBarPaint", tr("Zeichenutensilien"));
    // Unlike the other bars, this one can be shown and hidden through Qt's tool-bar menu.
    toolBarPaint->toggleViewAction()->setEnabled(true);
    // An empty widget that takes the free room, so that the buttons sit at the far end.
    QWidget* spacer = new QWidget(toolBarPaint);
    spacer->setStyleSheet(QStringLiteral("QWidget { background: transparent; }"));
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    toolBarPaint->addWidget(spacer);
    for (QAction* action : {paintColorRedAct, paintColorGreenAct, paintColorBlueAct})
        toolBarPaint->addAction(action);
    toolBarPaint->addSeparator();
    for (QAction* action : {paintBrushAct, paintSoftenAct, paintFlatAct, paintStampAct, paintEraseAct,
                            paintSizeMinusAct, paintSizePlusAct})
        toolBarPaint->addAction(action);
    toolBarPaint->addSeparator();
    toolBarPaint->addAction(paintFullEraseAct);
    toolBarPaint->addSeparator();
    // Hidden at start; the connection is made only afterwards, so this initial hide is not routed
    // to editWeightMaps.
    toolBarPaint->setVisible(false);
    // From now on, every show or hide of the bar calls editWeightMaps with the new visibility.
    connect(toolBarPaint, &QToolBar::visibilityChanged, this, &HDRMainWindow::editWeightMaps);
}

void HDRMainWindow::setupToolBar(bool full)
{
    if (!toolBar)
        return;
    // Removes every entry; the two widget entries survive and hide their widgets. The
    // separators are the bar's own actions and go with their entries.
    const QList<QAction*> entries = toolBar->actions();
    // clear() only detaches the entries; the loop below then deletes those whose parent is the bar
    // itself, while the window-owned menu actions and the two QWidgetAction entries survive for
    // the next call.
    toolBar->clear();
    for (QAction* entry : entries) {
        if (entry->parent() == toolBar)
            delete entry;
    }

    // Start set, used while nothing is loaded.
    if (!full) {
        toolBar->addAction(m_pLogoButtonAction);
        // Detaching the logo entry hid the button, so it is shown again each time it is re-added.
        logoButton->setVisible(true);
        toolBar->addSeparator();
        toolBar->addAction(exposureSeriesBrowseAct);
        toolBar->addSeparator();
        toolBar->addAction(historyShowAct);
        toolBar->addSeparator();
        toolBar->addAction(loadExposureLatitudeAct);
        toolBar->addAction(openProjectAct);
        toolBar->addSeparator();
        toolBar->addAction(batchProcessingAct);
        toolBar->addSeparator();
        toolBar->addAction(example1Act);
        toolBar->addAction(example2Act);
    } else {
        toolBar->addAction(newProjectAct);
        toolBar->addSeparator();
        toolBar->addAction(historyShowAct);
        toolBar->addSeparator();
        toolBar->addAction(saveProjectAct);
        toolBar->addSeparator();
        toolBar->addAction(rawModuleAct);
        toolBar->addAction(editExposureLatitudeAct);
        toolBar->addAction(editWeightMapsAct);
        toolBar->addAction(postProcessingAct);
        toolBar->addSeparator();
        toolBar->addAction(saveResultImageAct);
        toolBar->addAction(printResultImageAct);
        // The send-to entry and its combo box appear only when m_ArvelloSiblings has entries;
        // otherwise the combo's widget stays hidden from the clear above.
        if (!m_ArvelloSiblings.isEmpty()) {
            toolBar->addAction(sendResultImageToArvelloAct);
            toolBar->addAction(m_pArvelloComboAction);
            selectedArvelloComboBox->setVisible(true);
            // Lifting the old width limits lets adjustSize compute the combo's natural width; that
            // width is then fixed, so the bar neither stretches nor squeezes it.
            selectedArvelloComboBox->setMinimumWidth(0);
            selectedArvelloComboBox->setMaximumWidth(QWIDGETSIZE_MAX);
            selectedArvelloComboBox->adjustSize();
            selectedArvelloComboBox->setFixedWidth(selectedArvelloComboBox->width());
        }
        toolBar->addSeparator();
        toolBar->addAction(sendResultImageToAct);
        toolBar->addAction(exportExposureSeriesAct);
        toolBar->addAction(createExposureSeriesAct);
        toolBar->addSeparator();
        toolBar->addAction(setUndoAct);
        toolBar->addAction(timelineWindowAct);
        toolBar->addSeparator();
        toolBar->addAction(sequencePlayerAct);
        toolBar->addAction(compareWindowAct);
        toolBar->addSeparator();
        toolBar->addAction(showHistogramAct);
    }
    // Focus returns to the window after the bar has been rebuilt.
    setFocus(Qt::OtherFocusReason);
}
