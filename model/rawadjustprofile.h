// RAW profiles: one complete RAW adjustment record under a display name in an INI file
// ".prf", camera profiles (type 0, one per camera name) in "Camera Profiles" and user
// profiles (type 1, "UserProfile<n>") in "User Camera Profiles", both inside the family
// folder "Arvello Series" in the home folder. Each file carries an integrity value (MD5 of
// its own file name and a fixed constant of ours): a consistency check that catches files
// renamed or moved on disk, not a protection against deliberate edits. GUI thread.
#pragma once

#include "model/rawadjustdata.h"

#include <QMetaType>
#include <QString>
#include <QVariant>

class QSettings;

class CRawModuleProfile
{
public:
    static const char* const pcPROFILE_DIR_NAME;        // "Camera Profiles"
    static const char* const pcUSER_PROFILE_DIR_NAME;   // "User Camera Profiles"
    static const char* const pcUSER_PROFILE_BASE_NAME;  // "UserProfile%1"
    static const char* const pcPROFILE_EXTENSION;       // ".prf"
    static const char* const pcFILENAME_SALT;           // the eight characters of the hash

    // The identity of a profile in lists: its id and type.
    struct SDesc
    {
        QString strId;
        int iType = 0;
        bool IsSet() const { return !strId.isEmpty(); }
        bool operator==(const SDesc& o) const { return strId == o.strId && iType == o.iType; }
        bool operator!=(const SDesc& o) const { return !(*this == o); }
        operator QVariant() const;
    };

    CRawModuleProfile() { Clr(); }
    void Clr();
    bool IsSet() const { return !m_strFilename.isEmpty(); }
    QString GetName() const { return m_Data.strName; }
    void SetName(const QString& name) { m_Data.strName = name; }
    // The base name from a file name: a ".xxx" ending after the first character is cut.
    void SetFilename(const QString& name);
    QString GetFilename() const { return m_strFilename; }
    QString GetFullFilename() const { return m_strFilename + QLatin1String(pcPROFILE_EXTENSION); }
    QString GetDirName() const { return m_Data.iType == 1 ? sUserDirName() : sDirName(); }
    QString GetId() const { return sCreateId(m_strFilename); }
    SDesc GetDesc() const { return SDesc{GetId(), m_Data.iType}; }
    // Writes the profile file (creating its folders) through a save file: the file is
    // replaced only when written completely, and keys this write does not set keep their
    // content. False, with a line on standard output, when it could not be written; the old
    // file then stays. Nothing for a profile that is not set (true).
    bool Store() const;
    // Record identity (version, name, hash, type).
    bool operator==(const CRawModuleProfile& o) const { return m_Data == o.m_Data; }

    static QString sCreateId(const QString& filename);
    static QString sDirBaseName();
    static QString sDirName();
    static QString sUserDirName();
    static QString sCreateUserFullFilename(int n);
    // The integrity value of a file name (with extension, without folder): MD5 of its UTF-8
    // bytes followed by the salt, as 32 lower-case hexadecimal digits.
    static QString sHashFilename(const QString& fullFilename);
    // Reads a profile file and accepts it when the record is valid for the folder's type
    // and the hash of the file's own name; false (with the validity test's line) otherwise.
    static bool sLoad(const QString& path, int type, const SRawModuleData& defaults,
                      CRawModuleProfile* profile);

    QString m_strFilename;
    SRawModuleData m_Data;
};

Q_DECLARE_METATYPE(CRawModuleProfile::SDesc)
