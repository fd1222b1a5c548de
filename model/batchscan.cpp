/*
 * Maps the extension-filter bits to lists of file name endings, lists a folder's files, and keeps
 * the files whose ending and name pass the filters. BatchListFolder builds the candidate paths
 * once per folder. BatchFilterFiles then narrows them with BatchEndingsForMask and
 * BatchPathPassesFilters, so a filter change needs no new listing. All matching is done on path
 * strings; no file is opened.
 */
#include "model/batchscan.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>

namespace
{

// One row of kKinds: a kind bit and its list of endings, which ends in nullptr.
struct SKindEndings
{
    int bit;
    const char* const* endings;
};

const char* const kJpegEndings[] = {".jpg", ".jpeg", ".jif", ".jxr", ".hdp", ".wdp", nullptr};
const char* const kTiffEndings[] = {".tif", ".tiff", ".tif32", nullptr};
const char* const kHdrEndings[] = {".exr", ".hdr", ".pfm", nullptr};
const char* const kRawEndings[] = {".dng", ".cr2", ".crw", ".raf", ".fff", ".3fr", ".iiq", ".kdc",
                                   ".dcr", ".mrw", ".nef", ".nrw", ".nrf", ".orf", ".rw2", ".raw",
                                   ".rwl", ".pef", ".x3f", ".srw", ".sr2", ".srf", ".arw", nullptr};
const char* const kPngEndings[] = {".png", nullptr};
const char* const kOtherEndings[] = {".jp2", ".bmp", ".psd", ".pcx", ".tga", ".pcd", ".ppm",
                                     ".koa", ".iff", ".lbm", ".pict", ".pct", ".pic", ".sgi",
                                     nullptr};

// The row order fixes the order of BatchEndingsForMask's result. A bit outside these six rows,
// such as 64, adds no endings.
const SKindEndings kKinds[] = {
    {kBatchKindJpeg, kJpegEndings}, {kBatchKindTiff, kTiffEndings},
    {kBatchKindHdr, kHdrEndings},   {kBatchKindRaw, kRawEndings},
    {kBatchKindPng, kPngEndings},   {kBatchKindOther, kOtherEndings},
};

}  // namespace

QStringList BatchEndingsForMask(int mask)
{
    QStringList endings;
    for (const SKindEndings& kind : kKinds) {
        if (!(mask & kind.bit))
            continue;
        // Each ending list must end in nullptr, because that sentinel is what stops this walk.
        for (const char* const* e = kind.endings; *e; ++e)
            endings << QString::fromLatin1(*e);
    }
    return endings;
}

bool BatchCaseInsensitiveGreaterThan(const QString& a, const QString& b)
{
    return b.toLower() < a.toLower();
}

QStringList BatchListFolder(const QString& folder, bool recursive)
{
    QStringList files;
    if (folder.isEmpty())
        return files;
    if (recursive) {
        // The iterator starts from the absolute path, so recursive results are absolute even for a
        // relative folder; the non-recursive branch keeps folder exactly as given.
        QDirIterator it(QDir(folder).absolutePath(), QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // Only files are kept; any directory entry the iterator reports is dropped.
            if (!it.fileInfo().isDir())
                files << path;
        }
    } else {
        const QStringList names =
            QDir(folder).entryList(QStringList() << QStringLiteral("*.*"), QDir::Files, QDir::Name);
        for (const QString& name : names)
            files << folder + QLatin1Char('/') + name;
    }
    // The sort is stable, so paths whose lower-cased forms are equal, such as "A.jpg" and "a.jpg",
    // keep their listing order.
    std::stable_sort(files.begin(), files.end(), BatchCaseInsensitiveGreaterThan);
    return files;
}

bool BatchPathPassesFilters(const QString& path, const QStringList& endings,
                            const QString& filterText)
{
    const bool kindPasses = std::any_of(endings.begin(), endings.end(), [&](const QString& e) {
        return path.endsWith(e, Qt::CaseInsensitive);
    });
    if (!kindPasses)
        return false;
    if (filterText.isEmpty())
        return true;
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    // For example, "/pics/holiday.jpg" gives "/holiday.jpg", so a filter text of "/h" matches as
    // well.
    const QString name = slash < 0 ? path : path.mid(slash);
    return name.contains(filterText, Qt::CaseInsensitive);
}

QStringList BatchFilterFiles(const QStringList& paths, int mask, const QString& filterText)
{
    const QStringList endings = BatchEndingsForMask(mask);
    QStringList kept;
    for (const QString& path : paths)
        if (BatchPathPassesFilters(path, endings, filterText))
            kept << path;
    return kept;
}
