/*
 * Keeps the single grab object in s_pInstance and runs application events through its filter.
 * Activate replaces any old object and installs the filter. eventFilter hands only widget-bound
 * presses, releases, double-clicks, key events and drops to the receiver, and swallows them while
 * it answers false. On a true answer, Deactivate removes the filter but keeps the object, which
 * stays until Forget or DeleteInstance frees it.
 */
#include "gui/globalstate.h"

#include <QCoreApplication>
#include <QEvent>

CGlobalState* CGlobalState::s_pInstance = nullptr;

void CGlobalState::Activate(IGlobalStateReceiver* receiver)
{
    // Deleting first leaves at most one filter installed; the old receiver gets no
    // eventDeactivate.
    DeleteInstance();
    s_pInstance = new CGlobalState(receiver);
    if (receiver)
        receiver->eventActivate();
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(s_pInstance);
}

void CGlobalState::Deactivate()
{
    if (!s_pInstance)
        return;
    if (s_pInstance->m_pReceiver)
        s_pInstance->m_pReceiver->eventDeactivate();
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(s_pInstance);
}

void CGlobalState::DeleteInstance()
{
    // Deleting a QObject takes it out of every event-filter list it is in.
    delete s_pInstance;
    s_pInstance = nullptr;
}

void CGlobalState::Forget(const IGlobalStateReceiver* receiver)
{
    if (s_pInstance && receiver && s_pInstance->m_pReceiver == receiver)
        DeleteInstance();
}

bool CGlobalState::eventFilter(QObject* watched, QEvent* event)
{
    // The window's copy of an event that a widget receives next.
    if (!watched || !watched->isWidgetType())
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Drop:
        break;
    default:
        return QObject::eventFilter(watched, event);
    }
    if (!m_pReceiver)
        return QObject::eventFilter(watched, event);
    // Returning true keeps the event from its target.
    if (!m_pReceiver->eventFilter(watched, event))
        return true;
    Deactivate();
    return QObject::eventFilter(watched, event);
}
