// Storage of the selective painter in a project: the sub-folder "SelectivePainter" of the
// project's data folder with "SelectivePainter.ini" (every record of the masks, composite
// pictures and paint settings; data version 2.0, version 1 read and converted) and one raw
// buffer file per occupied mask and composite picture.
//
// Saving writes the new files into a staging folder beside the sub-folder first; only when
// everything was written does it replace the painter's own files (the settings file and the
// fixed buffer file names), so a failed save keeps the previous masks and files of other
// owners stay. Loading trusts nothing from the file: the stored sizes are checked before any
// buffer is created, and a failure leaves the painter cleared.
//
// GUI thread only; the buffer files are written and read in parallel by the kit.
#pragma once

#include <QPair>
#include <QString>

#include <functional>

class CSePa_MaskContainer;
class CSePa_ImageContainer;
class CSePa_PaintParamSet;
class CSePa_Painter;

class CSePa_Storage
{
public:
    static const QString STR_DIR_NAME;       // "SelectivePainter"
    static const QString STR_SETTINGS_NAME;  // "SelectivePainter.ini"
    static constexpr int ID_FILE_VERSION_MAJOR = 2;
    static constexpr int ID_FILE_VERSION_MINOR = 0;

    // "<folder>/SelectivePainter.ini".
    static QString SettingsFilepath(const QString& folder);
    // The painter's folder inside a project data folder.
    static QString Folder(const QString& dataFolder);
    // Whether a file name is one the painter writes (its settings file or a buffer file name
    // of a mask or composite slot); only these are replaced by a save.
    static bool IsOwnFileName(const QString& name);

    // Writes everything into the painter's folder of dataFolder. Throws
    // Helper::CExceptionIOFailure when the folder, the settings file or a buffer file cannot
    // be written; the files there before stay as they were.
    static void tSave(const QString& dataFolder, const CSePa_MaskContainer& masks, const CSePa_ImageContainer& images,
                      const CSePa_PaintParamSet& paint);
    // Clears the masks, pictures and paint records, then reads them back from the painter's
    // folder of dataFolder. False (nothing loaded) without folder or settings file or for a
    // major version other than 1 and 2. Throws Helper::CExceptionInvalidParameter for a
    // stored size above the engine's largest side (before anything is created),
    // CSePa_ExceptionMasksNotAvailable / CSePa_ExceptionImagesNotAvailable when the buffers
    // cannot be allocated and Helper::CExceptionIOFailure for a missing, short or damaged
    // buffer file; after a throw everything is cleared again. With a painter its engine
    // record is prepared for post-processing at the end.
    static bool tLoad(const QString& dataFolder, CSePa_MaskContainer& masks, CSePa_ImageContainer& images,
                      CSePa_PaintParamSet& paint, CSePa_Painter* painter = nullptr);

    // A hook called once a save has written its staging folder, before it replaces the old
    // files (tests throw from it to stand for a failing disk). Empty by default.
    static std::function<void()>& BeforeCommitHook();
};
