/*
 * Saves and loads the painter's data in two phases each. A save writes the version keys, then the
 * mask, picture and paint records (masks and pictures also put their buffer files into the staging
 * folder), and moves the staged files in only after the settings were flushed without error; any
 * exception removes the staging folder and is thrown on. A load clears all three containers,
 * returns false before reading any record when the folder, file or version is unusable, and fills
 * masks, pictures and paint records in that order, so each can rely on the earlier ones.
 */
#include "model/sepastorage.h"

#include "kit/helperexceptions.h"
#include "model/sepabuffer.h"
#include "model/sepaimagecontainer.h"
#include "model/sepamaskcontainer.h"
#include "model/sepapainter.h"
#include "model/sepapaintparams.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>

#include <new>

const QString CSePa_Storage::STR_DIR_NAME = QStringLiteral("SelectivePainter");
const QString CSePa_Storage::STR_SETTINGS_NAME = QStringLiteral("SelectivePainter.ini");

namespace {

// Name of the staging folder of a save, beside the painter's folder.
const QString kStagingSuffix = QStringLiteral(".new");

// Empties all three containers together, so neither a false return nor a throw from tLoad leaves
// part of an old or half-read project behind.
void Clear(CSePa_MaskContainer& masks, CSePa_ImageContainer& images, CSePa_PaintParamSet& paint)
{
    masks.DestroyMasks();
    images.DestroyImages();
    paint.Clear();
}

// A missing key reads as 0 x 0 and passes; only a side above the limit throws, and the log names
// the key and both sides.
void CheckStoredSize(const QSettings& settings, const QString& key)
{
    const QSize size = settings.value(key, QSize(0, 0)).toSize();
    // The mask buffer container's limit is used for both the mask and the composite picture key.
    constexpr int maxSide = CSePa_BufferContainer<TSePa_MaskBuffer>::MAX_SIDE;
    if (size.width() > maxSide || size.height() > maxSide)
    {
        SePa_Log(QStringLiteral("CSelectivePainter::tLoadProject() -> Refusing %1 %2/%3.")
                     .arg(key)
                     .arg(size.width())
                     .arg(size.height()));
        throw Helper::CExceptionInvalidParameter();
    }
}

}  // namespace

QString CSePa_Storage::SettingsFilepath(const QString& folder) { return folder + QLatin1Char('/') + STR_SETTINGS_NAME; }

QString CSePa_Storage::Folder(const QString& dataFolder) { return dataFolder + QLatin1Char('/') + STR_DIR_NAME; }

// For example "TextureMask07.dat" and "SelectivePainter.ini" match, while "TextureMask7.dat" or
// "notes.txt" do not. The pattern is compiled once, on the first call.
bool CSePa_Storage::IsOwnFileName(const QString& name)
{
    static const QRegularExpression buffer(
        QStringLiteral("^(StandardMask|CompositeMask|TextureMask|3DMask|CompositeImage)[0-9]{2}\\.dat$"));
    return name == STR_SETTINGS_NAME || buffer.match(name).hasMatch();
}

// A function-local static, so one hook exists per process and is built on first use; callers
// assign to the returned reference.
std::function<void()>& CSePa_Storage::BeforeCommitHook()
{
    static std::function<void()> hook;
    return hook;
}

void CSePa_Storage::tSave(const QString& dataFolder, const CSePa_MaskContainer& masks, const CSePa_ImageContainer& images,
                          const CSePa_PaintParamSet& paint)
{
    SePa_Log(QStringLiteral("CSelectivePainter::SaveProject() -> ") + dataFolder);
    const QString folder = Folder(dataFolder);
    const QString staging = folder + kStagingSuffix;
    if (!QDir().mkpath(folder))
    {
        SePa_Log(QStringLiteral("CSelectivePainter::SaveProject() -> Could not create ") + folder);
        throw Helper::CExceptionIOFailure();
    }
    // Removes a staging folder left by an earlier interrupted save, so none of its stale files is
    // moved in with the new ones.
    QDir(staging).removeRecursively();
    if (!QDir().mkpath(staging))
        throw Helper::CExceptionIOFailure();

    try
    {
        {
            QSettings settings(SettingsFilepath(staging), QSettings::IniFormat);
            settings.setValue(QStringLiteral("VersionMajor"), ID_FILE_VERSION_MAJOR);
            settings.setValue(QStringLiteral("VersionMinor"), ID_FILE_VERSION_MINOR);
            SePa_Log(QStringLiteral("CSelectivePainter::SaveProject() -> Saving data version  V%1.%2")
                         .arg(ID_FILE_VERSION_MAJOR)
                         .arg(ID_FILE_VERSION_MINOR));
            masks.tSave(settings, staging);
            images.tSave(settings, staging);
            paint.tSave(settings);
            settings.sync();
            if (settings.status() != QSettings::NoError)
                throw Helper::CExceptionIOFailure();
        }
        // Runs only when a function was assigned; anything it throws takes the same failure path
        // as a write error.
        if (BeforeCommitHook())
            BeforeCommitHook()();

        // Everything is written: replace the painter's own files, leave any other file.
        QDir target(folder);
        // Own files are removed first because QFile::rename does not replace an existing file;
        // subfolders and foreign files are left alone.
        for (const QString& name : target.entryList(QDir::Files))
            if (IsOwnFileName(name) && !target.remove(name))
                throw Helper::CExceptionIOFailure();
        QDir source(staging);
        for (const QString& name : source.entryList(QDir::Files))
            if (!QFile::rename(source.filePath(name), target.filePath(name)))
                throw Helper::CExceptionIOFailure();
    }
    catch (...)
    {
        SePa_Log(QStringLiteral("CSelectivePainter::SaveProject() -> Saving failed, previous files kept."));
        QDir(staging).removeRecursively();
        throw;
    }
    // Removes the staging folder once all its files have been moved out.
    QDir(staging).removeRecursively();
}

bool CSePa_Storage::tLoad(const QString& dataFolder, CSePa_MaskContainer& masks, CSePa_ImageContainer& images,
                          CSePa_PaintParamSet& paint, CSePa_Painter* painter)
{
    SePa_Log(QStringLiteral("CSelectivePainter::tLoadProject() -> ") + dataFolder);
    Clear(masks, images, paint);
    const QString folder = Folder(dataFolder);
    const QString file = SettingsFilepath(folder);
    if (!QFileInfo(folder).isDir() || !QFileInfo(file).isFile())
        return false;

    QSettings settings(file, QSettings::IniFormat);
    bool ok = false;
    // A missing or non-numeric version becomes -1, which fails the version check below.
    int major = settings.value(QStringLiteral("VersionMajor"), -1).toInt(&ok);
    if (!ok)
        major = -1;
    int minor = settings.value(QStringLiteral("VersionMinor"), -1).toInt(&ok);
    if (!ok)
        minor = -1;
    SePa_Log(QStringLiteral("CSelectivePainter::tLoadProject() -> Found data version  V%1.%2").arg(major).arg(minor));
    if (major != 1 && major != 2)
        return false;

    // The version pair is handed to every loader so data of major version 1 can be read in its old
    // layout.
    QPair<int, int> version(major, minor);
    try
    {
        // Both stored sizes are checked before either container creates a buffer.
        CheckStoredSize(settings, CSePa_MaskContainer::ID_RESOLUTION);
        CheckStoredSize(settings, CSePa_ImageContainer::ID_COMPOSITE_RESOLUTION);
        try
        {
            // Only std::bad_alloc is translated here; every other exception reaches the outer
            // catch unchanged.
            masks.tLoad(settings, folder, version);
        }
        catch (const std::bad_alloc&)
        {
            throw CSePa_ExceptionMasksNotAvailable();
        }
        try
        {
            images.tLoad(settings, folder, version);
        }
        catch (const std::bad_alloc&)
        {
            throw CSePa_ExceptionImagesNotAvailable();
        }
        paint.tLoad(settings, version);
    }
    catch (...)
    {
        Clear(masks, images, paint);
        throw;
    }
    // Runs only after every part has loaded without a throw.
    if (painter)
        painter->PrepareData(false);
    return true;
}
