/*
 * Keeps one process-wide user folder behind a mutex and resolves it, with fallbacks, on each
 * request, creating the folder when it is missing.
 */
#include "kit/userfolder.h"

#include <QDir>
#include <QMutex>
#include <QMutexLocker>

namespace
{

QMutex s_Mutex;
QString s_UserFolder;

// Appends "/" to a non-empty folder; an empty one stays empty so that it reads as unset.
QString WithSlash(QString folder)
{
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

}  // namespace

namespace Helper
{

void SetUserFolder(const QString& folder)
{
    QMutexLocker lock(&s_Mutex);
    s_UserFolder = WithSlash(folder);
}

QString UserFolder()
{
    QString folder;
    {
        QMutexLocker lock(&s_Mutex);
        folder = s_UserFolder;
    }
    if (folder.isEmpty())
        folder = WithSlash(qEnvironmentVariable("NEVKO_USER_DIR"));
    if (folder.isEmpty())
        folder = QDir::homePath() + QStringLiteral("/Nevko/");
    if (!QDir(folder).exists())
        QDir().mkpath(folder);
    return folder;
}

}  // namespace Helper
