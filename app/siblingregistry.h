// The registry of sibling programs of the product family: one INI file per installed
// program in a shared folder of the home directory ("Arvello Series/"). Every program
// writes its own entry at start; the main window reads the others' entries for its
// send-to targets. Sibling programs read the same keys, so their names and meaning are
// fixed: "Path" (folder of the executable), "Display_Name" (the executable's file name),
// "Application" (identifier the program is started by), "Version_Family",
// "Version_Version", "Version_Major", "Version_Minor", "Version_Build".
#pragma once

#include <QString>
#include <QStringList>

namespace nevko {

// The shared folder, ending in "/": home directory + "/Arvello Series/".
QString SiblingRegistryFolder();

// This program's entry file: the registry folder + the user folder's name + ".ini".
QString OwnRegistryFile();

// This program's family and version pair; entries with this pair are never offered.
constexpr int kRegistryFamily = 3;
constexpr int kRegistryVersion = 3;

// Writes this program's entry: "Path" = the executable's folder, "Display_Name" = its file
// name, "Application" = "nevko.desktop", then family 3, version 3 and the release numbers.
// Keys the file holds besides these stay. Creates the folder when missing; a folder or
// file that cannot be written leaves the registry as it was.
void WriteVersionIni();

// The installed siblings in offer order: families ascending, within a family versions 4
// down to 0, equal pairs in file-name order; the own pair (3, 3) is skipped and an entry
// counts only while Path + "/" + Display_Name exists. The three lists run in parallel.
struct SSiblingPrograms
{
    QStringList displayNames;
    QStringList applications;
    QStringList executables;  // Path + "/" + Display_Name
};
// Reads every "*.ini" (any case) of folder; a missing folder gives empty lists. Prints the
// found display names between two rules of 61 "_".
SSiblingPrograms ReadSiblingRegistry(const QString& folder);

// The selector index the stored choice "Selected" makes current among items: the last item
// equal to selected; current when none equals it (or selected is empty).
int SelectedSiblingIndex(const QStringList& items, const QString& selected, int current);

}  // namespace nevko
