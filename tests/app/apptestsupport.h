// Helpers shared by the application-layer tests.
#pragma once

#include <QCoreApplication>
#include <QTimer>

#include <iostream>
#include <sstream>

namespace apptest {

// A QCoreApplication::exit() made while no application loop ran (the crash guard's tests
// end their loops that way) leaves every later event loop, a modal box's or a signal
// spy's included, ending at once. Running the application loop once clears that state.
inline void ClearPendingQuit()
{
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

// Standard output into a string while it lives.
class CoutCapture
{
public:
    CoutCapture() : m_pOld(std::cout.rdbuf(m_Stream.rdbuf())) {}
    ~CoutCapture() { std::cout.rdbuf(m_pOld); }
    CoutCapture(const CoutCapture&) = delete;
    CoutCapture& operator=(const CoutCapture&) = delete;
    QString Text() const { return QString::fromStdString(m_Stream.str()); }

private:
    std::ostringstream m_Stream;
    std::streambuf* m_pOld;
};

}  // namespace apptest
