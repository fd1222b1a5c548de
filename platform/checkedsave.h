// Checked saves: a file is replaced only when every byte of its new content is on the disk.
//
// The new content goes into a temporary file beside the target (QSaveFile). Before the
// rename onto the name, the buffered bytes are flushed and the device's error is read,
// the file is synced to the disk (fsync) and its size is compared with the bytes written.
// Any failure removes the temporary file and leaves an existing file under the name byte
// for byte; the caller gets a text for its message. QSaveFile::commit() alone is not
// enough: it answers true when the last flush of its buffer failed (a full disk then
// leaves a cut file under the name).
//
// Settings files (QSettings in INI format) are written through the same rule by
// CCheckedSettingsFile: the settings live on a temporary sibling, and the commit writes,
// reads back and compares every key before the rename.
//
// Any thread; one object per thread.
#pragma once

#include <QByteArray>
#include <QSaveFile>
#include <QString>

#include <functional>
#include <memory>

class QSettings;

namespace nevko::platform {

class CCheckedSaveFile
{
public:
    explicit CCheckedSaveFile(const QString& path);
    // Not committed: the temporary file goes, the old file stays.
    ~CCheckedSaveFile();
    CCheckedSaveFile(const CCheckedSaveFile&) = delete;
    CCheckedSaveFile& operator=(const CCheckedSaveFile&) = delete;

    // Creates the temporary file. False when it cannot be created.
    bool Open();
    // Appends at the current position; false after any failed write (then every later
    // write fails too, and Commit fails).
    bool Write(const void* data, qint64 bytes);
    bool Write(const QByteArray& bytes) { return Write(bytes.constData(), bytes.size()); }
    // Moves the write position (inside or past the written bytes); false on failure.
    bool Seek(qint64 position);
    qint64 Pos() const;
    // Hands the buffered bytes to the system; false (and the save failed) when refused.
    bool Flush();
    // Bytes the file holds so far (the end of the furthest write).
    qint64 Size() const { return m_iEnd; }
    // Flushes, checks the device's error, syncs to the disk, confirms the size and renames
    // onto the name. False on any failure (nothing under the name changed).
    bool Commit();
    // Drops what was written; the old file stays.
    void Cancel();
    // Why the last step failed ("" while nothing failed).
    const QString& ErrorString() const { return m_sError; }
    // The device handle of the temporary file (for write-back hints), -1 when not open.
    int Handle() const;
    // Marks the save as failed (an encoder's own failure) so that Commit refuses.
    void SetFailed(const QString& why);
    bool Failed() const { return m_bFailed; }

private:
    bool Fail(const QString& why);

    QString m_sPath;
    QSaveFile m_File;
    qint64 m_iEnd = 0;
    bool m_bFailed = false;
    bool m_bDone = false;
    QString m_sError;
};

// Writes bytes as the whole content of path through a checked save. False (with the
// reason in *error when given) leaves an existing file unchanged.
bool SaveFileChecked(const QString& path, const char* data, qint64 bytes, QString* error = nullptr);
bool SaveFileChecked(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// Copies the file source to destination through a checked save (the copy gets the
// source's rights). False (with the reason) leaves an existing destination unchanged.
bool CopyFileChecked(const QString& source, const QString& destination, QString* error = nullptr);

// Makes sure what a QSettings object holds is the content of its file: syncs, checks the
// status, reads the file back and compares every key, then syncs the file to the disk.
// False (with the reason) when the file is missing, unreadable or differs. For settings
// on a temporary file that is renamed afterwards; a failure cannot undo the write itself.
bool SyncSettingsChecked(QSettings& settings, QString* error = nullptr);

// A settings file (INI) written by a checked save. The settings start as the content of
// the file under the name (when keepKeys and one exists) and live on a temporary sibling;
// Commit syncs and checks them (SyncSettingsChecked) and renames the sibling onto the name.
// Without a commit the old file stays as it was.
class CCheckedSettingsFile
{
public:
    explicit CCheckedSettingsFile(const QString& path, bool keepKeys = true);
    ~CCheckedSettingsFile();
    CCheckedSettingsFile(const CCheckedSettingsFile&) = delete;
    CCheckedSettingsFile& operator=(const CCheckedSettingsFile&) = delete;

    QSettings& Settings() { return *m_pSettings; }
    bool Commit();
    const QString& ErrorString() const { return m_sError; }

private:
    QString m_sPath;
    QString m_sTemporary;
    std::unique_ptr<QSettings> m_pSettings;
    bool m_bReady = false;
    QString m_sError;
};

// Syncs the folder's entries (a rename into it) to the disk; false when that fails.
bool SyncFolder(const QString& folder);

// Test hook: from now on a checked save (CCheckedSaveFile::Open, and through it
// SaveFileChecked, CopyFileChecked and the image writer) whose target path refuse answers
// true for cannot be opened, as a folder without write rights refuses it (tests run with
// rights that no folder refuses). An empty function lifts it. Process-wide, thread-safe.
void setCheckedSaveRefusal(std::function<bool(const QString& path)> refuse);

}  // namespace nevko::platform
