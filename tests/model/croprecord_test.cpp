// Crop record and aspect ratios: defaults, the ratio table, text forms, storage (float
// variants as older settings files hold them and decimal text, fallbacks, clamping) and a committed settings fixture.
#include "model/croprecord.h"
#include "tests/shared/buildpaths.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A default-built ratio is the free kind. Both sides and both fixed sides read 1, Ratio() gives -1
// (the value a reset crop record holds in fAspectRatio), and the side inputs are off.
TEST(AspectRatio, NewRatioIsFreeWithUnitSides)
{
    CAspectRatio r;
    EXPECT_EQ(r.Get(), CAspectRatio::eRATIO_FREE);
    EXPECT_EQ(r.GetValue(0), 1.0f);
    EXPECT_EQ(r.GetValue(1), 1.0f);
    EXPECT_EQ(r.FixedA(), 1.0f);
    EXPECT_EQ(r.FixedB(), 1.0f);
    EXPECT_EQ(r.Ratio(), -1.0f);
    EXPECT_FALSE(r.InputAvailable());
}

// Each row's Ratio() is side a over side b, so a row whose b is larger, such as 20 by 30, yields
// about 0.667 rather than 1.5. Every listed kind takes side input, and its name reads back to the
// same kind.
TEST(AspectRatio, TableRows)
{
    struct SCase { CAspectRatio::ERatios e; float a, b; const char* name; };
    const SCase cases[] = {
        {CAspectRatio::eRATIO_FREE_AB, 1.f, 1.f, "eRATIO_FREE_AB"},
        {CAspectRatio::eRATIO_FOTO_00, 10.f, 7.f, "eRATIO_FOTO_00"},
        {CAspectRatio::eRATIO_FOTO_15, 20.f, 30.f, "eRATIO_FOTO_15"},
        {CAspectRatio::eRATIO_MITTELFORMAT_06, 6.f, 9.f, "eRATIO_MITTELFORMAT_06"},
        {CAspectRatio::eRATIO_MISC_02, 28.f, 28.f, "eRATIO_MISC_02"},
        {CAspectRatio::eRATIO_PORTRAIT_05, 3.f, 4.f, "eRATIO_PORTRAIT_05"},
        {CAspectRatio::eRATIO_DIN_03, 25.f, 35.3f, "eRATIO_DIN_03"},
        {CAspectRatio::eRATIO_GOLDEN_RATIO_00, 16.18f, 10.f, "eRATIO_GOLDEN_RATIO_00"},
        {CAspectRatio::eRATIO_POSTCARD_06, 17.78f, 12.7f, "eRATIO_POSTCARD_06"},
        {CAspectRatio::eRATIO_MONITOR_08, 16.f, 9.f, "eRATIO_MONITOR_08"},
        {CAspectRatio::eRATIO_MONITOR_15, 16.f, 25.f, "eRATIO_MONITOR_15"},
    };
    for (const SCase& c : cases) {
        CAspectRatio r;
        r.Set(c.e);
        EXPECT_EQ(r.Get(), c.e) << c.name;
        EXPECT_EQ(r.GetValue(0), c.a) << c.name;
        EXPECT_EQ(r.GetValue(1), c.b) << c.name;
        EXPECT_FLOAT_EQ(r.Ratio(), c.a / c.b) << c.name;
        EXPECT_TRUE(r.InputAvailable()) << c.name;
        EXPECT_EQ(r.ToString(c.e), QString::fromLatin1(c.name));
        EXPECT_EQ(r.FromString(QString::fromLatin1(c.name)), c.e);
    }
    CAspectRatio r;
    r.Set(CAspectRatio::eRATIO_FOTO_00);
    // Exact float compare: 10 / 7 computed in float is 1.4285715.
    EXPECT_EQ(r.Ratio(), 1.4285715f);
    // Every name is distinct and found again.
    for (int i = 0; i < CAspectRatio::kRatioCount; ++i) {
        // Covers every index from 0 to kRatioCount - 1, including kinds not listed above, so a
        // kind whose name is missing or shared with another kind fails here.
        const auto e = static_cast<CAspectRatio::ERatios>(i);
        EXPECT_EQ(r.FromString(r.ToString(e)), e) << i;
    }
}

TEST(AspectRatio, SidesClampAndOddInput)
{
    CAspectRatio r;
    // Sides are clamped into 1 to 999.99, so 0.5 is raised to 1 and 5000 is lowered to 999.99.
    r.SetValue(0, 0.5f);
    EXPECT_EQ(r.GetValue(0), 1.0f);
    r.SetValue(1, 5000.f);
    EXPECT_EQ(r.GetValue(1), 999.99f);
    // Only indices 0 and 1 are sides. Index 2 is ignored on write, reads as -1 and leaves the kind
    // free.
    r.SetValue(2, 7.f);
    EXPECT_EQ(r.GetValue(2), -1.0f);
    EXPECT_EQ(r.Get(), CAspectRatio::eRATIO_FREE);

    // SetFixedAB keeps 0.5 as given in FixedA. Once the fixed kind is chosen, the shown side is
    // clamped to 1 and Ratio() uses it, giving 1 / 3 rather than 0.5 / 3. This kind takes no side
    // input.
    r.SetFixedAB(0.5f, 3.f);
    r.Set(CAspectRatio::eRATIO_FREE_AB_FIXED);
    EXPECT_EQ(r.GetValue(0), 1.0f);
    EXPECT_EQ(r.GetValue(1), 3.0f);
    EXPECT_EQ(r.Ratio(), 0.33333334f);
    EXPECT_EQ(r.FixedA(), 0.5f);
    EXPECT_FALSE(r.InputAvailable());

    // An enum value outside the table keeps the previous kind but leaves no usable sides: the side
    // and Ratio() both read -1.
    r.Set(static_cast<CAspectRatio::ERatios>(72));
    EXPECT_EQ(r.Get(), CAspectRatio::eRATIO_FREE_AB_FIXED);
    EXPECT_EQ(r.GetValue(0), -1.0f);
    EXPECT_EQ(r.Ratio(), -1.0f);

    // Names match only in their exact letter case. A near name, a lower-case name or empty text
    // all fall back to the free kind, and an unknown value prints as the free kind's name.
    EXPECT_EQ(r.FromString(QStringLiteral("erATIO_FREE_AB")), CAspectRatio::eRATIO_FREE);
    EXPECT_EQ(r.FromString(QStringLiteral("eratio_free_ab")), CAspectRatio::eRATIO_FREE);
    EXPECT_EQ(r.FromString(QString()), CAspectRatio::eRATIO_FREE);
    EXPECT_EQ(r.ToString(static_cast<CAspectRatio::ERatios>(80)), QStringLiteral("eRATIO_FREE"));
}

class CropRecordStorage : public ::testing::Test
{
protected:
    // Each test gets a new temporary directory, so every ini file starts absent and is removed
    // with the fixture.
    QString Path(const char* name) { return m_Dir.filePath(QLatin1String(name)); }
    QTemporaryDir m_Dir;
};

// The values a reset record holds: the whole picture, -1 for both ratios, no helper, an empty
// caption at the bottom without background at normal size in Arial, and the free aspect kind.
void ExpectReset(const SCropData& d)
{
    EXPECT_FALSE(d.bIsCropUsed);
    EXPECT_EQ(d.rRectCropRel.Left(), 0.f);
    EXPECT_EQ(d.rRectCropRel.Top(), 0.f);
    EXPECT_EQ(d.rRectCropRel.Right(), 1.f);
    EXPECT_EQ(d.rRectCropRel.Bottom(), 1.f);
    EXPECT_EQ(d.fAspectRatio, -1.f);
    EXPECT_EQ(d.fHelperRatio, -1.f);
    EXPECT_EQ(d.eHelper, SCropData::eHELPER_NONE);
    EXPECT_TRUE(d.strText.isEmpty());
    EXPECT_TRUE(d.bIsBottom);
    EXPECT_FALSE(d.bHasBackground);
    EXPECT_EQ(d.eTextSize, SCropData::eTXT_NORMAL);
    EXPECT_EQ(d.strFontName, QStringLiteral("Arial"));
    EXPECT_EQ(d.aspectRatio.Get(), CAspectRatio::eRATIO_FREE);
}

TEST_F(CropRecordStorage, MissingGroupLoadsAResetRecord)
{
    QSettings s(Path("empty.ini"), QSettings::IniFormat);
    SCropData d;
    d.bIsCropUsed = true;
    d.strText = QStringLiteral("x");
    // Load over a file with no crop keys replaces the fields set just before with reset values
    // instead of keeping them.
    d.Load(s);
    ExpectReset(d);
    // A default result counts as rejected and carries the same reset record.
    SCropResult result;
    EXPECT_TRUE(result.bRejected);
    ExpectReset(result.sCropData);
}

TEST_F(CropRecordStorage, SaveLoadKeepsEveryField)
{
    SCropData d;
    d.bIsCropUsed = true;
    d.rRectCropRel.Set(0.1f, 0.2f, 0.7f, 0.9f);
    d.fAspectRatio = 1.7777778f;
    d.fHelperRatio = 0.381966f;
    d.bCenterEnabled = true;
    d.bFlipHelperX = true;
    d.bFlipHelperY = true;
    d.eHelper = SCropData::eHELPER_SPIRAL;
    d.aspectRatio.SetFixedAB(3.f, 2.f);
    d.aspectRatio.Set(CAspectRatio::eRATIO_FREE_AB_FIXED);
    d.bIsBottom = false;
    d.bHasBackground = true;
    d.eTextSize = SCropData::eTXT_LARGE;
    d.strText = QStringLiteral("Blüte am Morgen");
    d.strFontName = QStringLiteral("DejaVu Sans");
    {
        // The inner scope destroys this QSettings, which writes its changes to the file before the
        // second object reads it.
        QSettings s(Path("round.ini"), QSettings::IniFormat);
        s.beginGroup(QStringLiteral("CCropWindow"));
        d.Save(s);
        s.endGroup();
    }
    QSettings s(Path("round.ini"), QSettings::IniFormat);
    s.beginGroup(QStringLiteral("CCropWindow"));
    SCropData e;
    // Read back under the same group it was saved under. The text with a non-ASCII letter and the
    // fixed sides 3 and 2 come back unchanged.
    e.Load(s);
    EXPECT_TRUE(e.bIsCropUsed);
    EXPECT_EQ(e.rRectCropRel.Left(), 0.1f);
    EXPECT_EQ(e.rRectCropRel.Top(), 0.2f);
    EXPECT_EQ(e.rRectCropRel.Right(), 0.7f);
    EXPECT_EQ(e.rRectCropRel.Bottom(), 0.9f);
    EXPECT_EQ(e.fAspectRatio, 1.7777778f);
    EXPECT_EQ(e.fHelperRatio, 0.381966f);
    EXPECT_TRUE(e.bCenterEnabled && e.bFlipHelperX && e.bFlipHelperY);
    EXPECT_EQ(e.eHelper, SCropData::eHELPER_SPIRAL);
    EXPECT_EQ(e.aspectRatio.Get(), CAspectRatio::eRATIO_FREE_AB_FIXED);
    EXPECT_EQ(e.aspectRatio.GetValue(0), 3.f);
    EXPECT_EQ(e.aspectRatio.GetValue(1), 2.f);
    EXPECT_FALSE(e.bIsBottom);
    EXPECT_TRUE(e.bHasBackground);
    EXPECT_EQ(e.eTextSize, SCropData::eTXT_LARGE);
    EXPECT_EQ(e.strText, d.strText);
    EXPECT_EQ(e.strFontName, d.strFontName);
}

TEST_F(CropRecordStorage, FreeABSidesAreRederived)
{
    SCropData d;
    // Sides given to the free A:B kind are not kept: after a reload the kind returns, but both
    // sides read 1.
    d.aspectRatio.Set(3.f, 2.f, CAspectRatio::eRATIO_FREE_AB);
    {
        QSettings s(Path("ab.ini"), QSettings::IniFormat);
        // Saved and loaded at the file's top level, without a group.
        d.Save(s);
    }
    QSettings s(Path("ab.ini"), QSettings::IniFormat);
    SCropData e;
    e.Load(s);
    EXPECT_EQ(e.aspectRatio.Get(), CAspectRatio::eRATIO_FREE_AB);
    EXPECT_EQ(e.aspectRatio.GetValue(0), 1.f);
    EXPECT_EQ(e.aspectRatio.GetValue(1), 1.f);
}

TEST_F(CropRecordStorage, DecimalTextClampingAndUnknownNames)
{
    {
        QFile f(Path("hand.ini"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Load looks for an SCropData group below the current one, so this hand-written file is
        // read without beginGroup. Its values use decimal text, unknown names and edges outside 0
        // to 1.
        f.write("[SCropData]\n"
                "bIsCropUsed=true\n"
                "fRRectCropRelLeft=0.8\n"
                "fRRectCropRelTop=-0.2\n"
                "fRRectCropRelRight=0.3\n"
                "fRRectCropRelBottom=1.7\n"
                "fAspectRatio=abc\n"
                "fHelperRatio=@Variant(\\x0\\x0\\x0\\x87?P\\x0\\x0)\n"  // float variant 0.8125
                "eHelper=ehelper_lines\n"
                "eTextSize=eTXT_HUGE\n"
                "strText=Hallo\n"
                "CAspectRatio\\m_eRatio=eRATIO_MONITOR_08\n"
                "CAspectRatio\\m_fFixedA=4.5\n");
    }
    QSettings s(Path("hand.ini"), QSettings::IniFormat);
    SCropData d;
    d.Load(s);
    EXPECT_TRUE(d.bIsCropUsed);
    EXPECT_EQ(d.rRectCropRel.Left(), 0.8f);   // no order between edges
    EXPECT_EQ(d.rRectCropRel.Right(), 0.3f);
    EXPECT_EQ(d.rRectCropRel.Top(), 0.0f);    // clamped
    EXPECT_EQ(d.rRectCropRel.Bottom(), 1.0f);
    EXPECT_EQ(d.fAspectRatio, 0.0f);          // no number reads as 0
    EXPECT_EQ(d.fHelperRatio, 0.8125f);
    // Enum names are matched exactly, so the lower-case helper name and the unknown size name both
    // fall back to the defaults.
    EXPECT_EQ(d.eHelper, SCropData::eHELPER_NONE);
    EXPECT_EQ(d.eTextSize, SCropData::eTXT_NORMAL);
    EXPECT_EQ(d.strText, QStringLiteral("Hallo"));
    EXPECT_EQ(d.aspectRatio.Get(), CAspectRatio::eRATIO_MONITOR_08);
    // The nested CAspectRatio keys are read too; FixedB, absent from the file, stays at 1.
    EXPECT_EQ(d.aspectRatio.FixedA(), 4.5f);
    EXPECT_EQ(d.aspectRatio.FixedB(), 1.0f);
    // Values outside either enum print as that enum's default name.
    EXPECT_EQ(d.TextSizeToString(static_cast<SCropData::ETextSize>(7)), QStringLiteral("eTXT_NORMAL"));
    EXPECT_EQ(d.HelperToString(static_cast<SCropData::EHelper>(-1)), QStringLiteral("eHELPER_NONE"));
}

// A project file's crop group as this program writes it (float variants), committed so
// that a key renamed on both sides fails.
TEST(CropRecordFixture, ReadsTheCommittedProjectGroup)
{
    // The path points inside the source tree, so the committed file is read in place; its crop
    // group sits under CCropWindow as in a project file.
    QSettings s(buildpaths::InSource("/tests/data/crop/croprecord.ini"), QSettings::IniFormat);
    s.beginGroup(QStringLiteral("CCropWindow"));
    SCropData d;
    d.Load(s);
    EXPECT_TRUE(d.bIsCropUsed);
    EXPECT_EQ(d.rRectCropRel.Left(), 0.25f);
    EXPECT_EQ(d.rRectCropRel.Top(), 0.125f);
    EXPECT_EQ(d.rRectCropRel.Right(), 0.75f);
    EXPECT_EQ(d.rRectCropRel.Bottom(), 0.875f);
    EXPECT_EQ(d.fAspectRatio, 1.5f);
    EXPECT_EQ(d.eHelper, SCropData::eHELPER_LINES);
    EXPECT_EQ(d.aspectRatio.Get(), CAspectRatio::eRATIO_PORTRAIT_02);
    EXPECT_EQ(d.eTextSize, SCropData::eTXT_SMALL);
    EXPECT_EQ(d.strText, QStringLiteral("Nevko"));
    EXPECT_TRUE(d.bHasBackground);
}

} // namespace
