// The texture database: the writer's layout byte for byte, the reader's expansion and
// replacement of the set, and the checks that keep the set when a file is not a database.
#include "model/texturedatabase.h"

#include "engine/core/RZ_memory.h"
#include "model/usertextures.h"
#include "usertexturetestsupport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Each present texture takes one block of this many bytes in the database. The writer test's file
// of 6291524 bytes is a 68-byte header plus two such blocks.
constexpr qint64 kBlock = kTextureDatabaseBlockBytes;

// The base fixture supplies the temporary folder m_Dir, the user folder m_User and the folder set
// m_Folders that CUserTextures is built from.
class TextureDatabaseTest : public UserTextureFolderTest
{
protected:
    void SetUp() override
    {
        UserTextureFolderTest::SetUp();
        // The textures subfolder of the user folder has to exist before the texture files below
        // can be written.
        QDir().mkpath(m_User + "textures");
    }
    // A user texture file whose 16-bit values are all value.
    void WriteTexture(CUserTextures& textures, int number, uint16_t value)
    {
        // kUserTextureFileBytes / 2 sixteen-bit values, written back as the full byte length of a
        // user texture file.
        const std::vector<uint16_t> data(size_t(kUserTextureFileBytes / 2), value);
        QFile file(textures.FilePath(number));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char*>(data.data()), kUserTextureFileBytes);
    }
    // A file that cannot be opened reads as an empty array.
    static QByteArray Read(const QString& path)
    {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }
    static void Write(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // The set as one hash over all 64 numbers (file or none).
    QByteArray SetHash(CUserTextures& textures)
    {
        // Each of the 64 numbers adds either its file's bytes or "-". An absent file therefore
        // hashes differently from an empty one, and any change to the set changes the hash.
        QCryptographicHash hash(QCryptographicHash::Sha1);
        for (int u = 0; u < 64; ++u)
            hash.addData(QFile::exists(textures.FilePath(u)) ? Read(textures.FilePath(u)) : QByteArray("-"));
        return hash.result();
    }
    // Four little-endian bytes of count followed by the presence bytes as given. Header(64,
    // presence) is 68 bytes when presence has 64 entries.
    static QByteArray Header(qint32 count, const QByteArray& presence)
    {
        QByteArray bytes(4, 0);
        qToLittleEndian<qint32>(count, bytes.data());
        return bytes + presence;
    }
};

TEST_F(TextureDatabaseTest, WriterLayoutWithNumbersZeroAndSixtyThree)
{
    CUserTextures textures(m_User, m_Folders);
    WriteTexture(textures, 0, 0x1234);
    WriteTexture(textures, 63, 0xAB00);
    // The slots were never loaded: the writer loads them instead of writing an empty set.
    const QString path = m_Dir.path() + "/set.tdb";
    ASSERT_EQ(SaveTextureDatabase(textures, path), 0);
    const QByteArray file = Read(path);
    ASSERT_EQ(file.size(), 6291524);
    QByteArray presence(64, 0);
    presence[0] = 1;
    presence[63] = 1;
    EXPECT_EQ(file.left(68), Header(64, presence));
    // The writer keeps only the high byte of each 16-bit value, so 0x1234 becomes a block of 0x12.
    // Blocks follow in number order.
    EXPECT_EQ(file.mid(68, int(kBlock)), QByteArray(int(kBlock), char(0x12)));   // high bytes of number 0
    EXPECT_EQ(file.mid(68 + int(kBlock)), QByteArray(int(kBlock), char(0xAB)));  // then number 63

    // No textures at all: count and 64 zero bytes.
    textures.SelectivePainterRemoveAllUserTextures();
    ASSERT_EQ(SaveTextureDatabase(textures, path), 0);
    EXPECT_EQ(Read(path), Header(64, QByteArray(64, 0)));
    EXPECT_EQ(SaveTextureDatabase(textures, QString()), USERTEXTURE_NO_PATH);
}

TEST_F(TextureDatabaseTest, ReaderExpandsPresentBlocksAndReplacesTheSet)
{
    CUserTextures textures(m_User, m_Folders);
    WriteTexture(textures, 5, 0x7777);
    WriteTexture(textures, 40, 0x7777);
    // Count 8; number 5 present with the byte 2 (any non-zero counts), number 7 with 1.
    QByteArray presence(8, 0);
    presence[5] = 2;
    presence[7] = 1;
    // The reader widens each byte v to v * 257, so 255 becomes 65535, 1 becomes 257 and the zero
    // rest stays 0.
    QByteArray block(int(kBlock), 0);
    block[0] = char(255);
    block[1] = char(1);
    const QString path = m_Dir.path() + "/in.tdb";
    // Blocks follow presence order: the first belongs to number 5 and the 0x40 block to number 7.
    Write(path, Header(8, presence) + block + QByteArray(int(kBlock), char(0x40)));
    ASSERT_EQ(LoadTextureDatabase(textures, path), 0);
    const QByteArray five = Read(textures.FilePath(5));
    ASSERT_EQ(five.size(), kUserTextureFileBytes);
    const auto* values = reinterpret_cast<const uint16_t*>(five.constData());
    EXPECT_EQ(values[0], 65535);
    EXPECT_EQ(values[1], 257);
    EXPECT_EQ(values[2], 0);
    // Byte 0x40 widened by 257 gives 0x4040 at any position, here value 9.
    EXPECT_EQ(reinterpret_cast<const uint16_t*>(Read(textures.FilePath(7)).constData())[9], 0x4040);
    for (int u = 0; u < 64; ++u)
        EXPECT_EQ(QFile::exists(textures.FilePath(u)), u == 5 || u == 7) << u;  // 40 (beyond the count) is gone
    // The slots were reloaded.
    ASSERT_NE(RZ_UI_GetTexturePointer(807), nullptr);
    // The reloaded slot keeps 8-bit values, so its first byte is the block's 0x40 again.
    EXPECT_EQ(static_cast<const unsigned char*>(RZ_UI_GetTexturePointer(807))[0], 0x40);
    // ".tdb" is appended only when the name lacks it, and the check ignores case.
    EXPECT_EQ(TextureDatabasePath("a/set"), QString("a/set.tdb"));
    EXPECT_EQ(TextureDatabasePath("a/SET.TDB"), QString("a/SET.TDB"));
}

TEST_F(TextureDatabaseTest, FilesThatAreNoDatabaseLeaveTheSetIntact)
{
    CUserTextures textures(m_User, m_Folders);
    WriteTexture(textures, 2, 0x2222);
    WriteTexture(textures, 9, 0x9999);
    const QByteArray before = SetHash(textures);
    QByteArray one(64, 0);
    one[3] = 1;
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"truncated block", Header(64, one) + QByteArray(int(kBlock) - 1, 0)},
        {"block too many", Header(64, one) + QByteArray(int(kBlock) + 3, 0)},
        {"count 65", Header(65, QByteArray(65, 0))},
        {"count -1", Header(-1, QByteArray())},
        {"short presence", Header(64, QByteArray(10, 0))},
    };
    for (const auto& c : cases) {
        const QString path = m_Dir.path() + "/bad.tdb";
        Write(path, c.bytes);
        EXPECT_EQ(LoadTextureDatabase(textures, path), USERTEXTURE_FAILED) << c.name;
        EXPECT_EQ(SetHash(textures), before) << c.name;
    }
    // A missing file fails the same way and also leaves the set alone.
    EXPECT_EQ(LoadTextureDatabase(textures, m_Dir.path() + "/missing.tdb"), USERTEXTURE_FAILED);
    EXPECT_EQ(SetHash(textures), before);
}

TEST_F(TextureDatabaseTest, FolderInTheFilesPlaceFailsTheSave)
{
    CUserTextures textures(m_User, m_Folders);
    WriteTexture(textures, 1, 0x1111);
    // A folder in the file's place cannot be written.
    const QString folder = m_Dir.path() + "/taken.tdb";
    // A directory sits at the target path, so the save cannot create a file there.
    QDir().mkpath(folder);
    EXPECT_EQ(SaveTextureDatabase(textures, folder), USERTEXTURE_FAILED);
    EXPECT_TRUE(QFileInfo(folder).isDir());
}

TEST_F(TextureDatabaseTest, ReadOnlyFolderKeepsTheOldDatabase)
{
    CUserTextures textures(m_User, m_Folders);
    WriteTexture(textures, 1, 0x1111);
    const QString locked = m_Dir.path() + "/locked";
    QDir().mkpath(locked);
    Write(locked + "/old.tdb", "old");
    // Only read and execute remain for the owner, so creating files in the folder should fail.
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner);
    QFile probe(locked + "/probe");
    // When the probe can still be created, as it can for root, the folder is made writable again
    // and the test is skipped.
    if (probe.open(QIODevice::WriteOnly)) {  // root writes anyway
        probe.close();
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        GTEST_SKIP() << "the read-only folder is writable for this user";
    }
    EXPECT_EQ(SaveTextureDatabase(textures, locked + "/old.tdb"), USERTEXTURE_FAILED);
    // Write permission is restored before the check so the temporary directory can still be
    // removed.
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The failed save leaves the earlier file's bytes as they were.
    EXPECT_EQ(Read(locked + "/old.tdb"), QByteArray("old"));
}

}  // namespace
