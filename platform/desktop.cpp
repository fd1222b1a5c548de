/*
 * Checks that an address is an http, https or file URL, then passes it to a test recorder when one
 * is set or otherwise to a detached xdg-open. The rest wraps QSysInfo for operating-system
 * strings. The recorder is shared state behind one mutex, so setOpenUrlRecorder can be called from
 * another thread.
 */
#include "platform/desktop.h"

#include <QMutex>
#include <QMutexLocker>
#include <QProcess>
#include <QSysInfo>
#include <QUrl>

namespace nevko::platform {

namespace {
QMutex s_recorderMutex;
std::function<bool(const QString&)> s_recorder;
}  // namespace

bool openUrl(const QString& address)
{
    const QUrl url(address);
    const QString scheme = url.scheme().toLower();
    if (address.isEmpty() || !url.isValid()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https")
            && scheme != QLatin1String("file")))
        return false;
    {
        QMutexLocker lock(&s_recorderMutex);
        // The recorder runs with the lock held, so a recorder that calls setOpenUrlRecorder would
        // block forever.
        if (s_recorder)
            return s_recorder(address);
    }
    return QProcess::startDetached(QStringLiteral("xdg-open"), {url.toString(QUrl::FullyEncoded)});
}

void setOpenUrlRecorder(std::function<bool(const QString&)> recorder)
{
    QMutexLocker lock(&s_recorderMutex);
    s_recorder = std::move(recorder);
}

QString operatingSystemName()
{
    return QSysInfo::prettyProductName();
}

QString operatingSystemText()
{
    return operatingSystemName() + QStringLiteral(" (x64 Client)");
}

QString operatingSystemVersion()
{
    return QSysInfo::productVersion();
}

}  // namespace nevko::platform
