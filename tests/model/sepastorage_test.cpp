// Selective painter storage: the painter's folder in a project, its settings file with the
// records of masks, composite pictures and paint settings, the version-1 conversion, the
// size checks on loading and the previous files kept by a failed save; and the paint
// records of every mask with their own defaults.
#include "model/sepapaintparams.h"
#include "model/sepastorage.h"

#include "modeltestsupport.h"
#include "sepatestsupport.h"
#include "tests/shared/buildpaths.h"
#include "tests/shared/stdoutcapture.h"

#include "kit/helperexceptions.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <vector>

namespace {

using namespace sepatest;
using Set = CSePa_PaintParamSet;

// Relative value of a percent given to the defaults (size: percent / 99 - 0.01).
struct SDefaultsCase
{
    // Index of the record in the set's flat array, as Record takes it.
    int idx;
    // Expected relative values of a fresh record, one per user setting.
    float size, opacity, edge, softness, tolerance;
};

TEST(SePaPaintParamSet, EveryMaskHasItsOwnRecordWithItsDefaults)
{
    // Red eyes and beauty use other size percents: 15 / 99 - 0.01 ≈ 0.1415 and 75 / 99 - 0.01 ≈
    // 0.7476. The composite masks start at full size.
    const SDefaultsCase cases[] = {
        {0, 0.49505f, 0.5f, 0.5f, 0.5f, 0.5f},                   // standard
        {12, 15.0f / 99 - 0.01f, 0.75f, 0.0f, 0.5f, 0.505f},     // red eyes
        {13, 75.0f / 99 - 0.01f, 0.5f, 0.65f, 1.0f, 0.5f},       // beauty
        {Set::IDX_COMPOSITE + 2, 1.0f, 1.0f, 0.5f, 0.75f, 0.5f},  // composite
        {Set::IDX_TEXTURE + 5, 0.49505f, 0.5f, 0.5f, 0.5f, 0.5f},
        {Set::IDX_3D, 0.49505f, 0.5f, 0.5f, 0.5f, 0.5f},
        {Set::IDX_FALLBACK, 0.49505f, 0.5f, 0.5f, 0.5f, 0.5f},
    };
    // Every record of a new set already carries its mask's defaults, before any Init.
    Set set;
    for (const SDefaultsCase& c : cases)
    {
        SCOPED_TRACE(c.idx);
        // Standard slots come first in the array, then IDX_COMPOSITE + slot and IDX_TEXTURE +
        // slot, then IDX_3D and IDX_FALLBACK.
        const auto& u = set.Record(c.idx)->User();
        EXPECT_NEAR(u.m_fBrushSizeRel, c.size, 1e-5f);
        EXPECT_NEAR(u.m_fOpacityRel, c.opacity, 1e-6f);
        EXPECT_NEAR(u.m_fEdgeDetectRel, c.edge, 1e-6f);
        EXPECT_NEAR(u.m_fSoftnessRel, c.softness, 1e-6f);
        EXPECT_NEAR(u.m_fToleranceRel, c.tolerance, 1e-6f);
        EXPECT_FALSE(u.m_bRayCastEnabled);
        EXPECT_FALSE(u.m_bPickLuminanceEnabled);
    }
    // Each record keeps its paint-param type and its index within that type, so composite record 1
    // stores index 1.
    EXPECT_EQ(set.Record(Set::IDX_COMPOSITE + 1)->m_eType, SSePa_ParamBase::PB_PAINTPARAM_COMPOSITE);
    EXPECT_EQ(set.Record(Set::IDX_COMPOSITE + 1)->m_uiIndex, 1u);
    EXPECT_EQ(set.Record(Set::IDX_3D)->m_eType, SSePa_ParamBase::PB_PAINTPARAM_3D);

    // Per mask: a change on one leaves the others; the composite masks map to 14..17.
    set.GetPaintParam(Standard(8))->SetBrushSizeRel(0.2f);
    EXPECT_FLOAT_EQ(set.GetPaintParam(Standard(8))->User().m_fBrushSizeRel, 0.2f);
    EXPECT_NEAR(set.GetPaintParam(Standard(9))->User().m_fBrushSizeRel, 0.49505f, 1e-5f);
    // GetPaintParam returns the same pointer Record does: a composite mask resolves to
    // IDX_COMPOSITE + slot and a standard mask to its slot.
    EXPECT_EQ(set.GetPaintParam(Composite(3)), set.Record(Set::IDX_COMPOSITE + 3));
    EXPECT_EQ(set.GetPaintParam(Standard(8)), set.Record(8));

    // An invalid mask gets the fallback, reset again after an edit.
    CSePa_PaintParam* fallback = set.GetPaintParam(CSePa_MaskDescription());
    EXPECT_EQ(fallback, set.Record(Set::IDX_FALLBACK));
    fallback->SetOpacityRel(0.9f);
    // Texture slot 0 is invalid, so it is also routed to the fallback, which reads 0.5 again
    // despite the 0.9 set just before.
    EXPECT_FLOAT_EQ(set.GetPaintParam(CSePa_MaskDescription(CSePa_MaskDescription::TYPE_TEXTURE, 0u))->User().m_fOpacityRel,
                    0.5f);

    // Without a valid picture the largest brush is 0.5 x 1024; Clear leaves them uninitialised.
    set.Init(Helper::SImageMetric());
    // Init initialises the mask records but not the fallback.
    EXPECT_TRUE(set.Record(0)->IsInitialised());
    EXPECT_FALSE(set.Record(Set::IDX_FALLBACK)->IsInitialised());
    set.Record(0)->SetBrushSizeRel(1.0f);
    EXPECT_EQ(set.Record(0)->GetBrushSize(), 512);
    set.Clear();
    EXPECT_FALSE(set.Record(0)->IsInitialised());
    // Clear both uninitialises the records and returns their user values to the defaults; the 1.0
    // set above is gone.
    EXPECT_NEAR(set.Record(0)->User().m_fBrushSizeRel, 0.49505f, 1e-5f);
}

// The painter's masks, pictures and paint records, as one window holds them.
struct SPainterState
{
    // host is declared first because both containers take its address, and members are built in
    // declaration order.
    CFakeHost host;
    CSePa_MaskContainer masks{&host};
    CSePa_ImageContainer images{&host};
    CSePa_PaintParamSet paint;

    void Save(const QString& dataFolder) const { CSePa_Storage::tSave(dataFolder, masks, images, paint); }
    bool Load(const QString& dataFolder) { return CSePa_Storage::tLoad(dataFolder, masks, images, paint); }
};

// The state of the committed fixture: a 7 x 5 picture, details + (standard 8) painted and
// switched on, composite picture 1 loaded with its mask's settings, two paint records edited.
void BuildFixtureState(SPainterState& s)
{
    // Masks and pictures are created at 7 × 5 before any buffer is reached.
    s.masks.tCreateMasks(Helper::CSize(7, 5));
    s.images.tCreateImages(Helper::CSize(7, 5));
    PaintPattern(*s.masks.AccessMaskBuffer(Standard(8)), 11);
    SSePa_MaskBufferParam& record = *s.masks.GetBufferParam(Standard(8));
    record.fIntensityRel = 0.625f;
    record.iLayerFX = 5;
    SSePa_MaskParam& composite = *s.masks.GetParam(Composite(1));
    composite.strCOM_ImagePath = "/pictures/sky.jpg";
    composite.bCOM_Tiling = true;
    composite.iCOM_OriginalWidth = 640;
    composite.iCOM_OriginalHeight = 480;
    composite.fCOM_ZoomRel = 0.75f;
    TSePa_ImageBuffer& picture = *s.images.AccessCompositeImageBuffer(1);
    // The composite picture holds 7 × 5 × 3 = 105 values. i × 977 + 3 wraps past 65535 in the
    // cast, for example 104 × 977 + 3 = 101611.
    for (std::size_t i = 0; i < 7u * 5u * 3u; ++i)
        picture.GetData()[i] = static_cast<unsigned short>(i * 977 + 3);
    picture.GetParam()->bOccupied = true;
    // The paint records must be initialised, or the save writes no paint groups for them.
    s.paint.Init(Helper::SImageMetric());
    s.paint.GetPaintParam(Standard(8))->SetBrushSizeRel(0.25f);
    s.paint.GetPaintParam(Standard(8))->SetRayCastEnabled(true);
    s.paint.GetPaintParam(Composite(1))->SetToleranceRel(0.75f);
    s.paint.GetPaintParam(Composite(1))->SetPickLuminanceEnabled(true);
}

// Checks every value BuildFixtureState set, plus values it left at their defaults, so a round trip
// that drops or resets a key fails.
void ExpectFixtureState(SPainterState& s)
{
    ASSERT_EQ(s.masks.GetResolution(), Helper::CSize(7, 5));
    ASSERT_EQ(s.images.GetResolution(), Helper::CSize(7, 5));
    const TSePa_MaskBuffer& m8 = *s.masks.AccessMaskBuffer(Standard(8));
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            ASSERT_EQ(m8.GetData()[y * 7 + x], Pattern(x, y, 11));
    EXPECT_TRUE(m8.GetParam()->bOccupied);
    EXPECT_TRUE(m8.GetParam()->bActive);
    EXPECT_FLOAT_EQ(m8.GetParam()->fIntensityRel, 0.625f);
    EXPECT_EQ(m8.GetParam()->iLayerFX, 5);
    // These are the enabled standard slots other than 8, and each must stay unoccupied.
    for (unsigned int slot : {0u, 1u, 2u, 3u, 4u, 9u, 10u, 11u})
        EXPECT_FALSE(s.masks.GetBufferParam(Standard(slot))->bOccupied) << slot;
    const SSePa_MaskParam& composite = *s.masks.GetParam(Composite(1));
    EXPECT_EQ(composite.strCOM_ImagePath, QStringLiteral("/pictures/sky.jpg"));
    EXPECT_TRUE(composite.bCOM_Tiling);
    EXPECT_FALSE(composite.bCOM_AutoAspect);
    EXPECT_EQ(composite.iCOM_OriginalWidth, 640);
    EXPECT_EQ(composite.iCOM_OriginalHeight, 480);
    EXPECT_FLOAT_EQ(composite.fCOM_ZoomRel, 0.75f);
    EXPECT_FLOAT_EQ(composite.fCOM_ScrollHRel, 0.5f);
    const TSePa_ImageBuffer& picture = *s.images.AccessCompositeImageBuffer(1);
    EXPECT_TRUE(picture.GetParam()->bOccupied);
    for (std::size_t i = 0; i < 7u * 5u * 3u; ++i)
        ASSERT_EQ(picture.GetData()[i], static_cast<unsigned short>(i * 977 + 3));
    EXPECT_FALSE(s.images.AccessCompositeImageBuffer(0)->GetParam()->bOccupied);
    const auto& p8 = s.paint.GetPaintParam(Standard(8))->User();
    EXPECT_FLOAT_EQ(p8.m_fBrushSizeRel, 0.25f);
    EXPECT_TRUE(p8.m_bRayCastEnabled);
    EXPECT_FALSE(p8.m_bPickLuminanceEnabled);
    const auto& pc1 = s.paint.GetPaintParam(Composite(1))->User();
    EXPECT_FLOAT_EQ(pc1.m_fToleranceRel, 0.75f);
    EXPECT_TRUE(pc1.m_bPickLuminanceEnabled);
    // The composite record's size 1.0 and softness 0.75 are its own defaults, kept through saving
    // and loading.
    EXPECT_FLOAT_EQ(pc1.m_fBrushSizeRel, 1.0f);
    EXPECT_FLOAT_EQ(pc1.m_fSoftnessRel, 0.75f);
}

class SePaStorage : public testing::Test
{
protected:
    static void SetUpTestSuite() { modeltest::EnsureApplication(); }
    // The hook is reset after every test, so a throwing hook left by a test that stopped early
    // cannot break the next one.
    void TearDown() override { CSePa_Storage::BeforeCommitHook() = nullptr; }
    QTemporaryDir dir;
    QString Folder() const { return CSePa_Storage::Folder(dir.path()); }
    // Names are sorted so they can be compared with fixed lists.
    QStringList Files() const { return QDir(Folder()).entryList(QDir::Files, QDir::Name); }
};

const char* const kFixture = "/tests/data/selectivepainter-project";

TEST_F(SePaStorage, TheCommittedFixtureLoadsWithEveryValue)
{
    SPainterState s;
    testshared::StdoutCapture out;
    // The committed data must load, and the log must report that version 2.0 was found.
    ASSERT_TRUE(s.Load(buildpaths::InSource(kFixture)));
    const QString log = out.text();
    EXPECT_TRUE(log.contains("CSelectivePainter::tLoadProject() -> Found data version  V2.0")) << log.toStdString();
    ExpectFixtureState(s);
}

// Writes the fixture above into the source tree (run by hand after a format change).
TEST_F(SePaStorage, DISABLED_WriteFixture)
{
    SPainterState s;
    BuildFixtureState(s);
    // The folder must exist before Save writes into it.
    QDir().mkpath(buildpaths::InSource(kFixture));
    s.Save(buildpaths::InSource(kFixture));
}

TEST_F(SePaStorage, TheWrittenFileHoldsExactlyTheGroupsAndKeys)
{
    SPainterState s;
    BuildFixtureState(s);
    s.Save(dir.path());
    // Only occupied buffers get a .dat file, here standard mask 8 and composite picture 1. The
    // ".new" staging folder is gone after a successful save.
    EXPECT_EQ(Files(), QStringList({"CompositeImage01.dat", "SelectivePainter.ini", "StandardMask08.dat"}));
    EXPECT_FALSE(QFileInfo::exists(Folder() + ".new"));

    QSettings ini(CSePa_Storage::SettingsFilepath(Folder()), QSettings::IniFormat);
    // Standard groups exist only for the nine enabled slots; all four composite slots are written.
    const QStringList standard = {"00", "01", "02", "03", "04", "08", "09", "10", "11"};
    const QStringList composite = {"00", "01", "02", "03"};
    const QStringList buffer = {"bActive", "bOccupied", "fIntensityRel", "iLayerFX"};
    const QStringList paintKeys = {"m_bPickLuminanceEnabled", "m_bRayCastEnabled", "m_fBrushSizeRel",
                                   "m_fEdgeDetectRel", "m_fOpacityRel", "m_fSoftnessRel", "m_fToleranceRel"};
    const QStringList compositeKeys = {"bCOM_AutoAspect", "bCOM_Tiling", "fCOM_AspectRel", "fCOM_LuminanceRel",
                                       "fCOM_ScrollHRel", "fCOM_ScrollVRel", "fCOM_ZoomRel", "iCOM_OriginalHeight",
                                       "iCOM_OriginalWidth", "strCOM_ImagePath"};
    QMap<QString, QStringList> expected;
    expected["General"] = {"CompositeImageResolution", "MaskResolution", "VersionMajor", "VersionMinor"};
    for (const QString& n : standard)
    {
        expected["Mask_Standard_" + n] = buffer;
        expected["PaintParam_Standard_" + n] = paintKeys;
    }
    for (const QString& n : composite)
    {
        expected["Mask_Composite_" + n] = buffer;
        expected["Type_Composite_" + n] = compositeKeys;
        expected["Image_Composite_" + n] = {"bOccupied"};
        expected["PaintParam_Composite_" + n] = paintKeys;
    }
    // Root keys land in the ini's General section, which childGroups does not list, so General is
    // removed from the expected group names.
    QStringList groups = ini.childGroups();
    groups.sort();
    QStringList expectedGroups = expected.keys();
    expectedGroups.removeAll("General");
    EXPECT_EQ(groups, expectedGroups);
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
    {
        // General is checked with childKeys at the root, without beginGroup.
        if (it.key() != "General")
            ini.beginGroup(it.key());
        QStringList keys = ini.childKeys();
        keys.sort();
        EXPECT_EQ(keys, it.value()) << it.key().toStdString();
        if (it.key() != "General")
            ini.endGroup();
    }
    // Relative values are single-precision: the stored 50 / 99 - 0.01 is the float nearest
    // to it (a double would read 0.49505050505050502).
    QFile raw(CSePa_Storage::SettingsFilepath(Folder()));
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    const QByteArray text = raw.readAll();
    EXPECT_TRUE(text.contains("m_fBrushSizeRel=0.49505048990249634\n")) << text.constData();
    // 0.625 is exact in single precision, so it prints with no extra digits.
    EXPECT_TRUE(text.contains("fIntensityRel=0.625\n"));
}

TEST_F(SePaStorage, UninitialisedPaintRecordsWriteNoGroup)
{
    SPainterState s;
    // An untouched state has no masks, pictures or initialised paint records.
    s.Save(dir.path());
    QSettings ini(CSePa_Storage::SettingsFilepath(Folder()), QSettings::IniFormat);
    EXPECT_TRUE(ini.childGroups().isEmpty()) << ini.childGroups().join(' ').toStdString();
    // Even an empty save writes the major version at the root but no resolution.
    EXPECT_EQ(ini.value("VersionMajor").toInt(), 2);
    EXPECT_FALSE(ini.contains("MaskResolution"));

    // Loading it leaves everything empty and says there was nothing.
    SPainterState loaded;
    testshared::StdoutCapture out;
    EXPECT_TRUE(loaded.Load(dir.path()));
    const QString log = out.text();
    EXPECT_TRUE(log.contains("CSePa_MaskContainer::tLoad() -> There is nothing to load..."));
    EXPECT_TRUE(log.contains("CSePa_ImageContainer::tLoad() -> There is nothing to load..."));
    // Loading an empty file succeeds but creates no masks.
    EXPECT_FALSE(loaded.masks.IsCreated());
}

TEST_F(SePaStorage, ASaveReplacesOnlyThePaintersOwnFiles)
{
    SPainterState s;
    BuildFixtureState(s);
    PaintPattern(*s.masks.AccessMaskBuffer(Standard(2)), 1);
    s.Save(dir.path());
    ASSERT_TRUE(Files().contains("StandardMask02.dat"));
    // A file the painter does not own is put into its folder between the two saves.
    QFile foreign(Folder() + "/notes.txt");
    ASSERT_TRUE(foreign.open(QIODevice::WriteOnly));
    foreign.write("kept");
    foreign.close();

    s.masks.GetBufferParam(Standard(2))->bOccupied = false;  // the mask was cleared
    s.Save(dir.path());
    // The second save drops StandardMask02.dat because that mask is no longer occupied, and it
    // leaves notes.txt.
    EXPECT_EQ(Files(), QStringList({"CompositeImage01.dat", "SelectivePainter.ini", "StandardMask08.dat", "notes.txt"}));
}

TEST_F(SePaStorage, AFailedSaveKeepsThePreviousProjectLoadable)
{
    SPainterState s;
    BuildFixtureState(s);
    s.Save(dir.path());

    // A second save with other content fails after writing: the first stays as it was.
    PaintPattern(*s.masks.AccessMaskBuffer(Standard(8)), 99);
    PaintPattern(*s.masks.AccessMaskBuffer(Standard(1)), 3);
    // The hook throws after the new files are written but before they replace the old ones.
    CSePa_Storage::BeforeCommitHook() = [] { throw Helper::CExceptionIOFailure(); };
    EXPECT_THROW(s.Save(dir.path()), Helper::CExceptionIOFailure);
    CSePa_Storage::BeforeCommitHook() = nullptr;
    // A failed save also removes its staging folder.
    EXPECT_FALSE(QFileInfo::exists(Folder() + ".new"));

    SPainterState loaded;
    ASSERT_TRUE(loaded.Load(dir.path()));
    // The loaded state is the first save's state: pattern 11 rather than 99, and standard mask 1
    // unoccupied.
    ExpectFixtureState(loaded);
    EXPECT_FALSE(loaded.masks.GetBufferParam(Standard(1))->bOccupied);
}

TEST_F(SePaStorage, VersionOneTakesTheSwitchesFromTheTypeGroup)
{
    QDir().mkpath(Folder());
    {
        QSettings ini(CSePa_Storage::SettingsFilepath(Folder()), QSettings::IniFormat);
        ini.setValue("VersionMajor", 1);
        ini.setValue("VersionMinor", 3);
        ini.setValue("MaskResolution", QSize(4, 3));
        ini.setValue("Mask_Composite_02/bOccupied", false);
        ini.setValue("Mask_Composite_02/bActive", false);
        // In version 1 the switch, intensity and layer effect are read from the Type group,
        // overriding the false bActive in the Mask group; bOccupied still comes from the Mask
        // group.
        ini.setValue("Type_Composite_02/bActive", true);
        ini.setValue("Type_Composite_02/fIntensityRel", 0.25f);
        ini.setValue("Type_Composite_02/iLayerFX", 7);
    }
    SPainterState s;
    ASSERT_TRUE(s.Load(dir.path()));
    const SSePa_MaskBufferParam& record = *s.masks.GetBufferParam(Composite(2));
    EXPECT_TRUE(record.bActive);
    EXPECT_FLOAT_EQ(record.fIntensityRel, 0.25f);
    EXPECT_EQ(record.iLayerFX, 7);
    EXPECT_FALSE(record.bOccupied);
}

TEST_F(SePaStorage, OtherVersionsAndMissingFilesLoadNothing)
{
    SPainterState s;
    // Without the painter's folder, or without its settings file, a load returns false.
    EXPECT_FALSE(s.Load(dir.path()));  // no folder
    QDir().mkpath(Folder());
    EXPECT_FALSE(s.Load(dir.path()));  // no settings file
    // A major version of 3, or no version key at all, is refused the same way.
    for (const QVariant& major : {QVariant(3), QVariant()})
    {
        {
            QSettings ini(CSePa_Storage::SettingsFilepath(Folder()), QSettings::IniFormat);
            ini.clear();
            if (major.isValid())
                ini.setValue("VersionMajor", major);
            ini.setValue("MaskResolution", QSize(4, 3));
            ini.setValue("Mask_Standard_00/bOccupied", false);
        }
        BuildFixtureState(s);  // a load clears what was there
        EXPECT_FALSE(s.Load(dir.path()));
        EXPECT_FALSE(s.masks.IsCreated());
        EXPECT_FALSE(s.images.IsCreated());
        // A refused load still clears masks, pictures and paint records that were set before it.
        EXPECT_FALSE(s.paint.Record(8)->IsInitialised());
    }
}

// A load reads the occupied masks straight into fresh memory: every other mask, and the
// overlay, must still come back zero, also where the memory taken held painted pixels.
TEST_F(SePaStorage, MasksNoFileFillsLoadAsZeros)
{
    SPainterState s;
    BuildFixtureState(s);
    s.Save(dir.path());
    std::vector<CSePa_MaskDescription> others;
    // Collects every valid standard and composite mask except standard 8: eight standard plus four
    // composite is 12.
    for (auto type : {CSePa_MaskDescription::TYPE_STANDARD, CSePa_MaskDescription::TYPE_COMPOSITE})
        for (int slot = 0; slot < CSePa_MaskDescription::sMaxSubTypes(type); ++slot)
        {
            const CSePa_MaskDescription mask(type, static_cast<unsigned int>(slot));
            if (mask.IsValid() && mask != Standard(8))
                others.push_back(mask);
        }
    ASSERT_GE(others.size(), 12u);
    // The second round loads into the memory the first load left, after it was painted over again.
    for (int round = 0; round < 2; ++round)
    {
        SCOPED_TRACE(round);
        for (const CSePa_MaskDescription& mask : others)
            PaintPattern(*s.masks.AccessMaskBuffer(mask), 5);
        PaintPattern(*s.masks.AccessOverlayMaskBuffer(), 6);
        ASSERT_TRUE(s.Load(dir.path()));
        for (const CSePa_MaskDescription& mask : others)
        {
            const TSePa_MaskBuffer& m = *s.masks.AccessMaskBuffer(mask);
            // 35 is the 7 × 5 mask size.
            ASSERT_EQ(m.GetCount(), 35u);
            EXPECT_EQ(std::count(m.GetData(), m.GetData() + 35, 0), 35) << mask.Type() << "/" << mask.SubTypeIdx();
        }
        const TSePa_MaskBuffer& overlay = *s.masks.AccessOverlayMaskBuffer();
        EXPECT_EQ(std::count(overlay.GetData(), overlay.GetData() + overlay.GetCount(), 0),
                  static_cast<std::ptrdiff_t>(overlay.GetCount()));
        ExpectFixtureState(s);
    }
}

TEST_F(SePaStorage, UntrustedSizesAndShortFilesAreRefusedAndLeaveNothing)
{
    {
        SPainterState s;
        BuildFixtureState(s);
        s.Save(dir.path());
    }
    const QString ini = CSePa_Storage::SettingsFilepath(Folder());
    struct SCase
    {
        const char* key;
        QSize size;
    } cases[] = {{"MaskResolution", QSize(100000, 100000)}, {"CompositeImageResolution", QSize(7, 16384)}};
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.key);
        QSettings(ini, QSettings::IniFormat).setValue(c.key, c.size);
        SPainterState s;
        EXPECT_THROW(s.Load(dir.path()), Helper::CExceptionInvalidParameter);
        EXPECT_FALSE(s.masks.IsCreated());
        EXPECT_FALSE(s.images.IsCreated());
        // The size is set back to 7 × 5, so each case changes only its own key.
        QSettings(ini, QSettings::IniFormat).setValue(c.key, QSize(7, 5));
    }

    // A .dat shorter than the stored size: refused, nothing stays occupied.
    QFile dat(Folder() + "/StandardMask08.dat");
    ASSERT_TRUE(dat.open(QIODevice::ReadWrite));
    // Halving the file leaves it shorter than 7 × 5 pixels.
    ASSERT_TRUE(dat.resize(dat.size() / 2));
    dat.close();
    SPainterState s;
    EXPECT_THROW(s.Load(dir.path()), Helper::CExceptionIOFailure);
    EXPECT_FALSE(s.masks.IsCreated());
    // The failed read leaves the mask unoccupied and the container not created.
    EXPECT_FALSE(s.masks.GetBufferParam(Standard(8))->bOccupied);
}

}  // namespace
