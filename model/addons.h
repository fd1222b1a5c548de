// Add-on packages: the package description (".araddon", an INI file with the group
// "Addon"), the record of one installed package and the table of 128 records that the
// start-up scan fills and the docks and the texture catalogue read.
//
// GUI thread only.
#pragma once

#include <QString>
#include <QStringList>

#include <array>

// One installed package as the start-up scan sees it.
struct sAddon {
    bool valid = false;  // passed every start-up test; only valid add-ons contribute
    QString name;
    bool textures_2d = false;
    bool textures_3d = false;  // stored; nothing consults it
    bool textures_an = false;
    bool textures_li = false;
    bool textures_nat = false;
    bool textures_cd0 = false;
    bool textures_cd2 = false;
    QString ppxml;     // operator-definition file name (no folder)
    QString settings;  // folder of the preset files, relative to the package file's folder
    QString textures;  // folder of the texture files, relative likewise
    QString xml;       // folder of the operator-definition file, relative likewise
    QString presets;   // name prefix of the preset files
    int addonversion = -1;
    int family = -1;
    int majorversion = -1;
    int minorversion = -1;
    int buildversion = -1;
    int hash = 0;      // add-on identity value
    int status = 0;    // 0 accepted or not examined, 1 incompatible, 2 a file has the wrong size
};

constexpr int kAddonTableSize = 128;

// Fills `record` from the package description at `path`: first every field to its default,
// then each key "Addon/<field>" that is present. A missing or unreadable file leaves the
// defaults. No judgement is made here.
void AddonLoadToStructure(const QString& path, sAddon* record);

// The add-on's minimum program version as one number (negative for the -1 defaults).
int AddonMinimumVersion(const sAddon& addon);
// Family 3 and a minimum version not above the program's own.
bool AddonIsCompatible(const sAddon& addon);

// The family flags the valid add-ons switch on, indexed by ETextureGate
// (model/texturecatalogue_rows.h); the last entry (no gate) is always true.
struct STextureGates {
    bool on[7] = {false, false, false, false, false, false, true};
};

// The add-on table of the main window: 128 records in the name order of the package files
// found at start-up, and the packages imported and removed since then.
class CAddonTable
{
public:
    // `valid` of entry index; false outside 0..127.
    bool AddonIsValid(int index) const;
    // `ppxml` / `presets` of entry index; empty outside 0..127.
    QString AddonGetXmlName(int index) const;
    QString AddonGetPresetPrefix(int index) const;
    // OR of the family flags of the valid entries.
    STextureGates TextureGates() const;

    // Removes every equal name from the list, then appends it.
    static void NoteOnce(QStringList* list, const QString& name);

    std::array<sAddon, kAddonTableSize> m_Addons;
    QStringList m_slImportedAddons;
    QStringList m_slRemovedAddons;
};
