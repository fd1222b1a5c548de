/*
 * Builds the RAW adjustment window, tracks it through the global g_pRawModule, and keeps the input
 * lock. DisableControls installs the window as an application-wide event filter, pushes one
 * override cursor and wires SigAbort to the target. EnableControls undoes each of these, and
 * reject and eventFilter consult the lock while it holds.
 */
#include "gui/rawmodule.h"

#include "gui/placeholdercalls.h"
#include "gui/rawmodulelabel.h"
#include "model/rawadjustdesc.h"
#include "model/rawadjustgroups.h"

#include <QApplication>
#include <QEvent>

CRawModule* g_pRawModule = nullptr;

CRawModule::CRawModule(QWidget* parent) : GUI::CDialog(parent)
{
    // Registered first, so code reached from the rest of the constructor already finds this window
    // through the global.
    g_pRawModule = this;
    setWindowTitle(tr("Raw Adjust Window"));
    m_pValueContainer = new CRawModuleValueContainer(this);
    m_pGroupData = new CRawModuleGroupData(this);
    // The panels, the preview and the profiles arrive with the window's own work.
}

CRawModule::~CRawModule()
{
    // The calculation thread is waited for before EnableControls removes the application filter,
    // the abort connection and the cursor.
    CRawModuleLabel::WaitForCalcThread();
    EnableControls();
    // The global is cleared only when it still names this window, so a newer window registered
    // meanwhile stays reachable.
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
    qApp->installEventFilter(this);
    // The flag keeps the push to one override cursor, so the single restore in EnableControls
    // balances it.
    if (!m_bCursorPushed) {
        QApplication::setOverrideCursor(Qt::ForbiddenCursor);
        m_bCursorPushed = true;
    }
    // The string form connects any target that has an OnAbort() slot without knowing its type; a
    // null target or one without the slot gets no connection.
    if (target && target->metaObject()->indexOfSlot("OnAbort()") >= 0)
        connect(this, SIGNAL(SigAbort()), target, SLOT(OnAbort()));
    m_bDisabled = true;
    return true;
}

void CRawModule::EnableControls()
{
    // Drops every receiver of SigAbort, not just the target; only done when a target was set,
    // since only then was a connection made.
    if (m_pInputTarget)
        disconnect(this, &CRawModule::SigAbort, nullptr, nullptr);
    m_pInputTarget = nullptr;
    // qApp is null once the application object is gone, which can be the case when the destructor
    // runs.
    if (qApp)
        qApp->removeEventFilter(this);
    if (m_bCursorPushed) {
        QApplication::restoreOverrideCursor();
        m_bCursorPushed = false;
    }
    m_bDisabled = false;
}

void CRawModule::reject()
{
    if (m_bDisabled)
        return;
    GUI::CDialog::reject();
}

bool CRawModule::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        // Mouse events pass only for the target object itself; those for its children or any other
        // object are swallowed, since returning true stops delivery.
        if (m_pInputTarget && watched == m_pInputTarget)
            return GUI::CDialog::eventFilter(watched, event);
        return true;
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::FocusIn:
    case QEvent::Wheel:
    case QEvent::ToolTip:
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
        return true;
    default:
        return GUI::CDialog::eventFilter(watched, event);
    }
}
