// User textures of selective painting: slot range, presence by file, removal, reload, and
// filling the empty numbers by blending the existing ones.
#include "model/usertextures.h"

#include "engine/core/RZ_memory.h"
#include "modeltestsupport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

// A user texture file of one 16-bit value (the 8-bit slot then holds value >> 8).
void WriteUniform(const QString& path, unsigned short value)
{
    QDir().mkpath(QFileInfo(path).path());
    const std::vector<unsigned short> data(size_t(kUserTextureFileBytes / 2), value);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(reinterpret_cast<const char*>(data.data()), kUserTextureFileBytes);
}

QByteArray Hash(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1);
}

// First 16-bit red value of a texture file.
unsigned short FirstValue(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    unsigned short value = 0;
    file.read(reinterpret_cast<char*>(&value), 2);
    return value;
}

class UserTexturesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        modeltest::EnsureApplication();
        m_User = m_Dir.path() + "/";
        m_Folders = {m_User + "Addons/textures/", m_User + "textures/", m_User + "system/"};
    }
    void TearDown() override
    {
        RZ_UI_FreeTexturesData();
        for (int slot = 0; slot < RZ_TEXTURE_SLOTS; ++slot)
            RZ_UI_SetTextureNeeded(slot, 0);
    }

    QTemporaryDir m_Dir;
    QString m_User;
    STextureFolders m_Folders;
};

TEST_F(UserTexturesTest, SlotRangePresenceAndRemoval)
{
    CUserTextures textures(m_User, m_Folders);
    EXPECT_EQ(CUserTextures::FileName(7), "sp_007.dat");
    WriteUniform(textures.FilePath(5), 0x4000);
    QFile(m_User + "textures/sp_064.dat").open(QIODevice::WriteOnly);
    QFile(m_User + "textures/sp_-01.dat").open(QIODevice::WriteOnly);
    EXPECT_TRUE(textures.SelectivePainterIsUserTexture(805));
    EXPECT_FALSE(textures.SelectivePainterIsUserTexture(806));
    EXPECT_FALSE(textures.SelectivePainterIsUserTexture(799));
    EXPECT_FALSE(textures.SelectivePainterIsUserTexture(864));
    EXPECT_EQ(textures.SelectivePainterRemoveUserTexture(864), USERTEXTURE_BAD_SLOT);
    EXPECT_TRUE(QFile::exists(m_User + "textures/sp_064.dat"));
    EXPECT_EQ(textures.SelectivePainterRemoveUserTexture(806), 0);  // no file: no error

    textures.SelectivePainterUpdateTextures();
    ASSERT_NE(RZ_UI_GetTexturePointer(805), nullptr);
    EXPECT_EQ(static_cast<const unsigned char*>(RZ_UI_GetTexturePointer(805))[0], 0x40);
    EXPECT_EQ(RZ_UI_GetTextureItemsize(805), 3);
    EXPECT_EQ(RZ_UI_GetTextureTyp(805), 1);
    // A number without a file: a zeroed 8-bit slot, and still no user texture.
    const auto* empty = static_cast<const unsigned char*>(RZ_UI_GetTexturePointer(806));
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(RZ_UI_GetTextureSizeX(806), 1024);
    EXPECT_EQ(empty[0] + empty[3 * 1024 * 1024 - 1], 0);
    EXPECT_FALSE(textures.SelectivePainterIsUserTexture(806));

    EXPECT_EQ(textures.SelectivePainterRemoveUserTexture(805), 0);
    EXPECT_FALSE(QFile::exists(textures.FilePath(5)));
    EXPECT_NE(RZ_UI_GetTexturePointer(805), nullptr);  // the registry stays until a reload
    textures.SelectivePainterFreeTextures();
    EXPECT_EQ(RZ_UI_GetTexturePointer(805), nullptr);
    EXPECT_EQ(RZ_UI_GetTextureSizeX(805), -1);
}

// Only the four corners: linear weights; number 9 = (0.798 c0 + 0.131 c7 + 0.131 c56) / 1.060.
TEST_F(UserTexturesTest, FillingFromTheFourCorners)
{
    CUserTextures textures(m_User, m_Folders);
    const int corners[] = {0, 7, 56, 63};
    const int values[] = {200, 100, 50, 255};
    for (int i = 0; i < 4; ++i)
        WriteUniform(textures.FilePath(corners[i]), static_cast<unsigned short>(values[i] << 8));
    QByteArray before[4];
    for (int i = 0; i < 4; ++i)
        before[i] = Hash(textures.FilePath(corners[i]));

    // The slots were never loaded: the operation loads them itself.
    EXPECT_EQ(textures.SelectivePainterCreateAllTexturesFromUserTextures(), 0);
    for (int u = 0; u < 64; ++u)
        ASSERT_EQ(QFileInfo(textures.FilePath(u)).size(), kUserTextureFileBytes) << u;
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Hash(textures.FilePath(corners[i])), before[i]);
    const double expected9 = (0.798 * 200 + 0.131 * 100 + 0.131 * 50) / 1.060 / 255.0 * 65535.0;
    EXPECT_NEAR(FirstValue(textures.FilePath(9)), expected9, 40.0);
    // Row 0 between corners 0 and 7 leans towards the nearer corner.
    EXPECT_GT(FirstValue(textures.FilePath(1)), FirstValue(textures.FilePath(6)));
    ASSERT_NE(RZ_UI_GetTexturePointer(809), nullptr);
    EXPECT_NEAR(static_cast<const unsigned char*>(RZ_UI_GetTexturePointer(809))[0], expected9 / 256.0, 1.0);
}

TEST_F(UserTexturesTest, UniformSourcesGiveTheirValueTimes257)
{
    CUserTextures textures(m_User, m_Folders);
    for (int u : {0, 7, 56, 63, 20})
        WriteUniform(textures.FilePath(u), 0x8000);  // 8-bit 128
    ASSERT_EQ(textures.SelectivePainterCreateAllTexturesFromUserTextures(), 0);
    for (int u : {1, 27, 62})
        EXPECT_NEAR(FirstValue(textures.FilePath(u)), 128 * 257, 2) << u;
}

}  // namespace
