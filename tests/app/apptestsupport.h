// Helpers shared by the application-layer tests.
#pragma once

#include <QCoreApplication>
#include <QTimer>

namespace apptest {

// A QCoreApplication::exit() made while no application loop ran (the crash guard's tests
// end their loops that way) leaves every later event loop, a modal box's or a signal
// spy's included, ending at once. Running the application loop once clears that state.
inline void ClearPendingQuit()
{
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

}  // namespace apptest
