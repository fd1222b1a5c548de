// External editors and program-wide folders: which program the user chose to open pictures with,
// how to show its name and how to start it, and where the read-only program-wide settings live.
#pragma once

#include <QString>
#include <QStringList>

namespace nevko::platform {

// Identifier stored for an editor the user chose: for a ".desktop" file its desktop-file id (as the
// XDG desktop-entry rules derive it from an "applications" folder, e.g. "org.gimp.GIMP.desktop"; the
// absolute path when the file lies outside those folders), for an executable file its absolute path;
// empty for anything else.
QString externalAppIdFromPath(const QString& path);

// Readable name of a stored id: the desktop file's Name=, or the executable's file name; empty for an
// empty or unknown id.
QString externalAppDisplayName(const QString& id);

// Starts the editor detached with the files as arguments (QProcess::startDetached(program, args), never
// through a shell). Desktop ids are resolved in $XDG_DATA_HOME/applications and
// $XDG_DATA_DIRS/applications; the Exec= field codes %f %F %u %U are replaced by the files (one argument
// each), other field codes are dropped; the Exec line is split into arguments by the desktop-entry quoting
// rules. False when the id resolves to nothing startable or starting fails.
bool openFilesWithExternalApp(const QString& id, const QStringList& files);

// Folder of the program-wide read-only settings files, ending in "/": the executable's folder cut at its
// last "/" + "/settings/" when that exists, else "settings/" beside the executable; with NEVKO_SETTINGS_DIR
// set, that folder.
QString programSettingsFolder();

} // namespace nevko::platform
