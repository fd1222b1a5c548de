// The post-processing dock around saving the result: the point of interest is switched off
// for the saved picture and on again afterwards. The save command pairs the two calls with
// a scope guard, so a failed or cancelled save also switches it back.
#include "gui/docks/hdrpostprocessingdockwidget.h"

#include <QPushButton>

bool HDRPostProcessingDockWidget::IsPOIActive() const
{
    return m_pPOIActivateButton && m_pPOIActivateButton->isChecked();
}

bool HDRPostProcessingDockWidget::IsPOIRemovedOnSave() const
{
    return m_pPOIOnSaveButton && m_pPOIOnSaveButton->isChecked();
}

void HDRPostProcessingDockWidget::PreparePOIforSaveImage(bool rerun)
{
    SwitchPOIForSave(false, rerun);
}

void HDRPostProcessingDockWidget::RecoverPOIforSaveImage(bool rerun)
{
    SwitchPOIForSave(true, rerun);
}

void HDRPostProcessingDockWidget::SwitchPOIForSave(bool on, bool rerun)
{
    if (!m_pPOIActivateButton)
        return;
    m_pPOIActivateButton->setChecked(on);
    UpdatePOIArea();
    if (rerun)
        UpdatePostProcessing(true, true);
}
