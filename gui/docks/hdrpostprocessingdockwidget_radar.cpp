// The magnifier ("Lupe") at the top of the dock: 262 x 196 picture pixels around the point
// under the mouse in the central view, the fused picture beside the post-processed one,
// split (one strip, before left, after right) or side by side (the same region twice). A
// click switches the view, the lock shortcut freezes the point, a button opens the
// compare window on both pictures. GUI thread only.
#include "gui/docks/hdrpostprocessingdockwidget.h"

#include "engine/core/RZ_settings.h"
#include "engine/preview/RZ_radar.h"
#include "gui/kit/GUI_widgetbase.h"
#include "gui/kit/hdrcollapsible.h"
#include "gui/windows/srcomparewindow.h"
#include "runtime/hdrpixmapcreator.h"
#include "runtime/themeicon.h"

#include <QImage>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

void _QRadarLabel::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    emit clicked();
}

void HDRPostProcessingDockWidget::InitializeRadarLabel()
{
    ContentLayout()->addSpacing(-14);
    m_pRadarGroup = new HDRCollapsible(this);
    ContentLayout()->addWidget(m_pRadarGroup);
    m_pRadarGroup->SetHeader(tr("Lupe"));
    m_pRadarGroup->setMinimumWidth(kPanelWidth);
    m_pRadarGroup->setMaximumWidth(kPanelWidth);
    m_pRadarGroup->setStyleSheet(QStringLiteral("padding-top: 0px;"));
    m_pPanels[ePANEL_RADAR] = m_pRadarGroup;
    UpdateRadarTooltip(QString());

    // The compare button and the spacer stay while the group is collapsed.
    m_pRadarWindowButton = new QPushButton(this);
    m_pRadarGroup->AddWidget(m_pRadarWindowButton, true, false);
    m_pRadarWindowButton->setToolTip(GUI::KitTooltip(tr("Tooltip RadarWindow Button")));
    m_pRadarWindowButton->setIcon(NevkoThemeIcon(QStringLiteral("RadarCompareWindow")));
    m_pRadarWindowButton->setText(QStringLiteral(" ") + tr("RadarWindow Button"));
    m_pRadarWindowButton->setFixedHeight(24);
    m_pRadarWindowButton->setCheckable(false);
    connect(m_pRadarWindowButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::RadarWindowButtonClicked);

    auto* spacer = new QLabel(this);
    spacer->setFixedHeight(10);
    m_pRadarGroup->AddWidget(spacer, true, false);

    m_pRadarLabel = new _QRadarLabel(this);
    m_pRadarGroup->AddWidget(m_pRadarLabel, true, true);
    m_pRadarLabel->setFixedSize(kRadarWidth, kRadarHeight);
    connect(m_pRadarLabel, &_QRadarLabel::clicked, this, &HDRPostProcessingDockWidget::RadarLabelClicked);

    ResetRadarLabel();
}

void HDRPostProcessingDockWidget::SetRadarPosition(float x, float y)
{
    m_fRadarX = x;
    m_fRadarY = y;
}

void HDRPostProcessingDockWidget::ResetRadarLabel()
{
    SetRadarPosition(0.5f, 0.5f);
    m_iRadarView = 0;
    m_bRadarLock = false;
    m_fRadarLastX = 0.5f;
    m_fRadarLastY = 0.5f;
}

void HDRPostProcessingDockWidget::UpdateRadarLabel(float x, float y)
{
    // (-1, -1) asks only for a repaint with the stored point.
    const bool point = x >= 0.0f && y > 0.0f;
    if (point && !m_bRadarLock) {
        // The view reports positions in the picture it shows; the engine's reduction
        // factor brings them to the loaded pictures.
        const float f = float(RZ_UI_GetImageSizeMode());
        SetRadarPosition(std::clamp(f * x, 0.0f, 1.0f), std::clamp(f * y, 0.0f, 1.0f));
    }
    // Only a reported position counts as the last request, so that unlocking after a
    // repaint still moves to where the mouse was.
    if (point) {
        m_fRadarLastX = x;
        m_fRadarLastY = y;
    }

    ISRCompareHost* source = m_pHost->CompareSource();
    if (!source || !m_pRadarLabel)
        return;
    int fusedW = 0, fusedH = 0, ppW = 0, ppH = 0;
    const unsigned short* fused = source->GetActualHDRBuffer(&fusedW, &fusedH);
    const unsigned short* processed = source->GetActualPPBuffer(&ppW, &ppH);
    if (!fused || !processed)
        return;
    // The painter reads both pictures at the post-processed size: pictures of different
    // sizes (a preview-mode switch before the next result) keep the last picture.
    if (fusedW != ppW || fusedH != ppH || ppW <= 0 || ppH <= 0)
        return;
    std::vector<uint32_t> pixels(size_t(kRadarWidth) * kRadarHeight);
    RZ_UI_argb_paintRadarCompare(pixels.data(), kRadarWidth, kRadarHeight, kRadarWidth, ppW, ppH, m_fRadarX,
                                 m_fRadarY, fused, processed, m_iRadarView, m_bRadarLock ? 1 : 0);
    ShowRadarPixels(pixels);
}

void HDRPostProcessingDockWidget::ClearRadarLabel()
{
    std::vector<uint32_t> pixels(size_t(kRadarWidth) * kRadarHeight);
    RZ_UI_argb_clearRadarCompare(pixels.data(), kRadarWidth, kRadarHeight, kRadarWidth);
    ShowRadarPixels(pixels);
}

void HDRPostProcessingDockWidget::ShowRadarPixels(const std::vector<uint32_t>& pixels)
{
    if (!m_pRadarLabel)
        return;
    QImage image(reinterpret_cast<const uchar*>(pixels.data()), kRadarWidth, kRadarHeight,
                 kRadarWidth * 4, QImage::Format_ARGB32);
    HDRPixmapCreator creator(&image);
    m_pRadarLabel->setPixmap(creator.m_Pixmap);
}

void HDRPostProcessingDockWidget::RadarLabelClicked()
{
    m_iRadarView = 1 - m_iRadarView;
    UpdateRadarLabel(-1.0f, -1.0f);
}

void HDRPostProcessingDockWidget::radarTypIndexChanged()
{
    UpdateRadarLabel(-1.0f, -1.0f);
}

void HDRPostProcessingDockWidget::OnRadarLock()
{
    // The shortcut acts only while the magnifier can be seen and the mouse is over the
    // picture it follows.
    if (!isVisible() || !m_pHost->MouseOverView())
        return;
    m_bRadarLock = !m_bRadarLock;
    UpdateRadarLabel(m_fRadarLastX, m_fRadarLastY);
}

void HDRPostProcessingDockWidget::UpdateRadarTooltip(const QString& keys)
{
    m_sRadarTooltipKeys = keys;
    if (!m_pRadarGroup)
        return;
    const QString text = tr("tooltip Radar groupBox").arg(keys);
    m_pRadarGroup->setToolTip(QStringLiteral("<H3><p>") + text + QStringLiteral("</p></H3><p></p>"));
    m_pRadarGroup->TransferTooltipToTitle();
}

void HDRPostProcessingDockWidget::RadarWindowButtonClicked()
{
    // The request keeps the title alive until Show has returned.
    const CSRCompareRequest request(m_pHost->CompareSource());
    m_pHost->ShowCompareWindow(request.Data());
}
