// Preset files: the keys and values written, reading a fixed file, gaps and foreign
// groups, missing geometry, unknown kernels, appending, the user flag, names, layer icons
// and a failed write.

#include "postprocessingtestsupport.h"
#include "tests/shared/stdoutcapture.h"

#include "model/options.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Each test gets its own QTemporaryDir, which is removed with the fixture, so preset files from
// one test never reach another; Path joins a file name to that folder.
class PresetFile : public pptest::PostProcessingTest {
protected:
    QTemporaryDir dir;
    QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    // ASSERT_TRUE inside this void helper returns only from the helper, so if the file cannot be
    // opened the test records the failure and then carries on with a missing or stale file.
    static void WriteText(const QString& path, const char* text)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    }
};

// Builds one operator holding a single parameter of kind `kind`; only the listed indices of
// pfValues are set and the rest keep SParameter's defaults, while uiHash and bActive are left as
// SOperator sets them.
SOperator OneParameter(const char* kernel, int kind, std::initializer_list<std::pair<int, float>> values)
{
    SOperator e;
    e.sKernelName = QString::fromLatin1(kernel);
    SParameter p;
    p.eType = kind;
    for (const auto& v : values)
        p.pfValues[v.first] = v.second;
    e.parameters.append(p);
    return e;
}

// Traced keys: values are stored times 1000 under 1-based keys (index 0 under key 1), zeros are
// left out, and size counts up to the last nonzero index, so the spline with indices 10 and 11
// gets size 12, and the geometry with index 31 * 8 + 7 = 255 gets size 256.
TEST_F(PresetFile, ValuesAreWrittenAsThousandthsWithTheArraySize)
{
    CPostProcessing preset;
    preset.SetSettingsPath(Path("values.ini"));
    // Chain() gives the operator list by reference, so this assignment replaces the whole chain.
    preset.Chain() = {
        OneParameter("RZ_calcPixelSharpen", eSLIDER, {{0, 0.5f}}),
        OneParameter("RZ_calcPixelSharpen", eSLIDER, {}),
        OneParameter("RZ_calcPixelSharpen", eCOMBO, {{0, 0.0f}, {1, 100.0f}}),
        OneParameter("RZ_calcPixelSharpen", eSPLINE, {{10, 1.0f}, {11, 0.25f}}),
        OneParameter("RZ_calcPixelSharpen", eGEO, {{31 * 8, 1.0f}, {31 * 8 + 7, 0.5f}}),
        OneParameter("RZ_calcPixelSharpen", eSLIDER, {{0, 0.7f}}),
        OneParameter("RZ_calcPixelSharpen", eSLIDER, {{0, -0.3f}})};
    // The capture collects what is printed while it lives; the negative value in the last entry
    // must produce a warning containing "negative".
    testshared::StdoutCapture out;
    ASSERT_TRUE(preset.ToSettings(false));
    EXPECT_TRUE(out.text().contains(QStringLiteral("negative")));

    QSettings s(Path("values.ini"), QSettings::IniFormat);
    // Slider parameters are written with kind 0 and geometry with kind 6, as checked for
    // Operator_000004.
    EXPECT_EQ(s.value("Operator_000000/Parameter_0/eType").toInt(), 0);
    EXPECT_EQ(s.value("Operator_000000/Parameter_0/pfValues/size").toInt(), 1);
    EXPECT_EQ(s.value("Operator_000000/Parameter_0/pfValues/1/uiValue").toUInt(), 500u);
    // An entry with no nonzero value still gets its size key, written as 0, and no value keys.
    EXPECT_EQ(s.value("Operator_000001/Parameter_0/pfValues/size").toInt(), 0);
    EXPECT_FALSE(s.contains("Operator_000001/Parameter_0/pfValues/1/uiValue"));
    EXPECT_EQ(s.value("Operator_000002/Parameter_0/pfValues/size").toInt(), 2);
    // The combo's 0 at index 0 is skipped, but its 100 at index 1 still lands under key 2 as
    // 100000.
    EXPECT_FALSE(s.contains("Operator_000002/Parameter_0/pfValues/1/uiValue"));
    EXPECT_EQ(s.value("Operator_000002/Parameter_0/pfValues/2/uiValue").toUInt(), 100000u);
    EXPECT_EQ(s.value("Operator_000003/Parameter_0/pfValues/size").toInt(), 12);
    EXPECT_EQ(s.value("Operator_000003/Parameter_0/pfValues/12/uiValue").toUInt(), 250u);
    EXPECT_EQ(s.value("Operator_000004/Parameter_0/eType").toInt(), 6);
    EXPECT_EQ(s.value("Operator_000004/Parameter_0/pfValues/size").toInt(), 256);
    // Rounded, not truncated: 0.7 x 1000 is 699.99994 in single precision.
    EXPECT_EQ(s.value("Operator_000005/Parameter_0/pfValues/1/uiValue").toUInt(), 700u);
    // A negative value cannot be stored: written as 0, that is left out.
    EXPECT_EQ(s.value("Operator_000006/Parameter_0/pfValues/size").toInt(), 0);
    // The version keys sit outside any Operator group and are written even though the test never
    // set them.
    EXPECT_EQ(s.value("VersionMajor").toInt(), 4);
    EXPECT_EQ(s.value("VersionMinor").toInt(), 42);
    EXPECT_EQ(s.value("VersionBuild").toInt(), 2821);
    EXPECT_EQ(s.value("VersionFamily").toInt(), 3);
    EXPECT_EQ(s.value("Operator_000000/Kernel").toString(), QStringLiteral("RZ_calcPixelSharpen"));
    // OneParameter leaves bActive at its default, which is written as the text "true".
    EXPECT_EQ(s.value("Operator_000000/bActive").toString(), QStringLiteral("true"));

    // Read back: the values return with three decimals, the geometry entries stay
    // single (each already has its geometry parameter or gets one appended).
    CPostProcessing back;
    back.SetSettingsPath(Path("values.ini"));
    testshared::StdoutCapture quiet;
    ASSERT_TRUE(back.FromSettings());
    quiet.text();
    // All seven entries come back, including the one whose negative value was left out of the
    // file.
    ASSERT_EQ(back.Chain().size(), 7);
    EXPECT_FLOAT_EQ(back.Chain()[0].parameters[0].pfValues[0], 0.5f);
    // No value key was written for entry 1, so its first value reads back as exactly 0.
    EXPECT_EQ(back.Chain()[1].parameters[0].pfValues[0], 0.0f);
    EXPECT_FLOAT_EQ(back.Chain()[2].parameters[0].pfValues[1], 100.0f);
    EXPECT_FLOAT_EQ(back.Chain()[4].parameters[0].pfValues[31 * 8 + 7], 0.5f);
    // Entry 4 already had its geometry parameter, so reading adds no second one.
    EXPECT_EQ(back.Chain()[4].parameters.size(), 1);
    // 700 divided by 1000 returns the float nearest 0.7, so rounding on write makes the round trip
    // exact.
    EXPECT_FLOAT_EQ(back.Chain()[5].parameters[0].pfValues[0], 0.7f);
}

// A preset file as the program writes it, with a gap after the second entry, a
// parameter of an unknown kind, more values than a slider keeps and an entry without
// geometry.
const char* const kFixture = R"([General]
TimeStamp=1700000000
DisplayName=Klare Sicht
Category=Landschaft
SearchTag=Natur
VersionMajor=4
VersionMinor=42
VersionBuild=2821
VersionFamily=3

[Operator_000000]
Kernel=RZ_calcPixelSharpen
eType=1
bActive=true
iprecalcSmooth=2
bReadBWPoint=true
bCalcBW=false
bCalcGradation=true
Parameter_0\eType=0
Parameter_0\pfValues\size=3
Parameter_0\pfValues\1\uiValue=250
Parameter_0\pfValues\2\uiValue=999
Parameter_1\eType=9
Parameter_1\pfValues\size=1
Parameter_1\pfValues\1\uiValue=1
Parameter_2\eType=5
Parameter_2\pfValues\size=2
Parameter_2\pfValues\1\uiValue=38000
Parameter_2\pfValues\2\uiValue=80000
Parameter_3\eType=6
Parameter_3\pfValues\size=1
Parameter_3\pfValues\1\uiValue=1000

[Operator_000001]
Kernel=RZ_calcPixelVignette
eType=3
bActive=false
Parameter_0\eType=0
Parameter_0\pfValues\size=1
Parameter_0\pfValues\1\uiValue=600
Parameter_2\eType=6
Parameter_2\pfValues\size=0

[Operator_000003]
Kernel=RZ_calcPixelColorIntensity
eType=4
bActive=true
)";

TEST_F(PresetFile, ReadsAFixedFile)
{
    WriteText(Path("fixture.ini"), kFixture);
    CPostProcessing preset;
    preset.SetSettingsPath(Path("fixture.ini"));
    testshared::StdoutCapture out;
    ASSERT_TRUE(preset.FromSettings());
    const QString log = out.text();

    // The General group's TimeStamp, Category and SearchTag fill the preset's own fields.
    EXPECT_EQ(preset.GetTimeStamp(), 1700000000u);
    EXPECT_EQ(preset.GetCategory(), QStringLiteral("Landschaft"));
    EXPECT_EQ(preset.GetSearchTag(), QStringLiteral("Natur"));
    // Operator_000003 follows a gap: the chain ends before it.
    ASSERT_EQ(preset.Chain().size(), 2);
    const SOperator& a = preset.Chain()[0];
    EXPECT_EQ(a.sKernelName, QStringLiteral("RZ_calcPixelSharpen"));
    // The file holds no hash: the reader derives uiHash from the kernel name.
    EXPECT_EQ(a.uiHash, OperatorEffectId(a.sKernelName));
    EXPECT_EQ(a.eType, 1);
    EXPECT_TRUE(a.bActive);
    EXPECT_EQ(a.iprecalcSmooth, 2);
    EXPECT_TRUE(a.bReadBWPoint);
    EXPECT_FALSE(a.bCalcBW);
    EXPECT_TRUE(a.bCalcGradation);
    // The General DisplayName belongs to the preset; the entry's own display name stays empty.
    EXPECT_TRUE(a.sDisplayName.isEmpty());
    // The parameter of kind 9 is dropped; a slider keeps one value.
    ASSERT_EQ(a.parameters.size(), 3);
    // Key 1 holds 250, giving 0.25; the 999 under key 2 is dropped, because a slider keeps only
    // its first value, so pfValues[1] stays 0.
    EXPECT_FLOAT_EQ(a.parameters[0].pfValues[0], 0.25f);
    EXPECT_EQ(a.parameters[0].pfValues[1], 0.0f);
    EXPECT_EQ(a.parameters[1].eType, eCOMBO);
    // Combo values are divided by 1000 like sliders: 38000 gives 38 and 80000 gives 80.
    EXPECT_FLOAT_EQ(a.parameters[1].pfValues[0], 38.0f);
    EXPECT_FLOAT_EQ(a.parameters[1].pfValues[1], 80.0f);
    EXPECT_EQ(a.parameters[2].eType, eGEO);
    // The combo value 38 and the geometry's nonzero first value give icon 131, the same as the
    // first entry in the LayerIcons test.
    EXPECT_EQ(preset.GetLayerIconIndex(0), 131);
    // The second entry's parameter groups have a gap (no Parameter_1): one slider, then
    // the geometry the reader adds.
    const SOperator& b = preset.Chain()[1];
    EXPECT_FALSE(b.bActive);
    ASSERT_EQ(b.parameters.size(), 2);
    EXPECT_FLOAT_EQ(b.parameters[0].pfValues[0], 0.6f);
    EXPECT_EQ(b.parameters[1].eType, eGEO);
    for (float v : b.parameters[1].pfValues)
        ASSERT_EQ(v, 0.0f);
    EXPECT_TRUE(log.contains(QStringLiteral("RZ_calcPixelVignette - added missing eGEO Param")));
    // Index 1 has no combo parameter, index 2 is past the two-entry chain and -1 is negative; all
    // three give 65535.
    EXPECT_EQ(preset.GetLayerIconIndex(1), 65535);
    EXPECT_EQ(preset.GetLayerIconIndex(2), 65535);
    EXPECT_EQ(preset.GetLayerIconIndex(-1), 65535);
}

// host.catalogue lists the kernels the host knows. An unknown kernel makes FromSettings return
// false, logs the path with the missing name, and leaves only the known entry in the chain.
TEST_F(PresetFile, UnknownKernelIsSkippedAndReported)
{
    WriteText(Path("unknown.ini"), R"([Operator_000000]
Kernel=RZ_calcPixelNoSuchEffect
bActive=true
[Operator_000001]
Kernel=RZ_calcPixelSharpen
bActive=true
)");
    host.catalogue = {QStringLiteral("RZ_calcPixelSharpen")};
    CPostProcessing preset;
    preset.SetSettingsPath(Path("unknown.ini"));
    testshared::StdoutCapture out;
    EXPECT_FALSE(preset.FromSettings());
    EXPECT_TRUE(out.text().contains(Path("unknown.ini") +
                                    QStringLiteral(" - Missing Effect: RZ_calcPixelNoSuchEffect")));
    ASSERT_EQ(preset.Chain().size(), 1);
    EXPECT_EQ(preset.Chain()[0].sKernelName, QStringLiteral("RZ_calcPixelSharpen"));
}

// FromSettings with a path appends that file's entries after the current chain and keeps the
// preset's own header fields and settings path.
TEST_F(PresetFile, AppendingKeepsTheHeader)
{
    WriteText(Path("more.ini"), kFixture);
    CPostProcessing preset;
    preset.SetSettingsPath(Path("own.ini"));
    preset.SetDisplayName(QStringLiteral("Mein Preset"));
    preset.SetCategory(QStringLiteral("user"));
    preset.SetSearchTag(QStringLiteral("Stadt"));
    preset.SetTimeStamp(42);
    preset.Chain() = {OneParameter("RZ_calcPixelColorTemperature", eSLIDER, {}),
                      OneParameter("RZ_calcPixelColorTemperature", eSLIDER, {}),
                      OneParameter("RZ_calcPixelColorTemperature", eSLIDER, {})};
    testshared::StdoutCapture out;
    preset.FromSettings(Path("more.ini"));
    out.text();
    // Three existing entries plus the fixture's two (the gap before Operator_000003 ends the read)
    // give five, so index 3 is the fixture's first entry.
    ASSERT_EQ(preset.Chain().size(), 5);
    EXPECT_EQ(preset.Chain()[3].sKernelName, QStringLiteral("RZ_calcPixelSharpen"));
    EXPECT_EQ(preset.GetDisplayName(), QStringLiteral("Mein Preset"));
    EXPECT_EQ(preset.GetCategory(), QStringLiteral("user"));
    EXPECT_EQ(preset.GetSearchTag(), QStringLiteral("Stadt"));
    EXPECT_EQ(preset.GetTimeStamp(), 42u);
    EXPECT_EQ(preset.GetSettingsPath(), Path("own.ini"));
}

// ToSettings(true) writes category "user" and the current time, but the object keeps its own
// category and timestamp; a later write with false writes those kept values.
TEST_F(PresetFile, UserFlagMakesAUserPreset)
{
    CPostProcessing preset;
    preset.SetSettingsPath(Path("system.ini"));
    preset.SetCategory(QStringLiteral("Landschaft"));
    preset.SetTimeStamp(1234);
    // Taken before the write, so with the check after it, the bounds enclose the written stamp.
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    ASSERT_TRUE(preset.ToSettings(true));
    {
        QSettings s(Path("system.ini"), QSettings::IniFormat);
        EXPECT_EQ(s.value("Category").toString(), QStringLiteral("user"));
        EXPECT_GE(s.value("TimeStamp").toLongLong(), before);
        EXPECT_LE(s.value("TimeStamp").toLongLong(), QDateTime::currentSecsSinceEpoch());
    }
    EXPECT_EQ(preset.GetCategory(), QStringLiteral("Landschaft"));
    EXPECT_EQ(preset.GetTimeStamp(), 1234u);
    ASSERT_TRUE(preset.ToSettings(Path("kept.ini"), false));
    QSettings s(Path("kept.ini"), QSettings::IniFormat);
    EXPECT_EQ(s.value("Category").toString(), QStringLiteral("Landschaft"));
    EXPECT_EQ(s.value("TimeStamp").toUInt(), 1234u);
    EXPECT_EQ(preset.GetSettingsPath(), Path("system.ini"));
}

TEST_F(PresetFile, FailedWriteReturnsFalseAndKeepsTheOldFile)
{
    // A folder in place of the file's parent folder can never be written.
    WriteText(Path("plain"), "x");
    CPostProcessing preset;
    testshared::StdoutCapture out;
    // "plain" is a regular file, so a path under it cannot be created and the write must return
    // false.
    EXPECT_FALSE(preset.ToSettings(Path("plain") + QStringLiteral("/preset.ini"), false));

    // A read-only folder: the old file stays as it was. Where folder permissions do not
    // bind (running as root), a file of the read-only /proc file system stands in.
    QDir(dir.path()).mkdir(QStringLiteral("locked"));
    QString locked = Path("locked/preset.ini");
    WriteText(locked, "[General]\nDisplayName=alt\n");
    const QByteArray folder = QFile::encodeName(Path("locked"));
    // Mode 0555 removes write permission on the folder, so the file inside cannot be replaced.
    ASSERT_EQ(chmod(folder.constData(), 0555), 0);
    // If the folder is still writable (for root), the test switches to /proc/version, whose old
    // contents it then reads for the comparison.
    if (access(folder.constData(), W_OK) == 0)
        locked = QStringLiteral("/proc/version");
    QByteArray old;
    {
        QFile f(locked);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        old = f.readAll();
    }
    preset.SetDisplayName(QStringLiteral("neu"));
    const bool written = preset.ToSettings(locked, false);
    // Permissions are restored before any ASSERT can end the test early, so QTemporaryDir can
    // still delete the folder.
    chmod(folder.constData(), 0755);
    EXPECT_TRUE(out.text().contains(QStringLiteral("could not write")));
    EXPECT_FALSE(written);
    QFile f(locked);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), old);
}

TEST_F(PresetFile, NamesAndGroupNames)
{
    // Indices 0 to 15 become one hex digit after "Parameter_"; 16 and -1 give an empty name.
    EXPECT_EQ(CPostProcessing::GetGroupNameByIndex(0), QStringLiteral("Parameter_0"));
    EXPECT_EQ(CPostProcessing::GetGroupNameByIndex(9), QStringLiteral("Parameter_9"));
    EXPECT_EQ(CPostProcessing::GetGroupNameByIndex(10), QStringLiteral("Parameter_a"));
    EXPECT_EQ(CPostProcessing::GetGroupNameByIndex(15), QStringLiteral("Parameter_f"));
    EXPECT_TRUE(CPostProcessing::GetGroupNameByIndex(16).isEmpty());
    EXPECT_TRUE(CPostProcessing::GetGroupNameByIndex(-1).isEmpty());

    COptions* options = COptions::getInstance();
    const QString locale = options->m_sLocale;
    options->m_sLocale = QStringLiteral("de_DE");
    CPostProcessing preset;
    preset.SetDisplayName(QStringLiteral("Klare Sicht"));
    preset.SetCategory(QStringLiteral("Landschaft"));
    // With a category the name is "category name", joined by one space; with an empty category it
    // is the name alone.
    EXPECT_EQ(preset.GetDisplayNameWithCategory(), QStringLiteral("Landschaft Klare Sicht"));
    preset.SetCategory(QString());
    EXPECT_EQ(preset.GetDisplayNameWithCategory(), QStringLiteral("Klare Sicht"));
    options->m_sLocale = locale;
}

// Each entry has a slider, an optional combo holding the mode, and a geometry parameter that is
// marked in use when `geometry` is true.
TEST_F(PresetFile, LayerIcons)
{
    CPostProcessing preset;
    auto entry = [](float mode, bool geometry, bool combo) {
        SOperator e;
        SParameter slider;
        e.parameters.append(slider);
        if (combo) {
            SParameter c;
            c.eType = eCOMBO;
            c.pfValues[0] = mode;
            e.parameters.append(c);
        }
        SParameter g;
        g.eType = eGEO;
        if (geometry)
            g.pfValues[5 * 8] = 2.0f;  // set 5 in use (negative)
        e.parameters.append(g);
        return e;
    };
    preset.Chain() = {entry(38, true, true), entry(0, false, true), entry(37, false, true),
                      entry(39, true, true), entry(12, false, true), entry(0, true, false),
                      SOperator()};
    // Traced: combo 38 with geometry gives 131, 0 gives 0, 37 gives 2, 39 with geometry gives 132,
    // 12 gives 1; no combo, an empty SOperator, and index 7 past the chain's end all give 65535.
    EXPECT_EQ(preset.GetLayerIconIndex(0), 131);
    EXPECT_EQ(preset.GetLayerIconIndex(1), 0);
    EXPECT_EQ(preset.GetLayerIconIndex(2), 2);
    EXPECT_EQ(preset.GetLayerIconIndex(3), 132);
    EXPECT_EQ(preset.GetLayerIconIndex(4), 1);
    EXPECT_EQ(preset.GetLayerIconIndex(5), 65535);
    EXPECT_EQ(preset.GetLayerIconIndex(6), 65535);
    EXPECT_EQ(preset.GetLayerIconIndex(7), 65535);
}

}  // namespace
