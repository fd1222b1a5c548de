/*
 * Turns a package description INI into an sAddon record, judges whether the program can use it,
 * and answers the add-on table's lookups. AddonLoadToStructure resets the record, then each Read
 * helper copies one present "Addon/" key, so absent keys keep their defaults. The table's
 * accessors all go through Entry, so any out-of-range index yields a neutral answer. TextureGates
 * merges the flags of the valid entries only.
 */
#include "model/addons.h"

#include <QSettings>

#include "model/programversion.h"
#include "model/texturecatalogue_rows.h"

namespace {

void ReadText(const QSettings& ini, const char* key, QString* field)
{
    const QString full = QStringLiteral("Addon/") + QLatin1String(key);
    if (ini.contains(full))
        *field = ini.value(full).toString();
}

void ReadBool(const QSettings& ini, const char* key, bool* field)
{
    const QString full = QStringLiteral("Addon/") + QLatin1String(key);
    if (ini.contains(full))
        *field = ini.value(full).toBool();
}

// Decimal text as a 32-bit integer; text that is no number reads as 0.
void ReadInt(const QSettings& ini, const char* key, int* field)
{
    const QString full = QStringLiteral("Addon/") + QLatin1String(key);
    if (ini.contains(full))
        *field = ini.value(full).toString().trimmed().toInt();
}

const sAddon* Entry(const CAddonTable& table, int index)
{
    // Casting to unsigned turns a negative index into a huge value, so one comparison rejects both
    // ends: -1 becomes 4294967295, which is above 127, and 128 is above 127 too.
    return unsigned(index) > unsigned(kAddonTableSize - 1) ? nullptr : &table.m_Addons[size_t(index)];
}

}  // namespace

// Resetting first keeps a value read from an earlier package out of a record whose file lacks that
// key.
void AddonLoadToStructure(const QString& path, sAddon* record)
{
    *record = sAddon();
    const QSettings ini(path, QSettings::IniFormat);
    ReadText(ini, "name", &record->name);
    ReadBool(ini, "textures_2d", &record->textures_2d);
    ReadBool(ini, "textures_3d", &record->textures_3d);
    ReadBool(ini, "textures_an", &record->textures_an);
    ReadBool(ini, "textures_li", &record->textures_li);
    ReadBool(ini, "textures_nat", &record->textures_nat);
    ReadBool(ini, "textures_cd0", &record->textures_cd0);
    ReadBool(ini, "textures_cd2", &record->textures_cd2);
    ReadText(ini, "ppxml", &record->ppxml);
    ReadText(ini, "settings", &record->settings);
    ReadText(ini, "textures", &record->textures);
    ReadText(ini, "xml", &record->xml);
    ReadText(ini, "presets", &record->presets);
    ReadInt(ini, "hash", &record->hash);
    ReadInt(ini, "addonversion", &record->addonversion);
    ReadInt(ini, "family", &record->family);
    ReadInt(ini, "majorversion", &record->majorversion);
    ReadInt(ini, "minorversion", &record->minorversion);
    ReadInt(ini, "buildversion", &record->buildversion);
}

// Worked example: version 3.2.45 gives 3*10000000 + 2*100000 + 45 = 30200045. The -1 defaults give
// -10000000 - 100000 - 1 = -10100001.
int AddonMinimumVersion(const sAddon& addon)
{
    // 32-bit arithmetic as the stored numbers; wrap-around instead of undefined overflow.
    return int(unsigned(addon.majorversion) * 10000000u + unsigned(addon.minorversion) * 100000u +
               unsigned(addon.buildversion));
}

bool AddonIsCompatible(const sAddon& addon)
{
    return addon.family == nevko::kProgramVersionFamily &&
           AddonMinimumVersion(addon) <= nevko::kProgramVersionNumber;
}

bool CAddonTable::AddonIsValid(int index) const
{
    const sAddon* addon = Entry(*this, index);
    return addon && addon->valid;
}

QString CAddonTable::AddonGetXmlName(int index) const
{
    const sAddon* addon = Entry(*this, index);
    return addon ? addon->ppxml : QString();
}

QString CAddonTable::AddonGetPresetPrefix(int index) const
{
    const sAddon* addon = Entry(*this, index);
    return addon ? addon->presets : QString();
}

STextureGates CAddonTable::TextureGates() const
{
    STextureGates gates;
    // textures_3d feeds no gate. The last gate keeps its default true because nothing here writes
    // to it.
    for (const sAddon& addon : m_Addons) {
        if (!addon.valid)
            continue;
        gates.on[kTextureGate2d] |= addon.textures_2d;
        gates.on[kTextureGateCd0] |= addon.textures_cd0;
        gates.on[kTextureGateCd2] |= addon.textures_cd2;
        gates.on[kTextureGateAn] |= addon.textures_an;
        gates.on[kTextureGateNat] |= addon.textures_nat;
        gates.on[kTextureGateLi] |= addon.textures_li;
    }
    return gates;
}

void CAddonTable::NoteOnce(QStringList* list, const QString& name)
{
    // Removing before appending moves a repeated name to the end. Noting a in [a, b] gives [b, a],
    // so each name appears once and the latest one is last.
    list->removeAll(name);
    list->append(name);
}
