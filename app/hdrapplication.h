// The program's QApplication: hands desktop file-open requests to the main window (or keeps
// the last one while no window exists), swallows user input while the engine blocks the
// user, animates or builds previews (Escape becomes the engine's key-pressed state), and
// guards every event dispatch: an escaping exception saves the work as a recovery project,
// shows one message and ends the event loop.
#pragma once

#include <QApplication>
#include <QSharedMemory>
#include <QString>

#include <functional>

class HDRApplication : public QApplication
{
    Q_OBJECT

public:
    // identifier: the application identifier of the start-up log (not used otherwise).
    HDRApplication(int& argc, char** argv, QString identifier);
    ~HDRApplication() override;

    bool event(QEvent* event) override;
    bool eventFilter(QObject* object, QEvent* event) override;
    bool notify(QObject* receiver, QEvent* event) override;

    // Single-instance interface: does nothing.
    bool isRunning() const { return false; }
    bool sendMessage(const QString&) { return false; }

    // The exit code the event loop ends with after a caught exception.
    static constexpr int kCrashExitCode = 3;

    // The crash message for an exception of the given kind; recoverySaved adds the
    // recovery sentence, detail (bad_alloc only) the line naming event and receiver.
    QString CrashMessage(bool outOfMemory, bool recoverySaved, const QString& detail) const;

    // Test hooks: the crash message goes to sink instead of a modal box; the recovery
    // project is saved by saver instead of the main window (an empty function restores it).
    void SetCrashMessageSink(std::function<void(const QString&)> sink) { m_CrashSink = std::move(sink); }
    void SetRecoverySaver(std::function<bool(const QString&)> saver) { m_RecoverySaver = std::move(saver); }

    // The recovery project: user folder + "Recover" + ".nevkoProject".
    static QString RecoveryProjectPath();

    QString m_sPendingFile;        // last file-open request before the main window existed
    QSharedMemory m_SharedMemory;  // never given a key
    QString m_sOSText;             // "Betriebssystem: <system>" of the crash message

signals:
    void messageAvailable(QString message);

public slots:
    void checkForMessage() {}

private:
    // Saves the recovery project and shows the message; returns after the box closed.
    void HandleEscapedException(bool outOfMemory, const QString& detail);

    std::function<void(const QString&)> m_CrashSink;
    std::function<bool(const QString&)> m_RecoverySaver;
};
