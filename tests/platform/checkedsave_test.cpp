// Checked saves on a disk that fills up: every save either puts the whole new content
// under the name or fails with a reason and leaves the old file byte for byte, and no
// temporary file stays behind.
#include "platform/checkedsave.h"

#include "../shared/fulldisk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sched.h>
#include <sys/mount.h>

namespace {

QByteArray Bytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Put(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

QByteArray Pattern(int size, char seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char(seed + i * 7 + (i >> 8));
    return bytes;
}

QStringList Listing(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// Free bytes for the new file: none, a little, just below and above Qt's 16 KB write
// buffer, and room for everything.
constexpr qint64 kRoom[] = {0, 100, 16383, 16385, 40000, 1 << 20};

}  // namespace

// The fake full disk makes Qt's own commit report success over a cut file; the checked
// save must not.
TEST(CheckedSave, FullDiskNeverLeavesACutFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("target.bin");
    const QByteArray old = Pattern(50000, 'o');
    for (int size : {1000, 16384, 40000}) {
        for (bool pieces : {false, true}) {
            for (qint64 room : kRoom) {
                SCOPED_TRACE(testing::Message() << size << " bytes, pieces " << pieces << ", room " << room);
                Put(path, old);
                const QStringList before = Listing(dir.path());
                const QByteArray fresh = Pattern(size, 'n');
                bool ok = false;
                QString error;
                {
                    testsupport::CFullDisk disk(room);
                    ASSERT_TRUE(disk.On());
                    nevko::platform::CCheckedSaveFile file(path);
                    ok = file.Open();
                    for (int at = 0; ok && at < size; at += pieces ? 1000 : size)
                        ok = file.Write(fresh.constData() + at, std::min(size - at, pieces ? 1000 : size));
                    ok = file.Commit() && ok;
                    error = file.ErrorString();
                }
                EXPECT_EQ(ok, room >= size);
                EXPECT_EQ(Bytes(path), ok ? fresh : old);
                EXPECT_EQ(error.isEmpty(), ok) << error.toStdString();
                EXPECT_EQ(Listing(dir.path()), before);
            }
        }
    }
}

// The file of a seeking writer is as long as its furthest write, header filled in last.
TEST(CheckedSave, SeekingWriterKeepsItsFurthestEnd)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("seek.bin");
    nevko::platform::CCheckedSaveFile file(path);
    ASSERT_TRUE(file.Open());
    ASSERT_TRUE(file.Write(QByteArray(4, '\0')));
    ASSERT_TRUE(file.Write(QByteArray("body of the file")));
    ASSERT_TRUE(file.Seek(0));
    ASSERT_TRUE(file.Write(QByteArray("HEAD")));
    EXPECT_EQ(file.Size(), 20);
    ASSERT_TRUE(file.Commit());
    EXPECT_EQ(Bytes(path), QByteArray("HEADbody of the file"));
    EXPECT_FALSE(file.Commit());  // once only
}

// A failure the writer noticed itself (an encoder's error) keeps the old file too.
TEST(CheckedSave, MarkedFailureKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("kept.bin");
    Put(path, "old");
    nevko::platform::CCheckedSaveFile file(path);
    ASSERT_TRUE(file.Open());
    ASSERT_TRUE(file.Write(QByteArray("new")));
    file.SetFailed(QStringLiteral("encoder failed"));
    EXPECT_FALSE(file.Commit());
    EXPECT_EQ(file.ErrorString(), QStringLiteral("encoder failed"));
    EXPECT_EQ(Bytes(path), QByteArray("old"));
    EXPECT_EQ(Listing(dir.path()), QStringList{"kept.bin"});
    QString error;
    EXPECT_FALSE(nevko::platform::SaveFileChecked(dir.filePath("no/folder.bin"), QByteArray("x"), &error));
    EXPECT_FALSE(error.isEmpty());
    {
        nevko::platform::CCheckedSettingsFile settings(dir.filePath("no/profile.ini"));
        settings.Settings().setValue("Key", 1);
        EXPECT_FALSE(settings.Commit());
        EXPECT_FALSE(settings.ErrorString().isEmpty());
    }
    EXPECT_EQ(Listing(dir.path()), QStringList{"kept.bin"});  // no folder made on the way
}

// The refusal hook stands in for a folder without write rights: only the paths it names
// fail, with the old file kept and no temporary file left; lifting it lets them through.
TEST(CheckedSave, RefusalHookFailsOnlyTheNamedTargets)
{
    QTemporaryDir dir;
    const QString refused = dir.filePath("refused.bin");
    Put(refused, "old");
    nevko::platform::setCheckedSaveRefusal([](const QString& path) { return path.endsWith("refused.bin"); });
    QString error;
    EXPECT_FALSE(nevko::platform::SaveFileChecked(refused, QByteArray("new"), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(nevko::platform::CopyFileChecked(refused, refused, &error));
    EXPECT_TRUE(nevko::platform::SaveFileChecked(dir.filePath("other.bin"), QByteArray("x")));
    EXPECT_EQ(Bytes(refused), QByteArray("old"));
    EXPECT_EQ(Listing(dir.path()), (QStringList{"other.bin", "refused.bin"}));
    nevko::platform::setCheckedSaveRefusal({});
    EXPECT_TRUE(nevko::platform::SaveFileChecked(refused, QByteArray("new")));
    EXPECT_EQ(Bytes(refused), QByteArray("new"));
}

// Settings files: the keys of the old file are kept, the new ones added, and on a full
// disk the old file stays whole.
TEST(CheckedSave, SettingsFileOnAFullDisk)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("profile.ini");
    {
        QSettings old(path, QSettings::IniFormat);
        old.setValue("Old/Kept", 7);
        old.setValue("Old/Text", QString(3000, QLatin1Char('k')));
    }
    const QByteArray oldBytes = Bytes(path);
    for (qint64 room : {qint64(0), qint64(40), qint64(3100), qint64(6500), qint64(1 << 20)}) {
        SCOPED_TRACE(room);
        Put(path, oldBytes);
        bool ok = false;
        {
            testsupport::CFullDisk disk(room);
            nevko::platform::CCheckedSettingsFile file(path);
            QSettings& s = file.Settings();
            s.setValue("New/Number", 0.1f);
            s.setValue("New/Text", QString(3000, QLatin1Char('n')));
            s.setValue("New/List", QStringList{"a", "b"});
            s.setValue("New/Flag", true);
            ok = file.Commit();
            EXPECT_EQ(file.ErrorString().isEmpty(), ok);
        }
        if (room < 6000) {
            EXPECT_FALSE(ok);
        } else if (room == (1 << 20)) {
            EXPECT_TRUE(ok);
        }
        EXPECT_EQ(Listing(dir.path()), QStringList{"profile.ini"});
        if (!ok) {
            EXPECT_EQ(Bytes(path), oldBytes);
            continue;
        }
        const QSettings back(path, QSettings::IniFormat);
        EXPECT_EQ(back.value("Old/Kept").toInt(), 7);
        EXPECT_EQ(back.value("New/Text").toString(), QString(3000, QLatin1Char('n')));
        EXPECT_EQ(back.value("New/List").toStringList(), (QStringList{"a", "b"}));
        EXPECT_FLOAT_EQ(back.value("New/Number").toFloat(), 0.1f);
        EXPECT_TRUE(back.value("New/Flag").toBool());
    }
}

// A settings file cut after QSettings wrote it is found by the read-back.
TEST(CheckedSave, SyncFindsACutSettingsFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("project.ini");
    QSettings settings(path, QSettings::IniFormat);
    for (int i = 0; i < 200; ++i)
        settings.setValue(QStringLiteral("Group/Key%1").arg(i), i);
    bool ok = true;
    {
        testsupport::CFullDisk disk(600);
        QString error;
        ok = nevko::platform::SyncSettingsChecked(settings, &error);
        EXPECT_FALSE(error.isEmpty());
    }
    EXPECT_FALSE(ok);
}

// Cut by one byte, a settings file still holds every key: its missing line end tells.
TEST(CheckedSave, SyncFindsTheLostLastLineEnd)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("short.ini");
    QSettings settings(path, QSettings::IniFormat);
    settings.setValue("Group/Key", 12345);
    ASSERT_TRUE(nevko::platform::SyncSettingsChecked(settings));
    QFile file(path);
    ASSERT_TRUE(file.resize(file.size() - 1));
    EXPECT_FALSE(nevko::platform::SyncSettingsChecked(settings));
}

// A real file system of 256 KB, filled up to a few pages: where the test may mount (as
// root), it mounts a tmpfs in a mount namespace of its own (gone with the process);
// elsewhere it reports itself skipped and the file-size limit above stands in.
TEST(CheckedSave, SmallFileSystemFilledUp)
{
    QTemporaryDir dir;
    const QString root = dir.filePath("small");
    ASSERT_TRUE(QDir().mkpath(root));
    if (::unshare(CLONE_NEWNS) != 0 ||
        ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("tmpfs", QFile::encodeName(root).constData(), "tmpfs", 0, "size=256k") != 0)
        GTEST_SKIP() << "no right to mount a small file system here";
    const QString path = root + "/result.bin", filler = root + "/filler.bin";
    const QByteArray old = Pattern(20000, 'o'), fresh = Pattern(14829, 'n');
    Put(path, old);
    int saved = 0, kept = 0;
    for (qint64 room : {qint64(0), qint64(4096), qint64(8192), qint64(12288), qint64(65536)}) {
        SCOPED_TRACE(room);
        // Fill the file system, then give back `room` bytes.
        QFile::remove(filler);
        {
            QFile fill(filler);
            ASSERT_TRUE(fill.open(QIODevice::WriteOnly));
            const QByteArray block(4096, 'f');
            while (fill.write(block) == block.size() && fill.flush()) {
            }
        }
        ASSERT_TRUE(QFile::resize(filler, std::max<qint64>(0, QFileInfo(filler).size() - room)));
        nevko::platform::CCheckedSaveFile file(path);
        const bool ok = file.Open() && file.Write(fresh) && file.Commit();
        EXPECT_EQ(file.ErrorString().isEmpty(), ok);
        EXPECT_EQ(Bytes(path), ok ? fresh : old);
        (ok ? saved : kept) += 1;
        if (ok)
            Put(path, old);
        EXPECT_EQ(Listing(root), (QStringList{"filler.bin", "result.bin"}));
    }
    EXPECT_GE(kept, 3);   // 0, 4 and 8 KB free cannot hold 14,829 bytes
    EXPECT_GE(saved, 1);  // 64 KB can
    ::umount2(QFile::encodeName(root).constData(), MNT_DETACH);
}
