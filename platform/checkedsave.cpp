#include "platform/checkedsave.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>
#include <QTemporaryFile>
#include <QVariant>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace nevko::platform {

namespace {

QString SystemError(const char* step)
{
    return QString::fromLatin1(step) + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
}

// fsync that retries when interrupted.
bool SyncDescriptor(int fd)
{
    int result;
    do {
        result = ::fsync(fd);
    } while (result != 0 && errno == EINTR);
    return result == 0;
}

std::mutex s_RefusalLock;
std::function<bool(const QString&)> s_Refusal;

bool Refused(const QString& path)
{
    std::function<bool(const QString&)> refuse;
    {
        std::lock_guard<std::mutex> lock(s_RefusalLock);
        refuse = s_Refusal;
    }
    return refuse && refuse(path);
}

}  // namespace

void setCheckedSaveRefusal(std::function<bool(const QString& path)> refuse)
{
    std::lock_guard<std::mutex> lock(s_RefusalLock);
    s_Refusal = std::move(refuse);
}

// ---- CCheckedSaveFile -------------------------------------------------------------------

CCheckedSaveFile::CCheckedSaveFile(const QString& path) : m_sPath(path), m_File(path) {}

CCheckedSaveFile::~CCheckedSaveFile()
{
    if (!m_bDone)
        Cancel();
}

bool CCheckedSaveFile::Open()
{
    if (Refused(m_sPath)) {
        m_bDone = true;
        return Fail(QStringLiteral("Permission denied (refused by the test hook)"));
    }
    if (m_File.open(QIODevice::WriteOnly))
        return true;
    m_bDone = true;
    return Fail(m_File.errorString());
}

bool CCheckedSaveFile::Fail(const QString& why)
{
    if (!m_bFailed)
        m_sError = why;
    m_bFailed = true;
    return false;
}

void CCheckedSaveFile::SetFailed(const QString& why)
{
    Fail(why);
}

bool CCheckedSaveFile::Write(const void* data, qint64 bytes)
{
    if (m_bFailed || !m_File.isOpen())
        return Fail(m_sError.isEmpty() ? QStringLiteral("not open") : m_sError);
    if (bytes <= 0)
        return true;
    if (m_File.write(static_cast<const char*>(data), bytes) != bytes)
        return Fail(m_File.error() != QFileDevice::NoError ? m_File.errorString()
                                                            : QStringLiteral("short write"));
    m_iEnd = std::max(m_iEnd, m_File.pos());
    return true;
}

bool CCheckedSaveFile::Seek(qint64 position)
{
    if (m_bFailed || !m_File.isOpen() || position < 0 || !m_File.seek(position))
        return Fail(m_sError.isEmpty() ? m_File.errorString() : m_sError);
    return true;
}

qint64 CCheckedSaveFile::Pos() const
{
    return m_File.isOpen() ? m_File.pos() : 0;
}

bool CCheckedSaveFile::Flush()
{
    if (m_bFailed || !m_File.isOpen())
        return false;
    if (!m_File.flush() || m_File.error() != QFileDevice::NoError)
        return Fail(m_File.errorString());
    return true;
}

int CCheckedSaveFile::Handle() const
{
    return m_File.isOpen() ? m_File.handle() : -1;
}

bool CCheckedSaveFile::Commit()
{
    if (m_bDone)
        return false;
    if (!m_bFailed && !m_File.isOpen())
        Fail(QStringLiteral("not open"));
    // The buffered bytes go out first: a failure here is the full disk that commit() would
    // not report.
    if (!m_bFailed)
        Flush();
    if (!m_bFailed && !SyncDescriptor(m_File.handle()))
        Fail(SystemError("fsync"));
    if (!m_bFailed) {
        struct stat info;
        if (::fstat(m_File.handle(), &info) != 0)
            Fail(SystemError("fstat"));
        else if (qint64(info.st_size) != m_iEnd)
            Fail(QStringLiteral("%1 of %2 bytes on the disk").arg(qint64(info.st_size)).arg(m_iEnd));
    }
    if (m_bFailed) {
        Cancel();
        return false;
    }
    m_bDone = true;
    if (!m_File.commit())
        return Fail(m_File.errorString());
    SyncFolder(QFileInfo(m_sPath).absolutePath());  // the rename; not every file system can
    return true;
}

void CCheckedSaveFile::Cancel()
{
    m_bDone = true;
    if (m_File.isOpen()) {
        m_File.cancelWriting();
        m_File.commit();  // after cancelWriting: removes the temporary file, answers false
    }
}

bool SaveFileChecked(const QString& path, const char* data, qint64 bytes, QString* error)
{
    CCheckedSaveFile file(path);
    const bool ok = file.Open() && file.Write(data, bytes) && file.Commit();
    if (!ok && error)
        *error = file.ErrorString();
    return ok;
}

bool SaveFileChecked(const QString& path, const QByteArray& bytes, QString* error)
{
    return SaveFileChecked(path, bytes.constData(), bytes.size(), error);
}

bool CopyFileChecked(const QString& source, const QString& destination, QString* error)
{
    QFile in(source);
    CCheckedSaveFile out(destination);
    bool ok = in.open(QIODevice::ReadOnly);
    if (!ok)
        out.SetFailed(in.errorString());
    ok = ok && out.Open();
    QByteArray chunk;
    while (ok) {
        chunk = in.read(qint64(1) << 20);
        if (chunk.isEmpty()) {
            if (in.error() != QFileDevice::NoError || !in.atEnd()) {
                out.SetFailed(in.errorString());
                ok = false;
            }
            break;
        }
        ok = out.Write(chunk);
    }
    ok = out.Commit() && ok;
    if (!ok) {
        if (error)
            *error = out.ErrorString();
        return false;
    }
    QFile::setPermissions(destination, QFile::permissions(source));
    return true;
}

bool SyncFolder(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = SyncDescriptor(fd);
    ::close(fd);
    return ok;
}

// ---- settings files ---------------------------------------------------------------------

namespace {

QString ValueText(const QVariant& value)
{
    const int type = value.typeId();
    if (type == QMetaType::QStringList || type == QMetaType::QVariantList)
        return value.toStringList().join(QChar(0x1f));
    return value.toString();
}

// A value as held in memory against the same value read back from the file: the file
// stores text, so a number comes back as its digits (a float in more of them).
bool SameValue(const QVariant& held, const QVariant& read)
{
    if (held == read)
        return true;
    const QString a = ValueText(held), b = ValueText(read);
    if (a == b)
        return true;
    bool okA = false, okB = false;
    const double da = a.toDouble(&okA), db = b.toDouble(&okB);
    return okA && okB && float(da) == float(db);
}

}  // namespace

bool SyncSettingsChecked(QSettings& settings, QString* error)
{
    auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    // What the object holds is taken before the write: objects on one file share what
    // was read from it, so after a cut write the object itself shows the cut content.
    QStringList held = settings.allKeys();
    held.sort();
    std::vector<QVariant> values;
    values.reserve(size_t(held.size()));
    for (const QString& key : held)
        values.push_back(settings.value(key));
    settings.sync();
    const QString path = settings.fileName();
    if (settings.status() != QSettings::NoError)
        return fail(QStringLiteral("cannot write ") + path);
    if (!QFileInfo(path).isFile())
        return fail(QStringLiteral("missing after writing: ") + path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(file.errorString());
    // Every line Qt writes ends with a line break: a file cut after its last value has
    // all keys but not the end.
    char last = '\n';
    if (settings.format() == QSettings::IniFormat && file.size() > 0 &&
        (!file.seek(file.size() - 1) || !file.getChar(&last) || last != '\n'))
        return fail(QStringLiteral("cut after its last value: ") + path);
    {
        // Objects on one path share what was read from it, and Qt keeps that when the
        // file's size and time match its own write: the check reads the file under a name
        // of its own (a link made for it, else the open descriptor's name).
        static std::atomic<unsigned> s_uCheck{0};
        const QString link = QDir::tempPath() + QStringLiteral("/settings-check-%1-%2.ini")
                                                    .arg(::getpid())
                                                    .arg(s_uCheck.fetch_add(1));
        QFile::remove(link);
        const bool linked = QFile::link(QFileInfo(path).absoluteFilePath(), link);
        struct SRemove {
            QString path;
            ~SRemove()
            {
                if (!path.isEmpty())
                    QFile::remove(path);
            }
        } remove{linked ? link : QString()};
        QSettings back(linked ? link : QStringLiteral("/proc/self/fd/%1").arg(file.handle()),
                       settings.format());
        if (!settings.group().isEmpty())
            back.beginGroup(settings.group());  // the caller's keys are those of its group
        if (back.status() != QSettings::NoError)
            return fail(QStringLiteral("unreadable after writing: ") + path);
        QStringList read = back.allKeys();
        read.sort();
        if (held != read)
            return fail(QStringLiteral("keys lost while writing: ") + path);
        for (int i = 0; i < held.size(); ++i)
            if (!SameValue(values[size_t(i)], back.value(held[i])))
                return fail(QStringLiteral("value of %1 differs after writing: %2").arg(held[i], path));
    }
    if (!SyncDescriptor(file.handle()))
        return fail(SystemError("fsync"));
    return true;
}

CCheckedSettingsFile::CCheckedSettingsFile(const QString& path, bool keepKeys) : m_sPath(path)
{
    const QFileInfo info(path);
    QTemporaryFile temporary(info.absolutePath() + QLatin1Char('/') + info.fileName() +
                             QStringLiteral(".XXXXXX"));
    temporary.setAutoRemove(false);
    if (temporary.open()) {
        m_sTemporary = temporary.fileName();
        m_bReady = true;
        if (keepKeys && info.isFile()) {
            QFile old(path);
            const QByteArray content = old.open(QIODevice::ReadOnly) ? old.readAll() : QByteArray();
            m_bReady = old.error() == QFileDevice::NoError &&
                       temporary.write(content) == content.size() && temporary.flush();
        }
        temporary.close();
        // The new file gets the rights of the one it replaces.
        QFile::setPermissions(m_sTemporary,
                              info.exists() ? QFile::permissions(path)
                                            : QFile::ReadOwner | QFile::WriteOwner |
                                                  QFile::ReadGroup | QFile::ReadOther);
    }
    if (!m_bReady)
        m_sError = QStringLiteral("cannot create a file beside ") + path;
    // Without a temporary file the settings live in memory only: a path below a device
    // file can never be created, so nothing is written anywhere.
    m_pSettings = std::make_unique<QSettings>(
        m_sTemporary.isEmpty() ? QStringLiteral("/dev/null/settings.ini") : m_sTemporary,
        QSettings::IniFormat);
}

CCheckedSettingsFile::~CCheckedSettingsFile()
{
    m_pSettings.reset();
    if (!m_sTemporary.isEmpty())
        QFile::remove(m_sTemporary);
}

bool CCheckedSettingsFile::Commit()
{
    if (!m_bReady)
        return false;
    m_bReady = false;
    if (!SyncSettingsChecked(*m_pSettings, &m_sError))
        return false;
    if (std::rename(QFile::encodeName(m_sTemporary).constData(),
                    QFile::encodeName(m_sPath).constData()) != 0) {
        m_sError = SystemError("rename");
        return false;
    }
    m_sTemporary.clear();
    SyncFolder(QFileInfo(m_sPath).absolutePath());
    return true;
}

}  // namespace nevko::platform
