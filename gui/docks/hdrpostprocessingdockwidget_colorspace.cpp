// The smart colour space panel ("intelligenter Farbraum (SCA)"): how the engine weights
// red, green and blue for luminance. Each of the four choices sets the engine's adaptive
// per-pixel mode and the options window's two luminance boxes (which decide whether a
// run takes the weights from the picture). GUI thread only.
#include "gui/docks/hdrpostprocessingdockwidget.h"

#include "engine/core/RZ_settings.h"
#include "gui/kit/GUI_combobox.h"
#include "gui/kit/GUI_widgetbase.h"
#include "runtime/themeicon.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>

namespace {

struct SColourSpace {
    const char* text;
    int perPixelMode;
    bool automatic;
    bool supersampling;
};

const SColourSpace kChoices[4] = {
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "inaktiv"), 0, false, false},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Bildmittelwert"), 0, true, false},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Supersampling"), 0x2221, true, true},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Supersampling Konturenschutz"), 0x22221, true, true},
};

}  // namespace

void HDRPostProcessingDockWidget::InitializeSCAArea()
{
    QGroupBox* group = AddPanelGroup(ePANEL_SCA, tr("intelligenter Farbraum (SCA)"),
                                     tr("tooltip intelligenter Farbraum (SCA) Groupbox"));
    auto* layout = new QVBoxLayout(group);
    auto* row = new QHBoxLayout;
    layout->addLayout(row);
    m_pSCAComboBox = new GUI::CComboBox(group, false);
    for (const SColourSpace& choice : kChoices)
        m_pSCAComboBox->addItem(tr(choice.text));
    m_pSCAComboBox->setMaxVisibleItems(m_pSCAComboBox->count());
    m_pSCAComboBox->setToolTip(GUI::KitTooltip(tr("Tooltip SCA ComboBox")));
    m_pSCAComboBox->setCurrentIndex(1);
    row->addWidget(m_pSCAComboBox);
    connect(m_pSCAComboBox, &QComboBox::currentIndexChanged, this, &HDRPostProcessingDockWidget::SCAComboBoxClicked);
    SetSCAByComboBoxIndex();

    m_pSCAActiveButton = new QPushButton(NevkoThemeIcon(QStringLiteral("StencilView")), QString(), group);
    // Translated like every other tooltip.
    m_pSCAActiveButton->setToolTip(GUI::KitTooltip(tr("tooltip SCA anzeigen an/aus")));
    m_pSCAActiveButton->setFixedSize(22, 22);
    m_pSCAActiveButton->setCheckable(true);
    m_pSCAActiveButton->setChecked(false);
    row->addWidget(m_pSCAActiveButton);
    connect(m_pSCAActiveButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::SCAActiveButtonClicked);
    m_pSCAActiveButton->hide();
}

void HDRPostProcessingDockWidget::SetSCAByComboBoxIndex()
{
    const int index = m_pSCAComboBox->currentIndex();
    if (index < 0 || index > 3)
        return;
    RZ_UI_SetAdaptiveLumPerPixelMode(kChoices[index].perPixelMode);
    m_pHost->SetLuminanceAutoMode(kChoices[index].automatic, kChoices[index].supersampling);
}

void HDRPostProcessingDockWidget::SCAComboBoxClicked(int)
{
    SetSCAByComboBoxIndex();
    UpdatePostProcessing(true, true);
}

void HDRPostProcessingDockWidget::SCAActiveButtonClicked()
{
    UpdatePostProcessing(true, true);
}
