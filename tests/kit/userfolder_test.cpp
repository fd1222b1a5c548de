#include "kit/userfolder.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace
{

// Sets an environment variable for the life of the object and restores it afterwards.
class ScopedEnv
{
public:
    ScopedEnv(const char* name, const QByteArray& value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name))
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~ScopedEnv()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    const char* m_name;
    bool m_had;
    QByteArray m_old;
};

class UserFolderTest : public testing::Test
{
protected:
    void TearDown() override { Helper::SetUserFolder(QString()); }
    QTemporaryDir m_dir;
};

}  // namespace

// The set folder wins over the environment, gets its "/" and is created with its parents.
TEST_F(UserFolderTest, SetFolderIsUsedAndCreated)
{
    ASSERT_TRUE(m_dir.isValid());
    const ScopedEnv env("NEVKO_USER_DIR", QFile::encodeName(m_dir.filePath("fromenv")));
    const QString folder = m_dir.filePath("set/deeper");
    Helper::SetUserFolder(folder);
    EXPECT_EQ(Helper::UserFolder(), folder + "/");
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_FALSE(QFileInfo::exists(m_dir.filePath("fromenv")));

    Helper::SetUserFolder(folder + "/");
    EXPECT_EQ(Helper::UserFolder(), folder + "/");  // no second "/"
}

// Without a set folder the environment variable names it, then the home folder's "Nevko".
TEST_F(UserFolderTest, EnvironmentThenHomeDefault)
{
    ASSERT_TRUE(m_dir.isValid());
    const ScopedEnv home("HOME", QFile::encodeName(m_dir.filePath("home")));
    {
        const ScopedEnv env("NEVKO_USER_DIR", QFile::encodeName(m_dir.filePath("fromenv")));
        EXPECT_EQ(Helper::UserFolder(), m_dir.filePath("fromenv") + "/");
        EXPECT_TRUE(QFileInfo(m_dir.filePath("fromenv")).isDir());
    }
    const ScopedEnv env("NEVKO_USER_DIR", QByteArray());
    EXPECT_EQ(Helper::UserFolder(), m_dir.filePath("home") + "/Nevko/");
    EXPECT_TRUE(QFileInfo(m_dir.filePath("home/Nevko")).isDir());
}
