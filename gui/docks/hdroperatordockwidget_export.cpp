// Fusion dock: the export area of a plug-in hand-over (one send-back button per host
// application and a cancel button) and the two style refreshers.

#include "gui/docks/hdroperatordockwidget.h"

#include <QPushButton>
#include <QStackedWidget>

#include "engine/core/RZ_settings.h"
#include "gui/docks/hostexportbuttons.h"
#include "gui/kit/GUI_widgetbase.h"
#include "runtime/stylesheetcodes.h"
#include "runtime/themeicon.h"

namespace
{

// Makes one flat, hidden button of fixed height. Two leading spaces keep the text apart from the
// icon. The buttons stay hidden until SetExportAreaByImportApplication decides which ones to show.
QPushButton* ExportButton(QWidget* parent, const QString& text, const char* icon,
                          const QString& tooltip, int height)
{
    auto* button = new QPushButton(QStringLiteral("  ") + text, parent);
    button->setIcon(NevkoThemeIcon(QString::fromLatin1(icon)));
    button->setToolTip(GUI::KitTooltip(tooltip));
    button->setFixedHeight(height);
    button->setFlat(true);
    button->hide();
    return button;
}

}  // namespace

// Creates the three send-back buttons, 46 px high, and the cancel button, 36 px high. They are
// added to the content layout in this order.
void HDROperatorDockWidget::InitializeExportArea()
{
    m_pExportLRButton = ExportButton(this, tr("Export -> Lightroom"), "PluginSendTo",
                                     tr("tooltip Abschließen and Export to LR"), 46);
    m_pExportPSButton = ExportButton(this, tr("Export -> Photoshop"), "PluginSendTo",
                                     tr("tooltip Abschließen and Export to Photoshop"), 46);
    m_pExportPSEButton =
        ExportButton(this, tr("Export -> Photoshop Elements"), "PluginSendTo",
                     tr("tooltip Abschließen and Export to Photoshop Elements"), 46);
    m_pExportCancelButton = ExportButton(this, tr("Abbrechen"), "PluginCancel",
                                         tr("tooltip Export Abbrechen"), 36);
    for (QPushButton* button :
         {m_pExportLRButton, m_pExportPSButton, m_pExportPSEButton, m_pExportCancelButton})
        ContentLayout()->addWidget(button);
    // Styling must follow the creation of all four buttons, because SetDynamicStylesheets uses
    // every pointer without a check.
    SetDynamicStylesheets();
    connect(m_pExportLRButton, &QPushButton::clicked, this,
            &HDROperatorDockWidget::exportLRButtonClicked);
    connect(m_pExportPSButton, &QPushButton::clicked, this,
            &HDROperatorDockWidget::exportPSButtonClicked);
    connect(m_pExportPSEButton, &QPushButton::clicked, this,
            &HDROperatorDockWidget::exportPSEButtonClicked);
    connect(m_pExportCancelButton, &QPushButton::clicked, this,
            &HDROperatorDockWidget::exportCancelButtonClicked);
}

void HDROperatorDockWidget::SetExportAreaByImportApplication(const QString& application,
                                                             const QString& pluginType)
{
    // The array order must match HostExport's button indices, since ApplyToButtons receives a
    // fixed-size array. HostExport decides from the application and plug-in type which buttons are
    // shown.
    QWidget* const buttons[HostExport::eBUTTON_COUNT] = {m_pExportLRButton, m_pExportPSButton,
                                                         m_pExportPSEButton, m_pExportCancelButton};
    HostExport::ApplyToButtons(buttons, application, pluginType);
}

// All three send-back buttons call the same host method. The target comes from the host's import
// application, not from the button that was pressed.
void HDROperatorDockWidget::exportLRButtonClicked()
{
    m_pHost->SendToImportApplication();
}

void HDROperatorDockWidget::exportPSButtonClicked()
{
    m_pHost->SendToImportApplication();
}

void HDROperatorDockWidget::exportPSEButtonClicked()
{
    m_pHost->SendToImportApplication();
}

void HDROperatorDockWidget::exportCancelButtonClicked()
{
    // The host keeps nothing of this session: no save question on the way out.
    RZ_UI_SetAskForSaveProjectMode(0);
    m_pHost->Exit();
}

// Send-back buttons get the green style and cancel gets the red one. The method can be called
// again to refresh the styles after creation.
void HDROperatorDockWidget::SetDynamicStylesheets()
{
    SetButtonStyleGreen(m_pExportLRButton);
    SetButtonStyleGreen(m_pExportPSButton);
    SetButtonStyleGreen(m_pExportPSEButton);
    SetButtonStyleRed(m_pExportCancelButton);
}

// A template whose STYLE_ codes are filled in by ReplaceStyleSheetCodes. It makes every child
// widget's background transparent and gives the tooltips their own style.
QString HDROperatorDockWidget::OperatorStackedWidgetStyleSheet()
{
    return QStringLiteral(
        "QWidget { background-color: transparent; } QToolTip { background: "
        "qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_BACKGROUND+3, stop: 1 "
        "#STYLE_BACKGROUND+2); color: #STYLE_TEXTCOLOR+1; font: 11px; font-family: \"Arial\"; "
        "border-style: outset; border: 1px solid; border-color: #STYLE_MAINCOLOR+1; "
        "border-radius: STYLE_BORDERRADIUS; }");
}

void HDROperatorDockWidget::SetOperatorStackedWidgetStylesheet()
{
    // Does nothing while the stacked widget does not exist yet.
    if (m_pOperatorStackedWidget)
        m_pOperatorStackedWidget->setStyleSheet(
            ReplaceStyleSheetCodes(OperatorStackedWidgetStyleSheet(), 0x7fffffff));
}
