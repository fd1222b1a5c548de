// One call for a burst of requests. Request() asks for the call and returns at once; the
// call runs once, from the event loop, after the requests already queued there were handled.
// Input events that piled up while the GUI thread calculated arrive in one pass of the loop:
// a control that requests its re-run from each of them gets one run, with the state the
// last of them left. The call runs on the context object's thread (the GUI thread) and is
// dropped with the context object.
#pragma once

#include <QMetaObject>
#include <QObject>

#include <functional>
#include <utility>

class CCoalescedCall
{
public:
    CCoalescedCall(QObject* context, std::function<void()> call) : m_pContext(context), m_Call(std::move(call)) {}
    CCoalescedCall(const CCoalescedCall&) = delete;
    CCoalescedCall& operator=(const CCoalescedCall&) = delete;

    void Request()
    {
        if (m_bPending)
            return;
        m_bPending = true;
        QMetaObject::invokeMethod(m_pContext, [this] { Flush(); }, Qt::QueuedConnection);
    }
    // Whether a requested call has not run yet.
    bool IsPending() const { return m_bPending; }
    // Runs a requested call now (for a caller that needs its result at once); nothing when
    // none is pending.
    void Flush()
    {
        if (!m_bPending)
            return;
        m_bPending = false;
        m_Call();
    }

private:
    QObject* m_pContext;
    std::function<void()> m_Call;
    bool m_bPending = false;
};
