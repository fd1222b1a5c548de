// The main window's commands: the logo button, the member actions, the sibling-program
// combo box and the external-editor menu (the weight-painting actions are made in
// hdrmainwindow_paint.cpp). Menus, tool bars
// and shortcut keys only place these objects; they are made once and never replaced.
#include "app/hdrmainwindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QIcon>
#include <QMenu>
#include <QPushButton>

#include "gui/kit/GUI_combobox.h"
#include "gui/kit/GUI_widgetbase.h"
#include "gui/windows/hdroptionswindow.h"
#include "runtime/themeicon.h"

// Resources of the application library (the "silk" icon theme). A static library's
// resources must be initialised by hand, outside any namespace.
static void InitApplicationIconResources()
{
    Q_INIT_RESOURCE(silkicons);
}

namespace {

// States of an action at creation.
enum EActionFlags : unsigned {
    eEnabled = 0x0,
    eDisabled = 0x1,
    eCheckable = 0x2,
    eChecked = 0x4,
};

// One member action: where it is kept, its theme icon, its German text (translated in the
// context "HDRMainWindow"), its states and the signal and slot it is connected with.
struct SActionRecord {
    QAction* HDRMainWindow::*member;
    const char* icon;
    const char* text;
    unsigned flags;
    const char* signal;
    const char* slot;
};

#define NEVKO_TRIGGERED SIGNAL(triggered())
#define NEVKO_TEXT(text) QT_TRANSLATE_NOOP("HDRMainWindow", text)

// The actions before the sibling combo box and the external-editor menu.
const SActionRecord kActionsBeforeCombo[] = {
    {&HDRMainWindow::newProjectAct, "newProject", NEVKO_TEXT("Startseite"), eEnabled, NEVKO_TRIGGERED,
     SLOT(newProjectFromAction())},
    {&HDRMainWindow::openProjectAct, "openProject", NEVKO_TEXT("Projekt öffnen..."), eEnabled,
     NEVKO_TRIGGERED, SLOT(openProjectFromAction())},
    {&HDRMainWindow::example1Act, "Example1", NEVKO_TEXT("Beispiel laden"), eEnabled, NEVKO_TRIGGERED,
     SLOT(exampleProject())},
    {&HDRMainWindow::example2Act, "Example2", NEVKO_TEXT("Beispiel laden"), eEnabled, NEVKO_TRIGGERED,
     SLOT(exampleProject())},
    {&HDRMainWindow::example3Act, "Example3", NEVKO_TEXT("Beispiel laden"), eEnabled, NEVKO_TRIGGERED,
     SLOT(exampleProject())},
    {&HDRMainWindow::saveProjectAct, "saveProject", NEVKO_TEXT("Projekt speichern"), eDisabled,
     NEVKO_TRIGGERED, SLOT(saveProject())},
    {&HDRMainWindow::saveProjectAsAct, "saveProjectAs", NEVKO_TEXT("Projekt speichern unter..."), eDisabled,
     NEVKO_TRIGGERED, SLOT(saveProjectAs())},
    {&HDRMainWindow::loadExposureLatitudeAct, "loadExposureLatitude", NEVKO_TEXT("Bildsequenz laden..."),
     eEnabled, NEVKO_TRIGGERED, SLOT(loadExposureLatitudeFromAction())},
    {&HDRMainWindow::exposureSeriesBrowseAct, "batchbrowser", NEVKO_TEXT("Bildsequenz-Browser..."), eEnabled,
     NEVKO_TRIGGERED, SLOT(exposureSeriesBrowse())},
    {&HDRMainWindow::historyShowAct, "History", NEVKO_TEXT("History anzeigen..."), eEnabled, NEVKO_TRIGGERED,
     SLOT(historyShow())},
    {&HDRMainWindow::saveResultImageAct, "saveResultImage", NEVKO_TEXT("Ergebnisbild speichern..."),
     eDisabled, NEVKO_TRIGGERED, SLOT(saveResultImage())},
    {&HDRMainWindow::printResultImageAct, "ErgebnisbildDrucken", NEVKO_TEXT("Ergebnisbild drucken..."),
     eDisabled, NEVKO_TRIGGERED, SLOT(printResultImage())},
    {&HDRMainWindow::clipboardResultImageAct, "Clipboard",
     NEVKO_TEXT("Ergebnisbild in die Zwischenablage..."), eDisabled, NEVKO_TRIGGERED,
     SLOT(clipboardResultImage())},
    // Icon-only in the tool bar: its text, in the tool-tip form, serves as the tool tip.
    {&HDRMainWindow::sendResultImageToArvelloAct, "sendResultImageToArvello",
     NEVKO_TEXT("Überträgt das aktuelle Bild an die ausgewählte Anwendung der 'arvello'-Produktfamilie."),
     eDisabled, NEVKO_TRIGGERED, SLOT(sendResultImageToArvello())},
};

// The action that carries the external-editor menu.
const SActionRecord kSendToAction = {&HDRMainWindow::sendResultImageToAct, "sendResultImageTo_menu",
                                     NEVKO_TEXT("Ergebnisbild extern öffnen"), eDisabled, NEVKO_TRIGGERED,
                                     SLOT(sendResultImageToAction())};

// The actions after the external-editor menu.
const SActionRecord kActionsAfterMenu[] = {
    {&HDRMainWindow::exportExposureSeriesAct, "exportExposureSeries", NEVKO_TEXT("Bildsequenz exportieren..."),
     eDisabled, NEVKO_TRIGGERED, SLOT(exportExposureSeries())},
    {&HDRMainWindow::createExposureSeriesAct, "BelichtungsreiheErzeugen",
     NEVKO_TEXT("Belichtungsreihe erzeugen..."), eDisabled, NEVKO_TRIGGERED, SLOT(createExposureSeries())},
    {&HDRMainWindow::setUndoAct, "UndoSpeichern", NEVKO_TEXT("Undopunkt setzen"), eDisabled, NEVKO_TRIGGERED,
     SLOT(setUndo())},
    {&HDRMainWindow::getUndoAct, "UndoLaden", NEVKO_TEXT("Undopunkt holen"), eDisabled, NEVKO_TRIGGERED,
     SLOT(getUndo())},
    {&HDRMainWindow::timelineWindowAct, "Timeline", NEVKO_TEXT("Timeline"), eCheckable | eDisabled,
     NEVKO_TRIGGERED, SLOT(OnTimelineWindowAct())},
    {&HDRMainWindow::sequencePlayerAct, "SequencePlayer", NEVKO_TEXT("Bildsequenz Player"), eDisabled,
     NEVKO_TRIGGERED, SLOT(sequencePlayer())},
    {&HDRMainWindow::panoramaViewAct, "panorama", NEVKO_TEXT("Panorama Viewer"), eEnabled, NEVKO_TRIGGERED,
     SLOT(panoramaView())},
    {&HDRMainWindow::compareWindowAct, "CompareWindow", NEVKO_TEXT("Compare Window"), eCheckable,
     NEVKO_TRIGGERED, SLOT(OnCompareWindowAct())},
    {&HDRMainWindow::exitAct, "ProgramQuit", NEVKO_TEXT("Beenden"), eEnabled, NEVKO_TRIGGERED, SLOT(exit())},
    {&HDRMainWindow::rawModuleAct, "RAWadjust", NEVKO_TEXT("Raw Adjust Window"), eDisabled, NEVKO_TRIGGERED,
     SLOT(rawModule())},
    {&HDRMainWindow::editExposureLatitudeAct, "editExposureLatitude", NEVKO_TEXT("Bildsequenz bearbeiten"),
     eCheckable | eDisabled, NEVKO_TRIGGERED, SLOT(editExposureLatitude())},
    {&HDRMainWindow::editWeightMapsAct, "editWeightMaps", NEVKO_TEXT("Gewichtungsmaps bearbeiten"),
     eCheckable | eDisabled, NEVKO_TRIGGERED, SLOT(editWeightMapsAction())},
    {&HDRMainWindow::postProcessingAct, "postProcessing", NEVKO_TEXT("Tonemapping/Post-Processing"),
     eCheckable | eDisabled, NEVKO_TRIGGERED, SLOT(postProcessing())},
    {&HDRMainWindow::rawDevelopmentAct, "rawdevelopment", NEVKO_TEXT("RAW-Entwicklung nevko..."), eEnabled,
     NEVKO_TRIGGERED, SLOT(rawDevelopmentActionClicked())},
    {&HDRMainWindow::restoreDefaultWindowStateAct, "ResetWindowPositions", NEVKO_TEXT("Fenster zurücksetzen"),
     eEnabled, NEVKO_TRIGGERED, SLOT(resetWindowState())},
    {&HDRMainWindow::propertiesAct, "properties", NEVKO_TEXT("Einstellungen..."), eEnabled, NEVKO_TRIGGERED,
     SLOT(properties())},
    {&HDRMainWindow::resetInterfaceSettingsAct, "GlobalReset_Interface", NEVKO_TEXT("Interface"), eEnabled,
     NEVKO_TRIGGERED, SLOT(resetInterfaceSettings())},
    {&HDRMainWindow::resetGfxCalcSettingsAct, "GlobalReset_Calc", NEVKO_TEXT("Berechnungseinstellungen"),
     eEnabled, NEVKO_TRIGGERED, SLOT(resetGfxCalcSettings())},
    {&HDRMainWindow::batchProcessingAct, "batch", NEVKO_TEXT("Stapelverarbeitung..."), eEnabled,
     NEVKO_TRIGGERED, SLOT(batchProcessing())},
    {&HDRMainWindow::homepageAct, "Web", NEVKO_TEXT("Nevko Arvello Homepage"), eEnabled, NEVKO_TRIGGERED,
     SLOT(homepage())},
    {&HDRMainWindow::statisticAct, "Statistic", NEVKO_TEXT("Statistik"), eEnabled, NEVKO_TRIGGERED,
     SLOT(statistic())},
    {&HDRMainWindow::benchmarkAct, "Benchmark", NEVKO_TEXT("Benchmark"), eEnabled, NEVKO_TRIGGERED,
     SLOT(benchmark())},
    {&HDRMainWindow::updateCheckAct, "UpdateCheck", NEVKO_TEXT("Updateprüfung"), eEnabled, NEVKO_TRIGGERED,
     SLOT(updateCheckOnMenu())},
    {&HDRMainWindow::aboutAct, "About", NEVKO_TEXT("Über Nevko Arvello..."), eEnabled, NEVKO_TRIGGERED,
     SLOT(about())},
    {&HDRMainWindow::shortcutWindowAct, "ShortCutWindow", NEVKO_TEXT("Shortcut Window..."), eEnabled,
     NEVKO_TRIGGERED, SLOT(shortcut())},
    {&HDRMainWindow::rawFormatWindowAct, "RawFormatWindow", NEVKO_TEXT("Rawformat Window..."), eEnabled,
     NEVKO_TRIGGERED, SLOT(rawformat())},
    {&HDRMainWindow::showInfoAct, "help", NEVKO_TEXT("Informationsfenster"), eCheckable | eDisabled,
     NEVKO_TRIGGERED, SLOT(showInfoClicked())},
    {&HDRMainWindow::showExifAct, "showExifInfo", NEVKO_TEXT("Exif"), eCheckable | eDisabled, NEVKO_TRIGGERED,
     SLOT(showExifClicked())},
    {&HDRMainWindow::showHistogramAct, "histogramm", NEVKO_TEXT("Histogramm"), eCheckable | eDisabled,
     NEVKO_TRIGGERED, SLOT(showHistogramClicked())},
    {&HDRMainWindow::showFullscreenAct, "HideInterface", NEVKO_TEXT("Interface ein/ausblenden"),
     eCheckable | eDisabled, NEVKO_TRIGGERED, SLOT(showFullscreenClicked())},
    {&HDRMainWindow::showHistogramMenuAct, "histogramm", NEVKO_TEXT("Histogramm"), eCheckable | eDisabled,
     NEVKO_TRIGGERED, SLOT(showHistogramClicked())},
    // Interface style: one slot, which tells the entries apart by the sender.
    {&HDRMainWindow::styleSheet1Act, "StyleSheet1", NEVKO_TEXT("StyleSheet 1"), eCheckable, NEVKO_TRIGGERED,
     SLOT(styleSheetActClicked())},
    {&HDRMainWindow::styleSheet2Act, "StyleSheet2", NEVKO_TEXT("StyleSheet 2"), eCheckable, NEVKO_TRIGGERED,
     SLOT(styleSheetActClicked())},
    {&HDRMainWindow::styleSheet3Act, "StyleSheet3", NEVKO_TEXT("StyleSheet 3"), eCheckable, NEVKO_TRIGGERED,
     SLOT(styleSheetActClicked())},
    {&HDRMainWindow::styleSheet4Act, "StyleSheet4", NEVKO_TEXT("StyleSheet 4"), eCheckable, NEVKO_TRIGGERED,
     SLOT(styleSheetActClicked())},
    {&HDRMainWindow::styleSheet5Act, "StyleSheet5", NEVKO_TEXT("StyleSheet 5"), eCheckable, NEVKO_TRIGGERED,
     SLOT(styleSheetActClicked())},
    {&HDRMainWindow::styleSheet6Act, "StyleSheet6", NEVKO_TEXT("StyleSheet 6"), eCheckable, NEVKO_TRIGGERED,
     SLOT(styleSheetActClicked())},
    {&HDRMainWindow::styleSheet7Act, "StyleSheet7", NEVKO_TEXT("StyleSheet 7"), eCheckable, NEVKO_TRIGGERED,
     SLOT(styleSheetActClicked())},
    {&HDRMainWindow::styleSheetFreeAct, "StyleSheetFree", NEVKO_TEXT("StyleSheet free"), eCheckable,
     NEVKO_TRIGGERED, SLOT(styleSheetActClicked())},
    {&HDRMainWindow::fontSize1Act, "FontSize1", NEVKO_TEXT("Fontsize 1"), eCheckable, NEVKO_TRIGGERED,
     SLOT(styleSheetActClicked())},
    {&HDRMainWindow::fontSize2Act, "FontSize2", NEVKO_TEXT("Fontsize 2"), eCheckable, NEVKO_TRIGGERED,
     SLOT(styleSheetActClicked())},
    {&HDRMainWindow::fontSize3Act, "FontSize3", NEVKO_TEXT("Fontsize 3"), eCheckable, NEVKO_TRIGGERED,
     SLOT(styleSheetActClicked())},
    // The only action connected through toggled(bool): its slot also follows changes of the
    // check state made by the program (default layout, saved window state).
    {&HDRMainWindow::frameColorAct, "FrameColor", "", eCheckable | eChecked | eDisabled, SIGNAL(toggled(bool)),
     SLOT(frameColorClicked(bool))},
    {&HDRMainWindow::importAddonAct, "AddonImport", NEVKO_TEXT("Addon importieren"), eEnabled, NEVKO_TRIGGERED,
     SLOT(importAddonClicked())},
    {&HDRMainWindow::removeAddonAct, "AddonRemove", NEVKO_TEXT("Addon entfernen"), eEnabled, NEVKO_TRIGGERED,
     SLOT(removeAddonClicked())},
    {&HDRMainWindow::infoAddonAct, "AddonInfo", NEVKO_TEXT("Addon Informationen"), eEnabled, NEVKO_TRIGGERED,
     SLOT(infoAddonClicked())},
};

#undef NEVKO_TRIGGERED
#undef NEVKO_TEXT

QString TranslatedText(const char* text)
{
    return QCoreApplication::translate("HDRMainWindow", text);
}

// Makes the action of one record: icon, text, parent the window, its states.
QAction* MakeAction(HDRMainWindow* window, const char* icon, const QString& text, unsigned flags)
{
    QAction* action = new QAction(NevkoThemeIcon(QString::fromLatin1(icon)), text, window);
    action->setCheckable((flags & eCheckable) != 0);
    if (flags & eChecked)
        action->setChecked(true);
    action->setEnabled((flags & eDisabled) == 0);
    return action;
}

}  // namespace

// Makes the "silk" icon theme of the actions findable: the resources compiled into the
// application library and the theme search path of the bundled icons (":/icons"), which
// also holds the theme "silk" inherits. The constructor makes "silk" the current theme.
static void EnsureActionIcons()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    InitApplicationIconResources();
    NevkoInitIconTheme();
}

void HDRMainWindow::createActions()
{
    EnsureActionIcons();

    // 1. Logo button.
    logoButton = new QPushButton(NevkoThemeIcon(QStringLiteral("Tolvane")), QString(), this);
    logoButton->setCheckable(false);
    logoButton->setEnabled(true);
    logoButton->setFixedSize(68, 38);
    logoButton->setIconSize(QSize(64, 36));
    connect(logoButton, SIGNAL(clicked()), this, SLOT(tolvaneLogo()));

    auto makeRecordAction = [this](const SActionRecord& record) {
        QString text = TranslatedText(record.text);
        if (record.member == &HDRMainWindow::sendResultImageToArvelloAct)
            text = GUI::KitTooltip(text);
        QAction* action = MakeAction(this, record.icon, text, record.flags);
        this->*(record.member) = action;
        connect(action, record.signal, this, record.slot);
    };

    // 2. Actions up to the send-to-sibling action.
    for (const SActionRecord& record : kActionsBeforeCombo)
        makeRecordAction(record);
    sendResultImageToArvelloAct->setVisible(true);

    // 3. Sibling-program combo box; it gets its parent when a tool bar takes it.
    selectedArvelloComboBox = new GUI::CComboBox(nullptr, false);
    for (const QString& sibling : m_ArvelloSiblings)
        selectedArvelloComboBox->insertItem(selectedArvelloComboBox->count(), QIcon(), sibling);
    selectedArvelloComboBox->setToolTip(
        GUI::KitTooltip(tr("Wählen Sie eine Anwendung der 'arvello'-Produktfamilie für die Übertragung.")));
    selectedArvelloComboBox->adjustSize();
    selectedArvelloComboBox->setFixedWidth(selectedArvelloComboBox->width());
    selectedArvelloComboBox->setMaxVisibleItems(30);
    // Restore the stored choice before connecting, so restoring does not store it again.
    LoadSelectedArvelloVersionFromIni();
    connect(selectedArvelloComboBox, SIGNAL(currentIndexChanged(int)), this,
            SLOT(SelectedArvelloComboBoxChanged(int)));

    // 4. External-editor menu under the send-to action. Its entries show the editor names
    // the options dialog holds now.
    makeRecordAction(kSendToAction);
    sendResultImageToAct->setVisible(true);
    sendResultImageToMenu = new QMenu();
    static const char* const kEditorSlots[HDROptionsWindow::kExternalCount] = {
        SLOT(sendResultImageToNo1Action()), SLOT(sendResultImageToNo2Action()),
        SLOT(sendResultImageToNo3Action()), SLOT(sendResultImageToNo4Action())};
    for (int i = 0; i < HDROptionsWindow::kExternalCount; ++i) {
        const QString name = m_pOptionsWindow ? m_pOptionsWindow->m_ExternalCaption[i] : QString();
        QAction* editor = new QAction(NevkoThemeIcon(QStringLiteral("sendResultImageTo_menu")), name, this);
        sendResultImageToMenu->addAction(editor);
        connect(editor, SIGNAL(triggered()), this, kEditorSlots[i]);
    }
    SetStylesheetSendResultImageToMenu();
    sendResultImageToAct->setMenu(sendResultImageToMenu);
    // The menu has no parent, so that it keeps its own style sheet only; it goes with the
    // window.
    QMenu* menu = sendResultImageToMenu;
    connect(this, &QObject::destroyed, [menu] { delete menu; });

    // 5. Everything after the menu.
    for (const SActionRecord& record : kActionsAfterMenu)
        makeRecordAction(record);
}
