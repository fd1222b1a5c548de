/*
 * Saves and loads RAW adjustment profiles as INI files. SRawModuleData::Store and Restore write
 * and read a header group (version, name, hash, type) and then every float and bool value under
 * the parameter group, skipping values the content management marks inactive.
 * CRawModuleProfile::Store writes the record into a copy of the existing file inside a temporary
 * work folder, then replaces the profile file in one step through a save file. sLoad reads a file
 * into a local profile and hands it out only when the record passes its validity test against the
 * hash of the file's own name. Progress and failures go to standard output as single lines.
 */
#include "model/rawadjustprofile.h"

#include "model/rawadjustgroups.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdio>

const char* const CRawModuleProfile::pcPROFILE_DIR_NAME = "Camera Profiles";
const char* const CRawModuleProfile::pcUSER_PROFILE_DIR_NAME = "User Camera Profiles";
const char* const CRawModuleProfile::pcUSER_PROFILE_BASE_NAME = "UserProfile%1";
const char* const CRawModuleProfile::pcPROFILE_EXTENSION = ".prf";
const char* const CRawModuleProfile::pcFILENAME_SALT = "nVkRw7pF";

namespace {

QString ParamKey(const QString& name)
{
    // The key is the section name, a slash and the value name, which QSettings stores as a group
    // entry.
    return QLatin1String(SRawModuleData::pcPARAM_SECTION) + QLatin1Char('/') + name;
}

QString HeaderKey(const char* name)
{
    return QLatin1String(SRawModuleData::pcHEADER_SECTION) + QLatin1Char('/') + QLatin1String(name);
}

void Line(const QString& text)
{
    // toLatin1 turns characters outside Latin-1 into '?'; the flush puts each line out at once
    // even when stdout is buffered.
    std::printf("%s\n", text.toLatin1().constData());
    std::fflush(stdout);
}

}  // namespace

// ---- Values in the "Param" group ------------------------------------------------------

namespace {

// Plain decimal text (9 significant digits give the float back exactly): readable by any
// INI reader, and read back as text or as Qt's own float notation.
QVariant ToSetting(float value)
{
    // For example, 0.1f is written as "0.100000001".
    return QString::number((double)value, 'g', 9);
}

QVariant ToSetting(bool value)
{
    return QVariant(value);
}

template <typename E>
void WriteValue(const SRawModuleData& d, E value, QSettings& settings)
{
    const QString name = SRawModuleData::GetValueName(value);
    // Inactive values leave their key untouched, so whatever an older file held under it stays.
    if (!CRawModuleContentManagement::sIsValueActive(value)) {
        Line(QStringLiteral("  SRawModuleData::WriteToSettings() -> Skipping unused value '") + name +
             QStringLiteral("'."));
        return;
    }
    settings.setValue(ParamKey(name), ToSetting(d.GetValue(value)));
}

template <typename E>
void ReadValue(SRawModuleData& d, E value, const QSettings& settings, const SRawModuleData& defaults)
{
    const QString name = SRawModuleData::GetValueName(value);
    if (!CRawModuleContentManagement::sIsValueActive(value)) {
        Line(QStringLiteral("  SRawModuleData::ReadFromSettings() -> Skipping unused value '") + name +
             QStringLiteral("' -> Using default."));
        // An inactive value takes the default's value, so a file that still holds it cannot change
        // it.
        d.SetValue(value, defaults.GetValue(value));
        return;
    }
    // A missing key falls back to the default's value.
    d.SetValue(value, SRawModuleData::ReadFromSettings(settings, ParamKey(name), defaults.GetValue(value)));
}

}  // namespace

// Both specializations forward to the shared helpers, whose enum parameter picks the float or bool
// overloads of GetValue and SetValue.
template <>
void SRawModuleData::WriteToSettings<SRawModuleData::EValueFloat>(EValueFloat value,
                                                                  QSettings& settings) const
{
    WriteValue(*this, value, settings);
}

template <>
void SRawModuleData::WriteToSettings<SRawModuleData::EValueBool>(EValueBool value,
                                                                 QSettings& settings) const
{
    WriteValue(*this, value, settings);
}

template <>
void SRawModuleData::ReadFromSettings<SRawModuleData::EValueFloat>(EValueFloat value,
                                                                   const QSettings& settings,
                                                                   const SRawModuleData& defaults)
{
    ReadValue(*this, value, settings, defaults);
}

template <>
void SRawModuleData::ReadFromSettings<SRawModuleData::EValueBool>(EValueBool value,
                                                                  const QSettings& settings,
                                                                  const SRawModuleData& defaults)
{
    ReadValue(*this, value, settings, defaults);
}

void SRawModuleData::Store(QSettings& settings) const
{
    // The header is written before the values, which the loops below write for every enum index
    // from 0 to the count minus one.
    settings.setValue(HeaderKey("iVersionMajor"), iVersionMajor);
    settings.setValue(HeaderKey("iVersionMinor"), iVersionMinor);
    settings.setValue(HeaderKey("strName"), strName);
    settings.setValue(HeaderKey("strHash"), strHash);
    settings.setValue(HeaderKey("iType"), iType);
    Line(QStringLiteral("SRawModuleData::Store() -> File: ") + settings.fileName());
    for (int v = 0; v < eNUM_FLOAT_VALUES; ++v)
        WriteToSettings(static_cast<EValueFloat>(v), settings);
    for (int b = 0; b < eNUM_BOOL_VALUES; ++b)
        WriteToSettings(static_cast<EValueBool>(b), settings);
}

void SRawModuleData::Restore(const QSettings& settings, const SRawModuleData& defaults)
{
    // Clr comes first so no field keeps a value from an earlier record; missing header keys give 0
    // or an empty string.
    Clr();
    iVersionMajor = settings.value(HeaderKey("iVersionMajor"), 0).toInt();
    iVersionMinor = settings.value(HeaderKey("iVersionMinor"), 0).toInt();
    strName = settings.value(HeaderKey("strName"), QString()).toString();
    strHash = settings.value(HeaderKey("strHash"), QString()).toString();
    iType = settings.value(HeaderKey("iType"), 0).toInt();
    Line(QStringLiteral("SRawModuleData::Restore() -> File: ") + settings.fileName());
    for (int v = 0; v < eNUM_FLOAT_VALUES; ++v)
        ReadFromSettings(static_cast<EValueFloat>(v), settings, defaults);
    for (int b = 0; b < eNUM_BOOL_VALUES; ++b)
        ReadFromSettings(static_cast<EValueBool>(b), settings, defaults);
}

// ---- Profiles -------------------------------------------------------------------------

CRawModuleProfile::SDesc::operator QVariant() const
{
    // This relies on the Q_DECLARE_METATYPE for SDesc so the struct can travel in item data.
    return QVariant::fromValue(*this);
}

void CRawModuleProfile::Clr()
{
    m_strFilename.clear();
    m_Data.Clr();
}

void CRawModuleProfile::SetFilename(const QString& name)
{
    m_strFilename.clear();
    if (name.isEmpty())
        return;
    QString base = name;
    const int dot = base.lastIndexOf(QLatin1Char('.'));
    // A dot at position 0 is kept, so ".prf" stays whole; otherwise the dot and up to three
    // following characters go, e.g. "My Camera.prf" becomes "My Camera".
    if (dot >= 1)
        base.remove(dot, 4);
    // An empty result leaves the filename empty, so IsSet reports false.
    if (!base.isEmpty())
        m_strFilename = base;
}

QString CRawModuleProfile::sCreateId(const QString& filename)
{
    QString id = filename;
    // For example, "My Camera" becomes "My_Camera".
    return id.replace(QLatin1Char(' '), QLatin1Char('_'));
}

QString CRawModuleProfile::sDirBaseName()
{
    return QDir::homePath() + QStringLiteral("/Arvello Series");
}

QString CRawModuleProfile::sDirName()
{
    return sDirBaseName() + QLatin1Char('/') + QLatin1String(pcPROFILE_DIR_NAME);
}

QString CRawModuleProfile::sUserDirName()
{
    return sDirBaseName() + QLatin1Char('/') + QLatin1String(pcUSER_PROFILE_DIR_NAME);
}

QString CRawModuleProfile::sCreateUserFullFilename(int n)
{
    // For example, n = 3 gives "UserProfile3.prf".
    return QString::fromLatin1(pcUSER_PROFILE_BASE_NAME).arg(n) + QLatin1String(pcPROFILE_EXTENSION);
}

QString CRawModuleProfile::sHashFilename(const QString& fullFilename)
{
    const QByteArray text = (fullFilename + QLatin1String(pcFILENAME_SALT)).toUtf8();
    // The salt is appended after the name before hashing; toHex gives two digits per byte of the
    // 16-byte digest.
    return QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Md5).toHex());
}

bool CRawModuleProfile::Store() const
{
    // A profile without a file name writes nothing and reports success.
    if (!IsSet())
        return true;
    const QString dir = GetDirName();
    const QString path = dir + QLatin1Char('/') + GetFullFilename();
    auto fail = [&path](const char* why) {
        Line(QStringLiteral("CRawModuleProfile::Store() -> ") + QLatin1String(why) + QStringLiteral(": ") +
             path);
        return false;
    };
    if (!QDir().mkpath(dir))
        return fail("Cannot create the folder");
    // The settings are written into a copy of the old file (so that keys this write does
    // not set stay), and the copy replaces the file in one step.
    QTemporaryDir work(dir + QStringLiteral("/.profile-XXXXXX"));
    // The work folder and the copy in it are removed when work leaves scope, on every return path.
    if (!work.isValid())
        return fail("Cannot create a work folder");
    const QString copy = work.filePath(GetFullFilename());
    // Without an old file the settings start from an empty copy.
    if (QFileInfo::exists(path) && !QFile::copy(path, copy))
        return fail("Cannot read the old file");
    {
        // The QSettings lives in its own block so it is closed before the copy is read back.
        QSettings settings(copy, QSettings::IniFormat);
        m_Data.Store(settings);
        settings.sync();
        // A failed sync leaves the real file untouched because only the copy was written.
        if (settings.status() != QSettings::NoError)
            return fail("Cannot write the settings");
    }
    QFile written(copy);
    if (!written.open(QIODevice::ReadOnly))
        return fail("Cannot read the written settings");
    const QByteArray bytes = written.readAll();
    QSaveFile out(path);
    // commit replaces path only after a complete write; if open, write or commit fails, the old
    // file stays as it was.
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        return fail("Cannot write the file");
    return true;
}

bool CRawModuleProfile::sLoad(const QString& path, int type, const SRawModuleData& defaults,
                              CRawModuleProfile* profile)
{
    const QFileInfo info(path);
    // The profile is built locally so *profile changes only on success; a null profile just tests
    // the file.
    CRawModuleProfile p;
    p.SetFilename(info.fileName());
    QSettings settings(path, QSettings::IniFormat);
    p.m_Data.Restore(settings, defaults);
    // The hash comes from the file name as found on disk, so a file whose stored hash was made for
    // another name fails here.
    if (!p.m_Data.IsValid(sHashFilename(info.fileName()), type))
        return false;
    if (profile)
        *profile = p;
    return true;
}
