// Interface style of the main window: the style settings file, the style and font-size
// menus, the global and fixed style sheets (built in runtime/stylesheetcodes, which the
// lower layers call directly) and the saved window layout.
#include "app/hdrmainwindow.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <iostream>

#include "core/RZ_settings.h"
#include "gui/docks/hdrinfodockwidget.h"
#include "gui/docks/hdroperatordockwidget.h"
#include "gui/docks/hdrpostprocessingdockwidget.h"
#include "gui/docks/hdrpresetgroupbox.h"
#include "gui/docks/hdrpresetsdockwidget.h"
#include "gui/kit/hdrdialogs.h"
#include "gui/views/hdrimagepreview.h"
#include "gui/windows/hdroptionswindow.h"
#include "gui/windows/hdrrawdevelopmentwindow.h"
#include "gui/windows/hdrstyleselectwindow.h"
#include "model/exposureseries.h"
#include "runtime/stylesheetcodes.h"
#include "runtime/themeicon.h"

namespace {

// Values of "stylecode.ini" when the file does not exist.
constexpr int kDefaultStyleCode = 2;
constexpr int kDefaultStyleColor = 0x5f5f5f;
constexpr bool kDefaultStyleRound = false;
constexpr int kDefaultFontSize = 1;

// The preset entries: style code, the colour and round flag stored with it (the free-colour
// window starts from them), the entry's icon and text.
struct SStylePreset {
    QAction* HDRMainWindow::*action;
    int code;
    int color;
    bool round;
    const char* icon;
};
const SStylePreset kStylePresets[] = {
    {&HDRMainWindow::styleSheet1Act, 0, 0x635f67, true, "StyleSheet1"},
    {&HDRMainWindow::styleSheet2Act, 1, 0x67675f, false, "StyleSheet2"},
    {&HDRMainWindow::styleSheet3Act, 2, 0x676767, true, "StyleSheet3"},
    {&HDRMainWindow::styleSheet4Act, 3, 0xbfbfbf, false, "StyleSheet4"},
    {&HDRMainWindow::styleSheet5Act, 4, 0x5f5f67, true, "StyleSheet5"},
    {&HDRMainWindow::styleSheet6Act, 5, 0x6f5f5f, false, "StyleSheet6"},
    {&HDRMainWindow::styleSheet7Act, 6, 0x6f675f, true, "StyleSheet7"},
};
constexpr int kFreeStyleCode = 99;

struct SFontPreset {
    QAction* HDRMainWindow::*action;
    int step;
    const char* icon;
};
const SFontPreset kFontPresets[] = {
    {&HDRMainWindow::fontSize1Act, 0, "FontSize1"},
    {&HDRMainWindow::fontSize2Act, 1, "FontSize2"},
    {&HDRMainWindow::fontSize3Act, 2, "FontSize3"},
};

}  // namespace

// ---- Style settings file ------------------------------------------------------------------

namespace {

// The value of key in "stylecode.ini" of folder; fallback when the file does not exist
// (the file is not created), the QSettings default (0) when it exists without the key.
QVariant ReadStyleKey(const QString& folder, const char* key, const QVariant& fallback)
{
    const QString path = folder + QStringLiteral("stylecode.ini");
    if (!QFile::exists(path))
        return fallback;
    QSettings settings(path, QSettings::IniFormat);
    return settings.value(QString::fromLatin1(key));
}

}  // namespace

int HDRMainWindow::StyleCodeFromFolderSettings()
{
    m_iStyleCode = ReadStyleKey(m_sUserFolder, "stylecode", kDefaultStyleCode).toInt();
    std::cout << "StyleCodeFromFolderSettings: " << m_iStyleCode << std::endl;
    SetInterfaceStyle({m_iStyleCode, m_iStyleColor, m_bStyleRound, m_iStyleFontSize});
    return m_iStyleCode;
}

int HDRMainWindow::StyleColorFromFolderSettings()
{
    m_iStyleColor = ReadStyleKey(m_sUserFolder, "stylecolor", kDefaultStyleColor).toInt();
    std::cout << "StyleColorFromFolderSettings: " << std::hex << static_cast<unsigned>(m_iStyleColor)
              << std::dec << std::endl;
    SetInterfaceStyle({m_iStyleCode, m_iStyleColor, m_bStyleRound, m_iStyleFontSize});
    return m_iStyleColor;
}

bool HDRMainWindow::StyleBorderFromFolderSettings()
{
    m_bStyleRound = ReadStyleKey(m_sUserFolder, "styleborder", kDefaultStyleRound).toBool();
    std::cout << "StyleBorderFromFolderSettings: " << (m_bStyleRound ? 1 : 0) << std::endl;
    SetInterfaceStyle({m_iStyleCode, m_iStyleColor, m_bStyleRound, m_iStyleFontSize});
    return m_bStyleRound;
}

int HDRMainWindow::StyleFontSizeFromFolderSettings()
{
    m_iStyleFontSize = ReadStyleKey(m_sUserFolder, "stylefontsize", kDefaultFontSize).toInt();
    std::cout << "StyleFontSizeFromFolderSettings: " << m_iStyleFontSize << std::endl;
    SetInterfaceStyle({m_iStyleCode, m_iStyleColor, m_bStyleRound, m_iStyleFontSize});
    return m_iStyleFontSize;
}

void HDRMainWindow::StyleCodeToFolderSettings(int code, int color, bool round, int fontSize)
{
    {
        QSettings settings(m_sUserFolder + QStringLiteral("stylecode.ini"), QSettings::IniFormat);
        settings.setValue(QStringLiteral("stylecode"), code);
        settings.setValue(QStringLiteral("stylecolor"), color);
        settings.setValue(QStringLiteral("styleborder"), round);
        settings.setValue(QStringLiteral("stylefontsize"), fontSize);
        WriteSettingsOrLog(settings);
    }
    m_iStyleCode = code;
    m_iStyleColor = color;
    m_bStyleRound = round;
    m_iStyleFontSize = fontSize;
    SetInterfaceStyle({m_iStyleCode, m_iStyleColor, m_bStyleRound, m_iStyleFontSize});
}

// ---- Style sheets -------------------------------------------------------------------------

QString HDRMainWindow::ReplaceStyleSheetCodes(const QString& text, int groups)
{
    return ::ReplaceStyleSheetCodes(text, groups);
}

void HDRMainWindow::setStyleSheetFromCSS()
{
    GUI::InitDialogResources();  // the style sheet resource lives in the widget kit
    ::setStyleSheetFromCSS(this);
}

void HDRMainWindow::SetStylesheetSendResultImageToMenu()
{
    ::SetStylesheetSendResultImageToMenu(sendResultImageToMenu);
}

void HDRMainWindow::SetButtonStyleCancel(QPushButton* button)
{
    ::SetButtonStyleCancel(button);
}

void HDRMainWindow::SetButtonStyleApply(QPushButton* button)
{
    ::SetButtonStyleApply(button);
}

void HDRMainWindow::SetButtonStyleRed(QPushButton* button)
{
    ::SetButtonStyleRed(button);
}

void HDRMainWindow::SetButtonStyleGreen(QPushButton* button)
{
    ::SetButtonStyleGreen(button);
}

void HDRMainWindow::SetButtonStyleSelectColor(QPushButton* button)
{
    ::SetButtonStyleSelectColor(button);
}

void HDRMainWindow::SetButtonStyleRGB(QPushButton* button, int r, int g, int b)
{
    ::SetButtonStyleRGB(button, r, g, b);
}

void HDRMainWindow::TonemappingStyleModeFromSettings()
{
    RZ_UI_SetToneMappingStyleMode(0);
}

void HDRMainWindow::SetLabelFontData(QLabel* label, int pointSize, bool italic)
{
    if (!label)
        return;
    QFont font = label->font();
    font.setPointSize(pointSize);
    font.setStyle(italic ? QFont::StyleItalic : QFont::StyleNormal);
    label->setFont(font);
}

void HDRMainWindow::SetButtonFontSize(QPushButton* button, int pointSize)
{
    if (!button)
        return;
    QFont font = button->font();
    font.setPointSize(pointSize);
    button->setFont(font);
}

void HDRMainWindow::showInitialTonemappingStyleModeWindow()
{
    // There is no tone-mapping style choice to offer at start: nothing to show.
}

// ---- Style and font-size menus ------------------------------------------------------------

void HDRMainWindow::setStyleCodeMenuActTextIcon()
{
    QAction* chosen = nullptr;
    QString icon;
    if (m_iStyleCode == kFreeStyleCode) {
        chosen = styleSheetFreeAct;
        icon = QStringLiteral("StyleSheetFree");
    }
    for (const SStylePreset& preset : kStylePresets) {
        if (preset.code == m_iStyleCode) {
            chosen = this->*(preset.action);
            icon = QString::fromLatin1(preset.icon);
        }
    }
    if (chosen && styleMenu) {
        styleMenu->setTitle(tr("Styles...") + QStringLiteral(" (") + chosen->text() + QStringLiteral(")"));
        styleMenu->setIcon(NevkoThemeIcon(icon));
    }
    for (const SStylePreset& preset : kStylePresets) {
        if (QAction* action = this->*(preset.action))
            action->setChecked(preset.code == m_iStyleCode);
    }
    if (styleSheetFreeAct)
        styleSheetFreeAct->setChecked(m_iStyleCode == kFreeStyleCode);
}

void HDRMainWindow::setStyleFontSizeMenuActTextIcon()
{
    for (const SFontPreset& preset : kFontPresets) {
        if (preset.step == m_iStyleFontSize && fontSizeMenu)
            fontSizeMenu->setIcon(NevkoThemeIcon(QString::fromLatin1(preset.icon)));
    }
    for (const SFontPreset& preset : kFontPresets) {
        if (QAction* action = this->*(preset.action))
            action->setChecked(preset.step == m_iStyleFontSize);
    }
}

void HDRMainWindow::styleSheetActClicked()
{
    // 1. The stored style.
    const int storedCode = StyleCodeFromFolderSettings();
    const int storedColor = StyleColorFromFolderSettings();
    const bool storedRound = StyleBorderFromFolderSettings();
    const int storedFontSize = StyleFontSizeFromFolderSettings();

    // 2., 3. The new style by the sender.
    QObject* source = sender();
    int code = storedCode;
    int color = storedColor;
    bool round = storedRound;
    int fontSize = storedFontSize;
    bool handled = false;
    for (const SStylePreset& preset : kStylePresets) {
        if (source && source == this->*(preset.action)) {
            code = preset.code;
            color = preset.color;
            round = preset.round;
            handled = true;
        }
    }
    if (!handled && source && source == styleSheetFreeAct && m_pStyleSelectWindow) {
        // The free-colour window starts from the stored colour and round flag; discarded, it
        // hands them back unchanged.
        m_pStyleSelectWindow->SetData(storedColor, storedRound);
        m_pStyleSelectWindow->exec();
        const int chosenColor = m_pStyleSelectWindow->ConfirmedColor();
        const bool chosenRound = m_pStyleSelectWindow->ConfirmedRound();
        if (chosenColor != storedColor || chosenRound != storedRound)
            code = kFreeStyleCode;
        color = chosenColor;
        round = chosenRound;
    }
    for (const SFontPreset& preset : kFontPresets) {
        if (source && source == this->*(preset.action))
            fontSize = preset.step;
    }

    // 4. Always stored, also when nothing changed.
    StyleCodeToFolderSettings(code, color, round, fontSize);

    // 5. Nothing changed: nothing is applied again. Qt has toggled the clicked entry, so the
    // menus get their check marks back.
    if (code == storedCode && color == storedColor && round == storedRound && fontSize == storedFontSize) {
        setStyleCodeMenuActTextIcon();
        setStyleFontSizeMenuActTextIcon();
        return;
    }

    // 6. Apply the new style everywhere that styles itself.
    ++m_iStyleRefreshes;
    setStyleCodeMenuActTextIcon();
    setStyleFontSizeMenuActTextIcon();
    setStyleSheetFromCSS();
    if (m_pImagePreview)
        m_pImagePreview->updateFrameColor(m_pImagePreview->m_bAmbientFrame);
    SetStylesheetSendResultImageToMenu();
    if (m_pHDROperatorDock) {
        m_pHDROperatorDock->UpdateHDRSigmoidLabel();
        m_pHDROperatorDock->SetDynamicStylesheets();
        m_pHDROperatorDock->SetOperatorStackedWidgetStylesheet();
    }
    if (m_pPostProcessingDockWidget)
        m_pPostProcessingDockWidget->SetDynamicStyleSheets();
    if (m_pPresetsDockWidget) {
        // The selected tile is applied again and framed in the new style.
        m_pPresetsDockWidget->SetDynamicStyleSheets();
        HDRPresetGroupBox* tile = m_pPresetsDockWidget->GetSelectedPresetGroupBox();
        if (m_pPresetsDockWidget->isVisible() && tile && m_pCurrentPostProcessing) {
            tile->labelClicked();
            tile->SetLabelHighlight(true);
            tile->repaint();
        }
    }
    // The fusion stage has no display to redraw yet: it takes the new style once it has one.
    UpdateCompareWindow();
    setDefaultWelcomeTextWithBackground();
    if (m_pInfoDockWidget)
        m_pInfoDockWidget->UpdateText(m_pInfoDockWidget->Text());
    // The result picture is shown again in the new frame once the central view shows one.
}

// ---- Resets -------------------------------------------------------------------------------

bool HDRMainWindow::AskSafetyQuestion(const QString& title, const QString& text)
{
    if (!g_pOptionsWindow || !g_pOptionsWindow->m_pAutoSafeBoxCheckBox ||
        !g_pOptionsWindow->m_pAutoSafeBoxCheckBox->isChecked())
        return true;
    return Dialogs().AskYesNo(this, title, text, false);
}

void HDRMainWindow::resetInterfaceSettings()
{
    if (!AskSafetyQuestion(tr("Interface zurücksetzen"),
                      tr("Sollen alle Interfaceeinstellungen auf Standardwerte zurückgesetzt werden?")))
        return;
    if (styleSheet3Act)
        styleSheet3Act->trigger();
    if (fontSize2Act)
        fontSize2Act->trigger();
    if (restoreDefaultWindowStateAct)
        restoreDefaultWindowStateAct->trigger();
}

void HDRMainWindow::resetGfxCalcSettings()
{
    if (!AskSafetyQuestion(tr("Berechnungseinstellungen zurücksetzen"),
                      tr("Sollen alle Berechnungseinstellungen auf Standardwerte zurückgesetzt werden?")))
        return;
    const bool postProcessingMode = postProcessingAct && postProcessingAct->isChecked();
    if (postProcessingMode && m_pPresetsDockWidget)
        m_pPresetsDockWidget->StopAllPreviews();
    if (m_pRAWDevelopmentWindow)
        m_pRAWDevelopmentWindow->ResetToDefaultValues();
    if (m_pPostProcessingDockWidget)
        m_pPostProcessingDockWidget->OptimizeReset();
    if (m_pOptionsWindow)
        m_pOptionsWindow->ResetToDefaults(false, false, true, false, false);
    // The reset changed what worker code reads of both dialogs.
    if (m_pOptionsWindow && m_pRAWDevelopmentWindow)
        TakeOptionSnapshots();
    if (postProcessingMode) {
        if (m_pPresetsDockWidget)
            m_pPresetsDockWidget->CreateAllPreviews(true);
        return;
    }
    // A loaded series is fused again with the reset settings; redrawing the fusion stage
    // comes with the workflow.
    if (m_pExposureSeries && m_pExposureSeries->GetCount() > 0) {
        m_pExposureSeries->HasStateChanged(true);
        m_pExposureSeries->HDR(false, true);
    }
}

// ---- Saved window layout ------------------------------------------------------------------

namespace {

// A window that lies on no current screen (a stored geometry of a screen since removed)
// is centred on the primary screen, shrunk to it when larger.
void MoveOntoAScreen(QWidget* window)
{
    const QRect frame = window->frameGeometry();
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen->availableGeometry().intersects(frame))
            return;
    }
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (!primary)
        return;
    const QRect available = primary->availableGeometry();
    QRect geometry = window->geometry();
    geometry.setSize(geometry.size().boundedTo(available.size()));
    geometry.moveCenter(available.center());
    window->setGeometry(geometry);
    std::cout << "window.ini: stored window position on no screen, moved to the primary screen"
              << std::endl;
}

}  // namespace

void HDRMainWindow::persistentWindowState(bool save)
{
    QSettings settings(m_sUserFolder + QStringLiteral("window.ini"), QSettings::IniFormat);
    const auto key = [](const char* name) { return QString::fromLatin1(name); };
    const auto checked = [](const QAction* action) { return action && action->isChecked(); };

    if (save) {
        settings.setValue(key("window/geometry"), saveGeometry());
        settings.setValue(key("window/state"), saveState(0));
        if (m_pPresetsDockWidget) {
            settings.setValue(key("presetsdock/width"), m_pPresetsDockWidget->width());
            settings.setValue(key("presetsdock/height"), m_pPresetsDockWidget->height());
        }
        settings.setValue(key("infoact/checked"), checked(showInfoAct));
        if (m_pInfoDockWidget) {
            settings.setValue(key("infodock/width"), m_pInfoDockWidget->width());
            settings.setValue(key("infodock/height"), m_pInfoDockWidget->height());
        }
        settings.setValue(key("exifact/checked"), checked(showExifAct));
        settings.setValue(key("histogramact/checked"), checked(showHistogramAct));
        settings.setValue(key("framecoloract/checked"), checked(frameColorAct));
        if (m_pImagePreview && m_pImagePreview->m_pAdditionalButton)
            settings.setValue(key("imagepreview/additional/checked"),
                              m_pImagePreview->m_pAdditionalButton->isChecked());
        settings.setValue(key(pcCOMPARE_WINDOW_CHECKED_ID), checked(compareWindowAct));
        settings.setValue(key("timelinewindowact/checked"), checked(timelineWindowAct));
        WriteSettingsOrLog(settings);
        return;
    }

    // A key that is not stored leaves its object as the default layout made it.
    const auto restoreChecked = [&settings, &key](const char* name, QAction* action) {
        if (action && settings.contains(key(name)))
            action->setChecked(settings.value(key(name)).toBool());
    };
    const auto restoreSize = [&settings, &key](const char* width, const char* height, QWidget* widget) {
        if (widget && settings.contains(key(width)) && settings.contains(key(height)))
            widget->resize(settings.value(key(width)).toInt(), settings.value(key(height)).toInt());
    };

    if (settings.contains(key("window/geometry"))) {
        restoreGeometry(settings.value(key("window/geometry")).toByteArray());
        MoveOntoAScreen(this);
    }
    // A damaged state, or one another Qt version wrote, is refused as a whole.
    if (settings.contains(key("window/state")) &&
        !restoreState(settings.value(key("window/state")).toByteArray(), 0))
        std::cout << "window.ini: stored window state refused, default layout kept" << std::endl;
    restoreSize("presetsdock/width", "presetsdock/height", m_pPresetsDockWidget);
    restoreChecked("infoact/checked", showInfoAct);
    restoreSize("infodock/width", "infodock/height", m_pInfoDockWidget);
    restoreChecked("exifact/checked", showExifAct);
    restoreChecked("histogramact/checked", showHistogramAct);
    restoreChecked("histogramact/checked", showHistogramMenuAct);
    // Toggled, not set, so that the frame colour follows through the action's slot.
    if (frameColorAct && settings.contains(key("framecoloract/checked")) &&
        settings.value(key("framecoloract/checked")).toBool() != frameColorAct->isChecked())
        frameColorAct->toggle();
    if (m_pImagePreview && m_pImagePreview->m_pAdditionalButton &&
        settings.contains(key("imagepreview/additional/checked")))
        m_pImagePreview->m_pAdditionalButton->setChecked(
            settings.value(key("imagepreview/additional/checked")).toBool());
    if (m_pInfoDockWidget)
        m_pInfoDockWidget->setVisible(showInfoAct && showInfoAct->isEnabled() && showInfoAct->isChecked());
    if (m_pInfoDockWidgetStart)
        m_pInfoDockWidgetStart->setVisible(showInfoAct && !showInfoAct->isEnabled());
    restoreChecked(pcCOMPARE_WINDOW_CHECKED_ID, compareWindowAct);
    restoreChecked("timelinewindowact/checked", timelineWindowAct);
    // Last: the timeline shows exactly when it has entries, whatever was stored.
    SetTimelineVisibleByEntryAmount();
}
