#include "gui/hdrimagepreview.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QToolBar>
#include <QVBoxLayout>

#include "gui/kit/GUI_widgetbase.h"
#include "gui/placeholdercalls.h"
#include "runtime/stylesheetcodes.h"
#include "runtime/themeicon.h"

HDRImagePreview* g_pHDRImagePreview = nullptr;
_QPreviewLabel* g_pPreviewImage = nullptr;

_QPreviewLabel::_QPreviewLabel(QWidget* parent) : QLabel(parent)
{
    g_pPreviewImage = this;
    // Painting, overlays and mouse interaction arrive with the view's own work.
}

_QPreviewLabel::~_QPreviewLabel()
{
    if (g_pPreviewImage == this)
        g_pPreviewImage = nullptr;
}

namespace {

// A 40 x 40 tool-bar button with a theme icon and a tool tip.
QPushButton* MakeButton(QWidget* parent, const char* icon, const QString& tooltip, bool checkable)
{
    QPushButton* button = new QPushButton(parent);
    button->setFixedSize(40, 40);
    button->setIcon(NevkoThemeIcon(QString::fromLatin1(icon)));
    button->setToolTip(GUI::KitTooltip(tooltip));
    button->setCheckable(checkable);
    return button;
}

// A transparent widget that takes the free room, so the bar's controls sit centred.
QWidget* MakeSpacer(QWidget* parent)
{
    QWidget* spacer = new QWidget(parent);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    spacer->setStyleSheet(QStringLiteral("QWidget { background: transparent; }"));
    return spacer;
}

}  // namespace

HDRImagePreview::HDRImagePreview(QWidget* parent, QToolBar* imageBar, QToolBar* paintBar)
    : QWidget(parent)
{
    g_pHDRImagePreview = this;
    QVBoxLayout* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_pPreviewModeButton =
        MakeButton(this, "PreviewMode", tr("Vorschaumodus an/aus"), true);
    m_pActualSizeButton = MakeButton(this, "Zoom1to1", tr("Originalgröße"), false);
    m_pFitToScreenButton = MakeButton(this, "ZoomFit2Screen", tr("passende Größe"), true);
    m_pAdditionalButton =
        MakeButton(this, "Geometrie", tr("Zusatzfunktionen ein-/ausblenden"), true);
    connect(m_pActualSizeButton, &QPushButton::clicked, this, &HDRImagePreview::actualSizeClicked);
    connect(m_pFitToScreenButton, &QPushButton::clicked, this,
            &HDRImagePreview::fitToScreenClicked);
    connect(m_pAdditionalButton, &QPushButton::toggled, this,
            &HDRImagePreview::additionalButtonToggled);

    if (imageBar) {
        imageBar->addWidget(MakeSpacer(imageBar));
        m_pPreviewModeAction = imageBar->addWidget(m_pPreviewModeButton);
        imageBar->addSeparator();
        imageBar->addWidget(m_pActualSizeButton);
        imageBar->addWidget(m_pFitToScreenButton);
        imageBar->addSeparator();
        imageBar->addWidget(m_pAdditionalButton);
        imageBar->addWidget(MakeSpacer(imageBar));
    } else {
        // Without an image tool bar the buttons take a row of their own above the picture.
        QHBoxLayout* row = new QHBoxLayout();
        row->setSpacing(15);
        row->setAlignment(Qt::AlignLeft);
        for (QPushButton* button : {m_pPreviewModeButton, m_pActualSizeButton,
                                    m_pFitToScreenButton, m_pAdditionalButton})
            row->addWidget(button);
        layout->addLayout(row);
    }
    // The brush controls of the paint tool bar arrive with weight painting.
    Q_UNUSED(paintBar);
    m_pAdditionalButton->setChecked(false);

    m_pScrollArea = new QScrollArea(this);
    m_pScrollArea->setAlignment(Qt::AlignCenter);
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(m_pScrollArea);
    m_pPreviewLabel = new _QPreviewLabel(m_pScrollArea);
    m_pPreviewLabel->setScaledContents(true);
    m_pScrollArea->setWidget(m_pPreviewLabel);
}

HDRImagePreview::~HDRImagePreview()
{
    if (g_pHDRImagePreview == this)
        g_pHDRImagePreview = nullptr;
}

void HDRImagePreview::SetRefreshButtonEnabled(bool changed)
{
    // Counting the change for the project (save action, change counter, timeline, title)
    // arrives with the view's own work.
    Q_UNUSED(changed);
    m_bNextRefreshIgnore = false;
}

void HDRImagePreview::RememberImagePosition()
{
    RecordPlaceholderCall(QStringLiteral("HDRImagePreview::RememberImagePosition"));
}

void HDRImagePreview::RecoverImagePosition()
{
    RecordPlaceholderCall(QStringLiteral("HDRImagePreview::RecoverImagePosition"));
}

void HDRImagePreview::SetPreviewButtonVisible(bool visible)
{
    m_pPreviewModeButton->setVisible(visible);
    if (m_pPreviewModeAction)
        m_pPreviewModeAction->setVisible(visible);
}

void HDRImagePreview::zoomInClicked()
{
    m_iZoom = (m_iZoom / 25) * 25 + 25;
    m_pFitToScreenButton->setChecked(false);
}

void HDRImagePreview::zoomOutClicked()
{
    const int step = (m_iZoom / 25) * 25;
    // Never below the zoom slider's minimum of 5 %.
    m_iZoom = std::max(5, step == m_iZoom ? step - 25 : step);
    m_pFitToScreenButton->setChecked(false);
}

void HDRImagePreview::actualSizeClicked()
{
    // The zoom to 100 % arrives with the view's zoom; leaving fit-to-screen is done now.
    m_pFitToScreenButton->setChecked(false);
}

void HDRImagePreview::fitToScreenClicked()
{
    // Fitting the picture arrives with the view's zoom.
}

void HDRImagePreview::updateFrameColor(bool bAmbient)
{
    const QString background =
        bAmbient ? QStringLiteral("rgb(%1, %2, %3)")
                       .arg(m_ucFrameColor[0])
                       .arg(m_ucFrameColor[1])
                       .arg(m_ucFrameColor[2])
                 : QStringLiteral("#STYLE_BACKGROUND");
    const QString sheet = QStringLiteral("QScrollArea { border: 2px inset #STYLE_BORDERCOLOR; "
                                         "background-color: %1; }")
                              .arg(background);
    m_pScrollArea->setStyleSheet(ReplaceStyleSheetCodes(sheet, 2147483647));
    m_bAmbientFrame = bAmbient;
}

void HDRImagePreview::additionalButtonToggled(bool bChecked)
{
    // The geometry and alignment buttons it shows arrive with the view's own work.
    Q_UNUSED(bChecked);
}
