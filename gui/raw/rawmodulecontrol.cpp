/*
 * Gives each control a process-wide id and decides a spacer's active state from the controls
 * registered after it.
 */
#include "gui/raw/rawmodulecontrol.h"

#include "gui/raw/rawmodulecontrols.h"

// Shared by every control kind; ids start at 0 and are never reused.
int CRawModuleControlBase::g_iId = 0;

void CRawModuleControlBase::Construct(int groupIndex, bool active)
{
    m_iId = g_iId++;
    m_iGroupIdx = groupIndex;
    m_bActive = active;
}

void CRawModuleControlSpacer::SetActive()
{
    // A single inactive control is enough to deactivate the spacer.
    for (int id : m_Ids) {
        const CRawModuleControlBase* control = m_pOwner ? m_pOwner->FindControlPrivate(id) : nullptr;
        if (control && !control->IsActive()) {
            std::printf("CRawModuleControlSpacer::SetActive -> Spacer %d is not needed.\n", GetId());
            std::fflush(stdout);
            CRawModuleControlBase::SetActive(false);
            return;
        }
    }
    CRawModuleControlBase::SetActive(true);
}
