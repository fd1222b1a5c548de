// Add-on package description reader, the compatibility rule and the table queries.
#include "model/addons.h"

#include "model/programversion.h"
#include "model/texturecatalogue_rows.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Writes the description directly in the temporary folder, without creating subfolders, and
// returns its full path.
QString WritePackage(const QTemporaryDir& dir, const QString& name, const QByteArray& body)
{
    const QString path = dir.path() + "/" + name;
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(body);
    return path;
}

TEST(AddonDescription, EveryKeyIsReadIntoItsField)
{
    QTemporaryDir dir;
    const QString path = WritePackage(dir, "Full.araddon",
        "[Addon]\nname=Winter\ntextures_2d=true\ntextures_3d=true\ntextures_an=true\n"
        "textures_li=false\ntextures_nat=true\ntextures_cd0=true\ntextures_cd2=true\n"
        "ppxml=winter.xml\nsettings=presets\ntextures=tex\nxml=ops\npresets=WI_\n"
        "hash=318205\naddonversion=7\nfamily=3\nmajorversion=4\nminorversion=42\nbuildversion=2821\n");
    sAddon record;
    // These values are set beforehand so the test can see that loading resets them to valid false
    // and status 0.
    record.status = 2;
    record.valid = true;
    AddonLoadToStructure(path, &record);
    EXPECT_FALSE(record.valid);
    EXPECT_EQ(record.status, 0);
    EXPECT_EQ(record.name, "Winter");
    EXPECT_TRUE(record.textures_2d && record.textures_3d && record.textures_an && record.textures_nat &&
                record.textures_cd0 && record.textures_cd2);
    EXPECT_FALSE(record.textures_li);
    EXPECT_EQ(record.ppxml, "winter.xml");
    EXPECT_EQ(record.settings, "presets");
    EXPECT_EQ(record.textures, "tex");
    EXPECT_EQ(record.xml, "ops");
    EXPECT_EQ(record.presets, "WI_");
    EXPECT_EQ(record.hash, 318205);
    EXPECT_EQ(record.addonversion, 7);
    EXPECT_EQ(record.family, 3);
    // Version 4.42.2821 becomes 44202821, the same number as the program's own version checked at
    // the end of the compatibility test.
    EXPECT_EQ(AddonMinimumVersion(record), 44202821);
    EXPECT_TRUE(AddonIsCompatible(record));
}

TEST(AddonDescription, MissingKeysKeepDefaultsAndMissingFileGivesAllDefaults)
{
    QTemporaryDir dir;
    sAddon record;
    // A non-numeric hash reads as 0. Version keys that are missing stay at -1, which makes the
    // minimum version negative, and the record still counts as compatible because family is 3.
    AddonLoadToStructure(WritePackage(dir, "Min.araddon", "[Addon]\nfamily=3\nhash=abc\n"), &record);
    EXPECT_TRUE(record.name.isEmpty() && record.ppxml.isEmpty() && record.xml.isEmpty());
    EXPECT_FALSE(record.textures_2d || record.textures_3d || record.textures_li);
    EXPECT_EQ(record.hash, 0);  // not a number
    EXPECT_EQ(record.majorversion, -1);
    EXPECT_EQ(record.buildversion, -1);
    EXPECT_LT(AddonMinimumVersion(record), 0);
    EXPECT_TRUE(AddonIsCompatible(record));

    // The record is reused. A missing file resets every field, so family goes back to -1 and the
    // record becomes incompatible.
    AddonLoadToStructure(dir.path() + "/absent.araddon", &record);
    EXPECT_EQ(record.family, -1);
    EXPECT_FALSE(AddonIsCompatible(record));
}

TEST(AddonDescription, CompatibilityComparesFamilyAndMinimumVersion)
{
    struct Case {
        int family, major, minor, build;
        bool compatible;
    };
    // Family must be 3 and the minimum must not exceed 4.42.2821. That is why 3.99.99999 passes,
    // while 4.42.2822, 4.43.0 and 5.0.0 fail.
    const Case cases[] = {
        {3, 4, 42, 2821, true}, {3, 4, 42, 2822, false}, {3, 4, 43, 0, false},
        {3, 3, 99, 99999, true}, {2, 4, 0, 0, false},    {-1, -1, -1, -1, false},
        {3, 5, 0, 0, false},
    };
    for (const Case& c : cases) {
        sAddon addon;
        addon.family = c.family;
        addon.majorversion = c.major;
        addon.minorversion = c.minor;
        addon.buildversion = c.build;
        EXPECT_EQ(AddonIsCompatible(addon), c.compatible) << c.major << "." << c.minor << "." << c.build;
    }
    EXPECT_EQ(nevko::kProgramVersionNumber, 44202821);
    EXPECT_EQ(nevko::ProgramVersionText(), "V4.42.02821");
}

TEST(AddonTable, QueriesOutsideTheTableAreEmpty)
{
    CAddonTable table;
    table.m_Addons[0].valid = true;
    table.m_Addons[0].ppxml = "a.xml";
    table.m_Addons[0].presets = "A_";
    table.m_Addons[127].valid = true;
    table.m_Addons[127].ppxml = "z.xml";
    EXPECT_TRUE(table.AddonIsValid(0));
    EXPECT_EQ(table.AddonGetXmlName(0), "a.xml");
    EXPECT_EQ(table.AddonGetPresetPrefix(0), "A_");
    EXPECT_TRUE(table.AddonIsValid(127));
    EXPECT_EQ(table.AddonGetXmlName(127), "z.xml");
    // The table holds slots 0 to 127. Negative, one-past-the-end and very large indices all give
    // false or empty strings.
    for (int index : {-1, 128, 1 << 30}) {
        EXPECT_FALSE(table.AddonIsValid(index));
        EXPECT_TRUE(table.AddonGetXmlName(index).isEmpty());
        EXPECT_TRUE(table.AddonGetPresetPrefix(index).isEmpty());
    }
}

TEST(AddonTable, TextureGatesComeFromValidEntriesOnly)
{
    CAddonTable table;
    // Slot 3 asks for the An gate but is not valid yet, so it must not open that gate.
    table.m_Addons[3].textures_an = true;  // not valid
    table.m_Addons[5].valid = true;
    table.m_Addons[5].textures_3d = true;  // gates nothing
    STextureGates gates = table.TextureGates();
    for (int gate = kTextureGate2d; gate < kTextureGateNone; ++gate)
        EXPECT_FALSE(gates.on[gate]) << gate;
    // The None gate is on even when no add-on opens any other gate.
    EXPECT_TRUE(gates.on[kTextureGateNone]);
    table.m_Addons[3].valid = true;
    table.m_Addons[9].valid = true;
    table.m_Addons[9].textures_li = true;
    gates = table.TextureGates();
    EXPECT_TRUE(gates.on[kTextureGateAn]);
    EXPECT_TRUE(gates.on[kTextureGateLi]);
    EXPECT_FALSE(gates.on[kTextureGate2d]);
}

// Noting a name that is already listed moves it to the end instead of adding a second copy.
TEST(AddonTable, NoteOnceKeepsTheLatestPlace)
{
    QStringList list = {"a.araddon", "b.araddon"};
    CAddonTable::NoteOnce(&list, "a.araddon");
    EXPECT_EQ(list, (QStringList{"b.araddon", "a.araddon"}));
}

}  // namespace
