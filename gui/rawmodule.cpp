#include "gui/rawmodule.h"

#include "gui/placeholdercalls.h"
#include "gui/rawmodulelabel.h"
#include "model/rawadjustdesc.h"
#include "model/rawadjustgroups.h"

#include <QApplication>

CRawModule* g_pRawModule = nullptr;

CRawModule::CRawModule(QWidget* parent) : GUI::CDialog(parent)
{
    g_pRawModule = this;
    setWindowTitle(tr("Raw Adjust Window"));
    m_pValueContainer = new CRawModuleValueContainer(this);
    m_pGroupData = new CRawModuleGroupData(this);
    // The panels, the preview and the profiles arrive with the window's own work.
}

CRawModule::~CRawModule()
{
    CRawModuleLabel::WaitForCalcThread();
    EnableControls();
    if (g_pRawModule == this)
        g_pRawModule = nullptr;
}

void CRawModule::CreateShortcuts(CShortcutHelper* /*helper*/)
{
    RecordPlaceholderCall(QStringLiteral("CRawModule::CreateShortcuts"));
}

int CRawModule::exec()
{
    return RecordPlaceholderExec(QStringLiteral("CRawModule"));
}

bool CRawModule::DisableControls(QObject* target)
{
    if (m_bDisabled)
        return false;
    m_pInputTarget = target;
    QApplication::setOverrideCursor(Qt::ForbiddenCursor);
    m_bDisabled = true;
    return true;
}

void CRawModule::EnableControls()
{
    m_pInputTarget = nullptr;
    if (m_bDisabled)
        QApplication::restoreOverrideCursor();
    m_bDisabled = false;
}
