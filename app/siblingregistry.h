// The registry of sibling programs of the product family: one INI file per installed
// program in a shared folder of the home directory. Every program writes its own entry at
// start; the main window reads the others' entries for its send-to targets.
#pragma once

#include <QString>
#include <QStringList>

namespace nevko {

// The shared folder, ending in "/": home directory + "/.arvello/".
QString SiblingRegistryFolder();

// Writes this program's entry ("nevko.ini": "Path" = the executable, "Name" = the display
// name, "BundleId", "VersionMajor", "VersionMinor", "VersionBuild"). Creates the folder
// when missing; a folder or file that cannot be written leaves the registry as it was.
void WriteVersionIni();

// The display names of the other registered programs whose executable still exists, in
// file-name order. This program's own entry is left out.
QStringList LoadSiblingPrograms();

}  // namespace nevko
