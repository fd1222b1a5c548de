#include "gui/rawmodule.h"

#include "gui/placeholdercalls.h"

CRawModule* g_pRawModule = nullptr;

CRawModule::CRawModule(QWidget* parent) : GUI::CDialog(parent)
{
    g_pRawModule = this;
    setWindowTitle(tr("Raw Adjust Window"));
    // The RAW values, the preview and the profiles arrive with the window's own work.
}

CRawModule::~CRawModule()
{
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
