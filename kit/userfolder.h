// The user folder: where the program keeps the user's own settings files
// ("collapsibles.ini", "language.ini", ...).
#pragma once

#include <QString>

namespace Helper
{

// Sets the user folder; an empty folder drops the setting. A missing final "/" is added.
// The main window sets it at start-up; tests set it to a temporary folder.
void SetUserFolder(const QString& folder);

// The user folder, ending in "/": the folder set with SetUserFolder; else the environment
// variable NEVKO_USER_DIR; else the home directory + "/Nevko/". The folder is created
// when it is missing (a folder that cannot be created is returned all the same; writing a
// file there then fails as it would anywhere else).
QString UserFolder();

}  // namespace Helper
