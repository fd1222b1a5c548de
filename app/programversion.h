// The program's version numbers and the texts made from them (log, title, crash message).
#pragma once

#include <QString>

#include "model/programversion.h"

namespace nevko {

constexpr int kVersionMajor = kProgramVersionMajor;
constexpr int kVersionMinor = kProgramVersionMinor;
constexpr int kVersionBuild = kProgramVersionBuild;

// "4.42.2821": the version text of the title, the log and the crash message.
inline QString VersionText()
{
    return QStringLiteral("%1.%2.%3").arg(kVersionMajor).arg(kVersionMinor).arg(kVersionBuild);
}

// The application identifier handed to the application object and logged at start:
// "NEVKO_ARVELLO_<major>_<minor>_" followed by a fixed eight-digit hexadecimal suffix.
inline QString ApplicationIdentifier()
{
    return QStringLiteral("NEVKO_ARVELLO_%1_%2_").arg(kVersionMajor).arg(kVersionMinor)
           + QStringLiteral("5E7A0C41");
}

}  // namespace nevko
