// The post-processing dock around saving the result: the point of interest is switched off
// for the saved picture and on again afterwards. The point-of-interest panel arrives with
// its own stage; until then the switches are flags and the calls are recorded.
#include "gui/hdrpostprocessingdockwidget.h"

#include "gui/placeholdercalls.h"

void HDRPostProcessingDockWidget::SetPOISwitches(bool active, bool removedOnSave)
{
    m_bPOIActive = active;
    m_bPOIRemovedOnSave = removedOnSave;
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
    RecordPlaceholderCall(QStringLiteral("HDRPostProcessingDockWidget::%1 %2")
                              .arg(on ? QStringLiteral("RecoverPOIforSaveImage")
                                      : QStringLiteral("PreparePOIforSaveImage"))
                              .arg(rerun ? 1 : 0));
    m_bPOIActive = on;
    if (rerun)
        emit updateCurrentPostProcessing();
}
