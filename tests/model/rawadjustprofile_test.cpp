// RAW profile files in a temporary home folder: the committed fixture, the integrity value,
// rejected files, value forms, inactive values, identities and a full round trip.
#include <gtest/gtest.h>
#include "tests/shared/buildpaths.h"

#include "model/rawadjustdesc.h"
#include "model/rawadjustprofile.h"
#include "modeltestsupport.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>

namespace {

using P = CRawModuleProfile;
using D = SRawModuleData;

// This is the committed camera profile in the source tree. The first test copies it into the
// temporary home before loading.
const QString kFixture = buildpaths::InSource("/tests/data/rawprofiles/Nevko Test Camera.prf");

// Each test points HOME at its own temporary folder. The profile folders that Store writes to and
// the tests read from are found under it.
class RawProfiles : public ::testing::Test
{
protected:
    QTemporaryDir home;
    // This keeps the caller's HOME so TearDown can put it back after each test.
    QByteArray oldHome;
    CRawModuleValueContainer values;
    SRawModuleData defaults;

    void SetUp() override
    {
        modeltest::EnsureApplication();
        oldHome = qgetenv("HOME");
        qputenv("HOME", home.path().toUtf8());
        values.SetAllAvailable();
        // A side of 4000 activates every value with a minimum side, so stored profiles write all
        // keys. The defaults are taken only after activation.
        Activate(4000);
        defaults = values.DefaultData();
    }
    void TearDown() override { qputenv("HOME", oldHome); }
    // This helper runs activation while discarding the register's count lines.
    void Activate(int side)
    {
        testing::internal::CaptureStdout();
        values.Activate(side);
        testing::internal::GetCapturedStdout();
    }
    // A valid profile of the type with the given file name and a few non-neutral values.
    P Make(const QString& file, int type)
    {
        P p;
        p.m_Data = defaults;
        // The hash is computed from the same file name given here. If a different name were
        // passed, Load would reject the file as renamed (see 290).
        p.SetFilename(file);
        p.m_Data.iType = type;
        p.m_Data.strName = QStringLiteral("Testprofil");
        p.m_Data.strHash = P::sHashFilename(file);
        p.m_Data.SetValue(D::eFX_SEPIA, 0.7f);
        // This uses the bool overload: the autofit switch is stored off, unlike its default.
        p.m_Data.SetValue(D::eDISTORTION_AUTOFIT, false);
        return p;
    }
    bool Store(const P& p)
    {
        testing::internal::CaptureStdout();
        const bool ok = p.Store();
        testing::internal::GetCapturedStdout();
        return ok;
    }
    // The profile argument is optional, so callers that only need the accept or reject result pass
    // nothing.
    bool Load(const QString& path, int type, P* p = nullptr)
    {
        testing::internal::CaptureStdout();
        const bool ok = P::sLoad(path, type, defaults, p);
        testing::internal::GetCapturedStdout();
        return ok;
    }
};

TEST_F(RawProfiles, TheCommittedFixtureLoads)
{
    ASSERT_TRUE(QDir().mkpath(P::sDirName()));
    const QString path = P::sDirName() + QStringLiteral("/Nevko Test Camera.prf");
    ASSERT_TRUE(QFile::copy(kFixture, path));
    P p;
    // Type 0 is the camera profile kind kept in sDirName. User profiles (type 1) live in
    // sUserDirName.
    ASSERT_TRUE(Load(path, 0, &p));
    EXPECT_EQ(p.GetName(), QStringLiteral("Testprofil"));
    EXPECT_EQ(p.GetFilename(), QStringLiteral("Nevko Test Camera"));
    // The id replaces the spaces of the file name with underscores.
    EXPECT_EQ(p.GetId(), QStringLiteral("Nevko_Test_Camera"));
    EXPECT_FLOAT_EQ(p.m_Data.GetValue(D::eFX_SEPIA), 0.7f);
    // The temperature keeps its neutral relative value of 4700 / 13500, because the fixture only
    // changes sepia and autofit.
    EXPECT_FLOAT_EQ(p.m_Data.GetValue(D::eWHITEBALANCE_TEMPERATURE), 4700.0f / 13500.0f);
    EXPECT_FALSE(p.m_Data.GetValue(D::eDISTORTION_AUTOFIT));
    EXPECT_EQ(p.m_Data.iVersionMajor, 1);
}

TEST_F(RawProfiles, IntegrityValueAndRejectedFiles)
{
    const QString hash = P::sHashFilename(QStringLiteral("UserProfile0.prf"));
    // The integrity value is 32 lower-case hex digits, and it depends on the file name.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(hash).hasMatch());
    EXPECT_NE(hash, P::sHashFilename(QStringLiteral("UserProfile1.prf")));
    EXPECT_EQ(P::sCreateUserFullFilename(0), QStringLiteral("UserProfile0.prf"));
    EXPECT_EQ(P::sCreateUserFullFilename(12), QStringLiteral("UserProfile12.prf"));

    ASSERT_TRUE(Store(Make(QStringLiteral("UserProfile0.prf"), 1)));
    const QString user = P::sUserDirName() + QStringLiteral("/UserProfile0.prf");
    EXPECT_TRUE(Load(user, 1));
    // Renamed on disk: the hash no longer fits.
    const QString renamed = P::sUserDirName() + QStringLiteral("/UserProfile5.prf");
    ASSERT_TRUE(QFile::copy(user, renamed));
    EXPECT_FALSE(Load(renamed, 1));
    // A user profile in the camera folder: wrong type.
    ASSERT_TRUE(QDir().mkpath(P::sDirName()));
    const QString moved = P::sDirName() + QStringLiteral("/UserProfile0.prf");
    ASSERT_TRUE(QFile::copy(user, moved));
    // A file stored as a user profile is refused when it is read as type 0, even from the camera
    // folder.
    EXPECT_FALSE(Load(moved, 0));
    // Minor version 7 is accepted, a missing major version is not.
    {
        // Each QSettings lives in its own block so its changes reach the file before the next Load
        // reads it.
        QSettings s(user, QSettings::IniFormat);
        s.setValue(QStringLiteral("Header/iVersionMinor"), 7);
    }
    EXPECT_TRUE(Load(user, 1));
    {
        QSettings s(user, QSettings::IniFormat);
        s.remove(QStringLiteral("Header/iVersionMajor"));
    }
    EXPECT_FALSE(Load(user, 1));
}

TEST_F(RawProfiles, ValueFormsAndInactiveValues)
{
    const P p = Make(QStringLiteral("Maker Model 5D.prf"), 0);
    ASSERT_TRUE(Store(p));
    const QString path = P::sDirName() + QStringLiteral("/Maker Model 5D.prf");
    {
        QSettings s(path, QSettings::IniFormat);
        // Floats are written with nine significant digits. 0.7 appears as its nearest float, which
        // makes exact round trips possible (see 389).
        EXPECT_EQ(s.value(QStringLiteral("Param/eFX_SEPIA")).toString(), QStringLiteral("0.699999988"));
        s.setValue(QStringLiteral("Param/eFX_GRAIN"), QStringLiteral("0.25"));
        // 1.7 is above the relative range and is read back clamped to 1.0.
        s.setValue(QStringLiteral("Param/eFX_AURA"), QStringLiteral("1.7"));
        // Qt writes this value in its own variant form. The reader accepts that form as well as
        // plain decimal strings.
        s.setValue(QStringLiteral("Param/eFX_FOG"), QVariant::fromValue(0.125f));  // Qt's own form
    }
    P read;
    ASSERT_TRUE(Load(path, 0, &read));
    EXPECT_FLOAT_EQ(read.m_Data.GetValue(D::eFX_GRAIN), 0.25f);
    EXPECT_FLOAT_EQ(read.m_Data.GetValue(D::eFX_AURA), 1.0f);
    EXPECT_FLOAT_EQ(read.m_Data.GetValue(D::eFX_FOG), 0.125f);

    // On a 400 x 300 series banding is inactive: no key is written, an old key stays, and
    // reading ignores it for the default.
    {
        QSettings s(path, QSettings::IniFormat);
        s.setValue(QStringLiteral("Param/eDENOISE_BANDING"), QStringLiteral("0.9"));
    }
    Activate(300);
    P small = p;
    small.m_Data.SetValue(D::eDENOISE_BANDING, 0.4f);
    // Banding is inactive at side 300, so Store skips its key and leaves the old 0.9 on disk
    // untouched.
    ASSERT_TRUE(Store(small));
    {
        QSettings s(path, QSettings::IniFormat);
        EXPECT_EQ(s.value(QStringLiteral("Param/eDENOISE_BANDING")).toString(), QStringLiteral("0.9"));
    }
    SRawModuleData ownDefaults = defaults;
    ownDefaults.SetValue(D::eDENOISE_BANDING, 0.3f);
    testing::internal::CaptureStdout();
    // The value on disk (0.9) is ignored for an inactive value. The caller's default (0.3) is used
    // and the skip is logged.
    ASSERT_TRUE(P::sLoad(path, 0, ownDefaults, &read));
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_FLOAT_EQ(read.m_Data.GetValue(D::eDENOISE_BANDING), 0.3f);
    EXPECT_NE(log.find("  SRawModuleData::ReadFromSettings() -> Skipping unused value 'eDENOISE_BANDING' -> "
                       "Using default."),
              std::string::npos);

    const QString fresh = P::sDirName() + QStringLiteral("/Fresh.prf");
    ASSERT_TRUE(Store(Make(QStringLiteral("Fresh.prf"), 0)));
    QSettings s(fresh, QSettings::IniFormat);
    EXPECT_FALSE(s.contains(QStringLiteral("Param/eDENOISE_BANDING")));
    // Quality still has its key at side 300. Its minimum side lies between 1 and 300, because it
    // was inactive at 0 in the catalogue test.
    EXPECT_TRUE(s.contains(QStringLiteral("Param/eDENOISE_QUALITY")));
}

TEST_F(RawProfiles, NamesAndIdentities)
{
    P a, b;
    a.SetFilename(QStringLiteral("Maker Model 5D.prf"));
    b.SetFilename(QStringLiteral("Maker_Model_5D.prf"));
    // File names that differ only by a space versus an underscore produce equal descriptors.
    EXPECT_EQ(a.GetDesc(), b.GetDesc());
    EXPECT_EQ(a.GetFilename(), QStringLiteral("Maker Model 5D"));
    EXPECT_EQ(a.GetFullFilename(), QStringLiteral("Maker Model 5D.prf"));
    P c;
    c.SetFilename(QStringLiteral(".prf"));
    // For a bare ".prf" the whole text is taken as the base name, and the extension is appended
    // again.
    EXPECT_EQ(c.GetFullFilename(), QStringLiteral(".prf.prf"));
    c.SetFilename(QStringLiteral("UserProfile3.prf"));
    EXPECT_EQ(c.GetFilename(), QStringLiteral("UserProfile3"));
    P::SDesc user = b.GetDesc();
    user.iType = 1;
    // Descriptors with equal ids still differ when their profile types differ.
    EXPECT_NE(user, a.GetDesc());
    EXPECT_FALSE(P::SDesc().IsSet());
    // The descriptor converts to a QVariant and back unchanged.
    const QVariant v = a.GetDesc();
    EXPECT_EQ(v.value<P::SDesc>(), a.GetDesc());
}

TEST_F(RawProfiles, FullRecordRoundTripAndFailedWrite)
{
    P p = Make(QStringLiteral("UserProfile1.prf"), 1);
    // Every value gets a distinct setting: 0.005 + 0.01 * v, so 0.005 for value 0 and 0.795 for
    // value 79.
    for (int v = 0; v < 80; ++v)
        p.m_Data.SetValue(static_cast<D::EValueFloat>(v), 0.01f * (float)v + 0.005f);
    p.m_Data.SetValue(D::ePANORAMA_MODE, true);
    ASSERT_TRUE(Store(p));
    P read;
    ASSERT_TRUE(Load(P::sUserDirName() + QStringLiteral("/UserProfile1.prf"), 1, &read));
    EXPECT_TRUE(read.m_Data.AreSettingsEqual(p.m_Data));
    // Exact equality is expected, not a tolerance, because nine significant digits reproduce every
    // float.
    for (int v = 0; v < 80; ++v)
        EXPECT_EQ(read.m_Data.GetValue(static_cast<D::EValueFloat>(v)),
                  p.m_Data.GetValue(static_cast<D::EValueFloat>(v))) << v;
    EXPECT_TRUE(read == p);

    // The family folder cannot be made (a file stands in its way): reported, nothing written.
    const QString blocked = home.path() + QStringLiteral("/other");
    QDir().mkpath(blocked);
    qputenv("HOME", blocked.toUtf8());
    // A plain file is created at the path where the profile base folder would go under the new
    // HOME. The folder cannot be made, so Store must return false.
    QFile block(P::sDirBaseName());
    ASSERT_TRUE(block.open(QIODevice::WriteOnly));
    block.close();
    EXPECT_FALSE(Store(p));
}

}  // namespace

