// The installed add-on area of the user folder and what start-up does with it: the
// clean-up of files no installation list names and the scan that fills the add-on table.
//
// Installation lists are untrusted: a listed path is used only after it has been mapped
// onto the current user folder (a path under another user folder keeps its "Addons/..."
// tail) and found to lie directly in one of the add-on folders A, X, S, T, with the
// symlinks of its folder resolved. Nothing outside those folders is read for a size test
// or deleted.
//
// GUI thread only; everything is reported through log lines on standard output.
#pragma once

#include <QString>

#include "model/addons.h"

// The add-on folders of a user folder, each ending in "/".
struct SAddonFolders {
    QString addons;    // A: packages and installation lists
    QString xml;       // X: operator-definition files
    QString settings;  // S: preset files
    QString textures;  // T: texture files

    explicit SAddonFolders(const QString& userFolder);
};

// The installation list of a package path: the path cut before its last "." + ".ini".
QString AddonListPath(const QString& packagePath);

// True for an empty text or a plain file name: no "/", "\\" or NUL, not "." or "..".
bool AddonIsBareName(const QString& name);

// A listed path as it applies to this user folder: unchanged when it lies in A already,
// else A + the part after its last "/Addons/"; empty when it has neither, is relative or
// has a ".." part. The result is not yet checked against the folders.
QString AddonMapListedPath(const SAddonFolders& folders, const QString& listed);

// True when `path` names an entry directly in one of A, X, S, T, judged by the real
// (symlink-resolved) folders. The entry itself need not exist.
bool AddonPathIsInstalledPlace(const SAddonFolders& folders, const QString& path);

// Deletes the files of T and S that no installation list in A names (a listed ".dat" also
// keeps its ".jpg" and ".tif"), then removes T, S, X and A when they hold no file.
void AddonCleanupFiles(const SAddonFolders& folders);

// Fills `table` from the first 128 package files of A in name order: compatible ones
// with a non-empty installation list whose size-checked files all have their recorded
// size become valid; incompatible ones (or ones whose "ppxml" or "presets" is not a bare
// name) get status 1, ones with a changed file status 2.
void AddonLoadAllInformation(const SAddonFolders& folders, CAddonTable* table);
