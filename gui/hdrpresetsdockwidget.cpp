#include "gui/hdrpresetsdockwidget.h"

#include <QTimer>

#include "gui/hdrpresetgroupbox.h"
#include "gui/placeholdercalls.h"
#include "model/postprocessing.h"

HDRPresetsDockWidget* g_pHDRPresetsDockWidget = nullptr;

HDRPresetsDockWidget::HDRPresetsDockWidget(const QString& title, QWidget* parent,
                                           Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    g_pHDRPresetsDockWidget = this;
    m_pPreviewTimer = new QTimer(this);
    // Renders the next tile's preview; the neutral tile is the only one and renders with
    // the main view.
    m_pPreviewTimer->setSingleShot(true);
    m_pNeutralPreset = std::make_unique<CPostProcessing>();
    m_pNeutralTile = new HDRPresetGroupBox(m_pNeutralPreset.get(), false, this);
    setWidget(m_pNeutralTile);
}

HDRPresetsDockWidget::~HDRPresetsDockWidget()
{
    if (g_pHDRPresetsDockWidget == this)
        g_pHDRPresetsDockWidget = nullptr;
}

void HDRPresetsDockWidget::GetInfoText(QString& text)
{
    // The presets dock's help text arrives with its own work.
    Q_UNUSED(text);
}

void HDRPresetsDockWidget::StopAllPreviews()
{
    // Waiting for a running preview computation arrives with the tiles' own work.
    RecordPlaceholderCall(QStringLiteral("HDRPresetsDockWidget::StopAllPreviews"));
    m_pPreviewTimer->stop();
}

void HDRPresetsDockWidget::CreateAllPreviews(bool selectedOnly)
{
    RecordPlaceholderCall(QStringLiteral("HDRPresetsDockWidget::CreateAllPreviews %1").arg(selectedOnly ? 1 : 0));
    m_pPreviewTimer->stop();
    HDRPresetGroupBox* selected = GetSelectedPresetGroupBox();
    if (!selectedOnly && m_pNeutralTile)
        emit updatePostProcessing(m_pNeutralTile->PostProcessing(), m_pNeutralTile, true);
    if (!selected)
        return;
    if (selectedOnly)
        emit updatePostProcessing(selected->PostProcessing(), selected, true);
    emit updatePostProcessing(selected->PostProcessing(), selected, false);
    if (selectedOnly)
        m_pPreviewTimer->start(20);
}

HDRPresetGroupBox* HDRPresetsDockWidget::GetSelectedPresetGroupBox() const
{
    return m_pNeutralTile;
}

void HDRPresetsDockWidget::resetCalculatedStates()
{
    if (m_pNeutralTile)
        m_pNeutralTile->SetCalculated(false);
}

void HDRPresetsDockWidget::resetLabelHighlights()
{
    if (m_pNeutralTile)
        m_pNeutralTile->SetHighlighted(false);
}
