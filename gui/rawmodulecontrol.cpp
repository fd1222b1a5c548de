/*
 * Gives each control the next process-wide id and stores its group data.
 */
#include "gui/rawmodulecontrol.h"

int CRawModuleControlBase::g_iId = 0;

void CRawModuleControlBase::Construct(int groupIndex, bool active)
{
    m_iId = g_iId++;
    m_iGroupIdx = groupIndex;
    m_bActive = active;
}
