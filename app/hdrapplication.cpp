/*
 * Puts file-open requests, input blocking and escaping exceptions in one place. event() passes
 * desktop file-open requests to the main window, or keeps the latest one while no window exists.
 * eventFilter() sits on the application itself and drops user input while the engine reports a
 * blocking, animating or preview-building state. notify() catches any exception from an event
 * dispatch and hands it to HandleEscapedException(). That method tries a recovery save, builds the
 * text with CrashMessage(), shows it and ends the event loop.
 */
#include "app/hdrapplication.h"

#include <QFileOpenEvent>
#include <QKeyEvent>
#include <QMessageBox>

#include <cstdio>
#include <new>
#include <typeinfo>

#include "app/hdrmainwindow.h"
#include "app/programversion.h"
#include "app/startup.h"
#include "kit/userfolder.h"
#include "engine/RZ_calc.h"
#include "platform/desktop.h"

HDRApplication::HDRApplication(int& argc, char** argv, QString identifier)
    : QApplication(argc, argv)
{
    Q_UNUSED(identifier);
    // A filter installed on the application object sees the events of every object in the program.
    installEventFilter(this);
    m_sOSText = tr("Betriebssystem") + QStringLiteral(": ") + nevko::platform::operatingSystemName();
}

HDRApplication::~HDRApplication() = default;

bool HDRApplication::event(QEvent* event)
{
    if (event->type() != QEvent::FileOpen)
        return QApplication::event(event);
    const QString path = static_cast<QFileOpenEvent*>(event)->file();
    // Only the latest request is kept while no window exists; a second one overwrites the first.
    if (g_pHDRMainWindow)
        g_pHDRMainWindow->InterpretReceivedMessage(path, false);
    else
        m_sPendingFile = path;
    return true;
}

bool HDRApplication::eventFilter(QObject* object, QEvent* event)
{
    const bool base = QObject::eventFilter(object, event);
    // Any one of the three engine states makes the filter active; with all three idle, every event
    // passes unchanged.
    const bool active = RZ_UI_GetBlockUserMode() != 0 || RZ_UI_GetAnimMode() == 1
                        || RZ_UI_GetShowPreviewGenerationMode() > 0;
    if (!active)
        return base;
    switch (event->type()) {
    // Window-keeping events still pass, so the interface keeps drawing, moving and resizing while
    // input is blocked.
    case QEvent::Leave:
    case QEvent::Paint:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Close:
    case QEvent::UpdateRequest:
    case QEvent::UpdateLater:
    case QEvent::HoverLeave:
        return base;
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            RZ_UI_SetKeyPressedMode(1);
            return true;
        }
        return base;
    // Every other event type, all user input included, is consumed while the filter is active.
    default:
        return true;
    }
}

QString HDRApplication::CrashMessage(bool outOfMemory, bool recoverySaved, const QString& detail) const
{
    // Builds the version and system lines, a blank line, the error sentence, then the recovery
    // sentence when a save succeeded, and finally the detail for memory errors. Parts are
    // separated by CRLF pairs.
    QString text = tr("Client Version") + QStringLiteral(": ") + nevko::VersionText()
                   + QStringLiteral(" (64-Bit)") + QStringLiteral("\r\n") + m_sOSText
                   + QStringLiteral("\r\n\r\n");
    text += outOfMemory ? tr("Ein schwerwiegender Speicherfehler ist aufgetreten")
                        : tr("Ein schwerwiegender Fehler ist aufgetreten");
    text += QStringLiteral("\r\n\r\n");
    if (recoverySaved)
        text += tr("Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem nächsten "
                   "regulären Programmstart automatisch geladen.")
                + QStringLiteral("\r\n\r\n");
    if (outOfMemory)
        text += detail;
    return text;
}

void HDRApplication::HandleEscapedException(bool outOfMemory, const QString& detail)
{
    // An exception raised while one is being handled (for example by the recovery save or
    // the message box's own event loop) must not save or ask again.
    static bool s_bHandling = false;
    if (s_bHandling) {
        QCoreApplication::exit(kCrashExitCode);
        return;
    }
    s_bHandling = true;

    bool saved = false;
    try {
        // A test saver takes precedence over the main window. With neither present, saved stays
        // false and the message leaves out the recovery sentence.
        if (m_RecoverySaver)
            saved = m_RecoverySaver(RecoveryProjectPath());
        else if (g_pHDRMainWindow)
            saved = g_pHDRMainWindow->SaveProjectFromFilePath(RecoveryProjectPath());
    } catch (...) {
        saved = false;  // the message goes out without the recovery sentence
    }
    const QString text = CrashMessage(outOfMemory, saved, detail);
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    if (m_CrashSink) {
        m_CrashSink(text);
    } else {
        QMessageBox box;
        box.setText(text);
        box.exec();
    }
    // exit only ends the loop once control returns to it. Clearing the flag afterwards lets a
    // later escaped exception be handled in full again.
    QCoreApplication::exit(kCrashExitCode);
    s_bHandling = false;
}

QString HDRApplication::RecoveryProjectPath()
{
    return nevko::RecoveryProjectPath(Helper::UserFolder());
}

bool HDRApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::bad_alloc& error) {
        // The detail names the exception, the event's dynamic type, and the receiver's object name
        // and dynamic type; the receiver parts are empty when there is no receiver.
        const QString detail = QString::asprintf(
            "Error %s sending event %s to object %s (%s)", error.what(), typeid(*event).name(),
            receiver ? receiver->objectName().toLocal8Bit().constData() : "",
            receiver ? typeid(*receiver).name() : "");
        HandleEscapedException(true, detail);
    } catch (...) {
        HandleEscapedException(false, QString());
    }
    // Reached only after a caught exception, so the event counts as not handled.
    return false;
}
