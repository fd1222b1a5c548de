// The program's version: the one triple every stored file's version keys carry, the
// version text shown to the user, and the add-on identity tag. Read by model, gui and app.
#pragma once

#include <QCoreApplication>
#include <QString>

namespace nevko {

constexpr int kProgramVersionMajor = 4;
constexpr int kProgramVersionMinor = 42;
constexpr int kProgramVersionBuild = 2821;
// Program family that files and add-on packages name.
constexpr int kProgramVersionFamily = 3;
// Version of the fusion profile format ("VersionVersion").
constexpr int kProgramVersionVersion = 300;

// The triple as one number: major x 10^7 + minor x 10^5 + build (add-ons, statistics).
constexpr int ProgramVersionNumber(int major, int minor, int build)
{
    return major * 10000000 + minor * 100000 + build;
}
constexpr int kProgramVersionNumber =
    ProgramVersionNumber(kProgramVersionMajor, kProgramVersionMinor, kProgramVersionBuild);

// Identity value every add-on package made for this program carries in "hash". A tag that
// tells packages for this program apart, not a protection.
constexpr int kAddonIdentity = 318205;

// "V4.42.02821": "V", major, two-digit minor and five-digit build separated by points.
inline QString ProgramVersionText()
{
    return QStringLiteral("V%1.%2.%3")
        .arg(kProgramVersionMajor)
        .arg(kProgramVersionMinor, 2, 10, QLatin1Char('0'))
        .arg(kProgramVersionBuild, 5, 10, QLatin1Char('0'));
}

// The line that names the program and its version in the information windows' texts:
// the translated product name and edition, " - " and the version text.
inline QString ProgramTitleLine()
{
    return QCoreApplication::translate("Program", "VERSION_NAME Nevko") + QLatin1Char(' ') +
           QCoreApplication::translate("Program", "Nevko VERSION_PRO") + QStringLiteral(" - ") +
           ProgramVersionText();
}

}  // namespace nevko
