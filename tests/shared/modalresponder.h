// Answering modal dialogs in tests, shared by the model and the widget tests: a responder
// that acts on the next modal widget of a type, and finding a push button by its text.
// Header only; needs a running QApplication.
#pragma once

#include <QApplication>
#include <QObject>
#include <QPushButton>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <utility>

namespace modaltest {

// Answers the next modal widget of type T: polls from the event loop until one is visible,
// then runs action on it once. The polling ends with the responder, so an action never
// outlives the test that set it up.
template <typename T>
class ModalResponder
{
public:
    // Answers the first modal T shown, or every one when `every` is true (the action must
    // then close each box it is given).
    explicit ModalResponder(std::function<void(T*)> action, bool every = false)
        : m_Action(std::move(action))
    {
        m_Timer.setInterval(5);
        QObject::connect(&m_Timer, &QTimer::timeout, [this, every] {
            T* modal = qobject_cast<T*>(QApplication::activeModalWidget());
            if (!modal || !modal->isVisible())
                return;
            if (!every)
                m_Timer.stop();
            m_Action(modal);
        });
        m_Timer.start();
    }
    ModalResponder(const ModalResponder&) = delete;
    ModalResponder& operator=(const ModalResponder&) = delete;

private:
    std::function<void(T*)> m_Action;
    QTimer m_Timer;
};

// The push button inside box whose text is text, or null.
inline QPushButton* ButtonWithText(QWidget* box, const QString& text)
{
    for (QPushButton* button : box->findChildren<QPushButton*>())
        if (button->text() == text)
            return button;
    return nullptr;
}

}  // namespace modaltest
