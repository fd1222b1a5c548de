// The application-wide input grab: one control (a receiver) takes the user's next mouse
// presses, releases, double-clicks, key presses and releases and drops anywhere in the
// application before their targets see them. Only events addressed to widgets are offered:
// the toolkit hands each user event to its top-level window first and then to the widget
// under the mouse or with the focus, and the receiver decides on the widget's copy. The receiver either consumes an event and
// keeps the grab, or ends the grab and lets the event go on. At most one grab at a time.
// GUI thread only.
#pragma once

#include <QObject>

class QEvent;

// A control that can hold the grab. The grab never deletes its receiver; a receiver must
// not be destroyed while its grab is active.
class IGlobalStateReceiver
{
public:
    // Called once when a grab for this receiver starts.
    virtual void eventActivate() {}
    // Called once when the grab ends because the receiver gave up an event.
    virtual void eventDeactivate() {}
    // Decides about one grabbed event: false consumes it and keeps the grab; true ends the
    // grab and lets the event pass to its target.
    virtual bool eventFilter(QObject* watched, QEvent* event) = 0;
};

class CGlobalState : public QObject
{
    Q_OBJECT
public:
    // Starts a grab for receiver, replacing (deleting) any previous grab object without
    // telling its receiver; then eventActivate() and the application-wide event filter.
    static void Activate(IGlobalStateReceiver* receiver);
    // Ends the current grab: eventDeactivate() and the filter removed; the object stays.
    // Nothing without an instance.
    static void Deactivate();
    // Deletes the grab object (removing its filter) without telling the receiver. Called
    // once at shut-down; nothing without an instance.
    static void DeleteInstance();
    // Deletes the grab object when it belongs to receiver (active or not), without telling
    // the receiver: a receiver being destroyed leaves no filter behind. Nothing otherwise.
    static void Forget(const IGlobalStateReceiver* receiver);
    // The grab object, active or not; null when none exists.
    static CGlobalState* Instance() { return s_pInstance; }

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit CGlobalState(IGlobalStateReceiver* receiver) : m_pReceiver(receiver) {}

    IGlobalStateReceiver* m_pReceiver = nullptr;
    static CGlobalState* s_pInstance;
};
