// Post-processing preset: the preset file (an INI file through QSettings), the preset's
// names and the layer icon of a chain entry.
#include "model/postprocessing.h"

#include "model/options.h"
#include "platform/checkedsave.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSettings>
#include <QStringList>

#include <cmath>
#include <cstdio>
#include <limits>

namespace {

// Category value that marks a user preset: ToSettings writes it when saving as a user preset, and
// GetDisplayName returns names in this category untranslated.
const QString kUser = QStringLiteral("user");

QString EntryGroupName(int index)
{
    // The six-digit zero padding makes the sorted group order match the index order, for example
    // index 12 gives "Operator_000012", which sorts after "Operator_000009". FromSettings relies
    // on this when it matches each sorted name against EntryGroupName(i).
    return QString::asprintf("Operator_%06i", index);
}

// Values of a parameter kind that a preset file keeps; 0 for an unknown kind.
int StoredValueCount(int kind)
{
    // FromSettings reads at most this many array entries for a parameter of the given kind, so any
    // extra stored entries are ignored.
    switch (kind) {
    case eSLIDER: return 1;
    case ePOS: return 2;
    case eSPLINE: return 12;
    case eCOLOR: return 5;
    case eLINE: return 4;
    case eCOMBO: return 2;
    case eGEO: return SPARAMETER_VALUE_COUNT;
    default: return 0;
    }
}

// A value as stored: round(value x 1000), kept inside the unsigned 32-bit range. A
// negative value cannot be stored and is written as 0 (the caller logs it).
uint32_t EncodeValue(float value)
{
    // The negated comparison also sends zero and NaN to 0.
    if (!(value > 0.0f))
        return 0;
    // Example: 1.2345 scales to 1234.5, rounds to 1235, and reads back as 1.235, so values keep
    // three decimals.
    const double scaled = std::round((double)value * 1000.0);
    // Values too large for 32 bits are clamped to the maximum instead of overflowing the cast.
    if (scaled >= (double)std::numeric_limits<uint32_t>::max())
        return std::numeric_limits<uint32_t>::max();
    return (uint32_t)scaled;
}

}  // namespace

// ---- Writing --------------------------------------------------------------------------

bool CPostProcessing::ToSettings(bool userPreset)
{
    return ToSettings(m_sSettingsPath, userPreset);
}

bool CPostProcessing::ToSettings(const QString& path, bool userPreset)
{
    // The file is replaced as a whole or not at all.
    nevko::platform::CCheckedSettingsFile file(path, false);
    QSettings& settings = file.Settings();
    // Only a preset that is not already a user preset gets a fresh timestamp and the user
    // category; a user preset saved again keeps its stamp and category.
    const bool makeUser = userPreset && m_sCategory != kUser;
    const uint32_t stamp =
        makeUser ? (uint32_t)QDateTime::currentSecsSinceEpoch() : m_uiTimeStamp;
    settings.setValue(QStringLiteral("TimeStamp"), stamp);
    settings.setValue(QStringLiteral("DisplayName"), m_sDisplayName);
    settings.setValue(QStringLiteral("Category"), makeUser ? kUser : m_sCategory);
    settings.setValue(QStringLiteral("SearchTag"), m_sSearchTag);
    settings.setValue(QStringLiteral("VersionMajor"), VERSION_MAJOR);
    settings.setValue(QStringLiteral("VersionMinor"), VERSION_MINOR);
    settings.setValue(QStringLiteral("VersionBuild"), VERSION_BUILD);
    settings.setValue(QStringLiteral("VersionFamily"), VERSION_FAMILY);

    for (int i = 0; i < m_vChain.size(); ++i) {
        const SOperator& entry = m_vChain[i];
        settings.beginGroup(EntryGroupName(i));
        settings.setValue(QStringLiteral("Kernel"), entry.sKernelName);
        settings.setValue(QStringLiteral("eType"), entry.eType);
        settings.setValue(QStringLiteral("bActive"), entry.bActive);
        settings.setValue(QStringLiteral("iprecalcSmooth"), entry.iprecalcSmooth);
        settings.setValue(QStringLiteral("bReadBWPoint"), entry.bReadBWPoint);
        settings.setValue(QStringLiteral("bCalcBW"), entry.bCalcBW);
        settings.setValue(QStringLiteral("bCalcGradation"), entry.bCalcGradation);
        // Parameters beyond MAX_FILE_PARAMETERS are not written.
        const int count = std::min<int>(entry.parameters.size(), MAX_FILE_PARAMETERS);
        for (int j = 0; j < count; ++j) {
            const SParameter& parameter = entry.parameters[j];
            uint32_t stored[SPARAMETER_VALUE_COUNT];
            int n = 0;
            for (int v = 0; v < SPARAMETER_VALUE_COUNT; ++v) {
                stored[v] = EncodeValue(parameter.pfValues[v]);
                if (parameter.pfValues[v] < 0.0f)
                    std::printf("CPostProcessing::ToSettings -> %s parameter %d value %d is "
                                "negative (%f), stored as 0\n",
                                entry.sKernelName.toUtf8().constData(), j, v,
                                (double)parameter.pfValues[v]);
                // n ends up one past the last nonzero stored value, so trailing zeros are left out
                // of the array size.
                if (stored[v] != 0)
                    n = v + 1;
            }
            settings.beginGroup(GetGroupNameByIndex(j));
            settings.setValue(QStringLiteral("eType"), parameter.eType);
            settings.beginWriteArray(QStringLiteral("pfValues"), n);
            for (int v = 0; v < n; ++v) {
                // Zeros inside the range are skipped too, leaving gaps. Example: stored {5,0,7,0}
                // gives n = 3 and writes only indices 0 and 2; the reader leaves the missing index
                // at its default.
                if (stored[v] == 0)
                    continue;
                settings.setArrayIndex(v);
                settings.setValue(QStringLiteral("uiValue"), stored[v]);
            }
            settings.endArray();
            settings.endGroup();
        }
        settings.endGroup();
    }
    // On failure the error is printed and false is returned.
    if (!file.Commit()) {
        std::printf("CPostProcessing::ToSettings -> could not write %s (%s)\n",
                    path.toUtf8().constData(), file.ErrorString().toUtf8().constData());
        std::fflush(stdout);
        return false;
    }
    std::fflush(stdout);
    return true;
}

// ---- Reading --------------------------------------------------------------------------

bool CPostProcessing::FromSettings()
{
    QSettings settings(m_sSettingsPath, QSettings::IniFormat);
    // In append mode the header fields are kept and the file's entries are added after the current
    // chain instead of replacing it.
    if (!m_bAppend) {
        m_vChain.clear();
        m_uiTimeStamp = settings.value(QStringLiteral("TimeStamp")).toUInt();
        m_sDisplayName = settings.value(QStringLiteral("DisplayName")).toString();
        m_sCategory = settings.value(QStringLiteral("Category")).toString();
        if (settings.contains(QStringLiteral("SearchTag"))) {
            m_sSearchTag = settings.value(QStringLiteral("SearchTag")).toString();
            // The search tag is also kept translated under the "PPPresetCategory" context.
            m_sTranslatedSearchTag = QCoreApplication::translate(
                "PPPresetCategory", m_sSearchTag.toUtf8().constData());
        } else {
            m_sSearchTag.clear();
            m_sTranslatedSearchTag.clear();
        }
    }

    IPostProcessingHost* host = Host();
    bool complete = true;
    QStringList groups = settings.childGroups();
    groups.sort();
    // Reading stops at the first sorted group whose name differs from the expected index name. For
    // example, with Operator_000000 and Operator_000002 present, only the first entry is loaded.
    for (int i = 0; i < groups.size() && groups[i] == EntryGroupName(i); ++i) {
        settings.beginGroup(groups[i]);
        SOperator entry;
        entry.sKernelName = settings.value(QStringLiteral("Kernel")).toString();
        // An entry whose kernel is not in the host catalogue is skipped, and the result is marked
        // incomplete. The remaining entries are still read.
        if (!host->IsKernelInCatalogue(entry.sKernelName)) {
            std::printf("%s - Missing Effect: %s\n", m_sSettingsPath.toUtf8().constData(),
                        entry.sKernelName.toUtf8().constData());
            complete = false;
            settings.endGroup();
            continue;
        }
        entry.uiHash = OperatorEffectId(entry.sKernelName);
        entry.eType = settings.value(QStringLiteral("eType")).toInt();
        entry.bActive = settings.value(QStringLiteral("bActive")).toBool();
        entry.iprecalcSmooth = settings.value(QStringLiteral("iprecalcSmooth")).toInt();
        entry.bReadBWPoint = settings.value(QStringLiteral("bReadBWPoint")).toBool();
        entry.bCalcBW = settings.value(QStringLiteral("bCalcBW")).toBool();
        entry.bCalcGradation = settings.value(QStringLiteral("bCalcGradation")).toBool();

        QStringList parameterGroups = settings.childGroups();
        parameterGroups.sort();
        bool hasGeometry = false;
        // Parameter groups follow the same rule, and their names are built so that sorting keeps
        // them in index order (digits sort before letters).
        for (int j = 0; j < parameterGroups.size() && parameterGroups[j] == GetGroupNameByIndex(j);
             ++j) {
            settings.beginGroup(parameterGroups[j]);
            SParameter parameter;
            parameter.eType = settings.value(QStringLiteral("eType")).toInt();
            int n = settings.beginReadArray(QStringLiteral("pfValues"));
            // Reading is capped by the kind's stored count, so an unknown kind reads no values.
            n = std::min(n, StoredValueCount(parameter.eType));
            for (int v = 0; v < n; ++v) {
                settings.setArrayIndex(v);
                // Indices that were not written (stored zeros) keep the parameter's default value.
                if (settings.contains(QStringLiteral("uiValue")))
                    parameter.pfValues[v] =
                        (float)settings.value(QStringLiteral("uiValue")).toUInt() * 0.001f;
            }
            settings.endArray();
            settings.endGroup();
            // A parameter whose kind lies outside eSLIDER..eGEO is read and then discarded.
            if (parameter.eType < eSLIDER || parameter.eType > eGEO)
                continue;
            hasGeometry = hasGeometry || parameter.eType == eGEO;
            entry.parameters.append(parameter);
        }
        // Every loaded entry ends up with at least one eGEO parameter, because a default one is
        // appended when the file had none.
        if (!hasGeometry) {
            std::printf("%s - added missing eGEO Param\n", entry.sKernelName.toUtf8().constData());
            SParameter geometry;
            geometry.eType = eGEO;
            entry.parameters.append(geometry);
        }
        m_vChain.append(entry);
        settings.endGroup();
    }
    std::fflush(stdout);
    // Returns false when any entry was skipped for a missing kernel; the entries that could be
    // loaded stay in the chain.
    return complete;
}

void CPostProcessing::FromSettings(const QString& path)
{
    // Loads another preset file in append mode, adding its entries to this chain without touching
    // the header fields. The stored path and the append flag are restored afterwards.
    const QString kept = m_sSettingsPath;
    m_sSettingsPath = path;
    m_bAppend = true;
    FromSettings();
    m_bAppend = false;
    m_sSettingsPath = kept;
}

// ---- Names ----------------------------------------------------------------------------

QString CPostProcessing::GetDisplayName() const
{
    const COptions* options = COptions::getInstancePtr();
    // Under the de_DE locale, and for user presets, the stored name is returned as written.
    // Otherwise it is translated under the "PPPreset" context.
    const bool german = options && options->m_sLocale == QStringLiteral("de_DE");
    if (m_sCategory == kUser || german)
        return m_sDisplayName;
    return QCoreApplication::translate("PPPreset", m_sDisplayName.toUtf8().constData());
}

QString CPostProcessing::GetDisplayNameWithCategory() const
{
    if (m_sCategory.isEmpty())
        return GetDisplayName();
    // A non-empty category is translated and put in front of the display name, separated by a
    // space.
    return QCoreApplication::translate("PPPresetCategory", m_sCategory.toUtf8().constData()) +
           QLatin1Char(' ') + GetDisplayName();
}

QString CPostProcessing::GetGroupNameByIndex(int index)
{
    // Indices 0 to 9 map to "Parameter_0".."Parameter_9" and 10 to 15 map to
    // "Parameter_a".."Parameter_f"; any other index yields an empty string.
    if (index >= 0 && index <= 9)
        return QStringLiteral("Parameter_%1").arg(index);
    if (index >= 10 && index <= 15)
        return QStringLiteral("Parameter_") + QLatin1Char(char('a' + index - 10));
    return QString();
}

int CPostProcessing::GetLayerIconIndex(int index) const
{
    // 65535 is returned for an index outside the chain, and also when no parameter changes the
    // icon.
    if (index < 0 || index >= m_vChain.size())
        return 65535;
    const SOperator& entry = m_vChain[index];
    int icon = 65535;
    for (const SParameter& parameter : entry.parameters) {
        if (parameter.eType == eCOMBO) {
            // The first value of an eCOMBO parameter, truncated to int, picks the icon: 0 gives 0,
            // 37 gives 2, 38 gives 3, 39 gives 4, and anything else gives 1. The icon is assigned
            // rather than combined, so a later eCOMBO replaces an earlier result.
            switch ((int)parameter.pfValues[0]) {
            case 0: icon = 0; break;
            case 37: icon = 2; break;
            case 38: icon = 3; break;
            case 39: icon = 4; break;
            default: icon = 1; break;
            }
        } else if (parameter.eType == eGEO) {
            // Geometry sets are laid out 8 values apart; a nonzero first value in any set adds bit
            // 128 to the icon.
            for (int set = 0; set < RZ_MAX_GEOMETRYSETS; ++set) {
                if (parameter.pfValues[set * 8] != 0.0f) {
                    icon |= 128;
                    break;
                }
            }
        }
    }
    return icon;
}
