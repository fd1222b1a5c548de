// Installing and removing add-on packages: the file work of the import and the removal,
// without any dialog (gui/commands/addoncommands.h asks and reports).
//
// A package's file names are outside input. Before anything is deleted or written the
// import checks that "ppxml" is empty or a bare name, that "xml", "settings" and "textures"
// are relative folders inside the package's folder (no absolute path, no "..", symlinks
// resolved) and that every source file found there really lies inside the package folder;
// every destination is a bare name directly in one of the add-on folders. A package that
// fails is refused whole: nothing is copied, and a log line names the key.
//
// GUI thread only.
#pragma once

#include <QString>
#include <QStringList>

#include "model/addonfiles.h"

enum class EAddonImport {
    Refused,      // family not 3 or another identity value
    TooNew,       // needs a newer program version
    Unsafe,       // a file name of the package leaves its folder
    WriteFailed,  // the installation list could not be written (the old one is kept)
    Installed
};

struct SAddonImportResult {
    EAddonImport outcome = EAddonImport::Refused;
    sAddon addon;          // the package description as read
    QString packageName;   // file name of the package (after the last "/")
    QString badKey;        // the key that made the package unsafe
    QStringList installed; // the listed destination paths
};

// Reads, checks and installs the package file at `path` (backslashes count as "/"): copies
// the package file, its operator-definition file, its "*.ini" presets and "*.dat" textures
// into A, X, S and T and writes the installation list A + name + ".ini" atomically. A
// source that is its own destination stays in place and is listed. A failed copy is
// listed with the size its destination has.
SAddonImportResult AddonInstallPackage(const SAddonFolders& folders, const QString& path);

// Entries of the table that count as installed: valid, or with a status other than 0.
int AddonCountInstalled(const CAddonTable& table);
// Package files ("*.araddon") in A, in name order.
QStringList AddonPackageFiles(const SAddonFolders& folders);

// Deletes the files the installation list of package `packageName` (a file name) marks
// "remove" (only those inside the add-on folders), then the list itself; nothing when the
// list has no positive "Amount".
void AddonRemovePackage(const SAddonFolders& folders, const QString& packageName);
