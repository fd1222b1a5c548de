// The painter launchers: "lokale Anpassungen" opens the selective painter, "Kratzer/
// Sensorverunreinigungen" the stencil window. Each panel's on/off button drives its engine
// pass switch (selective painting, stencils); after every handler here the switch equals
// the button. Opening a painter computes the picture without the painter's own pass at the
// painter's working size, runs the window modally and recomputes when it closes. GUI
// thread only.
#include "gui/docks/hdrpostprocessingdockwidget.h"

#include "engine/core/RZ_settings.h"
#include "gui/kit/GUI_widgetbase.h"
#include "gui/windows/srcomparewindow.h"
#include "runtime/themeicon.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>

namespace {

QPushButton* PainterButton(QWidget* parent, const char* icon, const QString& text, const QString& tooltip)
{
    auto* button = new QPushButton(parent);
    if (icon)
        button->setIcon(NevkoThemeIcon(QLatin1String(icon)));
    button->setText(text);
    button->setToolTip(GUI::KitTooltip(tooltip));
    return button;
}

}  // namespace

void HDRPostProcessingDockWidget::InitializeSelectivePainter()
{
    QGroupBox* group =
        AddPanelGroup(ePANEL_SELECTIVE, tr("lokale Anpassungen"), tr("tooltip SelectivePainter"));
    auto* row = new QHBoxLayout(group);
    // Kept only for the project; hidden.
    m_pSelectiveOptimizeButton =
        PainterButton(group, "SP_optimize", QString(), tr("tooltip SelectivePainter Optimizer an/aus"));
    m_pSelectiveOptimizeButton->setFixedSize(22, 22);
    m_pSelectiveOptimizeButton->setCheckable(true);
    m_pSelectiveOptimizeButton->hide();
    row->addWidget(m_pSelectiveOptimizeButton);
    m_pSelectiveOpenButton = PainterButton(group, "SP_open", tr("Lokale Anpassungen öffnen"),
                                           tr("tooltip SelectivePainter Öffnen"));
    m_pSelectiveOpenButton->setFixedHeight(32);
    row->addWidget(m_pSelectiveOpenButton);
    m_pSelectiveActiveButton =
        PainterButton(group, "StencilView", QString(), tr("tooltip SelectivePainter an/aus"));
    m_pSelectiveActiveButton->setFixedSize(22, 22);
    m_pSelectiveActiveButton->setCheckable(true);
    m_pSelectiveActiveButton->setChecked(true);
    row->addWidget(m_pSelectiveActiveButton);
    connect(m_pSelectiveOpenButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::selectivePainterOpenButtonClicked);
    connect(m_pSelectiveActiveButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::selectivePainterActiveButtonClicked);
    ResetSelectivePainterArea();
    SetSelectiveCalcModefromButton();
}

void HDRPostProcessingDockWidget::InitializeStencilPainter()
{
    QGroupBox* group = AddPanelGroup(ePANEL_STENCIL, tr("Kratzer/Sensorverunreinigungen"),
                                     tr("tooltip Kratzer & Sensorfehler"));
    auto* row = new QHBoxLayout(group);
    m_pStencilOpenButton =
        PainterButton(group, nullptr, tr("Korrekturfenster Öffnen"), tr("tooltip Korrekturfenster Öffnen"));
    m_pStencilOpenButton->setFixedHeight(32);
    row->addWidget(m_pStencilOpenButton);
    m_pStencilActiveButton = PainterButton(group, "StencilView", QString(), tr("tooltip Stencil an/aus"));
    m_pStencilActiveButton->setFixedSize(22, 22);
    m_pStencilActiveButton->setCheckable(true);
    // The engine starts with the stencil pass on.
    m_pStencilActiveButton->setChecked(true);
    row->addWidget(m_pStencilActiveButton);
    connect(m_pStencilOpenButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::stencilOpenButtonClicked);
    connect(m_pStencilActiveButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::stencilActiveButtonClicked);
}

void HDRPostProcessingDockWidget::SetSelectiveCalcModefromButton()
{
    RZ_UI_SetPPSelectiveCalcMode(m_pSelectiveActiveButton && m_pSelectiveActiveButton->isChecked() ? 1 : 0);
}

void HDRPostProcessingDockWidget::SetStencilActiveModefromButton()
{
    RZ_UI_SetPPStencilCopyMode(m_pStencilActiveButton && m_pStencilActiveButton->isChecked() ? 1 : 0);
}

void HDRPostProcessingDockWidget::selectivePainterActiveButtonClicked()
{
    SetSelectiveCalcModefromButton();
    UpdatePostProcessing(true, true);
}

void HDRPostProcessingDockWidget::stencilActiveButtonClicked()
{
    SetStencilActiveModefromButton();
    UpdatePostProcessing(true, true);
}

void HDRPostProcessingDockWidget::ResetSelectivePainterArea()
{
    if (!m_pSelectiveActiveButton)
        return;
    m_pSelectiveOptimizeButton->setChecked(false);
    m_pSelectiveActiveButton->setChecked(true);
    // The button and the pass agree after a reset, too.
    SetSelectiveCalcModefromButton();
}

void HDRPostProcessingDockWidget::selectivePainterOpenButtonClicked()
{
    OpenPainter(false);
}

void HDRPostProcessingDockWidget::stencilOpenButtonClicked()
{
    OpenPainter(true);
}

void HDRPostProcessingDockWidget::OpenPainter(bool stencil)
{
    if (!stencil && !m_pHost->HasSelectivePainter()) {
        GUI::KitLog(QStringLiteral("selectivePainterOpenButtonClicked: no selective painter"));
        return;
    }
    if (m_pHost->AutoUndoBeforePainter(stencil))
        m_pHost->SetUndo();
    m_pHost->CountStatistic(stencil ? QStringLiteral("m_iStencilWindowOpened")
                                    : QStringLiteral("m_iSelectivePaintWindowOpened"));

    // The picture handed to the window holds no result of the painter's own pass; the
    // selective painter's picture holds no stencils either.
    const int selectiveMode = RZ_UI_GetPPSelectiveCalcMode();
    const int stencilMode = RZ_UI_GetPPStencilCopyMode();
    RZ_UI_SetPPStencilCopyMode(0);
    if (!stencil)
        RZ_UI_SetPPSelectiveCalcMode(0);

    // The selective painter works at full size, the stencil window at preview size; the
    // scope switches when needed (the switch recomputes), else the preset runs here.
    const bool toFullSize = !stencil;
    const bool toggles = m_pHost->PreviewMode() == toFullSize;
    CPreviewSizeScope size(m_pHost, toFullSize);
    if (!toggles)
        UpdatePostProcessing(true, true);
    m_pHost->ProcessEvents();

    bool answer = false;
    if (stencil) {
        RZ_UI_SetPPStencilCopyMode(stencilMode);
        int width = 0, height = 0;
        ISRCompareHost* source = m_pHost->CompareSource();
        const unsigned short* picture = source ? source->GetActualPPBuffer(&width, &height) : nullptr;
        answer = m_pHost->ShowStencilPainter(const_cast<unsigned short*>(picture), width, height);
    } else {
        RZ_UI_SetPPSelectiveCalcMode(selectiveMode);
        answer = m_pHost->ShowSelectivePainter();
        RZ_UI_SetPPStencilCopyMode(stencilMode);
    }

    // After every visit the painter's pass is on.
    QPushButton* active = stencil ? m_pStencilActiveButton : m_pSelectiveActiveButton;
    active->setChecked(true);
    if (stencil)
        SetStencilActiveModefromButton();
    else
        SetSelectiveCalcModefromButton();

    if (answer) {
        if (m_pCurrentPostProcessing) {
            m_pCurrentPostProcessing->SetChanged(true);
            m_pCurrentPostProcessing->SetPanelChanged(true);
        }
        // Back at the remembered size the switch recomputes; at the same size the preset
        // runs with the flags just set.
        if (size.End())
            UpdatePostProcessing(false, false);
    } else {
        // Closed by the program: the size stays as switched for the window.
        size.Dismiss();
        m_pHost->RecoverImagePosition();
    }
    if (m_pHost->PresetsDockVisible())
        m_pHost->CreateAllPreviews(true);
}
