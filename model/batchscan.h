// Folder scan of the batch window: the file kinds of its extension filter, the listing of a
// source folder in load order, and the kind and name filters that decide which files load.
//
// Plain functions over paths: any thread. The batch window runs them on the GUI thread
// when its source folder or a filter changes.
#pragma once

#include <QString>
#include <QStringList>

// Bits of the extension filter; each stands for a fixed list of file name endings.
enum EBatchFileKind {
    kBatchKindJpeg = 1,    // JPEG and JPEG XR
    kBatchKindTiff = 2,    // TIFF, ".tif32" included
    kBatchKindHdr = 4,     // OpenEXR, Radiance, PFM
    kBatchKindRaw = 8,     // camera RAW
    kBatchKindPng = 16,
    kBatchKindOther = 32,  // BMP, PSD, JPEG 2000 and other formats, only under "alle Bilder"
    kBatchKindAll = 63
};

// The endings (with their dot, lower case) of every kind whose bit is set in mask, in bit
// order.
QStringList BatchEndingsForMask(int mask);

// The load order: true when b in lower case is less than a in lower case (plain UTF-16
// comparison), so that sorting with it as the less-than predicate orders descending.
bool BatchCaseInsensitiveGreaterThan(const QString& a, const QString& b);

// The files of folder as full paths, in load order (descending lower-cased full path).
// Recursive: every file of every depth (folder's absolute path, "/", name); otherwise the
// folder's own files whose names hold a "." (folder + "/" + name). Hidden files are never
// listed; an empty or unreadable folder gives an empty list.
QStringList BatchListFolder(const QString& folder, bool recursive);

// True when path ends in one of endings (case-insensitive) and, for a non-empty
// filterText, its name from the last "/" on (that slash included; the whole path without
// one) contains filterText, case-insensitive. The folder part is never searched.
bool BatchPathPassesFilters(const QString& path, const QStringList& endings,
                            const QString& filterText);

// The paths of paths that pass the kind filter of mask and the name filter, order kept.
QStringList BatchFilterFiles(const QStringList& paths, int mask, const QString& filterText);
